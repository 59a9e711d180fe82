/*
 * Builds the worker list lines for the selected employer. One pass over the employer's records
 * keeps those whose code, name or CPF holds the reference and gathers their job title codes. A
 * single JobTitleNames call then turns the codes into names, and each row is padded to the
 * WorkerColumns widths and closed with its record number.
 */
#include "registers/worker_lines.h"

#include "platform/ui/utf8.h"
#include "registers/job_title_register.h"
#include "registers/register_records.h"
#include "registers/worker_register.h"
#include "text/text_helpers.h"

namespace tv {

const std::vector<ui::ListColumn>& WorkerColumns() {
  static const std::vector<ui::ListColumn> columns = {
      {"Código", 11}, {"Nome", 40},     {"CPF", 15},
      {"Admissão", 11}, {"Cargo", 25}, {"Situação", 10}};
  return columns;
}

std::vector<std::string> WorkerLines(const Session& s, const std::string& reference) {
  if (s.selectedEmployer.empty()) return {};
  const RegisterDef& def = WorkerRegister();
  const std::string key = Trim(reference);
  // The texts of each line, the job title as its code until the names of
  // all of them are read at once.
  std::vector<std::vector<std::string>> rows;
  // jobTitles, rows and records grow together, one entry per kept record, so index row picks the
  // same worker in all three. JobTitleNames must return one name per code, in the same order.
  std::vector<std::string> jobTitles;
  std::vector<long> records;
  ForEachOwnedRecord(def, s.selectedEmployer, 0, [&](const RecordView& r) {
    const std::string code = r.Field(def, kWorkerCode);
    const std::string name = r.Field(def, kWorkerName);
    const std::string cpf = r.Field(def, kWorkerCpf);
    if (!ContainsKey(code, key) && !ContainsKey(name, key) && !ContainsKey(cpf, key)) return true;
    rows.push_back({code, name, cpf, r.Field(def, kWorkerAdmissionDate), "",
                    r.Field(def, kWorkerLeavingDate).empty() ? "Ativo" : "Desligado"});
    jobTitles.push_back(r.Field(def, kWorkerJobTitle));
    records.push_back(r.number);
    return true;
  });
  jobTitles = JobTitleNames(s.selectedEmployer, jobTitles);
  const std::vector<ui::ListColumn>& columns = WorkerColumns();
  std::vector<std::string> lines;
  for (size_t row = 0; row < rows.size(); ++row) {
    rows[row][4] = jobTitles[row];
    std::string line;
    for (size_t i = 0; i < columns.size(); ++i)
      ui::AppendLeftIn(line, rows[row][i], static_cast<size_t>(columns[i].width));
    ui::AppendRecordNumber(line, records[row]);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace tv
