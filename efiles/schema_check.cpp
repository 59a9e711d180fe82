#include "efiles/schema_check.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <map>
#include <memory>

#include "efiles/schema_messages.h"
#include "resources/shipped_files.h"

namespace tv {

namespace {

constexpr char kLotSchema[] = "/lote_v1_1_1/EnvioLoteEventos-v1_1_1.xsd";
constexpr char kEventSchemas[] = "/v_S_01_03_00/";
constexpr char kSignatureNamespace[] = "http://www.w3.org/2000/09/xmldsig#";

// Stands for the signature of an event that is not signed yet.
const char kPlaceholderSignature[] =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
    "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
    "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
    "<Reference URI=\"\"><Transforms>"
    "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
    "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
    "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
    "<DigestValue>AAAA</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>AAAA</SignatureValue></Signature>";

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

struct ReaderFree {
  void operator()(xmlTextReader* r) const { xmlFreeTextReader(r); }
};
using Reader = std::unique_ptr<xmlTextReader, ReaderFree>;

// Lines past 65,535 are counted too.
constexpr int kReadOptions = XML_PARSE_NONET | XML_PARSE_BIG_LINES;
// Nodes read between two questions whether to go on.
constexpr long kNodesBetweenAsks = 20000;

// Where the errors of a check go: the first kKeptSchemaErrors kept, in
// Portuguese, the rest only counted; lines moved by `lineOffset` (an event
// checked as a document of its own counts its lines from 1).
struct ErrorSink {
  LotCheck& check;
  int lineOffset = 0;
  void Add(int line, std::string english) {
    while (!english.empty() && (english.back() == '\n' || english.back() == ' ')) english.pop_back();
    ++check.errorCount;
    if (check.errors.size() < kKeptSchemaErrors)
      check.errors.push_back({line > 0 ? line + lineOffset : 0, PortugueseSchemaMessage(english)});
  }
};

void Collect(void* sink, xmlErrorPtr error) {
  static_cast<ErrorSink*>(sink)->Add(error->line, error->message ? error->message : "");
}

Doc Parse(const std::string& xml, ErrorSink& sink) {
  xmlParserCtxt* parser = xmlNewParserCtxt();
  xmlSetStructuredErrorFunc(&sink, Collect);
  Doc doc(xmlCtxtReadMemory(parser, xml.data(), static_cast<int>(xml.size()), "lote.xml", nullptr,
                            kReadOptions));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  xmlFreeParserCtxt(parser);
  return doc;
}

void Ignore(void*, xmlErrorPtr) {}
void Quiet(void*, const char*, ...) {}

// The compiled schemas by file, freed when the program ends.
class SchemaCache {
 public:
  ~SchemaCache() {
    for (auto& [file, schema] : schemas_) xmlSchemaFree(schema);
  }
  // The compiled schema of a file, compiled on first use; nullptr when it
  // cannot be read.
  xmlSchema* Get(const std::string& file) {
    auto found = schemas_.find(file);
    if (found != schemas_.end()) return found->second;
    xmlSchemaParserCtxt* parser = xmlSchemaNewParserCtxt(file.c_str());
    // A missing schema is told by the check, not on the standard error.
    if (parser) xmlSchemaSetParserStructuredErrors(parser, Ignore, nullptr);
    xmlSetGenericErrorFunc(nullptr, Quiet);
    xmlSchema* schema = parser ? xmlSchemaParse(parser) : nullptr;
    xmlSetGenericErrorFunc(nullptr, nullptr);
    xmlSchemaFreeParserCtxt(parser);
    return schemas_[file] = schema;
  }

 private:
  std::map<std::string, xmlSchema*> schemas_;
};

xmlSchema* Schema(const std::string& file) {
  static SchemaCache cache;
  return cache.Get(file);
}

// Validates the document against the schema file, named by `shownName` in
// a message.
void Validate(xmlDoc* doc, const std::string& schemaFile, const std::string& shownName,
              ErrorSink& sink) {
  xmlSchema* schema = Schema(schemaFile);
  if (!schema) {
    ++sink.check.errorCount;
    sink.check.errors.push_back({0, "Schema não encontrado: " + shownName});
    return;
  }
  xmlSchemaValidCtxt* context = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidStructuredErrors(context, Collect, &sink);
  const size_t before = sink.check.errorCount;
  if (xmlSchemaValidateDoc(context, doc) != 0 && sink.check.errorCount == before)
    sink.Add(0, "Documento inválido.");
  xmlSchemaFreeValidCtxt(context);
}

xmlNode* NextElement(xmlNode* node) {
  for (; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) return node;
  return nullptr;
}

void FindEventos(xmlNode* node, std::vector<xmlNode*>& found) {
  for (node = NextElement(node); node; node = NextElement(node->next)) {
    if (xmlStrEqual(node->name, BAD_CAST "evento"))
      found.push_back(node);
    else
      FindEventos(node->children, found);
  }
}

// The eSocial element of each evento of the lot.
std::vector<xmlNode*> EventRoots(xmlDoc* lot) {
  std::vector<xmlNode*> eventos, roots;
  FindEventos(xmlDocGetRootElement(lot), eventos);
  for (xmlNode* evento : eventos)
    if (xmlNode* root = NextElement(evento->children)) roots.push_back(root);
  return roots;
}

bool HasSignature(xmlNode* root) {
  for (xmlNode* n = NextElement(root->children); n; n = NextElement(n->next))
    if (xmlStrEqual(n->name, BAD_CAST "Signature") && n->ns &&
        xmlStrEqual(n->ns->href, BAD_CAST kSignatureNamespace))
      return true;
  return false;
}

// The name of the event element (evtTabRubrica ...) under an eSocial root.
std::string EventElement(xmlNode* root) {
  xmlNode* event = NextElement(root->children);
  return event ? reinterpret_cast<const char*>(event->name) : "";
}

// Adds the stand-in signature to an event root that has none.
void CompleteSignature(xmlDoc* doc, xmlNode* root) {
  if (HasSignature(root)) return;
  LotCheck ignored;
  ErrorSink sink{ignored};
  static const Doc placeholder = Parse(kPlaceholderSignature, sink);
  xmlAddChild(root, xmlDocCopyNode(xmlDocGetRootElement(placeholder.get()), doc, 1));
}

// Gives the copy the lines of the original counted from `first`, so that
// they stay small whatever the size of the lot.
void CopyLines(xmlNode* original, xmlNode* copy, long first) {
  for (; original && copy; original = original->next, copy = copy->next) {
    const long line = xmlGetLineNo(original) - first + 1;
    copy->line = static_cast<unsigned short>(std::clamp(line, 1L, 65534L));
    if (original->type == XML_ELEMENT_NODE) CopyLines(original->children, copy->children, first);
  }
}

// The event under `root` as a document of its own; its lines count from
// `first`, the lot line of `root`.
Doc EventDocument(xmlNode* root, bool placeholderSignature, long first) {
  Doc event(xmlNewDoc(BAD_CAST "1.0"));
  xmlNode* copy = xmlDocCopyNode(root, event.get(), 1);
  xmlDocSetRootElement(event.get(), copy);
  CopyLines(root, copy, first);
  if (placeholderSignature) CompleteSignature(event.get(), copy);
  return event;
}

// Reads the lot through against the lot schema, without keeping it.
// False when it is not well-formed (the parser's errors are in the sink) or
// the operator stopped.
bool CheckLotSchema(Reader reader, xmlSchema* schema, ErrorSink& sink,
                    const std::function<bool()>& keepGoing) {
  xmlTextReaderSetStructuredErrorHandler(reader.get(), Collect, &sink);
  if (schema) xmlTextReaderSetSchema(reader.get(), schema);
  xmlResetLastError();
  const size_t before = sink.check.errorCount;
  int read = 0;
  for (long nodes = 1; (read = xmlTextReaderRead(reader.get())) == 1; ++nodes) {
    if (nodes % kNodesBetweenAsks == 0 && keepGoing && !keepGoing()) {
      sink.check.interrupted = true;
      return false;
    }
  }
  // With a schema set the reader stops at a parse error without passing it
  // on: it is still the last error.
  xmlErrorPtr last = xmlGetLastError();
  if (read != 0 && sink.check.errorCount == before)
    sink.Add(last ? last->line : 0, last && last->message ? last->message : "Documento inválido.");
  return read == 0;
}

// Each evento of the lot taken out, checked against the schema of its event
// and dropped before the next is read.
void CheckEvents(Reader reader, const std::string& folder, ErrorSink& sink,
                 const std::function<bool()>& keepGoing) {
  xmlTextReaderSetStructuredErrorHandler(reader.get(), Ignore, nullptr);  // said by the first pass
  int read = xmlTextReaderRead(reader.get());
  while (read == 1) {
    if (xmlTextReaderNodeType(reader.get()) != XML_READER_TYPE_ELEMENT ||
        !xmlStrEqual(xmlTextReaderConstLocalName(reader.get()), BAD_CAST "evento")) {
      read = xmlTextReaderRead(reader.get());
      continue;
    }
    xmlNode* evento = xmlTextReaderExpand(reader.get());
    if (!evento) return;
    if (xmlNode* root = NextElement(evento->children)) {
      const long first = xmlGetLineNo(root);
      Doc event = EventDocument(root, true, first);
      const std::string schema = std::string(kEventSchemas) + EventElement(root) + ".xsd";
      ErrorSink eventSink{sink.check, static_cast<int>(first) - 1};
      Validate(event.get(), folder + schema, schema.substr(1), eventSink);
    }
    if (keepGoing && !keepGoing()) {
      sink.check.interrupted = true;
      return;
    }
    read = xmlTextReaderNext(reader.get());
  }
}

// Both passes over a lot that `open` reads from its start each time.
LotCheck RunLotCheck(const std::function<Reader()>& open,
                     const std::function<bool()>& keepGoing) {
  LotCheck check;
  ErrorSink sink{check};
  const std::string folder = EsocialSchemaFolder();
  xmlSchema* lotSchema = Schema(folder + kLotSchema);
  if (!lotSchema) sink.check.errors.push_back({0, "Schema não encontrado: lote_v1_1_1"});
  Reader first = open();
  if (!first) {
    sink.Add(0, "Document is empty");
    return check;
  }
  if (CheckLotSchema(std::move(first), lotSchema, sink, keepGoing))
    if (Reader second = open()) CheckEvents(std::move(second), folder, sink, keepGoing);
  return check;
}

}  // namespace

std::string EsocialSchemaFolder() {
  if (!resources::BuildTrees().empty()) return TV_BUILD_SCHEMA_FOLDER;
  return resources::ShippedFile("schemas/esocial");
}

std::vector<SchemaError> CheckAgainstSchema(const std::string& xml, const std::string& schemaFile) {
  LotCheck check;
  ErrorSink sink{check};
  Doc doc = Parse(xml, sink);
  if (doc) Validate(doc.get(), schemaFile, schemaFile.substr(schemaFile.rfind('/') + 1), sink);
  return check.errors;
}

std::vector<SchemaError> CheckEsocialLot(const std::string& lotXml) {
  return RunLotCheck(
             [&] {
               return Reader(xmlReaderForMemory(lotXml.data(), static_cast<int>(lotXml.size()),
                                                "lote.xml", nullptr, kReadOptions));
             },
             nullptr)
      .errors;
}

LotCheck CheckEsocialLotFile(const std::string& path, const std::function<bool()>& keepGoing) {
  return RunLotCheck(
      [&] { return Reader(xmlReaderForFile(path.c_str(), nullptr, kReadOptions)); }, keepGoing);
}

std::vector<std::string> LotEventDocuments(const std::string& lotXml, bool placeholderSignature) {
  LotCheck ignored;
  ErrorSink sink{ignored};
  std::vector<std::string> events;
  Doc lot = Parse(lotXml, sink);
  if (!lot) return events;
  for (xmlNode* root : EventRoots(lot.get())) {
    Doc event = EventDocument(root, placeholderSignature, 1);
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(event.get(), &text, &size, "UTF-8");
    events.emplace_back(reinterpret_cast<char*>(text), size);
    xmlFree(text);
  }
  return events;
}

}  // namespace tv
