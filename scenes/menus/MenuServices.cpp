/*
 * Adds the objects a menu scene shares to its world, each service on an object of its own, and
 * wires the click sound into the button handler it returns. Music is built separately, so each
 * scene picks its own clip and volume, or has none.
 */
#include "scenes/menus/MenuServices.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "shell/AdsManager.h"
#include "shell/SaveProblemNotice.h"
#include "shell/SoundSettings.h"
#include "shell/adInitialize.h"

namespace scenes::menus {

namespace {

constexpr engine::Color kBehindScreens{0.03f, 0.06f, 0.14f};
constexpr const char* kClickSound = "Sound/menu_click";

}  // namespace

shell::buttonmanager1& buildServices(engine::World& world, bool cameraBehindScreens) {
  world.createObject("AdsManager").addComponent<shell::AdsManager>();
  world.createObject("Ad set-up").addComponent<shell::adInitialize>();
  if (cameraBehindScreens) {
    engine::GameObject& camera = world.createObject("Menu camera");
    auto& lens = camera.addComponent<engine::Camera>();
    // A solid clear fills whatever the screens leave uncovered with the dark background colour.
    lens.setClearFlags(engine::Camera::ClearFlags::SolidColor);
    lens.setBackgroundColor(kBehindScreens);
  }
  world.createObject("Sound settings").addComponent<shell::SoundSettings>();
  world.createObject("Save problem").addComponent<shell::SaveProblemNotice>();
  engine::GameObject& buttonsObject = world.createObject("Buttons");
  auto& click = buttonsObject.addComponent<engine::AudioSource>();
  // The source is there for presses only, so it must stay silent when the scene starts.
  click.setPlayOnAwake(false);
  auto& buttons = buttonsObject.addComponent<shell::buttonmanager1>();
  // A plain pointer to a component on the same object, so source and buttons belong together. The
  // clip is given to the buttons, not set on the source.
  buttons.audioSource = &click;
  buttons.impact = engine::Resources::global().get<engine::AudioClip>(kClickSound);
  return buttons;
}

engine::GameObject& buildMusic(engine::World& world, const std::string& name, const std::string& clip,
                               float volume) {
  engine::GameObject& music = world.createObject(name);
  // The tag is how the sound settings recognise music; without it this source would escape their
  // switch.
  music.setTag(std::string(shell::SoundSettings::kMusicTag));
  auto& source = music.addComponent<engine::AudioSource>();
  source.setClip(engine::Resources::global().get<engine::AudioClip>(clip));
  source.setLoop(true);
  source.setVolume(volume);
  source.setPlayOnAwake(true);
  return music;
}

}  // namespace scenes::menus
