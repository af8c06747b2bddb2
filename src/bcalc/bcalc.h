#pragma once
// The analysis program: started by the editor with the antenna in wavelengths, it computes
// currents, impedance, patterns and gain of the antenna on its boom (the lengths less the
// boom correction in them), returns the record with the lengths to cut to the user's unit
// and hands over to the results program.

#include "shared/program.h"

namespace yagi {

// A record that cannot be analysed (an index beyond the arrays, a division by zero) stops
// the program with a run-time error before any result is formed, as does a current system
// that turns out singular; nothing meaningless is handed on.
void runBcalc(ProgramContext& context);

}  // namespace yagi
