// The events S-1050, S-1060, S-1070, S-1080, S-1298 and S-1299 as a whole: each fully filled event
// in each layout (signed by the XML setter, checked by xmlsec1 and by xmllint against the official
// schema, or refused as that layout refuses it), loaded from its INI fixture by the event set,
// read back from INI into the very text the code-filled event gives, and sent in one lot to the
// local eSocial test server.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvLoteEventos.h"
#include "esocial/ROZodIvavuvWebServices.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::FixtureCompleta;
using esocialtest::MensagemDe;
using esocialtest::NovoEventoCompleto;

using esocialtest::rFalhaSchema;
using esocialtest::rSemSchema;
using esocialtest::rValido;
using TResultado = esocialtest::TResultadoSchema;

struct CasoHorarioAmbiente {
  TTipoEvento tipo;
  TVersaoeSocial versao;
  TModoLancamento modo;  // table events only
  TResultado esperado;
};

bool EventoDeTabela(TTipoEvento t) { return t != teS1298 && t != teS1299; }

// The root element, which names the schema file and the signed element.
std::string TagHorarioAmbiente(TTipoEvento t) {
  switch (t) {
    case teS1050: return "evtTabHorTur";
    case teS1060: return "evtTabAmbiente";
    case teS1070: return "evtTabProcesso";
    case teS1080: return "evtTabOperPort";
    case teS1298: return "evtReabreEvPer";
    default: return "evtFechaEvPer";
  }
}

std::vector<CasoHorarioAmbiente> CasosHorarioAmbiente() {
  std::vector<CasoHorarioAmbiente> r;
  for (TTipoEvento t : {teS1050, teS1060, teS1070, teS1080, teS1298, teS1299})
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) {
      TResultado esperado = rValido;
      // S-1.0 has no schema of S-1050, S-1060 nor S-1080.
      if (v == veS01_00_00 && (t == teS1050 || t == teS1060 || t == teS1080)) esperado = rSemSchema;
      // The 2.04.x schemas want another environment group than the one of 2.05.00.
      if (t == teS1060 && (v == ve02_04_01 || v == ve02_04_02)) esperado = rFalhaSchema;
      if (EventoDeTabela(t)) {
        r.push_back({t, v, mlInclusao, esperado});
        r.push_back({t, v, mlAlteracao, esperado});
      } else {
        r.push_back({t, v, mlInclusao, esperado});
      }
    }
  return r;
}

std::string NomeCasoHorarioAmbiente(const ::testing::TestParamInfo<CasoHorarioAmbiente>& i) {
  std::string codigo = TipoEventoToStr(i.param.tipo);
  codigo.erase(1, 1);
  std::string nome = codigo + "_v" + VersaoeSocialToStr(i.param.versao);
  if (EventoDeTabela(i.param.tipo)) nome += i.param.modo == mlInclusao ? "_inclusao" : "_alteracao";
  return nome;
}

class EventoCompleto : public ::testing::TestWithParam<CasoHorarioAmbiente> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam().versao;
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(EventoCompleto, SignedAndCheckedAsItsLayoutsSchemaSays) {
  const CasoHorarioAmbiente k = GetParam();
  const std::string tag = TagHorarioAmbiente(k.tipo);
  const std::string versao = VersaoeSocialToStr(k.versao);
  TeSocialEvento* ev = NovoEventoCompleto(*c, k.tipo, k.modo);
  ASSERT_TRUE(ev->GerarXML());
  const std::string gerado = ev->XML();
  // The 2.04.x environment group has no place for the full event's name and workplace code, nor
  // S-1.0 for the four keys of the closing's responsible person, nor 2.x for the exclusion of the
  // rural production purchases: each named in the Log.
  const int semLugar = k.tipo == teS1060 && (k.versao == ve02_04_01 || k.versao == ve02_04_02) ? 2
                       : k.tipo == teS1299 && k.versao == veS01_00_00                          ? 4
                       : k.tipo == teS1299                                                     ? 1
                                                                                              : 0;
  ASSERT_EQ(ev->Gerador.ListaDeAlertas.Count(), semLugar) << ev->Gerador.ListaDeAlertas.Text();
  ASSERT_EQ(ev->AlertasLeiaute().Count(), semLugar);
  ASSERT_NE(gerado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + tag + "/v" + versao + "\"><" +
                        tag + " Id=\"" + ev->Id + "\">"),
            std::string::npos)
      << gerado;
  if (EventoDeTabela(k.tipo)) {
    EXPECT_EQ(gerado.find("<novaValidade>") != std::string::npos, k.modo == mlAlteracao);
  }

  esocialtest::VerificarNoSchema(*ev, gerado, tag, k.versao, k.esperado, dir.Path());

  // The same event from its INI fixture through the event set: one event more, or none at all.
  c->Eventos()->Clear();
  const std::string fixture = FixtureCompleta(k.tipo);
  if (k.esperado == rValido) {
    ASSERT_TRUE(c->Eventos()->LoadFromIni(fixture)) << fixture;
    ASSERT_EQ(c->Eventos()->Count(), 1);
    ASSERT_EQ(c->Eventos()->Tabelas()->Count() + c->Eventos()->Periodicos()->Count(), 1);
  } else {
    EXPECT_THROW(c->Eventos()->LoadFromIni(fixture), Exception);
    EXPECT_EQ(c->Eventos()->Count(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(SeisEventosQuatroLeiautes, EventoCompleto, ::testing::ValuesIn(CasosHorarioAmbiente()), NomeCasoHorarioAmbiente);

// ---- INI round trip ---------------------------------------------------------------------------------

class IdaEVoltaIni : public ::testing::TestWithParam<std::tuple<TTipoEvento, TVersaoeSocial>> {};

TEST_P(IdaEVoltaIni, TheFixtureGivesTheTextOfTheEventFilledInCode) {
  const auto [tipo, versao] = GetParam();
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = versao;

  TeSocialEvento* codigo = NovoEventoCompleto(*c, tipo);
  // observacao has no INI key.
  if (tipo == teS1070) static_cast<TEvtTabProcesso*>(codigo)->InfoProcesso.dadosProc().observacao.clear();
  ASSERT_TRUE(codigo->GerarXML());

  TGrupoEventos& grupo = EventoDeTabela(tipo) ? static_cast<TGrupoEventos&>(*c->Eventos()->Tabelas())
                                              : static_cast<TGrupoEventos&>(*c->Eventos()->Periodicos());
  IColecaoEventos& lista = *grupo.Colecao(tipo);
  TeSocialEvento* lido = lista.CarregarIni(FixtureCompleta(tipo));
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lido->Id, codigo->Id);
  EXPECT_TRUE(XMLContemAssinatura(lido->XML()));
  // Written again (its 36-character Id stays), the event read gives the code's text byte for byte.
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->XML(), codigo->XML());
}

std::vector<std::tuple<TTipoEvento, TVersaoeSocial>> CasosIdaEVoltaHorarioAmbiente() {
  std::vector<std::tuple<TTipoEvento, TVersaoeSocial>> r;
  for (const CasoHorarioAmbiente& k : CasosHorarioAmbiente())
    if (k.esperado == rValido && (k.modo == mlAlteracao || !EventoDeTabela(k.tipo))) r.emplace_back(k.tipo, k.versao);
  return r;
}

INSTANTIATE_TEST_SUITE_P(LeiautesQueValidam, IdaEVoltaIni, ::testing::ValuesIn(CasosIdaEVoltaHorarioAmbiente()),
                         [](const ::testing::TestParamInfo<std::tuple<TTipoEvento, TVersaoeSocial>>& i) {
                           std::string codigo = TipoEventoToStr(std::get<0>(i.param));
                           codigo.erase(1, 1);
                           return codigo + "_v" + VersaoeSocialToStr(std::get<1>(i.param));
                         });

// ---- One lot to the test server ---------------------------------------------------------------------

TEST(EventosHorarioAmbienteProcessoLote, OneOfEachKindSentInTheGroupsOrder) {
  wstest::Ambiente a;
  a.Conf().Geral()->VersaoDF = ve02_05_00;
  TEventos& e = *a.Componente->Eventos();
  // Loaded in another order than the lot's.
  for (TTipoEvento t : {teS1299, teS1080, teS1050, teS1298, teS1070, teS1060})
    ASSERT_TRUE(e.LoadFromIni(FixtureCompleta(t))) << TipoEventoToStr(t);
  ASSERT_EQ(e.Count(), 6);

  ASSERT_TRUE(a.Componente->Enviar(1));
  const auto pedidos = a.Servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].erro, "");
  EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->Status.cdResposta, 201);

  const std::string& lote = a.WS().EnvioLote()->DadosMsg();
  EXPECT_EQ(Contar(lote, "<evento Id="), 6);
  size_t anterior = 0;
  for (TTipoEvento t : {teS1050, teS1060, teS1070, teS1080, teS1298, teS1299}) {
    const size_t p = lote.find("<" + TagHorarioAmbiente(t) + " Id=\"");
    ASSERT_NE(p, std::string::npos) << TagHorarioAmbiente(t);
    EXPECT_GT(p, anterior) << TagHorarioAmbiente(t);
    anterior = p;
  }
}

}  // namespace

// ---- Modes of the table events, read from INI -----------------------------------------------------

struct CasoModo {
  TTipoEvento tipo;
  std::string grupoIde;  // the identification group
  std::string antes, depois, erro;  // a data value the event refuses, and its error
};

class ModosIni : public ::testing::TestWithParam<CasoModo> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    texto = testpki::ReadFileBytes(FixtureCompleta(GetParam().tipo));
  }
  IColecaoEventos& Lista() { return *c->Eventos()->Tabelas()->Colecao(GetParam().tipo); }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string texto;
};

TEST_P(ModosIni, ExclusionReadsNoDataAndAlterationWithoutNewValidityWritesNone) {
  const CasoModo& k = GetParam();
  const std::string ruim = SubstituirTexto(texto, k.antes, k.depois, 0);
  ASSERT_NE(ruim, texto);

  // Exclusion: the identification group alone, whatever the later sections hold.
  const std::string exclusao = SubstituirTexto(ruim, "ModoLancamento=alteracao", "ModoLancamento=Exclusao", 0);
  TeSocialEvento* ev = Lista().CarregarIni(exclusao);
  const std::string& xml = ev->XML();
  const size_t i = xml.find("<exclusao><" + k.grupoIde + ">");
  ASSERT_NE(i, std::string::npos) << xml;
  EXPECT_EQ(xml.find("</" + k.grupoIde + "></exclusao>"), xml.find("</" + k.grupoIde + ">")) << xml;
  EXPECT_EQ(xml.find("novaValidade"), std::string::npos);

  // The value is refused where it is read, and the event does not stay in its list.
  EXPECT_EQ(MensagemDe([&] { Lista().CarregarIni(ruim); }), k.erro);
  EXPECT_EQ(Lista().Count(), 1);

  // Alteration without [novaValidade]: the group is optional, none is written (never an empty start).
  const std::string semNova = texto.substr(0, texto.find("[novaValidade]"));
  TeSocialEvento& alteracao = *Lista().CarregarIni(semNova);
  EXPECT_NE(alteracao.XML().find("</alteracao>"), std::string::npos) << alteracao.XML();
  EXPECT_EQ(alteracao.XML().find("novaValidade"), std::string::npos) << alteracao.XML();
  EXPECT_EQ(Lista().Count(), 2);
  TeSocialEvento& nova = *Lista().CarregarIni(
      SubstituirTexto(semNova, "ModoLancamento=alteracao", "ModoLancamento=inclusao", 0));
  EXPECT_EQ(nova.XML().find("novaValidade"), std::string::npos);
  ASSERT_EQ(Lista().Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    EventosDeTabela, ModosIni,
    ::testing::Values(
        CasoModo{teS1050, "ideHorContratual", "tpInterv=1", "tpInterv=3",
                 "Evento evtTabHorTur, seção [horarioIntervalo01], chave tpInterv: valor \"3\" inválido."},
        CasoModo{teS1060, "ideAmbiente", "localAmb=1", "localAmb=9",
                 "Evento evtTabAmbiente, seção [dadosAmbiente], chave localAmb: valor \"9\" inválido."},
        CasoModo{teS1070, "ideProcesso", "indSusp=01", "indSusp=07",
                 "Evento evtTabProcesso, seção [infoSusp01], chave indSusp: valor \"07\" inválido."},
        CasoModo{teS1080, "ideOperPortuario", "fap=1,5", "fap=abc",
                 "Evento evtTabOperPort, seção [dadosOperPortuario], chave fap: valor \"abc\" inválido."}),
    [](const ::testing::TestParamInfo<CasoModo>& i) { return i.param.grupoIde; });
