// The S-1020, S-1030, S-1040, S-1050, S-1060, S-1070 and S-1299 builders through the generate road:
// a payroll folder read by the import, the dispatcher, the progress and file entries, the error
// path of each builder, a second run, and the events written, signed (xmlsec1 accepts them) and
// validated against the official schema of the layout.
#include <gtest/gtest.h>

#include <regex>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1020.h"
#include "esocial/events/pcesS1030.h"
#include "esocial/events/pcesS1040.h"
#include "esocial/events/pcesS1050.h"
#include "esocial/events/pcesS1060.h"
#include "esocial/events/pcesS1070.h"
#include "esocial/events/pcesS1299.h"
#include "payroll/records/US1020.h"
#include "payroll/records/US1030.h"
#include "payroll/records/US1040.h"
#include "payroll/records/US1050.h"
#include "payroll/records/US1060.h"
#include "payroll/records/US1070.h"
#include "platform/VfpTabelas.h"
#include "support/ExternalTool.h"
#include "support/TestPki.h"
#include "support/VfpTabelaTeste.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// The payroll's files: two records each; the second S-1020, S-1050 and S-1070 records change
// their entry with a new validity.
const struct {
  // Joined to a folder path in the expected file entries, and repeated in the progress and error
  // texts, so renaming a file here means changing the literals in the tests below.
  const char* arquivo;
  // Each [evtTab...] header opens a new record, and the sections after it belong to that record. A
  // few later records leave out ModoLancamento or VerProc, so the import also meets absent keys.
  const char* texto;
} kArquivos[] = {
    {"S1020.ini",
     "[evtTabLotacao]\nModoLancamento=Inclusao\n[ideEvento]\nVerProc=Folha 3.2\n[ideLotacao]\ncodLotacao=LOT01\n"
     "IniValid=2018/01\n[dadosLotacao]\ntpLotacao=3\nTpInsc=1\nNrInsc=11222333000181\n[fpasLotacao]\nFpas=507\n"
     "codTercs=0115\ncodTercsSusp=0003\n[procJudTerceiro01]\ncodTerc=0003\nnrProcJud=00012345620204036100\n"
     "codSusp=401\n"
     "[evtTabLotacao]\nModoLancamento=Alteracao\n[ideLotacao]\ncodLotacao=LOT02\nIniValid=2018/01\n[dadosLotacao]\n"
     "tpLotacao=1\n[fpasLotacao]\nFpas=515\ncodTercs=0115\n[NovaValidade]\nIniValid=2019/01\n"},
    {"S1030.ini",
     "[evtTabCargo]\nModoLancamento=Inclusao\n[ideEvento]\nVerProc=Folha 3.2\n[ideCargo]\nCodCargo=CAR01\n"
     "IniValid=2015/05\n[dadosCargo]\nnmCargo=Técnico de Segurança\ncodCBO=351605\n[cargoPublico]\nacumCargo=1\n"
     "contagemEsp=0\ndedicExcl=1\n[leiCargo]\nnrLei=LEI123\ndtLei=10/05/2015\nsitCargo=0\n"
     "[evtTabCargo]\n[ideCargo]\nCodCargo=CAR02\nIniValid=2016/01\n[dadosCargo]\nnmCargo=Auxiliar\ncodCBO=411005\n"},
    {"S1040.ini",
     "[evtTabFuncao]\nModoLancamento=Inclusao\n[ideEvento]\nVerProc=Folha3.2\n[ideFuncao]\nCodFuncao=FUN01\n"
     "IniValid=2016/01\n[dadosFuncao]\ndscFuncao=Função de confiança\ncodCBO=252105\n"
     "[evtTabFuncao]\n[ideEvento]\nVerProc=1.0\n[ideFuncao]\nCodFuncao=FUN02\nIniValid=2016/01\n[dadosFuncao]\n"
     "dscFuncao=Chefia\ncodCBO=252105\n"},
    {"S1050.ini",
     "[evtTabHorTur]\nModoLancamento=Inclusao\n[ideEvento]\nProcEmi=1\nVerProc=Folha 3.2\n[ideHorContratual]\n"
     "codHorContrat=HOR01\nIniValid=2018/01\n[dadosHorContratual]\nhrEntr=0800\nhrSaida=1700\ndurJornada=480\n"
     "perHorFlexivel=N\n[horarioIntervalo01]\ntpInterv=0\ndurInterv=60\niniInterv=1200\ntermInterv=1300\n"
     "[evtTabHorTur]\nModoLancamento=Alteracao\n[ideHorContratual]\ncodHorContrat=HOR02\nIniValid=2018/01\n"
     "[dadosHorContratual]\nhrEntr=2200\nhrSaida=0600\ndurJornada=420\nperHorFlexivel=s\n[NovaValidade]\n"
     "IniValid=2020/01\n"},
    {"S1060.ini",
     "[evtTabAmbiente]\nModoLancamento=Inclusao\n[ideEvento]\nVerProc=Folha 3.2\n[ideAmbiente]\ncodAmb=AMB01\n"
     "IniValid=2018/01\n[dadosAmbiente]\ndscAmb=Galpão de produção\nlocalAmb=0\nTpInsc=0\nNrInsc=12345678000190\n"
     "[fatorRisco001]\ncodFatRis=01.01.001\n"
     "[evtTabAmbiente]\n[ideAmbiente]\ncodAmb=AMB02\nIniValid=2018/01\n[dadosAmbiente]\ndscAmb=Escritório\n"
     "localAmb=1\nTpInsc=0\nNrInsc=12345678000190\n[fatorRisco001]\ncodFatRis=09.01.001\n"},
    {"S1070.ini",
     "[evtTabProcesso]\nModoLancamento=Inclusao\n[ideEvento]\nVerProc=Folha 3.2\n[ideProcesso]\ntpProc=1\n"
     "nrProc=00012345620204036100\nIniValid=2020-01\n[dadosProc]\nIndAutoria=0\nindMatProc=0\n[dadosProcJud]\n"
     "DadosProcJudUfVara=SP\nDadosProcJudcodMunic=3550308\nDadosProcJudIdVara=12\n[infoSusp01]\ncodSusp=501\n"
     "indSusp=0\ndtDecisao=15/03/2020\nindDeposito=1\n"
     "[evtTabProcesso]\nModoLancamento=Alteracao\n[ideProcesso]\ntpProc=0\nnrProc=12345678901234567\nIniValid=2020-01\n"
     "[dadosProc]\nindMatProc=0\n[NovaValidade]\nIniValid=2021-01\n"},
    // Read and counted; the closing builder takes its values from geralemp and the window.
    {"S1299.ini", "[evtFechaEvPer]\n[ideEvento]\nindApuracao=1\nperApur=2019/03\n[ideRespInf]\nnmResp=Outro\n"},
};

class FolhaTabelas : public FolhaTeste {
protected:
  FolhaTabelas() {
    // The slash at the end matters: subfolders such as "0001/" are appended directly to raiz, and
    // the same text goes into the window as the companies' root.
    raiz = dir.File("empresas") + "/";
    platform::ForceDirectories(raiz + "TAB/ESOCIAL");
    // The folder 0001 has to match the company code put in edCodEmpresa below. The S-1299 row of
    // kFimAFim expects the name, CPF and telephone stored here, not the nmResp=Outro of S1299.ini.
    testing_support::GravarResponsavelEmpresa(raiz + "0001/", "maria@empresa.com.br", "Maria Aparecida dos Santos",
                                              "529.982.247-25", "(11) 4444-5555");
    // Every file goes into the same "exp" folder and Arquivo gives that folder back, so the last
    // assignment holds the one path that Importar needs.
    for (const auto& a : kArquivos) pasta = Arquivo("exp", a.arquivo, a.texto);

    folha.UsarBanco();
    janela.SetTexto("edCamEMpresas", raiz);
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edtIdEmpregador", "11222333000181");
    // Month and two-digit year: 0319 is the period that the S-1299 event writes as 2019-03.
    janela.SetTexto("mskFechaPeriodico", "0319");
  }
  // "Carregar Arquivo" on the payroll's folder: the import ticks the box of every file read whose kind
  // the chosen layout has.
  void Importar() {
    // The folder dialog's answer has to be queued before the click that asks for it.
    janela.RespostasPasta.push_back(pasta);
    folha.btnCarregarArquivosClick();
    // A fatal assertion in a helper returns from the helper alone. The test that called Importar
    // goes on, already marked as failed, and its later failures may just follow from this one.
    ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
    // Read at call time, so a test that wants another layout must configure the component before
    // it calls Importar. A kind absent from that layout must leave its box unticked, which is why
    // the comparison is with EventoExisteNoLeiaute and not with true.
    const TVersaoeSocial versao = janela.Componente().Configuracoes()->Geral()->VersaoDF;
    for (const char* caixa : {"cbS1020", "cbS1030", "cbS1040", "cbS1050", "cbS1060", "cbS1070", "cbS1299"})
      ASSERT_EQ(janela.Marcado(caixa), EventoExisteNoLeiaute(EventoDaCaixa(caixa), versao)) << caixa;
  }
  TEventos& Eventos() { return *janela.Componente().Eventos(); }
  // The counts of the lists: S-1020 ... S-1070, S-1299.
  std::vector<int> Contagens() {
    // The tests compare this vector with literals by position, so a list added or moved here
    // shifts the meaning of each of them.
    TTabelas& t = *Eventos().Tabelas();
    return {t.S1020()->Count(), t.S1030()->Count(), t.S1040()->Count(), t.S1050()->Count(),
            t.S1060()->Count(), t.S1070()->Count(), Eventos().Periodicos()->S1299()->Count()};
  }
  // The events of the seven lists, list by list.
  std::vector<TeSocialEvento*> Todos() {
    // The pointers refer to events held by the component's lists and are not copies. Collect them
    // again after each generation instead of keeping them across one.
    std::vector<TeSocialEvento*> r;
    // The seven lists have different item types and differently named accessors, so the walk is
    // generic and each call passes a small lambda that picks the event out of its item.
    auto todos = [&](auto& lista, auto evento) {
      for (int i = 0; i < lista.Count(); ++i) r.push_back(evento(*lista[i]));
    };
    TTabelas& t = *Eventos().Tabelas();
    todos(*t.S1020(), [](auto& i) { return i.EvtTabLotacao(); });
    todos(*t.S1030(), [](auto& i) { return i.EvtTabCargo(); });
    todos(*t.S1040(), [](auto& i) { return i.EvtTabFuncao(); });
    todos(*t.S1050(), [](auto& i) { return i.EvtTabHorContratual(); });
    todos(*t.S1060(), [](auto& i) { return i.EvtTabAmbiente(); });
    todos(*t.S1070(), [](auto& i) { return i.EvtTabProcesso(); });
    todos(*Eventos().Periodicos()->S1299(), [](auto& i) { return i.EvtFechaEvPer(); });
    return r;
  }
  // Every event written (unsigned), without its generated Id.
  std::vector<std::string> TextosSemId() {
    std::vector<std::string> r;
    for (TeSocialEvento* ev : Todos()) {
      EXPECT_TRUE(ev->GerarXML());
      // The generated Id may differ between runs while the rest should not. The pattern stops at
      // the closing quote, so <x Id="A1" y="2"> becomes <x y="2">. GerarXML must have run first,
      // as XML() gives the text it produced.
      r.push_back(std::regex_replace(ev->XML(), std::regex(" Id=\"[^\"]*\""), ""));
    }
    return r;
  }

  // raiz ends with a slash and pasta does not, so paths below pasta add their own.
  std::string raiz, pasta;
};

// Checks the traces a complete run leaves in the window: events, file entries, progress texts and
// pauses, each in exact order. Moving a builder in the dispatcher breaks several of these
// comparisons at once.
TEST_F(FolhaTabelas, TheDispatcherRunsTheBuildersInOrderWithProgressAndFileEntries) {
  Importar();
  // Cleared between the import and the generation so that the pauses and panel texts compared
  // below come from the builders alone.
  janela.Pausas.clear();
  janela.HistoricoPaineis.clear();
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  EXPECT_EQ(Contagens(), (std::vector<int>{2, 2, 2, 2, 2, 2, 1}));
  std::vector<std::string> entradas;
  for (const char* a : {"S1020.ini", "S1030.ini", "S1040.ini", "S1050.ini", "S1060.ini", "S1070.ini"})
    entradas.push_back(pasta + "/" + a);
  EXPECT_EQ(janela.Compactados, entradas);  // S-1299 lists no file
  // Panel 4 carries the progress texts; what is written to other panels is left out of the
  // comparison.
  std::vector<std::string> paineis;
  for (const auto& [painel, texto] : janela.HistoricoPaineis)
    if (painel == 4) paineis.push_back(texto);
  // Both numbers count from zero: two records give "0 - de - 1" and then "1 - de - 1". S-1299
  // builds its event without a progress text.
  EXPECT_EQ(paineis, (std::vector<std::string>{"S1020.ini: 0 - de - 1", "S1020.ini: 1 - de - 1", "S1030.ini: 0 - de - 1",
                                               "S1030.ini: 1 - de - 1", "S1040.ini: 0 - de - 1", "S1040.ini: 1 - de - 1",
                                               "S1050.ini: 0 - de - 1", "S1050.ini: 1 - de - 1", "S1060.ini: 0 - de - 1",
                                               "S1060.ini: 1 - de - 1", "S1070.ini: 0 - de - 1", "S1070.ini: 1 - de - 1"}));
  // The sequence fits the builder order: 50, 50, 600 for a builder with two records, while S-1030
  // has an extra 2000 before each of its 50s (2000, 50, 2000, 50, 600). The order counts as well
  // as the values.
  EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 50, 600, 2000, 50, 2000, 50, 600, 50, 50, 600, 50, 50, 600, 50, 50, 600,
                                             50, 50, 600}));
}

// Boxes are ticked by hand and nothing is imported, so each builder runs over an empty array. It
// must still list its file, yet add no event, make no pause and show no message. The folder is set
// directly because no import has filled it in.
TEST_F(FolhaTabelas, EmptyArraysAddTheirFileEntriesAndNoEvent) {
  for (const char* caixa : {"cbS1020", "cbS1030", "cbS1040", "cbS1050", "cbS1060", "cbS1070"})
    janela.SetMarcado(caixa, true);
  folha.PastaImportacao = "/exp";
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Contagens(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(janela.Compactados, (std::vector<std::string>{"/exp/S1020.ini", "/exp/S1030.ini", "/exp/S1040.ini",
                                                          "/exp/S1050.ini", "/exp/S1060.ini", "/exp/S1070.ini"}));
  EXPECT_TRUE(janela.Pausas.empty());
  EXPECT_TRUE(janela.Mensagens.empty());
}

// Guards against events piling up: if the second run appended to the lists, the second vector
// would be longer than the first.
TEST_F(FolhaTabelas, ASecondRunGivesTheSameEvents) {
  Importar();
  folha.GerarEventosSelecionados();
  const std::vector<std::string> primeira = TextosSemId();
  // Six tables with two records each plus one closing event make 13. Without this check two empty
  // runs would compare as equal.
  ASSERT_EQ(primeira.size(), 13u);
  folha.GerarEventosSelecionados();
  EXPECT_EQ(TextosSemId(), primeira);
}

// A failing second record in every builder: its event removed, one error file and one box per
// builder, and the next ticked builder runs.
TEST_F(FolhaTabelas, EachBuildersErrorPathLetsTheNextOneRun) {
  // The error files carry the date and time in their names, so the clock is held for the whole
  // test: 15 March 2024, 10:30:05 gives 15032024_103005.
  testing_support::ScopedFixedClock relogio{EncodeDateTime(2024, 3, 15, 10, 30, 5)};
  Importar();
  // The records are spoiled after the import, straight in the arrays, at index 1. The messages
  // count from one and therefore say "registro 2". Here a registration kind is given while its
  // number stays empty, so the error names NrInscContrat with the value "".
  folha.VetorTS1020[1]->InfoEmprParcialtpInscContrat = "J";
  // Well formed but not a real date, as February has no day 31.
  folha.VetorTS1030[1]->cargoPublicoleiCargodtLei = "31/02/2015";
  // S-1040 converts nothing from its records: the employer kind, unselected for it alone, fails.
  folha.Construtores[6].Construtor = [this](TFolha& f) {
    janela.SetIndice("cbTEmpregador", -1);
    f.GerarS1040();
    janela.SetIndice("cbTEmpregador", 0);
  };
  // The second record's text has no [horarioIntervalo01] section, so the interval's kind is filled
  // in along with the duration that cannot be read as a number.
  folha.VetorTS1050[1]->horarioIntervalotpInterv = "1";
  folha.VetorTS1050[1]->horarioIntervalodurInterv = "uma hora";
  folha.VetorTS1060[1]->dadosAmbientelocalAmb = "3";
  folha.VetorTS1070[1]->IdeEventoProcEmi = "A";
  folha.GerarEventosSelecionados();

  // A builder that fails on its second record keeps the event of the first, hence 1. S-1040 fails
  // on its first record and keeps none, hence 0. S-1299 has no error planted and gives its single
  // event.
  EXPECT_EQ(Contagens(), (std::vector<int>{1, 1, 0, 1, 1, 1, 1}));
  const std::vector<std::string> esperadas = {
      "Erro Arquivo S1020.ini: GerarS1020, registro 2: campo [InfoEmprParcial] NrInscContrat, valor \"\"",
      "Erro Arquivo S1030.ini: GerarS1030, registro 2: campo [leiCargo] dtLei, valor \"31/02/2015\"",
      "Erro Arquivo S1040.ini: GerarS1040, registro 1: campo cbTEmpregador, valor \"-1\"",
      "Erro Arquivo S1050.ini: GerarS1050, registro 2: campo [horarioIntervalo01] durInterv, valor \"uma hora\"",
      "Erro Arquivo S1060.ini: GerarS1060, registro 2: campo [dadosAmbiente] localAmb, valor \"3\"",
      "Erro Arquivo S1070.ini: GerarS1070, registro 2: campo IdeEventoProcEmi, valor \"A\"",
  };
  // Fatal, because the loop below indexes Mensagens by the positions of esperadas.
  ASSERT_EQ(janela.Mensagens.size(), esperadas.size());
  // rfind with position 0 can match only at the start, so this is a "begins with" test: the text
  // that follows the value in each message is free to change.
  for (size_t i = 0; i < esperadas.size(); ++i)
    EXPECT_EQ(janela.Mensagens[i].rfind(esperadas[i], 0), 0u) << janela.Mensagens[i];
  // One file per failing builder and none for S-1299.
  EXPECT_EQ(TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados")),
            (std::vector<std::string>{"Gerar S1020_15032024_103005.txt", "Gerar S1030_15032024_103005.txt",
                                      "Gerar S1040_15032024_103005.txt", "Gerar S1050_15032024_103005.txt", "Gerar S1060_15032024_103005.txt",
                                      "Gerar S1070_15032024_103005.txt"}));
}

// ---- written, signed and validated ------------------------------------------------------------------

struct CasoTabela2FimAFim {
  // Doubles as the source of the test's name, which drops the leading "cb".
  const char* caixa;
  TVersaoeSocial versao;
  const char* schema;  // the official schema's file
  int eventos;
  // What the schema refuses of what the builder fills, named in the validation's message (the
  // events are signed all the same); "" when every event is valid.
  const char* recusa = "";
  // A piece of the first event's text ("" for none).
  const char* contem = "";
};

// GoogleTest finds this overload by argument lookup and uses it to show the parameter in its
// output; without it the struct would be printed as raw bytes.
void PrintTo(const CasoTabela2FimAFim& c, std::ostream* os) { *os << c.caixa << "/" << VersaoeSocialToStr(c.versao); }

class TabelasFimAFim : public FolhaTabelas, public ::testing::WithParamInterface<CasoTabela2FimAFim> {};

TEST_P(TabelasFimAFim, SignedAndValidAgainstTheOfficialSchema) {
  const CasoTabela2FimAFim c = GetParam();
  // Comes before the import, since Importar reads the configured layout to decide which boxes
  // should be ticked.
  ConfigurarComponente(c.versao, tePessoaJuridica);
  Importar();
  // The import has ticked the box of each kind in the layout. Leaving just the row's own box makes
  // the total count and the schema check concern a single kind.
  for (const char* caixa : {"cbS1020", "cbS1030", "cbS1040", "cbS1050", "cbS1060", "cbS1070", "cbS1299"})
    janela.SetMarcado(caixa, std::string(caixa) == c.caixa);
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  ASSERT_EQ(Eventos().Count(), c.eventos);
  // GerarXMLs reports a refused event by throwing. The message is caught as text so that a row can
  // either demand an empty one or look for its own recusa in it.
  const std::string erro = testing_support::MensagemDe<std::exception>([&] { Eventos().GerarXMLs(); }, "");
  if (*c.recusa) {
    EXPECT_NE(erro.find(c.recusa), std::string::npos) << erro;
  } else {
    ASSERT_EQ(erro, "");
  }
  // Read after GerarXMLs, which is what leaves the signed text in each event.
  std::vector<std::string> textos;
  for (TeSocialEvento* ev : Todos()) textos.push_back(ev->XML());
  ASSERT_EQ(static_cast<int>(textos.size()), c.eventos);
  // An empty contem is found at position 0, so rows without one pass here. Indexing textos[0]
  // relies on the size check above and on each row expecting at least one event.
  EXPECT_NE(textos[0].find(c.contem), std::string::npos) << textos[0];

  for (size_t i = 0; i < textos.size(); ++i) {
    SCOPED_TRACE(i);
    if (!*c.recusa) {
      ConferirAssinadoEValido(textos[i], c.versao, c.schema);
      continue;
    }
    // Signed, and refused by the schema for what the builder leaves out.
    std::string saida;
    EXPECT_TRUE(testpki::XmlSecAceita(textos[i], &saida)) << saida;
    const std::string arquivo = dir.File("evento-recusado.xml");
    testing_support::WriteFile(arquivo, textos[i]);
    const std::string schema = std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + PastaOficial(c.versao) + "/" + c.schema;
    EXPECT_NE(testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, &saida), 0);
    EXPECT_NE(saida.find(c.recusa), std::string::npos) << saida;
  }
}

// A box may appear several times, but each pair of box and layout must be unique because it forms
// the test's name. The expected pieces pin conversions: dtLei=10/05/2015 is read day first and
// written 2015-05-10, and in the 2.04.x S-1060 row localAmb=0 and TpInsc=0 come out as 1 and 1, so
// those two inputs are positions and not the codes written.
const CasoTabela2FimAFim kFimAFim[] = {
    {"cbS1020", ve02_05_00, "evtTabLotacao.xsd", 2, "", "<procJudTerceiro><codTerc>0003</codTerc>"},
    {"cbS1020", veS01_00_00, "evtTabLotacao.xsd", 2},
    {"cbS1030", ve02_05_00, "evtTabCargo.xsd", 2, "", "<dtLei>2015-05-10</dtLei>"},
    {"cbS1040", ve02_05_00, "evtTabFuncao.xsd", 2},
    {"cbS1050", ve02_05_00, "evtTabHorTur.xsd", 2, "", "<perHorFlexivel>N</perHorFlexivel>"},
    // The name is the description (accents removed as the component writes every text).
    {"cbS1060", ve02_05_00, "evtTabAmbiente.xsd", 2, "", "<nmAmb>Galpao de producao</nmAmb><dscAmb>Galpao de producao</dscAmb>"},
    // 2.04.x: the risk factor the payroll exports, no name.
    {"cbS1060", ve02_04_02, "evtTabAmbiente.xsd", 2, "",
     "<dadosAmbiente><dscAmb>Galpao de producao</dscAmb><localAmb>1</localAmb><tpInsc>1</tpInsc><nrInsc>12345678000190"
     "</nrInsc><fatorRisco><codFatRis>01.01.001</codFatRis></fatorRisco></dadosAmbiente>"},
    {"cbS1070", ve02_05_00, "evtTabProcesso.xsd", 2, "", "<dtDecisao>2020-03-15</dtDecisao>"},
    {"cbS1070", veS01_00_00, "evtTabProcesso.xsd", 2},
    {"cbS1299", ve02_05_00, "evtFechaEvPer.xsd", 1, "",
     "<nmResp>Maria Aparecida dos</nmResp><cpfResp>52998224725</cpfResp><telefone>11 4444-5555</telefone>"},
    {"cbS1299", veS01_00_00, "evtFechaEvPer.xsd", 1, "", "<perApur>2019-03</perApur>"},
};

INSTANTIATE_TEST_SUITE_P(Tabelas, TabelasFimAFim, ::testing::ValuesIn(kFimAFim),
                         [](const ::testing::TestParamInfo<CasoTabela2FimAFim>& i) {
                           // Skips the two characters "cb", so cbS1060 gives a name beginning with
                           // S1060_v. GoogleTest accepts only letters, digits and underscores in
                           // these names, and the text of the layout has to respect that.
                           return std::string(i.param.caixa + 2) + "_v" + VersaoeSocialToStr(i.param.versao);
                         });

}  // namespace
