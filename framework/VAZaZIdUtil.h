#pragma once
// Text helpers around the enveloped XML signature: the test whether a document is signed, the empty
// signature element that the signers fill in, and the identifier that the signature references.
#include <string>

#include "framework/VAZaZIdSSL.h"

// True when the lower-cased text holds "<signature" (a prefixed signature is not recognised).
bool XMLContemAssinatura(const std::string& XML);

// The one-line empty signature element for the reference identifier (empty: URI=""), with or without
// the X509Data group, the start-tag text put right after the namespace, and the digest choice.
std::string ElementoAssinatura(const std::string& URI, bool AddX509Data, const std::string& IdSignature,
                               TSSLDgst Digest);

// The value of the first attribute named IdAttr ("Id" when empty) in the start tags from the first
// start tag of docElement on; empty when the element or the attribute is absent. Only attribute
// names of start tags take part: text content, attribute values, comments and CDATA sections never
// do, so free text such as "PID=3" in a field cannot become the reference. Without docElement, the
// first IdAttr + "=" of the whole text. An attribute found without its double quotes raises
// "Não encontrei inicio do URI: aspas inicial" / "... aspas final".
std::string ExtrairURI(const std::string& XML, const std::string& docElement, const std::string& IdAttr);
