#include "tests/qt/qt_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QPointer>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>

#include "platform/ui/backend.h"
#include "platform/ui/dialog_template.h"

namespace tv::test {

qt::QtBackend& QtTest::Backend() {
  static char name[] = "qt_backend_test";
  static char* argv[] = {name, nullptr};
  // Kept for the whole process: a QApplication is created once.
  static qt::QtBackend* backend = new qt::QtBackend(1, argv, qt::QtBackend::Options{"offscreen"});
  return *backend;
}

void QtTest::SetUp() {
  ui::SetBackend(&Backend());
  std::string pattern = (std::filesystem::temp_directory_path() / "tvqt.XXXXXX").string();
  folder_ = mkdtemp(pattern.data()) ? pattern : "";
  ASSERT_FALSE(folder_.empty());
}

void QtTest::TearDown() {
  dialogs_.clear();
  // A main window outlives its model only until here: the next test builds
  // its own.
  std::vector<QPointer<QMainWindow>> mainWindows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<QMainWindow*>(w)) mainWindows.emplace_back(main);
  for (QPointer<QMainWindow>& main : mainWindows) delete main.data();
  ui::SetMainWindow(nullptr);
  ui::SetBackend(nullptr);
  std::error_code ec;
  if (!previousFolder_.empty()) std::filesystem::current_path(previousFolder_, ec);
  std::filesystem::remove_all(folder_, ec);
}

void QtTest::AddTemplate(const std::string& text) {
  ui::DialogTemplate tpl;
  ui::TemplateError err;
  ASSERT_TRUE(ui::ParseTemplate(text, "test.dlg", tpl, err)) << err.Describe();
  // The registry keeps the text for the rest of the process.
  static std::vector<std::unique_ptr<std::string>> sources;
  sources.push_back(std::make_unique<std::string>(text));
  ui::RegisterTemplateSource(tpl.name, "test.dlg", sources.back()->c_str());
}

ui::Dialog& QtTest::MakeDialog(const std::string& templateText, ui::DialogProc proc) {
  auto tpl = std::make_unique<ui::DialogTemplate>();
  ui::TemplateError err;
  EXPECT_TRUE(ui::ParseTemplate(templateText, "test.dlg", *tpl, err)) << err.Describe();
  templates_.push_back(std::move(tpl));
  dialogs_.push_back(std::make_unique<ui::Dialog>(*templates_.back(), nullptr, std::move(proc), 0));
  return *dialogs_.back();
}

std::string QtTest::TempPath(const std::string& name) { return folder_ + "/" + name; }

void QtTest::WorkInTempFolder() {
  previousFolder_ = std::filesystem::current_path().string();
  std::filesystem::current_path(folder_);
}

std::shared_ptr<bool> QtTest::Play(std::vector<Step> steps, int gapMs) {
  auto done = std::make_shared<bool>(false);
  auto queue = std::make_shared<std::vector<Step>>(std::move(steps));
  auto run = std::make_shared<std::function<void(size_t)>>();
  *run = [queue, done, weak = std::weak_ptr<std::function<void(size_t)>>(run), gapMs](size_t k) {
    auto self = weak.lock();
    if (k >= queue->size()) {
      *done = true;
      return;
    }
    const Step& step = (*queue)[k];
    if (step.ready && !step.ready()) {
      Backend().Post([self, k] { (*self)(k); }, 5);
      return;
    }
    Backend().Post([self, k] { (*self)(k + 1); }, gapMs);
    step.act();
  };
  Backend().Post([run] { (*run)(0); }, gapMs);
  return done;
}

Step QtTest::InWindow(const QString& title, std::function<void()> act) {
  return Step(
      [title] {
        return TopModal() && TopModal()->isVisible() && TopModal()->windowTitle() == title;
      },
      std::move(act));
}

void QtTest::WaitUntil(const std::shared_ptr<bool>& done) {
  QDeadlineTimer deadline(10000);
  while (!*done && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(*done) << "the steps did not finish";
}

QWidget* QtTest::TopModal() { return QApplication::activeModalWidget(); }

QWidget* QtTest::Focused() {
  QWidget* window = TopModal() ? TopModal() : QApplication::activeWindow();
  if (!window) return nullptr;
  return window->focusWidget() ? window->focusWidget() : window;
}

void QtTest::Press(int key, Qt::KeyboardModifiers mods) {
  QWidget* target = Focused();
  ASSERT_NE(target, nullptr) << "no window to type into";
  QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
}

QWidget* QtTest::ControlWidget(int id) {
  QWidget* modal = TopModal();
  return modal ? modal->findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly)
               : nullptr;
}

}  // namespace tv::test
