#pragma once
// The line writers of every eSocial and Reinf document. Each call appends one
// complete line ending in CR LF, starting in column one; the caller keeps the
// nesting. Attributes travel inside the name given to OpenTag
// ("evento Id=\"ID1...\""), and the closing line uses the bare name.
//
// Values are cleaned by SanitizeXmlText and then checked: a value is refused
// when it is empty, begins with a space or, with a length above 0, has not
// exactly that many characters. A refused value is still written; the
// refusal shows "O campo NAME é obrigatório." / "... não pode iniciar com
// espaço." / "... possui tamanho inválido." (caption "Schema XML") and sets
// the XML error flag, by which the caller stops after the event. The same
// refusal is shown once in a run (ShowXmlRefusal).
#include <string>

#include "efiles/xml_file.h"

namespace tv {

// The namespaces of the published schemas.
constexpr const char* kEsocialSchemaHost = "http://www.esocial.gov.br";
constexpr const char* kReinfSchemaHost = "http://www.reinf.esocial.gov.br";

void WriteXmlDeclaration(XmlFile& file);
// <eSocial xmlns=".../schema/lote/eventos/envio/VERSION">
void WriteEsocialLotRoot(XmlFile& file, const std::string& version);
// <eSocial xmlns=".../schema/evt/EVENT/VERSION">
void WriteEsocialEventRoot(XmlFile& file, const std::string& event, const std::string& version);
// <eSocial xmlns=".../schema/lote/eventos/envio/consulta/retornoProcessamento/VERSION">
void WriteEsocialQueryRoot(XmlFile& file, const std::string& version);
// <Reinf xmlns=".../schemas/envioLoteEventos/VERSION">
void WriteReinfLotRoot(XmlFile& file, const std::string& version);
// <Reinf xmlns=".../schemas/EVENT/VERSION">
void WriteReinfEventRoot(XmlFile& file, const std::string& event, const std::string& version);

void OpenTag(XmlFile& file, const std::string& name);
void CloseTag(XmlFile& file, const std::string& name);

// The mandatory value: cleaned, written, then checked; length 0 takes any
// length. True when the value was accepted.
bool WriteValue(XmlFile& file, const std::string& name, std::string text, size_t length);
// The cleaned value written without its check, for a value whose refusal
// was already shown (an inscription GetInsc could not find).
void WriteRefusedValue(XmlFile& file, const std::string& name, std::string text);
// Nothing when the text is empty, else WriteValue with any length.
bool WriteOptional(XmlFile& file, const std::string& name, const std::string& text);
// WriteValue when mandatory is 1, else WriteOptional.
bool WriteValueOrOptional(XmlFile& file, const std::string& name, const std::string& text,
                          size_t length, int mandatory);
// Letters and digits only (at most `length` of them), then WriteValue.
bool WriteAlnum(XmlFile& file, const std::string& name, const std::string& text, size_t length);
// Digits only (at most `length` of them), then WriteValue.
bool WriteDigits(XmlFile& file, const std::string& name, const std::string& text, size_t length);
// The digits right-aligned in `width` characters with leading "0", then
// WriteValue with that width.
bool WriteDigitsPadded(XmlFile& file, const std::string& name, const std::string& text,
                       size_t width);

// The value zero-padded to `width` digits ("%0*d"); width 1 gives a plain
// number.
void WriteInt(XmlFile& file, const std::string& name, long value, int width);
// "%.*f" with a point and no grouping, whatever the locale.
void WriteDecimal(XmlFile& file, const std::string& name, double value, int decimals);
void WriteAmount(XmlFile& file, const std::string& name, double value);  // 2 decimals
// WriteDecimal only when the value is above zero.
void WritePositiveDecimal(XmlFile& file, const std::string& name, double value, int decimals);

}  // namespace tv
