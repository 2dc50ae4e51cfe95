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

namespace {

bool EhBranco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads the attributes of the start tag that begins at i ("<name ..."). Returns true with Valor set
// when the tag has the attribute Nome; false otherwise, with i just past the tag. Attribute values
// are skipped whole, so a value that holds "Nome=" is never taken for the attribute.
bool LerAtributoDaMarca(const std::string& XML, size_t& i, const std::string& Nome, std::string& Valor) {
  const size_t n = XML.size();
  ++i;
  while (i < n && !EhBranco(XML[i]) && XML[i] != '>' && XML[i] != '/') ++i;  // element name
  for (;;) {
    while (i < n && (EhBranco(XML[i]) || XML[i] == '/')) ++i;
    if (i >= n) return false;
    if (XML[i] == '>') {
      ++i;
      return false;
    }
    const size_t inicioNome = i;
    while (i < n && !EhBranco(XML[i]) && XML[i] != '=' && XML[i] != '>' && XML[i] != '/') ++i;
    const bool procurado = XML.compare(inicioNome, i - inicioNome, Nome) == 0;
    while (i < n && EhBranco(XML[i])) ++i;
    if (i >= n || XML[i] != '=') {
      if (procurado) throw EVAZaZIdException("Não encontrei inicio do URI: aspas inicial");
      continue;  // an attribute without a value (not well-formed, and not the one looked for)
    }
    ++i;
    while (i < n && EhBranco(XML[i])) ++i;
    if (procurado) {
      if (i >= n || XML[i] != '"') throw EVAZaZIdException("Não encontrei inicio do URI: aspas inicial");
      const size_t fecha = XML.find('"', i + 1);
      if (fecha == std::string::npos) throw EVAZaZIdException("Não encontrei inicio do URI: aspas final");
      Valor = XML.substr(i + 1, fecha - i - 1);
      return true;
    }
    if (i < n && (XML[i] == '"' || XML[i] == '\'')) {
      const size_t fecha = XML.find(XML[i], i + 1);
      i = fecha == std::string::npos ? n : fecha + 1;
    } else {
      while (i < n && !EhBranco(XML[i]) && XML[i] != '>') ++i;
    }
  }
}

bool NomeIsolado(const std::string& XML, const std::string& Nome, size_t De) {
  for (size_t p = XML.find(Nome, De); p != std::string::npos; p = XML.find(Nome, p + 1)) {
    const size_t fim = p + Nome.size();
    const char a = p > 0 ? XML[p - 1] : '\0';
    const bool antes = EhBranco(a) || a == '/' || a == '"' || a == '\'';
    const bool depois = fim >= XML.size() || EhBranco(XML[fim]) || XML[fim] == '=' || XML[fim] == '>' ||
                        XML[fim] == '/';
    if (antes && depois) return true;
  }
  return false;
}

// Moves i past the markup that begins there and ends with Fim; to the end when it never ends.
void Pular(const std::string& XML, size_t& i, const char* Fim) {
  const size_t f = XML.find(Fim, i);
  i = f == std::string::npos ? XML.size() : f + std::char_traits<char>::length(Fim);
}

}  // namespace

std::string ExtrairURI(const std::string& XML, const std::string& docElement, const std::string& IdAttr) {
  const std::string nome = IdAttr.empty() ? std::string("Id") : IdAttr;
  if (docElement.empty()) {
    const std::string attr = nome + "=";
    size_t a = XML.find(attr);
    if (a == std::string::npos) return "";
    size_t open = XML.find('"', a + 2);
    if (open == std::string::npos) throw EVAZaZIdException("Não encontrei inicio do URI: aspas inicial");
    size_t close = XML.find('"', open + 1);
    if (close == std::string::npos) throw EVAZaZIdException("Não encontrei inicio do URI: aspas final");
    return XML.substr(open + 1, close - open - 1);
  }

  // The first start tag of docElement (the name must end there: "<eSocialX" is another element).
  const std::string marca = "<" + docElement;
  size_t i = XML.find(marca);
  while (i != std::string::npos) {
    const size_t fim = i + marca.size();
    if (fim >= XML.size() || EhBranco(XML[fim]) || XML[fim] == '>' || XML[fim] == '/') break;
    i = XML.find(marca, i + 1);
  }
  // A text where the name never stands alone from there on (after a blank, "/" or the quote that
  // closes a value, before a blank, "=", ">", "/" or the end) has no such attribute: no tag needs reading. That is the usual case of
  // "ID", which eSocial's events never carry as a name but hold at the start of every identifier.
  if (i == std::string::npos || !NomeIsolado(XML, nome, i)) return "";

  // From there on, the attributes of the start tags only: text content, comments, CDATA sections,
  // processing instructions and end tags are passed over.
  const size_t n = XML.size();
  std::string valor;
  while (i < n) {
    if (XML.compare(i, 4, "<!--") == 0) {
      Pular(XML, i, "-->");
    } else if (XML.compare(i, 9, "<![CDATA[") == 0) {
      Pular(XML, i, "]]>");
    } else if (XML.compare(i, 2, "<?") == 0) {
      Pular(XML, i, "?>");
    } else if (XML.compare(i, 2, "<!") == 0 || XML.compare(i, 2, "</") == 0) {
      Pular(XML, i, ">");
    } else if (LerAtributoDaMarca(XML, i, nome, valor)) {
      return valor;
    }
    i = XML.find('<', i);
  }
  return "";
}
