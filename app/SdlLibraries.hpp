#pragma once
// SDL and its image and font libraries for the length of a run; the video part only for a
// window.
namespace app {

struct SdlLibraries {
    explicit SdlLibraries(bool window);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool ok = false;
};

}  // namespace app
