/*
 * Writes the S-1070 event of an employer process. The process identity and validity are always
 * written. The process data and any new validity follow only when BeginEvent returns an action
 * other than 3. WriteDadosProc picks its groups from type and matter: the court group only for
 * type "2" with matter 1, and the suspension group for any matter 1.
 */
#include "efiles/process_event.h"

#include "efiles/event_fields.h"
#include "efiles/periods.h"
#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "platform/ui/message_box.h"

namespace tv {

namespace {

void WriteDadosProc(ui::Window* owner, XmlFile& file, const EmployerProcess& p) {
  // Type "2" is judicial; indAutoria and the court group depend on it.
  bool judicial = p.type == "2";
  int matter = FieldNumber(p.matter);
  OpenTag(file, "dadosProc");
  if (judicial) WriteValue(file, "indAutoria", OneOrTwo(p.author), 0);
  WriteInt(file, "indMatProc", matter, 1);
  // A matter other than 1 or 7 is still written as read. The message and the XML error flag report
  // it, and since the matter is not 1, neither the court nor the suspension group follows.
  if (matter != 1 && matter != 7) {
    ui::MessageBox(owner, "A matéria deve ser 01 ou 07.", "Processo", ui::kIconError);
    SetXmlError(true);
  }
  if (judicial && matter == 1) {
    OpenTag(file, "dadosProcJud");
    WriteValue(file, "ufVara", p.state, 2);
    WriteDigits(file, "codMunic", p.cityCode, 7);
    WriteValue(file, "idVara", p.court, 0);
    CloseTag(file, "dadosProcJud");
  }
  if (matter == 1) {
    OpenTag(file, "infoSusp");
    WriteValue(file, "codSusp", p.suspension, 0);
    WriteDigitsPadded(file, "indSusp", p.suspensionKind, 2);
    WriteValue(file, "dtDecisao", IsoDate(p.decisionDate), 0);
    // rfind at position 0 tests for a leading '1'; an empty field gives "N".
    WriteValue(file, "indDeposito", p.deposit.rfind('1', 0) == 0 ? "S" : "N", 1);
    CloseTag(file, "infoSusp");
  }
  CloseTag(file, "dadosProc");
}

}  // namespace

void WriteS1070(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const EmployerProcess& process,
                const EventChoices& choices, const EventRunHooks& hooks) {
  if (!lot.file.IsOpen()) return;
  const EventKind kind{"S-1070", "evtTabProcesso", "infoProcesso"};
  SetEventItem(lot, process.code, "39", process.code, choices.validity);
  int action = BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  OpenTag(lot.file, "ideProcesso");
  // tpProc is written empty for any type other than 1, 2 or 4.
  bool typed = process.type == "1" || process.type == "2" || process.type == "4";
  WriteValue(lot.file, "tpProc", typed ? process.type : "", 0);
  WriteProcessNumber(owner, lot.file, "nrProc", process);
  WriteValidity(lot.file, choices.validity);
  CloseTag(lot.file, "ideProcesso");
  // For action 3 only ideProcesso is written between the event's opening and closing.
  if (action != 3) {
    WriteDadosProc(owner, lot.file, process);
    WriteNewValidity(lot.file, action, choices.newValidity);
  }
  EndEvent(lot.file, false, kind.element, kind.info, action);
}

}  // namespace tv
