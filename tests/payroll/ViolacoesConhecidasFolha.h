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
    {"esvaziar", "S1000.ini", "[contato]", "NmCtt", 1, "other"},
    {"remover", "S1000.ini", "[contato]", "NmCtt", 1, "other"},
    {"esvaziar", "S1000.ini", "[infoCadastro]", "IndEtt", 1, "other"},
    {"remover", "S1000.ini", "[infoCadastro]", "IndEtt", 1, "other"},
    {"esvaziar", "S1005.ini", "[InfoTrab]", "regPt", 1, "other"},
    {"remover", "S1005.ini", "[InfoTrab]", "regPt", 1, "other"},
    {"esvaziar", "S1005.ini", "[infoApr]", "contApr", 1, "other"},
    {"remover", "S1005.ini", "[infoApr]", "contApr", 1, "other"},
    {"esvaziar", "S1005.ini", "[procAdmJudRat]", "codSusp", 3, "other"},
    {"remover", "S1005.ini", "[procAdmJudRat]", "codSusp", 3, "other"},
    {"esvaziar", "S1010.ini", "[ideRubrica]", "ideTabRubr", 1, "other"},
    {"remover", "S1010.ini", "[ideRubrica]", "ideTabRubr", 1, "other"},
    {"codigo", "S1020.ini", "[dadosLotacao]", "tpLotacao", 3, "code"},
    {"esvaziar", "S1020.ini", "[dadosLotacao]", "tpLotacao", 3, "other"},
    {"remover", "S1020.ini", "[dadosLotacao]", "tpLotacao", 3, "other"},
    {"esvaziar", "S1070.ini", "[dadosProcJud]", "DadosProcJudcodMunic", 3, "other"},
    {"remover", "S1070.ini", "[dadosProcJud]", "DadosProcJudcodMunic", 3, "other"},
    {"esvaziar", "S1070.ini", "[ideProcesso]", "tpProc", 3, "other"},
    {"remover", "S1070.ini", "[ideProcesso]", "tpProc", 3, "other"},
    {"esvaziar", "S1200.ini", "[dmDev02]", "codCateg", 3, "default"},
    {"esvaziar", "S1200.ini", "[sucessaoVinc]", "cnpjEmpregAnt", 2, "other"},
    {"remover", "S1200.ini", "[sucessaoVinc]", "cnpjEmpregAnt", 2, "other"},
    {"esvaziar", "S1210.ini", "[detPgtoFer011]", "codCateg", 1, "other"},
    {"remover", "S1210.ini", "[detPgtoFer011]", "codCateg", 1, "other"},
    {"esvaziar", "S1210.ini", "[detPgtoFl01001]", "perRef", 2, "other"},
    {"remover", "S1210.ini", "[detPgtoFl01001]", "perRef", 2, "other"},
};

}  // namespace folhatest
