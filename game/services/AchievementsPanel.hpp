#pragma once
// The achievements panel of the main menu, opened by the trophy button: one row per
// achievement in the order of the table (its name, what earns it, locked or unlocked with
// the day), and the best level on the leaderboard, as the game-services package has them.
// While it is open it follows the package, so an unlock shows at once.
#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/ObjectRef.hpp"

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

    // The panel, hidden until opened.
    engine::ObjectRef panel;
    // One row per achievement, in the table's order; a row named R holds a text "RStatus",
    // an icon "RMedal" that is dimmed while locked and a lock "RLock" shown while locked.
    engine::ObjectRef rows;
    engine::ObjectRef bestLevel;  // a text

  private:
    void Refresh();
    void ShowRow(const engine::SceneObject& row, const Achievement& achievement);
    std::string BestLevelText() const;

    const GameContext& game_;
};

}  // namespace game
