#include "tool/antenna_analysis.h"

#include "calc/analysis.h"
#include "calc/analysis_input_check.h"
#include "editor/analysis_preparation.h"
#include "shared/runtime_error.h"
#include "start/antenna_file.h"

namespace yagi::tool {

namespace {

void refuseOn(const calc::InputProblem& problem, const std::string& source) {
  if (problem) throw InputError(source + ": " + problem.description);
}

}  // namespace

SharedBlock loadAntennaRecord(const std::string& path) {
  SharedBlock record;
  prepareRecordAtStart(record);
  try {
    loadAntennaFile(path, record);
  } catch (const RuntimeError& e) {
    std::string what = e.detail().empty() ? errorText(e.number()) : e.detail();
    // The reader's messages start with the file name already.
    if (what.rfind(path, 0) != 0) what = path + ": " + what;
    if (e.number() == err::kFileNotFound && e.detail() == path) what = path + ": no such file";
    throw InputError(what);
  }
  return record;
}

AnalysedAntenna analyseLoadedRecord(SharedBlock record, const std::string& source, double z0) {
  refuseOn(calc::checkCodesAndFrequency(record), source);
  refuseOn(calc::checkElementRange(record, record.element_count - extraReflectorCount(record.reflector_type)),
           source);
  const editor::ElementDistances distances = editor::prepareForAnalysis(record);
  if (!distances.complete)
    throw InputError(source + ": elements " + std::to_string(distances.reflector) + " and " +
                     std::to_string(distances.element) + " are at zero distance");
  refuseOn(calc::checkAnalysisInput(record), source);
  calc::analyse(record);
  refuseOn(calc::checkAnalysisResults(record), source);
  calc::restoreUserRecord(record);
  AnalysedAntenna result{record, deriveFigures(record, z0)};
  return result;
}

AnalysedAntenna analyseAntennaFile(const std::string& path, double z0) {
  return analyseLoadedRecord(loadAntennaRecord(path), path, z0);
}

}  // namespace yagi::tool
