// The lot-send answer and the shared reading helpers of the answer readers.
#include "esocial/pcesRetEnvioLote.h"

#include <gtest/gtest.h>

#include "esocial/pcesRetConsultaIdentEvt.h"
#include "esocial/pcesRetConsultaLote.h"
#include "esocial/pcesRetDownloadEvt.h"
#include "support/TestSupport.h"

#include "platform/SysUtils.h"
#include "tests/esocial/RespostasTestSupport.h"

namespace {

using namespace pcesRetornoClass;
using respostastest::FixtureResposta;

// Puts corpo in the send envelope without adding a status, unlike the helper of the processing
// tests, so a test decides whether there is one.
std::string RespostaEnvio(const std::string& corpo) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
         "<retornoEnvioLoteEventos>" +
         corpo + "</retornoEnvioLoteEventos></eSocial>";
}

TEST(TRetEnvioLote, LoteRecebidoPreencheIdentificacaoStatusEProtocolo) {
  TRetEnvioLote r;
  r.Leitor.Arquivo = FixtureResposta("retornoEnvioLote-201.xml");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(r.IdeEmpregador.NrInsc, "11222333");
  EXPECT_EQ(r.IdeTransmissor.TpInsc, tiCPF);
  EXPECT_EQ(r.IdeTransmissor.NrInsc, "52998224725");
  EXPECT_EQ(r.Status.cdResposta, 201);
  EXPECT_EQ(r.Status.descResposta, "Lote Recebido com Sucesso.");
  EXPECT_EQ(r.Status.Ocorrencias.Count(), 0);
  EXPECT_DOUBLE_EQ(r.DadosRecLote.dhRecepcao, EncodeDateTime(2021, 3, 5, 14, 7, 9, 0));
  EXPECT_EQ(r.DadosRecLote.versaoAplicRecepcao, "1.5.0");
  EXPECT_EQ(r.DadosRecLote.Protocolo, "1.2.202103.0000000000012345678");
}

TEST(TRetEnvioLote, OcorrenciasNaOrdemDoDocumentoComEntidadesDecodificadas) {
  TRetEnvioLote r;
  r.Leitor.Arquivo = FixtureResposta("retornoEnvioLote-erros.xml");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 401);
  ASSERT_EQ(r.Status.Ocorrencias.Count(), 2);
  EXPECT_EQ(r.Status.Ocorrencias[0]->Codigo, 127);
  EXPECT_EQ(r.Status.Ocorrencias[0]->Descricao, "Certificado do transmissor & empregador não confere.");
  EXPECT_EQ(r.Status.Ocorrencias[0]->Tipo, 1);
  EXPECT_EQ(r.Status.Ocorrencias[0]->Localizacao, "/eSocial/envioLoteEventos/ideTransmissor");
  EXPECT_EQ(r.Status.Ocorrencias[1]->Codigo, 143);
  EXPECT_EQ(r.Status.Ocorrencias[1]->Tipo, 2);
  EXPECT_EQ(r.Status.Ocorrencias[1]->Localizacao, "");
  // Nothing else in the answer: identification and reception stay empty.
  EXPECT_EQ(r.IdeEmpregador.NrInsc, "");
  EXPECT_EQ(r.DadosRecLote.Protocolo, "");
  EXPECT_EQ(r.DadosRecLote.dhRecepcao, 0);
}

TEST(TRetEnvioLote, SomenteStatus) {
  TRetEnvioLote r;
  r.Leitor.Arquivo = RespostaEnvio("<status><cdResposta>201</cdResposta><descResposta>ok</descResposta></status>");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 201);
  EXPECT_EQ(r.Status.Ocorrencias.Count(), 0);
  EXPECT_EQ(r.IdeEmpregador.NrInsc, "");
  EXPECT_EQ(r.IdeTransmissor.NrInsc, "");
  EXPECT_EQ(r.DadosRecLote.Protocolo, "");
}

TEST(TRetEnvioLote, SemRaizNadaLido) {
  TRetEnvioLote r;
  r.Leitor.Arquivo = "<eSocial><status><cdResposta>201</cdResposta></status></eSocial>";
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 0);
  r.Leitor.Arquivo = "";
  EXPECT_FALSE(r.LerXml());
}

// The code must be a whole number that fits: 2O1 has the letter O, 201.5 a fraction, 99999999999
// is beyond a 32-bit integer and the lone minus has no digits. LerXml then returns false without
// throwing. The employer, read before the status, keeps its values, while the protocol stays
// empty, so after a false result the fields can be partly filled.
TEST(TRetEnvioLote, CodigoNaoNumericoParaALeituraEGuardaOQueFoiLido) {
  for (const std::string cd : {"abc", "2O1", "201.5", "99999999999", "-"}) {
    SCOPED_TRACE(cd);
    TRetEnvioLote r;
    r.Leitor.Arquivo = RespostaEnvio(
        "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>"
        "<status><cdResposta>" + cd + "</cdResposta><descResposta>x</descResposta></status>"
        "<dadosRecepcaoLote><protocoloEnvio>P</protocoloEnvio></dadosRecepcaoLote>");
    EXPECT_FALSE(r.LerXml());
    EXPECT_EQ(r.IdeEmpregador.NrInsc, "11222333");
    EXPECT_EQ(r.DadosRecLote.Protocolo, "");
  }
}

// An unlisted code such as 9, or an empty one, falls back to tiCNPJ and LerXml still returns true,
// whereas a bad cdResposta ends the reading. tiCNPJ alone therefore does not prove that the answer
// carried code 1.
TEST(TRetEnvioLote, TipoDeInscricao) {
  const struct {
    const char* codigo;
    tpTpInsc esperado;
  } casos[] = {{"1", tiCNPJ}, {"2", tiCPF}, {"3", tiCAEPF}, {"9", tiCNPJ}, {"", tiCNPJ}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    TRetEnvioLote r;
    r.Leitor.Arquivo = RespostaEnvio(std::string("<ideTransmissor><tpInsc>") + c.codigo +
                                "</tpInsc><nrInsc>1</nrInsc></ideTransmissor>");
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.IdeTransmissor.TpInsc, c.esperado);
  }
}

// The format is right but 30 February is not a date, so the conversion fails. The status stays
// filled in, which means cdResposta 201 must be judged together with the result of LerXml.
TEST(TRetEnvioLote, DataDeRecepcaoInexistenteParaALeitura) {
  TRetEnvioLote r;
  r.Leitor.Arquivo = RespostaEnvio(
      "<status><cdResposta>201</cdResposta></status>"
      "<dadosRecepcaoLote><dhRecepcao>2021-02-30T10:00:00</dhRecepcao></dadosRecepcaoLote>");
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 201);
}

// LerXml adds to the list without clearing it, so 2 occurrences read twice make 4. Use a new
// object when the list must hold just the entries of one answer.
TEST(TRetEnvioLote, LerDuasVezesAcrescentaOcorrencias) {
  TRetEnvioLote r;
  r.Leitor.Arquivo = FixtureResposta("retornoEnvioLote-erros.xml");
  ASSERT_TRUE(r.LerXml());
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.Ocorrencias.Count(), 4);
}

// ---- shared helpers ----

TEST(RetornoClass, AtributoSomenteDaTagInicial) {
  // Single quotes and spaces around the equals sign are accepted, as XML allows. The nested
  // element has an Id too, and the outer one must win.
  const std::string g = "<evento Id=\"ID1\" evtDupl = 'true'><retornoEvento Id=\"ID2\" x=\"1\"/></evento>";
  EXPECT_EQ(AtributoDoGrupo(g, "Id"), "ID1");
  EXPECT_EQ(AtributoDoGrupo(g, "evtDupl"), "true");
  EXPECT_EQ(AtributoDoGrupo(g, "x"), "");  // only on a nested element
  EXPECT_EQ(AtributoDoGrupo("<rec nrRec=\"1&amp;2\">", "nrRec"), "1&2");
  // The characters tipo= also occur inside the quoted value of a; a plain text search would stop
  // there and return the wrong kind.
  EXPECT_EQ(AtributoDoGrupo("<tot a=\"tipo=S5001\" tipo=\"S5011\">", "tipo"), "S5011");
  EXPECT_EQ(AtributoDoGrupo("", "Id"), "");
}

TEST(RetornoClass, ConteudoAteOFechamentoDoProprioGrupo) {
  EXPECT_EQ(ConteudoDoGrupo("<evt Id=\"1\">\n <eSocial><evtInfoEmpregador/></eSocial>\n</evt>", "evt"),
            "<eSocial><evtInfoEmpregador/></eSocial>");
  // recepcao and recibo begin with the same letters as rec, so the tag name has to be compared as
  // a whole.
  EXPECT_EQ(ConteudoDoGrupo("<rec nrRec=\"1\"><a><recepcao/><recibo>r</recibo></a></rec>", "rec"),
            "<a><recepcao/><recibo>r</recibo></a>");
  // The greater-than sign inside the quoted attribute does not end the start tag.
  EXPECT_EQ(ConteudoDoGrupo("<tot tipo=\"a>b\"><x/></tot>", "tot"), "<x/>");
  EXPECT_EQ(ConteudoDoGrupo("<evt Id=\"1\"/>", "evt"), "");
  EXPECT_EQ(ConteudoDoGrupo("<evt></evt>", "evt"), "");
}

// ok tells a real false from unrecognised text, since the result is false in both cases: 0 gives
// false with ok true, S gives false with ok false. A non-zero whole number such as -2 counts as
// true, surrounding spaces are ignored and 1.0 is refused.
TEST(RetornoClass, Booleanos) {
  const struct {
    const char* texto;
    bool valor, ok;
  } casos[] = {{"true", true, true}, {"TRUE", true, true}, {"False", false, true}, {"1", true, true},
               {"0", false, true},   {"-2", true, true},   {" true ", true, true}, {"S", false, false},
               {"", false, false},   {"1.0", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // Starts as the opposite of the expected value, so the check fails if the function leaves ok
    // unwritten.
    bool ok = !c.ok;
    EXPECT_EQ(TextoParaBooleano(c.texto, ok), c.valor);
    EXPECT_EQ(ok, c.ok);
  }
}

TEST(RetornoClass, NumerosEstritos) {
  TLeitor l;
  l.Grupo = "<a><i>-12</i><j>+7</j><b>300</b><d>1,5</d><e>1.00</e><f>1.2.3</f><g>12a</g></a>";
  EXPECT_EQ(Inteiro(l, "i"), -12);
  EXPECT_EQ(Inteiro(l, "j"), 7);
  // An absent element reads as 0 without an error, so 0 alone does not show that the field was
  // there.
  EXPECT_EQ(Inteiro(l, "ausente"), 0);
  // 300 is a valid integer but over the 255 a byte can hold; it throws instead of being cut to 44.
  EXPECT_THROW(Byte(l, "b"), EConvertError);
  EXPECT_THROW(Inteiro(l, "g"), EConvertError);
  // Comma and point both serve as the decimal mark, but a second mark, as in 1.2.3, is refused.
  EXPECT_DOUBLE_EQ(Decimal(l, "d"), 1.5);
  EXPECT_DOUBLE_EQ(Decimal(l, "e"), 1.0);
  EXPECT_THROW(Decimal(l, "f"), EConvertError);
  EXPECT_THROW(Decimal(l, "g"), EConvertError);
  EXPECT_DOUBLE_EQ(Decimal(l, "ausente"), 0);
}

// An answer carrying a DOCTYPE with external entities (a file and a URL) is read as text: nothing of
// the file comes into any field, and the reader neither fails on it nor reaches the network.
TEST(TRetEnvioLote, AnswersWithExternalEntitiesReadNothingFromOutside) {
  testing_support::TempDir dir;
  const std::string segredo = dir.File("segredo.txt");
  testing_support::WriteFile(segredo, "CONTEUDO-SECRETO");
  const std::string doctype = "<!DOCTYPE eSocial SYSTEM \"file://" + dir.File("externo.dtd") +
                              "\" [<!ENTITY s SYSTEM \"file://" + segredo +
                              "\"><!ENTITY u SYSTEM \"http://127.0.0.1:9/x\">]>";
  // Each fixture with the DOCTYPE after its declaration and both entities in its first description.
  auto comEntidades = [&](const std::string& fixture) {
    std::string t = FixtureResposta(fixture);
    // Relies on the fixture having an XML declaration: the DOCTYPE goes right after its two
    // closing characters.
    t.insert(t.find("?>") + 2, doctype);
    const size_t d = t.find("</descResposta>");
    t.insert(d, "&s;&u;");
    return t;
  };
  // Both checks are needed: an empty field would pass the first, and the second shows that the
  // text was read with its reference unexpanded.
  auto semSegredo = [](const std::string& campo) {
    EXPECT_EQ(campo.find("SECRETO"), std::string::npos) << campo;
    EXPECT_NE(campo.find("&s;"), std::string::npos) << campo;  // the reference stays as it came
  };
  {
    TRetEnvioLote r;
    r.Leitor.Arquivo = comEntidades("retornoEnvioLote-201.xml");
    ASSERT_TRUE(r.LerXml());
    semSegredo(r.Status.descResposta);
    EXPECT_EQ(r.DadosRecLote.Protocolo, "1.2.202103.0000000000012345678");
  }
  {
    TRetConsultaLote r;
    r.Leitor.Arquivo = comEntidades("retornoProcessamento-processado.xml");
    ASSERT_TRUE(r.LerXml());
    semSegredo(r.Status.descResposta);
    EXPECT_EQ(r.RetEventos.Count(), 3);
  }
  {
    TRetConsultaIdentEvt r;
    r.Leitor.Arquivo = comEntidades("retornoConsultaIdentificadores.xml");
    ASSERT_TRUE(r.LerXml());
    semSegredo(r.Status.descResposta);
  }
  {
    TRetDownloadEvt r;
    r.Leitor.Arquivo = comEntidades("retornoDownload.xml");
    ASSERT_TRUE(r.LerXml());
    semSegredo(r.Status.descResposta);
  }
}

}  // namespace
