#include "platform/qt/control_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <functional>
#include <vector>

#include "platform/qt/dialog_window.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/table_list.h"
#include "platform/qt/up_down_widget.h"
#include "platform/ui/controls.h"

namespace tv::qt {
namespace {

using ui::Dialog;
using ui::Notify;

int IdAt(Dialog& d, int index) { return d.Controls()[index].id; }

void ConnectEdit(DialogWindow& win, int index, QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    QObject::connect(e, &QLineEdit::textEdited, &win, [&win, index](const QString& text) {
      win.FromWidget(
          index, [&](Dialog& d) { ui::SetText(d, IdAt(d, index), FromQ(text)); }, Notify::Changed);
    });
    return;
  }
  auto* m = qobject_cast<QPlainTextEdit*>(w);
  if (!m) return;
  QObject::connect(m, &QPlainTextEdit::textChanged, &win, [&win, index, m] {
    win.FromWidget(
        index,
        [&](Dialog& d) {
          ui::Control& c = d.Controls()[index];
          QString text = m->toPlainText();
          // The limit counts the model's "\r\n" as two characters.
          auto length = [&] {
            return static_cast<int>(text.size() + text.count(QLatin1Char('\n')));
          };
          if (c.limit > 0 && length() > c.limit) {
            while (!text.isEmpty() && length() > c.limit) text.chop(1);
            QSignalBlocker block(m);
            m->setPlainText(text);
            m->moveCursor(QTextCursor::End);
          }
          ui::SetText(d, c.id, EditTextToModel(text));
        },
        Notify::Changed);
  });
}

void ConnectCombo(DialogWindow& win, int index, QComboBox* combo) {
  QObject::connect(combo, &QComboBox::activated, &win, [&win, index](int item) {
    win.FromWidget(
        index, [&](Dialog& d) { ui::SetCurrentItem(d, IdAt(d, index), item); }, Notify::SelChange);
  });
  if (!combo->isEditable()) return;
  QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, &win,
                   [&win, index](const QString& text) {
                     win.FromWidget(
                         index, [&](Dialog& d) { ui::SetText(d, IdAt(d, index), FromQ(text)); },
                         Notify::Changed);
                   });
}

// What the operator did in a list, written into the model: the current
// line, the chosen lines of a multiple-choice list, a double-clicked line.
void ListCurrent(DialogWindow& win, int index, int line) {
  win.FromWidget(
      index, [&](Dialog& d) { ui::SetCurrentItem(d, IdAt(d, index), line); }, Notify::SelChange);
}

void ListChosen(DialogWindow& win, int index,
                const std::function<std::vector<char>(size_t)>& chosen, int current) {
  win.FromWidget(
      index,
      [&](Dialog& d) {
        ui::Control& c = d.Controls()[index];
        c.chosen = chosen(c.items.size());
        c.current = current;
        d.Touch(c);
      },
      Notify::SelChange);
}

void ListDoubleClicked(DialogWindow& win, int index, int line) {
  win.FromWidget(
      index,
      [&](Dialog& d) {
        ui::Control& c = d.Controls()[index];
        if (c.current != line) {
          c.current = line;
          d.Touch(c);
        }
      },
      Notify::DoubleClicked);
}

void ConnectList(DialogWindow& win, int index, QListWidget* list) {
  if (list->selectionMode() == QAbstractItemView::SingleSelection) {
    QObject::connect(list, &QListWidget::currentRowChanged, &win,
                     [&win, index](int row) { ListCurrent(win, index, row); });
  } else {
    QObject::connect(list, &QListWidget::itemSelectionChanged, &win, [&win, index, list] {
      auto chosen = [list](size_t count) {
        std::vector<char> out(count, 0);
        for (int i = 0; i < list->count() && i < static_cast<int>(count); ++i)
          out[i] = list->item(i)->isSelected() ? 1 : 0;
        return out;
      };
      ListChosen(win, index, chosen, list->currentRow());
    });
  }
  QObject::connect(list, &QListWidget::itemDoubleClicked, &win,
                   [&win, index, list](QListWidgetItem* item) {
                     ListDoubleClicked(win, index, list->row(item));
                   });
}

// A table reports the model's index of the line in a row, whatever the
// order its rows are shown in.
void ConnectTable(DialogWindow& win, int index, TableList* table) {
  if (table->selectionMode() == QAbstractItemView::SingleSelection) {
    QObject::connect(
        table, &QTreeWidget::currentItemChanged, &win,
        [&win, index](QTreeWidgetItem* item) { ListCurrent(win, index, TableList::LineOf(item)); });
  } else {
    QObject::connect(table, &QTreeWidget::itemSelectionChanged, &win, [&win, index, table] {
      ListChosen(
          win, index, [table](size_t count) { return table->ChosenLines(count); },
          table->CurrentLine());
    });
  }
  QObject::connect(table, &QTreeWidget::itemDoubleClicked, &win,
                   [&win, index](QTreeWidgetItem* item) {
                     ListDoubleClicked(win, index, TableList::LineOf(item));
                   });
}

// The up-down steps its position; one with the BUDDY style reads the number
// in its buddy (the edit before it) and writes the new position back there.
void ConnectUpDown(DialogWindow& win, int index, UpDownWidget* upDown) {
  upDown->onStep = [&win, index](int delta) {
    int buddyId = 0;
    win.UpdateModel([&](Dialog& d) {
      ui::Control& c = d.Controls()[index];
      ui::Control* buddy = index > 0 ? &d.Controls()[index - 1] : nullptr;
      int pos = c.position;
      if (c.HasFlag(ui::kAutoBuddy) && buddy && buddy->kind == ui::ControlKind::Edit) {
        bool ok = false;
        int typed = ToQ(buddy->text).trimmed().toInt(&ok);
        if (ok) pos = typed;
        buddyId = buddy->id;
      }
      ui::SetPosition(d, c.id, pos + (c.rangeMin <= c.rangeMax ? delta : -delta));
      if (buddyId) ui::SetText(d, buddyId, std::to_string(d.Controls()[index].position));
    });
    if (buddyId) win.Deliver({ui::Message::Command, buddyId, Notify::Changed});
    win.FromWidget(index, nullptr, Notify::Scrolled);
  };
}

}  // namespace

void ConnectControl(DialogWindow& win, int index, QWidget* w) {
  if (auto* combo = qobject_cast<QComboBox*>(w)) return ConnectCombo(win, index, combo);
  if (auto* list = qobject_cast<QListWidget*>(w)) return ConnectList(win, index, list);
  if (auto* table = dynamic_cast<TableList*>(w)) return ConnectTable(win, index, table);
  if (auto* upDown = dynamic_cast<UpDownWidget*>(w)) return ConnectUpDown(win, index, upDown);
  if (auto* check = qobject_cast<QCheckBox*>(w)) {
    QObject::connect(check, &QCheckBox::clicked, &win, [&win, index](bool checked) {
      win.FromWidget(
          index, [&](Dialog& d) { ui::SetChecked(d, IdAt(d, index), checked); }, Notify::Clicked);
    });
    return;
  }
  if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    QObject::connect(radio, &QRadioButton::clicked, &win, [&win, index] {
      win.FromWidget(
          index, [&](Dialog& d) { ui::SetChecked(d, IdAt(d, index), true); }, Notify::Clicked);
    });
    return;
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QObject::connect(button, &QPushButton::clicked, &win,
                     [&win, index] { win.FromWidget(index, nullptr, Notify::Clicked); });
    return;
  }
  ConnectEdit(win, index, w);
}

}  // namespace tv::qt
