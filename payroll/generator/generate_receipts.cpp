#include "payroll/generator/generate_receipts.h"

#include <algorithm>
#include <map>
#include <set>

#include "payroll/averages/thirteenth_salary.h"
#include "payroll/entry_list.h"
#include "payroll/generator/worker_roster.h"
#include "payroll/pay_item_codes.h"
#include "payroll/receipt/calculation_context.h"
#include "payroll/receipt/context_reader.h"
#include "payroll/receipt/item_value.h"
#include "payroll/receipt/payment_date.h"
#include "payroll/receipt/previous_amounts.h"
#include "payroll/receipt/recalculate_receipt.h"
#include "payroll/receipt/worker_registers.h"
#include "payroll/receipt/receipt_file.h"
#include "payroll/receipt_opening.h"
#include "platform/ui/message_box.h"
#include "store/data_folder_gates.h"
#include "registers/settings_register.h"

namespace tv {
namespace {

constexpr int kAdvancePaidItem = 670;
constexpr int kFinalPaymentDay = 5;
constexpr int kGenerateAttempts = 3;

bool AdvanceItem(int code) {
  return code == kSalaryAdvanceItem || code == kSalaryAdvanceSettledItem ||
         code == kAdvancePaidItem || code == kAdvancePaidBeforeItem ||
         code == kThirteenthAdvanceItem;
}

bool OnlyAdvances(const std::vector<ReceiptEntry>& entries) {
  return std::all_of(entries.begin(), entries.end(),
                     [](const ReceiptEntry& e) { return AdvanceItem(e.code); });
}

class Generator {
 public:
  Generator(ui::Window* owner, const GeneratorInput& in) : owner_(owner), in_(in) {
    model_.items = &items_;
    model_.history = &history_;
  }

  GeneratorResult Run(const GeneratorProgress& progress) {
    PaymentDateInput payment;
    payment.competence = in_.competence;
    payment.type = ContentReceiptType(in_.content);
    payment.date = in_.paymentDate;
    if ((in_.competenceLimit && !in_.competenceLimit(owner_, in_.competence)) ||
        !CheckPaymentDate(owner_, payment) || !run_.Begin() ||
        !LoadReceiptHistory(owner_, history_, HistoryCompetences(in_.competence))) {
      result_.refused = true;
      return result_;
    }
    registers_ = WorkerRegisters::Read();
    std::vector<std::pair<const EmployerChoice*, WorkerRow>> workers;
    std::vector<std::string> keys;
    for (const EmployerChoice& e : in_.employers) keys.push_back(e.key);
    std::vector<std::vector<WorkerRow>> rows = ReadWorkersOfEmployers(keys, true);
    for (size_t i = 0; i < rows.size(); ++i)
      for (WorkerRow& w : rows[i])
        if (WorksInCompetence(w, in_.competence))
          workers.emplace_back(&in_.employers[i], std::move(w));
    if (!IndexImports(workers)) {
      result_.refused = true;
      return result_;
    }
    const int total = static_cast<int>(workers.size());
    for (int i = 0; i < total; ++i) {
      if (progress && !progress(i, total)) {
        result_.interrupted = true;
        break;
      }
      Generate(*workers[static_cast<size_t>(i)].first, workers[static_cast<size_t>(i)].second);
    }
    return result_;
  }

 private:
  void Fail(const std::string& problem) {
    ++result_.failed;
    result_.problems.push_back(problem);
  }

  // A receipt another workstation saved since the run read the month (a
  // vacation spread into it, say) is read again with the whole month and
  // generated anew from what the file holds.
  void Generate(const EmployerChoice& employer, const WorkerRow& worker) {
    for (int attempt = 0; attempt < kGenerateAttempts; ++attempt) {
      if (GenerateOnce(employer, worker) != SaveOutcome::kChangedElsewhere) return;
      history_.Forget(in_.competence);
      if (!LoadReceiptHistory(owner_, history_, {in_.competence})) break;
    }
    Fail("O recibo do trabalhador " + worker.key +
         " foi alterado em outra estação durante a geração e não foi gravado.");
  }

  // kSaved also for a receipt left alone or refused (then counted as failed).
  SaveOutcome GenerateOnce(const EmployerChoice& employer, const WorkerRow& worker) {
    ReceiptModel& m = model_;
    OpenedReceipt opened;
    const int type = ContentReceiptType(in_.content);
    if (!OpenReceipt(owner_, m,
                     ContextOfWorker(EmployerOf(employer.record), worker.bytes, automatic_,
                                     in_.competence, kSalaryReceiptCalculation, &registers_),
                     type, opened)) {
      Fail("Erro ao ler o recibo do trabalhador " + worker.key + ".");
      return SaveOutcome::kSaved;
    }
    if (opened.stored && in_.existing == kSkipExisting && !OnlyAdvances(m.entries)) {
      ++result_.skipped;
      return SaveOutcome::kSaved;
    }
    if (opened.unknownItem && in_.existing != kDiscardExisting) {
      Fail(UnknownPayItemText(worker.key, opened.unknownItem));
      return SaveOutcome::kSaved;
    }
    if (in_.existing == kDiscardExisting) {  // a new receipt on the worker's salary of today
      m.entries.clear();
      m.context.baseSalary = worker.fixed.baseAmount;
    }
    if (m.context.baseSalary <= 0 && m.context.salaryUnit != kOtherSalary) {
      Fail("O trabalhador " + worker.key + " não tem salário base.");
      return SaveOutcome::kSaved;
    }
    if (m.paymentDate.Empty()) m.paymentDate = in_.paymentDate;
    Fill(m, worker);
    RecalculateReceipt(m, kRecalculate);
    SaveReceiptOptions options;
    options.interactive = false;
    options.announce = false;
    options.writer = &writer_;
    const SaveOutcome outcome = SaveReceipt(owner_, m, options);
    if (outcome == SaveOutcome::kSaved) {
      history_.Put(in_.competence, StoredFromModel(m));
      ++result_.generated;
    } else if (outcome != SaveOutcome::kChangedElsewhere) {
      ++result_.failed;
    }
    return outcome;
  }

  // The employer's part of the contexts, read the first time it comes up.
  const EmployerPart& EmployerOf(long record) {
    auto it = employers_.find(record);
    if (it == employers_.end()) it = employers_.emplace(record, ReadEmployerPart(record)).first;
    return it->second;
  }

  // Files the import lines by worker. False after naming the first line whose
  // worker gets no receipt in this run.
  bool IndexImports(const std::vector<std::pair<const EmployerChoice*, WorkerRow>>& workers) {
    std::set<std::string> keys;
    for (const auto& w : workers) keys.insert(ImportWorkerKey(w.second.key));
    for (const ImportLine& line : in_.imports) {
      const std::string key = ImportWorkerKey(line.workerKey);
      if (!keys.count(key)) {
        ui::MessageBox(owner_,
                       "Arquivo " + in_.importPath + ", linha " + std::to_string(line.line) +
                           ": o trabalhador " + line.workerKey +
                           " não tem recibo nesta geração (não existe, é de outro empregador ou "
                           "não trabalha na competência).\n\nNenhum recibo foi gerado.",
                       "Arquivo", ui::kIconError);
        return false;
      }
      imports_[key].push_back(&line);
    }
    return true;
  }

  void Fill(ReceiptModel& m, const WorkerRow& worker) {
    const bool final = m.type == kFinalReceipt;
    if (final) AddFixedEntries(m, worker.fixed.entries);
    if (m.type != kSalaryAdvanceReceipt) ThirteenthEntries(m, 0, 0, in_.item, in_.itemReference);
    if (in_.item > 0 && in_.item != kThirteenthAdvanceItem)
      ItemValue(m, in_.item, in_.itemReference, 0, true);
    if (final) CarryPreviousNet(m);
    const auto lines = imports_.find(ImportWorkerKey(worker.key));
    if (lines == imports_.end()) return;
    for (const ImportLine* line : lines->second) {
      if (line->amount <= 0) RemoveEntry(m, line->code);
      else AddEntry(m, kRegisterKind, line->code, line->reference, line->amount, 0);
    }
  }

  ui::Window* owner_;
  const GeneratorInput& in_;
  DataFolderRun run_;  // no backup or restore while the month is half written
  PayItemCatalog items_ = LoadPayItemCatalog();
  ReceiptHistory history_;
  WorkerRegisters registers_;  // dependants, alimony, loans and leaves, read once
  bool automatic_ = AutomaticCalculations();
  std::map<long, EmployerPart> employers_;  // by employer record
  std::map<std::string, std::vector<const ImportLine*>> imports_;  // by ImportWorkerKey
  ReceiptFileWriter writer_{in_.competence};
  ReceiptModel model_;
  GeneratorResult result_;
};

}  // namespace

int ContentReceiptType(int content) {
  switch (content) {
    case kAdvanceContent: return kSalaryAdvanceReceipt;
    case kThirteenthAdvanceContent: return kThirteenthAdvanceReceipt;
    default: return kFinalReceipt;
  }
}

Date ProposedPaymentDate(const Date& competence, int content) {
  PaymentDateInput in;
  in.competence = competence;
  in.type = ContentReceiptType(content);
  const PaymentRange range = AllowedPaymentDates(in);
  if (in.type != kFinalReceipt || competence.month == kThirteenthMonth) return range.last;
  return {kFinalPaymentDay, range.last.month, range.last.year};
}

GeneratorResult GenerateReceipts(ui::Window* owner, const GeneratorInput& in,
                                 const GeneratorProgress& progress) {
  return Generator(owner, in).Run(progress);
}

std::string GeneratorSummary(const GeneratorResult& result) {
  std::string text = "Recibos gerados: " + std::to_string(result.generated);
  if (result.skipped > 0)
    text += "\n\nRecibos pulados por já estarem gerados: " + std::to_string(result.skipped);
  if (result.failed > 0)
    text += "\n\nRecibos com erro para gravar: " + std::to_string(result.failed);
  return text;
}

}  // namespace tv
