/*
 * Builds and reads the fixed-column lines of a run's event list. RunListLine formats one line per
 * lot or event, RunListHooks appends these lines as the writers report lots and events, and
 * RunColumnValue and SetRunColumn read and patch single columns by name through kRunColumns.
 */
#include "efiles/run_event_list.h"

#include <cstdio>

namespace tv {

// The columns are contiguous, each starting where the previous one ends, and the last ends at 264,
// kRunLineLength.
const std::vector<RunColumn> kRunColumns = {
    {"kind", 0, 3},           {"employer", 3, 13},         {"lineKind", 16, 1},
    {"lot", 17, 20},          {"eventCode", 37, 10},       {"eventId", 47, 60},
    {"registerKind", 107, 3}, {"item", 110, 20},           {"secondKey", 130, 12},
    {"workerKey", 142, 10},   {"validityStart", 152, 10},  {"validityEnd", 162, 10},
    {"action", 172, 3},       {"environment", 175, 2},     {"sendDate", 177, 10},
    {"sendTime", 187, 12},    {"eventSecondKey", 199, 10}, {"year", 209, 41},
    {"registerYear", 250, 4}, {"record", 254, 10},
};

namespace {

// Linear search by name; an unknown name gives nullptr, so RunColumnValue returns "" and
// SetRunColumn does nothing.
const RunColumn* Find(const char* name) {
  for (const RunColumn& c : kRunColumns)
    if (std::string(name) == c.name) return &c;
  return nullptr;
}

}  // namespace

std::string RunColumnValue(const std::string& line, const char* name) {
  const RunColumn* c = Find(name);
  // A line that ends inside a column returns the part present.
  if (!c || line.size() <= static_cast<size_t>(c->start)) return {};
  std::string v = line.substr(c->start, c->width);
  // For an all-space value, find_last_not_of gives npos, and npos + 1 wraps to 0, leaving "".
  v.erase(v.find_last_not_of(' ') + 1);
  return v;
}

void SetRunColumn(std::string& line, const char* name, const std::string& value) {
  const RunColumn* c = Find(name);
  if (!c) return;
  // A short line is padded with spaces up to the column's end before the replace.
  if (line.size() < static_cast<size_t>(c->start + c->width)) line.resize(c->start + c->width, ' ');
  std::string v = value.substr(0, c->width);
  v.resize(c->width, ' ');
  line.replace(c->start, c->width, v);
}

// A lot line has an empty code, line kind 0 and blank event columns; a registerYear of 0 falls
// back to the run's year, and the action is blank unless positive.
std::string RunListLine(const RunContext& run, const LotState& lot, const std::string& code,
                        const std::string& id, int action, long recordNumber, int registerYear) {
  const bool event = !code.empty();
  char line[400];
  std::snprintf(
      line, sizeof line,
      "%-3d%-13s%d%-20ld%-10s%-60s%-3s%-20s%-12s%-10s%-10s%-10s%-3s%-2s%-10s%-12s%-10s%-41s%"
      "04d%-10ld",
      run.reinf ? 301 : 300, run.employerCode.substr(0, 13).c_str(), event ? 1 : 0,
      static_cast<long>(lot.lotNumber), code.substr(0, 10).c_str(), id.substr(0, 60).c_str(),
      event ? lot.registerKind.substr(0, 3).c_str() : "",
      event ? lot.itemCode.substr(0, 20).c_str() : "",
      event ? lot.secondKey.substr(0, 12).c_str() : "",
      event ? lot.workerKey.substr(0, 10).c_str() : "",
      event ? lot.validityStart.substr(0, 10).c_str() : "",
      event ? lot.validityEnd.substr(0, 10).c_str() : "",
      event && action > 0 ? std::to_string(action).c_str() : "",
      std::to_string(run.environment).substr(0, 2).c_str(), run.sendDate.c_str(),
      run.sendTime.c_str(), event ? lot.eventSecondKey.substr(0, 10).c_str() : "",
      std::to_string(run.year).c_str(), registerYear ? registerYear : run.year, recordNumber);
  return line;
}

// The hooks capture `run` and `lines` by reference, so both must outlive them; each hook returns
// true after appending.
EventRunHooks RunListHooks(const RunContext& run, std::vector<std::string>& lines) {
  EventRunHooks hooks;
  hooks.addLot = [&run, &lines](const LotState& lot) {
    lines.push_back(RunListLine(run, lot, "", "", 0));
    return true;
  };
  hooks.addEvent = [&run, &lines](const std::string& code, const std::string& id, int action,
                                  const LotState& lot) {
    lines.push_back(RunListLine(run, lot, code, id, action));
    return true;
  };
  return hooks;
}

}  // namespace tv
