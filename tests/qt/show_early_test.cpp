// A dialog that works from its initialisation (the web-service module's
// progress window) is on screen while it works, shows the texts it is
// given, and goes when it ends.
#include <QApplication>
#include <QLabel>

#include "platform/ui/controls.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

const char kProgress[] = R"(DIALOG TQPROGRESS "Processo" 0 0 220 50
LTEXT 101 "Aguarde" 10 18 200 10
END
)";

// The texts of the labels of the visible window with this title; nothing
// when there is none.
std::vector<std::string> VisibleLabels(const QString& title) {
  std::vector<std::string> texts;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == title)
      for (QLabel* label : w->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
  return texts;
}

class ShowEarlyTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    AddTemplate(kProgress);
  }
};

TEST_F(ShowEarlyTest, ProgressWindowIsSeenWhileItWorksFromItsInitialisation) {
  std::vector<std::string> before, during;
  ui::DialogBox("TQPROGRESS", nullptr, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message != ui::Message::Init) return false;
    Backend().ShowEarly(d);
    before = VisibleLabels("Processo");
    SetText(d, 101, "Enviando o lote 1 de 2...");
    Backend().DialogChanged(d);
    QCoreApplication::processEvents();
    during = VisibleLabels("Processo");
    d.End(1);
    return true;
  });
  EXPECT_EQ(before, std::vector<std::string>{"Aguarde"});
  EXPECT_EQ(during, std::vector<std::string>{"Enviando o lote 1 de 2..."});
  EXPECT_TRUE(VisibleLabels("Processo").empty());
}

}  // namespace
}  // namespace tv::test
