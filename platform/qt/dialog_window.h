#pragma once
// The window of one open dialog: widgets built from the dialog's template,
// kept equal to the model in both directions. The model is the one source
// of truth: a widget edit updates the model first and then sends the event
// to the dialog procedure; after every event the changed controls are shown
// again (Control::revision tells which).
#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/control_mirror.h"
#include "platform/qt/dialog_units.h"
#include "platform/ui/dialog.h"

namespace tv::qt {

class UpDownWidget;

class DialogWindow : public QDialog {
  Q_OBJECT

 public:
  // `clientOrigin` gives the screen position of the main window's client
  // area (placement 0), or nothing when there is no main window.
  using OriginFn = std::function<std::optional<QPoint>()>;
  DialogWindow(ui::Dialog& model, QWidget* parent, OriginFn clientOrigin);

  ui::Dialog* Model() const { return model_; }
  // The model is gone (the dialog ended): the window only waits to close.
  void Detach();

  // Shows the model's state in the widgets.
  void Mirror();
  // Closes the window when the model ended, mirrors it otherwise.
  void AfterEvent();
  // Sends an event to the dialog procedure, then AfterEvent.
  void Deliver(const ui::Event& e);
  // A widget of control `index` changed: `update` writes the change into the
  // model, then the notification is delivered.
  void FromWidget(int index, const std::function<void(ui::Dialog&)>& update, ui::Notify n);
  void UpdateModel(const std::function<void(ui::Dialog&)>& update);

  QWidget* ControlWidget(int id) const;
  QWidget* WidgetAt(int index) const { return views_[index].widget; }
  const DialogUnits& Units() const { return units_; }
  const QFont& DialogFont() const { return font_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void reject() override;

 private:
  void Build();
  void LinkLabels();
  void FocusEntered(QWidget* now);
  void ApplyFocus();
  void Place();
  int DefaultCommand() const;
  UpDownWidget* UpDownOf(int index) const;

  ui::Dialog* model_;
  OriginFn clientOrigin_;
  QFont font_;
  int dpi_ = 96;
  DialogUnits units_;
  std::vector<ControlView> views_;
  QSize templateSize_;
  std::vector<QRect> templateRects_;  // where each control sits at the template's size
  int grow_ = -1;                     // the GROW control, -1 when the size is fixed
  unsigned mirroredRevision_ = 0;
  bool mirroredOnce_ = false;
  bool mirroring_ = false;
  int placed_ = -1;
};

}  // namespace tv::qt
