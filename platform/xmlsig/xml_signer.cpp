#include "platform/xmlsig/xml_signer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace tv::xmlsig {

namespace {

// xmlsec and its OpenSSL engine are set up once for the process and stay
// up until it ends.
bool Initialise(std::string& error) {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] {
    xmlInitParser();
    ready = xmlSecInit() == 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) == 0 &&
            xmlSecCryptoInit() == 0;
    // Errors are returned to the caller, not printed.
    xmlSecErrorsDefaultCallbackEnableOutput(0);
  });
  if (!ready) error = "A biblioteca de assinatura XML não pôde ser iniciada.";
  return ready;
}

// The bytes of a key or certificate file, which xmlsec then reads from
// memory; false when the file cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  bytes = text.str();
  return in.good() || in.eof();
}

xmlSecKeyPtr LoadKey(const std::string& path, xmlSecKeyDataFormat format, const char* password) {
  std::string bytes;
  if (!ReadBytes(path, bytes) || bytes.empty()) return nullptr;
  return xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(bytes.data()),
                                      static_cast<xmlSecSize>(bytes.size()), format, password,
                                      nullptr, nullptr);
}

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

Doc Parse(const std::string& xml) {
  return Doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

std::string Serialise(xmlDoc* doc) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc, &text, &size, "UTF-8");
  std::string result(reinterpret_cast<char*>(text), size);
  xmlFree(text);
  return result;
}

// The Signature template appended to the root element.
xmlNode* AddSignatureTemplate(xmlDoc* doc) {
  xmlNode* signature = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId,
                                                 xmlSecTransformRsaSha256Id, nullptr);
  if (!signature) return nullptr;
  xmlAddChild(xmlDocGetRootElement(doc), signature);
  xmlNode* reference = xmlSecTmplSignatureAddReference(signature, xmlSecTransformSha256Id, nullptr,
                                                       BAD_CAST "", nullptr);
  xmlNode* keyInfo = xmlSecTmplSignatureEnsureKeyInfo(signature, nullptr);
  xmlNode* x509 = keyInfo ? xmlSecTmplKeyInfoAddX509Data(keyInfo) : nullptr;
  bool built = reference && x509 &&
               xmlSecTmplReferenceAddTransform(reference, xmlSecTransformEnvelopedId) &&
               xmlSecTmplReferenceAddTransform(reference, xmlSecTransformInclC14NId) &&
               xmlSecTmplX509DataAddCertificate(x509);
  return built ? signature : nullptr;
}

}  // namespace

Signer::~Signer() { xmlSecKeyDestroy(static_cast<xmlSecKeyPtr>(key_)); }

std::unique_ptr<Signer> Signer::Adopt(void* key, const std::string& source, std::string& error) {
  if (!key) {
    error = "A chave de assinatura não pôde ser lida: " + source;
    return nullptr;
  }
  return std::unique_ptr<Signer>(new Signer(key));
}

std::unique_ptr<Signer> Signer::FromPemFiles(const std::string& keyFile,
                                             const std::string& certificateFile,
                                             std::string& error) {
  if (!Initialise(error)) return nullptr;
  xmlSecKeyPtr key = LoadKey(keyFile, xmlSecKeyDataFormatPem, nullptr);
  std::string certificate;
  if (key && (!ReadBytes(certificateFile, certificate) ||
              xmlSecCryptoAppKeyCertLoadMemory(
                  key, reinterpret_cast<const xmlSecByte*>(certificate.data()),
                  static_cast<xmlSecSize>(certificate.size()), xmlSecKeyDataFormatPem) != 0)) {
    xmlSecKeyDestroy(key);
    error = "O certificado não pôde ser lido: " + certificateFile;
    return nullptr;
  }
  return Adopt(key, keyFile, error);
}

std::unique_ptr<Signer> Signer::FromPkcs12File(const std::string& file, const std::string& password,
                                               std::string& error) {
  if (!Initialise(error)) return nullptr;
  xmlSecKeyPtr key = LoadKey(file, xmlSecKeyDataFormatPkcs12, password.c_str());
  return Adopt(key, file, error);
}

bool Signer::Sign(const std::string& xml, std::string& signedXml, std::string& error) const {
  Doc doc = Parse(xml);
  if (!doc || !xmlDocGetRootElement(doc.get())) {
    error = "O documento a assinar não é um XML válido.";
    return false;
  }
  xmlNode* signature = AddSignatureTemplate(doc.get());
  xmlSecDSigCtx context;
  bool built = signature && xmlSecDSigCtxInitialize(&context, nullptr) == 0;
  if (!built) {
    error = "A assinatura XML não pôde ser montada.";
    return false;
  }
  // The context borrows the signer's key for this signature only.
  context.signKey = static_cast<xmlSecKeyPtr>(key_);
  bool signedOk = xmlSecDSigCtxSign(&context, signature) == 0;
  context.signKey = nullptr;
  xmlSecDSigCtxFinalize(&context);
  if (!signedOk) {
    error = "O documento não pôde ser assinado.";
    return false;
  }
  signedXml = Serialise(doc.get());
  return true;
}

bool VerifySignature(const std::string& xml, const std::string& certificateFile,
                     std::string& error) {
  if (!Initialise(error)) return false;
  Doc doc = Parse(xml);
  xmlNode* signature =
      doc ? xmlSecFindNode(xmlDocGetRootElement(doc.get()), xmlSecNodeSignature, xmlSecDSigNs)
          : nullptr;
  if (!signature) {
    error = "O documento não tem assinatura.";
    return false;
  }
  xmlSecKeyPtr key = LoadKey(certificateFile, xmlSecKeyDataFormatCertPem, nullptr);
  if (!key) {
    error = "O certificado não pôde ser lido: " + certificateFile;
    return false;
  }
  xmlSecDSigCtx context;
  xmlSecDSigCtxInitialize(&context, nullptr);
  context.signKey = key;  // destroyed with the context
  bool valid =
      xmlSecDSigCtxVerify(&context, signature) == 0 && context.status == xmlSecDSigStatusSucceeded;
  xmlSecDSigCtxFinalize(&context);
  if (!valid) error = "A assinatura não confere.";
  return valid;
}

}  // namespace tv::xmlsig
