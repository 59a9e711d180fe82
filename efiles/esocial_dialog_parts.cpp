/*
 * Shared helpers for the eSocial event dialogs: the environment combo and its per-employer memory,
 * the leading number of a combo choice, the chosen list lines, the common list buttons, and one
 * write-then-send run. The environment is stored as only the first character of the chosen text
 * and matched back by that character when a dialog opens. WriteAndSendLots builds the run context
 * and finds the certificate first, then lets the caller's writer fill the run's event lines
 * through hooks. It sends only when the writer returns at least one lot name.
 */
#include "efiles/esocial_dialog_parts.h"

#include <cstdio>
#include <cstdlib>

#include "efiles/certificate_prompt.h"
#include "efiles/esocial_dialogs.h"
#include "efiles/send_lots.h"
#include "platform/sys/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "postmod/ws_contract.h"
#include "store/data_folder.h"
#include "store/path_picker.h"

namespace tv {

// Each text starts with its tpAmb digit, so LeadingNumber reads a choice back as 1, 2 or 9, and
// FillEnvironment matches on the first character.
const std::vector<std::string> kEsocialEnvironments = {"1 - Produção", "2 - Produção restrita",
                                                       "9 - Somente registro (não envia)"};

DateTime RunMoment() {
  sys::DateTime now = sys::Now();
  // The hundredths are copied too, but EventId formats the moment only down to seconds.
  return {{now.day, now.month, now.year}, {now.hour, now.minute, now.second, now.hundredths}};
}

// atoi stops at the first non-digit, so "2 - Produção restrita" gives 2, and a text with no
// leading digit gives 0.
int LeadingNumber(const ui::Dialog& d, int id) { return std::atoi(GetText(d, id).c_str()); }

bool RequireEmployer(ui::Window* owner, const Session& s) {
  if (!s.selectedEmployer.empty()) return true;
  ui::MessageBox(owner, "É preciso selecionar um empregador.", "Tirvano", ui::kIconError);
  return false;
}

void FillCombo(ui::Dialog& d, int id, const std::vector<std::string>& texts, int current) {
  for (const std::string& text : texts) AddItem(d, id, text);
  SetCurrentItem(d, id, current);
}

void FillEnvironment(ui::Dialog& d, const Session& s) {
  const std::string remembered = RememberedPath(s.selectedEmployer, "ESOCIAL", "AMBIENTE");
  int current = 0;
  // A remembered "9" selects index 2. An empty or unmatched value leaves index 0 chosen, and if
  // two options shared a first character the later one would win.
  for (size_t i = 0; i < kEsocialEnvironments.size(); ++i)
    if (!remembered.empty() && remembered[0] == kEsocialEnvironments[i][0])
      current = static_cast<int>(i);
  FillCombo(d, kEsocialEnvironment, kEsocialEnvironments, current);
}

void RememberEnvironment(const ui::Dialog& d, const Session& s) {
  // Only the first character, such as "9", is stored, which is what FillEnvironment compares
  // against.
  RememberPath(s.selectedEmployer, "ESOCIAL", "AMBIENTE",
               GetText(d, kEsocialEnvironment).substr(0, 1), false);
}

std::vector<size_t> ChosenLines(ui::Dialog& d, size_t count) {
  std::vector<size_t> chosen;
  // Lines are checked by position, so the caller must pass the number of lines it added in the
  // same order as its item vector.
  for (size_t i = 0; i < count; ++i)
    if (IsChosen(d, kEsocialItems, static_cast<int>(i))) chosen.push_back(i);
  // The message is shown here, so callers can simply return on an empty result.
  if (chosen.empty()) ui::MessageBox(&d, "Nenhum item selecionado.", "eSocial", ui::kIconError);
  return chosen;
}

bool EventListButton(ui::Dialog& d, const ui::Event& e, const std::function<void()>& generate) {
  // Only clicked commands are claimed; false lets the caller handle everything else.
  if (e.message != ui::Message::Command || e.notify != ui::Notify::Clicked) return false;
  switch (e.id) {
    case kEsocialAll:
      // Index -1 applies the choice to every line of the list.
      SetChosen(d, kEsocialItems, -1, true);
      return true;
    case kEsocialGenerate:
      generate();
      return true;
    case kEsocialValidate:
      ValidateLotFile(&d);
      return true;
    default:
      return false;
  }
}

namespace {

// What the run's lines share: the employer, the environment, the moment.
RunContext Context(const std::string& employerCode, int environment) {
  // This is a fresh clock read, separate from any RunMoment the writer takes. The date is
  // formatted as DD/MM/YYYY and the time as hh:mm:ss.
  sys::DateTime now = sys::Now();
  char date[16], time[16];
  std::snprintf(date, sizeof date, "%02d/%02d/%04d", now.day, now.month, now.year);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  RunContext c;
  c.employerCode = employerCode;
  c.environment = environment;
  c.sendDate = date;
  c.sendTime = time;
  c.year = now.year;
  return c;
}

}  // namespace

void WriteAndSendLots(ui::Window* owner, const EmployerTables& tables, int environment,
                      const LotWriter& write) {
  TransmissionRun run;
  run.context = Context(tables.employer.code, environment);
  run.xmlFolder = XmlFolder(owner, 1, 0, true);
  run.certificate = FindTransmitterCertificate(tables.employer.code, tables.transmitter);
  // Outside environment 9, a found certificate with an unknown password prompts for it, and
  // cancelling ends the run before anything is written. A certificate that is not found does not
  // stop the run here.
  if (environment != 9 && run.certificate.found && !run.certificate.passwordKnown &&
      !AskCertificatePassword(owner, run.certificate.name, run.certificate.password))
    return;
  // The hooks append to run.lines, so the event list reaches SendLots with the run. An empty
  // result means nothing is sent.
  const std::vector<std::string> lots = write(run.xmlFolder, RunListHooks(run.context, run.lines));
  if (!lots.empty()) SendLots(owner, run, ws::kSendEsocial);
}

}  // namespace tv
