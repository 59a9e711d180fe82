#pragma once
// Widget to model: connects the signals by which a control's widget reports
// what the operator did, so that the model is updated and the dialog
// procedure notified (Changed, Clicked, SelChange, DoubleClicked, Scrolled).
#include <QWidget>

namespace tv::qt {

class DialogWindow;

void ConnectControl(DialogWindow& window, int index, QWidget* widget);

}  // namespace tv::qt
