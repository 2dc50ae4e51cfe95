/*
 * Builds FoxPro-style tables byte by byte, with their memo files, and writes a sample tree of
 * company folders from them. Coluna and Linha only gather the definition; Gerar then lays out the
 * columns, writes the header and encodes the rows, passing memo texts to Memo, which returns block
 * numbers for the records. Dbf, Fpt and Gravar each run Gerar afresh, so errors in the rows come
 * out there and not in Linha.
 */
#include "support/VfpTabelaTeste.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/CodePage.h"
#include "platform/CodePagesDos.h"
#include "platform/FileUtils.h"
#include "platform/VfpTabelas.h"

namespace testing_support {

namespace {

// Low byte first, as the table file stores its numbers: 0x1234 becomes 34 12. These helpers
// overwrite bytes, so the string must already reach past the position.
void Le16(std::string& s, size_t at, uint32_t v) {
  s[at] = char(v & 0xFF);
  s[at + 1] = char((v >> 8) & 0xFF);
}
void Le32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
}
void Le64(std::string& s, size_t at, uint64_t v) {
  for (int i = 0; i < 8; ++i) s[at + i] = char((v >> (8 * i)) & 0xFF);
}
// High byte first, the order of the memo file's numbers, unlike those of the table.
void Be32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = char((v >> (8 * (3 - i))) & 0xFF);
}

// Counts the year from March, so that the leap day falls at its end, in eras of 400 years or
// 146097 days. 1970-01-01 becomes y = 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 +
// 135080 - 719468 is 0, which leaves 2440588.
int64_t JulianDay(int y, int m, int d) {
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + 2440588;
}

// Width used for a column declared with 0. A memo reference is a 4-byte binary number in the vfp
// layout and 10 characters of text otherwise.
int TamanhoPadrao(char tipo, bool vfp) {
  switch (tipo) {
    case 'D': case 'T': case 'B': case 'Y': return 8;
    case 'I': return 4;
    case 'M': return vfp ? 4 : 10;
    case 'L': return 1;
    default: return 10;
  }
}

}  // namespace

VfpTabelaTeste& VfpTabelaTeste::Coluna(const std::string& nome, char tipo, int tamanho, int decimais, bool nulo) {
  VfpColuna c;
  c.Nome = nome;
  c.Tipo = tipo;
  c.Tamanho = tamanho;
  c.Decimais = decimais;
  c.Nulo = nulo;
  Colunas.push_back(c);
  return *this;
}

// The number of values is not compared with the columns here; Gerar throws when they differ.
VfpTabelaTeste& VfpTabelaTeste::Linha(std::vector<VfpValor> valores, bool apagada) {
  Linhas.push_back({std::move(valores), apagada});
  return *this;
}

bool VfpTabelaTeste::TemMemo() const {
  for (const VfpColuna& c : Colunas)
    if (c.Tipo == 'M') return true;
  return false;
}

namespace {

// Marks 0x00 and 0x03 use code page 1252, 0x02 uses 850 and any other mark 437. In the last two, a
// character the page lacks, reported as a negative number, becomes "?". The loop relies on
// NextCodePoint moving i forward.
std::string Codificar(const std::string& utf8, uint8_t marca) {
  if (marca == 0x00 || marca == 0x03) return platform::Utf8ToCp1252(utf8);
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = platform::NextCodePoint(utf8, i);
    int b = marca == 0x02 ? platform::CodePointToCp850(cp) : platform::CodePointToCp437(cp);
    out.push_back(b < 0 ? '?' : char(b));
  }
  return out;
}

// Memo blocks written in order; returns the memo file and each value's block number.
struct Memo {
  std::string Arquivo;
  uint32_t Proximo = 0;
  uint16_t Bloco = 64;
  explicit Memo(uint16_t bloco) : Bloco(bloco) {
    Arquivo.assign(512, '\0');
    // First block past the 512-byte header, rounded up: block size 64 gives 8, and 1000 gives 1. A
    // size of 0 would divide by zero.
    Proximo = (512 + bloco - 1) / bloco;
  }
  // Puts an 8-byte head (type 1 and the length) before the text and pads with zeros to whole
  // blocks. With blocks of 64, 100 bytes make 108 and take 2 blocks, so the first value gets block
  // 8 and the next one block 10.
  uint32_t Adicionar(const std::string& bytes) {
    uint32_t n = Proximo;
    std::string b(8, '\0');
    Be32(b, 0, 1);
    Be32(b, 4, static_cast<uint32_t>(bytes.size()));
    b += bytes;
    size_t blocos = (b.size() + Bloco - 1) / Bloco;
    b.resize(blocos * Bloco, '\0');
    // Matters for the first value only, when the header ends before block n starts: with blocks of
    // 1000 it grows the file from 512 to 1000 bytes. Later the file already ends on that boundary.
    Arquivo.resize(size_t(n) * Bloco, '\0');
    Arquivo += b;
    Proximo = n + static_cast<uint32_t>(blocos);
    return n;
  }
  // The next free block is known only after the last value, so the header is filled in here, on a
  // copy. The block size goes high byte first: 64 is 00 40.
  std::string Final() const {
    std::string a = Arquivo;
    Be32(a, 0, Proximo);
    a[6] = char(Bloco >> 8);
    a[7] = char(Bloco & 0xFF);
    return a;
  }
};

struct Gerado {
  std::string Dbf, Fpt;
};

Gerado Gerar(const VfpTabelaTeste& t) {
  // These versions get 4-byte memo references, the memo flag in the header and 263 extra header
  // bytes; other versions get the older layout.
  const bool vfp = t.Versao == 0x30 || t.Versao == 0x31 || t.Versao == 0x32;
  struct Campo {
    VfpColuna c;
    int tam;
    uint32_t offset;
    int bit;
  };
  std::vector<Campo> campos;
  // Byte 0 of a record is the deletion mark, so the first column starts at 1. Widths 6 and 12 give
  // offsets 1 and 7 and a record of 19 bytes.
  uint32_t offset = 1;
  int bits = 0;
  for (const VfpColuna& c : t.Colunas) {
    int tam = c.Tamanho ? c.Tamanho : TamanhoPadrao(c.Tipo, vfp);
    // Nullable columns are numbered 0, 1, 2 in column order, and that number is their bit in the
    // null flags; -1 means the column cannot be null.
    campos.push_back({c, tam, offset, c.Nulo ? bits++ : -1});
    offset += tam;
  }
  int nullFlags = -1;
  // One extra column holds a bit per nullable column, rounded up to bytes: 9 of them need 2. It
  // goes last, so campos[i] still matches t.Colunas[i] in the row loop.
  if (bits > 0) {
    VfpColuna nf;
    nf.Nome = "_NullFlags";
    nf.Tipo = '0';
    int tam = (bits + 7) / 8;
    nullFlags = static_cast<int>(campos.size());
    campos.push_back({nf, tam, offset, -1});
    offset += tam;
  }
  const uint32_t recLen = offset;
  // A 32-byte head, 32 bytes per column, the terminator and the extra area: two columns give 97
  // bytes, or 360 with the 263. Records start right after it, so the same number is stored at byte
  // 8.
  const size_t headerLen = 32 + 32 * campos.size() + 1 + (vfp ? 263 : 0);
  std::string h(headerLen, '\0');
  h[0] = char(t.Versao);
  h[1] = 124;  // 2024-01-26
  h[2] = 1;
  h[3] = 26;
  Le32(h, 4, static_cast<uint32_t>(t.Linhas.size()));
  Le16(h, 8, static_cast<uint32_t>(headerLen));
  Le16(h, 10, recLen);
  h[28] = char(t.TemMemo() && vfp ? 0x02 : 0x00);
  h[29] = char(t.MarcaCodigo);
  for (size_t i = 0; i < campos.size(); ++i) {
    const Campo& f = campos[i];
    size_t at = 32 + 32 * i;
    // At most 10 bytes are copied, so the eleventh stays zero and ends the name.
    std::memcpy(&h[at], f.c.Nome.data(), std::min<size_t>(f.c.Nome.size(), 10));
    h[at + 11] = f.c.Tipo;
    Le32(h, at + 12, f.offset);
    // The width has a single byte, so a column wider than 255 cannot be described.
    h[at + 16] = char(f.tam);
    h[at + 17] = char(f.c.Decimais);
    // 0x01 marks a system column, 0x02 a nullable one and 0x04 a binary one. The null flags column
    // gets 0x05, and a column both nullable and binary gets 0x06.
    uint8_t flags = 0;
    if (static_cast<int>(i) == nullFlags) flags = 0x05;
    if (f.c.Nulo) flags |= 0x02;
    if (f.c.Binario) flags |= 0x04;
    h[at + 18] = char(flags);
  }
  // Ends the list of columns; a reader stops looking for descriptors here.
  h[32 + 32 * campos.size()] = '\x0D';

  Memo memo(t.BlocoMemo);
  std::string dados;
  for (const VfpLinha& l : t.Linhas) {
    if (l.Valores.size() != t.Colunas.size()) throw std::runtime_error("row with the wrong number of values");
    // Starts as blanks, which is how an empty text field is stored; each column is then laid over
    // its own place.
    std::string r(recLen, ' ');
    r[0] = l.Apagada ? '*' : ' ';
    std::string nulos(nullFlags >= 0 ? campos[nullFlags].tam : 0, '\0');
    for (size_t i = 0; i < t.Colunas.size(); ++i) {
      const Campo& f = campos[i];
      std::string campo(f.tam, ' ');
      const VfpValor& v = l.Valores[i];
      char tipo = f.c.Tipo;
      if (!v) {
        if (f.bit < 0) throw std::runtime_error("null in a column that is not nullable: " + f.c.Nome);
        // Bit 9, for example, is byte 1, value 2. The field itself still needs neutral content:
        // zeros for the binary types, blanks for the text ones.
        nulos[f.bit / 8] = char(nulos[f.bit / 8] | (1 << (f.bit % 8)));
        if (tipo == 'I' || tipo == 'Y' || tipo == 'B' || tipo == 'T' || (tipo == 'M' && vfp))
          campo.assign(f.tam, '\0');
      } else {
        const std::string& s = *v;
        // Has to run before the replace calls: a longer value would stretch campo, or make f.tam -
        // s.size() wrap around. For text it counts encoded bytes, so "São Paulo" is 9 in code page
        // 1252 though 10 in UTF-8.
        auto caber = [&](const std::string& b) {
          if (b.size() > size_t(f.tam)) throw std::runtime_error("value too long for " + f.c.Nome + ": " + s);
        };
        switch (tipo) {
          case 'C': {
            std::string b = f.c.Binario ? s : Codificar(s, t.MarcaCodigo);
            caber(b);
            campo.replace(0, b.size(), b);
            break;
          }
          case 'N': case 'F': case 'D': case 'L':
            caber(s);
            // Numbers are set to the right and dates and logicals to the left: "0.00" in a width
            // of 12 follows 8 blanks.
            if (tipo == 'N' || tipo == 'F')
              campo.replace(f.tam - s.size(), s.size(), s);
            else
              campo.replace(0, s.size(), s);
            break;
          case 'M': {
            // An empty text takes no block and is stored as reference 0, meaning no memo.
            uint32_t bloco = s.empty() ? 0 : memo.Adicionar(f.c.Binario ? s : Codificar(s, t.MarcaCodigo));
            if (vfp) {
              campo.assign(4, '\0');
              Le32(campo, 0, bloco);
            } else if (bloco) {
              // The older layout writes the number as text set to the right: block 8 is nine
              // blanks and "8". Reference 0 stays blank.
              std::string n = std::to_string(bloco);
              campo.replace(f.tam - n.size(), n.size(), n);
            }
            break;
          }
          case 'I':
            campo.assign(4, '\0');
            // Negative numbers pass through as two's complement: "-1" is stored as FF FF FF FF.
            if (!s.empty()) Le32(campo, 0, static_cast<uint32_t>(std::stol(s)));
            break;
          case 'Y': {
            campo.assign(8, '\0');
            // Currency is a 64-bit count of ten-thousandths: "12.5" is stored as 125000. Rounding
            // keeps a product that falls just under a whole number from losing a unit.
            if (!s.empty()) Le64(campo, 0, static_cast<uint64_t>(std::llround(std::stod(s) * 10000.0)));
            break;
          }
          case 'B': {
            campo.assign(8, '\0');
            if (!s.empty()) {
              double d = std::stod(s);
              uint64_t bitsD;
              // Copies the bit pattern of the double into an integer, so Le64 can write it low
              // byte first.
              std::memcpy(&bitsD, &d, 8);
              Le64(campo, 0, bitsD);
            }
            break;
          }
          case 'T': {
            campo.assign(8, '\0');
            if (!s.empty()) {
              // Expects the 14 digits yyyymmddhhmmss; a shorter text makes substr or stoi throw.
              // "20240126103000" gives the day number of 2024-01-26 and then 37800000, the
              // milliseconds since midnight.
              int y = std::stoi(s.substr(0, 4)), m = std::stoi(s.substr(4, 2)), d = std::stoi(s.substr(6, 2));
              int hh = std::stoi(s.substr(8, 2)), nn = std::stoi(s.substr(10, 2)), ss = std::stoi(s.substr(12, 2));
              Le32(campo, 0, static_cast<uint32_t>(JulianDay(y, m, d)));
              Le32(campo, 4, static_cast<uint32_t>((hh * 3600 + nn * 60 + ss) * 1000));
            }
            break;
          }
          default:
            caber(s);
            campo.replace(0, s.size(), s);
        }
      }
      // campo must be exactly f.tam bytes long here; otherwise the record changes length and all
      // that follows it shifts.
      r.replace(f.offset, f.tam, campo);
    }
    // Written after the loop, when the bits of all the columns have been gathered.
    if (nullFlags >= 0) r.replace(campos[nullFlags].offset, nulos.size(), nulos);
    dados += r;
  }
  Gerado g;
  // The closing 0x1A byte is optional, so both forms of file can be made.
  g.Dbf = h + dados + (t.MarcaFim ? std::string("\x1A") : std::string());
  if (t.TemMemo()) g.Fpt = memo.Final();
  return g;
}

}  // namespace

std::string VfpTabelaTeste::Dbf() const { return Gerar(*this).Dbf; }
std::string VfpTabelaTeste::Fpt() const { return Gerar(*this).Fpt; }

void VfpTabelaTeste::Gravar(const std::string& pasta, const std::string& arquivo) const {
  Gerado g = Gerar(*this);
  platform::ForceDirectories(pasta);
  std::string base = platform::IncludeTrailingPathDelimiter(pasta) + arquivo;
  platform::WriteFileBytes(base, g.Dbf);
  if (TemMemo()) {
    std::string ext = platform::ExtractFileExt(arquivo);
    // The memo extension follows the case of the table's: "A.DBF" gets "A.FPT" and "a.dbf" gets
    // "a.fpt". On a case-sensitive file system the pair would not match otherwise.
    bool maiusculas = !ext.empty() && ext[1] >= 'A' && ext[1] <= 'Z';
    platform::WriteFileBytes(platform::ChangeFileExt(base, maiusculas ? ".FPT" : ".fpt"), g.Fpt);
  }
}

// ---------------------------------------------------------------------------------------------

void CriarArvoreEmpresas(const std::string& raiz) {
  // The paths are joined as plain text, so raiz must end with a "/".
  const std::string empresa = raiz + "0001/";
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("SITFUN", 'C', 1).Coluna("CATEGTRAB", 'C', 3).Coluna("CATEGORIA", 'C', 2)
        .Coluna("DTDEMI", 'D').Coluna("NOME", 'C', 40).Coluna("CPL_NOME", 'C', 20).Coluna("DIVERSO", 'C', 12)
        .Coluna("DTNASC", 'D').Coluna("DCIDADE", 'C', 30).Coluna("DUF", 'C', 2).Coluna("DTADIM", 'D')
        .Coluna("FUNCAO", 'C', 6).Coluna("SALARIO", 'N', 12, 2);
    // The rows are not in CODIGO order, 000009 is marked as deleted, and 000001 has its state in
    // lower case. The codes tie in with the other tables: FUNCAO 112, 12 and 120 are rows of
    // fptabfun.dbf.
    t.Linha({"000020", "A", "701", "11", "", "ANA SEM VINCULO", "", "00000000N001", "19900315", "Campinas ", "SP",
             "20230102", "12", "2500.00"});
    t.Linha({"000001", "A", "101", "01", "", "JOÃO DA SILVA", "", "00000000S001", "19850720", "São Paulo", "sp",
             "20200110", "112", "3200.50"});
    t.Linha({"000009", "D", "101", "11", "20231130", "APAGADO", "", "", "", "", "", "", "", "0.00"}, true);
    t.Linha({"000010", "A", "721", "11", "", "MARIA DA CONCEIÇÃO", "", "00000000N002", "19790101",
             "D'Ávila", "MG", "20210601", "120", "1800.00"});
    t.Linha({"000002", "D", "101", "01", "20240115", "PEDRO DEMITIDO", "", "00000000S003", "19700505", "Campinas",
             "SP", "20100301", "12", "4100.00"});
    t.Gravar(empresa, "FPFUC001.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("CPF", 'C', 11).Coluna("PIS", 'C', 11).Coluna("SEXO", 'C', 1)
        .Coluna("ESTCIVIL", 'C', 1).Coluna("GINST", 'C', 2).Coluna("PAISNASCTO", 'C', 3).Coluna("PAISNAC", 'C', 3)
        .Coluna("MAE", 'C', 30).Coluna("PAI", 'C', 30).Coluna("TIPOEND", 'C', 3).Coluna("END", 'C', 30)
        .Coluna("NUMERO", 'C', 6).Coluna("COMPL", 'C', 10).Coluna("BAIRRO", 'C', 20).Coluna("CEP", 'C', 8)
        .Coluna("CIDADE", 'C', 30).Coluna("UF", 'C', 2);
    t.Linha({"000001", "11111111111", "12345678901", "M", "1", "07", "105", "105", "MARIA", "JOSE", "R",
             "RUA A", "10", "", "CENTRO", "01001000", "São Paulo", "SP"});
    t.Linha({"000020", "22222222222", "10987654321", "F", "2", "09", "105", "105", "LUCIA", "", "AV",
             "AV B", "200", "AP 3", "JARDIM", "13010000", "Campinas", "SP"});
    t.Linha({"000010", "33333333333", "", "F", "1", "05", "105", "105", "ROSA", "", "R", "RUA C", "5", "", "",
             "30000000", "D'Ávila", "MG"});
    t.Gravar(empresa, "FPFUC002.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("NOME", 'C', 30);
    // 000001 has two rows, with one of 000002 between them, so its children are not next to each
    // other.
    t.Linha({"000001", "FILHO UM"}).Linha({"000002", "FILHA"}).Linha({"000001", "FILHO DOIS"});
    t.Gravar(empresa, "fpfucsfm.dbf");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("DAT4", 'D').Coluna("DIASM", 'N', 3).Coluna("DIASP", 'N', 3)
        .Coluna("VRFERI", 'N', 12, 2).Coluna("UMTERC", 'N', 12, 2).Coluna("FILER11", 'C', 30);
    // Characters 15 to 24 of filer11 hold an amount.
    t.Linha({"000010", "20240105", "20", "10", "1200.00", "400.00", "ABCDEFGHIJKLMN 1234.56  XYZ"});
    // The text ends at character 23, and the padding of the 30-wide column supplies the blank at
    // 24.
    t.Linha({"000001", "20240110", "30", "0", "3200.50", "1066.83", "00000000000000  300.00 "});
    t.Linha({"000001", "20240120", "10", "0", "1000.00", "333.33", "00000000000000    0.00 "});
    t.Gravar(empresa, "FPFUCFER.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("MESREF", 'C', 7).Coluna("PERIODO", 'C', 21);
    t.Linha({"12/2023", "01/12/2023 31/12/2023"}).Linha({"01/2024", "01/01/2024 31/01/2024"});
    t.Gravar(empresa, "FPERIODO.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 4).Coluna("FILER2", 'C', 20).Coluna("FILER3", 'C', 20).Coluna("FILER7", 'C', 20)
        .Coluna("TELEFONE", 'C', 15);
    t.Linha({"0001", "RESPONSAVEL UM", "12345678909", "resp@empresa.com", "1133334444"});
    // The code "1" differs from "0001" as text, though both are the same number.
    t.Linha({"1", "NAO E A 0001", "", "", ""});
    t.Gravar(empresa, "geralemp.dbf");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("EVENTO", 'C', 5).Coluna("VAL", 'N', 12, 2);
    t.Linha({"000001", "001", "3200.50"}).Linha({"000001", "002", "150.00"}).Linha({"000010", "001", "1200.00"});
    t.Gravar(empresa, "ca0124.dbf");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("EVENTO", 'C', 5).Coluna("VAL", 'N', 12, 2);
    // " 506 " carries blanks around the code that evento.dbf holds as "506", so the two match only
    // after trimming.
    t.Linha({"000002", "001", "4100.00"}).Linha({"000001", " 506 ", "77.70"}).Linha({"000002", "003", "310.15"});
    t.Gravar(empresa, "RE0124.dbf");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 4).Coluna("FILER2", 'C', 20).Coluna("FILER3", 'C', 20).Coluna("FILER7", 'C', 20)
        .Coluna("TELEFONE", 'C', 15);
    t.Linha({"0002", "RESPONSAVEL DOIS", "98765432100", "", "2122223333"});
    t.Gravar(raiz + "0002/", "geralemp.dbf");
  }
  const std::string tab = raiz + "TAB/";
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 4).Coluna("RAZAO", 'C', 30).Coluna("CGCANT", 'C', 14);
    t.Linha({"0001", "EMPRESA UM LTDA", ""});
    t.Linha({"0002", "PRODUTOR RURAL", "12345678901234"});
    // The code here has two digits, not padded to four as in the rows above.
    t.Linha({"10", "EMPRESA DEZ", "99999999000191"});
    t.Gravar(tab, "FPTABEMP.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("NOME", 'C', 30).Coluna("CBONO", 'C', 6);
    // "12" is both the start of "120" and the end of "112", so only a whole-code comparison picks
    // the right row.
    t.Linha({"112", "AUXILIAR ADMINISTRATIVO", "411010"});
    t.Linha({"12", "ANALISTA", "252105"});
    t.Linha({"120", "GERENTE", "142105"});
    t.Linha({"7", "APAGADA", "000000"}, true);
    t.Gravar(tab, "fptabfun.dbf");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 5).Coluna("DESCRICAO", 'C', 20).Coluna("PD", 'C', 1);
    // PD comes in upper case, in lower case for 002 and empty for 004.
    t.Linha({"001", "SALARIO", "P"}).Linha({"002", "ADICIONAL", "p"}).Linha({"003", "INSS", "D"});
    t.Linha({"004", "SEM SINAL", ""}).Linha({"506", "DESCONTO", "D"});
    t.Gravar(tab, "evento.dbf");
  }
  {
    VfpTabelaTeste t;
    // Read when Gravar encodes the rows, so it has to be set before that call; the accented city
    // names are then stored as code page 850 bytes.
    t.MarcaCodigo = 0x02;  // code page 850
    t.Coluna("CODIGO", 'N', 7).Coluna("UF", 'C', 2).Coluna("CIDADE", 'C', 40);
    t.Linha({"3509502", "SP", "CAMPINAS"});
    t.Linha({"3550308", "SP", "SÃO PAULO"});
    t.Linha({"3121605", "MG", "D'Ávila"});
    // Starts with the name of another city of the same state, so a search by prefix alone finds
    // both.
    t.Linha({"9999999", "SP", "CAMPINAS DO SUL"});
    t.Gravar(tab + "ESOCIAL/", "codcid.dbf");
  }
}

// Writes a geralemp.dbf with the single company 0001. A value longer than its column once encoded
// makes Gerar throw before anything is written.
void GravarResponsavelEmpresa(const std::string& pasta, const std::string& email, const std::string& nome,
                              const std::string& cpf, const std::string& telefone) {
  VfpTabelaTeste t;
  t.Coluna("CODIGO", 'C', 4).Coluna("FILER2", 'C', 30).Coluna("FILER3", 'C', 40).Coluna("FILER7", 'C', 20)
      .Coluna("TELEFONE", 'C', 16);
  t.Linha({"0001", email, nome, cpf, telefone});
  t.Gravar(pasta, "geralemp.dbf");
  // Comes after the write, so that later reads do not rely on table data cached before it.
  platform::ClearVfpTableCache();
}

}  // namespace testing_support
