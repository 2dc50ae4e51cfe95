// S-2190, preliminary admission: the full event in the four layouts (signed, checked by xmlsec1 and
// by xmllint against the official schema), what each layout carries, and the INI reader.
#include <gtest/gtest.h>

#include "esocial/events/pcesS2190.h"
#include "tests/esocial/TrabalhadorTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Dia;

// The INI fixture and the literal XML in WhatEachLayoutCarries both mirror these values, so a
// value changed here has to change there too.
void PreencherS2190(TEvtAdmPrelim& ev) {
  ev.Id = "ID1123456780000002024031510203000001";
  ev.Sequencial = 1;
  esocialtest::PreencherIdentificacao(ev.IdeEvento, ev.IdeEmpregador);
  TInfoRegPrelim& r = ev.InfoRegPrelim;
  r.cpfTrab = "12345678909";
  r.dtNascto = Dia(1990, 5, 10);
  r.dtAdm = Dia(2024, 1, 15);
  r.matricula = "MAT-0001";
  r.codCateg = 101;
  r.natAtividade = navRural;
  r.infoRegCTPS.CBOCargo = "411005";
  // Written with two decimals: 2500.5 comes out as 2500.50 in the S-1.0 text expected below.
  r.infoRegCTPS.vrSalFx = 2500.5;
  r.infoRegCTPS.undSalFixo = sfPorMes;
  r.infoRegCTPS.tpContr = PrazoDeterminado;
  r.infoRegCTPS.dtTerm = Dia(2024, 12, 31);
}

class S2190Completo : public esocialtest::TesteLeiaute {};

TEST_P(S2190Completo, SignedVerifiedAndValidByTheOfficialSchema) {
  TEvtAdmPrelim* ev = c->Eventos()->NaoPeriodicos()->S2190()->New()->EvtAdmPrelim();
  PreencherS2190(*ev);
  esocialtest::VerificarAssinadoEValido(*ev, GetParam(), "evtAdmPrelim", dir.Path());
}

TEST_P(S2190Completo, TheIniFixtureGivesTheEventFilledInCode) {
  esocialtest::VerificarIniComoCodigo<TEvtAdmPrelim>(*c, esocialtest::LerFixture("S2190-utf8.ini"),
                                                     [](TEvtAdmPrelim& ev) { PreencherS2190(ev); });
}

// Runs both TEST_P bodies above once for each layout that QuatroLeiautes returns.
INSTANTIATE_TEST_SUITE_P(QuatroLeiautes, S2190Completo, ::testing::ValuesIn(esocialtest::QuatroLeiautes()),
                         esocialtest::NomeLeiaute);

// Cuts from <ideEvento> up to, but not including, </evtAdmPrelim>, so the root's opening tag and
// attributes stay out of the comparison. Without <ideEvento>, i is npos and substr throws
// std::out_of_range.
std::string Corpo(const std::string& xml) {
  const size_t i = xml.find("<ideEvento>");
  return xml.substr(i, xml.find("</evtAdmPrelim>") - i);
}

TEST(S2190Escrita, WhatEachLayoutCarries) {
  TROZodIvavuv c;
  TEvtAdmPrelim ev(&c);
  PreencherS2190(ev);
  // GerarXML follows the version configured when it is called, so one filled event serves both
  // layouts as long as the version is set first.
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ASSERT_TRUE(ev.GerarXML());
  // Whole-text equality also catches an extra element: matricula, codCateg, natAtividade and
  // infoRegCTPS are filled in, yet must not appear in 2.05.00.
  EXPECT_EQ(Corpo(ev.XML()),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
            "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-05-10</dtNascto><dtAdm>2024-01-15</dtAdm>"
            "</infoRegPrelim>");
  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(Corpo(ev.XML()),
            "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000012345678</nrRecibo><tpAmb>2</tpAmb>"
            "<procEmi>1</procEmi><verProc>1.0.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
            "<infoRegPrelim><cpfTrab>12345678909</cpfTrab><dtNascto>1990-05-10</dtNascto><dtAdm>2024-01-15</dtAdm>"
            "<matricula>MAT-0001</matricula><codCateg>101</codCateg><natAtividade>2</natAtividade>"
            "<infoRegCTPS><CBOCargo>411005</CBOCargo><vrSalFx>2500.50</vrSalFx><undSalFixo>5</undSalFixo>"
            "<tpContr>2</tpContr><dtTerm>2024-12-31</dtTerm></infoRegCTPS></infoRegPrelim>");
}

TEST(S2190Ini, DefaultsAndLeftOutGroupsInS10) {
  // Declared before the component, so the directory is destroyed after it.
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const std::string base = esocialtest::LerFixture("S2190-utf8.ini");
  // In the fixture text antes is replaced by depois; the resulting XML must then contain presente
  // and must not contain ausente.
  struct Caso {
    std::string antes, depois, presente, ausente;
  };
  // The expected neighbours prove the omission: with dtTerm=0, tpContr is followed directly by the
  // closing infoRegCTPS tag, so zero counts as no date.
  const Caso casos[] = {
      {"natAtividade=2\n", "", "<codCateg>101</codCateg><infoRegCTPS>", "<natAtividade>"},
      {"natAtividade=2", "natAtividade=0", "", "<natAtividade>"},
      {"dtTerm=31/12/2024", "dtTerm=0", "<tpContr>2</tpContr></infoRegCTPS>", "<dtTerm>"},
  };
  for (const Caso& k : casos) {
    // A new event for each case, so nothing read in an earlier one can carry over.
    TEvtAdmPrelim ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(esocialtest::TrocarLinha(base, k.antes, k.depois))) << ev.ErroValidacaoCompleto();
    if (!k.presente.empty()) {
      EXPECT_NE(ev.XML().find(k.presente), std::string::npos) << k.depois;
    }
    // An empty search text is found at position 0, which would make this absence check fail; hence
    // the guard.
    if (!k.ausente.empty()) {
      EXPECT_EQ(ev.XML().find(k.ausente), std::string::npos) << k.depois;
    }
  }
  TEvtAdmPrelim ev(c.get());
  // The CTPS data given without the job's CBO: that key's error (never the group dropped with the salary).
  EXPECT_EQ(esocialtest::MensagemDe([&] { ev.LerArqIni(esocialtest::TrocarLinha(base, "CBOCargo=411005", "CBOCargo=")); }),
            "Evento evtAdmPrelim, seção [infoRegCTPS], chave CBOCargo: valor não informado.");
  // The value holds a letter O between the ones, so it is not a number; the message must quote it
  // as typed.
  EXPECT_EQ(
      esocialtest::MensagemDe([&] { ev.LerArqIni(esocialtest::TrocarLinha(base, "codCateg=101", "codCateg=1O1")); }),
      "Evento evtAdmPrelim, seção [infoRegPrelim], chave codCateg: valor \"1O1\" inválido.");
}

}  // namespace
