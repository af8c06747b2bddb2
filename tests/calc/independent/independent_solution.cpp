#include "calc/independent/independent_solution.h"

#include <utility>

namespace yagi::independent {

namespace {

// Dense complex system over unknowns 0..size-1 (unknown u stands for index first + u).
struct ComplexSystem {
  int size = 0;
  std::vector<float> re, im, rhsRe, rhsIm;

  explicit ComplexSystem(int n)
      : size(n),
        re(static_cast<std::size_t>(n * n)),
        im(static_cast<std::size_t>(n * n)),
        rhsRe(static_cast<std::size_t>(n)),
        rhsIm(static_cast<std::size_t>(n)) {}
  float& aRe(int r, int c) { return re[static_cast<std::size_t>(r * size + c)]; }
  float& aIm(int r, int c) { return im[static_cast<std::size_t>(r * size + c)]; }
};

ComplexSystem assemble(const CoefficientBlocks& b, float aRe, float aIm) {
  const int c = b.count;
  ComplexSystem s(2 * c);
  for (int u = 0; u < 2 * c; ++u) {
    const int field = b.first + u % c;
    const bool halfWaveRow = u >= c;
    for (int v = 0; v < 2 * c; ++v) {
      const int source = b.first + v % c;
      const bool halfWaveColumn = v >= c;
      const std::size_t k = b.cell(field, source);
      if (!halfWaveRow) {
        s.aRe(u, v) = halfWaveColumn ? b.e1_re[k] : b.e2_re[k];
        s.aIm(u, v) = halfWaveColumn ? b.e1_im[k] : b.e2_im[k];
      } else {
        s.aRe(u, v) = halfWaveColumn ? b.w1_re[k] : b.w2_re[k];
        s.aIm(u, v) = halfWaveColumn ? b.w1_im[k] : b.w2_im[k];
      }
    }
    const std::size_t r = b.row(field);
    const float rRe = halfWaveRow ? b.rhs2_re[r] : b.rhs1_re[r];
    const float rIm = halfWaveRow ? b.rhs2_im[r] : b.rhs1_im[r];
    s.rhsRe[static_cast<std::size_t>(u)] = -(rRe * aRe - rIm * aIm);
    s.rhsIm[static_cast<std::size_t>(u)] = -(rIm * aRe + rRe * aIm);
  }
  return s;
}

void swapRows(ComplexSystem& s, int a, int b) {
  for (int v = 0; v < s.size; ++v) {
    std::swap(s.aRe(a, v), s.aRe(b, v));
    std::swap(s.aIm(a, v), s.aIm(b, v));
  }
}

// Elimination with the multipliers kept below the diagonal; returns the exchanged rows.
std::vector<int> eliminate(ComplexSystem& s) {
  const int n = s.size;
  std::vector<int> pivot(static_cast<std::size_t>(n), 0);
  for (int k = 0; k < n - 1; ++k) {
    int p = k;
    float best = s.aRe(k, k) * s.aRe(k, k) + s.aIm(k, k) * s.aIm(k, k);
    for (int r = k + 1; r < n; ++r) {
      const float t = s.aRe(r, k) * s.aRe(r, k) + s.aIm(r, k) * s.aIm(r, k);
      if (t >= best) {
        p = r;
        best = t;
      }
    }
    if (p != k) swapRows(s, k, p);
    pivot[static_cast<std::size_t>(k)] = p;
    const float kRe = s.aRe(k, k), kIm = s.aIm(k, k);
    for (int r = k + 1; r < n; ++r) {
      const float mRe = (s.aRe(r, k) * kRe + s.aIm(r, k) * kIm) / best;
      const float mIm = (s.aIm(r, k) * kRe - s.aRe(r, k) * kIm) / best;
      s.aRe(r, k) = mRe;
      s.aIm(r, k) = mIm;
      for (int v = k + 1; v < n; ++v) {
        const float vRe = s.aRe(k, v), vIm = s.aIm(k, v);
        s.aRe(r, v) = s.aRe(r, v) - (mRe * vRe - mIm * vIm);
        s.aIm(r, v) = s.aIm(r, v) - (mRe * vIm + mIm * vRe);
      }
    }
  }
  return pivot;
}

void substitute(ComplexSystem& s, const std::vector<int>& pivot) {
  const int n = s.size;
  auto& xr = s.rhsRe;
  auto& xi = s.rhsIm;
  for (int k = 0; k < n - 1; ++k) {
    const auto p = static_cast<std::size_t>(pivot[static_cast<std::size_t>(k)]);
    const auto kk = static_cast<std::size_t>(k);
    if (p != kk) {
      std::swap(xr[kk], xr[p]);
      std::swap(xi[kk], xi[p]);
    }
  }
  for (int r = 1; r < n; ++r) {
    float sRe = 0, sIm = 0;
    for (int v = 0; v < r; ++v) {
      const auto vv = static_cast<std::size_t>(v);
      sRe += s.aRe(r, v) * xr[vv] - s.aIm(r, v) * xi[vv];
      sIm += s.aRe(r, v) * xi[vv] + s.aIm(r, v) * xr[vv];
    }
    xr[static_cast<std::size_t>(r)] -= sRe;
    xi[static_cast<std::size_t>(r)] -= sIm;
  }
  for (int r = n - 1; r >= 0; --r) {
    float sRe = 0, sIm = 0;
    for (int v = r + 1; v < n; ++v) {
      const auto vv = static_cast<std::size_t>(v);
      sRe += s.aRe(r, v) * xr[vv] - s.aIm(r, v) * xi[vv];
      sIm += s.aRe(r, v) * xi[vv] + s.aIm(r, v) * xr[vv];
    }
    const auto rr = static_cast<std::size_t>(r);
    const float tRe = xr[rr] - sRe, tIm = xi[rr] - sIm;
    const float dRe = s.aRe(r, r), dIm = s.aIm(r, r);
    const float mag = dRe * dRe + dIm * dIm;
    xr[rr] = (dRe * tRe + dIm * tIm) / mag;
    xi[rr] = (dRe * tIm - dIm * tRe) / mag;
  }
}

}  // namespace

CurrentCoefficients solveCurrentSystem(const CoefficientBlocks& blocks) {
  CurrentCoefficients out;
  out.first = blocks.first;
  out.drive_re = blocks.drive_re * 0.024f + blocks.drive_re;
  out.drive_im = blocks.drive_im * 0.032f + blocks.drive_im;
  ComplexSystem s = assemble(blocks, out.drive_re, out.drive_im);
  substitute(s, eliminate(s));
  const int c = blocks.count;
  for (int u = 0; u < c; ++u) {
    out.b_re.push_back(s.rhsRe[static_cast<std::size_t>(u)]);
    out.b_im.push_back(s.rhsIm[static_cast<std::size_t>(u)]);
    out.d_re.push_back(s.rhsRe[static_cast<std::size_t>(u + c)]);
    out.d_im.push_back(s.rhsIm[static_cast<std::size_t>(u + c)]);
  }
  return out;
}

}  // namespace yagi::independent
