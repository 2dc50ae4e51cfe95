#include "framework/ZIDiXmlUtil.h"

#include <array>
#include <cstring>

#include "framework/ZIDiUtil.h"
#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

namespace {

constexpr std::string_view kDeclaracaoUTF8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";


std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string r;
  r.reserve(a.size() + b.size() + c.size());
  r.append(a).append(b).append(c);
  return r;
}

// Writes c into out with the XML special characters encoded.
inline void AppendEncoded(std::string& out, char c) {
  switch (c) {
    case '&': out.append("&amp;"); break;
    case '<': out.append("&lt;"); break;
    case '>': out.append("&gt;"); break;
    case '"': out.append("&quot;"); break;
    case '\'': out.append("&#39;"); break;
    default: out.push_back(c); break;
  }
}

// Printable ASCII that passes every filter unchanged: no blank, no XML special character.
constexpr std::array<bool, 256> MakePlainBytes() {
  std::array<bool, 256> t{};
  for (int c = 0x21; c <= 0x7E; ++c) t[c] = true;
  for (char c : {'&', '<', '>', '"', '\''}) t[static_cast<unsigned char>(c)] = false;
  return t;
}
constexpr std::array<bool, 256> kPlainByte = MakePlainBytes();

constexpr std::array<bool, 256> MakeSpecialBytes() {
  std::array<bool, 256> t{};
  for (char c : {'&', '<', '>', '"', '\''}) t[static_cast<unsigned char>(c)] = true;
  return t;
}
constexpr std::array<bool, 256> kSpecialByte = MakeSpecialBytes();

struct Entity {
  std::string_view name;
  std::string_view text;
};

// Decoded after "&amp;", in one pass: none of their results can form another entity.
constexpr Entity kEntidades[] = {
    {"&lt;", "<"},        {"&gt;", ">"},        {"&quot;", "\""},     {"&#39;", "'"},
    {"&aacute;", "á"},    {"&Aacute;", "Á"},    {"&acirc;", "â"},     {"&Acirc;", "Â"},
    {"&atilde;", "ã"},    {"&Atilde;", "Ã"},    {"&agrave;", "à"},    {"&Agrave;", "À"},
    {"&eacute;", "é"},    {"&Eacute;", "É"},    {"&ecirc;", "ê"},     {"&Ecirc;", "Ê"},
    {"&iacute;", "í"},    {"&Iacute;", "Í"},    {"&oacute;", "ó"},    {"&Oacute;", "Ó"},
    {"&otilde;", "õ"},    {"&Otilde;", "Õ"},    {"&ocirc;", "ô"},     {"&Ocirc;", "Ô"},
    {"&uacute;", "ú"},    {"&Uacute;", "Ú"},    {"&uuml;", "ü"},      {"&Uuml;", "Ü"},
    {"&ccedil;", "ç"},    {"&Ccedil;", "Ç"},    {"&apos;", "'"},
};
constexpr size_t kBasicas = 4;  // the first four: what the XML reader decodes

std::string ReplaceAmp(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  size_t i = 0;
  while (true) {
    size_t p = s.find("&amp;", i);
    if (p == std::string_view::npos) break;
    r.append(s.substr(i, p - i));
    r.push_back('&');
    i = p + 5;
  }
  r.append(s.substr(i));
  return r;
}

std::string DecodeEntities(std::string_view s, size_t count) {
  std::string r;
  r.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    size_t p = s.find('&', i);
    if (p == std::string_view::npos) break;
    r.append(s.substr(i, p - i));
    bool matched = false;
    for (size_t k = 0; k < count; ++k) {
      const Entity& e = kEntidades[k];
      if (s.compare(p, e.name.size(), e.name) == 0) {
        r.append(e.text);
        i = p + e.name.size();
        matched = true;
        break;
      }
    }
    if (!matched) {
      r.push_back('&');
      i = p + 1;
    }
  }
  if (i < s.size()) r.append(s.substr(i));
  return r;
}

// The character a numeric reference stands for, or false when its digits are no number or no
// character XML allows.
bool ReferenceChar(std::string_view digits, int base, std::string& out) {
  if (digits.empty()) return false;
  uint32_t v = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else return false;
    v = v * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    if (v > 0x10FFFF) return false;
  }
  bool allowed = v == 0x9 || v == 0xA || v == 0xD || (v >= 0x20 && v <= 0xD7FF) || (v >= 0xE000 && v <= 0xFFFD) ||
                 (v >= 0x10000 && v <= 0x10FFFF);
  if (!allowed) return false;
  out.clear();
  platform::AppendUtf8(out, v);
  return true;
}

// Replaces every numeric reference that starts with `lead` ("&#x" or "&#"), repeatedly while
// one remains: the reference runs to the next ";" (or to the end), and every occurrence of it
// becomes its character, or its digits when they are no character.
void DecodeReferences(std::string& s, std::string_view lead, int base) {
  size_t from = 0;
  std::string result;
  while (true) {
    size_t p = s.find(lead, from);
    if (p == std::string::npos) return;
    if (base == 10 && p + 2 < s.size() && (s[p + 2] == 'x' || s[p + 2] == 'X')) {
      from = p + 2;  // a hexadecimal one, left to its own pass
      continue;
    }
    size_t q = s.find(';', p + lead.size());
    size_t end = q == std::string::npos ? s.size() : q + 1;
    std::string ref = s.substr(p, end - p);
    std::string_view digits = std::string_view(ref).substr(lead.size());
    if (q != std::string::npos) digits.remove_suffix(1);
    if (digits.empty()) result.clear();
    else if (!ReferenceChar(digits, base, result)) result.assign(digits);
    s = SubstituirTexto(s, ref, result, rfReplaceAll);
    from = p;  // the text got shorter; search again from where the reference stood
  }
}

}  // namespace

bool XMLDeclaraUTF8(std::string_view xml) {
  std::string_view head = xml.substr(0, 50);
  size_t enc = FindText(head, "encoding");
  size_t utf = FindText(head, "utf-8");
  return enc != std::string_view::npos && utf != std::string_view::npos && enc < utf;
}

std::string AdicionarDeclaracaoXML(std::string_view xml) {
  if (XMLDeclaraUTF8(xml)) return std::string(xml);
  return Concat(kDeclaracaoUTF8, TextoParaUTF8(xml));
}

std::string ObterDeclaracaoXML(std::string_view xml) {
  size_t p = xml.find("<?");
  if (p == std::string_view::npos) return std::string();
  size_t q = xml.find("?>", p + 2);
  if (q == std::string_view::npos) return std::string();
  return std::string(xml.substr(p, q + 2 - p));
}

std::string RemoverDeclaracaoXML(std::string_view xml) {
  size_t p = xml.find("<?");
  size_t q = p == std::string_view::npos ? p : xml.find("?>", p + 2);
  if (q == std::string_view::npos) return std::string(xml);
  return Concat(xml.substr(0, p), xml.substr(q + 2));
}

std::string ExtrairConteudoTag(std::string_view texto, std::string_view tag, bool manterTags, bool prefixoPermitido) {
  bool found = false;
  std::string result;
  std::string abertura = Concat("<", tag);
  std::string fechamento = Concat("</", tag, ">");
  size_t start = FindText(texto, abertura);
  if (start != std::string_view::npos) {
    // The closing tag counts only after the opening one, and only whole: "</" + tag + ">". Every
    // cut falls on an ASCII delimiter, so no multi-byte character is ever split.
    size_t gt = texto.find('>', start + abertura.size());
    size_t close = gt == std::string_view::npos ? gt : FindText(texto, fechamento, gt + 1);
    if (close != std::string_view::npos) {
      found = true;
      result = manterTags ? std::string(texto.substr(start, close + fechamento.size() - start))
                          : std::string(texto.substr(gt + 1, close - gt - 1));
    }
  }
  if (!found && prefixoPermitido && !tag.empty()) {
    size_t colon = texto.find(Concat(":", tag));
    if (colon != std::string_view::npos && colon > 0) {
      size_t lt = texto.rfind('<', colon);
      if (lt != std::string_view::npos)
        return ExtrairConteudoTag(texto, Concat(texto.substr(lt + 1, colon - lt - 1), ":", tag), manterTags, false);
    }
  }
  return result;
}

std::string ExtrairTextoEntre(std::string_view texto, std::string_view inicio, std::string_view fim,
                              bool incluirDelimitadores) {
  if (inicio.empty()) return std::string();
  size_t p = texto.find(inicio);
  if (p == std::string_view::npos) return std::string();
  size_t after = p + inicio.size();
  size_t q = fim.empty() ? std::string_view::npos : texto.find(fim, after);
  if (incluirDelimitadores) {
    if (q != std::string_view::npos) return std::string(texto.substr(p, q + fim.size() - p));
    size_t chars = Utf8Length(fim);
    if (chars <= 1) return std::string();
    std::string_view rest = texto.substr(p);
    return std::string(rest.substr(0, Utf8PrefixBytes(rest, chars - 1)));
  }
  if (q == std::string_view::npos) return std::string();
  return std::string(texto.substr(after, q - after));
}

std::string LerConteudoElemento(std::string_view xml, std::string_view tag, bool ignorarCaixa) {
  std::string abertura = Concat("<", tag, ">");
  std::string fechamento = Concat("</", tag, ">");
  size_t p = ignorarCaixa ? FindText(xml, abertura) : xml.find(abertura);
  if (p == std::string_view::npos) return std::string();
  size_t start = p + abertura.size();
  size_t q = ignorarCaixa ? FindText(xml, fechamento, start) : xml.find(fechamento, start);
  if (q == std::string_view::npos) return std::string(xml.substr(start));  // unclosed: the rest, all of it
  return std::string(xml.substr(start, q - start));
}

std::string TratarEntidadesXML(std::string_view texto, bool decodificar, bool utf8) {
  if (decodificar) {
    std::string s = DecodificarTextoBytes(texto, utf8);
    if (s.find('&') == std::string::npos) return s;
    if (s.find("&amp;") != std::string::npos) s = ReplaceAmp(s);
    return DecodeEntities(s, std::size(kEntidades));
  }
  std::string converted;
  std::string_view src = texto;
  if (!platform::IsValidUtf8(texto)) {
    converted = platform::Cp1252ToUtf8(texto);
    src = converted;
  }
  std::string out;
  out.reserve(src.size() + 16);
  size_t i = 0;
  while (i < src.size()) {
    size_t j = i;
    while (j < src.size() && !kSpecialByte[static_cast<unsigned char>(src[j])]) ++j;
    out.append(src.substr(i, j - i));
    if (j < src.size()) AppendEncoded(out, src[j]);
    i = j + 1;
  }
  return out;
}

std::string SubstituirSeContem(std::string_view texto, std::string_view parte, std::string_view substituto) {
  if (parte.empty() || texto.find(parte) == std::string_view::npos) return std::string(texto);
  return SubstituirTexto(texto, parte, ConverterTextoNativo(substituto), rfReplaceAll);
}

std::string TrocarQuebrasDeLinha(std::string_view texto, std::string_view substituto) {
  if (TrimView(texto).empty()) return std::string(texto);
  const char* const fim = texto.data() + texto.size();
  // The next CR or LF from p on (the texts are long and their breaks few: whole runs are copied).
  auto proxima = [fim](const char* p) -> const char* {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fim - p)));
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>((lf ? lf : fim) - p)));
    return cr ? cr : lf;
  };
  const char* p = texto.data();
  const char* quebra = proxima(p);
  if (!quebra) return std::string(texto);
  std::string out;
  out.reserve(texto.size());
  while (quebra) {
    out.append(p, quebra).append(substituto);
    if (*quebra == '\r' && quebra + 1 < fim && quebra[1] == '\n') ++quebra;
    p = quebra + 1;
    quebra = proxima(p);
  }
  out.append(p, fim);
  return out;
}

std::string FiltrarTextoXML(bool retirarEspacos, std::string_view texto, bool retirarAcentos,
                            bool substituirQuebras, std::string_view quebraLinha) {
  // One pass does the steps in their order: accents removed (or the characters outside
  // Windows-1252 replaced), special characters encoded, runs of blanks collapsed, line breaks
  // replaced, ends trimmed. Blanks are collapsed on the text as it was before the line breaks
  // were replaced, so the blanks on both sides of a removed break stay.
  std::string out;
  out.reserve(texto.size() + 16);
  bool lastBlank = false;   // the previous character, before line breaks are replaced, was a blank
  bool anyContent = false;  // a character above the blank was seen
  const size_t n = texto.size();
  size_t i = 0;
  while (i < n) {
    size_t j = i;
    while (j < n && kPlainByte[static_cast<unsigned char>(texto[j])]) ++j;
    if (j > i) {
      out.append(texto.substr(i, j - i));
      i = j;
      lastBlank = false;
      anyContent = true;
      continue;
    }
    unsigned char b = static_cast<unsigned char>(texto[i]);
    char c;
    if (b < 0x80) {
      ++i;
      c = retirarAcentos ? CaractereSemAcento(b) : static_cast<char>(b);
    } else {
      size_t start = i;
      char32_t cp = platform::NextCodePoint(texto, i);
      if (retirarAcentos) {
        c = CaractereSemAcento(cp);
      } else if (platform::CodePointToCp1252(cp) < 0) {
        c = platform::kCp1252Replacement;
      } else {
        if (i - start > 1) out.append(texto.substr(start, i - start));
        else platform::AppendUtf8(out, cp);  // a foreign byte, read as Windows-1252
        lastBlank = false;
        anyContent = true;
        continue;
      }
    }
    if (c == ' ') {
      if (!(retirarEspacos && lastBlank)) out.push_back(' ');
      lastBlank = true;
      continue;
    }
    lastBlank = false;
    if (static_cast<unsigned char>(c) > 0x20) anyContent = true;
    if (substituirQuebras && (c == '\r' || c == '\n')) {
      if (c == '\r' && i < n && texto[i] == '\n') ++i;
      out.append(quebraLinha);
      continue;
    }
    AppendEncoded(out, c);
  }
  // A text of blanks and line breaks alone keeps its breaks, and the trim then empties it.
  if (!anyContent) return std::string();
  std::string_view trimmed = TrimView(out);
  if (trimmed.size() != out.size()) return std::string(trimmed);
  return out;
}

std::string DecodificarConteudoXML(std::string_view texto) {
  size_t cd = texto.find("<![CDATA[");
  if (cd != std::string_view::npos) {
    std::string s = Concat(texto.substr(0, cd), texto.substr(cd + 9));
    size_t end = s.find("]]>");
    if (end != std::string::npos) s.erase(end, 3);
    return Trim(s);
  }
  if (texto.find('&') == std::string_view::npos) return Trim(texto);
  std::string s = DecodeEntities(ReplaceAmp(texto), kBasicas);
  DecodeReferences(s, "&#x", 16);
  DecodeReferences(s, "&#", 10);
  return Trim(s);
}

bool TextoEhXML(std::string_view texto) {
  return texto.find('<') != std::string_view::npos && texto.find('>') != std::string_view::npos;
}

bool TextoEhIni(std::string_view texto) {
  return texto.find('[') != std::string_view::npos && texto.find(']') != std::string_view::npos &&
         texto.find('=') != std::string_view::npos;
}

bool TextoEhNomeDeArquivo(std::string_view texto) {
  return !texto.empty() && !TextoEhXML(texto) && !TextoEhIni(texto) && Utf8Length(texto) < 255;
}

std::string DecodificarEscapesIni(std::string_view texto, std::vector<bool>* Escapados) {
  if (Escapados) Escapados->clear();
  size_t p = texto.find("\\x");
  if (p == std::string_view::npos) return std::string(texto);
  std::string out;
  out.reserve(texto.size());
  out.append(texto.substr(0, p));
  if (Escapados) Escapados->assign(p, false);
  auto hex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  };
  auto value = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  // Which bytes of the result an escape gave (the file's lines are counted without them).
  const auto marcar = [&](bool escape) {
    if (Escapados) Escapados->resize(out.size(), escape);
  };
  size_t i = p;
  while (i < texto.size()) {
    if (texto.compare(i, 2, "\\x") == 0) {
      if (i + 3 < texto.size() && hex(texto[i + 2]) && hex(texto[i + 3])) {
        unsigned char byte = static_cast<unsigned char>(value(texto[i + 2]) * 16 + value(texto[i + 3]));
        platform::AppendUtf8(out, platform::Cp1252ToCodePoint(byte));
        i += 4;
        marcar(true);
      } else {
        size_t n = std::min<size_t>(4, texto.size() - i);  // not an escape: its four characters stay
        out.append(texto.substr(i, n));
        i += n;
        marcar(false);
      }
    } else {
      out.push_back(texto[i++]);
      marcar(false);
    }
  }
  return out;
}

void CarregarIniTextoOuArquivo(const std::string& iniOuArquivo, TMemIniFile& ini) {
  if (TextoEhIni(iniOuArquivo)) {
    // A leading UTF-8 byte order mark is no part of the first line (a file's is skipped when read):
    // left there, the first section would be lost.
    std::string_view texto = iniOuArquivo;
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
    // The line numbers kept are the file's, whatever line breaks its escapes hold.
    std::vector<bool> escapados;
    const std::string decodificado = DecodificarEscapesIni(texto, &escapados);
    ini.SetText(decodificado, escapados.empty() ? nullptr : &escapados);
    return;
  }
  if (!TextoEhNomeDeArquivo(iniOuArquivo)) throw Exception(ConverterTextoNativo("String INI informada não é válida."));
  std::string path = platform::FindPathIgnoringCase(iniOuArquivo);
  if (path.empty() || !platform::FileExists(path))
    throw Exception(ConverterTextoNativo("Arquivo: " + iniOuArquivo + " não encontrado."));
  TStringList lines;
  lines.LoadFromFile(path);
  ini.SetStrings(lines);
}

size_t FimDaTagInicial(std::string_view texto, size_t inicio) noexcept {
  char aspa = 0;
  for (size_t i = inicio; i < texto.size(); ++i) {
    const char c = texto[i];
    if (aspa) {
      if (c == aspa) aspa = 0;
    } else if (c == '"' || c == '\'') {
      aspa = c;
    } else if (c == '>') {
      return i;
    }
  }
  return std::string_view::npos;
}
