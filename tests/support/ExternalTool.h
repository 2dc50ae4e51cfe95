#pragma once
// Runs an installed program (xmlsec1, xmllint, openssl) with an argument list, never through a shell.
#include <string>
#include <vector>

namespace testpki {

// Exit status of the program (-1 when it could not be started); its output (stdout and stderr
// together) goes into *output when given.
int RunTool(const std::vector<std::string>& argv, std::string* output = nullptr);

// The independent check of a signed document: whether "xmlsec1 --verify" accepts it with the test CA
// (TestPki::Shared().Ca()) as the trusted root. Opcoes go before the document (for example
// "--id-attr:Id", "infNFe"); xmlsec1's output goes into *saida when given.
bool XmlSecAceita(const std::string& xml, std::string* saida = nullptr, const std::vector<std::string>& opcoes = {});

}  // namespace testpki
