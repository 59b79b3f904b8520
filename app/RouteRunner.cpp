/*
 * Steers a headless game by counting presses: the length of pressedAt_ selects the next jump time
 * or mark, so a frame makes at most one jump.
 */
#include "app/RouteRunner.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"

namespace app {

RouteRunner::RouteRunner(HeadlessGame& game, std::vector<double> jumpTimes,
                         std::vector<float> marks)
    : game_(&game), jumpTimes_(std::move(jumpTimes)), marks_(std::move(marks)) {}

bool RouteRunner::PlayerX(float& x) const {
    engine::Scene* scene = game_->session().engine().scene();
    const engine::SceneObject* player = scene ? scene->Find("Character") : nullptr;
    if (!player) return false;
    x = player->position().x;
    return true;
}

bool RouteRunner::JumpDue() const {
    // With two jump times and five marks, jumps 0 and 1 go by time, and jump 2 waits for
    // marks_[2].
    const std::size_t next = pressedAt_.size();
    // The 1e-9 lets a time that rounding left just short of the target still count.
    if (next < jumpTimes_.size()) return game_->session().time() + 1e-9 >= jumpTimes_[next];
    float x = 0.0f;
    return next < marks_.size() && PlayerX(x) && x >= marks_[next];
}

void RouteRunner::Frame(float seconds) {
    engine::Input& input = game_->session().input();
    if (game_->session().time() + 1e-9 >= kHoldRightAt) input.SetScriptAxes({1.0f, 0.0f});
    if (JumpDue()) {
        input.PressJump();
        pressedAt_.push_back(game_->session().time());
    }
    game_->Frame(seconds);
}

}  // namespace app
