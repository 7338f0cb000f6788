#pragma once

#include "engine/core/Ref.h"
#include "lib/QuillonBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace cricket {

// One line of the batting card: a batter's name, how he was out, his runs, balls, strike rate, fours,
// sixes and the team's score at his fall. Each counter writes its text when it is set.
class BatterPanel final : public lib::QuillonBehaviour {
 public:
  engine::Ref<engine::Text> tName;
  // Empty while not out.
  engine::Ref<engine::Text> tOutReason;
  engine::Ref<engine::Text> tRuns;
  // In brackets.
  engine::Ref<engine::Text> tBalls;
  engine::Ref<engine::Text> tSR;
  engine::Ref<engine::Text> tFours;
  engine::Ref<engine::Text> tSixes;
  engine::Ref<engine::Text> tFOW;
  // Tinted once the batter is out.
  engine::Ref<engine::Image> colorThisToShowOutStatus;
  // Shown while the line is highlighted.
  engine::Ref<engine::GameObject> enableToHighlight;

  int Runs() const { return iRuns_; }
  void SetRuns(int runs);
  int Balls() const { return iBalls_; }
  void SetBalls(int balls);
  int Fours() const { return iFours_; }
  void SetFours(int fours);
  int Sixes() const { return iSixes_; }
  void SetSixes(int sixes);
  // The team's score when he was out; shown only, not kept.
  void SetFallOfWicket(int runs);

  // Every counter back to 0 and the line not out; the name stays.
  void Reset();

 private:
  // Written only while balls were faced, so a line with none keeps what it showed ("0" after Reset).
  void writeStrikeRate();

  int iRuns_ = 0;
  int iBalls_ = 0;
  int iFours_ = 0;
  int iSixes_ = 0;
};

}  // namespace cricket
