#include "platform/qt/picture.h"

#include <QCoreApplication>
#include <QPixmap>

#include "platform/qt/qt_text.h"

namespace tv::qt {

bool SaveWidgetPicture(QWidget* widget, const std::string& path) {
  if (!widget) return false;
  // Layouts still pending (a window just resized) are done first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  widget->ensurePolished();
  QPixmap picture = widget->grab();
  return !picture.isNull() && picture.save(ToQ(path), "PNG");
}

}  // namespace tv::qt
