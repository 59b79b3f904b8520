// The asset caches know a file by one text however it is written, and references resolve
// against the folder of the file that makes them, as the standard library's lexical rules
// would have them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tiled/AssetLibrary.hpp"

namespace {

using engine::AssetLibrary;

TEST(AssetPath, KeyIsTheLexicallyNormalText) {
    for (const char* path : {"a/b.tmj", "/a/b.tmj", "/", "", ".", "..", "./a", "a/./b", "a/../b",
                             "a//b", "a/b/", "/a/..", "...", "a/.b", "a/..b", ".hidden", "//a"}) {
        EXPECT_EQ(AssetLibrary::Key(path), std::filesystem::path(path).lexically_normal().string())
            << "for '" << path << "'";
    }
}

// Every text of up to seven of 'a', '.' and '/': every way parts, dots and separators meet.
TEST(AssetPath, KeyAgreesWithTheLibraryOnEveryShortText) {
    std::vector<std::string> texts{""};
    for (std::size_t from = 0; from < texts.size() && texts[from].size() < 7; ++from) {
        for (const char letter : {'a', '.', '/'}) texts.push_back(texts[from] + letter);
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(AssetLibrary::Key(text), std::filesystem::path(text).lexically_normal().string())
            << "for '" << text << "'";
    }
}

TEST(AssetPath, ResolveJoinsTheReferenceToTheFilesFolder) {
    const std::pair<const char*, const char*> cases[] = {{"a/b.tmj", "c.tx"},
                                                         {"a/b.tmj", "../c.tx"},
                                                         {"a/b.tmj", "./d/c.tx"},
                                                         {"b.tmj", "c.tx"},
                                                         {"/b.tmj", "c.tx"},
                                                         {"a/", "c.tx"},
                                                         {"a//b.tmj", "c.tx"},
                                                         {"a/b.tmj", ""},
                                                         {"b.tmj", ""},
                                                         {"a/b.tmj", "/x/c.tx"},
                                                         {"a/b.tmj", "/x/../c.tx"},
                                                         {"a/..", "c.tx"},
                                                         {"a/b.tmj", "../../c.tx"},
                                                         {"a/b/c.tmj", "../../d.tx"},
                                                         {"a/b/c.tmj", "../../../d.tx"},
                                                         {"a/./c.tmj", "../d.tx"},
                                                         {"a/../c.tmj", "../d.tx"},
                                                         {"/c.tmj", "../d.tx"},
                                                         {"/a/c.tmj", "../../d.tx"},
                                                         {"a//b/c.tmj", "../d.tx"},
                                                         {"../a/c.tmj", "../../d.tx"},
                                                         {"a/b/c.tmj", "../"},
                                                         {"a/b/c.tmj", ".."},
                                                         {"a/b/c.tmj", "../x/../d.tx"},
                                                         {"a/b/c.tmj", "..//d.tx"}};
    for (const auto& [file, reference] : cases) {
        const std::filesystem::path from(file);
        const std::filesystem::path ref(reference);
        const auto expected = ref.is_absolute() ? ref.lexically_normal()
                                                : (from.parent_path() / ref).lexically_normal();
        EXPECT_EQ(AssetLibrary::Resolve(from, reference), expected)
            << "for '" << reference << "' from '" << file << "'";
    }
}

TEST(AssetPath, DisplayIsRelativeToTheAssetsFolderInsideIt) {
    const auto root = std::filesystem::temp_directory_path();
    const AssetLibrary assets(root);
    const auto canonical = std::filesystem::weakly_canonical(root);
    EXPECT_EQ(assets.Display(canonical / "scenes" / "a.tmj"), "scenes/a.tmj");
    EXPECT_EQ(assets.Display(canonical / "scenes" / ".." / "b.tx"), "b.tx");
    EXPECT_EQ(assets.Display("/elsewhere/c.tx"), "/elsewhere/c.tx");
    EXPECT_EQ(assets.Display(canonical.string() + "x/c.tx"), canonical.string() + "x/c.tx");
}

}  // namespace
