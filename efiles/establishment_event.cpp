/*
 * Writes the S-1005 establishment event into a lot: first ideEstab with the employer's inscription
 * and validity, then, unless the action is exclusion, dadosEstab and any new validity. dadosEstab
 * carries the CNAE, a responsible CNPJ for CNO inscriptions, and the aliqGilrat group with RAT and
 * FAP rates and their processes. It also carries a CAEPF or construction-work block chosen by
 * inscription type, and infoTrab with judicial process numbers. Which optional groups appear
 * depends on the employer's processes, looked up by usage code, and on whether NormaliseCNPJ
 * yields a CNPJ for the employer.
 */
#include "efiles/establishment_event.h"

#include <utility>

#include "efiles/employer_event.h"
#include "efiles/event_fields.h"
#include "efiles/rat_fap.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"

namespace tv {

namespace {

bool IsLegalPerson(const EventEmployer& employer) {
  // The employer counts as a legal person when NormaliseCNPJ returns non-empty text for the
  // record's CPF/CNPJ field.
  return !NormaliseCNPJ(employer.record.cpfCnpj).empty();
}

// A process of the RAT or FAP group; the FAP process may also be of type 4.
void WriteRateProcess(ui::Window* owner, XmlFile& file, const char* group, const EmployerProcess& p,
                      bool fap) {
  OpenTag(file, group);
  // Type "4" passes through unchanged only in the FAP group; every other type goes through
  // OneOrTwo.
  WriteValue(file, "tpProc", fap && p.type == "4" ? p.type : OneOrTwo(p.type), 0);
  WriteProcessNumber(owner, file, "nrProc", p);
  WriteValue(file, "codSusp", p.suspension, 0);
  CloseTag(file, group);
}

void WriteAliqGilrat(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                     const EstablishmentEventData& data,
                     const std::vector<EmployerProcess>& processes) {
  const EmployerProcess* rat = FirstProcess(processes, 120);
  const EmployerProcess* fap = FirstProcess(processes, 125);
  // FAP is written only for a legal person, and only when a FAP process exists or the dialog box
  // was ticked.
  bool writesFap = IsLegalPerson(employer) && (fap || data.fapBox);
  // The group opens when a RAT process, a FAP value or a FAP process is present. A FAP process
  // alone for a non-legal person therefore opens it with only procAdmJudFap inside.
  if (!rat && !writesFap && !fap) return;
  OpenTag(file, "aliqGilrat");
  // aliqRat appears only when a RAT process (usage 120) exists, not merely when data.rat is
  // filled.
  if (rat) WriteValue(file, "aliqRat", RatText(data.rat), 0);
  if (writesFap) WriteFap(owner, file, data.fap);
  if (rat) WriteRateProcess(owner, file, "procAdmJudRat", *rat, false);
  if (fap) WriteRateProcess(owner, file, "procAdmJudFap", *fap, true);
  CloseTag(file, "aliqGilrat");
}

void WriteInfoTrab(XmlFile& file, const EstablishmentEventData& data,
                   const std::vector<EmployerProcess>& processes) {
  const EmployerProcess* apprentices = FirstProcess(processes, 130);
  // The disabled-workers process is looked up only when headOffice is not "1".
  const EmployerProcess* disabled = data.headOffice != "1" ? FirstProcess(processes, 135) : nullptr;
  if (!apprentices && !disabled) return;
  OpenTag(file, "infoTrab");
  const std::pair<const char*, const EmployerProcess*> groups[] = {{"infoApr", apprentices},
                                                                   {"infoPCD", disabled}};
  for (const auto& [group, process] : groups) {
    if (!process) continue;
    OpenTag(file, group);
    WriteValue(file, "nrProcJud", process->number, 20);
    CloseTag(file, group);
  }
  CloseTag(file, "infoTrab");
}

void WriteDadosEstab(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                     const EstablishmentEventData& data,
                     const std::vector<EmployerProcess>& processes, int type) {
  // The nature code drives both tpCaepf and the payroll-relief indicator below.
  int nature = LegalNatureCode(employer.record.legalNature);
  OpenTag(file, "dadosEstab");
  WriteDigits(file, "cnaePrep", data.cnae, 7);
  // cnpjResp is written only when a legal person is identified by CNO.
  if (IsLegalPerson(employer) && type == kInscCno)
    WriteDigits(file, "cnpjResp", employer.record.cpfCnpj, 14);
  WriteAliqGilrat(owner, file, employer, data, processes);
  if (type == kInscCaepf) {
    OpenTag(file, "infoCaepf");
    // Nature 402 gives tpCaepf 3, nature 412 gives 2, and any other gives 1.
    WriteInt(file, "tpCaepf", nature == 402 ? 3 : nature == 412 ? 2 : 1, 1);
    CloseTag(file, "infoCaepf");
  }
  // infoObra is written only for a CNO inscription whose head office work class reads as 41.
  if (type == kInscCno && FieldNumber(data.headOfficeWorkClass) == 41) {
    OpenTag(file, "infoObra");
    // A non-zero relief indicator gives 1; zero gives 2.
    WriteInt(file, "indSubstPatrObra",
             PayrollReliefIndicator(data.payrollRelief, nature) != 0 ? 1 : 2, 1);
    CloseTag(file, "infoObra");
  }
  WriteInfoTrab(file, data, processes);
  CloseTag(file, "dadosEstab");
}

}  // namespace

void WriteS1005(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const EstablishmentEventData& data,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks) {
  // Without an open lot file nothing is written and no hook is called.
  if (!lot.file.IsOpen()) return;
  const EventKind kind{"S-1005", "evtTabEstab", "infoEstab"};
  // Register kind "0" with no second key puts the employer itself in the run's event list.
  SetEventItem(lot, employer.code, "0", "", choices.validity);
  int action = BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  OpenTag(lot.file, "ideEstab");
  // The inscription type written here decides whether the CAEPF or construction-work blocks
  // appear.
  int type = WriteInscription(owner, lot.file, employer.party, employer.record, "1x34");
  WriteValidity(lot.file, choices.validity);
  CloseTag(lot.file, "ideEstab");
  // Exclusion (action 3) writes only ideEstab.
  if (action != 3) {
    WriteDadosEstab(owner, lot.file, employer, data, processes, type);
    WriteNewValidity(lot.file, action, choices.newValidity);
  }
  // Passing false closes the eSocial root; kind.info closes infoEstab.
  EndEvent(lot.file, false, kind.element, kind.info, action);
}

}  // namespace tv
