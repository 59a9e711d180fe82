/*
 * Reads the eSocial return documents into LotResult and turns a LotResult into return lines. Load
 * checks the text against a return schema before parsing it. ReadSendReturn then reads the lot
 * status and reception data, and ReadProcessingReturn also reads each evento's own result through
 * ReadEvent. AppendReturnLines flattens a result into lines in a fixed order: the lot result line
 * and the lot messages come first, then each event's result line and its messages.
 */
#include "postmod/lot_returns.h"

#include <cstdlib>

#include "efiles/schema_check.h"
#include "postmod/esocial_service.h"
#include "postmod/xml_nodes.h"

namespace tv::ws {

namespace {

// Descends one child level per name, in order; for example {"recibo", "nrRecibo"} yields the
// nrRecibo element inside recibo.
const xmlNode* Path(const xmlNode* n, std::initializer_list<const char*> names) {
  for (const char* name : names) n = ChildElement(n, name);
  return n;
}

// std::atoi gives 0 for text that does not start with a number, so such a code reads as 0.
int Number(const xmlNode* n) { return std::atoi(TextOf(n).c_str()); }

// Takes the ocorrencia children of the parent's ocorrencias list in document order; other nodes
// are skipped, and a parent with no list yields an empty vector.
std::vector<Occurrence> Occurrences(const xmlNode* parent) {
  std::vector<Occurrence> out;
  const xmlNode* list = ChildElement(parent, "ocorrencias");
  if (!list) return out;
  for (const xmlNode* c = list->children; c; c = c->next)
    if (IsElement(c, "ocorrencia"))
      out.push_back({Number(ChildElement(c, "codigo")), TextOf(ChildElement(c, "descricao")),
                     TextOf(ChildElement(c, "localizacao"))});
  return out;
}

// Checks `xml` against the schema and parses it; the root is the eSocial
// element.
XmlDoc Load(const std::string& xml, const char* schema, std::string& error) {
  // The document starts null with xmlFreeDoc as its deleter, so every early return hands back a
  // null document that callers test with !doc.
  XmlDoc doc(nullptr, xmlFreeDoc);
  // The schema check runs on the raw text before any parse, and only the first reported error
  // reaches `error`.
  auto errors = CheckAgainstSchema(xml, EsocialSchemaFolder() + schema);
  if (!errors.empty()) {
    error = "A resposta do servidor não é válida pelo schema do eSocial: " + errors[0].message;
    return doc;
  }
  doc = ReadXml(xml);
  if (!doc) error = "A resposta do servidor não é um documento XML.";
  return doc;
}

// The code, description, wait estimate and occurrences come from status; the reception time and
// protocol come from the sibling dadosRecepcaoLote.
void ReadStatus(const xmlNode* body, LotResult& out) {
  const xmlNode* status = ChildElement(body, "status");
  out.code = Number(ChildElement(status, "cdResposta"));
  out.description = TextOf(ChildElement(status, "descResposta"));
  out.estimatedSeconds = Number(ChildElement(status, "tempoEstimadoConclusao"));
  out.occurrences = Occurrences(status);
  const xmlNode* reception = ChildElement(body, "dadosRecepcaoLote");
  out.received = TextOf(ChildElement(reception, "dhRecepcao"));
  out.protocol = TextOf(ChildElement(reception, "protocoloEnvio"));
}

// The event's result is nested as retornoEvento/eSocial/retornoEvento under the evento, whose Id
// attribute identifies it.
EventResult ReadEvent(const xmlNode* evento) {
  EventResult e;
  e.id = AttributeOf(evento, "Id");
  const xmlNode* ret = Path(evento, {"retornoEvento", "eSocial", "retornoEvento"});
  const xmlNode* processing = ChildElement(ret, "processamento");
  e.code = Number(ChildElement(processing, "cdResposta"));
  e.description = TextOf(ChildElement(processing, "descResposta"));
  e.processed = TextOf(ChildElement(processing, "dhProcessamento"));
  e.occurrences = Occurrences(processing);
  e.receipt = TextOf(Path(ret, {"recibo", "nrRecibo"}));
  return e;
}

// The text of a message line: the description, and where it points.
std::string Described(const std::string& description, const std::string& location) {
  // For example, description "X" with location "Y" gives "X (Y)"; an empty location gives just
  // "X".
  return location.empty() ? description : description + " (" + location + ")";
}

}  // namespace

bool ReadSendReturn(const std::string& xml, LotResult& out, std::string& error) {
  // Resetting first means a failed read leaves nothing from an earlier call in `out`.
  out = LotResult();
  XmlDoc doc = Load(xml, kSendReturnSchema, error);
  if (!doc) return false;
  ReadStatus(ChildElement(xmlDocGetRootElement(doc.get()), "retornoEnvioLoteEventos"), out);
  return true;
}

bool ReadProcessingReturn(const std::string& xml, LotResult& out, std::string& error) {
  out = LotResult();
  XmlDoc doc = Load(xml, kProcessingReturnSchema, error);
  if (!doc) return false;
  const xmlNode* body =
      ChildElement(xmlDocGetRootElement(doc.get()), "retornoProcessamentoLoteEventos");
  ReadStatus(body, out);
  // Only processed lots carry retornoEventos; without it the events list stays empty.
  if (const xmlNode* events = ChildElement(body, "retornoEventos"))
    for (const xmlNode* c = events->children; c; c = c->next)
      if (IsElement(c, "evento")) out.events.push_back(ReadEvent(c));
  return true;
}

std::string DatePart(const std::string& dt) {
  // Expects YYYY-MM-DD at the start and reorders it to DD/MM/YYYY; text under 10 characters or
  // without dashes at indexes 4 and 7 gives an empty string.
  if (dt.size() < 10 || dt[4] != '-' || dt[7] != '-') return {};
  return dt.substr(8, 2) + "/" + dt.substr(5, 2) + "/" + dt.substr(0, 4);
}

std::string TimePart(const std::string& dt) {
  // Needs at least 19 characters and a 'T' at index 10; takes hh:mm:ss from index 11 and drops any
  // fraction or zone.
  return dt.size() >= 19 && dt[10] == 'T' ? dt.substr(11, 8) : std::string();
}

// Lines follow a fixed order. The lot result line comes first, then a message with the lot's own
// code and description, then one message per lot occurrence. After that, each event adds its
// result line, its own message and one message per occurrence.
void AppendReturnLines(const std::string& lot, const LotResult& r, std::vector<ReturnLine>& lines) {
  ReturnLine result;
  result.kind = ReturnKind::Lot;
  result.lot = lot;
  result.date = DatePart(r.received);
  result.time = TimePart(r.received);
  result.code = std::to_string(r.code);
  result.number = r.protocol;
  lines.push_back(result);
  lines.push_back(MessageLine(ReturnKind::LotMessage, lot, "", r.code, r.description));
  for (const Occurrence& o : r.occurrences)
    lines.push_back(
        MessageLine(ReturnKind::LotMessage, lot, "", o.code, Described(o.description, o.location)));
  for (const EventResult& e : r.events) {
    ReturnLine event;
    event.kind = ReturnKind::Event;
    event.lot = lot;
    event.eventId = e.id;
    event.date = DatePart(e.processed);
    event.time = TimePart(e.processed);
    event.code = std::to_string(e.code);
    event.number = e.receipt;
    lines.push_back(event);
    lines.push_back(MessageLine(ReturnKind::EventMessage, lot, e.id, e.code, e.description));
    for (const Occurrence& o : e.occurrences)
      lines.push_back(MessageLine(ReturnKind::EventMessage, lot, e.id, o.code,
                                  Described(o.description, o.location)));
  }
}

}  // namespace tv::ws
