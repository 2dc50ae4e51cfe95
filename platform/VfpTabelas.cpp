/*
 * Reads .dbf tables and their .fpt memo files into memory and answers a small SELECT language over
 * them. A query's Open parses the text, lets the connection turn the table name into real paths,
 * gets the table from a process-wide cache and keeps the matching record numbers in order. Field
 * values are decoded from the raw record bytes only when asked for. A loaded table does not change
 * apart from its equality indexes, which are built on demand under a mutex; a changed file leads
 * to a new table object. The connection must be open before a query is opened on it.
 */
#include "platform/VfpTabelas.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <unordered_map>

#include "platform/CodePage.h"
#include "platform/CodePagesDos.h"
#include "platform/FileUtils.h"
#include "platform/FormatSettings.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"

// Doubles each quote inside the value, which Tokenize undoes: O'Neil becomes 'O''Neil'.
std::string QuotedStr(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 2);
  out.push_back('\'');
  for (char c : value) {
    out.push_back(c);
    if (c == '\'') out.push_back('\'');
  }
  out.push_back('\'');
  return out;
}

namespace platform {

namespace {

char32_t UpperLatin(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // In this range each capital lies 32 below its small letter. 0xF7 is the division sign, whose
  // counterpart 0xD7 is the multiplication sign, so it is left out.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0xFF: return 0x178;   // ÿ
    case 0x161: return 0x160;  // š
    case 0x153: return 0x152;  // œ
    case 0x17E: return 0x17D;  // ž
    default: return c;
  }
}

std::string Hex2(unsigned v) {
  static const char* d = "0123456789ABCDEF";
  return std::string("0x") + d[(v >> 4) & 0xF] + d[v & 0xF];
}

// Builds the number byte by byte, so neither the alignment of p nor the byte order of the machine
// matters. The unsigned view prevents sign extension. These readers check no bounds; the caller
// must have done so.
uint32_t Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24;
}
uint16_t Le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return uint16_t(u[0] | u[1] << 8);
}
uint32_t Be32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | uint32_t(u[3]);
}
uint16_t Be16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return uint16_t(u[0] << 8 | u[1]);
}

bool AllAsciiBytes(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Zero bytes count as blanks too, and an empty field is blank.
bool IsBlank(std::string_view s) {
  for (char c : s)
    if (c != ' ' && c != '\0') return false;
  return true;
}

// Days since 0000-03-01 style civil conversion (proleptic Gregorian) from a Julian day number.
void CivilFromJulianDay(int64_t jd, int& y, int& m, int& d) {
  // Worked example: 2440588 is 1970-01-01. It gives z 719468, era 4, doe 135080, yoe 369 and doy
  // 306, then mp 10, so day 1, month 1 and year 369 + 1600 + 1 = 1970.
  int64_t z = jd - 2440588 + 719468;  // days since 0000-03-01
  // Rounds down for days before the year 0 as well, so doe stays within 0 to 146096.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Years are counted from March, which puts the leap day last, so one formula gives the start of
  // each month. January and February therefore belong to the next calendar year.
  int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
}

// A numeric field's stored text, checked and normalised: sign, integer digits without leading
// zeros, fraction digits without trailing zeros. False when it is no number (overflow "***").
bool NormaliseNumber(std::string_view stored, bool& negative, std::string& whole, std::string& fraction) {
  std::string_view s = TrimView(stored);
  negative = false;
  whole.clear();
  fraction.clear();
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') whole.push_back(s[i++]), ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') fraction.push_back(s[i++]), ++digits;
  }
  // The whole text must be used and hold at least one digit, so "***", "." and a lone sign are
  // refused while ".5" passes.
  if (i != s.size() || digits == 0) return false;
  size_t lead = whole.find_first_not_of('0');
  // After this step " -007.50" is negative with whole "7" and fraction "5", and ".5" has whole
  // "0".
  whole = lead == std::string::npos ? "0" : whole.substr(lead);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // A stored "-0.00" loses its sign, so zero has only one text.
  if (whole == "0" && fraction.empty()) negative = false;
  return true;
}

std::string NumberText(bool negative, const std::string& whole, const std::string& fraction) {
  std::string out = negative ? "-" : "";
  out += whole;
  if (!fraction.empty()) {
    out.push_back(FormatSettingsSnapshot()->DecimalSeparator);
    out += fraction;
  }
  return out;
}

// Rebuilds the number with a point, whatever the regional separator, and converts it in one go, so
// the result is the double nearest to the decimal text.
double NumberValue(bool negative, const std::string& whole, const std::string& fraction) {
  std::string ascii = (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
  double v = 0;
  std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
  return v;
}

// Fingerprint used to tell whether a file changed since it was loaded. The status-change time is
// compared too, since the modification time can be set back by a program while the size stays the
// same. A default stamp stands for a file that does not exist, and two such stamps are equal.
struct FileStamp {
  bool Exists = false;
  int64_t Size = 0;
  int64_t MTimeNs = 0;
  int64_t CTimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& st) {
  FileStamp s;
  s.Exists = true;
  s.Size = st.st_size;
  s.MTimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.CTimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return s;
}

FileStamp StampOf(const std::string& path) {
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileStamp();
  return StampOf(st);
}

// Reads the whole file, opened read-only and without any lock.
std::string ReadWhole(const std::string& path) {
  try {
    return ReadFileBytes(path);
  } catch (const EFileError& e) {
    // Callers of this module handle EDatabaseError, so the file error is rethrown as that type
    // with its text.
    throw EDatabaseError(e.what());
  }
}

uint64_t Le64(const char* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }

}  // namespace

// Raises ASCII letters byte by byte and decodes the rest as UTF-8. A code point without a capital
// here is copied as its original bytes, not encoded anew, so bytes that are no valid UTF-8 pass
// through unchanged. "ação" becomes "AÇÃO".
std::string UpperCaseLatin(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out.push_back(UpCase(text[i]));
      ++i;
      continue;
    }
    size_t start = i;
    char32_t cp = NextCodePoint(text, i);
    char32_t up = UpperLatin(cp);
    if (up == cp)
      out.append(text.substr(start, i - start));  // unchanged bytes, foreign ones included
    else
      AppendUtf8(out, up);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Table file

std::shared_ptr<const TVfpTable> TVfpTable::Load(const std::string& dbfPath, const std::string& fptPath) {
  std::shared_ptr<TVfpTable> t(new TVfpTable());
  t->dbfPath_ = dbfPath;
  // Without a memo path the usual name is kept just for error messages. memoPresent_ stays false,
  // so the table still loads, and the error comes only when a record that points to a memo block
  // is read.
  t->fptPath_ = fptPath.empty() ? ChangeFileExt(dbfPath, ".fpt") : fptPath;
  t->data_ = ReadWhole(dbfPath);
  if (!fptPath.empty()) {
    t->memo_ = ReadWhole(fptPath);
    t->memoPresent_ = true;
  }
  const std::string& d = t->data_;
  auto fail = [&](const std::string& what) -> void {
    throw EDatabaseError("Arquivo de tabela '" + dbfPath + "': " + what);
  };
  // The header fields below are read at fixed offsets up to 29, so the file must hold these 32
  // bytes first.
  if (d.size() < 32) fail("o arquivo é mais curto que o seu cabeçalho");
  t->version_ = static_cast<uint8_t>(d[0]);
  switch (t->version_) {
    case 0x03: case 0x30: case 0x31: case 0x32: case 0xF5: break;
    default: fail("byte de versão desconhecido " + Hex2(t->version_));
  }
  uint32_t headerCount = Le32(&d[4]);
  size_t headerLen = Le16(&d[8]);
  size_t recordLen = Le16(&d[10]);
  switch (static_cast<uint8_t>(d[29])) {
    case 0x00: case 0x03: t->codePage_ = vcp1252; break;
    case 0x02: t->codePage_ = vcp850; break;
    case 0x01: t->codePage_ = vcp437; break;
    default: fail("marca de página de código desconhecida " + Hex2(static_cast<uint8_t>(d[29])));
  }
  // Field descriptors, 32 bytes each, up to the 0x0D terminator.
  size_t pos = 32;
  uint32_t offset = 1;  // after the deletion flag
  int nullBit = 0;
  for (;;) {
    // Both limits are tested before each read: the end of the file and the header length that the
    // file states. A truncated or damaged header ends in an error instead of a read past the
    // buffer.
    if (pos >= d.size()) fail("o arquivo é mais curto que as suas descrições de campos");
    if (pos >= headerLen) fail("sem o terminador das descrições de campos (0x0D) dentro do cabeçalho");
    if (d[pos] == '\x0D') break;
    if (pos + 32 > d.size()) fail("o arquivo é mais curto que as suas descrições de campos");
    if (pos + 32 > headerLen) fail("sem o terminador das descrições de campos (0x0D) dentro do cabeçalho");
    TVfpField f;
    const char* p = &d[pos];
    // The name fills up to 11 bytes and ends at the first zero byte, if there is one.
    size_t nameLen = strnlen(p, 11);
    f.Name.assign(p, nameLen);
    f.Type = static_cast<char>(UpCase(p[11]));
    f.Length = static_cast<uint8_t>(p[16]);
    f.Decimals = static_cast<uint8_t>(p[17]);
    f.Flags = static_cast<uint8_t>(p[18]);
    f.Offset = offset;
    offset += f.Length;
    // Bits are handed out in column order. With a nullable C, a nullable V and a nullable N the
    // null bits are 0, 1 and 3, because the V column also uses up bit 2.
    if (f.Flags & 0x02) f.NullBit = nullBit++;
    if ((f.Type == 'V' || f.Type == 'Q')) ++nullBit;  // their length bit
    // Only the position is noted here; IsNull reads its bits there and FindField hides the column
    // from queries.
    if (f.Type == '0' || SameText(f.Name, "_NullFlags")) t->nullFlagsField_ = static_cast<int>(t->fields_.size());
    t->fields_.push_back(std::move(f));
    pos += 32;
  }
  if (headerLen > d.size()) fail("o tamanho do cabeçalho " + IntToStr(headerLen) + " passa do fim do arquivo");
  // This equality ties each computed field offset to the record size, so slices taken by RawBytes
  // stay within their record.
  if (recordLen != offset)
    fail("o tamanho do registro " + IntToStr(recordLen) + " não é 1 + a soma dos tamanhos dos campos (" +
         IntToStr(offset) + ")");
  for (const TVfpField& f : t->fields_) {
    if (f.Offset + f.Length > recordLen) fail("o campo " + f.Name + " passa do fim do registro");
    // The later readers take 4 or 8 bytes from these types without looking at the length, so a
    // wrong width must be stopped here.
    int fixed = f.Type == 'I' ? 4 : (f.Type == 'Y' || f.Type == 'B' || f.Type == 'T') ? 8 : 0;
    if ((fixed && f.Length != fixed) || (f.Type == 'M' && f.Length != 4 && f.Length != 10))
      fail("o campo " + f.Name + " do tipo " + std::string(1, f.Type) + " tem o tamanho " + IntToStr(f.Length));
  }
  // Lets IsNull index the flag bytes without a bounds check.
  if (t->nullFlagsField_ >= 0 && nullBit > t->fields_[t->nullFlagsField_].Length * 8)
    fail("a coluna _NullFlags é curta demais para os seus campos anuláveis");
  // Records: physical order, up to the count of the header, the end mark or the last complete
  // record (the payroll program may be appending one).
  if (recordLen > 0) {
    // If the header promises 100 records but the file holds only 98 complete ones, 98 are
    // considered.
    for (uint32_t i = 0; i < headerCount; ++i) {
      size_t at = headerLen + size_t(i) * recordLen;
      if (at >= d.size() || d[at] == '\x1A') break;
      if (at + recordLen > d.size()) break;
      // Records marked as deleted are left out, so a record number elsewhere in this class is an
      // index into records_, not the position in the file.
      if (d[at] != '*') t->records_.push_back(at);
    }
  }
  return t;
}

// Case does not matter, and the first match wins. System columns and the null flags are passed
// over as if they did not exist; -1 means not found.
int TVfpTable::FindField(std::string_view name) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (static_cast<int>(i) == nullFlagsField_ || fields_[i].IsSystem()) continue;
    if (SameText(fields_[i].Name, name)) return static_cast<int>(i);
  }
  return -1;
}

std::string TVfpTable::Decode(std::string_view bytes) const {
  switch (codePage_) {
    case vcp850: return Cp850ToUtf8(bytes);
    case vcp437: return Cp437ToUtf8(bytes);
    default: return Cp1252ToUtf8(bytes);
  }
}

// The view points into data_, so it is valid only while the table lives. Neither index is checked.
std::string_view TVfpTable::RawBytes(size_t record, int field) const {
  const TVfpField& f = fields_[field];
  return std::string_view(Record(record) + f.Offset, f.Length);
}

bool TVfpTable::IsNull(size_t record, int field) const {
  const TVfpField& f = fields_[field];
  if (f.NullBit < 0 || nullFlagsField_ < 0) return false;
  std::string_view flags = RawBytes(record, nullFlagsField_);
  // Bit n sits in byte n / 8, counted from the lowest bit: null bit 9 is the second-lowest bit of
  // the second byte.
  unsigned char byte = static_cast<unsigned char>(flags[f.NullBit / 8]);
  return (byte >> (f.NullBit % 8)) & 1;
}

std::string TVfpTable::ColumnPrefix(const TVfpField& f) const {
  return "Coluna " + f.Name + " da tabela '" + dbfPath_ + "': ";
}

std::string TVfpTable::MemoText(size_t record, int field) const {
  const TVfpField& f = fields_[field];
  std::string_view raw = RawBytes(record, field);
  uint32_t block = 0;
  // A field of 4 bytes holds the block number in binary; one of 10 holds it as decimal digits
  // padded with blanks.
  if (f.Length == 4) {
    block = Le32(raw.data());
  } else {
    std::string_view digits = TrimView(raw);
    for (char c : digits) {
      if (c < '0' || c > '9')
        throw EDatabaseError(ColumnPrefix(f) + "número de bloco de memo inválido '" +
                             std::string(raw) + "'");
      block = block * 10 + static_cast<uint32_t>(c - '0');
    }
  }
  // Block 0, which an all-blank field also gives, means the record has no memo. It is answered
  // before the file check, so empty memos never need the memo file.
  if (block == 0) return std::string();
  auto memoFail = [&](const std::string& what) {
    throw EDatabaseError("Arquivo de memo '" + fptPath_ + "', coluna " + f.Name + ": " + what);
  };
  if (!memoPresent_) memoFail("o arquivo de memo não existe");
  if (memo_.size() < 8) memoFail("o arquivo é mais curto que o seu cabeçalho");
  uint32_t blockSize = Be16(&memo_[6]);
  // A block size of 0 in the header means that block numbers are plain byte offsets.
  if (blockSize == 0) blockSize = 1;
  // Computed in 64 bits, since the product can exceed 32. Block 9 of size 64 starts at 576, has
  // its length at 580 and its content from 584.
  uint64_t at = uint64_t(block) * blockSize;
  // The 8 bytes of the block's own header must lie inside the file before its length can be read,
  // and then the content is checked against the same end.
  if (at + 8 > memo_.size()) memoFail("o bloco " + IntToStr(block) + " fica depois do fim do arquivo");
  uint32_t len = Be32(&memo_[at + 4]);
  if (at + 8 + len > memo_.size()) memoFail("o bloco " + IntToStr(block) + " passa do fim do arquivo");
  std::string_view bytes(memo_.data() + at + 8, len);
  // Binary memos come back as stored, so the result is not necessarily UTF-8.
  return f.IsBinary() ? std::string(bytes) : Decode(bytes);
}

// Gives the text form of a value: UTF-8 for characters, the regional separator for numbers, "T" or
// "F" for logicals and bare digits for dates. NULL and blank both give an empty text, so only
// IsNull tells them apart.
std::string TVfpTable::AsString(size_t record, int field) const {
  const TVfpField& f = fields_[field];
  if (IsNull(record, field)) return std::string();
  std::string_view raw = RawBytes(record, field);
  switch (f.Type) {
    case 'C': {
      if (f.IsBinary()) {  // only the blank padding goes
        size_t n = raw.find_last_not_of(' ');
        return std::string(raw.substr(0, n == std::string_view::npos ? 0 : n + 1));
      }
      return Decode(TrimRightView(raw));
    }
    case 'M': return MemoText(record, field);
    case 'N':
    case 'F': {
      if (IsBlank(raw)) return std::string();
      bool neg;
      std::string whole, fraction;
      if (!NormaliseNumber(raw, neg, whole, fraction))
        throw EDatabaseError(ColumnPrefix(f) + "'" + std::string(raw) +
                             "' não é um número válido");
      return NumberText(neg, whole, fraction);
    }
    case 'D': return IsBlank(raw) ? std::string() : std::string(raw);
    case 'T': {
      // A date-time is two little-endian integers: the Julian day, then the milliseconds since
      // midnight.
      int32_t day = static_cast<int32_t>(Le32(raw.data()));
      int32_t ms = static_cast<int32_t>(Le32(raw.data() + 4));
      if (day == 0) return std::string();
      if (ms < 0 || ms >= 86400000)
        throw EDatabaseError(ColumnPrefix(f) + "hora do dia inválida (" +
                             IntToStr(ms) + " ms)");
      // Rounds to the nearest second and may carry into the next day: 86399500 ms becomes 86400
      // seconds, that is 00:00:00 one day later. The text has the form 20210305140709.
      int64_t secs = (int64_t(ms) + 500) / 1000;
      int64_t jd = day + secs / 86400;
      secs %= 86400;
      int y, m, d;
      CivilFromJulianDay(jd, y, m, d);
      char buf[32];
      snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", y, m, d, int(secs / 3600), int(secs / 60 % 60),
               int(secs % 60));
      return buf;
    }
    case 'L': {
      char c = raw.empty() ? ' ' : raw[0];
      switch (c) {
        case 'T': case 't': case 'Y': case 'y': return "T";
        case 'F': case 'f': case 'N': case 'n': return "F";
        case ' ': case '?': case '\0': return std::string();
        default:
          throw EDatabaseError(ColumnPrefix(f) + "'" + std::string(raw) +
                               "' não é um valor lógico válido");
      }
    }
    case 'I': {
      return IntToStr(static_cast<int32_t>(Le32(raw.data())));
    }
    case 'Y': {
      int64_t v = static_cast<int64_t>(Le64(raw.data()));
      bool neg = v < 0;
      // Negating in unsigned arithmetic also works for the smallest 64-bit value, which has no
      // positive signed counterpart.
      uint64_t a = neg ? uint64_t(0) - uint64_t(v) : uint64_t(v);
      // The stored integer counts ten-thousandths: 12345600 is 1234 and "5600", shortened to "56".
      std::string whole = std::to_string(a / 10000);
      std::string fraction = std::to_string(a % 10000);
      // Restores the leading zeros of the fraction: 50 gives "50", padded to "0050", and so 0.005
      // instead of 0.5.
      fraction.insert(0, 4 - fraction.size(), '0');
      while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
      return NumberText(neg && a != 0, whole, fraction);
    }
    case 'B': {
      double v;
      uint64_t bits = Le64(raw.data());
      // Copying the bits is the defined way to reinterpret them as a double; a pointer cast would
      // not be.
      std::memcpy(&v, &bits, sizeof v);
      if (!std::isfinite(v))
        throw EDatabaseError(ColumnPrefix(f) + "o valor gravado não é um número");
      return FloatToStr(v);
    }
    default: break;
  }
  throw EDatabaseError(ColumnPrefix(f) + "tipo não suportado '" +
                       std::string(1, f.Type) + "'");
}

// Numeric columns are rounded, halves away from zero, while texts must hold an integer that fits
// an int. NULL and blank dates give 0, and a filled date is an error.
int64_t TVfpTable::AsInteger(size_t record, int field) const {
  const TVfpField& f = fields_[field];
  if (IsNull(record, field)) return 0;
  switch (f.Type) {
    case 'C':
    case 'M': {
      std::string text = Trim(AsString(record, field));
      int v;
      if (!TryStrToInt(text, v))
        throw EConvertError(ColumnPrefix(f) + "'" + text +
                            "' is not a valid integer value");
      return v;
    }
    case 'N': case 'F': case 'Y': case 'B': {
      double v = AsFloat(record, field);
      // The limit lies just below 2 to the power 63 and keeps llround in range. It is written as a
      // negated "less than" so that NaN ends up in the error branch too.
      if (!(std::fabs(v) < 9.2e18))
        throw EConvertError(ColumnPrefix(f) + "'" + AsString(record, field) +
                            "' is not a valid integer value");
      return std::llround(v);
    }
    case 'I': return static_cast<int32_t>(Le32(RawBytes(record, field).data()));
    case 'L': return AsString(record, field) == "T" ? 1 : 0;
    case 'D': case 'T': {
      if (AsString(record, field).empty()) return 0;
      throw EConvertError(ColumnPrefix(f) + "a data '" +
                          AsString(record, field) + "' não pode ser lida como número");
    }
    default: AsString(record, field);  // the unsupported-type error
  }
  return 0;
}

double TVfpTable::AsFloat(size_t record, int field) const {
  const TVfpField& f = fields_[field];
  if (IsNull(record, field)) return 0;
  switch (f.Type) {
    case 'C':
    case 'M': {
      std::string text = Trim(AsString(record, field));
      double v;
      // The regional form is tried first. With a comma as separator, "1234.5" gets a second chance
      // as "1234,5".
      if (TryStrToFloat(text, v)) return v;
      std::string dotted = text;
      std::replace(dotted.begin(), dotted.end(), '.', FormatSettingsSnapshot()->DecimalSeparator);
      if (TryStrToFloat(dotted, v)) return v;
      throw EConvertError(ColumnPrefix(f) + "'" + text +
                          "' não é um número válido");
    }
    case 'N': case 'F': {
      std::string_view raw = RawBytes(record, field);
      if (IsBlank(raw)) return 0;
      bool neg;
      std::string whole, fraction;
      if (!NormaliseNumber(raw, neg, whole, fraction))
        throw EConvertError(ColumnPrefix(f) + "'" + std::string(raw) +
                            "' não é um número válido");
      return NumberValue(neg, whole, fraction);
    }
    case 'Y': {
      std::string_view raw = RawBytes(record, field);
      int64_t v = static_cast<int64_t>(Le64(raw.data()));
      return static_cast<double>(v) / 10000.0;
    }
    case 'B': {
      std::string_view raw = RawBytes(record, field);
      // The stored double is returned without a finite check, so callers that need a real number
      // must test it, as AsInteger and the sort in TVfpQuery::Open do.
      double v;
      uint64_t bits = Le64(raw.data());
      std::memcpy(&v, &bits, sizeof v);
      return v;
    }
    // The two methods do not call each other endlessly: AsInteger comes back here only for N, F, Y
    // and B, which are handled above.
    default: return static_cast<double>(AsInteger(record, field));
  }
}

// ---------------------------------------------------------------------------------------------
// Equality index

struct TVfpTable::TIndex {
  std::unordered_map<std::string, std::vector<uint32_t>> Records;
};

// Constructor and destructor are defined here because destroying the owned indexes needs the full
// definition of TIndex, which is given just above.
TVfpTable::TVfpTable() = default;
TVfpTable::~TVfpTable() = default;

// Produces the text that an "=" condition compares: decoded and without trailing blanks. Pure
// ASCII bytes skip the decoding, since they read the same in the code pages used here. It must
// stay in step with the comparison in TVfpQuery::Open, or the index would lose rows that a scan
// finds.
std::string TVfpTable::ComparedValue(size_t record, int field) const {
  const TVfpField& f = fields_[field];
  if (f.Type == 'C' && !f.IsBinary()) {
    std::string_view raw = TrimRightView(RawBytes(record, field));
    if (AllAsciiBytes(raw)) return std::string(raw);
  }
  std::string value = AsString(record, field);
  value.resize(TrimRightView(value).size());
  return value;
}

// Builds the column's index at the first request. The key must already be free of trailing blanks.
// NULL records are not indexed, and an unknown key gives a shared empty list. The returned
// reference stays valid as long as the table.
const std::vector<uint32_t>& TVfpTable::RecordsEqualTo(int field, const std::string& key) const {
  static const std::vector<uint32_t> none;
  const TIndex* index = nullptr;
  {
    std::lock_guard<std::mutex> lock(indexMutex_);
    std::unique_ptr<const TIndex>& slot = indexes_[field];
    if (!slot) {
      auto built = std::make_unique<TIndex>();
      for (size_t r = 0; r < records_.size(); ++r)
        if (!IsNull(r, field)) built->Records[ComparedValue(r, field)].push_back(static_cast<uint32_t>(r));
      // Stored only once complete, so an error while reading a value leaves the slot empty and the
      // next request builds again.
      slot = std::move(built);
    }
    index = slot.get();
  }
  // The search needs no lock because a finished index is not changed any more.
  auto it = index->Records.find(key);
  return it == index->Records.end() ? none : it->second;
}

// ---------------------------------------------------------------------------------------------
// Cache

namespace {

struct CacheEntry {
  FileStamp Dbf, Fpt;
  std::string FptPath;
  std::shared_ptr<const TVfpTable> Table;
};

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> c;
  return c;
}

}  // namespace

std::shared_ptr<const TVfpTable> OpenVfpTable(const std::string& dbfPath, const std::string& fptPath) {
  // The stamps are taken before the file is read. If another program writes during the load, the
  // entry keeps the older stamp, the next call sees a difference and the table is loaded again.
  FileStamp dbf = StampOf(dbfPath);
  FileStamp fpt = StampOf(fptPath);
  {
    std::lock_guard<std::mutex> lock(CacheMutex());
    auto it = Cache().find(dbfPath);
    if (it != Cache().end() && it->second.Dbf == dbf && it->second.Fpt == fpt && it->second.FptPath == fptPath)
      return it->second.Table;
  }
  // Loading happens outside the lock, so a large file does not hold up the opening of others. Two
  // threads may load the same table at once; both results are usable and the later one stays in
  // the cache.
  std::shared_ptr<const TVfpTable> table = TVfpTable::Load(dbfPath, fptPath);
  std::lock_guard<std::mutex> lock(CacheMutex());
  Cache()[dbfPath] = CacheEntry{dbf, fpt, fptPath, table};
  return table;
}

// Tables still held by open queries live on through their shared pointers.
void ClearVfpTableCache() {
  std::lock_guard<std::mutex> lock(CacheMutex());
  Cache().clear();
}

// ---------------------------------------------------------------------------------------------
// Connection

void TVfpConnection::SetFolder(const std::string& folder) {
  // A new folder closes the connection and drops the name listing; Open must be called again
  // before tables are resolved.
  connected_ = false;
  folder_ = folder;
  std::lock_guard<std::mutex> lock(namesMutex_);
  namesListed_ = false;
}

void TVfpConnection::Open() {
  // Cleared first, so a failed attempt leaves the connection closed.
  connected_ = false;
  {
    std::lock_guard<std::mutex> lock(namesMutex_);
    namesListed_ = false;
  }
  if (folder_.empty()) throw EDatabaseError("Não é possível abrir uma conexão sem pasta");
  std::string found = FindPathIgnoringCase(ExcludeTrailingPathDelimiter(folder_));
  struct stat st;
  std::string probe = found.empty() ? ExcludeTrailingPathDelimiter(folder_) : found;
  if (::stat(probe.c_str(), &st) != 0)
    throw EDatabaseError("Não foi possível abrir a pasta '" + folder_ + "': " + SysErrorMessage(errno));
  if (!S_ISDIR(st.st_mode))
    throw EDatabaseError("Não foi possível abrir a pasta '" + folder_ + "': " + SysErrorMessage(ENOTDIR));
  // A folder whose names cannot be listed would answer every table as missing.
  if (::access(probe.c_str(), R_OK | X_OK) != 0)
    throw EDatabaseError("Não foi possível abrir a pasta '" + folder_ + "': " + SysErrorMessage(errno));
  // The folder is kept in the spelling found on disk and with a trailing delimiter, because file
  // names are appended to it directly.
  folder_ = IncludeTrailingPathDelimiter(probe);
  connected_ = true;
}

namespace {

// Key for names_, used both when listing and when looking up. Only ASCII letters change, so names
// that differ in the case of an accented letter count as different.
std::string NomeMaiusculo(std::string_view nome) {
  std::string s(nome);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Two ticks of the clock that stamps files (at least 2 ms, 20 ms when unknown), in nanoseconds.
int64_t TiqueDoRelogioDasPastas() {
  static const int64_t tique = [] {
    timespec r;
    if (::clock_getres(CLOCK_REALTIME_COARSE, &r) != 0) return int64_t{20000000};
    const int64_t ns = static_cast<int64_t>(r.tv_sec) * 1000000000 + static_cast<int64_t>(r.tv_nsec);
    // A tick of 4 ms gives 8 ms; a finer clock is raised to the floor of 2 ms.
    return std::max<int64_t>(2 * ns, 2000000);
  }();
  return tique;
}

bool EhPasta(const std::string& caminho) {
  struct stat st;
  return ::stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// Reads the folder into names_, keyed by the upper-case name. The caller must hold namesMutex_. If
// the folder cannot be read, the list stays empty and namesListed_ false, so the next lookup tries
// again.
void TVfpConnection::ListarNomes() const {
  names_.clear();
  namesListed_ = false;
  timespec agora;
  ::clock_gettime(CLOCK_REALTIME, &agora);
  struct stat st;
  if (::stat(folder_.c_str(), &st) != 0) return;
  DIR* d = ::opendir(folder_.c_str());
  if (!d) return;
  // This time was read before the directory is scanned, so a change during the scan shows up as a
  // newer time at the next lookup.
  folderMtimeSec_ = static_cast<int64_t>(st.st_mtim.tv_sec);
  folderMtimeNsec_ = static_cast<int64_t>(st.st_mtim.tv_nsec);
  // The folder's clock ticks coarsely (the system's coarse clock; whole seconds on some file
  // systems): a change within the tick of the last one would keep the modification time, so a
  // listing made that close to a change is made again at the next lookup.
  const int64_t desdeMudanca = (static_cast<int64_t>(agora.tv_sec) - folderMtimeSec_) * 1000000000 +
                               (static_cast<int64_t>(agora.tv_nsec) - folderMtimeNsec_);
  // A modification time without a nanosecond part suggests a file system that stores whole
  // seconds, so the window grows to 2 seconds.
  namesRecent_ = desdeMudanca < (folderMtimeNsec_ == 0 ? int64_t{2000000000} : TiqueDoRelogioDasPastas());
  while (dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    // Only an entry whose kind the listing does not tell (or a link) costs a stat.
    if (e->d_type == DT_DIR) continue;
    if (e->d_type != DT_REG && EhPasta(folder_ + e->d_name)) continue;
    // A list per key, because a case-sensitive file system can hold both "Folha.dbf" and
    // "FOLHA.DBF".
    names_[NomeMaiusculo(e->d_name)].emplace_back(e->d_name);
  }
  ::closedir(d);
  // The directory gives its entries in no fixed order; sorting makes the error about ambiguous
  // names always cite the same two.
  for (auto& par : names_)
    if (par.second.size() > 1) std::sort(par.second.begin(), par.second.end());
  namesListed_ = true;
}

void TVfpConnection::ResolveTable(std::string_view table, std::string& dbfPath, std::string& fptPath) const {
  std::string name(table);
  if (!connected_) {
    if (folder_.empty()) throw EDatabaseError("Não foi possível ler a tabela " + name + ": a conexão não está aberta");
    throw EDatabaseError("Não foi possível ler a tabela " + name + ": a conexão com a pasta '" + folder_ + "' está fechada");
  }
  std::lock_guard<std::mutex> lock(namesMutex_);
  struct stat st;
  const bool mudou = ::stat(folder_.c_str(), &st) != 0 || static_cast<int64_t>(st.st_mtim.tv_sec) != folderMtimeSec_ ||
                     static_cast<int64_t>(st.st_mtim.tv_nsec) != folderMtimeNsec_;
  // The listing is reused only if it exists, was not made too close to a change and the folder
  // still has the same modification time.
  if (!namesListed_ || namesRecent_ || mudou) ListarNomes();
  // Returns an empty path when nothing matches and raises when several files differ only in case,
  // instead of picking one of them.
  auto find = [&](const std::string& fileName, const char* what) -> std::string {
    auto it = names_.find(NomeMaiusculo(fileName));
    if (it == names_.end()) return std::string();
    const std::vector<std::string>& hits = it->second;
    if (hits.size() > 1)
      throw EDatabaseError(std::string(what) + " " + name + " é ambíguo na pasta '" + folder_ + "': '" + hits[0] +
                           "' e '" + hits[1] + "' diferem apenas em maiúsculas e minúsculas");
    return folder_ + hits[0];
  };
  const std::string dbfName = name + ".dbf";
  dbfPath = find(dbfName, "A tabela");
  // A name not found, or a file gone within the same tick of the folder's clock, lists it again.
  if (dbfPath.empty() || ::access(dbfPath.c_str(), F_OK) != 0) {
    ListarNomes();
    dbfPath = find(dbfName, "A tabela");
  }
  if (dbfPath.empty()) throw EDatabaseError("Tabela " + name + " não encontrada na pasta '" + folder_ + "'");
  std::string base = ExtractFileName(dbfPath);
  // The last 4 characters are the extension of the file found, so "FOLHA.DBF" leads to a search
  // for "FOLHA.fpt" in any case. An empty result means that the table has no memo file.
  fptPath = find(base.substr(0, base.size() - 4) + ".fpt", "O arquivo de memo da tabela");
}

// ---------------------------------------------------------------------------------------------
// Query text

namespace {

struct Token {
  enum Kind { Word, Literal, Symbol, End } kind = End;
  std::string text;
};

// Open fills in field and rewrites literal: trimmed for "=", and in capitals when upper is set.
struct Condition {
  std::string column;
  bool upper = false;
  bool like = false;
  std::string literal;
  int field = -1;
};

struct Statement {
  std::string selectColumn;  // empty for *
  std::string table;
  std::vector<Condition> where;
  std::string orderBy;
};

[[noreturn]] void Unsupported(const std::string& sql, const std::string& why) {
  throw EDatabaseError("Texto de consulta não suportado (" + why + "): \"" + sql + "\"");
}

std::vector<Token> Tokenize(const std::string& sql) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < sql.size()) {
    char c = sql[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') {
      size_t j = i;
      while (j < sql.size() && ((sql[j] >= 'A' && sql[j] <= 'Z') || (sql[j] >= 'a' && sql[j] <= 'z') ||
                                (sql[j] >= '0' && sql[j] <= '9') || sql[j] == '_'))
        ++j;
      out.push_back({Token::Word, sql.substr(i, j - i)});
      i = j;
    } else if (c == '\'') {
      std::string lit;
      size_t j = i + 1;
      for (;;) {
        if (j >= sql.size()) Unsupported(sql, "literal sem fim");
        // A doubled quote inside a literal stands for one quote and does not end it: 'O''Neil' is
        // read as O'Neil.
        if (sql[j] == '\'') {
          if (j + 1 < sql.size() && sql[j + 1] == '\'') {
            lit.push_back('\'');
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        lit.push_back(sql[j++]);
      }
      out.push_back({Token::Literal, lit});
      i = j;
    } else if (c == '*' || c == '=' || c == '(' || c == ')') {
      out.push_back({Token::Symbol, std::string(1, c)});
      ++i;
    } else {
      Unsupported(sql, std::string("caractere inesperado '") + c + "'");
    }
  }
  // The closing End token lets Parse look at tk[i] without a bounds check, since it moves on only
  // past tokens it has recognised, never past End.
  out.push_back({Token::End, ""});
  return out;
}

bool IsKeyword(const Token& t, const char* kw) { return t.kind == Token::Word && SameText(t.text, kw); }

// The words of the query language cannot serve as table or column names, and a name cannot begin
// with a digit, although Tokenize accepts such a word.
bool IsIdentifier(const Token& t) {
  if (t.kind != Token::Word) return false;
  for (const char* kw : {"SELECT", "FROM", "WHERE", "AND", "ORDER", "BY", "LIKE", "UPPER"})
    if (SameText(t.text, kw)) return false;
  return !(t.text[0] >= '0' && t.text[0] <= '9');
}

// Accepts SELECT with * or one column, FROM one table, then optionally WHERE with conditions
// joined by AND, and ORDER BY one column. A condition is a column, or UPPER of a column, followed
// by = or LIKE and a quoted text. Anything else raises an error with the whole query in it.
Statement Parse(const std::string& sql) {
  std::vector<Token> tk = Tokenize(sql);
  size_t i = 0;
  auto expectKeyword = [&](const char* kw) {
    if (!IsKeyword(tk[i], kw)) Unsupported(sql, std::string("esperado ") + kw);
    ++i;
  };
  auto identifier = [&](const char* what) {
    if (!IsIdentifier(tk[i])) Unsupported(sql, std::string("esperado ") + what);
    return tk[i++].text;
  };
  Statement st;
  expectKeyword("SELECT");
  if (tk[i].kind == Token::Symbol && tk[i].text == "*")
    ++i;
  else
    st.selectColumn = identifier("uma coluna ou *");
  expectKeyword("FROM");
  st.table = identifier("um nome de tabela");
  if (IsKeyword(tk[i], "WHERE")) {
    ++i;
    for (;;) {
      Condition c;
      if (IsKeyword(tk[i], "UPPER")) {
        ++i;
        if (!(tk[i].kind == Token::Symbol && tk[i].text == "(")) Unsupported(sql, "expected (");
        ++i;
        c.column = identifier("uma coluna");
        if (!(tk[i].kind == Token::Symbol && tk[i].text == ")")) Unsupported(sql, "expected )");
        ++i;
        c.upper = true;
      } else {
        c.column = identifier("uma coluna");
      }
      if (tk[i].kind == Token::Symbol && tk[i].text == "=")
        ++i;
      else if (IsKeyword(tk[i], "LIKE"))
        ++i, c.like = true;
      else
        Unsupported(sql, "esperado = ou LIKE");
      if (tk[i].kind != Token::Literal) Unsupported(sql, "esperado um valor entre aspas");
      c.literal = tk[i++].text;
      st.where.push_back(std::move(c));
      if (!IsKeyword(tk[i], "AND")) break;
      ++i;
    }
  }
  if (IsKeyword(tk[i], "ORDER")) {
    ++i;
    expectKeyword("BY");
    st.orderBy = identifier("uma coluna");
  }
  // Whatever is left over, such as a second sort column, is an error instead of being ignored.
  if (tk[i].kind != Token::End) Unsupported(sql, "unexpected '" + tk[i].text + "'");
  return st;
}

// Comparing code points makes "_" match one character and not one byte: "ção" is 3 code points but
// 5 bytes.
std::u32string CodePoints(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) out.push_back(NextCodePoint(s, i));
  return out;
}

// "%" any run (empty included), "_" exactly one character; everything else literally.
bool Like(const std::u32string& s, const std::u32string& p) {
  // Only the latest "%" is remembered, with the place where its run ends. For "banana" and "%ana",
  // the first match ends too early at position 4; the run is then stretched until "ana" starts at
  // position 3 and the pattern is used up.
  size_t si = 0, pi = 0, star = std::u32string::npos, mark = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == U'_' || p[pi] == s[si])) {
      ++si, ++pi;
    } else if (pi < p.size() && p[pi] == U'%') {
      star = pi++;
      mark = si;
    } else if (star != std::u32string::npos) {
      pi = star + 1;
      si = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == U'%') ++pi;
  return pi == p.size();
}

bool AllAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Query

void TVfpQuery::Close() {
  active_ = false;
  table_.reset();
  rows_.clear();
  onlyField_ = -1;
  position_ = 0;
  eof_ = true;
}

void TVfpQuery::Next() {
  if (eof_) return;
  // On the last row only eof_ changes; position_ stays, so fields read after the end still give
  // the last row.
  if (position_ + 1 < rows_.size())
    ++position_;
  else
    eof_ = true;
}

void TVfpQuery::Open() {
  // Closing first, and setting the members only at the very end, leaves the query closed if
  // anything in between raises.
  Close();
  Statement st = Parse(sql_);
  std::string dbf, fpt;
  connection_->ResolveTable(st.table, dbf, fpt);
  std::shared_ptr<const TVfpTable> table = OpenVfpTable(dbf, fpt);
  auto column = [&](const std::string& name) {
    int f = table->FindField(name);
    if (f < 0) throw EDatabaseError("Coluna " + name + " não encontrada na tabela " + st.table + " ('" + dbf + "')");
    return f;
  };
  int only = st.selectColumn.empty() ? -1 : column(st.selectColumn);
  for (Condition& c : st.where) {
    c.field = column(c.column);
    if (!table->Fields()[c.field].IsCharacter())
      throw EDatabaseError("Tipos de operador e operando incompatíveis: a coluna " + c.column + " da tabela " + st.table +
                           " não é uma coluna de caracteres, em \"" + sql_ + "\"");
    // Values are compared without trailing blanks, so the literal of "=" is trimmed too. In a LIKE
    // pattern trailing blanks are kept and must match.
    std::string_view lit = c.like ? std::string_view(c.literal) : TrimRightView(c.literal);
    // Both sides are raised, so UPPER(nome) = 'joão' finds "João" as well.
    c.literal = c.upper ? UpperCaseLatin(lit) : std::string(lit);
  }
  int order = st.orderBy.empty() ? -1 : column(st.orderBy);

  std::vector<uint32_t> rows;
  const size_t n = table->RecordCount();
  rows.reserve(st.where.empty() ? n : 16);
  std::vector<std::u32string> patterns;
  // Kept parallel to the conditions, with an empty entry for each "=", so that one index serves
  // both lists.
  for (const Condition& c : st.where) patterns.push_back(c.like ? CodePoints(c.literal) : std::u32string());
  auto matches = [&](size_t r) {
    for (size_t k = 0; k < st.where.size(); ++k) {
      const Condition& c = st.where[k];
      const TVfpField& f = table->Fields()[c.field];
      // NULL matches no condition, not even LIKE '%'.
      if (table->IsNull(r, c.field)) return false;
      if (f.Type == 'C' && !c.upper && !c.like) {
        std::string_view raw = TrimRightView(table->RawBytes(r, c.field));
        // ASCII bytes need no decoding and can be compared in place. Other values go on to the
        // decoded comparison below.
        if (AllAscii(raw) && !f.IsBinary()) {
          if (raw != c.literal) return false;
          continue;
        }
      }
      std::string value = table->AsString(r, c.field);
      value.resize(TrimRightView(value).size());
      if (c.upper) value = UpperCaseLatin(value);
      if (!(c.like ? Like(CodePoints(value), patterns[k]) : value == c.literal)) return false;
    }
    return true;
  };
  // The candidates: the rows of the most selective plain "=" on a character column, through its
  // index. A memo column in the conditions keeps the scan, so that a damaged memo is reported
  // exactly as when every row is read.
  const std::vector<uint32_t>* candidates = nullptr;
  bool memo = false;
  for (const Condition& c : st.where) memo = memo || table->Fields()[c.field].Type == 'M';
  for (size_t k = 0; !memo && k < st.where.size(); ++k) {
    const Condition& c = st.where[k];
    // The index holds exact values, so UPPER and LIKE cannot use it.
    if (c.upper || c.like) continue;
    const std::vector<uint32_t>& hits = table->RecordsEqualTo(c.field, c.literal);
    // The lists belong to the table, which is held for the whole of this method, so keeping a
    // pointer to the shortest one is enough.
    if (!candidates || hits.size() < candidates->size()) candidates = &hits;
  }
  if (candidates) {
    // Candidates satisfy only one condition, so they are tested against all of them. Both branches
    // go through the records in ascending order, so without ORDER BY the rows come in file order
    // either way.
    for (uint32_t r : *candidates)
      if (matches(r)) rows.push_back(r);
  } else {
    for (size_t r = 0; r < n; ++r)
      if (matches(r)) rows.push_back(static_cast<uint32_t>(r));
  }

  // The keys are read for every row selected, one alone included: whether a key that cannot be
  // read fails the query never depends on how many rows the conditions selected.
  if (order >= 0 && !rows.empty()) {
    const TVfpField& f = table->Fields()[order];
    bool numeric = f.Type == 'N' || f.Type == 'F' || f.Type == 'I' || f.Type == 'Y' || f.Type == 'B';
    struct Key {
      bool null = false;
      double number = 0;
      std::string bytes;
    };
    // A key that cannot be read fails the query as every other failure does, naming the table
    // and the column (a numeric column holding "***" or a damaged memo block).
    auto keyError = [&](const char* why) {
      throw EDatabaseError("Não foi possível ordenar a tabela " + st.table + " pela coluna " + st.orderBy + ": " + why + " (\"" + sql_ +
                           "\")");
    };
    // All keys are read before the sort, so the comparison itself cannot fail halfway and no value
    // is decoded twice.
    std::vector<Key> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      uint32_t r = rows[i];
      Key& k = keys[i];
      k.null = table->IsNull(r, order);
      if (k.null) continue;
      if (numeric) {
        try {
          k.number = table->AsFloat(r, order);
        } catch (const Exception& e) {
          keyError(e.what());
        }
        // A stored double that is no number would leave the sort without an order.
        if (!std::isfinite(k.number)) keyError("o valor gravado não é um número");
      } else if (f.Type == 'M') {
        try {
          k.bytes = table->AsString(r, order);
        } catch (const Exception& e) {
          keyError(e.what());
        }
      } else if (f.Type == 'T') {
        std::string_view raw = table->RawBytes(r, order);
        // Joins day and time into one count of milliseconds. For present-day dates this is about
        // 2.1e14, which a double holds exactly.
        k.number = double(int32_t(Le32(raw.data()))) * 86400000.0 + double(int32_t(Le32(raw.data() + 4)));
      } else {
        // Other types sort by their stored bytes. Dates kept as year, month and day digits thus
        // come in time order, while accented letters follow the code page and not the alphabet.
        k.bytes = std::string(table->RawBytes(r, order));
      }
    }
    bool useNumber = numeric || f.Type == 'T';
    std::vector<size_t> idx(rows.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    // Sorts positions instead of rows so that keys and rows stay matched. Being stable, it keeps
    // file order among equal keys.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
      const Key& x = keys[a];
      const Key& y = keys[b];
      // NULL keys come first; two of them count as equal.
      if (x.null != y.null) return x.null;
      if (x.null) return false;
      if (useNumber) return x.number < y.number;
      return std::lexicographical_compare(
          x.bytes.begin(), x.bytes.end(), y.bytes.begin(), y.bytes.end(),
          [](char p, char q) { return static_cast<unsigned char>(p) < static_cast<unsigned char>(q); });
    });
    std::vector<uint32_t> sorted(rows.size());
    for (size_t i = 0; i < idx.size(); ++i) sorted[i] = rows[idx[i]];
    rows = std::move(sorted);
  }

  // Nothing below is expected to reject the query, so the result is handed over to the members in
  // one step.
  table_ = std::move(table);
  tableName_ = st.table;
  onlyField_ = only;
  rows_ = std::move(rows);
  active_ = true;
  First();
}

TVfpFieldValue TVfpQuery::FieldByName(std::string_view name) const {
  if (!active_)
    throw EDatabaseError("Não foi possível ler a coluna " + std::string(name) + ": a consulta não está aberta (\"" + sql_ + "\")");
  int f = table_->FindField(name);
  // When one column was selected, the table's other columns are refused as if they did not exist.
  if (f < 0 || (onlyField_ >= 0 && f != onlyField_))
    throw EDatabaseError("Coluna " + std::string(name) + " não encontrada no resultado da tabela " + tableName_ + " ('" +
                         table_->FileName() + "')");
  return TVfpFieldValue(*this, f);
}

std::string TVfpFieldValue::AsString() const {
  // A result without rows reads as an empty text, as 0 in the numeric forms and as NULL in IsNull,
  // so callers need not test for rows before reading a field.
  if (query_.rows_.empty()) return std::string();
  return query_.table_->AsString(query_.rows_[query_.position_], field_);
}

int64_t TVfpFieldValue::AsInteger() const {
  if (query_.rows_.empty()) return 0;
  return query_.table_->AsInteger(query_.rows_[query_.position_], field_);
}

double TVfpFieldValue::AsFloat() const {
  if (query_.rows_.empty()) return 0;
  return query_.table_->AsFloat(query_.rows_[query_.position_], field_);
}

bool TVfpFieldValue::IsNull() const {
  if (query_.rows_.empty()) return true;
  return query_.table_->IsNull(query_.rows_[query_.position_], field_);
}

}  // namespace platform
