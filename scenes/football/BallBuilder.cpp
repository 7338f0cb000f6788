#include "scenes/football/BallBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/figures/GroundShadow.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/RotateSelector.h"
#include "scenes/football/MatchSounds.h"
#include "shell/MatchBall.h"

namespace scenes::match {

namespace {

using engine::Color;
using engine::Vector3;

// The ball's physics. The restarts push it with forces in the thousands over one fixed step (a throw-in
// is 4000 forward and 1300 up), so a heavy ball gives them their real speeds: at 8 kg a throw-in leaves
// at 10 units/s and a corner at about 17.5; the drag takes the edge off long kicks and rolls.
constexpr float kBallMass = 8.0f;
constexpr float kBallDrag = 0.3f;
constexpr float kBallAngularDrag = 0.6f;
constexpr float kBallBounciness = 0.6f;
constexpr float kBallFriction = 0.5f;
constexpr float kBallRollingFriction = 0.012f;
// The drawn ball is a little larger than the physical one, so it reads on a phone screen.
constexpr float kDrawnBallScale = 1.35f;
constexpr const char* kImpactSound = "Sound/ball_hit_player_wall";
// The shadow under the ball, and the marker under the selected player.
constexpr float kShadowSize = 0.5f;
constexpr float kMarkerSize = 1.5f;
constexpr float kMarkerLift = 0.02f;
constexpr int kMarkerPixels = 128;
constexpr Color kMarkerColour{1.0f, 0.86f, 0.18f, 0.95f};
// A picture under an object with no turn of its own lies face up on the grass by this turn.
constexpr Vector3 kFaceUp{90.0f, 0.0f, 0.0f};
// The selector lays the marker flat with its own down axis along the steering direction: the ring's
// pointer, drawn along the picture's up axis, is turned half round to lie along it.
constexpr Vector3 kPointerTurn{0.0f, 0.0f, 180.0f};

// A ring with a pointer at its front, to lie on the grass round the selected player's feet.
std::shared_ptr<engine::Sprite> markerSprite() {
  auto texture = engine::Texture::create(kMarkerPixels, kMarkerPixels);
  texture->setWrap(engine::Texture::Wrap::Clamp);
  const float pixel = 2.0f / kMarkerPixels;
  for (int y = 0; y < kMarkerPixels; ++y) {
    for (int x = 0; x < kMarkerPixels; ++x) {
      const float px = (static_cast<float>(x) + 0.5f) / kMarkerPixels * 2.0f - 1.0f;
      const float py = (static_cast<float>(y) + 0.5f) / kMarkerPixels * 2.0f - 1.0f;
      const float r = std::hypot(px, py);
      // The ring between 0.62 and 0.76, and a triangle ahead of it pointing along +y.
      float d = 0.07f - std::fabs(r - 0.69f);
      const float tip = std::min({0.98f - py, (py - 0.72f) - std::fabs(px) * 0.9f});
      d = std::max(d, std::min(tip, 0.3f - std::fabs(px)));
      const float alpha = std::clamp(d / pixel + 0.5f, 0.0f, 1.0f);
      if (alpha <= 0.0f) continue;
      Color c = kMarkerColour;
      c.a *= alpha;
      texture->setPixel(x, y, c);
    }
  }
  return engine::Sprite::create(texture, {0, 0, float(kMarkerPixels), float(kMarkerPixels)}, {0.5f, 0.5f},
                                float(kMarkerPixels));
}

// A picture as a child of an object the game moves, turned by `turn` in it.
engine::GameObject& childSprite(engine::World& world, engine::GameObject& parent, const char* name,
                                const std::shared_ptr<engine::Sprite>& sprite, float size, int order,
                                Vector3 turn) {
  engine::GameObject& flat = world.createObject(name);
  flat.transform().setParent(&parent.transform(), false);
  flat.transform().setLocalEulerAngles(turn);
  flat.transform().setLocalScale({size, size, 1.0f});
  flat.addComponent<engine::SpriteRenderer>(sprite).setSortingOrder(order);
  return flat;
}

}  // namespace

void buildBall(MatchScene& scene) {
  engine::World& world = scene.world;

  // The shadow and the marker come first: the ball finds them when it is created.
  engine::GameObject& shadow = world.createObject("Ball shadow");
  shadow.setTag(std::string(football::kTagShadowBall));
  childSprite(world, shadow, "Blob", art::shadowSprite(), kShadowSize, -90, kFaceUp);

  engine::GameObject& marker = world.createObject("Selection marker");
  marker.setTag(std::string(football::kTagPlayerSelected));
  marker.transform().setPosition({0.0f, kMarkerLift, 0.0f});
  auto& selector = marker.addComponent<football::RotateSelector>();
  selector.drawing = &childSprite(world, marker, "Ring", markerSprite(), kMarkerSize, -80, kPointerTurn);

  engine::GameObject& object = world.createObject("Ball");
  object.setTag(std::string(football::kTagBall));
  object.transform().setPosition({0.0f, kBallRadius, 0.0f});
  auto& sphere = object.addComponent<engine::SphereCollider>(kBallRadius);
  sphere.setBounciness(kBallBounciness);
  sphere.setFriction(kBallFriction);
  sphere.setRollingFriction(kBallRollingFriction);
  auto& body = object.addComponent<engine::Rigidbody>();
  body.setMass(kBallMass);
  body.setDrag(kBallDrag);
  body.setAngularDrag(kBallAngularDrag);
  auto& impact = object.addComponent<engine::AudioSource>();
  impact.setPlayOnAwake(false);
  impact.setClip(matchSound(kImpactSound));

  engine::GameObject& drawn = world.createObject("Ball drawing");
  drawn.transform().setParent(&object.transform(), false);
  drawn.transform().setLocalScale(Vector3::one() * (2.0f * kBallRadius * kDrawnBallScale));
  drawn.addComponent<engine::MeshFilter>(engine::Mesh::sphere(24, 16));
  drawn.addComponent<engine::MeshRenderer>(shell::MatchBall::material());

  auto& ball = object.addComponent<football::Ball>();
  ball.coreGame = scene.director;
  ball.shadowBall = &shadow.transform();
  ball.blobPlayerSelected = &marker.transform();
  scene.ball = &ball;
  if (football::CoreGame* director = scene.director.get()) director->Ball = &ball;
}

}  // namespace scenes::match
