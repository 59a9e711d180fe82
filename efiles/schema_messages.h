#pragma once
// The messages of the XML parser and the schema check (libxml2 speaks
// English) in the operator's words.
#include <string>

namespace tv {

// The known forms of message in Portuguese; any other as "Erro de XML: "
// and its text. Never a path of the machine.
std::string PortugueseSchemaMessage(const std::string& message);

}  // namespace tv
