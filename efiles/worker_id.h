#pragma once
// The identification of the worker an eSocial event is about (ideVinculo,
// ideTrabSemVinculo or ideTrabalhador), and the check of the worker's codes
// against the official eSocial tables before anything is written.
#include <string>

#include "efiles/lot_state.h"
#include "efiles/xml_file.h"
#include "platform/ui/window.h"
#include "registers/choice_lists.h"

namespace tv {

// What the worker events read from the worker record.
struct EventWorker {
  std::string key;           // the first 10 characters of field 0
  std::string name;          // field 1
  std::string cpf;           // field 18
  std::string category;      // field 81, Tabela 01
  std::string registration;  // field 95, matrícula
};

// The kinds of identification: 0 and 3 "ideVinculo", 1 "ideTrabSemVinculo",
// 2 "ideTrabalhador". Kind 3 identifies by the category class: a worker
// without employment link (classes 1 to 3) as kind 1, an employee as kind 0.
enum WorkerIdKind : int {
  kIdLink = 0,
  kIdWithoutLink = 1,
  kIdWorker = 2,
  kIdByCategory = 3,
};

// Puts the worker an event is about into the lot state, for the run's event
// list: register kind "16", the worker key as item code, the event's second
// keys and the year of its vacation file (0 for none).
void SetWorkerEventItem(LotState& lot, const EventWorker& worker, const std::string& secondKey = "",
                        const std::string& eventSecondKey = "", int year = 0);

// cpfTrab, then matricula (class 0, or class 1 with a registration number)
// or codCateg (class 1 without one); class 2 writes neither.
void WriteWorkerId(XmlFile& file, const EventWorker& worker, int kind);

// True when `code` is a code of the official table `list`. Otherwise shows
// "O trabalhador KEY - NAME tem LABEL \"CODE\", fora da tabela do eSocial."
// (caption "eSocial"), sets the XML error flag and returns false.
bool CheckWorkerCode(ui::Window* owner, const EventWorker& worker, const std::string& label,
                     ChoiceList list, const std::string& code);

// Shows "O trabalhador KEY - NAME " followed by `rest` (caption "eSocial"),
// sets the XML error flag and returns false.
bool RefuseWorker(ui::Window* owner, const EventWorker& worker, const std::string& rest);

// The checks every worker event makes before its body: a valid CPF ("O
// trabalhador KEY - NAME não tem CPF válido.", caption "eSocial") and a
// category of Tabela 01. False, with the XML error flag set, on the first
// refusal.
bool CheckWorker(ui::Window* owner, const EventWorker& worker);

}  // namespace tv
