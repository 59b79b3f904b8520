#pragma once
// The scripted route through level 1, start to flag, and its first part for scenarios that
// stop on the way.
#include <sstream>
#include <string>

#include "tests/scenarios/support/ScenarioGame.hpp"

namespace test {

inline std::string Level1Route() {
    return ReadText(ScenarioFile("level1_playthrough.input"));
}

// The route's comments and every line timed before `seconds`.
inline std::string Level1RouteBefore(double seconds) {
    std::istringstream route(Level1Route());
    std::string line, kept;
    while (std::getline(route, line)) {
        if (line.empty() || line[0] == '#' || std::stod(line) < seconds) kept += line + "\n";
    }
    return kept;
}

}  // namespace test
