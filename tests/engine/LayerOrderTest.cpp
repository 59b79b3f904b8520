// The folders of the engine, and those of the game, form one order: a file includes its
// own folder and folders below it, never one beside it or above it, and names no class of
// a folder beside or above it, not even in a forward declaration. Files at a tree's root
// (the game's wiring) sit above every folder: they may include any, and no folder may
// include them. The order is written here, once, in docs/engine.md, and in the layer
// targets of engine/CMakeLists.txt and game/CMakeLists.txt, which give each folder only
// the include paths of the folders below it; a new folder joins the table or fails this
// test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

struct Tree {
    const char* name;  // "engine" or "game"; also its namespace
    std::map<std::string, int> levels;
};

// Lowest first. Folders of one level never include each other.
const Tree kEngine{"engine",
                   {{"core", 0},
                    {"input", 1},
                    {"device", 1},
                    {"audio", 1},
                    {"store", 1},
                    {"scene", 2},
                    {"physics", 3},
                    {"tiled", 4},
                    {"render", 5},
                    {"ui", 5},
                    {"anim", 6},
                    {"runtime", 7}}};

const Tree kGame{"game",
                 {{"state", 0},
                  {"sound", 1},
                  {"platform", 1},
                  {"controls", 1},
                  {"levels", 1},
                  {"player", 2},
                  {"pickups", 3},
                  {"actors", 3},
                  {"elements", 3},
                  {"services", 3},
                  {"ads", 4},
                  {"menus", 5},
                  {"shop", 6}}};

// What one file says of other files: an include, or a class it names by a forward
// declaration.
struct Reference {
    int line;
    std::string tree;    // the included file's tree, or the declared class's namespace
    std::string folder;  // its first folder below the tree ("" for the tree's root)
    std::string what;    // how the fault names it
};

// Folder and file of a source below `root`; the folder is "" for a file at the root.
std::string FolderOf(const fs::path& relative) {
    return relative.begin() == std::prev(relative.end()) ? "" : relative.begin()->string();
}

std::vector<fs::path> Sources(const fs::path& root) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".hpp" || path.extension() == ".cpp") found.push_back(path);
    }
    return found;
}

// Each class or struct a header of the tree defines at namespace level, by its folder.
std::map<std::string, std::string> DefiningFolders(const fs::path& root) {
    static const std::regex kDefinition(R"re(^(class|struct)\s+(\w+)(\s+final)?\s*[:{])re");
    std::map<std::string, std::string> folders;
    for (const fs::path& path : Sources(root)) {
        if (path.extension() != ".hpp") continue;
        std::ifstream in(path);
        for (std::string text; std::getline(in, text);) {
            std::smatch match;
            if (std::regex_search(text, match, kDefinition))
                folders.emplace(match[2].str(), FolderOf(fs::relative(path, root)));
        }
    }
    return folders;
}

std::vector<Reference> ReferencesOf(const fs::path& file,
                                    const std::map<std::string, std::string>& definedIn,
                                    const std::string& treeName) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([a-z]+)/(([a-z]+)/)?[^"]*")re");
    static const std::regex kNamespace(R"re(^namespace\s+(\w+)\s*\{)re");
    static const std::regex kDeclaration(R"re(^(class|struct)\s+(\w+);)re");
    std::vector<Reference> found;
    std::ifstream in(file);
    std::string text;
    std::string space;  // the namespace of ours ("engine" or "game") the line stands in
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, kInclude)) {
            found.push_back({line, match[1].str(), match[3].str(), "include"});
        } else if (std::regex_search(text, match, kNamespace)) {
            if (match[1] == "engine" || match[1] == "game") space = match[1].str();
        } else if (std::regex_search(text, match, kDeclaration)) {
            const std::string name = match[2].str();
            const auto defined = definedIn.find(name);
            if (space != treeName) {
                found.push_back({line, space, "?", "class " + name});
            } else if (defined != definedIn.end()) {
                found.push_back({line, space, defined->second, "class " + name});
            }
        }
    }
    return found;
}

// What is wrong with one reference of a file in `folder` of `tree`, or "".
std::string Fault(const Tree& tree, const std::string& folder, const Reference& reference) {
    const std::string tree_name = tree.name;
    if (tree_name == "engine" && reference.tree != "engine" && !reference.tree.empty())
        return "the engine names nothing outside engine/";
    if (reference.tree != tree_name || reference.folder == folder || folder.empty()) return "";
    if (reference.folder.empty())
        return "no folder includes a file at " + tree_name + "/'s root, which sits above them all";
    const auto from = tree.levels.find(folder);
    const auto to = tree.levels.find(reference.folder);
    if (from == tree.levels.end()) return "folder '" + folder + "' has no level in the table";
    if (to == tree.levels.end())
        return "folder '" + reference.folder + "' has no level in the table";
    if (to->second < from->second) return "";
    return folder + " (level " + std::to_string(from->second) + ") may not name " +
           reference.folder + " (level " + std::to_string(to->second) + ")";
}

// Every fault of the tree whose files lie in `root` (its folder named as the tree).
std::vector<std::string> WrongWayReferences(const Tree& tree, const fs::path& root,
                                            int& filesRead) {
    std::vector<std::string> faults;
    const auto definedIn = DefiningFolders(root);
    for (const fs::path& path : Sources(root)) {
        ++filesRead;
        const fs::path relative = fs::relative(path, root);
        const std::string folder = FolderOf(relative);
        for (const Reference& reference : ReferencesOf(path, definedIn, tree.name)) {
            const std::string fault = Fault(tree, folder, reference);
            if (!fault.empty()) {
                faults.push_back(std::string(tree.name) + "/" + relative.string() + ":" +
                                 std::to_string(reference.line) + ": " + reference.what + ": " +
                                 fault);
            }
        }
    }
    return faults;
}

std::string Report(const std::vector<std::string>& faults) {
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    return report;
}

class LayerOrder : public testing::TestWithParam<const Tree*> {};

TEST_P(LayerOrder, EveryReferencePointsDownward) {
    int filesRead = 0;
    const Tree& tree = *GetParam();
    const auto faults =
        WrongWayReferences(tree, fs::path(LEAPLING_SOURCE_DIR) / tree.name, filesRead);
    EXPECT_GT(filesRead, 20) << "the sources were not found";
    EXPECT_TRUE(faults.empty()) << "references against the order (tests/engine/LayerOrderTest.cpp):"
                                << Report(faults);
}

// The compiler holds the same order: the tree's layer targets list each folder with the
// level it has here.
TEST_P(LayerOrder, TheLayerTargetsFollowTheSameTable) {
    const Tree& tree = *GetParam();
    std::ifstream in(fs::path(LEAPLING_SOURCE_DIR) / tree.name / "CMakeLists.txt");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    static const std::regex kLayer(R"re(\b([a-z]+):([0-9]+)\b)re");
    std::map<std::string, int> listed;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kLayer);
         it != std::sregex_iterator(); ++it) {
        listed[(*it)[1].str()] = std::stoi((*it)[2].str());
    }
    EXPECT_EQ(listed, tree.levels) << tree.name << "/CMakeLists.txt";
}

INSTANTIATE_TEST_SUITE_P(Trees, LayerOrder, testing::Values(&kEngine, &kGame),
                         [](const auto& info) { return std::string(info.param->name); });

// The check itself: a wrong-way include is found, a downward one is not.
TEST(LayerOrderCheck, TellsAWrongWayIncludeFromADownwardOne) {
    EXPECT_EQ(Fault(kEngine, "physics", {1, "engine", "scene", ""}), "");
    EXPECT_EQ(Fault(kEngine, "scene", {1, "engine", "scene", ""}), "");
    EXPECT_NE(Fault(kEngine, "scene", {1, "engine", "physics", ""}), "");
    EXPECT_NE(Fault(kEngine, "render", {1, "engine", "ui", ""}), "");
    EXPECT_NE(Fault(kEngine, "core", {1, "game", "state", ""}), "");
    EXPECT_NE(Fault(kEngine, "nowhere", {1, "engine", "core", ""}), "");
    EXPECT_NE(Fault(kGame, "state", {1, "game", "sound", ""}), "");
    EXPECT_EQ(Fault(kGame, "", {1, "game", "shop", ""}), "") << "the root sits above all";
}

// Each loophole planted in a small tree of its own: the check must find it.
struct Planted {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // path below the tree, text
    const char* expected;                                    // part of the one fault
    const Tree* tree = &kGame;
};

const Planted kPlanted[] = {
    {"RootFileReachedFromAFolder",
     {{"Wiring.hpp", "#pragma once\n#include \"game/ads/Ad.hpp\"\n"},
      {"ads/Ad.hpp", "#pragma once\nnamespace game {\nclass Ad {};\n}\n"},
      {"services/Service.hpp", "#pragma once\n#include \"game/Wiring.hpp\"\n"}},
     "services/Service.hpp:2: include: no folder includes a file at game/'s root"},
    {"TwoFolderCircle",
     {{"ads/Slot.cpp", "#include \"game/menus/Transition.hpp\"\n"},
      {"menus/Transition.hpp", "#pragma once\n"},
      {"menus/Carrier.hpp", "#pragma once\n#include \"game/ads/Slot.hpp\"\n"},
      {"ads/Slot.hpp", "#pragma once\n"}},
     "ads/Slot.cpp:1: include: ads (level 4) may not name menus (level 5)"},
    {"ForwardDeclarationOfAHigherClass",
     {{"state/Run.hpp", "#pragma once\nnamespace game {\nclass ShopManager;\n}\n"},
      {"shop/ShopManager.hpp", "#pragma once\nnamespace game {\nclass ShopManager {};\n}\n"}},
     "state/Run.hpp:3: class ShopManager: state (level 0) may not name shop (level 6)"},
    {"ForwardDeclarationOfAClassBeside",
     {{"sound/Mixer.hpp", "#pragma once\nnamespace game {\nstruct Joystick;\n}\n"},
      {"controls/Joystick.hpp", "#pragma once\nnamespace game {\nstruct Joystick : Base {};\n}\n"}},
     "sound/Mixer.hpp:3: class Joystick: sound (level 1) may not name controls (level 1)"},
    // No exception is left: a scene that names a physics class, as its trigger calls and
    // its world once did, is a fault like any other.
    {"SceneNamingAPhysicsClass",
     {{"scene/Component.hpp", "#pragma once\nnamespace engine {\nclass Collider;\n}\n"},
      {"physics/Collider.hpp", "#pragma once\nnamespace engine {\nclass Collider {};\n}\n"}},
     "scene/Component.hpp:3: class Collider: scene (level 2) may not name physics (level 3)",
     &kEngine},
    {"SceneNamingAFileReaderStruct",
     {{"scene/Schema.hpp", "#pragma once\nnamespace engine {\nstruct Tileset;\n}\n"},
      {"tiled/Tileset.hpp", "#pragma once\nnamespace engine {\nstruct Tileset {\n};\n}\n"}},
     "scene/Schema.hpp:3: class Tileset: scene (level 2) may not name tiled (level 4)",
     &kEngine},
};

class PlantedLoophole : public testing::TestWithParam<Planted> {};

TEST_P(PlantedLoophole, IsFound) {
    const test::TempFolder temp;
    const Tree& tree = *GetParam().tree;
    const fs::path root = temp / tree.name;
    for (const auto& [file, text] : GetParam().files) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    int filesRead = 0;
    const auto faults = WrongWayReferences(tree, root, filesRead);
    ASSERT_EQ(faults.size(), 1u) << Report(faults);
    EXPECT_NE(faults[0].find(GetParam().expected), std::string::npos) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(Loopholes, PlantedLoophole, testing::ValuesIn(kPlanted),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
