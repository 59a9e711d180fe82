#include "efiles/xml_error.h"

namespace tv {

namespace {
bool xmlError = false;
}

bool IsXmlError() { return xmlError; }
void SetXmlError(bool value) { xmlError = value; }

}  // namespace tv
