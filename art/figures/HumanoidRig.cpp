/*
 * Builds a figure's body by hanging simple meshes on named bones and colouring them through one
 * shared set of materials. A table describes each part once, and dressing a figure walks it,
 * pairing every bone with a mesh and a material from the set. Later changes of kit or opacity
 * write to the materials alone, so they reach the figures wearing them without visiting any
 * object. The set remembers its current kit, which is what brings the full colours back after a
 * fade.
 */
#include "art/figures/HumanoidRig.h"

#include "art/figures/HumanoidSkeleton.h"
#include "art/textures/KitMaskTexture.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace art {

namespace {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::Vector3;
using Sk = HumanoidSkeleton;

// The eyes belong to no kit, so recolour leaves them alone and this colour is applied separately
// wherever they need it.
constexpr Color kEyeColor{0.08f, 0.07f, 0.07f};

// A part of the body: a mesh on a bone, where it sits on the bone and how big it is.
struct Part {
  std::string_view bone;
  const char* name;
  enum Shape { Capsule, Sphere, Box } shape;
  // Names a slot of the set rather than a material, so one table serves every kit; dress resolves
  // it against the set it is given.
  std::shared_ptr<Material> HumanoidRig::Materials::*material;
  Vector3 position;
  Vector3 size;  // full extents in units
  // Euler angles in degrees, applied in the same upright frame as the position; only the shirt
  // uses them, for a half turn about y.
  Vector3 turn{};
};

using M = HumanoidRig::Materials;

// The body, bone by bone. Capsules are 2 tall and 1 across before scaling, spheres and boxes 1 across.
const Part kParts[] = {
    {Sk::kPelvis, "Shorts", Part::Capsule, &M::shorts, {0, -0.02f, 0}, {0.36f, 0.30f, 0.24f}},
    {Sk::kChest, "Shirt", Part::Capsule, &M::shirt, {0, 0.0f, 0}, {0.42f, 0.58f, 0.26f}, {0, 180, 0}},
    {Sk::kNeck, "Neck", Part::Capsule, &M::skin, {0, 0.04f, 0}, {0.11f, 0.14f, 0.11f}},
    {Sk::kHead, "Face", Part::Sphere, &M::skin, {0, 0.11f, 0.01f}, {0.22f, 0.26f, 0.23f}},
    {Sk::kHead, "Hair", Part::Sphere, &M::hair, {0, 0.155f, -0.018f}, {0.235f, 0.2f, 0.24f}},
    {Sk::kHead, "Eye R", Part::Sphere, &M::eyes, {0.048f, 0.115f, 0.112f}, {0.035f, 0.04f, 0.02f}},
    {Sk::kHead, "Eye L", Part::Sphere, &M::eyes, {-0.048f, 0.115f, 0.112f}, {0.035f, 0.04f, 0.02f}},
    {Sk::kHead, "Nose", Part::Sphere, &M::skin, {0, 0.085f, 0.118f}, {0.04f, 0.05f, 0.04f}},
    {Sk::kRightUpperArm, "Sleeve", Part::Capsule, &M::sleeves, {0, -0.12f, 0}, {0.12f, 0.3f, 0.12f}},
    {Sk::kLeftUpperArm, "Sleeve", Part::Capsule, &M::sleeves, {0, -0.12f, 0}, {0.12f, 0.3f, 0.12f}},
    {Sk::kRightForearm, "Forearm", Part::Capsule, &M::skin, {0, -0.12f, 0}, {0.09f, 0.28f, 0.09f}},
    {Sk::kLeftForearm, "Forearm", Part::Capsule, &M::skin, {0, -0.12f, 0}, {0.09f, 0.28f, 0.09f}},
    {Sk::kRightHand, "Hand", Part::Sphere, &M::hands, {0, -0.055f, 0.005f}, {0.09f, 0.12f, 0.06f}},
    {Sk::kLeftHand, "Hand", Part::Sphere, &M::hands, {0, -0.055f, 0.005f}, {0.09f, 0.12f, 0.06f}},
    {Sk::kRightThigh, "Shorts leg", Part::Capsule, &M::shorts, {0, -0.1f, 0}, {0.17f, 0.24f, 0.17f}},
    {Sk::kLeftThigh, "Shorts leg", Part::Capsule, &M::shorts, {0, -0.1f, 0}, {0.17f, 0.24f, 0.17f}},
    {Sk::kRightThigh, "Thigh", Part::Capsule, &M::skin, {0, -0.28f, 0}, {0.135f, 0.4f, 0.135f}},
    {Sk::kLeftThigh, "Thigh", Part::Capsule, &M::skin, {0, -0.28f, 0}, {0.135f, 0.4f, 0.135f}},
    {Sk::kRightCalf, "Sock", Part::Capsule, &M::socks, {0, -0.2f, 0}, {0.12f, 0.48f, 0.12f}},
    {Sk::kLeftCalf, "Sock", Part::Capsule, &M::socks, {0, -0.2f, 0}, {0.12f, 0.48f, 0.12f}},
    {Sk::kRightFoot, "Boot", Part::Box, &M::boots, {0, -0.035f, 0.055f}, {0.1f, 0.075f, 0.26f}},
    {Sk::kLeftFoot, "Boot", Part::Box, &M::boots, {0, -0.035f, 0.055f}, {0.1f, 0.075f, 0.26f}},
};

// Each mesh is made once and shared by all figures, so a part's dimensions must come from its
// transform's scale and never from editing the mesh.
std::shared_ptr<Mesh> meshOf(Part::Shape shape) {
  static const std::shared_ptr<Mesh> capsule = Mesh::capsule(16, 6);
  static const std::shared_ptr<Mesh> sphere = Mesh::sphere(16, 12);
  static const std::shared_ptr<Mesh> box = Mesh::cube();
  switch (shape) {
    case Part::Capsule:
      return capsule;
    case Part::Sphere:
      return sphere;
    case Part::Box:
      return box;
  }
  return box;
}

// The shirt, 0.58 tall, gets a y scale of 0.29, which on a mesh 2 tall comes to 0.58 again;
// spheres and boxes use their size as it is.
Vector3 scaleOf(const Part& part) {
  // A capsule's mesh is twice as tall as it is wide.
  return part.shape == Part::Capsule ? Vector3(part.size.x, part.size.y / 2.0f, part.size.z) : part.size;
}

}  // namespace

// Creates the materials and sets what stays the same across kits, then leaves the kit's colours to
// recolour, so a new set and a redressed one are coloured by the same code.
HumanoidRig::Materials HumanoidRig::materials(const FigureKit& kit) {
  Materials set;
  set.shirt = Material::create(Material::kKit);
  // The shirt capsule shows only the shirt band of the kit mask.
  set.shirt->setTextureScale("_MainTex", {1.0f, KitMaskTexture::kNeckBottom - KitMaskTexture::kShirtBottom});
  // With scale and offset together, v = 0 on the capsule reads the mask at kShirtBottom and v = 1
  // reads it at kNeckBottom.
  set.shirt->setTextureOffset("_MainTex", {0.0f, KitMaskTexture::kShirtBottom});
  set.sleeves = Material::create(Material::kDiffuse);
  set.shorts = Material::create(Material::kDiffuse);
  set.socks = Material::create(Material::kDiffuse);
  set.boots = Material::create(Material::kDiffuse);
  set.skin = Material::create(Material::kDiffuse);
  set.hair = Material::create(Material::kDiffuse);
  set.hands = Material::create(Material::kDiffuse);
  set.eyes = Material::create(Material::kDiffuse, kEyeColor);
  recolour(set, kit);
  return set;
}

// Keeps a copy of the kit for setOpacity to fall back on. It writes colours and the mask but no
// shaders, so switching between opaque and see-through stays with setOpacity.
void HumanoidRig::recolour(Materials& set, const FigureKit& kit) {
  set.kit = kit;
  set.shirt->setMainTexture(KitMaskTexture::make(kit.stripes));
  set.shirt->setColor("_Primary", kit.primary);
  set.shirt->setColor("_Secondary", kit.secondary);
  set.shirt->setColor("_Skin", kit.skin);
  // The unnamed colour is the kit shader's shorts colour, not the shirt's.
  set.shirt->setColor(kit.shorts);
  set.sleeves->setColor(kit.primary);
  set.shorts->setColor(kit.shorts);
  set.socks->setColor(kit.socks);
  set.boots->setColor(kit.boots);
  set.skin->setColor(kit.skin);
  set.hair->setColor(kit.hair);
  set.hands->setColor(kit.gloves ? kit.gloveColor : kit.skin);
}

void HumanoidRig::setOpacity(Materials& set, float alpha) {
  const std::shared_ptr<Material> plain[] = {set.sleeves, set.shorts, set.socks, set.boots,
                                             set.skin,    set.hair,   set.hands, set.eyes};
  if (alpha >= 1.0f) {
    set.shirt->setShader(Material::kKit);
    for (const auto& material : plain) material->setShader(Material::kDiffuse);
    // Fading took away the shirt's mask, replaced its main colour and lowered the alphas; dressing
    // the set in its stored kit again undoes all of that.
    recolour(set, set.kit);
    set.eyes->setColor(kEyeColor);
    return;
  }
  // The kit shader draws only opaque: a see-through shirt shows the kit's main colour alone.
  set.shirt->setShader(Material::kTransparentDiffuse);
  set.shirt->setMainTexture(nullptr);
  // Under this shader the main colour tints the whole shirt, so the shorts colour held there has
  // to give way to the shirt's.
  set.shirt->setColor(set.kit.primary);
  for (const auto& material : plain) material->setShader(Material::kTransparentDiffuse);
  for (const auto& material :
       {set.shirt, set.sleeves, set.shorts, set.socks, set.boots, set.skin, set.hair, set.hands, set.eyes}) {
    // Reads the colour back and changes only its alpha, so the shirt must already have its new
    // colour by this point.
    Color c = material->color();
    c.a = alpha;
    material->setColor(c);
  }
}

// The bones must exist before dress runs, since it passes over any part whose bone it can't find.
engine::GameObject& HumanoidRig::build(engine::World& world, std::string name, const Materials& set) {
  engine::GameObject& figure = world.createObject(std::move(name));
  HumanoidSkeleton::build(figure);
  dress(figure, set);
  return figure;
}

// Each call adds a complete new set of pieces and removes none, so a figure is dressed once and
// changes kit through recolour.
void HumanoidRig::dress(engine::GameObject& figure, const Materials& set) {
  engine::World& world = figure.world();
  for (const Part& part : kParts) {
    engine::Transform* bone = figure.transform().findDeep(part.bone);
    if (!bone) continue;
    engine::GameObject& piece = world.createObject(part.name);
    piece.setLayer(figure.layer());
    piece.transform().setParent(bone, false);
    // Parts are placed in the figure's upright frame, whatever way the bone's own frame is turned.
    const engine::Quaternion unbind = engine::Quaternion::inverse(HumanoidSkeleton::bindRotation(part.bone));
    // The head is bound at -90 degrees about z, so the face's (0, 0.11, 0.01) becomes (-0.11, 0,
    // 0.01) in the bone's frame and ends up above the neck again. This works with the bone's own
    // bind rotation alone because no bone's ancestors are turned in the bind pose.
    piece.transform().setLocalPosition(unbind * part.position);
    piece.transform().setLocalRotation(unbind * engine::Quaternion::euler(part.turn));
    piece.transform().setLocalScale(scaleOf(part));
    piece.addComponent<engine::MeshFilter>(meshOf(part.shape));
    // The renderer gets the set's own material, not a new one, which is what ties this figure to
    // later changes of the set.
    piece.addComponent<engine::MeshRenderer>(set.*part.material);
  }
}

}  // namespace art
