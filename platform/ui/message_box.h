#pragma once
// Message boxes: text, caption, buttons, icon and default button, owned by a
// window. The values follow the Windows ones so that code reads against the
// documented behaviour.
#include <string>

#include "platform/ui/window.h"

namespace tv::ui {

enum MessageBoxFlags : unsigned {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbRetryCancel = 0x5,
  kMbButtonsMask = 0xF,
  kIconError = 0x10,
  kIconQuestion = 0x20,
  kIconWarning = 0x30,  // exclamation
  kIconInformation = 0x40,
  kIconMask = 0xF0,
  kDefButton2 = 0x100,
  kDefButton3 = 0x200,
  kDefButtonMask = 0xF00,
};

enum Answer : int { kAnswerOk = 1, kAnswerCancel = 2, kAnswerRetry = 4, kAnswerYes = 6, kAnswerNo = 7 };

struct MessageBoxRequest {
  Window* owner = nullptr;
  std::string text;
  std::string caption;
  unsigned flags = 0;

  int DefaultAnswer() const;  // the answer of the default button
};

// Shows the box and returns the answer. A null owner means the active window.
int MessageBox(Window* owner, const std::string& text, const std::string& caption,
               unsigned flags = kMbOk);

const char* AnswerName(int answer);  // "ok", "cancel", "yes", "no", "retry"
const char* IconName(unsigned flags);  // "error", "question", "warning", "information", ""

}  // namespace tv::ui
