#pragma once
// What the tests of the event set, the lot and the S-1000 event share: an S-1000 filled so that it
// is valid in every layout, the official schema folders of the layouts, and small fixtures.
#include <gtest/gtest.h>

#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1000.h"
#include "framework/VAZaZIdUtil.h"
#include "platform/FileUtils.h"
#include "support/SchemaOficial.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"

namespace esocialtest {

inline TDateTime Dia(int a, int m, int d) { return EncodeDate(a, m, d); }

using testing_support::PastaOficial;

// An S-1000 inclusion that every layout's schema accepts (employer 12345678000190, a legal entity).
inline void PreencherS1000(TevtInfoEmpregador& ev, int sequencial = 1) {
  ev.Sequencial = sequencial;
  ev.ModoLancamento = mlInclusao;
  ev.ideEvento.ProcEmi = peAplicEmpregador;
  ev.ideEvento.VerProc = "1.0";
  ev.ideEmpregador.TpInsc = tiCNPJ;
  ev.ideEmpregador.NrInsc = "12345678000190";
  ev.infoEmpregador.idePeriodo.IniValid = "2024-01";
  TInfoCadastro& ic = ev.infoEmpregador.infoCadastro();
  ic.NmRazao = "PADARIA ACUCAR E CIA LTDA";
  ic.ClassTrib = ct99;
  ic.NatJurid = "2062";
  ic.IndCoop = icNaoecooperativa;
  ic.IndConstr = iconNaoeConstrutora;
  ic.IndEntEd = snfNao;
  ic.IndEtt = snfNao;
  ic.Contato.NmCtt = "JOSE DA CONCEICAO";
  ic.Contato.CpfCtt = "52998224725";
  ic.Contato.FoneFixo = "1133334444";
  ic.Contato.Email = "contato@padaria.com.br";
  TSoftwareHouseCollectionItem* s = ic.SoftwareHouse.New();
  s->CnpjSoftHouse = "11222333000181";
  s->NmRazao = "SOFTWARE TESTE LTDA";
  s->NmCont = "MARIA";
  s->Telefone = "1144445555";
  ic.InfoComplementares.SituacaoPJ().IndSitPJ = isPJSitNormal;
}

inline TevtInfoEmpregador* NovoS1000(TROZodIvavuv& c, int sequencial = 1) {
  TevtInfoEmpregador* ev = c.Eventos()->Iniciais()->S1000()->New()->evtInfoEmpregador();
  PreencherS1000(*ev, sequencial);
  return ev;
}

// The text between the first <tag> and its </tag>, both included; "" when absent.
inline std::string Grupo(const std::string& xml, const std::string& tag) {
  const size_t i = xml.find("<" + tag + ">");
  if (i == std::string::npos) return "";
  const size_t f = xml.find("</" + tag + ">", i);
  return f == std::string::npos ? "" : xml.substr(i, f + tag.size() + 3 - i);
}

inline std::string Fixture(const std::string& nome) {
  return std::string(ESOCIAL_TEST_FIXTURES) + "/esocial/" + nome;
}

// Runs xmlsec1 --verify (trusting the test CA) on the text; its output into *saida.
inline bool XmlSecAceita(const std::string& xml, const std::string& pasta, std::string* saida) {
  static int n = 0;
  const std::string arquivo = pasta + "/xmlsec-" + std::to_string(++n) + ".xml";
  testing_support::WriteFile(arquivo, xml);
  return testpki::RunTool({"xmlsec1", "--verify", "--trusted-pem", PfxOpenSsl::Obter().caPem, arquivo}, saida) == 0;
}

// Runs xmllint --schema on the text; its output into *saida.
inline bool XmlLintAceita(const std::string& xml, const std::string& schema, const std::string& pasta,
                          std::string* saida) {
  static int n = 0;
  const std::string arquivo = pasta + "/xmllint-" + std::to_string(++n) + ".xml";
  testing_support::WriteFile(arquivo, xml);
  return testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema", schema, arquivo}, saida) == 0;
}

// The validator's message for a layout without the kind's schema: "Arquivo " CR LF, the schema's
// path ending in "/" + tag + "-v" + versao + ".xsd", CR LF "Não encontrado".
inline void EsperarSemSchema(const std::string& msg, const std::string& tag, const std::string& versao) {
  const std::string fim = "/" + tag + "-v" + versao + ".xsd\r\nNão encontrado";
  EXPECT_EQ(msg.rfind("Arquivo \r\n", 0), 0u) << msg;
  ASSERT_GE(msg.size(), fim.size()) << msg;
  EXPECT_EQ(msg.substr(msg.size() - fim.size()), fim) << msg;
}

// How a layout's schema takes a fully filled event.
enum TResultadoSchema { rValido, rFalhaSchema, rSemSchema };

// Gives the event's generated text (Gerado) to its XML setter in the configured layout Versao and
// checks the outcome: signed, accepted by xmlsec1 and by xmllint against the official schema
// (rValido); refused by the program's schema check and by the official schema (rFalhaSchema); or
// refused because the layout has no schema of the kind (rSemSchema). Pasta: scratch folder.
inline void VerificarNoSchema(TeSocialEvento& ev, const std::string& Gerado, const std::string& tag,
                              TVersaoeSocial Versao, TResultadoSchema esperado, const std::string& Pasta) {
  const std::string versao = VersaoeSocialToStr(Versao);
  const std::string oficial = SchemaOficial(PastaOficial(Versao), tag + ".xsd");
  std::string saida;
  switch (esperado) {
    case rValido:
      ASSERT_NO_THROW(ev.SetXML(Gerado)) << ev.ErroValidacaoCompleto() << Gerado;
      ASSERT_TRUE(XMLContemAssinatura(ev.XML()));
      EXPECT_TRUE(XmlSecAceita(ev.XML(), Pasta, &saida)) << saida;
      EXPECT_TRUE(XmlLintAceita(ev.XML(), oficial, Pasta, &saida)) << saida << ev.XML();
      break;
    case rFalhaSchema: {
      const std::string msg = MensagemDe([&] { ev.SetXML(Gerado); });
      EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: " + tag + "-v" + versao + "\r\n", 0), 0u) << msg;
      // The official schema refuses the signed text too.
      const std::string assinado = ev.Assinar(Gerado, tag);
      EXPECT_FALSE(XmlLintAceita(assinado, oficial, Pasta, &saida)) << saida;
      break;
    }
    case rSemSchema:
      EXPECT_FALSE(platform::FileExists(oficial));
      EsperarSemSchema(MensagemDe([&] { ev.SetXML(Gerado); }), tag, versao);
      break;
  }
}

// The INI reader's refusal of a value given (Chave of [Secao]) where the code of another section
// (Codigo of [SecaoCodigo], given as ValorCodigo) has no place for it.
inline std::string RecusaPeloCodigo(const std::string& Evento, const std::string& Secao, const std::string& Chave,
                                    const std::string& Valor, const std::string& SecaoCodigo,
                                    const std::string& Codigo, const std::string& ValorCodigo) {
  return "Evento " + Evento + ", seção [" + Secao + "], chave " + Chave + ": valor \"" + Valor +
         "\" informado com a chave " + Codigo + " \"" + ValorCodigo + "\" da seção [" + SecaoCodigo +
         "], que não o admite; o evento não foi carregado.";
}

// The INI reader's refusal of a key missing (Chave of [Secao]) that the code of another section
// requires.
inline std::string ExigidaPeloCodigo(const std::string& Evento, const std::string& Secao, const std::string& Chave,
                                     const std::string& SecaoCodigo, const std::string& Codigo,
                                     const std::string& ValorCodigo) {
  return "Evento " + Evento + ", seção [" + Secao + "], chave " + Chave +
         ": valor não informado; o leiaute o exige com a chave " + Codigo + " \"" + ValorCodigo + "\" da seção [" +
         SecaoCodigo + "]; o evento não foi carregado.";
}

// The INI text without the section [Secao] and its keys, up to the next section (the section must be
// there: a changed fixture fails here).
inline std::string SemSecaoIni(std::string Texto, const std::string& Secao) {
  const size_t i = Texto.find("[" + Secao + "]");
  EXPECT_NE(i, std::string::npos) << "[" << Secao << "]";
  if (i == std::string::npos) return Texto;
  const size_t f = Texto.find("\n[", i + 1);
  return Texto.erase(i, f == std::string::npos ? std::string::npos : f + 1 - i);
}

}  // namespace esocialtest
