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
  const char* nome;   // "S1005"
  const char* raiz;   // the root element, also the schema file's name
  const char* ident;  // the identification group, the only one an exclusion writes
  bool temS10;        // S-1.0 has a schema for the kind
  // A new event of the kind in the component's list, filled in full in the mode; a new empty one.
  std::function<TeSocialEvento*(TROZodIvavuv&, TModoLancamento)> novo;
  std::function<TeSocialEvento*(TROZodIvavuv&)> vazio;
  // The number of events in the kind's list, and the event at an index.
  std::function<int(TROZodIvavuv&)> quantos;
  std::function<TeSocialEvento*(TROZodIvavuv&, int)> evento;
  // The event's LerArqIni.
  std::function<void(TeSocialEvento*, const std::string&)> lerIni;
};

template <class TEvt, class FLista, class FEvento>
TipoTabela FazerTabela(const char* nome, const char* raiz, const char* ident, bool temS10, FLista lista, FEvento evento,
                 void (*preencher)(TEvt&, TModoLancamento)) {
  TipoTabela t{nome, raiz, ident, temS10, {}, {}, {}, {}, {}};
  t.novo = [=](TROZodIvavuv& c, TModoLancamento m) -> TeSocialEvento* {
    TEvt* ev = evento(lista(c)->New());
    preencher(*ev, m);
    return ev;
  };
  t.vazio = [=](TROZodIvavuv& c) -> TeSocialEvento* { return evento(lista(c)->New()); };
  t.quantos = [=](TROZodIvavuv& c) { return lista(c)->Count(); };
  t.evento = [=](TROZodIvavuv& c, int i) -> TeSocialEvento* { return evento(lista(c)->GetItem(i)); };
  t.lerIni = [](TeSocialEvento* ev, const std::string& texto) { static_cast<TEvt*>(ev)->LerArqIni(texto); };
  return t;
}

const std::vector<TipoTabela>& TiposTabelas() {
  static const std::vector<TipoTabela> tipos = {
      FazerTabela(
          "S1005", "evtTabEstab", "ideEstab", true, [](TROZodIvavuv& c) { return c.Eventos()->Iniciais()->S1005(); },
          [](TS1005CollectionItem* i) { return i->evtTabEstab(); }, &esocialtest::PreencherS1005),
      FazerTabela(
          "S1010", "evtTabRubrica", "ideRubrica", true, [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1010(); },
          [](TS1010CollectionItem* i) { return i->EvtTabRubrica(); }, &esocialtest::PreencherS1010),
      FazerTabela(
          "S1020", "evtTabLotacao", "ideLotacao", true, [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1020(); },
          [](TS1020CollectionItem* i) { return i->EvtTabLotacao(); }, &esocialtest::PreencherS1020),
      FazerTabela(
          "S1030", "evtTabCargo", "ideCargo", false, [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1030(); },
          [](TS1030CollectionItem* i) { return i->EvtTabCargo(); }, &esocialtest::PreencherS1030),
      FazerTabela(
          "S1035", "evtTabCarreira", "ideCarreira", false,
          [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1035(); },
          [](TS1035CollectionItem* i) { return i->evtTabCarreira(); }, &esocialtest::PreencherS1035),
      FazerTabela(
          "S1040", "evtTabFuncao", "ideFuncao", false, [](TROZodIvavuv& c) { return c.Eventos()->Tabelas()->S1040(); },
          [](TS1040CollectionItem* i) { return i->EvtTabFuncao(); }, &esocialtest::PreencherS1040),
  };
  return tipos;
}

const TVersaoeSocial kLeiautesTabelas[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};

struct CasoTabela {
  size_t tipo;
  TVersaoeSocial versao;
  TModoLancamento modo;
};

std::vector<CasoTabela> CasosTabelas() {
  std::vector<CasoTabela> r;
  for (size_t t = 0; t < TiposTabelas().size(); ++t)
    for (TVersaoeSocial v : kLeiautesTabelas)
      if (v != veS01_00_00 || TiposTabelas()[t].temS10)
        for (TModoLancamento m : {mlInclusao, mlAlteracao}) r.push_back({t, v, m});
  return r;
}

std::string NomeCasoTabela(const ::testing::TestParamInfo<CasoTabela>& i) {
  return std::string(TiposTabelas()[i.param.tipo].nome) + "_v" + VersaoeSocialToStr(i.param.versao) +
         (i.param.modo == mlAlteracao ? "_alteracao" : "_inclusao");
}

class TabelaCompleta : public ::testing::TestWithParam<CasoTabela> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam().versao;
  }
  const TipoTabela& Tipo() const { return TiposTabelas()[GetParam().tipo]; }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(TabelaCompleta, WrittenSignedAndValidByTheOfficialSchema) {
  TeSocialEvento* ev = Tipo().novo(*c, GetParam().modo);
  ASSERT_TRUE(ev->GerarXML());
  // S-1.0 has no union-dues processes, nor the apprentices' hiring and the educational entity's flag:
  // the full rubric's two processes and the establishment's two fields are named in the Log as not sent.
  const bool s10 = GetParam().versao == veS01_00_00;
  const int semLugar = s10 && (std::string(Tipo().nome) == "S1010" || std::string(Tipo().nome) == "S1005") ? 2 : 0;
  EXPECT_EQ(ev->Gerador.ListaDeAlertas.Count(), semLugar) << ev->Gerador.ListaDeAlertas.Text();
  const std::string gerado = ev->XML();
  EXPECT_EQ(gerado.find("<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-12</fimValid></novaValidade>") !=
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
            "\n[novaValidade]\niniValid=2025-01\nfimValid=2025-12\n";
  TeSocialEvento* esperado = Tipo().novo(*c, GetParam().modo);
  ASSERT_TRUE(esperado->GerarXML());

  ASSERT_TRUE(c->Eventos()->LoadFromStringINI(texto));
  ASSERT_EQ(Tipo().quantos(*c), 2);
  TeSocialEvento* lido = Tipo().evento(*c, 1);
  EXPECT_EQ(lido->Id, esocialtest::kIdTabelas);
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->XML(), esperado->XML());
}

INSTANTIATE_TEST_SUITE_P(Tabelas, TabelaCompleta, ::testing::ValuesIn(CasosTabelas()), NomeCasoTabela);

// ---- What every kind shares ----------------------------------------------------------------------

class TabelaTipo : public ::testing::TestWithParam<size_t> {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    fixture = testpki::ReadFileBytes(esocialtest::Fixture(std::string(Tipo().nome) + "-completo.ini"));
  }
  const TipoTabela& Tipo() const { return TiposTabelas()[GetParam()]; }
  std::string Modo(const std::string& modo) const {
    return SubstituirTexto(fixture, "ModoLancamento=inclusao", "ModoLancamento=" + modo, 0);
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string fixture;
};

TEST_P(TabelaTipo, ExclusionWritesTheIdentificationOnlyAndReadsNothingElse) {
  TeSocialEvento* codigo = Tipo().novo(*c, mlExclusao);  // data filled all the same
  ASSERT_TRUE(codigo->GerarXML());
  const std::string ident = Tipo().ident;
  const std::string& xml = codigo->XML();
  EXPECT_NE(xml.find("<exclusao><" + ident + ">"), std::string::npos) << xml;
  EXPECT_NE(xml.find("</" + ident + "></exclusao>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("<dados"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("novaValidade"), std::string::npos) << xml;

  // The INI's data sections hold values that would not convert: they are never read.
  TeSocialEvento* lido = Tipo().vazio(*c);
  ASSERT_NO_THROW(Tipo().lerIni(lido, Modo("exclusao") + "\n[novaValidade]\niniValid=2025-01\n")) << lido->ErroValidacaoCompleto();
  ASSERT_TRUE(lido->GerarXML());
  EXPECT_EQ(lido->XML(), xml);
}

TEST_P(TabelaTipo, AlterationWithoutNewValiditySectionWritesNone) {
  // The new validity is optional: without its section none is written, never an empty start.
  TeSocialEvento* ev = Tipo().vazio(*c);
  ASSERT_NO_THROW(Tipo().lerIni(ev, Modo("alteracao"))) << ev->ErroValidacaoCompleto();
  EXPECT_NE(ev->XML().find("</alteracao>"), std::string::npos) << ev->XML();
  EXPECT_EQ(ev->XML().find("novaValidade"), std::string::npos) << ev->XML();
  // Given by its end alone, its start is named.
  TeSocialEvento* fim = Tipo().vazio(*c);
  EXPECT_EQ(MensagemDe([&] { Tipo().lerIni(fim, Modo("alteracao") + "\n[novaValidade]\nfimValid=2025-12\n"); }),
            "Evento " + std::string(Tipo().raiz) + ", seção [novaValidade], chave iniValid: valor não informado.");

  // In inclusion the section is not read.
  TeSocialEvento* inc = Tipo().vazio(*c);
  ASSERT_NO_THROW(Tipo().lerIni(inc, fixture + "\n[novaValidade]\niniValid=2025-01\n"));
  EXPECT_EQ(inc->XML().find("novaValidade"), std::string::npos);
}

TEST_P(TabelaTipo, TextsThatAreNoIniAndMissingFiles) {
  TeSocialEvento* ev = Tipo().vazio(*c);
  EXPECT_EQ(MensagemDe([&] { Tipo().lerIni(ev, ""); }), "String INI informada não é válida.");
  const std::string falta = dir.File(std::string(Tipo().nome) + ".ini");
  EXPECT_EQ(MensagemDe([&] { Tipo().lerIni(ev, falta); }), "Arquivo: " + falta + " não encontrado.");
}

TEST_P(TabelaTipo, LoadFromIniAddsOneEventOfTheKind) {
  const std::string arquivo = esocialtest::Fixture(std::string(Tipo().nome) + "-completo.ini");
  ASSERT_TRUE(c->Eventos()->LoadFromIni(arquivo));
  EXPECT_EQ(Tipo().quantos(*c), 1);
  EXPECT_EQ(c->Eventos()->Iniciais()->Count() + c->Eventos()->Tabelas()->Count(), 1);

  // S-1.0 has no schema for the kinds of 2.x alone: loading fails and leaves nothing behind.
  c->Eventos()->Clear();
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  if (Tipo().temS10) {
    ASSERT_TRUE(c->Eventos()->LoadFromIni(arquivo));
    EXPECT_EQ(Tipo().quantos(*c), 1);
    return;
  }
  esocialtest::EsperarSemSchema(MensagemDe([&] { c->Eventos()->LoadFromIni(arquivo); }), Tipo().raiz, "_S_01_00_00");
  EXPECT_EQ(Tipo().quantos(*c), 0);
}

INSTANTIATE_TEST_SUITE_P(Tabelas, TabelaTipo, ::testing::Range<size_t>(0, 6),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(TiposTabelas()[i.param].nome); });

}  // namespace
