#include "payroll/receipt_type_rules.h"

#include <algorithm>
#include <iterator>

#include "payroll/pay_item_codes.h"
#include "platform/ui/message_box.h"

namespace tv {
namespace {

constexpr int kSalaryAdvanceCodes[] = {kSalaryAdvanceItem, kSalaryAdvanceSettledItem, kIrrfItem,
                                       kLoanProvisionItem};
constexpr int kThirteenthAdvanceCodes[] = {kThirteenthAdvanceItem};

bool Refuse(ui::Window* owner, const char* text) {
  ui::MessageBox(owner, text, "Recibo", ui::kIconError);
  return false;
}

template <size_t N>
bool OnlyFrom(const std::vector<int>& codes, const int (&allowed)[N]) {
  return std::all_of(codes.begin(), codes.end(), [&](int code) {
    return std::find(std::begin(allowed), std::end(allowed), code) != std::end(allowed);
  });
}

bool Holds(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool CheckReceiptType(ui::Window* owner, const ReceiptTypeInput& in) {
  if (in.type == kFinalReceipt && Holds(in.codes, kAdvancePaidBeforeItem) &&
      !in.paymentDate.Empty() && CompareCompetences(in.paymentDate, in.competence) == 0) {
    return Refuse(owner,
                  "A rubrica 671 (adiantamento pago no mês anterior) só pode ser usada se a data "
                  "de pagamento for no mês seguinte.\n\nUse a rubrica 670 (adiantamento pago no "
                  "mês).");
  }
  if (in.type == kSalaryAdvanceReceipt && !OnlyFrom(in.codes, kSalaryAdvanceCodes))
    return Refuse(owner,
                  "Este recibo só pode ter adiantamento de salário, IRRF e provisão empréstimo.");
  if (in.type == kThirteenthAdvanceReceipt && !OnlyFrom(in.codes, kThirteenthAdvanceCodes))
    return Refuse(owner, "Este recibo só pode ter adiantamento do 13º salário.");
  if (in.competence.month == 13 && in.type != kFinalReceipt)
    return Refuse(owner, "O mês 13 só permite o tipo de recibo final.");
  if (in.type == kThirteenthAdvanceReceipt && (in.competence.month < 2 || in.competence.month > 11))
    return Refuse(owner,
                  "O recibo de adiantamento do 13º salário só pode ser feito nos meses 02 até 11.");
  return true;
}

}  // namespace tv
