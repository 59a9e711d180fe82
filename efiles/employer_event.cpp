/*
 * Writes the S-1000 employer event into an open lot. It sets the event item, opens the event,
 * writes the validity period, then the infoCadastro block unless the action is 3, the new
 * validity, and closes the event. The infoCadastro elements are chosen from the tax
 * classification, the legal nature code and the employer's inscription type.
 */
#include "efiles/employer_event.h"

#include <cstdlib>

#include "efiles/event_fields.h"
#include "efiles/xml_writer.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// Only employers whose inscription is a CNPJ get indCoop and indConstr.
bool IsCnpjInscription(ui::Window* owner, const EventEmployer& employer) {
  std::string number;
  int type = 0;
  GetInsc(owner, employer.party, employer.record, "12xx", number, type);
  return type == kInscCnpj;
}

void WriteCertificate(XmlFile& file, const ExemptionCertificate& c) {
  OpenTag(file, "dadosIsencao");
  WriteValue(file, "ideMinLei", c.ministry, 0);
  WriteValue(file, "nrCertif", c.number, 0);
  WriteValue(file, "dtEmisCertif", IsoDate(c.issued), 0);
  WriteValue(file, "dtVencCertif", IsoDate(c.expires), 0);
  WriteOptional(file, "nrProtRenov", c.renewalProtocol);
  WriteOptional(file, "dtProtRenov", IsoDate(c.renewalDate));
  WriteOptional(file, "dtDou", IsoDate(c.gazetteDate));
  WriteOptional(file, "pagDou", DigitsOnly(c.gazettePage, 5));
  CloseTag(file, "dadosIsencao");
}

void WriteInfoCadastro(ui::Window* owner, XmlFile& file, const EventEmployer& employer,
                       const EmployerEventData& data) {
  int classTrib = FieldNumber(employer.taxClassification);
  int nature = LegalNatureCode(employer.record.legalNature);
  OpenTag(file, "infoCadastro");
  WriteDigits(file, "classTrib", employer.taxClassification, 2);
  if (IsCnpjInscription(owner, employer)) {
    // A cooperative field starting with '9' gives 3; any other gives its number.
    WriteInt(file, "indCoop",
             data.cooperative.rfind('9', 0) == 0 ? 3 : FieldNumber(data.cooperative), 1);
    WriteInt(file, "indConstr", FieldNumber(data.workClass) == 41 ? 1 : 0, 1);
  }
  WriteInt(file, "indDesFolha", PayrollReliefIndicator(data.payrollRelief, nature), 1);
  // Written only for classTrib 21 with nature 412, or for classTrib 7: 1 when FPAS is 604, else 2.
  if ((classTrib == 21 && nature == 412) || classTrib == 7)
    WriteInt(file, "indOpcCP", FieldNumber(data.fpas) == 604 ? 1 : 2, 1);
  // indPorte goes out only when the size field starts with 1 or 2 and classTrib is neither 21 nor
  // 22.
  if (classTrib != 21 && classTrib != 22 && !data.size.empty() &&
      (data.size[0] == '1' || data.size[0] == '2'))
    WriteValue(file, "indPorte", "S", 0);
  // The published schema requires the option for every validity, so it is
  // declared whatever month the validity starts in.
  WriteInt(file, "indOptRegEletron", 1, 1);
  // Natures 100 to 199 get cnpjEFR.
  if (nature >= 100 && nature <= 199) WriteDigits(file, "cnpjEFR", data.efrCnpj, 14);
  if (data.pisOnPayroll.rfind('1', 0) == 0) WriteValue(file, "indTribFolhaPisPasep", "S", 0);
  // The certificate is written only for classTrib 80 when one is present.
  if (classTrib == 80 && data.hasCertificate) WriteCertificate(file, data.certificate);
  if (nature >= 500 && nature <= 599) {
    OpenTag(file, "infoOrgInternacional");
    WriteInt(file, "indAcordoIsenMulta", 0, 1);
    CloseTag(file, "infoOrgInternacional");
  }
  CloseTag(file, "infoCadastro");
}

}  // namespace

int LegalNatureCode(const std::string& legalNature) {
  return std::atoi(DigitsOnly(legalNature, 3).c_str());
}

int PayrollReliefIndicator(const std::string& payrollRelief, int legalNature) {
  // For example, a relief field whose number is 0 gives 0; relief 1 gives 2 with nature 103 and 1
  // with nature 206.
  if (FieldNumber(payrollRelief) == 0) return 0;
  bool publicBody =
      legalNature == 103 || legalNature == 106 || legalNature == 124 || legalNature == 133;
  return publicBody ? 2 : 1;
}

void WriteS1000(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const EmployerEventData& data,
                const EventChoices& choices, const EventRunHooks& hooks) {
  // Without an open file nothing is written, and SetEventItem is not called either.
  if (!lot.file.IsOpen()) return;
  const EventKind kind{"S-1000", "evtInfoEmpregador", "infoEmpregador"};
  SetEventItem(lot, employer.code, "0", "", choices.validity);
  int action = BeginEvent(owner, lot, employer, transmitter, kind, choices, hooks);
  OpenTag(lot.file, "idePeriodo");
  WriteValidity(lot.file, choices.validity);
  CloseTag(lot.file, "idePeriodo");
  if (action != 3) WriteInfoCadastro(owner, lot.file, employer, data);
  WriteNewValidity(lot.file, action, choices.newValidity);
  EndEvent(lot.file, false, kind.element, kind.info, action);
}

}  // namespace tv
