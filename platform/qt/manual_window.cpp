#include "platform/qt/manual_window.h"

#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace tv::qt {

bool ShowManualWindow(QWidget* parent, const std::string& path, const std::string& section) {
  const QFileInfo file(ToQ(path));
  if (!file.isReadable()) return false;
  QDialog window(parent);
  window.setObjectName(QStringLiteral("tvManual"));
  window.setWindowTitle(QStringLiteral("Tirvano - Manual do usuário"));
  auto* browser = new QTextBrowser(&window);
  browser->setOpenExternalLinks(true);
  browser->setSearchPaths({file.absolutePath()});
  browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  // The section is found once the window is laid out.
  if (!section.empty())
    QTimer::singleShot(0, browser, [browser, anchor = ToQ(section)] { browser->scrollToAnchor(anchor); });
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  window.resize(820, 620);
  window.exec();
  return true;
}

}  // namespace tv::qt
