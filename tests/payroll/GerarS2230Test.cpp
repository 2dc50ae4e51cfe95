// The S-2230 builder: every mapping row, the single certificate and its issuer, the blanks of the
// note, and bad records through the error path.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2230.h"
#include "payroll/records/US2230.h"
#include "tests/payroll/ConstrutorTestSupport.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

class ConstrucaoS2230 : public FolhaTeste {
protected:
  ConstrucaoS2230() {
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    janela.SetMarcado("cbS2230", true);
    folha.PastaImportacao = "/exp";
  }
  // A leave with every field the builder reads, as the reader stores them.
  TS2230& Afastamento() {
    folha.VetorTS2230.push_back(NovoRegistroFolha<TS2230>());
    TS2230& r = *folha.VetorTS2230.back();
    r.Sequencial = "41";
    r.indRetif = "1";
    r.nrRecibo = "1.7.000";
    r.Tpamb = "2";
    r.ProcEmi = "1";
    r.VerProc = "Folha 3.2";
    r.TpInsc = "1";
    r.NrInsc = "99999999";
    r.cpfTrab = "52998224725";
    r.nisTrab = "12345678901";
    r.matricula = "MAT 7";
    r.CodCateg = "101";
    r.DtIniAfast = "01/02/2021";
    r.CodMotAfast = "28";
    r.InfoMesmoMtv = "1";
    r.TpAcidTransito = "1";
    r.observacao = "a  b    c";
    r.CodCid = "J11";
    r.qtDiasAfast = "15";
    r.nmEmit = "Dra. Conceição";
    r.ideOC = "1";
    r.nrOc = "12345";
    r.ufOc = "SP";
    r.cnpjCess = "11222333000181";
    r.infOnus = "1";
    r.dttermAfast = "15/02/2021";
    return r;
  }
  TS2230Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2230(); }
  TEvtAfastTemp& Evento(int i) { return *Lista()[i]->EvtAfastTemp(); }
};

TEST_F(ConstrucaoS2230, EveryMappingRow) {
  Afastamento();
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  TEvtAfastTemp& ev = Evento(0);
  EXPECT_EQ(ev.Id, "");
  EXPECT_EQ(ev.Sequencial, 0);
  EXPECT_EQ(ev.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.IdeEvento.indRetif, ireRetificacao);
  EXPECT_EQ(ev.IdeEvento.NrRecibo, "1.7.000");
  EXPECT_EQ(ev.IdeEvento.VerProc, "Folha3.2");
  EXPECT_EQ(ev.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.IdeEmpregador.NrInsc, "12345678000190");
  EXPECT_EQ(ev.IdeVinculo.cpfTrab, "52998224725");
  EXPECT_EQ(ev.IdeVinculo.nisTrab, "12345678901");
  EXPECT_EQ(ev.IdeVinculo.matricula, "MAT 7");
  EXPECT_EQ(ev.IdeVinculo.codCateg, 0);  // not read

  const TiniAfastamento& ini = ev.infoAfastamento.iniAfastamento;
  EXPECT_EQ(ini.DtIniAfast, EncodeDate(2021, 2, 1));
  EXPECT_EQ(ini.codMotAfast, mtvLicencaMaternidade180Dias);
  EXPECT_EQ(ini.infoMesmoMtv, snfNao);
  EXPECT_EQ(ini.tpAcidTransito, tpatColisao);
  EXPECT_EQ(ini.Observacao, "a b  c");
  ASSERT_TRUE(ini.infoAtestadoInst());
  ASSERT_EQ(ini.infoAtestado().Count(), 1);
  const TinfoAtestadoItem& a = *ini.infoAtestado()[0];
  EXPECT_EQ(a.codCID, "J11");
  EXPECT_EQ(a.qtDiasAfast, 15);
  ASSERT_TRUE(a.emitenteInst());
  EXPECT_EQ(a.Emitente().nmEmit, "Dra. Conceição");
  EXPECT_EQ(a.Emitente().ideOC, idCRO);
  EXPECT_EQ(a.Emitente().nrOc, "12345");
  EXPECT_EQ(a.Emitente().ufOC, "SP");
  EXPECT_EQ(ini.infoCessao.cnpjCess, "11222333000181");
  EXPECT_EQ(ev.infoAfastamento.fimAfastamento.dtTermAfast, EncodeDate(2021, 2, 15));
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/S2230.ini"});
  EXPECT_EQ(folha.VetorTS2230[0]->observacao, "a  b    c");  // the record keeps its texts
}

using CasoS2230 = folhatest::CasoConstrutor<TS2230, TEvtAfastTemp>;

const TiniAfastamento& Inicio(TEvtAfastTemp& e) { return e.infoAfastamento.iniAfastamento; }

const CasoS2230 kCasos[] = {
    // The certificate given in part: its days are required, its diagnosis is not (never dropped).
    {"NoDaysIsRefusedNamingThem", [](TS2230& r) { r.qtDiasAfast = ""; r.CodMotAfast = "0"; }, nullptr,
     "campo [infoAtestado] qtDiasAfast, valor \"\": valor não informado"},
    {"NoDiagnosisTheCertificateGoesWithoutIt", [](TS2230& r) { r.CodCid = ""; },
     [](TEvtAfastTemp& e) {
       ASSERT_TRUE(Inicio(e).infoAtestadoInst());
       ASSERT_EQ(Inicio(e).infoAtestado().Count(), 1);
       EXPECT_EQ(Inicio(e).infoAtestado()[0]->codCID, "");
       EXPECT_EQ(Inicio(e).infoAtestado()[0]->qtDiasAfast, 15);
     },
     ""},
    {"CertificateWithoutIssuer", [](TS2230& r) { r.nmEmit = r.ideOC = r.nrOc = r.ufOc = ""; },
     [](TEvtAfastTemp& e) {
       ASSERT_EQ(Inicio(e).infoAtestado().Count(), 1);
       EXPECT_FALSE(Inicio(e).infoAtestado()[0]->emitenteInst());
     },
     ""},
    {"AnyIssuerFieldMakesTheIssuer", [](TS2230& r) { r.nmEmit = r.ideOC = r.nrOc = ""; },
     [](TEvtAfastTemp& e) {
       ASSERT_TRUE(Inicio(e).infoAtestado()[0]->emitenteInst());
       EXPECT_EQ(Inicio(e).infoAtestado()[0]->Emitente().ufOC, "SP");
       EXPECT_EQ(Inicio(e).infoAtestado()[0]->Emitente().nmEmit, "");
     },
     ""},
    {"BlanksCollapsedOncePerPair", [](TS2230& r) { r.observacao = "   x     y  "; },
     [](TEvtAfastTemp& e) { EXPECT_EQ(Inicio(e).Observacao, "  x   y "); }, ""},
    {"OnlyTheEnd",
     [](TS2230& r) {
       r.DtIniAfast = r.CodMotAfast = r.InfoMesmoMtv = r.TpAcidTransito = r.observacao = r.CodCid = "";
     },
     [](TEvtAfastTemp& e) {
       EXPECT_EQ(Inicio(e).DtIniAfast, 0);
       EXPECT_EQ(Inicio(e).codMotAfast, mtvAcidenteDoencaTrabalho);
       EXPECT_EQ(e.infoAfastamento.fimAfastamento.dtTermAfast, EncodeDate(2021, 2, 15));
     },
     ""},
    {"NoEnd", [](TS2230& r) { r.dttermAfast = ""; },
     [](TEvtAfastTemp& e) { EXPECT_EQ(e.infoAfastamento.fimAfastamento.dtTermAfast, 0); }, ""},
    {"LastReasonOfTheList", [](TS2230& r) { r.CodMotAfast = "32"; },
     [](TEvtAfastTemp& e) { EXPECT_EQ(Inicio(e).codMotAfast, mtvImpedimentoConcorrenciaEscalaTrabalhoAvulso); }, ""},
    {"ReasonOutOfRange", [](TS2230& r) { r.CodMotAfast = "33"; }, nullptr, "campo CodMotAfast, valor \"33\""},
    // A start states its reason; the accident's details are not assumed.
    {"StartWithoutReason", [](TS2230& r) { r.CodMotAfast = ""; }, nullptr,
     "campo CodMotAfast, valor \"\": motivo do afastamento não informado"},
    {"NoAccidentDetails", [](TS2230& r) { r.InfoMesmoMtv = r.TpAcidTransito = ""; },
     [](TEvtAfastTemp& e) {
       EXPECT_EQ(Inicio(e).infoMesmoMtv, snfNada);
       EXPECT_EQ(Inicio(e).tpAcidTransito, tpatNao);
     },
     ""},
    {"SameReasonNeitherYesNorNo", [](TS2230& r) { r.InfoMesmoMtv = "T"; }, nullptr, "campo InfoMesmoMtv, valor \"T\""},
    {"TrafficAccidentOutOfRange", [](TS2230& r) { r.TpAcidTransito = "4"; }, nullptr, "campo TpAcidTransito, valor \"4\""},
    {"IssuerKindOutOfRange", [](TS2230& r) { r.ideOC = "9"; }, nullptr, "campo [emitente] ideOC, valor \"9\""},
    {"DaysNotANumber", [](TS2230& r) { r.qtDiasAfast = "15d"; }, nullptr, "campo [infoAtestado] qtDiasAfast, valor \"15d\""},
    {"IndRetifOutOfRange", [](TS2230& r) { r.indRetif = "2"; }, nullptr, "campo indRetif, valor \"2\""},
    {"StartWithDashes", [](TS2230& r) { r.DtIniAfast = "01-02-2021"; }, nullptr, "campo DtIniAfast, valor \"01-02-2021\""},
    {"EndUnreadable", [](TS2230& r) { r.dttermAfast = "15/13/2021"; }, nullptr, "campo dttermAfast, valor \"15/13/2021\""},
};

class VariacoesS2230 : public ConstrucaoS2230, public ::testing::WithParamInterface<CasoS2230> {};

TEST_P(VariacoesS2230, EventOrErrorPath) {
  GetParam().preparar(Afastamento());
  folha.GerarEventosSelecionados();
  folhatest::ConferirCaso(GetParam(), "S2230", janela, folha.PastaErro, [&] { return Lista().Count(); },
                          [&]() -> TEvtAfastTemp& { return Evento(0); });
}

INSTANTIATE_TEST_SUITE_P(S2230, VariacoesS2230, ::testing::ValuesIn(kCasos), folhatest::NomeCaso<CasoS2230>);

}  // namespace
