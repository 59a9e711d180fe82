#pragma once
// Signs every event of a lot file before it is sent: each evento's eSocial
// document gets its enveloped signature, the lot around them is unchanged.
#include <string>

namespace tv::xmlsig {
class Signer;
}

namespace tv::ws {

// The lot with every event signed; false, with the reason in `error`, when
// the lot is not well-formed, holds no event, or an event cannot be
// signed. An event already signed keeps its signature.
bool SignLot(const std::string& lotXml, const xmlsig::Signer& signer, std::string& signedLot,
             std::string& error);

}  // namespace tv::ws
