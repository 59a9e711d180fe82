#pragma once
// The certificate the module signs and connects with: the record of
// "F39.DAT" of kind 200 with the employer's code when the employer
// transmits, else of kind 201 with the responsible person's code.
#include <string>

#include "efiles/event_envelope.h"

namespace tv {

struct TransmitterCertificate {
  bool found = false;
  std::string name;      // field 3: the PKCS#12 file of an A1 certificate
  std::string password;  // field 5, in clear: from the keyring or the reversible form
  bool passwordKnown = false;  // false: kept in another workstation's keyring, or not kept
};

TransmitterCertificate FindTransmitterCertificate(const std::string& employerCode,
                                                  const Transmitter& transmitter);

}  // namespace tv
