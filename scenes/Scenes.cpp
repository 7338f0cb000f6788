/*
 * Ties the scenes of the table to the functions that build them. registerAll passes each row of
 * kBuilt through add, which files the scene either at its build index or, for a development scene,
 * by name alone. A new scene needs a row in kBuilt to be registered this way.
 */
#include "scenes/Scenes.h"

#include "art/GeneratedResources.h"
#include "scenes/AgeGate.h"
#include "scenes/Cricket.h"
#include "scenes/CricketArt.h"
#include "scenes/FootballMatch.h"
#include "scenes/LibrarySamples.h"
#include "scenes/MainMenu.h"
#include "scenes/PenaltyPractice.h"
#include "scenes/PenaltyShootOut.h"
#include "scenes/Sandbox.h"
#include "scenes/Showcase.h"
#include "scenes/SpriteSamples.h"
#include "scenes/StadiumPreview.h"

namespace scenes {

namespace {

struct Built {
  shell::SceneTable::Scene scene;
  engine::SceneList::Builder build;
};

// Every built scene with its builder, in the order of the table.
const Built kBuilt[] = {
    {shell::SceneTable::AgeGate, buildAgeGate},
    {shell::SceneTable::MainMenu, buildMainMenu},
    {shell::SceneTable::Football_Match, buildFootballMatch},
    {shell::SceneTable::PenaltyShootOut, buildPenaltyShootOut},
    {shell::SceneTable::SimpleSoundLogic, buildPenaltyPractice},
    {shell::SceneTable::Cricket, buildCricket},
    {shell::SceneTable::Sandbox, buildSandbox},
    {shell::SceneTable::Showcase, buildShowcase},
    {shell::SceneTable::StadiumPreview, buildStadiumPreview},
    {shell::SceneTable::SpriteSamples, buildSpriteSamples},
    {shell::SceneTable::CricketArt, buildCricketArt},
    {shell::SceneTable::CricketArtField, buildCricketArtField},
    {shell::SceneTable::CricketArtTeams, buildCricketArtTeams},
    {shell::SceneTable::LibrarySamples, buildLibrarySamples},
};

}  // namespace

void add(engine::SceneList& list, shell::SceneTable::Scene scene, engine::SceneList::Builder build) {
  // registerAll comes through here once per row, so repeated calls must do no harm.
  art::registerGeneratedResources();
  // kDevelopment is a marker in place of a position, so it must not reach list.add as an index.
  if (scene.buildIndex == shell::SceneTable::kDevelopment) {
    list.addDevelopment(std::string(scene.name), std::move(build));
  } else {
    list.add(scene.buildIndex, std::string(scene.name), std::move(build));
  }
}

void registerAll(engine::SceneList& list) {
  // add takes the builder by value, so its std::move empties a copy and kBuilt stays whole.
  for (const Built& built : kBuilt) add(list, built.scene, built.build);
}

}  // namespace scenes
