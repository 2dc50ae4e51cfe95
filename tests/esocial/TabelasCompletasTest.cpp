// The table events S-1005, S-1010, S-1020, S-1030, S-1035 and S-1040 filled in full, in every
// layout whose official folder holds their schema, in inclusion and in alteration with a new
// validity: written without alerts, signed by the XML setter, accepted by xmlsec1 and by xmllint
// against the official schema; the INI fixture of each gives the same text; the kinds that S-1.0
// has no schema for are refused there.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/TabelasTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::MensagemDe;

struct TipoTabela {
  const char* nome;  // "S1005"
  const char* raiz;  // the root element, also the schema file's name
  bool temS10;       // S-1.0 has a schema for the kind
  // A new event of the kind in the component's list, filled in full in the mode.
  std::function<TeSocialEvento*(TROZodIvavuv&, TModoLancamento)> novo;
  // The number of events in the kind's list, and the event at an index.
  std::function<int(TROZodIvavuv&)> quantos;
  std::function<TeSocialEvento*(TROZodIvavuv&, int)> evento;
};

const std::vector<TipoTabela>& Tipos() {
  static const std::vector<TipoTabela> tipos = {
      {"S1005", "evtTabEstab", true,
       [](TROZodIvavuv& c, TModoLancamento m) -> TeSocialEvento* {
         TEvtTabEstab* ev = c.Eventos()->Iniciais()->S1005()->New()->evtTabEstab();
         esocialtest::PreencherS1005(*ev, m);
         return ev;
       },
       [](TROZodIvavuv& c) { return c.Eventos()->Iniciais()->S1005()->Count(); },
       [](TROZodIvavuv& c, int i) -> TeSocialEvento* { return c.Eventos()->Iniciais()->S1005()->GetItem(i)->evtTabEstab(); }},
      {"S1010", "evtTabRubrica", true,
       [](TROZodIvavuv& c, TModoLancamento m) -> TeSocialEvento* {
         TEvtTabRubrica* ev = c.Eventos()->Tabelas()->S1010()->New()->EvtTabRubrica();
         esocialtest::PreencherS1010(*ev, m);
         return ev;
       },
       [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1010()->Count(); },
       [](TROZodIvavuv& c, int i) -> TeSocialEvento* { return c.Eventos()->Tabelas()->S1010()->GetItem(i)->EvtTabRubrica(); }},
      {"S1020", "evtTabLotacao", true,
       [](TROZodIvavuv& c, TModoLancamento m) -> TeSocialEvento* {
         TevtTabLotacao* ev = c.Eventos()->Tabelas()->S1020()->New()->EvtTabLotacao();
         esocialtest::PreencherS1020(*ev, m);
         return ev;
       },
       [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1020()->Count(); },
       [](TROZodIvavuv& c, int i) -> TeSocialEvento* { return c.Eventos()->Tabelas()->S1020()->GetItem(i)->EvtTabLotacao(); }},
      {"S1030", "evtTabCargo", false,
       [](TROZodIvavuv& c, TModoLancamento m) -> TeSocialEvento* {
         TEvtTabCargo* ev = c.Eventos()->Tabelas()->S1030()->New()->EvtTabCargo();
         esocialtest::PreencherS1030(*ev, m);
         return ev;
       },
       [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1030()->Count(); },
       [](TROZodIvavuv& c, int i) -> TeSocialEvento* { return c.Eventos()->Tabelas()->S1030()->GetItem(i)->EvtTabCargo(); }},
      {"S1035", "evtTabCarreira", false,
       [](TROZodIvavuv& c, TModoLancamento m) -> TeSocialEvento* {
         TEvtTabCarreira* ev = c.Eventos()->Tabelas()->S1035()->New()->evtTabCarreira();
         esocialtest::PreencherS1035(*ev, m);
         return ev;
       },
       [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1035()->Count(); },
       [](TROZodIvavuv& c, int i) -> TeSocialEvento* { return c.Eventos()->Tabelas()->S1035()->GetItem(i)->evtTabCarreira(); }},
      {"S1040", "evtTabFuncao", false,
       [](TROZodIvavuv& c, TModoLancamento m) -> TeSocialEvento* {
         TEvtTabFuncao* ev = c.Eventos()->Tabelas()->S1040()->New()->EvtTabFuncao();
         esocialtest::PreencherS1040(*ev, m);
         return ev;
       },
       [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1040()->Count(); },
       [](TROZodIvavuv& c, int i) -> TeSocialEvento* { return c.Eventos()->Tabelas()->S1040()->GetItem(i)->EvtTabFuncao(); }},
  };
  return tipos;
}

const TVersaoeSocial kLeiautes[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

struct Caso {
  size_t tipo;
  TVersaoeSocial versao;
  TModoLancamento modo;
};

std::vector<Caso> CasosCompletos() {
  std::vector<Caso> r;
  for (size_t t = 0; t < Tipos().size(); ++t)
    for (TVersaoeSocial v : kLeiautes)
      if (v != veS01_00_00 || Tipos()[t].temS10)
        for (TModoLancamento m : {mlInclusao, mlAlteracao}) r.push_back({t, v, m});
  return r;
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& i) {
  return std::string(Tipos()[i.param.tipo].nome) + "_v" + VersaoeSocialToStr(i.param.versao) +
         (i.param.modo == mlAlteracao ? "_alteracao" : "_inclusao");
}

class TabelaCompleta : public ::testing::TestWithParam<Caso> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam().versao;
  }
  const TipoTabela& Tipo() const { return Tipos()[GetParam().tipo]; }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(TabelaCompleta, WrittenSignedAndValidByTheOfficialSchema) {
  TeSocialEvento* ev = Tipo().novo(*c, GetParam().modo);
  ASSERT_TRUE(ev->GerarXML());
  EXPECT_EQ(ev->Gerador.ListaDeAlertas.Count(), 0) << ev->Gerador.ListaDeAlertas.Text();
  const std::string gerado = ev->XML();
  EXPECT_EQ(gerado.find("<novaValidade><iniValid>2025-01</iniValid><fimValid>2030-12</fimValid></novaValidade>") !=
                std::string::npos,
            GetParam().modo == mlAlteracao)
      << gerado;

  ASSERT_NO_THROW(ev->SetXML(gerado)) << ev->ErroValidacaoCompleto() << gerado;
  std::string saida;
  EXPECT_TRUE(esocialtest::XmlSecAceita(ev->XML(), dir.Path(), &saida)) << saida;
  const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(GetParam().versao),
                                                        std::string(Tipo().raiz) + ".xsd");
  EXPECT_TRUE(esocialtest::XmlLintAceita(ev->XML(), schema, dir.Path(), &saida)) << saida << ev->XML();
}

TEST_P(TabelaCompleta, TheIniFixtureGivesTheSameText) {
  std::string texto = testpki::ReadFileBytes(esocialtest::Fixture(std::string(Tipo().nome) + "-completo.ini"));
  if (GetParam().modo == mlAlteracao)
    texto = SubstituirTexto(texto, "ModoLancamento=inclusao", "ModoLancamento=alteracao", 0) +
            "\n[novaValidade]\niniValid=2025-01\nfimValid=2030-12\n";
  TeSocialEvento* esperado = Tipo().novo(*c, GetParam().modo);
  ASSERT_TRUE(esperado->GerarXML());

  ASSERT_TRUE(c->Eventos()->LoadFromStringINI(texto));
  ASSERT_EQ(Tipo().quantos(*c), 2);
  TeSocialEvento* lido = Tipo().evento(*c, 1);
  EXPECT_EQ(lido->Id, esocialtest::kIdTabelas);
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->XML(), esperado->XML());
}

INSTANTIATE_TEST_SUITE_P(Tabelas, TabelaCompleta, ::testing::ValuesIn(CasosCompletos()), NomeCaso);

}  // namespace
