#pragma once
// What the SEFIP, GRRF and CAGED files read from the registers, as plain
// data: the responsible person (the declarer), the employers chosen, their
// workers with leaves and job-title CBO. Each register file is read once for
// the whole run, however many employers are chosen.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "text/dates.h"

namespace tv {

// Name, address and contact of a company or person, as the records take them.
struct DeclarerData {
  std::string name, contact, address, district, cep, city, state, areaCode, phone, email;
  std::string cpfCnpj;  // field 16
  std::string cei;      // field 17
};

struct EmployerData : DeclarerData {
  long record = 0;
  std::string key;  // the first 10 characters of the code
  std::string cnae, taxClass, size, rat, fpas, otherEntities;
};

struct WorkerLeave {
  std::string reason;  // Tabela 18
  Date start, end;     // end empty while the leave lasts
};

struct WorkerData {
  long record = 0;
  std::string key, employerKey, name, pis, cpf, ctpsNumber, ctpsSeries, ctpsState;
  std::string category;  // eSocial Tabela 01
  std::string agent;     // field 82, exposure to harmful agents
  std::string cbo;       // of the job title, digits
  std::string sex, race, disability, schooling, admissionType, contractType, weeklyHours, cep;
  std::string leavingCause;  // Tabela 19
  Date admission, option, birth, leaving;
  double baseSalary = 0;
  std::vector<WorkerLeave> leaves;
};

// True when the employer's tax class (field 31) is a Simples option (1 or 3).
bool SimplesOption(const EmployerData& e);

// The responsible person (F08R1.DAT); false when there is none.
bool ReadDeclarer(DeclarerData& out);
// The live employer of record n; false when it cannot be read.
bool ReadEmployerData(long record, EmployerData& out);
// Every live employer, in file order.
std::vector<EmployerData> ReadEmployers();
// The live workers of the employers whose keys are given, by employer key,
// in file order, with their leaves and CBO.
std::map<std::string, std::vector<WorkerData>> ReadWorkersOf(
    const std::set<std::string>& employerKeys);

// Fields 3, 4 and 5 joined by single spaces, empty parts left out.
std::string JoinAddress(const std::string& street, const std::string& number,
                        const std::string& complement);

}  // namespace tv
