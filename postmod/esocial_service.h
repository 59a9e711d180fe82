#pragma once
// The published interface of the eSocial lot services: the addresses of the
// environments, the SOAP actions and the namespaces of the messages, shared
// by the module and the local service that plays the government's side.
#include <string>

namespace tv::ws {

constexpr char kSendPath[] = "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc";
constexpr char kQueryPath[] =
    "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc";

constexpr char kSendServiceNs[] =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0";
constexpr char kQueryServiceNs[] =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/"
    "retornoProcessamento/v1_1_0";
constexpr char kSendAction[] =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0/"
    "ServicoEnviarLoteEventos/EnviarLoteEventos";
constexpr char kQueryAction[] =
    "http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/consulta/"
    "retornoProcessamento/v1_1_0/ServicoConsultarLoteEventos/ConsultarLoteEventos";

constexpr char kLotNs[] = "http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_1";
constexpr char kQueryNs[] =
    "http://www.esocial.gov.br/schema/lote/eventos/envio/consulta/retornoProcessamento/v1_0_0";
constexpr char kSendReturnNs[] =
    "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0";
constexpr char kProcessingReturnNs[] =
    "http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0";
constexpr char kEventReturnNs[] = "http://www.esocial.gov.br/schema/evt/retornoEvento/v1_1_2";

// The schemas of the return messages, under the lot schema folder.
constexpr char kSendReturnSchema[] = "/lote_v1_1_1/RetornoEnvioLoteEventos-v1_1_0.xsd";
constexpr char kProcessingReturnSchema[] = "/lote_v1_1_1/RetornoProcessamentoLote-v1_3_0.xsd";
constexpr char kQuerySchema[] = "/lote_v1_1_1/ConsultaLoteEventos-v1_1_0.xsd";

// The hosts of the government's environments: 1 production, 2 restricted
// production.
constexpr char kProductionSendBase[] = "https://webservices.envio.esocial.gov.br";
constexpr char kProductionQueryBase[] = "https://webservices.consulta.esocial.gov.br";
constexpr char kRestrictedBase[] = "https://webservices.producaorestrita.esocial.gov.br";

// Lot answers: received; query answers: waiting, processed, processed with
// warnings.
constexpr int kLotReceived = 201;
constexpr int kLotWaiting = 101;
constexpr int kLotProcessed = 201;
constexpr int kLotProcessedWithWarnings = 202;

}  // namespace tv::ws
