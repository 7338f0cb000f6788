#include "scenes/football/TeamBuilder.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/figures/ClipLibrary.h"
#include "art/figures/FigureRecipe.h"
#include "art/figures/HumanoidSkeleton.h"
#include "art/figures/SkinTone.h"
#include "art/football/PitchDimensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "football/match/CoreGame.h"
#include "football/match/KitPainter.h"
#include "football/match/LineUpRole.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperJumper.h"
#include "football/players/GoalKeeperr.h"
#include "football/players/Player.h"
#include "scenes/football/MatchSounds.h"

namespace scenes::match {

namespace {

using D = art::PitchDimensions;
using engine::Color;
using engine::Vector3;
using Role = football::Player::TypePlayer;

// A side of five: how far from the halfway line each line of the shape stands, how wide its players
// spread, and how far each role may leave its place to go for the ball.
constexpr int kFieldPlayers = 5;
constexpr float kDefenceDepth = 16.0f;
constexpr float kMidfieldDepth = 7.5f;
constexpr float kAttackDepth = 2.0f;
constexpr float kDefenceSpacing = 11.0f;
constexpr float kMidfieldSpacing = 22.0f;
constexpr float kAttackSpacing = 9.0f;
constexpr float kDefenderRange = 11.0f;
constexpr float kMidfielderRange = 14.0f;
constexpr float kAttackerRange = 17.0f;
// The shape when a team file says nothing usable about a player's role.
constexpr std::array<Role, kFieldPlayers> kDefaultShape = {Role::DEFENDER, Role::DEFENDER, Role::MIDDLER,
                                                           Role::MIDDLER, Role::ATTACKER};

// The bodies: a field player's and a keeper's colliders. They stop just above the grass, so the physics
// never has to keep a figure and the ground apart; the ball rolling at their feet still meets them.
constexpr float kBodyRadius = 0.35f;
constexpr float kPlayerHeight = 1.8f;
constexpr float kPlayerCentreHeight = 0.95f;
// The keeper's standing centre is its own (0.91 above its feet), so its body is a little shorter.
constexpr float kKeeperHeight = 1.76f;
// The keeper waits this far out from its goal line.
constexpr float kKeeperOffLine = 1.2f;
// The dive volume in front of the keeper: balls entering it can send the keeper diving. Its floor is
// just above the grass, low enough for a rolling ball.
constexpr Vector3 kDiveVolumeCentre{0.0f, 1.35f, 2.6f};
constexpr Vector3 kDiveVolumeSize{7.5f, 2.5f, 4.6f};
// The keeper's gloved hands, a ball on each palm: in a dive they reach the ball where the figure's hands
// go, past the end of its body.
constexpr float kGloveRadius = 0.1f;
constexpr Vector3 kPalm{0.0f, -0.06f, 0.0f};

// The dust a keeper kicks up while running.
constexpr float kDustRate = 18.0f;
constexpr Color kDustColour{0.55f, 0.50f, 0.38f, 0.45f};

constexpr const char* kSkidSound = "Sound/skid";
constexpr const char* kAppreciateSound = "Sound/crowd_appreciate";
constexpr const char* kKickSound = "Sound/kick";
constexpr const char* kKeeperLandSound = "Sound/keeper_land";
constexpr const char* kKeeperCatchSound = "Sound/goalkeeper_catch";

constexpr std::array<Color, 4> kHairColours = {Color(0.10f, 0.07f, 0.05f), Color(0.30f, 0.18f, 0.09f),
                                               Color(0.75f, 0.60f, 0.32f), Color(0.05f, 0.05f, 0.06f)};

Role roleOf(const football::TeamSheet& sheet, int player) {
  const std::size_t entry = static_cast<std::size_t>(player) + 1;
  if (entry < sheet.entries.size()) {
    if (const std::optional<Role> role = football::lineUpRole(sheet.entries[entry].type)) return *role;
  }
  return kDefaultShape[static_cast<std::size_t>(player)];
}

Color skinOf(const football::TeamSheet& sheet, std::size_t entry) {
  return art::skinTone(entry < sheet.entries.size() ? sheet.entries[entry].skin : "");
}

std::string nameOf(const football::TeamSheet& sheet, std::size_t entry, const std::string& fallback) {
  return entry < sheet.entries.size() && !sheet.entries[entry].name.empty() ? sheet.entries[entry].name
                                                                            : fallback;
}

// Where the players of a side stand: each role in its own line across the pitch, spread evenly, on the
// side's own half (`goalSide` is +1 for the side that defends the north goal).
std::array<Vector3, kFieldPlayers> shapeOf(const football::TeamSheet& sheet, float goalSide) {
  std::array<Vector3, kFieldPlayers> homes;
  for (const Role role : {Role::DEFENDER, Role::MIDDLER, Role::ATTACKER}) {
    std::vector<int> line;
    for (int i = 0; i < kFieldPlayers; ++i) {
      if (roleOf(sheet, i) == role) line.push_back(i);
    }
    const float depth = role == Role::DEFENDER  ? kDefenceDepth
                        : role == Role::MIDDLER ? kMidfieldDepth
                                                : kAttackDepth;
    const float spacing = role == Role::DEFENDER  ? kDefenceSpacing
                          : role == Role::MIDDLER ? kMidfieldSpacing
                                                  : kAttackSpacing;
    const float width = spacing * static_cast<float>(line.size() - (line.empty() ? 0 : 1));
    for (std::size_t k = 0; k < line.size(); ++k) {
      const float x = line.size() == 1 ? 0.0f
                                       : -width / 2.0f + width * static_cast<float>(k) /
                                                             static_cast<float>(line.size() - 1);
      homes[static_cast<std::size_t>(line[k])] = Vector3(x * goalSide, 0.0f, depth * goalSide);
    }
  }
  return homes;
}

float rangeOf(Role role) {
  switch (role) {
    case Role::DEFENDER:
      return kDefenderRange;
    case Role::MIDDLER:
      return kMidfielderRange;
    case Role::ATTACKER:
      return kAttackerRange;
  }
  return kMidfielderRange;
}

// A figure with its bones, body, clips and shadow, its colours put on by the painter; the figure and its
// materials are remembered for the painter.
void dressFigure(engine::GameObject& figure, std::vector<football::KitPainter::Figure>& wardrobe, Color skin,
                 Color hair, art::ClipLibrary::Cast cast) {
  football::KitPainter::Figure dressed;
  dressed.skin = skin;
  dressed.hair = hair;
  dressed.keeper = cast == art::ClipLibrary::Cast::MatchKeeper;
  art::FigureRecipe recipe;
  recipe.kit.skin = skin;
  recipe.kit.hair = hair;
  recipe.kit.gloves = dressed.keeper;
  recipe.clips = cast;
  dressed.materials = art::makeFigure(figure, recipe);
  wardrobe.push_back(dressed);
}

engine::GameObject& body(engine::World& world, const std::string& name, std::string_view tag, Vector3 at,
                         float yaw, float height, float centre) {
  engine::GameObject& object = world.createObject(name);
  object.setTag(std::string(tag));
  object.transform().setPosition(at);
  object.transform().setEulerAngles({0.0f, yaw, 0.0f});
  object.addComponent<engine::CapsuleCollider>(kBodyRadius, height).setCenter({0.0f, centre, 0.0f});
  object.addComponent<engine::Rigidbody>().setKinematic(true);
  object.addComponent<engine::AudioSource>().setPlayOnAwake(false);
  return object;
}

engine::ParticleSystem& dust(engine::World& world, engine::GameObject& keeper) {
  engine::GameObject& object = world.createObject("Dust");
  object.transform().setParent(&keeper.transform(), false);
  object.transform().setLocalPosition({0.0f, 0.05f, -0.2f});
  object.transform().setLocalEulerAngles({-70.0f, 180.0f, 0.0f});
  auto& particles = object.addComponent<engine::ParticleSystem>();
  particles.setPlayOnAwake(false);
  particles.setEmissionRate(kDustRate);
  particles.setStartLifetime(0.7f);
  particles.setStartSpeed(0.8f);
  particles.setStartSize(0.35f);
  particles.setShapeAngle(35.0f);
  particles.setShapeRadius(0.2f);
  particles.setGravityModifier(-0.05f);
  particles.setStartColor(kDustColour);
  particles.setColorOverLifetime(Color(1.0f, 1.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.0f));
  particles.setSizeOverLifetimeEnd(2.2f);
  particles.setSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
  return particles;
}

struct Side {
  bool local;
  const football::TeamSheet* sheet;
  float goalSide;
  engine::Ref<engine::Transform> attacks;
  std::vector<football::KitPainter::Figure>* wardrobe;
};

football::GoalKeeperr& keeper(MatchScene& scene, const Side& side) {
  engine::World& world = scene.world;
  const float lineZ = D::kHalfLength - D::kLineWidth / 2.0f;
  const Vector3 home(0.0f, 0.0f, side.goalSide * (lineZ - kKeeperOffLine));
  // Facing the pitch: the north keeper looks south.
  const float yaw = side.goalSide > 0.0f ? 180.0f : 0.0f;
  const Color skin = skinOf(*side.sheet, 0);
  const std::string name = (side.local ? "Local keeper " : "Visiting keeper ") + nameOf(*side.sheet, 0, "");
  engine::GameObject& object =
      body(world, name, side.local ? football::kTagGoalKeeper : football::kTagGoalKeeperOpponent, home, yaw,
           kKeeperHeight, football::GoalKeeperr::kStandingCentreHeight);

  dressFigure(object, *side.wardrobe, skin, kHairColours[side.local ? 0 : 1],
              art::ClipLibrary::Cast::MatchKeeper);

  engine::ParticleSystem& smoke = dust(world, object);
  auto& gk = object.addComponent<football::GoalKeeperr>();
  gk.coreGame = scene.director;
  gk.Ball = scene.ball;
  gk.centro_campo = scene.centre;
  gk.smoke = &smoke;
  gk.hitGround = matchSound(kKeeperLandSound);
  gk.kick = matchSound(kKeeperCatchSound);
  for (std::string_view bone : {art::HumanoidSkeleton::kLeftHand, art::HumanoidSkeleton::kRightHand}) {
    if (engine::Transform* hand = object.transform().findDeep(bone)) {
      auto& glove = hand->gameObject().addComponent<engine::SphereCollider>(kGloveRadius);
      glove.setCenter(kPalm);
      gk.diveHands.emplace_back(&glove);
    }
  }

  engine::GameObject& volume = world.createObject("Dive volume");
  volume.transform().setParent(&object.transform(), false);
  volume.transform().setLocalPosition(kDiveVolumeCentre);
  volume.addComponent<engine::BoxCollider>(kDiveVolumeSize).setTrigger(true);
  volume.addComponent<football::GoalKeeperJumper>().goalKeeper = &gk;
  return gk;
}

void fieldPlayers(MatchScene& scene, const Side& side, football::GoalKeeperr& gk) {
  engine::World& world = scene.world;
  football::CoreGame* director = scene.director.get();
  const std::array<Vector3, kFieldPlayers> homes = shapeOf(*side.sheet, side.goalSide);
  const float yaw = side.goalSide > 0.0f ? 180.0f : 0.0f;
  bool receiverChosen = false;
  for (int i = 0; i < kFieldPlayers; ++i) {
    const std::size_t entry = static_cast<std::size_t>(i) + 1;
    const Role role = roleOf(*side.sheet, i);
    const std::string name = (side.local ? "Local " : "Visiting ") + std::to_string(i + 1) + " " +
                             nameOf(*side.sheet, entry, "Player");
    engine::GameObject& object =
        body(world, name, side.local ? football::kTagPlayerTeam1 : football::kTagOponentTeam,
             homes[static_cast<std::size_t>(i)], yaw, kPlayerHeight, kPlayerCentreHeight);

    const Color hair = kHairColours[(entry * 7 + (side.local ? 0 : 3)) % kHairColours.size()];
    dressFigure(object, *side.wardrobe, skinOf(*side.sheet, entry), hair,
                art::ClipLibrary::Cast::FieldPlayer);

    auto& player = object.addComponent<football::Player>();
    player.coreGame = scene.director;
    player.Ball = scene.ball;
    player.goalPosition = side.attacks;
    player.type = role;
    player.maxDistanceFromPosition = rangeOf(role);
    player.skid = matchSound(kSkidSound);
    player.Appriciate = matchSound(kAppreciateSound);
    player.pass_sound = matchSound(kKickSound);
    if (director) {
      (side.local ? director->players : director->oponents).emplace_back(&object);
      (side.local ? director->playersLocal : director->playersVisit).emplace_back(&player);
    }
    // The keeper throws out to the first defender.
    if (!receiverChosen && role == Role::DEFENDER) {
      gk.candidatePlayer = &object;
      receiverChosen = true;
    }
  }
  if (!receiverChosen && director) {
    const auto& team = side.local ? director->players : director->oponents;
    if (!team.empty()) gk.candidatePlayer = team.front();
  }
}

}  // namespace

void buildTeams(MatchScene& scene) {
  std::vector<football::KitPainter::Figure> localFigures;
  std::vector<football::KitPainter::Figure> visitFigures;
  const Side local{true, &scene.localSheet, kLocalGoalSide, scene.southGoal, &localFigures};
  const Side visit{false, &scene.visitSheet, kVisitingGoalSide, scene.northGoal, &visitFigures};

  football::GoalKeeperr& localKeeper = keeper(scene, local);
  football::GoalKeeperr& visitingKeeper = keeper(scene, visit);
  scene.localKeeper = &localKeeper;
  scene.visitingKeeper = &visitingKeeper;
  fieldPlayers(scene, local, localKeeper);
  fieldPlayers(scene, visit, visitingKeeper);

  // The painter dresses the figures as the match starts, once the screen has listed the crests.
  if (engine::GameObject* camera = scene.camera.get()) {
    auto& painter = camera->addComponent<football::KitPainter>();
    painter.localTeam = scene.localTeam;
    painter.visitTeam = scene.visitTeam;
    painter.localKit = scene.localKit;
    painter.visitKit = scene.visitKit;
    painter.local = localFigures;
    painter.visit = visitFigures;
  }
}

}  // namespace scenes::match
