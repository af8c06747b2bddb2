#include "tool/optimise_evaluation.h"

#include "editor/element_layout.h"
#include "shared/runtime_error.h"
#include "tool/antenna_analysis.h"
#include "tool/number_text.h"
#include "tool/optimise_limits.h"

namespace yagi::tool {

namespace {

std::string frequencyName(double f) { return "at " + fixedText(f, 3) + " MHz"; }

Evaluation infeasible(std::string why) {
  Evaluation e;
  e.problem = std::move(why);
  e.score = kInfeasibleScore;
  return e;
}

}  // namespace

std::vector<double> bandFrequencies(double from, double to, int points) {
  if (points <= 1) return {(from + to) / 2};
  std::vector<double> band;
  for (int k = 0; k < points; ++k) band.push_back(from + (to - from) * k / (points - 1));
  return band;
}

SharedBlock atFrequency(const SharedBlock& antenna, double f) {
  SharedBlock r = antenna;
  if (r.unit == text::kUnitWavel && r.frequency > 0) {
    const float scale = static_cast<float>(f / r.frequency);
    const int first = firstElementIndex(r.reflector_type), last = editor::highestIndex(r);
    for (int i = first; i <= last; ++i) {
      r.length(i) *= scale;
      r.half_length(i) *= scale;
      if (i < last) r.distance(i, i + 1) *= scale;
    }
    for (int c = -1; c <= 3; ++c) r.radius(c) *= scale;
    for (float* g :
         {&r.reflector_geom_a, &r.reflector_geom_b, &r.reflector_geom_c, &r.reflector_geom_d})
      *g *= scale;
  }
  r.frequency = static_cast<float>(f);
  return r;
}

Evaluation evaluateCandidate(const SharedBlock& antenna, const std::vector<double>& band,
                             const Goals& goals) {
  if (const std::optional<std::string> broken = firstBrokenLimit(antenna))
    return infeasible(*broken);
  Evaluation e;
  try {
    for (double f : band) {
      const AnalysedAntenna a =
          analyseLoadedRecord(atFrequency(antenna, f), frequencyName(f), goals.z0);
      if (!a.figures.has_results) return infeasible(frequencyName(f) + ": " + a.figures.missing);
      e.points.push_back({f, a.figures.gain_dbi, a.figures.front_to_back_db, a.figures.swr});
    }
  } catch (const InputError& error) {
    return infeasible(error.what());
  } catch (const RuntimeError& error) {
    return infeasible("the analysis stopped with error " + std::to_string(error.number()));
  } catch (const std::exception& error) {
    return infeasible(std::string("the analysis failed: ") + error.what());
  }
  e.feasible = true;
  e.score = bandScore(e.points, goals);
  return e;
}

}  // namespace yagi::tool
