// The S-1200 builder: numbering, the worker's groups, the category and CAEPF lookups in the payroll
// tables, the nesting of statements, establishments, remunerations and pay items by the parent each
// group follows in the file, and the error path.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1200.h"
#include "payroll/records/US1200.h"
#include "platform/Formatting.h"
#include "platform/SysUtils.h"
#include "tests/payroll/RemuneracaoTestSupport.h"
#include "tests/payroll/LinhasTestSupport.h"

namespace {

using L = std::vector<std::string>;

// The head of a worker's block.
L CabecalhoS1200(const std::string& cpf) {
  return {"[evtRemun]", "sequencial=9", "[ideEvento]", "indRetif=1", "indApuracao=1", "perApur=2024/01",
          "[ideTrabalhador]", "CpfTrab=" + cpf};
}

// One statement (dmDev n) with one establishment, one remuneration and one pay item; the sections
// carry the numbers the payroll writes for the n-th statement of a worker with one establishment
// and remuneration each (the establishment the first of statement n).
L Demonstrativo(int n, const std::string& codCateg, const std::string& vrRubr = "3000.00") {
  const std::string s = std::to_string(n);
  return {"[dmDev0" + s + "]",     "ideDmDev=DM" + s,          "codCateg=" + codCateg,
          "[ideEstabLot0" + s + "001]", "tpInsc=1",           "nrInsc=12345678000190",
          "codLotacao=LOT0" + s,  "qtdDiasAv=3",               "[remunPerApur01001" + s + "]",
          "matricula=MAT0" + s,   "indSimples=2",              "[itensRemun010011001]",
          "codRubr=100" + s,      "ideTabRubr=TAB01",          "qtdRubr=30",
          "fatorRubr=1.5",        "vrUnit=100.00",             "vrRubr=" + vrRubr};
}

class ConstrucaoS1200 : public folhatest::FolhaComBanco {
protected:
  ConstrucaoS1200() { janela.SetMarcado("cbS1200", true); }

  TS1200Collection& Lista() { return *janela.Componente().Eventos()->Periodicos()->S1200(); }
  TEvtRemun& Evento(int i) { return *Lista()[i]->evtRemun(); }
  TS1200& Registro(int i) { return *folha.VetorTS1200[static_cast<size_t>(i)]; }
  // Builds through the dispatcher; the number of events.
  int Gerar() {
    folha.GerarEventosSelecionados();
    return Lista().Count();
  }
};

TEST_F(ConstrucaoS1200, OnlyWorkersWithPayItemsGiveEventsNumberedFromZero) {
  ASSERT_EQ(Ler("S1200.ini", CabecalhoS1200(folhatest::kCpfComum) + Demonstrativo(1, "101") +
                                 CabecalhoS1200(folhatest::kCpfIntermitente) + L{"[dmDev01]", "ideDmDev=X", "codCateg=101"} +
                                 CabecalhoS1200(folhatest::kCpfInativo) + Demonstrativo(1, "101")),
            3);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    janela.HistoricoPaineis.clear();
    ASSERT_EQ(Gerar(), 2) << Mensagens();
    EXPECT_EQ(Evento(0).Sequencial, 0);
    EXPECT_EQ(Evento(0).Id, "1");
    EXPECT_EQ(Evento(0).ideTrabalhador.cpfTrab, folhatest::kCpfComum);
    EXPECT_EQ(Evento(1).Sequencial, 1);
    EXPECT_EQ(Evento(1).Id, "2");
    EXPECT_EQ(Evento(1).ideTrabalhador.cpfTrab, folhatest::kCpfInativo);
    EXPECT_EQ(Evento(1).ideEvento.VerProc, "1.0");
    // Every record shows its progress, the one without items too.
    std::vector<std::string> paineis;
    for (const auto& [p, t] : janela.HistoricoPaineis)
      if (p == 4) paineis.push_back(t);
    EXPECT_EQ(paineis, (std::vector<std::string>{"S1200.ini: 0 - de - 2", "S1200.ini: 1 - de - 2",
                                                 "S1200.ini: 2 - de - 2"}));
  }
  // The records keep what the reader stored.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Registro(i).sequencial, "9");
    EXPECT_EQ(Registro(i).verProc, "");
  }
  EXPECT_EQ(janela.Compactados, (std::vector<std::string>{"/exp/S1200.ini", "/exp/S1200.ini"}));
  EXPECT_TRUE(janela.Mensagens.empty());
}

TEST_F(ConstrucaoS1200, HeaderAndWorkerGroups) {
  Ler("S1200.ini",
      L{"[evtRemun]", "[ideEvento]", "indRetif=2", "NrRecibo=1.1.0001", "indApuracao=2", "perApur=2024", "ProcEmi=1",
        "VerProc=Folha 3.2", "[ideTrabalhador]", "CpfTrab=529 982 247 25", "NisTrab=12345678901", "[infoMV]",
        "indMV=2", "[remunOutrEmpr01]", "tpInsc=1", "nrInsc=11222333000181", "codCateg=101",
        "vlrRemunOE=1234.56", "[infoComplem]", "nmTrab=José", "DtNascto=01/02/1980", "codCBO=252105",
        "natAtividade=2", "qtdDiasTrab=22", "[sucessaoVinc]", "cnpjEmpregAnt=11222333000181", "matricAnt=M001",
        "dtAdm=03/04/2010", "observacao=Incorporação"} +
          Demonstrativo(1, "101"));
  const struct {
    int empregador;
    tpTpInsc tpInsc;
  } empregadores[] = {{0, tiCNPJ}, {2, tiCPF}, {1, tiCNPJ}, {3, tiCNPJ}};  // 1 and 3 leave the default
  for (const auto& e : empregadores) {
    SCOPED_TRACE(e.empregador);
    janela.SetIndice("cbTEmpregador", e.empregador);
    ASSERT_EQ(Gerar(), 1) << Mensagens();
    TEvtRemun& ev = Evento(0);
    EXPECT_EQ(ev.ideEmpregador.TpInsc, e.tpInsc);
    EXPECT_EQ(ev.ideEmpregador.NrInsc, "12345678000190");
    EXPECT_EQ(ev.ideEvento.ProcEmi, peAplicEmpregador);
    EXPECT_EQ(ev.ideEvento.indRetif, ireRetificacao);
    EXPECT_EQ(ev.ideEvento.NrRecibo, "1.1.0001");
    EXPECT_EQ(ev.ideEvento.IndApuracao, ipaAnual);
    EXPECT_EQ(ev.ideEvento.perApur, "2024");
    EXPECT_EQ(ev.ideEvento.VerProc, "Folha3.2");
    EXPECT_EQ(ev.ideTrabalhador.cpfTrab, "52998224725");
    EXPECT_EQ(ev.ideTrabalhador.nisTrab, "12345678901");
    EXPECT_EQ(ev.ideTrabalhador.infoMV().indMV, imvDescontadaoutras);
    ASSERT_EQ(ev.ideTrabalhador.infoMV().remunOutrEmpr.Count(), 1);
    const TRemunOutrEmprCollectionItem& oe = *ev.ideTrabalhador.infoMV().remunOutrEmpr[0];
    EXPECT_EQ(oe.tpInsc, tiCNPJ);
    EXPECT_EQ(oe.nrInsc, "11222333000181");
    EXPECT_EQ(oe.codCateg, 101);
    EXPECT_EQ(oe.vlrRemunOE, 1234.56);
    const pcesS1200::TInfoComplem& ic = ev.ideTrabalhador.infoComplem();
    EXPECT_EQ(ic.nmTrab, "José");
    EXPECT_EQ(ic.dtNascto, EncodeDate(1980, 2, 1));
    EXPECT_EQ(ic.codCBO, "252105");
    EXPECT_EQ(ic.natAtividade, navUrbano);
    EXPECT_EQ(ic.qtdDiasTrab, 22);
    ASSERT_TRUE(ic.sucessaoVincInst());
    EXPECT_EQ(ev.ideTrabalhador.infoComplem().sucessaoVinc().cnpjEmpregAnt, "11222333000181");
    EXPECT_EQ(ev.ideTrabalhador.infoComplem().sucessaoVinc().matricAnt, "M001");
    EXPECT_EQ(ev.ideTrabalhador.infoComplem().sucessaoVinc().dtAdm, EncodeDate(2010, 4, 3));
    EXPECT_EQ(ev.ideTrabalhador.infoComplem().sucessaoVinc().observacao, "Incorporação");
    // The pay item, with its amounts as read.
    ASSERT_EQ(ev.dmDev.Count(), 1);
    const TRubricaCollectionItem& it = *ev.dmDev[0]->infoPerApur().ideEstabLot[0]->remunPerApur[0]->itensRemun[0];
    EXPECT_EQ(it.codRubr, "1001");
    EXPECT_EQ(it.ideTabRubr, "TAB01");
    EXPECT_EQ(it.qtdRubr, 30);
    EXPECT_EQ(it.fatorRubr, 1.5);
    EXPECT_EQ(it.vrUnit, 100.0);
    EXPECT_EQ(it.vrRubr, 3000.0);
    EXPECT_EQ(it.indApurIR, tiaiNormal);
  }
}

// The worker's category: the active FPFUC001 row of the employee that FPFUC002 finds by CPF; only
// category "111" declares 30 days of intermittent work.
TEST_F(ConstrucaoS1200, IntermittentWorkFromThePayrollCategory) {
  const struct {
    const char* cpf;
    int interm;
    const char* sql;  // the last text of qryCategTrab
  } casos[] = {
      {folhatest::kCpfIntermitente, 1, " SELECT * FROM FPFUC001 WHERE SITFUN = 'A' AND CODIGO = '000002'"},
      {folhatest::kCpfComum, 0, " SELECT * FROM FPFUC001 WHERE SITFUN = 'A' AND CODIGO = '000001'"},
      // Dismissed: no active row, so no category (its code "111" is no category).
      {folhatest::kCpfInativo, 0, " SELECT * FROM FPFUC001 WHERE SITFUN = 'A' AND CODIGO = '111'"},
      {folhatest::kCpfSemCadastro, 0, "SELECT * FROM FPFUC002 WHERE CPF = '86288366757'"},
      {"", 0, ""},  // no CPF: no lookup
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cpf);
    Ler("S1200.ini", CabecalhoS1200(c.cpf) + Demonstrativo(1, "101"));
    folha.Banco.qryCategTrab.SetSQL("");
    ASSERT_EQ(Gerar(), 1) << Mensagens();
    TEvtRemun& ev = Evento(0);
    EXPECT_EQ(ev.ideTrabalhador.infoIntermInst() ? ev.ideTrabalhador.infoInterm().Count() : 0, c.interm);
    if (c.interm) {
      EXPECT_EQ(ev.ideTrabalhador.infoInterm()[0]->qtdDiasInterm, 30);
    }
    EXPECT_EQ(folha.Banco.qryCategTrab.SQL(), c.sql);
  }
}

// A company with a CAEPF in FPTABEMP declares it for every establishment, in place of the file's.
TEST_F(ConstrucaoS1200, EstablishmentsOfACompanyWithACaepf) {
  Ler("S1200.ini", CabecalhoS1200(folhatest::kCpfComum) + Demonstrativo(1, "101") + Demonstrativo(2, "101"));
  for (const char* empresa : {"0002", "0001"}) {
    SCOPED_TRACE(empresa);
    janela.SetTexto("edCodEmpresa", empresa);
    ASSERT_EQ(Gerar(), 1) << Mensagens();
    EXPECT_EQ(folha.Banco.qryCAEPF.SQL(), std::string(" SELECT CGCANT FROM FPTABEMP WHERE CODIGO = '") + empresa + "'");
    TEvtRemun& ev = Evento(0);
    ASSERT_EQ(ev.dmDev.Count(), 2);
    for (int d = 0; d < 2; ++d) {
      ASSERT_EQ(ev.dmDev[d]->infoPerApur().ideEstabLot.Count(), 1);
      const TIdeEstabLotCollectionItemS1200& e = *ev.dmDev[d]->infoPerApur().ideEstabLot[0];
      const bool caepf = std::string(empresa) == "0002";
      EXPECT_EQ(e.tpInsc, caepf ? tiCAEPF : tiCNPJ);
      EXPECT_EQ(e.nrInsc, caepf ? "123456789012" : "12345678000190");
      EXPECT_EQ(e.codLotacao, caepf ? "123456789012" : "LOT0" + std::to_string(d + 1));
      EXPECT_EQ(e.qtdDiasAv, 3);
    }
  }
}

// The category of each statement (its own: an empty one is refused, see kErrosS1200) decides the
// registration and the harmful agents of its remunerations.
TEST_F(ConstrucaoS1200, CategoryOfEachStatement) {
  const struct {
    const char* primeira;
    const char* segunda;
    bool matricula[2];
    bool agente[2];
  } casos[] = {
      {"721", "722", {false, true}, {false, false}},
      {"722", "721", {true, false}, {false, false}},
      {"901", "101", {false, true}, {false, true}},
      {"101", "901", {true, false}, {true, false}},
      {"101", "101", {true, true}, {true, true}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.primeira) + "/" + c.segunda);
    Ler("S1200.ini", CabecalhoS1200(folhatest::kCpfComum) + Demonstrativo(1, c.primeira) +
                         L{"[infoAgNocivo010011]", "grauExp=2"} + Demonstrativo(2, c.segunda) +
                         L{"[infoAgNocivo010011]", "grauExp=3"});
    ASSERT_EQ(Registro(0).ListainfoAgNocivo.Count(), 2);
    ASSERT_EQ(Gerar(), 1) << Mensagens();
    TEvtRemun& ev = Evento(0);
    ASSERT_EQ(ev.dmDev.Count(), 2);
    for (int d = 0; d < 2; ++d) {
      SCOPED_TRACE(d);
      TRemunPer1200CollectionItem& r = *ev.dmDev[d]->infoPerApur().ideEstabLot[0]->remunPerApur[0];
      EXPECT_EQ(r.matricula, c.matricula[d] ? "MAT0" + std::to_string(d + 1) : "");
      EXPECT_EQ(r.infoAgNocivoInst(), c.agente[d]);
      if (c.agente[d]) {
        EXPECT_EQ(r.infoAgNocivo().grauExp, d == 0 ? ge2 : ge3);
      }
    }
    EXPECT_EQ(ev.dmDev[0]->codCateg, std::stoi(c.primeira));
    EXPECT_EQ(ev.dmDev[1]->codCateg, std::stoi(c.segunda));
  }
}

TEST_F(ConstrucaoS1200, CheckBox1LeavesTheSimplesIndicatorOut) {
  Ler("S1200.ini", CabecalhoS1200(folhatest::kCpfComum) + Demonstrativo(1, "101"));
  for (bool marcado : {false, true}) {
    janela.SetMarcado("CheckBox1", marcado);
    ASSERT_EQ(Gerar(), 1) << Mensagens();
    EXPECT_EQ(Evento(0).dmDev[0]->infoPerApur().ideEstabLot[0]->remunPerApur[0]->indSimples,
              marcado ? idsNenhum : idsIntegralmente);
  }
}

// Two statements, the first with two establishments (two remunerations under the first): every
// establishment lands under the statement its section names, every other group under the parent it
// follows in the file, once; the intermittent-work calls go under every statement and every
// remuneration.
TEST_F(ConstrucaoS1200, EachGroupGoesOnceUnderTheParentItFollows) {
  Ler("S1200.ini",
      CabecalhoS1200(folhatest::kCpfComum) +
          L{"[dmDev01]",           "ideDmDev=D1",        "codCateg=101",         "[ideEstabLot01001]",
            "tpInsc=1", "codLotacao=E1", "qtdDiasAv=",         "[remunPerApur010011]", "matricula=R1",
            "indSimples=2",        "[itensRemun010011001]", "vrRubr=1",          "[itensRemun010011002]",
            "vrRubr=2",            "[remunPerApur010012]", "matricula=R2",       "indSimples=2",
            "[itensRemun010011001]", "vrRubr=3",         "[ideEstabLot01002]",   "tpInsc=1", "codLotacao=E2",
            "qtdDiasAv=",          "[remunPerApur010013]", "matricula=R3",       "indSimples=2",
            "[itensRemun010011001]", "vrRubr=4",         "[dmDev02]",            "ideDmDev=D2",
            "codCateg=101",        "[ideEstabLot02001]", "tpInsc=1", "codLotacao=E3", "qtdDiasAv=",
            "[remunPerApur010014]", "matricula=R4",      "indSimples=2",         "[itensRemun010011001]",
            "vrRubr=5.55",         "[InfoTrabInterm00101]", "codConv=A"});
  Registro(0).AdicionarinfoTrabInterm("B");
  ASSERT_EQ(Gerar(), 1) << Mensagens();
  TEvtRemun& ev = Evento(0);
  // statement / establishment / remuneration with its items' amounts
  std::string arvore;
  for (TDMDevCollectionItemS1200* d : ev.dmDev) {
    arvore += d->ideDmDev + "{";
    for (TIdeEstabLotCollectionItemS1200* e : d->infoPerApur().ideEstabLot) {
      arvore += e->codLotacao + "{";
      for (TRemunPer1200CollectionItem* r : e->remunPerApur) {
        arvore += r->matricula + ":";
        for (TRubricaCollectionItem* i : r->itensRemun) arvore += FloatToStr(i->vrRubr) + " ";
        ASSERT_EQ(r->infoTrabInterm.Count(), 2);
      }
      arvore += "}";
    }
    arvore += "}";
    ASSERT_EQ(d->infoTrabInterm.Count(), 2);
    EXPECT_EQ(d->infoTrabInterm[0]->codConv + d->infoTrabInterm[1]->codConv, "AB");
  }
  EXPECT_EQ(arvore, "D1{E1{R1:1 2 R2:3 }E2{R3:4 }}D2{E3{R4:5,55 }}");
}

// Each case changes one value of a worker read from a valid file; the builder must report it by
// its error path, naming record, field and value, and keep no event of the failing record.
struct CasoErroS1200 {
  const char* nome;
  std::function<void(TS1200&)> estragar;
  const char* erro;
};

void PrintTo(const CasoErroS1200& c, std::ostream* os) { *os << c.nome; }

const CasoErroS1200 kErrosS1200[] = {
    {"AmountWithThousandsSeparator", [](TS1200& r) { r.ListaremunOutrEmpr[0]->vlrRemunOE = "1,234.56"; },
     "campo vlrRemunOE, valor \"1,234.56\""},
    {"BirthDateNotADate", [](TS1200& r) { r.ListainfoComplem[0]->dtNascto = "31/02/1980"; },
     "campo dtNascto, valor \"31/02/1980\""},
    {"AdmissionDateNotADate", [](TS1200& r) { r.ListaSucessaoVinc[0]->dtAdm = "2010-04-03"; },
     "campo dtAdm, valor \"2010-04-03\""},
    {"MultipleEmploymentOutOfRange", [](TS1200& r) { r.indMV = "5"; }, "campo indMV, valor \"5\""},
    {"ActivityOutOfRange", [](TS1200& r) { r.ListainfoComplem[0]->natAtividade = "3"; },
     "campo natAtividade, valor \"3\""},
    {"ExposureOutOfRange",
     [](TS1200& r) {
       r.AdicionarinfoAgNocivo("7");
       r.ListainfoAgNocivo[r.ListainfoAgNocivo.Count() - 1]->remunPerApur = r.ListaremunPerApur[0];
     },
     "campo grauExp, valor \"7\""},
    {"PayItemAmountUnreadable", [](TS1200& r) { r.ListaitensRemun[0]->vrRubr = "3.000,00"; },
     "campo vrRubr, valor \"3.000,00\""},
    {"CategoryNotANumber", [](TS1200& r) { r.ListadmDev[0]->codCateg = "1O1"; }, "campo dmDev codCateg, valor \"1O1\""},
    // What the layout requires is never written as 0: the first statement's category, and the
    // category and remuneration at another employer.
    {"FirstStatementWithoutCategory", [](TS1200& r) { r.ListadmDev[0]->codCateg = ""; },
     "campo dmDev codCateg, valor \"\": categoria do demonstrativo não informada (demonstrativo 1, dmDev)"},
    // A later statement states its own: never the one of the statement before it.
    {"SecondStatementWithoutCategory", [](TS1200& r) { r.AdicionarDmDev("D2", ""); },
     "campo dmDev codCateg, valor \"\": categoria do demonstrativo não informada (demonstrativo 2, dmDev)"},
    {"StatementCategoryZero", [](TS1200& r) { r.ListadmDev[0]->codCateg = "000"; },
     "campo dmDev codCateg, valor \"000\": categoria do demonstrativo não informada (demonstrativo 1, dmDev)"},
    {"SuccessionWithoutFormerEmployer", [](TS1200& r) { r.ListaSucessaoVinc[0]->cnpjEmpregAnt = ""; },
     "campo cnpjEmpregAnt, valor \"\": inscrição do empregador anterior (sucessaoVinc) não informada"},
    {"OtherEmployerWithoutCategory", [](TS1200& r) { r.ListaremunOutrEmpr[0]->codCateg = ""; },
     "campo remunOutrEmpr codCateg, valor \"\": categoria no outro empregador não informada"},
    {"OtherEmployerWithoutRemuneration", [](TS1200& r) { r.ListaremunOutrEmpr[0]->vlrRemunOE = ""; },
     "campo vlrRemunOE, valor \"\": remuneração no outro empregador não informada"},
    // A second statement: the establishment that came before any statement belongs to neither.
    {"EstablishmentBeforeAnyOfTwoStatements",
     [](TS1200& r) {
       r.AdicionarDmDev("D2", "101");
       r.ListaideEstabLot[0]->dmDev = nullptr;
     },
     "grupo ideEstabLot 1 sem dmDev antes dele no arquivo (o registro tem 2 grupos dmDev)"},
    {"PayItemsWithoutRemuneration",
     [](TS1200& r) {
       for (TSitensRemun* i : r.ListaitensRemun) i->remunPerApur = nullptr;
       r.ListaremunPerApur.Clear();
     },
     "grupo itensRemun 1 sem remunPerApur antes dele no arquivo (o registro não tem remunPerApur)"},
};

class ErrosS1200 : public ConstrucaoS1200, public ::testing::WithParamInterface<CasoErroS1200> {};

TEST_P(ErrosS1200, ReportedAndTheOtherRecordsStay) {
  const L completo = L{"[infoMV]", "indMV=1", "[remunOutrEmpr01]", "tpInsc=1", "nrInsc=11222333000181",
                       "codCateg=101", "vlrRemunOE=10", "[infoComplem]", "nmTrab=Ana", "DtNascto=01/02/1980",
                       "codCBO=1", "natAtividade=1", "qtdDiasTrab=1", "[sucessaoVinc]", "cnpjEmpregAnt=1",
                       "matricAnt=1", "dtAdm=01/01/2020", "observacao=x"} +
                     Demonstrativo(1, "101");
  ASSERT_EQ(Ler("S1200.ini", CabecalhoS1200(folhatest::kCpfComum) + completo + CabecalhoS1200(folhatest::kCpfInativo) +
                                 completo + CabecalhoS1200(folhatest::kCpfIntermitente) + completo),
            3);
  GetParam().estragar(Registro(1));
  ASSERT_EQ(Gerar(), 1);  // the run stops at the failing record; the one before stays
  EXPECT_EQ(Evento(0).ideTrabalhador.cpfTrab, folhatest::kCpfComum);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1200.ini: GerarS1200, registro 2: ", 0), 0u) << janela.Mensagens[0];
  EXPECT_NE(janela.Mensagens[0].find(GetParam().erro), std::string::npos) << janela.Mensagens[0];
  const std::vector<std::string> arquivos = TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados"));
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].rfind("Gerar S1200_", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(S1200, ErrosS1200, ::testing::ValuesIn(kErrosS1200),
                         [](const ::testing::TestParamInfo<CasoErroS1200>& i) { return std::string(i.param.nome); });

TEST_F(ConstrucaoS1200, AFailingTableLookupTakesTheErrorPath) {
  Ler("S1200.ini", CabecalhoS1200(folhatest::kCpfComum) + Demonstrativo(1, "101"));
  folha.Banco.adTabelas.Close();
  EXPECT_EQ(Gerar(), 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1200.ini: GerarS1200, registro 1: ", 0), 0u) << janela.Mensagens[0];
}

}  // namespace
