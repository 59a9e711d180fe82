/*
 * Builds the eSocial return documents as plain text. The send return and the processing return
 * each carry employer and transmitter identification, a status with optional occurrences and
 * reception data. The processing return adds one nested event return per event. Every variable
 * value passes through Escaped before it reaches the text.
 */
#include "esocial_local/return_documents.h"

#include "postmod/esocial_service.h"

namespace tv::local {

namespace {

std::string Element(const std::string& name, const std::string& value) {
  return "<" + name + ">" + Escaped(value) + "</" + name + ">";
}

std::string Ide(const char* name, const Inscription& i) {
  // An empty number drops the whole block, which is how the refusals given before the lot is read
  // carry no inscriptions.
  if (i.number.empty()) return {};
  return std::string("<") + name + ">" + Element("tpInsc", i.type) + Element("nrInsc", i.number) +
         "</" + name + ">";
}

std::string Occurrences(const std::vector<ws::Occurrence>& list) {
  if (list.empty()) return {};
  std::string s = "<ocorrencias>";
  for (const ws::Occurrence& o : list) {
    s += "<ocorrencia>" + Element("codigo", std::to_string(o.code)) +
         Element("descricao", o.description.substr(0, 2048)) + Element("tipo", "1");
    if (!o.location.empty()) s += Element("localizacao", o.location.substr(0, 200));
    s += "</ocorrencia>";
  }
  return s + "</ocorrencias>";
}

std::string Status(const ws::LotResult& r, bool withEstimate) {
  std::string s = "<status>" + Element("cdResposta", std::to_string(r.code)) +
                  Element("descResposta", r.description.substr(0, 2048));
  // The estimate appears only in processing returns, and only when positive.
  if (withEstimate && r.estimatedSeconds > 0)
    s += Element("tempoEstimadoConclusao", std::to_string(r.estimatedSeconds));
  return s + Occurrences(r.occurrences) + "</status>";
}

std::string Reception(const ws::LotResult& r) {
  // Without a protocol there is no reception block, as in refusals given before one is assigned.
  if (r.protocol.empty()) return {};
  return "<dadosRecepcaoLote>" + Element("dhRecepcao", r.received) +
         Element("versaoAplicativoRecepcao", "esocial-local 1.0") +
         Element("protocoloEnvio", r.protocol) + "</dadosRecepcaoLote>";
}

std::string EventReturn(const ws::EventResult& e, const ws::LotResult& lot,
                        const Inscription& employer, int environment) {
  // The event's own return document sits inside the lot return, its Id prefixed with "R"; its
  // reception part repeats the lot's time and protocol.
  std::string s =
      "<evento Id=\"" + Escaped(e.id) + "\"><retornoEvento><eSocial xmlns=\"" + ws::kEventReturnNs +
      "\"><retornoEvento Id=\"R" + Escaped(e.id) + "\">" + Ide("ideEmpregador", employer) +
      "<recepcao>" + Element("tpAmb", std::to_string(environment)) +
      Element("dhRecepcao", lot.received) + Element("versaoAppRecepcao", "esocial-local 1.0") +
      Element("protocoloEnvioLote", lot.protocol) + "</recepcao><processamento>" +
      Element("cdResposta", std::to_string(e.code)) + Element("descResposta", e.description) +
      Element("versaoAppProcessamento", "esocial-local 1.0") +
      Element("dhProcessamento", e.processed) + Occurrences(e.occurrences) + "</processamento>";
  // The receipt block appears only for events that were given a receipt.
  if (!e.receipt.empty()) s += "<recibo>" + Element("nrRecibo", e.receipt) + "</recibo>";
  return s + "</retornoEvento></eSocial></retornoEvento></evento>";
}

}  // namespace

// Replaces < > & and " with entity references; every other byte, the apostrophe included, passes
// unchanged, which suffices for element text and the double-quoted Id attributes.
std::string Escaped(const std::string& text) {
  std::string s;
  for (char c : text) {
    switch (c) {
      case '<':
        s += "&lt;";
        break;
      case '>':
        s += "&gt;";
        break;
      case '&':
        s += "&amp;";
        break;
      case '"':
        s += "&quot;";
        break;
      default:
        s += c;
    }
  }
  return s;
}

std::string SendReturnDocument(const ws::LotResult& r, const Inscription& employer,
                               const Inscription& transmitter) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"") +
         ws::kSendReturnNs + "\"><retornoEnvioLoteEventos>" + Ide("ideEmpregador", employer) +
         Ide("ideTransmissor", transmitter) + Status(r, false) + Reception(r) +
         "</retornoEnvioLoteEventos></eSocial>";
}

std::string ProcessingReturnDocument(const ws::LotResult& r, const Inscription& employer,
                                     const Inscription& transmitter, int environment) {
  std::string s = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"") +
                  ws::kProcessingReturnNs + "\"><retornoProcessamentoLoteEventos>" +
                  Ide("ideEmpregador", employer) + Ide("ideTransmissor", transmitter) +
                  Status(r, true) + Reception(r);
  // A lot with no events, as in the waiting and refusal answers, has no processing data and no
  // event list.
  if (!r.events.empty()) {
    s += "<dadosProcessamentoLote><versaoAplicativoProcessamentoLote>esocial-local 1.0"
         "</versaoAplicativoProcessamentoLote></dadosProcessamentoLote><retornoEventos>";
    for (const ws::EventResult& e : r.events) s += EventReturn(e, r, employer, environment);
    s += "</retornoEventos>";
  }
  return s + "</retornoProcessamentoLoteEventos></eSocial>";
}

}  // namespace tv::local
