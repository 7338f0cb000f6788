#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "penalty/Area.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace penalty {

// The shoot-out's rules: in each round the player kicks first against the computer's keeper, then the
// computer kicks from the same spot while the player keeps goal. It keeps the score and the result
// circles, ends the match after `maxTurn` rounds with its reward, restarts it, and sets the computer
// shooter's level. The counters are static: they carry the match across reloads of the scene.
class SimpleMatchLogic final : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "SimpleMatchLogic";
  static constexpr int kWinCoins = 250;
  // Seconds between the end of a kick and the next one's set-up.
  static constexpr float kNextTurnDelay = 2.0f;

  static void reflect(engine::TypeBuilder<SimpleMatchLogic>& t);

  // The player's and the computer's goals, and the kicks finished, in this match.
  static inline int MyGoal = 0;
  static inline int AiGoal = 0;
  static inline int _count = 0;
  // Whether each finished kick of this match was a goal, in order (the player's at even places): a
  // match that goes on in a reloaded scene paints its circles from them.
  static inline std::vector<bool> _outcomes;
  // Sets the match counters back to 0, for a new match.
  static void resetCounters() {
    MyGoal = 0;
    AiGoal = 0;
    _count = 0;
    _outcomes.clear();
  }

  SimpleMatchLogic() = default;
  SimpleMatchLogic(const SimpleMatchLogic&) = default;

  engine::Ref<engine::Text> textCountGoalMe;
  engine::Ref<engine::Text> textCountGoalAI;
  engine::Ref<engine::Text> textLevelShootAI;
  engine::Ref<engine::Text> textCountTurn;
  engine::Ref<engine::Text> textResult;
  // Under the result: the coins a win paid, empty otherwise.
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::GameObject> panelResult;
  int maxTurn = 5;
  std::vector<engine::Ref<engine::GameObject>> mycircles;
  std::vector<engine::Ref<engine::GameObject>> EnemyCircles;
  std::array<float, 4> _curveLevels = {0.0f, 0.4f, 0.8f, 1.0f};
  std::array<float, 4> _difficultyShootLevels = {0.0f, 0.4f, 0.8f, 1.0f};
  float _curveLevel = 0.0f;
  float _difficultyShootLevel = 0.0f;

  int CountGoalMe() const { return _countGoalMe; }
  void setCountGoalMe(int value);
  int CountGoalAi() const { return _countGoalAI; }
  void setCountGoalAi(int value);

  void DoShootAI();
  void OnChange_ShootAILevel(float val);
  void OnClick_RestartGame();
  void NextTurn();
  void Reset();
  void Finalize();
  void EventShootFinish(bool isGoal, Area area);
  // The computer shooter's level the slider is at.
  static int shooterLevelFor(float val);

  void onStart() override;
  void onDestroy() override;

 private:
  // The wall up for rounds 2 and 4 and placed for the ball's spot, down for the others.
  void standWallForRound();
  // The round's number, from 1, on its label.
  void showRound();
  // The player kicks on an even count, with the camera behind the ball and the keeper the computer's;
  // on an odd count the player keeps goal, seen from behind the net.
  void giveRoles();
  // A match that goes on in a reloaded scene: its played circles, its round and whose turn it is.
  void resumeMatch();
  // The keeper takes the computer's control at the end of the scene's first frame: a resumed match
  // gives the roles after that.
  engine::Routine giveRolesAtEndOfFrame();
  void showScore();
  void paintCircle(bool mine, int round, bool goal);
  void whitenCircles(const std::vector<engine::Ref<engine::GameObject>>& circles);

  int _countGoalMe = 0;
  int _countGoalAI = 0;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace penalty
