/*
 * Writes the S-1020 of a lotação into the run's lot. WriteS1020 sets the lot's current item with
 * register kind "7" and opens the event. It then writes ideLotacao and, for any action but 3,
 * dadosLotacao and the new validity. dadosLotacao takes its inscription and extra groups from the
 * numeric lotação type. The FPAS group lists the employer's processes of usage 210 and sums their
 * codes into codTercsSusp. EmployerLotationType picks the type when the employer stands as its own
 * lotação.
 */
#include "efiles/lotation_event.h"

#include <cstdio>

#include "efiles/event_fields.h"
#include "efiles/rat_fap.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"

namespace tv {

namespace {

// The mask of the inscription a type of lotação carries, "" for none.
const char* InscriptionMask(int type) {
  // The mask goes unchanged to WriteInscription; a type not listed here, such as 1, writes no
  // inscription at all.
  if (IsOneOf(type, {4, 5, 6, 8, 9})) return "1xxx";
  if (type == 3 || type == 7) return "x2xx";
  if (type == 2) return "xxx4";
  return "";
}

void WriteFpasLotacao(XmlFile& file, const LotationEventData& data,
                      const std::vector<EmployerProcess>& processes) {
  // Pointers into `processes`, used only within this call while the vector is unchanged.
  std::vector<const EmployerProcess*> suspended;
  int sum = 0;
  for (const EmployerProcess& p : processes) {
    if (p.usage != 210) continue;
    suspended.push_back(&p);
    // The suspended codes are added up: processes with codes 0004 and 0002 give 6, written below
    // as "0006".
    sum += FieldNumber(p.otherEntities);
  }
  OpenTag(file, "fpasLotacao");
  WriteDigits(file, "fpas", data.fpas, 3);
  WriteDigits(file, "codTercs", data.otherEntities, 4);
  // With no usage-210 process, or with codes that sum to zero, codTercsSusp is left out.
  if (sum > 0) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", sum);
    WriteValue(file, "codTercsSusp", text, 0);
  }
  // The process list depends only on there being a usage-210 process, so it is written even when
  // the codes sum to zero.
  if (!suspended.empty()) {
    OpenTag(file, "infoProcJudTerceiros");
    for (const EmployerProcess* p : suspended) {
      OpenTag(file, "procJudTerceiro");
      WriteDigits(file, "codTerc", p->otherEntities, 4);
      WriteValue(file, "nrProcJud", p->number, 20);
      WriteValue(file, "codSusp", p->suspension, 0);
      CloseTag(file, "procJudTerceiro");
    }
    CloseTag(file, "infoProcJudTerceiros");
  }
  CloseTag(file, "fpasLotacao");
}

void WriteDadosLotacao(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                       const LotationEventData& data,
                       const std::vector<EmployerProcess>& processes) {
  // The numeric type drives the branches below, while tpLotacao is written from the text itself.
  int type = FieldNumber(data.type);
  OpenTag(file, "dadosLotacao");
  WriteDigits(file, "tpLotacao", data.type, 2);
  const std::string mask = InscriptionMask(type);
  if (!mask.empty()) WriteInscription(owner, file, data.party, employer.record, mask);
  WriteFpasLotacao(file, data, processes);
  if (type == 2) {
    // The contractor counts as a legal person when NormaliseCNPJ accepts its number. Otherwise it
    // is written as an 11-character inscription with tpInscContrat 2.
    bool cnpj = !NormaliseCNPJ(data.party.cpfCnpj).empty();
    OpenTag(file, "infoEmprParcial");
    WriteInt(file, "tpInscContrat", cnpj ? 1 : 2, 1);
    WriteAlnum(file, "nrInscContrat", data.party.cpfCnpj, cnpj ? 14 : 11);
    CloseTag(file, "infoEmprParcial");
  }
  // Only type 8 carries its own RAT rate and FAP.
  if (type == 8) {
    OpenTag(file, "dadosOpPort");
    WriteValue(file, "aliqRat", RatText(data.rat), 0);
    WriteFap(owner, file, data.fap);
    CloseTag(file, "dadosOpPort");
  }
  CloseTag(file, "dadosLotacao");
}

}  // namespace

// A valid CNPJ gives "01" whatever the FPAS; a CPF with FPAS 868 gives "24".
std::string EmployerLotationType(const std::string& cpfCnpj, const std::string& fpas) {
  if (!NormaliseCNPJ(cpfCnpj).empty()) return "01";
  return FieldNumber(fpas) == 868 ? "24" : "21";
}

void WriteS1020(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const LotationEventData& data,
                const std::vector<EmployerProcess>& processes, const EventChoices& choices,
                const EventRunHooks& hooks) {
  // Without an open lot file, nothing is written and the lot's item is left unchanged.
  if (!lot.file.IsOpen()) return;
  const EventKind kind{"S-1020", "evtTabLotacao", "infoLotacao"};
  // The lot's item fields are filled before BeginEvent receives the lot.
  SetEventItem(lot, data.code, "7", data.secondKey, choices.validity);
  int action = BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  OpenTag(lot.file, "ideLotacao");
  WriteValue(lot.file, "codLotacao", data.code, 0);
  WriteValidity(lot.file, choices.validity);
  CloseTag(lot.file, "ideLotacao");
  // Action 3 writes only the identification; every other action also writes the data and the new
  // validity.
  if (action != 3) {
    WriteDadosLotacao(owner, lot.file, employer, data, processes);
    WriteNewValidity(lot.file, action, choices.newValidity);
  }
  EndEvent(lot.file, false, kind.element, kind.info, action);
}

}  // namespace tv
