/*
 * Validates one worker's exposure to working conditions and, when every check passes, writes it as
 * an S-2240 event into the current lot. CheckExposure refuses the record through RefuseWorker or
 * CheckWorkerCode before any XML is produced, so a refused record leaves the lot untouched. The
 * writing nests the environment, the activities, one agNoc block per harmful agent with its
 * protection block, and the responsible person between BeginEvent and EndEvent.
 */
#include "efiles/exposure_event.h"

#include <cctype>

#include "efiles/periods.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/numbers.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// "NN.NN.NNN", the form of the codes of harmful agents.
bool IsAgentCode(const std::string& code) {
  static const char kForm[] = "99.99.999";
  // The template's length less its terminator is 9, so only nine-character codes reach the
  // per-character test, where '9' positions need a digit and the others a dot. Example: 01.01.001
  // passes; 1.01.001 fails on length.
  if (code.size() != sizeof kForm - 1) return false;
  for (size_t i = 0; i < code.size(); ++i)
    if (kForm[i] == '9' ? !std::isdigit(static_cast<unsigned char>(code[i])) : code[i] != '.')
      return false;
  return true;
}

bool CheckExposure(ui::Window* owner, const ExposureEventData& x) {
  const EventWorker& w = x.worker;
  if (!CheckWorker(owner, w) ||
      !CheckWorkerCode(owner, w, "o local do ambiente", ChoiceList::WorkPlace, x.place))
    return false;
  // The shared start of each refusal text below, naming the condition's start date.
  const std::string condition = "tem a condição de " + x.start;
  if (x.agents.empty()) return RefuseWorker(owner, w, condition + " sem agentes.");
  if (Trim(x.sector).empty()) return RefuseWorker(owner, w, condition + " sem setor.");
  if (Trim(x.activities).empty()) return RefuseWorker(owner, w, condition + " sem atividades.");
  if (NormaliseCPF(x.responsibleCpf).empty())
    return RefuseWorker(owner, w, condition + " sem CPF do responsável.");
  for (const HarmfulAgent& a : x.agents) {
    if (!IsAgentCode(Trim(a.code)))
      return RefuseWorker(owner, w, "tem o agente nocivo \"" + Trim(a.code) +
                                        "\", fora da tabela do eSocial.");
    // An empty assessment is allowed; a filled one must be a code of the assessment list.
    if (!Trim(a.assessment).empty() &&
        !CheckWorkerCode(owner, w, "a avaliação do agente", ChoiceList::AgentAssessment,
                         a.assessment))
      return false;
  }
  return true;
}

// 0 none, 1 not applicable, 2 used: the field's digit when it is one of them.
std::string Usage(const std::string& field) {
  const std::string t = Trim(field);
  // Any other value, including empty or "0", becomes "0".
  return t == "1" || t == "2" ? t : "0";
}

void WriteProtection(XmlFile& file, const ExposureEventData& x, const HarmfulAgent& a) {
  const std::string epc = Usage(a.epc), epi = Usage(a.epi);
  OpenTag(file, "epcEpi");
  WriteValue(file, "utilizEPC", epc, 1);
  // Efficacy of collective protection is written only when it is used.
  if (epc == "2") WriteValue(file, "eficEpc", "S", 1);
  WriteValue(file, "utilizEPI", epi, 1);
  if (epi == "2") {
    // The EPI counts as effective only when there is at least one equipment and every one has "1";
    // an empty list gives N.
    bool effective = !x.equipment.empty();
    for (const ProtectiveEquipment& e : x.equipment)
      effective = effective && Trim(e.effective) == "1";
    WriteValue(file, "eficEpi", effective ? "S" : "N", 1);
    for (const ProtectiveEquipment& e : x.equipment) {
      OpenTag(file, "epi");
      // Falls back to the description when the certificate is blank.
      WriteValue(file, "docAval", Trim(e.certificate).empty() ? e.description : e.certificate, 0);
      CloseTag(file, "epi");
    }
  }
  CloseTag(file, "epcEpi");
}

void WriteAgent(XmlFile& file, const ExposureEventData& x, const HarmfulAgent& a) {
  OpenTag(file, "agNoc");
  WriteValue(file, "codAgNoc", Trim(a.code), 0);
  WriteOptional(file, "dscAgNoc", Trim(a.description));
  const std::string assessment = Trim(a.assessment);
  WriteOptional(file, "tpAval", assessment);
  // Intensity, limit, unit and technique are written only for assessment 1.
  if (assessment == "1") {
    WriteDecimal(file, "intConc", ParseNumber(a.intensity), 4);
    WritePositiveDecimal(file, "limTol", ParseNumber(a.limit), 4);
    WriteOptional(file, "unMed", Trim(a.unit));
    WriteOptional(file, "tecMedicao", Trim(a.technique));
  }
  WriteProtection(file, x, a);
  CloseTag(file, "agNoc");
}

}  // namespace

void WriteS2240(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const ExposureEventData& x,
                const EventChoices& choices, const EventRunHooks& hooks) {
  // Without an open lot file nothing is checked or reported.
  if (!lot.file.IsOpen()) return;
  if (!CheckExposure(owner, x)) return;
  const EventKind kind{"S-2240", "evtExpRisco", ""};
  // Sets the lot's current item from the worker, record number and year before BeginEvent opens
  // the event.
  SetWorkerEventItem(lot, x.worker, x.number, x.number, x.year);
  BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  XmlFile& file = lot.file;
  WriteWorkerId(file, x.worker, kIdByCategory);
  OpenTag(file, "infoExpRisco");
  WriteValue(file, "dtIniCondicao", IsoDate(x.start), 0);
  OpenTag(file, "infoAmb");
  WriteValue(file, "localAmb", Trim(x.place), 1);
  WriteValue(file, "dscSetor", x.sector, 0);
  WriteValue(file, "tpInsc", Trim(x.inscriptionType), 1);
  WriteAlnum(file, "nrInsc", x.inscription, 0);
  CloseTag(file, "infoAmb");
  OpenTag(file, "infoAtiv");
  WriteValue(file, "dscAtivDes", x.activities, 0);
  CloseTag(file, "infoAtiv");
  for (const HarmfulAgent& a : x.agents) WriteAgent(file, x, a);
  OpenTag(file, "respReg");
  // The CPF was already refused in CheckExposure when it normalises to empty.
  WriteDigits(file, "cpfResp", x.responsibleCpf, 11);
  CloseTag(file, "respReg");
  CloseTag(file, "infoExpRisco");
  EndEvent(file, false, kind.element, kind.info, 0);
}

}  // namespace tv
