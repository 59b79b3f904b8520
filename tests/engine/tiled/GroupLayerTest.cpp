// Group layers only organise a file in Tiled: the objects they hold come in layer order, as
// if the group were not there, in scenes and in a template's children map alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using nlohmann::json;

std::vector<std::string> ChildNames(const engine::SceneObject& object) {
    std::vector<std::string> names;
    for (const engine::SceneObject* child : object.children()) names.push_back(child->name());
    return names;
}

// The crate's children map split in two: the lid in a group first, the rest after it.
json GroupTheLid(json map) {
    json& layer = map["layers"][0];
    json lid = json::array();
    json rest = json::array();
    for (const json& object : layer["objects"])
        (object["name"] == "Lid" ? lid : rest).push_back(object);
    json inner = layer;
    inner["objects"] = lid;
    inner["name"] = "Lid layer";
    layer["objects"] = rest;
    json group = {
        {"type", "group"}, {"name", "Front"}, {"id", 90}, {"visible", true},
        {"opacity", 1},    {"x", 0},          {"y", 0},   {"layers", json::array({inner})}};
    map["layers"].insert(map["layers"].begin(), group);
    return map;
}

TEST(GroupLayer, AChildrenMapsGroupedObjectsKeepTheirLayerOrder) {
    test::EngineHarness plain;
    ASSERT_TRUE(plain.Load(test::kWorld)) << plain.engine->lastLoadError();
    const std::vector<std::string> expected = ChildNames(plain.Object("CrateA"));
    ASSERT_EQ(expected.front(), "Lid");

    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    const char* children = "templates/crate_children.tmj";
    folder.Write(children, GroupTheLid(folder.ReadJson(children)).dump(1));
    test::EngineHarness grouped(folder.path());
    ASSERT_TRUE(grouped.Load(test::kWorld)) << grouped.engine->lastLoadError();
    EXPECT_EQ(ChildNames(grouped.Object("CrateA")), expected);
    EXPECT_EQ(grouped.ProbeOf("CrateA").partner.get(), grouped.Object("CrateA").FindChild("Lid"));
}

}  // namespace
