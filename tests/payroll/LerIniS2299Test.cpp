// The reader of "S2299.ini" on the payroll's own export (Windows-1252, CR LF).
#include <gtest/gtest.h>

#include "payroll/records/US2299.h"
#include "tests/payroll/NaoPeriodicosTestSupport.h"

namespace {

using folhatest::Fixture;

class LeituraS2299 : public folhatest::LeitorTeste {
protected:
  std::string Um(const std::string& texto) { return Ini("S2299.ini", "[evTdeslig]\nsequencial=1\n" + texto); }
  const TS2299& R(size_t i = 0) { return *folha.VetorTS2299.at(i); }
};

TEST_F(LeituraS2299, EveryPropertyHoldsItsKeysValueAfterItsTreatment) {
  ASSERT_EQ(folha.LerIniS2299(Fixture("S2299.ini")), 2);
  using T = TS2299;
  const struct {
    size_t registro;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {0, &T::sequencial, "21"},
      {0, &T::indRetif, "1"},
      {0, &T::nrRecibo, "1.9.000"},
      {0, &T::tpAmb, "2"},
      {0, &T::procEmi, "1"},
      {0, &T::verProc, "Folha 3.2"},
      {0, &T::tpInsc, "1"},
      {0, &T::nrInsc, "12345678"},
      {0, &T::cpfTrab, "52998224725"},
      {0, &T::nisTrab, "12345678901"},
      {0, &T::matricula, "MAT 10"},
      {0, &T::mtvDeslig, "02"},
      {0, &T::dtDeslig, "31/01/2020"},
      {0, &T::indPagtoAPI, "0"},
      {0, &T::dtProjFimAPI, "01/03/2020"},
      {0, &T::pensAlim, "1"},
      {0, &T::percAliment, "10,5"},
      {0, &T::vrAlim, "300,00"},
      {0, &T::nrCertObito, "CO1"},
      {0, &T::nrProcTrab, "PT1"},
      {0, &T::indCumprParc, "1"},
      {0, &T::observacao, "[Demissão de João]"},
      {0, &T::cnpjEmpSucessora, "11222333000181"},
      {0, &T::cpfSubstituto, "11144477735"},
      {0, &T::transfTitdtNascto, "01/02/1980"},
      {0, &T::qtdDiasInterm, ""},
      {0, &T::cnpjSucessora, ""},
      {0, &T::dtFimQuar, ""},
      {1, &T::sequencial, "22"},
      {1, &T::cpfTrab, "22233366638"},
      {1, &T::dtDeslig, "28/02/2020"},
      {1, &T::observacao, "Conceição"},
      {1, &T::indRetif, ""},
      {1, &T::matricula, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(R(c.registro).*c.propriedade, c.esperado) << c.esperado;
  EXPECT_TRUE(janela.Log.empty()) << janela.Log.front();

  const TS2299& r = R(0);
  ASSERT_EQ(r.ListadmDev.size(), 2u);
  EXPECT_EQ(r.ListadmDev[1]->ideDmDev, "DM2");
  ASSERT_EQ(r.ListaideEstabLot.size(), 2u);
  EXPECT_EQ(r.ListaideEstabLot[0]->tpInsc, "0");
  EXPECT_EQ(r.ListaideEstabLot[0]->nrInsc, "11222333000181");
  EXPECT_EQ(r.ListaideEstabLot[0]->codLotacao, "LOT1");
  EXPECT_EQ(r.ListaideEstabLot[1]->tpInsc, "3");
  ASSERT_EQ(r.ListadetVerbas.size(), 2u);
  const TSdetVerbas& v = *r.ListadetVerbas[0];
  EXPECT_EQ(v.codRubr + "|" + v.ideTabRubr + "|" + v.qtdRubr + "|" + v.fatorRubr + "|" + v.vrUnit + "|" + v.vrRubr,
            "R001|TAB1|1,5|2|10,00|15,00");
  EXPECT_EQ(r.ListadetVerbas[1]->vrUnit, "1.234,5,6");  // amounts are the builder's to read
  ASSERT_EQ(r.ListainfoAgNocivo.size(), 3u);
  EXPECT_EQ(r.ListainfoAgNocivo[0]->grauExp, "0");
  EXPECT_EQ(r.ListainfoAgNocivo[1]->grauExp, "3");
  EXPECT_EQ(r.ListainfoAgNocivo[2]->grauExp, "1");
  EXPECT_EQ(r.dmDev, nullptr);
  EXPECT_EQ(r.ideEstabLot, nullptr);
  EXPECT_EQ(r.detVerbas, nullptr);
  EXPECT_EQ(r.infoAgNocivo, nullptr);
  // The second termination's groups start again from the first number.
  ASSERT_EQ(R(1).ListadmDev.size(), 1u);
  ASSERT_EQ(R(1).ListaideEstabLot.size(), 1u);
  EXPECT_EQ(R(1).ListaideEstabLot[0]->tpInsc, "");
  ASSERT_EQ(R(1).ListadetVerbas.size(), 1u);
  EXPECT_EQ(R(1).ListadetVerbas[0]->vrRubr, "5,00");
  EXPECT_TRUE(R(1).ListainfoAgNocivo.empty());
}

TEST_F(LeituraS2299, FlagsAndCodes) {
  using T = TS2299;
  const struct {
    const char* texto;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {"[ideEvento]\nindRetif=   ", &T::indRetif, ""},
      {"[ideEvento]\nindRetif=1", &T::indRetif, "0"},
      {"[ideEvento]\nindRetif=02", &T::indRetif, "1"},
      {"[infoDeslig]\nindPagtoAPI=N", &T::indPagtoAPI, "1"},
      {"[infoDeslig]\nindPagtoAPI=  ", &T::indPagtoAPI, ""},
      {"[infoDeslig]\npensAlim=1", &T::pensAlim, "0"},
      // An empty indicator states nothing: it stays empty, for the builder to refuse.
      {"[infoDeslig]\npensAlim=", &T::pensAlim, ""},
      {"[infoDeslig]\npensAlim=  ", &T::pensAlim, ""},
      {"[infoDeslig]\npensAlim=4", &T::pensAlim, "3"},
      {"[infoDeslig]\ndtDeslig=31/02/2020", &T::dtDeslig, "31/02/2020"},
      {"[infoDeslig]\nmtvDeslig=   ", &T::mtvDeslig, ""},
      // Outside the lists, as the table says.
      {"[ideEvento]\nindRetif=3", &T::indRetif, "3"},
      {"[infoDeslig]\nindPagtoAPI=X", &T::indPagtoAPI, "X"},
      {"[infoDeslig]\nindPagtoAPI=s", &T::indPagtoAPI, "0"},
      {"[infoDeslig]\npensAlim=5", &T::pensAlim, "4"},
  };
  for (const auto& c : casos) {
    ASSERT_EQ(folha.LerIniS2299(Um(c.texto)), 1) << c.texto;
    EXPECT_EQ(R().*c.propriedade, c.esperado) << c.texto;
  }
}

// An alimony indicator or an establishment's inscription kind outside the file's list would be sent
// as "no alimony" or a CNPJ: the import stops naming file, line, section, key and value. An empty
// establishment kind stays empty, for the builder to refuse.
TEST_F(LeituraS2299, CodesThatWouldBeSentAsAnotherFactAreImportErrors) {
  const struct {
    const char* texto;
    const char* nomeado;
  } casos[] = {
      {"[infoDeslig]\npensAlim=0",
       "S2299.ini, linha 4, seção [infoDeslig], chave pensAlim, valor \"0\": '0' não é um indicativo de pensão "
       "alimentícia (aceitos: 1 a 5)"},
      {"[infoDeslig]\npensAlim=6", "chave pensAlim, valor \"6\""},
      {"[infoDeslig]\npensAlim=x", "chave pensAlim, valor \"x\""},
      {"[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ntpInsc=9\nnrInsc=1\ncodLotacao=L\n",
       "S2299.ini, linha 6, seção [ideEstabLot0101], chave tpInsc, valor \"9\": '9' não é um tipo de inscrição do "
       "estabelecimento (aceitos: 1 a 4)"},
      {"[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ntpInsc=0\nnrInsc=1\ncodLotacao=L\n", "chave tpInsc, valor \"0\""},
  };
  for (const auto& c : casos) {
    const std::string erro = Erro([&] { folha.LerIniS2299(Um(c.texto)); });
    EXPECT_NE(erro.find(c.nomeado), std::string::npos) << c.texto << ": " << erro;
  }
  ASSERT_EQ(folha.LerIniS2299(Um("[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ntpInsc= \nnrInsc=1\ncodLotacao=L\n")), 1);
  ASSERT_EQ(R().ListaideEstabLot.size(), 1u);
  EXPECT_EQ(R().ListaideEstabLot[0]->tpInsc, "");
}

TEST_F(LeituraS2299, StatementsEstablishmentsAndRubricLines) {
  // A rubric line of "vrUnit" and an empty "vrRubr" is added (the builder refuses it). Each group is
  // linked to the parent its section names, wherever it stands.
  ASSERT_EQ(folha.LerIniS2299(Um("[dmDev01]\nideDmDev=A\n[dmDev02]\nideDmDev=B\n"
                                 "[detVerbas0201001]\nvrUnit=3\nvrRubr=\n[ideEstabLot0201]\ncodLotacao=L21\n"
                                 "[ideEstabLot0202]\ncodLotacao=L22\n[infoAgNocivo0202]\ngrauExp=2\n"
                                 "[detVerbas0201002]\nvrRubr=2\n")),
            1);
  ASSERT_EQ(R().ListadmDev.size(), 2u);
  EXPECT_EQ(R().ListadmDev[1]->ideDmDev, "B");
  ASSERT_EQ(R().ListaideEstabLot.size(), 2u);
  for (const auto& e : R().ListaideEstabLot) EXPECT_EQ(e->dmDev, R().ListadmDev[1].get());
  ASSERT_EQ(R().ListadetVerbas.size(), 2u);
  EXPECT_EQ(R().ListadetVerbas[0]->vrUnit, "3");
  EXPECT_EQ(R().ListadetVerbas[0]->vrRubr, "");
  for (const auto& v : R().ListadetVerbas) EXPECT_EQ(v->ideEstabLot, R().ListaideEstabLot[0].get());
  ASSERT_EQ(R().ListainfoAgNocivo.size(), 1u);
  EXPECT_EQ(R().ListainfoAgNocivo[0]->ideEstabLot, R().ListaideEstabLot[1].get());
  EXPECT_TRUE(janela.Log.empty());
  // A statement left blank (a template section) with nothing under it adds no entry, with a
  // memoLog line; the statements after it are read.
  janela.Log.clear();
  ASSERT_EQ(folha.LerIniS2299(Um("[dmDev01]\nideDmDev=\n[dmDev02]\nideDmDev=B\n[dmDev03]\nideDmDev= \n")), 1);
  ASSERT_EQ(R().ListadmDev.size(), 1u);
  EXPECT_EQ(R().ListadmDev[0]->ideDmDev, "B");
  EXPECT_EQ(janela.Log, (std::vector<std::string>{
                            "S2299.ini, linha 4: demonstrativo sem ideDmDev não incluído em [dmDev01]: ideDmDev=",
                            "S2299.ini, linha 8: demonstrativo sem ideDmDev não incluído em [dmDev03]: ideDmDev= "}));
  // One with an establishment under it stops the import naming both sections and the key.
  const std::string erro = Erro([&] {
    folha.LerIniS2299(Um("[dmDev01]\nideDmDev=\n[ideEstabLot0101]\ntpInsc=1\nnrInsc=1\ncodLotacao=L\n"));
  });
  EXPECT_NE(erro.find("S2299.ini, linha 5, registro 1: o estabelecimento [ideEstabLot0101] é do demonstrativo "
                      "[dmDev01], que não foi incluído (chave ideDmDev sem valor)"),
            std::string::npos)
      << erro;
}

TEST_F(LeituraS2299, GroupCodesOutsideTheListsAndBrokenGroups) {
  // An establishment type 4 gives "3", an exposure degree 5 stays as read.
  ASSERT_EQ(folha.LerIniS2299(Um("[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ntpInsc=4\nnrInsc=1\ncodLotacao=L\n[infoAgNocivo0101]\ngrauExp=5\n")), 1);
  ASSERT_EQ(R().ListaideEstabLot.size(), 1u);
  EXPECT_EQ(R().ListaideEstabLot[0]->tpInsc, "3");
  ASSERT_EQ(R().ListainfoAgNocivo.size(), 1u);
  EXPECT_EQ(R().ListainfoAgNocivo[0]->grauExp, "5");

  // A statement out of sequence and groups cut before their closing key add nothing; one memoLog
  // line each, and the file goes on.
  const struct {
    const char* texto;
    size_t dmDev, estab, verbas;
    std::string log;
  } casos[] = {
      {"[dmDev01]\nideDmDev=A\n[dmDev03]\nideDmDev=C\n", 1, 0, 0,
       "S2299.ini, linha 5: seção fora de sequência ignorada (esperada [DMDEV02]): [dmDev03]"},
      {"[ideEstabLot0101]\ntpInsc=1\nnrInsc=2\n", 0, 0, 0,
       "S2299.ini, linha 4: grupo sem a chave codLotacao (terminou no fim do arquivo) ignorado; seus valores foram "
       "descartados: [ideEstabLot0101]"},
      {"[dmDev01]\nideDmDev=A\n[ideEstabLot0102]\ncodLotacao=L\n", 1, 0, 0,
       "S2299.ini, linha 5: seção fora de sequência ignorada (esperada [IDEESTABLOT0101]): [ideEstabLot0102]"},
  };
  for (const auto& c : casos) {
    janela.Log.clear();
    folha.LerIniS2299(Um(c.texto));
    EXPECT_EQ(R().ListadmDev.size(), c.dmDev) << c.texto;
    EXPECT_EQ(R().ListaideEstabLot.size(), c.estab) << c.texto;
    EXPECT_EQ(R().ListadetVerbas.size(), c.verbas) << c.texto;
    EXPECT_EQ(janela.Log, std::vector<std::string>{c.log}) << c.texto;
  }
}

// Every statement has its establishments: one left without any while a later statement's are
// numbered as the payroll writes them (the first statement's digits) cannot be told whose they are.
TEST_F(LeituraS2299, AStatementLeftWithoutEstablishmentsBeforeAnothersIsAnImportError) {
  const std::string erro = Erro([&] {
    folha.LerIniS2299(Um("[dmDev01]\nideDmDev=A\n[dmDev02]\nideDmDev=B\n[ideEstabLot0101]\ntpInsc=1\nnrInsc=1\n"
                         "codLotacao=L\n"));
  });
  EXPECT_NE(erro.find("registro 1: [dmDev01] terminou sem nenhuma seção [ideEstabLot...] e [ideEstabLot0101], depois "
                      "de [dmDev02]"),
            std::string::npos)
      << erro;
  // Numbered by their statement, they are its own.
  ASSERT_EQ(folha.LerIniS2299(Um("[dmDev01]\nideDmDev=A\n[dmDev02]\nideDmDev=B\n[ideEstabLot0201]\ntpInsc=1\n"
                                 "nrInsc=1\ncodLotacao=L\n")),
            1);
  ASSERT_EQ(R().ListaideEstabLot.size(), 1u);
  EXPECT_EQ(R().ListaideEstabLot[0]->dmDev, R().ListadmDev[1].get());
}

TEST_F(LeituraS2299, ChildrenOfAParentTheRecordLacksAreImportErrors) {
  // A group placed under the statement or establishment its section names cannot be placed when the
  // record has no such parent: its amounts are never dropped without a word.
  const struct {
    const char* texto;
    const char* nomeado;
  } casos[] = {
      {"[ideEstabLot0201]\ncodLotacao=L\n",
       "registro 1: o estabelecimento [ideEstabLot0201] é do demonstrativo [dmDev02], que o registro não tem"},
      {"[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ncodLotacao=L\n[detVerbas0102001]\nvrRubr=1\n",
       "registro 1: a verba [detVerbas0102001] é do estabelecimento [ideEstabLot0102], que o registro não tem"},
      {"[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ncodLotacao=\n[infoAgNocivo0101]\ngrauExp=1\n",
       "a exposição [infoAgNocivo0101] é do estabelecimento [ideEstabLot0101], que não foi incluído"},
      {"[infoAgNocivo020]\n", "seção [infoAgNocivo020] não suportada"},
      // A rubric line is an amount: never dropped.
      {"[detVerbas0101001]\ncodRubr=1\n[evTdeslig]\n",
       "seção [detVerbas0101001]: grupo sem a chave vrRubr (terminou na linha 5); seus valores não podem ser deixados "
       "de fora"},
      {"[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ncodLotacao=L\n[detVerbas0101001]\nvrRubr=1\n[detVerbas0101001]\n"
       "vrRubr=2\n",
       "seção [detVerbas0101001] fora de sequência; a esperada é [detVerbas0101002]"},
      {"[dmDev01]\nideDmDev=A\n[ideEstabLot0101]\ncodLotacao=L\n[detVerbas0101003]\nvrRubr=1\n",
       "seção [detVerbas0101003] fora de sequência; a esperada é [detVerbas0101001]"},
  };
  for (const auto& c : casos) {
    const std::string erro = Erro([&] { folha.LerIniS2299(Um(c.texto)); });
    EXPECT_NE(erro.find("S2299.ini"), std::string::npos) << erro;
    EXPECT_NE(erro.find(c.nomeado), std::string::npos) << c.texto << ": " << erro;
  }
}

}  // namespace
