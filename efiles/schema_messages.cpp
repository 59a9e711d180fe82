/*
 * Turns the English messages of libxml2 into Portuguese ones for the operator.
 * PortugueseSchemaMessage first strips the namespace braces from the text. It then tries each form
 * of Forms in table order with a whole-string match, and fills the Portuguese template of the
 * first match from its captured groups. A text that no form matches is returned after "Erro de
 * XML: ", with each file path cut down to its last part. The compiled forms are built once, on
 * first use, and every call shares them.
 */
#include "efiles/schema_messages.h"

#include <regex>
#include <utility>
#include <vector>

namespace tv {
namespace {

// One known English message: the pattern must match the whole text, and its groups fill the $1, $2
// ... marks of the Portuguese template.
struct Form {
  std::regex english;
  const char* portuguese;  // $1, $2 ... the parts of the English text
};

const std::vector<Form>& Forms() {
  static const std::vector<Form> forms = [] {
    // Order matters because the first whole match wins. For each element the specific forms come
    // before the catch-all "Element '...': .*", and the form with an "Expected is" list comes
    // before the bare "not expected" one. Example: "Element 'a': This element is not expected.
    // Expected is ( b )." gives $1 = a and $3 = b, so "Elemento 'a' fora do lugar; era esperado:
    // b."
    const std::pair<const char*, const char*> table[] = {
        {R"(Element '([^']*)': This element is not expected\. Expected is( one of)? \( ?(.*?) ?\)\.?)",
         "Elemento '$1' fora do lugar; era esperado: $3."},
        {R"(Element '([^']*)': This element is not expected\.?)", "Elemento '$1' fora do lugar."},
        {R"(Element '([^']*)': Missing child element\(s\)\. Expected is( one of)? \( ?(.*?) ?\)\.?)",
         "Elemento '$1': falta o elemento $3."},
        {R"(Element '([^']*)': \[facet '([^']*)'\] The value '([^']*)' .*)",
         "Elemento '$1': o valor '$3' não atende à regra '$2' do schema."},
        {R"(Element '([^']*)': '([^']*)' is not a valid value of the (atomic|local atomic|list) type '([^']*)'\.?)",
         "Elemento '$1': '$2' não é um valor válido do tipo '$4'."},
        {R"(Element '([^']*)', attribute '([^']*)': '([^']*)' is not a valid value of the (atomic|local atomic) type 'xs:ID'\.?)",
         "Elemento '$1': o identificador '$3' do atributo '$2' está repetido ou é inválido."},
        {R"(Element '([^']*)', attribute '([^']*)': .*)", "Elemento '$1': atributo '$2' inválido."},
        {R"(Element '([^']*)': The attribute '([^']*)' is required but missing\.?)",
         "Elemento '$1': falta o atributo obrigatório '$2'."},
        {R"(Element '([^']*)': No matching global declaration available for the validation root\.?)",
         "Elemento '$1': não é um documento que o schema descreve."},
        {R"(Element '([^']*)': Character content other than whitespace is not allowed because the content type is 'element-only'\.?)",
         "Elemento '$1': texto onde só cabem elementos."},
        {R"(Element '([^']*)': .*)", "Elemento '$1' não está de acordo com o schema."},
        {R"(Document is empty)", "O documento está vazio."},
        {R"(Start tag expected, '<' not found)", "O arquivo não começa com um elemento XML."},
        {R"(Opening and ending tag mismatch: (\S+) line (\d+) and (\S+))",
         "O elemento '$1' (linha $2) é fechado por '$3'."},
        {R"(Premature end of data in tag (\S+) line (\d+))",
         "O arquivo termina antes de fechar o elemento '$1' (linha $2)."},
        {R"(EndTag: '</' not found)", "O arquivo termina antes de fechar um elemento."},
        {R"(Extra content at the end of the document)", "Há conteúdo depois do fim do documento."},
        {R"(Couldn't find end of Start Tag (\S+).*)", "O elemento '$1' não está fechado."},
        {R"(Input is not proper UTF-8.*)", "O arquivo não está em UTF-8."},
        {R"(Char 0x0 out of allowed range)", "Caractere nulo no arquivo."},
    };
    std::vector<Form> f;
    for (const auto& [english, portuguese] : table) f.push_back({std::regex(english), portuguese});
    return f;
  }();
  return forms;
}

}  // namespace

std::string PortugueseSchemaMessage(const std::string& english) {
  // Element names come with their namespace: "{http://...}natRubr".
  static const std::regex ns(R"(\{[^}]*\})");
  const std::string message = std::regex_replace(english, ns, "");
  for (const Form& f : Forms()) {
    std::smatch m;
    if (std::regex_match(message, m, f.english)) return m.format(f.portuguese);
  }
  // What no form knows: the text as it came, without the paths of files.
  static const std::regex path(R"((/[^ /'":]+)+/([^ /'":]+))");
  return "Erro de XML: " + std::regex_replace(message, path, "$2");
}

}  // namespace tv
