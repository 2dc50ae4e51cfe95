/*
 * Tests the XML reader TLeitor, which cuts groups out of a text and reads fields and attributes
 * from the last group cut. A document goes into Arquivo, rExtrai searches what the level above
 * holds, and rCampo and rAtributo then read Grupo. Small hand-made texts cover the single rules,
 * random documents are checked against a plain second form of the extraction, and service answers
 * from fixtures are validated with libxml2 before being read. Since the levels and Grupo outlive a
 * call, the order of calls decides what a read sees.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ZIDiXmlUtil.h"
#include "framework/pcnLeitor.h"
#include "support/TestSupport.h"

namespace {

std::string LerArquivo(const std::string& caminho) { return testing_support::ReadFile(caminho); }

std::string Fixture(const std::string& nome) {
  // The folder comes from a macro that the build has to define as a string literal.
  return std::string(ESOCIAL_TEST_FIXTURES) + "/framework/" + nome;
}

// Validates a document against an official schema with libxml2.
bool ValidoNoSchema(const std::string& xml, const std::string& schema) {
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewParserCtxt(schema.c_str());
  xmlSchemaPtr s = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  // A schema that cannot be read gives false as well, so a wrong path shows as a failed assertion
  // and not as a crash.
  if (!s) return false;
  // XML_PARSE_NONET keeps the parser off the network. Text that is not well-formed gives a null
  // document, and ok stays false.
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "answer.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  bool ok = false;
  if (doc) {
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(s);
    // Zero means valid. A positive result is a validation error and -1 an internal one, so both
    // count as not valid.
    ok = xmlSchemaValidateDoc(v, doc) == 0;
    // The validation context refers to the schema and the document, so it is freed before them.
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
  }
  xmlSchemaFree(s);
  return ok;
}

// Ends in a slash because the tests append the relative path of a schema.
const std::string kComunicacao = std::string(ESOCIAL_SHARED_SCHEMAS) + "/comunicacao/v1_5/XSD/";

TEST(TLeitorExtrai, GroupsByLevelAndItem) {
  TLeitor l;
  l.Arquivo = "<a><b>1</b><b>2</b></a>";
  EXPECT_EQ(l.rExtrai(1, "a"), l.Arquivo);
  EXPECT_EQ(l.rExtrai(2, "b"), "<b>1</b>");
  EXPECT_EQ(l.rExtrai(2, "b", "", 2), "<b>2</b>");
  EXPECT_EQ(l.rExtrai(2, "b", "", 3), "");
  // Asking for item 1 after item 3 must start again from the top, not go on from where the list
  // stopped.
  EXPECT_EQ(l.rExtrai(2, "b", "", 1), "<b>1</b>");
  // A missing group empties Grupo and keeps what its level held.
  EXPECT_EQ(l.rExtrai(2, "c"), "");
  EXPECT_EQ(l.Grupo, "");
  EXPECT_EQ(l.rExtrai(3, "b"), "<b>1</b>");
  // Tags are matched exactly.
  EXPECT_EQ(l.rExtrai(1, "A"), "");
}

TEST(TLeitorExtrai, AttributesPrefixesAndTrailingBlanks) {
  TLeitor l;
  l.Arquivo = "<r><evt Id=\"X\"><v>1</v></evt>  </r>";
  // The blanks between </evt> and </r> are not part of the group.
  EXPECT_EQ(l.rExtrai(1, "evt"), "<evt Id=\"X\"><v>1</v></evt>");
  l.Arquivo = "<ns2:retorno><a>1</a></ns2:retorno>";
  // A namespace prefix is part of the tag to ask for; it is not skipped.
  EXPECT_EQ(l.rExtrai(1, "ns2:retorno"), l.Arquivo);
  l.Arquivo = "<x>\r\n<g>1</g>\r\n</x>\r\n";
  EXPECT_EQ(l.rExtrai(1, "x"), "<x>\r\n<g>1</g>\r\n</x>");
  // Different start and end tags.
  l.Arquivo = "<ini/>a<b>c</fim>";
  // The third argument names the end tag when it differs from the start tag. The group runs from
  // <b> to </fim>, and the text before it is dropped.
  EXPECT_EQ(l.rExtrai(1, "b", "fim"), "<b>c</fim>");
}

TEST(TLeitorExtrai, LevelOutsideOneToTenRaises) {
  TLeitor l;
  l.Arquivo = "<a/>";
  for (int nivel : {0, -1, 11, 1000}) EXPECT_THROW(l.rExtrai(nivel, "a"), EArgumentOutOfRange);
  // A group ends at the first end tag found, with no regard to nesting, so each level finds the
  // same text again. What matters is that level 10 is still accepted.
  l.Arquivo = "<a><a><a><a><a><a><a><a><a><a>x</a></a></a></a></a></a></a></a></a></a>";
  for (int nivel = 1; nivel <= 10; ++nivel) EXPECT_FALSE(l.rExtrai(nivel, "a").empty()) << nivel;
}

TEST(TLeitorExtrai, LevelsSurviveBetweenDocuments) {
  TLeitor l;
  l.Arquivo = "<a><b>1</b></a>";
  l.rExtrai(1, "a");
  l.Arquivo = "<z/>";
  // The failed search leaves level 1 as it was, so level 2 below still reads the former document.
  // Callers have to check the result of the outer level before going deeper.
  EXPECT_EQ(l.rExtrai(1, "a"), "");
  EXPECT_EQ(l.rExtrai(2, "b"), "<b>1</b>");  // still inside the first document's group
}

// The extraction rules written out plainly (the whole parent copied, every earlier item skipped
// from its start on each call), to check that resuming a list where it stopped gives the same
// results in any order of calls.
class LeitorReferencia {
public:
  std::string Arquivo;
  // Slot 0 is the whole document and slot n the last group found at level n, hence eleven slots
  // for ten levels.
  std::string niveis[11];

  std::string rExtrai(int nivel, const std::string& I, int item) {
    // Copied on each call, so a new Arquivo counts at once while the deeper levels keep their old
    // groups.
    niveis[0] = Arquivo;
    std::string X = niveis[nivel - 1];
    const std::string& F = I;
    // Skips item - 1 end tags. An end tag is F.size() + 3 characters long, so for "b" the text
    // goes on 4 characters after its start. With no end tag left, F.size() + 2 characters are
    // still dropped, and the min keeps substr within the text.
    for (int k = 1; k < item; ++k) {
      size_t p = X.find("</" + F + ">");
      X = p != std::string::npos ? X.substr(p + F.size() + 3)
                                 : X.substr(std::min(X.size(), F.size() + 2));
    }
    // Looks for the full end tag in the whole text first, and for the form with a colon when there
    // is none, even if that one comes earlier.
    auto fecha = [&](const std::string& x) {
      size_t j = x.find("</" + F + ">");
      return j != std::string::npos ? j : x.find("</" + F + ":");
    };
    size_t j = fecha(X);
    // Keeps one character beyond the end tag: for "<b>1</b><b>2</b>" the tag starts at 4, so 9
    // characters stay. The end tag is sought before the start tag, so one that comes ahead of its
    // start tag cuts the start away and the result is empty.
    X = X.substr(0, j == std::string::npos ? F.size() + 3 : j + F.size() + 4);
    // Forms are tried by kind, not by position: a bare <b> wins over an earlier <b k="1">. Testing
    // the character after the name keeps "a" from matching <ab>.
    size_t s = X.find("<" + I + ">");
    if (s == std::string::npos) s = X.find("<" + I + " ");
    if (s == std::string::npos) s = X.find("<" + I + ":");
    if (s == std::string::npos) return "";
    X = X.substr(s);
    j = fecha(X);
    // The end is sought again because X now begins at the start tag. In the example above it is at
    // 4, which gives 8 characters, "<b>1</b>".
    std::string r = X.substr(0, j == std::string::npos ? F.size() + 2 : j + F.size() + 3);
    while (!r.empty() && static_cast<unsigned char>(r.back()) <= 0x20) r.pop_back();
    // Reached on success alone. The early return above leaves the former group in place, as
    // LevelsSurviveBetweenDocuments expects of the reader.
    niveis[nivel] = r;
    return r;
  }
};

std::string DocumentoAleatorio(std::mt19937& rng, int profundidade) {
  // "ab" begins like "a", so a search that compares the start of a name alone would be caught.
  static const char* tags[] = {"a", "b", "ab", "c"};
  std::string s;
  // Zero to three elements per level, so empty elements and missing groups turn up as well.
  const int n = static_cast<int>(rng() % 4);
  for (int i = 0; i < n; ++i) {
    const char* t = tags[rng() % 4];
    // One value in six gives an attribute and another one in six leaves out the end tag.
    const int forma = static_cast<int>(rng() % 6);
    s += forma == 0 ? std::string("<") + t + " k=\"1\">" : std::string("<") + t + ">";
    s += profundidade > 0 ? DocumentoAleatorio(rng, profundidade - 1) : std::to_string(rng() % 10);
    if (forma != 5) s += std::string("</") + t + ">";  // now and then a closing tag is missing
  }
  return s;
}

TEST(TLeitorExtrai, ResumedListsMatchTheRules) {
  std::mt19937 rng(42);
  static const char* tags[] = {"a", "b", "ab", "c"};
  for (int doc = 0; doc < 300; ++doc) {
    TLeitor l;
    LeitorReferencia ref;
    l.Arquivo = ref.Arquivo = "<r>" + DocumentoAleatorio(rng, 3) + "</r>";
    // Both readers live through all 60 calls, so what earlier calls left in the levels, and where
    // a list had stopped, is tested too.
    for (int chamada = 0; chamada < 60; ++chamada) {
      const int nivel = 1 + static_cast<int>(rng() % 4);
      // About half of the calls at level 1 ask for the root; without that, deeper levels would
      // seldom have the whole document to search.
      const std::string tag = nivel == 1 && rng() % 2 ? "r" : tags[rng() % 4];
      const int item = 1 + static_cast<int>(rng() % 4);
      const std::string esperado = ref.rExtrai(nivel, tag, item);
      // Stops at the first difference: after it the two readers may hold different levels, and
      // later comparisons would say nothing.
      ASSERT_EQ(l.rExtrai(nivel, tag, "", item), esperado)
          << l.Arquivo << " level " << nivel << " " << tag << " item " << item;
    }
  }
}

TEST(TLeitorCampo, KindsAndConversions) {
  const TDateTime dh = EncodeDateTime(2021, 3, 5, 14, 7, 9);
  // Integer kinds keep the digits alone, so 1.5 reads as 15 and text without digits as 0. Tag
  // names are trimmed and match in either case, unlike in rExtrai. A missing date gives the
  // integer 0, not a date. For tcDatHor the fraction of a second and the time zone are dropped
  // without shifting the hour. tcEsp leaves entities as they stand.
  const struct {
    const char* grupo;
    TpcnTipoCampo tipo;
    const char* tag;
    const char* parada;
    Variant esperado;
  } casos[] = {
      {"<g><nome> Ana &amp; Bia </nome></g>", tcStr, "nome", "", "Ana & Bia"},
      {"<g><NOME>x</NOME></g>", tcStr, "nome", "", "x"},
      {"<g><nome>x</nome></g>", tcStr, " NOME ", "", "x"},
      {"<g><outro>x</outro></g>", tcStr, "nome", "", ""},
      {"<g><nome a=\"1\">x</nome></g>", tcStr, "nome", "", "x"},
      {"<g><nome><![CDATA[a<b]]></nome></g>", tcStr, "nome", "", "a<b"},
      {"<g><nome>&amp;lt;</nome></g>", tcEsp, "nome", "", "&amp;lt;"},
      {"<g><n>-12</n></g>", tcInt, "n", "", 12},
      {"<g><n>1.5</n></g>", tcInt, "n", "", 15},
      {"<g><n>abc</n></g>", tcInt, "n", "", 0},
      {"<g><n></n></g>", tcInt, "n", "", 0},
      {"<g></g>", tcDat, "d", "", 0},
      {"<g><vr>1234.56</vr></g>", tcDe2, "vr", "", 1234.56},
      {"<g><vr>1234,56</vr></g>", tcDe2, "vr", "", 1234.56},
      {"<g><vr>1.234,56</vr></g>", tcDe2, "vr", "", 1234.56},
      {"<g><vr>x</vr></g>", tcDe4, "vr", "", 0.0},
      {"<g><d>2021-03-05</d></g>", tcDat, "d", "", Variant::DataHora(EncodeDate(2021, 3, 5))},
      {"<g><d>20210305</d></g>", tcDatCFe, "d", "", Variant::DataHora(EncodeDate(2021, 3, 5))},
      {"<g><d>05/03/2021</d></g>", tcDatVcto, "d", "", Variant::DataHora(EncodeDate(2021, 3, 5))},
      {"<g><h>14:07:09</h></g>", tcHor, "h", "", Variant::DataHora(EncodeTime(14, 7, 9))},
      {"<g><h>14:07</h></g>", tcHor, "h", "", Variant::DataHora(EncodeTime(14, 7, 0))},
      {"<g><h>140709</h></g>", tcHorCFe, "h", "", Variant::DataHora(EncodeTime(14, 7, 9))},
      {"<g><dh>2021-03-05T14:07:09-03:00</dh></g>", tcDatHor, "dh", "", dh},
      {"<g><dh>2021-03-05T14:07:09.873-03:00</dh></g>", tcDatHor, "dh", "", dh},
      {"<g><dh>05/03/2021 14:07:09</dh></g>", tcDatHor, "dh", "", dh},
      {"<g><dh>05/03/2021T14:07:09</dh></g>", tcDatHor, "dh", "", dh},
      {"<g><dh>05/03/202114:07:09</dh></g>", tcDatHor, "dh", "", dh},
      {"<g><dh>20210305140709</dh></g>", tcDatHorCFe, "dh", "", dh},
      // A field after the stop tag reads as empty; before it, normally.
      {"<g><fim>1</fim><x>2</x></g>", tcStr, "x", "fim", ""},
      {"<g><x>2</x><fim>1</fim></g>", tcStr, "x", "fim", "2"},
      {"<g><x>2</x></g>", tcStr, "x", "fim", "2"},
  };
  TLeitor l;
  for (const auto& c : casos) {
    // rCampo reads Grupo, so a test can set it directly without cutting a group out of a document.
    l.Grupo = c.grupo;
    const Variant v = l.rCampo(c.tipo, c.tag, c.parada);
    if (c.esperado.VarType() == varDouble || c.esperado.VarType() == varDate) {
      // Checked apart from the value, because a plain number near enough to a date would pass the
      // comparison below.
      EXPECT_EQ(v.VarType(), c.esperado.VarType()) << c.grupo;
      // Binary fractions need a tolerance. For dates the unit is a day, so 1e-9 is less than a
      // tenth of a millisecond.
      EXPECT_NEAR(v.AsFloat(), c.esperado.AsFloat(), 1e-9) << c.grupo;
    } else {
      EXPECT_EQ(v, c.esperado) << c.grupo << " -> " << v.AsString();
    }
  }
}

TEST(TLeitorCampo, ErrorsOfDatesAndUnreadableKinds) {
  TLeitor l;
  // Month and day out of range, 29 February in a year that is not a leap year, and a letter among
  // the digits.
  for (const char* g : {"<g><d>2021-13-40</d></g>", "<g><d>2021-02-29</d></g>", "<g><d>20x1-01-01</d></g>"}) {
    l.Grupo = g;
    EXPECT_THROW(l.rCampo(tcDat, "d"), EConvertError) << g;
  }
  l.Grupo = "<g><h>25:00:00</h></g>";
  EXPECT_THROW(l.rCampo(tcHor, "h"), EConvertError);
  // More digits than a 64-bit integer can hold; this must raise, not wrap around or be cut.
  l.Grupo = "<g><n>99999999999999999999999</n></g>";
  EXPECT_THROW(l.rCampo(tcInt, "n"), EConvertError);

  l.Grupo = "<g><x>12</x></g>";
  // The writer accepts these kinds, but reading with them raises the general exception, whatever
  // the content.
  for (TpcnTipoCampo t : {tcNumStr, tcBoolStr, tcStrOrig}) {
    try {
      l.rCampo(t, "x");
      ADD_FAILURE() << t;
    } catch (const EConvertError&) {
      // EConvertError is caught ahead of Exception, so that a conversion error cannot pass for the
      // general one.
      ADD_FAILURE() << "general exception expected";
    } catch (const Exception& e) {
      // The message shows the tag in capitals, although it was asked for as "x".
      EXPECT_STREQ(e.what(), "Tag <X> com conteúdo inválido. 12");
    }
  }
}

TEST(TLeitorAtributo, FindsQuotedValues) {
  TLeitor l;
  l.Arquivo = "<r><evt Id=\"X\">...</evt></r>";
  // Puts the evt group into Grupo, where rAtributo looks.
  l.rExtrai(1, "evt");
  EXPECT_EQ(l.rAtributo("Id").AsString(), "X");
  EXPECT_EQ(l.rAtributo("Id", "evt").AsString(), "X");
  EXPECT_EQ(l.rAtributo("Id=").AsString(), "X");
  EXPECT_EQ(l.rAtributo("tipo").AsString(), "");
  EXPECT_EQ(l.rAtributo("").AsString(), "");

  // Single quotes and blanks around the equals sign are accepted and entities are decoded, but a
  // value without quotes reads as empty. Naming a tag moves the search to it: with "f" the result
  // is 2, not the 1 of the element before.
  const struct {
    const char* grupo;
    const char* atributo;
    const char* tag;
    const char* valor;
  } casos[] = {
      {"<tot tipo='S5001'>", "tipo", "", "S5001"},
      {"<e Id = \"A\">", "Id", "", "A"},
      {"<e a=\"x &amp; y\">", "a", "", "x & y"},
      {"<e a=\"\">", "a", "", ""},
      {"<e a=\"1\"><f a=\"2\">", "a", "f", "2"},
      {"<e a=1>", "a", "", ""},
  };
  for (const auto& c : casos) {
    l.Grupo = c.grupo;
    EXPECT_EQ(l.rAtributo(c.atributo, c.tag).AsString(), c.valor) << c.grupo;
  }
}

TEST(TLeitorAuxiliares, PosLastAndTaxNumber) {
  EXPECT_EQ(TLeitor::PosLast("a", "banana"), 6);
  // Positions count from 1 and overlaps are allowed: "ana" stands at 2 and at 4. Zero means not
  // found, also for an empty search text.
  EXPECT_EQ(TLeitor::PosLast("ana", "banana"), 4);
  EXPECT_EQ(TLeitor::PosLast("x", "banana"), 0);
  EXPECT_EQ(TLeitor::PosLast("", "banana"), 0);
  TLeitor l;
  l.Grupo = "<g><CPF>123</CPF></g>";
  EXPECT_EQ(l.rCampoCNPJCPF(), "123");
  l.Grupo = "<g><CNPJ>456</CNPJ><CPF>123</CPF></g>";
  // The CNPJ wins when a group holds both numbers.
  EXPECT_EQ(l.rCampoCNPJCPF(), "456");
}

TEST(TLeitorArquivo, LoadsFilesAndStreams) {
  testing_support::TempDir pasta;
  auto gravar = [&](const char* nome, const std::string& bytes) {
    testing_support::WriteFile(pasta.File(nome), bytes);
    return pasta.File(nome);
  };
  TLeitor l;
  EXPECT_TRUE(l.CarregarArquivo(gravar("utf8.xml", "\xEF\xBB\xBF<a>ç</a>\n<b/>")));
  // The byte order mark is gone, the lone line feed has become CRLF, and the last line has gained
  // a break.
  EXPECT_EQ(l.Arquivo, "<a>ç</a>\r\n<b/>\r\n");
  // These bytes are not valid UTF-8, because E7 would need two continuation bytes and has one, so
  // they are read as code page 1252.
  EXPECT_TRUE(l.CarregarArquivo(gravar("cp1252.xml", "<a>\xE7\x80</a>\r\n")));
  EXPECT_EQ(l.Arquivo, "<a>ç€</a>\r\n");
  // The length must be given because every second byte after the mark is NUL. FF FE marks
  // little-endian UTF-16.
  EXPECT_TRUE(l.CarregarArquivo(gravar("utf16.xml", std::string("\xFF\xFE<\0a\0>\0\xE7\0", 10))));
  EXPECT_EQ(l.Arquivo, "<a>ç\r\n");
  EXPECT_THROW(l.CarregarArquivo(pasta.File("falta.xml")), EFileError);

  std::istringstream s("<x>1</x>");
  EXPECT_TRUE(l.CarregarArquivo(s));
  // Unlike the files above, a stream gains no line break at the end.
  EXPECT_EQ(l.Arquivo, "<x>1</x>");
}

TEST(TLeitorRespostas, LotReceipt) {
  const std::string xml = LerArquivo(Fixture("retornoEnvioLoteEventos.xml"));
  // Checked first, so that the reading below is tested on an answer the official schema allows.
  ASSERT_TRUE(ValidoNoSchema(xml, kComunicacao + "LoteEventos/RetornoEnvio/RetornoEnvioLoteEventos-v1_1_0.xsd"));
  TLeitor l;
  l.Arquivo = TratarEntidadesXML(xml, true, true);
  ASSERT_FALSE(l.rExtrai(1, "retornoEnvioLoteEventos").empty());
  ASSERT_FALSE(l.rExtrai(2, "ideEmpregador").empty());
  EXPECT_EQ(l.rCampo(tcInt, "tpInsc").AsInteger(), 1);
  EXPECT_EQ(l.rCampo(tcStr, "nrInsc").AsString(), "12345678");
  ASSERT_FALSE(l.rExtrai(2, "status").empty());
  EXPECT_EQ(l.rCampo(tcInt, "cdResposta").AsInteger(), 201);
  EXPECT_EQ(l.rCampo(tcStr, "descResposta").AsString(), "Lote Recebido com Sucesso.");
  // A receipt without occurrences. This failed search empties Grupo, so the next reads need a
  // successful rExtrai first; level 1 is untouched and can still be searched.
  EXPECT_EQ(l.rExtrai(3, "ocorrencias"), "");
  ASSERT_FALSE(l.rExtrai(2, "dadosRecepcaoLote").empty());
  EXPECT_NEAR(l.rCampo(tcDatHor, "dhRecepcao").AsFloat(), EncodeDateTime(2021, 3, 5, 14, 7, 9), 1e-9);
  EXPECT_EQ(l.rCampo(tcStr, "protocoloEnvio").AsString(), "1.2.202103.0000000000012345678");
}

TEST(TLeitorRespostas, LotProcessingWithOccurrences) {
  const std::string xml = LerArquivo(Fixture("retornoProcessamentoLote.xml"));
  ASSERT_TRUE(ValidoNoSchema(
      xml, kComunicacao + "LoteEventos/RetornoProcessamento/RetornoProcessamentoLote-v1_3_0.xsd"));
  TLeitor l;
  l.Arquivo = TratarEntidadesXML(xml, true, true);
  ASSERT_FALSE(l.rExtrai(1, "retornoProcessamentoLoteEventos").empty());
  ASSERT_FALSE(l.rExtrai(2, "status").empty());
  EXPECT_EQ(l.rCampo(tcInt, "cdResposta").AsInteger(), 201);
  ASSERT_FALSE(l.rExtrai(2, "dadosProcessamentoLote").empty());
  EXPECT_EQ(l.rCampo(tcStr, "versaoAplicativoProcessamentoLote").AsString(), "2.4.1");
  ASSERT_FALSE(l.rExtrai(2, "retornoEventos").empty());

  struct Evento {
    std::string id, dupl;
    // Stays 0 when the event has no processamento group.
    int cdResposta = 0;
    std::vector<std::string> ocorrencias;
    std::string recibo;
    std::vector<std::string> tot;
  };
  std::vector<Evento> eventos;
  // The call in the condition both selects item i and ends the loop, as an item past the last
  // gives an empty text. The extractions inside use levels 4 to 8, so level 2, which holds the
  // list, stays as it is.
  for (int i = 1; !l.rExtrai(3, "evento", "", i).empty(); ++i) {
    Evento e;
    // The attributes belong to evento and must be read before the extraction at level 4 replaces
    // Grupo.
    e.id = l.rAtributo("Id").AsString();
    e.dupl = l.rAtributo("evtDupl").AsString();
    ASSERT_FALSE(l.rExtrai(4, "eSocial").empty());
    ASSERT_FALSE(l.rExtrai(5, "retornoEvento").empty());
    if (!l.rExtrai(6, "processamento").empty()) {
      // Read before level 7 is extracted, since Grupo would then hold the occurrences instead.
      e.cdResposta = l.rCampo(tcInt, "cdResposta").AsInteger();
      if (!l.rExtrai(7, "ocorrencias").empty()) {
        for (int k = 1; !l.rExtrai(8, "ocorrencia", "", k).empty(); ++k) {
          e.ocorrencias.push_back(std::to_string(l.rCampo(tcInt, "codigo").AsInteger()) + " " +
                                  l.rCampo(tcStr, "descricao").AsString());
        }
      }
    }
    // Searched in level 5, which still holds retornoEvento although levels 7 and 8 may have been
    // used since.
    if (!l.rExtrai(6, "recibo").empty()) e.recibo = l.rCampo(tcStr, "nrRecibo").AsString();
    // Back to level 4, searched in the evento that level 3 still holds. This replaces the eSocial
    // group, whose contents have been read by now.
    for (int k = 1; !l.rExtrai(4, "tot", "", k).empty(); ++k) {
      e.tot.push_back(l.rAtributo("tipo").AsString());
      EXPECT_NE(ExtrairTextoEntre(l.Grupo, ">", "</tot", false).find("<evtBasesTrab"), std::string::npos);
    }
    eventos.push_back(e);
  }
  // Must stop the test on failure, because the lines below index both events.
  ASSERT_EQ(eventos.size(), 2u);
  EXPECT_EQ(eventos[0].id, "ID1123456780000002021030514070900001");
  EXPECT_EQ(eventos[0].dupl, "");
  EXPECT_EQ(eventos[0].cdResposta, 401);
  // The ampersand and the angle brackets arrive as plain characters, and the occurrences keep the
  // order of the document.
  EXPECT_EQ(eventos[0].ocorrencias,
            (std::vector<std::string>{
                "1102 Não é permitida a inclusão de informações de remuneração & pagamento.",
                "183 Código da categoria <codCateg> inválido."}));
  EXPECT_TRUE(eventos[0].tot.empty());
  EXPECT_EQ(eventos[1].dupl, "true");
  EXPECT_EQ(eventos[1].cdResposta, 201);
  EXPECT_TRUE(eventos[1].ocorrencias.empty());
  EXPECT_EQ(eventos[1].recibo, "1.2.0000000000123456789");
  EXPECT_EQ(eventos[1].tot, std::vector<std::string>{"S5001"});
}

TEST(TLeitorRespostas, Utf8AnswerGivesEachLetterOnce) {
  // UTF-8 bytes as they come from the service, one entity among them.
  const std::string resposta = "<r><descricao>Solicita\xC3\xA7\xC3\xA3o &ccedil; ok</descricao></r>";
  TLeitor l;
  l.Arquivo = TratarEntidadesXML(resposta, true, true);
  l.rExtrai(1, "r");
  // Letters sent as raw bytes and the one sent as an entity must end as the same UTF-8 sequence.
  // Converting the raw bytes a second time would turn each accented letter into two characters.
  EXPECT_EQ(l.rCampo(tcStr, "descricao").AsString(), "Solicita\xC3\xA7\xC3\xA3o \xC3\xA7 ok");
}

}  // namespace
