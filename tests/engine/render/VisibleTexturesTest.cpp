/*
 * Checks that paintVisibleTextures paints deferred textures only for objects a camera would draw.
 * One world holds a camera and a row of objects that are in view, out of view or on a layer left
 * out. Each object has textures of its own, so their painted flags tell whether that object was
 * counted as seen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VisibleTextures.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Material;
using engine::Texture;
using engine::Vector3;

// Makes a new texture at each call; a shared one would be painted for a seen object and spoil the
// check of an unseen one.
std::shared_ptr<Texture> recipe() {
  return Texture::deferred(4, 4, [](Texture& t) { t.fill(engine::Color::white()); });
}

// A camera at the origin looking along +z; textures painted ahead are those of what it would draw.
TEST(VisibleTexturesTest, OnlyTexturesOfWhatTheCamerasSeeArePaintedAhead) {
  engine::Screen::setSize(1280, 720);
  testing_support::TestWorld test;
  engine::Camera& camera = test.create("Camera").addComponent<engine::Camera>();
  // The mask has one bit for each layer; clearing bit 5 is what the last case relies on.
  camera.setCullingMask(~(1u << 5));

  struct Case {
    const char* name;
    Vector3 at;
    int layer;
    bool sprite;
    bool painted;
  };
  // The mesh at x 200 and z 10 lies about 87 degrees off the line of sight. The last one is well
  // in front, so only its layer can keep it unpainted.
  const Case cases[] = {
      {"a mesh in front", {0, 0, 10}, 0, false, true},
      {"a sprite in front", {1, 0, 8}, 0, true, true},
      {"a mesh behind the camera", {0, 0, -10}, 0, false, false},
      {"a mesh far off to the side", {200, 0, 10}, 0, false, false},
      {"a mesh in front on a layer the camera leaves out", {0, 1, 10}, 5, false, false},
  };
  // Shares the textures with the objects so that they can be checked after the loop; mask is null
  // for a sprite, which has one texture here.
  struct Made {
    std::shared_ptr<Texture> main;
    std::shared_ptr<Texture> mask;
  };
  std::vector<Made> made;
  for (const Case& c : cases) {
    engine::GameObject& object = test.create(c.name);
    object.transform().setPosition(c.at);
    object.setLayer(c.layer);
    Made textures{recipe(), recipe()};
    if (c.sprite) {
      object.addComponent<engine::SpriteRenderer>().setSprite(engine::Sprite::create(textures.main));
      textures.mask = nullptr;
    } else {
      auto material = Material::create(Material::kDiffuse, engine::Color::white());
      material->setMainTexture(textures.main);
      material->setTexture(Material::kMaskTexture, textures.mask);
      object.addComponent<engine::MeshFilter>(engine::Mesh::quad());
      object.addComponent<engine::MeshRenderer>(material);
    }
    made.push_back(textures);
  }

  // No frame is stepped or drawn before this call, so no painting can come from rendering.
  engine::paintVisibleTextures();
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i].main->painted(), cases[i].painted) << cases[i].name;
    if (made[i].mask) {
      EXPECT_EQ(made[i].mask->painted(), cases[i].painted) << cases[i].name << ", its mask";
    }
  }
  engine::Screen::reset();
}

}  // namespace
