#pragma once
// The beneficent-entity certificates of the employer: kind 111 of "F39.DAT",
// edited in BOX157 "Certificado de Isenção". The employer's S-1000 reads
// fields 3 to 10.
#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum ExemptionCertificateField : int {
  kCertificateCode = 2,
  kCertificateMinistry = 3,      // ideMinLei
  kCertificateNumber = 4,        // nrCertif
  kCertificateIssued = 5,        // dtEmisCertif
  kCertificateExpires = 6,       // dtVencCertif
  kCertificateProtocol = 7,      // nrProtRenov
  kCertificateProtocolDate = 8,  // dtProtRenov
  kCertificateGazetteDate = 9,   // dtDou
  kCertificateGazettePage = 10,  // pagDou
};

const RegisterDef& ExemptionCertificateRegister();

// BOX157 for a new certificate of the selected employer or the session's record.
void OpenExemptionCertificateDialog(ui::Window* owner, Session& s);

}  // namespace tv
