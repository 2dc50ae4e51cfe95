// S-1299, closing of the periodic events: the indicators by layout, the period without movement,
// the S-1.0 indicator of rural-production acquisitions left out, the responsible person, and the
// wording of a failure while writing.
#include "esocial/events/pcesS1299.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Grupo;
using esocialtest::MensagemDe;
using esocialtest::PreencherS1299;

class S1299 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::FixtureCompleta(teS1299));
  }
  std::string Gerar(TEvtFechaEvPer& ev, TVersaoeSocial versao) {
    c->Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  std::string InfoFech(TEvtFechaEvPer& ev, TVersaoeSocial versao) { return Grupo(Gerar(ev, versao), "infoFech"); }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S1299, AMissingIndicatorIsAnErrorNeverAYes) {
  const std::string texto = base.substr(0, base.find("[infoFech]"));
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    TEvtFechaEvPer ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }),
              "Evento evtFechaEvPer, seção [infoFech], chave evtRemun: valor não informado.");
  }
  // S-1.0 writes four indicators: those are enough there, and indExcApur1250 is not informed.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtFechaEvPer ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(texto + "[infoFech]\nevtRemun=N\nevtComProd=N\nevtContratAvNP=S\nevtInfoComplPer=N\n"))
      << ev.ErroValidacaoCompleto();
  EXPECT_EQ(Grupo(ev.XML(), "infoFech"), "<infoFech><evtRemun>N</evtRemun><evtComProd>N</evtComProd><evtContratAvNP>S"
                                         "</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer></infoFech>");
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtFechaEvPer v2(c.get());
  EXPECT_EQ(MensagemDe([&] { v2.LerArqIni(SubstituirTexto(base, "evtPgtos=", "x=", 0)); }),
            "Evento evtFechaEvPer, seção [infoFech], chave evtPgtos: valor não informado.");
}

TEST_F(S1299, TheExclusionOfAcquisitionsOnlyAsYesOnlyInS1_0AndOnlyBeforeMay2021) {
  struct Caso {
    std::string perApur;
    tpIndApuracao apuracao;
    tpSimNaoFacultativo indicador;
    TVersaoeSocial versao;
    bool escreve;
  };
  const Caso casos[] = {
      {"2021-04", iapuMensal, snfSim, veS01_00_00, true},   {"2021", iapuMensal, snfSim, veS01_00_00, true},
      {"2020-12", iapuMensal, snfSim, veS01_00_00, true},   {"2021-05", iapuMensal, snfSim, veS01_00_00, false},
      {"2022-01", iapuMensal, snfSim, veS01_00_00, false},  {"2021-04", ipaAnual, snfSim, veS01_00_00, false},
      {"2021-04", iapuMensal, snfNada, veS01_00_00, false}, {"2021-04", iapuMensal, snfNao, veS01_00_00, false},
      {"2021-04", iapuMensal, snfSim, ve02_05_00, false},
  };
  for (const Caso& k : casos) {
    TEvtFechaEvPer ev(c.get());
    PreencherS1299(ev);
    ev.IdeEvento.perApur = k.perApur;
    ev.IdeEvento.IndApuracao = k.apuracao;
    ev.InfoFech.indExcApur1250 = k.indicador;
    const std::string info = InfoFech(ev, k.versao);
    EXPECT_EQ(info.find("<indExcApur1250>S</indExcApur1250></infoFech>") != std::string::npos, k.escreve)
        << k.perApur << " " << k.apuracao << " " << k.indicador << " " << k.versao << " " << info;
    EXPECT_EQ(info.find("<indExcApur1250>N"), std::string::npos);
  }
  // From INI: "N" and an empty value write nothing.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  for (const std::string valor : {"N", ""}) {
    TEvtFechaEvPer ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(SubstituirTexto(base, "indExcApur1250=S", "indExcApur1250=" + valor, 0)))
        << ev.ErroValidacaoCompleto();
    EXPECT_EQ(ev.XML().find("indExcApur1250"), std::string::npos) << valor;
  }
}

TEST_F(S1299, APeriodWithoutMovementOnlyWhenNothingWasSentAndOnlyIn2x) {
  TEvtFechaEvPer ev(c.get());
  PreencherS1299(ev);
  EXPECT_NE(InfoFech(ev, ve02_05_00).find("<evtInfoComplPer>N</evtInfoComplPer><compSemMovto>2020-01</compSemMovto>"
                                          "</infoFech>"),
            std::string::npos);
  const std::string s10 = Gerar(ev, veS01_00_00);
  for (const char* ausente : {"ideRespInf", "evtPgtos", "evtAqProd", "compSemMovto"})
    EXPECT_EQ(s10.find(ausente), std::string::npos) << ausente;
  for (tpSimNao TInfoFech::*indicador : {&TInfoFech::evtRemun, &TInfoFech::evtPgtos, &TInfoFech::evtAqProd,
                                         &TInfoFech::evtComProd, &TInfoFech::evtContratAvNP,
                                         &TInfoFech::evtInfoComplPer}) {
    PreencherS1299(ev);
    ev.InfoFech.*indicador = tpSim;
    EXPECT_EQ(InfoFech(ev, ve02_05_00).find("compSemMovto"), std::string::npos);
  }
}

// From INI (2.x): a period without movement beside an indicator "S" is left out, the rest of the
// event written as given, and named once in the alerts with its line and value and the indicator
// that leaves it out (the first "S" of the table's order).
TEST_F(S1299, APeriodWithoutMovementBesideAnIndicatorSIsNamedAsNotSent) {
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  const std::string naoEnviado = "S-1299: seção [infoFech], chave compSemMovto (linha 28), valor \"2020-01\": não será "
                                 "enviado; o período sem movimento só é enviado quando nenhum indicador é \"S\", e foi "
                                 "informado ";
  const struct {
    std::vector<std::pair<std::string, std::string>> trocas;
    std::string infoFech, indicador;
  } casos[] = {
      {{{"evtComProd=N", "evtComProd=S"}},
       "<evtRemun>N</evtRemun><evtPgtos>N</evtPgtos><evtAqProd>N</evtAqProd><evtComProd>S</evtComProd>"
       "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer></infoFech>",
       "evtComProd \"S\""},
      {{{"evtPgtos=N", "evtPgtos=s"}, {"evtInfoComplPer=N", "evtInfoComplPer=S"}},
       "<evtRemun>N</evtRemun><evtPgtos>S</evtPgtos><evtAqProd>N</evtAqProd><evtComProd>N</evtComProd>"
       "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>S</evtInfoComplPer></infoFech>",
       "evtPgtos \"s\""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.indicador);
    std::string texto = base;
    for (const auto& [antes, depois] : k.trocas) texto = SubstituirTexto(texto, antes, depois, 0);
    TEvtFechaEvPer ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    EXPECT_TRUE(ev.InfoFech.compSemMovto.empty());
    EXPECT_NE(ev.XML().find("<infoFech>" + k.infoFech), std::string::npos) << ev.XML();
    EXPECT_EQ(ev.XML().find("compSemMovto"), std::string::npos);
    EXPECT_EQ(esocialtest::Contar(ev.Alertas(), naoEnviado + k.indicador), 1) << ev.Alertas();
    EXPECT_EQ(esocialtest::Contar(ev.Alertas(), "compSemMovto"), 1) << ev.Alertas();
  }
  // Every indicator "N": written, and named nowhere.
  TEvtFechaEvPer nada(c.get());
  ASSERT_TRUE(nada.LerArqIni(base)) << nada.ErroValidacaoCompleto();
  EXPECT_NE(nada.XML().find("<evtInfoComplPer>N</evtInfoComplPer><compSemMovto>2020-01</compSemMovto></infoFech>"),
            std::string::npos);
  EXPECT_EQ(nada.Alertas().find("compSemMovto"), std::string::npos) << nada.Alertas();
}

TEST_F(S1299, TheResponsiblePersonIn2xWhenFilled) {
  TEvtFechaEvPer ev(c.get());
  PreencherS1299(ev);
  EXPECT_NE(Gerar(ev, ve02_04_01).find("</ideEmpregador><ideRespInf><nmResp>JOSE DA CONCEICAO</nmResp>"
                                       "<cpfResp>52998224725</cpfResp><telefone>1133334444</telefone>"
                                       "<email>contato@padaria.com.br</email></ideRespInf><infoFech>"),
            std::string::npos)
      << ev.XML();
  // Nobody filled it: left out (the group is optional and an empty one is refused).
  ev.IdeRespInf = TIdeRespInf();
  EXPECT_NE(Gerar(ev, ve02_05_00).find("</ideEmpregador><infoFech>"), std::string::npos);

  // From INI the person is given by the name: a section that gives the rest without it, or the name
  // without the CPF, is the missing key's error where the layout writes the group (2.x).
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TEvtFechaEvPer semNome(c.get());
  EXPECT_EQ(MensagemDe([&] { semNome.LerArqIni(SubstituirTexto(base, "nmResp=JOSÉ DA CONCEIÇÃO\n", "", 0)); }),
            "Evento evtFechaEvPer, seção [ideRespInf], chave nmResp: valor não informado.");
  TEvtFechaEvPer semCpf(c.get());
  EXPECT_EQ(MensagemDe([&] { semCpf.LerArqIni(SubstituirTexto(base, "cpfResp=52998224725\n", "", 0)); }),
            "Evento evtFechaEvPer, seção [ideRespInf], chave cpfResp: valor não informado.");
  // S-1.0 has no such group: the name alone is read and not written.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtFechaEvPer s10(c.get());
  ASSERT_TRUE(s10.LerArqIni(SubstituirTexto(base, "cpfResp=52998224725\n", "", 0))) << s10.ErroValidacaoCompleto();
  EXPECT_EQ(s10.XML().find("ideRespInf"), std::string::npos);
  // ... and each value given is named in the Log by its section and key as not sent.
  const std::string semLugar = s10.AlertasLeiaute().Text();
  for (const char* chave : {"nmResp", "telefone"})
    EXPECT_NE(semLugar.find(std::string("S-1299: [ideRespInf] ") + chave + " não cabe no leiaute S-1.0 e não será enviado"),
              std::string::npos)
        << semLugar;
  EXPECT_EQ(semLugar.find("cpfResp"), std::string::npos) << semLugar;
}

TEST_F(S1299, IndicatorsReadAsYesNoAndNothingElse) {
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  // A required indicator left blank states nothing: the same error as a missing one.
  TEvtFechaEvPer vazio(c.get());
  EXPECT_EQ(MensagemDe([&] { vazio.LerArqIni(SubstituirTexto(base, "evtRemun=N", "evtRemun=", 0)); }),
            "Evento evtFechaEvPer, seção [infoFech], chave evtRemun: valor não informado.");
  // (payments sent: the text gives no period without movement, which they would not admit)
  TEvtFechaEvPer minuscula(c.get());
  ASSERT_TRUE(minuscula.LerArqIni(
      SubstituirTexto(SubstituirTexto(base, "evtPgtos=N", "evtPgtos=s", 0), "compSemMovto=2020-01\n", "", 0)));
  EXPECT_EQ(minuscula.InfoFech.evtPgtos, tpSim);
  TEvtFechaEvPer ruim(c.get());
  EXPECT_EQ(MensagemDe([&] { ruim.LerArqIni(SubstituirTexto(base, "evtRemun=N", "evtRemun=X", 0)); }),
            "Evento evtFechaEvPer, seção [infoFech], chave evtRemun: valor \"X\" inválido.");
  EXPECT_EQ(MensagemDe([&] { ruim.LerArqIni(SubstituirTexto(base, "indApuracao=1", "indApuracao=3", 0)); }),
            "Evento evtFechaEvPer, seção [ideEvento], chave indApuracao: valor \"3\" inválido.");
}

// A clock that fails when asked the time: the writer fails inside its frame.
class RelogioParado : public platform::Clock {
public:
  TDateTime Now() override { throw Exception("relógio parado"); }
  int UtcOffsetMinutes(TDateTime) override { return -180; }
  int Random(int) override { return 0; }
};

TEST_F(S1299, AFailureWhileWritingNamesTheIdentifierAndTheResponsiblePerson) {
  TEvtFechaEvPer ev(c.get());
  PreencherS1299(ev);
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    esocialtest::RelogioInstalado relogio(std::make_shared<RelogioParado>());
    try {
      ev.GerarXML();
      ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "ID: ID1123456780000002024031510203001299\r\nNome Resp.: JOSÉ DA CONCEIÇÃO\r\n relógio parado");
    }
  }
}

}  // namespace
