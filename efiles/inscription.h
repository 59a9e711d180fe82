#pragma once
// The inscription of the employer or of another party of an event (tpInsc and
// nrInsc), chosen by a mask of the acceptable kinds.
//
// A mask has up to four positions: 1 is '1' (full CNPJ), '8' (CNPJ root) or
// 'x'; 2 is '2' (CPF) or 'x'; 3 is '3' (CAEPF) or 'x'; 4 is '4' (CNO) or 'x'.
// In use: "82xx" identifies the employer, "12xx" the transmitter, "x2xx" a
// natural person only, "1x34" establishments and sectors.
#include <string>

#include "efiles/xml_file.h"
#include "platform/ui/window.h"

namespace tv {

enum InscriptionType { kInscCnpj = 1, kInscCpf = 2, kInscCaepf = 3, kInscCno = 4 };

// Who owns an inscription, by register kind: 0 employer, 1 supplier,
// 7 sector (lotação), 8 the accounting office's responsible person.
struct InscriptionParty {
  int kind = 0;
  std::string cpfCnpj;  // field 16
  std::string ceiCno;   // field 17
  std::string caepf;    // field 29
};

// What the CNPJ-root rule reads from the employer record.
struct EmployerInscription {
  std::string cpfCnpj;      // field 16
  std::string legalNature;  // field 46, natureza jurídica
};

// Tries CNO, CAEPF, CPF and full CNPJ, each when the mask allows it; the
// first valid one wins. Failing those, a mask beginning with '8' takes the
// employer's valid CNPJ: its 8-character root, or all 14 characters when the
// legal nature begins with 101, 104, 107, 116 or 134. When nothing is found
// shows "<owner> deve ter:\n\n<allowed kinds>" (caption "GetInsc", once a
// run: ShowXmlRefusal), sets the XML error flag and gives type 1 with an
// empty number. `number` holds the significant characters (letters and
// digits for a CNPJ, digits otherwise), at most the returned length of them.
size_t GetInsc(ui::Window* owner, const InscriptionParty& party,
               const EmployerInscription& employer, const std::string& mask, std::string& number,
               int& type);

// tpInsc and nrInsc of the party; nrInsc must have the resolved length. An
// inscription GetInsc could not find is written empty with its message
// alone. Returns the type.
int WriteInscription(ui::Window* owner, XmlFile& file, const InscriptionParty& party,
                     const EmployerInscription& employer, const std::string& mask);

}  // namespace tv
