#pragma once
// The widget of a picture control: a framed area that shows the control's
// text, or what the control's painter draws when it has one.
#include <QLabel>

#include "platform/ui/control.h"

namespace tv::qt {

class PictureWidget : public QLabel {
 public:
  explicit PictureWidget(QWidget* parent);
  void SetPainter(const ui::PicturePainter& paint);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ui::PicturePainter paint_;
};

}  // namespace tv::qt
