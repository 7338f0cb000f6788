#include "scenes/LibrarySamples.h"

#include <fmt/format.h>
#include <cmath>
#include <memory>
#include <string>

#include "art/textures/ButtonFaces.h"
#include "art/textures/CheckerTexture.h"
#include "art/textures/PanelSprite.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Overlay.h"
#include "lib/debug/GUIUtils.h"
#include "lib/debug/PersistentDebugLine.h"
#include "lib/debug/Profilator.h"
#include "lib/debug/ProfilatorTable.h"
#include "lib/input/CustomInput.h"
#include "lib/localisation/LanguageNumbers.h"
#include "lib/localisation/LanguageSwitch.h"
#include "lib/localisation/TranslatableTextMesh.h"
#include "lib/localisation/Translator.h"
#include "lib/nineslice/NinesliceMeshRenderer.h"
#include "lib/pool/EffectLauncher.h"
#include "lib/pool/ParticleVFX.h"
#include "lib/relays/GameMenuItem.h"
#include "lib/relays/QuillonUIButton.h"
#include "lib/relays/ShownWhenCurrentMenu.h"
#include "lib/uvanim/AnimatedUV.h"
#include "lib/uvanim/UVQuad.h"
#include "shell/MenuAutoplay.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::KeyCode;
using engine::Material;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using lib::GameMenuItem;

// Entries of the language tables the scene shows.
constexpr int kPlayText = 0;
constexpr int kLanguageText = 4;
constexpr int kTitleText = 12;
constexpr int kResizeText = 13;
constexpr int kWidgetsText = 14;
constexpr int kBurstText = 15;
constexpr int kStripSpeedText = 16;

// The view: a camera 10 units in front of the xy plane, the profiler's table along the top.
// The table and the widgets window keep their size in pixels while the world scales with the window:
// the samples leave the top quarter, and the right third down to the middle, to them even at 854 x 480.
constexpr Vector3 kCameraAt{0.0f, 0.0f, -10.0f};
// Dark, so the profiler's white table reads over it.
constexpr Color kBackground{0.11f, 0.14f, 0.23f};
constexpr Color kInk{0.10f, 0.16f, 0.28f};
constexpr Color kLightInk{0.93f, 0.95f, 1.0f};
// Left of the middle, so at 854 x 480 the title ends before the widgets window begins.
constexpr Vector3 kTitleAt{-1.2f, 2.35f, 0.0f};
// Line heights of the texts, in world units.
constexpr float kTitleHeight = 0.42f;
constexpr float kCaptionHeight = 0.42f;
constexpr float kHeaderHeight = 0.5f;
constexpr float kKeyHintHeight = 0.5f;
constexpr float kPanelLabelHeight = 0.36f;
// The key that works a button is shown this far to its right.
constexpr float kKeyHintGap = 0.35f;

// The menus: buttons in a column on the left, turned a little towards the middle to show they are 3D.
constexpr Vector3 kMenuAt{-6.3f, 0.0f, 0.0f};
constexpr float kMenuTurnDegrees = -14.0f;
constexpr float kFirstButtonY = 0.6f;
constexpr float kButtonGap = 1.5f;
constexpr Vector3 kButtonSize{3.2f, 1.0f, 0.2f};
constexpr float kCaptionLift = -0.12f;  // towards the camera, in front of the face
constexpr float kHeaderY = 1.9f;
// The button faces: square faces for the nine-slice buttons, one of the button's own shape for the quad.
constexpr int kSquareFace = 64;
constexpr int kSquareCorner = 14;
constexpr float kSquareBorder = float(kSquareCorner) / float(kSquareFace);
// Borders of the nine-slice buttons at this scale show a quarter unit wide.
constexpr float kButtonBorderScale = 0.25f / kSquareBorder;
constexpr int kWideFaceWidth = 160;
constexpr int kWideFaceHeight = 50;

// The panel in the middle grows and shrinks between these sizes, once every kResizePeriod seconds.
constexpr Vector3 kPanelAt{0.0f, -0.2f, 0.0f};
constexpr Vector2 kPanelSmallest{4.4f, 1.4f};
constexpr Vector2 kPanelLargest{5.6f, 2.6f};
constexpr double kResizePeriod = 4.0;
constexpr int kPanelCorner = 12;
constexpr Color kPanelColour{0.98f, 0.70f, 0.30f};

// Effects burst on the right.
constexpr Vector3 kEffectsAt{6.6f, -2.0f, 0.0f};

// The scrolling strip along the bottom.
constexpr Vector3 kStripAt{0.0f, -3.9f, 0.0f};
constexpr Vector3 kStripSize{19.0f, 0.9f, 1.0f};
constexpr Vector2 kStripSpeed{0.35f, 0.0f};

// The window of immediate-mode widgets, in pixels from the screen's top-right corner.
constexpr Vector2 kWindowSize{300.0f, 176.0f};
constexpr float kWindowTop = 122.0f;
constexpr float kWindowMargin = 12.0f;
constexpr float kFastestStrip = 2.0f;

// The autoplay tour looks this long before each key and holds it this long.
constexpr double kTourLook = 0.8;
constexpr double kTourHold = 0.1;

constexpr Color kArrowColour{1.0f, 0.85f, 0.25f};
// An effect bursts this often by itself, besides those the menu launches.
constexpr double kEffectEverySeconds = 1.6;

struct Look {
  std::shared_ptr<Material> buttonFace;
  std::shared_ptr<Material> wideButtonFace;
  std::shared_ptr<lib::Translator> translator;
};

std::shared_ptr<Material> textured(std::shared_ptr<engine::Texture> texture, Color colour = Color::white()) {
  auto material = Material::create(Material::kSpritesDefault, colour);
  material->setMainTexture(std::move(texture));
  return material;
}

GameObject& child(World& world, GameObject& parent, const std::string& name, Vector3 at) {
  GameObject& made = world.createObject(name);
  made.transform().setParent(&parent.transform(), false);
  made.transform().setLocalPosition(at);
  return made;
}

engine::TextMesh& text(GameObject& object, float lineHeight, Color colour, const std::string& words = {}) {
  auto& mesh = object.addComponent<engine::TextMesh>(words);
  mesh.setFontSize(48);
  mesh.setCharacterSize(lineHeight * 10.0f / 48.0f);
  mesh.setAnchor(engine::TextAnchor::MiddleCenter);
  mesh.setAlignment(engine::TextMesh::Alignment::Center);
  mesh.setColor(colour);
  return mesh;
}

void translated(GameObject& object, const Look& look, int entry, float lineHeight, Color colour) {
  text(object, lineHeight, colour);
  object.addComponent<lib::TranslatableTextMesh>().value = {entry, look.translator};
}

// A face that touches press: a nine-slice panel or a texture quad showing the up or the down look.
lib::QuillonUIButton& face(World& world, GameObject& item, const Look& look, bool quad) {
  GameObject& made = child(world, item, "Face", {});
  made.transform().setLocalScale(kButtonSize);
  made.addComponent<engine::BoxCollider>();
  auto& button = made.addComponent<lib::QuillonUIButton>();
  if (quad) {
    made.addComponent<engine::MeshFilter>();
    made.addComponent<engine::MeshRenderer>().setSharedMaterial(look.wideButtonFace);
    made.addComponent<lib::UVQuad>();
    const auto corners = [](const engine::Rect& r) {
      return std::array<Vector2, 4>{Vector2{r.xMin(), r.yMin()}, Vector2{r.xMax(), r.yMin()},
                                    Vector2{r.xMax(), r.yMax()}, Vector2{r.xMin(), r.yMax()}};
    };
    button.uvsUp = corners(art::ButtonFaces::kUpFace);
    button.uvsDown = corners(art::ButtonFaces::kDownFace);
  } else {
    auto& panel = made.addComponent<lib::NinesliceMeshRenderer>();
    panel.material = look.buttonFace;
    panel.scale = kButtonBorderScale;
    panel.border = {kSquareBorder, kSquareBorder, kSquareBorder, kSquareBorder};
    button.ninesliceUp = art::ButtonFaces::kUpFace;
    button.ninesliceDown = art::ButtonFaces::kDownFace;
  }
  return button;
}

struct ItemPlan {
  const char* name;
  int row;
  bool quad;
  // The caption: an entry of the language tables, or fixed words when there are some.
  int entry;
  const char* words;
  lib::ControlLink hotControl;
  const char* keyHint;
};

GameMenuItem& item(World& world, lib::GameMenu& menu, const Look& look, const ItemPlan& plan) {
  GameObject& made =
      child(world, menu.gameObject(), plan.name, {0.0f, kFirstButtonY - kButtonGap * float(plan.row), 0.0f});
  face(world, made, look, plan.quad);
  GameObject& caption = child(world, made, "Caption", {0.0f, 0.0f, kCaptionLift});
  if (plan.words) {
    text(caption, kCaptionHeight, kInk, plan.words);
  } else {
    translated(caption, look, plan.entry, kCaptionHeight, kInk);
  }
  text(child(world, made, "Key", {kButtonSize.x * 0.5f + kKeyHintGap, 0.0f, 0.0f}), kKeyHintHeight, kLightInk,
       plan.keyHint);
  auto& added = made.addComponent<GameMenuItem>();
  added.hotControl = plan.hotControl;
  return added;
}

GameMenuItem::Message message(const char* name) {
  GameMenuItem::Message made;
  made.name = name;
  return made;
}

GameMenuItem::Message message(const char* name, int argument) {
  GameMenuItem::Message made = message(name);
  made.type = GameMenuItem::Message::Type::Int;
  made.iarg = argument;
  return made;
}

void buildInput(World& world) {
  lib::CustomInput::Control choose;
  choose.name = "Choose";
  choose.type = lib::AxisType::Keys;
  choose.positiveKeys = {KeyCode::RightArrow};
  choose.negativeKeys = {KeyCode::LeftArrow};
  lib::CustomInput::Control language;
  language.name = "Language";
  language.type = lib::AxisType::Keys;
  language.positiveKeys = {KeyCode::UpArrow};
  language.negativeKeys = {KeyCode::DownArrow};
  lib::CustomInput::Set samples;
  samples.name = "Samples";
  samples.controls = {choose, language};
  world.createObject("Input").addComponent<lib::CustomInput>().controlSets = {samples};
}

// The main menu launches effects and opens the language menu, which switches the language and goes back.
// Both keep different keys: a key that opens a menu must not also choose in it in the same frame.
void buildMenus(World& world, GameObject& root, const Look& look) {
  auto& main = child(world, root, "Main menu", {}).addComponent<lib::ShownWhenCurrentMenu>();
  auto& languages = child(world, root, "Language menu", {}).addComponent<lib::ShownWhenCurrentMenu>();

  GameMenuItem& play =
      item(world, main, look, {"Play", 0, false, kPlayText, nullptr, {"Samples", "Choose", -1}, "\u2190"});
  play.messages = {message("Launch")};
  GameMenuItem& language = item(
      world, main, look, {"Language", 1, true, kLanguageText, nullptr, {"Samples", "Choose", 1}, "\u2192"});
  language.menuWhenActivated = &languages;

  translated(child(world, languages.gameObject(), "Header", {0.0f, kHeaderY, 0.0f}), look, kLanguageText,
             kHeaderHeight, kLightInk);
  GameMenuItem& english =
      item(world, languages, look, {"English", 0, false, 0, "English", {"Samples", "Language", 1}, "\u2191"});
  GameMenuItem& spanish =
      item(world, languages, look,
           {"Spanish", 1, false, 0, "Espa\u00f1ol", {"Samples", "Language", -1}, "\u2193"});
  english.messages = {message("SetLanguage", lib::LanguageNumbers::English)};
  spanish.messages = {message("SetLanguage", lib::LanguageNumbers::Spanish)};
  for (GameMenuItem* back : {&english, &spanish}) {
    back->menuWhenActivated = &main;
    back->itemWhenActivated = &language;
  }
  lib::GameMenu::setCurrentGameMenu(&main);
}

// A burst of sparks that removes itself through the pool when its particles have lived.
GameObject& buildBurst(World& world) {
  GameObject& burst = world.createObject("Burst");
  burst.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
  auto& sparks = burst.addComponent<engine::ParticleSystem>();
  sparks.setLoop(false);
  sparks.setDuration(0.25f);
  sparks.setEmissionRate(160.0f);
  sparks.setStartLifetime(1.2f);
  sparks.setStartSpeed(3.2f);
  sparks.setStartSize(0.3f);
  sparks.setGravityModifier(0.5f);
  sparks.setShapeAngle(35.0f);
  sparks.setStartColor(Color(1.0f, 0.55f, 0.2f));
  sparks.setColorOverLifetime(Color(1.0f, 0.9f, 0.5f, 1.0f), Color(1.0f, 0.2f, 0.3f, 0.0f));
  sparks.setSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
  burst.addComponent<lib::ParticleVFX>().beginCountdownWhenEnabled = true;
  burst.setActive(false);
  return burst;
}

// Grows and shrinks the panel and bursts an effect now and then, for ever, timing the steps for the
// profiler's table.
engine::Routine keepSamplesMoving(engine::Ref<engine::Transform> panel,
                                  engine::Ref<lib::EffectLauncher> effects,
                                  std::shared_ptr<lib::Translator> translator) {
  World& world = World::current();
  double nextEffect = kEffectEverySeconds;
  while (panel) {
    {
      lib::Profilator timing("Panel resize");
      const float turn = float(world.time().time() / kResizePeriod) * 2.0f * engine::mathf::kPi;
      const Vector2 size = kPanelSmallest + (kPanelLargest - kPanelSmallest) * (0.5f - 0.5f * std::cos(turn));
      panel->setLocalScale({size.x, size.y, 1.0f});
    }
    {
      lib::Profilator timing("Text lookup");
      translator->GetString(kTitleText);
    }
    if (world.time().time() >= nextEffect && effects) {
      lib::Profilator timing("Pooled effect");
      effects->Launch();
      nextEffect += kEffectEverySeconds;
    }
    co_await engine::nextFrame();
  }
}

GameObject& buildPanel(World& world, const Look& look) {
  GameObject& panel = world.createObject("Panel");
  panel.transform().setPosition(kPanelAt);
  auto& slices = panel.addComponent<lib::NinesliceMeshRenderer>();
  const auto sprite = art::PanelSprite::make(kPanelCorner);
  slices.material = textured(sprite->texture, kPanelColour);
  const float border = sprite->borderLeft / float(sprite->texture->width());
  slices.border = {border, border, border, border};
  // Corners a third of a unit across.
  slices.scale = 0.33f / border;

  GameObject& label = world.createObject("Panel label");
  label.transform().setPosition(kPanelAt + Vector3{0.0f, 0.0f, kCaptionLift});
  translated(label, look, kResizeText, kPanelLabelHeight, kInk);
  return panel;
}

lib::AnimatedUV& buildStrip(World& world) {
  GameObject& strip = world.createObject("Strip");
  strip.transform().setPosition(kStripAt);
  strip.transform().setLocalScale(kStripSize);
  strip.addComponent<engine::MeshFilter>().setSharedMesh(engine::Mesh::quad());
  auto material = Material::create(Material::kUnlitTexture);
  material->setMainTexture(
      art::CheckerTexture::make(64, 2, Color(0.2f, 0.45f, 0.8f), Color(0.95f, 0.95f, 1.0f)));
  material->setMainTextureScale({kStripSize.x / kStripSize.y / 2.0f, 0.5f});
  strip.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
  auto& scrolling = strip.addComponent<lib::AnimatedUV>();
  scrolling.material = material;
  scrolling.speed = kStripSpeed;
  return scrolling;
}

void buildArrows() {
  // Lead the eye from the menu across the samples: to the panel, on to the effects, down to the strip.
  lib::PersistentDebugLine::RegisterArrow({-4.0f, -0.15f, 0.0f}, {-3.0f, -0.15f, 0.0f}, kArrowColour);
  lib::PersistentDebugLine::RegisterArrow({3.1f, -0.9f, 0.0f}, {5.0f, -1.7f, 0.0f}, kArrowColour);
  lib::PersistentDebugLine::RegisterArrow({0.0f, -1.8f, 0.0f}, {0.0f, -3.2f, 0.0f}, kArrowColour);
}

// The library's immediate-mode widgets working the samples: a burst, the strip's speed, the language.
class WidgetsWindow : public engine::Behaviour {
 public:
  engine::Ref<lib::EffectLauncher> effects;
  engine::Ref<lib::AnimatedUV> strip;
  std::shared_ptr<lib::Translator> translator;

  void onOverlay(engine::Overlay& overlay) override {
    engine::ImmediateGui gui(overlay);
    lib::GUIUtils::BeginGUI(gui);
    const engine::Rect pixels{overlay.screenWidth() - kWindowSize.x - kWindowMargin,
                              overlay.screenHeight() - kWindowTop - kWindowSize.y, kWindowSize.x,
                              kWindowSize.y};
    lib::GUIUtils::Area window(gui, pixels, &gui.skin().box);
    open_ = lib::GUIUtils::StyledFoldout(gui, open_, translator->GetString(kWidgetsText));
    if (!open_) return;
    {
      lib::GUIUtils::Horizontal row(gui);
      if (lib::GUIUtils::Button(gui, translator->GetString(kBurstText)) && effects) {
        effects->Launch();
        ++bursts_;
      }
      gui.label(fmt::format("\u00d7 {}", bursts_));
    }
    if (lib::AnimatedUV* scrolling = strip.get()) {
      const std::string label = translator->GetString(kStripSpeedText);
      // Room for the label in either language.
      const lib::GUIUtils::LabelWidth fit(gui, label, true);
      const float typed = lib::GUIUtils::LayoutFloatField(gui, label, scrolling->speed.x);
      scrolling->speed.x = gui.horizontalSlider(typed, 0.0f, kFastestStrip);
    }
    switch (lib::GUIUtils::ButtonList(gui, {"English", "Espa\u00f1ol"})) {
      case 0:
        lib::Translator::setLanguage(lib::LanguageNumbers::English);
        break;
      case 1:
        lib::Translator::setLanguage(lib::LanguageNumbers::Spanish);
        break;
      default:
        break;
    }
  }

 private:
  bool open_ = true;
  int bursts_ = 0;
};

// Under --autoplay, a player at the keyboard: a burst, then the language menu and Spanish, then a burst.
void buildTour(World& world) {
  auto& tour = world.createObject("Autoplay").addComponent<shell::MenuAutoplay>();
  const auto tap = [](KeyCode key) {
    return std::vector<shell::MenuAutoplay::Step>{
        {kTourLook, {}, [key] { engine::ScriptedInput().pressKey(key); }, {}},
        {kTourHold, {}, [key] { engine::ScriptedInput().releaseKey(key); }, {}}};
  };
  for (KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow}) {
    for (shell::MenuAutoplay::Step& step : tap(key)) tour.script.push_back(std::move(step));
  }
}

}  // namespace

void buildLibrarySamples(World& world) {
  GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition(kCameraAt);
  auto& view = camera.addComponent<engine::Camera>();
  view.setClearFlags(engine::Camera::ClearFlags::SolidColor);
  view.setBackgroundColor(kBackground);
  camera.addComponent<lib::ProfilatorTable>();

  Look look;
  look.buttonFace = textured(art::ButtonFaces::make(kSquareFace, kSquareFace, kSquareCorner));
  look.wideButtonFace = textured(art::ButtonFaces::make(kWideFaceWidth, kWideFaceHeight, kSquareCorner));
  look.translator = std::make_shared<lib::Translator>();
  look.translator->name = "Library samples";
  look.translator->languageFiles = {{lib::LanguageNumbers::English, "Languages/English"},
                                    {lib::LanguageNumbers::Spanish, "Languages/Spanish"}};

  buildInput(world);
  GameObject& title = world.createObject("Title");
  title.transform().setPosition(kTitleAt);
  translated(title, look, kTitleText, kTitleHeight, kLightInk);

  GameObject& root = world.createObject("Library samples");
  root.addComponent<lib::LanguageSwitch>();
  auto& effects = root.addComponent<lib::EffectLauncher>();
  effects.effect = &buildBurst(world);
  effects.offset = kEffectsAt;
  GameObject& menus = child(world, root, "Menus", kMenuAt);
  menus.transform().setEulerAngles({0.0f, kMenuTurnDegrees, 0.0f});
  buildMenus(world, menus, look);

  GameObject& panel = buildPanel(world, look);
  panel.getComponent<lib::NinesliceMeshRenderer>()->startRoutine(
      keepSamplesMoving(&panel.transform(), &effects, look.translator));
  lib::AnimatedUV& strip = buildStrip(world);
  buildArrows();

  auto& widgets = camera.addComponent<WidgetsWindow>();
  widgets.effects = &effects;
  widgets.strip = &strip;
  widgets.translator = look.translator;
  if (engine::launchOptions().autoplay) buildTour(world);
}

}  // namespace scenes
