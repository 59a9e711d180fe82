/*
 * Signs each unsigned event of a lot in place. CollectEvents finds the first element child of each
 * evento. That element is copied into a document of its own, signed by the Signer, and parsed
 * back. Its root is then copied into the lot in place of the original node, and the whole lot is
 * written out as text.
 */
#include "postmod/lot_signing.h"

#include <vector>

#include "platform/xmlsig/xml_signer.h"
#include "postmod/xml_nodes.h"

namespace tv::ws {

namespace {

// Walks siblings and descends into every element except evento, so the search never looks inside
// an evento; from each evento it takes only the first element child.
void CollectEvents(xmlNode* n, std::vector<xmlNode*>& out) {
  for (; n; n = n->next) {
    if (IsElement(n, "evento")) {
      for (xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) {
          out.push_back(c);
          break;
        }
    } else {
      CollectEvents(n->children, out);
    }
  }
}

// Only direct children of the event element count as its signature.
bool HasSignature(const xmlNode* event) {
  for (const xmlNode* c = event->children; c; c = c->next)
    if (IsElement(c, "Signature")) return true;
  return false;
}

}  // namespace

bool SignLot(const std::string& lotXml, const xmlsig::Signer& signer, std::string& signedLot,
             std::string& error) {
  XmlDoc lot = ReadXml(lotXml);
  if (!lot) {
    error = "O arquivo do lote não é um documento XML válido.";
    return false;
  }
  std::vector<xmlNode*> events;
  CollectEvents(xmlDocGetRootElement(lot.get()), events);
  if (events.empty()) {
    error = "O arquivo do lote não contém eventos.";
    return false;
  }
  for (xmlNode* event : events) {
    if (HasSignature(event)) continue;
    std::string signedEvent;
    // A failure from the signer stops the whole lot; the signer sets `error`.
    if (!signer.Sign(DumpXml(CopyAsDocument(event).get()), signedEvent, error)) return false;
    XmlDoc done = ReadXml(signedEvent);
    if (!done) {
      error = "O evento assinado não pôde ser lido.";
      return false;
    }
    // The deep copy is owned by the lot's document; xmlReplaceNode detaches the unsigned node,
    // which is then freed, and `done` is freed when it goes out of scope.
    xmlNode* copy = xmlDocCopyNode(xmlDocGetRootElement(done.get()), lot.get(), 1);
    xmlFreeNode(xmlReplaceNode(event, copy));
  }
  signedLot = DumpXml(lot.get());
  return true;
}

}  // namespace tv::ws
