// S-1060, work environments: the data group's optional elements, the name and workplace code per
// layout, the description's length, and the event read back from its own signed XML by the table group.
#include "esocial/events/pcesS1060.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::MensagemDe;
using esocialtest::PreencherS1060;

// These tests check the work-environment event through a full round: it is filled in code or from
// an INI text, written, signed, loaded into the component's table group and written again. The
// component starts at layout 2.05.00, and tests that compare layouts change VersaoDF before they
// build their events. Loaded events belong to the table group and stay in its list between loads,
// so a test that loads repeatedly must clear the list or pick the right item.
class S1060 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  TTabelas& Tabelas() { return *c->Eventos()->Tabelas(); }
  // The event filled in code, written and signed: its unsigned and its signed text.
  std::pair<std::string, std::string> Assinado(TModoLancamento modo, bool novaValidade = true) {
    // With novaValidade false the event is filled as an inclusion and only then given its mode.
    // Assinado(mlAlteracao, false) is thus an alteration without a new validity.
    TEvtTabAmbiente ev(c.get());
    PreencherS1060(ev, novaValidade ? modo : mlInclusao);  // novaValidade is made in alteration only
    ev.ModoLancamento = modo;
    EXPECT_TRUE(ev.GerarXML());
    // The copy must be taken before SetXML, because XML() gives the signed text afterwards.
    const std::string gerado = ev.XML();
    ev.SetXML(gerado);
    return {gerado, ev.XML()};
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_F(S1060, InscriptionKindWrittenUnlessNotGivenTheOptionalElementsOnlyWhenFilled) {
  TEvtTabAmbiente ev(c.get());
  PreencherS1060(ev, mlInclusao);
  TDadosAmbiente& d = ev.infoAmbiente.dadosAmbiente();
  // Assigning a fresh object drops everything PreencherS1060 filled in, while the reference d
  // stays valid. The place and the inscription kind return to their defaults, both written as 1.
  d = TDadosAmbiente();
  d.nmAmb = "ESCRITORIO";
  d.dscAmb = "Sala de escritório";  // written without accents
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<dadosAmbiente><nmAmb>ESCRITORIO</nmAmb><dscAmb>Sala de escritorio</dscAmb>"
                          "<localAmb>1</localAmb><tpInsc>1</tpInsc></dadosAmbiente>"),
            std::string::npos)
      << ev.XML();
  // The flag alone decides: tpInsc still holds its value, but the element is no longer written.
  d.tpInscInformado = false;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_NE(ev.XML().find("<localAmb>1</localAmb></dadosAmbiente>"), std::string::npos) << ev.XML();
}

// The environment's inscription from an INI text: required by 2.04.x (number and kind, never
// assumed), optional in 2.05.00, where a text without either writes neither and is read back so.
TEST_F(S1060, TheInscriptionOfAnIniTextIsRequiredIn204AndLeftOutWhenMissingIn205) {
  const std::string completo = testpki::ReadFileBytes(esocialtest::Fixture("S1060-completo.ini"));
  const std::string fatores = "\n[fatorRisco001]\ncodFatRis=09.01.001\n";
  // The following key is part of the searched text, so the number removed is the one just before
  // codLotacao and not the same number in another section.
  const std::string semNumero = SubstituirTexto(completo, "nrInsc=12345678000190\ncodLotacao", "codLotacao", 0);
  const std::string semNenhum = SubstituirTexto(semNumero, "localAmb=1\ntpInsc=1\n", "localAmb=1\n", 0);
  // A substitution that finds nothing returns the text unchanged. These checks stop the test if
  // the fixture changes, instead of letting it load texts that lack nothing.
  ASSERT_NE(semNumero, completo);
  ASSERT_NE(semNenhum, semNumero);
  const std::string caminho = "infoAmbiente/alteracao/dadosAmbiente/";
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(versao));
    c->Configuracoes()->Geral()->VersaoDF = versao;
    const bool v204 = versao != ve02_05_00;
    // Returns the failure's message, or "<nenhum erro>" when the load throws nothing. The event
    // comes from the caller so that it can be examined afterwards. The risk factor section is
    // added for 2.04.x only.
    auto carregar = [&](const std::string& texto, TEvtTabAmbiente& ev) {
      return MensagemDe([&] { ev.LerArqIni(texto + (v204 ? fatores : "")); });
    };
    {
      TEvtTabAmbiente ev(c.get());
      ASSERT_EQ(carregar(completo, ev), "<nenhum erro>");
      EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabAmbiente", caminho + "tpInsc"), "1");
      EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabAmbiente", caminho + "nrInsc"), "12345678000190");
    }
    // A number without its kind: the kind is never assumed.
    TEvtTabAmbiente semTipo(c.get());
    // This runs before the split by layout: even 2.05.00, where the inscription is optional,
    // refuses a number without its kind.
    EXPECT_EQ(carregar(SubstituirTexto(completo, "localAmb=1\ntpInsc=1\n", "localAmb=1\n", 0), semTipo),
              "Evento evtTabAmbiente, seção [dadosAmbiente], chave tpInsc: valor não informado.");
    TEvtTabAmbiente ev(c.get());
    const std::string msg = carregar(semNenhum, ev);
    // In 2.04.x the error names nrInsc both when number and kind are missing and when only the
    // number is.
    if (v204) {
      EXPECT_EQ(msg, "Evento evtTabAmbiente, seção [dadosAmbiente], chave nrInsc: valor não informado.");
      TEvtTabAmbiente soTipo(c.get());
      EXPECT_EQ(carregar(semNumero, soTipo),
                "Evento evtTabAmbiente, seção [dadosAmbiente], chave nrInsc: valor não informado.");
      continue;
    }
    ASSERT_EQ(msg, "<nenhum erro>");
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabAmbiente", caminho + "tpInsc"), "") << ev.XML();
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabAmbiente", caminho + "nrInsc"), "") << ev.XML();
    // Valor gives an empty text for an absent element. Finding localAmb under the same path shows
    // that the two empty results above do not come from a wrong path.
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabAmbiente", caminho + "localAmb"), "1") << ev.XML();
    std::string saida;
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        ev.XML(), esocialtest::SchemaOficial(esocialtest::PastaOficial(versao), "evtTabAmbiente.xsd"), dir.Path(),
        &saida))
        << saida << ev.XML();
    // Read back from its own text, it is written the same: still without a kind.
    const std::string assinado = ev.XML();
    ASSERT_TRUE(Tabelas().LoadFromString(assinado));
    // The event just loaded is the last of the list, whatever the list held before.
    TEvtTabAmbiente& lido = *Tabelas().S1060()->GetItem(Tabelas().S1060()->Count() - 1)->EvtTabAmbiente();
    // If the reader left this flag set, the next write would bring back the default kind, which
    // the text never had.
    EXPECT_FALSE(lido.infoAmbiente.dadosAmbiente().tpInscInformado);
    ASSERT_TRUE(lido.GerarXML());
    EXPECT_EQ(folhatest::Valor(lido.XML(), "evtTabAmbiente", caminho + "tpInsc"), "") << lido.XML();
  }
}

TEST_F(S1060, NameAndWorkplaceCodeAreWrittenWhereTheLayoutHasThemAndToldWhereItHasNot) {
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    const std::string leiaute = versao == ve02_04_01 ? "2.04.01" : versao == ve02_04_02 ? "2.04.02" : "2.05.00";
    SCOPED_TRACE(leiaute);
    c->Configuracoes()->Geral()->VersaoDF = versao;
    TEvtTabAmbiente ev(c.get());
    PreencherS1060(ev, mlInclusao);
    ASSERT_TRUE(ev.GerarXML());
    const bool temLugar = versao == ve02_05_00;
    EXPECT_EQ(ev.XML().find("<dadosAmbiente><nmAmb>COZINHA &amp; CONFEITARIA</nmAmb><dscAmb>") != std::string::npos,
              temLugar)
        << ev.XML();
    EXPECT_EQ(ev.XML().find("<nrInsc>12345678000190</nrInsc><codLotacao>LOT-PADARIA</codLotacao></dadosAmbiente>") !=
                  std::string::npos,
              temLugar);
    // The two searches above look for exact sequences, so their failing would not prove absence.
    // This one shows that neither name occurs anywhere in the older layouts' text.
    EXPECT_EQ(ev.XML().find("nmAmb") == std::string::npos && ev.XML().find("codLotacao") == std::string::npos,
              !temLugar);
    // Both fields are filled, so each older layout gives two alerts, nmAmb first and codLotacao
    // second, the order the loop below relies on.
    ASSERT_EQ(ev.AlertasLeiaute().Count(), temLugar ? 0 : 2) << ev.AlertasLeiaute().Text();
    for (int i = 0; i < ev.AlertasLeiaute().Count(); ++i) {
      const std::string campo = i == 0 ? "nmAmb" : "codLotacao";
      const std::string fim = "/" + campo + "() - S-1060: " + campo + " não cabe no leiaute " + leiaute + " e não será enviado.";
      const std::string& a = ev.AlertasLeiaute()[i];
      // Only the end of the alert is compared, since a path stands before it. The min keeps the
      // unsigned subtraction from wrapping when an alert is shorter than fim: the whole alert is
      // then compared and the test fails with its text.
      EXPECT_EQ(a.substr(a.size() - std::min(a.size(), fim.size())), fim) << a;
    }
    // Nothing given, nothing told.
    ev.infoAmbiente.dadosAmbiente().nmAmb.clear();
    ev.infoAmbiente.dadosAmbiente().codLotacao.clear();
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_EQ(ev.AlertasLeiaute().Count(), 0) << ev.AlertasLeiaute().Text();
  }
}

TEST_F(S1060, ADescriptionOf8000CharactersIsTheLongestWithoutAlert) {
  TEvtTabAmbiente ev(c.get());
  PreencherS1060(ev, mlInclusao);
  ev.infoAmbiente.dadosAmbiente().dscAmb = std::string(8000, 'a');
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0);
  // The 8001st character raises the alert, yet GerarXML still succeeds: the length is told, not
  // refused, at this stage.
  ev.infoAmbiente.dadosAmbiente().dscAmb += "b";
  ASSERT_TRUE(ev.GerarXML());
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  EXPECT_NE(ev.Gerador.ListaDeAlertas[0].find("/dscAmb() - Tamanho maior que o máximo permitido"), std::string::npos)
      << ev.Gerador.ListaDeAlertas[0];
}

TEST_F(S1060, TheSignedAlterationReadBackGivesTheSameTextAgain) {
  const auto [gerado, assinado] = Assinado(mlAlteracao);
  ASSERT_TRUE(XMLContemAssinatura(assinado));
  ASSERT_NE(gerado.find("<nmAmb>COZINHA &amp; CONFEITARIA</nmAmb>"), std::string::npos) << gerado;

  ASSERT_TRUE(Tabelas().LoadFromString(assinado));
  ASSERT_EQ(Tabelas().S1060()->Count(), 1);
  TEvtTabAmbiente& ev = *Tabelas().S1060()->GetItem(0)->EvtTabAmbiente();
  // Loading keeps the received text as it came, signature included; it is replaced only by the
  // GerarXML at the end of the test.
  EXPECT_EQ(ev.XML(), assinado);
  EXPECT_EQ(ev.Id, "ID1123456780000002024031510203000060");
  EXPECT_EQ(ev.ModoLancamento, mlAlteracao);
  EXPECT_EQ(ev.ideEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(ev.ideEvento.VerProc, "1.0");
  EXPECT_EQ(ev.ideEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(ev.ideEmpregador.NrInsc, "12345678");  // as written: the CNPJ root
  EXPECT_EQ(ev.infoAmbiente.ideAmbiente.codAmb, "AMB-COZINHA");
  EXPECT_EQ(ev.infoAmbiente.ideAmbiente.iniValid, "2024-01");
  EXPECT_EQ(ev.infoAmbiente.ideAmbiente.fimValid, "2024-12");
  ASSERT_TRUE(ev.infoAmbiente.dadosAmbienteInst());
  const TDadosAmbiente& d = ev.infoAmbiente.dadosAmbiente();
  // The reader undoes the escaping: "&amp;" in the text is a plain "&" in the object, and the
  // writer escapes it again.
  EXPECT_EQ(d.nmAmb, "COZINHA & CONFEITARIA");
  EXPECT_EQ(d.localAmb, laEstabProprioEmpregador);
  EXPECT_EQ(d.tpInsc, tiCNPJ);
  EXPECT_EQ(d.nrInsc, "12345678000190");
  EXPECT_EQ(d.codLotacao, "LOT-PADARIA");
  ASSERT_TRUE(ev.infoAmbiente.novaValidadeInst());
  EXPECT_EQ(ev.infoAmbiente.novaValidade().IniValid, "2025-01");
  EXPECT_EQ(ev.infoAmbiente.novaValidade().FimValid, "2025-12");

  // Writing again gives an unsigned text, so it is compared with gerado and not with assinado. A
  // value lost or changed in reading would show as a difference here.
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(ev.XML(), gerado);
}

TEST_F(S1060, TheModeReadBackFromTheTextsGroups) {
  struct Caso {
    TModoLancamento escrito;
    bool novaValidade;
  };
  // No case has a new validity; the alteration that has one is covered by the test above.
  for (const Caso k : {Caso{mlAlteracao, false}, Caso{mlInclusao, false}, Caso{mlExclusao, false}}) {
    // Without this, GetItem(0) would still be the event of the first round.
    Tabelas().Clear();
    const auto [gerado, assinado] = Assinado(k.escrito, k.novaValidade);
    ASSERT_TRUE(Tabelas().LoadFromString(assinado));
    TEvtTabAmbiente& ev = *Tabelas().S1060()->GetItem(0)->EvtTabAmbiente();
    // LoadFromString is not told the mode; it has to come from the text itself.
    EXPECT_EQ(ev.ModoLancamento, k.escrito);
    EXPECT_FALSE(ev.infoAmbiente.novaValidadeInst());
    // A group the text lacks leaves its object as it was: an exclusion has no data.
    EXPECT_EQ(ev.infoAmbiente.dadosAmbienteInst(), k.escrito != mlExclusao);
    EXPECT_EQ(ev.infoAmbiente.ideAmbiente.codAmb, "AMB-COZINHA");
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_EQ(ev.XML(), gerado);
  }
}

TEST_F(S1060, ATextThatFailsItsSchemaLeavesNoEvent) {
  TEvtTabAmbiente ev(c.get());
  PreencherS1060(ev, mlInclusao);
  // GerarXML accepts the empty name and returns true; the refusal comes only when the text is
  // loaded.
  ev.infoAmbiente.dadosAmbiente().nmAmb.clear();
  ASSERT_TRUE(ev.GerarXML());
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  const std::string msg = MensagemDe([&] { Tabelas().LoadFromString(ev.XML()); });
  // Searching backwards from position 0 can match only at the start, so this checks the message's
  // beginning and leaves the details after it open.
  EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: evtTabAmbiente-v02_05_00\r\n", 0), 0u) << msg;
  // The failed load must not leave a partly read event in the list.
  EXPECT_EQ(Tabelas().S1060()->Count(), 0);
}

}  // namespace
