#pragma once
// A list of text lines with the run-time library's string-list behaviour: lines compared
// without regard to ASCII letter case unless CaseSensitive is set, name=value lines, optional
// sorted mode, and the whole text with CR LF after every line.
#include <string>
#include <string_view>
#include <vector>

enum TDuplicates : int { dupIgnore, dupAccept, dupError };

class TStringList {
public:
  TStringList() = default;
  virtual ~TStringList() = default;
  TStringList(const TStringList&) = default;
  TStringList& operator=(const TStringList&) = default;
  TStringList(TStringList&&) = default;
  TStringList& operator=(TStringList&&) = default;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Index outside 0 .. Count-1: EArgumentOutOfRange "List index out of bounds (<index>)".
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  void Put(int index, std::string s);

  // Appends (or, when sorted, inserts in order, following Duplicates); returns the index, -1
  // when a duplicate was ignored.
  virtual int Add(std::string s);
  void AddStrings(const TStringList& other);
  void Insert(int index, std::string s);  // not allowed on a sorted list
  void Delete(int index);
  virtual void Clear();
  void Assign(const TStringList& other);

  int IndexOf(std::string_view s) const;
  // "name=value" lines. Names are compared like the lines.
  int IndexOfName(std::string_view name) const;
  std::string Names(int index) const;           // text before the first "=", "" without one
  std::string ValueFromIndex(int index) const;  // text after the first "="
  std::string Values(std::string_view name) const;
  // Replaces the value of the first line of that name, or appends "name=value"; an empty
  // value removes the line.
  void SetValues(std::string_view name, std::string_view value);

  // Every line followed by CR LF.
  std::string Text() const;
  // Replaces the lines; CR LF, CR and LF each end a line, and a final line break adds no
  // empty line.
  void SetText(std::string_view text);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool value);
  TDuplicates Duplicates = dupIgnore;
  void Sort();
  // Binary search of a sorted list: true when found; index is where it is or would be.
  bool Find(std::string_view s, int& index) const;

  // Loads a text file (UTF-8, or Windows-1252 when not valid UTF-8); EFileError on failure.
  void LoadFromFile(const std::string& path);
  // Writes Text() as UTF-8; EFileError on failure.
  void SaveToFile(const std::string& path) const;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
  std::vector<std::string>::const_iterator end() const { return lines_.end(); }

protected:
  int Compare(std::string_view a, std::string_view b) const;
  void CheckIndex(int index) const;

  std::vector<std::string> lines_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
};

// The text as SetText then Text give it back (each line ended by CR LF), made without a string
// per line.
std::string TextoComLinhasCRLF(std::string_view text);
