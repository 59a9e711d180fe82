/*
 * Drives a payroll generation run. WritePayrollEvents resets the counts and hands WriteEvents a
 * callback over chosen.size() + 2 items. Item 0 is the optional reopening, the items between are
 * the chosen workers, and the last is the optional closing, which reads the counts the workers
 * filled. Each worker's S-1210 comes after its S-1200 and depends on it raising no XML error.
 */
#include "efiles/payroll_event_run.h"

#include "efiles/event_run.h"
#include "efiles/xml_error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"

namespace tv {

// The key is padded to 12 columns and the name to 32, then the receipt and payment counts are
// appended.
std::string PayrollWorkerLine(const PayrollEventData& w) {
  return ui::LeftIn(w.worker.key, 12) + ui::LeftIn(w.worker.name, 32) +
         std::to_string(w.receipts.size()) + " recibo(s), " + std::to_string(w.payments.size()) +
         " pagamento(s)";
}

void WritePayrollWorker(ui::Window* owner, LotState& lot, const PayrollEventSources& sources,
                        const PayrollEventData& worker, const EventChoices& choices,
                        PeriodCounts& counts, const EventRunHooks& hooks) {
  const EmployerTables& t = sources.tables;
  WriteS1200(owner, lot, t.employer, t.transmitter, worker, choices, counts, hooks);
  // S-1210 is skipped for month 13, and also after any XML error raised while writing the S-1200,
  // such as a pay item without a nature.
  if (IsXmlError() || choices.month > 12) return;
  WriteS1210(owner, lot, t.employer, t.transmitter, worker, choices, counts, hooks);
}

std::vector<std::string> WritePayrollEvents(ui::Window* owner, const PayrollEventSources& sources,
                                            const std::vector<size_t>& chosen, bool reopen,
                                            bool close, const EventChoices& choices,
                                            const std::string& folder, const DateTime& run,
                                            PeriodCounts& counts, const EventRunHooks& hooks) {
  // Cleared so the closing event reads only this run's totals.
  counts = {};
  const EmployerTables& t = sources.tables;
  // Item 0 is the reopening, the last one the closing; the workers between.
  const size_t count = chosen.size() + 2;
  auto write = [&](LotState& lot, size_t i, const EventRunHooks& h) {
    if (i == 0) {
      if (reopen)
        WritePeriodEvent(owner, lot, t.employer, t.transmitter, choices, false, counts, false, h);
      return;
    }
    if (i < count - 1) {
      // For example, chosen {4, 7} gives count 4: items 1 and 2 write workers 4 and 7, and item 3
      // is the closing.
      WritePayrollWorker(owner, lot, sources, sources.workers[chosen[i - 1]], choices, counts, h);
      return;
    }
    if (close)
      WritePeriodEvent(owner, lot, t.employer, t.transmitter, choices, false, counts, true, h);
    // A sequence still at 0 after the last item means the run wrote no event, so the error flag is
    // set.
    if (lot.sequence == 0) {
      ui::MessageBox(owner, "Nenhum evento selecionado.", "eSocial", ui::kIconError);
      SetXmlError(true);
    }
  };
  return WriteEvents(owner, count, write, folder, run, hooks);
}

}  // namespace tv
