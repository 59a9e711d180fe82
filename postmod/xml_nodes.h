#pragma once
// Small helpers over libxml2 trees for the module and the local service:
// reading a text safely (no network, no entity expansion), finding
// elements by their local name, and writing a tree back out.
#include <libxml/tree.h>

#include <memory>
#include <string>

namespace tv::ws {

using XmlDoc = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

// nullptr when `xml` is not well-formed.
XmlDoc ReadXml(const std::string& xml);
// The document in UTF-8, with its XML declaration.
std::string DumpXml(xmlDoc* doc);
// A document of its own holding a copy of `element`.
XmlDoc CopyAsDocument(const xmlNode* element);

bool IsElement(const xmlNode* n, const char* localName);
// The first child element named `localName`; nullptr when none.
const xmlNode* ChildElement(const xmlNode* n, const char* localName);
// The first element named `localName` in `n` and its following siblings
// and their subtrees, in document order.
const xmlNode* FindElement(const xmlNode* n, const char* localName);
std::string TextOf(const xmlNode* n);
std::string AttributeOf(const xmlNode* n, const char* name);

}  // namespace tv::ws
