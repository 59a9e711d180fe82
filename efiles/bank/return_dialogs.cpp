/*
 * Drives the bank return dialogs. BOX430 reads a CNAB 150 return file and lists its credits. It
 * can then reconcile that return against the remittance it answers, or open BOX431 for the DCN
 * return at the same path. ReturnForm keeps the last parsed ReturnFile and whether it parsed.
 * Reconcile needs Read to have succeeded first, because it uses the file's remittance number.
 */
#include "efiles/bank/return_dialogs.h"

#include <cstdio>

#include "efiles/bank/bank_return.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "print/report_list.h"
#include "store/data_folder.h"

namespace tv {
namespace {

enum : int {
  kPath = 117,
  kTotal = 132,
  kCount = 150,
  kPrint = 301,
  kRead = 303,
  kReconcile = 304,
  kDcn = 305,
  kLines = 400,
};

constexpr const char* kCaption = "Retorno";

void ShowLines(ui::Dialog& d, const std::vector<std::string>& lines) {
  ClearItems(d, kLines);
  for (const std::string& l : lines) AddItem(d, kLines, l);
  // The count shown is the number of list lines given.
  SetText(d, kCount, std::to_string(lines.size()));
}

void Print(ui::Dialog& d, int reportId) {
  ReportWindow report;
  report.window = &d;
  report.reportId = reportId;
  report.title = d.caption;
  PrintReportList(&d, report, false);
}

// The folder of a path, "." for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

long RunDcnDialog(ui::Window* owner, const std::string& path) {
  return ui::DialogBox("BOX431", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      std::vector<std::string> lines;
      if (!ReadDcnReturn(path, lines)) {
        ui::MessageBox(&d, "Arquivo não encontrado.", kCaption, ui::kIconError);
        // The dialog is closed with 0 as soon as it opens when the DCN file cannot be read.
        d.End(0);
        return true;
      }
      ShowLines(d, lines);
      return true;
    }
    if (e.message == ui::Message::Command && e.id == kPrint && e.notify == ui::Notify::Clicked) {
      Print(d, 431);
      return true;
    }
    return false;
  });
}

struct ReturnForm {
  ReturnFile file;
  bool read = false;

  void Read(ui::Dialog& d) {
    // The flag and the list are cleared first, so a failed read leaves nothing to reconcile.
    read = false;
    ShowLines(d, {});
    SetText(d, kTotal, "");
    int badLine = 0;
    // The path is read as text of up to 100 characters, and the other handlers read it the same
    // way.
    const std::string path = GetText(d, kPath, 100);
    const ReturnStatus status = ReadReturn150(path, file, badLine);
    if (status == ReturnStatus::NotFound) {
      ui::MessageBox(&d, "Arquivo não encontrado.", kCaption, ui::kIconError);
      return;
    }
    if (status == ReturnStatus::BadLine) {
      char text[96];
      std::snprintf(text, sizeof text, "Este arquivo não está no formato CNAB%s - Linha %d.",
                    "150", badLine);
      ui::MessageBox(&d, text, kCaption, ui::kIconError);
      return;
    }
    std::vector<std::string> lines;
    for (const ReturnCreditLine& c : file.credits) lines.push_back(ReturnListLine(c));
    ShowLines(d, lines);
    SetText(d, kTotal, CentsText(file.total));
    d.caption = "Retorno CNAB 150";
    read = true;
  }

  void Reconcile(ui::Dialog& d) {
    if (!read) {
      ui::MessageBox(&d, "Leia primeiro o arquivo de retorno.", kCaption, ui::kIconError);
      return;
    }
    const std::string path = GetText(d, kPath, 100);
    RemittanceContents sent;
    // The remittance is looked for first beside the return file, then in the output folder.
    if (!FindRemittance(FolderOf(path), file.number, sent) &&
        !FindRemittance(OutputFolder(), file.number, sent)) {
      ui::MessageBox(&d, "Remessa " + std::to_string(file.number) + " não encontrada.", kCaption,
                     ui::kIconError);
      return;
    }
    // The list's columns change for the reconciliation. After that the list holds reconciliation
    // lines rather than return lines.
    SetColumns(d, kLines, {{"Trabalhador", 10}, {"Nome", 31}, {"Valor", 16}, {"Situação", 50}});
    ShowLines(d, ReconciliationLines(sent, file));
    d.caption = "Conferência da remessa " + std::to_string(file.number);
  }
};

}  // namespace

long RunReturnDialog(ui::Window* owner, Session&) {
  ReturnForm form;
  return ui::DialogBox("BOX430", owner, [&](ui::Dialog& d, const ui::Event& e) {
    // Only button clicks are handled; every other event is left to the default handling.
    if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
    switch (e.id) {
      case kRead: form.Read(d); return true;
      case kReconcile: form.Reconcile(d); return true;
      case kDcn: RunDcnDialog(&d, GetText(d, kPath, 100)); return true;
      case kPrint: Print(d, 430); return true;
      default: return false;
    }
  });
}

}  // namespace tv
