#pragma once
// The counters file F34.DAT: records of 30 characters, no line ends, each a
// scope key (10, the employer code for instance), a counter key (10, names
// the numbered register) and the last number used ("%-10ld"). Numbers are
// 0..999 999 999; a stored value outside that range reads as 0.
#include <string>

#include "platform/ui/dialog.h"

namespace tv {

constexpr const char* kCountersFileName = "F34.DAT";
constexpr int kCounterRecordSize = 30;
constexpr long kMaxCounter = 999999999;

enum CounterMode { kCounterRead = 0, kCounterNext = 1, kCounterSet = 2 };

// Mode 0: the last number used (0 for a new pair). Mode 1: stores and
// returns the next number of `digits` digits (1..9, anything else 6): 1
// after 0 or after the largest number of that many nines. Mode 2: stores
// `number`. Returns -1 after "Erro ao abrir ou posicionar arquivo de
// contadores." (or when mode 2 is given a number outside the range).
long MacroCodeCad(const std::string& scope, const std::string& key, long number, int digits,
                  int mode);
long ReadCounter(const std::string& scope, const std::string& key);
long NextCounter(const std::string& scope, const std::string& key, int digits);
long SetCounter(const std::string& scope, const std::string& key, long number);

// Puts the number that follows the pair's last one, zero-filled to `digits`
// (at most 9), into a register's code control; with storeTyped the number
// now in the control is first stored as the last one used. Returns the
// number proposed, or -1.
long ProposeNextCode(ui::Dialog& d, int control, const std::string& scope, const std::string& key,
                     int digits, bool storeTyped);

// Moves every counter of one scope to another. False after the message.
bool RenameCounterScope(const std::string& oldScope, const std::string& newScope);

}  // namespace tv
