#pragma once
// Violations of the payroll road's properties (PropriedadesFolhaTest) known and not mended yet: each
// row is one case the property still finds. The test fails on a violation that is neither here nor
// in the exceptions table, and on a row here that no longer occurs (mended: take the row out).
namespace folhatest {

struct TViolacaoConhecida {
  const char* Variacao;  // "remover", "esvaziar" (P1) or "codigo" (P2)
  const char* Arquivo;
  const char* Secao;
  const char* Chave;
  int Leiautes;        // 1 2.05.00, 2 S-1.0, 3 both
  const char* Classe;  // "default", "drop", "code", "other", "misplaced"
};

inline const TViolacaoConhecida kViolacoesConhecidas[] = {
    {"esvaziar", "S2200.ini", "[HorContratual]", "TpJornada", 3, "other"},
    {"remover", "S2200.ini", "[HorContratual]", "TpJornada", 3, "other"},
    {"esvaziar", "S2200.ini", "[HorContratual]", "dscJornada", 2, "other"},
    {"remover", "S2200.ini", "[HorContratual]", "dscJornada", 2, "other"},
    {"esvaziar", "S2200.ini", "[Nascimento]", "PaisNac", 3, "default"},
    {"esvaziar", "S2200.ini", "[Nascimento]", "PaisNascto", 3, "default"},
    {"esvaziar", "S2200.ini", "[RG]", "DtExped", 1, "default"},
    {"remover", "S2200.ini", "[RG]", "DtExped", 1, "default"},
    {"esvaziar", "S2200.ini", "[enderecoBrasil]", "TpLograd", 1, "other"},
    {"remover", "S2200.ini", "[enderecoBrasil]", "TpLograd", 1, "other"},
    {"remover", "S2200.ini", "[infoCeletista]", "TpRegJor", 3, "other"},
    {"esvaziar", "S2200.ini", "[infoCeletista]", "cnpjSindCategProf", 3, "other"},
    {"remover", "S2200.ini", "[infoCeletista]", "cnpjSindCategProf", 3, "other"},
    {"codigo", "S2200.ini", "[infoContrato]", "CodCargo", 3, "code"},
    {"esvaziar", "S2200.ini", "[infoContrato]", "CodCargo", 2, "drop"},
    {"remover", "S2200.ini", "[infoContrato]", "CodCargo", 2, "drop"},
    {"esvaziar", "S2200.ini", "[trabalhador]", "IndPriEmpr", 1, "default"},
    {"remover", "S2200.ini", "[trabalhador]", "IndPriEmpr", 1, "default"},
    {"esvaziar", "S2200.ini", "[vinculo]", "cadIni", 1, "other"},
    {"esvaziar", "S2200.ini", "[vinculo]", "cadIni", 2, "default"},
    {"remover", "S2200.ini", "[vinculo]", "cadIni", 1, "other"},
    {"remover", "S2200.ini", "[vinculo]", "cadIni", 2, "default"},
    {"esvaziar", "S2206.ini", "[ideVinculo]", "matricula", 3, "other"},
    {"remover", "S2206.ini", "[ideVinculo]", "matricula", 3, "other"},
    {"esvaziar", "S2206.ini", "[infoContrato]", "codCateg", 3, "other"},
    {"remover", "S2206.ini", "[infoContrato]", "codCateg", 3, "other"},
    {"esvaziar", "S2250.ini", "[detAvPrevio]", "dtAvPrv", 1, "other"},
    {"remover", "S2250.ini", "[detAvPrevio]", "dtAvPrv", 1, "other"},
    {"esvaziar", "S2250.ini", "[ideVinculo]", "Matricula", 1, "other"},
    {"remover", "S2250.ini", "[ideVinculo]", "Matricula", 1, "other"},
    {"esvaziar", "S2299.ini", "[ideVinculo]", "Matricula", 3, "other"},
    {"remover", "S2299.ini", "[ideVinculo]", "Matricula", 3, "other"},
};

}  // namespace folhatest
