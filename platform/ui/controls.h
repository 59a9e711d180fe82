#pragma once
// Operations on the controls of a dialog, in the shape the dialog code uses
// them (the model's counterpart of the Windows control messages). An id that
// the dialog does not have is ignored: getters give the empty value.
#include <string>

#include "platform/ui/dialog.h"

namespace tv::ui {

// Text of an edit, static, button or combo edit part; `maxChars` cuts it
// (counted in characters, not UTF-8 bytes).
std::string GetText(const Dialog& d, int id, size_t maxChars = std::string::npos);
void SetText(Dialog& d, int id, const std::string& text);
// The name the operator reads for control `id`: the text of the nearest
// label before it in the template, without its "&" and its final ":"; ""
// when there is none.
std::string LabelOf(const Dialog& d, int id);
// Selects the whole text of an edit, as it is shown for correction.
void SelectAllText(Dialog& d, int id);
bool HasControl(const Dialog& d, int id);

bool IsChecked(const Dialog& d, int id);
// Checking a radio button unchecks the other radios of its group.
void SetChecked(Dialog& d, int id, bool checked);

bool IsEnabled(const Dialog& d, int id);
void Enable(Dialog& d, int id, bool enable);
bool IsVisible(const Dialog& d, int id);
void Show(Dialog& d, int id, bool show);

int GetLimit(const Dialog& d, int id);
void SetLimit(Dialog& d, int id, int chars);
void SetFont(Dialog& d, int id, const Font& font);
// What a picture control shows; set again to repaint it.
void SetPicturePainter(Dialog& d, int id, PicturePainter paint);

// List boxes and combo boxes. Indexes count from 0; -1 means none / error.
int ItemCount(const Dialog& d, int id);
std::string ItemText(const Dialog& d, int id, int index);
int AddItem(Dialog& d, int id, const std::string& text);  // sorted lists insert in order
int InsertItem(Dialog& d, int id, int index, const std::string& text);  // -1 appends
int DeleteItem(Dialog& d, int id, int index);  // lines left, -1 when out of range
void ClearItems(Dialog& d, int id);
int CurrentItem(const Dialog& d, int id);
void SetCurrentItem(Dialog& d, int id, int index);  // a combo shows the item's text
// First item at or after `start` that begins with `prefix`, ignoring case.
int FindItemPrefix(const Dialog& d, int id, const std::string& prefix, int start = 0);
// First item equal to `text`, ignoring case.
int FindItemExact(const Dialog& d, int id, const std::string& text);
// Multiple-choice lists.
bool IsChosen(const Dialog& d, int id, int index);
void SetChosen(Dialog& d, int id, int index, bool chosen);  // index -1: every line
int ChosenCount(const Dialog& d, int id);

void SetDropWidth(Dialog& d, int id, int width);
// The columns in which a list shows its lines (its template declares them).
void SetColumns(Dialog& d, int id, const std::vector<ListColumn>& columns);

// Up-down controls.
void SetRange(Dialog& d, int id, int min, int max);
int GetPosition(const Dialog& d, int id);
void SetPosition(Dialog& d, int id, int pos);

}  // namespace tv::ui
