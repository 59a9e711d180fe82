#pragma once
// S-2200, the admission of an employee (evtAdmissao): the worker record's
// personal data, contract and salary, and his dependants; S-2190, its
// preliminary registration (evtAdmPrelim).
#include <string>
#include <vector>

#include "efiles/event_envelope.h"
#include "efiles/worker_id.h"

namespace tv {

// A dependant of the dependant register (kind 0).
struct AdmissionDependant {
  std::string type;             // field 6, tpDep (Tabela 07)
  std::string name;             // field 2
  std::string birthDate;        // field 3, DD/MM/YYYY
  std::string cpf;              // field 4
  std::string sex;              // field 5, "M" or "F"
  std::string familyAllowance;  // field 8, "1" yes
  std::string irrf;             // field 9, "1" yes
  std::string incapable;        // field 10, "1" yes
};

struct AdmissionEventData {
  EventWorker worker;
  std::string sex;            // worker field 39, "M" or "F"
  std::string race;           // field 40 (raças e cores)
  std::string education;      // field 42 (graus de instrução)
  std::string maritalStatus;  // field 43 (estados civis), may be empty
  std::string birthDate;      // field 29
  std::string nationality;    // field 34, "1" Brazilian, "2" foreign
  std::string admissionDate;  // field 68
  std::string admissionType;  // field 72, tpAdmissao
  std::string activity;       // field 83, natAtividade
  std::string contractType;   // field 76, tpContr
  std::string contractEnd;    // field 77, dtTerm of a contract in days
  std::string salaryUnit;     // field 113, the program's salary type
  double salary = 0;          // field 114
  std::string unionCnpj;      // field 16 of the union of field 86
  std::vector<AdmissionDependant> dependants;
};

// Writes one S-2200 into the run's lot; nothing without an open lot file.
// Before anything is written: the worker's CPF and category (CheckWorker),
// race, education, marital status and each dependant's type against the
// official tables, a Brazilian nationality (the record has no country),
// the union's CNPJ and a known salary type (CheckContractTerms), each
// refusal naming the worker and the field. The place of work is the employer (inscription "1x34").
void WriteS2200(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& admission,
                const EventChoices& choices, const EventRunHooks& hooks = {});

// Writes one S-2190 into the run's lot: CPF, birth and admission dates,
// registration number, category and activity. Only the worker's CPF and
// category are checked (CheckWorker).
void WriteS2190(ui::Window* owner, LotState& lot, const EventEmployer& employer,
                const Transmitter& transmitter, const AdmissionEventData& admission,
                const EventChoices& choices, const EventRunHooks& hooks = {});

}  // namespace tv
