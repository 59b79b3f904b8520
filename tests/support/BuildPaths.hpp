#pragma once
// Where this build's sources, assets and programs are. The paths are the clone's own, so
// they live in one small file the build writes (tests/CMakeLists.txt) and are linked in:
// every test file then compiles to the same object in any clone, and ccache reuses it.
namespace test::build {
extern const char* const kSourceDir;
extern const char* const kTestFixtures;
extern const char* const kAssetDir;
extern const char* const kGameBinary;
extern const char* const kServicesBinary;
}  // namespace test::build

#define LEAPLING_SOURCE_DIR ::test::build::kSourceDir
#define LEAPLING_TEST_FIXTURES ::test::build::kTestFixtures
#define LEAPLING_ASSET_DIR ::test::build::kAssetDir
#define LEAPLING_GAME_BINARY ::test::build::kGameBinary
#define LEAPLING_SERVICES_BINARY ::test::build::kServicesBinary
