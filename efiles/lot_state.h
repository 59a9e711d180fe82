#pragma once
// The state of one generation run: the lot being filled, the run's sequence
// and timestamp, and the item the current event describes.
#include <string>

#include "efiles/xml_file.h"
#include "text/dates.h"

namespace tv {

constexpr int kEsocialEventsPerLot = 50;
constexpr int kReinfEventsPerLot = 100;

struct LotState {
  int countInLot = 0;          // events written into the current lot file
  int sequence = 0;            // events written in the whole run: the end of every Id
  int lotNumber = 1;           // number of the current lot file
  std::string itemCode;        // code of the record the current event describes
  std::string registerKind;    // "0" employer, "7" sector, "39" process, "" pay item
  std::string secondKey;       // a further key of the item
  std::string eventSecondKey;  // used by worker events
  std::string validityStart;   // DD/MM/YYYY, first day of the start month
  std::string validityEnd;     // DD/MM/YYYY, last day of the end month, "" when open
  std::string workerKey;       // used by worker events
  int year = 0;                // the year of the vacation file an event comes from
  DateTime run;                // when the run started
  std::string folder;          // the XML folder the lot files go to
  XmlFile file;                // the current lot file
};

}  // namespace tv
