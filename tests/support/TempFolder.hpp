#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when
// the test is done; optionally filled with a copy of the engine's fixtures, so a test can
// change a scene file without touching the originals.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "leapling-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    // A test may have left the folder read-only; its contents must go all the same.
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }

    // Copies the engine's fixture folders (not the game's) into this folder.
    void CopyFixtures(const std::filesystem::path& fixtures) {
        for (const char* folder : {"scenes", "templates", "tiles", "anim"}) {
            std::filesystem::copy(fixtures / folder, path_ / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }
    nlohmann::json ReadJson(const std::string& relative) const {
        std::ifstream in(path_ / relative);
        return nlohmann::json::parse(in);
    }
    std::string Read(const std::filesystem::path& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::filesystem::path& relative, const std::string& text) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream out(path_ / relative, std::ios::binary);
        out << text;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace test
