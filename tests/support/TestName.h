#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace bottles {

// A readable rule ("CR LF ends the bottle line") as a GoogleTest instance name.
inline std::string TestNameFromRule(std::string_view rule) {
    std::string name(rule);
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

// For INSTANTIATE_TEST_SUITE_P over cases with a `rule` member.
struct RuleName {
    template <typename Info> std::string operator()(const Info& info) const {
        return TestNameFromRule(info.param.rule);
    }
};

} // namespace bottles
