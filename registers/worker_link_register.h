#pragma once
// The worker's internship (kind 420, BOX232 "Estágio") and additional
// employment links (kind 421, BOX233 "Vínculo Adicional": the worker's
// pay from other employers, which the social security contribution takes
// into account) of "F39.DAT". Field 1 is the worker key.
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"
#include "store/session.h"

namespace tv {

enum InternshipField : int {
  kInternshipNature = 2,       // natEstagio
  kInternshipLevel = 3,        // nivEstagio
  kInternshipArea = 4,         // areaAtuacao
  kInternshipPolicy = 5,       // nrApol
  kInternshipEnd = 6,          // dtPrevTerm
  kInternshipSchool = 7,       // cnpjInstEnsino
  kInternshipSchoolName = 8,   // nmRazao
  kInternshipAgent = 9,        // cnpjAgntInteg
  kInternshipSupervisor = 10,  // cpfSupervisor
};

enum AdditionalLinkField : int {
  kLinkIndicator = 2,    // indMV
  kLinkInscription = 3,  // nrInsc of the other employer
  kLinkCategory = 4,     // codCateg
  kLinkPay = 5,          // vlrRemunOE
  kLinkStart = 6,
  kLinkEnd = 7,
};

const RegisterDef& InternshipRegister();
const RegisterDef& AdditionalLinkRegister();

void OpenInternshipDialog(ui::Window* owner, Session& s);
std::vector<std::string> InternshipLines(const Session& s, const std::string& reference);

void OpenAdditionalLinkDialog(ui::Window* owner, Session& s);
std::vector<std::string> AdditionalLinkLines(const Session& s, const std::string& reference);

}  // namespace tv
