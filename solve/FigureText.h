#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <string>

// Figures as the window's texts show them, in UTF-8. Groups of digits are joined by a no-break
// space, so a number never breaks across lines; large values are written as a mantissa and a
// power of ten ("4,7 · 10⁴⁴"), whose mantissa is cut, never rounded up, so that a lower bound
// written this way is still one.

// "7", "27 914 634", "4,7 · 10⁴⁴" (from 10^15 on).
std::string CountText(const boost::multiprecision::cpp_int& count);

// Bytes in the largest binary unit that keeps the figure at 1 or more, with one decimal:
// "512 байт", "3,5 КБ", "211,9 МБ", "2,0 ГБ", "7,3 ТБ"; from 1024 ТБ on as "1,1 · 10⁴⁷ байт".
std::string ByteText(const boost::multiprecision::cpp_int& bytes);

// A span of time, to the second below ten minutes and to the minute above: "0 с", "45 с",
// "12 мин 30 с", "25 мин", "3 ч 20 мин"; from 10^6 hours on "1,2 · 10⁹ ч".
std::string DurationText(double seconds);
