#pragma once

#include <string>

namespace bottles {

// For INSTANTIATE_TEST_SUITE_P over cases with a `name` member: the row's short ASCII name
// ("CrLfEndsBottleLine"), so that a ctest line stays short; the rule it pins stays in the row.
struct RowName {
    template <typename Info> std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};

// The same for cases that hold a TFault (FaultInjection.h), named by the fault.
struct FaultRowName {
    template <typename Info> std::string operator()(const Info& info) const {
        return std::string(info.param.fault.name);
    }
};

} // namespace bottles
