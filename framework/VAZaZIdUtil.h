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

// The value of the attribute IdAttr ("Id" when empty) after the start of docElement; empty when absent.
std::string ExtrairURI(const std::string& XML, const std::string& docElement, const std::string& IdAttr);
