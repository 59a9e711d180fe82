#pragma once
// One control of a dialog, as the model holds it. Both backends read and
// write these fields; `revision` grows with every change so that a backend
// can mirror only what changed.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv::ui {

class Canvas;
// Draws a picture control's content: pixels of the control, origin at its
// top left corner, `width` x `height` pixels.
using PicturePainter = std::function<void(Canvas& canvas, int width, int height)>;

enum class ControlKind {
  Edit,
  Static,
  Button,
  Check,
  Radio,
  Combo,  // drop-down combo box (editable unless kDropList)
  List,   // list box (multiple choice with kMultiSel)
  UpDown,
  Group,
  Picture,
};

// Style bits of a control (template keywords in brackets).
enum ControlStyle : unsigned {
  kDefault = 1u << 0,     // DEFAULT: the default push button
  kMultiLine = 1u << 1,   // MULTILINE
  kReadOnly = 1u << 2,    // READONLY
  kPassword = 1u << 3,    // PASSWORD
  kNumber = 1u << 4,      // NUMBER: digits only
  kMultiSel = 1u << 5,    // MULTISEL: list with several chosen lines
  kDropList = 1u << 6,    // DROPLIST: combo without an edit part
  kHidden = 1u << 7,      // HIDDEN
  kDisabled = 1u << 8,    // DISABLED
  kGroupStart = 1u << 9,  // GROUP: first control of a radio group
  kSort = 1u << 10,       // SORT: list or combo items kept sorted
  kFixedFont = 1u << 11,  // FIXED: "Courier New" 9 pt (the list dialog's list)
  kRight = 1u << 12,      // RIGHT: text aligned right
  kCenter = 1u << 13,     // CENTER
  kBorder = 1u << 14,     // BORDER: static with a sunken frame
  kNoTab = 1u << 15,      // NOTAB: not reached with Tab
  kAutoBuddy = 1u << 16,  // BUDDY: up-down attached to the control before it
  kSortable = 1u << 17,   // SORTABLE: a list shown as a table sorts by a clicked heading
  kGrow = 1u << 18,       // GROW: the dialog can be resized and this control takes the
                          // extra size; the controls below it move down with the bottom
};

// A column of a list whose lines are fixed-column text (COLUMN statements of
// the template): the heading and how many characters of the line it shows.
// A list with columns is shown as a table; the characters after the last
// column (the record number) are not shown.
struct ListColumn {
  std::string heading;
  int width = 0;
};

struct Font {
  std::string face;  // empty: the dialog's own font
  int points = 0;
  int weight = 400;
  bool fixedPitch = false;
};

struct Control {
  int id = 0;
  ControlKind kind = ControlKind::Static;
  unsigned style = 0;
  Rect rect;  // dialog units

  std::string text;                // caption, edit text, combo edit text
  std::vector<std::string> items;  // list and combo lines
  int current = -1;                // current line of a list / combo, -1 none
  std::vector<char> chosen;        // lines chosen in a kMultiSel list
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  bool allSelected = false;  // an edit's whole text is selected, until its text changes
  int limit = 0;         // text limit in characters, 0 = none
  int enterCommand = 0;  // ENTER=n: Enter in this edit presses button n
  std::vector<ListColumn> columns;
  int dropWidth = 0;
  int rangeMin = 0, rangeMax = 100, position = 0;  // up-down
  Font font;
  PicturePainter paint;  // a picture control's content; none: its text
  unsigned revision = 0;

  bool IsListLike() const { return kind == ControlKind::List || kind == ControlKind::Combo; }
  // Kinds that can hold the keyboard focus.
  bool IsFocusKind() const {
    return kind == ControlKind::Edit || kind == ControlKind::Button || kind == ControlKind::Check ||
           kind == ControlKind::Radio || kind == ControlKind::Combo || kind == ControlKind::List;
  }
  // Reached with Tab now: a focus kind, enabled, visible, not NOTAB.
  bool TakesFocus() const { return IsFocusKind() && enabled && visible && !HasFlag(kNoTab); }
  bool HasFlag(unsigned s) const { return (style & s) != 0; }
};

}  // namespace tv::ui
