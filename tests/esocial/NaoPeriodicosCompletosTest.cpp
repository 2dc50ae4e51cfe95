// The health, safety and exclusion events filled in full, in every layout and variant: written
// without alerts, then signed by the XML setter and accepted by xmlsec1 and by xmllint against the
// official schema where the layout's schema takes the event; refused with the schema failure where
// the layout's schema expects another document; refused with the missing-schema error where the
// layout has no schema for the kind. The INI fixture of each gives the same text, and loading it
// into the event set adds one event or, on a failure, leaves nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::MensagemDe;

enum Situacao { Valido, FalhaSchema, SemSchema };

const TVersaoeSocial kLeiautesNaoPeriodicos[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

struct TipoSaude {
  const char* nome;     // "S3000"
  const char* raiz;     // the root element, the official schema's file name
  const char* schema;   // the program's schema name ("EvtToxic")
  int variantes;
  Situacao situacao[4];  // by layout, in the order of kLeiautesNaoPeriodicos
  // A new event of the kind in the component's list, filled in full for the variant and layout.
  std::function<TeSocialEvento*(TROZodIvavuv&, int, TVersaoeSocial)> novo;
  std::function<TeSocialEvento*(TROZodIvavuv&)> vazio;
  std::function<int(TROZodIvavuv&)> quantos;
  std::function<void(TeSocialEvento*, const std::string&)> lerIni;
  // Clears what the INI format has no key for, so that the event equals its fixture.
  std::function<void(TeSocialEvento*)> semChave;
  std::function<std::string(int, TVersaoeSocial)> fixture;
};

template <class TEvt, class TItem, class TCol>
TipoSaude FazerNaoPeriodico(const char* nome, const char* raiz, const char* schema, int variantes, std::vector<Situacao> sit,
                TCol* (TNaoPeriodicos::*lista)() const, TEvt* (TItem::*evento)() const,
                std::function<void(TEvt&, int, TVersaoeSocial)> preencher, std::function<void(TEvt&)> semChave,
                std::function<std::string(int, TVersaoeSocial)> fixture) {
  TipoSaude t{nome, raiz, schema, variantes, {sit[0], sit[1], sit[2], sit[3]}, {}, {}, {}, {}, {}, fixture};
  t.novo = [=](TROZodIvavuv& c, int variante, TVersaoeSocial v) -> TeSocialEvento* {
    TEvt* ev = ((c.Eventos()->NaoPeriodicos()->*lista)()->New()->*evento)();
    preencher(*ev, variante, v);
    return ev;
  };
  t.vazio = [=](TROZodIvavuv& c) -> TeSocialEvento* {
    return ((c.Eventos()->NaoPeriodicos()->*lista)()->New()->*evento)();
  };
  t.quantos = [=](TROZodIvavuv& c) { return (c.Eventos()->NaoPeriodicos()->*lista)()->Count(); };
  t.lerIni = [](TeSocialEvento* ev, const std::string& texto) { static_cast<TEvt*>(ev)->LerArqIni(texto); };
  t.semChave = [=](TeSocialEvento* ev) {
    if (semChave) semChave(*static_cast<TEvt*>(ev));
  };
  return t;
}

std::function<std::string(int, TVersaoeSocial)> FixtureUnica(const std::string& nome) {
  return [=](int, TVersaoeSocial) { return esocialtest::Fixture(nome); };
}

const std::vector<TipoSaude>& TiposNaoPeriodicos() {
  static const std::vector<TipoSaude> tipos = {
      FazerNaoPeriodico<TEvtCAT>(
          "S2210", "evtCAT", "evtCAT", 1, {FalhaSchema, FalhaSchema, Valido, Valido}, &TNaoPeriodicos::S2210,
          &TS2210CollectionItem::EvtCAT, &esocialtest::PreencherS2210, {},
          [](int, TVersaoeSocial v) {
            return esocialtest::Fixture(v == veS01_00_00 ? "S2210-S10-completo.ini" : "S2210-completo.ini");
          }),
      FazerNaoPeriodico<TevtMonit>(
          "S2220", "evtMonit", "evtMonit", 1, {FalhaSchema, FalhaSchema, Valido, Valido}, &TNaoPeriodicos::S2220,
          &TS2220CollectionItem::evtMonit,
          [](TevtMonit& ev, int v, TVersaoeSocial) { esocialtest::PreencherS2220(ev, v); },
          [](TevtMonit& ev) { ev.IdeVinculo.nisTrab.clear(); }, FixtureUnica("S2220-completo.ini")),
      FazerNaoPeriodico<TEvtToxic>(
          "S2221", "evtToxic", "EvtToxic", 1, {SemSchema, SemSchema, Valido, SemSchema}, &TNaoPeriodicos::S2221,
          &TS2221CollectionItem::EvtToxic,
          [](TEvtToxic& ev, int v, TVersaoeSocial) { esocialtest::PreencherS2221(ev, v); }, {},
          FixtureUnica("S2221-completo.ini")),
      FazerNaoPeriodico<TEvtExpRisco>(
          "S2240", "evtExpRisco", "evtExpRisco", 1, {FalhaSchema, FalhaSchema, FalhaSchema, Valido},
          &TNaoPeriodicos::S2240, &TS2240CollectionItem::EvtExpRisco,
          [](TEvtExpRisco& ev, int v, TVersaoeSocial) { esocialtest::PreencherS2240(ev, v); },
          &esocialtest::SemChavesS2240, FixtureUnica("S2240-completo.ini")),
      FazerNaoPeriodico<TEvtTreiCap>(
          "S2245", "evtTreiCap", "EvtTreiCap", 1, {SemSchema, SemSchema, Valido, SemSchema}, &TNaoPeriodicos::S2245,
          &TS2245CollectionItem::EvtTreiCap,
          [](TEvtTreiCap& ev, int v, TVersaoeSocial) { esocialtest::PreencherS2245(ev, v); }, {},
          FixtureUnica("S2245-completo.ini")),
      FazerNaoPeriodico<TEvtCdBenPrRP>(
          "S2400", "evtCdBenPrRP", "evtCdBenPrRP", 2, {Valido, Valido, Valido, SemSchema}, &TNaoPeriodicos::S2400,
          &TS2400CollectionItem::evtCdBenPrRP,
          [](TEvtCdBenPrRP& ev, int v, TVersaoeSocial) { esocialtest::PreencherS2400(ev, v); }, {},
          [](int v, TVersaoeSocial) { return esocialtest::Fixture(v == 0 ? "S2400-completo.ini" : "S2400-exterior-completo.ini"); }),
      FazerNaoPeriodico<TEvtExclusao>(
          "S3000", "evtExclusao", "evtExclusao", 2, {Valido, Valido, Valido, Valido}, &TNaoPeriodicos::S3000,
          &TS3000CollectionItem::EvtExclusao,
          // S-1.0 has no nisTrab (one given would be named in the Log as not sent).
          [](TEvtExclusao& ev, int v, TVersaoeSocial versao) {
            esocialtest::PreencherS3000(ev, v);
            if (versao == veS01_00_00) ev.InfoExclusao.IdeTrabalhador.nisTrab.clear();
          },
          {},
          // S-1.0 has no kind of period for the exclusion of an S-1210: its text gives none.
          [](int v, TVersaoeSocial versao) {
            return esocialtest::Fixture(v == 0                      ? "S3000-completo.ini"
                                        : versao == veS01_00_00 ? "S3000-S1210-S10-completo.ini"
                                                                : "S3000-S1210-completo.ini");
          }),
  };
  return tipos;
}

struct CasoNaoPeriodico {
  size_t tipo;
  size_t leiaute;
  int variante;
};

std::vector<CasoNaoPeriodico> CasosNaoPeriodicos() {
  std::vector<CasoNaoPeriodico> r;
  for (size_t t = 0; t < TiposNaoPeriodicos().size(); ++t)
    for (size_t l = 0; l < 4; ++l)
      for (int v = 0; v < TiposNaoPeriodicos()[t].variantes; ++v) r.push_back({t, l, v});
  return r;
}

std::string NomeCasoNaoPeriodico(const ::testing::TestParamInfo<CasoNaoPeriodico>& i) {
  return std::string(TiposNaoPeriodicos()[i.param.tipo].nome) + "_v" + VersaoeSocialToStr(kLeiautesNaoPeriodicos[i.param.leiaute]) + "_" +
         std::to_string(i.param.variante);
}

class SaudeCompleto : public ::testing::TestWithParam<CasoNaoPeriodico> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = Versao();
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
  }
  const TipoSaude& Tipo() const { return TiposNaoPeriodicos()[GetParam().tipo]; }
  TVersaoeSocial Versao() const { return kLeiautesNaoPeriodicos[GetParam().leiaute]; }
  Situacao Esperado() const { return Tipo().situacao[GetParam().leiaute]; }
  std::string NomeSchema() const { return std::string(Tipo().schema) + "-v" + VersaoeSocialToStr(Versao()); }

  // The failure of the XML setter, as the situation of the kind in the layout expects it.
  void EsperarRecusa(const std::string& msg) const {
    if (Esperado() == FalhaSchema) {
      EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: " + NomeSchema() + "\r\n", 0), 0u) << msg;
    } else {
      EXPECT_EQ(msg.rfind("Arquivo \r\n", 0), 0u) << msg;
      const std::string fim = "/" + NomeSchema() + ".xsd\r\nNão encontrado";
      ASSERT_GE(msg.size(), fim.size()) << msg;
      EXPECT_EQ(msg.substr(msg.size() - fim.size()), fim) << msg;
    }
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(SaudeCompleto, WrittenSignedAndCheckedByTheOfficialSchemaOfTheLayout) {
  TeSocialEvento* ev = Tipo().novo(*c, GetParam().variante, Versao());
  ASSERT_TRUE(ev->GerarXML());
  // The worker's NIS the complete event holds has no place in S-1.0, nor its category beside the
  // registration number ("Informação obrigatória e exclusiva se não houver preenchimento de
  // matricula"): each named, nothing else.
  const std::string nome = Tipo().nome;
  const bool nis = Versao() == veS01_00_00 &&
                   (nome == "S2210" || nome == "S2220" || nome == "S2221" || nome == "S2240" || nome == "S2245");
  EXPECT_EQ(ev->Gerador.ListaDeAlertas.Count(), nis ? 2 : 0) << ev->Gerador.ListaDeAlertas.Text();
  if (nis) {
    EXPECT_NE(ev->Gerador.ListaDeAlertas.Text().find("nisTrab não cabe no leiaute S-1.0 e não será enviado"),
              std::string::npos)
        << ev->Gerador.ListaDeAlertas.Text();
    EXPECT_NE(ev->Gerador.ListaDeAlertas.Text().find("codCateg informado com a matrícula (o leiaute admite a categoria só sem a matrícula, e foi enviada a matrícula, matricula) e não será enviado"),
              std::string::npos)
        << ev->Gerador.ListaDeAlertas.Text();
    EXPECT_EQ(ev->XML().find("<codCateg>"), std::string::npos) << ev->XML();
  }
  const std::string gerado = ev->XML();
  EXPECT_NE(gerado.find(" Id=\"" + ev->Id + "\">"), std::string::npos) << gerado;

  if (Esperado() != Valido) {
    EsperarRecusa(MensagemDe([&] { ev->SetXML(gerado); }));
    return;
  }
  ASSERT_NO_THROW(ev->SetXML(gerado)) << ev->ErroValidacaoCompleto() << gerado;
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev->XML(), dir.Path(), &saida)) << saida;
  const std::string schema =
      esocialtest::SchemaOficial(esocialtest::PastaOficial(Versao()), std::string(Tipo().raiz) + ".xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev->XML(), schema, dir.Path(), &saida)) << saida << ev->XML();
}

TEST_P(SaudeCompleto, TheIniFixtureGivesTheSameTextAndLoadsOneEventOrNone) {
  const std::string arquivo = Tipo().fixture(GetParam().variante, Versao());
  TeSocialEvento* esperado = Tipo().novo(*c, GetParam().variante, Versao());
  Tipo().semChave(esperado);
  ASSERT_TRUE(esperado->GerarXML());

  TeSocialEvento* lido = Tipo().vazio(*c);
  try {
    Tipo().lerIni(lido, arquivo);
  } catch (const std::exception&) {
    EXPECT_NE(Esperado(), Valido) << lido->ErroValidacaoCompleto();
  }
  EXPECT_EQ(lido->Id.size(), 36u);
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->XML(), esperado->XML());

  c->Eventos()->Clear();
  if (Esperado() == Valido) {
    ASSERT_TRUE(c->Eventos()->LoadFromIni(arquivo));
    EXPECT_EQ(Tipo().quantos(*c), 1);
    return;
  }
  EsperarRecusa(MensagemDe([&] { c->Eventos()->LoadFromIni(arquivo); }));
  EXPECT_EQ(Tipo().quantos(*c), 0);
  EXPECT_EQ(c->Eventos()->NaoPeriodicos()->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Saude, SaudeCompleto, ::testing::ValuesIn(CasosNaoPeriodicos()), NomeCasoNaoPeriodico);

}  // namespace
