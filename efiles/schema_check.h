#pragma once
// The check of eSocial documents against the published schemas (libxml2):
// a lot file as a whole, and each of its events against the schema of its
// event. The compiled schemas are kept for the life of the program.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tv {

struct SchemaError {
  int line = 0;  // line of the checked text, 0 when unknown
  std::string message;
};

// The folder of the published eSocial schemas: lote_v1_1_1/ and
// v_S_01_03_00/ (shipped with the program).
std::string EsocialSchemaFolder();

// The errors of the document `xml` against the schema file; empty when it
// is valid. A text that is not well-formed gives its parse errors.
std::vector<SchemaError> CheckAgainstSchema(const std::string& xml, const std::string& schemaFile);

// What a check of a lot file found: its first errors (kKeptSchemaErrors at
// most, messages in Portuguese), how many there were in all, and whether the
// operator stopped it.
constexpr size_t kKeptSchemaErrors = 1000;
struct LotCheck {
  std::vector<SchemaError> errors;
  size_t errorCount = 0;
  bool interrupted = false;
};

// CheckEsocialLot of a file, read as it goes: the lot through against the
// lot schema, then each evento taken out, checked and dropped, so that
// memory holds one event whatever the size of the file. `keepGoing` is
// asked after every event and every 20,000 nodes; false stops the check.
LotCheck CheckEsocialLotFile(const std::string& path, const std::function<bool()>& keepGoing);

// The errors of a lot of eSocial events: the lot against the lot schema and
// each event against the schema named by its event element, all with the
// lines of the lot text. An event not signed yet is checked as if its
// signature were there: it is added when the lot is sent.
std::vector<SchemaError> CheckEsocialLot(const std::string& lotXml);

// The eSocial element of each evento of a lot, each as a document of its
// own. With `placeholderSignature` an event that is not signed yet gets a
// stand-in signature, so that it can be checked against its event schema.
std::vector<std::string> LotEventDocuments(const std::string& lotXml, bool placeholderSignature);

}  // namespace tv
