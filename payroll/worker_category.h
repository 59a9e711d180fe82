#pragma once
// What the legal tables ask of a worker's eSocial category (worker field 81)
// and of the employer's tax classification (employer field 31).
namespace tv {

// 0 employee with employment link; 1, 2, 3 workers without one.
int CategoryClass(int category);

bool InssSubject(int category);  // all but 741 and the codes from 800 on
bool IrrfSubject(int category);  // the codes below 992
bool FgtsSubject(int category);  // the codes below 300, and 721

// The contributor kind (0, 1, 2, 4, 5 or 6) of a worker without employment
// link, which sets the INSS rate of the categories from 400 on.
int ContributorKind(int classTrib, int category);

}  // namespace tv
