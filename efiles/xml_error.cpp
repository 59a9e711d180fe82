/*
 * Holds one program-wide XML error flag and the (caption, text) pairs already shown as refusals;
 * clearing the flag empties that set.
 */
#include "efiles/xml_error.h"

#include <set>
#include <utility>

#include "platform/ui/message_box.h"

namespace tv {

namespace {
bool xmlError = false;
std::set<std::pair<std::string, std::string>> shownRefusals;
}  // namespace

bool IsXmlError() { return xmlError; }

void SetXmlError(bool value) {
  xmlError = value;
  if (!value) shownRefusals.clear();
}

void ShowXmlRefusal(ui::Window* owner, const std::string& text, const std::string& caption) {
  xmlError = true;
  // insert yields second false for a pair already present, so a repeat only sets the flag.
  if (shownRefusals.insert({caption, text}).second)
    ui::MessageBox(owner, text, caption, ui::kIconError);
}

}  // namespace tv
