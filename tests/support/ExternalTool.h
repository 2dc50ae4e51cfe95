#pragma once
// Runs an installed program (xmlsec1, xmllint, openssl) with an argument list, never through a shell.
#include <string>
#include <vector>

namespace testpki {

// Exit status of the program (-1 when it could not be started); its output (stdout and stderr
// together) goes into *output when given.
int RunTool(const std::vector<std::string>& argv, std::string* output = nullptr);

}  // namespace testpki
