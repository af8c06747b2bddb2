#include "calc/sub_intervals.h"

namespace yagi::calc {

int subIntervalCount(float d) {
  if (d <= 0.1f && d < 0.0005f) return 24;
  if (d <= 0.1f && d >= 0.0005f && d < 0.0008f) return 18;
  if (d <= 0.1f && d >= 0.0008f && d < 0.001f) return 14;
  if (d >= 0.001f && d <= 0.1f) return 10;
  if (d > 0.1f && d < 0.15f) return 4;
  if (d >= 0.15f && d < 0.4f) return 2;
  return 1;
}

}  // namespace yagi::calc
