#pragma once

namespace bottles {

// Measures that the pictures share, so that their text and bars look alike side by side.

// A digit of a common sans-serif font (DejaVu Sans, Arial) is at most 0.64 em wide: 7.7 pixels
// at the pictures' font size 12.
inline constexpr double DigitWidth = 7.7;

// Bars at least this wide get a 1-pixel gap on their right, so that neighbours stay apart.
inline constexpr double SeparatedBarWidth = 3;

} // namespace bottles
