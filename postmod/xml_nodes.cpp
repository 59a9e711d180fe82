/*
 * Wraps libxml2 for parsing, serialising and walking trees. Parsed and copied documents come back
 * as XmlDoc, which frees them with xmlFreeDoc. The lookup helpers take raw nodes of such a
 * document and return pointers into it, usable only while it lives. Text and attribute reads copy
 * libxml's allocated strings into std::string and free them.
 */
#include "postmod/xml_nodes.h"

#include <libxml/parser.h>

#include <cstring>

namespace tv::ws {

XmlDoc ReadXml(const std::string& xml) {
  // Errors and warnings are not printed and no network fetch is made; a parse failure yields a
  // null XmlDoc.
  return XmlDoc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "message.xml", nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                xmlFreeDoc);
}

std::string DumpXml(xmlDoc* doc) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc, &text, &size, "UTF-8");
  std::string s(reinterpret_cast<const char*>(text), size);
  xmlFree(text);
  return s;
}

XmlDoc CopyAsDocument(const xmlNode* element) {
  XmlDoc own(xmlNewDoc(BAD_CAST "1.0"), xmlFreeDoc);
  // Recursive copy (1) made inside the new document, so it is freed with it; the const_cast is
  // there because libxml's copy call takes a non-const node.
  xmlDocSetRootElement(own.get(), xmlDocCopyNode(const_cast<xmlNode*>(element), own.get(), 1));
  return own;
}

bool IsElement(const xmlNode* n, const char* localName) {
  return n && n->type == XML_ELEMENT_NODE &&
         std::strcmp(reinterpret_cast<const char*>(n->name), localName) == 0;
}

const xmlNode* ChildElement(const xmlNode* n, const char* localName) {
  if (!n) return nullptr;
  for (const xmlNode* c = n->children; c; c = c->next)
    if (IsElement(c, localName)) return c;
  return nullptr;
}

const xmlNode* FindElement(const xmlNode* n, const char* localName) {
  // Depth first: a node's subtree is searched before its next sibling.
  for (; n; n = n->next) {
    if (IsElement(n, localName)) return n;
    if (const xmlNode* inner = FindElement(n->children, localName)) return inner;
  }
  return nullptr;
}

std::string TextOf(const xmlNode* n) {
  if (!n) return {};
  // xmlNodeGetContent joins the text of all descendants; a null result becomes "".
  xmlChar* t = xmlNodeGetContent(n);
  std::string s = t ? reinterpret_cast<const char*>(t) : "";
  xmlFree(t);
  return s;
}

std::string AttributeOf(const xmlNode* n, const char* name) {
  xmlChar* v = xmlGetProp(n, BAD_CAST name);
  std::string s = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return s;
}

}  // namespace tv::ws
