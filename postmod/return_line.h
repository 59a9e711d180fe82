#pragma once
// The lines of the return file E04 that the module writes after a send or a
// query, one per lot result, event result or message. The columns are
// declared once in kReturnColumns and serve the writer and the reader.
#include <string>
#include <vector>

namespace tv::ws {

enum class ReturnKind : char {
  Lot = '0',           // result of a lot: protocol
  Event = '1',         // result of an event: receipt
  General = '2',       // a message about the whole run
  LotMessage = '3',    // a message about a lot
  EventMessage = '4',  // a message about an event
};

struct ReturnColumn {
  const char* name;
  int start;  // position from 0
  int width;  // 0: to the end of the line
};

// kind 0, lot 1-10, event Id 11-70, then for result lines date 71-80, time
// 81-92, code 93-96 and protocol or receipt 101-140; for message lines the
// text from 75 on.
extern const std::vector<ReturnColumn> kReturnColumns;

constexpr int kReturnLineMax = 500;
constexpr int kMessageTextStart = 75;

struct ReturnLine {
  ReturnKind kind = ReturnKind::General;
  std::string lot;      // the lot number of the run ("1", "2" ...)
  std::string eventId;  // for event results and messages
  std::string date;     // DD/MM/YYYY
  std::string time;     // HH:MM:SS
  std::string code;     // return code
  std::string number;   // protocol of a lot, receipt of an event
  std::string text;     // messages: a three-character code, two spaces, the message
};

// The line without its line end, at most kReturnLineMax characters.
std::string FormatReturnLine(const ReturnLine& line);
// Reads a line; trailing spaces of each column are removed. A line too
// short for its columns leaves them empty.
ReturnLine ParseReturnLine(const std::string& text);

// A message line: "%03d  %s" with the code and the message.
ReturnLine MessageLine(ReturnKind kind, const std::string& lot, const std::string& eventId,
                       int code, const std::string& message);

}  // namespace tv::ws
