/*
 * Builds the declaration of the employer's exemption certificates on top of the shared F39 layout
 * and keeps it as one static definition. It opens the certificate dialog through the shared
 * register dialog and hands that dialog CheckCertificate, which refuses a certificate with no
 * number, a missing date, or an expiry before its issue.
 */
#include "registers/exemption_certificate_register.h"

#include "registers/f39_register.h"
#include "registers/register_dialog.h"
#include "registers/worker_owned.h"
#include "text/dates.h"

namespace tv {
namespace {

using C = FieldControl;
using N = Normaliser;

// The body entries become fields 2 to 10 in order, matching ExemptionCertificateField. Their
// offsets run end to end from 13: 13+5=18, 18+70=88, and so on up to 208+5=213. The rest of the
// 500-byte record is left to MakeF39Register.
RegisterDef MakeExemptionCertificateRegister() {
  return MakeF39Register(F39Owner::Employer,
                         {
                             {13, 5, C::Edit, N::Code5, "Código", 0},
                             {18, 70, C::Edit, N::None, "Lei", 0},
                             {88, 40, C::Edit, N::None, "Número", 0},
                             {128, 10, C::Edit, N::Date, "Emissão", 0},
                             {138, 10, C::Edit, N::Date, "Vencimento", 0},
                             {148, 40, C::Edit, N::None, "Protocolo de renovação", 0},
                             {188, 10, C::Edit, N::Date, "Data do protocolo", 0},
                             {198, 10, C::Edit, N::Date, "Publicação no DOU", 0},
                             {208, 5, C::Edit, N::Digits, "Página do DOU", 0},
                         },
                         KeySpec{{{100, 0, 3}, {101, 3, 10}, {102, 13, 5}}}, kCertificateCode,
                         kCertificateNumber);
}

// The certificate's number and its two dates are what the employer's event needs.
bool CheckCertificate(RegisterForm& form, ui::Dialog& d) {
  // The checks run in a fixed order, and the first failure refuses only that field: number, then
  // issue date, then expiry date, then the order of the two dates.
  if (form.Text(d, kCertificateNumber).empty())
    return RefuseField(form, d, "Informe o número do certificado.", kCertificateNumber);
  const Date issued = ParseDate(form.Text(d, kCertificateIssued));
  if (issued.Empty()) return RefuseField(form, d, "Informe a data de emissão.", kCertificateIssued);
  const Date expires = ParseDate(form.Text(d, kCertificateExpires));
  if (expires.Empty())
    return RefuseField(form, d, "Informe a data de vencimento.", kCertificateExpires);
  // Only a strictly earlier expiry is refused. A certificate that expires on its issue day gives a
  // comparison of 0 and passes.
  if (CompareDates(expires, issued) < 0)
    return RefuseField(form, d, "A data de vencimento não pode ser anterior à data de emissão.",
                       kCertificateExpires);
  return true;
}

}  // namespace

// The definition is built on the first call only, and every later call returns the same object.
const RegisterDef& ExemptionCertificateRegister() {
  static const RegisterDef def = MakeExemptionCertificateRegister();
  return def;
}

void OpenExemptionCertificateDialog(ui::Window* owner, Session& s) {
  // Any employer is accepted. CheckCertificate is handed to the dialog as its validation step.
  OpenRegisterDialog(owner, s, ExemptionCertificateRegister(), "BOX157", NeedsEmployer::Any,
                     CheckCertificate);
}

}  // namespace tv
