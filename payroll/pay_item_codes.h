#pragma once
// Pay item codes with a fixed role: the calculations, dialogs and files rely
// on them. The register may hold any code from 001 to 999; 700 to 849 are the
// operator's own items.
namespace tv {

constexpr int kSalaryItem = 1;  // unit follows the worker's salary unit
constexpr int kSalaryAdvanceItem = 325;
constexpr int kSalaryAdvanceSettledItem = 326;  // marks a final receipt settling an advance
constexpr int kThirteenthAdvanceItem = 350;
constexpr int kNoticeItem = 405;
constexpr int kIrrfItem = 540;
constexpr int kHealthPlanItem = 633;         // reference: the operator's code
constexpr int kAdvancePaidBeforeItem = 671;  // advance paid in the previous month
constexpr int kLoanItem = 676;               // reference: the loan's code; one entry per loan
constexpr int kLoanProvisionItem = 679;
// The INSS base already taxed elsewhere in the month: monthly and thirteenth.
constexpr int kOtherInssBaseItem = 962, kOtherThirteenthInssBaseItem = 963;

constexpr int kFirstOperatorItem = 700;
constexpr int kLastOperatorItem = 849;

// 700 to 849: codes the operator may create, change and delete.
bool IsOperatorItem(int code);
// 543 and 685: never offered for entry.
bool IsInactiveItem(int code);
// Every code except 679, 325, 326, 670, 671 and 680 takes a reference.
bool TakesReference(int code);
// The items a month-13 receipt may hold: the thirteenth-salary group (340,
// 343, 411, 350, 680) and 501, 541, 561, 931, 935, 939 and 963.
bool AllowedInMonth13(int code);

// Groups of codes the calculations treat together, and the class or member
// number of a code within its group (0: not in the group).
enum class ItemGroup {
  kSalary,       // class 1: codes below 144 but 090 and 092 (class 2); class 3: 265, 300, 317, 321
  kRange150,     // 150 to 192, one group
  kProfit,       // 179, 251, 291: members 0, 1, 2
  kMaternity,    // 234, 242, 343, 930, 931, 934, 935, 938, 939 (classes below)
  kSingle310,    // 310
  kAdvance,      // class 1: 325, 326; class 2: 670, 671
  kThirteenth,   // class 1: 340, 343, 411; class 2: 350, 680
  kVacation,     // classes 1 to 5 (356/357, 360/361 684/685, 364/365, 370/371, 418-430)
  kTermination,  // 405, 446, 456, 473, 691, 695: members 0, 1, 2, 8, 9 (473 unnumbered)
  kAbsence,      // 600, 601, 604: members 0, 1, 2
};

// The class of a code in its group: kSalary, kMaternity (234 -> 1, 242 -> 2,
// 343 -> 3, 930 and 934 -> 4, 938 -> 5, 931 and 935 -> 10, 939 -> 11),
// kAdvance, kThirteenth, kVacation; the member number for kProfit,
// kTermination, kAbsence and kMaternity (0, 10, 11, 20, 21, 30, 31, 40, 41).
// 0 when the code is not in the group; InGroup tells membership apart from
// member 0.
int ItemClass(ItemGroup group, int code);
int GroupMember(ItemGroup group, int code);
bool InGroup(ItemGroup group, int code);

// The main remuneration item of a worker category: 001 for employees and
// 721; 300 for 722 and 723; 321 for 781; 317 for the other categories from 400
// to 799 and for 991; 265 for 901.
int MainRemunerationItem(int category);

// The fixed code that stands for an eSocial nature (natRubr): 1003 -> 030,
// 9230-9233 -> 580-583, 9216 -> 628, 9219 -> 633, 9258 -> 655, 9253 -> 676,
// 9254 -> 677; 0 for any other nature.
int NatureItem(int nature);

}  // namespace tv
