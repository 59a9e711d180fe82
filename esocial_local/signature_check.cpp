/*
 * Verifies an event's enveloped signature against the certificate it carries. It gathers the
 * base64 text of the first X509Certificate element and wraps it as a PEM file in the scratch
 * folder. It then hands that file to the signature verifier and deletes the file afterwards,
 * whatever the result.
 */
#include "esocial_local/signature_check.h"

#include <cstdio>
#include <fstream>

#include "platform/xmlsig/xml_signer.h"
#include "postmod/xml_nodes.h"

namespace tv::local {

bool CheckEmbeddedSignature(const std::string& xml, const std::string& scratchFolder,
                            std::string& error) {
  ws::XmlDoc doc = ws::ReadXml(xml);
  std::string base64;
  for (char c : ws::TextOf(
           ws::FindElement(doc ? xmlDocGetRootElement(doc.get()) : nullptr, "X509Certificate")))
    if (c != '\r' && c != '\n' && c != ' ' && c != '\t') base64 += c;
  if (base64.empty()) {
    error = "o evento não traz o certificado do assinante";
    return false;
  }
  std::string pem = "-----BEGIN CERTIFICATE-----\n";
  // PEM wants the base64 in lines of 64 characters, so a 130-character text becomes lines of 64,
  // 64 and 2.
  for (size_t i = 0; i < base64.size(); i += 64) pem += base64.substr(i, 64) + "\n";
  pem += "-----END CERTIFICATE-----\n";
  const std::string file = scratchFolder + "/signer.pem";
  std::ofstream(file, std::ios::trunc) << pem;
  bool valid = xmlsig::VerifySignature(xml, file, error);
  std::remove(file.c_str());
  return valid;
}

}  // namespace tv::local
