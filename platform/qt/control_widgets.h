#pragma once
// The widget that stands for each kind of control, with the properties its
// template style fixes (read-only, password, alignment, selection mode...).
#include <QFont>
#include <QWidget>

#include "platform/ui/control.h"

namespace tv::qt {

// The widget of control `index` of a dialog; its object name is the id.
QWidget* CreateControlWidget(const ui::Control& c, int index, QWidget* parent);
// The index given to CreateControlWidget, found from the widget or one of
// its children (the edit part of a combo box); -1 for other widgets.
int ControlIndexOf(const QWidget* w, const QWidget* dialog);

// The font of a control: the dialog's own font unless the control names one.
QFont ControlFont(const ui::Font& f, const QFont& dialogFont, int dpi);
// Text with "&" mnemonics as shown by a widget that has no mnemonic.
QString WithoutMnemonics(const QString& text);

}  // namespace tv::qt
