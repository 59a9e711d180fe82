/*
 * Finds a worker record by code and reads its fields into WorkerFacts. FindEmployerWorker
 * zero-fills a typed number to five digits, looks it up by key in the worker file, and accepts it
 * only when the record's employer field matches the session's selected employer. ReadWorkerFacts
 * opens the register once and reads each field of record n through that file.
 */
#include "payroll/vacation/worker_facts.h"

#include <cstdio>
#include <cstdlib>

#include "registers/worker_register.h"
#include "store/record_search.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

std::string WorkerCode(const std::string& typed) {
  const bool digits = !typed.empty() && typed.find_first_not_of("0123456789") == std::string::npos;
  // Text with a non-digit, or more than 5 digits, is kept as typed; "42" becomes "00042".
  if (!digits || typed.size() > 5) return typed;
  char code[8];
  std::snprintf(code, sizeof code, "%05d", std::atoi(typed.c_str()));
  return code;
}

}  // namespace

long FindEmployerWorker(const Session& s, const std::string& code) {
  // Without a selected employer or a code, nothing is searched.
  if (s.selectedEmployer.empty() || code.empty()) return -1;
  long n = -1;
  if (!FindByKey(kWorkerFile, kWorkerRecordLength, n, WorkerCode(code), 0, 10)) return -1;
  std::string employer;
  ReadWorkerField(nullptr, nullptr, n, employer, kWorkerEmployer, 0);
  // Only the first 11 characters of the employer are compared.
  return CompareKey(employer, s.selectedEmployer, 11) == 0 ? n : -1;
}

bool ReadWorkerFacts(long n, WorkerFacts& w) {
  const RegisterDef& def = WorkerRegister();
  sys::File file = sys::File::OpenForRead(def.file);
  if (!file) return false;
  auto field = [&](int i) {
    std::string text;
    ReadWorkerField(nullptr, &file, n, text, i, 0);
    return text;
  };
  w = WorkerFacts();
  w.record = n;
  w.key = field(kWorkerCode).substr(0, 10);
  // A record with a blank code is rejected.
  if (w.key.empty()) return false;
  w.name = field(kWorkerName);
  w.admission = ParseDate(field(kWorkerAdmissionDate));
  w.vacationStart = ParseDate(field(kWorkerVacationStart));
  w.leaving = ParseDate(field(kWorkerLeavingDate));
  w.cause = field(kWorkerLeavingCause);
  w.contractEnd = ParseDate(field(kWorkerContractEnd));
  const std::string option = field(kWorkerNoticeOption);
  // A blank notice option is stored as a space.
  w.noticeOption = option.empty() ? ' ' : option[0];
  w.noticeDate = ParseDate(field(kWorkerNoticeDate));
  w.noticeDays = std::atoi(field(kWorkerNoticeDays).c_str());
  return true;
}

}  // namespace tv
