#include "shell/toolbar.h"

namespace tv {

const std::vector<ui::ToolbarEntry>& ToolbarEntries() {
  static const std::vector<ui::ToolbarEntry> entries = {
      {101, 3, "Novo empregador"},
      {102, 1, "Abrir empregador"},
      {104, 2, "Selecionar empregador"},
      {},
      {201, 4, "Novo trabalhador"},
      {202, 1, "Abrir trabalhador"},
      {240, 5, "Dependentes"},
      {},
      {300, 6, "Recibo de salário"},
      {303, 7, "Novas férias"},
      {304, 8, "Nova rescisão"},
      {},
      {416, 10, "eSocial"},
      {410, 9, "SEFIP"},
      {400, 11, "GPS"},
      {402, 12, "IRRF"},
      {401, 12, "PIS"},
      {420, 14, "Folha de pagamento"},
      {},
      {804, 16, "Cópia de segurança"},
      {},
      {901, 17, "Ajuda"},
      {},
      {999, 18, "Sair"},
  };
  return entries;
}

}  // namespace tv
