// The bounded JSON parse: what lies within the bound is what nlohmann's own parse gives,
// every container opened past it is left out and reported by its path, any depth is parsed
// without recursion, and text that is not JSON is an error saying what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/JsonNesting.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using engine::JsonPath;
using json = nlohmann::json;

struct NestingCase {
    const char* name;
    const char* text;
    int limit;
    const char* kept;  // the document as parsed with the bound
    std::vector<JsonPath> cut;
};

const NestingCase kCases[] = {
    {"WithinTheBound",
     R"({"a": [1, {"b": null}], "c": "x"})",
     3,
     R"({"a": [1, {"b": null}], "c": "x"})",
     {}},
    {"ScalarsAtTheBoundStay", R"({"a": {"b": 1}})", 2, R"({"a": {"b": 1}})", {}},
    {"AMemberPastTheBoundGoes",
     R"({"keys": {"x": {"v": [[1]]}, "y": 2}})",
     3,
     R"({"keys": {"x": {}, "y": 2}})",
     {{"keys", "x", "v"}}},
    {"AnArrayElementPastTheBoundGoes", R"([1, [2, [3]], 4])", 2, R"([1, [2], 4])", {{}}},
    {"EachCutIsReportedOnce",
     R"({"a": {"b": [[[]]]}, "c": {"d": {}}})",
     2,
     R"({"a": {}, "c": {}})",
     {{"a", "b"}, {"c", "d"}}},
    {"LaterMembersKeepTheirPath",
     R"({"a": {"x": 1}, "b": {"y": {"z": 1}}})",
     2,
     R"({"a": {"x": 1}, "b": {}})",
     {{"b", "y"}}},
    {"ARepeatedNameKeepsTheLastValue", R"({"a": 1, "a": {"b": 2}})", 4, R"({"a": {"b": 2}})", {}},
    {"NothingAtAll", R"([])", 0, R"(null)", {{}}},
};

class JsonNestingTest : public testing::TestWithParam<NestingCase> {};

TEST_P(JsonNestingTest, KeepsWhatLiesWithinTheBound) {
    std::vector<JsonPath> cut;
    std::string error;
    const auto parsed = engine::ParseWithNestingLimit(
        GetParam().text, GetParam().limit, [&cut](const JsonPath& at) { cut.push_back(at); },
        error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(*parsed, json::parse(GetParam().kept));
    EXPECT_EQ(cut, GetParam().cut);
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonNestingTest, testing::ValuesIn(kCases), test::CaseName{});

TEST(JsonNesting, AMillionLevelsAreLeftOutWithoutRecursion) {
    const std::string deep =
        R"({"ok": 1, "deep": )" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    int cuts = 0;
    std::string error;
    const auto parsed = engine::ParseWithNestingLimit(
        deep, 8, [&cuts](const JsonPath&) { ++cuts; }, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(parsed->dump(), R"({"deep":[[[[[[[]]]]]]],"ok":1})");
}

TEST(JsonNesting, TextThatIsNotJsonIsAnError) {
    for (const char* text : {"{\"a\": ", "[1, 2", "{\"a\" 1}", "", "1e400", "[1] 2"}) {
        std::string error;
        EXPECT_FALSE(engine::ParseWithNestingLimit(
            text, 8, [](const JsonPath&) {}, error))
            << text;
        EXPECT_NE(error.find("[json.exception."), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
