// The enveloped signature: its shape, a check that passes, and checks that
// fail after a change or with another key; keys that cannot be read.
#include "platform/xmlsig/xml_signer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/platform/xmlsig/test_certificate.h"

namespace tv::xmlsig {
namespace {

// An event with CR LF line ends and an Id attribute; the signature is expected inside the root,
// after this element.
const char kEvent[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_03_00\">\r\n"
    "<evtTabRubrica Id=\"ID1112223330000002026121304500700001\">\r\n"
    "<dscRubr>Salario</dscRubr>\r\n</evtTabRubrica>\r\n</eSocial>\r\n";

class XmlSignerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One folder per process id keeps concurrent runs apart; a second certificate in "other" gives
    // a key that must not verify.
    folder_ = new std::string(std::filesystem::temp_directory_path() /
                              ("tv_xmlsig_" + std::to_string(getpid())));
    std::filesystem::create_directories(*folder_ + "/other");
    ASSERT_TRUE(test::MakeTestCertificate(*folder_, certificate_));
    ASSERT_TRUE(test::MakeTestCertificate(*folder_ + "/other", other_));
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*folder_);
    delete folder_;
  }
  // Loads the PEM key and certificate anew on each call; returns the signed text, or an empty
  // string after recording the failure when loading or signing fails.
  std::string Signed(const std::string& xml) {
    std::string error, out;
    auto signer = Signer::FromPemFiles(certificate_.key, certificate_.certificate, error);
    EXPECT_TRUE(signer) << error;
    if (signer) {
      EXPECT_TRUE(signer->Sign(xml, out, error)) << error;
    }
    return out;
  }
  static std::string* folder_;
  static test::TestCertificate certificate_, other_;
};
std::string* XmlSignerTest::folder_;
test::TestCertificate XmlSignerTest::certificate_, XmlSignerTest::other_;

TEST_F(XmlSignerTest, EnvelopedSignatureAsTheEsocialAsks) {
  std::string xml = Signed(kEvent);
  size_t event = xml.find("</evtTabRubrica>");
  size_t signature = xml.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">");
  ASSERT_NE(signature, std::string::npos) << xml;
  // The signature follows the event's closing tag and comes before the root's close, making it a
  // sibling of the event inside the root.
  EXPECT_LT(event, signature);
  EXPECT_LT(signature, xml.find("</eSocial>"));
  // Inclusive canonicalisation, RSA with SHA-256, a reference to the whole document (empty URI),
  // the enveloped transform, a SHA-256 digest and the certificate carried in KeyInfo.
  for (const char* part :
       {"<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
        "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>",
        "<Reference URI=\"\">",
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>",
        "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>",
        "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>", "<KeyInfo>",
        "<X509Data>", "<X509Certificate>"})
    EXPECT_NE(xml.find(part), std::string::npos) << part;
  std::string error;
  EXPECT_TRUE(VerifySignature(xml, certificate_.certificate, error)) << error;
}

TEST_F(XmlSignerTest, ChangedDocumentOrOtherKeyFailsTheCheck) {
  std::string xml = Signed(kEvent);
  std::string error;
  EXPECT_FALSE(VerifySignature(xml, other_.certificate, error));
  std::string changed = xml;
  // A letter of the same length is changed, so only the digest can reveal it; the error then
  // reports the mismatch.
  changed.replace(changed.find("Salario"), 7, "Salarjo");
  EXPECT_FALSE(VerifySignature(changed, certificate_.certificate, error));
  EXPECT_EQ(error, "A assinatura não confere.");
  // Line ends are normalised by every XML reader: CR LF keeps it valid.
  std::string crlf;
  // Every LF becomes CR LF; the check is still expected to pass on the converted text.
  for (char c : xml) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(VerifySignature(crlf, certificate_.certificate, error)) << error;
}

TEST_F(XmlSignerTest, UnreadableKeysAndDocumentsAreReported) {
  std::string error, out;
  // A missing key file is reported with its full path.
  EXPECT_FALSE(Signer::FromPemFiles(*folder_ + "/none.pem", certificate_.certificate, error));
  EXPECT_EQ(error, "A chave de assinatura não pôde ser lida: " + *folder_ + "/none.pem");
  // A PEM key file handed to the PKCS#12 loader fails to load.
  EXPECT_FALSE(Signer::FromPkcs12File(certificate_.key, "senha", error));
  auto signer = Signer::FromPemFiles(certificate_.key, certificate_.certificate, error);
  ASSERT_TRUE(signer);
  // An unclosed root is rejected as invalid XML before anything is signed.
  EXPECT_FALSE(signer->Sign("<eSocial>", out, error));
  EXPECT_EQ(error, "O documento a assinar não é um XML válido.");
  // The unsigned event fails for lack of a signature rather than a mismatch.
  EXPECT_FALSE(VerifySignature(kEvent, certificate_.certificate, error));
  EXPECT_EQ(error, "O documento não tem assinatura.");
}

}  // namespace
}  // namespace tv::xmlsig
