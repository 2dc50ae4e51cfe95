/*
 * Drives the XML writer TGerador through short runs of calls and compares the text it builds, the
 * alerts it collects and, in one test, its TXT record. Single fields go through a table of cases
 * and Conferir, while groups, restarts, alert templates, tax numbers and saving have tests of
 * their own. The writer carries state from call to call: ArquivoFormatoXML grows, ListaDeAlertas
 * piles up, and the open groups form the path shown in alerts. The order of calls within a test
 * therefore matters, and a fresh writer is built wherever that state must not carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/ZIDiXmlUtil.h"
#include "framework/pcnGerador.h"
#include "support/TestSupport.h"

namespace {

using Alertas = std::vector<std::string>;

// One row of the field table: the arguments of wCampo with the exact text and alerts they must
// produce. An empty alert list asserts that nothing was reported.
struct CasoCampo {
  const char* nome;
  // Null means default options. Conferir checks for it, because calling an empty std::function
  // throws.
  std::function<void(TGeradorOpcoes&)> opcoes;
  TpcnTipoCampo tipo;
  const char* tag;
  // With ocorrencias 1 an empty value still gives an element, with 0 it is left out. The size
  // limits count characters, and a min of 0 also silences the alert for a missing value.
  int min, max, ocorrencias;
  Variant valor;
  std::string xml;  // what the field writes
  Alertas alertas;
};

// Writes the field inside the open groups <a><b>, so that alerts show that path.
void Conferir(const CasoCampo& c) {
  // All rows share the same two assertions, so the row's name has to be added to a failure to tell
  // which one broke.
  SCOPED_TRACE(c.nome);
  TGerador g;
  if (c.opcoes) c.opcoes(g.Opcoes);
  g.wGrupo("a");
  g.wGrupo("b");
  // Taken after the groups are open, so that the expected text of a row holds the field alone.
  const std::string antes = g.ArquivoFormatoXML;
  g.wCampo(c.tipo, "", c.tag, c.min, c.max, c.ocorrencias, c.valor);
  // A field that writes nothing leaves the length as it was, and substr at the very end gives the
  // empty string such rows expect.
  EXPECT_EQ(g.ArquivoFormatoXML.substr(antes.size()), c.xml);
  // The whole list is compared, so order and number count: for "12a" with a minimum of 5 the digit
  // alert must come before the size alert.
  EXPECT_EQ(g.ListaDeAlertas.Lines(), c.alertas);
}

// Spells out the default alert format for a field without id or description: nothing stands before
// the slash and the parentheses stay empty, as in "ID:/x()".
std::string Alerta(const std::string& tag, const std::string& msg) {
  return "TAG:<a><b> ID:/" + tag + "() - " + msg + ".";
}

// One-digit month, day, minute and second reveal missing zero padding, and an hour past noon
// reveals a 12-hour clock.
const TDateTime kDataHora = EncodeDateTime(2021, 3, 5, 14, 7, 9);

TEST(TGeradorCampo, KindsOccurrencesAndAlerts) {
  // The separator applies to the XML alone. The alert for the too long decimal shows
  // 1234567890123,45 with a comma although the default separator wrote a point.
  auto virgula = [](TGeradorOpcoes& o) { o.DecimalChar = ','; };
  // Drops the decimals of whole values alone: 12.0 gives 12, but 12.5 still gives 12.50. It also
  // changes the padding: with min 5, 1.5 gives 01.50 (five characters), while without the option
  // it gives 001.50, the separator being added on top of the minimum.
  auto suprimir = [](TGeradorOpcoes& o) { o.SuprimirDecimais = true; };
  // Some rows hold results that are easy to break. Integer padding goes before the sign, so -5
  // with min 3 gives 0-5. A TDateTime keeps the day in its whole part and the time in its
  // fraction: 0.75 has no day and counts as empty for a date kind, and a date at midnight has no
  // fraction and counts as empty for a time kind. Values beyond the maximum are written whole and
  // reported, not cut.
  const CasoCampo casos[] = {
      {"required empty text", nullptr, tcStr, "nmTrab", 1, 70, 1, "", "<nmTrab/>",
       {Alerta("nmTrab", "Nenhum valor informado")}},
      {"optional empty text", nullptr, tcStr, "nmTrab", 1, 70, 0, "", "", {}},
      {"blank text is empty", nullptr, tcStr, "nmTrab", 1, 70, 0, "   ", "", {}},
      {"skipped field", nullptr, tcStr, "nmTrab", 1, 70, -1, "", "", {}},
      {"integer padded", nullptr, tcInt, "cod", 3, 3, 1, 7, "<cod>007</cod>", {}},
      {"zero required", nullptr, tcInt, "cod", 3, 3, 1, 0, "<cod>000</cod>", {}},
      {"zero optional", nullptr, tcInt, "cod", 3, 3, 0, 0, "", {}},
      {"code text as integer", nullptr, tcInt, "tpInsc", 1, 1, 1, "2", "<tpInsc>2</tpInsc>", {}},
      {"no integer", nullptr, tcInt, "n", 1, 3, 1, "abc", "<n>0</n>", {}},
      {"negative integer padded", nullptr, tcInt, "n", 3, 3, 1, -5, "<n>0-5</n>", {}},
      {"decimal", nullptr, tcDe2, "vr", 1, 14, 1, 1234.5, "<vr>1234.50</vr>", {}},
      {"decimal comma", virgula, tcDe2, "vr", 1, 14, 1, 1234.5, "<vr>1234,50</vr>", {}},
      {"whole value without decimals", suprimir, tcDe2, "vr", 1, 14, 1, 12.0, "<vr>12</vr>", {}},
      {"fraction kept with SuprimirDecimais", suprimir, tcDe2, "vr", 1, 14, 1, 12.5, "<vr>12.50</vr>", {}},
      {"separator counts in the limits", nullptr, tcDe2, "vr", 5, 14, 1, 1.5, "<vr>001.50</vr>", {}},
      {"no separator counted when suppressed", suprimir, tcDe2, "vr", 5, 14, 1, 1.5, "<vr>01.50</vr>", {}},
      {"four decimals", nullptr, tcDe4, "aliq", 1, 8, 1, 2.5, "<aliq>2.5000</aliq>", {}},
      {"zero optional decimal", nullptr, tcDe2, "vr", 1, 14, 0, 0.0, "", {}},
      {"no number", virgula, tcDe4, "vr", 1, 14, 1, "abc", "<vr>0.00</vr>", {}},
      {"too long decimal written whole", nullptr, tcDe2, "vr", 1, 14, 1, 1234567890123.45,
       "<vr>1234567890123.45</vr>",
       {Alerta("vr", "Tamanho maior que o máximo permitido [1234567890123,45]")}},
      {"short text", nullptr, tcStr, "x", 3, 10, 1, "ab", "<x>ab</x>",
       {Alerta("x", "Tamanho menor que o mínimo permitido [ab]")}},
      {"long text written whole", nullptr, tcStr, "x", 1, 3, 1, "abcdef", "<x>abcdef</x>",
       {Alerta("x", "Tamanho maior que o máximo permitido [abcdef]")}},
      {"length counts characters, not bytes", nullptr, tcStr, "x", 4, 4, 1, "Ção!",
       "<x>Cao!</x>", {}},
      {"date and time", nullptr, tcDatHor, "dh", 19, 19, 1, kDataHora, "<dh>2021-03-05T14:07:09</dh>", {}},
      {"tagged date and time", nullptr, tcDatHor, "dh", 19, 19, 1, Variant::DataHora(kDataHora),
       "<dh>2021-03-05T14:07:09</dh>", {}},
      {"milliseconds dropped", nullptr, tcDatHor, "dh", 19, 19, 1,
       EncodeDateTime(2021, 3, 5, 14, 7, 9, 999), "<dh>2021-03-05T14:07:09</dh>", {}},
      {"date", nullptr, tcDat, "d", 10, 10, 1, kDataHora, "<d>2021-03-05</d>", {}},
      {"date from ISO text", nullptr, tcDat, "d", 10, 10, 1, "2021-03-05", "<d>2021-03-05</d>", {}},
      {"compact date", nullptr, tcDatCFe, "d", 8, 8, 1, kDataHora, "<d>20210305</d>", {}},
      {"due date", nullptr, tcDatVcto, "d", 10, 10, 1, kDataHora, "<d>05/03/2021</d>", {}},
      {"compact date and time", nullptr, tcDatHorCFe, "d", 14, 14, 1, kDataHora,
       "<d>20210305140709</d>", {}},
      {"zero date with a time, optional", nullptr, tcDatHor, "dh", 19, 19, 0, 0.75, "", {}},
      {"zero date with a time, required", nullptr, tcDat, "d", 10, 10, 1, 0.75, "<d/>",
       {Alerta("d", "Nenhum valor informado")}},
      {"time", nullptr, tcHor, "h", 8, 8, 1, kDataHora, "<h>14:07:09</h>", {}},
      {"compact time", nullptr, tcHorCFe, "h", 6, 6, 1, kDataHora, "<h>140709</h>", {}},
      {"midnight is empty", nullptr, tcHor, "h", 8, 8, 0, EncodeDate(2021, 3, 5), "", {}},
      {"digits", nullptr, tcEsp, "nr", 1, 14, 1, "0123", "<nr>0123</nr>", {}},
      {"empty digits", nullptr, tcEsp, "nr", 1, 14, 0, "", "", {Alerta("nr", "Conteúdo inválido")}},
      {"digit alert comes first", nullptr, tcEsp, "nr", 5, 14, 1, "12a", "<nr>12a</nr>",
       {Alerta("nr", "Conteúdo inválido"), Alerta("nr", "Tamanho menor que o mínimo permitido [12a]")}},
      {"Boolean", nullptr, tcBoolStr, "ind", 4, 5, 1, true, "<ind>true</ind>", {}},
      {"numeric text padded", nullptr, tcNumStr, "nr", 5, 5, 1, "12", "<nr>00012</nr>", {}},
      {"text filtered", nullptr, tcStr, "nm", 1, 70, 1, "João & Cia", "<nm>Joao &amp; Cia</nm>", {}},
      {"blanks collapsed", nullptr, tcStr, "nm", 1, 70, 1, "a  b   c", "<nm>a b c</nm>", {}},
      {"accents kept", [](TGeradorOpcoes& o) { o.RetirarAcentos = false; }, tcStr, "nm", 1, 70, 1,
       "João", "<nm>João</nm>", {}},
      {"line break replaced", [](TGeradorOpcoes& o) { o.QuebraLinha = ";"; }, tcStr, "obs", 1, 70, 1,
       "linha 1\r\nlinha 2", "<obs>linha 1;linha 2</obs>", {}},
      {"long form of the empty element",
       [](TGeradorOpcoes& o) { o.TagVaziaNoFormatoResumido = false; }, tcStr, "nmTrab", 1, 70, 1, "",
       "<nmTrab></nmTrab>", {Alerta("nmTrab", "Nenhum valor informado")}},
      {"no minimum, no alert", nullptr, tcStr, "x", 0, 10, 1, "", "<x/>", {}},
      {"an empty value is not shown in a size alert", nullptr, tcInt, "n", 0, 0, 0, 0, "",
       {Alerta("n", "Tamanho maior que o máximo permitido")}},
  };
  for (const auto& c : casos) Conferir(c);
}

// 0.125 is exact in binary, so it is a true tie and must go to 0.13, where rounding half to even
// would give 0.12. 1.005 and 2.675 are stored slightly below the tie, so rounding the binary value
// directly would give 1.00 and 2.67; the expected 1.01 and 2.68 follow the decimal reading.
TEST(TGeradorCampo, DecimalsRoundHalfAwayFromZero) {
  const struct {
    TpcnTipoCampo tipo;
    double v;
    const char* texto;
  } casos[] = {{tcDe2, 0.125, "0.13"}, {tcDe2, -0.125, "-0.13"}, {tcDe2, 0.124, "0.12"},
               {tcDe3, 1.0005, "1.001"}, {tcDe2, 1.005, "1.01"}, {tcDe2, 2.675, "2.68"},
               {tcDe10, 0.1, "0.1000000000"}};
  for (const auto& c : casos) {
    TGerador g;
    g.wCampo(c.tipo, "", "v", 1, 20, 1, c.v);
    EXPECT_EQ(g.ArquivoFormatoXML, std::string("<v>") + c.texto + "</v>") << c.v;
  }
}

TEST(TGeradorCampo, DateKindWithNonDateRaisesAndWritesNothing) {
  // Four ways of not being a date: plain text, a Boolean, a well-formed text for a day that does
  // not exist, and a number of days far beyond the year 9999.
  for (const Variant& ruim : {Variant("amanhã"), Variant(true), Variant("2021-02-30"), Variant(1e9)}) {
    TGerador g;
    g.wGrupo("a");
    const std::string antes = g.ArquivoFormatoXML;
    EXPECT_THROW(g.wCampo(tcDat, "", "dtAdm", 10, 10, 1, ruim), EConvertError) << ruim.AsString();
    // The conversion must fail before the start tag is appended. Otherwise a caller that catches
    // the exception and goes on would be left with a half-written element.
    EXPECT_EQ(g.ArquivoFormatoXML, antes);
    EXPECT_EQ(g.ListaDeAlertas.Count(), 0);
    // The writer goes on normally afterwards.
    g.wCampo(tcDat, "", "dtAdm", 10, 10, 1, EncodeDate(2020, 1, 2));
    EXPECT_EQ(g.ArquivoFormatoXML, "<a><dtAdm>2020-01-02</dtAdm>");
  }
}

TEST(TGeradorCampo, AttributeDescriptionAndRawText) {
  TGerador g;
  // The attribute text is trimmed and set after the name with one blank.
  g.wCampo(tcStr, "", "x", 1, 10, 1, "v", "", true, " a=\"1\" ");
  // Id and description are trimmed too. The alert shows nothing after "TAG:" because no group is
  // open.
  g.wCampo(tcStr, " B01 ", "y", 3, 10, 1, "v", " Valor ");
  // With false as the last argument the text goes in as given, outer blanks and the bare <
  // included, so the caller answers for its being well-formed.
  g.wCampo(tcStrOrig, "", "z", 1, 10, 1, " a<b ", "", false);
  EXPECT_EQ(g.ArquivoFormatoXML, "<x a=\"1\">v</x><y>v</y><z> a<b </z>");
  EXPECT_EQ(g.ListaDeAlertas.Lines(), Alertas{"TAG: ID:B01/y(Valor) - Tamanho menor que o mínimo permitido [v]."});
}

// Fields made only of plain characters are written without passing through the content filter;
// the result must be the filter's own.
TEST(TGeradorCampo, PlainTextGivesTheFilterResult) {
  // The fixed seed, used without a library distribution, gives the same strings on each run and
  // platform, so a failure can be repeated.
  std::mt19937 rng(7);
  // Mixes plain characters with ones that need escaping and with blanks and a tab, so that the
  // random strings fall on both sides of the shortcut.
  const std::string alfabeto = "ab Z09 &<>\"'-./:\t";
  for (int i = 0; i < 2000; ++i) {
    std::string s;
    // Lengths run from 0 to 7. The field's minimum of 0 lets the empty string through without an
    // alert.
    const int n = static_cast<int>(rng() % 8);
    for (int k = 0; k < n; ++k) s.push_back(alfabeto[rng() % alfabeto.size()]);
    for (bool espacos : {true, false}) {
      TGerador g;
      g.Opcoes.RetirarEspacos = espacos;
      g.wCampo(tcStrOrig, "", "x", 0, 100, 1, s);
      const std::string esperado = FiltrarTextoXML(espacos, s, true, true, "");
      const std::string& xml = g.ArquivoFormatoXML;
      // Decided by the input, not by the filtered text: a string of blanks alone still gets a
      // start and an end tag, whatever the filter leaves of it.
      if (s.empty()) {
        EXPECT_EQ(xml, "<x/>");
      } else {
        EXPECT_EQ(xml, "<x>" + esperado + "</x>") << "[" << s << "]";
      }
    }
  }
}

TEST(TGeradorGrupo, PrefixIndentationAndValidationOnly) {
  // The colon is optional in Prefixo; both spellings must give one colon in the tags.
  for (const char* prefixo : {"ns1", "ns1:"}) {
    TGerador g;
    g.Prefixo = prefixo;
    g.wGrupo("evt");
    g.wCampo(tcStr, "", "a", 1, 5, 1, "x");
    // A leading slash closes the group, and the prefix goes after that slash: "/evt" becomes
    // </ns1:evt>.
    g.wGrupo("/evt");
    EXPECT_EQ(g.ArquivoFormatoXML, "<ns1:evt><ns1:a>x</ns1:a></ns1:evt>") << prefixo;
  }

  TGerador g;
  g.Opcoes.IdentarXML = true;
  g.wGrupo("a");
  g.wCampo(tcStr, "", "b", 1, 5, 1, "x");
  g.wGrupo("/a");
  // Three blanks per level and a CRLF after each line. The field sits one level down, and the end
  // tag returns to the column of its start tag.
  EXPECT_EQ(g.ArquivoFormatoXML, "<a>\r\n   <b>x</b>\r\n</a>\r\n");
  // A level left above zero would indent the next document of the same writer.
  EXPECT_EQ(g.Opcoes.NivelIdentacao(), 0);

  TGerador d;
  d.Opcoes.IdentarXML = true;
  // The false keeps the declaration from counting as a level, since nothing closes it. So <a>
  // starts in the first column and <b> gets three blanks, not six.
  d.wGrupo("?xml version=\"1.0\"?", "", false);
  d.wGrupo("a");
  d.wCampo(tcStr, "", "b", 1, 5, 1, "x");
  EXPECT_EQ(d.ArquivoFormatoXML, "<?xml version=\"1.0\"?>\r\n<a>\r\n   <b>x</b>\r\n");

  TGerador v;
  v.Opcoes.SomenteValidar = true;
  v.wGrupo("a");
  const std::string antes = v.ArquivoFormatoXML;
  v.wCampo(tcStr, "", "nmTrab", 1, 70, 1, "");
  v.wCampo(tcStr, "", "x", 1, 2, 1, "abc");
  EXPECT_EQ(v.ArquivoFormatoXML, antes);
  // One alert for the required empty value and one for "abc", three characters against a maximum
  // of two. Validation reports as usual although no field text is added.
  EXPECT_EQ(v.ListaDeAlertas.Count(), 2);
}

// The path of open groups, as alert texts show it.
std::string Caminho(TGerador& g) {
  // Earlier alerts must go first, because the path is read from entry 0.
  g.ListaDeAlertas.Clear();
  // The changed format stays after the call. A test that wants ordinary alert texts afterwards has
  // to set it again.
  g.Opcoes.FormatoAlerta = "%TAGNIVEL%";
  // Keeps the probing field out of the document. It is switched off below whatever it was before,
  // so call this on a writer that is writing.
  g.Opcoes.SomenteValidar = true;
  // A required empty value with a minimum of 1 is a sure way to get one alert.
  g.wCampo(tcStr, "", "x", 1, 1, 1, "");
  g.Opcoes.SomenteValidar = false;
  // The "?" tells a missing alert from an alert whose path is empty, which reads as "".
  return g.ListaDeAlertas.Count() == 0 ? "?" : g.ListaDeAlertas[0];
}

TEST(TGeradorGrupo, PathKeepsEntriesWithAttributes) {
  TGerador g;
  g.wGrupo("eSocial xmlns=\"http://x\"");
  g.wGrupo("evtAdmissao Id=\"ID1\"");
  g.wGrupo("ideEvento");
  EXPECT_EQ(Caminho(g), "<eSocial xmlns=\"http://x\"><evtAdmissao Id=\"ID1\"><ideEvento>");
  // This entry is the bare name, so closing the group takes it off the path, unlike the two closed
  // next.
  g.wGrupo("/ideEvento");
  g.wGrupo("/evtAdmissao");
  g.wGrupo("/eSocial");
  // Closed entries written with attributes stay in the path.
  EXPECT_EQ(Caminho(g), "<eSocial xmlns=\"http://x\"><evtAdmissao Id=\"ID1\">");

  // The next document of the same writer replaces them instead of piling up.
  g.wGrupo("eSocial xmlns=\"http://x\"");
  // The new Id makes it visible that the entry was replaced and not merely kept from the first
  // document.
  g.wGrupo("evtAdmissao Id=\"ID2\"");
  g.wGrupo("ideEvento");
  EXPECT_EQ(Caminho(g), "<eSocial xmlns=\"http://x\"><evtAdmissao Id=\"ID2\"><ideEvento>");

  // Default alert format with the path.
  g.Opcoes.FormatoAlerta = TGeradorOpcoes().FormatoAlerta;
  g.ListaDeAlertas.Clear();
  g.wCampo(tcStr, "", "nmTrab", 1, 70, 1, "");
  EXPECT_EQ(g.ListaDeAlertas.Lines(),
            Alertas{"TAG:<eSocial xmlns=\"http://x\"><evtAdmissao Id=\"ID2\"><ideEvento> ID:/nmTrab() - "
                    "Nenhum valor informado."});
}

TEST(TGeradorGrupo, PathStaysBoundedOverManyDocumentsAndGroups) {
  TGerador g;
  size_t tamanho = 0;
  for (int doc = 0; doc < 3000; ++doc) {
    // Clears the text to keep it small but leaves the path alone. Reiniciar is not called on
    // purpose, since it would hide any growth.
    g.ArquivoFormatoXML.clear();
    g.wGrupo("eSocial xmlns=\"http://x\"");
    // Starting at 100000 keeps the number at six digits for all 3000 documents, so equal paths
    // have equal lengths.
    g.wGrupo("evtRemun Id=\"ID" + std::to_string(100000 + doc) + "\"");
    for (int i = 0; i < 20; ++i) {
      g.wGrupo("dmDev");
      g.wGrupo("itensRemun");
      g.wGrupo("/itensRemun");
      // Twenty different attribute values per document: if closed entries piled up, the path would
      // grow with each pass.
      g.wGrupo("infoAgNocivo grauExp=\"" + std::to_string(i) + "\"");
      g.wGrupo("/infoAgNocivo");
      g.wGrupo("/dmDev");
    }
    g.wGrupo("/evtRemun");
    g.wGrupo("/eSocial");
    const std::string c = Caminho(g);
    if (doc == 0) tamanho = c.size();
    // Stops at the first difference, since a growing path would otherwise fail again for the
    // documents that follow.
    ASSERT_EQ(c.size(), tamanho) << c;
  }
}

TEST(TGeradorGrupo, StartingANewDocumentForgetsTheFormerOneButKeepsTheOptions) {
  TGerador g;
  g.Opcoes.IdentarXML = true;
  g.Opcoes.FormatoAlerta = "%TAGNIVEL%|%MSG%";
  g.Prefixo = "p";
  // A declaration is never closed, and a failed document leaves its groups open.
  g.wGrupo("?xml version=\"1.0\"?", "", false);
  g.wGrupo("eSocial");
  g.wGrupo("evt Id=\"1\"");
  g.wAlerta("", "a", "", "falha");
  g.Reiniciar();
  EXPECT_EQ(g.ArquivoFormatoXML, "");
  EXPECT_EQ(g.ListaDeAlertas.Count(), 0);
  EXPECT_EQ(g.Opcoes.NivelIdentacao(), 0);
  EXPECT_TRUE(g.Opcoes.IdentarXML);
  EXPECT_EQ(g.Opcoes.FormatoAlerta, "%TAGNIVEL%|%MSG%");
  EXPECT_EQ(g.Prefixo, "p");

  g.wGrupo("?xml version=\"1.0\"?", "", false);
  g.wGrupo("eSocial");
  g.wAlerta("", "a", "", "falha");
  // <p:eSocial> starts in the first column, although the abandoned document had left two groups
  // open.
  EXPECT_EQ(g.ArquivoFormatoXML, "<p:?xml version=\"1.0\"?>\r\n<p:eSocial>\r\n");
  ASSERT_EQ(g.ListaDeAlertas.Count(), 1);
  EXPECT_EQ(g.ListaDeAlertas[0], "<p:?xml version=\"1.0\"?><p:eSocial>|falha");
}

TEST(TGeradorGrupo, FreeingTheScratchOfADoneDocumentKeepsItsTextAndAlertsAndTheNextDocumentStartsClean) {
  TGerador g;
  g.Opcoes.FormatoAlerta = "%TAGNIVEL%|%MSG%";
  g.wGrupo("eSocial");
  g.wGrupo("evt Id=\"1\"");
  g.wAlerta("", "a", "", "falha");
  g.wGrupo("/evt");
  g.wGrupo("/eSocial");
  // Copied before the call so that the text afterwards can be compared with something the writer
  // does not own.
  const std::string texto = g.ArquivoFormatoXML;
  g.LiberarRascunho();
  EXPECT_EQ(g.ArquivoFormatoXML, texto);
  ASSERT_EQ(g.ListaDeAlertas.Count(), 1);
  // The alert was put together when it was raised, so it shows the path of that moment and does
  // not depend on what is freed later.
  EXPECT_EQ(g.ListaDeAlertas[0], "<eSocial><evt Id=\"1\">|falha");

  g.Reiniciar();
  g.wGrupo("eSocial");
  g.wGrupo("outro");
  g.wAlerta("", "b", "", "outra");
  EXPECT_EQ(g.ArquivoFormatoXML, "<eSocial><outro>");
  ASSERT_EQ(g.ListaDeAlertas.Count(), 1);
  // The closed evt entry had an attribute and would otherwise have stayed in the path; the restart
  // has to remove it.
  EXPECT_EQ(g.ListaDeAlertas[0], "<eSocial><outro>|outra");
}

TEST(TGeradorGrupo, ClosingADetailGroupCutsThePath) {
  TGerador g;
  g.wGrupo("a");
  g.wGrupo("detVerbas");
  g.wGrupo("b");  // left open
  // The path is cut at the detVerbas entry, which takes the unclosed b with it: <a><detVerbas><b>
  // becomes <a>.
  g.wGrupo("/detVerbas");
  EXPECT_EQ(Caminho(g), "<a>");
  g.wGrupo("/detX");  // no detail group open: the path empties
  EXPECT_EQ(Caminho(g), "");
}

TEST(TGeradorAlerta, TemplateAndBlankAlerts) {
  TGerador g;
  g.Opcoes.FormatoAlerta = "[%ID%|%TAG%|%DESCRICAO%|%MSG%|%TAGNIVEL%]";
  g.wGrupo("r");
  g.wAlerta("i", "t", "  d  ", "m");
  // A message of blanks alone adds no alert, so the list below has one entry. The first call also
  // shows the description being trimmed.
  g.wAlerta("i", "t", "d", "   ");
  EXPECT_EQ(g.ListaDeAlertas.Lines(), Alertas{"[i|t|d|m|<r>]"});
  EXPECT_EQ(g.ArquivoFormatoXML, "<r>");
}

// The tokens are replaced in the format alone: a message, a tag or a description that holds a
// token's text is written as it is. Every part shows the characters that would not be seen as
// themselves as codes, so an alert line holds no NUL byte and never reads as blank or reversed.
TEST(TGeradorAlerta, TokensInsideTheValuesStayAndHiddenCharactersAreShown) {
  TGerador g;
  g.wGrupo("r");
  // Replacing tokens one after another in the growing text would fail here: the id "%MSG%" would
  // itself be filled with the message.
  g.wAlerta("%MSG%", "%TAGNIVEL%", "%ID%", "valor \"100%DESCRICAO%\" de %TAG%");
  // The length must be given, because the NUL in second place would end a plain C string. The
  // literal is split so that a hex escape does not swallow a following letter such as c or d.
  const std::string controles("a\0b\x1b" "c\x7f" "d\te\xc2\xa0" "f\xe2\x80\xae" "g", 16);
  g.wAlerta("", "t", "", "valor \"" + controles + "\"");
  EXPECT_EQ(g.ListaDeAlertas.Lines(),
            (Alertas{"TAG:<r> ID:%MSG%/%TAGNIVEL%(%ID%) - valor \"100%DESCRICAO%\" de %TAG%.",
                     "TAG:<r> ID:/t() - valor \"a\\x00b\\x1bc\\x7fd\\te\\u00a0f\\u202eg\"."}));
  for (const std::string& l : g.ListaDeAlertas.Lines()) EXPECT_EQ(l.find('\0'), std::string::npos);
}

TEST(TGeradorDocumentos, TaxNumberFields) {
  TGerador g;
  g.wCampoCNPJ("", "11.222.333/0001-81", 1058, true);
  g.wCampoCPF("", "123.456.789-09", 1058, true);
  // The tag follows the value: these eleven digits give <CPF>, with the punctuation removed.
  g.wCampoCNPJCPF("", "", "529.982.247-25");
  EXPECT_EQ(g.ArquivoFormatoXML,
            "<CNPJ>11222333000181</CNPJ><CPF>12345678909</CPF><CPF>52998224725</CPF>");
  EXPECT_EQ(g.ListaDeAlertas.Count(), 0);

  TGerador r;
  r.Opcoes.FormatoAlerta = "%TAG%(%DESCRICAO%) %MSG%";
  // Differs from the number above in its last digit alone, so the check digits fail. It is written
  // all the same, with an alert.
  r.wCampoCNPJ("", "11222333000182", 1058, true);
  r.wCampoCNPJ("", "", 1, true);
  EXPECT_EQ(r.ArquivoFormatoXML, "<CNPJ>11222333000182</CNPJ><CNPJ/>");
  // One entry in all: the empty number passed with 1 writes <CNPJ/> and reports nothing.
  EXPECT_EQ(r.ListaDeAlertas.Lines(), Alertas{"CNPJ(CNPJ(MF)) Conteúdo inválido"});
}

TEST(TGeradorDocumentos, TxtLayout) {
  TGerador g;
  g.LayoutArquivoTXT.Add("<A>REG|X¨|Y¨");
  g.wGrupo("a", "A");
  g.wCampo(tcStr, "", "x", 0, 10, 1, "1");
  g.gtAjustarRegistros("ID9");
  // The id given to wGrupo stays in IDNivel, also after the records are adjusted.
  EXPECT_EQ(g.IDNivel, "A");
  EXPECT_EQ(g.ArquivoFormatoTXT, "REg|1|\r\n");
  EXPECT_EQ(g.ArquivoFormatoXML, "<a><x>1</x>");
}

TEST(TGeradorDocumentos, SaveWritesTheTextAndALineBreak) {
  testing_support::TempDir pasta;
  TGerador g;
  g.wGrupo("a");
  g.wCampo(tcStr, "", "b", 1, 9, 1, "ção");
  g.wGrupo("/a");
  const std::string arquivo = pasta.File("doc.xml");
  EXPECT_TRUE(g.SalvarArquivo(arquivo));
  // The line break is added on saving and is not part of ArquivoFormatoXML. The accents were
  // already gone when the field was written.
  EXPECT_EQ(testing_support::ReadFile(arquivo), "<a><b>cao</b></a>\r\n");
  // The folder falta does not exist, and a file that cannot be created raises EFileError instead
  // of returning false.
  EXPECT_THROW(g.SalvarArquivo(pasta.File("falta/doc.xml")), EFileError);
}

}  // namespace
