#include "scenes/CricketArt.h"

#include <string>
#include <vector>

#include "art/cricket/CricketSprites.h"
#include "art/textures/GradientTexture.h"
#include "cricket/match/TeamData.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/SpriteSheet.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::World;

constexpr float kViewHalfHeight = 4.5f;
constexpr Color kGrassDark{0.20f, 0.47f, 0.20f};
constexpr Color kGrassLight{0.42f, 0.68f, 0.32f};
// The grid of every frame: 16 to a row, each cell one unit wide, from the top-left.
constexpr int kGridColumns = 16;
constexpr float kCellWidth = 1.0f;
constexpr float kCellHeight = 1.2f;
constexpr float kGridLeft = -7.5f;
constexpr float kGridTop = 3.2f;
constexpr float kFrameScale = 0.45f;
// The row of playing clips along the bottom.
constexpr float kClipRowY = -3.9f;
constexpr float kClipScale = 0.5f;
constexpr Color kCaptionColor{0.95f, 0.97f, 0.92f};

struct SideColours {
  Color primary;
  Color secondary;
  Color skin;
};

SideColours teamColours(int index) {
  const std::optional<std::string> text = engine::Resources::global().loadText("CricketTeams");
  const std::vector<cricket::Team> teams =
      text ? cricket::TeamData::ReadTeams(*text) : std::vector<cricket::Team>{};
  if (index >= int(teams.size())) return {Color::white(), Color::white(), Color::white()};
  const cricket::Team& team = teams[std::size_t(index)];
  return {team.jersey, team.sleeve, team.skin};
}

std::shared_ptr<engine::Material> coloured(std::shared_ptr<engine::Material> material, const SideColours& c) {
  material->setColor("_Primary", c.primary);
  material->setColor("_Secondary", c.secondary);
  material->setColor("_Skin", c.skin);
  return material;
}

void caption(World& world, const std::string& text, Vector3 at, float size) {
  GameObject& label = world.createObject(text + " caption");
  label.transform().setPosition(at);
  auto& mesh = label.addComponent<engine::TextMesh>(text);
  mesh.setFontSize(32);
  mesh.setCharacterSize(size);
  mesh.setColor(kCaptionColor);
}

void frameGrid(World& world, const art::CricketSheet& sheet,
               const std::shared_ptr<engine::Material>& material, int& cell) {
  int last = -1;
  for (const auto& animation : sheet.animations) last = std::max(last, animation.frameLast);
  int first = last + 1;
  for (const auto& animation : sheet.animations) first = std::min(first, animation.frameFirst);
  for (int index = first; index <= last; ++index, ++cell) {
    GameObject& frame = world.createObject("Frame " + std::to_string(index));
    const float x = kGridLeft + kCellWidth * float(cell % kGridColumns);
    const float y = kGridTop - kCellHeight * float(cell / kGridColumns);
    frame.transform().setPosition({x, y, 0.0f});
    frame.transform().setLocalScale({kFrameScale, kFrameScale, 1.0f});
    auto& renderer = frame.addComponent<engine::SpriteRenderer>(sheet.sprites[std::size_t(index)]);
    renderer.setSharedMaterial(material);
  }
}

void playingClips(World& world, const art::CricketSheet& sheet,
                  const std::shared_ptr<engine::Material>& material, int& column) {
  GameObject& holder = world.createObject(sheet.picture->name() + " sheet");
  auto& component = holder.addComponent<lib::SpriteSheet>();
  sheet.applyTo(component);
  for (const auto& animation : sheet.animations) {
    GameObject& figure = world.createObject(animation.name);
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

void buildCricketArt(World& world) {
  GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({0.0f, 0.0f, -10.0f});
  auto& view = camera.addComponent<engine::Camera>();
  view.setOrthographic(true);
  view.setOrthographicSize(kViewHalfHeight);
  view.setClearFlags(engine::Camera::ClearFlags::SolidColor);
  view.setBackgroundColor(kGrassDark);

  GameObject& grass = world.createObject("Grass");
  auto& grassRenderer = grass.addComponent<engine::SpriteRenderer>(
      engine::Sprite::create(art::GradientTexture::make(4, 64, kGrassDark, kGrassLight)));
  grass.transform().setLocalScale({500.0f, 2.0f * kViewHalfHeight / 0.64f, 1.0f});
  grassRenderer.setSortingOrder(-10);

  caption(world, "cricket figures", {0.0f, 4.1f, 0.0f}, 0.09f);

  const auto batting = coloured(art::CricketSprites::battingMaterial(), teamColours(0));
  const auto fielding = coloured(art::CricketSprites::fieldingMaterial(), teamColours(1));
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

}  // namespace scenes
