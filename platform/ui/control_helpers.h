#pragma once
// Helpers over groups of controls: enabling and showing, the busy state of
// a list being filled, focus commits, fonts in points and dialog placement.
#include <string>

#include "platform/ui/dialog.h"

namespace tv::ui {

// Enables or disables `first` and, when not 0, `second`; with alsoShow they
// are shown or hidden as well. The variant moves the focus on first when it
// is inside a control being disabled.
void EnableControls(Dialog& d, int first, int second, bool enable, bool alsoShow);
void EnableControlsMovingFocus(Dialog& d, int first, int second, bool enable, bool alsoShow);

// done = false hides the control and shows the wait cursor; done = true
// shows it again with the arrow cursor.
void ShowBusy(Dialog& d, int control, bool done);

// Sends the focused control a loss and a regain of focus, so that its
// normalisation runs before a save.
void CommitFocusedControl(Dialog& d);

// Font height for p points: -(p x pixels per inch / 72), 96 when unknown.
int FontHeight(int points, int pixelsPerInch);
int PointsToPixels(int points, int pixelsPerInch);
int PixelsToPoints(int pixels, int pixelsPerInch);

// The system font on button 2 and every existing control 100 to 399.
void DialogFont(Dialog& d);
// "Courier New", 9 points, normal weight, fixed pitch.
void FixedFont(Dialog& d, int control);

// Mode 0: top left of the main window's client area; mode 1: centred on
// the screen. The backend keeps the dialog inside the screen.
void PlaceDialog(Dialog& d, int mode);
// The top ancestor of a window, at most 50 levels up.
Window* TopWindow(Window* w);

// Combo boxes chosen by typing: the typed text (at most 20 characters),
// padded with spaces to `width`, selects the first item that begins with it,
// ignoring case. When none does, the typed text is left trimmed in the box
// and 0 is returned (the emptying variant clears the box instead).
int ChooseByTyping(Dialog& d, int combo, int width);
int ChooseByTypingOrEmpty(Dialog& d, int combo, int width);

// Limits an edit (or, in the second form, an edit or a combo) to n characters.
void LimitText(Dialog& d, int control, int n);
void LimitEditOrCombo(Dialog& d, int control, int n);

}  // namespace tv::ui
