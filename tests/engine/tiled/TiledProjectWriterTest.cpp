// The Tiled project offers each enumerated option as a Tiled enum, so that authors pick
// a body's type or a collider's shape from a list instead of typing it.
#include <gtest/gtest.h>

#include "engine/runtime/EngineComponents.hpp"
#include "engine/scene/ComponentFactory.hpp"
#include "engine/tiled/TiledProjectWriter.hpp"

namespace {

using nlohmann::json;

// Component types and enum types sit together in the one propertyTypes list, so the test below
// uses this lookup for both. The result points into project, which has to outlive it; null means
// that no entry has the name.
const json* TypeNamed(const json& project, const std::string& name) {
    for (const json& type : project["propertyTypes"]) {
        if (type["name"] == name) return &type;
    }
    return nullptr;
}

// Pass only a type that has a members list: operator[] on a const json object needs the key to
// exist and does not add it.
const json* MemberNamed(const json& type, const std::string& name) {
    for (const json& member : type["members"]) {
        if (member["name"] == name) return &member;
    }
    return nullptr;
}

struct EnumCase {
    const char* component;
    const char* field;
    const char* type;
    // Compared as a whole vector, so the order of the names counts too.
    std::vector<std::string> values;
    const char* byDefault;
};

class TiledProjectEnums : public ::testing::TestWithParam<EnumCase> {};

TEST_P(TiledProjectEnums, AnOptionIsAMemberOfAnEnumTypeThatListsItsNames) {
    const EnumCase& c = GetParam();
    engine::ComponentFactory factory;
    engine::RegisterEngineComponents(factory);
    const json project = engine::TiledProject(factory);
    const json* component = TypeNamed(project, c.component);
    ASSERT_NE(component, nullptr);
    const json* member = MemberNamed(*component, c.field);
    ASSERT_NE(member, nullptr);
    // The member refers to its enum by name only; the same name must then lead to an entry in the
    // project's own type list.
    EXPECT_EQ((*member)["propertyType"], c.type);
    EXPECT_EQ((*member)["value"], c.byDefault);
    const json* options = TypeNamed(project, c.type);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ((*options)["type"], "enum");
    EXPECT_EQ((*options)["storageType"], "string");
    EXPECT_EQ((*options)["values"].get<std::vector<std::string>>(), c.values);
}

// The component's name becomes the test's suffix, which must be unique, so a second option of
// RigidBody would need a different naming rule.
INSTANTIATE_TEST_SUITE_P(
    Options, TiledProjectEnums,
    ::testing::Values(
        EnumCase{"RigidBody", "type", "BodyType", {"dynamic", "kinematic", "static"}, "dynamic"},
        EnumCase{"Collider", "shape", "ColliderShape", {"box", "circle", "capsule"}, "box"}),
    [](const auto& info) { return std::string(info.param.component); });

}  // namespace
