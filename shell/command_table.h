#pragma once
// What each menu, accelerator and toolbar command does: a table of
// constants read by the dispatcher.
namespace tv {

enum class CommandAction {
  Dialog,  // a dialog of its own (the template names it)
  List,    // the shared list dialog on a work file
  Forms,   // 300-399: the forms dispatcher
  Files,   // 400-499: the electronic-files dispatcher
  Users,
  Backup,
  Config,
  Help,
  About,
  Exit,
};

// Work file of the yearly health and safety file of the working year.
constexpr const char* kYearlyHealthFile = "F63";

struct CommandEntry {
  int command;
  CommandAction action;
  const char* tpl;       // dialog or list template
  const char* workFile;  // "" when the command has none
  int mode;              // dialog mode; 0: the command number itself
  int kind;              // register kind
  const char* title;     // caption of the list dialog when it differs
};

// The entry of a command, or nullptr: commands without an entry do nothing.
const CommandEntry* FindCommand(int command);

}  // namespace tv
