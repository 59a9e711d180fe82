/*
 * Sends a run's lot files through the web-service module, or in environment 9 only records them,
 * and then opens a result window. That window reads the module's return file and writes the
 * answers into the transmission register through RegisterReturns. It then lists them through
 * ResultLines. Both parse the same return lines, which are cut, cleaned and matched to the run's
 * lines by lot and event id, ignoring case. RegisterReturns appends new lots, stores the register
 * year and record number back into `run.lines`, and updates the lines that already have a record.
 */
#include "efiles/send_lots.h"

#include <cstdio>
#include <fstream>
#include <optional>

#include "admin/counters.h"
#include "efiles/transmission_register.h"
#include "efiles/ws_module.h"
#include "efiles/xml_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "postmod/return_line.h"
#include "postmod/ws_contract.h"
#include "store/data_folder.h"
#include "store/output_path.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Control ids of the result dialog: the list of messages and the button that saves them to a file.
enum : int { kResultList = 400, kWriteFile = 313 };
// Each return line is cut to this many bytes, once when read from the file and again before
// cleaning.
constexpr size_t kReturnLineMaxRead = 500;

using ws::ReturnKind;
using ws::ReturnLine;

// Case is ignored by comparing the UTF-8 upper-case forms, so "abc" and "ABC" name the same lot or
// event.
bool SameText(const std::string& a, const std::string& b) {
  return ui::Utf8Upper(a) == ui::Utf8Upper(b);
}

// A return line's text made safe to show: invalid UTF-8 and control
// characters become spaces.
std::string Cleaned(const std::string& line) {
  std::vector<char32_t> cps = ui::Utf8Decode(line.substr(0, kReturnLineMaxRead));
  for (char32_t& c : cps)
    if (c < 0x20 || c == 0x7F || c == 0xFFFD) c = ' ';
  return ui::Utf8Encode(cps);
}

// Gives one parsed return per input line, in the same order, each cleaned first.
std::vector<ReturnLine> Parsed(const std::vector<std::string>& lines) {
  std::vector<ReturnLine> out;
  for (const std::string& l : lines) out.push_back(ws::ParseReturnLine(Cleaned(l)));
  return out;
}

// Returns a copy of the first return of the kind whose lot and event id match. A lot's own result
// is looked up with the id "".
std::optional<ReturnLine> FindResult(const std::vector<ReturnLine>& returns, ReturnKind kind,
                                     const std::string& lot, const std::string& id) {
  for (const ReturnLine& r : returns)
    if (r.kind == kind && SameText(r.lot, lot) && SameText(r.eventId, id)) return r;
  return std::nullopt;
}

// A line with kind "0" is a lot. The lines after it, up to the next lot line, are that lot's
// events.
bool IsLotLine(const std::string& line) { return RunColumnValue(line, "lineKind") == "0"; }
// The lot key is at most 10 characters. It is used both to match returns and to name the lot in
// the list.
std::string LotOf(const std::string& line) { return RunColumnValue(line, "lot").substr(0, 10); }

std::string Latin1(const std::string& s) { return ui::Utf8ToLatin1(s); }

// Gives the event cut or padded to 7 characters, then the name in a 41-character column, then the
// text.
std::string ListLine(const std::string& event, const std::string& name, const std::string& text) {
  char head[64];
  std::snprintf(head, sizeof head, "%-7.7s", event.c_str());
  return head + ui::LeftIn(name, 41) + text;
}

// A lot of a new transmission and its events.
bool AppendLot(ui::Window* owner, TransmissionRun& run, const std::vector<ReturnLine>& returns,
               size_t lotIndex, size_t end) {
  // In environment 9 nothing was sent, so the lot and its events are recorded without needing an
  // accepted return.
  const bool registration = run.context.environment == 9;
  const std::string lot = LotOf(run.lines[lotIndex]);
  const auto lotResult = FindResult(returns, ReturnKind::Lot, lot, "");
  // The lot counts as accepted only when its return carries a number. Returning true without
  // writing is not a failure: the lines keep their negative record.
  const bool accepted = registration || (lotResult && !lotResult->number.empty());
  if (!accepted) return true;
  bool anyAccepted = registration;
  // The loop stops at the first event that was accepted or that has no result yet. One such event
  // is enough to record the whole lot.
  for (size_t i = lotIndex + 1; i < end && !anyAccepted; ++i) {
    auto r = FindResult(returns, ReturnKind::Event, lot, RunColumnValue(run.lines[i], "eventId"));
    // An event without its result yet (the lot still being processed) is
    // not refused: the query brings its receipt later.
    anyAccepted = !r || !r->number.empty();
  }
  if (!anyAccepted) return true;
  // One sequence number is shared by the lot record and all its event records. A negative counter
  // means it could not be taken, and that is the only early failure.
  const long sequence = NextCounter("", "69", 9);
  if (sequence < 0) return false;
  const std::string seq = std::to_string(sequence);
  std::vector<std::string> records;
  for (size_t i = lotIndex; i < end; ++i) {
    const bool isLot = i == lotIndex;
    auto r = FindResult(returns, isLot ? ReturnKind::Lot : ReturnKind::Event, lot,
                        isLot ? "" : RunColumnValue(run.lines[i], "eventId"));
    // Lines without a return are written with the empty fields of a default ReturnLine.
    const ReturnLine none;
    const ReturnLine& v = r ? *r : none;
    records.push_back(NewTransmissionRecord(run.lines[i], seq, Latin1(v.date), Latin1(v.time),
                                            Latin1(v.code), Latin1(v.number)));
  }
  // AppendTransmissions reports the first new record, and the records follow in order. For
  // example, with first 120 and the lot at index 3, the event at index 5 gets 122.
  long first = -1;
  if (!AppendTransmissions(owner, run.context.year, records, first)) return false;
  for (size_t i = lotIndex; i < end; ++i) {
    // The register year is kept so that later calls to UpdateLine open that year's register.
    SetRunColumn(run.lines[i], "registerYear", std::to_string(run.context.year));
    SetRunColumn(run.lines[i], "record", std::to_string(first + static_cast<long>(i - lotIndex)));
  }
  return true;
}

// A line that has its register record: the return written over the old one
// when it changed.
bool UpdateLine(ui::Window* owner, const std::string& line,
                const std::vector<ReturnLine>& returns) {
  const int year = std::atoi(RunColumnValue(line, "registerYear").c_str());
  const long n = std::atol(RunColumnValue(line, "record").c_str());
  const bool isLot = IsLotLine(line);
  auto r = FindResult(returns, isLot ? ReturnKind::Lot : ReturnKind::Event, LotOf(line),
                      isLot ? "" : RunColumnValue(line, "eventId"));
  // A line with no matching return keeps its record as it is.
  if (!r) return true;
  const std::vector<std::string> records = ReadTransmissions(year);
  // A record number outside the register read for that year leaves the line unchanged.
  if (n < 0 || static_cast<size_t>(n) >= records.size()) return true;
  const std::string& old = records[n];
  char fields[128];
  if (isLot) {
    // A lot record is rewritten only when its return code changed. The fields are date 10, time 12
    // and code 10 characters.
    if (TransmissionField(old, kTrReturnCode) == r->code) return true;
    std::snprintf(fields, sizeof fields, "%-10.10s%-12.12s%-10.10s", Latin1(r->date).c_str(),
                  Latin1(r->time).c_str(), Latin1(r->code).c_str());
  } else {
    // An event record is rewritten when its code or its number changed. The number takes 40
    // characters after a 21-character code.
    if (TransmissionField(old, kTrReturnCode) == r->code &&
        TransmissionField(old, kTrNumber) == r->number)
      return true;
    std::snprintf(fields, sizeof fields, "%-10.10s%-12.12s%-21.21s%-40.40s",
                  Latin1(r->date).c_str(), Latin1(r->time).c_str(), Latin1(r->code).c_str(),
                  Latin1(r->number).c_str());
  }
  // The padded fields are written over the record, starting at the return date field.
  return UpdateTransmission(owner, year, n, kTrReturnDate, fields);
}

// Reads the module's return file, dropping a trailing CR so CRLF files give clean lines, and then
// deletes the file. A missing file gives an empty list.
std::vector<std::string> TakeReturnLines() {
  std::vector<std::string> lines;
  const std::string path = ws::ExchangeFile("", ws::kReturnFile);
  {
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line.substr(0, kReturnLineMaxRead));
    }
  }
  std::remove(path.c_str());
  return lines;
}

void WriteResultFile(ui::Window* owner, const std::vector<std::string>& shown) {
  std::string path;
  // A cancelled dialog or an empty name writes nothing.
  if (!GetFileName(owner, 0, path, "RetornoTransmissao.txt") || path.empty()) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& l : shown) out << l << "\r\n";
  // Closing before the stream test means a failed write or a failed close both show the error.
  out.close();
  if (!out) {
    ui::MessageBox(owner, "Erro ao gravar o arquivo " + path + ".", "eSocial", ui::kIconError);
    return;
  }
  ui::MessageBox(owner, "Arquivo gravado:\n\n" + path, "eSocial", ui::kIconInformation);
}

void ShowResult(ui::Window* owner, TransmissionRun& run, int moduleResult) {
  const std::vector<std::string> returns = TakeReturnLines();
  std::vector<std::string> shown;
  // At Init the register is written first and the list is built afterwards. `shown` is kept so
  // that the write button saves exactly the listed lines.
  ui::DialogBox("BOX416RET", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      RegisterReturns(&d, run, returns);
      shown = ResultLines(run, returns);
      for (const std::string& l : shown) AddItem(d, kResultList, l);
      if (moduleResult == ws::kExitFailure)
        ShowWsMessage(&d, 0);
      else
        TakeWsMessage();  // a success needs no word
      return true;
    }
    if (e.message == ui::Message::Command && e.id == kWriteFile &&
        e.notify == ui::Notify::Clicked) {
      WriteResultFile(&d, shown);
      return true;
    }
    return false;
  });
}

}  // namespace

// Returns false as soon as one register write fails. The lines already handled keep what was
// written.
bool RegisterReturns(ui::Window* owner, TransmissionRun& run,
                     const std::vector<std::string>& returnLines) {
  const std::vector<ReturnLine> returns = Parsed(returnLines);
  for (size_t i = 0; i < run.lines.size(); ++i) {
    const std::string& line = run.lines[i];
    // Lines with a record of 0 or more are already in the register and are only updated. Lines
    // without one are handled as part of their lot.
    if (std::atol(RunColumnValue(line, "record").c_str()) >= 0) {
      if (!UpdateLine(owner, line, returns)) return false;
      continue;
    }
    if (!IsLotLine(line)) continue;
    size_t end = i + 1;
    while (end < run.lines.size() && !IsLotLine(run.lines[end])) ++end;
    if (!AppendLot(owner, run, returns, i, end)) return false;
  }
  return true;
}

std::vector<std::string> ResultLines(const TransmissionRun& run,
                                     const std::vector<std::string>& returnLines) {
  const std::vector<ReturnLine> returns = Parsed(returnLines);
  std::vector<std::string> shown;
  // In environment 9 the list opens with a line saying nothing was transmitted.
  if (run.context.environment == 9)
    shown.push_back(ListLine("", "", "000  Registro (sem transmissão)"));
  for (const ReturnLine& r : returns)
    if (r.kind == ReturnKind::General) shown.push_back(ListLine("", "", r.text));
  for (const std::string& line : run.lines) {
    const bool isLot = IsLotLine(line);
    const std::string code = isLot ? "Lote" : RunColumnValue(line, "eventCode");
    const std::string name = isLot ? "Lote " + LotOf(line) : RunColumnValue(line, "item");
    const std::string id = isLot ? "" : RunColumnValue(line, "eventId");
    // Only messages of the line's own lot and event id are listed under its event code and name. A
    // lot line matches with the id "".
    for (const ReturnLine& r : returns)
      if (r.kind == (isLot ? ReturnKind::LotMessage : ReturnKind::EventMessage) &&
          SameText(r.lot, LotOf(line)) && SameText(r.eventId, id))
        shown.push_back(ListLine(code, name, r.text));
  }
  // The returns of the kinds from General onward close the list.
  for (const ReturnLine& r : returns)
    if (r.kind >= ReturnKind::General) shown.push_back(ListLine("", "", r.text));
  return shown;
}

void SendLots(ui::Window* owner, TransmissionRun& run, int operation) {
  if (run.context.environment == 9) {
    // Confirmation is asked with No as the default. Declining empties the run's XML folder and
    // returns without a result window.
    if (ui::MessageBox(owner,
                       "O ambiente 9 (registro) não envia dados.\n\nÉ usado para gravar um envio "
                       "permitindo colar o recibo.\n\nConfirma o ambiente 9?",
                       "eSocial",
                       ui::kMbYesNo | ui::kIconQuestion | ui::kDefButton2) != ui::kAnswerYes) {
      EmptyXmlFolder(run.xmlFolder);
      return;
    }
    // The result window opens directly as a success, with no module run. The lots are then
    // recorded from the run's lines alone.
    ShowResult(owner, run, ws::kExitSuccess);
    return;
  }
  const std::string commandLine =
      ws::BuildCommandLine(operation, '2',
                           {{"ctr", std::to_string(operation)},
                            {"tpAmb", std::to_string(run.context.environment)},
                            {"Dir1", run.xmlFolder},
                            {"CertN", run.certificate.name},
                            {"CertP", run.certificate.password},
                            {"Prot", ws::kProtValue}});
  // A module that is not installed opens no result window. Any other exit code opens the window,
  // and a failure also shows the module's message.
  const int result = RunWsModule(owner, commandLine, 1);
  if (result == ws::kExitNotInstalled) return;
  ShowResult(owner, run, result);
}

}  // namespace tv
