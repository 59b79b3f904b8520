#pragma once
// Names the cases of a parameterized test after their `what` text, so that a failing case
// reads as itself: INSTANTIATE_TEST_SUITE_P(Faults, Suite, ValuesIn(kCases), test::CaseName{}).
#include <cctype>
#include <string>

namespace test {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    }
};

}  // namespace test
