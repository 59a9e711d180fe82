#pragma once
// The message pump's view of the Qt queue: Take() processes every pending
// event, letting paints and timers through but holding back the operator's
// input (keys, clicks, wheel, window close), which it reports; Dispatch()
// delivers a held-back input that the pump lets through. Input it is not
// asked to dispatch is dropped, as keys typed during a long loop are lost.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/ui/backend.h"

namespace tv::qt {

class InputRecorder : public QObject {
 public:
  std::vector<ui::PendingInput> Take();
  void Dispatch(const ui::PendingInput& in);

 protected:
  bool eventFilter(QObject* target, QEvent* e) override;

 private:
  struct Held {
    ui::PendingInput input;
    QPointer<QObject> target;
    std::unique_ptr<QEvent> event;
  };
  std::vector<Held> held_;
  size_t next_ = 0;
  bool recording_ = false;
};

}  // namespace tv::qt
