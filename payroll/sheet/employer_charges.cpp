#include "payroll/sheet/employer_charges.h"

#include <cmath>

#include "payroll/rounding.h"

namespace tv {
namespace {

// eSocial Tabela 04: the code of the other entities is the sum of these.
struct Entity {
  int bit;
  double rate;
};
constexpr Entity kEntities[] = {
    {1, 2.5},     // salário-educação
    {2, 0.2},     // INCRA
    {4, 1.0},     // SENAI
    {8, 1.5},     // SESI
    {16, 1.0},    // SENAC
    {32, 1.5},    // SESC
    {64, 0.6},    // SEBRAE
    {128, 2.5},   // DPC
    {256, 2.5},   // Fundo Aeroviário
    {512, 2.5},   // SENAR
    {1024, 1.5},  // SEST
    {2048, 1.0},  // SENAT
    {4096, 2.5},  // SESCOOP
};

constexpr int kFpasFinancial = 736;  // banks and the like: 2,5 points more

// eSocial tax classifications.
constexpr int kSimplesReplaced = 1;     // CPP inside the Simples
constexpr int kSimplesNotReplaced = 2;  // Annex IV: CPP and RAT outside
constexpr int kSimplesMixed = 3;
constexpr int kMei = 4;

double Apply(double base, double rate) { return RoundCents(base * rate / 100); }

}  // namespace

double OtherEntitiesRate(int code) {
  double rate = 0;
  for (const Entity& e : kEntities)
    if (code & e.bit) rate += e.rate;
  return rate;
}

ChargeRates RatesFor(const ChargeSettings& s) {
  ChargeRates r;
  if (s.classTrib == kSimplesReplaced) return r;
  if (s.classTrib == kMei) {
    r.inss = 3;
    return r;
  }
  r.inss = s.fpas == kFpasFinancial ? 22.5 : 20;
  const double fap = s.fap >= 0.5 && s.fap <= 2 ? s.fap : 1;
  if (s.rat >= 1 && s.rat <= 3) r.rat = std::round(s.rat * fap * 10000) / 10000;
  if (s.classTrib != kSimplesNotReplaced && s.classTrib != kSimplesMixed)
    r.otherEntities = OtherEntitiesRate(s.otherEntitiesCode);
  if (s.pisOnPayroll) r.pis = 1;
  return r;
}

EmployerCharges ComputeEmployerCharges(const ChargeSettings& s, double inssBase, double pisBase,
                                       double fgts8, double fgts2) {
  EmployerCharges c;
  c.rates = RatesFor(s);
  c.inssBase = RoundCents(inssBase);
  c.inss = Apply(c.inssBase, c.rates.inss);
  c.rat = Apply(c.inssBase, c.rates.rat);
  c.otherEntities = Apply(c.inssBase, c.rates.otherEntities);
  c.pisBase = RoundCents(pisBase);
  c.pis = Apply(c.pisBase, c.rates.pis);
  c.fgts8 = RoundCents(fgts8);
  c.fgts2 = RoundCents(fgts2);
  return c;
}

}  // namespace tv
