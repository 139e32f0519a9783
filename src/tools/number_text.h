#pragma once

// Texts of the tools' figures. A figure is written in plain decimals with
// as many digits as it takes to give the value back exactly, or as many as
// its field can show; a whole value has no decimals. A figure that could
// not be computed (nothing to divide by) is shown as "-".

#include <optional>
#include <string>
#include <string_view>

namespace tools {

inline constexpr std::string_view kNoFigure = "-";

// The decimal text of a finite value; "-" for an infinite or undefined one.
std::string numberText(double value);

// The decimal text of a finite value with exactly `decimals` decimals,
// rounded (99.54390 to 4 decimals reads 99.5439); "-" for an infinite or
// undefined one. For figures that must fit a narrow label whatever their
// value.
std::string fixedText(double value, int decimals);

// The text cut to its first `width` characters, but never inside the whole
// part of the number (a cut there would change its size), and without the
// zeros or the decimal point the cut leaves at its end.
std::string cutText(std::string_view text, std::size_t width);

// numberText() cut to `width` characters; a value whose whole part alone
// is wider is written as fieldText() writes it.
std::string shortNumberText(double value, std::size_t width);

// The text of a value for a field of `width` characters (8 or more): the
// value itself when its decimal text fits, else rounded to the decimals
// that fit, without the zeros rounding leaves at the end ("0.0020346418"
// for 0.0020346417876939520 in 12). A value whose whole part alone is wider
// than the field is written with an exponent ("3.162510e+21"), the only
// way to show it whole. "-" for an infinite or undefined value.
std::string fieldText(double value, std::size_t width);

// A figure that may be missing: the text of its value, or "-".
std::string figureText(std::optional<double> value);
std::string shortFigureText(std::optional<double> value, std::size_t width);

// A number typed by a person: the whole text must be a finite decimal number
// (blanks around it allowed). Nothing for anything else.
std::optional<double> parseNumber(std::string_view text);

}  // namespace tools
