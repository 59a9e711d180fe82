#pragma once
// S-1200 (evtRemun), a worker's remuneration in the competence, one dmDev
// per receipt; and S-1210 (evtPgtos), the receipts paid in the competence
// by payment date. Each adds one to its kind of the run's counts, which
// the closing S-1299 reads.
#include <string>
#include <vector>

#include "efiles/event_envelope.h"
#include "efiles/pay_entry_lines.h"
#include "efiles/period_event.h"
#include "efiles/worker_id.h"

namespace tv {

// The indexes of the run's counts the payroll events fill.
constexpr int kCountRemuneration = 0;
constexpr int kCountPayments = 1;

struct PayrollReceipt {
  std::string id;            // ideDmDev (ReceiptDemonstrativeId)
  Date competence;           // the receipt file's month (13: the thirteenth salary)
  Date paymentDate;          // empty when not paid yet
  bool termination = false;  // the final receipt of the leaving month, told by S-2299
  double net = 0;            // earnings less deductions: vrLiq
  std::vector<EventEntry> entries;
};

struct PayrollEventData {
  EventWorker worker;
  std::string lotation;                  // worker field 85, or the employer's lotação
  std::vector<PayrollReceipt> receipts;  // of the competence (S-1200)
  std::vector<PayrollReceipt> payments;  // paid within the competence (S-1210)
};

// Writes one S-1200 with the worker's receipts of the competence but the
// termination's; nothing without an open lot file or without such a
// receipt. The worker is checked against the official tables first.
void WriteS1200(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const PayrollEventData& payroll,
                const EventChoices& choices, PeriodCounts& counts, const EventRunHooks& hooks = {});

// Writes one S-1210 with the payments of the competence (tpPgto 1, or 2
// for a termination); nothing without an open lot file or without a
// payment.
void WriteS1210(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const PayrollEventData& payroll,
                const EventChoices& choices, PeriodCounts& counts, const EventRunHooks& hooks = {});

}  // namespace tv
