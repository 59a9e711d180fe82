#pragma once
// What the payroll benchmarks write into their scratch folder first: files
// as bytes, worker codes, and a folder with the shipped pay items, the period
// folders and employer 00001.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "registers/employer_register.h"
#include "store/data_folder.h"
#include "tests/registers/record_builder.h"

namespace bench {

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// "00001" for worker 1.
inline std::string WorkerCode(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%05d", n);
  return text;
}

// The shipped pay items as the register, the period folders and employer
// 00001 "EMPREGADOR".
inline void WritePayrollFolder() {
  std::ifstream items(TV_SOURCE_DIR "/resources/data/F31R0.DA2", std::ios::binary);
  WriteBytes("F31R0.DAT", std::string(std::istreambuf_iterator<char>(items), {}));
  tv::MakePeriodFolders();
  WriteBytes(tv::kEmployerFile,
             tv::test::BuildRecord(tv::EmployerRegister(), {{0, "00001"}, {1, "EMPREGADOR"}}));
}

}  // namespace bench
