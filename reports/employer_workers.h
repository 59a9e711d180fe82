#pragma once
// The workers the employer reports list: the live worker records whose
// employer field holds the selected employer's key, in file order.
#include <functional>

#include "registers/register_records.h"

namespace tv {

void ForEachEmployerWorker(long employerRecord, const std::function<void(const RecordView&)>& visit);

}  // namespace tv
