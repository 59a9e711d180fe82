/*
 * Opens a register dialog that refuses to start a new dependent record without the needed
 * employer, offers button clicks to the register's own handler before the generic
 * HandleRegisterEvent, and runs the register's init after the generic Init. Also lists the
 * session's register lines and confirms and marks a record deleted.
 */
#include "registers/register_dialog.h"

#include "platform/ui/message_box.h"
#include "registers/employer_register.h"
#include "registers/register_delete.h"
#include "registers/register_list.h"

namespace tv {
namespace {

// The message that keeps a new record of a dependent register from opening,
// "" when the selection is enough.
std::string MissingEmployer(const Session& s, NeedsEmployer needs) {
  // Opening an existing record (kModeOpen) never asks for an employer.
  if (needs == NeedsEmployer::None || s.dialogMode == kModeOpen) return "";
  // A selected employer for which EmployerHeadOffice gives 1 is refused when a head office is
  // needed.
  const bool branch = !s.selectedEmployer.empty() && EmployerHeadOffice(s.selectedRecord) == 1;
  if (needs == NeedsEmployer::HeadOffice && (s.selectedEmployer.empty() || branch))
    return "É preciso selecionar um empregador com matriz.";
  if (s.selectedEmployer.empty()) return "É preciso selecionar um empregador.";
  return "";
}

}  // namespace

bool OfferClick(const RegisterClick& click, RegisterForm& form, ui::Dialog& d, const ui::Event& e) {
  return click && e.message == ui::Message::Command && e.notify == ui::Notify::Clicked &&
         click(form, d, e.id);
}

long OpenRegisterDialog(ui::Window* owner, Session& s, const RegisterDef& def, const char* tpl,
                        NeedsEmployer needs, const RegisterRules& rules, const RegisterInit& init,
                        const RegisterClick& click) {
  RegisterForm form(def, s);
  const std::string missing = MissingEmployer(s, needs);
  return static_cast<long>(ui::DialogBox(tpl, owner, [&](ui::Dialog& d, const ui::Event& e) {
    // The message shows on Init and the dialog ends with 0, so nothing is saved.
    if (e.message == ui::Message::Init && !missing.empty()) {
      ui::MessageBox(&d, missing, "Tirvano", ui::kIconError);
      d.End(0);
      return true;
    }
    if (OfferClick(click, form, d, e)) return true;
    const bool handled =
        HandleRegisterEvent(form, d, e, [&](ui::Dialog& dd) { return !rules || rules(form, dd); });
    // Init runs after the generic handler has handled the same event, and not at all if that
    // handler ended the dialog.
    if (e.message == ui::Message::Init && init && !d.Ended()) init(form, d);
    return handled;
  }));
}

std::vector<std::string> SessionRegisterLines(const RegisterDef& def, const Session& s,
                                              const std::string& reference) {
  if (def.ownerField >= 0 && s.selectedEmployer.empty()) return {};
  return RegisterListLines(def, OwnerKey(def.kindDigits, s.registerKind, s.selectedEmployer),
                           reference, s.registerKind);
}

bool DeleteRegisterRecord(ui::Dialog& list, const RegisterDef& def, Session& s, int lineIndex) {
  // The && stops at No, so nothing is marked.
  return ConfirmDeletion(&list, def, s.currentRecord) &&
         MarkDeleted(list, def, s.currentRecord, lineIndex);
}

}  // namespace tv
