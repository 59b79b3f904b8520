// What the README and docs/ name exists: every repository path they quote, every
// `tools/dev` command and every command-line option. A renamed file or option that the
// text still names fails here, naming the document and the quote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = LEAPLING_SOURCE_DIR;

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> Documents() {
    std::vector<fs::path> documents{kRoot / "README.md"};
    for (const auto& entry : fs::directory_iterator(kRoot / "docs")) {
        if (entry.path().extension() == ".md") documents.push_back(entry.path());
    }
    return documents;
}

// Every `quoted` span of the documents, with the document it stands in.
std::vector<std::pair<std::string, std::string>> Quotes() {
    static const std::regex kQuote("`([^`\n]+)`");
    std::vector<std::pair<std::string, std::string>> quotes;
    for (const fs::path& document : Documents()) {
        const std::string text = Text(document);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kQuote);
             it != std::sregex_iterator(); ++it) {
            quotes.emplace_back(document.filename().string(), (*it)[1].str());
        }
    }
    return quotes;
}

// A quoted path exists: as written, as a class's header or source (`app/GameSession`), or,
// with a pattern or placeholder in its last part (`level_N.tmj`, `*.tx`), as its folder.
bool Exists(std::string quoted) {
    while (quoted.ends_with('/')) quoted.pop_back();
    const fs::path path = kRoot / quoted;
    if (fs::exists(path) || fs::exists(path.string() + ".hpp")) return true;
    static const std::regex kPlaceholder(R"re([*<]|_N\b)re");
    const std::string last = path.filename().string();
    return std::regex_search(last, kPlaceholder) && fs::is_directory(path.parent_path());
}

TEST(Docs, EveryQuotedPathExists) {
    static const std::regex kPath(
        R"re(^(\.ci|app|assets|bench|cmake|docs|engine|fuzz|game|packaging|tests|tools|web)(/[^ ]*)?$)re");
    int checked = 0;
    for (const auto& [document, quote] : Quotes()) {
        if (!std::regex_match(quote, kPath)) continue;
        ++checked;
        EXPECT_TRUE(Exists(quote)) << document << " names `" << quote << "`, which is not there";
    }
    EXPECT_GT(checked, 50) << "the documents were not found";
}

TEST(Docs, EveryToolsDevCommandExists) {
    static const std::regex kCommand(R"re(^(bash )?tools/dev (\w+))re");
    const std::string script = Text(kRoot / "tools" / "dev");
    for (const auto& [document, quote] : Quotes()) {
        std::smatch match;
        if (!std::regex_search(quote, match, kCommand)) continue;
        EXPECT_NE(script.find("\n    " + match[2].str() + ")"), std::string::npos)
            << document << " names `" << quote << "`, which tools/dev does not know";
    }
}

// The sources of the programs that take options: the game's command line, the services
// server's, and the route tools' (the planner and the sweep).
std::string ProgramSources() {
    std::string text = Text(kRoot / "app" / "CommandLine.cpp");
    for (const char* folder : {"server", "tools/route"}) {
        if (!fs::is_directory(kRoot / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const fs::path extension = entry.path().extension();
            if (extension == ".cpp" || extension == ".py") text += Text(entry.path());
        }
    }
    return text;
}

// An option, quoted alone or in a run of the game, is a program's (the game's or the
// services server's), a level script's, or a test or benchmark program's own.
TEST(Docs, EveryOptionExists) {
    static const std::regex kOurs(R"re(^(--|(build/)?leapling ))re");
    static const std::regex kOption(R"re((^|\s)(--[a-z][a-z_-]*))re");
    const std::string program = ProgramSources();
    const std::string scripts = Text(kRoot / "tools" / "scenes" / "levels.py");
    for (const auto& [document, quote] : Quotes()) {
        if (!std::regex_search(quote, kOurs)) continue;
        for (auto it = std::sregex_iterator(quote.begin(), quote.end(), kOption);
             it != std::sregex_iterator(); ++it) {
            const std::string option = (*it)[2].str();
            const bool known = program.find('"' + option + '"') != std::string::npos ||
                               scripts.find(option) != std::string::npos ||
                               option.starts_with("--gtest_") || option.starts_with("--benchmark_");
            EXPECT_TRUE(known) << document << " names the option " << option << " in `" << quote
                               << "`, which nothing takes";
        }
    }
}

}  // namespace
