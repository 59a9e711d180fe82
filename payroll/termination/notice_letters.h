#pragma once
// Which notice letter (form 341, sections "[B341A]" to "[B341G]") a worker
// receives, from the cause of leaving and the notice option.
#include <string>

namespace tv {

// A  notice given by the employer, to be worked (art. 488 CLT)
// B  notice given by the employer, indemnified
// C  the worker's resignation, the notice worked
// D  the worker's resignation, the notice not worked (discounted)
// E  a fixed-term contract ended early (arts. 479 to 481 CLT)
// F  the agreement between the parties (art. 484-A CLT)
// G  dismissal for cause (art. 482 CLT): no notice is due
// Without a cause bound by the rules, the option alone chooses: worked A,
// indemnified B, fixed-term indemnity E.
char NoticeLetter(const std::string& esocialCause, char noticeOption);

}  // namespace tv
