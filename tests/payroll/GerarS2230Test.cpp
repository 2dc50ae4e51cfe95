// The S-2230 builder: every mapping row, the single certificate and its issuer, the blanks of the
// note, and bad records through the error path.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2230.h"
#include "payroll/records/US2230.h"
#include "platform/StrUtils.h"
#include "support/Sanitizadores.h"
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
    r.CodMotAfast = "0";  // an accident at work: its details and certificate go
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
  // The leave without the parts its reason decides (the accident's details, the certificate, the cession).
  TS2230& AfastamentoSemPartes() {
    TS2230& r = Afastamento();
    r.InfoMesmoMtv = r.TpAcidTransito = r.CodCid = r.qtDiasAfast = r.nmEmit = r.ideOC = r.nrOc = r.ufOc = "";
    r.cnpjCess = r.infOnus = "";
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
  EXPECT_EQ(ini.codMotAfast, mtvAcidenteDoencaTrabalho);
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

const CasoS2230 kCasosS2230[] = {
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
    // An issuer given in part, where the certificate is written: its required keys are refused by
    // name, never an issuer sent without them.
    {"AnIssuerGivenInPartIsRefusedNamingItsKey", [](TS2230& r) { r.nmEmit = r.ideOC = r.nrOc = ""; }, nullptr,
     "campo [emitente] nmEmit, valor \"\": valor não informado"},
    {"BlanksCollapsedOncePerPair", [](TS2230& r) { r.observacao = "   x     y  "; },
     [](TEvtAfastTemp& e) { EXPECT_EQ(Inicio(e).Observacao, "  x   y "); }, ""},
    {"OnlyTheEnd",
     [](TS2230& r) {
       r.DtIniAfast = r.CodMotAfast = r.InfoMesmoMtv = r.TpAcidTransito = r.observacao = r.CodCid = "";
       r.qtDiasAfast = r.nmEmit = r.ideOC = r.nrOc = r.ufOc = r.cnpjCess = r.infOnus = "";
     },
     [](TEvtAfastTemp& e) {
       EXPECT_EQ(Inicio(e).DtIniAfast, 0);
       EXPECT_EQ(Inicio(e).codMotAfast, mtvAcidenteDoencaTrabalho);
       EXPECT_EQ(e.infoAfastamento.fimAfastamento.dtTermAfast, EncodeDate(2021, 2, 15));
     },
     ""},
    // The end with a certificate (or another part of the start): the start is demanded, the
    // certificate never dropped.
    {"EndWithACertificateDemandsTheStart",
     [](TS2230& r) {
       r.DtIniAfast = r.CodMotAfast = r.InfoMesmoMtv = r.TpAcidTransito = r.observacao = r.CodCid = "";
       r.cnpjCess = r.infOnus = "";
     },
     nullptr,
     "campo DtIniAfast, valor \"\": data de início do afastamento não informada (o início é dado pelo campo "
     "[infoAtestado] qtDiasAfast)"},
    // A maternity leave (reason 18) takes neither the accident's details nor (2.x) a certificate:
    // each given is refused naming it and the reason, never dropped.
    {"MaternityLeaveWithAccidentDetails", [](TS2230& r) { r.CodMotAfast = "14"; }, nullptr,
     "campo InfoMesmoMtv, valor \"N\": não cabe com o motivo do afastamento (CodMotAfast 18) no leiaute 2.04.01"},
    {"MaternityLeaveWithACertificate", [](TS2230& r) { r.CodMotAfast = "14"; r.InfoMesmoMtv = r.TpAcidTransito = ""; },
     nullptr,
     "campo [infoAtestado] CodCid, valor \"J11\": não cabe com o motivo do afastamento (CodMotAfast 18) no leiaute "
     "2.04.01"},
    {"NoEnd", [](TS2230& r) { r.dttermAfast = ""; },
     [](TEvtAfastTemp& e) { EXPECT_EQ(e.infoAfastamento.fimAfastamento.dtTermAfast, 0); }, ""},
    {"LastReasonOfTheList",
     [](TS2230& r) {
       r.CodMotAfast = "32";
       r.InfoMesmoMtv = r.TpAcidTransito = r.CodCid = r.qtDiasAfast = r.nmEmit = r.ideOC = r.nrOc = r.ufOc = "";
     },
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

INSTANTIATE_TEST_SUITE_P(S2230, VariacoesS2230, ::testing::ValuesIn(kCasosS2230), folhatest::NomeCaso<CasoS2230>);

// ---- The reason's gates, on both roads ----------------------------------------------------------

// What becomes of a part of the start given with a reason.
enum TDesfecho { dEnviado, dRecusado, dNoLog, dPerdido };
const char* NomeDesfecho(TDesfecho d) {
  switch (d) {
    case dEnviado: return "sent";
    case dRecusado: return "refused by name";
    case dNoLog: return "named in the Log";
    default: return "dropped";
  }
}

// A part of the start as each road gives it: the INI text's lines and the payroll record's keys
// (no payroll: the file has no such keys), with the names a refusal must give.
struct TParteDada {
  const char* elemento;   // the element or group written
  const char* ini;        // INI lines, sections included
  const char* nomeIni;    // the refusal names it ("chave infoMesmoMtv", "seção [infoCessao]")
  std::function<void(TS2230&)> folha;
  const char* nomeFolha;  // the payroll refusal's field
};

// The expected outcome, from the layouts' rules (every code not listed: refused).
//  infoMesmoMtv, tpAcidTransito: 01, 03 in every layout (S-1.0: "Somente pode ser preenchido se
//    {codMotAfast} = [01, 03]").
//  certificates: 2.x 01, 03, 35; S-1.0 has none (Log).
//  perAquis: 2.x has none (Log); S-1.0 15 ("O (se {codMotAfast} = [15] E ...); N (nos demais casos)").
//  infoCessao: 2.x every reason; S-1.0 14 ("O (se {codMotAfast} = [14]); N (nos demais casos)").
//  infoMandSind: 2.x every reason; S-1.0 24 ("O (se {codMotAfast} = [24]); N (nos demais casos)").
//  infoMandElet: 2.x has none (Log); S-1.0 22 ("O (se {codMotAfast} = [22] e ...); N (nos demais casos)").
TDesfecho Esperado(const std::string& Elemento, const std::string& Codigo, bool S10) {
  auto em = [&](std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
      if (Codigo == c) return dEnviado;
    return dRecusado;
  };
  if (Elemento == "infoMesmoMtv" || Elemento == "tpAcidTransito") return em({"01", "03"});
  if (Elemento == "infoAtestado") return S10 ? dNoLog : em({"01", "03", "35"});
  if (Elemento == "perAquis") return S10 ? em({"15"}) : dNoLog;
  if (Elemento == "infoCessao") return S10 ? em({"14"}) : dEnviado;
  if (Elemento == "infoMandSind") return S10 ? em({"24"}) : dEnviado;
  if (Elemento == "infoMandElet") return S10 ? em({"22"}) : dNoLog;
  return dPerdido;
}

const TParteDada kPartes[] = {
    {"infoMesmoMtv", "[iniAfastamento]\ninfoMesmoMtv=S\n", "chave infoMesmoMtv",
     [](TS2230& r) { r.InfoMesmoMtv = "0"; }, "campo InfoMesmoMtv"},
    {"tpAcidTransito", "[iniAfastamento]\ntpAcidTransito=1\n", "chave tpAcidTransito",
     [](TS2230& r) { r.TpAcidTransito = "0"; }, "campo TpAcidTransito"},
    {"infoAtestado", "[emitente1]\nnmEmit=Dra. Lucia\nideOC=1\nnrOc=12345\n[infoAtestado1]\ncodCID=O80\nqtdDiasAfast=120\n",
     "seção [infoAtestado1]",
     [](TS2230& r) {
       r.CodCid = "O80";
       r.qtDiasAfast = "120";
       r.nmEmit = "Dra. Lucia";
       r.ideOC = "0";
       r.nrOc = "12345";
     },
     "campo [infoAtestado] CodCid"},
    {"perAquis", "[perAquis]\ndtInicio=01/03/2023\n", "seção [perAquis]", nullptr, ""},
    {"infoCessao", "[infoCessao]\ncnpjCess=11222333000181\ninfOnus=1\n", "seção [infoCessao]",
     [](TS2230& r) {
       r.cnpjCess = "11222333000181";
       r.infOnus = "1";
     },
     "campo [infoCessao] cnpjCess"},
    {"infoMandSind", "[infoMandSind]\ncnpjSind=11444777000161\ninfOnusRemun=1\n", "seção [infoMandSind]",
     [](TS2230& r) {
       r.cnpjSind = "11444777000161";
       r.infOnusRemun = "1";
     },
     "campo [infoMandSind] cnpjSind"},
    {"infoMandElet", "[infoMandElet]\ncnpjMandElet=11222333000181\n", "seção [infoMandElet]", nullptr, ""},
};

class PortasDoMotivo : public ConstrucaoS2230 {
protected:
  // The INI road: the text of a leave with the reason (and the group its reason requires in
  // S-1.0) and the part.
  TDesfecho PeloIni(const std::string& Codigo, const TParteDada& Parte, std::string& Detalhe) {
    std::string texto =
        "[evtAfastTemp]\nId=ID1123456780000002024031510203002230\n[ideEvento]\nindRetif=1\nprocEmi=1\n"
        "verProc=1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n[ideVinculo]\ncpfTrab=52998224725\n"
        "matricula=M001\n[iniAfastamento]\ndtIniAfast=01/03/2024\ncodMotAfast=" +
        Codigo + "\n";
    std::string parte = Parte.ini;
    // The part's own [iniAfastamento] keys join the start's section.
    if (parte.rfind("[iniAfastamento]\n", 0) == 0) {
      texto += parte.substr(17);
      parte.clear();
    }
    texto += parte;
    if (Codigo == "14" && std::string(Parte.elemento) != "infoCessao")
      texto += "[infoCessao]\ncnpjCess=11222333000181\ninfOnus=1\n";
    if (Codigo == "24" && std::string(Parte.elemento) != "infoMandSind")
      texto += "[infoMandSind]\ncnpjSind=11444777000161\ninfOnusRemun=1\n";
    TEvtAfastTemp ev(&janela.Componente());
    try {
      ev.LerArqIni(texto);
    } catch (const std::exception& e) {
      Detalhe = e.what();
      return Tem(Detalhe, Parte.nomeIni) && Tem(Detalhe, "codMotAfast \"" + Codigo + "\"") ? dRecusado : dPerdido;
    }
    return Desfecho(ev, Parte, Detalhe);
  }

  // The payroll road: the record of a leave with the reason (the reader's ordinal) and the part.
  TDesfecho PelaFolha(int Ordinal, const TParteDada& Parte, std::string& Detalhe) {
    folha.VetorTS2230.clear();
    Lista().Clear();
    janela.Mensagens.clear();
    TS2230& r = AfastamentoSemPartes();
    r.CodMotAfast = std::to_string(Ordinal);
    const std::string codigo = MotivosAfastamentoToStr(static_cast<tpMotivosAfastamento>(Ordinal));
    if (codigo == "14" && std::string(Parte.elemento) != "infoCessao") {
      r.cnpjCess = "11222333000181";
      r.infOnus = "1";
    }
    if (codigo == "24" && std::string(Parte.elemento) != "infoMandSind") {
      r.cnpjSind = "11444777000161";
      r.infOnusRemun = "1";
    }
    Parte.folha(r);
    folha.GerarEventosSelecionados();
    if (!janela.Mensagens.empty()) {
      Detalhe = janela.Mensagens[0];
      return Tem(Detalhe, Parte.nomeFolha) && Tem(Detalhe, "CodMotAfast " + codigo) ? dRecusado : dPerdido;
    }
    if (Lista().Count() != 1) return dPerdido;
    EXPECT_TRUE(Evento(0).GerarXML());
    return Desfecho(Evento(0), Parte, Detalhe);
  }

  static bool Tem(const std::string& Texto, const std::string& Parte) { return Texto.find(Parte) != std::string::npos; }

  // A built event: the part at its element, or named in the Log.
  static TDesfecho Desfecho(TEvtAfastTemp& Ev, const TParteDada& Parte, std::string& Detalhe) {
    Detalhe = Ev.XML();
    if (Tem(Detalhe, "<" + std::string(Parte.elemento) + ">")) return dEnviado;
    for (const std::string& a : Ev.AlertasLeiaute())
      if (Tem(a, std::string(Parte.elemento) + " não cabe no leiaute")) return dNoLog;
    return dPerdido;
  }
};

// Every reason of the layouts' list (Table 18; every layout's schema takes the code as two digits),
// with each part of the start given: the INI road and the payroll road give the same outcome, the
// one the layout's rule gives, and no part is ever dropped without a word.
TEST_F(PortasDoMotivo, EveryReasonWithEachPartGivesTheSameOutcomeOnBothRoads) {
  std::vector<TVersaoeSocial> versoes = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};
#ifdef ESOCIAL_TESTE_SANITIZADO
  versoes = {ve02_05_00, veS01_00_00};
#endif
  for (TVersaoeSocial v : versoes) {
    ConfigurarComponente(v, tePessoaJuridica);
    for (int ordinal = 0; ordinal <= mtvImpedimentoConcorrenciaEscalaTrabalhoAvulso; ++ordinal) {
      const std::string codigo = MotivosAfastamentoToStr(static_cast<tpMotivosAfastamento>(ordinal));
      for (const TParteDada& p : kPartes) {
        SCOPED_TRACE(VersaoeSocialToStr(v) + " codMotAfast " + codigo + " " + p.elemento);
        const TDesfecho esperado = Esperado(p.elemento, codigo, v == veS01_00_00);
        std::string detalhe;
        const TDesfecho ini = PeloIni(codigo, p, detalhe);
        EXPECT_EQ(NomeDesfecho(ini), NomeDesfecho(esperado)) << "INI: " << detalhe;
        if (!p.folha) continue;
        const TDesfecho pelaFolha = PelaFolha(ordinal, p, detalhe);
        EXPECT_EQ(NomeDesfecho(pelaFolha), NomeDesfecho(esperado)) << "payroll: " << detalhe;
      }
    }
  }
}

// S-1.0 requires the cession of reason 14 and the union mandate of reason 24 ("O (se {codMotAfast}
// = [14])", "O (se {codMotAfast} = [24])"): a start without them is refused naming the key, on
// both roads; a fact of the start given without the start is refused naming the start.
TEST_F(PortasDoMotivo, GroupsTheReasonRequiresAndPartsWithoutTheStartAreRefusedByName) {
  ConfigurarComponente(veS01_00_00, tePessoaJuridica);
  const std::string cabeca =
      "[evtAfastTemp]\nId=ID1123456780000002024031510203002230\n[ideEvento]\nindRetif=1\nprocEmi=1\n"
      "verProc=1.0\n[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n[ideVinculo]\ncpfTrab=52998224725\n"
      "matricula=M001\n";
  auto erroIni = [&](const std::string& texto) {
    try {
      TEvtAfastTemp(&janela.Componente()).LerArqIni(cabeca + texto);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  auto erroFolha = [&](const std::function<void(TS2230&)>& mudar) {
    folha.VetorTS2230.clear();
    Lista().Clear();
    janela.Mensagens.clear();
    TS2230& r = AfastamentoSemPartes();
    mudar(r);
    folha.GerarEventosSelecionados();
    return janela.Mensagens.empty() ? std::string() : janela.Mensagens[0];
  };
  EXPECT_EQ(erroIni("[iniAfastamento]\ndtIniAfast=01/03/2024\ncodMotAfast=14\n"),
            "Evento evtAfastTemp, seção [infoCessao], chave cnpjCess: valor não informado; o leiaute o exige com a "
            "chave codMotAfast \"14\" da seção [iniAfastamento]; o evento não foi carregado.");
  EXPECT_EQ(erroIni("[iniAfastamento]\ndtIniAfast=01/03/2024\ncodMotAfast=24\n"),
            "Evento evtAfastTemp, seção [infoMandSind], chave cnpjSind: valor não informado; o leiaute o exige com a "
            "chave codMotAfast \"24\" da seção [iniAfastamento]; o evento não foi carregado.");
  // The reader keeps the reason as its ordinal (10 is the file's 14, 20 its 24): the message names the
  // file's code.
  EXPECT_TRUE(Tem(erroFolha([](TS2230& r) { r.CodMotAfast = "10"; }),
                  "campo [infoCessao] cnpjCess, valor \"\": valor não informado; o leiaute o exige com CodMotAfast \"14\""));
  EXPECT_TRUE(Tem(erroFolha([](TS2230& r) { r.CodMotAfast = "20"; }),
                  "campo [infoMandSind] cnpjSind, valor \"\": valor não informado; o leiaute o exige com CodMotAfast \"24\""));
  // The rectification's group: "OC ((se {indRetif} = [2]) E (o grupo {iniAfastamento} estiver
  // preenchido); N (nos demais casos)".
  EXPECT_EQ(erroIni("[iniAfastamento]\ndtIniAfast=01/03/2024\ncodMotAfast=01\n[infoRetif]\norigRetif=1\n"),
            "Evento evtAfastTemp, seção [infoRetif], chave origRetif: valor \"1\" informado com a chave indRetif \"1\" "
            "da seção [ideEvento], que não o admite; o evento não foi carregado.");
  EXPECT_TRUE(Tem(erroFolha([](TS2230& r) {
                    r.CodMotAfast = "0";
                    r.indRetif = "0";
                    r.nrRecibo = "";
                    r.origRetif = "1";
                  }),
                  "campo [infoRetif] origRetif, valor \"1\": a origem da retificação só cabe num evento retificador "
                  "(indRetif 2) no leiaute S-1.0"));
  EXPECT_EQ(erroFolha([](TS2230& r) {
              r.CodMotAfast = "0";
              r.origRetif = "1";
            }),
            "");
  // Only the end and a certificate, a cession or an acquisition period: the start is demanded.
  for (const char* parte : {"[emitente1]\nnmEmit=Dra. Lucia\n", "[infoCessao]\ncnpjCess=11222333000181\ninfOnus=1\n",
                            "[perAquis]\ndtInicio=01/03/2023\n", "[infoMandElet]\ncnpjMandElet=11222333000181\n"}) {
    SCOPED_TRACE(parte);
    EXPECT_EQ(erroIni(std::string(parte) + "[fimAfastamento]\ndtTermAfast=20/03/2024\n"),
              "Evento evtAfastTemp, seção [iniAfastamento], chave dtIniAfast: valor não informado.");
  }
  for (const auto& [campo, mudar] : std::vector<std::pair<std::string, std::function<void(TS2230&)>>>{
           {"[infoAtestado] qtDiasAfast", [](TS2230& r) { r.qtDiasAfast = "3"; }},
           {"[emitente] nmEmit", [](TS2230& r) { r.nmEmit = "Dra. Lucia"; }},
           {"[infoCessao] cnpjCess", [](TS2230& r) { r.cnpjCess = "11222333000181"; r.infOnus = "1"; }},
           {"[infoMandSind] cnpjSind", [](TS2230& r) { r.cnpjSind = "11444777000161"; r.infOnusRemun = "1"; }}}) {
    SCOPED_TRACE(campo);
    std::function<void(TS2230&)> m = mudar;
    EXPECT_TRUE(Tem(erroFolha([&m](TS2230& r) {
                      r.DtIniAfast = r.CodMotAfast = r.observacao = r.cnpjSind = r.infOnusRemun = "";
                      m(r);
                    }),
                    "campo DtIniAfast, valor \"\": data de início do afastamento não informada (o início é dado "
                    "pelo campo " + campo + ")"));
  }
}

}  // namespace
