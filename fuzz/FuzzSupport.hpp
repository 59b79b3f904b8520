#pragma once
// What the fuzz harnesses share: a scratch folder of their own, files written into it, a
// log that only checks its lines, and a copy of the game's assets whose scene files a
// harness may replace.
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/HeadlessGame.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Printable.hpp"
#include "fuzz/FuzzPaths.hpp"
#include "game/state/SceneNumbers.hpp"

namespace fuzz {

namespace fs = std::filesystem;

// A folder for this process (fuzzing jobs run side by side), made once, in memory where
// the machine has a tmpfs.
inline const fs::path& ScratchFolder() {
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::string pattern = (base / "leapling-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return folder;
}

// `name` in the scratch folder, made afresh (empty) for each input.
inline fs::path FreshFolder(const std::string& name) {
    const fs::path folder = ScratchFolder() / name;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    return folder;
}

inline void WriteFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A text bound for one log line or message that holds control bytes or bytes that are not
// UTF-8 is a finding.
inline void AbortOnRawBytes(const char* what, std::string_view text) {
    bool control = false;
    for (const char c : text) control = control || static_cast<unsigned char>(c) < 0x20;
    if (control || !engine::IsValidUtf8(text)) {
        std::fprintf(stderr, "%s prints raw bytes: %s\n", what,
                     engine::Printable(text, 300).c_str());
        std::abort();
    }
}

// Keeps nothing; with `checked`, a line that would print raw bytes (not UTF-8, or control
// bytes) is a finding.
class QuietLog : public engine::Log {
  public:
    explicit QuietLog(bool checked) : checked_(checked) {}
    void Write(engine::LogLevel, std::string_view message) override {
        if (checked_) AbortOnRawBytes("a log line", message);
    }

  private:
    bool checked_;
};

// The game's assets seen through links, except the folders of files a harness replaces,
// whose files are links too but may be replaced one by one.
inline const fs::path& AssetsCopy() {
    static const fs::path root = [] {
        const fs::path copy = ScratchFolder() / "assets";
        const fs::path real = kAssetDir;
        constexpr const char* kReplaceable[] = {"scenes", "templates", "config"};
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(real)) {
            const std::string name = entry.path().filename().string();
            const bool replaceable =
                std::any_of(std::begin(kReplaceable), std::end(kReplaceable),
                            [&name](const char* folder) { return name == folder; });
            if (!replaceable) fs::create_symlink(entry.path(), copy / name);
        }
        for (const char* folder : kReplaceable) {
            fs::create_directories(copy / folder);
            for (const auto& entry : fs::directory_iterator(real / folder)) {
                fs::create_symlink(entry.path(), copy / folder / entry.path().filename());
            }
        }
        return copy;
    }();
    return root;
}

// Replaces one file of the assets copy (a link at first) with the given bytes.
inline fs::path ReplaceAsset(const std::string& relative, const std::uint8_t* data,
                             std::size_t size) {
    const fs::path file = AssetsCopy() / relative;
    std::error_code ignored;
    fs::remove(file, ignored);
    WriteFile(file, data, size);
    return file;
}

// The real game on the assets copy, loading a level and playing a few frames of it when it
// loads: whatever the fuzzed file, it must end in a scene or a load error, never a crash.
inline void PlayLevelBriefly(int level = 1) {
    QuietLog log(false);
    app::SessionSettings settings;
    settings.assetDir = AssetsCopy();
    app::HeadlessGame game(settings, log);
    if (game.Start(game::scenes::LevelScene(level))) {
        for (int frame = 0; frame < 3; ++frame) game.Frame(1.0f / 60.0f);
    }
}

}  // namespace fuzz
