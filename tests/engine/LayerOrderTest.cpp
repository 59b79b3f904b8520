// The folders of the engine, and those of the game, form one order: a file includes its
// own folder and folders below it, never one beside it or above it. The order is written
// here, once, and in docs/engine.md; a new folder joins the table or fails this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Tree {
    const char* name;  // "engine" or "game"
    std::map<std::string, int> levels;
    // Includes allowed against the order, each as "from->to", until it is mended.
    std::vector<std::string> knownExceptions;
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
                    {"runtime", 7}},
                   {}};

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
                  {"shop", 6}},
                 // The ad slot's ad way closes the screen with the menus' transition.
                 {"ads->menus"}};

struct Include {
    fs::path file;
    int line;
    std::string tree;    // the included file's tree: "engine", "game", "app", …
    std::string folder;  // its first folder below the tree, or "" for the tree's root
};

std::vector<Include> IncludesOf(const fs::path& file) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([a-z]+)/(([a-z]+)/)?[^"]*")re");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (std::regex_search(text, match, kInclude))
            found.push_back({file, line, match[1].str(), match[3].str()});
    }
    return found;
}

// What is wrong with one include of a file in `folder` of `tree`, or "".
std::string Fault(const Tree& tree, const std::string& folder, const Include& include) {
    if (tree.name == std::string("engine") && include.tree != "engine")
        return "the engine includes nothing outside engine/";
    if (include.tree != tree.name || include.folder.empty() || include.folder == folder) return "";
    const auto from = tree.levels.find(folder);
    const auto to = tree.levels.find(include.folder);
    if (from == tree.levels.end()) return "folder '" + folder + "' has no level in the table";
    if (to == tree.levels.end()) return "folder '" + include.folder + "' has no level in the table";
    if (to->second < from->second) return "";
    for (const std::string& allowed : tree.knownExceptions) {
        if (allowed == folder + "->" + include.folder) return "";
    }
    return folder + " (level " + std::to_string(from->second) + ") may not include " +
           include.folder + " (level " + std::to_string(to->second) + ")";
}

std::vector<std::string> WrongWayIncludes(const Tree& tree, int& filesRead) {
    std::vector<std::string> faults;
    const fs::path root = fs::path(LEAPLING_SOURCE_DIR) / tree.name;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path path = entry.path();
        if (path.extension() != ".hpp" && path.extension() != ".cpp") continue;
        ++filesRead;
        const fs::path relative = fs::relative(path, root);
        // Files at the tree's root (the game's wiring) sit above every folder.
        if (relative.begin() == std::prev(relative.end())) continue;
        const std::string folder = relative.begin()->string();
        for (const Include& include : IncludesOf(path)) {
            const std::string fault = Fault(tree, folder, include);
            if (!fault.empty()) {
                faults.push_back(std::string(tree.name) + "/" + relative.string() + ":" +
                                 std::to_string(include.line) + ": " + fault);
            }
        }
    }
    return faults;
}

class LayerOrder : public testing::TestWithParam<const Tree*> {};

TEST_P(LayerOrder, EveryIncludePointsDownward) {
    int filesRead = 0;
    const std::vector<std::string> faults = WrongWayIncludes(*GetParam(), filesRead);
    EXPECT_GT(filesRead, 20) << "the sources were not found";
    std::string report;
    for (const std::string& fault : faults) report += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << "includes against the order (tests/engine/LayerOrderTest.cpp):"
                                << report;
}

INSTANTIATE_TEST_SUITE_P(Trees, LayerOrder, testing::Values(&kEngine, &kGame),
                         [](const auto& info) { return std::string(info.param->name); });

// The check itself: a wrong-way include is found, a downward one is not.
TEST(LayerOrderCheck, TellsAWrongWayIncludeFromADownwardOne) {
    EXPECT_EQ(Fault(kEngine, "physics", {"f", 1, "engine", "scene"}), "");
    EXPECT_EQ(Fault(kEngine, "scene", {"f", 1, "engine", "scene"}), "");
    EXPECT_NE(Fault(kEngine, "scene", {"f", 1, "engine", "physics"}), "");
    EXPECT_NE(Fault(kEngine, "render", {"f", 1, "engine", "ui"}), "");
    EXPECT_NE(Fault(kEngine, "core", {"f", 1, "game", "state"}), "");
    EXPECT_NE(Fault(kEngine, "nowhere", {"f", 1, "engine", "core"}), "");
    EXPECT_NE(Fault(kGame, "state", {"f", 1, "game", "sound"}), "");
    EXPECT_EQ(Fault(kGame, "ads", {"f", 1, "game", "menus"}), "");
}

}  // namespace
