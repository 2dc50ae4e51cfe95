/*
 * Checks the helpers that detect a signature in XML text, build the empty signature element for a
 * digest, and extract the identifier that a signature refers to. Each case passes literal text and
 * compares the returned value or the message of the exception raised. The cases share no state and
 * can run in any order.
 */
#include "framework/VAZaZIdUtil.h"

#include <gtest/gtest.h>

namespace {

// The tag name is matched without regard to case, but a prefixed element such as ds:Signature does
// not count as a signature. Empty input gives false.
TEST(XMLContemAssinatura, SeesOnlyUnprefixedSignatureInAnyCase) {
  EXPECT_TRUE(XMLContemAssinatura("<a><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"></Signature></a>"));
  EXPECT_TRUE(XMLContemAssinatura("<a><SIGNATURE></SIGNATURE></a>"));
  EXPECT_FALSE(XMLContemAssinatura("<a><ds:Signature></ds:Signature></a>"));
  EXPECT_FALSE(XMLContemAssinatura(""));
}

// The whole text is compared, so even the blank before each "/>" is fixed. The caller passes the
// bare "ID1" and the function adds the "#"; the digest, signature and certificate values start out
// empty.
TEST(ElementoAssinatura, Sha256TemplateIsTheOneLineTemplate) {
  const std::string esperado =
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
      "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /><SignatureMethod "
      "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\" /><Reference URI=\"#ID1\"><Transforms><Transform "
      "Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" /><Transform "
      "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms><DigestMethod "
      "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\" "
      "/><DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data><"
      "X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>";
  EXPECT_EQ(ElementoAssinatura("ID1", true, "", dgstSHA256), esperado);
}

TEST(ElementoAssinatura, VariantsByDigestIdentifierAndFlag) {
  // An empty identifier gives URI="", and false as the second argument leaves X509Data out of
  // KeyInfo. The third argument is pasted straight after the xmlns attribute, so it must bring its
  // own leading blank.
  std::string semId = ElementoAssinatura("", false, " Id=\"Ass1\"", dgstSHA512);
  EXPECT_NE(semId.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass1\"><SignedInfo>"),
            std::string::npos);
  EXPECT_NE(semId.find("<Reference URI=\"\">"), std::string::npos);
  EXPECT_NE(semId.find("xmldsig-more#rsa-sha512\" />"), std::string::npos);
  EXPECT_NE(semId.find("xmlenc#sha512\" />"), std::string::npos);
  EXPECT_NE(semId.find("<KeyInfo></KeyInfo>"), std::string::npos);

  // These six digests all end in the SHA-1 algorithms, the older ones such as MD5 included, so a
  // template does not tell them apart.
  for (TSSLDgst d : {dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1}) {
    std::string t = ElementoAssinatura("X", true, "", d);
    EXPECT_NE(t.find("Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"), std::string::npos) << d;
    EXPECT_NE(t.find("Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"), std::string::npos) << d;
  }
}

TEST(ExtrairURI, FindsTheAttributeAfterTheDocumentElement) {
  EXPECT_EQ(ExtrairURI("<evtAdmissao Id=\"ID123\"><x/></evtAdmissao>", "evtAdmissao", ""), "ID123");
  // The search starts at the named element, so the parent's "A" is passed over. With an empty
  // element name, as in the next case, it starts at the first element.
  EXPECT_EQ(ExtrairURI("<a Id=\"A\"><evtX Id=\"B\"/></a>", "evtX", ""), "B");
  EXPECT_EQ(ExtrairURI("<a Id=\"A\"/>", "", ""), "A");
  EXPECT_EQ(ExtrairURI("<a Id=\"A\"/>", "outro", ""), "");
  EXPECT_EQ(ExtrairURI("<eSocial><evtMonit Id=\"ID9\"/></eSocial>", "eSocial", "ID"), "");  // names are exact
  EXPECT_EQ(ExtrairURI("<a ID=\"X\"/>", "a", "ID"), "X");
  EXPECT_EQ(ExtrairURI("<a x=\"1\"ID=\"Y\"/>", "a", "ID"), "Y");  // no blank after the former value
  EXPECT_EQ(ExtrairURI("<a x='1'/ID=\"Z\"/>", "a", "ID"), "Z");
}

// Only attribute names of start tags take part: free text, attribute values and comments never
// become the reference, and names match whole.
TEST(ExtrairURI, ReadsAttributeNamesOfStartTagsOnly) {
  // Holds several decoys: the Id of the child differs from the requested ID in case, and the exact
  // ID="..." appears only in text, in a comment and inside a quoted value. The expected result is
  // therefore empty.
  const std::string evento =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v02_05_00\">"
      "<evtMonit Id=\"ID1\"><obs>PID=3 e ID=\"X\"</obs><!-- ID=\"C\" --><a b='ID=\"V\"'/></evtMonit></eSocial>";
  EXPECT_EQ(ExtrairURI(evento, "eSocial", "ID"), "");
  EXPECT_EQ(ExtrairURI("<eSocial><obs>PID=3</obs></eSocial>", "eSocial", "ID"), "");  // once raised
  EXPECT_EQ(ExtrairURI("<eSocial><obs>ID=\"PID\"</obs></eSocial>", "eSocial", "ID"), "");
  EXPECT_EQ(ExtrairURI("<eSocialX ID=\"A\"/><eSocial ID=\"B\"/>", "eSocial", "ID"), "B");
  EXPECT_EQ(ExtrairURI("<a xID=\"A\" b='ID=\"' ID = \"C\">", "a", "ID"), "C");
  EXPECT_EQ(ExtrairURI("<a\n  Id=\"N\"\n/>", "a", ""), "N");
}

TEST(ExtrairURI, MissingQuotesRaiseTheirMessages) {
  try {
    ExtrairURI("<evtAdmissao Id=ID123>", "evtAdmissao", "");
    FAIL();
  } catch (const EVAZaZIdException& e) {
    EXPECT_STREQ(e.what(), "Não encontrei inicio do URI: aspas inicial");
  }
  try {
    // The value is opened but never closed, so the scan reaches the end of the text and reports
    // the final quote instead of the initial one.
    ExtrairURI("<evtAdmissao Id=\"ID123>", "evtAdmissao", "");
    FAIL();
  } catch (const EVAZaZIdException& e) {
    EXPECT_STREQ(e.what(), "Não encontrei inicio do URI: aspas final");
  }
}

}  // namespace
