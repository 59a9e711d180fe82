#pragma once
// The label windows: BOXET1 "Etiquetas de Endereço" (the employers, command
// 108, or the selected employer's workers, command 208) and BOXET2
// "Etiquetas de Cartão de Ponto" (the selected employer's workers for a
// competence, command 209). Their chosen lines are printed on label sheets;
// "C&onfiguração" edits the sheet geometry.
#include <string>

#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

constexpr int kEmployerAddressLabels = 108;  // the session's dialog mode
constexpr int kWorkerAddressLabels = 208;

// A list line of BOXET1: name (0-39), code (41), street with number and
// complement (52-91), district (93-132), "city - UF" (134-163), CEP (165).
std::string AddressLabelLine(const std::string& name, const std::string& code,
                             const std::string& street, const std::string& district,
                             const std::string& cityState, const std::string& cep);

// A list line of BOXET2: name (0-39), job title (41-70), "Admissão: date"
// (72-111) and the employer key (117).
std::string TimeCardLabelLine(const std::string& name, const std::string& jobTitle,
                              const std::string& admission, const std::string& employerKey);

long RunAddressLabelWindow(ui::Window* owner, Session& s);
long RunTimeCardLabelWindow(ui::Window* owner, Session& s);

}  // namespace tv
