#pragma once
// BOX341 "Aviso Prévio": the notice option, date and days of a worker of the
// selected employer, written into the worker record.
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "store/session.h"

namespace tv {

constexpr int kNoticeLetterFormId = 341;

// Prints the notice letter (A to G) of the worker as the dialog shows it.
using NoticeLetterPrinter = bool (*)(ui::Window* owner, const ui::Dialog& d, char letter,
                                     long employerRecord, long workerRecord);

// Returns 1 when the notice was saved. "&Imprimir" prints the worker's
// notice letter through `print`.
long RunNoticeDialog(ui::Window* owner, Session& s, NoticeLetterPrinter print = nullptr);

}  // namespace tv
