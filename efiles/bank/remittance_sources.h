#pragma once
// What the remittance dialog reads from the registers: the employer's bank
// accounts, the workers with the net of their receipt in a competence, and
// the remittance number consumed from the bank register.
#include <string>
#include <vector>

#include "efiles/bank/remittance.h"
#include "platform/ui/window.h"
#include "text/dates.h"

namespace tv {

struct BankChoice {
  long record = -1;
  std::string text;  // "code - description"
  RemittanceBank bank;
};

// The banks of the employer (key "00001"), in file order.
std::vector<BankChoice> EmployerBanks(const std::string& employerKey);

// A worker with a receipt of the type in the competence: his credit (the
// receipt's net) and, when his account cannot take it, why.
struct CreditOffer {
  RemittanceCredit credit;
  std::string bankNumber;
  std::string missing;  // "" when the account is whole
};

// The workers of the employer with a receipt of `receiptType` in the
// competence. False after a message when the receipt file cannot be read.
bool ReadCreditOffers(ui::Window* owner, const std::string& employerKey, const Date& competence,
                      int receiptType, std::vector<CreditOffer>& offers);

// Adds one to the bank's last remittance number (field 28) and writes it
// back in place; the number is consumed even when the run stops later.
// After 999999 the count starts again at 1. False after "Erro ao abrir
// arquivo banco." or "Erro ao atualizar a remessa no cadastro do banco."
// (caption "Remessa").
bool ConsumeRemittanceNumber(ui::Window* owner, long bankRecord, long& number);

}  // namespace tv
