#pragma once
// The data folder a generator run needs: the period folders, the shipped pay
// items, employer 00001 and the given worker records.
#include <fstream>
#include <string>

#include "registers/employer_register.h"
#include "registers/worker_register.h"
#include "store/data_folder.h"
#include "tests/payroll/pay_item_records.h"
#include "tests/registers/record_builder.h"

namespace tv::test {

inline void MakeGeneratorFolder(const std::string& workerRecords) {
  MakePeriodFolders();
  CopyShipped("F31R0.DA2", "F31R0.DAT");
  std::ofstream(kEmployerFile, std::ios::binary)
      << BuildRecord(EmployerRegister(), {{kEmployerCode, "00001"}});
  std::ofstream(kWorkerFile, std::ios::binary) << workerRecords;
}

}  // namespace tv::test
