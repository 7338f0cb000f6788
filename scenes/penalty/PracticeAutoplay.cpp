#include "scenes/penalty/PracticeAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "penalty/GoalDetermine.h"
#include "shell/MenuAutoplay.h"

namespace scenes::shootout {

namespace {

// Seconds of real time the player looks at the last kick, then at the paused game.
constexpr double kLastLook = 1.5;
constexpr double kPausedLook = 1.0;

}  // namespace

void PracticeAutoplay::onCreate() {
  finishToken_ = penalty::GoalDetermine::EventFinishShoot.subscribe(*this, [this](bool, penalty::Area) {
    decided_ += 1;
    if (leaving_ || decided_ < leaveAfterKicks) return;
    leaving_ = true;
    auto& leave = gameObject().world().createObject("Autoplay leaves").addComponent<shell::MenuAutoplay>();
    leave.script.push_back({kLastLook, pause, {}, {}});
    leave.script.push_back({kPausedLook, home, {}, {}});
  });
}

void PracticeAutoplay::onDestroy() {
  penalty::GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
}

}  // namespace scenes::shootout
