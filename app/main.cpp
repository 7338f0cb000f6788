/*
 * Installs the game's settings, then hands the engine the title and the scene registration
 * function.
 */
#include "engine/app/Application.h"
#include "scenes/Scenes.h"
#include "shell/GameSettings.h"
#include "shell/GameTitle.h"

int main(int argc, char** argv) {
  shell::GameSettings::install();
  return engine::runApplication(argc, argv, shell::kGameTitle, scenes::registerAll);
}
