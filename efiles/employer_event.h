#pragma once
// S-1000, the employer's information (evtInfoEmpregador), from the fields of
// the employer record it reads.
#include <string>

#include "efiles/event_envelope.h"

namespace tv {

// The exemption certificate of a charitable employer (register kind 111 of
// the process register, fields 3 to 10).
struct ExemptionCertificate {
  std::string ministry;         // ideMinLei
  std::string number;           // nrCertif
  std::string issued;           // DD/MM/YYYY
  std::string expires;          // DD/MM/YYYY
  std::string renewalProtocol;  // optional
  std::string renewalDate;      // optional, DD/MM/YYYY
  std::string gazetteDate;      // optional, DD/MM/YYYY
  std::string gazettePage;      // optional, at most 5 digits
};

struct EmployerEventData {
  std::string cooperative;    // field 55
  std::string workClass;      // field 54 (41: construction company)
  std::string payrollRelief;  // field 56
  std::string fpas;           // field 47
  std::string size;           // field 32
  std::string pisOnPayroll;   // field 35
  std::string efrCnpj;        // field 16 of the supplier of field 59
  bool hasCertificate = false;
  ExemptionCertificate certificate;
};

// indDesFolha: 0 without payroll relief; otherwise 2 for the legal natures
// 103, 106, 124 and 133, else 1.
int PayrollReliefIndicator(const std::string& payrollRelief, int legalNature);
// The first three digits of the legal nature field, as a number.
int LegalNatureCode(const std::string& legalNature);

// Writes one S-1000 into the run's lot; nothing without an open lot file.
// The action is the table action of the choices; the validity is theirs too.
void WriteS1000(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const EmployerEventData& data,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
