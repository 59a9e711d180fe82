/*
 * Runs a register dialog from its RegisterDef, where field i lives in control
 * kFirstFieldControl+i, so every method maps between field indices and control ids by that offset.
 * HandleRegisterEvent routes the dialog's messages: the init message goes to Init, a lost focus
 * goes to Normalise, the save button goes to Save, and any other click goes to SwitchGroup. Init
 * stores each field's text in opening_ once the controls are filled. Typed compares a field
 * against that text, so a value the dialog opened with is never refused, and only values changed
 * since then are.
 */
#include "registers/register_form.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/control_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "registers/field_normalisers.h"
#include "registers/register_records.h"
#include "store/field_text.h"
#include "store/record_data.h"
#include "store/record_search.h"
#include "text/numbers.h"
#include "store/saved_note.h"
#include "text/control_forms.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// Only edit and choice controls count as visible fields; these are the ones guarded for changes
// and shown or hidden by group, and other control kinds stay out of both.
bool Shown(FieldControl c) { return c == FieldControl::Edit || c == FieldControl::Choice; }

// A combo fed by a register takes the option that begins with the typed
// code, else the first whose text holds what was typed; anything else is
// refused and the combo emptied.
void ChooseRegistered(ui::Dialog& d, int id, const FieldDef& f) {
  const std::string typed = Trim(ui::GetText(d, id));
  // An empty combo is left empty with no message, and when ChooseByTyping already picked an option
  // by its code nothing more is done.
  if (typed.empty() || ui::ChooseByTyping(d, id, f.width)) return;
  // Fallback search in list order: the first option whose text holds the typed text wins.
  for (int i = 0; i < ui::ItemCount(d, id); ++i)
    if (ContainsKey(ui::ItemText(d, id, i), typed)) {
      ui::SetCurrentItem(d, id, i);
      return;
    }
  // With no match the combo is cleared before the warning, so the unregistered text is not kept.
  ui::SetText(d, id, "");
  ui::MessageBox(&d, std::string(f.label) + ": " + typed + " não está cadastrado.", "Cadastro",
                 ui::kIconWarning);
}

// The code a new record is offered: one past the highest code among the
// records that share the other parts of its key (its owner, its kind), as
// CheckCode would compare them; "" for a register whose code is not a
// five-digit number.
std::string NextFreeCode(const RegisterDef& def, const ui::Dialog& d) {
  // Only registers whose code field uses Code5 or NewCode5 are offered a code.
  const Normaliser n = def.fields[def.codeField].normaliser;
  if (n != Normaliser::Code5 && n != Normaliser::NewCode5) return "";
  const int codeControl = kFirstFieldControl + def.codeField;
  std::vector<std::pair<int, std::string>> others;  // offset and folded key
  // Each other key part with a width is read from its control, cleaned, padded to its width and
  // folded, so SameKey can compare it with the raw record bytes. The code part itself is skipped,
  // so every code of the same owner and kind counts.
  for (const KeyControl& k : def.codeKey.parts)
    if (k.width > 0 && k.control != codeControl)
      others.emplace_back(k.offset, FoldKey(PadField(CleanFieldText(ui::GetText(d, k.control)),
                                                     static_cast<size_t>(k.width))));
  long long highest = 0;
  ForEachRecord(def, [&](const RecordView& r) {
    for (const auto& [offset, key] : others)
      if (!SameKey(r.bytes.data() + offset, key)) return true;
    // For example, records with codes 00003 and 00007 leave highest at 7.
    highest = std::max(highest, LeadingInteger(r.Field(def, def.codeField)));
    return true;
  });
  // With highest 7 this gives "8", padded by ZeroFillDigits to five digits. With no matching
  // record it gives 1, and at 99999 or above it wraps back to 1.
  return ZeroFillDigits(std::to_string(highest >= 99999 ? 1 : highest + 1), 5);
}

}  // namespace

// record_ is -1 for a new record, and the session's current record only when the mode says the
// record is opened.
RegisterForm::RegisterForm(const RegisterDef& def, Session& s)
    : def_(def),
      s_(s),
      opened_(s.dialogMode == kModeOpen),
      record_(opened_ ? s.currentRecord : -1) {}

bool RegisterForm::Init(ui::Dialog& d) {
  // The record is its fields: lists of a register dialog show records of
  // their own, saved apart.
  std::vector<int> fields;
  // The guard is given the visible field controls alone, collected before any text is set.
  for (int i = 0; i < def_.FieldCount(); ++i)
    if (Shown(def_.fields[i].control)) fields.push_back(kFirstFieldControl + i);
  d.GuardChanges(kRegisterSave, fields);
  for (int i = 0; i < def_.FieldCount(); ++i) {
    const FieldDef& f = def_.fields[i];
    // Edit controls are limited to the field's width in the record.
    if (f.control == FieldControl::Edit) ui::SetLimit(d, kFirstFieldControl + i, f.width);
    for (const std::string& option : ChoiceTexts(f.choices))
      ui::AddItem(d, kFirstFieldControl + i, option);
  }
  if (opened_) {
    // When the record cannot be read, the dialog ends with 0 and Init reports false.
    if (!ReadData(d, def_.file, def_.recordLength, def_.Widths(), record_)) {
      d.End(0);
      return false;
    }
  } else {
    // For a new record the defaults go in first, then the owner and kind from the session, and
    // then the offered code. This order lets NextFreeCode read the owner and kind controls it must
    // match.
    for (const FieldDefault& f : def_.defaults) SetText(d, f.field, f.text);
    // Where the kind has a field of its own, the owner field holds the key alone.
    if (def_.ownerField >= 0)
      SetText(d, def_.ownerField,
              def_.kindField >= 0
                  ? s_.selectedEmployer
                  : OwnerKey(def_.kindDigits, s_.registerKind, s_.selectedEmployer));
    if (def_.kindField >= 0) SetText(d, def_.kindField, std::to_string(s_.registerKind));
    // A code set by the defaults is kept; only an empty code field is offered NextFreeCode.
    if (Text(d, def_.codeField).empty()) SetText(d, def_.codeField, NextFreeCode(def_, d));
  }
  // The selected employer's records feed the register combos.
  for (int i = 0; i < def_.FieldCount(); ++i)
    for (const std::string& option : RegisterChoiceTexts(def_.fields[i].feed, s_.selectedEmployer))
      ui::AddItem(d, kFirstFieldControl + i, option);
  // Choice controls go through ChooseByTyping only after both fixed and register-fed options are
  // present.
  for (int i = 0; i < def_.FieldCount(); ++i)
    if (def_.fields[i].control == FieldControl::Choice)
      ui::ChooseByTyping(d, kFirstFieldControl + i, def_.fields[i].width);
  // With no group buttons, group 0 is shown, which leaves only the fields of group 0 visible.
  ShowGroup(d, def_.groupButtons.empty() ? 0 : def_.groupButtons.front().group);
  // opening_ is taken after every text above was set, so defaults and offered codes also count as
  // opening values and are only refused once changed.
  opening_.clear();
  for (int i = 0; i < def_.FieldCount(); ++i)
    opening_.push_back(ui::GetText(d, kFirstFieldControl + i));
  // The focus starts on the code field.
  d.SetFocus(kFirstFieldControl + def_.codeField);
  return true;
}

bool RegisterForm::Normalise(ui::Dialog& d, int id) {
  const int field = id - kFirstFieldControl;
  // Ids outside the field range return false, so the caller treats them as not handled.
  if (field < 0 || field >= def_.FieldCount()) return false;
  const FieldDef& f = def_.fields[field];
  // Register-fed combos are resolved against their lists before the value is checked, while plain
  // choice controls are matched by typing only.
  if (f.feed != RegisterChoice::None)
    ChooseRegistered(d, id, f);
  else if (f.control == FieldControl::Choice)
    ui::ChooseByTyping(d, id, f.width);
  if (const char* reason = RefusalOf(f.normaliser, ui::GetText(d, id))) {
    // A value the dialog opened with stays as it was stored.
    if (Typed(d, field)) Refuse(d, field, reason);
    // A refused value is never normalised, and the event still counts as handled.
    return true;
  }
  // A NewCode5 field of an opened record stays as stored; every other accepted value is normalised
  // in place.
  if (f.normaliser != Normaliser::NewCode5 || !opened_)
    NormaliseControl(d, id, f.normaliser, f.width);
  return true;
}

// Fields past the end of opening_, as before Init filled it, count as typed. Otherwise a field is
// typed when its control's text differs from its opening text, so a value changed and then changed
// back is not typed.
bool RegisterForm::Typed(const ui::Dialog& d, int field) const {
  return static_cast<size_t>(field) >= opening_.size() ||
         ui::GetText(d, kFirstFieldControl + field) != opening_[static_cast<size_t>(field)];
}

int RegisterForm::RefusedField(const ui::Dialog& d, const char*& reason) const {
  for (int i = 0; i < def_.FieldCount(); ++i) {
    // Only edit controls are checked, in field order, so the lowest refused field is the one
    // reported.
    if (def_.fields[i].control != FieldControl::Edit || !Typed(d, i)) continue;
    reason = RefusalOf(def_.fields[i].normaliser, ui::GetText(d, kFirstFieldControl + i));
    if (reason) return i;
  }
  return -1;
}

void RegisterForm::Refuse(ui::Dialog& d, int field, const char* reason) {
  const int id = kFirstFieldControl + field;
  const int group = def_.fields[field].group;
  // The field's group is shown first so the refused control is visible; group 0 fields are always
  // visible.
  if (group != 0) ShowGroup(d, group);
  RefuseTypedValue(d, id, ui::GetText(d, id), reason);
}

bool RegisterForm::SwitchGroup(ui::Dialog& d, int id) {
  for (const GroupButton& b : def_.groupButtons)
    if (b.button == id) {
      ShowGroup(d, b.group);
      return true;
    }
  return false;
}

void RegisterForm::ShowGroup(ui::Dialog& d, int group) {
  for (int i = 0; i < def_.FieldCount(); ++i) {
    const FieldDef& f = def_.fields[i];
    if (!Shown(f.control)) continue;
    // Fields of group 0 and their labels at labelBase+i are always shown, and other visible fields
    // only with their own group.
    const bool show = f.group == 0 || f.group == group;
    ui::Show(d, kFirstFieldControl + i, show);
    ui::Show(d, def_.labelBase + i, show);
  }
  // Group controls are shown only for an exact group match, so showing group 0 hides all of them.
  for (const GroupControl& c : def_.groupControls) ui::Show(d, c.control, c.group == group);
}

void RegisterForm::FocusField(ui::Dialog& d, int field) {
  const int group = def_.fields[field].group;
  if (group != 0) ShowGroup(d, group);
  d.SetFocus(kFirstFieldControl + field);
}

std::string RegisterForm::Text(const ui::Dialog& d, int field) const {
  return TrimRight(ui::GetText(d, kFirstFieldControl + field, def_.fields[field].width));
}

void RegisterForm::SetText(ui::Dialog& d, int field, const std::string& text) const {
  ui::SetText(d, kFirstFieldControl + field, text);
}

std::string RegisterForm::Stored(int field) const {
  std::string text;
  // The value is read from the register file for record_, not from the controls, so it is the
  // value before this dialog's edits.
  if (opened_)
    ReadField(nullptr, nullptr, record_, text, field, 0, def_.file, def_.recordLength,
              def_.Widths());
  return text;
}

bool RegisterForm::Save(ui::Dialog& d, const std::function<bool(ui::Dialog&)>& rules) {
  const char* reason = nullptr;
  // Refusals are checked before the focused control is committed, so a refused value typed earlier
  // is reported first.
  const int refused = RefusedField(d, reason);
  if (refused >= 0) {
    Refuse(d, refused, reason);
    return false;
  }
  // Committing puts the focused control's last edit in place before CheckCode reads the key.
  ui::CommitFocusedControl(d);
  // n starts at record_ and is handed to CheckCode and SaveData; the value left in it after
  // SaveData becomes the session's current record.
  long n = record_;
  // A true result from CheckCode stops the save.
  if (CheckCode(d, def_.file, def_.recordLength, n, 0, def_.codeKey)) return false;
  // An empty rules function skips the register's own checks.
  if (rules && !rules(d)) return false;
  if (!SaveData(d, def_.file, def_.recordLength, def_.Widths(), n, opened_ ? 0 : 1, 1))
    return false;
  s_.currentRecord = n;
  // The note is built from the controls after the save: the caption, the code and the name.
  NoteSaved(s_, d.caption + " " + Text(d, def_.codeField) + " " + Text(d, def_.nameField));
  d.End(1);
  return true;
}

bool HandleRegisterEvent(RegisterForm& form, ui::Dialog& d, const ui::Event& e,
                         const std::function<bool(ui::Dialog&)>& rules) {
  if (e.message == ui::Message::Init) {
    // Init's result is ignored, because when the record cannot be read Init has already ended the
    // dialog.
    form.Init(d);
    return true;
  }
  if (e.message != ui::Message::Command) return false;
  // A lost focus on any control goes to Normalise, which returns false for ids that are not
  // fields.
  if (e.notify == ui::Notify::LostFocus) return form.Normalise(d, e.id);
  if (e.notify != ui::Notify::Clicked) return false;
  if (e.id == kRegisterSave) {
    // The save click counts as handled whatever Save returns; a failed save leaves the dialog
    // open.
    form.Save(d, rules);
    return true;
  }
  return form.SwitchGroup(d, e.id);
}

}  // namespace tv
