#pragma once
// The game's asset folder in this clone. The path is the clone's own, so it lives in one
// small file the build writes (fuzz/CMakeLists.txt) and is linked in: the harnesses then
// compile to the same objects in any clone, and ccache reuses them.
namespace fuzz {
extern const char* const kAssetDir;
}  // namespace fuzz
