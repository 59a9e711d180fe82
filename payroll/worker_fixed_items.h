#pragma once
// The "R&ubricas" group of the worker dialog: the worker's fixed pay items,
// edited as an entry list and kept in the stored entry block at the end of
// the worker record (the base salary in field 114, the 24 entries in field
// 115).
#include "platform/ui/window.h"
#include "registers/worker_dialog.h"
#include "store/session.h"

namespace tv {

// Controls of the group.
constexpr int kFixedItemList = 410;    // the entry list
constexpr int kFixedItemChoice = 411;  // the pay item to add
constexpr int kFixedItemReference = 413;
constexpr int kFixedItemAmount = 414;
constexpr int kFixedItemAdd = 415;
constexpr int kFixedItemRemove = 416;
constexpr int kFixedItemEarnings = 417;    // radio: earnings and informative items
constexpr int kFixedItemDeductions = 418;  // radio: deductions

class WorkerFixedItems : public WorkerDialogPart {
 public:
  void Init(ui::Dialog& d) override;
  bool Handle(ui::Dialog& d, const ui::Event& e) override;
  // At most 24 entries: "O limite de lançamentos é de 24 rubricas."
  bool Check(ui::Dialog& d) override;
  void Store(ui::Dialog& d) override;
};

// BOX201 with its fixed pay items, for the shell's register table.
void OpenWorkerWithFixedItems(ui::Window* owner, Session& s);

}  // namespace tv
