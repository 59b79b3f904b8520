#pragma once
// What an attempt at a level has come to, for the pause panel and the results card: how
// many coins, diamonds and secrets the level holds, the time played (it stands while the
// level is paused and from the flag on), and whether a heart has been lost.
#include <string>

#include "engine/scene/Component.hpp"
#include "game/state/LevelResults.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class Scene;
}

namespace game {

class LevelTally : public engine::Component {
  public:
    explicit LevelTally(const RunState& run) : run_(run) {}

    void Awake() override;
    void Update() override;

    // The flag is reached: the clock stops.
    void Finish();
    void NoteHeartLost();

    int coins() const { return coins_; }
    int diamonds() const { return diamonds_; }
    int secrets() const { return secrets_; }
    int milliseconds() const;
    bool heartLost() const { return heartLost_; }
    // This attempt as a level result: its stars, time and finds so far.
    LevelResult RunResult() const;

    // The level scene's tally, or null when it has none.
    static LevelTally* Of(engine::Scene& scene);

  private:
    const RunState& run_;
    int CountComponents(const char* typeName) const;
    int CoinsHeld() const;

    int coins_ = 0;
    int diamonds_ = 0;
    int secrets_ = 0;
    double seconds_ = 0.0;
    bool finished_ = false;
    bool heartLost_ = false;
};

// "5/30": found of the level's whole number.
std::string OfTotal(int found, int total);

}  // namespace game
