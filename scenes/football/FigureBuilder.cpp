/*
 * Gives a figure its bones and then hangs simple meshes on them, so that a clip which turns a bone
 * carries the mesh parented to it. The bones have to exist before the parts, because each part
 * looks its bone up by name below the figure. The capsule, sphere, box and shadow sprite are made
 * once and reused for later figures; the differences between figures come from the materials in
 * their look.
 */
#include "scenes/football/FigureBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/figures/HumanoidSkeleton.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes::match {

namespace {

using engine::Vector3;
using Skeleton = art::HumanoidSkeleton;

// The shadow under a figure, in units across, and how dark it is at its middle.
constexpr float kShadowSize = 1.1f;
constexpr float kShadowAlpha = 0.42f;
// Lifted slightly off the figure's origin, so the flat shadow does not share a plane with ground
// at that height and flicker against it.
constexpr float kShadowHeight = 0.015f;
constexpr int kShadowPixels = 64;

// The head bone's frame is rolled a quarter turn: its -x points up the neck.
constexpr Vector3 kHeadUp{-1.0f, 0.0f, 0.0f};

// Offset and scale are local to the bone. If no bone of that name is found, the part hangs on the
// figure itself: it still shows, but no bone moves it.
engine::GameObject& part(engine::GameObject& figure, const char* name, std::string_view bone,
                         const std::shared_ptr<engine::Mesh>& mesh,
                         const std::shared_ptr<engine::Material>& material, Vector3 offset, Vector3 scale) {
  engine::World& world = figure.world();
  engine::Transform* parent = figure.transform().findDeep(bone);
  engine::GameObject& object = world.createObject(name);
  object.transform().setParent(parent ? parent : &figure.transform(), false);
  object.transform().setLocalPosition(offset);
  object.transform().setLocalScale(scale);
  object.addComponent<engine::MeshFilter>(mesh);
  object.addComponent<engine::MeshRenderer>(material);
  return object;
}

}  // namespace

// The first call paints the texture and later calls return the same sprite, so a caller that
// changes it changes it for all holders.
std::shared_ptr<engine::Sprite> shadowSprite() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    auto texture = engine::Texture::create(kShadowPixels, kShadowPixels);
    texture->setWrap(engine::Texture::Wrap::Clamp);
    for (int y = 0; y < kShadowPixels; ++y) {
      for (int x = 0; x < kShadowPixels; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / kShadowPixels * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kShadowPixels * 2.0f - 1.0f;
        // Runs from about 1 in the middle to 0 at the circle that touches the texture's edges; the
        // clamp keeps the corners beyond it fully transparent.
        const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        // The cubic flattens the fade at both ends, so no edge shows: t = 0.5 gives 0.25 * 2 =
        // 0.5, an alpha of 0.21.
        texture->setPixel(x, y, engine::Color(0.02f, 0.08f, 0.02f, kShadowAlpha * t * t * (3.0f - 2.0f * t)));
      }
    }
    // With as many pixels per unit as the texture is wide, the sprite is one unit across, so
    // kShadowSize as a scale is directly its width.
    return engine::Sprite::create(texture, {0, 0, float(kShadowPixels), float(kShadowPixels)}, {0.5f, 0.5f},
                                  float(kShadowPixels));
  }();
  return sprite;
}

void buildFigureBody(engine::GameObject& figure, const FigureLook& look,
                     const std::shared_ptr<engine::Sprite>& shadow) {
  static const std::shared_ptr<engine::Mesh> capsule = engine::Mesh::capsule(14, 5);
  static const std::shared_ptr<engine::Mesh> sphere = engine::Mesh::sphere(14, 10);
  static const std::shared_ptr<engine::Mesh> box = engine::Mesh::cube();
  Skeleton::build(figure);

  // The shirt's mask has its front at the middle of the texture, which a capsule puts on its -z side:
  // the torso turns round so the front of the shirt faces the figure's forward.
  part(figure, "Shirt", Skeleton::kChest, capsule, look.shirt, {0.0f, -0.02f, 0.0f}, {0.38f, 0.29f, 0.24f})
      .transform()
      .setLocalEulerAngles({0.0f, 180.0f, 0.0f});
  part(figure, "Shorts", Skeleton::kPelvis, capsule, look.shorts, {0.0f, 0.0f, 0.0f}, {0.35f, 0.15f, 0.23f});
  part(figure, "Face", Skeleton::kHead, sphere, look.skin, kHeadUp * 0.12f, {0.25f, 0.21f, 0.23f});
  // Centred 0.035 further up the neck than the face and moved towards -z, so it caps the head and
  // leaves the front of the face bare.
  part(figure, "Hair", Skeleton::kHead, sphere, look.hair, kHeadUp * 0.155f + Vector3(0.0f, 0.0f, -0.025f),
       {0.19f, 0.215f, 0.22f});

  // Bones are named for the right side and mirrored for the left. The offsets serve both sides
  // unchanged because their x is zero.
  for (const bool right : {true, false}) {
    const auto bone = [right](std::string_view name) { return right ? name : Skeleton::mirror(name); };
    part(figure, "Sleeve", bone(Skeleton::kRightUpperArm), capsule, look.sleeves, {0.0f, -0.08f, 0.0f},
         {0.11f, 0.10f, 0.11f});
    part(figure, "Upper arm", bone(Skeleton::kRightUpperArm), capsule,
         look.longSleeves ? look.sleeves : look.skin, {0.0f, -0.19f, 0.0f}, {0.085f, 0.09f, 0.085f});
    part(figure, "Forearm", bone(Skeleton::kRightForearm), capsule,
         look.longSleeves ? look.sleeves : look.skin, {0.0f, -0.12f, 0.0f}, {0.08f, 0.13f, 0.08f});
    // Hands are larger with long sleeves, to give a keeper's gloves their bulk.
    part(figure, "Hand", bone(Skeleton::kRightHand), sphere, look.hands, {0.0f, -0.04f, 0.0f},
         look.longSleeves ? Vector3(0.12f, 0.13f, 0.09f) : Vector3(0.09f, 0.10f, 0.07f));
    part(figure, "Shorts leg", bone(Skeleton::kRightThigh), capsule, look.shorts, {0.0f, -0.07f, 0.0f},
         {0.16f, 0.11f, 0.16f});
    part(figure, "Thigh", bone(Skeleton::kRightThigh), capsule, look.skin, {0.0f, -0.26f, 0.0f},
         {0.13f, 0.14f, 0.13f});
    part(figure, "Sock", bone(Skeleton::kRightCalf), capsule, look.socks, {0.0f, -0.21f, 0.0f},
         {0.115f, 0.21f, 0.115f});
    part(figure, "Boot", bone(Skeleton::kRightFoot), box, look.boots, {0.0f, -0.025f, 0.06f},
         {0.11f, 0.08f, 0.25f});
  }

  engine::GameObject& blob = figure.world().createObject("Shadow");
  // Parented to the figure and not to a bone, so the shadow stays flat while a clip moves the
  // body.
  blob.transform().setParent(&figure.transform(), false);
  blob.transform().setLocalPosition({0.0f, kShadowHeight, 0.0f});
  blob.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  blob.transform().setLocalScale({kShadowSize, kShadowSize, 1.0f});
  // Under everything else that blends.
  blob.addComponent<engine::SpriteRenderer>(shadow).setSortingOrder(-100);
}

}  // namespace scenes::match
