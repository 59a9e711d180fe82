#pragma once
// BOX301 "Gerar Recibos de Salário" (command 301).
#include "payroll/receipt/save_receipt.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

// Controls.
constexpr int kGenerateCompetence = 102;
constexpr int kGenerateEmployers = 105;  // 0 the selected employer, 1 every employer
constexpr int kGenerateExisting = 106;   // ExistingReceipts
constexpr int kGenerateContent = 107;    // ReceiptContent
constexpr int kGenerateFile = 108;
constexpr int kGenerateItem = 110;
constexpr int kGenerateReference = 112;
constexpr int kGenerateProgress = 150;
constexpr int kGenerateButton = 300;

// "&Gerar": "Informe a competência." when there is none; a competence other
// than the working one asks "Confirma a geração de um mês diferente do
// atual?"; the import file is read whole before anything is written; the
// progress shows "Trabalhador %d de %d" and Esc stops between workers; then
// "Recibos gerados: %d" (and the failed count). `limit` checks the
// configured competence limits.
long RunGenerateDialog(ui::Window* owner, Session& s, CompetenceLimitCheck limit);

}  // namespace tv
