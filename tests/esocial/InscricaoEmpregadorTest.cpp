// The employer's number follows the event's own inscription kind, not only the kind configured in
// the component: a rural producer's S-1260 (a CPF) loaded from its INI text by a program configured
// for a legal entity writes the 11 digits in ideEmpregador and builds its Id from kind 2 and the
// CPF padded on the right with zeros; a CNPJ keeps its 8-digit root in both. Each event generated
// as before a lot, signed, accepted by xmlsec1 and by the official schema of its layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesPeriodicos.h"
#include "framework/VAZaZIdUtil.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

// The S-1260 fixture without its ready Id (so that the event builds one) and with the employer given.
std::string TextoS1260(const std::string& tpInsc, const std::string& nrInsc) {
  std::string t = testpki::ReadFileBytes(esocialtest::Fixture("S1260-completo.ini"));
  const std::string id = "Id=ID2529982247250002024031510203000001\n";
  const std::string empregador = "[ideEmpregador]\ntpInsc=2\nnrInsc=52998224725\n";
  const size_t i = t.find(id);
  const size_t e = t.find(empregador);
  EXPECT_TRUE(i != std::string::npos && e != std::string::npos) << "the fixture changed";
  if (i == std::string::npos || e == std::string::npos) return "";
  t.replace(e, empregador.size(), "[ideEmpregador]\ntpInsc=" + tpInsc + "\nnrInsc=" + nrInsc + "\n");
  t.erase(i, id.size());
  return t;
}

TEST(InscricaoEmpregador, TheS1260EmployerNumberAndIdFollowTheEventsOwnInscriptionKind) {
  const struct {
    TVersaoeSocial versao;
    TEmpregador configurado;
    std::string tpInsc, nrInsc;
    std::string escrito;     // the ideEmpregador/nrInsc written
    std::string inscricaoId; // the Id's kind and 14 inscription digits
  } casos[] = {
      {ve02_05_00, tePessoaJuridica, "2", "52998224725", "52998224725", "252998224725000"},
      {veS01_00_00, tePessoaJuridica, "2", "52998224725", "52998224725", "252998224725000"},
      {veS01_00_00, teOrgaoPublico, "2", "529.982.247-25", "52998224725", "252998224725000"},
      // The legal entity's own CNPJ: its root, as always.
      {ve02_05_00, tePessoaJuridica, "1", "12345678000190", "12345678", "112345678000000"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(VersaoeSocialToStr(k.versao) + " " + k.tpInsc + " " + k.nrInsc);
    testing_support::TempDir dir;
    std::unique_ptr<TROZodIvavuv> c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    c->Configuracoes()->Geral()->TipoEmpregador = k.configurado;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;

    ASSERT_NO_THROW(EXPECT_TRUE(c->Eventos()->LoadFromStringINI(TextoS1260(k.tpInsc, k.nrInsc))));
    ASSERT_NO_THROW(c->Eventos()->GerarXMLs());
    ASSERT_EQ(c->Eventos()->Periodicos()->S1260()->Count(), 1);
    TEvtComProd& ev = *c->Eventos()->Periodicos()->S1260()->Items(0)->EvtComProd();
    const std::string& xml = ev.XML();

    EXPECT_NE(xml.find("<ideEmpregador><tpInsc>" + k.tpInsc + "</tpInsc><nrInsc>" + k.escrito +
                       "</nrInsc></ideEmpregador>"),
              std::string::npos)
        << xml;
    ASSERT_EQ(ev.Id.size(), 36u) << ev.Id;
    EXPECT_EQ(ev.Id.substr(0, 17), "ID" + k.inscricaoId);
    EXPECT_NE(xml.find("<evtComProd Id=\"" + ev.Id + "\">"), std::string::npos) << xml;
    EXPECT_EQ(ev.Alertas().find("nrInsc"), std::string::npos) << ev.Alertas();

    ASSERT_TRUE(XMLContemAssinatura(xml));
    std::string saida;
    EXPECT_TRUE(esocialtest::XmlSecAceita(xml, dir.Path(), &saida)) << saida;
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(k.versao), "evtComProd.xsd"), dir.Path(), &saida))
        << saida << xml;
  }
}

}  // namespace
