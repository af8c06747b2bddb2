#include "present/presented_record.h"

#include <algorithm>
#include <optional>

#include "antenna/antenna_file_rules.h"
#include "antenna/element_numbering.h"
#include "antenna/method_warnings.h"
#include "antenna/record_adapter.h"
#include "antenna/record_method_warnings.h"
#include "antenna/record_numbering.h"

namespace yagi {

namespace {

bool reaches(const BoundedArray& a, int i) { return a.dimensions() == 1 && a.bounds(0).contains(i); }

std::optional<float> valueAt(const BoundedArray& a, int i) {
  if (!reaches(a, i)) return std::nullopt;
  return a(i);
}

std::optional<float> valueAt(const BoundedArray& a, int i, int j) {
  if (a.dimensions() != 2 || !a.bounds(0).contains(i) || !a.bounds(1).contains(j))
    return std::nullopt;
  return a(i, j);
}

bool anyCurrentCoefficient(const SharedBlock& r) {
  if (r.drive_coef_re != 0 || r.drive_coef_im != 0) return true;
  for (const BoundedArray* a : {&r.term2_re, &r.term2_im, &r.term1_re, &r.term1_im})
    if (std::any_of(a->storage().begin(), a->storage().end(), [](float v) { return v != 0; }))
      return true;
  return false;
}

// Whether the antenna store writes the record's own file: the record writer takes the
// record as it stands (its coefficient arrays reach every element too), and the elements
// fit the record the store writes from.
bool storeWritesTheRecordsFile(const SharedBlock& r, const ElementNumbering& n) {
  static const SharedBlock prepared = [] {
    SharedBlock b;
    prepareRecordAtStart(b);
    return b;
  }();
  for (const SharedBlock* b : {&r, &prepared})
    if (!antenna_file::elementsBeyondBounds(*b, n.first(), n.last(), {.coefficients = true}).empty())
      return false;
  return true;
}

HeldAntenna heldAntenna(const SharedBlock& r) {
  HeldAntenna h;
  h.name = r.antenna_name;
  h.frequency = r.frequency;
  h.unit = r.unit;
  h.reflector_code = r.reflector_type;
  h.element_count = r.element_count;
  const ElementNumbering n = numberingOfRecord(r);
  h.first = n.first();
  h.last = n.last();
  for (int i = n.first(); i <= n.last(); ++i)
    h.elements.push_back({i, valueAt(r.length, i), valueAt(r.half_length, i),
                          i < n.last() ? valueAt(r.distance, i, i + 1) : std::nullopt});
  h.reflector_geometry = {r.reflector_geom_a, r.reflector_geom_b, r.reflector_geom_c,
                          r.reflector_geom_d};
  for (int c = -1; c <= 3; ++c) h.class_radius[static_cast<std::size_t>(c + 1)] = valueAt(r.radius, c);
  h.boom_correction = r.boom_correction;
  return h;
}

// The analysis of a held record: the single values, each pattern where the record has it
// whole, and the figures derived from them. The coefficients stay out.
AnalysisResult heldResult(const SharedBlock& r) {
  AnalysisResult out = resultFromRecord(r);
  out.terms.clear();
  return out;
}

}  // namespace

PresentedRecord presentedRecord(const SharedBlock& record) {
  const bool coefficients = anyCurrentCoefficient(record);
  try {
    Antenna antenna = antennaFromRecord(record);
    if (storeWritesTheRecordsFile(record, antenna.numbering()))
      return {std::move(antenna), resultFromRecord(record), coefficients, {},
              methodWarnings(record)};
  } catch (const RecordNotAnAntenna&) {
  }
  return {heldAntenna(record), heldResult(record), coefficients, {}, methodWarnings(record)};
}

}  // namespace yagi
