#pragma once
// The return documents the local service answers with: the answer to a lot
// received and the answer to a query, written from the same plain data the
// module reads them into.
#include <string>

#include "postmod/lot_returns.h"

namespace tv::local {

struct Inscription {
  std::string type;  // 1 CNPJ, 2 CPF
  std::string number;
};

// RetornoEnvioLoteEventos; the reception data only when there is a
// protocol.
std::string SendReturnDocument(const ws::LotResult& result, const Inscription& employer,
                               const Inscription& transmitter);

// RetornoProcessamentoLote, with a retornoEvento for each event result.
std::string ProcessingReturnDocument(const ws::LotResult& result, const Inscription& employer,
                                     const Inscription& transmitter, int environment);

// Text made safe inside an element.
std::string Escaped(const std::string& text);

}  // namespace tv::local
