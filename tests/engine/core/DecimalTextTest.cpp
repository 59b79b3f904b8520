// Decimal text must read the same whichever way the standard library provides it: the
// web build uses the portable reader, the desktop std::from_chars.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/DecimalText.hpp"
#include "tests/support/CaseName.hpp"

namespace {

struct ReadCase {
    const char* name;
    const char* text;
    std::optional<double> value;  // none: refused
};

// 1e-300 is a valid double but underflows a float, and the test reads into floats, so its row
// expects a refusal like the malformed texts.
const ReadCase kReadCases[] = {
    {"Whole", "42", 42.0},
    {"Fraction", "0.25", 0.25},
    {"Negative", "-1.5", -1.5},
    {"Exponent", "1e3", 1000.0},
    {"LeadingPlus", "+1", std::nullopt},
    {"LeadingSpace", " 1", std::nullopt},
    {"TrailingText", "1.5s", std::nullopt},
    {"Hexadecimal", "0x10", std::nullopt},
    {"Empty", "", std::nullopt},
    {"TooSmallForFloat", "1e-300", std::nullopt},
};

class DecimalReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(DecimalReadTest, LibraryAndPortableReadersAgree) {
    const ReadCase& c = GetParam();
    // No row expects -7, so a reader that reports success without storing a number fails the
    // comparisons below.
    float library = -7.0f, portable = -7.0f;
    const bool libraryRead = engine::ReadDecimal(c.text, library);
    const bool portableRead = engine::portable::ReadDecimal(c.text, portable);
    EXPECT_EQ(libraryRead, c.value.has_value());
    EXPECT_EQ(portableRead, c.value.has_value());
    if (c.value) {
        EXPECT_EQ(library, static_cast<float>(*c.value));
        EXPECT_EQ(portable, library);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalReadTest, testing::ValuesIn(kReadCases), test::CaseName{});

TEST(DecimalWrite, PortableTextIsShortAndReadsBackExactly) {
    for (double number : {0.1, 1.0 / 3.0, 7.038531e-26, 123456789.125, -0.0, 1e300}) {
        char text[32];
        // The returned end gives the text's length, which the reader below takes as a view. An end
        // equal to the start would mean that nothing was written.
        char* end = engine::portable::WriteDecimal(text, text + sizeof text, number);
        ASSERT_NE(end, text);
        double back = 0.0;
        ASSERT_TRUE(engine::ReadDecimal(std::string_view(text, end - text), back)) << text;
        EXPECT_EQ(back, number) << text;
    }
    char text[32];
    char* end = engine::portable::WriteDecimal(text, text + sizeof text, 0.1);
    // Reading back exactly does not prove shortness: 0.10000000000000001 gives the same double as
    // 0.1. Only comparing the characters rules out the longer form.
    EXPECT_EQ(std::string(text, end), "0.1");
}

}  // namespace
