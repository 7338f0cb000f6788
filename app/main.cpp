#include "engine/app/Application.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) { return engine::runApplication(argc, argv, scenes::registerAll); }
