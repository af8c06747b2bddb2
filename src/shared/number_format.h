#pragma once
// Numbers on the screen as the old console showed them.

#include <string>

namespace yagi {

// A single as printed: up to 7 significant digits, no leading zero before the point
// (".5"), exponent form "1E-05" / "1.234568E+07" outside the fixed range; a leading blank
// for a non-negative value or the minus sign; no trailing blank.
std::string numberToText(float value);
std::string integerToText(long value);

// As numberToText / integerToText with the one trailing blank of printed numbers.
std::string formatPrintedNumber(float value);
std::string formatPrintedInteger(long value);

// Formatted output through a mask: each '#' is one digit position, '.' the decimal point,
// other characters are copied. The value is right-aligned in the integer positions (a
// minus sign takes one of them) and rounded to the last decimal position. A value that
// does not fit is shown whole, with a '%' in front, in as many positions as it needs.
std::string formatWithMask(const std::string& mask, double value);

// The leading numeric part of a text (blanks before it skipped); "" or no number gives 0.
double textToNumber(const std::string& text);

}  // namespace yagi
