#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace bottles {

// n!, exactly: how many orders n distinct bottles have.
inline boost::multiprecision::cpp_int Factorial(int n) {
    boost::multiprecision::cpp_int product = 1;
    for (int factor = 2; factor <= n; ++factor) {
        product *= factor;
    }
    return product;
}

} // namespace bottles
