/*
 * Runs the external WS module as a child process and exchanges text with it through numbered
 * exchange files. RunModule starts the program ChooseModule finds, polls it every kPollMs
 * milliseconds, shows its progress file in an optional dialog and pumps the owner's messages, then
 * turns its exit into a result code. RunWsModule runs it either directly or, in mode 1, inside a
 * dialog that starts the run on its Init message and ends with the result. TakeWsMessage and
 * ShowWsMessage read and delete the message file the module leaves.
 */
#include "efiles/ws_module.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/sys/file_attributes.h"
#include "platform/sys/process.h"
#include "platform/sys/system_info.h"
#include "platform/ui/backend.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_pump.h"
#include "postmod/ws_contract.h"
#include "store/wait_cursor.h"

namespace tv {

namespace {

constexpr int kPollMs = 250;
constexpr size_t kProgressMax = 300;
constexpr int kProgressText = 101;

// The poll loop pumps messages, so a command handled meanwhile can call RunModule again; this flag
// makes that call refuse at once.
bool moduleRunning = false;  // process-wide: one module at a time

// Reads at most `maxChars` bytes, shrinks the text to what was read, then deletes the file so each
// text is taken only once. A file that cannot be opened gives an empty text and is not deleted.
std::string TakeFile(int number, size_t maxChars) {
  const std::string path = ws::ExchangeFile("", number);
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text(maxChars, '\0');
  in.read(text.data(), static_cast<std::streamsize>(maxChars));
  text.resize(static_cast<size_t>(in.gcount()));
  in.close();
  std::remove(path.c_str());
  return text;
}

int RunModule(ui::Window* owner, ui::Dialog* progress, const std::string& commandLine) {
  WaitCursor cursor;
  // Command lines of 7 characters or fewer pass '0'.
  const std::string module = ChooseModule(commandLine.size() > 7 ? commandLine[7] : '0');
  if (module.empty()) {
    ui::MessageBox(owner, "O módulo WS não está instalado.\n\nAtualize o programa para reinstalar.",
                   "Tavu", ui::kIconError);
    return ws::kExitNotInstalled;
  }
  // A busy module gives the same result as a module that is not installed.
  if (moduleRunning) {
    ui::MessageBox(owner, "Sistema ocupado. Aguarde e tente novamente.", "Tavu",
                   ui::kIconInformation);
    return ws::kExitNotInstalled;
  }
  sys::Process process = sys::Process::Start(module, {commandLine});
  if (!process.IsStarted()) {
    ui::MessageBox(owner, "Erro ao executar o módulo WS.", "Tavu", ui::kIconError);
    return ws::kExitFailure;
  }
  moduleRunning = true;
  sys::ProcessStatus status = process.Poll();
  while (status.state == sys::ProcessStatus::Running) {
    const std::string text = TakeFile(ws::kProgressFile, kProgressMax);
    // The label changes only when the file had text, so the last progress stays shown between
    // updates.
    if (progress && !text.empty()) {
      SetText(*progress, kProgressText, text);
      if (ui::HasBackend()) ui::CurrentBackend().DialogChanged(*progress);
    }
    ui::PeekMessage2(owner, false);
    // Waits until the process ends or kPollMs milliseconds pass, whichever comes first.
    status = process.Wait(kPollMs);
  }
  moduleRunning = false;
  // The progress file is deleted after the run, so a leftover text is not shown on the next one.
  std::remove(ws::ExchangeFile("", ws::kProgressFile).c_str());
  if (status.state != sys::ProcessStatus::Exited) {
    ui::MessageBox(owner, "Erro ao ler o retorno do módulo WS.", "Tavu", ui::kIconError);
    return ws::kExitFailure;
  }
  // Exit codes at or above kExitNotInstalled are shown with their number and become a failure.
  if (status.code >= ws::kExitNotInstalled) {
    ui::MessageBox(owner,
                   "O módulo WS não pôde ser executado neste computador (código " +
                       std::to_string(status.code) + ").\n\nAtualize o programa para reinstalar.",
                   "Tavu", ui::kIconInformation);
    return ws::kExitFailure;
  }
  return status.code;
}

}  // namespace

std::string ChooseModule(char) {
  const std::string folder = sys::ProgramFolder();
  // The program folder is tried first, then the sibling path; when neither exists the result is
  // empty.
  for (const std::string& candidate : {folder + "/postmod", folder + "/../postmod/postmod"})
    if (sys::Exists(candidate)) return candidate;
  return {};
}

int RunWsModule(ui::Window* owner, const std::string& commandLine, int mode) {
  // Any mode other than 1 runs with no dialog and no progress display.
  if (mode != 1) return RunModule(owner, nullptr, commandLine);
  int result = ws::kExitFailure;
  intptr_t shown = ui::DialogBox("BOXENVWS1", owner, [&](ui::Dialog& d, const ui::Event& e) {
    if (e.message != ui::Message::Init) return false;
    d.placement = 1;
    // The dialog is shown before the run, since RunModule blocks inside the Init message until the
    // module ends.
    if (ui::HasBackend()) ui::CurrentBackend().ShowEarly(d);
    result = RunModule(&d, &d, commandLine);
    d.End(result);
    return true;
  });
  // A negative result means the dialog could not be shown, so the module was not run.
  if (shown < 0) {
    ui::MessageBox(owner, "Erro ao chamar a janela do módulo WS.", "Tavu", ui::kIconError);
    return ws::kExitFailure;
  }
  return result;
}

// Takes at most 4000 characters of the module's message.
std::string TakeWsMessage() { return TakeFile(ws::kMessageFile, 4000); }

void ShowWsMessage(ui::Window* owner, int kind) {
  // Kind 0 shows the message with the error icon; any other kind uses the information icon.
  ui::MessageBox(owner, TakeWsMessage(), "Tavu", kind == 0 ? ui::kIconError : ui::kIconInformation);
}

}  // namespace tv
