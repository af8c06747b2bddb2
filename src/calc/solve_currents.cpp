#include "calc/solve_currents.h"

#include <utility>

#include "calc/analysis_constants.h"
#include "calc/block_view.h"
#include "calc/vector_math.h"

namespace yagi::calc {

void eliminate(ComplexMatrix& a, std::vector<int>& pivotRow) {
  const int n = a.size;
  pivotRow.assign(static_cast<std::size_t>(n), 0);
  thread_local std::vector<float> multiplierRe, multiplierIm;
  multiplierRe.resize(static_cast<std::size_t>(n));
  multiplierIm.resize(static_cast<std::size_t>(n));
  float* re = a.re.data();
  float* im = a.im.data();
  for (int k = 0; k + 1 < n; ++k) {
    int p = k;
    float best = re[a.at(k, k)] * re[a.at(k, k)] + im[a.at(k, k)] * im[a.at(k, k)];
    for (int r = k + 1; r < n; ++r) {
      const float t = re[a.at(r, k)] * re[a.at(r, k)] + im[a.at(r, k)] * im[a.at(r, k)];
      if (t >= best) {
        p = r;
        best = t;
      }
    }
    if (p != k) {
      for (int v = 0; v < n; ++v) {
        std::swap(re[a.at(k, v)], re[a.at(p, v)]);
        std::swap(im[a.at(k, v)], im[a.at(p, v)]);
      }
    }
    pivotRow[static_cast<std::size_t>(k)] = p;
    const float kkRe = re[a.at(k, k)], kkIm = im[a.at(k, k)];
    // The multipliers of the rows below, kept in place of the entries they eliminate, then
    // every row's update at once.
    for (int r = k + 1; r < n; ++r) {
      float& rowRe = re[a.at(r, k)];
      float& rowIm = im[a.at(r, k)];
      const float mRe = (rowRe * kkRe + rowIm * kkIm) / best;
      const float mIm = (rowIm * kkRe - rowRe * kkIm) / best;
      rowRe = mRe;
      rowIm = mIm;
      multiplierRe[static_cast<std::size_t>(r - k - 1)] = mRe;
      multiplierIm[static_cast<std::size_t>(r - k - 1)] = mIm;
    }
    vec::subtractMultiples(re + a.at(k + 1, k + 1), im + a.at(k + 1, k + 1), n, n - k - 1,
                           multiplierRe.data(), multiplierIm.data(), re + a.at(k, k + 1),
                           im + a.at(k, k + 1), n - k - 1);
  }
  if (n > 0) pivotRow[static_cast<std::size_t>(n - 1)] = n - 1;
}

void substitute(const ComplexMatrix& a, const std::vector<int>& pivotRow, std::vector<float>& xRe,
                std::vector<float>& xIm) {
  const int n = a.size;
  const float* re = a.re.data();
  const float* im = a.im.data();
  for (int k = 0; k + 1 < n; ++k) {
    const int p = pivotRow[static_cast<std::size_t>(k)];
    if (p != k) {
      std::swap(xRe[static_cast<std::size_t>(k)], xRe[static_cast<std::size_t>(p)]);
      std::swap(xIm[static_cast<std::size_t>(k)], xIm[static_cast<std::size_t>(p)]);
    }
  }
  for (int r = 1; r < n; ++r) {
    float sRe = 0, sIm = 0;
    for (int v = 0; v < r; ++v) {
      const std::size_t rv = a.at(r, v);
      const auto uv = static_cast<std::size_t>(v);
      sRe = sRe + (re[rv] * xRe[uv] - im[rv] * xIm[uv]);
      sIm = sIm + (re[rv] * xIm[uv] + im[rv] * xRe[uv]);
    }
    xRe[static_cast<std::size_t>(r)] -= sRe;
    xIm[static_cast<std::size_t>(r)] -= sIm;
  }
  for (int r = n - 1; r >= 0; --r) {
    float sRe = 0, sIm = 0;
    for (int v = r + 1; v < n; ++v) {
      const std::size_t rv = a.at(r, v);
      const auto uv = static_cast<std::size_t>(v);
      sRe = sRe + (re[rv] * xRe[uv] - im[rv] * xIm[uv]);
      sIm = sIm + (re[rv] * xIm[uv] + im[rv] * xRe[uv]);
    }
    const auto ur = static_cast<std::size_t>(r);
    const float tRe = xRe[ur] - sRe, tIm = xIm[ur] - sIm;
    const float dRe = re[a.at(r, r)], dIm = im[a.at(r, r)];
    const float mag = dRe * dRe + dIm * dIm;
    xRe[ur] = (dRe * tRe + dIm * tIm) / mag;
    xIm[ur] = (dRe * tIm - dIm * tRe) / mag;
  }
}

namespace {

// The blocks the system is assembled from (layer 1 real, 2 imaginary).
struct SystemBlocks {
  ConstBlock c1, c2, c3, c4, rhs1, rhs2;
};

// Copies block(j, i, layer) for j, i = first .. n into the system at row and column
// offsets: the rows of the system are the field elements j, the columns the sources i.
void copyQuadrant(const ConstBlock& block, int first, int n, int rowOffset, int columnOffset,
                  ComplexMatrix& sys) {
  for (int layer = 1; layer <= 2; ++layer) {
    std::vector<float>& out = layer == 1 ? sys.re : sys.im;
    for (int i = first; i <= n; ++i) {
      const float* column = &block(first, i, layer);
      for (int j = 0; j <= n - first; ++j)
        out[sys.at(rowOffset + j, columnOffset + (i - first))] = column[j];
    }
  }
}

}  // namespace

void SolveCurrents(const FreeSpaceInput& in, AnalysisWork& w, FreeSpaceOutput& out,
                   AnalysisObserver& observer) {
  checkInputShape(in);
  out.drive_coef_re = out.drive_coef_re * kDriveScaleRe + out.drive_coef_re;
  out.drive_coef_im = out.drive_coef_im * kDriveScaleIm + out.drive_coef_im;
  observer.onEvent(AnalysisEvent::kSolutionStarted);

  const ElementRange r = in.range;
  const int n = r.last, c = r.count(), first = r.first;
  const int last = first + 2 * c - 1;  // last unknown
  // The system's storage is kept for the next analysis on this thread; every entry is
  // written below before it is read.
  thread_local ComplexMatrix sys(0);
  thread_local std::vector<float> xRe, xIm;
  thread_local std::vector<int> pivot;
  sys.resize(2 * c);
  xRe.resize(static_cast<std::size_t>(2 * c));
  xIm.resize(xRe.size());
  const SystemBlocks blocks{ConstBlock(out.coef_block_1), ConstBlock(out.coef_block_2),
                            ConstBlock(out.coef_block_3), ConstBlock(out.coef_block_4),
                            ConstBlock(out.rhs_block_1),  ConstBlock(out.rhs_block_2)};
  for (const ConstBlock* a : {&blocks.c1, &blocks.c2, &blocks.c3, &blocks.c4})
    a->require(0, first, n).require(1, first, n).require(2, 1, 2);
  for (const ConstBlock* a : {&blocks.rhs1, &blocks.rhs2}) a->require(0, first, n).require(1, 1, 2);
  copyQuadrant(blocks.c3, first, n, 0, 0, sys);
  copyQuadrant(blocks.c4, first, n, 0, c, sys);
  copyQuadrant(blocks.c1, first, n, c, 0, sys);
  copyQuadrant(blocks.c2, first, n, c, c, sys);
  const float aRe = out.drive_coef_re, aIm = out.drive_coef_im;
  for (int u = first; u <= last; ++u) {
    const ConstBlock& rhs = u <= n ? blocks.rhs1 : blocks.rhs2;
    const int row = u <= n ? u : u - c;
    const float rRe = rhs(row, 1), rIm = rhs(row, 2);
    w.rhs_re(u) = -(rRe * aRe - rIm * aIm);
    w.rhs_im(u) = -(rIm * aRe + rRe * aIm);
    xRe[static_cast<std::size_t>(u - first)] = w.rhs_re(u);
    xIm[static_cast<std::size_t>(u - first)] = w.rhs_im(u);
  }

  eliminate(sys, pivot);
  for (int k = first; k < last; ++k)
    w.pivot_row(k) = static_cast<float>(pivot[static_cast<std::size_t>(k - first)] + first);
  observer.onEvent(AnalysisEvent::kEliminationDone);

  substitute(sys, pivot, xRe, xIm);
  for (int u = first; u <= last; ++u) {
    w.rhs_re(u) = xRe[static_cast<std::size_t>(u - first)];
    w.rhs_im(u) = xIm[static_cast<std::size_t>(u - first)];
    if (u <= n) {
      out.term2_re(u) = w.rhs_re(u);
      out.term2_im(u) = w.rhs_im(u);
    } else {
      out.term1_re(u - c) = w.rhs_re(u);
      out.term1_im(u - c) = w.rhs_im(u);
    }
  }
  observer.onEvent(AnalysisEvent::kSolutionFinished);
}

}  // namespace yagi::calc
