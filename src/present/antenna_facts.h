#pragma once
// Facts about the antenna in the record that both pages show: which elements are in use,
// what each one is, and how many decimals suit the unit.

#include <string>

#include "shared/shared_block.h"

namespace yagi {

struct ElementSpan {
  int first = 1;
  int last = 0;  // last < first: no element in use
  int directors() const { return last >= 2 ? last - 2 : 0; }
  bool empty() const { return last < first; }
};

// From element_count and reflector_type (an empty code counts as "S").
ElementSpan elementSpan(const SharedBlock& record);

// "Reflector 1" (element 1), "Reflector 2" (0), "Reflector 3" (-1), "Driven" (2),
// "Director 1" (3) ...
std::string elementKind(int index);

// Index of the radius that applies to an element: the reflector's own, 2 for the driven
// element, 3 for every director.
int radiusIndex(int index);

// "S single", "D double", "T triple", "R trigonal"; an empty code as "S single".
std::string reflectorDescription(const std::string& code);

// Decimals for lengths in the unit: 2 for mm, 3 for inches, 4 for wavelengths.
int lengthDecimals(const std::string& unit);

// Whether an array covers index (a one-dimensional one) or i, j (a two-dimensional one).
bool covers(const BoundedArray& array, int index);
bool covers(const BoundedArray& array, int i, int j);

// True when any current coefficient in the record is not zero.
bool hasCurrentCoefficients(const SharedBlock& record);

}  // namespace yagi
