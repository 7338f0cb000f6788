/*
 * Builds three display scenes for the cricket art: every animation frame in a grid with the clips
 * playing below, a field view with a repeating delivery, and a batter and bowler for each team.
 * They share the helpers at the top, which read the team colours, tint a material, make a sprite
 * sheet object and place figures or still pictures. A figure gets its picture from a sheet object
 * and its animation name, so the sheet has to be made first. The field view also starts a routine
 * that keeps its bowler and batter moving.
 */
#include "scenes/CricketArt.h"

#include <string>
#include <vector>

#include "art/cricket/CricketBackdrop.h"
#include "art/cricket/CricketGear.h"
#include "art/cricket/CricketSprites.h"
#include "art/cricket/SwingIcons.h"
#include "cricket/match/TeamData.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "lib/Quillon.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/SpriteSheet.h"
#include "shell/SceneTable.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::World;

// Half the height seen by the orthographic camera, so the view runs from y -4.5 to 4.5 and the
// rows below are laid out inside that.
constexpr float kViewHalfHeight = 4.5f;
constexpr Color kClear{0.20f, 0.47f, 0.20f};
// The grid of every frame: 16 to a row, each cell one unit wide, from the top-left.
constexpr int kGridColumns = 16;
constexpr float kCellWidth = 1.0f;
constexpr float kCellHeight = 1.2f;
// Sixteen cells run from -7.5 to 7.5, which centres the grid on x 0.
constexpr float kGridLeft = -7.5f;
constexpr float kGridTop = 3.4f;
constexpr float kFrameScale = 0.45f;
// The row of playing clips along the bottom.
constexpr float kClipRowY = -3.9f;
constexpr float kClipScale = 0.5f;
// The teams: seven to a row, a batter and a bowler each.
constexpr int kTeamsPerRow = 7;
constexpr float kTeamsLeft = -6.6f;
constexpr float kTeamSpacing = 2.2f;
constexpr float kTeamsTop = 1.4f;
constexpr float kTeamRowHeight = 3.6f;
constexpr float kTeamScale = 0.9f;
constexpr float kShirtScale = 0.45f;
// The field view: the camera, where the figures stand, how far back the deep fielders are (smaller),
// and how often the bowler delivers and the batter swings.
constexpr float kFieldHalfHeight = 3.6f;
// On a 16:9 screen a half height of 3.6 shows 6.4 to each side, so 6.5 reaches just past the
// edges.
constexpr float kFieldHalfWidth = 6.5f;
constexpr float kFieldGround = -2.2f;
constexpr float kBatterX = -3.6f;
constexpr float kBowlerX = 3.9f;
constexpr float kDeepScale = 0.55f;
constexpr double kBallEverySeconds = 2.5;

struct SideColours {
  Color primary;
  Color secondary;
  Color skin;
};

// Loads and parses the text on each call. When the resource is missing the list is empty, which
// callers must expect.
std::vector<cricket::Team> teams() {
  const std::optional<std::string> text = engine::Resources::global().loadText("CricketTeams");
  return text ? cricket::TeamData::ReadTeams(*text) : std::vector<cricket::Team>{};
}

// Needs an index of 0 or more. One past the end gives white for all three colours, so the art
// scenes still build without team data. The colours are copied out, because the list ends with
// this call.
SideColours teamColours(int index) {
  const std::vector<cricket::Team> all = teams();
  if (index >= int(all.size())) return {Color::white(), Color::white(), Color::white()};
  const cricket::Team& team = all[std::size_t(index)];
  return {team.jersey, team.sleeve, team.skin};
}

// Tints the material it is handed and returns that same one, so everything drawn with it takes
// these colours.
std::shared_ptr<engine::Material> coloured(std::shared_ptr<engine::Material> material, const SideColours& c) {
  material->setColor("_Primary", c.primary);
  material->setColor("_Secondary", c.secondary);
  material->setColor("_Skin", c.skin);
  return material;
}

lib::SpriteSheet& sheetObject(World& world, const art::CricketSheet& sheet, const std::string& name) {
  auto& component = world.createObject(name + " sheet").addComponent<lib::SpriteSheet>();
  sheet.applyTo(component);
  return component;
}

// The renderer is made without a sprite, as the animation supplies the frames from the sheet.
// Several figures may share one sheet and one material; each has its own AnimatedSprite and so its
// own place in the clip.
lib::AnimatedSprite& figure(World& world, lib::SpriteSheet& sheet,
                            const std::shared_ptr<engine::Material>& material, const std::string& name,
                            Vector3 at, float scale, const std::string& animation) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition(at);
  object.transform().setLocalScale({scale, scale, 1.0f});
  object.addComponent<engine::SpriteRenderer>().setSharedMaterial(material);
  auto& sprite = object.addComponent<lib::AnimatedSprite>();
  sprite.sheet = &sheet;
  sprite.startAnimation = animation;
  return sprite;
}

// A still picture with no sheet or animation. The object is returned so that the caller can go on
// to change it, as the team shirts do for their tint.
engine::GameObject& picture(World& world, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                            Vector3 at, float scale = 1.0f) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition(at);
  object.transform().setLocalScale({scale, scale, 1.0f});
  object.addComponent<engine::SpriteRenderer>(std::move(sprite));
  return object;
}

// Lives on the library's host and ends with the scene: the bowler delivers, the batter swings in
// time, one ball after another, the swings taking turns.
engine::Routine deliverAgainAndAgain(engine::Ref<lib::AnimatedSprite> bowler,
                                     engine::Ref<lib::AnimatedSprite> batter) {
  World& world = World::current();
  bool left = true;
  // The scene's name is tested as well as the two figures, since the routine's host is not part of
  // this scene. Both Refs are the routine's own copies, so they stay usable across the waits.
  while (world.sceneName() == shell::SceneTable::CricketArtField.name && bowler && batter) {
    bowler->PlayAnimation(art::CricketSprites::kPitch);
    // Starts the swing early enough for its lead to end 0.6 seconds after the bowler's. With leads
    // of 0.5 for the pitch and 0.2 for the swing the wait is 0.9, and the swing's lead ends at
    // 1.1.
    co_await engine::seconds(art::CricketSprites::pitchLeadSeconds() + 0.6f -
                             art::CricketSprites::swingLeadSeconds());
    // The batter may have gone during the wait, after the loop's own test.
    if (!batter) co_return;
    batter->PlayAnimation(left ? art::CricketSprites::kSwingLeft : art::CricketSprites::kSwingRight);
    left = !left;
    // Counted from the start of the swing, so a whole round takes this plus the wait before it:
    // 3.4 seconds with the leads above.
    co_await engine::seconds(kBallEverySeconds);
  }
}

// Draws each frame from the lowest to the highest number used by the sheet's animations, including
// those that no animation uses in between. The cell count is the caller's and runs on, so the next
// sheet continues where this one stops.
void frameGrid(World& world, const art::CricketSheet& sheet,
               const std::shared_ptr<engine::Material>& material, int& cell) {
  int last = -1;
  for (const auto& animation : sheet.animations) last = std::max(last, animation.frameLast);
  // Starting one past the highest frame lets min bring it down. A sheet without animations leaves
  // last at -1 and first at 0, so the loop draws nothing.
  int first = last + 1;
  for (const auto& animation : sheet.animations) first = std::min(first, animation.frameFirst);
  for (int index = first; index <= last; ++index, ++cell) {
    GameObject& frame = world.createObject("Frame " + std::to_string(index));
    // Integer remainder and division give column and row: cell 18 is column 2 of row 1, at x -5.5
    // and y 2.2.
    const float x = kGridLeft + kCellWidth * float(cell % kGridColumns);
    const float y = kGridTop - kCellHeight * float(cell / kGridColumns);
    frame.transform().setPosition({x, y, 0.0f});
    frame.transform().setLocalScale({kFrameScale, kFrameScale, 1.0f});
    // Frame numbers index the sheet's sprites directly, so an animation's range must lie within
    // that list.
    auto& renderer = frame.addComponent<engine::SpriteRenderer>(sheet.sprites[std::size_t(index)]);
    renderer.setSharedMaterial(material);
  }
}

// Plays every animation of a sheet side by side, all from one sheet object. The column is shared
// with the caller in the same way as the grid's cell.
void playingClips(World& world, const art::CricketSheet& sheet,
                  const std::shared_ptr<engine::Material>& material, int& column) {
  GameObject& holder = world.createObject(sheet.picture->name() + " sheet");
  auto& component = holder.addComponent<lib::SpriteSheet>();
  sheet.applyTo(component);
  for (const auto& animation : sheet.animations) {
    GameObject& figure = world.createObject(animation.name);
    // Clips stand 0.85 apart from the grid's left edge, so the eighteenth, column 17, is at x
    // 6.95.
    const float x = kGridLeft + 0.85f * float(column++);
    figure.transform().setPosition({x, kClipRowY, 0.0f});
    figure.transform().setLocalScale({kClipScale, kClipScale, 1.0f});
    figure.addComponent<engine::SpriteRenderer>().setSharedMaterial(material);
    auto& sprite = figure.addComponent<lib::AnimatedSprite>();
    sprite.sheet = &component;
    sprite.startAnimation = animation.name;
  }
}

}  // namespace

void camera(World& world, float halfHeight) {
  GameObject& object = world.createObject("Main Camera");
  object.setTag("MainCamera");
  // Stands back from the art, which lies at z 0; with an orthographic view the distance does not
  // change its size.
  object.transform().setPosition({0.0f, 0.0f, -10.0f});
  auto& view = object.addComponent<engine::Camera>();
  view.setOrthographic(true);
  view.setOrthographicSize(halfHeight);
  view.setClearFlags(engine::Camera::ClearFlags::SolidColor);
  view.setBackgroundColor(kClear);
}

// All outfield: the horizon above the view and the pitch below it.
void outfieldOnly(World& world) {
  // With a half height of 4.5 the horizon and the top both come to 5.5 and the ground line to
  // -6.5, all outside the view.
  art::CricketBackdrop::Layout grass;
  grass.bottom = -kViewHalfHeight;
  grass.horizonY = kViewHalfHeight + 1.0f;
  grass.top = grass.horizonY;
  grass.groundY = -kViewHalfHeight - 2.0f;
  art::CricketBackdrop::build(world, grass);
}

void buildCricketArt(World& world) {
  camera(world, kViewHalfHeight);

  outfieldOnly(world);

  // The batter's sheet takes the first team's colours and the four others the second's, which is
  // why the batter is handled apart from the loops.
  const auto batting = coloured(art::CricketSprites::battingMaterial(), teamColours(0));
  const auto fielding = coloured(art::CricketSprites::fieldingMaterial(), teamColours(1));
  // One count for all five sheets, so their frames form a single unbroken grid.
  int cell = 0;
  frameGrid(world, art::CricketSprites::batter(), batting, cell);
  for (const art::CricketSheet* sheet : {&art::CricketSprites::bowler(), &art::CricketSprites::fielder(),
                                         &art::CricketSprites::keeper(), &art::CricketSprites::umpire()})
    frameGrid(world, *sheet, fielding, cell);

  int column = 0;
  playingClips(world, art::CricketSprites::batter(), batting, column);
  for (const art::CricketSheet* sheet : {&art::CricketSprites::bowler(), &art::CricketSprites::fielder(),
                                         &art::CricketSprites::keeper(), &art::CricketSprites::umpire()})
    playingClips(world, *sheet, fielding, column);
}

void buildCricketArtField(World& world) {
  camera(world, kFieldHalfHeight);
  // Fields not set here keep the layout's own defaults. The top and bottom reach half a unit past
  // the camera's view, to 4.1 and -4.1, so no edge shows.
  art::CricketBackdrop::Layout layout;
  layout.groundY = kFieldGround;
  layout.horizonY = 0.2f;
  layout.bottom = -kFieldHalfHeight - 0.5f;
  layout.top = kFieldHalfHeight + 0.5f;
  layout.left = -kFieldHalfWidth;
  layout.right = kFieldHalfWidth;
  // The pitch runs past both players, from -5.2 to 5.3, so the keeper at -5.1 and the umpire at
  // 5.2 also stand within its length.
  layout.pitchLeft = kBatterX - 1.6f;
  layout.pitchRight = kBowlerX + 1.4f;
  layout.standsHeight = 2.6f;
  art::CricketBackdrop::build(world, layout);

  const auto batting = coloured(art::CricketSprites::battingMaterial(), teamColours(2));
  const auto fielding = coloured(art::CricketSprites::fieldingMaterial(), teamColours(3));
  // One sheet object for each kind of figure; the three fielders below share theirs and differ in
  // animation, place and name.
  lib::SpriteSheet& batter = sheetObject(world, art::CricketSprites::batter(), "Batter");
  lib::SpriteSheet& bowler = sheetObject(world, art::CricketSprites::bowler(), "Bowler");
  lib::SpriteSheet& fielder = sheetObject(world, art::CricketSprites::fielder(), "Fielder");
  lib::SpriteSheet& keeper = sheetObject(world, art::CricketSprites::keeper(), "Keeper");
  lib::SpriteSheet& umpire = sheetObject(world, art::CricketSprites::umpire(), "Umpire");

  // The deep fielders first, so the nearer figures draw over them.
  figure(world, fielder, fielding, "Deep fielder", {-4.8f, -0.3f, 0.0f}, kDeepScale,
         art::CricketSprites::kIdle);
  figure(world, fielder, fielding, "Running fielder", {0.8f, -0.1f, 0.0f}, kDeepScale,
         art::CricketSprites::kRun);
  figure(world, fielder, fielding, "Throwing fielder", {4.2f, -0.4f, 0.0f}, kDeepScale,
         art::CricketSprites::kThrow);
  // The whole stumps stand at -4.15, between the batter and the keeper; the broken ones at 4.6,
  // between the bowler and the umpire.
  picture(world, "Stumps", art::CricketGear::stumpsStanding(),
          {kBatterX - 0.55f, kFieldGround + 0.05f, 0.0f});
  picture(world, "Broken stumps", art::CricketGear::stumpsBroken(),
          {kBowlerX + 0.7f, kFieldGround + 0.05f, 0.0f});
  figure(world, keeper, fielding, "Keeper", {kBatterX - 1.5f, kFieldGround, 0.0f}, 1.0f,
         art::CricketSprites::kIdle);
  // Kept, like the bowler below, because the delivery routine needs both; the other figures go on
  // with the clip they start with.
  auto& striker = figure(world, batter, batting, "Batter", {kBatterX, kFieldGround, 0.0f}, 1.0f,
                         art::CricketSprites::kIdle);
  figure(world, umpire, fielding, "Umpire", {kBowlerX + 1.3f, kFieldGround + 0.25f, 0.0f}, 0.95f,
         art::CricketSprites::kIdle);
  auto& delivering = figure(world, bowler, fielding, "Bowler", {kBowlerX, kFieldGround, 0.0f}, 1.0f,
                            art::CricketSprites::kIdle);
  // The ball hangs still between the players, as the routine changes the two figures' animations
  // and moves nothing.
  picture(world, "Ball", art::CricketGear::ball(), {0.4f, kFieldGround + 1.1f, 0.0f});
  picture(world, "Swing left", art::SwingIcons::left(), {-5.4f, -2.9f, 0.0f}, 0.8f);
  picture(world, "Swing right", art::SwingIcons::right(), {5.4f, -2.9f, 0.0f}, 0.8f);
  // Started last, when both figures exist: a routine handed an empty Ref would end at its first
  // test.
  lib::Quillon::StartFloatingRoutine(deliverAgainAndAgain(&delivering, &striker));
}

void buildCricketArtTeams(World& world) {
  camera(world, kViewHalfHeight);
  outfieldOnly(world);
  lib::SpriteSheet& batter = sheetObject(world, art::CricketSprites::batter(), "Batter");
  lib::SpriteSheet& bowler = sheetObject(world, art::CricketSprites::bowler(), "Bowler");
  const std::vector<cricket::Team> all = teams();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const SideColours colours{all[i].jersey, all[i].sleeve, all[i].skin};
    // Team 8 is column 1 of row 1, so its pair is centred on x -4.4 and y -2.2.
    const float x = kTeamsLeft + kTeamSpacing * float(i % kTeamsPerRow);
    const float y = kTeamsTop - kTeamRowHeight * float(i / kTeamsPerRow);
    // The batter stands 0.45 to the left and the bowler 0.45 to the right, 0.9 apart in a column
    // 2.2 wide. Both objects carry the team's name, so a search by that name cannot tell them
    // apart.
    figure(world, batter, coloured(art::CricketSprites::battingMaterial(), colours), all[i].name,
           {x - 0.45f, y, 0}, kTeamScale, art::CricketSprites::kIdle);
    figure(world, bowler, coloured(art::CricketSprites::fieldingMaterial(), colours), all[i].name,
           {x + 0.45f, y, 0}, kTeamScale, art::CricketSprites::kIdle);
    // The shirt of the team tiles, tinted.
    picture(world, all[i].name + " shirt", art::CricketGear::shirt(), {x, y - 0.8f, 0}, kShirtScale)
        .getComponent<engine::SpriteRenderer>()
        ->setColor(all[i].jersey);
  }
}

}  // namespace scenes
