/*
 * Builds SOAP 1.1 envelopes by joining strings around lot, query, response and fault contents, and
 * strips the inner documents' XML declarations. ExtractPayload works the other way: it parses an
 * answer, finds the SOAP Body by namespace, and reports either the fault's text or a copy of the
 * first eSocial element as a document of its own.
 */
#include "postmod/soap.h"

#include <cstring>

#include "postmod/esocial_service.h"
#include "postmod/xml_nodes.h"

namespace tv::ws {

namespace {

constexpr char kSoapNs[] = "http://schemas.xmlsoap.org/soap/envelope/";

// The inner text is inserted as is and must already be well-formed XML.
std::string Envelope(const char* serviceNs, const std::string& inner) {
  return std::string(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<soapenv:Envelope xmlns:soapenv=\"") +
         kSoapNs + "\" xmlns:v1=\"" + serviceNs + "\"><soapenv:Header/><soapenv:Body>" + inner +
         "</soapenv:Body></soapenv:Envelope>";
}

// The SOAP namespace is matched by URI, whatever prefix the answer uses.
bool InSoapNs(const xmlNode* n) {
  return n->ns && std::strcmp(reinterpret_cast<const char*>(n->ns->href), kSoapNs) == 0;
}

}  // namespace

std::string WithoutDeclaration(const std::string& xml) {
  // Strips only a declaration at the very start plus the whitespace after it; a text with nothing
  // after the declaration becomes empty.
  if (xml.compare(0, 5, "<?xml") != 0) return xml;
  size_t end = xml.find("?>");
  if (end == std::string::npos) return xml;
  size_t start = xml.find_first_not_of("\r\n\t ", end + 2);
  return start == std::string::npos ? std::string() : xml.substr(start);
}

std::string SendEnvelope(const std::string& lotXml) {
  return Envelope(kSendServiceNs, "<v1:EnviarLoteEventos><v1:loteEventos>" +
                                      WithoutDeclaration(lotXml) +
                                      "</v1:loteEventos></v1:EnviarLoteEventos>");
}

std::string QueryEnvelope(const std::string& queryXml) {
  return Envelope(kQueryServiceNs, "<v1:ConsultarLoteEventos><v1:consulta>" +
                                       WithoutDeclaration(queryXml) +
                                       "</v1:consulta></v1:ConsultarLoteEventos>");
}

std::string ResponseEnvelope(const char* serviceNs, const char* operation,
                             const std::string& document) {
  const std::string op = operation;
  return Envelope(serviceNs, "<v1:" + op + "Response><v1:" + op + "Result>" +
                                 WithoutDeclaration(document) + "</v1:" + op + "Result></v1:" + op +
                                 "Response>");
}

std::string FaultEnvelope(const std::string& text) {
  std::string escaped;
  // Escaping '<' and '&' is enough for the text to sit inside the faultstring element.
  for (char c : text) {
    if (c == '<')
      escaped += "&lt;";
    else if (c == '&')
      escaped += "&amp;";
    else
      escaped += c;
  }
  return Envelope(kSendServiceNs,
                  "<soapenv:Fault><faultcode>soapenv:Client</faultcode><faultstring>" + escaped +
                      "</faultstring></soapenv:Fault>");
}

Payload ExtractPayload(const std::string& envelope, std::string& document, std::string& detail) {
  document.clear();
  detail.clear();
  XmlDoc doc = ReadXml(envelope);
  if (!doc) {
    detail = "a resposta não é um documento XML";
    return Payload::Invalid;
  }
  const xmlNode* body = FindElement(xmlDocGetRootElement(doc.get()), "Body");
  // A Body in another namespace counts as absent.
  if (body && !InSoapNs(body)) body = nullptr;
  if (!body) {
    detail = "a resposta não é uma mensagem SOAP";
    return Payload::Invalid;
  }
  // A Fault as a direct child of Body wins over any payload.
  if (const xmlNode* fault = ChildElement(body, "Fault")) {
    const xmlNode* text = FindElement(fault->children, "faultstring");
    detail = text ? TextOf(text) : "sem descrição";
    return Payload::Fault;
  }
  const xmlNode* payload = FindElement(body->children, "eSocial");
  if (!payload) {
    detail = "a mensagem não contém o documento eSocial";
    return Payload::Invalid;
  }
  // The copy gets its own document, so it stays valid after `doc` is freed at return.
  document = DumpXml(CopyAsDocument(payload).get());
  return Payload::Found;
}

}  // namespace tv::ws
