#pragma once
// What S-2220 and S-2240 read of the yearly health file
// "R63/F63YYYY.DAT": the certificates (kind 100) of the employer's workers
// with their exams (kind 110), and the working conditions (kind 150) with
// their agents (kind 154) and protective equipment (kind 156), and the
// toxicological exams (kind 120).
#include <map>
#include <string>
#include <vector>

#include "efiles/exposure_event.h"
#include "efiles/health_event.h"
#include "efiles/toxicological_event.h"

namespace tv {

// The certificates of `year` of the workers of `byKey` (worker key to
// worker), in the order of the file, each with its exams.
std::vector<HealthCertificateData> ReadHealthCertificates(
    const std::map<std::string, const EventWorker*>& byKey, int year);

// The working conditions of `year` of the workers of `byKey`, in the order
// of the file, each with its agents and equipment.
std::vector<ExposureEventData> ReadExposures(
    const std::map<std::string, const EventWorker*>& byKey, int year);

// The toxicological exams of `year` of the workers of `byKey`.
std::vector<ToxicologicalExamData> ReadToxicologicalExams(
    const std::map<std::string, const EventWorker*>& byKey, int year);

}  // namespace tv
