// S-3000, exclusion of events: the identification groups written after the receipt number by the
// excluded kind and the layout, the period read again for an excluded S-1210, and the kind that
// must be given.
#include "esocial/events/pcesS3000.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"

#include "support/Sanitizadores.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::MensagemDe;
using esocialtest::SemSecaoIni;

class S3000 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    base = testpki::ReadFileBytes(esocialtest::Fixture("S3000-completo.ini"));
  }
  // The groups after nrRecEvt, up to the end of infoExclusao.
  static std::string Identificacao(const std::string& xml) {
    const size_t i = xml.find("</nrRecEvt>");
    const size_t f = xml.find("</infoExclusao>");
    if (i == std::string::npos || f == std::string::npos) return "<no infoExclusao>";
    return xml.substr(i + 11, f - i - 11);
  }
  std::string Gerar(TEvtExclusao& ev, TVersaoeSocial v) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S3000, IdentificationGroupsByExcludedKindAndLayout) {
  const std::string trab = "<ideTrabalhador><cpfTrab>52998224725</cpfTrab><nisTrab>12345678901</nisTrab></ideTrabalhador>";
  const std::string trabS10 = "<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador>";
  const std::string folha = "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideFolhaPagto>";
  const struct {
    TTipoEvento tipo;
    TVersaoeSocial versao;
    std::string perApur, esperado;
  } casos[] = {
      {teS1200, ve02_05_00, "2024-03", trab + folha},
      {teS1202, ve02_05_00, "2024-03", trab + folha},
      {teS2299, ve02_05_00, "2024-03", trab + folha},
      // S-1.0 requires the period of an excluded S-1200: written empty, with its alert, never left out.
      {teS1200, veS01_00_00, "", trabS10 + "<ideFolhaPagto><indApuracao>1</indApuracao><perApur/></ideFolhaPagto>"},
      {teS2299, veS01_00_00, "", trabS10},
      // 2.x writes the worker and the period given for any kind (both groups optional there).
      {teS1210, ve02_05_00, "2024-03", trab + folha},
      {teS1210, veS01_00_00, "2024-03", trabS10 + "<ideFolhaPagto><perApur>2024-03</perApur></ideFolhaPagto>"},
      {teS1207, ve02_05_00, "2024-03", trab + folha},
      {teS1207, veS01_00_00, "2024-03", trabS10 + folha},
      {teS2200, veS01_00_00, "", trabS10},
      {teS2200, ve02_04_01, "", trab},
      {teS1010, ve02_04_01, "", trab},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(TipoEventoToStr(k.tipo) + " " + VersaoeSocialToStr(k.versao));
    TEvtExclusao ev(c.get());
    esocialtest::PreencherS3000(ev);
    ev.InfoExclusao.tpEvento = k.tipo;
    ev.InfoExclusao.IdeFolhaPagto.perApur = k.perApur;
    const std::string xml = Gerar(ev, k.versao);
    EXPECT_EQ(Identificacao(xml), k.esperado) << TipoEventoToStr(k.tipo) << " " << VersaoeSocialToStr(k.versao);
    EXPECT_NE(xml.find("<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<tpEvento>" + TipoEventoToStr(k.tipo) + "</tpEvento>"), std::string::npos);
  }
}

TEST_F(S3000, APeriodWithoutIndApuracaoIsKeptAndItsKindNeverAssumed) {
  // The period alone is read; its kind is required where the layout writes it (2.x; S-1.0 for the
  // exclusion of S-1200 and its kin) and left out elsewhere.
  const std::string semInd = SubstituirTexto(base, "indApuracao=1\n", "", 0);
  const std::string erro = "Evento evtExclusao, seção [ideFolhaPagto], chave indApuracao: valor não informado.";
  const struct {
    std::string tipo;
    TVersaoeSocial versao;
    std::string esperado;  // the identification written, or the error
  } casos[] = {
      {"S-1210", veS01_00_00,
       "<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador><ideFolhaPagto><perApur>2024-03</perApur>"
       "</ideFolhaPagto>"},
      // S-1.0 admits no period for a non-periodic kind: refused naming tpEvento as the file writes it.
      {"s-2299", veS01_00_00,
       "Evento evtExclusao, seção [ideFolhaPagto], chave perApur: valor \"2024-03\" informado com a chave tpEvento "
       "\"s-2299\" da seção [infoExclusao], que não o admite; o evento não foi carregado."},
      {"S-1210", ve02_05_00, erro},
      {"S-1200", ve02_05_00, erro},
      {"S-1200", veS01_00_00,
       "Evento evtExclusao, seção [ideFolhaPagto], chave indApuracao: valor não informado; o leiaute o exige com a "
       "chave tpEvento \"S-1200\" da seção [infoExclusao]; o evento não foi carregado."},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tipo);
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtExclusao ev(c.get());
    const std::string texto = SubstituirTexto(semInd, "tpEvento=S-1200", "tpEvento=" + k.tipo, 0);
    if (k.esperado.rfind("Evento ", 0) == 0) {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }), k.esperado);
      EXPECT_TRUE(ev.XML().empty());
      continue;
    }
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    EXPECT_EQ(Identificacao(ev.XML()), k.esperado);
    EXPECT_NE(ev.XML().find("<tpEvento>" + UpperCase(k.tipo) + "</tpEvento>"), std::string::npos) << ev.XML();
  }
}

// S-1.0: indApuracao "obrigatório e exclusivo" for the exclusion of S-1200, S-1202, S-1207, S-1280
// and S-1300: given for another kind it is refused naming tpEvento, never dropped; 2.x writes it for all.
TEST_F(S3000, KindOfPeriodGivenWhereTheLayoutHasNoneIsRefused) {
  const struct {
    std::string tipo;
    TVersaoeSocial versao;
    bool carrega;
  } casos[] = {
      {"S-1210", veS01_00_00, false}, {"S-2299", veS01_00_00, false}, {"S-1260", veS01_00_00, false},
      {"S-1207", veS01_00_00, true},  {"S-1300", veS01_00_00, true},  {"S-1210", ve02_05_00, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.tipo + " " + VersaoeSocialToStr(k.versao));
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtExclusao ev(c.get());
    std::string texto = SubstituirTexto(base, "tpEvento=S-1200", "tpEvento=" + k.tipo, 0);
    // S-1.0 admits no worker for the exclusion of S-1260 and S-1300.
    if (k.versao == veS01_00_00 && (k.tipo == "S-1260" || k.tipo == "S-1300")) texto = SemSecaoIni(texto, "ideTrabalhador");
    if (!k.carrega) {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }),
                "Evento evtExclusao, seção [ideFolhaPagto], chave indApuracao: valor \"1\" informado com a chave "
                "tpEvento \"" + k.tipo + "\" da seção [infoExclusao], que não o admite; o evento não foi carregado.");
      EXPECT_TRUE(ev.XML().empty());
      continue;
    }
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    EXPECT_NE(ev.XML().find("<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur>"), std::string::npos)
        << ev.XML();
  }
}

TEST_F(S3000, WorkerSectionNeedsItsCpfAndTheKindMustBeGivenAndKnown) {
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  TEvtExclusao sem(c.get());
  // S-2200 without period: ideTrabalhador, here without cpfTrab beside the NIS: the CPF is named,
  // never the worker's section dropped; without the section at all too (never written empty).
  const std::string semCpf = SubstituirTexto(SubstituirTexto(base, "cpfTrab=52998224725\n", "", 0), "tpEvento=S-1200",
                                             "tpEvento=S-2200", 0);
  const std::string semPeriodo = SubstituirTexto(semCpf, "indApuracao=1\nperApur=2024-03\n", "", 0);
  EXPECT_EQ(MensagemDe([&] { sem.LerArqIni(semPeriodo); }),
            "Evento evtExclusao, seção [ideTrabalhador], chave cpfTrab: valor não informado.");
  // 2.x writes the worker always for these kinds (for others, such as S-2200, only when given).
  for (const std::string& tipo : {"S-2299", "S-1200", "S-1210"}) {
    TEvtExclusao semTrabalhador(c.get());
    EXPECT_EQ(MensagemDe([&] {
                semTrabalhador.LerArqIni(SubstituirTexto(SubstituirTexto(semPeriodo, "nisTrab=12345678901\n", "", 0),
                                                         "tpEvento=S-2200", "tpEvento=" + tipo, 0));
              }),
              "Evento evtExclusao, seção [ideTrabalhador], chave cpfTrab: valor não informado; o leiaute o exige com "
              "a chave tpEvento \"" + tipo + "\" da seção [infoExclusao]; o evento não foi carregado.")
        << tipo;
    EXPECT_TRUE(semTrabalhador.XML().empty());
  }

  const struct {
    std::string antes, depois, valor;
  } casos[] = {
      {"tpEvento=S-1200\n", "", ""},
      {"tpEvento=S-1200", "tpEvento=", ""},
      {"tpEvento=S-1200", "tpEvento=S-9999", "S-9999"},
      {"tpEvento=S-1200", "tpEvento=S1200", "S1200"},
  };
  for (const auto& k : casos) {
    TEvtExclusao ev(c.get());
    // Missing or blank: the required-key error; a text that is no kind: refused quoting it.
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }),
              "Evento evtExclusao, seção [infoExclusao], chave tpEvento: " +
                  (k.valor.empty() ? std::string("valor não informado.") : "valor \"" + k.valor + "\" inválido."));
    EXPECT_TRUE(ev.XML().empty());
  }
  TEvtExclusao ev(c.get());
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, "indApuracao=1", "indApuracao=3", 0)); }),
            "Evento evtExclusao, seção [ideFolhaPagto], chave indApuracao: valor \"3\" inválido.");
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(""); }), "String INI informada não é válida.");
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni("<eSocial></eSocial>"); }), "String INI informada não é válida.");
  const std::string falta = dir.File("S3000.ini");
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(falta); }), "Arquivo: " + falta + " não encontrado.");
}

// The exclusion of every kind the program knows, in every layout, from the INI text. S-1.0 follows
// the schema's group conditions, listed here as the codes they name; 2.x has both groups optional
// (minOccurs 0) and writes what is given, the worker always for the kinds of kTrabalhador2x.
// ideTrabalhador: "O (se {tpEvento}(../tpEvento) corresponder a um dos eventos não periódicos (S-2190 a
// S-2420 ou S-8299) ou um dos eventos periódicos (S-1200 a S-1210); N (nos demais casos)".
const std::set<std::string> kTrabalhadorS10 = {"S-1200", "S-1202", "S-1207", "S-1210", "S-2190", "S-2200",
                                               "S-2205", "S-2206", "S-2210", "S-2220", "S-2221", "S-2230",
                                               "S-2240", "S-2245", "S-2250", "S-2260", "S-2298", "S-2299",
                                               "S-2300", "S-2305", "S-2306", "S-2399", "S-2400"};
// ideFolhaPagto: "O (se {tpEvento}(../tpEvento) corresponder a um dos eventos periódicos (S-1200 a S-1280
// ou S-1300)); N (nos demais casos)".
const std::set<std::string> kFolhaS10 = {"S-1200", "S-1202", "S-1207", "S-1210", "S-1220",
                                         "S-1250", "S-1260", "S-1270", "S-1280", "S-1300"};
// indApuracao: "Preenchimento obrigatório e exclusivo se {tpEvento}(../tpEvento) = [S-1200, S-1202,
// S-1207, S-1280, S-1300]".
const std::set<std::string> kIndApuracaoS10 = {"S-1200", "S-1202", "S-1207", "S-1280", "S-1300"};
const std::set<std::string> kTrabalhador2x = {"S-1200", "S-1202", "S-1210", "S-2299"};

TEST_F(S3000, EveryExcludedKindGetsTheGroupsItsLayoutRequiresAndNoOther) {
  const std::string cabeca = SemSecaoIni(SemSecaoIni(base, "ideTrabalhador"), "ideFolhaPagto");
  const std::string trabalhador = "\n[ideTrabalhador]\ncpfTrab=52998224725\n";
  const std::string periodo = "\n[ideFolhaPagto]\nperApur=2024-03\n";
  const std::string periodoComInd = "\n[ideFolhaPagto]\nindApuracao=1\nperApur=2024-03\n";
  const std::string trabXml = "<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador>";
  const std::string folhaXml = "<ideFolhaPagto><perApur>2024-03</perApur></ideFolhaPagto>";
  const std::string folhaIndXml = "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideFolhaPagto>";
  auto semLugar = [](const std::string& secao, const std::string& chave, const std::string& valor,
                     const std::string& tipo) {
    return "Evento evtExclusao, seção [" + secao + "], chave " + chave + ": valor \"" + valor +
           "\" informado com a chave tpEvento \"" + tipo +
           "\" da seção [infoExclusao], que não o admite; o evento não foi carregado.";
  };
  auto falta = [](const std::string& secao, const std::string& chave) {
    return "Evento evtExclusao, seção [" + secao + "], chave " + chave + ": valor não informado.";
  };
  // A key the kind excluded demands: the message names the kind.
  auto exigida = [](const std::string& secao, const std::string& chave, const std::string& tipo) {
    return esocialtest::ExigidaPeloCodigo("evtExclusao", secao, chave, "infoExclusao", "tpEvento", tipo);
  };
  // The identification written, or the message of the refusal.
  auto carregar = [&](TVersaoeSocial v, const std::string& texto) -> std::string {
    c->Configuracoes()->Geral()->VersaoDF = v;
    TEvtExclusao ev(c.get());
    std::string erro = MensagemDe([&] { ev.LerArqIni(texto); });
    if (erro != "<nenhum erro>") return erro;
    return Identificacao(ev.XML());
  };
#ifdef ESOCIAL_TESTE_SANITIZADO
  const TVersaoeSocial leiautes[] = {ve02_05_00, veS01_00_00};
#else
  const TVersaoeSocial leiautes[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};
#endif
  for (TVersaoeSocial v : leiautes)
    for (int i = teS1000; i <= teS2221; ++i) {
      const std::string tipo = TipoEventoToStr(static_cast<TTipoEvento>(i));
      SCOPED_TRACE(tipo + " " + VersaoeSocialToStr(v));
      const std::string texto = SubstituirTexto(cabeca, "tpEvento=S-1200", "tpEvento=" + tipo, 0);
      if (v == veS01_00_00) {
        const bool trab = kTrabalhadorS10.count(tipo) > 0, folha = kFolhaS10.count(tipo) > 0,
                   ind = kIndApuracaoS10.count(tipo) > 0;
        // What the conditions ask for loads, each group present where "O" and absent where "N".
        EXPECT_EQ(carregar(v, texto + (trab ? trabalhador : "") + (folha ? (ind ? periodoComInd : periodo) : "")),
                  (trab ? trabXml : "") + (folha ? (ind ? folhaIndXml : folhaXml) : ""));
        // "O" left out: the key is named; "N" given: refused naming tpEvento, never dropped.
        EXPECT_EQ(carregar(v, texto + (trab ? "" : trabalhador) + (folha ? (ind ? periodoComInd : periodo) : "")),
                  trab ? exigida("ideTrabalhador", "cpfTrab", tipo) : semLugar("ideTrabalhador", "cpfTrab", "52998224725", tipo));
        EXPECT_EQ(carregar(v, texto + (trab ? trabalhador : "") + (folha ? "" : periodo)),
                  folha ? exigida("ideFolhaPagto", "perApur", tipo) : semLugar("ideFolhaPagto", "perApur", "2024-03", tipo));
        if (folha && !ind)
          EXPECT_EQ(carregar(v, texto + (trab ? trabalhador : "") + periodoComInd),
                    semLugar("ideFolhaPagto", "indApuracao", "1", tipo));
        continue;
      }
      const std::string trab2x = "<ideTrabalhador><cpfTrab>52998224725</cpfTrab></ideTrabalhador>";
      const bool exigido = kTrabalhador2x.count(tipo) > 0;
      // Whatever is given is written; the worker of the kinds that always write it is required.
      EXPECT_EQ(carregar(v, texto + trabalhador + periodoComInd), trab2x + folhaIndXml);
      EXPECT_EQ(carregar(v, texto + trabalhador), trab2x);
      EXPECT_EQ(carregar(v, texto + periodoComInd), exigido ? exigida("ideTrabalhador", "cpfTrab", tipo) : folhaIndXml);
      EXPECT_EQ(carregar(v, texto), exigido ? exigida("ideTrabalhador", "cpfTrab", tipo) : "");
      EXPECT_EQ(carregar(v, texto + trabalhador + periodo), falta("ideFolhaPagto", "indApuracao"));
    }
}

}  // namespace
