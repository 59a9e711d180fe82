// Every dialog template known to the program builds into real widgets with
// a widget of the right kind for each control, inside the dialog, and no two
// visible controls on top of each other nor sharing an accelerator key.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/qt/dialog_window.h"
#include "platform/ui/dialog_template.h"
#include "resources/resources.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

const char* WidgetClass(const ui::Control& c) {
  switch (c.kind) {
    case ui::ControlKind::Edit:
      return c.HasFlag(ui::kMultiLine) ? "QPlainTextEdit" : "QLineEdit";
    case ui::ControlKind::Static:
      return "QLabel";
    case ui::ControlKind::Button:
      return "QPushButton";
    case ui::ControlKind::Check:
      return "QCheckBox";
    case ui::ControlKind::Radio:
      return "QRadioButton";
    case ui::ControlKind::Combo:
      return "QComboBox";
    case ui::ControlKind::List:  // a list with columns is a table
      return c.columns.empty() ? "QListWidget" : "QTreeWidget";
    case ui::ControlKind::Group:
      return "QGroupBox";
    case ui::ControlKind::Picture:
      return "QLabel";
    case ui::ControlKind::UpDown:
      return "QWidget";
  }
  return "QWidget";
}

// An up-down may sit on the edge of its buddy, the edit just before it.
bool IsBuddyPair(const std::vector<ui::Control>& all, size_t a, size_t b) {
  return b == a + 1 && all[b].kind == ui::ControlKind::UpDown &&
         all[a].kind == ui::ControlKind::Edit;
}

std::vector<std::string> LayoutFaults(ui::Dialog& d, qt::DialogWindow& w) {
  std::vector<std::string> faults;
  const std::vector<ui::Control>& all = d.Controls();
  auto name = [&](size_t i) {
    return "control " + std::to_string(all[i].id) + " (#" + std::to_string(i) + ")";
  };
  for (size_t i = 0; i < all.size(); ++i) {
    QWidget* widget = w.WidgetAt(static_cast<int>(i));
    if (!widget || widget->parentWidget() != &w || !widget->inherits(WidgetClass(all[i]))) {
      faults.push_back(name(i) + " has no " + WidgetClass(all[i]));
      continue;
    }
    // Hidden controls may carry data only (zero-sized edits of record fields).
    if (all[i].HasFlag(ui::kHidden)) continue;
    if (!w.rect().contains(widget->geometry()) || widget->geometry().isEmpty())
      faults.push_back(name(i) + " lies outside the dialog");
    // A label shows its whole text: it fits in its width, or wraps into its height.
    // A table shows every heading whole, the last one too: no column is
    // pushed out of sight.
    if (auto* table = qobject_cast<QTreeWidget*>(widget)) {
      const QFontMetrics headingFm(table->header()->font());
      // The room beside a vertical scroll bar, which a long list shows.
      const int room =
          table->width() - 2 * table->frameWidth() - table->verticalScrollBar()->sizeHint().width();
      int start = 0;
      for (int k = 0; k < table->columnCount(); ++k) {
        const QString heading = table->headerItem()->text(k);
        const int needed = headingFm.horizontalAdvance(heading);
        if (table->header()->sectionSize(k) < needed || start + needed > room)
          faults.push_back(name(i) + " cuts the column \"" + heading.toStdString() + "\"");
        start += table->header()->sectionSize(k);
      }
    }
    auto* label = qobject_cast<QLabel*>(widget);
    if (label && all[i].kind == ui::ControlKind::Static && !label->text().isEmpty() &&
        label->heightForWidth(label->width()) > label->height())
      faults.push_back(name(i) + " cuts its text \"" + label->text().toStdString() + "\"");
    // A label's text keeps a gap before the box it names, just after it on its line.
    if (label && all[i].kind == ui::ControlKind::Static && !label->text().isEmpty() &&
        i + 1 < all.size() && !all[i + 1].HasFlag(ui::kHidden)) {
      QWidget* box = w.WidgetAt(static_cast<int>(i + 1));
      const QRect r = label->geometry();
      const int textEnd =
          all[i].HasFlag(ui::kRight)
              ? r.right() + 1
              : std::min(r.right() + 1, r.left() + label->fontMetrics().horizontalAdvance(
                                                       label->text().remove(QLatin1Char('&'))));
      if (box && box->geometry().left() >= r.left() && box->geometry().top() <= r.bottom() &&
          box->geometry().bottom() >= r.top() && box->geometry().left() - textEnd < 3)
        faults.push_back(name(i) + " touches " + name(i + 1));
    }
  }
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b) {
      if (all[a].kind == ui::ControlKind::Group || all[b].kind == ui::ControlKind::Group) continue;
      if (all[a].HasFlag(ui::kHidden) || all[b].HasFlag(ui::kHidden) || IsBuddyPair(all, a, b))
        continue;
      QWidget* wa = w.WidgetAt(static_cast<int>(a));
      QWidget* wb = w.WidgetAt(static_cast<int>(b));
      if (wa && wb && wa->geometry().intersects(wb->geometry()))
        faults.push_back(name(a) + " overlaps " + name(b));
    }
  return faults;
}

// The accelerator letter of a text ("&Salvar": s), 0 when it has none.
char AcceleratorOf(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&')
      return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
    ++i;
  }
  return 0;
}

// Two controls that can be on screen together may not share an accelerator.
// Two controls hidden in the template may belong to different groups of
// fields, which are never shown together; a hidden control shows up beside
// those that are always there.
std::vector<std::string> AcceleratorClashes(const ui::DialogTemplate& tpl) {
  std::vector<std::string> clashes;
  const std::vector<ui::ControlTemplate>& all = tpl.controls;
  for (size_t a = 0; a < all.size(); ++a)
    for (size_t b = a + 1; b < all.size(); ++b) {
      const char key = AcceleratorOf(all[a].text);
      if (key == 0 || key != AcceleratorOf(all[b].text)) continue;
      if ((all[a].style & ui::kHidden) && (all[b].style & ui::kHidden)) continue;
      clashes.push_back("\"" + all[a].text + "\" and \"" + all[b].text + "\" share Alt+" + key);
    }
  return clashes;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const std::string& l : lines) out << "\n  " << l;
  return out.str();
}

// Templates of every control kind, beside the program's own.
const char* const kSamples[] = {
    R"(DIALOG TQLAYOUT1 "Cadastro" 0 0 260 150
FONT 8 "MS Shell Dlg"
GROUPBOX -1 "Dados" 5 5 250 60
LTEXT -1 "&Nome:" 12 18 40 8
EDIT 100 "" 55 16 120 12 LIMIT=40
LTEXT -1 "&Tipo:" 12 34 40 8
COMBO 101 "" 55 32 80 60 DROPLIST
EDIT 102 "" 150 32 20 12 NUMBER LIMIT=2
UPDOWN 302 "" 170 32 10 12 BUDDY
RADIO 110 "&Mensal" 12 48 50 10 GROUP
RADIO 111 "&Semanal" 65 48 50 10
CHECKBOX 120 "&Ativo" 190 16 50 10
LISTBOX 400 "" 5 70 250 50 FIXED MULTISEL
EDIT 130 "" 5 70 250 50 MULTILINE HIDDEN
PICTURE 140 "" 200 30 30 30 BORDER
DEFPUSHBUTTON 1 "&Gravar" 150 128 50 14
PUSHBUTTON 2 "&Fechar" 205 128 50 14
END
)",
};

class DialogLayoutTest : public QtTest {};

TEST_F(DialogLayoutTest, EveryRegisteredTemplateBuildsWithoutMissingOrOverlappingControls) {
  resources::RegisterDialogs();
  for (const char* text : kSamples) AddTemplate(text);
  std::vector<std::string> names = ui::TemplateNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const ui::DialogTemplate* tpl = ui::FindTemplate(name);
    ASSERT_NE(tpl, nullptr) << "template does not parse";
    ui::Dialog d(*tpl, nullptr, nullptr, 0);
    qt::DialogWindow w(d, nullptr, {});
    std::vector<std::string> faults = LayoutFaults(d, w);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
  }
}

TEST_F(DialogLayoutTest, NoTwoControlsOfADialogShareAnAcceleratorKey) {
  resources::RegisterDialogs();
  for (const std::string& name : ui::TemplateNames()) {
    std::vector<std::string> clashes = AcceleratorClashes(*ui::FindTemplate(name));
    EXPECT_TRUE(clashes.empty()) << name << Joined(clashes);
  }
  const ui::DialogTemplate& clash = MakeDialog(R"(DIALOG T4 "x" 0 0 200 60
RADIO 421 "&Proventos" 5 5 50 10 GROUP
RADIO 422 "De&scontos" 60 5 50 10
LTEXT -1 "&Nome:" 5 20 40 8 HIDDEN
LTEXT -1 "&Número:" 50 20 40 8 HIDDEN
DEFPUSHBUTTON 300 "&Salvar" 90 40 50 14
END
)")
                                        .Template();
  EXPECT_EQ(Joined(AcceleratorClashes(clash)),
            Joined({"\"De&scontos\" and \"&Salvar\" share Alt+s"}));
}

TEST_F(DialogLayoutTest, FaultyLayoutsAreReported) {
  struct Case {
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"DIALOG T1 \"x\" 0 0 100 50\nEDIT 100 \"\" 5 5 60 12\nEDIT 101 \"\" 40 10 50 12\nEND\n",
       "control 100 (#0) overlaps control 101 (#1)"},
      {"DIALOG T2 \"x\" 0 0 100 50\nPUSHBUTTON 1 \"OK\" 80 40 50 14\nEND\n",
       "control 1 (#0) lies outside the dialog"},
      {"DIALOG T3 \"x\" 0 0 100 50\nLTEXT -1 \"Salário mínimo R$:\" 5 5 40 8\nEND\n",
       "control -1 (#0) cuts its text \"Salário mínimo R$:\""},
      {"DIALOG T5 \"x\" 0 0 170 80\nLISTBOX 400 \"\" 5 5 160 60 FIXED\nCOLUMN 400 \"Código\" 11\n"
       "COLUMN 400 \"Nome\" 30\nCOLUMN 400 \"Salário novo\" 15\nEND\n",
       "control 400 (#0) cuts the column \"Salário novo\""},
  };
  for (const Case& c : cases) {
    ui::Dialog& d = MakeDialog(c.text);
    qt::DialogWindow w(d, nullptr, {});
    std::vector<std::string> faults = LayoutFaults(d, w);
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_EQ(faults[0], c.fault);
  }
}

TEST_F(DialogLayoutTest, DialogUnitsFollowTheDialogFont) {
  ui::Dialog& d = MakeDialog(
      "DIALOG T3 \"x\" 0 0 200 100\nFONT 8 \"MS Shell Dlg\"\nEDIT 100 \"\" 10 20 40 12\n"
      "LISTBOX 400 \"\" 10 40 100 50 FIXED\nEND\n");
  qt::DialogWindow w(d, nullptr, {});
  // MS Shell Dlg 8 is Liberation Sans at 11 pixels: 6 x 13 base units, as
  // Windows gives for its dialog font.
  EXPECT_EQ(QFontInfo(w.DialogFont()).family(), "Liberation Sans");
  EXPECT_EQ(w.Units().baseX, 6);
  EXPECT_EQ(w.Units().baseY, 13);
  EXPECT_EQ(w.size(), QSize(300, 163));
  EXPECT_EQ(w.ControlWidget(100)->geometry(), QRect(15, 33, 60, 19));
  QFontInfo fixed(w.ControlWidget(400)->font());  // "Courier New" 9 pt
  EXPECT_EQ(fixed.family(), "Liberation Mono");
  EXPECT_TRUE(fixed.fixedPitch());
  EXPECT_EQ(fixed.pixelSize(), 12);
}

}  // namespace
}  // namespace tv::test
