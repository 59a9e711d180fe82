#include "print/printer_select.h"

#include "admin/config_file.h"
#include "platform/gdi/printer_driver.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/requests.h"
#include "store/output_path.h"

namespace tv {
namespace {

constexpr int kPrinterList = 100;
constexpr size_t kMaxPrinterName = 100;  // characters

void SayNoDefaultPrinter(ui::Window* owner, const char* caption) {
  ui::MessageBox(owner, "Erro ao ler a impressora padrão.", caption, ui::kIconError);
}

// Writes the printer mode field; best effort, printing goes on regardless.
void StorePrinterMode(const std::string& field) {
  WriteConfigBytes(ConfigFieldOffset(kCfgPrinterMode), field);
}

int EffectiveMode(int paperWidth, PrinterPurpose purpose) {
  int mode = paperWidth == gdi::kPaperAsk ? 1 : ReadPrinterMode();
  if (purpose == PrinterPurpose::DefaultPrinter) mode = mode <= 1 ? 0 : 2;
  return mode;
}

// The printer's name by mode; empty after the reason was shown or a cancel.
std::string PrinterName(ui::Window* owner, int mode, PrinterPurpose purpose) {
  gdi::PrinterDriver& driver = gdi::CurrentPrinterDriver();
  if (mode == 0 || mode == 2) {
    std::optional<std::string> name = driver.DefaultPrinter();
    if (!name) SayNoDefaultPrinter(owner, mode == 0 ? "ReadPrinter2" : "GetProfileString");
    return name.value_or("");
  }
  if (mode == 3) return ChoosePrinterFromList(owner);
  ui::PrinterRequest request{owner, driver.DefaultPrinter().value_or(""), driver.Printers()};
  // While the dialog is open the stored mode is its "w11" one, left behind
  // by a run that ends inside the dialog; afterwards the stored field is put
  // back as it was (a paper that always asks must not change the setting).
  std::optional<std::string> stored = ReadConfigBytes(ConfigFieldOffset(kCfgPrinterMode), 1);
  if (purpose == PrinterPurpose::Printing && stored) StorePrinterMode(std::to_string(mode + 2));
  std::optional<std::string> chosen = ui::ChoosePrinter(request);
  if (purpose == PrinterPurpose::Printing && stored) StorePrinterMode(*stored);
  return chosen.value_or("");
}

}  // namespace

std::string ChoosePrinterFromList(ui::Window* owner) {
  gdi::PrinterDriver& driver = gdi::CurrentPrinterDriver();
  std::vector<std::string> printers = driver.Printers();
  std::string defaultName = driver.DefaultPrinter().value_or("");
  std::string chosen;
  ui::DialogBox("BOXPRIDLG", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      for (const std::string& p : printers) ui::AddItem(d, kPrinterList, p);
      ui::SetCurrentItem(d, kPrinterList, 0);
      int index = ui::FindItemExact(d, kPrinterList, defaultName);
      if (index >= 0) ui::SetCurrentItem(d, kPrinterList, index);
      return true;
    }
    if (e.message == ui::Message::Command && e.id == 1 && e.notify == ui::Notify::Clicked) {
      chosen = ui::GetText(d, kPrinterList, kMaxPrinterName);
      d.End(1);
      return true;
    }
    return false;
  });
  return chosen;
}

bool ReadPrinter2(ui::Window* owner, PrintContext& ctx, const std::string& documentName,
                  const std::string& pdfName, int paperWidth, int paperHeight,
                  PrinterPurpose purpose) {
  int mode = EffectiveMode(paperWidth, purpose);
  std::string name = PrinterName(owner, mode, purpose);
  if (name.empty()) return false;

  gdi::PrintTarget target{name, documentName, gdi::ChoosePaper(paperWidth, paperHeight), ""};
  if (name == gdi::kPdfPrinter) {
    // Asking for the default printer only measures the page: nothing is written.
    target.pdfPath = pdfName;
    if (purpose == PrinterPurpose::Printing && !GetFileName(owner, 0, target.pdfPath, pdfName))
      return false;
  }
  ctx.surface = gdi::CurrentPrinterDriver().Open(target);
  if (!ctx.surface) {
    ui::MessageBox(owner, "Erro ao criar a impressora especificada.", "ReadPrinter2",
                   ui::kIconError);
    return false;
  }
  ctx.printer = name;
  ctx.pdfPath = target.pdfPath;
  return true;
}

}  // namespace tv
