#pragma once
// The schema checks of the program in the forms the tests compare.
#include <string>
#include <vector>

namespace tv::test {

// The folder of the eSocial schemas: lote_v1_1_1/ and v_S_01_03_00/.
std::string EsocialSchemaFolder();

// The schema errors of `xml` against the schema file, "line: message" each;
// empty when the document is valid.
std::vector<std::string> SchemaErrors(const std::string& xml, const std::string& schemaFile);

// The eSocial element of each evento of a lot, as a document of its own
// with a placeholder XML signature appended where the signer puts the real
// one, so that the event can be checked against its event schema.
std::vector<std::string> LotEventsWithPlaceholderSignature(const std::string& lotXml);

}  // namespace tv::test
