#pragma once
// SOAP 1.1 envelopes of the eSocial lot services, and the payload of a
// message: the eSocial document it carries, or its fault.
#include <string>

namespace tv::ws {

// EnviarLoteEventos / loteEventos around a lot document.
std::string SendEnvelope(const std::string& lotXml);
// ConsultarLoteEventos / consulta around a query document.
std::string QueryEnvelope(const std::string& queryXml);
// A response envelope: `operation` + "Response" / `operation` + "Result"
// around the document, in the service's namespace.
std::string ResponseEnvelope(const char* serviceNs, const char* operation,
                             const std::string& document);
// A SOAP fault with its text.
std::string FaultEnvelope(const std::string& text);

enum class Payload { Found, Fault, Invalid };

// The first element named "eSocial" inside the SOAP body, as a document of
// its own. Fault: the fault's text in `detail`; Invalid: why there is no
// payload (not XML, not SOAP, no eSocial element).
Payload ExtractPayload(const std::string& envelope, std::string& document, std::string& detail);

// The document without its XML declaration, to go inside an envelope.
std::string WithoutDeclaration(const std::string& xml);

}  // namespace tv::ws
