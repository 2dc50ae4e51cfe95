#pragma once
// Test-only writer of FoxPro tables (Visual FoxPro 0x30, FoxPro 2.x 0xF5, plain 0x03) with their
// memo files, and the builder of a payroll companies tree that the payroll tests read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct VfpColuna {
  std::string Nome;
  char Tipo = 'C';
  int Tamanho = 0;  // 0: the type's own length (D T B Y 8, I M 4, L 1; M 10 outside VFP tables)
  int Decimais = 0;
  bool Nulo = false;     // nullable: a bit in _NullFlags
  bool Binario = false;  // binary flag: the text is not translated
};

// One value as the test writes it: nullopt is null (nullable columns only). C and M take UTF-8
// text (encoded to the table's code page), N and F the number text as stored (right-aligned),
// D "YYYYMMDD", T "YYYYMMDDhhnnss", L one character, I and B decimal, Y a decimal with up to four
// decimals; "" leaves the field blank (zero for the binary types).
using VfpValor = std::optional<std::string>;

struct VfpLinha {
  std::vector<VfpValor> Valores;
  bool Apagada = false;
};

class VfpTabelaTeste {
public:
  uint8_t Versao = 0x30;
  uint8_t MarcaCodigo = 0x03;  // header byte 29
  uint16_t BlocoMemo = 64;
  std::vector<VfpColuna> Colunas;
  std::vector<VfpLinha> Linhas;
  bool MarcaFim = true;  // the 0x1A after the last record

  VfpTabelaTeste& Coluna(const std::string& nome, char tipo, int tamanho = 0, int decimais = 0, bool nulo = false);
  VfpTabelaTeste& Linha(std::vector<VfpValor> valores, bool apagada = false);

  bool TemMemo() const;
  std::string Dbf() const;  // the table file's bytes
  std::string Fpt() const;  // the memo file's bytes
  // Writes <pasta>/<arquivo> (e.g. "FPFUC001.DBF") and, when the table has a memo column, the memo
  // file of the same name with the extension ".fpt" in the letter case of the given one.
  void Gravar(const std::string& pasta, const std::string& arquivo) const;
};

// The companies tree of the payroll tests under raiz (which ends with "/"):
//   <raiz>0001/   FPFUC001.DBF FPFUC002.DBF fpfucsfm.dbf FPFUCFER.DBF FPERIODO.DBF geralemp.dbf
//                 ca0124.dbf RE0124.dbf
//   <raiz>0002/   geralemp.dbf (the second company)
//   <raiz>TAB/    FPTABEMP.DBF fptabfun.dbf evento.dbf
//   <raiz>TAB/ESOCIAL/  codcid.dbf (code page 850)
// Its rows are listed in the source; the tests and the builders' tests read them.
void CriarArvoreEmpresas(const std::string& raiz);

// Company 0001's geralemp.dbf with its one row as the closing reads the responsible person: e-mail
// (FILER2), name (FILER3), CPF (FILER7) and phone (TELEFONE), written in pasta (the company's folder,
// ending with "/"); the tables' cache is cleared.
void GravarResponsavelEmpresa(const std::string& pasta, const std::string& email, const std::string& nome,
                              const std::string& cpf, const std::string& telefone);

}  // namespace testing_support
