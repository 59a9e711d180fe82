/*
 * Serves the registers whose records belong to a worker. WorkerOwnedLines lists the records of the
 * session's register kind whose worker key is one of the selected employer's workers.
 * OpenWorkerOwned opens the register dialog with a check that the typed worker is the employer's,
 * run before the register's own rules.
 */
#include "registers/worker_owned.h"

#include <unordered_set>

#include "platform/ui/list_lines.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "store/record_data.h"
#include "store/record_search.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

constexpr int kWorkerKeyWidth = 10;

// The worker keys of an employer's workers.
std::unordered_set<std::string> WorkerKeys(const std::string& employer) {
  const RegisterDef& w = WorkerRegister();
  const OwnerFilter owned(w, employer);
  std::unordered_set<std::string> keys;
  ForEachRecord(w, [&](const RecordView& r) {
    // Keys are cut to 10 characters so they compare equal to the worker field of the owned
    // records.
    if (owned(r)) keys.insert(ui::Utf8Prefix(r.Field(w, kWorkerCode), kWorkerKeyWidth));
    return true;
  });
  return keys;
}

}  // namespace

std::vector<std::string> WorkerOwnedLines(const RegisterDef& def, int workerField, const Session& s,
                                          const std::string& reference,
                                          const std::vector<LineColumn>& columns) {
  if (s.selectedEmployer.empty()) return {};
  // The employer's worker keys are read once into a set, so each owned record costs one lookup
  // instead of a search of the worker file.
  const std::unordered_set<std::string> workers = WorkerKeys(s.selectedEmployer);
  const std::string kind = std::to_string(s.registerKind);
  const std::string key = Trim(reference);
  std::vector<std::string> lines;
  ForEachRecord(def, [&](const RecordView& r) {
    // A register with kindField below 0 skips this test; otherwise the kind is compared as the
    // decimal text of registerKind, such as "420".
    if (def.kindField >= 0 && Trim(r.Field(def, def.kindField)) != kind) return true;
    const std::string worker = r.Field(def, workerField);
    if (!workers.count(worker)) return true;
    const std::string first = columns.empty() ? "" : r.Field(def, columns.front().field);
    // A record is kept when either the worker key or the first column's text holds the reference.
    if (!ContainsKey(worker, key) && !ContainsKey(first, key)) return true;
    std::string line;
    ui::AppendLeftIn(line, worker, ui::kRegisterCodeColumns);
    for (const LineColumn& c : columns)
      ui::AppendLeftIn(line, r.Field(def, c.field), static_cast<size_t>(c.width));
    ui::AppendRecordNumber(line, r.number);
    lines.push_back(std::move(line));
    return true;
  });
  return lines;
}

bool RefuseField(RegisterForm& form, ui::Dialog& d, const std::string& text, int field) {
  ui::MessageBox(&d, text, "Cadastro", ui::kIconError);
  form.FocusField(d, field);
  return false;
}

bool CheckWorkerOfEmployer(RegisterForm& form, ui::Dialog& d, const Session& s, int workerField) {
  const std::string worker = form.Text(d, workerField);
  if (worker.empty()) return RefuseField(form, d, "Informe o trabalhador.", workerField);
  long n = -1;
  std::string employer;
  if (FindByKey(kWorkerFile, kWorkerRecordLength, n, worker, 0, kWorkerKeyWidth))
    ReadWorkerField(nullptr, nullptr, n, employer, kWorkerEmployer, 0);
  // The worker is refused when it is not found, its employer field is empty, or the first 11
  // characters differ from the selected employer.
  if (employer.empty() || CompareKey(employer, s.selectedEmployer, 11) != 0)
    return RefuseField(
        form, d, "O trabalhador " + worker + " não está cadastrado neste empregador.", workerField);
  return true;
}

long OpenWorkerOwned(ui::Window* owner, Session& s, const RegisterDef& def, const char* dialog,
                     int workerField, const RegisterRules& check, const RegisterInit& init,
                     const RegisterClick& click) {
  auto rules = [&](RegisterForm& form, ui::Dialog& d) {
    // The worker check runs first and short-circuits, so check only sees a form whose worker
    // belongs to the employer.
    return CheckWorkerOfEmployer(form, d, s, workerField) && check(form, d);
  };
  return OpenRegisterDialog(owner, s, def, dialog, NeedsEmployer::Any, rules, init, click);
}

}  // namespace tv
