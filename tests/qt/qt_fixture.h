#pragma once
// Fixture of the Qt backend tests: one QtBackend per process on the
// offscreen platform, templates registered from text, and a driver that
// plays steps from the event loop (so that they run inside modal loops).
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_backend.h"
#include "platform/ui/dialog.h"

namespace tv::test {

// One step of a played session: it runs once `ready` holds (checked again
// every few milliseconds), so that it waits for the window it acts on.
struct Step {
  template <typename Act>
  Step(Act a) : act(std::move(a)) {}  // NOLINT: any callable is a plain step
  Step(std::function<bool()> r, std::function<void()> a) : ready(std::move(r)), act(std::move(a)) {}
  std::function<bool()> ready;
  std::function<void()> act;
};

class QtTest : public ::testing::Test {
 protected:
  static qt::QtBackend& Backend();
  void SetUp() override;
  void TearDown() override;

  // Registers a template text under its own name.
  void AddTemplate(const std::string& text);
  // A dialog model of a template text, not opened.
  ui::Dialog& MakeDialog(const std::string& templateText, ui::DialogProc proc = nullptr);
  // A path in the test's own temporary folder.
  std::string TempPath(const std::string& name);
  // Makes the temporary folder the current folder (the data folder of the
  // code under test) until the test ends.
  void WorkInTempFolder();

  // Runs the steps one after another from the event loop, `gapMs` apart;
  // the next step is scheduled before a step runs, so a step may open a
  // modal loop that a later step closes. The flag turns true after the
  // last step; WaitUntil runs the event loop until it does.
  static std::shared_ptr<bool> Play(std::vector<Step> steps, int gapMs = 20);
  // A step that waits until the innermost modal window is a T.
  template <typename T>
  static Step When(std::function<void()> act) {
    return Step([] { return qobject_cast<T*>(TopModal()) != nullptr; }, std::move(act));
  }
  // A step that waits until the innermost modal window has this title.
  static Step InWindow(const QString& title, std::function<void()> act);
  static void WaitUntil(const std::shared_ptr<bool>& done);
  // A key press and release sent to the widget that has the focus in the
  // innermost modal window (or the active window), as the operator would
  // type it, even before the window manager made that window active.
  static void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
  static QWidget* Focused();
  static QWidget* TopModal();
  // The widget of control `id` in the innermost open dialog.
  static QWidget* ControlWidget(int id);

 private:
  std::string folder_, previousFolder_;
  std::vector<std::unique_ptr<ui::DialogTemplate>> templates_;
  std::vector<std::unique_ptr<ui::Dialog>> dialogs_;
};

}  // namespace tv::test
