#pragma once
// The achievements panel of the main menu, opened by the trophy button: one row per
// achievement in the order of the table (its name, what earns it, locked or unlocked with
// the day), and the best level on the leaderboard, as the game-services package has them.
// Its other page, behind the toggle, is the online leaderboard: the top ten and the
// player's own rank, or "offline" while it cannot be read. While it is open it follows the
// package, so an unlock or a new ranking shows at once.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/platform/GameServicesPackage.hpp"

namespace game {

struct GameContext;
struct Achievement;

class AchievementsPanel : public engine::Component {
  public:
    explicit AchievementsPanel(const GameContext& game) : game_(game) {}

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void Update() override;

    void Open();
    void Close();
    // Between the achievements and the online leaderboard.
    void Toggle();

    // The panel, hidden until opened.
    engine::ObjectRef panel;
    // One row per achievement, in the table's order; a row named R holds a text "RStatus",
    // an icon "RMedal" that is dimmed while locked and a lock "RLock" shown while locked.
    engine::ObjectRef rows;
    engine::ObjectRef bestLevel;  // a text
    engine::ObjectRef title;      // a text: the page's name
    // The leaderboard page, hidden while the achievements show; its rows are named R with
    // texts "RName" and "RScore", one row per place of the top ten; its status is a text.
    engine::ObjectRef leaderboard;
    engine::ObjectRef leaderboardRows;
    engine::ObjectRef leaderboardStatus;

  private:
    void Refresh();
    void ShowRow(const engine::SceneObject& row, const Achievement& achievement);
    std::string BestLevelText() const;
    void ShowLeaderboard();
    bool ShowsLeaderboard() const;

    const GameContext& game_;
};

}  // namespace game
