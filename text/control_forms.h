#pragma once
// The normalisation of what the operator typed into an edit control, applied
// by the dialogs when the control loses the focus: the text is read, checked
// and written back in its display form (or emptied), and the value returned.
#include <optional>
#include <string>

#include "platform/ui/dialog.h"
#include "text/dates.h"

namespace tv {

// A value refused when its control loses the focus is not erased: the
// control keeps what was typed, its whole text selected for correction, and
// takes the focus back, after a warning whose caption names the field (its
// label) and whose text says why ("CPF inválido.", "Data inválida."). The
// warning is not repeated while the same refusal is on screen: the focus on
// the control, its text selected and unchanged since; nor when the focus
// leaves for "&Fechar", which asks about the changes itself.
void RefuseTypedValue(ui::Dialog& d, int id, const std::string& typed, const std::string& reason);

// True when the text of amount control `id` is blank or an amount
// (IsAmountText); otherwise it is refused with "Valor inválido."
// (RefuseTypedValue) and false returned.
bool AcceptTypedAmount(ui::Dialog& d, int id);

// Amounts: up to 20 characters read with ParseAmount for `decimals` decimals
// ("2.500" is 2.500,00 with 2 decimals), made non-negative when asked,
// written back with `decimals` decimals and trailing zeros removed down to
// minDecimals. When that text does not fit the control's text limit the
// value becomes 0 and "0" with `decimals` decimals is written instead.
// Returns the value read back from the control.
double ReadAmountControl(ui::Dialog& d, int id, int minDecimals, int decimals, bool nonNegative);
// minDecimals = decimals, non-negative.
double ReadAmountControlFixed(ui::Dialog& d, int id, int decimals);
// minDecimals = decimals, negative values allowed.
double ReadSignedAmountControlFixed(ui::Dialog& d, int id, int decimals);

// Whole numbers of up to 11 characters, written back with "%d" (an empty
// text for 0 with emptyForZero) or "%u" (negatives become 0).
int ReadIntControl(ui::Dialog& d, int id, bool emptyForZero = false);
unsigned ReadUnsignedControl(ui::Dialog& d, int id);
// Up to 20 characters as a whole number, negatives 0, written with "%.0Lf".
long double ReadWholeNumberControl(ui::Dialog& d, int id);

// A code typed as an unsigned number, written zero-filled to width 3 to 6;
// 0 or a value too wide becomes 1. Returns the code.
long FormatCode(ui::Dialog& d, int id, int width);

// Up to 40 characters; when they are only spaces: "É obrigatório informar o
// nome." (caption "Cadastro"), the focus goes to the control, false.
bool RequireName(ui::Dialog& d, int id);

// The date typed (see CompleteTypedDate, completed from today), shown as
// DD/MM/YYYY; the control is emptied and the empty date returned when the
// date is not valid.
Date ReadDateControl(ui::Dialog& d, int id);
// MM/YYYY (see CompleteTypedCompetence), or emptied.
Date ReadCompetenceControl(ui::Dialog& d, int id, bool allow13);
// HH:MM or HH:MM:SS (see CompleteTypedTime), or emptied.
std::optional<Time> ReadTimeControl(ui::Dialog& d, int id, bool allow99Hours, bool withSeconds);
// Hours and minutes shown as "H" or "H:MM" (see CompleteTypedDuration); the
// control is emptied, and 0:00 returned, when both are 0 or the text does not
// fit the control's limit.
Time ReadDurationControl(ui::Dialog& d, int id);

// Documents: up to 18 characters; a valid number is written in its display
// form and true returned; otherwise the text is left as typed or emptied.
bool NormaliseCPFControl(ui::Dialog& d, int id, bool emptyWhenInvalid);
bool NormaliseCNPJControl(ui::Dialog& d, int id, bool emptyWhenInvalid);
bool NormaliseCAEPFControl(ui::Dialog& d, int id, bool emptyWhenInvalid);
// A CPF, or failing that a CNPJ, else emptied. Returns the DocumentKind.
int NormaliseCPFOrCNPJControl(ui::Dialog& d, int id);
// The postal code as DDDDD-DDD (see NormaliseCEP).
void NormaliseCEPControl(ui::Dialog& d, int id);

}  // namespace tv
