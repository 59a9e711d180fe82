#include "efiles/schema_check.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>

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

void Collect(void* sink, xmlErrorPtr error) {
  std::string message = error->message ? error->message : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  static_cast<std::vector<SchemaError>*>(sink)->push_back({error->line, message});
}

Doc Parse(const std::string& xml, std::vector<SchemaError>& errors) {
  xmlParserCtxt* parser = xmlNewParserCtxt();
  xmlSetStructuredErrorFunc(&errors, Collect);
  Doc doc(xmlCtxtReadMemory(parser, xml.data(), static_cast<int>(xml.size()), "lote.xml", nullptr,
                            XML_PARSE_NONET));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  xmlFreeParserCtxt(parser);
  return doc;
}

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
    xmlSchema* schema = parser ? xmlSchemaParse(parser) : nullptr;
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

// Validates the document, or only `element` within it when given.
void Validate(xmlDoc* doc, xmlNode* element, const std::string& schemaFile,
              std::vector<SchemaError>& errors) {
  xmlSchema* schema = Schema(schemaFile);
  if (!schema) {
    errors.push_back({0, "Schema não encontrado: " + schemaFile});
    return;
  }
  xmlSchemaValidCtxt* context = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidStructuredErrors(context, Collect, &errors);
  size_t before = errors.size();
  int result =
      element ? xmlSchemaValidateOneElement(context, element) : xmlSchemaValidateDoc(context, doc);
  if (result != 0 && errors.size() == before) errors.push_back({0, "Documento inválido."});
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
  std::vector<SchemaError> ignored;
  static const Doc placeholder = Parse(kPlaceholderSignature, ignored);
  xmlAddChild(root, xmlDocCopyNode(xmlDocGetRootElement(placeholder.get()), doc, 1));
}

// The event under `root` as a document of its own.
Doc EventDocument(xmlNode* root, bool placeholderSignature) {
  Doc event(xmlNewDoc(BAD_CAST "1.0"));
  xmlNode* copy = xmlDocCopyNode(root, event.get(), 1);
  xmlDocSetRootElement(event.get(), copy);
  if (placeholderSignature) CompleteSignature(event.get(), copy);
  return event;
}

}  // namespace

std::string EsocialSchemaFolder() {
  if (!resources::BuildTrees().empty()) return TV_BUILD_SCHEMA_FOLDER;
  return resources::ShippedFile("schemas/esocial");
}

std::vector<SchemaError> CheckAgainstSchema(const std::string& xml, const std::string& schemaFile) {
  std::vector<SchemaError> errors;
  Doc doc = Parse(xml, errors);
  if (doc) Validate(doc.get(), nullptr, schemaFile, errors);
  return errors;
}

std::vector<SchemaError> CheckEsocialLot(const std::string& lotXml) {
  std::vector<SchemaError> errors;
  Doc lot = Parse(lotXml, errors);
  if (!lot) return errors;
  const std::string folder = EsocialSchemaFolder();
  Validate(lot.get(), nullptr, folder + kLotSchema, errors);
  // Each event is checked as a document of its own, as it is signed and
  // received; its copied nodes keep their lines in the lot.
  for (xmlNode* root : EventRoots(lot.get())) {
    Doc event = EventDocument(root, true);
    Validate(event.get(), nullptr, folder + kEventSchemas + EventElement(root) + ".xsd", errors);
  }
  return errors;
}

std::vector<std::string> LotEventDocuments(const std::string& lotXml, bool placeholderSignature) {
  std::vector<SchemaError> errors;
  std::vector<std::string> events;
  Doc lot = Parse(lotXml, errors);
  if (!lot) return events;
  for (xmlNode* root : EventRoots(lot.get())) {
    Doc event = EventDocument(root, placeholderSignature);
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(event.get(), &text, &size, "UTF-8");
    events.emplace_back(reinterpret_cast<char*>(text), size);
    xmlFree(text);
  }
  return events;
}

}  // namespace tv
