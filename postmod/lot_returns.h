#pragma once
// The answers of the eSocial lot services as plain data: the answer to a
// lot sent (its protocol) and the answer to a query (the lot's state and,
// once processed, each event's result and receipt). The module reads them
// from the return documents after checking them against the published
// return schemas; the local service writes them.
#include <string>
#include <vector>

#include "postmod/return_line.h"

namespace tv::ws {

struct Occurrence {
  int code = 0;
  std::string description;
  std::string location;
};

struct EventResult {
  std::string id;
  int code = 0;
  std::string description;
  std::string receipt;    // empty when the event was refused
  std::string processed;  // xs:dateTime
  std::vector<Occurrence> occurrences;
};

struct LotResult {
  int code = 0;
  std::string description;
  std::string received;  // xs:dateTime of the reception
  std::string protocol;
  int estimatedSeconds = 0;  // a lot still waiting: when to ask again
  std::vector<Occurrence> occurrences;
  std::vector<EventResult> events;
};

// The answer to a lot sent (RetornoEnvioLoteEventos); false, with the
// reason in `error`, when it is not valid against its schema.
bool ReadSendReturn(const std::string& xml, LotResult& out, std::string& error);
// The answer to a query (RetornoProcessamentoLote with the retornoEvento of
// each event).
bool ReadProcessingReturn(const std::string& xml, LotResult& out, std::string& error);

// The return lines of one lot of the run: its result, its messages, and
// for each event with a result its result and messages. `lot` is the lot
// number of the run.
void AppendReturnLines(const std::string& lot, const LotResult& result,
                       std::vector<ReturnLine>& lines);

// "DD/MM/YYYY" and "HH:MM:SS" of an xs:dateTime; empty when it has none.
std::string DatePart(const std::string& dateTime);
std::string TimePart(const std::string& dateTime);

}  // namespace tv::ws
