/*
 * Gathers the text, number, date, file and log helpers shared by the rest of the program, as small
 * rules over the platform layer. Text is handled as UTF-8, and Windows-1252 serves as the byte
 * form for conversions and for removing accents. Number and date conversions take a snapshot of
 * the regional settings at each call. Where a conversion can fail, one function does the work and
 * reports success, and thin wrappers around it raise EConvertError or give a default. The search
 * functions return byte positions that start at 1, with 0 for "not found".
 */
#include "framework/ZIDiUtil.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "platform/Formatting.h"
#include "platform/Process.h"
#include "platform/StrUtils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Covers ASCII letters alone; the bytes of an accented UTF-8 letter are not letters here, which
// decides what the filters and tests below accept.
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Gives -1 for a character that is not a hexadecimal digit; callers test the sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Accent table over Windows-1252 bytes: the accented letters from 0xC0 on become plain ones.
constexpr std::array<unsigned char, 256> MakeAccentTable() {
  std::array<unsigned char, 256> t{};
  // Starts with each byte standing for itself, so whatever lies below 0xC0 passes through
  // unchanged.
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  const char* high =
      "AAAAAAACEEEEIIII"   // C0-CF
      "DNOOOOOxOUUUUYbB"   // D0-DF (D8 becomes the digit zero below)
      "aaaaaaaceeeeiiii"   // E0-EF
      "onooooo/ouuuuyby";  // F0-FF (F8 becomes the digit zero below)
  // The four rows must hold exactly 64 characters, one for each byte from 0xC0 to 0xFF. Byte 0xC7
  // (Ç) takes high[7], which is "C".
  for (int i = 0; i < 64; ++i) t[0xC0 + i] = static_cast<unsigned char>(high[i]);
  t[0xD8] = '0';
  t[0xF8] = '0';
  return t;
}
constexpr std::array<unsigned char, 256> kAccents = MakeAccentTable();

// Tells which bytes survive accent removal: backspace, line feed, carriage return and printable
// ASCII. The callers turn the others, a tab included, into a blank.
bool KeepsAfterAccents(unsigned char b) { return b == 8 || b == 10 || b == 13 || (b >= 32 && b <= 126); }


// Accepts point, comma or the regional separator and takes the last one as the decimal mark. With
// a comma as regional separator, "1.234,56" becomes "1,234,56" with last = 5, and then "1234,56".
// A lone separator is thus always decimal: "1.234" is read as 1.234, not as a thousand.
bool TryTextoParaFloat(std::string_view texto, double& out, const TFormatSettings& fs) {
  std::string_view t = TrimView(texto);
  if (t.empty()) return false;
  const char dec = fs.DecimalSeparator;
  // Ordinary numbers fit this stack buffer; the string is allocated only for 96 bytes or more.
  char small[96];
  std::string large;
  char* buf = small;
  if (t.size() >= sizeof small) {
    large.resize(t.size());
    buf = large.data();
  }
  size_t n = 0;
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '.' || c == ',' || c == dec) {
      c = dec;
      last = n;
    }
    buf[n++] = c;
  }
  // Every separator but the last is dropped.
  size_t m = 0;
  // Compacts in place, which works because m never runs ahead of i.
  for (size_t i = 0; i < n; ++i)
    if (buf[i] != dec || i == last) buf[m++] = buf[i];
  return TryStrToFloat(std::string_view(buf, m), out, fs);
}

}  // namespace

std::string ConverterTextoNativo(std::string_view texto) { return std::string(texto); }

// Pads on the left and, when the number is too long, keeps its first digits: 42 in 5 gives
// "00042", 12345 in 3 gives "123".
std::string IntParaTextoComZeros(int64_t valor, int tamanho) {
  if (tamanho <= 0) return std::string();
  std::string s = IntToStr(valor);
  const size_t w = static_cast<size_t>(tamanho);
  if (s.size() < w) s.insert(0, w - s.size(), '0');
  else s.resize(w);
  return s;
}

// Unlike IntParaTextoComZeros it keeps the last digits: 12345 in 3 gives "345".
std::string IntParaTextoTamanhoFixo(int64_t valor, int tamanho) {
  if (tamanho <= 0) return std::string();
  // Putting that many zeros in front ensures the text is never shorter than the width, so the
  // subtraction below cannot go under zero.
  std::string s(static_cast<size_t>(tamanho), '0');
  s += IntToStr(valor);
  return s.substr(s.size() - static_cast<size_t>(tamanho));
}

// The width counts characters, not bytes, and a longer text is cut at a character boundary, so no
// UTF-8 sequence is split.
std::string PreencherDireita(std::string_view texto, int tamanho, char caractere) {
  if (tamanho <= 0) return std::string();
  size_t len = Utf8Length(texto);
  const size_t w = static_cast<size_t>(tamanho);
  if (len >= w) return std::string(texto.substr(0, Utf8PrefixBytes(texto, w)));
  std::string r(texto);
  r.append(w - len, caractere);
  return r;
}

// Fills on the left, but a text that is too long still keeps its beginning: "abcdef" in 4 gives
// "abcd".
std::string PreencherEsquerda(std::string_view texto, int tamanho, char caractere) {
  if (tamanho <= 0) return std::string();
  size_t len = Utf8Length(texto);
  const size_t w = static_cast<size_t>(tamanho);
  if (len >= w) return std::string(texto.substr(0, Utf8PrefixBytes(texto, w)));
  std::string r(w - len, caractere);
  r.append(texto);
  return r;
}

// The error quotes the text as received, before separators were changed.
double TextoParaFloat(std::string_view texto) {
  double v;
  if (!TryTextoParaFloat(texto, v, *platform::FormatSettingsSnapshot()))
    throw EConvertError(NotValidMessage(texto, "floating point value"));
  return v;
}

// An empty or blank text also gives the default.
double TextoParaFloatPadrao(std::string_view texto, double padrao) {
  double v;
  return TryTextoParaFloat(texto, v, *platform::FormatSettingsSnapshot()) ? v : padrao;
}

// Two decimals give "0.00", or ",0.00" with thousands; without decimals the mask is "0" and milhar
// has no effect.
std::string MontarMascaraDecimal(int decimais, bool milhar) {
  if (decimais <= 0) return "0";
  std::string r = milhar ? ",0." : "0.";
  r.append(static_cast<size_t>(decimais), '0');
  return r;
}

// The result never carries thousands separators, even when the mask asks for them, unless both
// regional separators are the same character; erasing would then take the decimal mark as well.
std::string FloatParaTextoFormatado(double valor, std::string_view mascara, char separadorDecimal) {
  auto fs = platform::FormatSettingsSnapshot();
  std::string s = mascara.empty() ? FloatToStr(valor, *fs) : FormatFloat(mascara, valor, *fs);
  if (fs->ThousandSeparator != fs->DecimalSeparator)
    s.erase(std::remove(s.begin(), s.end(), fs->ThousandSeparator), s.end());
  // Must follow the erasing above. With "." for thousands and "," for decimals, "1.234,50" becomes
  // "1234,50" and then "1234.50"; replacing first would leave two points and lose both.
  if (separadorDecimal != fs->DecimalSeparator) std::replace(s.begin(), s.end(), fs->DecimalSeparator, separadorDecimal);
  return s;
}

// The time is cut off first, so time fields in the format come out as midnight.
std::string FormatarData(TDateTime valor, std::string_view formato) { return FormatarDataHora(DateOf(valor), formato); }

std::string FormatarDataHora(TDateTime valor, std::string_view formato) {
  return FormatDateTime(formato, valor, *platform::FormatSettingsSnapshot(), '/', ':');
}

// An empty text, a blank one or a plain "0" means no date and gives 0 without an error.
TDateTime TextoParaDataHora(std::string_view texto, std::string_view formatoData) {
  if (texto == "0" || TrimView(texto).empty()) return 0;
  auto fs = platform::FormatSettingsSnapshot();
  std::string s(texto);
  // Both usual date separators are turned into the regional one, so "31-01-2024" and "31/01/2024"
  // are read alike.
  for (char& c : s)
    if (c == '-' || c == '/') c = fs->DateSeparator;
  s = Trim(s);
  for (char& c : s)
    if (c == ':') c = fs->TimeSeparator;
  TDateTime v;
  // Without a format of its own the call follows the order of day, month and year in the regional
  // short date.
  if (!TryStrToDateTime(s, v, *fs, formatoData.empty() ? std::string_view(fs->ShortDateFormat) : formatoData))
    throw EConvertError(NotValidMessage(texto, "date and time"));
  return v;
}

// Works byte by byte, so "12.345-6" gives "123456" and a minus sign is lost.
std::string SomenteDigitos(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto)
    if (IsDigit(c)) r.push_back(c);
  return r;
}

// Blanks count as content: a text of spaces is not empty here.
bool TextoVazio(std::string_view texto) { return texto.empty(); }
bool TextoPreenchido(std::string_view texto) { return !texto.empty(); }

bool ExisteArquivo(const std::string& caminhoOuMascara) {
  if (caminhoOuMascara.empty()) return false;
  std::string name = platform::ExtractFileName(caminhoOuMascara);
  // Without wildcards the name is looked up regardless of case, and an empty result means it was
  // not found.
  if (!platform::HasWildcards(name)) return !platform::FindPathIgnoringCase(caminhoOuMascara).empty();
  std::string folder = platform::ExtractFilePath(caminhoOuMascara);
  // Wildcards are honoured in the last part of the path only; the folder is taken literally, first
  // as written and then ignoring case.
  if (!folder.empty() && !platform::DirectoryExists(folder)) folder = platform::FindPathIgnoringCase(folder);
  // A folder that was named but not found ends the search. Without this test its empty name would
  // look like a mask given without a folder.
  if (folder.empty() && !platform::ExtractFilePath(caminhoOuMascara).empty()) return false;
  for (const platform::FileEntry& e : platform::ListFolder(folder))
    if (platform::MatchesMask(e.Name, name)) return true;
  return false;
}

// An empty folder stays empty; adding the bar would turn it into the root "/".
std::string IncluirBarraFinal(std::string_view pasta) {
  std::string r = Trim(pasta);
  if (!r.empty() && r.back() != '/') r.push_back('/');
  return r;
}

void AbrirEndereco(const std::string& endereco) {
  std::string alvo = Trim(endereco);
  if (!alvo.empty()) platform::OpenWithDefaultProgram(alvo, false);
}

// The result tells whether the program was started, not how it ended, even when aguardar is set.
bool ExecutarComando(const std::string& comando, const std::string& parametros, bool aguardar, int estadoJanela) {
  (void)estadoJanela;
  std::string programa = Trim(comando);
  if (programa.empty()) return false;
  std::vector<std::string> args = platform::SplitCommandLine(TrimView(parametros));
  // A program to wait for, or one that can be executed, is started directly with its arguments;
  // anything else, such as a document, is left to its default program.
  if (aguardar || platform::IsExecutable(programa)) return platform::SpawnProcess(programa, args, aguardar).Started;
  return platform::OpenWithDefaultProgram(programa, false).Started;
}

std::string NormalizarParaAnsi(std::string_view texto) { return platform::NormalizeToCp1252(texto); }

// Bytes that are valid UTF-8 are kept, so a second call changes nothing; the rest is read as
// Windows-1252. A lone 0xE7 is not valid UTF-8 and becomes "ç".
std::string TextoParaUTF8(std::string_view texto) {
  if (platform::IsValidUtf8(texto)) return std::string(texto);
  return platform::Cp1252ToUtf8(texto);
}

std::string UTF8ParaTexto(std::string_view bytes) { return TextoParaUTF8(bytes); }

// Converts without testing for UTF-8 first, so the bytes C3 A7 become "Ã§", not "ç".
std::string AnsiParaTexto(std::string_view bytes) { return platform::Cp1252ToUtf8(bytes); }

std::string DecodificarTextoBytes(std::string_view bytes, bool utf8) {
  return utf8 ? UTF8ParaTexto(bytes) : AnsiParaTexto(bytes);
}

std::string BinarioParaHexa(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // Without the unsigned cast a byte from 0x80 on could be negative, and the shifted value would
    // index outside kDigits.
    unsigned char b = static_cast<unsigned char>(c);
    r.push_back(kDigits[b >> 4]);
    r.push_back(kDigits[b & 15]);
  }
  return r;
}

// Blanks around the text are ignored and a blank text succeeds with no bytes. Digits are taken in
// pairs and a single last one is left out, so "0AF" gives the one byte 0x0A.
bool TentarHexaParaBinario(std::string_view texto, std::string& bytes) {
  std::string_view t = TrimView(texto);
  std::string r;
  r.reserve(t.size() / 2);
  for (size_t i = 0; i + 1 < t.size(); i += 2) {
    int hi = HexValue(t[i]), lo = HexValue(t[i + 1]);
    if (hi < 0 || lo < 0) {
      // A failure leaves the output empty, never partly filled, because the bytes are built in r
      // and moved only at the end.
      bytes.clear();
      return false;
    }
    r.push_back(static_cast<char>(hi * 16 + lo));
  }
  bytes = std::move(r);
  return true;
}

std::string HexaParaBinario(std::string_view texto) {
  std::string r;
  if (!TentarHexaParaBinario(texto, r))
    throw EConvertError(NotValidMessage(texto, "hexadecimal value"));
  return r;
}

// The default replaces invalid text only; a blank text is valid and gives an empty result.
std::string HexaParaBinarioPadrao(std::string_view texto, std::string_view padrao) {
  std::string r;
  return TentarHexaParaBinario(texto, r) ? r : std::string(padrao);
}

// Bytes outside printable ASCII become a name in brackets or, without one, their decimal value: 13
// gives "[CR]" and 127 gives "[127]". An accented UTF-8 letter shows one bracket per byte, so "ç"
// gives "[195][167]".
std::string TraduzirNaoImprimiveis(std::string_view bytes) {
  std::string r;
  r.reserve(bytes.size());
  for (char c : bytes) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 32 && b <= 126) {
      r.push_back(c);
      continue;
    }
    const char* name = nullptr;
    switch (b) {
      case 0: name = "[NUL]"; break;
      case 1: name = "[SOH]"; break;
      case 2: name = "[STX]"; break;
      case 3: name = "[ETX]"; break;
      case 5: name = "[ENQ]"; break;
      case 6: name = "[ACK]"; break;
      case 8: name = "[BS]"; break;
      case 9: name = "[TAB]"; break;
      case 10: name = "[LF]"; break;
      case 12: name = "[FF]"; break;
      case 13: name = "[CR]"; break;
      case 17: name = "[WAK]"; break;
      case 21: name = "[NAK]"; break;
      case 27: name = "[ESC]"; break;
      case 28: name = "[FS]"; break;
      case 29: name = "[GS]"; break;
      default: break;
    }
    if (name) {
      r += name;
    } else {
      r.push_back('[');
      r += std::to_string(b);
      r.push_back(']');
    }
  }
  return r;
}

std::string Espacos(int quantidade) { return std::string(quantidade > 0 ? static_cast<size_t>(quantidade) : 0, ' '); }

std::string SubstituirTexto(std::string_view texto, std::string_view antigo, std::string_view novo,
                            TReplaceFlags opcoes) {
  if (texto.empty()) return std::string();
  // An empty search text would match at every position without advancing, and the loop below would
  // not end.
  if (antigo.empty()) return std::string(texto);
  bool ignoreCase = (opcoes & rfIgnoreCase) != 0;
  // Without ASCII letters in the search text, case makes no difference and the plain search is
  // enough.
  if (ignoreCase && std::none_of(antigo.begin(), antigo.end(), IsAlpha)) ignoreCase = false;
  const bool all = (opcoes & rfReplaceAll) != 0;
  auto find = [&](size_t from) { return ignoreCase ? FindText(texto, antigo, from) : texto.find(antigo, from); };
  size_t p = find(0);
  if (p == std::string_view::npos) return std::string(texto);
  std::string r;
  // Room for four growing replacements is only an estimate; the string still grows when there are
  // more.
  r.reserve(texto.size() + (novo.size() > antigo.size() ? (novo.size() - antigo.size()) * 4 : 0));
  size_t from = 0;
  while (p != std::string_view::npos) {
    r.append(texto.substr(from, p - from));
    r.append(novo);
    // The search resumes after the match in the original text, so inserted text is never searched
    // again and replacing "a" by "aa" ends normally.
    from = p + antigo.size();
    if (!all) break;
    p = find(from);
  }
  r.append(texto.substr(from));
  return r;
}

// Case matters here, as only rfReplaceAll is passed; note that the part comes before the text.
std::string RemoverTexto(std::string_view parte, std::string_view texto) {
  return SubstituirTexto(texto, parte, "", rfReplaceAll);
}

int ContarOcorrencias(std::string_view texto, std::string_view parte) {
  if (parte.empty()) return 0;
  int n = 0;
  // Advances by one byte, so overlapping matches count: "aa" occurs twice in "aaa".
  for (size_t p = texto.find(parte); p != std::string_view::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

int PosicaoUltima(std::string_view parte, std::string_view texto) {
  if (parte.empty()) return 0;
  size_t p = texto.rfind(parte);
  return p == std::string_view::npos ? 0 : static_cast<int>(p + 1);
}

// The start is also counted from 1, and lower values mean the beginning. Looking for "a" in
// "banana" from 3 gives 4.
int PosicaoAPartir(std::string_view parte, std::string_view texto, int inicio) {
  if (parte.empty()) return 0;
  size_t from = inicio > 1 ? static_cast<size_t>(inicio - 1) : 0;
  if (from >= texto.size()) return 0;
  size_t p = texto.find(parte, from);
  return p == std::string_view::npos ? 0 : static_cast<int>(p + 1);
}

// With aparar the blanks matter only for deciding whether the text is empty; a text that is kept
// returns with its blanks.
std::string TextoOuPadrao(std::string_view texto, std::string_view padrao, bool aparar) {
  std::string_view t = aparar ? TrimView(texto) : texto;
  return std::string(t.empty() ? padrao : texto);
}

// The order of candidatos decides, not the order in the text: for "a,b;c" with ";," the answer is
// ";".
char DetectarSeparador(std::string_view texto, std::string_view candidatos) {
  for (char c : candidatos)
    if (texto.find(c) != std::string_view::npos) return c;
  return ' ';
}

// Adds to the list without clearing it and returns how many pieces this call added. Quotes count
// only at the start of a piece: with ";" and a double quote, "a;b" in quotes followed by ;c gives
// the pieces a;b and c.
int DividirTexto(std::string_view texto, char separador, TStringList& lista, char aspas) {
  if (texto.empty()) return 0;
  int count = 0;
  size_t i = 0;
  const size_t n = texto.size();
  while (true) {
    std::string piece;
    if (aspas != '\0' && i < n && texto[i] == aspas) {
      ++i;
      while (i < n) {
        if (texto[i] == aspas) {
          // A doubled quote inside a quoted piece stands for one quote character and does not
          // close it.
          if (i + 1 < n && texto[i + 1] == aspas) {
            piece.push_back(aspas);
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        piece.push_back(texto[i++]);
      }
    }
    size_t j = texto.find(separador, i);
    if (j == std::string_view::npos) j = n;
    // After a closing quote, whatever stands before the next separator still belongs to the piece.
    piece.append(texto.substr(i, j - i));
    lista.Add(std::move(piece));
    ++count;
    if (j >= n) break;
    i = j + 1;  // a separator at the very end leaves one more, empty piece
  }
  return count;
}

// A "<" that opens no tag is kept: "a < b <i>c</i>" gives "a < b c". Without a later ">" the rest
// is copied as it is.
std::string RemoverTags(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  size_t i = 0;
  while (i < texto.size()) {
    size_t open = texto.find('<', i);
    if (open == std::string_view::npos) break;
    size_t close = texto.find('>', open + 1);
    if (close == std::string_view::npos) break;
    size_t start = texto.rfind('<', close);  // the last "<" before the ">"
    r.append(texto.substr(i, start - i));
    i = close + 1;
  }
  r.append(texto.substr(std::min(i, texto.size())));
  return r;
}

// Digits only, so a sign or decimal mark fails, and so does an empty text.
bool EhNumero(std::string_view texto) { return !texto.empty() && std::all_of(texto.begin(), texto.end(), IsDigit); }

// An empty text passes, unlike in EhNumero, because all_of is true for an empty range; EhHexa
// behaves the same way.
bool EhAlfanumerico(std::string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char c) { return IsDigit(c) || IsAlpha(c); });
}

bool EhHexa(std::string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char c) { return HexValue(c) >= 0; });
}

// Checks the form without decoding. Line breaks are refused, and at most two "=" are taken off the
// end, so "TQ==" passes while "A===" fails on the "=" that is left.
bool EhBase64(std::string_view texto) {
  if (texto.empty() || texto.size() % 4 != 0) return false;
  size_t n = texto.size();
  size_t pad = 0;
  while (pad < 2 && n > 0 && texto[n - 1] == '=') {
    --n;
    ++pad;
  }
  for (size_t i = 0; i < n; ++i) {
    char c = texto[i];
    if (!(IsDigit(c) || IsAlpha(c) || c == '+' || c == '/')) return false;
  }
  return true;
}

std::string SomenteAlfanumericos(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto)
    if (IsDigit(c) || IsAlpha(c)) r.push_back(c);
  return r;
}

// Goes through Windows-1252 to reach the table: "ç" is 0xE7 and gives "c". The euro sign is 0x80,
// which has no plain letter and gives a blank.
char CaractereSemAcento(char32_t caractere) {
  int cp = platform::CodePointToCp1252(caractere);
  unsigned char b = cp < 0 ? static_cast<unsigned char>(platform::kCp1252Replacement) : kAccents[cp];
  return KeepsAfterAccents(b) ? static_cast<char>(b) : ' ';
}

// Gives one byte per character, so the length of the result equals the number of characters: "São"
// has 4 bytes and becomes the 3 bytes of "Sao".
std::string RemoverAcentos(std::string_view texto) {
  std::string r;
  r.resize(texto.size());  // never longer: every character becomes one byte
  size_t n = 0;
  size_t i = 0;
  while (i < texto.size()) {
    unsigned char b = static_cast<unsigned char>(texto[i]);
    if (b < 0x80) {
      ++i;
    } else {
      // NextCodePoint moves i past the whole sequence, which is why this branch does not advance
      // it itself.
      int cp = platform::CodePointToCp1252(platform::NextCodePoint(texto, i));
      b = cp < 0 ? static_cast<unsigned char>(platform::kCp1252Replacement) : static_cast<unsigned char>(cp);
    }
    b = kAccents[b];
    r[n++] = KeepsAfterAccents(b) ? static_cast<char>(b) : ' ';
  }
  r.resize(n);
  return r;
}

// The sign tells which version is greater; the size of the number has no further use. Each
// differing part adds or subtracts a power of ten, larger for parts further left. "1.2.3" against
// "1.3.0" gives -10 + 1 = -9, so the leftmost difference always wins.
int64_t CompararVersoes(std::string_view versao1, std::string_view versao2, std::string_view delimitador) {
  std::string_view v1 = TrimView(versao1), v2 = TrimView(versao2);
  if (v1 == v2) return 0;
  auto count = [&](std::string_view v) { return delimitador.empty() ? 0 : ContarOcorrencias(v, delimitador); };
  // The version with more parts sets the count; the parts the other lacks count as zero, so "1"
  // equals "1.0".
  const int k = std::max(count(v1), count(v2));
  auto part = [&](std::string_view v, int index) -> std::string {
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
      size_t p = delimitador.empty() ? std::string_view::npos : v.find(delimitador, start);
      if (p == std::string_view::npos) return "000000000";
      start = p + delimitador.size();
    }
    size_t end = delimitador.empty() ? std::string_view::npos : v.find(delimitador, start);
    std::string_view s = TrimView(v.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (s.empty()) return "000000000";
    std::string r(s);
    // Numbers are padded to nine digits so that comparing them as text follows their value:
    // "000000009" comes before "000000010". Parts with other characters are compared as they are.
    if (std::all_of(r.begin(), r.end(), IsDigit) && r.size() < 9) r.insert(0, 9 - r.size(), '0');
    return r;
  };
  int64_t result = 0;
  for (int i = 0; i <= k; ++i) {
    std::string a = part(v1, i), b = part(v2, i);
    if (a == b) continue;
    const int power = k - i;
    if (power > 17) return a > b ? 1 : -1;  // the first difference decides; larger sums overflow
    int64_t weight = 1;
    for (int j = 0; j < power; ++j) weight *= 10;
    result += a > b ? weight : -weight;
  }
  return result;
}

int64_t TruncarArredondado(double valor) {
  // Rounding to nine places before cutting removes binary residue: 0.29 * 100 is stored slightly
  // below 29 and would otherwise give 28.
  double r = std::trunc(platform::RoundDecimal(valor, 9));
  // Written as a negated range so that NaN, for which both comparisons are false, is refused as
  // well. The bounds are strict because the upper limit, as a double, rounds up to 2^63, which
  // does not fit.
  if (!(r > static_cast<double>(std::numeric_limits<int64_t>::min()) &&
        r < static_cast<double>(std::numeric_limits<int64_t>::max())))
    throw EConvertError("Invalid floating point operation");
  return static_cast<int64_t>(r);
}

// Reads fixed positions, yyyymmddhhnnss, without separators. Parts beyond the end count as zero,
// so "20240131" is midnight of that day; an impossible date gives 0 instead of an error.
TDateTime CompactoParaDataHora(std::string_view texto) {
  std::string_view t = TrimView(texto);
  auto num = [&](size_t pos, size_t len) {
    if (pos >= t.size()) return 0;
    return StrToIntDef(t.substr(pos, len), 0);
  };
  TDateTime v;
  if (!TryEncodeDateTime(num(0, 4), num(4, 2), num(6, 2), num(8, 2), num(10, 2), num(12, 2), 0, v)) return 0;
  return v;
}

std::string DataHoraParaCompacto(TDateTime valor) { return FormatDateTime("yyyymmddhhnnss", valor); }

TFormatSettings CopiarFormatoRegional() { return platform::CurrentFormatSettings(); }

std::string PastaDoPrograma() {
  return platform::IncludeTrailingPathDelimiter(platform::ExtractFileDir(platform::ProgramFilePath()));
}

// The list is cleared first, so a folder that does not exist leaves it empty.
void ListarArquivos(const std::string& mascara, TStringList& lista, bool comPasta, int ordem, int tipoOrdenacao) {
  lista.Clear();
  std::string folder = platform::ExtractFilePath(mascara);
  std::string mask = platform::ExtractFileName(mascara);
  std::string realFolder = folder;
  if (!folder.empty() && !platform::DirectoryExists(folder)) realFolder = platform::FindPathIgnoringCase(folder);
  if (!folder.empty() && realFolder.empty()) return;
  struct Item {
    std::string name;
    TDateTime date;
  };
  std::vector<Item> items;
  for (const std::string& name : platform::ListFiles(realFolder, mask.empty() ? "*" : mask))
    items.push_back({name, tipoOrdenacao == 1 ? platform::FileDateTime(platform::IncludeTrailingPathDelimiter(
                                                                         realFolder.empty() ? "." : realFolder) +
                                                                     name)
                                              : 0});
  // The listing comes sorted by name; by date the order among equal dates stays by name.
  if (tipoOrdenacao == 1)
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.date < b.date; });
  // The order applies only when a sort type is chosen. Reversing a list sorted by date also
  // reverses the names among equal dates.
  if (tipoOrdenacao != 0 && ordem == 2) std::reverse(items.begin(), items.end());
  for (Item& it : items) lista.Add(comPasta ? folder + it.name : std::move(it.name));
}

void GravarBytesArquivo(const std::string& arquivo, std::string_view bytes, bool adicionar, bool quebraLinha,
                        bool criarPasta) {
  if (arquivo.empty()) return;
  const bool existe = platform::FileExists(arquivo);
  // Empty content never truncates or extends an existing file, not even with quebraLinha; a file
  // that does not exist is still created.
  if (existe && bytes.empty()) return;
  if (!existe && criarPasta) {
    std::string folder = platform::ExtractFileDir(arquivo);
    if (!folder.empty()) platform::ForceDirectories(folder);
  }
  std::string data;
  std::string_view out = bytes;
  // out may point into data, so data is declared outside the block to outlive the write. Joining
  // the line break first lets content and break go out in one call.
  if (quebraLinha) {
    data.reserve(bytes.size() + 2);
    data.append(bytes);
    data.append("\r\n");
    out = data;
  }
  if (adicionar && existe) platform::AppendFileBytes(arquivo, out);
  else platform::WriteFileBytes(arquivo, out);
}

void GravarArquivoTexto(const std::string& arquivo, std::string_view texto, bool criarPasta) {
  GravarBytesArquivo(arquivo, texto, false, false, criarPasta);
}

void GravarLog(const std::string& arquivo, std::string_view texto, bool traduzir) {
  if (arquivo.empty()) return;
  try {
    // Translated before the line break is added; otherwise the break itself would be written as
    // "[CR][LF]".
    std::string line = traduzir ? TraduzirNaoImprimiveis(texto) : std::string(texto);
    line += "\r\n";
    platform::AppendFileBytes(arquivo, line);
  } catch (...) {
    // A log line that cannot be written must not stop the operation that logs it.
  }
}

std::string VersaoDoArquivo(const std::string& arquivo) { return platform::FileVersion(arquivo); }

// With 0 it reads errno, so it must be called before anything else can change that value. Error 2
// gives "00000002".
std::string UltimoErroHexa(int codigo) {
  unsigned value = static_cast<unsigned>(codigo == 0 ? errno : codigo);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", value);
  return buf;
}

// Repeats the key along the text. A byte equal to its key byte would become zero and is left as it
// is, so the result gains no zero bytes. Applying the same key again restores a text that held no
// zero bytes.
std::string AplicarChaveXor(std::string_view texto, std::string_view chave) {
  if (texto.empty() || chave.empty()) return std::string(texto);
  std::string r(texto);
  for (size_t j = 0; j < r.size(); ++j) {
    char x = static_cast<char>(r[j] ^ chave[j % chave.size()]);
    if (x != 0) r[j] = x;
  }
  return r;
}
