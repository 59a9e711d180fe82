#pragma once
// The up-down control: two arrow buttons that step a position; the dialog
// keeps the position in the model and writes it into the buddy edit.
#include <QWidget>
#include <functional>

namespace tv::qt {

class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(QWidget* parent);
  // Called with +1 for the upper arrow and -1 for the lower one.
  std::function<void(int delta)> onStep;
};

}  // namespace tv::qt
