#pragma once
// What a printed salary receipt shows, with every text already chosen: the
// form draws it without looking anything up.
#include <string>
#include <vector>

namespace tv {

struct ReceiptLine {
  int code = 0;
  std::string description;
  std::string reference;
  double amount = 0;
  bool deduction = false;  // printed in the deductions column
};

struct ReceiptSheet {
  std::string title;        // the page header: the receipt window's title
  std::string titleSuffix;  // after "RECIBO DE PAGAMENTO"
  std::string employerName, employerAddress, employerCity;
  std::string inscription;  // "CNPJ: 12.345.678/0001-95"
  std::string competence;   // "03/2025"
  std::string worker;       // "00012 - Maria da Silva"
  std::string jobTitle;
  std::vector<ReceiptLine> lines;
  double earnings = 0, deductions = 0, net = 0;
  double baseSalary = 0, inssBase = 0, fgtsBase = 0, fgts = 0, irrfBase = 0, irrfBracket = 0;
  std::string message;  // the paragraph under the items
};

// The two layouts of the payroll settings: the whole form on plain A4 paper,
// two copies a sheet, or only the data on a pre-printed form.
struct ReceiptFormSettings {
  bool preprinted = false;
  int leftMargin = 0, topMargin = 0;  // pre-printed: tenths of a millimetre from the paper edge
  std::string message;                // the settings' message, up to 120 characters
};

}  // namespace tv
