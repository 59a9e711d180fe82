#include "platform/qt/up_down_widget.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace tv::qt {

UpDownWidget::UpDownWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (int delta : {+1, -1}) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(arrow, &QToolButton::clicked, this, [this, delta] {
      if (onStep) onStep(delta);
    });
    layout->addWidget(arrow);
  }
}

}  // namespace tv::qt
