#pragma once
// The eight-lane versions of the vector loops (vector_math.h), compiled for AVX-512 and FMA
// and only called when the processor and the operating system have both. Each lane does
// the operations of the four-lane versions (vector_math_avx2.h) in the same order, so the
// two give the same bits. A row runs in one pass, its last lanes through a mask; where the
// four-lane version leaves a tail to the plain loop because the plain loop gives other
// bits there (the C library's sine and cosine, a sum in another order), these leave the
// same tail: the return value says how many were done, as there.

#include "calc/vector_loop_list.h"

namespace yagi::calc::vec::avx512 {

bool supported();
YAGI_VECTOR_LOOPS(YAGI_DECLARE_VECTOR_LOOP)

}  // namespace yagi::calc::vec::avx512
