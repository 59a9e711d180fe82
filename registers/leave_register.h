#pragma once
// The temporary-leave register "F21R1.DAT": 500-byte records of 16 fields,
// kind 100, edited in BOX259. The key begins with the kind in three
// characters and the worker key ("%3d%s", offset 0, width 13); field 2 is
// the leave's own number among the worker's leaves.
#include "registers/register_def.h"

namespace tv {

constexpr const char* kLeaveFile = "F21R1.DAT";
constexpr int kLeaveRecordLength = 500;
constexpr int kLeaveKind = 100;

enum LeaveField : int {
  kLeaveKindField = 0,
  kLeaveWorker = 1,
  kLeaveNumber = 2,
  kLeaveReason = 3,
  kLeaveStart = 4,
  kLeaveExpectedReturn = 5,
  kLeaveEnd = 6,
  kLeaveSameReason = 7,
  kLeaveTraffic = 8,
  kLeaveNote = 9,
  kLeaveDestination = 11,
  kLeaveOnus = 12,
  kLeaveRectification = 13,
};

const RegisterDef& LeaveRegister();

}  // namespace tv
