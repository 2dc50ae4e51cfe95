// The smaller periodic events (S-1250, S-1260, S-1270, S-1280, S-1295, S-1300) kind by kind and
// layout by layout: the fully filled event written, signed, verified by xmlsec1 and validated
// against the official schema of its layout; the same event read from its INI fixture gives the
// same text; their registration in the periodic group; the values the INI reader refuses; the lot
// that carries one of each.
#include <gtest/gtest.h>

#include <algorithm>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvLoteEventos.h"
#include "framework/ZIDiUtil.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/PeriodicosMensaisTestSupport.h"
#include "tests/esocial/WebServicesTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::MensagemDe;
using periodicostest::Tipo;
using periodicostest::Tipos;

std::string LerFixtureMensal(const Tipo& t) { return testpki::ReadFileBytes(esocialtest::Fixture(t.Fixture())); }

struct CasoMensal {
  const Tipo* tipo;
  TVersaoeSocial versao;
};

std::vector<CasoMensal> CasosMensais() {
  std::vector<CasoMensal> r;
  for (const Tipo& t : Tipos())
    for (TVersaoeSocial v : {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}) r.push_back({&t, v});
  return r;
}

std::string NomeCasoMensal(const ::testing::TestParamInfo<CasoMensal>& i) {
  return i.param.tipo->nome + "_" + VersaoeSocialToStr(i.param.versao);
}

class PeriodicosMensais : public ::testing::TestWithParam<CasoMensal> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam().versao;
    c->Configuracoes()->Geral()->TipoEmpregador = GetParam().tipo->empregador;
  }
  // The validator's refusal of a layout without the kind's schema.
  std::string SemSchema() const {
    return "Arquivo \r\n" + esocialtest::PastaSchemas() + GetParam().tipo->raiz + "-v" +
           VersaoeSocialToStr(veS01_00_00) + ".xsd\r\nNão encontrado";
  }
  bool TemSchema() const { return GetParam().versao != veS01_00_00 || GetParam().tipo->temS10; }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(PeriodicosMensais, FullEventIsSignedVerifiedAndValidByTheOfficialSchema) {
  const Tipo& t = *GetParam().tipo;
  TeSocialEvento* ev = t.Novo(*c, true);
  ASSERT_TRUE(ev->GerarXML());
  const std::string gerado = ev->XML();
  ASSERT_EQ(gerado.find("<" + t.raiz + " Id=\"" + ev->Id + "\">"), gerado.find("<" + t.raiz)) << gerado;

  if (!TemSchema()) {
    EXPECT_EQ(MensagemDe([&] { ev->SetXML(gerado); }), SemSchema());
    return;
  }
  ASSERT_NO_THROW(ev->SetXML(gerado)) << ev->ErroValidacaoCompleto() << "\n" << gerado;
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev->XML(), dir.Path(), &saida)) << saida;
  const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(GetParam().versao), t.raiz + ".xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev->XML(), schema, dir.Path(), &saida)) << saida << ev->XML();
}

TEST_P(PeriodicosMensais, IniFixtureGivesTheTextOfTheEventFilledInCode) {
  const Tipo& t = *GetParam().tipo;
  TeSocialEvento* esperado = t.Novo(*c, t.nome != "S1250");
  // The processes of a kind of acquisition have no INI section.
  if (t.nome == "S1250") periodicostest::PreencherS1250(static_cast<TEvtAqProd&>(*esperado), false);
  ASSERT_TRUE(esperado->GerarXML());

  TeSocialEvento* lido = t.Novo(*c, false);
  if (TemSchema())
    ASSERT_NO_THROW(t.LerArqIni(*lido, LerFixtureMensal(t))) << lido->ErroValidacaoCompleto();
  else
    EXPECT_EQ(MensagemDe([&] { t.LerArqIni(*lido, LerFixtureMensal(t)); }), SemSchema());
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->Id, esperado->Id);
  EXPECT_EQ(lido->XML(), esperado->XML());
}

TEST_P(PeriodicosMensais, TheGroupLoadsTheIniIntoTheKindsList) {
  const Tipo& t = *GetParam().tipo;
  TPeriodicos& grupo = *c->Eventos()->Periodicos();
  if (TemSchema()) {
    ASSERT_TRUE(grupo.LoadFromIni(LerFixtureMensal(t)));
    EXPECT_EQ(t.Quantos(*c), 1);
  } else {
    // Refused by the validator, the event does not stay in its list.
    EXPECT_EQ(MensagemDe([&] { grupo.LoadFromIni(LerFixtureMensal(t)); }), SemSchema());
    EXPECT_EQ(t.Quantos(*c), 0);
  }
  EXPECT_EQ(grupo.Count(), t.Quantos(*c));
}

INSTANTIATE_TEST_SUITE_P(TiposELeiautes, PeriodicosMensais, ::testing::ValuesIn(CasosMensais()), NomeCasoMensal);

TEST(PeriodicosMensaisRegistro, NewItemsCarryTheirKindAndALiveEvent) {
  TROZodIvavuv c;
  TPeriodicos& p = *c.Eventos()->Periodicos();
  EXPECT_EQ(p.S1250()->New()->TipoEvento(), teS1250);
  EXPECT_EQ(p.S1260()->New()->TipoEvento(), teS1260);
  EXPECT_EQ(p.S1270()->New()->TipoEvento(), teS1270);
  EXPECT_EQ(p.S1280()->New()->TipoEvento(), teS1280);
  EXPECT_EQ(p.S1295()->New()->TipoEvento(), teS1295);
  EXPECT_EQ(p.S1300()->New()->TipoEvento(), teS1300);
  EXPECT_EQ(p.S1250()->GetItem(0)->EvtAqProd()->ROZodIvavuv(), &c);
  EXPECT_EQ(p.S1260()->GetItem(0)->EvtComProd()->ROZodIvavuv(), &c);
  EXPECT_EQ(p.S1270()->GetItem(0)->EvtContratAvNP()->ROZodIvavuv(), &c);
  EXPECT_EQ(p.S1280()->GetItem(0)->EvtInfoComplPer()->ROZodIvavuv(), &c);
  EXPECT_EQ(p.S1295()->GetItem(0)->evtTotConting()->ROZodIvavuv(), &c);
  EXPECT_EQ(p.S1300()->GetItem(0)->EvtContrSindPatr()->ROZodIvavuv(), &c);
  EXPECT_EQ(p.Count(), 6);
  EXPECT_THROW(p.S1250()->GetItem(1), EArgumentOutOfRange);
}

// Values that neither convert nor match a code: a clear error naming event, section, key and value,
// and the event does not stay in its list.
TEST(PeriodicosMensaisIni, RefusedValuesNameTheirPlaceAndLeaveNothingBehind) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  struct CasoMensal {
    std::string tipo, antes, depois, secao, chave;
  };
  const CasoMensal casos[] = {
      {"S1250", "tpInscProd=2", "tpInscProd=7", "ideProdutor100001", "tpInscProd"},
      {"S1250", "indAquis=1", "indAquis=9", "tpAquis1", "indAquis"},
      {"S1250", "dtEmisNF=11/01/2024", "dtEmisNF=31/02/2024", "nfs1000010001", "dtEmisNF"},
      {"S1250", "codSusp=12345678901234", "codSusp=12A", "infoProcJud10000101", "codSusp"},
      {"S1260", "indComerc=2", "indComerc=4", "tpComerc1", "indComerc"},
      {"S1260", "tpProc=2", "tpProc=5", "infoProcJud1000101", "tpProc"},
      {"S1280", "indSubstPatr=2", "indSubstPatr=3", "infoSubstPatr", "indSubstPatr"},
      {"S1280", "fatorMes=10", "fatorMes=abc", "infoSubstPatrOpPort0001", "fatorMes"},
      {"S1300", "tpTpContribSind=3", "tpTpContribSind=6", "contribSind001", "tpTpContribSind"},
      {"S1270", "vrBcCp00=1000.10", "vrBcCp00=mil", "remunAvNP001", "vrBcCp00"},
  };
  for (const CasoMensal& k : casos) {
    const Tipo& t = *std::find_if(Tipos().begin(), Tipos().end(), [&](const Tipo& x) { return x.nome == k.tipo; });
    c->Configuracoes()->Geral()->TipoEmpregador = t.empregador;
    std::string ini = LerFixtureMensal(t);
    const size_t p = ini.find(k.antes);
    ASSERT_NE(p, std::string::npos) << k.antes;
    ini.replace(p, k.antes.size(), k.depois);
    const std::string valor = k.depois.substr(k.depois.find('=') + 1);
    try {
      c->Eventos()->Periodicos()->LoadFromIni(ini);
      ADD_FAILURE() << k.depois;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), "Evento " + t.raiz + ", seção [" + k.secao + "], chave " + k.chave +
                                           ": valor \"" + valor + "\" inválido.");
    }
    EXPECT_EQ(c->Eventos()->Periodicos()->Count(), 0) << k.depois;
  }
}

// One event of each kind in a lot, sent to the local test server: accepted, in the group's order.
TEST(PeriodicosMensaisLote, OneEventOfEachKindIsSentInTheGroupsOrder) {
  wstest::Ambiente a;
  a.Conf().Geral()->VersaoDF = ve02_05_00;
  // Loaded in reverse order: the lot follows the group's order, not the loading order. Each event
  // gets an identifier of its own (a lot refuses two events with the same one).
  int sequencial = 0;
  for (auto t = Tipos().rbegin(); t != Tipos().rend(); ++t) {
    a.Conf().Geral()->TipoEmpregador = t->empregador;
    std::string ini = LerFixtureMensal(*t);
    ini = SubstituirTexto(
        ini, "Id=" + (t->empregador == tePessoaFisica ? periodicostest::kIdCpf : periodicostest::kIdCnpj), "Id=", 0);
    ini = SubstituirTexto(ini, "Sequencial=1", "Sequencial=" + std::to_string(++sequencial), 0);
    ASSERT_TRUE(a.Componente->Eventos()->LoadFromStringINI(ini)) << t->nome;
  }
  a.Conf().Geral()->TipoEmpregador = tePessoaJuridica;
  ASSERT_TRUE(a.Componente->Enviar(1));
  const auto pedidos = a.Servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].erro, "");
  const std::string& lote = a.WS().EnvioLote()->DadosMsg();
  size_t anterior = 0;
  for (const Tipo& t : Tipos()) {
    const size_t p = lote.find("<" + t.raiz + " Id=");
    ASSERT_NE(p, std::string::npos) << t.nome;
    EXPECT_GT(p, anterior) << t.nome;
    anterior = p;
  }
  EXPECT_EQ(a.WS().EnvioLote()->RetEnvioLote()->Status.cdResposta, 201);
}

}  // namespace
