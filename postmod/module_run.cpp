/*
 * Carries out one module command. Run reads postmod.cfg from the exchange folder and dispatches on
 * the operation. Send and Query check the environment and certificate, post SOAP requests through
 * Exchange, read the returns and collect return lines. Their failures only store a message through
 * Refuse, and Finish then writes the return and message files in either case. The certificate and
 * configuration operations write the message file directly.
 */
#include "postmod/module_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/xmlsig/xml_signer.h"
#include "postmod/certificate.h"
#include "postmod/esocial_service.h"
#include "postmod/https_client.h"
#include "postmod/lot_returns.h"
#include "postmod/lot_signing.h"
#include "postmod/module_settings.h"
#include "postmod/soap.h"

namespace tv::ws {

namespace {

namespace fs = std::filesystem;

// Writes a whole exchange file under a temporary name first, so that the
// program never reads half of it.
void WriteExchange(const std::string& folder, int number, const std::string& text) {
  // The rename's error is dropped; if it fails, only the .part file remains.
  const std::string path = ExchangeFile(folder, number);
  {
    std::ofstream out(path + ".part", std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::error_code ec;
  fs::rename(path + ".part", path, ec);
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lot files n.xml of the folder, by their number.
std::vector<std::pair<int, std::string>> LotFiles(const std::string& folder) {
  std::vector<std::pair<int, std::string>> lots;
  std::error_code ec;
  // The error_code overload means a missing or unreadable folder gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".xml") continue;
    const std::string stem = entry.path().stem().string();
    // Only stems made entirely of digits count; "12.xml" is lot 12, while "12a.xml" and ".xml" are
    // skipped.
    if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos) continue;
    lots.emplace_back(std::atoi(stem.c_str()), entry.path().string());
  }
  // Pairs sort by number first, so 2.xml comes before 10.xml.
  std::sort(lots.begin(), lots.end());
  return lots;
}

class Run {
 public:
  // command_ is a reference, so the Command must outlive the Run; the settings are read once here.
  Run(const Command& c, const std::string& folder)
      : command_(c), folder_(folder), settings_(ReadSettings(SettingsFile(folder))) {}

  int Execute() {
    // Only send and query pass through Finish; the other cases write the message file themselves.
    switch (command_.operation) {
      case kSendEsocial:
        return Finish(Send());
      case kQueryEsocial:
        return Finish(Query());
      case kSendReinf:
      case kQueryReinf:
        return Fail("O envio à EFD-Reinf ainda não está disponível neste módulo.");
      case kCertificateInfo:
        return ReadCertificateInfo();
      case kConfigurationTest:
        WriteExchange(folder_, kMessageFile, "Módulo WS instalado.");
        return kExitSuccess;
      default:
        return Fail("Operação desconhecida: " + std::to_string(command_.operation) + ".");
    }
  }

 private:
  static std::string SettingsFile(const std::string& folder) {
    // An empty folder means the current directory.
    return folder.empty() ? "postmod.cfg" : folder + "/postmod.cfg";
  }

  int Fail(const std::string& message) {
    WriteExchange(folder_, kMessageFile, message);
    return kExitFailure;
  }

  // The return lines gathered so far are written whatever the outcome, so
  // that a lot accepted before a later failure is still registered.
  int Finish(bool ok) {
    std::string text;
    for (const ReturnLine& l : lines_) text += FormatReturnLine(l) + "\n";
    WriteExchange(folder_, kReturnFile, text);
    WriteExchange(folder_, kMessageFile, message_);
    return ok ? kExitSuccess : kExitFailure;
  }

  // Returns false so a caller can write `return Refuse(...)`; the message is written later by
  // Finish.
  bool Refuse(const std::string& message) {
    message_ = message;
    return false;
  }

  void Progress(const std::string& text) { WriteExchange(folder_, kProgressFile, text); }

  bool PrepareTransport() {
    // Any value other than 1 or 2 is refused; the value later indexes sendUrl and queryUrl.
    environment_ = std::atoi(command_.Arg("tpAmb").c_str());
    if (environment_ != 1 && environment_ != 2)
      return Refuse("O ambiente " + command_.Arg("tpAmb") + " não transmite ao eSocial.");
    if (command_.Arg("CertN").empty())
      return Refuse("Nenhum certificado do transmissor foi cadastrado.");
    ws::CertificateInfo info;
    std::string error;
    // Opening the certificate here makes a bad file or password fail before any lot is signed or
    // posted.
    if (!ReadCertificate(command_.Arg("CertN"), command_.Arg("CertP"), info, error))
      return Refuse(error);
    return true;
  }

  HttpsRequest Request(const std::string& url, const char* action, const std::string& body) const {
    HttpsRequest r;
    r.url = url;
    r.soapAction = action;
    r.body = body;
    r.certificateFile = command_.Arg("CertN");
    r.certificatePassword = command_.Arg("CertP");
    r.caFile = settings_.caFile;
    r.connectSeconds = settings_.connectSeconds;
    r.totalSeconds = settings_.totalSeconds;
    return r;
  }

  // Posts one message and gives the eSocial document of the answer.
  bool Exchange(const HttpsRequest& request, std::string& document) {
    HttpsAnswer answer;
    std::string error;
    if (!PostSoap(request, answer, error)) return Refuse(error);
    std::string detail;
    switch (ExtractPayload(answer.body, document, detail)) {
      case Payload::Found:
        return true;
      case Payload::Fault:
        return Refuse("O servidor recusou a mensagem: " + detail);
      case Payload::Invalid:
        // The HTTP status is consulted only when no payload was found; a fault or a found payload
        // is used whatever the status.
        if (answer.status != 200)
          return Refuse("O servidor respondeu com o erro HTTP " + std::to_string(answer.status) +
                        ".");
        return Refuse("A resposta do servidor não pôde ser lida: " + detail + ".");
    }
    // Reached only for a value outside the three enumerators.
    return false;
  }

  bool QueryProtocol(const std::string& protocol, LotResult& result) {
    const std::string query = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                              "<eSocial xmlns=\"" + kQueryNs +
                              "\"><consultaLoteEventos><protocoloEnvio>" + protocol +
                              "</protocoloEnvio></consultaLoteEventos></eSocial>";
    std::string document, error;
    if (!Exchange(Request(settings_.queryUrl[environment_], kQueryAction, QueryEnvelope(query)),
                  document))
      return false;
    // The answer is schema-checked and parsed here; its failure message replaces any earlier one.
    if (!ReadProcessingReturn(document, result, error)) return Refuse(error);
    return true;
  }

  // Asks for the lot's result until it is processed or the wait allowed
  // has passed; a lot still waiting keeps the answer to its send.
  bool AwaitProcessing(LotResult& sent) {
    // The deadline is fixed once, before the first query.
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::seconds(settings_.queryWaitSeconds);
    while (true) {
      LotResult processed;
      if (!QueryProtocol(sent.protocol, processed)) return false;
      if (processed.code != kLotWaiting) {
        // A processing answer without protocol or reception time keeps the ones from the send
        // answer.
        if (processed.protocol.empty()) processed.protocol = sent.protocol;
        if (processed.received.empty()) processed.received = sent.received;
        sent = processed;
        return true;
      }
      // Running out of time is not a failure: `sent` is left as the send answer and true is
      // returned.
      if (std::chrono::steady_clock::now() >= until) return true;
      // The pause is the server's estimate, or 1 s when none is given, capped at the time left
      // plus 1 s. For example, an estimate of 5 s with 3 s left gives min(5, 3 + 1) = 4 s.
      int pause = processed.estimatedSeconds > 0 ? processed.estimatedSeconds : 1;
      std::this_thread::sleep_for(
          std::min(std::chrono::seconds(pause), std::chrono::duration_cast<std::chrono::seconds>(
                                                    until - std::chrono::steady_clock::now()) +
                                                    std::chrono::seconds(1)));
    }
  }

  bool Send() {
    if (!PrepareTransport()) return false;
    std::string error;
    auto signer =
        xmlsig::Signer::FromPkcs12File(command_.Arg("CertN"), command_.Arg("CertP"), error);
    if (!signer) return Refuse(error);
    const auto lots = LotFiles(command_.Arg("Dir1"));
    if (lots.empty())
      return Refuse("Nenhum lote foi encontrado na pasta " + command_.Arg("Dir1") + ".");
    for (const auto& [number, path] : lots) {
      const std::string lot = std::to_string(number);
      Progress("Enviando o lote " + lot + " de " + std::to_string(lots.size()) + "...");
      std::string signedLot;
      // A failure here stops the run, but the lines of earlier lots stay in lines_ and Finish
      // still writes them.
      if (!SignLot(ReadWhole(path), *signer, signedLot, error))
        return Refuse("Lote " + lot + ": " + error);
      std::string document;
      if (!Exchange(Request(settings_.sendUrl[environment_], kSendAction, SendEnvelope(signedLot)),
                    document))
        return false;
      LotResult result;
      if (!ReadSendReturn(document, result, error)) return Refuse(error);
      // Only a received lot that has a protocol is queried; otherwise the send answer alone is
      // recorded.
      if (result.code == kLotReceived && !result.protocol.empty()) {
        Progress("Consultando o lote " + lot + "...");
        if (!AwaitProcessing(result)) return false;
      }
      AppendReturnLines(lot, result, lines_);
    }
    message_ = "Transmissão concluída: " + std::to_string(lots.size()) + " lote(s) enviado(s).";
    return true;
  }

  bool Query() {
    if (!PrepareTransport()) return false;
    // Only the lowest-numbered file is used, and its content is posted as the query document.
    const auto files = LotFiles(command_.Arg("Dir1"));
    if (files.empty())
      return Refuse("Nenhuma consulta foi encontrada na pasta " + command_.Arg("Dir1") + ".");
    std::string document;
    Progress("Consultando o lote...");
    if (!Exchange(Request(settings_.queryUrl[environment_], kQueryAction,
                          QueryEnvelope(ReadWhole(files.front().second))),
                  document))
      return false;
    LotResult result;
    std::string error;
    if (!ReadProcessingReturn(document, result, error)) return Refuse(error);
    AppendReturnLines(std::to_string(files.front().first), result, lines_);
    message_ = "Consulta concluída.";
    return true;
  }

  int ReadCertificateInfo() {
    if (command_.Arg("CertN").empty()) return Fail("Informe o arquivo do certificado.");
    ws::CertificateInfo info;
    std::string error;
    if (!ReadCertificate(command_.Arg("CertN"), command_.Arg("CertP"), info, error))
      return Fail(error);
    // The message file gets the subject and serial separated by ';'.
    WriteExchange(folder_, kMessageFile, info.subject + ";" + info.serial);
    return kExitSuccess;
  }

  const Command& command_;
  const std::string folder_;
  const ModuleSettings settings_;
  // Set by PrepareTransport; it stays 0 until then.
  int environment_ = 0;
  std::vector<ReturnLine> lines_;
  std::string message_;
};

}  // namespace

int RunModule(const Command& command, const std::string& exchangeFolder) {
  return Run(command, exchangeFolder).Execute();
}

}  // namespace tv::ws
