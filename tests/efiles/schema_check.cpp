#include "tests/efiles/schema_check.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace tv::test {

namespace {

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

Doc Parse(const std::string& xml) {
  return Doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "generated.xml", nullptr,
                           XML_PARSE_NONET));
}

void CollectError(void* sink, xmlErrorPtr error) {
  auto* errors = static_cast<std::vector<std::string>*>(sink);
  std::string message = error->message ? error->message : "";
  while (!message.empty() && message.back() == '\n') message.pop_back();
  errors->push_back(std::to_string(error->line) + ": " + message);
}

xmlNode* FirstElement(xmlNode* node) {
  for (; node; node = node->next)
    if (node->type == XML_ELEMENT_NODE) return node;
  return nullptr;
}

void FindEventos(xmlNode* node, std::vector<xmlNode*>& found) {
  for (node = FirstElement(node); node; node = FirstElement(node->next)) {
    if (xmlStrEqual(node->name, BAD_CAST "evento"))
      found.push_back(node);
    else
      FindEventos(node->children, found);
  }
}

}  // namespace

std::string EsocialSchemaFolder() { return TV_ESOCIAL_SCHEMAS; }

std::vector<std::string> SchemaErrors(const std::string& xml, const std::string& schemaFile) {
  std::vector<std::string> errors;
  xmlSchemaParserCtxt* parser = xmlSchemaNewParserCtxt(schemaFile.c_str());
  xmlSchema* schema = parser ? xmlSchemaParse(parser) : nullptr;
  xmlSchemaFreeParserCtxt(parser);
  if (!schema) return {"schema not loaded: " + schemaFile};
  Doc doc = Parse(xml);
  if (!doc) {
    errors.push_back("not well-formed");
  } else {
    xmlSchemaValidCtxt* context = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(context, CollectError, &errors);
    if (xmlSchemaValidateDoc(context, doc.get()) != 0 && errors.empty())
      errors.push_back("invalid");
    xmlSchemaFreeValidCtxt(context);
  }
  xmlSchemaFree(schema);
  return errors;
}

std::vector<std::string> LotEventsWithPlaceholderSignature(const std::string& lotXml) {
  std::vector<std::string> events;
  Doc lot = Parse(lotXml);
  if (!lot) return events;
  std::vector<xmlNode*> eventos;
  FindEventos(xmlDocGetRootElement(lot.get()), eventos);
  Doc signature = Parse(kPlaceholderSignature);
  for (xmlNode* evento : eventos) {
    Doc event(xmlNewDoc(BAD_CAST "1.0"));
    xmlNode* root = xmlDocCopyNode(FirstElement(evento->children), event.get(), 1);
    xmlDocSetRootElement(event.get(), root);
    xmlAddChild(root, xmlDocCopyNode(xmlDocGetRootElement(signature.get()), event.get(), 1));
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(event.get(), &text, &size, "UTF-8");
    events.emplace_back(reinterpret_cast<char*>(text), size);
    xmlFree(text);
  }
  return events;
}

}  // namespace tv::test
