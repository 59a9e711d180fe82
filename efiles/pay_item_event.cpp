/*
 * Writes the S-1010 of a pay item. WriteS1010 sets the lot item with no register kind and opens
 * the event. On inclusion it refuses the inactive items 543 and 685. It then writes ideRubrica
 * and, unless the action is 3, dadosRubrica with the incidence codes and the employer's suspension
 * processes. A refusal shows its message and returns, so the rest of the event is still written
 * after it. The incidence helpers turn the pay item's own fields into the codes written and pass
 * other values through unchanged.
 */
#include "efiles/pay_item_event.h"

#include "efiles/employer_event.h"
#include "efiles/event_fields.h"
#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "registers/rubric_natures.h"

namespace tv {

namespace {

// Every refusal in this file carries the caption "Rubrica".
void Refuse(ui::Window* owner, const std::string& text) { ShowXmlRefusal(owner, text, "Rubrica"); }

void WriteProcesses(ui::Window* owner, XmlFile& file,
                    const std::vector<EmployerProcess>& processes) {
  // The groups are written in this order: CP, IRRF, FGTS, PIS/PASEP. Within a group the processes
  // keep their vector order. tpProc and extDecisao belong to usage 311 only, and codSusp to every
  // usage but 310.
  const struct {
    int usage;
    const char* group;
  } kGroups[] = {{311, "ideProcessoCP"},
                 {312, "ideProcessoIRRF"},
                 {310, "ideProcessoFGTS"},
                 {313, "ideProcessoPisPasep"}};
  for (const auto& g : kGroups) {
    for (const EmployerProcess& p : processes) {
      if (p.usage != g.usage) continue;
      OpenTag(file, g.group);
      if (g.usage == 311) WriteValue(file, "tpProc", OneOrTwo(p.type), 0);
      WriteProcessNumber(owner, file, "nrProc", p);
      if (g.usage == 311) WriteValue(file, "extDecisao", OneOrTwo(p.extent), 0);
      if (g.usage != 310) WriteValue(file, "codSusp", p.suspension, 0);
      CloseTag(file, g.group);
    }
  }
}

void WriteDadosRubrica(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                       const PayItemEventData& item, const std::vector<EmployerProcess>& processes,
                       const EventChoices& choices) {
  OpenTag(file, "dadosRubrica");
  WriteValue(file, "dscRubr", item.description, 0);
  WriteDigits(file, "natRubr", item.nature, 4);
  // Compared with 202407 as a YYYYMM number: a validity starting 06/2024 is below it, so nature
  // 9253 is refused.
  const int start = CompetenceKey(choices.validity.start);
  // Nature 9253 is tested first, so the in-force check never runs for it. That check also needs a
  // known start and a non-empty nature.
  if (FieldNumber(item.nature) == 9253 && start < 202407)
    Refuse(owner, "A rubrica " + item.code + " deve ter a validade 07/2024.");
  else if (start > 0 && !item.nature.empty() && !NatureInForce(item.nature, start))
    Refuse(owner, "A natureza " + item.nature + " da rubrica " + item.code +
                      " não está em vigor em " + choices.validity.start + ".");
  WriteValue(file, "tpRubr", item.type, 0);
  WriteValue(file, "codIncCP", SocialSecurityCode(item.socialSecurity), 2);
  WriteValue(file, "codIncIRRF", IncomeTaxCode(item.incomeTax), 0);
  WriteValue(file, "codIncFGTS", item.fgts, 2);
  WriteValue(file, "codIncPisPasep", PisPasepCode(item.socialSecurity), 0);
  // tetoRemun is written only for legal nature codes 100 to 199.
  int nature = LegalNatureCode(employer.record.legalNature);
  if (nature >= 100 && nature <= 199)
    WriteValue(file, "tetoRemun", CeilingCode(item.socialSecurity, choices.year, choices.month), 0);
  // For tpRubr 4 the description is repeated as observacao.
  if (FieldNumber(item.type) == 4) WriteValue(file, "observacao", item.description, 0);
  WriteProcesses(owner, file, processes);
  CloseTag(file, "dadosRubrica");
}

}  // namespace

std::string SocialSecurityCode(const std::string& field) {
  // A field reading 80 is written as "11"; any other value is written as it stands, for example
  // "12".
  return FieldNumber(field) == 80 ? "11" : field;
}

std::string IncomeTaxCode(const std::string& field) {
  // 0 gives "9" and 78 gives "79"; other values pass through unchanged.
  if (FieldNumber(field) == 0) return "9";
  if (FieldNumber(field) == 78) return "79";
  return field;
}

std::string PisPasepCode(const std::string& socialSecurity) {
  int code = FieldNumber(socialSecurity);
  // 11, 13 and 80 give "11", 12 and 14 give "12", and anything else gives "00".
  if (IsOneOf(code, {11, 13, 80})) return "11";
  if (IsOneOf(code, {12, 14})) return "12";
  return "00";
}

std::string CeilingCode(const std::string& socialSecurity, int year, int month) {
  int code = FieldNumber(socialSecurity);
  // October 2020 gives 202010, which is below 202011, so codes 25 and 26 still count as limited.
  // From November 2020 on, only the fixed list does.
  bool before112020 = year * 100 + month < 202011;
  bool limited = IsOneOf(code, {11, 12, 13, 14, 15, 16, 21, 22, 80}) ||
                 (IsOneOf(code, {25, 26}) && before112020);
  return limited ? "S" : "N";
}

void WriteS1010(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const PayItemEventData& item,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  const EventKind kind{"S-1010", "evtTabRubrica", "infoRubrica"};
  SetEventItem(lot, item.code, "", "", choices.validity);
  int action = BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  int code = FieldNumber(item.code);
  // Including item 543 or 685 shows the refusal, but the event is still written after it.
  if (action == 1 && (code == 543 || code == 685))
    Refuse(owner, "A rubrica " + item.code + " está inativa e não pode ser incluída.");
  OpenTag(lot.file, "ideRubrica");
  WriteValue(lot.file, "codRubr", item.code, 0);
  WriteValue(lot.file, "ideTabRubr", "0", 0);
  WriteValidity(lot.file, choices.validity);
  CloseTag(lot.file, "ideRubrica");
  // Action 3 keeps only ideRubrica; other actions add the data and the new validity.
  if (action != 3) {
    WriteDadosRubrica(owner, lot.file, employer, item, processes, choices);
    WriteNewValidity(lot.file, action, choices.newValidity);
  }
  EndEvent(lot.file, false, kind.element, kind.info, action);
}

}  // namespace tv
