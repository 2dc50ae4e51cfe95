// The leave and termination events S-2230, S-2250, S-2260, S-2298, S-2299 and S-2399 as a whole:
// each fully filled event, variant by variant, in each layout (signed by the XML setter, checked by
// xmlsec1 and by xmllint against the official schema, or refused as the layout refuses it), loaded
// from its INI fixture by the event set, read back from INI into the very text the code-filled event
// gives, and sent in one lot to the local eSocial test server.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/ROZodIvavuvWebServices.h"
#include "framework/VAZaZIdUtil.h"
#include "platform/FileUtils.h"
#include "tests/esocial/EventosDesligamentoSupport.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::FixtureDesligamento;
using esocialtest::MensagemDe;
using esocialtest::NovoDesligamento;
using esocialtest::VarianteDesligamento;

using esocialtest::rSemSchema;
using esocialtest::rValido;
using TResultado = esocialtest::TResultadoSchema;

struct CasoDesligamento {
  VarianteDesligamento evento;
  TVersaoeSocial versao;
  TResultado esperado;
};

std::string Tag(TTipoEvento t) {
  switch (t) {
    case teS2230: return "evtAfastTemp";
    case teS2250: return "evtAvPrevio";
    case teS2260: return "evtConvInterm";
    case teS2298: return "evtReintegr";
    case teS2299: return "evtDeslig";
    default: return "evtTSVTermino";
  }
}

void PrintTo(const CasoDesligamento& k, std::ostream* os) {
  *os << TipoEventoToStr(k.evento.tipo) << " " << k.evento.variante << " " << VersaoeSocialToStr(k.versao);
}

std::vector<CasoDesligamento> CasosDesligamento() {
  std::vector<CasoDesligamento> r;
  for (const VarianteDesligamento& e : esocialtest::VariantesDesligamento())
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
      // The complete leave is an accident that also gives a cession, the mandates and an acquisition
      // period: S-1.0 takes each of those only with its own reason ("CONDICAO_GRUPO: O (se
      // {codMotAfast}(../codMotAfast) = [14]); N (nos demais casos)" and alike), so that text is
      // refused there; the S-1.0 leaves are the fixtures of one reason each, tried in their own tests.
      if (v == veS01_00_00 && e.tipo == teS2230 && e.variante == "completo") continue;
      // S-1.0 has no schema of S-2250 nor S-2260.
      const bool semSchema = v == veS01_00_00 && (e.tipo == teS2250 || e.tipo == teS2260);
      r.push_back({e, v, semSchema ? rSemSchema : rValido});
    }
  return r;
}

std::string NomeDesligamento(TTipoEvento tipo, const std::string& variante, TVersaoeSocial versao) {
  std::string codigo = TipoEventoToStr(tipo);
  codigo.erase(1, 1);
  std::string nome = codigo + "_" + variante + "_v" + VersaoeSocialToStr(versao);
  for (char& ch : nome)
    if (ch == '-') ch = '_';
  return nome;
}

std::string NomeCasoDesligamento(const ::testing::TestParamInfo<CasoDesligamento>& i) {
  return NomeDesligamento(i.param.evento.tipo, i.param.evento.variante, i.param.versao);
}

// 2.04.01 tells one loan at most: the full termination keeps one, the other reasons none (the
// layout then says idConsig "N").
void AjustarConsignado(TeSocialEvento* ev, const CasoDesligamento& k) {
  if (k.evento.tipo != teS2299 || k.versao != ve02_04_01) return;
  TConsigFGTSCollection& lista = static_cast<TEvtDeslig*>(ev)->InfoDeslig.consigFGTS;
  if (k.evento.variante == "17")
    lista.Delete(1);
  else
    lista.Clear();
}

class DesligamentoCompleto : public ::testing::TestWithParam<CasoDesligamento> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam().versao;
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(DesligamentoCompleto, SignedAndCheckedAsItsLayoutsSchemaSays) {
  const CasoDesligamento k = GetParam();
  const std::string tag = Tag(k.evento.tipo);
  const std::string versao = VersaoeSocialToStr(k.versao);
  TeSocialEvento* ev = NovoDesligamento(*c, k.evento.tipo, k.evento.variante);
  AjustarConsignado(ev, k);
  ASSERT_TRUE(ev->GerarXML());
  const std::string gerado = ev->XML();
  // Only data the layout leaves out may alert (S-2230's certificates in S-1.0, checked apart).
  ASSERT_EQ(ev->Gerador.ListaDeAlertas.Count(), ev->AlertasLeiaute().Count()) << ev->Gerador.ListaDeAlertas.Text();
  ASSERT_NE(gerado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + tag + "/v" + versao + "\"><" +
                        tag + " Id=\"" + ev->Id + "\"><ideEvento><indRetif>2</indRetif>"
                        "<nrRecibo>1.1.1234567890123456789</nrRecibo>"),
            std::string::npos)
      << gerado;

  esocialtest::VerificarNoSchema(*ev, gerado, tag, k.versao, k.esperado, dir.Path());

  // The same event from its INI fixture through the event set: one event more, or none at all.
  // The fixture tells two loans, which 2.04.01 cannot: that layout refuses the termination read.
  c->Eventos()->Clear();
  const std::string fixture = FixtureDesligamento(k.evento.tipo, k.evento.variante);
  const bool aceita = k.esperado == rValido && !(k.evento.tipo == teS2299 && k.versao == ve02_04_01);
  if (aceita) {
    ASSERT_TRUE(c->Eventos()->LoadFromIni(fixture)) << fixture;
    ASSERT_EQ(c->Eventos()->NaoPeriodicos()->Count(), 1);
  } else {
    EXPECT_THROW(c->Eventos()->LoadFromIni(fixture), Exception);
    EXPECT_EQ(c->Eventos()->Count(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(SeisEventosQuatroLeiautes, DesligamentoCompleto, ::testing::ValuesIn(CasosDesligamento()), NomeCasoDesligamento);

// ---- INI round trip ---------------------------------------------------------------------------------

class DesligamentoIdaEVoltaIni : public ::testing::TestWithParam<CasoDesligamento> {};

TEST_P(DesligamentoIdaEVoltaIni, TheFixtureGivesTheTextOfTheEventFilledInCode) {
  const CasoDesligamento k = GetParam();
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = k.versao;

  TeSocialEvento* codigo = NovoDesligamento(*c, k.evento.tipo, k.evento.variante, true);
  ASSERT_TRUE(codigo->GerarXML());

  IColecaoEventos& lista = *c->Eventos()->NaoPeriodicos()->Colecao(k.evento.tipo);
  const std::string fixture = FixtureDesligamento(k.evento.tipo, k.evento.variante);
  TeSocialEvento* lido = nullptr;
  if (k.evento.tipo == teS2299 && k.versao == ve02_04_01) {
    // Two loans, which this layout cannot hold (one consigFGTS): the text is refused naming the
    // second, and the code's event, written without any, is refused by the schema.
    lido = lista.Evento(0) == codigo ? (c->Eventos()->NaoPeriodicos()->S2299()->New()->EvtDeslig()) : nullptr;
    ASSERT_NE(lido, nullptr);
    const std::string erro = esocialtest::MensagemDe([&] { static_cast<TEvtDeslig*>(lido)->LerArqIni(fixture); });
    EXPECT_NE(erro.find("seção [consigFGTS02]"), std::string::npos) << erro;
    return;
  } else {
    lido = lista.CarregarIni(fixture);
    EXPECT_TRUE(XMLContemAssinatura(lido->XML()));
  }
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lido->Id, codigo->Id);
  // Written again (its 36-character Id stays), the event read gives the code's text byte for byte.
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->XML(), codigo->XML()) << esocialtest::PrimeiraDiferenca(lido->XML(), codigo->XML());
}

std::vector<CasoDesligamento> CasosIdaEVolta() {
  std::vector<CasoDesligamento> r;
  for (const CasoDesligamento& k : CasosDesligamento())
    if (k.esperado == rValido) r.push_back(k);
  return r;
}

INSTANTIATE_TEST_SUITE_P(LeiautesQueValidam, DesligamentoIdaEVoltaIni, ::testing::ValuesIn(CasosIdaEVolta()), NomeCasoDesligamento);

// ---- One lot to the test server ---------------------------------------------------------------------

TEST(EventosDesligamentoLote, OneOfEachKindSentInTheGroupsOrder) {
  wstest::Ambiente a;
  a.Conf().Geral()->VersaoDF = ve02_05_00;
  TEventos& e = *a.Componente->Eventos();
  // Loaded in another order than the lot's.
  for (const auto& [t, v] : std::vector<std::pair<TTipoEvento, std::string>>{
           {teS2399, "01"}, {teS2299, "17"}, {teS2250, "aviso"}, {teS2298, "tpReint1"}, {teS2230, "completo"},
           {teS2260, "completo"}})
    ASSERT_TRUE(e.LoadFromIni(FixtureDesligamento(t, v))) << TipoEventoToStr(t);
  ASSERT_EQ(e.Count(), 6);

  ASSERT_TRUE(a.Componente->Enviar(2));
  const auto pedidos = a.Servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].erro, "");
  EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->Status.cdResposta, 201);

  const std::string& lote = a.WS().EnvioLote()->DadosMsg();
  EXPECT_NE(lote.find("grupo=\"2\""), std::string::npos);
  EXPECT_EQ(Contar(lote, "<evento Id="), 6);
  size_t anterior = 0;
  for (TTipoEvento t : {teS2230, teS2250, teS2260, teS2298, teS2299, teS2399}) {
    const size_t p = lote.find("<" + Tag(t) + " Id=\"");
    ASSERT_NE(p, std::string::npos) << Tag(t);
    EXPECT_GT(p, anterior) << Tag(t);
    anterior = p;
  }
}

}  // namespace
