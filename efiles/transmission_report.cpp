/*
 * Runs the BOX417REL dialog over the transmission register of a year for the selected employer.
 * Report keeps the year's whole register and, for each list line, the number of its record; Fill
 * rereads the year from the dialog and rebuilds both, and runs again after each change so the two
 * stay in step. Query sends a status query for a chosen lot through SendLots, TypeReceipt writes a
 * typed receipt into field 30 of an environment-9 event, and Print prints the list.
 */
#include "efiles/transmission_report.h"

#include <cstdio>
#include <cstdlib>

#include "efiles/lot_query.h"
#include "efiles/send_lots.h"
#include "efiles/table_event_sources.h"
#include "efiles/transmission_register.h"
#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "postmod/ws_contract.h"
#include "print/report_list.h"
#include "store/data_folder.h"
#include "store/record_file.h"

namespace tv {

namespace {

// Control ids of BOX417REL.
enum : int { kYear = 102, kQuery = 301, kReceipt = 302, kShow = 303, kPrint = 304, kRecords = 400 };
// Control ids of BOX417CAD.
enum : int { kReceiptText = 101, kReceiptEvent = 102 };

// Column titles lined up with the widths TransmissionReportLine pads to.
constexpr char kReportHeading[] =
    "Lote      Tipo   Evento  Envio      Amb Código Protocolo / recibo";

struct Report {
  int year = 0;
  std::vector<std::string> records;  // the whole register of the year
  std::vector<long> shown;           // record number of each list line
};

void Fill(ui::Dialog& d, Report& r, const std::string& employer) {
  // A year that is not a number reads as 0.
  r.year = std::atoi(GetText(d, kYear).c_str());
  r.records = ReadTransmissions(r.year);
  r.shown.clear();
  ClearItems(d, kRecords);
  for (size_t i = 0; i < r.records.size(); ++i) {
    const std::string& record = r.records[i];
    // Skips deleted records (marked in their last byte) and records of other employers; field 1 is
    // compared after its trailing spaces are removed.
    if (record.back() == kDeletedMark || TransmissionField(record, kTrEmployer) != employer)
      continue;
    AddItem(d, kRecords, TransmissionReportLine(record));
    // List line i shows record shown[i].
    r.shown.push_back(static_cast<long>(i));
  }
}

// The record number of the chosen line; -1 after "Nenhum item selecionado.".
long ChosenRecord(ui::Dialog& d, const Report& r) {
  const int line = CurrentItem(d, kRecords);
  // Checks the line against `shown`, so a line without a record is refused too.
  if (line < 0 || static_cast<size_t>(line) >= r.shown.size()) {
    ui::MessageBox(&d, "Nenhum item selecionado.", "eSocial", ui::kIconError);
    return -1;
  }
  return r.shown[line];
}

// BOX417CAD: the receipt of an event recorded in environment 9.
void TypeReceipt(ui::Dialog& d, Report& r, const std::string& employer) {
  const long n = ChosenRecord(d, r);
  if (n < 0) return;
  const std::string& record = r.records[n];
  // Field 3 "1" marks an event line, and field 18 holds the environment.
  if (TransmissionField(record, kTrLineKind) != "1" ||
      TransmissionField(record, kTrEnvironment) != "9") {
    ui::MessageBox(&d, "O recibo só pode ser digitado num evento do ambiente 9 (registro).",
                   "Recibo", ui::kIconError);
    return;
  }
  // Kept so the same line can be chosen again after the list is rebuilt.
  const int line = CurrentItem(d, kRecords);
  ui::DialogBox("BOX417CAD", &d, [&](ui::Dialog& c, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      SetText(
          c, kReceiptEvent,
          TransmissionField(record, kTrEventCode) + "  " + TransmissionField(record, kTrEventId));
      SetText(c, kReceiptText, TransmissionField(record, kTrNumber));
      return true;
    }
    if (e.message != ui::Message::Command || e.id != ui::kIdOk || e.notify != ui::Notify::Clicked)
      return false;
    char field[48];
    // The typed text, in Latin-1, is cut or padded to 40 characters, field 30's width, so the
    // update stays at offsets 293 to 333.
    std::snprintf(field, sizeof field, "%-40.40s",
                  ui::Utf8ToLatin1(GetText(c, kReceiptText, 40)).c_str());
    // The dialog stays open when the update fails; UpdateTransmission has already shown its
    // message.
    if (UpdateTransmission(&c, r.year, n, kTrNumber, field)) c.End(1);
    return true;
  });
  // The list is rebuilt even when the dialog was cancelled.
  Fill(d, r, employer);
  SetCurrentItem(d, kRecords, line);
}

void Query(ui::Dialog& d, Report& r, const Session& s) {
  const long n = ChosenRecord(d, r);
  if (n < 0) return;
  const int line = CurrentItem(d, kRecords);
  const std::string& record = r.records[n];
  // Field 3 "0" marks a lot line; only lots carry a protocol to query.
  if (TransmissionField(record, kTrLineKind) != "0") {
    ui::MessageBox(&d,
                   "A consulta é feita por lote.\n\nSelecione um lote (este arquivo é de evento).",
                   "Consultar", ui::kIconError);
    return;
  }
  const std::string protocol = TransmissionField(record, kTrNumber);
  if (protocol.empty()) {
    ui::MessageBox(&d, "O lote não tem protocolo para consultar.", "Consultar", ui::kIconError);
    return;
  }
  EmployerTables tables;
  if (!ReadEmployerTables(s.selectedRecord, tables)) {
    ui::MessageBox(&d, "O empregador selecionado não foi encontrado.", "eSocial", ui::kIconError);
    return;
  }
  TransmissionRun run;
  run.context.employerCode = tables.employer.code;
  // The environment comes from the lot's record.
  run.context.environment = std::atoi(TransmissionField(record, kTrEnvironment).c_str());
  run.context.year = r.year;
  run.lines = QueryRunLines(r.records, r.year, n);
  run.xmlFolder = XmlFolder(&d, 1, 0, true);
  run.certificate = FindTransmitterCertificate(tables.employer.code, tables.transmitter);
  // Stops without a message of its own when no XML folder is found or the query file cannot be
  // written.
  if (run.xmlFolder.empty() || !WriteLotQuery(&d, run.xmlFolder, protocol)) return;
  SendLots(&d, run, ws::kQueryEsocial);
  // Refilled with the code read from the employer register.
  Fill(d, r, tables.employer.code);
  SetCurrentItem(d, kRecords, line);
}

void Print(ui::Dialog& d) {
  ReportWindow r;
  r.window = &d;
  r.reportId = 417;
  r.title = "Relatório de Transmissões do eSocial";
  r.heading = kReportHeading;
  PrintReportList(&d, r, false);
}

}  // namespace

std::string TransmissionReportLine(const std::string& record) {
  const bool lot = TransmissionField(record, kTrLineKind) == "0";
  char line[160];
  // Columns padded to 10, 7, 8, 11, 4 and 7 characters; a longer value pushes later columns right,
  // and snprintf cuts the whole line at 159 characters.
  std::snprintf(line, sizeof line, "%-10s%-7s%-8s%-11s%-4s%-7s%s",
                TransmissionField(record, kTrLotSequence).c_str(), lot ? "Lote" : "Evento",
                TransmissionField(record, kTrEventCode).c_str(),
                TransmissionField(record, kTrSendDate).c_str(),
                TransmissionField(record, kTrEnvironment).c_str(),
                TransmissionField(record, kTrReturnCode).c_str(),
                TransmissionField(record, kTrNumber).c_str());
  return line;
}

long RunTransmissionReport(ui::Window* owner, Session& s) {
  // Without a selected employer no dialog opens and 0 is returned.
  if (s.selectedEmployer.empty()) {
    ui::MessageBox(owner, "É preciso selecionar um empregador.", "Tirvano", ui::kIconError);
    return 0;
  }
  Report report;
  return ui::DialogBox("BOX417REL", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      SetText(d, kYear, std::to_string(sys::Now().year));
      Fill(d, report, s.selectedEmployer);
      return true;
    }
    // Only button clicks are handled; every other message is left to the dialog.
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    if (e.id == kShow) {
      Fill(d, report, s.selectedEmployer);
      return true;
    }
    if (e.id == kQuery) {
      Query(d, report, s);
      return true;
    }
    if (e.id == kReceipt) {
      TypeReceipt(d, report, s.selectedEmployer);
      return true;
    }
    if (e.id == kPrint) {
      Print(d);
      return true;
    }
    return false;
  });
}

}  // namespace tv
