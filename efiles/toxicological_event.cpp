/*
 * Writes one S-2221 toxicological exam into a lot's open XML file. CheckExam refuses the worker,
 * and stops the event, when CheckWorker fails or the laboratory CNPJ, the exam code or the
 * doctor's name is unusable. Only then does WriteS2221 mark the exam as the lot's current event
 * item, open the event and write the toxicologico block.
 */
#include "efiles/toxicological_event.h"

#include <cctype>

#include "efiles/periods.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Two letters and nine digits.
bool IsExamCode(const std::string& code) {
  // "AB123456789" passes; "A1123456789" fails at index 1, and any length but 11 fails at once.
  if (code.size() != 11) return false;
  for (size_t i = 0; i < code.size(); ++i) {
    // The cast keeps bytes above 127, such as Latin-1 letters, from reaching isalpha and isdigit
    // as negative values.
    const unsigned char c = static_cast<unsigned char>(code[i]);
    if (i < 2 ? !std::isalpha(c) : !std::isdigit(c)) return false;
  }
  return true;
}

bool CheckExam(ui::Window* owner, const ToxicologicalExamData& x) {
  const EventWorker& w = x.worker;
  if (!CheckWorker(owner, w)) return false;
  const std::string exam = "tem o exame toxicológico de " + x.date;
  // Checked in this order: laboratory, code, doctor; the first failure gives the only message.
  if (NormaliseCNPJ(x.laboratory).empty())
    return RefuseWorker(owner, w, exam + " sem CNPJ do laboratório.");
  // The code is trimmed before the check, and WriteS2221 writes the same trimmed value.
  if (!IsExamCode(Trim(x.code)))
    return RefuseWorker(owner, w, exam + " com o código \"" + Trim(x.code) + "\" inválido.");
  if (Trim(x.doctor).empty()) return RefuseWorker(owner, w, exam + " sem o nome do médico.");
  return true;
}

}  // namespace

void WriteS2221(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const ToxicologicalExamData& x,
                const EventChoices& choices, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  if (!CheckExam(owner, x)) return;
  const EventKind kind{"S-2221", "evtToxic", ""};
  SetWorkerEventItem(lot, x.worker, x.number, x.number, x.year);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, x.worker, kIdLink);
  OpenTag(file, "toxicologico");
  WriteValue(file, "dtExame", IsoDate(x.date), 0);
  WriteAlnum(file, "cnpjLab", x.laboratory, 14);
  WriteValue(file, "codSeqExame", Trim(x.code), 11);
  WriteValue(file, "nmMed", x.doctor, 0);
  WriteOptional(file, "nrCRM", Trim(x.doctorCrm));
  WriteOptional(file, "ufCRM", Trim(x.doctorUf));
  CloseTag(file, "toxicologico");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
