#include "platform/qt/dialog_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "platform/qt/control_input.h"
#include "platform/qt/control_widgets.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/up_down_widget.h"
#include "platform/ui/backend.h"

namespace tv::qt {
namespace {

bool HasMnemonic(const std::string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

}  // namespace

DialogWindow::DialogWindow(ui::Dialog& model, QWidget* parent, OriginFn clientOrigin)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(&model),
      clientOrigin_(std::move(clientOrigin)) {
  setObjectName(ToQ(model.Name()));
  Build();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && now->window() == this) FocusEntered(now);
  });
}

void DialogWindow::Build() {
  const ui::DialogTemplate& tpl = model_->Template();
  dpi_ = logicalDpiY() > 0 ? logicalDpiY() : 96;
  font_ = MakeFont(tpl.fontFace, tpl.fontPoints, 400, false, dpi_);
  setFont(font_);
  units_ = DialogUnits::ForFont(font_);
  templateSize_ = QSize(units_.X(tpl.rect.w), units_.Y(tpl.rect.h));

  // The edit part of a combo box is as high as Windows makes it; the rest
  // of its template height is the drop-down list.
  QFontMetrics fm(font_);
  int comboHeight = fm.ascent() + fm.descent() + 8;
  std::vector<ui::Control>& controls = model_->Controls();
  views_.resize(controls.size());
  templateRects_.resize(controls.size());
  for (size_t i = 0; i < controls.size(); ++i) {
    const ui::Control& c = controls[i];
    QWidget* w = CreateControlWidget(c, static_cast<int>(i), this);
    QRect r = units_.ToPixels(c.rect);
    if (c.kind == ui::ControlKind::Combo) r.setHeight(std::min(r.height(), comboHeight));
    w->setGeometry(r);
    templateRects_[i] = r;
    if (c.HasFlag(ui::kGrow)) grow_ = static_cast<int>(i);
    views_[i].widget = w;
    ConnectControl(*this, static_cast<int>(i), w);
  }
  if (grow_ < 0) {
    setFixedSize(templateSize_);
  } else {
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(templateSize_);
    resize(templateSize_);
    setSizeGripEnabled(true);
  }
  for (ControlView& v : views_)
    if (qobject_cast<QGroupBox*>(v.widget)) v.widget->lower();  // frames stay behind
  LinkLabels();
  Mirror();
}

// A label's mnemonic moves the focus to the next control that takes it.
void DialogWindow::LinkLabels() {
  const std::vector<ui::Control>& controls = model_->Controls();
  for (size_t i = 0; i < controls.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(views_[i].widget);
    if (!label || controls[i].kind != ui::ControlKind::Static || !HasMnemonic(controls[i].text))
      continue;
    for (size_t k = i + 1; k < controls.size(); ++k)
      if (controls[k].IsFocusKind()) {
        label->setBuddy(views_[k].widget);
        break;
      }
  }
}

// A dialog with a GROW control is resized: that control takes the extra
// size; the controls below it move down with the bottom edge (those on the
// right half also with the right edge), and those beside it on the right
// move with the right edge.
void DialogWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (grow_ < 0) return;
  const int dw = width() - templateSize_.width(), dh = height() - templateSize_.height();
  const QRect grow = templateRects_[grow_];
  for (size_t i = 0; i < views_.size(); ++i) {
    QRect r = templateRects_[i];
    if (static_cast<int>(i) == grow_)
      r.adjust(0, 0, dw, dh);
    else if (r.top() > grow.bottom())
      r.translate(r.center().x() > templateSize_.width() / 2 ? dw : 0, dh);
    else if (r.left() > grow.right())
      r.translate(dw, 0);
    views_[i].widget->setGeometry(r);
  }
}

void DialogWindow::Detach() { model_ = nullptr; }

void DialogWindow::Mirror() {
  if (!model_) return;
  mirroring_ = true;
  QString title = ToQ(model_->caption);
  if (windowTitle() != title) setWindowTitle(title);
  if (!mirroredOnce_ || model_->Revision() != mirroredRevision_) {
    std::vector<ui::Control>& controls = model_->Controls();
    for (size_t i = 0; i < controls.size(); ++i)
      if (!views_[i].applied || views_[i].revision != controls[i].revision)
        ApplyControl(controls[i], views_[i], font_, dpi_);
    mirroredRevision_ = model_->Revision();
    mirroredOnce_ = true;
    ApplyFocus();
  }
  if (isVisible() && placed_ != model_->placement) Place();
  mirroring_ = false;
}

void DialogWindow::AfterEvent() {
  if (!model_) return;
  if (model_->Ended()) {
    done(static_cast<int>(model_->Result()));
    return;
  }
  Mirror();
}

void DialogWindow::Deliver(const ui::Event& e) {
  if (!model_ || model_->Ended()) return;
  model_->Send(e);
  AfterEvent();
}

void DialogWindow::UpdateModel(const std::function<void(ui::Dialog&)>& update) {
  if (model_ && !model_->Ended() && update) update(*model_);
}

void DialogWindow::FromWidget(int index, const std::function<void(ui::Dialog&)>& update,
                              ui::Notify n) {
  if (!model_ || mirroring_ || model_->Ended()) return;
  int id = model_->Controls()[index].id;
  UpdateModel(update);
  Deliver({ui::Message::Command, id, n});
}

QWidget* DialogWindow::ControlWidget(int id) const {
  if (!model_) return nullptr;
  const std::vector<ui::Control>& controls = model_->Controls();
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].id == id) return views_[i].widget;
  return nullptr;
}

// The focus entered a control (by the mouse, Tab or a mnemonic): the
// control that had it gets LostFocus, where its text is normalised.
void DialogWindow::FocusEntered(QWidget* now) {
  if (!model_ || mirroring_ || model_->Ended()) return;
  int index = ControlIndexOf(now, this);
  if (index < 0) return;
  const ui::Control& c = model_->Controls()[index];
  // A disabled edit takes the mouse only to select its text.
  if (c.id == -1 || c.id == model_->Focus() || !c.enabled) return;
  model_->SetFocus(c.id);
  AfterEvent();
}

// Focus moved by the dialog's code moves the real focus.
void DialogWindow::ApplyFocus() {
  int id = model_->Focus();
  QWidget* target = id ? ControlWidget(id) : nullptr;
  const ui::Control* c = id ? model_->Find(id) : nullptr;
  if (!target || !c || !c->enabled || target->isHidden()) return;
  int current = ControlIndexOf(focusWidget(), this);
  if (current >= 0 && model_->Controls()[current].id == id) return;
  target->setFocus(Qt::OtherFocusReason);
}

// Placement 0: the top left of the main window's client area; 1: the centre
// of the screen. Either way the whole dialog stays on the screen.
void DialogWindow::Place() {
  placed_ = model_->placement;
  QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
  if (!screen) return;
  QRect available = screen->availableGeometry();
  QSize size = frameGeometry().size();
  std::optional<QPoint> origin = clientOrigin_ ? clientOrigin_() : std::nullopt;
  QPoint at = (placed_ == 1 || !origin)
                  ? available.center() - QPoint(size.width() / 2, size.height() / 2)
                  : *origin;
  at.setX(std::clamp(at.x(), available.left(),
                     std::max(available.left(), available.right() + 1 - size.width())));
  at.setY(std::clamp(at.y(), available.top(),
                     std::max(available.top(), available.bottom() + 1 - size.height())));
  move(at);
}

// The up-down of the edit at `index`: the one after it that takes it as its
// BUDDY, else the one just before it (templates put an up-down that steps
// its edit through the dialog procedure before that edit).
UpDownWidget* DialogWindow::UpDownOf(int index) const {
  const std::vector<ui::Control>& controls = model_->Controls();
  if (index < 0 || controls[index].kind != ui::ControlKind::Edit || !controls[index].enabled)
    return nullptr;
  auto upDownAt = [&](size_t k) {
    return k < controls.size() && controls[k].kind == ui::ControlKind::UpDown &&
           controls[k].enabled;
  };
  size_t at = static_cast<size_t>(index);
  if (upDownAt(at + 1) && controls[at + 1].HasFlag(ui::kAutoBuddy))
    return dynamic_cast<UpDownWidget*>(views_[at + 1].widget);
  if (at > 0 && upDownAt(at - 1) && !controls[at - 1].HasFlag(ui::kAutoBuddy))
    return dynamic_cast<UpDownWidget*>(views_[at - 1].widget);
  return nullptr;
}

int DialogWindow::DefaultCommand() const {
  for (const ui::Control& c : model_->Controls())
    if (c.kind == ui::ControlKind::Button && c.HasFlag(ui::kDefault))
      return c.enabled && c.visible ? c.id : 0;
  return ui::kIdOk;
}

void DialogWindow::keyPressEvent(QKeyEvent* e) {
  bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (!model_ || !plain) {
    QDialog::keyPressEvent(e);
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    Deliver({ui::Message::Command, ui::kIdCancel, ui::Notify::Clicked});
    return;
  }
  if (e->key() == Qt::Key_F1) {
    e->accept();
    ui::RequestHelp(model_, model_->Name());
    return;
  }
  if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
    // In an edit with an up-down the arrow keys step it, as its arrows do.
    if (UpDownWidget* upDown = UpDownOf(ControlIndexOf(focusWidget(), this))) {
      e->accept();
      if (upDown->onStep) upDown->onStep(e->key() == Qt::Key_Up ? +1 : -1);
      return;
    }
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter presses the focused push button, or the button the focused edit
    // names (ENTER=n), else the default button (or sends OK when the dialog
    // has none).
    e->accept();
    int index = ControlIndexOf(focusWidget(), this);
    const ui::Control* focused = index >= 0 ? &model_->Controls()[index] : nullptr;
    int id = !focused                                   ? DefaultCommand()
             : focused->kind == ui::ControlKind::Button ? focused->id
             : focused->enterCommand > 0                ? focused->enterCommand
                                                        : DefaultCommand();
    if (id == 0)
      QApplication::beep();
    else
      Deliver({ui::Message::Command, id, ui::Notify::Clicked});
    return;
  }
  QDialog::keyPressEvent(e);
}

// The title bar's close button sends Close; the procedure decides.
void DialogWindow::closeEvent(QCloseEvent* e) {
  if (!model_ || model_->Ended()) {
    e->accept();
    return;
  }
  e->ignore();
  Deliver({ui::Message::Close, 0, ui::Notify::None});
}

void DialogWindow::reject() {
  if (!model_) {
    QDialog::reject();
    return;
  }
  Deliver({ui::Message::Command, ui::kIdCancel, ui::Notify::Clicked});
}

void DialogWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!model_) return;
  Place();
  ApplyFocus();
}

}  // namespace tv::qt
