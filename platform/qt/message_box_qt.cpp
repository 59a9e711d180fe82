#include "platform/qt/message_box_qt.h"

#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/qt/qt_text.h"

namespace tv::qt {
namespace {

struct BoxButton {
  const char* text;
  int answer;
  QMessageBox::ButtonRole role;
};

const BoxButton kOk{"OK", ui::kAnswerOk, QMessageBox::AcceptRole};
const BoxButton kCancel{"Cancelar", ui::kAnswerCancel, QMessageBox::RejectRole};
const BoxButton kYes{"Sim", ui::kAnswerYes, QMessageBox::YesRole};
const BoxButton kNo{"Não", ui::kAnswerNo, QMessageBox::NoRole};
const BoxButton kRetry{"Repetir", ui::kAnswerRetry, QMessageBox::AcceptRole};

std::vector<BoxButton> ButtonsOf(unsigned flags) {
  switch (flags & ui::kMbButtonsMask) {
    case ui::kMbOkCancel:
      return {kOk, kCancel};
    case ui::kMbYesNoCancel:
      return {kYes, kNo, kCancel};
    case ui::kMbYesNo:
      return {kYes, kNo};
    case ui::kMbRetryCancel:
      return {kRetry, kCancel};
    default:
      return {kOk};
  }
}

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & ui::kIconMask) {
    case ui::kIconError:
      return QMessageBox::Critical;
    case ui::kIconQuestion:
      return QMessageBox::Question;
    case ui::kIconWarning:
      return QMessageBox::Warning;
    case ui::kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

int RunMessageBox(const ui::MessageBoxRequest& r, QWidget* parent) {
  QMessageBox box(parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowTitle(ToQ(r.caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQ(r.text));
  box.setIcon(IconOf(r.flags));
  std::vector<BoxButton> buttons = ButtonsOf(r.flags);
  std::vector<QPushButton*> widgets;
  for (const BoxButton& b : buttons)
    widgets.push_back(box.addButton(QString::fromUtf8(b.text), b.role));
  int defaultAnswer = r.DefaultAnswer();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].answer == defaultAnswer) box.setDefaultButton(widgets[i]);
    // Esc answers Cancel where there is one, and closes a box with only OK.
    if (buttons[i].answer == ui::kAnswerCancel || buttons.size() == 1)
      box.setEscapeButton(widgets[i]);
  }
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == widgets[i]) return buttons[i].answer;
  return defaultAnswer;
}

}  // namespace tv::qt
