/*
 * Parses the command line and exits with 2 on a parse error, 0 after printing help, or whatever
 * RunApplication returns.
 */
#include <cstdio>

#include "app/Application.hpp"
#include "app/CommandLine.hpp"

int main(int argc, char* argv[]) {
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
