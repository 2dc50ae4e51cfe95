// S-1020, tax allocations: the inscription by allocation type and its strict test, the suspension
// codes of the third-party processes, the groups of a partial contract and of a port operator, the
// list limit.
#include "esocial/events/pcesS1020.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/TabelasTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::Contar;
using esocialtest::MensagemDe;

// Checks the S-1020 event, mostly by changing a field of an already filled event and looking at
// what the writer does with it. Gerar sets the layout, 2.05.00 unless told otherwise, generates
// and returns the XML; the event keeps its changes, so later steps of a test build on earlier
// ones. The tests outside the fixture read INI texts instead, each into its own event, and go
// through to the final XML, once as far as the official schema. Writer and reader both depend on
// the allocation type, which decides about the inscription, and on the layout, which decides about
// the optional groups.
class S1020Escrita : public ::testing::Test {
protected:
  void SetUp() override { esocialtest::PreencherS1020(ev); }
  // Errors thrown by the writer pass through here uncaught, so the tests that expect one wrap the
  // call in MensagemDe.
  std::string Gerar(TVersaoeSocial versao = ve02_05_00) {
    c.Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  TDadosLotacao& D() { return ev.infoLotacao.dadosLotacao(); }
  TProcJudTerceiroCollection& Processos() { return D().fPasLotacao.infoProcJudTerceiros().procJudTerceiro; }

  // Must stand before ev, which is constructed with its address and destroyed first.
  TROZodIvavuv c;
  TevtTabLotacao ev{&c};
};

TEST_F(S1020Escrita, InscriptionOnlyForTheAllocationTypes02To09) {
  struct Caso {
    const char* tpLotacao;
    bool tpInsc;
  };
  // The values sit on the edges of the range: 01 just below, 02 and 09 its two ends, 05 inside, 10
  // just above and 24 well beyond.
  for (const Caso k : {Caso{"01", false}, Caso{"02", true}, Caso{"05", true}, Caso{"09", true}, Caso{"10", false},
                       Caso{"24", false}}) {
    D().tpLotacao = k.tpLotacao;
    const std::string xml = Gerar();
    EXPECT_EQ(xml.find("</tpLotacao><tpInsc>4</tpInsc><nrInsc>123456789012</nrInsc>") != std::string::npos, k.tpInsc)
        << k.tpLotacao;
    // The number is found for every type tried; what types outside 02 to 09 lose is the tpInsc in
    // front of it.
    EXPECT_NE(xml.find("<nrInsc>123456789012</nrInsc>"), std::string::npos);
  }
}

TEST_F(S1020Escrita, AnAllocationTypeThatIsNoIntegerStopsTheWriterOutsideExclusion) {
  // A type with letters and an empty one fail the same way; for the empty one the message shows
  // just the two quotes.
  for (const char* tipo : {"AB", ""}) {
    D().tpLotacao = tipo;
    for (TModoLancamento modo : {mlInclusao, mlAlteracao}) {
      ev.ModoLancamento = modo;
      EXPECT_EQ(MensagemDe([&] { Gerar(); }),
                "ID: " + ev.Id + "\r\n '" + std::string(tipo) + "' is not a valid integer value");
    }
    // The same unusable type no longer matters in an exclusion, which is written without
    // converting it.
    ev.ModoLancamento = mlExclusao;
    EXPECT_NE(Gerar().find("<exclusao><ideLotacao>"), std::string::npos);
  }
}

TEST_F(S1020Escrita, SuspensionCodesOfThirdPartyProcesses) {
  struct Caso {
    const char* codSusp;
    const char* escrito;  // nullptr: no element
  };
  // The code is converted to an integer and written back: 000123 loses its zeros and 7 its spaces.
  // The fourteen-digit one doesn't fit 32 bits, so it needs a wider type. Empty or blank means no
  // element, not an error and not a zero.
  for (const Caso k : {Caso{"000123", "<codSusp>123</codSusp>"}, Caso{"12345678901234", "<codSusp>12345678901234</codSusp>"},
                       Caso{" 7 ", "<codSusp>7</codSusp>"}, Caso{"", nullptr}, Caso{"  ", nullptr}}) {
    Processos()[0]->codSusp = k.codSusp;
    // Cut at the first closing tag, so that the second process, which may have a code of its own,
    // can't satisfy or spoil the check.
    const std::string proc = Gerar().substr(0, ev.XML().find("</procJudTerceiro>"));
    if (k.escrito)
      EXPECT_NE(proc.find(std::string("</nrProcJud>") + k.escrito), std::string::npos) << k.codSusp << proc;
    else
      EXPECT_EQ(proc.substr(proc.rfind("<procJudTerceiro>")).find("codSusp"), std::string::npos) << k.codSusp;
  }
  // A mistyped code is no valid-looking "0": the writer stops, naming it.
  Processos()[0]->codSusp = "12A";
  EXPECT_EQ(MensagemDe([&] { Gerar(); }), "ID: " + ev.Id + "\r\n codSusp: '12A' is not a valid integer value");
}

TEST_F(S1020Escrita, ThirdPartyProcessesOnlyWithItems) {
  Processos().Clear();
  const std::string xml = Gerar();
  // The group closes directly after codTercsSusp: no empty infoProcJudTerceiros is written,
  // although the object still exists, as the next check shows. The writer goes by the items and
  // not by the presence of the group.
  EXPECT_NE(xml.find("<codTercsSusp>0003</codTercsSusp></fpasLotacao>"), std::string::npos) << xml;
  EXPECT_TRUE(D().fPasLotacao.infoProcJudTerceirosInst());
}

TEST_F(S1020Escrita, PartialContractAndPortOperatorByLayout) {
  // The event holds port operator data as well, but in 2.05.00 dadosLotacao closes right after
  // infoEmprParcial, so that group is left out.
  std::string xml = Gerar(ve02_05_00);
  EXPECT_NE(xml.find("<infoEmprParcial><tpInscContrat>1</tpInscContrat><nrInscContrat>11222333000181</nrInscContrat>"
                     "<tpInscProp>1</tpInscProp><nrInscProp>22333444000155</nrInscProp></infoEmprParcial></dadosLotacao>"),
            std::string::npos);
  // S-1.0: the owner is optional, written when given.
  xml = Gerar(veS01_00_00);
  EXPECT_NE(xml.find("<infoEmprParcial><tpInscContrat>1</tpInscContrat><nrInscContrat>11222333000181</nrInscContrat>"
                     "<tpInscProp>1</tpInscProp><nrInscProp>22333444000155</nrInscProp></infoEmprParcial>"
                     "<dadosOpPort><aliqRat>1</aliqRat><fap>0.5000</fap></dadosOpPort></dadosLotacao>"),
            std::string::npos)
      << xml;
  // Clearing the owner's number is enough to drop its kind too, though tpInscProp is still set;
  // the contractor's pair stays.
  D().infoEmprParcial.nrInscProp.clear();
  xml = Gerar(veS01_00_00);
  EXPECT_NE(xml.find("<nrInscContrat>11222333000181</nrInscContrat></infoEmprParcial>"), std::string::npos) << xml;
  // A factor of zero removes the whole port operator group, even with its aliqRat filled. In the
  // same way, an empty contractor number on the next line removes the partial contract group.
  D().dadosOpPort.fap = 0;
  D().infoEmprParcial.NrInscContrat.clear();
  xml = Gerar(veS01_00_00);
  EXPECT_EQ(xml.find("dadosOpPort"), std::string::npos);
  EXPECT_EQ(xml.find("infoEmprParcial"), std::string::npos);
}

TEST_F(S1020Escrita, AHundredThirdPartyProcessesAreAllWrittenWithOneAlert) {
  // The filled event brings two processes, so 98 more give 100, one over the limit. They carry no
  // codSusp, which is optional here and adds no alert.
  for (int i = 2; i < 100; ++i) {
    TProcJudTerceiroCollectionItem* p = Processos().New();
    p->codTerc = "0001";
    p->nrProcJud = "52345678901234567890";
  }
  EXPECT_EQ(Contar(Gerar(), "<procJudTerceiro>"), 100);
  // Fatal, because the reference taken next needs an element at index 0.
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), 1);
  const std::string& alerta = ev.Gerador.ListaDeAlertas[0];
  EXPECT_NE(alerta.find("infoProcJudTerceiros(Lista de Processos Judic. Terceiros) - "
                        "Número de ocorrências maior que o máximo permitido - Máximo 99"),
            std::string::npos)
      << alerta;
  // Added while the group is still open: its path ends inside infoProcJudTerceiros.
  EXPECT_NE(alerta.find("<infoProcJudTerceiros>"), std::string::npos) << alerta;
}

// The lotation's inscription from an INI text, in every layout: the kinds 02 to 09 require number
// and kind (neither assumed: no CNPJ without a number); other kinds write none when not given.
TEST(S1020Leitura, TheInscriptionOfTheKinds02To09IsRequiredAndNeverAssumed) {
  testing_support::TempDir dir;
  const std::string completo = testpki::ReadFileBytes(esocialtest::Fixture("S1020-completo.ini"));
  const std::string semNumero = SubstituirTexto(completo, "nrInsc=123456789012\n", "", 0);
  // Built on the text that already lacks the number. The tpLotacao line is part of the search so
  // that the tpInsc removed is the one of dadosLotacao.
  const std::string semNenhum = SubstituirTexto(semNumero, "tpLotacao=02\ntpInsc=4\n", "tpLotacao=02\n", 0);
  // If a replacement had found nothing, the refusals below would be tried on the wrong text; these
  // two checks stop the test first.
  ASSERT_NE(semNumero, completo);
  ASSERT_NE(semNenhum, semNumero);
  const std::string caminho = "infoLotacao/inclusao/dadosLotacao/";
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(versao));
    // Each layout gets a new component, while the temporary directory serves all four.
    auto c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = versao;
    auto carregar = [&](const std::string& texto, TevtTabLotacao& ev) {
      return MensagemDe([&] { ev.LerArqIni(texto); });
    };
    {
      TevtTabLotacao ev(c.get());
      ASSERT_EQ(carregar(completo, ev), "<nenhum erro>");
      EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabLotacao", caminho + "tpInsc"), "4");
      EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabLotacao", caminho + "nrInsc"), "123456789012");
    }
    // With the number missing, the message names nrInsc whether or not the kind is there, so the
    // number is checked before the kind.
    for (const std::string& texto : {semNumero, semNenhum}) {
      TevtTabLotacao ev(c.get());
      EXPECT_EQ(carregar(texto, ev), "Evento evtTabLotacao, seção [dadosLotacao], chave nrInsc: valor não informado.");
    }
    TevtTabLotacao semTipo(c.get());
    // The opposite case: the number is present and only the kind is missing, so the reader has to
    // ask for it instead of assuming one.
    EXPECT_EQ(carregar(SubstituirTexto(completo, "tpLotacao=02\ntpInsc=4\n", "tpLotacao=02\n", 0), semTipo),
              "Evento evtTabLotacao, seção [dadosLotacao], chave tpInsc: valor não informado.");
    // The kind 01 is no inscription's: without one the event is written and valid.
    TevtTabLotacao ev(c.get());
    ASSERT_EQ(carregar(SubstituirTexto(semNenhum, "tpLotacao=02", "tpLotacao=01", 0), ev), "<nenhum erro>");
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabLotacao", caminho + "tpLotacao"), "01");
    // Valor gives an empty string when the element isn't there.
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabLotacao", caminho + "tpInsc"), "") << ev.XML();
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabLotacao", caminho + "nrInsc"), "") << ev.XML();
    std::string saida;
    // Validated against the schema of the layout in use, so leaving out the inscription for type
    // 01 is confirmed by the official rules and not just by this test's own expectations.
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        ev.XML(), esocialtest::SchemaOficial(esocialtest::PastaOficial(versao), "evtTabLotacao.xsd"), dir.Path(),
        &saida))
        << saida << ev.XML();
  }
}

// The port operator's factor from an INI text: S-1.0 takes 0.5 to 2 (as written, four decimals); one
// outside is refused naming the key, its value and the range, never left for the schema to refuse in
// English. 2.x has no such group.
TEST(S1020Leitura, ThePortOperatorsFactorOutsideTheLayoutsRangeIsRefusedByName) {
  testing_support::TempDir dir;
  const std::string completo = testpki::ReadFileBytes(esocialtest::Fixture("S1020-completo.ini"));
  auto c = esocialtest::ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const std::string caminho = "infoLotacao/inclusao/dadosLotacao/dadosOpPort/";
  // Both comma and point work as decimal separator. The range applies to the value rounded to four
  // decimals: 0.49996 becomes 0.5000 and passes, while 0,4999 stays below the minimum and 2,0001
  // above the maximum.
  const struct {
    const char* fap;
    const char* escrito;  // empty: refused
  } casos[] = {{"0", ""},      {"0,4999", ""},          {"2,0001", ""},          {"-1", ""},
               {"0,5", "0.5000"}, {"0.49996", "0.5000"}, {"2", "2.0000"}, {"1,2345", "1.2345"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fap);
    TevtTabLotacao ev(c.get());
    const std::string erro =
        MensagemDe([&] { ev.LerArqIni(SubstituirTexto(completo, "fap=0,5", std::string("fap=") + k.fap, 0)); });
    if (!*k.escrito) {
      const auto fim = completo.begin() + static_cast<std::ptrdiff_t>(completo.find("\nfap=") + 1);
      const std::string linha = std::to_string(1 + std::count(completo.begin(), fim, '\n'));
      EXPECT_EQ(erro, std::string("Evento evtTabLotacao, seção [dadosOpPort], chave fap: valor \"") + k.fap +
                          "\" (linha " + linha + ") fora da faixa do leiaute S-1.0, de 0,5000 a 2,0000 (\"Deve ser um número maior ou igual "
                          "a 0,5000 e menor ou igual a 2,0000\"); o evento não foi carregado.");
      EXPECT_TRUE(ev.XML().empty());
      continue;
    }
    ASSERT_EQ(erro, "<nenhum erro>");
    // The rate beside the factor must come through unchanged in each accepted case.
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabLotacao", caminho + "aliqRat"), "1");
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtTabLotacao", caminho + "fap"), k.escrito);
  }
  // 2.05.00 has no port operator's group: the factor is not read, whatever it holds.
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  TevtTabLotacao v2(c.get());
  // Zero is refused in S-1.0 by the first case of the table; the same text loads here.
  ASSERT_EQ(MensagemDe([&] { v2.LerArqIni(SubstituirTexto(completo, "fap=0,5", "fap=0", 0)); }), "<nenhum erro>");
  EXPECT_EQ(v2.XML().find("dadosOpPort"), std::string::npos);
}

}  // namespace
