#include "payroll/salary_increase_dialog.h"

#include <vector>

#include "payroll/receipt/calculation_context.h"
#include "payroll/salary_increase.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/utf8.h"
#include "text/control_forms.h"
#include "text/numbers.h"

namespace tv {
namespace {

constexpr size_t kCodeWidth = 11;
constexpr size_t kNameWidth = 41;
constexpr size_t kSalaryWidth = 15;

class SalaryIncreaseDialog {
 public:
  explicit SalaryIncreaseDialog(Session& s)
      : s_(s), month_(s.workingDate.Empty() ? Today() : s.workingDate) {}

  bool Handle(ui::Dialog& d, const ui::Event& e) {
    if (e.message == ui::Message::Init) {
      Load(d);
      return true;
    }
    if (e.message != ui::Message::Command) return false;
    if (e.notify == ui::Notify::LostFocus &&
        (e.id == kIncreasePercent || e.id == kIncreaseFloor)) {
      if (!AcceptTypedAmount(d, e.id)) return true;
      ReadAmountControl(d, e.id, 0, 2, e.id == kIncreaseFloor);
      Show(d);
      return true;
    }
    if (e.notify != ui::Notify::Clicked) return false;
    if (e.id == kIncreaseCompute) Show(d);
    else if (e.id == kIncreaseApply) Apply(d);
    else return false;
    return true;
  }

 private:
  void Load(ui::Dialog& d) {
    workers_.clear();
    for (WorkerRow& w : ReadEmployerWorkers(s_.selectedEmployer))
      if (w.salaryUnit != kOtherSalary && WorksInCompetence(w, month_))
        workers_.push_back(std::move(w));
    Show(d);
    ui::SetChosen(d, kIncreaseList, -1, true);
  }

  double NewSalary(const ui::Dialog& d, const WorkerRow& w) const {
    return IncreasedSalary(w.fixed.baseAmount, ParseNumber(ui::GetText(d, kIncreasePercent)),
                           ParseNumber(ui::GetText(d, kIncreaseFloor)));
  }

  // The lines, keeping the lines chosen.
  void Show(ui::Dialog& d) {
    std::vector<bool> chosen;
    for (int i = 0; i < ui::ItemCount(d, kIncreaseList); ++i)
      chosen.push_back(ui::IsChosen(d, kIncreaseList, i));
    ui::ClearItems(d, kIncreaseList);
    for (size_t i = 0; i < workers_.size(); ++i) {
      const WorkerRow& w = workers_[i];
      std::string line;
      ui::AppendLeftIn(line, w.key, kCodeWidth);
      ui::AppendLeftIn(line, w.name, kNameWidth);
      ui::AppendRightIn(line, FormatNumber(w.fixed.baseAmount, 2), kSalaryWidth);
      ui::AppendRightIn(line, FormatNumber(NewSalary(d, w), 2), kSalaryWidth);
      const int at = ui::AddItem(d, kIncreaseList, line);
      if (i < chosen.size()) ui::SetChosen(d, kIncreaseList, at, chosen[i]);
    }
    ui::SetText(d, kIncreaseCount, std::to_string(workers_.size()));
  }

  void Apply(ui::Dialog& d) {
    int raised = 0;
    const PayItemCatalog items = LoadPayItemCatalog();
    const WorkerRegisters registers = WorkerRegisters::Read();
    for (size_t i = 0; i < workers_.size(); ++i) {
      if (!ui::IsChosen(d, kIncreaseList, static_cast<int>(i))) continue;
      if (!WriteIncreasedSalary(&d, s_.selectedRecord, workers_[i], month_,
                                NewSalary(d, workers_[i]), items, registers))
        break;
      ++raised;
    }
    ui::MessageBox(&d, "Aumentado salário de " + std::to_string(raised) + " trabalhadores.",
                   "Aumento de Salário", ui::kIconInformation);
    ui::SetText(d, kIncreasePercent, "");
    ui::SetText(d, kIncreaseFloor, "");
    Load(d);
  }

  Session& s_;
  const Date month_;
  std::vector<WorkerRow> workers_;
};

}  // namespace

long RunSalaryIncreaseDialog(ui::Window* owner, Session& s) {
  SalaryIncreaseDialog dialog(s);
  return ui::DialogBox("BOX210", owner,
                       [&](ui::Dialog& d, const ui::Event& e) { return dialog.Handle(d, e); });
}

}  // namespace tv
