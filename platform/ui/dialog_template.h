#pragma once
// Dialog templates are data: one text file per template under
// resources/dialogs/, compiled into the program and parsed when a dialog of
// that name first opens. Syntax, one statement per line, "#" starts a comment:
//
//   DIALOG NAME "Caption" X Y W H      (dialog units)
//   FONT POINTS "Face"                 (optional)
//   KIND ID "Text" X Y W H [STYLE ...]
//   COLUMN ID "Heading" WIDTH          (a column of list ID, WIDTH characters)
//   END
//
// KIND is EDIT, LTEXT, RTEXT, CTEXT, PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX,
// RADIO, COMBO, LISTBOX, UPDOWN, GROUPBOX or PICTURE; STYLE words are those of
// ControlStyle (READONLY, PASSWORD, MULTISEL, DROPLIST, HIDDEN, SORTABLE,
// GROW, ...), LIMIT=n for an edit's text limit and ENTER=n for the button
// that Enter presses while the edit has the focus.
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace tv::ui {

struct ControlTemplate {
  ControlKind kind = ControlKind::Static;
  int id = 0;
  std::string text;
  Rect rect;
  unsigned style = 0;
  int limit = 0;
  int enterCommand = 0;
  std::vector<ListColumn> columns;
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  std::string file;
  Rect rect;
  int fontPoints = 8;
  std::string fontFace = "MS Shell Dlg";
  std::vector<ControlTemplate> controls;
};

struct TemplateError {
  std::string file;
  int line = 0;
  std::string message;
  std::string Describe() const;  // "file:line: message"
};

// Parses the text of one template file. Returns false and fills `error` on
// a syntax error, a duplicate control id or a missing END.
bool ParseTemplate(const std::string& text, const std::string& file, DialogTemplate& out,
                   TemplateError& error);

// The compiled-in templates: the program registers the embedded sources once
// at start-up (the registry keeps its own copy of each text); FindTemplate
// parses a template on first use and keeps it.
void RegisterTemplateSource(const std::string& name, const std::string& file, const std::string& text);
const DialogTemplate* FindTemplate(const std::string& name);
std::vector<std::string> TemplateNames();

}  // namespace tv::ui
