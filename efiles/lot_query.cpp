/*
 * Rebuilds the run of a lot-status query from the transmission register and writes the query
 * document. QueryRunLines starts at the lot record and walks forward, collecting the live records
 * that share its lot sequence, until the next record of line kind "0". Each collected record
 * becomes a run line renumbered to lot 1. WriteLotQuery empties the folder first, so the query is
 * the only lot file in it, and keeps the file only when the protocol value was written.
 */
#include "efiles/lot_query.h"

#include "efiles/run_event_list.h"
#include "efiles/transmission_register.h"
#include "efiles/xml_file.h"
#include "efiles/xml_writer.h"
#include "store/record_file.h"

namespace tv {

namespace {

// Only the first kRunRegisterPart characters of the record are kept. The lot, year and record
// columns are then overwritten so the run line points back to its register record.
std::string RunLine(const std::string& record, int year, long n) {
  std::string line = record.substr(0, kRunRegisterPart);
  SetRunColumn(line, "lot", "1");
  SetRunColumn(line, "registerYear", std::to_string(year));
  SetRunColumn(line, "record", std::to_string(n));
  return line;
}

}  // namespace

std::vector<std::string> QueryRunLines(const std::vector<std::string>& records, int year, long n) {
  std::vector<std::string> lines;
  // A negative or out-of-range n gives an empty run.
  if (n < 0 || static_cast<size_t>(n) >= records.size()) return lines;
  const std::string sequence = TransmissionField(records[n], kTrLotSequence);
  lines.push_back(RunLine(records[n], year, n));
  for (size_t i = static_cast<size_t>(n) + 1; i < records.size(); ++i) {
    const std::string& r = records[i];
    // A record of line kind "0" begins the next lot, so the walk ends there.
    if (TransmissionField(r, kTrLineKind) == "0") break;
    // Deleted records and records of another lot sequence within the span are skipped without
    // ending the walk.
    if (r.back() == kDeletedMark || TransmissionField(r, kTrLotSequence) != sequence) continue;
    lines.push_back(RunLine(r, year, static_cast<long>(i)));
  }
  return lines;
}

bool WriteLotQuery(ui::Window* owner, const std::string& folder, const std::string& protocol) {
  EmptyXmlFolder(folder);
  XmlFile file;
  if (!OpenFileXmlIn(owner, folder, 1, file)) return false;
  WriteXmlDeclaration(file);
  WriteEsocialQueryRoot(file, "v1_0_0");
  OpenTag(file, "consultaLoteEventos");
  // The tags are closed in any case; the result of this write alone decides below whether the file
  // is kept or discarded.
  const bool written = WriteValue(file, "protocoloEnvio", protocol, 0);
  CloseTag(file, "consultaLoteEventos");
  CloseTag(file, "eSocial");
  if (!written) {
    file.Discard();
    return false;
  }
  return file.Commit();
}

}  // namespace tv
