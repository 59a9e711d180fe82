#include "platform/qt/control_mirror.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

#include "platform/qt/control_widgets.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/table_list.h"

namespace tv::qt {
namespace {

constexpr int kNoLimit = 32767;

bool SameFont(const ui::Font& a, const ui::Font& b) {
  return a.face == b.face && a.points == b.points && a.weight == b.weight &&
         a.fixedPitch == b.fixedPitch;
}

QStringList ToQList(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<int>(items.size()));
  for (const std::string& s : items) out << ToQ(s);
  return out;
}

// A read-only edit (READONLY, or disabled by the dialog) shows its value in
// black on the window's grey, readable and selectable with the mouse; a
// disabled one also leaves the Tab order.
void ShowReadOnly(const ui::Control& c, QWidget* w) {
  const bool readOnly = c.HasFlag(ui::kReadOnly) || !c.enabled;
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(readOnly);
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(readOnly);
  QPalette palette = w->parentWidget() ? w->parentWidget()->palette() : w->palette();
  if (readOnly) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  w->setPalette(palette);
  w->setFocusPolicy(!c.enabled || c.HasFlag(ui::kNoTab) ? Qt::ClickFocus : Qt::StrongFocus);
}

void ApplyEdit(const ui::Control& c, QWidget* w) {
  ShowReadOnly(c, w);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setMaxLength(c.limit > 0 ? c.limit : kNoLimit);
    QString text = ToQ(c.text);
    if (e->text() != text) {
      int cursor = e->cursorPosition();
      e->setText(text);
      e->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    }
    if (c.allSelected) e->selectAll();
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    QString text = ModelToEditText(c.text);
    if (m->toPlainText() != text) m->setPlainText(text);
  }
}

// The drop-down of a combo is as wide as its longest item, with room for
// the frame and the scroll bar.
void FitDropDown(QComboBox* combo) {
  QAbstractItemView* v = combo->view();
  const int scroll = v->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v);
  v->setMinimumWidth(v->sizeHintForColumn(0) + 2 * v->frameWidth() + scroll + 8);
}

// `recut`: the lines are shown again even when they have not changed.
void ApplyItems(const ui::Control& c, ControlView& view, bool recut = false) {
  if (view.applied && view.items == c.items && !recut) return;
  QStringList items = ToQList(c.items);
  if (auto* combo = qobject_cast<QComboBox*>(view.widget)) {
    combo->clear();
    combo->addItems(items);
    FitDropDown(combo);
  } else if (auto* list = qobject_cast<QListWidget*>(view.widget)) {
    list->clear();
    list->addItems(items);
  } else if (auto* table = dynamic_cast<TableList*>(view.widget)) {
    table->ShowLines(c.items);
  }
  view.items = c.items;
}

void ApplyCombo(const ui::Control& c, QComboBox* combo) {
  if (combo->currentIndex() != c.current) combo->setCurrentIndex(c.current);
  if (combo->isEditable()) {
    combo->lineEdit()->setMaxLength(c.limit > 0 ? c.limit : kNoLimit);
    if (combo->currentText() != ToQ(c.text)) combo->setEditText(ToQ(c.text));
    // A long option shows its code and the start of its text.
    if (!combo->hasFocus()) combo->lineEdit()->setCursorPosition(0);
  }
  if (c.dropWidth > combo->view()->minimumWidth()) combo->view()->setMinimumWidth(c.dropWidth);
}

void ApplyList(const ui::Control& c, QListWidget* list) {
  if (!c.HasFlag(ui::kMultiSel)) {
    if (list->currentRow() != c.current) {
      list->setCurrentRow(c.current);
      if (c.current < 0) list->clearSelection();
    }
    return;
  }
  for (int i = 0; i < list->count(); ++i) {
    bool chosen = i < static_cast<int>(c.chosen.size()) && c.chosen[i];
    if (list->item(i)->isSelected() != chosen) list->item(i)->setSelected(chosen);
  }
  if (list->currentRow() != c.current)
    list->setCurrentRow(c.current, QItemSelectionModel::NoUpdate);
}

// Columns first: the lines are cut into them.
void ApplyTable(const ui::Control& c, ControlView& view, TableList* table, bool fontChanged) {
  const bool recut = fontChanged || !table->Shows(c.columns);
  if (recut) table->ShowColumns(c.columns);
  ApplyItems(c, view, recut);
  if (c.HasFlag(ui::kMultiSel)) table->ShowChosen(c.chosen);
  table->ShowCurrent(c.current);
}

void ApplyText(const ui::Control& c, QWidget* w) {
  QString text = ToQ(c.text);
  if (auto* label = qobject_cast<QLabel*>(w)) {
    // A label shows its mnemonic only when it has a buddy to send it to.
    QString shown = label->buddy() ? text : WithoutMnemonics(text);
    if (label->text() != shown) label->setText(shown);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text() != text) button->setText(text);
    if (button->isCheckable() && button->isChecked() != c.checked) button->setChecked(c.checked);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    if (group->title() != text) group->setTitle(text);
  }
}

}  // namespace

QString ModelToEditText(const std::string& text) {
  QString q = ToQ(text);
  q.remove(QLatin1Char('\r'));
  return q;
}

std::string EditTextToModel(const QString& text) {
  QString q = text;
  q.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return FromQ(q);
}

void ApplyControl(const ui::Control& c, ControlView& view, const QFont& dialogFont, int dpi) {
  QWidget* w = view.widget;
  QSignalBlocker block(w);
  const bool fontChanged = !view.applied || !SameFont(view.font, c.font);
  if (fontChanged) {
    w->setFont(ControlFont(c.font, dialogFont, dpi));
    view.font = c.font;
  }
  // Edits stay enabled: a disabled one turns read-only (ShowReadOnly).
  const bool enabled = c.enabled || c.kind == ui::ControlKind::Edit;
  if (w->isEnabled() != enabled) w->setEnabled(enabled);
  if (w->isHidden() == c.visible) w->setVisible(c.visible);
  switch (c.kind) {
    case ui::ControlKind::Edit:
      ApplyEdit(c, w);
      break;
    case ui::ControlKind::Combo:
      ApplyItems(c, view);
      ApplyCombo(c, static_cast<QComboBox*>(w));
      break;
    case ui::ControlKind::List:
      if (auto* table = dynamic_cast<TableList*>(w)) {
        ApplyTable(c, view, table, fontChanged);
        break;
      }
      ApplyItems(c, view);
      ApplyList(c, static_cast<QListWidget*>(w));
      break;
    case ui::ControlKind::UpDown:
      break;
    case ui::ControlKind::Picture:
      ApplyText(c, w);
      static_cast<PictureWidget*>(w)->SetPainter(c.paint);
      break;
    default:
      ApplyText(c, w);
      break;
  }
  view.applied = true;
  view.revision = c.revision;
}

}  // namespace tv::qt
