#pragma once
// INI files in memory with the run-time library's semantics: section and key names compared
// without regard to ASCII letter case, sections and keys kept in their order, values stored and
// written exactly as given (no quoting, no escaping). Loading: every line is trimmed; empty
// lines and lines starting with ";" are skipped; "[name]" opens a section (a repeated section
// continues the first one); "key=value" lines (key and value trimmed) and other lines belong to
// the open section; lines before the first section belong to no section (kept apart, LooseLines).
// Every loaded line keeps its line in the text, and a mark telling whether a reader asked for it
// (ReadStringAndMark), so that what no reader read can be named.
// Files are read as UTF-8, or as Windows-1252 when not valid UTF-8, and written as UTF-8 with
// CR LF line ends.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Classes.h"
#include "platform/SysUtils.h"

class TMemIniFile {
public:
  TMemIniFile();
  // Loads the file when it exists; the name is kept for UpdateFile.
  explicit TMemIniFile(const std::string& fileName);
  virtual ~TMemIniFile();
  TMemIniFile(const TMemIniFile&) = delete;
  TMemIniFile& operator=(const TMemIniFile&) = delete;

  const std::string& FileName() const { return fileName_; }

  virtual void Clear();
  // Replaces the whole content with the lines of the list or of the text. With escapedBytes (one
  // flag per byte of text), the bytes flagged came from an escape of the file, not from it: a line
  // break among them ends a line of the content but not a line of the file, and the line numbers
  // kept are the file's.
  void SetStrings(const TStringList& list);
  void SetText(std::string_view text, const std::vector<bool>* escapedBytes = nullptr);
  // The content as lines: "[section]", its lines, and an empty line after each section.
  void GetStrings(TStringList& list) const;
  std::string Text() const;

  // Replaces the content with the file's (EFileError when it cannot be read).
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;
  // Writes the content to FileName (nothing when there is no name).
  void UpdateFile() const;
  // Sets FileName; with reload, the content is read from the new file (emptied when absent).
  void Rename(const std::string& fileName, bool reload);

  // A section the loaded text opens more than once with other keys or values, or a key one
  // occurrence of a section gives twice with different values: what the merged content above hides
  // (the first occurrence's values win). Occurrences giving the same keys with the same values, and a
  // key repeated with its value, are no conflict.
  struct Repeat {
    std::string section;  // as its first occurrence writes it
    std::string key;      // empty for a section whose occurrences differ
    std::string firstValue, secondValue;
    uint32_t firstLine = 0, secondLine = 0;  // the headers' lines, or the key lines' (1 for the first)
  };
  // The first such conflict in the order of the sections; nothing when there is none.
  std::optional<Repeat> FirstConflictingRepeat() const;

  // The value as ReadString gives it, the key's line marked as read (see ForEachLine).
  std::string ReadStringAndMark(std::string_view section, std::string_view ident, std::string_view def) const;
  // Every line of the loaded sections, in order: a key line (isKey) or another line of the section
  // (key holds the whole line); firstOfKey for the first line of its key in the section, read when
  // that key was asked for with ReadStringAndMark; sectionLine is the line of the section's first
  // header.
  struct LineView {
    std::string_view section;
    uint32_t sectionLine;
    std::string_view key;
    std::string_view value;
    bool isKey;
    bool firstOfKey;
    bool read;
    uint32_t lineNo;
  };
  void ForEachLine(const std::function<void(const LineView&)>& f) const;
  // The lines of the loaded text before its first section (neither empty nor comments), with their lines.
  const std::vector<std::pair<uint32_t, std::string>>& LooseLines() const { return looseLines_; }
  // The line of the section's first header in the loaded text (0 when written, or no such section).
  uint32_t SectionLine(std::string_view section) const;
  // The line of the key's first line in the section in the loaded text (0 when written, or no such key).
  uint32_t KeyLine(std::string_view section, std::string_view ident) const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;
  // Each clears the list first.
  void ReadSections(TStringList& list) const;
  void ReadSection(std::string_view section, TStringList& list) const;        // key names
  void ReadSectionValues(std::string_view section, TStringList& list) const;  // whole lines

  // The value when the key exists (even empty), else the default.
  std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
  // Decimal, or hexadecimal after "0x" or "$"; the default when the value is missing or unreadable.
  int ReadInteger(std::string_view section, std::string_view ident, int def) const;
  int64_t ReadInt64(std::string_view section, std::string_view ident, int64_t def) const;
  // Read as an integer, non-zero is true (so "true" in a file gives the default).
  bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
  // Regional settings (decimal separator); the default when missing or unreadable.
  double ReadFloat(std::string_view section, std::string_view ident, double def) const;
  TDateTime ReadDate(std::string_view section, std::string_view ident, TDateTime def) const;
  TDateTime ReadDateTime(std::string_view section, std::string_view ident, TDateTime def) const;
  TDateTime ReadTime(std::string_view section, std::string_view ident, TDateTime def) const;

  // Replaces the value of the key (keeping its place and its written name), or appends the key,
  // creating the section at the end when missing.
  virtual void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view ident, int64_t value);
  void WriteBool(std::string_view section, std::string_view ident, bool value);  // "1" / "0"
  void WriteFloat(std::string_view section, std::string_view ident, double value);
  void WriteDate(std::string_view section, std::string_view ident, TDateTime value);
  void WriteDateTime(std::string_view section, std::string_view ident, TDateTime value);
  void WriteTime(std::string_view section, std::string_view ident, TDateTime value);

  virtual void EraseSection(std::string_view section);
  virtual void DeleteKey(std::string_view section, std::string_view ident);

private:
  struct Section;
  struct CiHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
  };
  struct CiEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using Index = std::unordered_map<std::string, size_t, CiHash, CiEqual>;

  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  Section& AddSection(std::string_view name);
  void RebuildSectionIndex();

  std::string fileName_;
  std::vector<std::unique_ptr<Section>> sections_;
  Index sectionIndex_;
  std::vector<std::pair<uint32_t, std::string>> looseLines_;
};

// The disk form: every write, erase and delete is saved to the file at once.
class TIniFile : public TMemIniFile {
public:
  explicit TIniFile(const std::string& fileName) : TMemIniFile(fileName) {}
  void WriteString(std::string_view section, std::string_view ident, std::string_view value) override;
  void EraseSection(std::string_view section) override;
  void DeleteKey(std::string_view section, std::string_view ident) override;
};
