#include "scenes/SpriteSamples.h"

#include <memory>
#include <string>

#include "art/sprites/BouncingBallSheet.h"
#include "art/sprites/PuffSprite.h"
#include "art/sprites/WaveSheet.h"
#include "art/textures/GradientTexture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/GuiSkin.h"
#include "lib/Quillon.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/AnimatedSpriteMessageComponent.h"
#include "lib/sprites/AnimatedTiledSprite.h"
#include "lib/sprites/SpriteSheet.h"
#include "lib/sprites/SpriteSheetPanel.h"
#include "shell/SceneTable.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::World;
using lib::AnimatedSpriteMessage;
using lib::SpriteAnimation;
using Repeat = SpriteAnimation::RepeatStyle;

// The view: 12 units high, the balls in a row across the middle of the part right of the panel.
constexpr float kViewHalfHeight = 6.0f;
// The camera looks left of the row by this much, so the row sits right of the sheet panel.
constexpr float kViewShift = 3.8f;
constexpr Color kSkyTop{0.36f, 0.58f, 0.86f};
constexpr Color kSkyBottom{0.93f, 0.86f, 0.72f};
constexpr float kBallRowY = 0.2f;
constexpr float kBallSpacing = 2.7f;
constexpr float kBallScale = 2.0f;
constexpr float kCaptionY = -1.55f;
constexpr Color kCaptionColor{0.12f, 0.18f, 0.30f};
constexpr float kTitleY = 4.4f;
// Where a ball's picture touches the ground, for its dust, in the ball's own units.
constexpr Vector3 kDustOffset{0.0f, -0.33f, 0.0f};
constexpr float kDustScale = 0.7f;
// The frames of the bounce on which the ball lands and leaves the ground again.
constexpr int kLandingFrame = 4;
constexpr int kLiftFrame = 6;
// The chained ball drops faster than the others bounce.
constexpr float kChainSpeed = 1.5f;
// The waves along the bottom, one unit a tile, from the left edge past the right one.
constexpr Vector3 kWaveFrom{-15.0f, -4.4f, 0.0f};
constexpr float kWaveTiles = 23.5f;
// The sheet panel's view of the Loop ball, and the custom styles it previews.
constexpr int kPanelBall = 0;
constexpr Color kWarningBackground{0.62f, 0.16f, 0.14f, 0.95f};
constexpr Color kScoreText{1.0f, 0.84f, 0.25f};
constexpr Color kWhisperText{0.62f, 0.67f, 0.75f};
// How often the routine on the host drops a new vanishing ball and lands the holding one again.
constexpr double kDropEverySeconds = 2.4;

AnimatedSpriteMessage switchChildren(int frame, const char* operation) {
  AnimatedSpriteMessage message{frame, operation};
  message.type = AnimatedSpriteMessage::MType::String;
  message.sOb = "SpriteRenderer";
  message.sendType = AnimatedSpriteMessage::SendType::ChildrenOnly;
  return message;
}

lib::SpriteSheet& buildSheet(World& world) {
  auto& sheet = world.createObject("BallSheet").addComponent<lib::SpriteSheet>();
  const art::SpriteStrip strip = art::BouncingBallSheet::make();
  sheet.sourceTexture = strip.texture;
  sheet.sprites = strip.sprites;
  const int last = art::BouncingBallSheet::kFrames - 1;
  SpriteAnimation bounce{"Bounce", "", 0, last, Repeat::Loop};
  // Dust shows while the ball is on the ground.
  bounce.messages = {switchChildren(kLandingFrame, "EnableBehaviour"),
                     switchChildren(kLiftFrame, "DisableBehaviour")};
  sheet.animations = {bounce,
                      {"Swing", "", 0, last, Repeat::PingPong},
                      {"Land", "", 0, kLandingFrame, Repeat::StayAtEnd},
                      {"Once", "", 0, last, Repeat::DieAtEnd},
                      {"Drop", "Bounce", 0, kLandingFrame, Repeat::PlayAnimation}};
  return sheet;
}

engine::TextMesh& caption(World& world, const std::string& text, Vector3 at, float size) {
  GameObject& label = world.createObject(text + " caption");
  label.transform().setPosition(at);
  auto& mesh = label.addComponent<engine::TextMesh>(text);
  mesh.setFontSize(48);
  mesh.setCharacterSize(size);
  mesh.setColor(kCaptionColor);
  return mesh;
}

// A ball set up to play `animation` from its start; one made after the scene is built is already awake
// and is told to play.
lib::AnimatedSprite& ball(World& world, lib::SpriteSheet& sheet, const std::string& name, int column,
                          const std::string& animation, float speed = 1.0f) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition({kBallSpacing * float(column - 2), kBallRowY, 0.0f});
  object.transform().setLocalScale({kBallScale, kBallScale, 1.0f});
  auto& sprite = object.addComponent<lib::AnimatedSprite>();
  sprite.sheet = &sheet;
  sprite.startAnimation = animation;
  sprite.startSpeed = speed;
  return sprite;
}

void addDust(World& world, GameObject& ballObject) {
  GameObject& dust = world.createObject("Dust");
  dust.transform().setParent(&ballObject.transform(), false);
  dust.transform().setLocalPosition(kDustOffset);
  dust.transform().setLocalScale({kDustScale, kDustScale, 1.0f});
  auto& renderer = dust.addComponent<engine::SpriteRenderer>(art::PuffSprite::make());
  renderer.setColor({1.0f, 0.97f, 0.9f, 0.9f});
  // Behind the ball, over the sky.
  renderer.setSortingOrder(-1);
  renderer.setEnabled(false);
  dust.addComponent<lib::AnimatedSpriteMessageComponent>();
}

// Lives on the library's host, so it is no part of any object of the scene; it ends with the scene.
engine::Routine dropAgainAndAgain(engine::Ref<lib::SpriteSheet> sheet,
                                  engine::Ref<lib::AnimatedSprite> holding) {
  World& world = World::current();
  while (world.sceneName() == shell::SceneTable::SpriteSamples.name) {
    co_await engine::seconds(kDropEverySeconds);
    if (world.sceneName() != shell::SceneTable::SpriteSamples.name || !sheet) co_return;
    ball(world, *sheet, "Vanishing", 3, "Once").PlayAnimation("Once");
    if (holding) holding->PlayAnimation("Land");
  }
}

// A skin with a few custom styles for the panel to preview.
std::shared_ptr<engine::GuiSkin> previewSkin() {
  auto skin = std::make_shared<engine::GuiSkin>(engine::GuiSkin::standard());
  skin->name = "Samples";
  engine::GuiStyle title = skin->label;
  title.name = "Title";
  title.fontSize = 18;
  title.bold = true;
  engine::GuiStyle warning = skin->box;
  warning.name = "Warning";
  warning.normal.background = kWarningBackground;
  warning.alignment = engine::TextAnchor::MiddleCenter;
  engine::GuiStyle score = skin->label;
  score.name = "Score";
  score.normal.text = kScoreText;
  score.alignment = engine::TextAnchor::MiddleRight;
  engine::GuiStyle whisper = skin->label;
  whisper.name = "Whisper";
  whisper.fontSize = 11;
  whisper.normal.text = kWhisperText;
  skin->customStyles = {title, warning, score, whisper};
  return skin;
}

void addSheetPanel(World& world, lib::SpriteSheet& sheet, lib::AnimatedSprite& target,
                   engine::TextMesh& title) {
  auto& panel = world.createObject("Sheet Panel").addComponent<lib::SpriteSheetPanel>();
  panel.sheet = &sheet;
  panel.target = &target;
  panel.title = &title;
  panel.previewSkin = previewSkin();
}

}  // namespace

void buildSpriteSamples(World& world) {
  GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition({-kViewShift, 0.0f, -10.0f});
  auto& view = camera.addComponent<engine::Camera>();
  view.setOrthographic(true);
  view.setOrthographicSize(kViewHalfHeight);
  view.setClearFlags(engine::Camera::ClearFlags::SolidColor);
  view.setBackgroundColor(kSkyBottom);

  GameObject& sky = world.createObject("Sky");
  auto& skyRenderer = sky.addComponent<engine::SpriteRenderer>(
      engine::Sprite::create(art::GradientTexture::make(4, 64, kSkyBottom, kSkyTop)));
  // A 4 x 64 picture at 100 pixels per unit, stretched over the whole view and well past its sides.
  sky.transform().setPosition({-kViewShift, 0.0f, 0.0f});
  sky.transform().setLocalScale({1000.0f, 2.0f * kViewHalfHeight / 0.64f, 1.0f});
  skyRenderer.setSortingOrder(-10);

  engine::TextMesh& title = caption(world, "sprite animation", {0.0f, kTitleY, 0.0f}, 0.12f);

  lib::SpriteSheet& sheet = buildSheet(world);
  const struct {
    const char* name;
    const char* animation;
    float speed;
  } balls[] = {{"Loop", "Bounce", 1.0f},
               {"PingPong", "Swing", 1.0f},
               {"StayAtEnd", "Land", 1.0f},
               {"DieAtEnd", "Once", 1.0f},
               {"PlayAnimation", "Drop", kChainSpeed}};
  lib::AnimatedSprite* holding = nullptr;
  lib::AnimatedSprite* inPanel = nullptr;
  for (int column = 0; column < 5; ++column) {
    lib::AnimatedSprite& sprite =
        ball(world, sheet, balls[column].name, column, balls[column].animation, balls[column].speed);
    addDust(world, sprite.gameObject());
    if (column == 2) holding = &sprite;
    if (column == kPanelBall) inPanel = &sprite;
    caption(world, balls[column].name, {kBallSpacing * float(column - 2), kCaptionY, 0.0f}, 0.07f);
  }

  GameObject& waves = world.createObject("Waves");
  auto& waveSheet = waves.addComponent<lib::SpriteSheet>();
  const art::SpriteStrip waveStrip = art::WaveSheet::make();
  waveSheet.sourceTexture = waveStrip.texture;
  waveSheet.sprites = waveStrip.sprites;
  waveSheet.animations = {{"Roll", "", 0, art::WaveSheet::kFrames - 1, Repeat::Loop}};
  waves.transform().setPosition(kWaveFrom);
  auto& strip = waves.addComponent<lib::AnimatedTiledSprite>();
  strip.sheet = &waveSheet;
  strip.startAnimation = "Roll";
  strip.tileCount = kWaveTiles;

  addSheetPanel(world, sheet, *inPanel, title);
  lib::Quillon::StartFloatingRoutine(dropAgainAndAgain(&sheet, holding));
}

}  // namespace scenes
