#pragma once
// The override files of the data folder. Each holds a single row that stands
// for every competence older than the built-in rows of its table:
//   TAB2.DAT  INSS worker table, 8 values        competences before 06/1998
//   TAB3.DAT  family allowance, 5 values         competences before 07/1994
//   TAB4.DAT  IRRF monthly and PLR, 16 values    competences before 01/1996
// The row is the values one after another, each the amount text of
// FormatNumber (comma decimals) left-justified in 15 characters, nothing else.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace tv {

enum class OverrideTable { kInss, kFamilyAllowance, kIrrf };

struct OverrideFile {
  const char* name;   // in the data folder
  size_t valueCount;  // the values of one row
};

OverrideFile OverrideFileOf(OverrideTable table);

constexpr size_t kOverrideFieldWidth = 15;

// The file text of a row; nothing when a value does not fit in its field.
std::optional<std::string> FormatOverrideRow(const std::vector<double>& values);
// `count` values from consecutive fields of the text; those the text does not
// reach stay 0.
std::vector<double> ParseOverrideRow(const std::string& text, size_t count);

// The row of the table's file; all zeros when the file cannot be read.
std::vector<double> ReadTableOverride(OverrideTable table);

// Writes the first valueCount values (missing ones as 0) as the table's row
// and says so: "Tabela gravada com sucesso." or, with the file left as it was,
// "Erro ao abrir o arquivo." (caption "Tabela").
bool SaveTableOverride(ui::Window* owner, OverrideTable table, std::vector<double> values);

}  // namespace tv
