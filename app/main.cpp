#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Application.hpp"
#include "app/CommandLine.hpp"

namespace {

// glibc raises its threshold for serving large blocks from their own mappings each time one
// is freed, so that a scene's decoded images and scaled pictures, once let go, stay in the
// heap as free space the process keeps. Held at 128 KiB, every picture's pixels go back to
// the system when freed (level 1 peaks about 15 MiB lower).
void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    ReturnLargeBlocksWhenFreed();
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "leapling: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    return app::RunApplication(parsed.options);
}
