#pragma once
// Number text that never depends on the device locale: '.' is the decimal point and ',' the group
// separator everywhere.
//
// Default text is exact for integers and the shortest text that reads back to the same value for
// floating point, switching to exponent form ("1E+20", "1E-05") for a float past 7 digits or a
// double past 15, or below 0.0001. Format texts are the standard letters with an optional
// precision (C, D, E, F, G, N, P, R, X) or custom patterns of '0', '#', '.', ',', '%', "E+0",
// quoted literals, '\' escapes and ';' sections. Midpoints round away from zero.
//
// A malformed format text, or D and X on a fraction, throws `Format`. Parsing accepts leading and
// trailing white space and a leading sign; a fraction also takes a decimal point, group
// separators, an exponent, "Infinity" and "NaN". Bad text throws `Format`, an integer out of range
// `Overflow`; the TryParse forms return false instead and leave `result` as it was.
#include <cstdint>
#include <string>
#include <string_view>

namespace Orrin::NumberText {

std::string ToString(std::int32_t value);
std::string ToString(std::int64_t value);
std::string ToString(std::uint64_t value);
std::string ToString(float value);
std::string ToString(double value);

std::string Format(std::int32_t value, std::string_view format);
std::string Format(std::int64_t value, std::string_view format);
std::string Format(float value, std::string_view format);
std::string Format(double value, std::string_view format);

std::int32_t ParseInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

bool TryParse(std::string_view text, std::int32_t& result);
bool TryParse(std::string_view text, std::int64_t& result);
bool TryParse(std::string_view text, float& result);
bool TryParse(std::string_view text, double& result);

}  // namespace Orrin::NumberText
