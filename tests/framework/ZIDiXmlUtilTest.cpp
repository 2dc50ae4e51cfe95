#include <gtest/gtest.h>

#include "framework/VAZaZIdException.h"
#include "framework/ZIDiXmlUtil.h"
#include "support/TestSupport.h"

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

TEST(ZIDiXmlUtil, Declarations) {
  std::string declared = kDecl + "<a>ç</a>";
  EXPECT_TRUE(XMLDeclaraUTF8(declared));
  EXPECT_EQ(AdicionarDeclaracaoXML(declared), declared);
  EXPECT_TRUE(XMLDeclaraUTF8("<?xml version='1.0' ENCODING='utf-8'?><a/>"));
  EXPECT_FALSE(XMLDeclaraUTF8("<?xml version=\"1.0\"?><!-- a long comment here --><a encoding=\"utf-8\"/>"));
  EXPECT_FALSE(XMLDeclaraUTF8("utf-8 encoding"));

  std::string added = AdicionarDeclaracaoXML("<a>ç</a>");
  EXPECT_EQ(added, kDecl + "<a>\xC3\xA7</a>");  // the two UTF-8 bytes, exactly once
  EXPECT_EQ(AdicionarDeclaracaoXML("<a>\xE7</a>"), kDecl + "<a>\xC3\xA7</a>");  // Windows-1252 bytes converted
  std::string latin = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>";
  EXPECT_EQ(AdicionarDeclaracaoXML(latin), kDecl + latin);  // the other declaration stays

  EXPECT_EQ(ObterDeclaracaoXML(latin), "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
  EXPECT_EQ(ObterDeclaracaoXML("<a/>"), "");
  EXPECT_EQ(ObterDeclaracaoXML("<?xml <a/>"), "");
  EXPECT_EQ(RemoverDeclaracaoXML(" " + kDecl + "<a/>"), " <a/>");
  EXPECT_EQ(RemoverDeclaracaoXML("<a/>"), "<a/>");
}

TEST(ZIDiXmlUtil, ElementContentByTag) {
  const std::string x = "<a><b>x</b></a>";
  EXPECT_EQ(ExtrairConteudoTag(x, "b"), "x");
  EXPECT_EQ(ExtrairConteudoTag(x, "b", true), "<b>x</b>");
  EXPECT_EQ(ExtrairConteudoTag(x, "B"), "x");
  EXPECT_EQ(ExtrairConteudoTag(x, "B", true), "<b>x</b>");
  EXPECT_EQ(ExtrairConteudoTag(x, "c"), "");
  EXPECT_EQ(ExtrairConteudoTag(x, "a", true), x);
  EXPECT_EQ(ExtrairConteudoTag("<b attr=\"1\">x y</b>", "b"), "x y");
  EXPECT_EQ(ExtrairConteudoTag("<b></b>", "b"), "");
  EXPECT_EQ(ExtrairConteudoTag("<bx>1</bx><b>2</b>", "b"), "1</bx><b>2");  // a longer name that starts with the tag
  EXPECT_EQ(ExtrairConteudoTag("<b>no end", "b"), "");
  EXPECT_EQ(ExtrairConteudoTag("<b>no end", "b", true), "");

  const std::string ns = "<ns2:retorno>y</ns2:retorno>";
  EXPECT_EQ(ExtrairConteudoTag(ns, "retorno", false, true), "y");
  EXPECT_EQ(ExtrairConteudoTag(ns, "retorno", true, true), ns);
  EXPECT_EQ(ExtrairConteudoTag(ns, "retorno"), "");
  EXPECT_EQ(ExtrairConteudoTag("<s:Body><r:EnviarLoteEventosResult><x/></r:EnviarLoteEventosResult></s:Body>",
                               "EnviarLoteEventosResult", false, true),
            "<x/>");
}

// Malformed text: the closing tag is "</tag>" after the opening one; without it the tag counts as
// missing, and no result ends inside a multi-byte character.
TEST(ZIDiXmlUtil, ElementContentOfMalformedText) {
  struct Caso {
    const char* texto;
    const char* conteudo;
    const char* elemento;
  };
  const Caso casos[] = {
      {"<a>XY/a>", "", ""},                              // "/a>" without its "<"
      {"<a>\xD4\x93/a>", "", ""},                          // ... after a two-byte character
      {"<a>x</a", "", ""},                               // closing tag without ">"
      {"/a><a>x</a>", "x", "<a>x</a>"},                  // a closing tag before the opening one
      {"</a><a>y</a>", "y", "<a>y</a>"},
      {"<a>\xD4\x93</a>", "\xD4\x93", "<a>\xD4\x93</a>"},
      {"<a", "", ""},                                    // opening tag cut short
      {"<a>", "", ""},
      {"<a></a>", "", "<a></a>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ExtrairConteudoTag(c.texto, "a"), c.conteudo);
    EXPECT_EQ(ExtrairConteudoTag(c.texto, "a", true), c.elemento);
    EXPECT_EQ(ExtrairConteudoTag(c.texto, "a", false, true), c.conteudo);
  }
}

TEST(ZIDiXmlUtil, TextBetweenDelimiters) {
  EXPECT_EQ(ExtrairTextoEntre("a\"b\"c", "\"", "\""), "b");
  EXPECT_EQ(ExtrairTextoEntre("a\"b\"c", "\"", "\"", true), "\"b\"");
  EXPECT_EQ(ExtrairTextoEntre("x<tot tipo=\"S5001\"><evt/></tot>", ">", "</tot"), "<evt/>");
  EXPECT_EQ(ExtrairTextoEntre("abc", "x", "c"), "");
  EXPECT_EQ(ExtrairTextoEntre("a\"bc", "\"", "\""), "");         // no end delimiter
  EXPECT_EQ(ExtrairTextoEntre("a\"bc", "\"", "\"", true), "");   // length of the end delimiter - 1 = 0
  EXPECT_EQ(ExtrairTextoEntre("a[çdef", "[", "]]]", true), "[ç");  // 2 characters, never half of one
  EXPECT_EQ(ExtrairTextoEntre("abc", "", "c"), "");
}

TEST(ZIDiXmlUtil, ElementContentWithoutAttributes) {
  EXPECT_EQ(LerConteudoElemento("<DigestValue>abc=</DigestValue>", "DigestValue", false), "abc=");
  EXPECT_EQ(LerConteudoElemento("<digestvalue>abc=</DIGESTVALUE>", "DigestValue", true), "abc=");
  EXPECT_EQ(LerConteudoElemento("<digestvalue>abc=</digestvalue>", "DigestValue", false), "");
  EXPECT_EQ(LerConteudoElemento("<DigestValue Id=\"1\">abc</DigestValue>", "DigestValue", false), "");
  EXPECT_EQ(LerConteudoElemento("<x><DigestValue>abc=", "DigestValue", false), "abc=");  // unclosed: the rest
}

TEST(ZIDiXmlUtil, EntitiesEncodedAndDecoded) {
  EXPECT_EQ(TratarEntidadesXML("a<b & \"c\""), "a&lt;b &amp; &quot;c&quot;");
  EXPECT_EQ(TratarEntidadesXML("it's > ç"), "it&#39;s &gt; ç");
  EXPECT_EQ(TratarEntidadesXML("&amp;lt;", true), "<");  // "&amp;" first
  EXPECT_EQ(TratarEntidadesXML("&lt;a&gt; &quot;x&quot; &#39;y&apos; &ccedil;&atilde;o &Eacute; &uuml;", true),
            "<a> \"x\" 'y' ção É ü");
  EXPECT_EQ(TratarEntidadesXML("&unknown; & &AMP;", true), "&unknown; & &AMP;");
  EXPECT_EQ(TratarEntidadesXML("\xE7&lt;", true, false), "ç<");  // the bytes read as Windows-1252
  EXPECT_EQ(SubstituirSeContem("a-b-c", "-", "+"), "a+b+c");
  EXPECT_EQ(SubstituirSeContem("abc", "-", "+"), "abc");
}

TEST(ZIDiXmlUtil, LineBreaks) {
  EXPECT_EQ(TrocarQuebrasDeLinha("a\r\nb\rc\nd", "|"), "a|b|c|d");
  EXPECT_EQ(TrocarQuebrasDeLinha("a\r\nb\rc\nd", "\n"), "a\nb\nc\nd");
  EXPECT_EQ(TrocarQuebrasDeLinha("a\r\n\r\nb", ""), "ab");
  EXPECT_EQ(TrocarQuebrasDeLinha("\r\n ", ""), "\r\n ");  // a blank text stays as it is
  EXPECT_EQ(TrocarQuebrasDeLinha("\na\n\rb\r", "|"), "|a||b|");  // LF CR is two breaks; one at either end
  EXPECT_EQ(TrocarQuebrasDeLinha("sem quebras", ""), "sem quebras");
}

TEST(ZIDiXmlUtil, FieldFilterOfTheWriter) {
  EXPECT_EQ(FiltrarTextoXML(true, "  Rua  A, nº 5\r\nBloco", true, true, ""), "Rua A, n 5Bloco");
  EXPECT_EQ(FiltrarTextoXML(true, "  Rua  A, nº 5\r\nBloco", true, true, ";"), "Rua A, n 5;Bloco");
  EXPECT_EQ(FiltrarTextoXML(false, " a  <b> & ção ", false, false, ""), "a  &lt;b&gt; &amp; ção");
  EXPECT_EQ(FiltrarTextoXML(true, "Açaí\t\"x\"", true, false, ""), "Acai &quot;x&quot;");
  // Characters outside Windows-1252 are replaced even when accents stay.
  EXPECT_EQ(FiltrarTextoXML(true, "Őrs – “ok”", false, false, ""), "?rs – “ok”");
  EXPECT_EQ(FiltrarTextoXML(true, "Őrs", true, false, ""), "?rs");
  // Blanks are collapsed before the line breaks go: the blanks around a break remain.
  EXPECT_EQ(FiltrarTextoXML(true, "a \r\n b", false, true, ""), "a  b");
  EXPECT_EQ(FiltrarTextoXML(true, "", true, true, ""), "");
}

TEST(ZIDiXmlUtil, ContentDecodingOfTheReader) {
  EXPECT_EQ(DecodificarConteudoXML("&#x41;"), "A");
  EXPECT_EQ(DecodificarConteudoXML("<![CDATA[x<y]]>"), "x<y");
  EXPECT_EQ(DecodificarConteudoXML(" <![CDATA[a &amp; b]]> "), "a &amp; b");  // nothing decoded inside
  EXPECT_EQ(DecodificarConteudoXML(" a &lt;b&gt; &amp;&quot;&#39; "), "a <b> &\"'");
  EXPECT_EQ(DecodificarConteudoXML("&amp;#x41;"), "A");
  // Numeric references are Unicode characters written as UTF-8.
  EXPECT_EQ(DecodificarConteudoXML("d&#x2019;agua"), "d\u2019agua");
  EXPECT_EQ(DecodificarConteudoXML("a&#xA;b"), "a\nb");
  EXPECT_EQ(DecodificarConteudoXML("a&#xE7;&#xe7;"), "açç");
  EXPECT_EQ(DecodificarConteudoXML("&#x1F600;"), "\U0001F600");
  EXPECT_EQ(DecodificarConteudoXML("Jo&#227;o &#39;"), "João '");
  // What is no character keeps its digits.
  EXPECT_EQ(DecodificarConteudoXML("a&#xZZ;b"), "aZZb");
  EXPECT_EQ(DecodificarConteudoXML("a&#x0;b"), "a0b");
  EXPECT_EQ(DecodificarConteudoXML("a&#x110000;b"), "a110000b");
  EXPECT_EQ(DecodificarConteudoXML("a&#x;b"), "ab");
  EXPECT_EQ(DecodificarConteudoXML("x &#x41"), "x A");  // runs to the end without ";"
  EXPECT_EQ(DecodificarConteudoXML("a &b"), "a &b");
}

TEST(ZIDiXmlUtil, IniTextOrFile) {
  TMemIniFile ini;
  ini.SetText("[old]\nk=v\n");
  CarregarIniTextoOuArquivo("[a]\nb=1", ini);
  TStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.Text(), "a\r\n");  // previous content replaced
  EXPECT_EQ(ini.ReadString("A", "B", ""), "1");

  CarregarIniTextoOuArquivo("[evt]\r\nnome=\\x41\\xE7\\x\\xZZ;\r\nmultilinha=a\\x0D\\x0Ab", ini);
  EXPECT_EQ(ini.ReadString("evt", "nome", ""), "Aç\\x\\xZZ;");
  EXPECT_EQ(ini.ReadString("evt", "multilinha", ""), "a");  // the escaped break really breaks the line
  EXPECT_EQ(DecodificarEscapesIni("a\\x0D\\x0Ab\\x4"), "a\r\nb\\x4");

  try {
    CarregarIniTextoOuArquivo("/x.ini", ini);
    FAIL();
  } catch (const EVAZaZIdException&) {
    FAIL() << "the general exception class, not the framework's";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Arquivo: /x.ini não encontrado.");
  }
  for (const std::string& bad : {std::string(300, 'a'), std::string(), std::string("<a>x</a>"), std::string(255, 'b')}) {
    try {
      CarregarIniTextoOuArquivo(bad, ini);
      FAIL() << bad;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "String INI informada não é válida.");
    }
  }

  testing_support::TempDir dir;
  testing_support::WriteFile(dir.File("S1000.ini"), "[infoEmpregador]\r\nnmRazao=Padaria S\xE3o Jo\xE3o\r\n");
  CarregarIniTextoOuArquivo(dir.File("s1000.INI"), ini);  // letter case of the name ignored
  EXPECT_EQ(ini.ReadString("infoempregador", "nmrazao", ""), "Padaria São João");
  EXPECT_THROW(CarregarIniTextoOuArquivo(dir.Path(), ini), Exception);  // a folder is no INI file
}

}  // namespace

TEST(FimDaTagInicial, SkipsQuotedAttributeValues) {
  EXPECT_EQ(FimDaTagInicial("<a>x</a>", 0), 2u);
  EXPECT_EQ(FimDaTagInicial("<a b=\"1>2\" c='>'>x", 0), 16u);
  EXPECT_EQ(FimDaTagInicial("x<a b=\"1\"", 1), std::string_view::npos);
}
