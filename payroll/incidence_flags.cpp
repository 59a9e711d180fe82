#include "payroll/incidence_flags.h"

#include "payroll/pay_item_codes.h"
#include "text/numbers.h"

namespace tv {
namespace {

struct CodeFlag {
  int code;
  char flag;
};

template <size_t N>
char Lookup(const CodeFlag (&table)[N], int code) {
  for (const CodeFlag& row : table)
    if (row.code == code) return row.flag;
  return '0';
}

constexpr CodeFlag kFgts[] = {{11, '1'}, {12, '2'}, {21, 'R'}};
constexpr CodeFlag kInssEmployer[] = {{11, '1'}, {13, '1'}, {12, '2'}, {14, '2'}, {80, '3'}};
// Maternity pay entered the employer base until the competence 10/2020.
constexpr CodeFlag kInssEmployerBefore112020[] = {{21, '1'}, {25, '1'}, {22, '2'}, {26, '2'}};
constexpr CodeFlag kInssWorker[] = {{11, '1'}, {15, '1'}, {21, '1'}, {12, '2'},
                                    {16, '2'}, {22, '2'}, {80, '3'}};
constexpr CodeFlag kIrrf[] = {{11, '1'}, {41, '1'}, {51, '1'}, {12, '2'}, {42, '2'}, {52, '2'},
                              {13, '3'}, {43, '3'}, {53, '3'}, {14, '4'}, {54, '4'}, {67, 'Z'},
                              {72, 'A'}, {73, 'A'}, {74, 'B'}, {75, 'C'}, {78, 'D'}, {79, 'E'}};

int Number(const std::string& field) { return static_cast<int>(LeadingInteger(field)); }
char Copied(const std::string& field) { return field.empty() || field[0] == ' ' ? '0' : field[0]; }

}  // namespace

bool IncidenceFlags::operator==(const IncidenceFlags& o) const {
  return unit == o.unit && fgts == o.fgts && inssEmployer == o.inssEmployer &&
         inssWorker == o.inssWorker && irrf == o.irrf && dsr == o.dsr && variable == o.variable;
}

IncidenceFlags DeriveIncidenceFlags(const IncidenceSource& source, const Date& competence) {
  IncidenceFlags f;
  f.unit = Copied(source.unit);
  f.dsr = Copied(source.dsr);
  f.variable = Copied(source.variable);
  f.fgts = Lookup(kFgts, Number(source.codIncFgts));
  const int cp = Number(source.codIncCp);
  f.inssEmployer = Lookup(kInssEmployer, cp);
  if (f.inssEmployer == '0' && CompareCompetences(competence, Date{1, 11, 2020}) < 0)
    f.inssEmployer = Lookup(kInssEmployerBefore112020, cp);
  f.inssWorker = Lookup(kInssWorker, cp);
  f.irrf = Lookup(kIrrf, Number(source.codIncIrrf));
  if (source.code == kNoticeItem && CompareCompetences(competence, Date{1, 5, 2016}) <= 0)
    f.inssEmployer = f.inssWorker = '1';
  return f;
}

}  // namespace tv
