/*
 * Scans the whole worker file and calls `visit` for each record whose employer field, cut to
 * kEmployerKeyWidth characters and right-trimmed, equals the key of the given employer record. The
 * scan callback always returns true, so it never stops early.
 */
#include "reports/employer_workers.h"

#include "print/forms/record_texts.h"
#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "text/text_helpers.h"

namespace tv {

void ForEachEmployerWorker(long employerRecord,
                           const std::function<void(const RecordView&)>& visit) {
  const std::string key = EmployerKeyOf(employerRecord);
  const RegisterDef& def = WorkerRegister();
  ForEachRecord(def, [&](const RecordView& r) {
    if (TrimRight(r.Field(def, kWorkerEmployer).substr(0, kEmployerKeyWidth)) == key) visit(r);
    return true;
  });
}

}  // namespace tv
