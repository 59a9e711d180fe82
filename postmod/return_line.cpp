/*
 * Writes and reads fixed-column return lines. Put writes a value at a column's start, truncated to
 * its width and padded with spaces. Take reads the value back and strips trailing spaces. Both
 * look columns up by name in kReturnColumns, so the writer and the reader stay in step.
 */
#include "postmod/return_line.h"

#include <cstdio>

namespace tv::ws {

// The message text at 75 overlaps the date columns, which only result lines write.
const std::vector<ReturnColumn> kReturnColumns = {
    {"kind", 0, 1},   {"lot", 1, 10},  {"eventId", 11, 60}, {"date", 71, 10},
    {"time", 81, 12}, {"code", 93, 4}, {"number", 101, 40}, {"text", kMessageTextStart, 0},
};

namespace {

const ReturnColumn& Column(const std::string& name) {
  for (const ReturnColumn& c : kReturnColumns)
    if (name == c.name) return c;
  // An unknown name falls back to the first entry, the kind column.
  return kReturnColumns.front();
}

void Put(std::string& line, const char* name, const std::string& value) {
  const ReturnColumn& c = Column(name);
  // Width 0 means no limit; the line grows with spaces when the value reaches past its end.
  std::string v = c.width ? value.substr(0, c.width) : value;
  if (line.size() < c.start + v.size()) line.resize(c.start + v.size(), ' ');
  line.replace(c.start, v.size(), v);
}

std::string Take(const std::string& line, const char* name) {
  const ReturnColumn& c = Column(name);
  // A line that ends before the column gives an empty value.
  if (line.size() <= static_cast<size_t>(c.start)) return {};
  std::string v = c.width ? line.substr(c.start, c.width) : line.substr(c.start);
  // An all-space value becomes empty, because npos + 1 wraps to 0.
  v.erase(v.find_last_not_of(' ') + 1);
  return v;
}

bool IsResult(ReturnKind kind) { return kind == ReturnKind::Lot || kind == ReturnKind::Event; }

}  // namespace

std::string FormatReturnLine(const ReturnLine& r) {
  // Column 0 holds the enum's character, '0' to '4'.
  std::string line(1, static_cast<char>(r.kind));
  Put(line, "lot", r.lot);
  Put(line, "eventId", r.eventId);
  if (IsResult(r.kind)) {
    Put(line, "date", r.date);
    Put(line, "time", r.time);
    Put(line, "code", r.code);
    Put(line, "number", r.number);
  } else {
    Put(line, "text", r.text);
  }
  // Long messages are cut to kReturnLineMax before trailing spaces are trimmed.
  if (line.size() > static_cast<size_t>(kReturnLineMax)) line.resize(kReturnLineMax);
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

ReturnLine ParseReturnLine(const std::string& text) {
  ReturnLine r;
  if (text.empty()) return r;
  r.kind = static_cast<ReturnKind>(text[0]);
  r.lot = Take(text, "lot");
  r.eventId = Take(text, "eventId");
  if (IsResult(r.kind)) {
    r.date = Take(text, "date");
    r.time = Take(text, "time");
    r.code = Take(text, "code");
    r.number = Take(text, "number");
  } else {
    r.text = Take(text, "text");
  }
  return r;
}

ReturnLine MessageLine(ReturnKind kind, const std::string& lot, const std::string& eventId,
                       int code, const std::string& message) {
  char head[16];
  // code % 1000 keeps three digits; for example, 7 gives "007  " and 1234 gives "234  ".
  std::snprintf(head, sizeof head, "%03d  ", code % 1000);
  ReturnLine r;
  r.kind = kind;
  r.lot = lot;
  r.eventId = eventId;
  r.text = head + message;
  return r;
}

}  // namespace tv::ws
