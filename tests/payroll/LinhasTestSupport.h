#pragma once
// Lines of an INI text written as lists: a + b is the lines of a followed by those of b.
#include <string>
#include <vector>

inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
