#pragma once
// Read-only access to the payroll's Visual FoxPro tables: the table files (.dbf, with their .fpt
// memo files) read by a reader of our own, a connection on a folder of tables, and query objects
// that run the payroll's fixed query texts.
//
// The query texts are of one small shape, never general SQL:
//   SELECT * | <column> FROM <table> [WHERE <cond> [AND <cond> ...]] [ORDER BY <column>]
//   <cond> ::= <column> | UPPER(<column>)  followed by  = | LIKE  and a quoted literal
// Keywords in any case; blanks anywhere between the parts; '' inside a literal is one quote.
// "=" compares the right-trimmed character value exactly (never FoxPro's prefix comparison: "1"
// does not select "10", an empty literal selects only blank values); LIKE takes "%" for any run
// and "_" for one character, case-sensitive; UPPER upper-cases a-z and the accented Latin letters
// of Windows-1252; ORDER BY sorts ascending on the stored bytes, ties in physical order.
//
// Files are opened read-only and never locked: the payroll program keeps writing them. A table
// is parsed once per file and parsed again when the size, modification time or change time of
// its .dbf or .fpt changes. Table, memo and column names are matched without regard to case.
// A query with a plain "=" on a character column finds its rows through an index of that column,
// built on first use and kept with the parsed table (so a table read again gets a new one); the
// other conditions (UPPER, LIKE, memo columns) are checked row by row.
//
// Every failure of a table or a query raises EDatabaseError naming the file, table, column or
// query text at fault, a value of the WHERE or ORDER BY column that cannot be read included. Only
// the conversions a caller asks of a value (AsInteger, AsFloat) raise EConvertError, naming the
// column, its table file and the value.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/SysUtils.h"

class EDatabaseError : public Exception {
public:
  using Exception::Exception;
};

// The value in single quotes with every inner single quote doubled; nothing else is escaped.
// The one quoting rule of every query text the program builds.
std::string QuotedStr(std::string_view value);

namespace platform {

// Upper case as the query's UPPER and the program's lookups take it: a-z and the accented Latin
// letters of Windows-1252 (à-þ but ÷, ÿ, š, œ, ž); every other character unchanged. UTF-8 in
// and out.
std::string UpperCaseLatin(std::string_view text);

enum TVfpCodePage : int { vcp1252, vcp850, vcp437 };

struct TVfpField {
  std::string Name;      // as stored, e.g. "CODIGO"
  char Type = 'C';       // C N F D T L M I Y B (V Q G W are kept but not readable)
  uint32_t Offset = 0;   // in the record, after the deletion flag byte
  uint8_t Length = 0;
  uint8_t Decimals = 0;
  uint8_t Flags = 0;     // 0x01 system, 0x02 nullable, 0x04 binary
  int NullBit = -1;      // bit in _NullFlags, -1 when the field is not nullable
  bool IsSystem() const { return (Flags & 0x01) != 0; }
  bool IsBinary() const { return (Flags & 0x04) != 0; }
  bool IsCharacter() const { return Type == 'C' || Type == 'M'; }
};

// One parsed table: header, fields and the records that are not deleted, in physical order.
class TVfpTable {
public:
  // Reads the table file (and, when present, its memo file). EDatabaseError naming the file for
  // a damaged or unsupported file.
  static std::shared_ptr<const TVfpTable> Load(const std::string& dbfPath, const std::string& fptPath);
  ~TVfpTable();

  const std::string& FileName() const { return dbfPath_; }
  const std::string& MemoFileName() const { return fptPath_; }
  uint8_t Version() const { return version_; }
  TVfpCodePage CodePage() const { return codePage_; }
  // Every field, _NullFlags included.
  const std::vector<TVfpField>& Fields() const { return fields_; }
  // Index of the column of that name (case ignored) in Fields(); -1 when absent or when it is
  // the hidden _NullFlags column.
  int FindField(std::string_view name) const;
  // Records that are not deleted.
  size_t RecordCount() const { return records_.size(); }

  bool IsNull(size_t record, int field) const;
  // The stored bytes of the field (untouched, blank padded).
  std::string_view RawBytes(size_t record, int field) const;
  // The value as text:
  //   C     decoded to UTF-8 and right-trimmed (never trimmed on the left; a binary column is
  //         not decoded and loses only its blank padding)
  //   M     the memo text, decoded unless the column is binary; block 0 gives ""
  //   N F   the number with the regional decimal separator, no thousands separator, trailing
  //         fraction zeros dropped ("1234.50" gives "1234,5"); blank gives ""
  //   D     the stored "YYYYMMDD"; blank gives ""
  //   T     "YYYYMMDDhhnnss" (to the nearest second); day 0 gives ""
  //   L     "T", "F", or "" for blank and "?"
  //   I Y B the value in decimal with the regional separator
  // A null value reads "". V, Q, G, W and unknown types raise "unsupported type"; an N field
  // that holds no number ("***" overflow) raises naming column and value.
  std::string AsString(size_t record, int field) const;
  // C and M: StrToInt / StrToFloat of the trimmed text (a "." is taken as the decimal point
  // too), EConvertError naming column and value otherwise. N F Y B: the value (rounded half
  // away from zero as an integer). I: the value. L: 1 or 0. D and T: 0 when blank, else
  // EConvertError. A null value reads 0.
  int64_t AsInteger(size_t record, int field) const;
  double AsFloat(size_t record, int field) const;

  // Decodes bytes of this table's code page to UTF-8.
  std::string Decode(std::string_view bytes) const;

  // The value an "=" condition compares for a character column (C or M): the text, right-trimmed.
  // Raises as AsString does.
  std::string ComparedValue(size_t record, int field) const;
  // The records, in physical order, whose ComparedValue of the C column (not M) equals the key;
  // null values never match. The column's index is built on the first call and kept with the
  // table; safe to call from several threads. Never null.
  const std::vector<uint32_t>& RecordsEqualTo(int field, const std::string& key) const;

private:
  TVfpTable();
  const char* Record(size_t record) const { return data_.data() + records_[record]; }
  std::string MemoText(size_t record, int field) const;
  // "Column <name> of table '<file>': ", the start of every value error.
  std::string ColumnPrefix(const TVfpField& f) const;

  std::string dbfPath_, fptPath_;
  std::string data_;  // the whole table file
  std::string memo_;  // the whole memo file ("" when it is missing)
  bool memoPresent_ = false;
  uint32_t memoBlockSize_ = 0;
  uint8_t version_ = 0;
  TVfpCodePage codePage_ = vcp1252;
  std::vector<TVfpField> fields_;
  int nullFlagsField_ = -1;
  std::vector<size_t> records_;  // byte offset of each live record

  struct TIndex;
  mutable std::mutex indexMutex_;
  mutable std::map<int, std::unique_ptr<const TIndex>> indexes_;  // by field
};

// The process's cache of parsed tables, one per file, reloaded when a file changes.
std::shared_ptr<const TVfpTable> OpenVfpTable(const std::string& dbfPath, const std::string& fptPath);
// Forgets every cached table (tests and benchmarks).
void ClearVfpTableCache();

// A connection on one folder of tables. Closed until Open; Open checks that the folder exists.
class TVfpConnection {
public:
  TVfpConnection() = default;
  TVfpConnection(const TVfpConnection&) = delete;
  TVfpConnection& operator=(const TVfpConnection&) = delete;

  // The folder the connection opens ("/" separators; a final "/" is optional). Set while closed.
  const std::string& Folder() const { return folder_; }
  void SetFolder(const std::string& folder);
  // Opens on the folder; a name of the path that does not exist exactly is matched without case
  // (Folder() then gives the path found). EDatabaseError naming the folder and the system's error.
  void Open();
  void Close() { connected_ = false; }
  bool Connected() const { return connected_; }

  // The table file <name>.dbf and its memo file <name>.fpt in the folder, names matched without
  // case. EDatabaseError when the connection is closed, the table is missing or two files differ
  // only by case. fptPath is "" when there is no memo file.
  // The folder's file names are listed once and kept: listed again when the folder's modification
  // time changed (or had just changed at the listing), a name is not found or the file found is gone.
  void ResolveTable(std::string_view table, std::string& dbfPath, std::string& fptPath) const;

private:
  // The folder's files (not folders) by their names upper-cased, each name's spellings in the
  // listing's order.
  using TNomesPasta = std::unordered_map<std::string, std::vector<std::string>>;
  // Lists the folder again into names_ (under namesMutex_).
  void ListarNomes() const;

  std::string folder_;
  bool connected_ = false;
  mutable std::mutex namesMutex_;
  mutable TNomesPasta names_;
  mutable bool namesListed_ = false;
  mutable bool namesRecent_ = false;  // listed within a tick of the folder's last change
  mutable int64_t folderMtimeSec_ = 0;
  mutable int64_t folderMtimeNsec_ = 0;
};

class TVfpQuery;

// A column of a query's current row. On an empty result it reads "", 0 and 0.0.
class TVfpFieldValue {
public:
  std::string AsString() const;
  int64_t AsInteger() const;
  double AsFloat() const;
  bool IsNull() const;

private:
  friend class TVfpQuery;
  TVfpFieldValue(const TVfpQuery& q, int field) : query_(q), field_(field) {}
  const TVfpQuery& query_;
  int field_;
};

// A query object bound to one connection for its life. It owns its result: opening another
// query, or the table changing on disk, never changes a result already opened.
class TVfpQuery {
public:
  explicit TVfpQuery(TVfpConnection& connection) : connection_(&connection) {}
  TVfpQuery(const TVfpQuery&) = delete;
  TVfpQuery& operator=(const TVfpQuery&) = delete;

  TVfpConnection& Connection() const { return *connection_; }
  const std::string& SQL() const { return sql_; }
  void SetSQL(std::string sql) { sql_ = std::move(sql); }  // the whole text

  // Runs the text; the cursor then stands on the first row. EDatabaseError quoting the text
  // when it has none of the supported shapes, naming table, folder or column otherwise.
  void Open();
  void Close();
  bool Active() const { return active_; }

  void First() { position_ = 0; eof_ = rows_.empty(); }
  // At the last row the cursor stays there and Eof becomes true.
  void Next();
  bool Eof() const { return eof_; }
  int RecordCount() const { return static_cast<int>(rows_.size()); }

  // A column of the result by name (case ignored). EDatabaseError naming column and table when
  // the result has no such column, or when the query is not open.
  TVfpFieldValue FieldByName(std::string_view name) const;

private:
  friend class TVfpFieldValue;
  TVfpConnection* connection_;
  std::string sql_;
  bool active_ = false;
  std::shared_ptr<const TVfpTable> table_;
  std::string tableName_;
  int onlyField_ = -1;  // SELECT <column>: the only column of the result
  std::vector<uint32_t> rows_;
  size_t position_ = 0;
  bool eof_ = true;
};

}  // namespace platform
