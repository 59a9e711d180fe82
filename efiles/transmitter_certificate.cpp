/*
 * Finds the digital certificate of whoever transmits for an employer. When the transmitter is the
 * employer itself, the certificate is looked up under the employer's code; otherwise it is looked
 * up under the responsible's key. The first owned record of the certificate register gives the
 * name and the decoded password.
 */
#include "efiles/transmitter_certificate.h"

#include <optional>

#include "registers/certificate_password.h"
#include "registers/digital_certificate_register.h"
#include "registers/f39_register.h"
#include "registers/register_records.h"
#include "registers/responsible_register.h"

namespace tv {

TransmitterCertificate FindTransmitterCertificate(const std::string& employerCode,
                                                  const Transmitter& transmitter) {
  // "1" or an empty value means the employer transmits.
  const bool employerTransmits = transmitter.who == "1" || transmitter.who.empty();
  const int kind = employerTransmits ? kEmployerCertificateKind : kResponsibleCertificateKind;
  const std::string owner = employerTransmits ? employerCode : ResponsibleKey();
  TransmitterCertificate out;
  // An empty owner returns with found false.
  if (owner.empty()) return out;
  const RegisterDef& def = DigitalCertificateRegister();
  OwnerFilter mine(def, OwnerKey(3, kind, owner));
  ForEachRecord(def, [&](const RecordView& r) {
    if (!mine(r)) return true;
    out.found = true;
    out.name = r.Field(def, kDigitalCertificateName);
    const std::optional<std::string> password = StoredCertificatePassword(
        r.Field(def, kDigitalCertificatePassword), keyring::UserKeyring());
    out.passwordKnown = password.has_value();
    out.password = password.value_or("");
    // Stops at the first owned certificate.
    return false;
  });
  return out;
}

}  // namespace tv
