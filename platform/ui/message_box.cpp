#include "platform/ui/message_box.h"

#include "platform/ui/backend.h"
#include "platform/ui/dialog.h"

namespace tv::ui {

int MessageBoxRequest::DefaultAnswer() const {
  int which = (flags & kDefButtonMask) == kDefButton2 ? 1 : (flags & kDefButtonMask) == kDefButton3 ? 2 : 0;
  switch (flags & kMbButtonsMask) {
    case kMbOkCancel: return which == 1 ? kAnswerCancel : kAnswerOk;
    case kMbYesNoCancel: return which == 2 ? kAnswerCancel : which == 1 ? kAnswerNo : kAnswerYes;
    case kMbYesNo: return which == 1 ? kAnswerNo : kAnswerYes;
    case kMbRetryCancel: return which == 1 ? kAnswerCancel : kAnswerRetry;
    default: return kAnswerOk;
  }
}

int MessageBox(Window* owner, const std::string& text, const std::string& caption, unsigned flags) {
  MessageBoxRequest r{owner ? owner : ActiveWindow(), text, caption, flags};
  if (!HasBackend()) return r.DefaultAnswer();
  return CurrentBackend().ShowMessageBox(r);
}

const char* AnswerName(int answer) {
  switch (answer) {
    case kAnswerOk: return "ok";
    case kAnswerCancel: return "cancel";
    case kAnswerRetry: return "retry";
    case kAnswerYes: return "yes";
    case kAnswerNo: return "no";
    default: return "?";
  }
}

const char* IconName(unsigned flags) {
  switch (flags & kIconMask) {
    case kIconError: return "error";
    case kIconQuestion: return "question";
    case kIconWarning: return "warning";
    case kIconInformation: return "information";
    default: return "";
  }
}

}  // namespace tv::ui
