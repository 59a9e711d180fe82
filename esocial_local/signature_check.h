#pragma once
// The check of an event's enveloped signature with the certificate it
// carries in its KeyInfo.
#include <string>

namespace tv::local {

// True when `xml` is signed by the key of the X509Certificate it carries
// and unchanged since; `scratchFolder` receives the certificate for the
// moment of the check.
bool CheckEmbeddedSignature(const std::string& xml, const std::string& scratchFolder,
                            std::string& error);

}  // namespace tv::local
