#include "app/ScriptedInput.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/DecimalText.hpp"
#include "engine/core/Printable.hpp"
#include "engine/input/Input.hpp"

namespace app {

namespace {

// Words of a bad line are quoted in the message; a huge one is cut.
constexpr std::size_t kShownWordLength = 40;
// Object names are short; a longer one is a mistake, and would be quoted whole in the
// warning of a tap that finds nothing.
constexpr std::size_t kLongestName = 200;

std::string Quoted(const std::string& word) {
    // Built in steps: GCC 12 warns falsely about "'" + a temporary string.
    std::string quoted = "'";
    quoted += engine::Printable(word, kShownWordLength);
    quoted += '\'';
    return quoted;
}

// A whole word as a number: "0x10" is no time followed by a command "x10".
bool ParseNumber(const std::string& word, double& number) {
    return engine::ReadDecimal(word, number) && std::isfinite(number);
}

bool ParseAxis(const std::string& word, float& axis) {
    double number = 0;
    if (!ParseNumber(word, number) || std::abs(number) > 1) return false;
    axis = static_cast<float>(number);
    return true;
}

bool ParseCommand(std::istringstream& words, ScriptedInput::Action& action, std::string& problem) {
    std::string command;
    words >> command;
    using Kind = ScriptedInput::Action::Kind;
    if (command == "axis") {
        action.kind = Kind::Axis;
        std::string x, y;
        if (!(words >> x >> y) || !ParseAxis(x, action.axes.x) || !ParseAxis(y, action.axes.y)) {
            problem = "axis takes two numbers from -1 to 1";
            return false;
        }
    } else if (command == "jump") {
        action.kind = Kind::Jump;
    } else if (command == "tap") {
        action.kind = Kind::Tap;
        if (!(words >> action.name) || action.name.size() > kLongestName) {
            problem = "tap takes a button's object name (at most " + std::to_string(kLongestName) +
                      " characters)";
            return false;
        }
    } else {
        problem = command.empty() ? "a time needs a command (axis, jump or tap)"
                                  : "unknown command " + Quoted(command) + " (axis, jump or tap)";
        return false;
    }
    return true;
}

bool ParseAction(std::istringstream& words, ScriptedInput::Action& action, std::string& problem) {
    std::string time;
    words >> time;
    if (!ParseNumber(time, action.time) || action.time < 0) {
        problem = "a line starts with its time in seconds (0 or more)";
        if (!time.empty()) problem += ", got " + Quoted(time);
        return false;
    }
    if (!ParseCommand(words, action, problem)) return false;
    std::string extra;
    if (words >> extra) {
        problem = "unexpected " + Quoted(extra) + " at the end of the line";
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
            case Action::Kind::Axis:
                input.SetScriptAxes(action.axes);
                break;
            case Action::Kind::Jump:
                input.PressJump();
                break;
            case Action::Kind::Tap:
                input.Tap(action.name);
                break;
        }
    }
}

}  // namespace app
