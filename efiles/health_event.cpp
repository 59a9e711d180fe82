/*
 * Validates an occupational health certificate and writes it as an S-2220 event. CheckCertificate
 * runs every code and required-field check and reports the first failure before SetWorkerEventItem
 * and BeginEvent are reached, so a refused certificate adds nothing to the lot. The event nests
 * the exam type, then the ASO with its exams and doctor, then the optional monitoring coordinator.
 */
#include "efiles/health_event.h"

#include "efiles/periods.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

bool CheckCertificate(ui::Window* owner, const HealthCertificateData& c) {
  const EventWorker& w = c.worker;
  // The exam type must be a code of its list; the ASO result is checked only when filled.
  if (!CheckWorker(owner, w) ||
      !CheckWorkerCode(owner, w, "o tipo do exame ocupacional", ChoiceList::OccupationalExam,
                       c.type) ||
      (!Trim(c.result).empty() &&
       !CheckWorkerCode(owner, w, "o resultado do ASO", ChoiceList::AsoResult, c.result)))
    return false;
  const std::string aso = "tem o ASO de " + c.date;
  // The shared refusal text names the certificate's date.
  if (c.exams.empty()) return RefuseWorker(owner, w, aso + " sem exames.");
  if (Trim(c.doctor).empty()) return RefuseWorker(owner, w, aso + " sem o nome do médico.");
  for (const HealthExam& e : c.exams) {
    if (Trim(e.procedure).empty())
      return RefuseWorker(owner, w, aso + " com exame sem procedimento.");
    // An exam's order and result are optional but, when given, must be codes of their lists.
    if ((!Trim(e.order).empty() &&
         !CheckWorkerCode(owner, w, "a ordem do exame", ChoiceList::ExamOrder, e.order)) ||
        (!Trim(e.result).empty() &&
         !CheckWorkerCode(owner, w, "o resultado do exame", ChoiceList::ExamResult, e.result)))
      return false;
  }
  return true;
}

void WriteExam(XmlFile& file, const HealthExam& e) {
  OpenTag(file, "exame");
  WriteValue(file, "dtExm", IsoDate(e.date), 0);
  WriteDigitsPadded(file, "procRealizado", e.procedure, 4);
  WriteOptional(file, "obsProc", Trim(e.note));
  WriteOptional(file, "ordExame", Trim(e.order));
  WriteOptional(file, "indResult", Trim(e.result));
  CloseTag(file, "exame");
}

void WriteCoordinator(XmlFile& file, const HealthCertificateData& c) {
  // Without a coordinator name, the whole respMonit block is left out.
  if (Trim(c.coordinator).empty()) return;
  OpenTag(file, "respMonit");
  // The CPF is written only when it normalises to a non-empty value.
  if (!NormaliseCPF(c.coordinatorCpf).empty()) WriteDigits(file, "cpfResp", c.coordinatorCpf, 11);
  WriteValue(file, "nmResp", c.coordinator, 0);
  WriteValue(file, "nrCRM", Trim(c.coordinatorCrm), 0);
  WriteValue(file, "ufCRM", Trim(c.coordinatorUf), 2);
  CloseTag(file, "respMonit");
}

}  // namespace

void WriteS2220(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const HealthCertificateData& c,
                const EventChoices& choices, const EventRunHooks& hooks) {
  // Without an open lot file nothing is checked or reported.
  if (!lot.file.IsOpen()) return;
  if (!CheckCertificate(owner, c)) return;
  const EventKind kind{"S-2220", "evtMonit", ""};
  SetWorkerEventItem(lot, c.worker, c.number, c.number, c.year);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, c.worker, kIdByCategory);
  OpenTag(file, "exMedOcup");
  WriteValue(file, "tpExameOcup", Trim(c.type), 1);
  OpenTag(file, "aso");
  WriteValue(file, "dtAso", IsoDate(c.date), 0);
  WriteOptional(file, "resAso", Trim(c.result));
  // Exams go inside aso, before the doctor, in the order they were read.
  for (const HealthExam& e : c.exams) WriteExam(file, e);
  OpenTag(file, "medico");
  WriteValue(file, "nmMed", c.doctor, 0);
  WriteOptional(file, "nrCRM", Trim(c.doctorCrm));
  WriteOptional(file, "ufCRM", Trim(c.doctorUf));
  CloseTag(file, "medico");
  CloseTag(file, "aso");
  WriteCoordinator(file, c);
  CloseTag(file, "exMedOcup");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
