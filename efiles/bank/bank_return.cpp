/*
 * Reads the bank's return files and compares them with the remittance. ReadReturn150 checks each
 * line's length and characters and takes the remittance number from a header on the first line. It
 * reads the credit lines through the ReturnCredit layout into a ReturnFile, with a running total
 * in cents. ReturnListLine formats a credit for the listing, and ReconciliationLines matches
 * credits by trimmed worker identification against a remittance that FindRemittance locates by
 * number. ReadDcnReturn filters a DCN return into listing lines.
 */
#include "efiles/bank/bank_return.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "efiles/bank/bank_records.h"
#include "platform/sys/folder.h"
#include "text/text_helpers.h"

namespace tv {
namespace {

// The file's lines without CR LF; false when it cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    // getline already drops the LF. Dropping a trailing CR as well makes CR LF and LF files read
    // the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

bool Printable(const std::string& line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  return true;
}

// The FEBRABAN 150 return codes.
const std::map<std::string, std::string> kReturnCodes = {
    {"00", "Crédito efetuado"},
    {"01", "Insuficiência de fundos"},
    {"02", "Conta corrente não cadastrada"},
    {"04", "Outras restrições"},
    {"05", "Valor excede o limite"},
    {"10", "Agência em regime de encerramento"},
    {"12", "Valor inválido"},
    {"13", "Data de lançamento inválida"},
    {"14", "Agência inválida"},
    {"15", "Dígito da conta inválido"},
    {"18", "Data anterior à do processamento"},
    {"30", "Sem contrato"},
    {"31", "Crédito efetuado em data diferente"},
    {"96", "Manutenção do cadastro"},
    {"97", "Cancelamento não encontrado"},
    {"98", "Cancelamento não efetuado, fora do tempo hábil"},
    {"99", "Cancelamento efetuado"},
};

// Codes 00 and 31 count as paid. Every other code counts as a refusal in the reconciliation.
bool Paid(const std::string& code) { return code == "00" || code == "31"; }

std::string Field(const std::string& line, size_t from, size_t to) {
  // Columns are counted from 1 and inclusive, so Field(line, 46, 49) takes the 4 characters at
  // indexes 45 to 48. A line shorter than the start gives "", and one that ends inside the range
  // gives what it has.
  return from - 1 < line.size() ? line.substr(from - 1, to - from + 1) : "";
}

}  // namespace

ReturnStatus ReadReturn150(const std::string& path, ReturnFile& file, int& badLine) {
  // The output is reset first, so a failed read leaves no credits or total from an earlier call.
  file = ReturnFile();
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return ReturnStatus::NotFound;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // badLine is set before the checks, so any BadLine return carries the failing line's number. A
    // bad third line gives 3.
    badLine = static_cast<int>(i + 1);
    if (line.size() != static_cast<size_t>(kBankLineLength) || !Printable(line))
      return ReturnStatus::BadLine;
    // The number is read only from an 'A' line at the top. substr(73, 6) is columns 74-79, the
    // header's "number" field. Without such a line the number stays 0.
    if (line[0] == 'A' && i == 0) file.number = std::atol(line.substr(73, 6).c_str());
    // Lines other than credits pass the length check but are not parsed, the trailer included.
    if (line[0] != 'E' && line[0] != 'F') continue;
    FieldValues v;
    std::string error;
    // A credit line the layout rejects stops the reading. The error text is not kept.
    if (!ReadFixedRecord(ReturnCredit(), line, v, error)) return ReturnStatus::BadLine;
    ReturnCreditLine c{line[0], v["worker"], v["date"], v["code"], v["text"],
                       std::stoll(v["amount"])};
    file.total += c.cents;
    file.credits.push_back(c);
  }
  // Success is reported with badLine 0.
  badLine = 0;
  return ReturnStatus::Read;
}

std::string ReturnListLine(const ReturnCreditLine& c) {
  // A YYYYMMDD date is shown as DD/MM/YYYY. A date of any other length is shown as it was sent.
  std::string date = c.date.size() == 8
                         ? c.date.substr(6, 2) + "/" + c.date.substr(4, 2) + "/" + c.date.substr(0, 4)
                         : c.date;
  char line[160];
  std::snprintf(line, sizeof line, "%c%-2s%-26s%-26s%-10s%14s %c%-2s", c.kind, c.code.c_str(),
                c.text.c_str(), c.worker.c_str(), date.c_str(), CentsText(c.cents).c_str(), c.kind,
                c.code.c_str());
  return line;
}

std::string ReturnCodeMeaning(const std::string& code) {
  auto it = kReturnCodes.find(code);
  return it == kReturnCodes.end() ? "" : it->second;
}

std::vector<std::string> ReconciliationLines(const RemittanceContents& sent,
                                             const ReturnFile& back) {
  // Keyed by the trimmed worker. When the return holds the same worker twice, operator[] keeps the
  // later line.
  std::map<std::string, const ReturnCreditLine*> returned;
  for (const ReturnCreditLine& c : back.credits) returned[Trim(c.worker)] = &c;
  std::vector<std::string> lines;
  char line[200];
  for (const RemittanceCredit& c : sent.credits) {
    std::string state = "Não retornado";
    auto it = returned.find(Trim(c.worker));
    if (it != returned.end()) {
      const std::string& code = it->second->code;
      // A refusal shows the code with its meaning from the table. For a code the table lacks, it
      // shows the bank's own text.
      state = Paid(code) ? "Pago"
                         : "Recusado " + code + " " +
                               (ReturnCodeMeaning(code).empty() ? it->second->text
                                                                : ReturnCodeMeaning(code));
      // Erasing the match lets one return line settle only one remittance credit: a second credit
      // of the same worker reads "Não retornado". The final loop then lists only the unmatched
      // return credits.
      returned.erase(it);
    }
    // The name is cut to 31 characters by the precision. The worker is padded to 10 but not cut.
    std::snprintf(line, sizeof line, "%-10s%-31.31s%14s  ", Trim(c.worker).c_str(),
                  c.name.c_str(), CentsText(c.cents).c_str());
    lines.push_back(line + state);
  }
  // Unmatched credits come out in the map's order, sorted by worker text, not in the order of the
  // return file.
  for (const auto& [worker, c] : returned) {
    std::snprintf(line, sizeof line, "%-10s%-31s%14s  ", worker.c_str(), "",
                  CentsText(c->cents).c_str());
    lines.push_back(std::string(line) + "Não consta da remessa");
  }
  return lines;
}

bool FindRemittance(const std::string& folder, long number, RemittanceContents& contents) {
  // For number 12 the pattern is "Remessa*.12.rem".
  const std::string suffix = "." + std::to_string(number) + ".rem";
  for (const sys::FolderEntry& e : sys::ListFolder(folder, "Remessa*" + suffix)) {
    // The three characters after "Remessa" give the bank, so "Remessa104..." is read with the
    // layouts of bank 104.
    const int bank = std::atoi(e.name.substr(7, 3).c_str());
    // The number inside the file must match too. The first file in listing order that reads and
    // matches is kept.
    if (ReadRemittance(folder + "/" + e.name, bank, contents) && contents.number == number)
      return true;
  }
  return false;
}

bool ReadDcnReturn(const std::string& path, std::vector<std::string>& lines) {
  std::vector<std::string> raw;
  if (!ReadLines(path, raw)) return false;
  lines.clear();
  for (std::string line : raw) {
    // Characters past column 290 are dropped before the fields are cut.
    line = line.substr(0, 290);
    const std::string code = Field(line, 46, 49);
    const std::string value = Field(line, 277, 280);
    // A line is kept for code "0195" or a non-zero return value. atol gives 0 for a value without
    // digits, so such a line is dropped unless its code is "0195".
    if (!(code == "0195" || std::atol(value.c_str()) != 0)) continue;
    char text[120];
    std::snprintf(text, sizeof text, "%-5s%-41s%-12s%s", code.c_str(),
                  TrimRight(Field(line, 54, 93)).c_str(), Field(line, 266, 276).c_str(),
                  value.c_str());
    lines.push_back(text);
  }
  return true;
}

}  // namespace tv
