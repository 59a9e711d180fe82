/*
 * Adapts the program's schema checks to plain strings and vectors that the tests compare directly.
 * Each function forwards to the library function of the same purpose and only reshapes its result.
 */
#include "tests/efiles/schema_check.h"

#include "efiles/schema_check.h"

namespace tv::test {

std::string EsocialSchemaFolder() { return tv::EsocialSchemaFolder(); }

// Each error is turned into "line: message", so a valid document gives an empty vector and a
// failing one shows its lines in the test output.
std::vector<std::string> SchemaErrors(const std::string& xml, const std::string& schemaFile) {
  std::vector<std::string> errors;
  for (const SchemaError& e : CheckAgainstSchema(xml, schemaFile))
    errors.push_back(std::to_string(e.line) + ": " + e.message);
  return errors;
}

std::vector<std::string> LotEventsWithPlaceholderSignature(const std::string& lotXml) {
  return LotEventDocuments(lotXml, true);
}

}  // namespace tv::test
