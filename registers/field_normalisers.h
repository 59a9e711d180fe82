#pragma once
// The normalisers of register fields that the control forms of text/ do not
// have already.
#include <string>

#include "platform/ui/dialog.h"
#include "registers/register_def.h"

namespace tv {

// PIS/NIS: exactly 11 digits whose last is the check digit of the first ten
// (modulo 11, weights 2 to 9) give "DDDDDDDDDD-D" ("%-10s-%c"); anything else
// gives "".
std::string NormalisePIS(const std::string& text);

// Why `n` refuses what was typed ("CPF inválido.", "Data inválida."), or
// nullptr when it takes it: a blank text is always taken, and only the
// normalisers that check a value refuse (documents, dates, amounts).
const char* RefusalOf(Normaliser n, const std::string& typed);

// Applies `n` to control `id` of the dialog; `width` is the field's width.
void NormaliseControl(ui::Dialog& d, int id, Normaliser n, int width);

}  // namespace tv
