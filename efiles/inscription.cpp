/*
 * Picks the tpInsc/nrInsc pair of a party from its own registers, falling back to the employer's
 * CNPJ, and writes it into the event XML. A fixed table drives the choice: each candidate pairs a
 * mask position and digit with a field, a validator and a length. GetInsc walks the table in order
 * before it tries the CNPJ-root rule. WriteInscription wraps GetInsc, so a missing inscription
 * still yields both elements, with the refusal already shown.
 */
#include "efiles/inscription.h"

#include "efiles/xml_error.h"
#include "efiles/xml_writer.h"
#include "text/documents.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

// A position past the mask's end refuses, so a two-character mask such as "82" never allows CAEPF
// or CNO.
bool MaskAllows(const std::string& mask, size_t position, char digit) {
  return position < mask.size() && mask[position] == digit;
}

struct Candidate {
  size_t position;
  char digit;
  int type;
  // Member pointer into the party. CPF and CNPJ read the same field, and only the validator tells
  // them apart.
  const std::string InscriptionParty::*field;
  std::string (*normalise)(const std::string&);
  size_t length;
};

// In the order they are tried.
const Candidate kCandidates[] = {
    {3, '4', kInscCno, &InscriptionParty::ceiCno, NormaliseCNO, 12},
    {2, '3', kInscCaepf, &InscriptionParty::caepf, NormaliseCAEPF, 14},
    {1, '2', kInscCpf, &InscriptionParty::cpfCnpj, NormaliseCPF, 11},
    {0, '1', kInscCnpj, &InscriptionParty::cpfCnpj, NormaliseCNPJ, 14},
};

// Public bodies whose establishments share one root are identified by the
// whole CNPJ (rule of the S-1000 schema on nrInsc).
bool KeepsFullCnpj(const std::string& legalNature) {
  std::string code = legalNature.substr(0, 3);
  return code == "101" || code == "104" || code == "107" || code == "116" || code == "134";
}

const char* OwnerName(int kind) {
  switch (kind) {
    case 0:
      return "Empregador";
    case 1:
      return "Fornecedor";
    case 7:
      return "Setor / lotação";
    case 8:
      return "Responsável";
    default:
      return "Cadastro";
  }
}

void ShowMissingInscription(ui::Window* owner, int kind, const std::string& mask) {
  // A mask starting with '8' also lists CNPJ, because the fallback takes the employer's CNPJ.
  bool cnpj = MaskAllows(mask, 0, '1') || MaskAllows(mask, 0, '8');
  std::string text = std::string(OwnerName(kind)) + " deve ter:\n\n" +
                     (cnpj ? "CNPJ - pessoa jurídica\n" : "") +
                     (MaskAllows(mask, 1, '2') ? "CPF - pessoa física\n" : "") +
                     (MaskAllows(mask, 2, '3') ? "CAEPF - pessoa física\n" : "") +
                     (MaskAllows(mask, 3, '4') ? "CNO - obra" : "");
  ShowXmlRefusal(owner, text, "GetInsc");
}

std::string Significant(const std::string& field, int type, size_t length) {
  return type == kInscCnpj ? DigitsAndLetters(field, length) : DigitsOnly(field, length);
}

}  // namespace

size_t GetInsc(ui::Window* owner, const InscriptionParty& party,
               const EmployerInscription& employer, const std::string& mask, std::string& number,
               int& type) {
  for (const Candidate& c : kCandidates) {
    const std::string& field = party.*c.field;
    // A candidate counts only when the mask allows it and its validator gives a non-empty value
    // for the field.
    if (!MaskAllows(mask, c.position, c.digit) || c.normalise(field).empty()) continue;
    type = c.type;
    number = Significant(field, type, c.length);
    return c.length;
  }
  if (MaskAllows(mask, 0, '8') && !NormaliseCNPJ(employer.cpfCnpj).empty()) {
    type = kInscCnpj;
    // E.g. mask "82xx", no CPF on the party and employer nature "2062": the code is "206", so the
    // number is the first 8 significant characters of the employer's CNPJ.
    size_t length = KeepsFullCnpj(employer.legalNature) ? 14 : 8;
    number = Significant(employer.cpfCnpj, type, length);
    return length;
  }
  type = kInscCnpj;
  number.clear();
  ShowMissingInscription(owner, party.kind, mask);
  // 14 is returned even when nothing was found, so the caller still has a length for the empty
  // number.
  return 14;
}

int WriteInscription(ui::Window* owner, XmlFile& file, const InscriptionParty& party,
                     const EmployerInscription& employer, const std::string& mask) {
  std::string number;
  int type = kInscCnpj;
  size_t length = GetInsc(owner, party, employer, mask, number, type);
  WriteInt(file, "tpInsc", type, 1);
  if (number.empty())  // GetInsc has refused it and said what is missing
    WriteRefusedValue(file, "nrInsc", number);
  else
    WriteAlnum(file, "nrInsc", number, length);
  return type;
}

}  // namespace tv
