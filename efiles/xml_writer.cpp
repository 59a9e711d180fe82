/*
 * Appends single CR LF lines to an XmlFile: the declaration, root elements whose xmlns joins a
 * schema host, path and version, bare tags, and value elements. Text values are cleaned, always
 * written, then checked. A refusal goes to ShowXmlRefusal, which sets the shared error flag.
 * Numbers are formatted without the locale.
 */
#include "efiles/xml_writer.h"

#include <charconv>
#include <cstdio>

#include "efiles/xml_error.h"
#include "efiles/xml_text.h"
#include "text/text_helpers.h"

namespace tv {

namespace {

const char kEndOfLine[] = "\r\n";

void WriteRoot(XmlFile& file, const char* element, const char* host, const std::string& path) {
  // Host and path are joined with no separator added, so each path passed here starts with '/'.
  file.Append(std::string("<") + element + " xmlns=\"" + host + path + "\">" + kEndOfLine);
}

void WriteElement(XmlFile& file, const std::string& name, const std::string& text) {
  file.Append("<" + name + ">" + text + "</" + name + ">" + kEndOfLine);
}

// Null means accepted. It checks the cleaned text, so stripped trailing spaces never count toward
// the length. Example: "12 " cleans to "12" and, with length 3, is refused as invalid size.
const char* RefusalReason(const std::string& text, size_t length) {
  if (text.empty()) return "é obrigatório";
  if (text[0] == ' ') return "não pode iniciar com espaço";
  if (length > 0 && text.size() != length) return "possui tamanho inválido";
  return nullptr;
}

}  // namespace

void WriteXmlDeclaration(XmlFile& file) {
  file.Append(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kEndOfLine);
}

void WriteEsocialLotRoot(XmlFile& file, const std::string& version) {
  WriteRoot(file, "eSocial", kEsocialSchemaHost, "/schema/lote/eventos/envio/" + version);
}

void WriteEsocialEventRoot(XmlFile& file, const std::string& event, const std::string& version) {
  WriteRoot(file, "eSocial", kEsocialSchemaHost, "/schema/evt/" + event + "/" + version);
}

void WriteEsocialQueryRoot(XmlFile& file, const std::string& version) {
  WriteRoot(file, "eSocial", kEsocialSchemaHost,
            "/schema/lote/eventos/envio/consulta/retornoProcessamento/" + version);
}

void WriteReinfLotRoot(XmlFile& file, const std::string& version) {
  WriteRoot(file, "Reinf", kReinfSchemaHost, "/schemas/envioLoteEventos/" + version);
}

void WriteReinfEventRoot(XmlFile& file, const std::string& event, const std::string& version) {
  WriteRoot(file, "Reinf", kReinfSchemaHost, "/schemas/" + event + "/" + version);
}

void OpenTag(XmlFile& file, const std::string& name) { file.Append("<" + name + ">" + kEndOfLine); }

void CloseTag(XmlFile& file, const std::string& name) {
  file.Append("</" + name + ">" + kEndOfLine);
}

bool WriteValue(XmlFile& file, const std::string& name, std::string text, size_t length) {
  SanitizeXmlText(text);
  // The element is written before the check, so a refused value still appears; the caller learns
  // of the refusal from the return value and the flag.
  WriteElement(file, name, text);
  const char* reason = RefusalReason(text, length);
  if (!reason) return true;
  ShowXmlRefusal(nullptr, "O campo " + name + " " + reason + ".", "Schema XML");
  return false;
}

void WriteRefusedValue(XmlFile& file, const std::string& name, std::string text) {
  WriteElement(file, name, SanitizeXmlText(text));
}

bool WriteOptional(XmlFile& file, const std::string& name, const std::string& text) {
  // An empty text writes nothing and counts as accepted. Text of spaces only is not empty here but
  // cleans to "", so it is refused as mandatory.
  return text.empty() || WriteValue(file, name, text, 0);
}

bool WriteValueOrOptional(XmlFile& file, const std::string& name, const std::string& text,
                          size_t length, int mandatory) {
  return mandatory == 1 ? WriteValue(file, name, text, length) : WriteOptional(file, name, text);
}

bool WriteAlnum(XmlFile& file, const std::string& name, const std::string& text, size_t length) {
  // Length 0 passes npos as the limit, so every letter and digit is kept and any count is
  // accepted.
  return WriteValue(file, name, DigitsAndLetters(text, length ? length : std::string::npos),
                    length);
}

bool WriteDigits(XmlFile& file, const std::string& name, const std::string& text, size_t length) {
  return WriteValue(file, name, DigitsOnly(text, length ? length : std::string::npos), length);
}

bool WriteDigitsPadded(XmlFile& file, const std::string& name, const std::string& text,
                       size_t width) {
  // Example: "12.3" with width 5 gives digits "123", filled to "00123" and checked against length
  // 5.
  return WriteValue(file, name, ZeroFillLeft(DigitsOnly(text), width), width);
}

void WriteInt(XmlFile& file, const std::string& name, long value, int width) {
  char digits[32];
  // Example: width 3 turns 7 into "007"; a negative value puts its sign inside the width, so -7
  // gives "-07".
  std::snprintf(digits, sizeof digits, "%0*ld", width, value);
  WriteElement(file, name, digits);
}

void WriteDecimal(XmlFile& file, const std::string& name, double value, int decimals) {
  char digits[64];
  // to_chars writes no terminator, so the text is cut at result.ptr. Example: 1234.5 with 2
  // decimals gives "1234.50".
  auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  WriteElement(file, name, std::string(digits, result.ptr));
}

void WriteAmount(XmlFile& file, const std::string& name, double value) {
  WriteDecimal(file, name, value, 2);
}

void WritePositiveDecimal(XmlFile& file, const std::string& name, double value, int decimals) {
  // Zero, negative values and NaN write nothing.
  if (value > 0) WriteDecimal(file, name, value, decimals);
}

}  // namespace tv
