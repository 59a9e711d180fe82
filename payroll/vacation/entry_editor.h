#pragma once
// The entry part of the vacation and termination dialogs: the radios of
// earnings and deductions, the pay item combo, reference and amount, the
// "&Lançar" and "&Excluir" buttons and the entry list, over a receipt model.
#include <string>

#include "payroll/receipt/receipt_model.h"
#include "platform/ui/dialog.h"

namespace tv {

struct EntryControls {
  int earnings = 421, deductions = 422;  // radios
  int item = 409;                        // the pay item combo
  int reference = 413, amount = 414;
  int add = 415, remove = 416;
  int list = 411;    // the entry list
  int totals = 191;  // 191 to 193: earnings, deductions, net
};

class EntryEditor {
 public:
  EntryEditor(const EntryControls& controls, bool vacation) : c_(controls), vacation_(vacation) {}

  // Fills the pay item combo for the radio checked (earnings at first).
  void Init(ui::Dialog& d);
  // The radios, the buttons and the normalisation of reference and amount;
  // true when the event was one of them. An entry added or removed
  // recalculates the model.
  bool Handle(ui::Dialog& d, const ui::Event& e, ReceiptModel& m);
  // The entries and totals of the model.
  void Show(ui::Dialog& d, const ReceiptModel& m) const;

 private:
  void FillItemChoice(ui::Dialog& d);
  int ChosenCode(const ui::Dialog& d) const;
  std::string UnitOf(const ReceiptModel& m, int code) const;
  void Add(ui::Dialog& d, ReceiptModel& m);
  void Remove(ui::Dialog& d, ReceiptModel& m);

  const EntryControls c_;
  const bool vacation_;
};

}  // namespace tv
