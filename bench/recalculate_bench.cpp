// Speed of the receipt engine: one recalculation (RecalculateReceipt, mode 1)
// of a final receipt of 24 entries: 18 typed (salary, overtime, premiums,
// absences, union and other deductions, profit sharing) and the computed
// INSS, IRRF, PLR IRRF, monthly alimony of 30 % (its IRRF rounds) and three
// loans over the 35 % margin. The pay items are the shipped ones, read once;
// no file is touched while timing. Target: under 1 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "payroll/entry_list.h"
#include "payroll/receipt/recalculate_receipt.h"

namespace {

using namespace tv;

PayItemCatalog ShippedCatalog() {
  std::ifstream in(TV_SOURCE_DIR "/resources/data/F31R0.DA2", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  PayItemCatalog items;
  for (size_t at = 0; at + kPayItemRecordLength <= bytes.size(); at += kPayItemRecordLength) {
    PayItemRecord item = SplitPayItemRecord(bytes.substr(at, kPayItemRecordLength), -1);
    if (item.Code() > 0) items.emplace(item.Code(), std::move(item));
  }
  return items;
}

ReceiptModel Receipt(const PayItemCatalog& items) {
  ReceiptModel m;
  m.items = &items;
  m.context.competence = Date{1, 3, 2025};
  m.context.category = 101;
  m.context.baseSalary = 6000.00;
  m.context.irrfDependants = 1;
  AlimonyRecord alimony;
  alimony.percentage = 30;
  alimony.groups[kMonthlyAlimony] = true;
  m.context.alimony = {alimony};
  m.context.loans = {{"00001", 900, 0, 0}, {"00002", 700, 0, 0}, {"00003", 400, 0, 0}};
  const struct {
    int code;
    double amount;
  } typed[] = {{1, 6000.00},  {11, 150.00},  {21, 80.00},   {30, 409.09}, {33, 120.00},
               {35, 95.00},   {90, 303.60},  {92, 1800.00}, {150, 60.00}, {179, 3000.00},
               {310, 200.00}, {581, 60.00},  {600, 400.00}, {601, 50.00}, {620, 35.00},
               {628, 20.00},  {633, 210.00}, {655, 45.00}};
  for (const auto& e : typed) AddEntry(m, kRegisterKind, e.code, "", e.amount, 0);
  return m;
}

void BM_RecalculateReceipt(benchmark::State& state) {
  const PayItemCatalog items = ShippedCatalog();
  const ReceiptModel start = Receipt(items);
  ReceiptModel m = start;
  RecalculateReceipt(m, kRecalculate);
  state.counters["entries"] = static_cast<double>(m.entries.size());
  for (auto _ : state) {
    m = start;
    RecalculateReceipt(m, kRecalculate);
    benchmark::DoNotOptimize(m.totals.net);
  }
}
BENCHMARK(BM_RecalculateReceipt)->Unit(benchmark::kMicrosecond);

}  // namespace
