// A scene file with a fault fails to load with one message naming the file, the object
// and the field; the broken scene never runs and the scene before it carries on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>

#include "engine/runtime/SceneBuilder.hpp"
#include "engine/tiled/LoadError.hpp"
#include "tests/engine/support/EngineHarness.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using nlohmann::json;
using test::EngineHarness;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Lies outside the numbers 1 to 6 that the harness hands out, so each test adds its own catalogue
// entry for it. The expected message repeats the number as "scene 9".
constexpr int kBroken = 9;

// Returns a reference into the map, so that what a case assigns through it ends up in the file
// that gets written. A missing name throws, so a renamed fixture layer stops the test instead of
// leaving the scene unbroken.
json& Layer(json& map, const std::string& name) {
    for (json& layer : map["layers"]) {
        if (layer["name"] == name) return layer;
    }
    throw std::runtime_error("no layer " + name);
}

json& Object(json& map, const std::string& name) {
    for (json& layer : map["layers"]) {
        // Reading a missing key from a non-const json adds it as null, and a null loops as empty.
        // Tile layers passed on the way are therefore skipped, though they gain a null "objects"
        // member in the written file.
        for (json& object : layer["objects"]) {
            if (object["name"] == name) return object;
        }
    }
    throw std::runtime_error("no object " + name);
}

// The members of one of the object's components.
json& Members(json& map, const std::string& object, const std::string& component) {
    // A component is stored as an object property whose value holds its members. The reference
    // leads to that value, so assigning to a name that is not there, such as "labl", adds it as a
    // new member.
    for (json& property : Object(map, object)["properties"]) {
        if (property["name"] == component) return property["value"];
    }
    throw std::runtime_error("no component " + component + " on " + object);
}

// Builds a property in the shape Tiled saves it. The type is just text here and is not checked
// against the value.
json Property(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// A case uses either `change` or `text`. SetUp decides by whether `text` is empty, so a case with
// a null `change` must bring some text, or the empty function would be called and throw.
struct BrokenScene {
    const char* what;
    std::function<void(json&)> change;  // applied to a good scene; null: `text` is the file
    std::vector<std::string> expected;  // parts of the message
    std::string text = {};
};

// Two levels give "[[]]". Building the text directly avoids making a deeply nested json value in
// the test itself.
std::string NestedArrays(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// GoogleTest prints a failing case through this, so the report shows its description and not the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BrokenScene& c) {
    return out << c.what;
}

// Each case with a `change` spoils one thing in a fresh copy of the world scene. Places given by
// index, such as properties[0], depend on the order in the fixture file. Several numbers are
// picked to look harmless once cut short: 4294967297 is 2^32 + 1 and would become 1 in 32 bits,
// 4294967296 would become 0, and 18446744073709551615 read as a signed number would be -1. Each
// must be refused before such a conversion.
const BrokenScene kBrokenScenes[] = {
    {"malformed JSON",
     nullptr,
     {"scenes/broken.tmj", "not valid JSON"},
     R"({"type": "map", "layers": [)"},
    {"a JSON list", nullptr, {"scenes/broken.tmj", "not a Tiled map"}, "[1, 2]"},
    {"not a map", [](json& m) { m["type"] = "tileset"; }, {"scenes/broken.tmj", "not a Tiled map"}},
    {"wrong tile size",
     [](json& m) { m["tilewidth"] = 64; },
     {"scenes/broken.tmj", "tiles must be 128"}},
    {"infinite map", [](json& m) { m["infinite"] = true; }, {"scenes/broken.tmj", "infinite maps"}},
    {"isometric map",
     [](json& m) { m["orientation"] = "isometric"; },
     {"scenes/broken.tmj", "orthogonal"}},
    {"a background colour that is none",
     [](json& m) { m["backgroundcolor"] = "#12345z"; },
     {"scenes/broken.tmj", "backgroundcolor must read #rrggbb or #aarrggbb"}},
    {"embedded tileset",
     [](json& m) {
         // The new entry has no source file, which is what marks a tileset as embedded.
         m["tilesets"][0] = {{"firstgid", 1}, {"name", "inline"}, {"tilecount", 2}};
     },
     {"scenes/broken.tmj", "tilesets must be external"}},
    {"base64 tile data",
     [](json& m) {
         // The data turns from a list into text and the encoding says so; the loader is expected
         // to ask for CSV rather than decode it.
         Layer(m, "Ground")["data"] = "AAAAAQAAAAEAAAAB";
         Layer(m, "Ground")["encoding"] = "base64";
     },
     {"scenes/broken.tmj", "layer 'Ground'", "save tile layers as CSV"}},
    {"tile data of the wrong size",
     [](json& m) { Layer(m, "Ground")["data"].erase(0); },
     {"scenes/broken.tmj", "layer 'Ground'", "does not match the layer's size"}},
    {"tile layer sizes whose product overflows",
     [](json& m) {
         // 65536 × 65536 is 2^32, which wraps to 0 in 32 bits. The data is emptied to match that
         // 0, so a size check done in 32 bits would let the layer through.
         json& ground = Layer(m, "Ground");
         ground["width"] = ground["height"] = 65536;
         ground["data"] = json::array();
     },
     {"scenes/broken.tmj", "layer 'Ground'", "does not match the layer's size"}},
    {"a tile layer of negative size",
     [](json& m) {
         // Two negatives multiply to a positive 160, so a check that compares only the product
         // with the length of the data could accept them.
         Layer(m, "Ground")["width"] = -20;
         Layer(m, "Ground")["height"] = -8;
     },
     {"scenes/broken.tmj", "layer 'Ground'", "does not match the layer's size"}},
    {"a tile number past 32 bits",
     [](json& m) { Layer(m, "Ground")["data"][3] = 4294967297u; },
     {"scenes/broken.tmj", "layer 'Ground'", "tile data must be numbers"}},
    {"a tile in no tileset",
     [](json& m) { Layer(m, "Ground")["data"][3] = 77; },
     {"scenes/broken.tmj", "layer 'Ground'", "tile 77"}},
    {"unknown layer property",
     [](json& m) {
         // Layers take a fixed set of properties. A name outside it must be reported, since a
         // misspelt one would otherwise do nothing without a word.
         Layer(m, "Ground")["properties"].push_back(Property("friction", "float", 1.0));
     },
     {"scenes/broken.tmj", "layer 'Ground'", "unknown layer property 'friction'"}},
    {"a repeating backdrop of no size",
     [](json& m) {
         // The layer is complete apart from its scale: a picture repeated at a width of 0 would
         // never fill the view. The braces around the single Property make a list of one, the form
         // in which Tiled keeps properties.
         m["layers"].push_back({{"type", "imagelayer"},
                                {"name", "Sky"},
                                {"image", "../tiles/blocks.png"},
                                {"repeatx", true},
                                {"properties", {Property("scale", "float", 0.0)}}});
     },
     {"scenes/broken.tmj", "'Sky'", "Backdrop", "scale must be above 0"}},
    {"unknown physics layer of a tile layer",
     [](json& m) { Layer(m, "Dirt")["properties"][0]["value"] = "Mud"; },
     {"scenes/broken.tmj", "'Dirt'", "no physics layer is named 'Mud'"}},
    {"unknown layer of an object",
     [](json& m) { Object(m, "Ball")["properties"][0]["value"] = "Lava"; },
     {"scenes/broken.tmj", "'Ball' (id 2)", "no physics layer is named 'Lava'"}},
    {"unknown component",
     [](json& m) {
         // Counts on Ball's probe being its fourth property. Name and type are changed together so
         // that they still agree and only the component is unknown.
         json& probe = Object(m, "Ball")["properties"][3];
         probe["name"] = probe["propertytype"] = "Prob";
     },
     {"scenes/broken.tmj", "'Ball' (id 2)", "unknown component 'Prob'"}},
    {"unknown field",
     [](json& m) { Members(m, "Ball", "Probe")["labl"] = "x"; },
     {"scenes/broken.tmj", "'Ball' (id 2)", "Probe", "unknown field 'labl'"}},
    {"unknown plain property",
     [](json& m) { Object(m, "Ball")["properties"].push_back(Property("speed", "float", 2.0)); },
     {"scenes/broken.tmj", "'Ball'", "unknown property 'speed'"}},
    {"a number field given text",
     [](json& m) { Members(m, "Ball", "Probe")["speed"] = "fast"; },
     {"scenes/broken.tmj", "'Ball'", "Probe.speed", "expected a number"}},
    {"a text field given a number",
     [](json& m) { Members(m, "Ball", "Probe")["label"] = 5; },
     {"scenes/broken.tmj", "'Ball'", "Probe.label", "expected a text"}},
    {"a flag given text",
     [](json& m) { Members(m, "Ball", "Probe")["logTicks"] = "yes"; },
     {"scenes/broken.tmj", "'Ball'", "Probe.logTicks", "expected true or false"}},
    {"a whole number given a fraction",
     [](json& m) { Members(m, "Ball", "Probe")["count"] = 2.5; },
     {"scenes/broken.tmj", "'Ball'", "Probe.count", "expected a whole number"}},
    {"a whole number past 64 signed bits",
     [](json& m) { Members(m, "Ball", "Probe")["count"] = 18446744073709551615u; },
     {"scenes/broken.tmj", "'Ball'", "Probe.count", "the number is out of range"}},
    {"an object id past an int",
     [](json& m) { Members(m, "Zone", "Probe")["partner"] = 4294967296; },
     {"scenes/broken.tmj", "'Zone'", "Probe.partner", "the object id is out of range"}},
    {"a colour given a word",
     [](json& m) { Members(m, "PingButton", "UiImage")["color"] = "red"; },
     {"scenes/broken.tmj", "'PingButton'", "UiImage.color", "#rrggbb"}},
    {"a layer mask naming no layer",
     [](json& m) { Members(m, "Ball", "Probe")["mask"] = "Ground, Lava"; },
     {"scenes/broken.tmj", "'Ball'", "Probe.mask", "no physics layer is named 'Lava'"}},
    {"a reference by name to nothing",
     [](json& m) { Members(m, "Zone", "Probe")["partner"] = "Nobody"; },
     {"scenes/broken.tmj", "'Zone' (id 3)", "Probe.partner", "no object 'Nobody'"}},
    {"a reference by id to nothing",
     [](json& m) { Members(m, "Zone", "Probe")["partner"] = 999; },
     {"scenes/broken.tmj", "'Zone' (id 3)", "Probe.partner", "no object id 999"}},
    {"a button's target that is not there",
     [](json& m) { Members(m, "PingButton", "UiButton")["target"] = "Nobody"; },
     {"scenes/broken.tmj", "'PingButton'", "UiButton.target", "no object 'Nobody'"}},
    {"a button's handler that is not there",
     [](json& m) { Members(m, "PingButton", "UiButton")["onClick"] = "Probe.Pong"; },
     {"scenes/broken.tmj", "'PingButton'", "UiButton", "no handler Pong"}},
    {"a file name too long for the system",
     [](json& m) { Members(m, "PingButton", "UiImage")["image"] = std::string(300, 'a') + ".png"; },
     {"scenes/broken.tmj", "'PingButton'", "UiImage.image", "does not exist"}},
    {"an enumerated option that is not one of its names",
     [](json& m) { Members(m, "Ball", "Collider")["shape"] = "triangle"; },
     {"scenes/broken.tmj", "'Ball'", "Collider.shape",
      "must be box, circle or capsule, not \"triangle\""}},
    {"an enumerated option given as a number",
     [](json& m) { Members(m, "Ball", "RigidBody")["type"] = 1; },
     {"scenes/broken.tmj", "'Ball'", "RigidBody.type", "must be dynamic, kinematic or static"}},
    {"a collider of negative density",
     [](json& m) { Members(m, "Ball", "Collider")["density"] = -1.0; },
     {"scenes/broken.tmj", "'Ball'", "Collider", "density and friction cannot be negative"}},
    {"an unknown anchor",
     [](json& m) { Object(m, "PingButton")["properties"][3]["value"] = "middle"; },
     {"scenes/broken.tmj", "'PingButton'", "unknown anchor 'middle'"}},
    {"a missing template file",
     [](json& m) { Object(m, "CrateA")["template"] = "../templates/nothing.tx"; },
     {"scenes/broken.tmj", "'CrateA'", "templates/nothing.tx", "cannot be opened"}},
    {"a template field naming a missing file",
     [](json& m) { Members(m, "Ball", "Probe")["spawn"] = "../templates/nothing.tx"; },
     {"scenes/broken.tmj", "'Ball'", "Probe.spawn", "templates/nothing.tx", "cannot be opened"}},
    {"a template that contains itself",
     [](json& m) { Object(m, "CrateA")["template"] = "../templates/loop.tx"; },
     {"templates/loop", "nest too deeply"}},
    {"a children file that is not there",
     [](json& m) {
         // The name is resolved from the folder of the file that holds it, so the message must
         // speak of scenes/gone.tmj.
         Object(m, "Ghost")["properties"].push_back(Property("children", "file", "gone.tmj"));
     },
     {"scenes/broken.tmj", "'Ghost'", "scenes/gone.tmj", "cannot be opened"}},
    {"a parent that is not there",
     [](json& m) {
         // Ghost is an ordinary object of the scene, so the search for its parent covers the scene
         // and must fail there, not leave Ghost without a parent.
         Object(m, "Ghost")["properties"].push_back(Property("parent", "string", "Nobody"));
     },
     {"scenes/broken.tmj", "'Ghost'", "parent 'Nobody'"}},
    {"a polygon object",
     [](json& m) { Object(m, "Ghost")["polygon"] = json::array(); },
     {"scenes/broken.tmj", "'Ghost'", "polygon objects are not supported"}},
    // Tiled's own fields given a value of the wrong kind.
    {"an object's shown flag given a number",
     [](json& m) { Object(m, "Ghost")["visible"] = 1; },
     {"scenes/broken.tmj", "'Ghost'", "a value has the wrong type"}},
    {"an object's id given text",
     [](json& m) { Object(m, "Ghost")["id"] = "seven"; },
     {"scenes/broken.tmj", "'Ghost'", "id must be a whole number", "got a string"}},
    {"a tile object's tile given text",
     [](json& m) { Object(m, "Ghost")["gid"] = "grass"; },
     {"scenes/broken.tmj", "'Ghost'", "gid must be a tile number", "got a string"}},
    {"a property's type given a number",
     [](json& m) { Object(m, "Ball")["properties"][0]["type"] = 5; },
     {"scenes/broken.tmj", "'Ball'", "a value has the wrong type"}},
    {"a layer's opacity given text",
     [](json& m) { Layer(m, "Ground")["opacity"] = "half"; },
     {"scenes/broken.tmj", "layer 'Ground'", "opacity must be a number", "got a string"}},
    {"a layer property given the wrong kind",
     [](json& m) { Layer(m, "Interface")["properties"][0]["value"] = "yes"; },
     {"scenes/broken.tmj", "layer 'Interface'", "a value has the wrong type"}},
    {"a map's width given text",
     [](json& m) { m["width"] = "wide"; },
     {"scenes/broken.tmj", "width must be a whole number", "got a string"}},
    {"a tileset's first tile given text",
     [](json& m) { m["tilesets"][0]["firstgid"] = "one"; },
     {"scenes/broken.tmj", "firstgid must be a whole number", "got a string"}},
    // Members that are missing, and numbers past what the game's ints and floats hold.
    {"a parent property with no value",
     [](json& m) {
         // Written out by hand because Property() cannot leave the value away.
         Object(m, "Ghost")["properties"].push_back({{"name", "parent"}, {"type", "string"}});
     },
     {"scenes/broken.tmj", "'Ghost'", "property 'parent' has no value"}},
    {"a map width of 1e30",
     [](json& m) { m["width"] = 1e30; },
     {"scenes/broken.tmj", "width must be a whole number", "got 1e+30"}},
    {"a map height past an int",
     [](json& m) { m["height"] = 3000000000u; },
     {"scenes/broken.tmj", "height must be a whole number", "got 3000000000"}},
    {"a tile width of 1e30",
     [](json& m) { m["tilewidth"] = 1e30; },
     {"scenes/broken.tmj", "tilewidth must be a whole number"}},
    {"a tile layer width of 1e30",
     [](json& m) { Layer(m, "Ground")["width"] = 1e30; },
     {"scenes/broken.tmj", "layer 'Ground'", "width must be a whole number"}},
    {"a tile layer height of minus 1e30",
     [](json& m) { Layer(m, "Ground")["height"] = -1e30; },
     {"scenes/broken.tmj", "layer 'Ground'", "height must be a whole number"}},
    {"a tileset's first tile of 1e30",
     [](json& m) { m["tilesets"][0]["firstgid"] = 1e30; },
     {"scenes/broken.tmj", "firstgid must be a whole number"}},
    {"an object id of 1e30",
     [](json& m) { Object(m, "Ghost")["id"] = 1e30; },
     {"scenes/broken.tmj", "'Ghost'", "id must be a whole number"}},
    {"a tile object's tile of 1e30",
     [](json& m) { Object(m, "Ghost")["gid"] = 1e30; },
     {"scenes/broken.tmj", "'Ghost'", "gid must be a tile number of 32 bits"}},
    {"an object's x of 1e300",
     [](json& m) { Object(m, "Ghost")["x"] = 1e300; },
     {"scenes/broken.tmj", "'Ghost'", "x must be a number of float range"}},
    {"a layer offset of 1e300",
     [](json& m) { Layer(m, "Ground")["offsetx"] = 1e300; },
     {"scenes/broken.tmj", "layer 'Ground'", "offsetx must be a number of float range"}},
    {"a number field of 1e300",
     [](json& m) { Members(m, "Ball", "Probe")["speed"] = 1e300; },
     {"scenes/broken.tmj", "'Ball'", "Probe.speed", "the number is out of range"}},
    // Nesting that copying a value would follow down the stack.
    {"a hundred thousand nested arrays",
     nullptr,
     {"scenes/broken.tmj", "nests deeper than 64 levels"},
     R"({"type": "map", "layers": [], "deep": )" + NestedArrays(100000) + "}"},
    {"a component member nested past the limit",
     [](json& m) { Members(m, "Ball", "Probe")["label"] = json::parse(NestedArrays(60)); },
     {"scenes/broken.tmj", "nests deeper than 64 levels"}},
};

// Runs two tests on every case, one loading the broken scene from outside and one from a component
// in mid-frame. Both start from a good scene that is already running, so they can check that it
// survives.
class SceneFileError : public ::testing::TestWithParam<BrokenScene> {
  protected:
    void SetUp() override {
        // Works on a copy, since the cases write into the scenes folder. The broken file sits
        // beside the real scenes, so its relative paths to tiles and templates still lead
        // somewhere and only the intended fault remains.
        folder.CopyFixtures(test::FixtureDir());
        const BrokenScene& c = GetParam();
        // Text is written as it stands, because some of these cases are not valid JSON and could
        // not pass through a json value.
        if (!c.text.empty()) {
            folder.Write("scenes/broken.tmj", c.text);
        } else {
            // Read anew for each test, so that no case builds on the change of another.
            json scene = folder.ReadJson("scenes/world.tmj");
            c.change(scene);
            folder.Write("scenes/broken.tmj", scene.dump(1));
        }
        harness = std::make_unique<EngineHarness>(folder.path());
        // An entry added after the engine was built is enough: the engine looks the number up in
        // this catalogue when it is asked to load.
        harness->catalog.files[kBroken] = folder.path() / "scenes" / "broken.tmj";
        // The scene that has to carry on. Its load must succeed, or the checks on the previous
        // scene would mean nothing.
        ASSERT_TRUE(harness->Load(test::kNext)) << harness->engine->lastLoadError();
        // Drops what loading the good scene wrote, such as its probe waking, so that the journal
        // can be expected to stay empty from here.
        harness->journal.clear();
    }
    void ExpectMessage(const std::string& message) {
        // The parts may stand anywhere in the message and in any order, but each of them must be
        // there.
        for (const std::string& part : GetParam().expected) EXPECT_THAT(message, HasSubstr(part));
        // A line break would mean several faults run together, or a parser's own report passed on
        // whole.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    void ExpectThePreviousSceneRunsOn() {
        EngineHarness& h = *harness;
        EXPECT_EQ(h.engine->sceneNumber(), test::kNext);
        // Nothing of the broken scene was created, shown, hidden or destroyed.
        EXPECT_THAT(h.journal, IsEmpty());
        // Compared with the count so far and not with a fixed number, since the two tests arrive
        // here after a different number of frames. Two more frames must give exactly two more
        // updates: fewer would mean a stalled scene, a count starting over a rebuilt one.
        const int before = h.ProbeOf("Next").frameTicks;
        h.Frames(2);
        EXPECT_EQ(h.ProbeOf("Next").frameTicks, before + 2);
    }

    // Declared before the harness and so destroyed after it: the files stay in place for as long
    // as the engine exists.
    test::TempFolder folder;
    std::unique_ptr<EngineHarness> harness;
};

TEST_P(SceneFileError, IsReportedWhereItIsAndTheSceneNeverRuns) {
    EngineHarness& h = *harness;
    // A direct load reports failure by its return value as well as by the message, and the scene
    // in place must be left alone.
    EXPECT_FALSE(h.Load(kBroken));
    const std::string message = h.engine->lastLoadError();
    EXPECT_THAT(message, HasSubstr("scene 9 cannot be loaded: "));
    ExpectMessage(message);
    // The log must hold the very text that lastLoadError gives, so that a reader of either sees
    // the same file, object and field.
    EXPECT_TRUE(h.log.Contains(engine::LogLevel::Error, message));
    ExpectThePreviousSceneRunsOn();
}

TEST_P(SceneFileError, AskedForByAComponentLeavesItsSceneRunning) {
    EngineHarness& h = *harness;
    // Update raises frameTicks before it calls the hook, so the first frame sees 1 and asks once.
    // Without the condition, the frames run by the later check would ask for the broken scene
    // again.
    h.ProbeOf("Next").onUpdate = [](test::Probe& p) {
        if (p.frameTicks == 1) p.scene().LoadScene(kBroken);
    };
    // One frame covers both the request and the attempt to load: the error is read straight
    // afterwards.
    h.Frames(1);
    ExpectMessage(h.engine->lastLoadError());
    ExpectThePreviousSceneRunsOn();
}

// The case names are made from `what`, and GoogleTest requires them to differ, so no two cases may
// share a description.
INSTANTIATE_TEST_SUITE_P(Faults, SceneFileError, ::testing::ValuesIn(kBrokenScenes),
                         test::CaseName<&BrokenScene::what>{});

// A template a scene names is checked once and remembered; one that failed its check
// must fail it again, or the scene would load the second time and its copies fail later.
TEST(SceneFileTemplate, ThatFailsItsCheckFailsEveryLoadOfTheScene) {
    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    json spark = folder.ReadJson("templates/spark.tx");
    // Puts the unknown member into the template's first property, leaving the scene file itself
    // without a fault.
    spark["object"]["properties"][0]["value"]["labl"] = "x";
    folder.Write("templates/bad_spark.tx", spark.dump(1));
    json scene = folder.ReadJson("scenes/world.tmj");
    // The template is only named in a field and not placed in the scene, so the fault has to be
    // found while loading and not when Ball first spawns a copy.
    Members(scene, "Ball", "Probe")["spawn"] = "../templates/bad_spark.tx";
    folder.Write("scenes/broken.tmj", scene.dump(1));
    // One harness serves both attempts. A new one for the second would start with an empty asset
    // library and could not show what is remembered.
    EngineHarness h(folder.path());
    h.catalog.files[kBroken] = folder.path() / "scenes" / "broken.tmj";
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(h.Load(kBroken)) << "attempt " << attempt;
        // The second message must name the real cause again, not merely say that the template
        // failed earlier.
        EXPECT_THAT(h.engine->lastLoadError(), HasSubstr("unknown field 'labl'"));
    }
}

// Templates are told apart by their files: a blueprint made where a checked one lay before
// (as a freed template's memory is given to the next) is a template of its own, and is
// checked; one that fails is reported however often it is named.
TEST(SceneFileTemplate, IsKnownByItsFileNotByWhereItsBlueprintLies) {
    EngineHarness h;
    engine::SceneBuilder builder(h.factory, h.assets, h.layers);
    std::optional<engine::ObjectBlueprint> slot;
    slot.emplace().name = "Fine";
    const engine::ObjectBlueprint* first = &*slot;
    builder.CheckTemplate("fine.tx", *slot);
    slot.reset();
    slot.emplace().name = "Broken";
    slot->components.push_back({"NoSuchComponent", nlohmann::json::object(), {}, nullptr, {}});
    ASSERT_EQ(&*slot, first) << "the second blueprint must lie where the first did";
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_THROW(builder.CheckTemplate("broken.tx", *slot), engine::LoadError)
            << "attempt " << attempt;
    }
    EXPECT_NO_THROW(builder.CheckTemplate("fine.tx", *slot)) << "a file checked once stays so";
}

// A children map's size is only its pivot: a huge one is far away, not a fault.
TEST(SceneFileChildren, AHugeChildrenMapStillLoads) {
    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    json children = folder.ReadJson("templates/crate_children.tmj");
    children["width"] = 100000000;  // times 128 pixels is past the largest int
    // Written into the scenes folder, so that Ghost can name it without a path.
    folder.Write("scenes/huge_children.tmj", children.dump(1));
    json scene = folder.ReadJson("scenes/world.tmj");
    // Ghost is a plain object and not a template copy, so this also shows that a children map can
    // hang from an object placed directly in a scene.
    Object(scene, "Ghost")["properties"].push_back(
        Property("children", "file", "huge_children.tmj"));
    folder.Write("scenes/world.tmj", scene.dump(1));
    EngineHarness h(folder.path());
    ASSERT_TRUE(h.Load(test::kWorld)) << h.engine->lastLoadError();
    EXPECT_EQ(h.Object("Ghost").children().size(), 2u);  // Lid (holding Knob) and Hinge
}

// Twelve small templates, each holding four copies of the next, would build 4^11 objects:
// the scene is refused at the object that passes the limit, whatever the templates' depth.
TEST(SceneFileChildren, TemplatesThatMultiplyAreRefusedAtTheObjectCountLimit) {
    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    // Twelve levels are few enough to stay clear of the nesting limit that the self-containing
    // template runs into, so only the object count can stop the load.
    constexpr int kLevels = 12;
    // Each level becomes a pair of files: a template, and the children map it points to, which
    // places copies of the next level's template. Below tree0, a tree cut off at level 7 would
    // hold 21844 copies and still fit under 50000; level 8 alone adds 65536.
    for (int level = 0; level < kLevels; ++level) {
        const std::string name = "tree" + std::to_string(level);
        // Borrows a valid children map for its size and layer settings, then replaces its objects.
        json children = folder.ReadJson("templates/crate_children.tmj");
        json& objects = children["layers"][0]["objects"];
        objects = json::array();
        // The last level gets no copies, as there is no tree12.tx to name. Its empty map ends the
        // chain.
        for (int copy = 1; copy <= 4 && level + 1 < kLevels; ++copy) {
            objects.push_back({{"id", copy},
                               {"name", "Copy" + std::to_string(copy)},
                               {"template", "tree" + std::to_string(level + 1) + ".tx"},
                               {"x", 0},
                               {"y", 0}});
        }
        // Both files of a level go into the templates folder, so they can refer to each other by
        // bare file name.
        folder.Write("templates/" + name + "_children.tmj", children.dump());
        json tree = {{"type", "template"},
                     {"object",
                      {{"name", name},
                       {"properties", {Property("children", "file", name + "_children.tmj")}}}}};
        folder.Write("templates/" + name + ".tx", tree.dump());
    }
    json scene = folder.ReadJson("scenes/world.tmj");
    // A single placed object is enough to set off the whole tree.
    Object(scene, "CrateA")["template"] = "../templates/tree0.tx";
    folder.Write("scenes/broken.tmj", scene.dump(1));
    EngineHarness h(folder.path());
    h.catalog.files[kBroken] = folder.path() / "scenes" / "broken.tmj";
    EXPECT_FALSE(h.Load(kBroken));
    // The message must name a template of the tree and one of its copies. Which level it is stays
    // open, as that depends on the order in which the objects are built.
    EXPECT_THAT(h.engine->lastLoadError(),
                AllOf(HasSubstr("templates/tree"), HasSubstr("object 'Copy"),
                      HasSubstr("more than 50000 objects")));
}

// The control for all the tests above: copying the fixtures alone breaks nothing, so a refused
// scene owes its failure to the change made to it.
TEST(SceneFileCopy, TheUnchangedCopyLoads) {
    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    EngineHarness h(folder.path());
    EXPECT_TRUE(h.Load(test::kWorld)) << h.engine->lastLoadError();
}

}  // namespace

// Every file a scene is read from goes through the checks of a save file: a FIFO in its
// place is refused at once (it would hang the load for ever), a link to a device before it
// fills the memory.
struct NotAFileCase {
    const char* name;
    int scene;
    const char* file;  // below the assets folder
    bool fifo;         // else a link to /dev/zero
};

const NotAFileCase kNotFiles[] = {
    {"SceneAsFifo", test::kWorld, "scenes/world.tmj", true},
    {"SceneAsDevZero", test::kWorld, "scenes/world.tmj", false},
    {"TemplateAsFifo", test::kWorld, "templates/crate.tx", true},
    {"TilesetAsDevZero", test::kWorld, "tiles/blocks.tsj", false},
    {"AnimationAsFifo", test::kAnimation, "anim/hero.anim.json", true},
};

class SceneFileNotAFile : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(SceneFileNotAFile, IsALoadErrorNamingIt) {
    test::TempFolder folder;
    folder.CopyFixtures(test::FixtureDir());
    const std::filesystem::path file = folder / GetParam().file;
    std::filesystem::remove(file);
    if (GetParam().fifo) {
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
        std::filesystem::create_symlink("/dev/zero", file);
    }
    EngineHarness h(folder.path());
    EXPECT_FALSE(h.Load(GetParam().scene));
    EXPECT_THAT(h.engine->lastLoadError(),
                AllOf(HasSubstr(GetParam().file), HasSubstr("it is not a regular file")));
}

INSTANTIATE_TEST_SUITE_P(Files, SceneFileNotAFile, ::testing::ValuesIn(kNotFiles),
                         test::CaseName{});
