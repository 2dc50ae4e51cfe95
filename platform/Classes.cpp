/*
 * Keeps an ordered list of text lines that can also be read as "name=value" pairs, and turns it
 * into CRLF text and back. Loading text goes through Add, line by line, so a sorted list sorts
 * what it loads and applies its Duplicates rule. While the list is sorted, Add and IndexOf rely on
 * Find's binary search, which holds only as long as the lines stay in Compare's order; so Put and
 * Insert refuse to work then, and changing the case rule sorts again.
 */
#include "platform/Classes.h"

#include <algorithm>

#include "platform/FileUtils.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

int TStringList::Compare(std::string_view a, std::string_view b) const {
  if (caseSensitive_) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  return CompareText(a, b);
}

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw EArgumentOutOfRange("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index);
  return lines_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, std::string s) {
  if (sorted_) throw Exception("Operation not allowed on sorted list");
  CheckIndex(index);
  lines_[static_cast<size_t>(index)] = std::move(s);
}

int TStringList::Add(std::string s) {
  if (!sorted_) {
    lines_.push_back(std::move(s));
    return Count() - 1;
  }
  // On a sorted list the position comes from Find. With a Duplicates value other than dupIgnore
  // and dupError, an equal line goes in before those already there.
  int index;
  if (Find(s, index)) {
    if (Duplicates == dupIgnore) return -1;
    if (Duplicates == dupError) throw Exception("String list does not allow duplicates");
  }
  lines_.insert(lines_.begin() + index, std::move(s));
  return index;
}

void TStringList::AddStrings(const TStringList& other) {
  // Add grows lines_, which would invalidate the iterators of a loop over that same vector, so
  // adding a list to itself walks a copy.
  if (&other == this) {
    std::vector<std::string> copy = lines_;
    for (std::string& s : copy) Add(std::move(s));
    return;
  }
  for (const std::string& s : other.lines_) Add(s);
}

void TStringList::Insert(int index, std::string s) {
  if (sorted_) throw Exception("Operation not allowed on sorted list");
  if (index < 0 || index > Count())
    throw EArgumentOutOfRange("List index out of bounds (" + std::to_string(index) + ")");
  lines_.insert(lines_.begin() + index, std::move(s));
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  lines_.erase(lines_.begin() + index);
}

void TStringList::Clear() { lines_.clear(); }

void TStringList::Assign(const TStringList& other) {
  if (&other == this) return;
  lines_ = other.lines_;
  sorted_ = other.sorted_;
  caseSensitive_ = other.caseSensitive_;
  Duplicates = other.Duplicates;
}

int TStringList::IndexOf(std::string_view s) const {
  if (sorted_) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].size() == s.size() && Compare(lines_[i], s) == 0) return static_cast<int>(i);
  return -1;
}

// Searches from the start even when the list is sorted, and returns the first match. Only the text
// before the first "=" counts as the name, so a line without "=" never matches.
int TStringList::IndexOfName(std::string_view name) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& l = lines_[i];
    size_t eq = l.find('=');
    if (eq != std::string::npos && eq == name.size() && Compare(std::string_view(l).substr(0, eq), name) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

std::string TStringList::Names(int index) const {
  const std::string& l = Strings(index);
  size_t eq = l.find('=');
  return eq == std::string::npos ? std::string() : l.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int index) const {
  const std::string& l = Strings(index);
  size_t eq = l.find('=');
  return eq == std::string::npos ? std::string() : l.substr(eq + 1);
}

// Returns an empty string both for a name that isn't there and for a line such as "a=".
std::string TStringList::Values(std::string_view name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

void TStringList::SetValues(std::string_view name, std::string_view value) {
  int i = IndexOfName(name);
  // An empty value removes the line instead of storing "name=".
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = std::string(name) + "=" + std::string(value);
  if (i < 0) {
    Add(std::move(line));
  } else if (sorted_) {
    Delete(i);
    Add(std::move(line));
  } else {
    lines_[static_cast<size_t>(i)] = std::move(line);
  }
}

std::string TStringList::Text() const {
  size_t total = 0;
  for (const std::string& l : lines_) total += l.size() + 2;
  std::string out;
  out.reserve(total);
  for (const std::string& l : lines_) {
    out += l;
    out += "\r\n";
  }
  return out;
}

// CRLF, a lone CR and a lone LF each end one line. "a\r\n\nb" gives "a", "" and "b", while a break
// at the very end adds no empty line: "a\n" gives just "a".
void TStringList::SetText(std::string_view text) {
  lines_.clear();
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find_first_of("\r\n", i);
    if (j == std::string_view::npos) {
      Add(std::string(text.substr(i)));
      break;
    }
    Add(std::string(text.substr(i, j - i)));
    i = j + 1;
    if (text[j] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
}

// Gives the text that SetText followed by Text would give on an unsorted list, without building
// the list; a last line without a break gets one.
std::string TextoComLinhasCRLF(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32 + 2);
  size_t i = 0;
  while (i < text.size()) {
    const size_t j = text.find_first_of("\r\n", i);
    if (j == std::string_view::npos) {
      out.append(text.substr(i));
      out.append("\r\n");
      break;
    }
    out.append(text.substr(i, j - i));
    out.append("\r\n");
    i = j + 1;
    if (text[j] == '\r' && i < text.size() && text[i] == '\n') ++i;
  }
  return out;
}

void TStringList::SetSorted(bool value) {
  // Sorts before the flag is set, as Find needs ordered lines. Equal lines already present stay,
  // whatever Duplicates says.
  if (value && !sorted_) Sort();
  sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
  caseSensitive_ = value;
  if (sorted_) Sort();
}

void TStringList::Sort() {
  std::stable_sort(lines_.begin(), lines_.end(),
                   [this](const std::string& a, const std::string& b) { return Compare(a, b) < 0; });
}

// Sets index to the first line not less than s, which is also where Add inserts it when it is
// missing. A match doesn't stop the search but moves hi below it: for "b" in a, b, b, c, mid 1
// matches, mid 0 is less, and index ends at 1.
bool TStringList::Find(std::string_view s, int& index) const {
  int lo = 0, hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    int c = Compare(lines_[static_cast<size_t>(mid)], s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) found = true;
    }
  }
  index = lo;
  return found;
}

void TStringList::LoadFromFile(const std::string& path) { SetText(platform::ReadTextFile(path)); }

void TStringList::SaveToFile(const std::string& path) const { platform::WriteFileBytes(path, Text()); }
