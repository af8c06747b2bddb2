#pragma once
// Third phase of the analysis: scales the drive coefficient A, assembles the complex system
// for the cosine-term coefficients B and the half-wave-cosine-term coefficients D of every
// element, solves it by Gaussian elimination with partial pivoting (single precision), and
// stores B in the output's term2_*, D in its term1_*.

#include <vector>

#include "calc/analysis_events.h"
#include "calc/analysis_work.h"
#include "calc/free_space_input.h"
#include "calc/free_space_output.h"

namespace yagi::calc {

void SolveCurrents(const FreeSpaceInput& input, AnalysisWork& work, FreeSpaceOutput& output,
                   AnalysisObserver& observer);

// A dense complex matrix of singles, rows and columns 0..size-1, real and imaginary parts
// apart, row by row.
struct ComplexMatrix {
  int size = 0;
  std::vector<float> re, im;
  explicit ComplexMatrix(int n) { resize(n); }
  // n by n; entries kept from before are not cleared.
  void resize(int n) {
    size = n;
    re.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(n));
    im.resize(re.size());
  }
  std::size_t at(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
           static_cast<std::size_t>(column);
  }
};

// In-place LU elimination with partial pivoting: at each step the row with the largest
// squared magnitude in the column is the pivot, a later row winning a tie. The multipliers
// are stored below the diagonal; pivotRow[k] is the row exchanged with row k.
void eliminate(ComplexMatrix& a, std::vector<int>& pivotRow);

// Solves with the factors of eliminate(); rhsRe/rhsIm hold the right-hand side on entry
// and the solution on return.
void substitute(const ComplexMatrix& a, const std::vector<int>& pivotRow, std::vector<float>& rhsRe,
                std::vector<float>& rhsIm);

}  // namespace yagi::calc
