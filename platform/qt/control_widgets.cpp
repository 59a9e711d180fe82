#include "platform/qt/control_widgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "platform/qt/fonts.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/table_list.h"
#include "platform/qt/up_down_widget.h"

namespace tv::qt {
namespace {

const char* const kIndexProperty = "tvControlIndex";

Qt::Alignment HorizontalAlignment(const ui::Control& c) {
  if (c.HasFlag(ui::kRight)) return Qt::AlignRight;
  if (c.HasFlag(ui::kCenter)) return Qt::AlignHCenter;
  return Qt::AlignLeft;
}

QWidget* CreateEdit(const ui::Control& c, QWidget* parent) {
  if (c.HasFlag(ui::kMultiLine)) {
    auto* e = new QPlainTextEdit(parent);
    e->setTabChangesFocus(true);
    return e;
  }
  auto* e = new QLineEdit(parent);
  e->setAlignment(HorizontalAlignment(c) | Qt::AlignVCenter);
  if (c.HasFlag(ui::kPassword)) e->setEchoMode(QLineEdit::Password);
  if (c.HasFlag(ui::kNumber))
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
  return e;
}

QWidget* CreateStatic(const ui::Control& c, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(HorizontalAlignment(c) | Qt::AlignTop);
  label->setWordWrap(true);
  if (c.HasFlag(ui::kBorder)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QWidget* CreateCombo(const ui::Control& c, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(!c.HasFlag(ui::kDropList));
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  if (combo->isEditable()) combo->setCompleter(nullptr);  // the dialog chooses by typing
  // The drop-down is made as wide as its longest item (control_mirror), so
  // nothing is cut, least of all in the middle of a text.
  combo->view()->setTextElideMode(Qt::ElideNone);
  return combo;
}

QWidget* CreateList(const ui::Control& c, QWidget* parent) {
  if (!c.columns.empty()) return new TableList(c, parent);
  auto* list = new QListWidget(parent);
  list->setSelectionMode(c.HasFlag(ui::kMultiSel) ? QAbstractItemView::ExtendedSelection
                                                  : QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  return list;
}

QWidget* CreateByKind(const ui::Control& c, QWidget* parent) {
  switch (c.kind) {
    case ui::ControlKind::Edit:
      return CreateEdit(c, parent);
    case ui::ControlKind::Static:
      return CreateStatic(c, parent);
    case ui::ControlKind::Button: {
      auto* b = new QPushButton(parent);
      b->setAutoDefault(false);  // Enter is handled by the dialog
      b->setDefault(c.HasFlag(ui::kDefault));
      return b;
    }
    case ui::ControlKind::Check:
      return new QCheckBox(parent);
    case ui::ControlKind::Radio: {
      auto* r = new QRadioButton(parent);
      r->setAutoExclusive(false);  // the model keeps the group exclusive
      return r;
    }
    case ui::ControlKind::Combo:
      return CreateCombo(c, parent);
    case ui::ControlKind::List:
      return CreateList(c, parent);
    case ui::ControlKind::UpDown:
      return new UpDownWidget(parent);
    case ui::ControlKind::Group: {
      auto* g = new QGroupBox(parent);
      g->setFocusPolicy(Qt::NoFocus);
      return g;
    }
    case ui::ControlKind::Picture:
      return new PictureWidget(parent);
  }
  return new QWidget(parent);
}

}  // namespace

QWidget* CreateControlWidget(const ui::Control& c, int index, QWidget* parent) {
  QWidget* w = CreateByKind(c, parent);
  w->setObjectName(QString::number(c.id));
  w->setProperty(kIndexProperty, index);
  if (c.HasFlag(ui::kNoTab) && (w->focusPolicy() & Qt::TabFocus)) w->setFocusPolicy(Qt::ClickFocus);
  return w;
}

int ControlIndexOf(const QWidget* w, const QWidget* dialog) {
  for (; w && w != dialog; w = w->parentWidget()) {
    QVariant v = w->property(kIndexProperty);
    if (v.isValid()) return w->parentWidget() == dialog ? v.toInt() : -1;
  }
  return -1;
}

QFont ControlFont(const ui::Font& f, const QFont& dialogFont, int dpi) {
  if (f.face.empty()) return dialogFont;
  return MakeFont(f.face, f.points > 0 ? f.points : 8, f.weight, f.fixedPitch, dpi);
}

QString WithoutMnemonics(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

}  // namespace tv::qt
