#include "app/ScriptedInput.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/input/Input.hpp"

namespace app {

namespace {

bool ParseAction(std::istringstream& words, ScriptedInput::Action& action, std::string& problem) {
    if (!(words >> action.time) || !std::isfinite(action.time) || action.time < 0) {
        problem = "a line starts with its time in seconds (0 or more)";
        return false;
    }
    std::string command;
    words >> command;
    if (command == "axis") {
        action.kind = ScriptedInput::Action::Kind::Axis;
        if (!(words >> action.axes.x >> action.axes.y) || std::abs(action.axes.x) > 1 ||
            std::abs(action.axes.y) > 1) {
            problem = "axis takes two numbers from -1 to 1";
            return false;
        }
    } else if (command == "jump") {
        action.kind = ScriptedInput::Action::Kind::Jump;
    } else if (command == "tap") {
        action.kind = ScriptedInput::Action::Kind::Tap;
        if (!(words >> action.name)) {
            problem = "tap takes a button's object name";
            return false;
        }
    } else {
        problem = command.empty() ? "a time needs a command (axis, jump or tap)"
                                  : "unknown command '" + command + "' (axis, jump or tap)";
        return false;
    }
    std::string extra;
    if (words >> extra) {
        problem = "unexpected '" + extra + "' at the end of the line";
        return false;
    }
    return true;
}

}  // namespace

ScriptedInput ScriptedInput::Parse(const std::string& text, const std::string& fileName,
                                   std::string& error) {
    ScriptedInput script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A # starts a comment, on its own line or after an action.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream words(line);
        Action action{};
        action.line = number;
        std::string problem;
        if (!ParseAction(words, action, problem)) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            return {};
        }
        script.actions_.push_back(action);
    }
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const Action& a, const Action& b) { return a.time < b.time; });
    return script;
}

void ScriptedInput::Apply(double time, engine::Input& input) {
    while (next_ < actions_.size() && actions_[next_].time <= time + 1e-9) {
        const Action& action = actions_[next_++];
        switch (action.kind) {
            case Action::Kind::Axis: input.SetScriptAxes(action.axes); break;
            case Action::Kind::Jump: input.PressJump(); break;
            case Action::Kind::Tap: input.Tap(action.name); break;
        }
    }
}

}  // namespace app
