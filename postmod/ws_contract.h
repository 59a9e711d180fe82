#pragma once
// What the program and the web-service module `postmod` agree on: the
// command line, the names of the exchange files and the exit codes. Both
// sides build and read them through these functions only.
#include <map>
#include <string>
#include <vector>

namespace tv::ws {

// Operation codes of the command line.
constexpr int kSendEsocial = 301;
constexpr int kSendReinf = 311;
constexpr int kQueryEsocial = 302;
constexpr int kQueryReinf = 312;
constexpr int kCertificateInfo = 153;
constexpr int kConfigurationTest = 950;

// Exit codes of the module.
constexpr int kExitFailure = 0;
constexpr int kExitSuccess = 1;
constexpr int kExitNotInstalled = 2;  // 2 or more: the module cannot run here

// Numbers of the exchange files: the final message for the user, the
// progress text and the return lines.
constexpr int kMessageFile = 1;
constexpr int kProgressFile = 2;
constexpr int kReturnFile = 4;

// The fixed value of the "Prot" argument.
constexpr char kProtValue[] = "Yww54g";

struct Argument {
  std::string name;
  std::string value;
};

// "1.04" with the operation (3 digits) and the selector, a byte 1, then
// each argument as its name, its value and a byte 1; an argument with an
// empty value is left out.
std::string BuildCommandLine(int operation, char selector, const std::vector<Argument>& args);

struct Command {
  int operation = 0;
  char selector = '0';
  std::map<std::string, std::string> args;  // by name: ctr, tpAmb, Dir1, CertN, CertP, Prot

  std::string Arg(const std::string& name) const;
};

// Reads a command line built by BuildCommandLine; false when it does not
// begin with "1.04", three digits and a selector, or holds an argument of
// an unknown name.
bool ParseCommandLine(const std::string& line, Command& out);

// "E%02d%s.tmp" with the number and the computer's name, in `folder` (the
// program's current folder; "" for a bare name).
std::string ExchangeFile(const std::string& folder, int number);

}  // namespace tv::ws
