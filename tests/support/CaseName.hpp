#pragma once
// Names the cases of a parameterized test after one of their text fields, by default
// `name`, so that a failing case reads as itself:
//   INSTANTIATE_TEST_SUITE_P(Kinds, Suite, ValuesIn(kCases), test::CaseName{});
//   INSTANTIATE_TEST_SUITE_P(Faults, Suite, ValuesIn(kFaults), test::CaseName<&Fault::what>{});
// Characters a test name cannot hold become '_'.
#include <cctype>
#include <string>
#include <type_traits>

namespace test {

template <auto Field = nullptr>
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = Text(info.param);
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    }

  private:
    template <class Case>
    static std::string Text(const Case& c) {
        if constexpr (std::is_null_pointer_v<decltype(Field)>) {
            return c.name;
        } else {
            return c.*Field;
        }
    }
};

}  // namespace test
