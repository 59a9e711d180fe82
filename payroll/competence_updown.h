#pragma once
// The competence edit of the table dialogs ("Mês/ano:", control 102) and the
// up-down (103) that moves it by one month. The up-down's position is the
// month count year * 12 + month - 1, so a step of the arrows is a step of one
// month across the turn of the year.
#include "platform/ui/dialog.h"
#include "store/session.h"
#include "text/dates.h"

namespace tv {

// The ids of the pair in the table dialogs.
constexpr int kCompetenceEdit = 102;
constexpr int kCompetenceUpDown = 103;

// Where the table dialogs start: the session's working date, or today when
// it has none.
Date StartingCompetence(const Session& s);

class CompetenceUpDown {
 public:
  // Sets the up-down's range and shows the competence of `start`.
  void Init(ui::Dialog& d, const Date& start);

  // Leaving the edit reads the typed competence (an invalid one puts the
  // shown competence back); a step of the up-down moves the competence by
  // the step, from the one typed when the edit still holds a valid one. True
  // when the competence shown changed.
  bool Handle(ui::Dialog& d, const ui::Event& e);

  // Day 1 of the month shown.
  const Date& Competence() const { return competence_; }

 private:
  void Show(ui::Dialog& d, const Date& competence);

  Date competence_;
};

}  // namespace tv
