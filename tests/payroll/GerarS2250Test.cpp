// The S-2250 builder (the notice or its cancellation, every mapping row, bad records through the error
// path) and the two builders with nothing to build, S-2220 and S-2241.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2250.h"
#include "esocial/events/pcesS2299.h"
#include "payroll/records/US2250.h"
#include "payroll/records/US2299.h"
#include "platform/FileUtils.h"
#include "tests/payroll/ConstrutorTestSupport.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

class ConstrucaoS2250 : public FolhaTeste {
protected:
  ConstrucaoS2250() {
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    janela.SetMarcado("cbS2250", true);
    folha.PastaImportacao = "/exp";
  }
  // A notice with every field the builder reads.
  TS2250& Aviso() {
    // Each call appends another record, so a test that calls this three times has records 1 to 3
    // in that order.
    folha.VetorTS2250.push_back(NovoRegistroFolha<TS2250>());
    TS2250& r = *folha.VetorTS2250.back();
    r.sequencial = "61";
    r.indRetif = "1";
    r.NrRecibo = "1.6.000";
    r.TpAmb = "2";
    r.ProcEmi = "1";
    r.VerProc = "Folha 3.2";
    r.TpInsc = "1";
    // Deliberately unlike the window's edtIdEmpregador: the event must carry 12345678000190, which
    // shows that the employer comes from the window and not from the record.
    r.NrInsc = "99999999";
    r.CpfTrab = "52998224725";
    r.NisTrab = "12345678901";
    r.Matricula = "MAT 8";
    r.cancelamento = "N";
    r.dtAvPrv = "01/06/2021";
    r.dtPrevDeslig = "01/07/2021";
    r.tpAvPrevio = "4";
    r.observacao = "Aviso de João";
    return r;
  }
  TS2250Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2250(); }
  // Indexes straight into the collection, so check Count() first, with an ASSERT, or a failed
  // build ends in a bad access instead of a readable failure.
  TEvtAvPrevio& Evento(int i) { return *Lista()[i]->EvtAvPrevio(); }
};

TEST_F(ConstrucaoS2250, ANoticeFillsEveryRowOfItsBranch) {
  TS2250& r = Aviso();
  r.dtCancAvPrv = "10/06/2021";  // both dates: the notice alone
  r.mtvCancAvPrevio = "3";
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  TEvtAvPrevio& ev = Evento(0);
  // Neither identifier is filled at this stage: the record's sequencial "61" is not carried over,
  // and Sequencial stays 0.
  EXPECT_EQ(ev.Id, "");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.indRetif, ireRetificacao);
  EXPECT_EQ(ev.IdeEvento.NrRecibo, "1.6.000");
  // The space is dropped from VerProc, "Folha 3.2" becoming "Folha3.2", whereas matricula "MAT 8"
  // keeps its own.
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.IdeVinculo.cpfTrab, "52998224725");
  EXPECT_EQ(ev.IdeVinculo.nisTrab, "12345678901");
  EXPECT_EQ(ev.IdeVinculo.matricula, "MAT 8");
  const TDetAvPrevio& d = ev.InfoAvPrevio.DetAvPrevio;
  EXPECT_EQ(d.dtAvPrv, EncodeDate(2021, 6, 1));
  EXPECT_EQ(d.dtPrevDeslig, EncodeDate(2021, 7, 1));
  EXPECT_EQ(d.tpAvPrevio, tpAvPrevTrabDecorrenteDeAcordoEmpregadoEmpregador);
  EXPECT_EQ(d.observacao, "Aviso de João");
  const TCancAvPrevio& c = ev.InfoAvPrevio.CancAvPrevio;
  // The record also gave a cancellation date and reason "3", yet nothing of them arrives here; the
  // shared observacao went to the notice alone.
  EXPECT_EQ(c.dtCancAvPrv, 0);
  EXPECT_EQ(c.observacao, "");
  EXPECT_EQ(c.mtvCancAvPrevio, mcReconsideracaoPrevistaArt489CLT);
  EXPECT_TRUE(janela.Mensagens.empty());
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2250.ini"});
  EXPECT_EQ(r.VerProc, "Folha 3.2");  // the record keeps its texts
}

using CasoS2250 = folhatest::CasoConstrutor<TS2250, TEvtAvPrevio>;

// A notice date takes precedence over a cancellation date, so a cancellation case has to clear the
// notice first. The note stays, because both branches read the same observacao.
void SemAviso(TS2250& r) { r.dtAvPrv = r.dtPrevDeslig = r.tpAvPrevio = ""; }

// Each row holds a name, a change to the complete record, a check of the built event and the
// expected error text. Rows that should build have an empty text; rows that should fail have
// nullptr for the check.
const CasoS2250 kCasosS2250[] = {
    {"Cancellation",
     [](TS2250& r) {
       SemAviso(r);
       r.dtCancAvPrv = "10/06/2021";
       r.mtvCancAvPrevio = "1";
       r.observacao = "Cancelado";
     },
     [](TEvtAvPrevio& e) {
       EXPECT_EQ(e.InfoAvPrevio.CancAvPrevio.dtCancAvPrv, EncodeDate(2021, 6, 10));
       EXPECT_EQ(e.InfoAvPrevio.CancAvPrevio.mtvCancAvPrevio, mcDeterminacaoJudicial);
       EXPECT_EQ(e.InfoAvPrevio.CancAvPrevio.observacao, "Cancelado");
       EXPECT_EQ(e.InfoAvPrevio.DetAvPrevio.dtAvPrv, 0);
     },
     ""},
    // Neither the notice nor its cancellation: the event would carry neither; the notice's date is
    // what is missing.
    {"NeitherDateIsTheNoticeDateMissing", SemAviso, nullptr,
     "campo [detAvPrevio] dtAvPrv, valor \"\": valor não informado, nem [CancAvPrevio] dtCancAvPrv"},
    {"EmptyNoteCopied", [](TS2250& r) { r.observacao = ""; },
     [](TEvtAvPrevio& e) { EXPECT_EQ(e.InfoAvPrevio.DetAvPrevio.observacao, ""); }, ""},
    {"IndRetifZeroIsOriginal", [](TS2250& r) { r.indRetif = "0"; },
     [](TEvtAvPrevio& e) { EXPECT_EQ(e.IdeEvento.indRetif, ireOriginal); }, ""},
    {"EmptyValuesLeaveTheirFields",
     [](TS2250& r) { r.indRetif = r.NrRecibo = r.CpfTrab = r.NisTrab = r.Matricula = r.VerProc = ""; },
     [](TEvtAvPrevio& e) {
       EXPECT_EQ(e.IdeEvento.indRetif, ireOriginal);
       EXPECT_EQ(e.IdeEvento.NrRecibo, "");
       // An empty version does not stay empty: the event carries "1.0".
       EXPECT_EQ(e.IdeEvento.VerProc, "1.0");
       EXPECT_EQ(e.IdeVinculo.cpfTrab, "");
       EXPECT_EQ(e.IdeVinculo.matricula, "");
     },
     ""},
    {"KindEmpty", [](TS2250& r) { r.tpAvPrevio = ""; }, nullptr, "campo tpAvPrevio, valor \"\""},
    {"KindNotANumber", [](TS2250& r) { r.tpAvPrevio = "A"; }, nullptr, "campo tpAvPrevio, valor \"A\""},
    {"KindOutOfRange", [](TS2250& r) { r.tpAvPrevio = "5"; }, nullptr, "campo tpAvPrevio, valor \"5\""},
    {"ReasonEmpty",
     [](TS2250& r) {
       // With the notice cleared and a cancellation date given, the builder reaches the reason,
       // which is still empty in the base record.
       SemAviso(r);
       r.dtCancAvPrv = "10/06/2021";
     },
     nullptr, "campo mtvCancAvPrevio, valor \"\""},
    {"ReasonOutOfRange",
     [](TS2250& r) {
       SemAviso(r);
       r.dtCancAvPrv = "10/06/2021";
       r.mtvCancAvPrevio = "4";
     },
     nullptr, "campo mtvCancAvPrevio, valor \"4\""},
    {"NoticeDateUnreadable", [](TS2250& r) { r.dtAvPrv = "31/02/2021"; }, nullptr, "campo dtAvPrv, valor \"31/02/2021\""},
    {"ExpectedDismissalMissing", [](TS2250& r) { r.dtPrevDeslig = ""; }, nullptr, "campo dtPrevDeslig, valor \"\""},
    {"CancellationDateUnreadable",
     [](TS2250& r) {
       SemAviso(r);
       // Text that is no date still selects the cancellation branch, since the error names
       // dtCancAvPrv and not the missing notice date. The valid reason below leaves the date as
       // the one fault.
       r.dtCancAvPrv = "amanhã";
       r.mtvCancAvPrevio = "1";
     },
     nullptr, "campo dtCancAvPrv, valor \"amanhã\""},
    {"IndRetifOutOfRange", [](TS2250& r) { r.indRetif = "3"; }, nullptr, "campo indRetif, valor \"3\""},
};

class VariacoesS2250 : public ConstrucaoS2250, public ::testing::WithParamInterface<CasoS2250> {};

TEST_P(VariacoesS2250, EventOrErrorPath) {
  // The change is applied to an already complete record, so a row states just what differs from
  // it.
  GetParam().preparar(Aviso());
  folha.GerarEventosSelecionados();
  // The event is passed as a callback because element 0 does not exist when the build fails. The
  // explicit return type matters: without it the lambda would return a copy of the event.
  folhatest::ConferirCaso(GetParam(), "S2250", janela, folha.PastaErro, [&] { return Lista().Count(); },
                          [&]() -> TEvtAvPrevio& { return Evento(0); });
}

// GoogleTest needs the generated names to be unique and made of letters, digits and underscores,
// so choose new row names accordingly.
INSTANTIATE_TEST_SUITE_P(S2250, VariacoesS2250, ::testing::ValuesIn(kCasosS2250), folhatest::NomeCaso<CasoS2250>);

TEST_F(ConstrucaoS2250, AFailingRecordKeepsTheEarlierEventsAndTheNextBuilderRuns) {
  Aviso();
  // Spoils the second of three records. The first event remains, and the valid third is not built,
  // hence the count of 1 below.
  Aviso().tpAvPrevio = "";
  Aviso();
  janela.SetMarcado("cbS2299", true);
  folha.VetorTS2299.push_back(NovoRegistroFolha<TS2299>());
  // S-2299 refuses these three indicators when they are empty, which would add a second message
  // and leave its list without the event expected at the end.
  folha.VetorTS2299.back()->pensAlim = "0";
  folha.VetorTS2299.back()->indPagtoAPI = "1";
  folha.VetorTS2299.back()->indCumprParc = "0";
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1);
  EXPECT_EQ(Evento(0).Sequencial, 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(janela.Mensagens[0],
            "Erro Arquivo S2250.ini: GerarS2250, registro 2: campo tpAvPrevio, valor \"\": tipo de aviso prévio não informado");
  const std::vector<std::string> arquivos = TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados"));
  ASSERT_EQ(arquivos.size(), 1u);
  // rfind with position 0 is a prefix test, leaving the rest of the file name free to vary.
  EXPECT_EQ(arquivos[0].rfind("Gerar S2250_", 0), 0u);
  EXPECT_EQ(janela.Componente().Eventos()->NaoPeriodicos()->S2299()->Count(), 1);
}

TEST_F(ConstrucaoS2250, TheEmptyBuildersBuildAndShowNothing) {
  Aviso();
  // Undoes the fixture's tick while the record stays loaded, so the zero count also shows that a
  // record without its tick builds nothing.
  janela.SetMarcado("cbS2250", false);
  janela.SetMarcado("cbS2220", true);
  janela.SetMarcado("cbS2241", true);
  folha.GerarEventosSelecionados();
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
  EXPECT_TRUE(janela.Compactados.empty());
  EXPECT_TRUE(janela.Pausas.empty());
  EXPECT_TRUE(janela.HistoricoPaineis.empty());
  EXPECT_TRUE(janela.Mensagens.empty());

  // Beside another ticked builder they change nothing of what it builds.
  janela.SetMarcado("cbS2250", true);
  folha.GerarEventosSelecionados();
  // Counts the events of the whole component after both runs: one S-2250, with nothing added by
  // S-2220 or S-2241, though both are still ticked.
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 1);
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2250.ini"});
}

}  // namespace
