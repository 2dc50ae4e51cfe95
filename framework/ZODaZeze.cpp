/*
 * Finds header lines by a linear prefix scan; reading by name and adding both use it, so they act
 * on the same first match.
 */
#include "framework/ZODaZeze.h"

#include "platform/StrUtils.h"

int THttpHeader::GetHeaderIndex(std::string_view AHeader) const {
  // An empty text begins every line, so unchecked it would match the first one.
  if (AHeader.empty()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (std::string_view(lines_[static_cast<size_t>(i)]).substr(0, AHeader.size()) == AHeader) return i;
  return -1;
}

std::string THttpHeader::GetHeaderValue(std::string_view AHeader) const {
  return GetHeaderValue(GetHeaderIndex(AHeader));
}

std::string THttpHeader::GetHeaderValue(int AIndex) const {
  // Also turns the -1 of a failed lookup into "".
  if (AIndex < 0 || AIndex >= Count()) return std::string();
  const std::string& line = lines_[static_cast<size_t>(AIndex)];
  size_t colon = line.find(':');
  if (colon == std::string::npos) return std::string();
  // Later colons stay in the value: "Host: a:80" gives "a:80".
  return Trim(std::string_view(line).substr(colon + 1));
}

int THttpHeader::AddHeader(std::string_view AHeader, std::string_view AValue) {
  std::string line;
  line.reserve(AHeader.size() + AValue.size() + 2);
  line.append(AHeader).append(": ").append(AValue);
  int i = GetHeaderIndex(AHeader);
  if (i >= 0 && !Sorted()) {
    lines_[static_cast<size_t>(i)] = std::move(line);
    return i;
  }
  // Overwriting in place could break the sorted order, so the old line is deleted and the new one
  // added.
  if (i >= 0) Delete(i);
  return Add(std::move(line));
}
