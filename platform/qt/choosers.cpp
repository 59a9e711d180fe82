#include "platform/qt/choosers.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace tv::qt {
namespace {

// A font dialog that keeps itself open while the size is out of the range
// the caller allows, as the Windows font dialog does.
class LimitedFontDialog : public QFontDialog {
 public:
  LimitedFontDialog(const QFont& initial, QWidget* parent, int minPoints, int maxPoints)
      : QFontDialog(initial, parent), min_(minPoints), max_(maxPoints) {}

  void done(int result) override {
    int size = currentFont().pointSize();
    if (result == Accepted && ((min_ > 0 && size < min_) || (max_ > 0 && size > max_))) {
      QMessageBox::warning(this, QStringLiteral("Fonte"),
                           QStringLiteral("O tamanho deve estar entre %1 e %2 pontos.")
                               .arg(min_ > 0 ? min_ : 1)
                               .arg(max_ > 0 ? max_ : 999));
      return;
    }
    QFontDialog::done(result);
  }

 private:
  int min_, max_;
};

// The family the system shows for a face the program names ("Courier New"
// is Liberation Mono here), so that the font dialog opens on it.
QString ShownFamily(const std::string& face) { return QFontInfo(QFont(ToQ(face))).family(); }

}  // namespace

QString FilterText(const ui::FileFilter& f) {
  QStringList patterns;
  for (const std::string& p : f.patterns) {
    QString q = ToQ(p);
    if (q == QLatin1String("*.*")) q = QStringLiteral("*");
    patterns << q;
    if (q.toUpper() != q) patterns << q.toUpper();
  }
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  return ToQ(f.label) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<std::string> RunPathChooser(const ui::PathRequest& r, QWidget* parent) {
  QFileDialog dialog(parent, ToQ(r.title));
  if (r.folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  } else {
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QStringList filters;
    for (const ui::FileFilter& f : r.filters) filters << FilterText(f);
    if (!filters.isEmpty()) {
      dialog.setOption(QFileDialog::HideNameFilterDetails);  // the labels show their own patterns
      dialog.setNameFilters(filters);
    }
  }
  if (!r.startPath.empty()) {
    QFileInfo start(ToQ(r.startPath));
    if (start.isDir()) {
      dialog.setDirectory(start.absoluteFilePath());
    } else {
      dialog.setDirectory(start.absolutePath());
      if (!r.folder) dialog.selectFile(start.fileName());
    }
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQ(dialog.selectedFiles().first());
}

std::optional<ui::FontChoice> RunFontChooser(const ui::FontRequest& r, QWidget* parent) {
  QFont initial(ShownFamily(r.initial.face));
  initial.setPointSize(r.initial.points > 0 ? r.initial.points : 10);
  initial.setWeight(static_cast<QFont::Weight>(r.initial.weight > 0 ? r.initial.weight : 400));
  initial.setItalic(r.initial.italic);
  initial.setUnderline(r.initial.underline);
  initial.setStrikeOut(r.initial.strikeOut);
  LimitedFontDialog dialog(initial, parent, r.minPoints, r.maxPoints);
  dialog.setWindowTitle(QStringLiteral("Fonte"));
  // Only fixed-pitch families are offered for the fixed-pitch print font.
  if (r.fixedPitchOnly) dialog.setOption(QFontDialog::MonospacedFonts);
  dialog.setCurrentFont(initial);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QFont f = dialog.selectedFont();
  ui::FontChoice out = r.initial;
  // The stored face keeps its own name when the operator kept its family.
  if (f.family() != ShownFamily(r.initial.face)) out.face = FromQ(f.family());
  out.points = f.pointSize();
  out.weight = static_cast<int>(f.weight());
  out.italic = f.italic();
  out.underline = f.underline();
  out.strikeOut = f.strikeOut();
  out.fixedPitch = QFontInfo(f).fixedPitch();
  return out;
}

// The printers offered are the caller's list, else the system's printers
// and the built-in "PDF" printer.
std::optional<std::string> RunPrinterChooser(const ui::PrinterRequest& r, QWidget* parent) {
  QStringList names;
  for (const std::string& p : r.printers) names << ToQ(p);
  if (names.isEmpty()) names = QPrinterInfo::availablePrinterNames() << QStringLiteral("PDF");
  int current = std::max(0, static_cast<int>(names.indexOf(ToQ(r.initial))));
  bool ok = false;
  QString chosen = QInputDialog::getItem(parent, QStringLiteral("Imprimir"),
                                         QStringLiteral("Impressora:"), names, current, false, &ok);
  if (!ok || chosen.isEmpty()) return std::nullopt;
  return FromQ(chosen);
}

}  // namespace tv::qt
