/*
 * Plays the receiving side of the eSocial lot services. Receive, under the mutex, validates the
 * SOAP payload against the lot schema and matches the transmitter's company root to the client
 * certificate. It then takes a protocol from a counter file and judges every event at once. Under
 * lots/<protocol> it stores the processed answer (.xml), the waiting answer (.wait) and the time
 * the first becomes due (.due). Query, under the same mutex, returns one of those stored
 * documents. Counters, accepted Ids and the procuracoes list are plain files in the state folder.
 */
#include "esocial_local/lot_service.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "efiles/schema_check.h"
#include "esocial_local/return_documents.h"
#include "esocial_local/signature_check.h"
#include "postmod/esocial_service.h"
#include "postmod/soap.h"
#include "postmod/xml_nodes.h"

namespace tv::local {

namespace {

namespace fs = std::filesystem;

// Both are appended to EsocialSchemaFolder(); an event's schema is that folder plus kEventSchemas
// plus its element name and ".xsd".
constexpr char kLotSchema[] = "/lote_v1_1_1/EnvioLoteEventos-v1_1_1.xsd";
constexpr char kEventSchemas[] = "/v_S_01_03_00/";

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes "<path>.part" and renames it, so a reader finds the old or the new content; the inner
// block closes the stream before the rename.
void WriteWhole(const std::string& path, const std::string& text) {
  {
    std::ofstream out(path + ".part", std::ios::binary | std::ios::trunc);
    out << text;
  }
  fs::rename(path + ".part", path);
}

Inscription ReadInscription(const xmlNode* ide) {
  return {ws::TextOf(ws::ChildElement(ide, "tpInsc")), ws::TextOf(ws::ChildElement(ide, "nrInsc"))};
}

// The part of an inscription that identifies a company: the CNPJ's root (8
// digits), or the whole CPF.
std::string Root(const std::string& number) {
  return number.size() >= 14 ? number.substr(0, 8) : number;
}

ws::Occurrence SchemaOccurrence(const std::vector<SchemaError>& errors) {
  std::string text;
  // Only the first five errors are joined, each as "linha N: message", separated by "; ".
  for (size_t i = 0; i < errors.size() && i < 5; ++i)
    text += (i ? "; " : "") + std::string("linha ") + std::to_string(errors[i].line) + ": " +
            errors[i].message;
  return {kOccurrenceSchema, "O documento não é válido pelo schema: " + text, ""};
}

std::string SendAnswer(const ws::LotResult& r, const Inscription& employer,
                       const Inscription& transmitter) {
  return ws::ResponseEnvelope(ws::kSendServiceNs, "EnviarLoteEventos",
                              SendReturnDocument(r, employer, transmitter));
}

std::string QueryAnswer(const std::string& document) {
  return ws::ResponseEnvelope(ws::kQueryServiceNs, "ConsultarLoteEventos", document);
}

}  // namespace

LotService::LotService(const std::string& stateFolder, int delaySeconds)
    : folder_(stateFolder), delaySeconds_(delaySeconds) {
  fs::create_directories(folder_ + "/lots");
}

// Reads the last number stored, adds one and stores it back before returning it; Receive holds
// mutex_, so two lots cannot take the same number.
long LotService::NextNumber(const char* counter) {
  const std::string path = folder_ + "/" + counter;
  long n = std::atol(ReadWhole(path).c_str()) + 1;
  WriteWhole(path, std::to_string(n));
  return n;
}

std::string LotService::Now() const {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[32];
  // Local time without a zone offset, as YYYY-MM-DDTHH:MM:SS; Receive slices the year and month
  // from it.
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
  return text;
}

std::string LotService::Receive(const std::string& envelope, const std::string& clientInscription) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string lotXml, detail;
  // A body without the expected payload gets a SOAP fault, not a return document.
  if (ws::ExtractPayload(envelope, lotXml, detail) != ws::Payload::Found)
    return ws::FaultEnvelope("Mensagem inválida: " + detail);
  ws::LotResult r;
  auto errors = CheckAgainstSchema(lotXml, EsocialSchemaFolder() + kLotSchema);
  if (!errors.empty()) {
    r.code = kLotSchemaInvalid;
    r.description = "Lote Incorreto - Schema Inválido.";
    r.occurrences.push_back(SchemaOccurrence(errors));
    // No inscriptions and no protocol are known yet, so the answer omits both blocks.
    return SendAnswer(r, {}, {});
  }
  ws::XmlDoc lot = ws::ReadXml(lotXml);
  const xmlNode* root = xmlDocGetRootElement(lot.get());
  const Inscription employer = ReadInscription(ws::FindElement(root, "ideEmpregador"));
  const Inscription transmitter = ReadInscription(ws::FindElement(root, "ideTransmissor"));
  // Only company roots are compared, so any certificate of the same CNPJ root, or the same CPF, is
  // accepted.
  if (clientInscription.empty() || Root(clientInscription) != Root(transmitter.number)) {
    r.code = kLotCertificate;
    r.description = "Erro Certificado.";
    r.occurrences.push_back(
        {kOccurrenceNotAuthorised,
         "O certificado usado na conexão não pertence ao transmissor " + transmitter.number + ".",
         ""});
    return SendAnswer(r, employer, transmitter);
  }
  char protocol[64];
  const std::string now = Now();
  // Example: counter value 42 gives "1.2." + year + month + "." + "0000000000000000042",
  // zero-filled to 19 digits.
  std::snprintf(protocol, sizeof protocol, "1.2.%s%s.%019ld", now.substr(0, 4).c_str(),
                now.substr(5, 2).c_str(), NextNumber("protocols"));
  r.code = ws::kLotReceived;
  r.description = "Lote Recebido com Sucesso.";
  r.received = now;
  r.protocol = protocol;
  // The send answer is fixed now, before any event is judged; it carries only the reception data.
  const std::string answer = SendAnswer(r, employer, transmitter);

  // The events' results, given once the lot has waited its delay.
  ws::LotResult processed = r;
  processed.code = ws::kLotProcessed;
  processed.description = "Lote Processado com Sucesso.";
  std::set<std::string> accepted;
  {
    std::istringstream ids(ReadWhole(folder_ + "/ids"));
    for (std::string id; std::getline(ids, id);) accepted.insert(id);
  }
  // A transmitter may send for its own company root, or for an employer when the text
  // "<transmitter root> <employer root>" appears anywhere in procuracoes.
  const bool authorised =
      Root(employer.number) == Root(transmitter.number) ||
      ReadWhole(folder_ + "/procuracoes")
              .find(Root(transmitter.number) + " " + Root(employer.number)) != std::string::npos;
  // Documents are matched to evento elements by position; an evento beyond the list gets an empty
  // string as its document.
  const std::vector<std::string> documents = LotEventDocuments(lotXml, false);
  size_t index = 0;
  for (const xmlNode* e = ws::FindElement(root, "evento"); e; e = e->next) {
    if (!ws::IsElement(e, "evento")) continue;
    ws::EventResult event;
    event.id = ws::AttributeOf(e, "Id");
    event.processed = now;
    const std::string document = index < documents.size() ? documents[index] : std::string();
    ++index;
    const xmlNode* body = ws::ChildElement(e, "eSocial");
    const xmlNode* signature = ws::ChildElement(body, "Signature");
    // The first element child of the eSocial body names the event and chooses its schema file.
    const xmlNode* evt = body ? body->children : nullptr;
    while (evt && evt->type != XML_ELEMENT_NODE) evt = evt->next;
    const std::string schema = EsocialSchemaFolder() + kEventSchemas +
                               (evt ? reinterpret_cast<const char*>(evt->name) : "") + ".xsd";
    std::string error;
    // Checks stop at the first failure, in this order: unknown event, schema, signature, duplicate
    // Id, authorisation; each event gets at most one occurrence.
    if (!evt || !fs::exists(schema)) {
      event.occurrences.push_back({kOccurrenceUnknownEvent, "Evento não reconhecido.", ""});
    } else if (auto eventErrors = CheckAgainstSchema(document, schema); !eventErrors.empty()) {
      event.occurrences.push_back(SchemaOccurrence(eventErrors));
    } else if (!signature || !CheckEmbeddedSignature(document, folder_, error)) {
      event.occurrences.push_back(
          {kOccurrenceSignature, "Assinatura do evento inválida: " + error, ""});
    } else if (accepted.count(event.id)) {
      event.occurrences.push_back(
          {kOccurrenceDuplicateId, "O identificador do evento já foi utilizado.", ""});
    } else if (!authorised) {
      event.occurrences.push_back({kOccurrenceNotAuthorised,
                                   "O transmissor não está autorizado a enviar eventos do "
                                   "empregador " +
                                       employer.number + ".",
                                   ""});
    }
    if (event.occurrences.empty()) {
      char receipt[64];
      std::snprintf(receipt, sizeof receipt, "1.2.%019ld", NextNumber("receipts"));
      event.code = kEventSuccess;
      event.description = "Sucesso.";
      event.receipt = receipt;
      accepted.insert(event.id);
      // Appended as soon as it is accepted, so a restarted service still refuses that Id.
      std::ofstream(folder_ + "/ids", std::ios::app) << event.id << "\n";
    } else {
      event.code = kEventRefused;
      event.description = "Evento rejeitado.";
    }
    processed.events.push_back(event);
  }
  const std::string base = folder_ + "/lots/" + r.protocol;
  // The processed answer is built at send time but only released after the delay; 2 is passed
  // through as each event's tpAmb.
  WriteWhole(base + ".xml", ProcessingReturnDocument(processed, employer, transmitter, 2));
  ws::LotResult waiting = r;
  waiting.code = ws::kLotWaiting;
  waiting.description = "Lote Aguardando Processamento.";
  // Even with no delay the waiting answer announces one second.
  waiting.estimatedSeconds = delaySeconds_ > 0 ? delaySeconds_ : 1;
  WriteWhole(base + ".wait", ProcessingReturnDocument(waiting, employer, transmitter, 2));
  // Seconds since the epoch; with delay 0 the processed answer is due at the first query.
  WriteWhole(base + ".due", std::to_string(std::time(nullptr) + delaySeconds_));
  return answer;
}

std::string LotService::Query(const std::string& envelope) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string queryXml, detail;
  if (ws::ExtractPayload(envelope, queryXml, detail) != ws::Payload::Found)
    return ws::FaultEnvelope("Mensagem inválida: " + detail);
  ws::LotResult r;
  auto errors = CheckAgainstSchema(queryXml, EsocialSchemaFolder() + ws::kQuerySchema);
  if (!errors.empty()) {
    r.code = kQuerySchemaInvalid;
    r.description = "Solicitação de Consulta Incorreta - Schema Inválido.";
    r.occurrences.push_back(SchemaOccurrence(errors));
    return QueryAnswer(ProcessingReturnDocument(r, {}, {}, 2));
  }
  ws::XmlDoc query = ws::ReadXml(queryXml);
  const std::string protocol =
      ws::TextOf(ws::FindElement(xmlDocGetRootElement(query.get()), "protocoloEnvio"));
  const std::string base = folder_ + "/lots/" + protocol;
  // A protocol containing '/' is answered as unknown instead of being joined into a path, as is
  // one with no stored processed answer.
  if (protocol.find('/') != std::string::npos || !fs::exists(base + ".xml")) {
    r.code = kQueryUnknown;
    r.description = "Solicitação de Consulta Incorreta - Protocolo não encontrado: " + protocol;
    return QueryAnswer(ProcessingReturnDocument(r, {}, {}, 2));
  }
  // Before the due time the waiting document is returned; from then on, the processed one.
  const bool due = std::time(nullptr) >= std::atol(ReadWhole(base + ".due").c_str());
  return QueryAnswer(ReadWhole(base + (due ? ".xml" : ".wait")));
}

}  // namespace tv::local
