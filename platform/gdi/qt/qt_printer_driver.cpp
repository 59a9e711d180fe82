// The system's printers through Qt Print Support: CUPS printers by name and
// the built-in "PDF" printer writing a file at 600 dots per inch with no
// unprintable margin. Printing needs a QGuiApplication for its fonts; when
// the program runs without windows one is made on the offscreen platform.
#include <unistd.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>

#include "platform/gdi/printer_driver.h"
#include "platform/gdi/qt/painter_surface.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"

namespace tv::gdi {
namespace {

using qt::FromQ;
using qt::ToQ;

constexpr int kPdfDpi = 600;

void EnsureGuiApplication() {
  if (!QCoreApplication::instance()) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tv0";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
  }
  static bool substitutes = (qt::InstallFontSubstitutes(), true);
  (void)substitutes;
}

// Applies the paper to a layout whose page size is the device's default.
QPageLayout LayoutFor(QPageLayout layout, const PaperChoice& paper) {
  switch (paper.kind) {
    case PaperKind::A4:
      layout.setPageSize(QPageSize(QPageSize::A4));
      break;
    case PaperKind::Letter:
      layout.setPageSize(QPageSize(QPageSize::Letter));
      break;
    case PaperKind::User:
      layout.setPageSize(QPageSize(QSizeF(paper.widthTenths / 10.0, paper.heightTenths / 10.0),
                                   QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
      break;
    case PaperKind::PrinterDefault:
      break;
  }
  if (paper.orientation == Orientation::Portrait) layout.setOrientation(QPageLayout::Portrait);
  if (paper.orientation == Orientation::Landscape) layout.setOrientation(QPageLayout::Landscape);
  return layout;
}

std::unique_ptr<PrintSurface> OpenPdf(const PrintTarget& t) {
  if (t.pdfPath.empty()) return nullptr;
  std::string temp = t.pdfPath + ".part";
  auto writer = std::make_unique<QPdfWriter>(ToQ(temp));
  writer->setResolution(kPdfDpi);
  writer->setCreator(QStringLiteral("Tirvano"));
  writer->setTitle(ToQ(t.documentName));
  QPageLayout base(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  writer->setPageLayout(LayoutFor(base, t.paper));
  return std::make_unique<PainterSurface>(std::move(writer), t.pdfPath, temp);
}

std::unique_ptr<PrintSurface> OpenCups(const PrintTarget& t) {
  QPrinterInfo info = QPrinterInfo::printerInfo(ToQ(t.printer));
  if (info.isNull()) return nullptr;
  auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  if (!printer->isValid()) return nullptr;
  printer->setDocName(ToQ(t.documentName));
  printer->setPageLayout(LayoutFor(printer->pageLayout(), t.paper));
  return std::make_unique<PainterSurface>(std::move(printer), "", "");
}

class QtPrinterDriver : public PrinterDriver {
 public:
  std::vector<std::string> Printers() override {
    EnsureGuiApplication();
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(FromQ(n));
    names.push_back(kPdfPrinter);
    return names;
  }

  std::optional<std::string> DefaultPrinter() override {
    EnsureGuiApplication();
    QString name = QPrinterInfo::defaultPrinterName();
    // No CUPS, or no printer chosen as the default: the built-in printer,
    // which is always there, is the default.
    if (name.isEmpty()) return std::string(kPdfPrinter);
    return FromQ(name);
  }

  std::unique_ptr<PrintSurface> Open(const PrintTarget& t) override {
    EnsureGuiApplication();
    return t.printer == kPdfPrinter ? OpenPdf(t) : OpenCups(t);
  }
};

}  // namespace

std::unique_ptr<PrinterDriver> MakeSystemPrinterDriver() {
  return std::make_unique<QtPrinterDriver>();
}

}  // namespace tv::gdi
