/*
 * Drives the dialogs of the yearly health records through OpenWorkerOwned, passing it three hooks:
 * the date and numbering check, the setup that fills or prefills the form, and the button handler
 * for children. A saved certificate or condition lists its children through Children and opens new
 * or listed children by calling OpenHealth again. During that call the session's register kind and
 * current record are swapped in by WithChild and then restored. The list lines add the file's
 * year, and deleting a condition is refused while any of its agents remain.
 */
#include "registers/health_dialog.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/list_lines.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "registers/health_register.h"
#include "registers/health_rules.h"
#include "registers/register_delete.h"
#include "registers/register_dialog.h"
#include "registers/register_records.h"
#include "registers/worker_owned.h"
#include "store/record_delete.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// The record a new child belongs to: its kind, number, worker and date.
struct Parent {
  int kind = 0;
  std::string number, worker, date;
};

// The forward declaration is needed because Children and ChildButton open child dialogs before
// OpenHealth is defined.
long OpenHealth(ui::Window* owner, Session& s, int kind, const Parent& parent);

bool CheckHealth(RegisterForm& form, ui::Dialog& d, const Session& s, int kind,
                 const Parent& parent) {
  // The parent's date is passed as the certificate date for every child. HealthDateProblem applies
  // it only to exams.
  const std::string problem =
      HealthDateProblem({kind, form.Text(d, kHealthDate), form.Stored(kHealthDate),
                         HealthFileYear(s.workFile), parent.date});
  if (!problem.empty()) return RefuseField(form, d, problem, kHealthDate);
  // Only a new record gets a number, the next one among its owner's records of this kind. A
  // reopened record keeps the number it was saved with.
  if (!form.Opened()) {
    const std::string owner = OwnerKey(3, kind, form.Text(d, kHealthWorker));
    form.SetText(d, kHealthNumber, NextOwnedNumber(form.Def(), owner, kHealthNumber));
  }
  return true;
}

// The kinds a parent's buttons add, by button.
int ChildKind(int parentKind, int button) {
  // Button 320 adds an exam to a certificate or an agent to a condition, and 321 adds equipment to
  // a condition. Every other pair gives 0, which means the button is not a "new child" button.
  if (parentKind == kHealthCertificate && button == kHealthFirstChild) return kMedicalExam;
  if (parentKind == kWorkCondition && button == kHealthFirstChild) return kHarmfulAgent;
  if (parentKind == kWorkCondition && button == kHealthFirstChild + 1) return kProtectiveEquipment;
  return 0;
}

const char* ChildName(int kind) {
  if (kind == kMedicalExam) return "Exame";
  // Only the three child kinds reach this function, so any kind that is neither an exam nor an
  // agent is named "EPI".
  return kind == kHarmfulAgent ? "Agente" : "EPI";
}

// The children of a saved certificate or condition in list kHealthChildList,
// and the kind and record number of each line.
class Children {
 public:
  explicit Children(Session& s) : s_(s) {}

  void Fill(ui::Dialog& d, const Parent& parent) {
    ui::ClearItems(d, kHealthChildList);
    items_.clear();
    // Only the kinds whose parent kind matches are listed, so a certificate shows exams and a
    // condition shows agents and equipment. items_ grows in step with the list lines, so a line
    // index is also an index into items_.
    for (int kind : {kMedicalExam, kHarmfulAgent, kProtectiveEquipment}) {
      if (HealthParentKind(kind) != parent.kind) continue;
      const RegisterDef& def = HealthRegister(kind, s_.workFile);
      const OwnerFilter owned(def, OwnerKey(3, kind, parent.worker));
      // The text column is field 5 (Procedimento) for an exam and field 6 (Descrição) for an agent
      // or piece of equipment.
      const int text = kind == kMedicalExam ? kHealthFirstOwn : kHealthFirstOwn + 1;
      ForEachRecord(def, [&](const RecordView& r) {
        // Records of other owners or other parents are skipped. Returning true keeps the walk
        // going.
        if (!owned(r) || r.Field(def, kHealthParent) != parent.number) return true;
        std::string line;
        ui::AppendLeftIn(line, ChildName(kind), ui::kRegisterCodeColumns);
        ui::AppendLeftIn(line, r.Field(def, kHealthDate), 11);
        ui::AppendLeftIn(line, r.Field(def, text), ui::kRegisterTextColumns - 11);
        ui::AppendRecordNumber(line, r.number);
        ui::AddItem(d, kHealthChildList, line);
        items_.push_back({kind, r.number});
        return true;
      });
    }
  }

  // "Abrir item" and "Excluir item" on the chosen line; false for other buttons.
  bool Click(ui::Dialog& d, int id, const Parent& parent) {
    if (id != kHealthOpenChild && id != kHealthDeleteChild) return false;
    const int index = ui::CurrentItem(d, kHealthChildList);
    // With no line chosen, or an index beyond items_, the click is still treated as handled and
    // nothing happens.
    if (index < 0 || index >= static_cast<int>(items_.size())) return true;
    const Item item = items_[static_cast<size_t>(index)];
    const RegisterDef& def = HealthRegister(item.kind, s_.workFile);
    if (id == kHealthOpenChild) {
      // The child's dialog opens with the session pointing at its record and in open mode. Its
      // parent is passed so that a new save uses the same parent date.
      WithChild(item.kind, kModeOpen, item.record, [&] { OpenHealth(&d, s_, item.kind, parent); });
    } else if (ConfirmDeletion(&d, def, item.record)) {
      DelItem2A(&d, def.file, item.record, def.recordLength, kHealthChildList, index, 0);
    }
    // The list is rebuilt after an open or a deletion, because either can change the child lines
    // and their record numbers.
    Fill(d, parent);
    return true;
  }

  // Runs `open` with the session on a child of `kind`, then puts it back.
  void WithChild(int kind, int mode, long record, const std::function<void()>& open) {
    // The register kind and current record are saved first. The scope restores the dialog mode
    // when the inner block ends, and only then are the kind and record put back.
    const int registerKind = s_.registerKind;
    const long current = s_.currentRecord;
    {
      DialogModeScope scope(s_, mode);
      s_.registerKind = kind;
      s_.currentRecord = record;
      open();
    }
    s_.registerKind = registerKind;
    s_.currentRecord = current;
  }

 private:
  struct Item {
    int kind;
    long record;
  };
  Session& s_;
  std::vector<Item> items_;
};

// The parent a saved certificate or condition is to its children.
Parent AsParent(const RegisterForm& form, int kind) {
  // The stored values are used rather than the typed ones, so a child always refers to the parent
  // as it was saved.
  return {kind, form.Stored(kHealthNumber), form.Stored(kHealthWorker), form.Stored(kHealthDate)};
}

// A parent's buttons: a new child of the saved record, or a listed child
// opened or deleted.
bool ChildButton(Session& s, Children& children, RegisterForm& form, ui::Dialog& d, int kind,
                 int button) {
  const int child = ChildKind(kind, button);
  // Any button that neither adds nor opens or deletes a child is passed back as unhandled.
  if (child == 0 && button != kHealthOpenChild && button != kHealthDeleteChild) return false;
  // An unsaved parent has no number yet, so it can have no children.
  if (!form.Opened()) {
    ui::MessageBox(&d, "Salve este registro antes de incluir os seus itens.", "Cadastro",
                   ui::kIconError);
    return true;
  }
  const Parent parent = AsParent(form, kind);
  if (child == 0) return children.Click(d, button, parent);
  // A new child opens with record -1 in new mode, and the list is filled again afterwards so that
  // the new child appears.
  children.WithChild(child, kModeNew, -1, [&] { OpenHealth(&d, s, child, parent); });
  children.Fill(d, parent);
  return true;
}

long OpenHealth(ui::Window* owner, Session& s, int kind, const Parent& parent) {
  const RegisterDef& def = HealthRegister(kind, s.workFile);
  Children children(s);
  return OpenWorkerOwned(
      owner, s, def, HealthTemplate(kind), kHealthWorker,
      [&](RegisterForm& form, ui::Dialog& d) { return CheckHealth(form, d, s, kind, parent); },
      [&](RegisterForm& form, ui::Dialog& d) {
        // Only a saved record whose template has the child list fills it.
        if (form.Opened() && d.Find(kHealthChildList)) children.Fill(d, AsParent(form, kind));
        // A new child opened from a parent is given the parent's worker, number and date. A
        // reopened record, or a record with no parent (kind 0), is left as it is.
        if (form.Opened() || parent.kind == 0) return;
        form.SetText(d, kHealthWorker, parent.worker);
        form.SetText(d, kHealthParent, parent.number);
        form.SetText(d, kHealthDate, parent.date);
      },
      [&](RegisterForm& form, ui::Dialog& d, int id) {
        return ChildButton(s, children, form, d, kind, id);
      });
}

// Whether a live agent of the condition's worker names the condition.
bool HasAgents(const Session& s, const std::string& worker, const std::string& number) {
  const RegisterDef& agents = HealthRegister(kHarmfulAgent, s.workFile);
  const OwnerFilter owned(agents, OwnerKey(3, kHarmfulAgent, worker));
  bool found = false;
  ForEachRecord(agents, [&](const RecordView& r) {
    // The walk stops at the first live agent of that worker that names the condition.
    found = owned(r) && r.Field(agents, kHealthParent) == number;
    return !found;
  });
  return found;
}

}  // namespace

int HealthFileYear(const std::string& file) {
  // The year is the four characters that come eight from the end, as in "F63YYYY.DAT". A name
  // shorter than 8 characters, or non-digits there, gives 0.
  return file.size() < 8 ? 0 : std::atoi(file.substr(file.size() - 8, 4).c_str());
}

void OpenHealthDialog(ui::Window* owner, Session& s) {
  // A kind with no template opens nothing.
  if (HealthTemplate(s.registerKind)) OpenHealth(owner, s, s.registerKind, Parent{});
}

std::vector<std::string> HealthLines(const Session& s, const std::string& reference) {
  // Conditions list field 6 (Setor), because field 5 is a choice. Every other kind lists field 5.
  const int text = s.registerKind == kWorkCondition ? kHealthFirstOwn + 1 : kHealthFirstOwn;
  std::vector<std::string> lines =
      WorkerOwnedLines(HealthRegister(s.registerKind, s.workFile), kHealthWorker, s, reference,
                       {{kHealthDate, 11}, {text, 44}});
  const std::string year = std::to_string(HealthFileYear(s.workFile));
  // The year is inserted at the byte length of the first 66 columns, so multi-byte characters
  // earlier in the line do not shift it.
  for (std::string& line : lines) line.insert(ui::Utf8Prefix(line, 66).size(), year);
  return lines;
}

bool DeleteHealthRecord(ui::Dialog& list, Session& s, int lineIndex) {
  const RegisterDef& def = HealthRegister(s.registerKind, s.workFile);
  if (s.registerKind == kWorkCondition) {
    // kind (3), worker key (10), number (6)
    const std::string key = RecordPrefix(def, s.currentRecord, 19);
    const std::string worker = key.size() > 3 ? Trim(key.substr(3, 10)) : "";
    const std::string number = key.size() > 13 ? key.substr(13) : "";
    if (HasAgents(s, worker, number)) {
      ui::MessageBox(&list,
                     "Para excluir esta condição do trabalho é preciso excluir os seus agentes.",
                     "Excluir", ui::kIconError);
      return false;
    }
  }
  return DeleteRegisterRecord(list, def, s, lineIndex);
}

}  // namespace tv
