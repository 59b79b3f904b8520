#pragma once
// Plays a level along its route, as the route tools and the level tests do: the stick held
// right from a moment after the start, a jump at each of the given times, then one each
// time the player's centre passes the next of the route's jump marks.
#include <cstddef>
#include <vector>

#include "app/HeadlessGame.hpp"

namespace app {

class RouteRunner {
  public:
    static constexpr double kHoldRightAt = 0.2;

    // `jumpTimes` take the place of the first marks, one for one.
    RouteRunner(HeadlessGame& game, std::vector<double> jumpTimes, std::vector<float> marks);

    void Frame(float seconds);
    // New times for the first jumps; the jumps already made stay made.
    void SetJumpTimes(std::vector<double> jumpTimes) { jumpTimes_ = std::move(jumpTimes); }
    // The player's position along the level; none once she is gone.
    bool PlayerX(float& x) const;
    std::size_t jumpsDone() const { return pressedAt_.size(); }
    const std::vector<double>& pressedAt() const { return pressedAt_; }

  private:
    bool JumpDue() const;

    HeadlessGame* game_;
    std::vector<double> jumpTimes_;
    std::vector<float> marks_;
    std::vector<double> pressedAt_;
};

}  // namespace app
