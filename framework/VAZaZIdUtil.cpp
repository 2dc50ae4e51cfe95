#include "framework/VAZaZIdUtil.h"

#include <algorithm>

namespace {

constexpr const char* kXmlDsigNs = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kC14N10 = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";

}  // namespace

bool XMLContemAssinatura(const std::string& XML) {
  static const std::string kTag = "<signature";
  auto it = std::search(XML.begin(), XML.end(), kTag.begin(), kTag.end(), [](char a, char b) {
    unsigned char c = static_cast<unsigned char>(a);
    if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
    return static_cast<char>(c) == b;
  });
  return it != XML.end();
}

std::string ElementoAssinatura(const std::string& URI, bool AddX509Data, const std::string& IdSignature,
                               TSSLDgst Digest) {
  const char* signatureMethod;
  const char* digestMethod;
  switch (Digest) {
    case dgstSHA256:
      signatureMethod = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
      digestMethod = "http://www.w3.org/2001/04/xmlenc#sha256";
      break;
    case dgstSHA512:
      signatureMethod = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512";
      digestMethod = "http://www.w3.org/2001/04/xmlenc#sha512";
      break;
    default:
      signatureMethod = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
      digestMethod = "http://www.w3.org/2000/09/xmldsig#sha1";
      break;
  }
  std::string r;
  r.reserve(1024);
  r += "<Signature xmlns=\"";
  r += kXmlDsigNs;
  r += "\"";
  r += IdSignature;
  r += "><SignedInfo><CanonicalizationMethod Algorithm=\"";
  r += kC14N10;
  r += "\" /><SignatureMethod Algorithm=\"";
  r += signatureMethod;
  r += "\" /><Reference URI=\"";
  if (!URI.empty()) r += "#" + URI;
  r += "\"><Transforms><Transform Algorithm=\"";
  r += kXmlDsigNs;
  r += "enveloped-signature\" /><Transform Algorithm=\"";
  r += kC14N10;
  r += "\" /></Transforms><DigestMethod Algorithm=\"";
  r += digestMethod;
  r += "\" /><DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue><KeyInfo>";
  if (AddX509Data) r += "<X509Data><X509Certificate></X509Certificate></X509Data>";
  r += "</KeyInfo></Signature>";
  return r;
}

std::string ExtrairURI(const std::string& XML, const std::string& docElement, const std::string& IdAttr) {
  const std::string attr = (IdAttr.empty() ? std::string("Id") : IdAttr) + "=";
  size_t start = 0;
  if (!docElement.empty()) {
    start = XML.find("<" + docElement);
    if (start == std::string::npos) return "";
  }
  size_t a = XML.find(attr, start);
  if (a == std::string::npos) return "";
  size_t open = XML.find('"', a + 2);
  if (open == std::string::npos) throw EVAZaZIdException("Não encontrei inicio do URI: aspas inicial");
  size_t close = XML.find('"', open + 1);
  if (close == std::string::npos) throw EVAZaZIdException("Não encontrei inicio do URI: aspas final");
  return XML.substr(open + 1, close - open - 1);
}
