#pragma once
// Scripted input for headless runs and tests: a text file of timed lines,
//   <seconds> axis <x> <y>      set the joystick axes (each −1 … 1) from then on
//   <seconds> jump              press jump once
//   <seconds> tap <ObjectName>  tap a button by its object's name
// A # starts a comment; blank lines are skipped. Each action happens before the
// first frame that starts at or after its time.
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class Input;
}

namespace app {

class ScriptedInput {
  public:
    struct Action {
        double time;
        enum class Kind { Axis, Jump, Tap } kind;
        engine::Vec2 axes;
        std::string name;
        int line;
    };

    // Parses the script; on a bad line fills `error` with "file:line: what is wrong".
    static ScriptedInput Parse(const std::string& text, const std::string& fileName,
                               std::string& error);

    // Hands every action due by `time` to the input, once.
    void Apply(double time, engine::Input& input);
    bool Finished() const { return next_ >= actions_.size(); }
    const std::vector<Action>& actions() const { return actions_; }

  private:
    std::vector<Action> actions_;
    std::size_t next_ = 0;
};

}  // namespace app
