// The main window built from its model: menu, toolbar, accelerators, the
// client area painted by the model, and the end of the main loop.
#include "platform/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWindow>
#include <QtTest/QTest>
#include <set>

#include "platform/qt/toolbar_images.h"
#include "resources/resources.h"
#include "shell/status_area.h"
#include "shell/toolbar.h"
#include "tests/qt/qt_fixture.h"

namespace tv::test {
namespace {

// Text is smoothed into the white background: a pixel is told by the hue of
// its ink ('t' teal 0,200,200; 'g' green 0,200,0; 'r' red 150,0,0), from
// half coverage on.
char InkOf(QRgb p) {
  int r = qRed(p), g = qGreen(p), b = qBlue(p);
  if (std::max({r, g, b}) - std::min({r, g, b}) < 40) return 0;
  if (std::abs(g - b) <= 12 && r < g - 40) return 't';
  if (std::abs(r - b) <= 12 && g > r + 40) return 'g';
  if (std::abs(g - b) <= 12 && r > g + 40) return 'r';
  return 0;
}

class MainWindowTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    std::string error;
    ASSERT_TRUE(ui::ParseMenu(resources::Text("MENU1.mnu"), model_.menu, error)) << error;
    ASSERT_TRUE(ui::ParseAccelerators(resources::Text("ACC1.acc"), model_.accelerators, error))
        << error;
    model_.toolbar = ToolbarEntries();
    model_.SetTitle("Tirvano 6.89");
    model_.onCommand = [this](int command) {
      commands_.push_back(command);
      if (command == 999) model_.Destroy(0);
    };
    ui::SetMainWindow(&model_);
  }

  QMainWindow* Frame() {
    Backend().ShowMainWindow(model_);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "MyWin") return qobject_cast<QMainWindow*>(w);
    return nullptr;
  }

  // The window system has shown the window at the size of the screen.
  static bool IsShownMaximised(QMainWindow* frame) {
    QWindow* window = frame->windowHandle();
    return window && window->isExposed() && frame->isMaximized() &&
           frame->frameGeometry().size() == frame->screen()->availableGeometry().size();
  }

  static void CollectMenu(const QList<QAction*>& actions, std::vector<int>& commands) {
    for (QAction* a : actions) {
      if (a->menu())
        CollectMenu(a->menu()->actions(), commands);
      else if (!a->isSeparator())
        commands.push_back(a->data().toInt());
    }
  }

  ui::MainWindow model_;
  std::vector<int> commands_;
};

TEST_F(MainWindowTest, MenuHoldsEveryCommandWithItsText) {
  QMainWindow* frame = Frame();
  ASSERT_NE(frame, nullptr);
  std::vector<int> shown;
  CollectMenu(frame->menuBar()->actions(), shown);
  EXPECT_EQ(shown, ui::MenuCommands(model_.menu));
  QMenu* employer = frame->menuBar()->actions().at(0)->menu();
  ASSERT_NE(employer, nullptr);
  EXPECT_EQ(frame->menuBar()->actions().at(0)->text(), "&Empregador");
  EXPECT_EQ(employer->actions().at(0)->text(), "&Novo\tF2");
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_FALSE(frame->windowIcon().isNull());
  EXPECT_EQ(frame->windowTitle(), "Tirvano 6.89");
  model_.SetTitle("Tirvano 6.89 - ACME LTDA");
  EXPECT_EQ(frame->windowTitle(), "Tirvano 6.89 - ACME LTDA");
}

// The record saved last is named in the status bar, which appears with it.
TEST_F(MainWindowTest, TheStatusBarNamesTheRecordSavedLast) {
  QMainWindow* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->findChild<QStatusBar*>(), nullptr);
  const std::string line = "Salvo em 13/12/2026 às 13:05: Cadastro de Trabalhador 00001 ANA";
  model_.SetStatusLine(line);
  ASSERT_NE(frame->findChild<QStatusBar*>(), nullptr);
  EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), line);
}

TEST_F(MainWindowTest, ToolbarHasTheEntriesInOrderWithDistinctImages) {
  QMainWindow* frame = Frame();
  ASSERT_NE(frame, nullptr);
  auto* toolbar = frame->findChild<QToolBar*>("2000");
  ASSERT_NE(toolbar, nullptr);
  QList<QAction*> actions = toolbar->actions();
  ASSERT_EQ(actions.size(), 24);
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i + 1);
    const ui::ToolbarEntry& e = ToolbarEntries()[i];
    EXPECT_EQ(actions[i]->isSeparator(), e.IsSeparator());
    if (e.IsSeparator()) continue;
    EXPECT_EQ(actions[i]->data().toInt(), e.command);
    EXPECT_EQ(actions[i]->toolTip().toStdString(), e.tip);
    EXPECT_TRUE(actions[i]->icon().availableSizes().contains(QSize(16, 16)));
  }
  std::set<QByteArray> images;
  for (int i = 0; i < qt::kToolbarImageCount; ++i) {
    QImage image = qt::ToolbarImage(i);
    EXPECT_EQ(image.size(), QSize(16, 16));
    images.insert(
        QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(images.size(), 19u);
  // A toolbar button runs its command.
  QTest::mouseClick(toolbar->widgetForAction(actions[0]), Qt::LeftButton);
  EXPECT_EQ(commands_, std::vector<int>{101});
}

TEST_F(MainWindowTest, AcceleratorsRunTheirCommands) {
  QMainWindow* frame = Frame();
  ASSERT_NE(frame, nullptr);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int command;
  };
  const Key keys[] = {
      {Qt::Key_F1, Qt::NoModifier, 901},      {Qt::Key_F2, Qt::NoModifier, 101},
      {Qt::Key_F2, Qt::ControlModifier, 102}, {Qt::Key_F2, Qt::ShiftModifier, 104},
      {Qt::Key_F3, Qt::NoModifier, 201},      {Qt::Key_F3, Qt::ControlModifier, 202},
      {Qt::Key_F7, Qt::NoModifier, 300},      {Qt::Key_F8, Qt::NoModifier, 303},
      {Qt::Key_F8, Qt::ControlModifier, 393}, {Qt::Key_F9, Qt::NoModifier, 304},
      {Qt::Key_F9, Qt::ControlModifier, 394}, {Qt::Key_G, Qt::ControlModifier, 400},
      {Qt::Key_P, Qt::ControlModifier, 401},  {Qt::Key_I, Qt::ControlModifier, 402},
      {Qt::Key_S, Qt::ControlModifier, 410},  {Qt::Key_C, Qt::ControlModifier, 411},
      {Qt::Key_E, Qt::ControlModifier, 416},
  };
  ASSERT_EQ(std::size(keys), model_.accelerators.size());
  for (const Key& k : keys) {
    commands_.clear();
    QTest::keyClick(frame, k.key, k.mods);
    EXPECT_EQ(commands_, std::vector<int>{k.command})
        << QKeySequence(k.key | k.mods).toString().toStdString();
  }
}

// A session in real widgets: the window shows an employer-less status area;
// its picture is saved, then "Sair" on the toolbar ends the main loop.
TEST_F(MainWindowTest, StatusAreaPictureShowsTheWarningLinesInTheirColours) {
  model_.onPaint = [](ui::Canvas& c) { PaintStatusArea(c, {}); };
  std::string path = TempPath("status.png");
  bool saved = false;
  int clientTop = 0;  // the picture is checked below the toolbar
  Play({
      Step([this] { return IsShownMaximised(Frame()); },
           [&] {
             saved = Backend().SavePicture(model_, path);
             clientTop = Frame()->centralWidget()->geometry().top();
           }),
      [&] {
        auto* toolbar = Frame()->findChild<QToolBar*>("2000");
        QTest::mouseClick(toolbar->widgetForAction(toolbar->actions().last()), Qt::LeftButton);
      },
  });
  EXPECT_EQ(Backend().RunMainLoop(model_), 0);
  EXPECT_EQ(commands_, std::vector<int>{999});
  ASSERT_TRUE(saved);

  QImage picture(QString::fromStdString(path));
  ASSERT_FALSE(picture.isNull());
  struct Ink {
    int first = -1, last = -1, left = 1 << 20, count = 0;
  } teal, green, red;
  ASSERT_GT(clientTop, 0);
  for (int y = clientTop; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      Ink* ink = nullptr;
      switch (InkOf(picture.pixel(x, y))) {
        case 't':
          ink = &teal;
          break;
        case 'g':
          ink = &green;
          break;
        case 'r':
          ink = &red;
          break;
        default:
          continue;
      }
      if (ink->first < 0) ink->first = y;
      ink->last = y;
      ink->left = std::min(ink->left, x);
      ++ink->count;
    }
  EXPECT_GT(teal.count, 100);
  EXPECT_GT(green.count, 100);
  EXPECT_LT(teal.last, green.first) << "the teal line is above the green one";
  EXPECT_GE(teal.left, 10);
  EXPECT_LE(teal.left, 12);
  EXPECT_EQ(green.left, teal.left);
  EXPECT_EQ(red.count, 0) << "no rule without an employer";
}

}  // namespace
}  // namespace tv::test
