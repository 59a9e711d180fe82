#include "platform/qt/qt_backend.h"

#include <QGuiApplication>
#include <QScreen>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <map>

#include "platform/qt/choosers.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/fonts.h"
#include "platform/qt/input_recorder.h"
#include "platform/qt/main_frame.h"
#include "platform/qt/manual_window.h"
#include "platform/qt/message_box_qt.h"
#include "platform/qt/picture.h"
#include "platform/qt/portuguese.h"
#include "platform/qt/toolbar_images.h"
#include "platform/sys/process.h"

namespace tv::qt {

struct QtBackend::Impl {
  int argc = 0;                       // QApplication keeps a reference to it
  std::unique_ptr<QApplication> app;  // when this backend created it
  InputRecorder recorder;
  QPointer<MainFrame> frame;
  ui::MainWindow* frameModel = nullptr;
  QEventLoop* mainLoop = nullptr;
  std::map<const ui::Window*, DialogWindow*> dialogs;  // the open dialogs
  bool waitCursor = false;

  ~Impl() { delete frame.data(); }

  MainFrame* EnsureFrame(ui::MainWindow& w) {
    if (frame && frameModel == &w) return frame;
    delete frame.data();
    frameModel = &w;
    frame = new MainFrame(
        w, [this](int command) { OnCommand(command); }, [this] { OnClosed(); });
    return frame;
  }

  void ShowFrame(ui::MainWindow& w) {
    MainFrame* f = EnsureFrame(w);
    if (f->isVisible()) return;
    // At (0,0) with the width of the screen and its height less 28 pixels,
    // then maximised: a desktop without a window manager keeps the size.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect all = screen->geometry();
      f->setGeometry(0, 0, all.width(), all.height() - 28);
    }
    f->showMaximized();
  }

  void OnCommand(int command) {
    if (!frameModel || frameModel->Destroyed()) return;
    frameModel->RunCommand(command);
    SyncAll();
  }

  // Closing the main window destroys it, ending the main loop with code 0.
  void OnClosed() {
    if (frameModel && !frameModel->Destroyed()) frameModel->Destroy(0);
    CheckMainLoop();
  }

  void CheckMainLoop() {
    if (mainLoop && frameModel && frameModel->Destroyed()) mainLoop->exit(frameModel->ExitCode());
  }

  // After code ran outside a dialog's own events: ended dialogs close, the
  // others show their model, a destroyed main window ends the main loop.
  void SyncAll() {
    std::vector<QPointer<DialogWindow>> open;
    for (auto& [model, window] : dialogs) open.emplace_back(window);
    for (QPointer<DialogWindow>& window : open)
      if (window) window->AfterEvent();
    CheckMainLoop();
  }

  QWidget* WidgetOf(const ui::Window* w) const {
    if (!w) return nullptr;
    if (w == frameModel) return frame;
    auto it = dialogs.find(w);
    return it == dialogs.end() ? nullptr : it->second;
  }

  QWidget* OwnerWidget(const ui::Window* owner) const {
    if (QWidget* w = WidgetOf(owner)) return w;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return frame;
  }

  std::optional<QPoint> ClientOrigin() const {
    if (frame && frame->isVisible()) return frame->ClientOrigin();
    return std::nullopt;
  }
};

QtBackend::QtBackend(int argc, char** argv, const Options& options)
    : impl_(std::make_unique<Impl>()) {
  static char defaultName[] = "tv0";
  static char* defaultArgv[] = {defaultName, nullptr};
  bool given = argc > 0 && argv;
  impl_->argc = given ? argc : 1;
  if (!QApplication::instance()) {
    if (!options.platform.empty()) qputenv("QT_QPA_PLATFORM", options.platform.c_str());
    PreparePortugueseDates();
    impl_->app = std::make_unique<QApplication>(impl_->argc, given ? argv : defaultArgv);
  }
  // One style everywhere, so that the controls fit the dialog-unit layouts.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ProgramIcon());
  InstallFontSubstitutes();
  QScreen* screen = QGuiApplication::primaryScreen();
  QApplication::setFont(ApplicationFont(screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96));
  InstallPortuguese();
  // The wait cursor lasts while the program is busy, as on Windows where the
  // next mouse move brings the window's arrow back: once the event loop has
  // nothing left to do, the arrow returns. Programs started for the desktop
  // that have ended are reaped then too.
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   &impl_->recorder, [this] {
                     if (impl_->waitCursor) SetCursor(ui::Cursor::Arrow);
                     sys::ReapEndedChildren();
                   });
}

QtBackend::~QtBackend() = default;

void QtBackend::ShowMainWindow(ui::MainWindow& w) { impl_->ShowFrame(w); }

bool QtBackend::SavePicture(const ui::Window& w, const std::string& path) {
  return SaveWidgetPicture(impl_->WidgetOf(&w), path);
}

void QtBackend::Post(std::function<void()> fn, int delayMs) {
  // The recorder lives as long as this backend: a call still waiting when
  // the backend goes is dropped.
  QTimer::singleShot(delayMs, &impl_->recorder, [this, fn = std::move(fn)] {
    fn();
    impl_->SyncAll();
  });
}

int QtBackend::RunMainLoop(ui::MainWindow& w) {
  ShowMainWindow(w);
  if (!w.Destroyed()) {
    QEventLoop loop;
    impl_->mainLoop = &loop;
    loop.exec();
    impl_->mainLoop = nullptr;
  }
  delete impl_->frame.data();
  impl_->frameModel = nullptr;
  return w.ExitCode();
}

void QtBackend::RunModal(ui::Dialog& d) {
  auto it = impl_->dialogs.find(&d);
  DialogWindow* window =
      it != impl_->dialogs.end()
          ? it->second
          : new DialogWindow(d, impl_->OwnerWidget(d.Owner()),
                             [this] { return impl_->ClientOrigin(); });
  impl_->dialogs[&d] = window;
  window->exec();
}

void QtBackend::ShowEarly(ui::Dialog& d) {
  if (impl_->dialogs.count(&d)) return;
  auto* window =
      new DialogWindow(d, impl_->OwnerWidget(d.Owner()), [this] { return impl_->ClientOrigin(); });
  impl_->dialogs[&d] = window;
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  QCoreApplication::processEvents();
}

void QtBackend::DialogClosed(ui::Dialog& d) {
  auto it = impl_->dialogs.find(&d);
  if (it == impl_->dialogs.end()) return;
  DialogWindow* window = it->second;
  impl_->dialogs.erase(it);
  window->Detach();
  window->hide();
  delete window;
  // The keyboard goes back to the window underneath, as on Windows, also on
  // desktops whose window manager does not hand it back.
  ui::Window* ownerWindow = d.Owner();
  auto owner = ownerWindow && ownerWindow->IsDialog()
                   ? impl_->dialogs.find(static_cast<ui::Dialog*>(ownerWindow))
                   : impl_->dialogs.end();
  if (owner != impl_->dialogs.end()) owner->second->activateWindow();
  else if (impl_->frame) impl_->frame->activateWindow();
}

void QtBackend::DialogChanged(ui::Dialog& d) {
  auto it = impl_->dialogs.find(&d);
  if (it != impl_->dialogs.end()) it->second->Mirror();
}

void QtBackend::Repaint(ui::MainWindow& w) {
  if (impl_->frame && impl_->frameModel == &w) impl_->frame->RepaintClient();
}

void QtBackend::TitleChanged(ui::MainWindow& w) {
  if (impl_->frame && impl_->frameModel == &w) impl_->frame->RefreshTitle();
}

int QtBackend::ShowMessageBox(const ui::MessageBoxRequest& r) {
  return RunMessageBox(r, impl_->OwnerWidget(r.owner));
}

std::optional<std::string> QtBackend::ChoosePath(const ui::PathRequest& r) {
  return RunPathChooser(r, impl_->OwnerWidget(r.owner));
}

std::optional<ui::FontChoice> QtBackend::ChooseFont(const ui::FontRequest& r) {
  return RunFontChooser(r, impl_->OwnerWidget(r.owner));
}

std::optional<std::string> QtBackend::ChoosePrinter(const ui::PrinterRequest& r) {
  return RunPrinterChooser(r, impl_->OwnerWidget(r.owner));
}

void QtBackend::SetCursor(ui::Cursor c) {
  Backend::SetCursor(c);
  bool wait = c == ui::Cursor::Wait;
  if (wait == impl_->waitCursor) return;
  impl_->waitCursor = wait;
  if (wait)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtBackend::Beep() { QApplication::beep(); }

std::vector<ui::PendingInput> QtBackend::TakePending() { return impl_->recorder.Take(); }

void QtBackend::Dispatch(const ui::PendingInput& in) { impl_->recorder.Dispatch(in); }

bool QtBackend::OpenExternal(const std::string& target) { return sys::OpenWithDesktop(target); }

bool QtBackend::ShowManual(const std::string& path, const std::string& section) {
  return ShowManualWindow(impl_->OwnerWidget(nullptr), path, section);
}

}  // namespace tv::qt
