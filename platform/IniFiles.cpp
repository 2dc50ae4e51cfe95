/*
 * Parses INI text into sections that keep their lines in order, answers typed lookups and turns
 * the content back into text. Loading goes through SetText, which files each line under its
 * section, and lookups run from FindSection to Section::Find, falling back to the caller's
 * default. Both the section list and each section's lines have an index of positions without
 * regard to case, so erasing from either must be followed by a rebuild. Line numbers and section
 * occurrences recorded while loading serve the conflict check and the line queries. TIniFile saves
 * the whole file after a change, while TMemIniFile changes memory until UpdateFile or SaveToFile
 * is called.
 */
#include "platform/IniFiles.h"

#include "platform/FileUtils.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"

// One section under its merged name: lines holds the content in order and keys maps names to
// positions in it. Any change to positions in lines must be carried into both keys and
// occurrences.
struct TMemIniFile::Section {
  struct Line {
    std::string key;  // the key, or the whole line when it has no "="
    std::string value;
    bool isKey;
    uint32_t lineNo = 0;  // its line in the loaded text (1 for the first), 0 when written
    // Mutable so that a const lookup can set it.
    mutable bool read = false;  // a reader asked for the key (ReadStringAndMark)
  };
  std::string name;
  std::vector<Line> lines;
  Index keys;  // first line of each key name
  // Each time the loaded text opens the section: the line of its header and its first line here.
  std::vector<std::pair<uint32_t, size_t>> occurrences;
  // Set by Append and not cleared by Reindex; FirstConflictingRepeat uses it to skip sections that
  // cannot conflict.
  bool repeatedKey = false;  // the loaded text gives one of its keys more than once

  // The pointer goes into the lines vector, so appending or erasing a line can invalidate it.
  const Line* Find(std::string_view ident) const {
    auto it = keys.find(ident);
    return it == keys.end() ? nullptr : &lines[it->second];
  }
  // The key is indexed before the line is pushed, because lines.size() is then the position the
  // line will get. For a repeated key emplace changes nothing, so lookups keep finding the first
  // line while the later one is still stored.
  void Append(std::string key, std::string value, bool isKey, uint32_t lineNo = 0) {
    if (isKey && !keys.emplace(key, lines.size()).second) repeatedKey = true;
    lines.push_back(Line{std::move(key), std::move(value), isKey, lineNo});
  }
  // Needed after an erase, which shifts later positions. Going from the front keeps the first line
  // of each name, so once the first of two equal keys is deleted, the second becomes the one
  // found.
  void Reindex() {
    keys.clear();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].isKey) keys.emplace(lines[i].key, i);
  }
};

// Hashes the upper-cased characters, since names that CiEqual takes as equal must get the same
// hash or the lookup would miss them.
size_t TMemIniFile::CiHash::operator()(std::string_view s) const {
  size_t h = 1469598103934665603ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(UpCase(c));
    h *= 1099511628211ull;
  }
  return h;
}

bool TMemIniFile::CiEqual::operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }

TMemIniFile::TMemIniFile() = default;

// A file that does not exist leaves the object empty but keeps its name, so a later UpdateFile
// writes to it.
TMemIniFile::TMemIniFile(const std::string& fileName) : fileName_(fileName) {
  if (!fileName_.empty() && platform::FileExists(fileName_)) LoadFromFile(fileName_);
}

TMemIniFile::~TMemIniFile() = default;

void TMemIniFile::Clear() {
  sections_.clear();
  sectionIndex_.clear();
  looseLines_.clear();
}

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) const {
  auto it = sectionIndex_.find(name);
  return it == sectionIndex_.end() ? nullptr : sections_[it->second].get();
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view name) {
  auto it = sectionIndex_.find(name);
  return it == sectionIndex_.end() ? nullptr : sections_[it->second].get();
}

// Returns the existing section if the name is known in any case, which is how a header repeated in
// the text continues the earlier section and keeps its first spelling. The index entry takes
// sections_.size() before the push, the position of the new section.
TMemIniFile::Section& TMemIniFile::AddSection(std::string_view name) {
  if (Section* s = FindSection(name)) return *s;
  auto s = std::make_unique<Section>();
  s->name = std::string(name);
  sectionIndex_.emplace(s->name, sections_.size());
  sections_.push_back(std::move(s));
  return *sections_.back();
}

void TMemIniFile::RebuildSectionIndex() {
  sectionIndex_.clear();
  for (size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(sections_[i]->name, i);
}

// Replaces the whole content. escapedBytes runs parallel to text and marks the bytes that came
// from an escape; without it every byte counts as the file's own. Marked breaks still split lines
// here but do not advance the file's line number.
void TMemIniFile::SetText(std::string_view text, const std::vector<bool>* escapedBytes) {
  Clear();
  Section* current = nullptr;
  size_t i = 0;
  // The line of the file: a line break that came from an escape ends a line of the content only.
  uint32_t fileLine = 1;
  // Positions beyond the end of the vector count as bytes of the file.
  const auto fromFile = [&](size_t k) { return !escapedBytes || k >= escapedBytes->size() || !(*escapedBytes)[k]; };
  while (i < text.size()) {
    const uint32_t lineNo = fileLine;
    size_t j = text.find_first_of("\r\n", i);
    if (j == std::string_view::npos) j = text.size();
    std::string_view line = TrimView(text.substr(i, j - i));
    // On a last line without a break this goes one past the end, which ends the loop; text[i] is
    // therefore read only after a bounds check.
    i = j + 1;
    if (j < text.size()) {
      const bool crLf = text[j] == '\r' && i < text.size() && text[i] == '\n';
      // CR LF of the file is one line break; either half from an escape leaves the other alone.
      if (fromFile(j) || (crLf && fromFile(i))) ++fileLine;
      if (crLf) ++i;
    }
    // Blank lines and ";" lines are not stored, so they do not appear when the content is written
    // out again.
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      current = &AddSection(TrimView(line.substr(1, line.size() - 2)));
      // The current line count is where this occurrence's own lines will start, so it has to be
      // taken before any of them is appended.
      current->occurrences.emplace_back(lineNo, current->lines.size());
      continue;
    }
    // Lines before the first header belong to no section; they are kept apart with their numbers
    // and GetStrings does not emit them.
    if (!current) {
      looseLines_.emplace_back(lineNo, std::string(line));
      continue;
    }
    // Only the first "=" splits, so "a=b=c" gives key "a" and value "b=c".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      current->Append(std::string(line), std::string(), false, lineNo);
    } else {
      current->Append(std::string(TrimView(line.substr(0, eq))), std::string(TrimView(line.substr(eq + 1))), true,
                      lineNo);
    }
  }
}

// Sections are checked in order of first appearance. "x=1" in two occurrences of a section is no
// conflict; "x=1" in one and "x=2" in the other is.
std::optional<TMemIniFile::Repeat> TMemIniFile::FirstConflictingRepeat() const {
  for (const auto& s : sections_) {
    if (s->occurrences.size() < 2 && !s->repeatedKey) continue;
    // Each occurrence's keys (by name, without case) and values; a key given twice with another value
    // in one occurrence is the conflict.
    using Keys = std::unordered_map<std::string, const Section::Line*, CiHash, CiEqual>;
    std::vector<Keys> occurrences;
    // Only a loaded section repeats a key (a write replaces the key's value).
    const std::vector<std::pair<uint32_t, size_t>>& bounds = s->occurrences;
    for (size_t o = 0; o < bounds.size(); ++o) {
      // An occurrence runs up to the start of the next one, and the last to the end of the
      // section, which also takes in keys appended by later writes.
      const size_t end = o + 1 < bounds.size() ? bounds[o + 1].second : s->lines.size();
      Keys keys;
      for (size_t i = bounds[o].second; i < end; ++i) {
        const Section::Line& l = s->lines[i];
        if (!l.isKey) continue;
        auto [it, novo] = keys.emplace(l.key, &l);
        if (!novo && it->second->value != l.value)
          return Repeat{s->name, it->second->key, it->second->value, l.value, it->second->lineNo, l.lineNo};
      }
      occurrences.push_back(std::move(keys));
    }
    // A header given alone, without a key line, adds nothing to the section: it is the same section
    // wherever it stands. An occurrence with keys, even empty ones, is compared with the first such.
    size_t reference = occurrences.size();
    for (size_t o = 0; o < occurrences.size(); ++o) {
      if (occurrences[o].empty()) continue;
      if (reference == occurrences.size()) {
        reference = o;
        continue;
      }
      const Keys& ref = occurrences[reference];
      // Equal sizes plus every key found with the same value means the two sets match, whatever
      // their order. Names compare without case, values exactly.
      bool same = occurrences[o].size() == ref.size();
      for (auto it = occurrences[o].begin(); same && it != occurrences[o].end(); ++it) {
        const auto first = ref.find(it->first);
        same = first != ref.end() && first->second->value == it->second->value;
      }
      // An empty key tells the caller that whole occurrences differ; the two numbers are then
      // those of their headers.
      if (!same) return Repeat{s->name, {}, {}, {}, bounds[reference].first, bounds[o].first};
    }
  }
  return std::nullopt;
}

void TMemIniFile::SetStrings(const TStringList& list) {
  // Joined once so that the loader sees exactly the lines of the list.
  SetText(list.Text());
}

// Repeated headers come out as one section, with a blank line after each section.
void TMemIniFile::GetStrings(TStringList& list) const {
  list.Clear();
  for (const auto& s : sections_) {
    list.Add("[" + s->name + "]");
    for (const auto& l : s->lines) list.Add(l.isKey ? l.key + "=" + l.value : l.key);
    list.Add(std::string());
  }
}

std::string TMemIniFile::Text() const {
  TStringList list;
  GetStrings(list);
  return list.Text();
}

void TMemIniFile::LoadFromFile(const std::string& path) { SetText(platform::ReadTextFile(path)); }

void TMemIniFile::SaveToFile(const std::string& path) const { platform::WriteFileBytes(path, Text()); }

void TMemIniFile::UpdateFile() const {
  if (!fileName_.empty()) SaveToFile(fileName_);
}

// Without reload the content stays and the next UpdateFile writes it under the new name.
void TMemIniFile::Rename(const std::string& fileName, bool reload) {
  fileName_ = fileName;
  if (reload) {
    if (platform::FileExists(fileName_)) LoadFromFile(fileName_);
    else Clear();
  }
}

// Works like ReadString but also marks the line, which ForEachLine later reports; a missing key
// leaves no mark.
std::string TMemIniFile::ReadStringAndMark(std::string_view section, std::string_view ident,
                                           std::string_view def) const {
  if (const Section* s = FindSection(section))
    if (const Section::Line* l = s->Find(ident)) {
      l->read = true;
      return l->value;
    }
  return std::string(def);
}

void TMemIniFile::ForEachLine(const std::function<void(const LineView&)>& f) const {
  for (const auto& s : sections_) {
    const uint32_t sectionLine = s->occurrences.empty() ? 0 : s->occurrences.front().first;
    for (const Section::Line& l : s->lines) {
      // Lookups see only the first line of a repeated key, so the read mark of that line is
      // reported for its repeats too.
      const Section::Line* first = l.isKey ? s->Find(l.key) : nullptr;
      f(LineView{s->name, sectionLine, l.key, l.value, l.isKey, first == &l, first && first->read, l.lineNo});
    }
  }
}

uint32_t TMemIniFile::SectionLine(std::string_view section) const {
  const Section* s = FindSection(section);
  return s && !s->occurrences.empty() ? s->occurrences.front().first : 0;
}

// 0 stands both for a missing key and for one added by a write.
uint32_t TMemIniFile::KeyLine(std::string_view section, std::string_view ident) const {
  const Section* s = FindSection(section);
  const Section::Line* l = s ? s->Find(ident) : nullptr;
  return l ? l->lineNo : 0;
}

bool TMemIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TMemIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  const Section* s = FindSection(section);
  return s && s->Find(ident);
}

void TMemIniFile::ReadSections(TStringList& list) const {
  list.Clear();
  for (const auto& s : sections_) list.Add(s->name);
}

void TMemIniFile::ReadSection(std::string_view section, TStringList& list) const {
  list.Clear();
  if (const Section* s = FindSection(section))
    for (const auto& l : s->lines)
      if (l.isKey) list.Add(l.key);
}

void TMemIniFile::ReadSectionValues(std::string_view section, TStringList& list) const {
  list.Clear();
  if (const Section* s = FindSection(section))
    for (const auto& l : s->lines) list.Add(l.isKey ? l.key + "=" + l.value : l.key);
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
  if (const Section* s = FindSection(section))
    if (const Section::Line* l = s->Find(ident)) return l->value;
  return std::string(def);
}

// The default is returned for a missing key and also for a value that is not an integer.
int TMemIniFile::ReadInteger(std::string_view section, std::string_view ident, int def) const {
  const Section* s = FindSection(section);
  const Section::Line* l = s ? s->Find(ident) : nullptr;
  return l ? StrToIntDef(l->value, def) : def;
}

int64_t TMemIniFile::ReadInt64(std::string_view section, std::string_view ident, int64_t def) const {
  const Section* s = FindSection(section);
  const Section::Line* l = s ? s->Find(ident) : nullptr;
  return l ? StrToInt64Def(l->value, def) : def;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
  return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

// The text is read with the current regional settings, so a value written under another decimal
// separator may yield the default. v is used only after a successful parse.
double TMemIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const {
  const Section* s = FindSection(section);
  const Section::Line* l = s ? s->Find(ident) : nullptr;
  double v;
  return l && TryStrToFloat(l->value, v) ? v : def;
}

TDateTime TMemIniFile::ReadDate(std::string_view section, std::string_view ident, TDateTime def) const {
  const Section* s = FindSection(section);
  const Section::Line* l = s ? s->Find(ident) : nullptr;
  TDateTime v;
  return l && TryStrToDate(l->value, v, *platform::FormatSettingsSnapshot()) ? v : def;
}

TDateTime TMemIniFile::ReadDateTime(std::string_view section, std::string_view ident, TDateTime def) const {
  const Section* s = FindSection(section);
  const Section::Line* l = s ? s->Find(ident) : nullptr;
  TDateTime v;
  return l && TryStrToDateTime(l->value, v) ? v : def;
}

TDateTime TMemIniFile::ReadTime(std::string_view section, std::string_view ident, TDateTime def) const {
  const Section* s = FindSection(section);
  const Section::Line* l = s ? s->Find(ident) : nullptr;
  TDateTime v;
  return l && TryStrToTime(l->value, v, *platform::FormatSettingsSnapshot()) ? v : def;
}

// An existing key keeps its spelling, place and line number and only its value changes; a new one
// goes to the end of the section with line number 0.
void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  Section& s = AddSection(section);
  auto it = s.keys.find(ident);
  if (it != s.keys.end()) s.lines[it->second].value = std::string(value);
  else s.Append(std::string(ident), std::string(value), true);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view ident, int64_t value) {
  WriteString(section, ident, IntToStr(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

// Uses the current decimal separator, as ReadFloat expects, and keeps up to 15 significant digits.
void TMemIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
  WriteString(section, ident, FloatToStr(value));
}

void TMemIniFile::WriteDate(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, DateToStr(value));
}

void TMemIniFile::WriteDateTime(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, DateTimeToStr(value));
}

void TMemIniFile::WriteTime(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, TimeToStr(value));
}

void TMemIniFile::EraseSection(std::string_view section) {
  auto it = sectionIndex_.find(section);
  if (it == sectionIndex_.end()) return;
  // Every later section moves down one position, so the index is stale until it is rebuilt.
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
  RebuildSectionIndex();
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  Section* s = FindSection(section);
  if (!s) return;
  auto it = s->keys.find(ident);
  if (it == s->keys.end()) return;
  const size_t erased = it->second;
  s->lines.erase(s->lines.begin() + static_cast<std::ptrdiff_t>(erased));
  for (auto& o : s->occurrences)
    if (o.second > erased) --o.second;
  s->Reindex();
}

// The change is made in memory first, because UpdateFile writes out the complete current content.
void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  TMemIniFile::WriteString(section, ident, value);
  UpdateFile();
}

void TIniFile::EraseSection(std::string_view section) {
  TMemIniFile::EraseSection(section);
  UpdateFile();
}

// The file is rewritten even when the key was not there.
void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  TMemIniFile::DeleteKey(section, ident);
  UpdateFile();
}
