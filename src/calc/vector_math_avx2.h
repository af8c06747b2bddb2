#pragma once
// The four-lane versions of the vector loops (vector_math.h), compiled for AVX2 and FMA and
// only called when the processor has both. n may be any count; a tail shorter than a
// vector is left to the caller (the return value says how many were done).

#include "calc/vector_loop_list.h"

namespace yagi::calc::vec::avx2 {

bool supported();
YAGI_VECTOR_LOOPS(YAGI_DECLARE_VECTOR_LOOP)

}  // namespace yagi::calc::vec::avx2
