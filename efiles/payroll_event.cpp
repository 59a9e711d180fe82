/*
 * Writes a worker's payroll events. WriteS1200 and WriteS1210 each return silently when there is
 * no open lot file or nothing to report. Each then checks the worker, sets the lot item from the
 * worker and writes its body between BeginEvent and EndEvent with action 0. Last, each adds one to
 * its index of the run's counts. S-1200 writes one dmDev for each non-termination receipt that has
 * entries; S-1210 writes every payment as an infoPgto.
 */
#include "efiles/payroll_event.h"

#include "efiles/event_fields.h"
#include "efiles/periods.h"
#include "efiles/xml_writer.h"
#include "payroll/worker_category.h"

namespace tv {

namespace {

// tpPgto: the remuneration of S-1200, or the amounts of S-2299.
constexpr int kPaymentOfRemuneration = 1;
// tpPgto 2 marks the payment of a termination receipt.
constexpr int kPaymentOfTermination = 2;

void WriteReceipt(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                  const PayrollEventData& p, const PayrollReceipt& r) {
  const int category = FieldNumber(p.worker.category);
  OpenTag(file, "dmDev");
  WriteValue(file, "ideDmDev", r.id, 0);
  WriteInt(file, "codCateg", category, 3);
  OpenTag(file, "infoPerApur");
  OpenTag(file, "ideEstabLot");
  // The employer's inscription is written with the mask "1x34".
  WriteInscription(owner, file, employer.party, employer.record, "1x34");
  WriteValue(file, "codLotacao", p.lotation, 0);
  OpenTag(file, "remunPerApur");
  // The registration number is written only for category class 0.
  if (CategoryClass(category) == 0) WriteValue(file, "matricula", p.worker.registration, 0);
  WriteEventEntries(file, "itensRemun", r.entries);
  CloseTag(file, "remunPerApur");
  CloseTag(file, "ideEstabLot");
  CloseTag(file, "infoPerApur");
  CloseTag(file, "dmDev");
}

// Uses the same filter as the writing loop of WriteS1200, so an event is begun only when at least
// one dmDev will follow.
bool HasRemuneration(const PayrollEventData& p) {
  for (const PayrollReceipt& r : p.receipts)
    if (!r.termination && !r.entries.empty()) return true;
  return false;
}

}  // namespace

void WriteS1200(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const PayrollEventData& p,
                const EventChoices& choices, PeriodCounts& counts, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen() || !HasRemuneration(p)) return;
  if (!CheckWorker(owner, p.worker)) return;
  // The termination receipts are checked too, though not written here. The first missing nature
  // stops the event before it is begun.
  for (const PayrollReceipt& r : p.receipts)
    if (!CheckEntryNatures(owner, p.worker, r.entries)) return;
  const EventKind kind{"S-1200", "evtRemun", ""};
  SetWorkerEventItem(lot, p.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  WriteWorkerId(lot.file, p.worker, kIdWorker);
  for (const PayrollReceipt& r : p.receipts)
    if (!r.termination && !r.entries.empty()) WriteReceipt(owner, lot.file, employer, p, r);
  EndEvent(lot.file, false, kind.element, kind.info, 0);
  // The count grows only after the event has been closed.
  ++counts[kCountRemuneration];
}

void WriteS1210(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const PayrollEventData& p,
                const EventChoices& choices, PeriodCounts& counts, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen() || p.payments.empty()) return;
  if (!CheckWorker(owner, p.worker)) return;
  const EventKind kind{"S-1210", "evtPgtos", ""};
  SetWorkerEventItem(lot, p.worker);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  OpenTag(file, "ideBenef");
  WriteAlnum(file, "cpfBenef", p.worker.cpf, 11);
  for (const PayrollReceipt& r : p.payments) {
    OpenTag(file, "infoPgto");
    WriteValue(file, "dtPgto", IsoDate(FormatDate(r.paymentDate)), 0);
    WriteInt(file, "tpPgto", r.termination ? kPaymentOfTermination : kPaymentOfRemuneration, 1);
    // perRef comes from each receipt's own competence, not the run's.
    WriteValue(file, "perRef", PeriodOfAssessment(r.competence.year, r.competence.month, 0).text,
               0);
    WriteValue(file, "ideDmDev", r.id, 0);
    // A negative or zero net is written as 0.
    WriteAmount(file, "vrLiq", r.net > 0 ? r.net : 0);
    CloseTag(file, "infoPgto");
  }
  CloseTag(file, "ideBenef");
  EndEvent(file, false, kind.element, kind.info, 0);
  ++counts[kCountPayments];
}

}  // namespace tv
