// The readers of the files with repeated groups ("S1200.ini", "S1210.ini"): numbering, the link of
// each child to its parent, the groups a truncated or out-of-sequence file would lose, and the start
// of each record.
#include <gtest/gtest.h>

#include "payroll/records/US1200.h"
#include "payroll/records/US1207.h"
#include "payroll/records/US1210.h"
#include "platform/CodePage.h"
#include "tests/payroll/FolhaTestSupport.h"
#include "tests/payroll/LinhasTestSupport.h"

namespace {

using L = std::vector<std::string>;

class Grupos : public folhatest::FolhaTeste {
protected:
  // The lines, joined by CR LF, as "<nome>" in a scratch folder, through its reader.
  int Ler(const std::string& nome, std::initializer_list<const char*> linhas) {
    std::string texto;
    for (const char* l : linhas) texto += std::string(l) + "\r\n";
    const std::string caminho = Arquivo("exp", nome, platform::Utf8ToCp1252(texto)) + "/" + nome;
    if (nome == "S2299.ini") return folha.LerIniS2299(caminho);
    return nome == "S1200.ini" ? folha.LerIniS1200(caminho) : folha.LerIniS1210(caminho);
  }
  // The message of the error of reading the lines ("" when none).
  std::string Erro(const std::string& nome, std::initializer_list<const char*> linhas) {
    try {
      Ler(nome, linhas);
    } catch (const Exception& e) {
      return e.Message();
    }
    return "";
  }
};

TEST_F(Grupos, ItemsAreNumberedAgainUnderEachRemunerationAndKeepTheirParent) {
  ASSERT_EQ(Ler("S1200.ini", {"[evtRemun]", "[dmDev01]", "ideDmDev=A", "codCateg=101", "[ideEstabLot01001]",
                              "codLotacao=L1", "qtdDiasAv=0", "[remunPerApur010011]", "matricula=M1",
                              "indSimples=1", "[itensRemun010011001]", "vrRubr=1", "[itensRemun010011002]",
                              "vrRubr=2", "[itensRemun010011003]", "vrRubr=3", "[remunPerApur010012]",
                              "matricula=M2", "indSimples=1", "[itensRemun010011001]", "vrRubr=4",
                              "[ideEstabLot01002]", "codLotacao=L2", "qtdDiasAv=0", "[remunPerApur010013]",
                              "matricula=M3", "indSimples=", "[itensRemun010011001]", "vrRubr=5",
                              "[infoAgNocivo010011]", "grauExp=1", "[detOper01001101]", "cnpjOper=1",
                              "vrPgTit=9"}),
            1);
  const TS1200& r = *folha.VetorTS1200[0];
  ASSERT_EQ(r.ListaitensRemun.Count(), 5);
  ASSERT_EQ(r.ListaremunPerApur.Count(), 3);
  ASSERT_EQ(r.ListaideEstabLot.Count(), 2);
  const std::pair<const char*, int> itens[] = {{"1", 0}, {"2", 0}, {"3", 0}, {"4", 1}, {"5", 2}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(r.ListaitensRemun[i]->vrRubr, itens[i].first);
    EXPECT_EQ(r.ListaitensRemun[i]->remunPerApur, r.ListaremunPerApur[itens[i].second]) << i;
  }
  EXPECT_EQ(r.ListaremunPerApur[1]->ideEstabLot, r.ListaideEstabLot[0]);
  EXPECT_EQ(r.ListaremunPerApur[2]->ideEstabLot, r.ListaideEstabLot[1]);
  EXPECT_EQ(r.ListaideEstabLot[1]->dmDev, r.ListadmDev[0]);
  EXPECT_EQ(r.ListainfoAgNocivo[0]->remunPerApur, r.ListaremunPerApur[2]);
  // The operator goes to the last remuneration; the record's own operator list stays empty.
  ASSERT_EQ(r.ListaremunPerApur[2]->ListadetOper.Count(), 1);
  EXPECT_EQ(r.ListaremunPerApur[2]->ListadetOper[0]->cnpjOper, "1");
  EXPECT_EQ(r.ListadetOper.Count(), 0);
  // The references of the record itself stay unset.
  EXPECT_EQ(r.remunPerApur, nullptr);
  EXPECT_EQ(r.itensRemun, nullptr);
}

TEST_F(Grupos, OtherEmployersUpToTheTenthAndTheAliasAreRead) {
  std::vector<std::string> linhas = {"[evtRemun]"};
  for (int n = 1; n <= 10; ++n) {
    linhas.push_back(n == 2 ? "[remunOutEmpr02]" : "[remunOutrEmpr0" + std::to_string(n) + "]");
    linhas.push_back("vlrRemunOE=" + std::to_string(n));
  }
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r\n";
  folha.LerIniS1200(Arquivo("exp", "S1200.ini", texto) + "/S1200.ini");
  const TS1200& r = *folha.VetorTS1200[0];
  ASSERT_EQ(r.ListaremunOutrEmpr.Count(), 10);
  EXPECT_EQ(r.ListaremunOutrEmpr[9]->vlrRemunOE, "10");
  EXPECT_EQ(r.ListaremunOutrEmpr[1]->vlrRemunOE, "2");
}

TEST_F(Grupos, AnEmptyGroupAdvancesItsNumberAndAddsNothing) {
  Ler("S1200.ini", {"[evtRemun]", "cpfTrab=1", "[procJudTrab01]", "codSusp=", "[procJudTrab02]", "codSusp=2"});
  const TS1200& r = *folha.VetorTS1200[0];
  ASSERT_EQ(r.ListaprocJudTrab.Count(), 1);
  EXPECT_EQ(r.ListaprocJudTrab[0]->codSusp, "2");
}

TEST_F(Grupos, AnOperatorBeforeAnyRemunerationIsListedAndDropped) {
  Ler("S1200.ini", {"[evtRemun]", "[detOper01001101]", "cnpjOper=11222333000181", "vrPgTit=1"});
  ASSERT_EQ(folha.VetorTS1200.size(), 1u);
  EXPECT_EQ(folha.VetorTS1200[0]->ListaremunPerApur.Count(), 0);
  ASSERT_EQ(janela.Log.size(), 1u);
  EXPECT_NE(janela.Log[0].find("11222333000181"), std::string::npos);
}

// The groups the remuneration event does not carry are kept and named in memoLog, once each, with
// the worker's CPF (given after them here), the section as written and its line; an operator with
// its amount.
TEST_F(Grupos, GroupsThatAreNotSentAreNamedWithTheWorkersCpf) {
  Ler("S1200.ini", {"[evtRemun]", "[procJudTrab01]", "tpTrib=1", "nrProcJud=123", "codSusp=1", "[dmDev01]",
                    "ideDmDev=A", "codCateg=101", "[ideEstabLot01001]", "tpInsc=1", "qtdDiasAv=0",
                    "[remunPerApur010011]", "matricula=M", "indSimples=1", "[detOper01001101]",
                    "cnpjOper=11222333000181", "regANS=123456", "vrPgTit=150,00", "[IDEADC011]", "dtAcConv=01/02/2024",
                    "remunSuc=N", "[ideTrabalhador]", "CpfTrab=52998224725", "[evtRemun]", "[ideTrabalhador]",
                    "CpfTrab=11144477735", "[procJudTrab01]", "tpTrib=1", "codSusp=2"});
  ASSERT_EQ(folha.VetorTS1200.size(), 2u);
  EXPECT_EQ(folha.VetorTS1200[0]->ListaprocJudTrab.Count(), 1);
  EXPECT_EQ(folha.VetorTS1200[0]->ListaideADC.Count(), 1);
  EXPECT_EQ(folha.VetorTS1200[0]->ListaremunPerApur[0]->ListadetOper.Count(), 1);
  const std::string fim = " lido e não enviado: o evento S-1200 gerado não leva este grupo";
  EXPECT_EQ(janela.Log, (std::vector<std::string>{
                            "S1200.ini, linha 2: grupo [procJudTrab01] do trabalhador de CPF 52998224725" + fim,
                            "S1200.ini, linha 15: grupo [detOper01001101] (vrPgTit=150,00) do trabalhador de CPF "
                            "52998224725" + fim,
                            "S1200.ini, linha 19: grupo [IDEADC011] do trabalhador de CPF 52998224725" + fim,
                            "S1200.ini, linha 27: grupo [procJudTrab01] do trabalhador de CPF 11144477735" + fim}));
}

// A new worker starts from nothing: numbers at 1, no value lent by the worker before.
TEST_F(Grupos, ANewRecordStartsWithEveryNumberAtOneAndNothingPending) {
  ASSERT_EQ(Ler("S1200.ini", {"[evtRemun]", "[ideEvento]", "perApur=2024/01", "[dmDev01]", "ideDmDev=A",
                              "codCateg=101", "[dmDev02]", "ideDmDev=B", "codCateg=102", "[evtRemun]", "[dmDev01]",
                              "ideDmDev=C", "codCateg=103"}),
            2);
  const TS1200& r = *folha.VetorTS1200[1];
  EXPECT_EQ(r.tpCodigoTS1200, 1);
  ASSERT_EQ(r.ListadmDev.Count(), 1);
  EXPECT_EQ(r.ListadmDev[0]->ideDmDev, "C");
  EXPECT_EQ(r.perApur, "");
  // S-1210: a rubric table handed on inside one payment record is not lent to the next one.
  ASSERT_EQ(Ler("S1210.ini", {"[evtPagto]", "[retPgtoTot0100101]", "codRubr=1", "ideTabRubr=T1", "vrRubr=1",
                              "[evtPagto]", "[retPgtoTot0100101]", "codRubr=2", "vrRubr=2"}),
            2);
  EXPECT_EQ(folha.VetorTS1210[1]->ListaretPgtoTot[0]->ideTabRubr, "");
}

TEST_F(Grupos, RootLinesOnTheFirstThreeLinesStartNoRecord) {
  EXPECT_EQ(Ler("S1210.ini", {"[evtPagto]", "[evtPagto]", "id=A", "[evtPagto]", "id=B", "[evtPagto]", "id=C"}), 3);
  EXPECT_EQ(folha.VetorTS1210[0]->id, "A");
  EXPECT_EQ(folha.VetorTS1210[2]->id, "C");
}

TEST_F(Grupos, AGroupClosesOnce) {
  // vrRub alone closes and fills vrRubr; a second closing key in the same group adds nothing.
  Ler("S1210.ini", {"[evtPagto]", "[retPgtoTot0100101]", "codRubr=1", "vrRub=5", "vrRubr=6",
                    "[retPgtoTot0100102]", "codRubr=2", "vrRubr=7"});
  const TS1210& r = *folha.VetorTS1210[0];
  ASSERT_EQ(r.ListaretPgtoTot.Count(), 2);
  EXPECT_EQ(r.ListaretPgtoTot[0]->vrRubr, "5");
  EXPECT_EQ(r.ListaretPgtoTot[1]->vrRubr, "7");
  // Each keeps the key its amount was written under, for the builder's messages.
  EXPECT_EQ(r.ListaretPgtoTot[0]->ChaveVrRubr, "vrRub");
  EXPECT_EQ(r.ListaretPgtoTot[1]->ChaveVrRubr, "vrRubr");
  ASSERT_EQ(janela.Log.size(), 1u);
  EXPECT_NE(janela.Log[0].find("vrRubr=6"), std::string::npos);
}

// Each payroll detail keeps its payment (pointer and index code), each rubric its detail: in the
// payroll's numbering (the first parent's digits) the one they follow; a rubric whose digits name
// the first detail, after the second payment and before its detail, is the first detail's.
TEST_F(Grupos, PaymentChildrenKeepTheParentTheyFollow) {
  Ler("S1210.ini", {"[evtPagto]", "[infoPgto01]", "TpPgto=1", "IndResBr=S", "[detPgtoFl01001]", "perRef=2024/01",
                    "nrRecArq=1", "[retPgtoTot0100101]", "codRubr=A", "vrRubr=1", "[infoPgto02]", "TpPgto=2",
                    "IndResBr=N", "[retPgtoTot0100102]", "codRubr=B", "vrRubr=2", "[detPgtoFl01002]",
                    "perRef=2024/02", "nrRecArq=2", "[detPgtoFl01003]", "perRef=2024/03", "nrRecArq=3",
                    "[retPgtoTot0100103]", "codRubr=C", "vrRubr=3"});
  const TS1210& r = *folha.VetorTS1210[0];
  ASSERT_EQ(r.ListainfoPgto.Count(), 2);
  ASSERT_EQ(r.ListadetPgtoFl.Count(), 3);
  ASSERT_EQ(r.ListaretPgtoTot.Count(), 3);
  const std::pair<const char*, int> detalhes[] = {{"0", 0}, {"1", 1}, {"1", 1}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.ListadetPgtoFl[i]->codinfoPgto, detalhes[i].first) << i;
    EXPECT_EQ(r.ListadetPgtoFl[i]->infoPgto, r.ListainfoPgto[detalhes[i].second]) << i;
  }
  EXPECT_EQ(r.ListaretPgtoTot[0]->detPgtoFl, r.ListadetPgtoFl[0]);
  EXPECT_EQ(r.ListaretPgtoTot[0]->coddetPgtoFl, "0");
  EXPECT_EQ(r.ListaretPgtoTot[1]->detPgtoFl, r.ListadetPgtoFl[0]);
  EXPECT_EQ(r.ListaretPgtoTot[1]->coddetPgtoFl, "0");
  EXPECT_EQ(r.ListaretPgtoTot[2]->detPgtoFl, r.ListadetPgtoFl[2]);
  EXPECT_EQ(r.ListaretPgtoTot[2]->coddetPgtoFl, "2");
}

// A kind a parent may lack, in the payroll's numbering (every section carries the first parent's
// digits), goes under the parent it follows, also when the first parent has none: a rubric paid in
// total after a second payroll detail, an alimony group after a second vacation rubric, an
// exposure after a second remuneration. A kind every parent must have stays ambiguous there.
TEST_F(Grupos, OptionalKindsInThePayrollsNumberingGoUnderTheParentTheyFollow) {
  Ler("S1210.ini", {"[evtPagto]", "[infoPgto01]", "TpPgto=7", "IndResBr=S", "[detPgtoFl01001]", "perRef=2024/01",
                    "vrLiq=1", "nrRecArq=", "[detPgtoFl01002]", "perRef=2024/01", "vrLiq=2", "nrRecArq=",
                    "[retPgtoTot0100101]", "codRubr=A", "vrRubr=777.00", "[detPgtoFer011]", "qtDias=1", "vrLiq=3",
                    "[detRubrFer01101]", "codRubr=F1", "vrRubr=4", "[detRubrFer01102]", "codRubr=F2", "vrRubr=5",
                    "[penAlim0110101]", "nmBenefic=x", "vlrPensao=6"});
  const TS1210& r = *folha.VetorTS1210[0];
  ASSERT_EQ(r.ListaretPgtoTot.Count(), 1);
  EXPECT_EQ(r.ListaretPgtoTot[0]->detPgtoFl, r.ListadetPgtoFl[1]);
  ASSERT_EQ(r.ListapenAlim02.Count(), 1);
  EXPECT_EQ(r.ListapenAlim02[0]->detRubrFer, r.ListadetRubrFer[1]);
  EXPECT_EQ(r.ListapenAlim02[0]->CodigoRubrFer, "F2");

  Ler("S1200.ini", {"[evtRemun]", "[dmDev01]", "ideDmDev=A", "codCateg=101", "[ideEstabLot01001]", "codLotacao=L1",
                    "qtdDiasAv=", "[remunPerApur010011]", "matricula=M1", "indSimples=", "[itensRemun010011001]",
                    "vrRubr=1", "[remunPerApur010012]", "matricula=M2", "indSimples=", "[itensRemun010011002]",
                    "vrRubr=2", "[infoAgNocivo010011]", "grauExp=1"});
  const TS1200& m = *folha.VetorTS1200[0];
  ASSERT_EQ(m.ListainfoAgNocivo.Count(), 1);
  EXPECT_EQ(m.ListainfoAgNocivo[0]->remunPerApur, m.ListaremunPerApur[1]);
  EXPECT_EQ(m.ListaitensRemun[1]->remunPerApur, m.ListaremunPerApur[1]);

  EXPECT_NE(Erro("S2299.ini", {"[evTdeslig]", "[dmDev01]", "ideDmDev=A", "[ideEstabLot0101]", "codLotacao=L1",
                               "[ideEstabLot0102]", "codLotacao=L2", "[detVerbas0101001]", "vrRubr=1"})
                .find("[ideEstabLot0101] terminou sem nenhuma seção [detVerbas...]"),
            std::string::npos);
}

// Unknown and misspelled keys in a group are listed with file, line and key; the read goes on.
TEST_F(Grupos, UnknownKeysOfAGroupAreListed) {
  Ler("S1200.ini", {"[evtRemun]", "[itensRemun010011001]", "codRub=1", "vrRubr =10", "vrRubr=11"});
  ASSERT_EQ(folha.VetorTS1200[0]->ListaitensRemun.Count(), 1);
  EXPECT_EQ(folha.VetorTS1200[0]->ListaitensRemun[0]->codRubr, "");
  ASSERT_EQ(janela.Log.size(), 2u);
  EXPECT_EQ(janela.Log[0], "S1200.ini, linha 3: chave não lida em [itensRemun010011001]: codRub=1");
  EXPECT_EQ(janela.Log[1], "S1200.ini, linha 4: chave não lida em [itensRemun010011001]: vrRubr =10");
}

// A group that cannot be read adds nothing and says so in memoLog (file, line, section); its values
// never pass into the next group, and the file goes on being read. A group whose closing key the
// layout makes optional is closed with its values instead.
TEST_F(Grupos, GroupsThatCannotBeReadAreDroppedWithAWarning) {
  struct Caso {
    const char* arquivo;
    std::initializer_list<const char*> linhas;
    std::vector<std::string> log;
  } casos[] = {
      {"S1200.ini",
       {"[evtRemun]", "[dmDev01]", "ideDmDev=1", "[evtRemun]", "sequencial=2"},
       {"S1200.ini, linha 3: grupo sem a chave codCateg (terminou na linha 4) ignorado; seus valores foram "
        "descartados: [dmDev01]"}},
      {"S1200.ini",
       {"[evtRemun]", "[infoComplem]", "nmTrab=Ana", "[dmDev01]", "ideDmDev=1", "codCateg=101"},
       {"S1200.ini, linha 3: grupo sem a chave qtdDiasTrab (opcional) fechado na linha 4 com os valores lidos: "
        "[infoComplem]"}},
      {"S1210.ini",
       {"[evtPagto]", "[infoPgto01]", "DtPgto=01/01/2024", "[infoPgto02]", "IndResBr=S"},
       {"S1210.ini, linha 3: grupo sem a chave IndResBr (terminou na linha 4) ignorado; seus valores foram "
        "descartados: [infoPgto01]"}},
      {"S1210.ini",
       {"[evtPagto]", "[detPgtoFl01001]", "perRef=2024/01", "[deps]", "vrDedDep=1"},
       {"S1210.ini, linha 3: grupo sem a chave nrRecArq (opcional) fechado na linha 4 com os valores lidos: "
        "[detPgtoFl01001]"}},
  };
  for (const Caso& c : casos) {
    janela.Log.clear();
    EXPECT_EQ(Erro(c.arquivo, c.linhas), "") << *(c.linhas.begin() + 1);
    EXPECT_EQ(janela.Log, c.log) << *(c.linhas.begin() + 1);
  }

  // A parent dropped so never hands its children to another parent: they are an import error naming
  // both (the statement, the termination's establishment, the payment, the vacation detail).
  const struct {
    const char* arquivo;
    std::initializer_list<const char*> linhas;
    const char* erro;
  } filhos[] = {
      {"S1200.ini",
       {"[evtRemun]", "[dmDev01]", "ideDmDev=1", "codCateg=101", "[ideEstabLot01001]", "codLotacao=L1", "qtdDiasAv=0",
        "[dmDev02]", "ideDmDev=2", "[ideEstabLot01002]", "codLotacao=L2", "qtdDiasAv=0"},
       "não foi incluído"},
      {"S2299.ini",
       {"[evtDeslig]", "[dmDev01]", "ideDmDev=1", "[ideEstabLot0101]", "tpInsc=1", "nrInsc=1", "codLotacao=L1",
        "[detVerbas0101001]", "codRubr=1", "vrRubr=10", "[ideEstabLot0102]", "tpInsc=1", "nrInsc=2",
        "[detVerbas0101002]", "codRubr=2", "vrRubr=20"},
       "não foi incluído"},
      {"S1210.ini",
       {"[evtPagto]", "[infoPgto01]", "DtPgto=01/01/2024", "TpPgto=1", "IndResBr=S", "[infoPgto02]",
        "DtPgto=02/01/2024", "[detPgtoFl01001]", "perRef=2024/01", "nrRecArq=1"},
       "S1210.ini, linha 8, registro 1: o detalhamento [detPgtoFl01001] é do pagamento [infoPgto02], que não foi "
       "incluído (grupo sem a chave IndResBr)"},
      {"S1210.ini",
       {"[evtPagto]", "[infoPgto01]", "TpPgto=7", "IndResBr=S", "[detPgtoFer011]", "codCateg=101", "qtDias=30",
        "[detRubrFer01101]", "codRubr=3000", "vrRubr=1"},
       "S1210.ini, linha 8, registro 1: a rubrica de férias [detRubrFer01101] é do detalhamento [detPgtoFer011], que "
       "não foi incluído (grupo sem a chave vrLiq)"},
      // A group that gives an amount but none of the keys that make it an entry is refused, never
      // left out with its amount.
      {"S1210.ini",
       {"[evtPagto]", "[infoPgto01]", "DtPgto=01/01/2024", "TpPgto=1", "IndResBr=S", "[detPgtoFl01001]",
        "vrLiq=9000.00", "nrRecArq=1"},
       "S1210.ini, linha 6, registro 1: o grupo [detPgtoFl01001] tem vrLiq=\"9000.00\" mas não tem perRef, ideDmDev nem "
       "indPagtoTt: o valor não seria enviado"},
      // The amount quoted as the file gives it, its no-break space shown.
      {"S1210.ini",
       {"[evtPagto]", "[infoPgto01]", "DtPgto=01/01/2024", "TpPgto=1", "IndResBr=S", "[detPgtoFl01001]",
        "vrLiq=150.00\u00a0", "nrRecArq=1"},
       "o grupo [detPgtoFl01001] tem vrLiq=\"150.00\\u00a0\" mas não tem perRef"},
      {"S1210.ini",
       {"[evtPagto]", "[infoPgto01]", "DtPgto=01/01/2024", "TpPgto=1", "IndResBr=S", "[detPgtoFl01001]",
        "ideDmDev=D1", "nrRecArq=1", "[retPgtoTot0100101]", "ideTabRubr=T1", "vrRubr=12.50"},
       "S1210.ini, linha 9, registro 1: o grupo [retPgtoTot0100101] tem vrRubr=\"12.50\" mas não tem codRubr, qtdRubr "
       "nem fatorRubr"},
      {"S1210.ini",
       {"[evtPagto]", "[infoPgto01]", "TpPgto=7", "IndResBr=S", "[detPgtoFer011]", "qtDias=30", "vrLiq=1",
        "[detRubrFer01101]", "vrUnit=3.00", "vrRubr=90.00"},
       "S1210.ini, linha 8, registro 1: o grupo [detRubrFer01101] tem vrUnit=\"3.00\" mas não tem codRubr"},
  };
  for (const auto& c : filhos) {
    const std::string erro = Erro(c.arquivo, c.linhas);
    EXPECT_NE(erro.find(c.erro), std::string::npos) << c.arquivo << ": " << erro;
  }
  // An S-1210 child goes under the parent its digits name, wherever it stands: a detail naming
  // payment 02 after payment 03 is payment 02's, and then (the record's count) the one before it
  // with the first payment's digits is payment 01's; the rubrics of a second vacation detail are
  // that detail's.
  Ler("S1210.ini", {"[evtPagto]", "[infoPgto01]", "DtPgto=01/01/2024", "TpPgto=1", "IndResBr=S", "[infoPgto02]",
                    "DtPgto=02/01/2024", "TpPgto=1", "IndResBr=S", "[detPgtoFl01001]", "perRef=2024/01",
                    "nrRecArq=1", "[infoPgto03]", "DtPgto=03/01/2024", "TpPgto=1", "IndResBr=S",
                    "[detPgtoFl02002]", "perRef=2024/01", "nrRecArq=2"});
  {
    const TS1210& r = *folha.VetorTS1210[0];
    ASSERT_EQ(r.ListadetPgtoFl.Count(), 2);
    EXPECT_EQ(r.ListadetPgtoFl[0]->infoPgto, r.ListainfoPgto[0]);
    EXPECT_EQ(r.ListadetPgtoFl[1]->infoPgto, r.ListainfoPgto[1]);
    EXPECT_EQ(r.ListadetPgtoFl[1]->codinfoPgto, "1");
  }
  Ler("S1210.ini", {"[evtPagto]", "[infoPgto01]", "TpPgto=7", "IndResBr=S", "[detPgtoFer011]", "qtDias=30", "vrLiq=1",
                    "[detRubrFer01101]", "codRubr=3000", "vrRubr=1", "[detPgtoFer012]", "qtDias=5", "vrLiq=2",
                    "[detRubrFer01201]", "codRubr=3001", "vrRubr=2", "[penAlim0120101]", "cpfBenef=1", "vlrPensao=3"});
  {
    const TS1210& r = *folha.VetorTS1210[0];
    ASSERT_EQ(r.ListadetRubrFer.Count(), 2);
    EXPECT_EQ(r.ListadetPgtoFer[1]->infoPgto, r.ListainfoPgto[0]);
    EXPECT_EQ(r.ListadetRubrFer[0]->detPgtoFer, r.ListadetPgtoFer[0]);
    EXPECT_EQ(r.ListadetRubrFer[1]->detPgtoFer, r.ListadetPgtoFer[1]);
    ASSERT_EQ(r.ListapenAlim02.Count(), 1);
    EXPECT_EQ(r.ListapenAlim02[0]->detRubrFer, r.ListadetRubrFer[1]);
  }

  // What was kept of those files.
  Ler("S1200.ini", {"[evtRemun]", "[infoComplem]", "nmTrab=Ana", "[dmDev01]", "ideDmDev=1", "codCateg=101"});
  ASSERT_EQ(folha.VetorTS1200[0]->ListainfoComplem.Count(), 1);
  EXPECT_EQ(folha.VetorTS1200[0]->ListainfoComplem[0]->nmTrab, "Ana");
  EXPECT_EQ(folha.VetorTS1200[0]->ListadmDev.Count(), 1);
  Ler("S1210.ini", {"[evtPagto]", "[infoPgto01]", "DtPgto=01/01/2024", "[infoPgto02]", "IndResBr=S"});
  ASSERT_EQ(folha.VetorTS1210[0]->ListainfoPgto.Count(), 1);
  EXPECT_EQ(folha.VetorTS1210[0]->ListainfoPgto[0]->DtPgto, "");
  EXPECT_EQ(folha.VetorTS1210[0]->ListainfoPgto[0]->IndResBr, "0");
  Ler("S1210.ini", {"[evtPagto]", "[detPgtoFl01001]", "perRef=2024/01", "[deps]", "vrDedDep=1"});
  ASSERT_EQ(folha.VetorTS1210[0]->ListadetPgtoFl.Count(), 1);
  EXPECT_EQ(folha.VetorTS1210[0]->ListadetPgtoFl[0]->perRef, "2024-01");
}

// A group that carries an amount is never left out: one out of sequence, repeated or without its
// closing key stops the import, naming file, line, section and the section or key expected. A
// number may continue the record's count of its kind or its parent's, after the first parent's
// digits or its own parent's.
TEST_F(Grupos, AmountGroupsThatCannotBeReadStopTheImport) {
  const L detalhe = {"[evtPagto]", "[infoPgto01]", "TpPgto=1", "IndResBr=S", "[detPgtoFl01001]", "ideDmDev=A",
                     "nrRecArq=", "[infoPgto02]", "TpPgto=1", "IndResBr=S"};
  const L ferias = {"[evtPagto]", "[infoPgto01]", "TpPgto=7", "IndResBr=S", "[detPgtoFer011]", "codCateg=101",
                    "vrLiq=1", "[detRubrFer01101]", "codRubr=1", "vrRubr=1"};
  const struct {
    const char* arquivo;
    L linhas;
    const char* erro;  // "" none
  } casos[] = {
      {"S1200.ini", {"[evtRemun]", "[itensRemun010011001]", "codRubr=1"},
       "S1200.ini, linha 3, seção [itensRemun010011001]: grupo sem a chave vrRubr (terminou no fim do arquivo); "
       "seus valores não podem ser deixados de fora"},
      {"S1200.ini", {"[evtRemun]", "[itensRemun010011001]", "codRubr=1", "[itensRemun010011002]", "vrRubr=1"},
       "S1200.ini, linha 3, seção [itensRemun010011001]: grupo sem a chave vrRubr (terminou na linha 4); seus "
       "valores não podem ser deixados de fora"},
      {"S1200.ini", {"[evtRemun]", "[itensRemun010011001]", "vrRubr=1", "[itensRemun010011001]", "vrRubr=2"},
       "S1200.ini, linha 4, registro 1: seção [itensRemun010011001] fora de sequência; a esperada é "
       "[itensRemun010011002]"},
      {"S1200.ini", {"[evtRemun]", "[remunOutrEmpr10]", "vlrRemunOE=1"},
       "S1200.ini, linha 2, registro 1: seção [remunOutrEmpr10] fora de sequência; a esperada é [remunOutrEmpr01]"},
      {"S1200.ini", {"[evtRemun]", "[remunOutrEmpr01]", "nrInsc=1"},
       "S1200.ini, linha 3, seção [remunOutrEmpr01]: grupo sem a chave vlrRemunOE (terminou no fim do arquivo); "
       "seus valores não podem ser deixados de fora"},
      {"S1210.ini", {"[evtPagto]", "[detPgtoFl02001]", "nrRecArq=1"},
       "S1210.ini, linha 2, registro 1: seção [detPgtoFl02001] fora de sequência; a esperada é [detPgtoFl01001]"},
      // A detail of the second payment: its own count or the record's, under either prefix.
      {"S1210.ini", detalhe + L{"[detPgtoFl02001]", "ideDmDev=B", "nrRecArq="}, ""},
      {"S1210.ini", detalhe + L{"[detPgtoFl01002]", "ideDmDev=B", "nrRecArq="}, ""},
      {"S1210.ini", detalhe + L{"[detPgtoFl02002]", "ideDmDev=B", "nrRecArq="}, ""},
      {"S1210.ini", detalhe + L{"[detPgtoFl02003]", "ideDmDev=B", "nrRecArq="},
       "S1210.ini, linha 11, registro 1: seção [detPgtoFl02003] fora de sequência; a esperada é [detPgtoFl01002] "
       "ou [detPgtoFl02001]"},
      {"S1210.ini", detalhe + L{"[retPgtoTot0100102]", "codRubr=1", "vrRubr=1"},
       "S1210.ini, linha 11, registro 1: seção [retPgtoTot0100102] fora de sequência; a esperada é "
       "[retPgtoTot0100101]"},
      {"S1210.ini", ferias + L{"[detRubrFer01101]", "codRubr=2", "vrRubr=2"},
       "S1210.ini, linha 11, registro 1: seção [detRubrFer01101] fora de sequência; a esperada é [detRubrFer01102]"},
      {"S1210.ini", ferias + L{"[detRubrFer01102]", "codRubr=2"},
       "S1210.ini, linha 12, seção [detRubrFer01102]: grupo sem a chave vrRubr (terminou no fim do arquivo); "
       "seus valores não podem ser deixados de fora"},
      {"S1210.ini", ferias + L{"[penAlim0110102]", "vlrPensao=1"},
       "S1210.ini, linha 11, registro 1: seção [penAlim0110102] fora de sequência; a esperada é [penAlim0110101]"},
      {"S1210.ini", {"[evtPagto]", "[penAlim0110101]", "nmBenefic=Ana"},
       "S1210.ini, linha 3, seção [penAlim0110101]: grupo sem a chave vlrPensao (terminou no fim do arquivo); "
       "seus valores não podem ser deixados de fora"},
      {"S1210.ini", ferias + L{"[penAlim0110101]", "vlrPensao=1", "[penAlim0110101]", "vlrPensao=2"},
       "S1210.ini, linha 13, registro 1: seção [penAlim0110101] fora de sequência; a esperada é [penAlim0110102]"},
  };
  for (const auto& c : casos) {
    std::string texto;
    for (const std::string& l : c.linhas) texto += l + "\r\n";
    const std::string caminho = Arquivo("exp", c.arquivo, platform::Utf8ToCp1252(texto)) + "/" + c.arquivo;
    std::string erro;
    try {
      std::string(c.arquivo) == "S1200.ini" ? folha.LerIniS1200(caminho) : folha.LerIniS1210(caminho);
    } catch (const Exception& e) {
      erro = e.Message();
    }
    EXPECT_EQ(erro, c.erro) << c.linhas[1];
  }
}

// A group placed under the statement, establishment or remuneration its section names cannot be
// placed when that parent is not there or is another than the one it follows: the import stops
// there, so that no amount is dropped or misplaced.
TEST_F(Grupos, GroupsWithoutTheParentTheirSectionNamesAreErrors) {
  struct Caso {
    const char* arquivo;
    std::initializer_list<const char*> linhas;
    std::vector<std::string> nomeados;
  } casos[] = {
      {"S1200.ini", {"[evtRemun]", "[itensRemun010011002]", "vrRubr=1"}, {"linha 2", "[itensRemun010011002]", "[itensRemun010011001]"}},
      {"S1200.ini", {"[evtRemun]", "[ideEstabLot02001]", "qtdDiasAv=1"}, {"registro 1", "[ideEstabLot02001]", "[dmDev02]"}},
      {"S1200.ini",
       {"[evtRemun]", "[dmDev01]", "ideDmDev=", "codCateg=", "[ideEstabLot01001]", "qtdDiasAv=1"},
       {"[ideEstabLot01001]", "[dmDev01]", "não tem valores"}},
      {"S1200.ini",
       {"[evtRemun]", "[dmDev01]", "ideDmDev=A", "codCateg=1", "[ideEstabLot01002]", "qtdDiasAv=1"},
       {"[ideEstabLot01002]", "[ideEstabLot01001]"}},
      {"S1200.ini",
       {"[evtRemun]", "[dmDev01]", "ideDmDev=A", "codCateg=1", "[ideEstabLot01001]", "qtdDiasAv=1",
        "[ideEstabLot01002]", "qtdDiasAv=1", "[remunPerApur020011]", "indSimples=1"},
       {"[remunPerApur020011]", "[remunPerApur010011] ou [remunPerApur010021]"}},
  };
  for (const Caso& c : casos) {
    const std::string m = Erro(c.arquivo, c.linhas);
    ASSERT_FALSE(m.empty()) << *(c.linhas.begin() + 1);
    EXPECT_NE(m.find(c.arquivo), std::string::npos) << m;
    for (const std::string& n : c.nomeados) EXPECT_NE(m.find(n), std::string::npos) << m << " / " << n;
  }
}

// The codes of the periodic files outside their lists, stored as each reader's table says: kept as
// read for the builder to refuse, never a code of the list.
TEST_F(Grupos, CodesOutsideTheListsAreStoredAsTheTableSays) {
  Ler("S1200.ini", {"[evtRemun]", "[ideEvento]", "indRetif=3", "indApuracao=7", "[infoMV]", "indMV=4",
                    "[remunOutrEmpr01]", "tpInsc=5", "vlrRemunOE=1", "[infoComplem]", "natAtividade=4",
                    "qtdDiasTrab=1", "[dmDev01]", "ideDmDev=A", "codCateg=101", "[ideEstabLot01001]", "tpInsc=4",
                    "qtdDiasAv=1", "[remunPerApur010011]", "matricula=M", "indSimples=9", "[infoAgNocivo010011]",
                    "grauExp=9"});
  const TS1200& r = *folha.VetorTS1200[0];
  EXPECT_EQ(r.indRetif, "3");
  EXPECT_EQ(r.indApuracao, "7");
  EXPECT_EQ(r.indMV, "4");
  EXPECT_EQ(r.ListaremunOutrEmpr[0]->tpInsc, "5");
  EXPECT_EQ(r.ListainfoComplem[0]->natAtividade, "4");
  EXPECT_EQ(r.ListaideEstabLot[0]->tpInsc, "3");
  EXPECT_EQ(r.ListaremunPerApur[0]->indSimples, "9");
  EXPECT_EQ(r.ListainfoAgNocivo[0]->grauExp, "9");

  Ler("S1210.ini", {"[evtPagto]", "[ideEvento]", "indRetif=3", "[infoPgto01]", "TpPgto=2", "IndResBr=X",
                    "[infoPgto02]", "TpPgto=9", "IndResBr=n"});
  const TS1210& p = *folha.VetorTS1210[0];
  EXPECT_EQ(p.indRetif, "3");
  ASSERT_EQ(p.ListainfoPgto.Count(), 2);
  EXPECT_EQ(p.ListainfoPgto[0]->TpPgto, "1");
  EXPECT_EQ(p.ListainfoPgto[0]->IndResBr, "X");
  EXPECT_EQ(p.ListainfoPgto[1]->TpPgto, "6");
  EXPECT_EQ(p.ListainfoPgto[1]->IndResBr, "1");
  EXPECT_TRUE(janela.Log.empty()) << janela.Log.front();

  // A payment of kind 4 cannot be sent as the file states it: the import stops there.
  EXPECT_EQ(Erro("S1210.ini", {"[evtPagto]", "[infoPgto01]", "TpPgto=4"}),
            "S1210.ini, linha 3, seção [infoPgto01], chave TpPgto, valor \"4\": o tipo de pagamento 4 não pode ser "
            "enviado por este programa (aceitos: 1, 2, 3, 5, 6, 7, 9)");
}

// Values handed on by a closed group open nothing: the file may end after it.
TEST_F(Grupos, HandedOnValuesDoNotOpenAGroup) {
  EXPECT_EQ(Erro("S1210.ini", {"[evtPagto]", "[detRubrFer01101]", "codRubr=1", "vrRubr=1"}), "");
  EXPECT_EQ(Erro("S1210.ini", {"[evtPagto]", "[retPgtoTot0100101]", "codRubr=1", "ideTabRubr=T", "vrRubr=1"}), "");
}

// The adders of the payment record store the index as the entry's own code, whatever is passed.
TEST(RegistrosPeriodicos, PaymentAddersReturnAndStoreTheIndex) {
  TS1210 r;
  EXPECT_EQ(r.AdicionarinfoPgto("x", "01/01/2024", "0", "1"), 0);
  EXPECT_EQ(r.AdicionarinfoPgto("y", "", "", ""), 1);
  EXPECT_EQ(r.AdicionarinfoPgto("", "", "", ""), 2);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.ListainfoPgto[i]->codinfoPgto, std::to_string(i));
  EXPECT_EQ(r.AdicionardetPgtoFl("9", "4", "a", "b", "c", "d", "e"), 0);
  EXPECT_EQ(r.ListadetPgtoFl[0]->coddetPgtoFl, "0");
  EXPECT_EQ(r.ListadetPgtoFl[0]->codinfoPgto, "4");
  EXPECT_EQ(r.AdicionarpenAlim02("R", "c", "d", "n", "v"), 0);
  EXPECT_EQ(r.ListapenAlim02[0]->CodigoRubrFer, "R");
  EXPECT_EQ(r.infoPgto, nullptr);
}

TEST(RegistrosPeriodicos, BenefitItemsKeepTheirSixFieldsInOrder) {
  auto r = std::make_unique<TS1207>();
  EXPECT_EQ(r->ListaItemRPPS.Count(), 0);
  r->AdicionarItemRPPS("1", "3132", "1", "R1", "E07", "110.53");
  r->AdicionarItemRPPS("2", "", "", "", "", "");
  ASSERT_EQ(r->ListaItemRPPS.Count(), 2);
  const TItemRPPS& i = *r->ListaItemRPPS[0];
  EXPECT_EQ(i.dmDevtpBenef + "|" + i.dmDevnrBenefic + "|" + i.dmDevideDmDev + "|" + i.dmDevitensCodRubr + "|" +
                i.dmDevitensideTabRubr + "|" + i.dmDevitensvrRubr,
            "1|3132|1|R1|E07|110.53");
  EXPECT_EQ(r->ListaItemRPPS[1]->dmDevtpBenef, "2");
  r.reset();  // the items go with the record (the sanitizer checks nothing leaks)
}

}  // namespace
