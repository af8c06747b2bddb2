#pragma once
// How many values each radiation pattern holds: one a degree over a half plane, the
// record's indices 1..181. The record and the antenna's analysis result both count on it.

namespace yagi {

inline constexpr int kPatternPoints = 181;

}  // namespace yagi
