/*
 * Simulates particles on the CPU and draws them as one mesh of camera-facing quads. Each frame
 * onFrame passes the game time to simulate, which moves and ages live particles, removes expired
 * ones and then spawns new ones through emit. On submit the survivors are sorted by depth and
 * written into quads_, which is refilled for every view. Two flags steer the life cycle: emitting_
 * covers birth by rate, while playing_ stays set until the last particle has died.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/internal/DefaultTextures.h"
#include "engine/render/internal/RenderQueue.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;

// Each system draws from its own sequence, so particles never disturb the game's random numbers and a
// run repeats exactly.
std::uint64_t nextSeed() {
  static std::atomic<std::uint64_t> counter{0};
  return 0x5041525449434c45ULL + ++counter;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(nextSeed()) {}

// Playback state, particles and quads_ are left to their in-class defaults, so a copy fills a mesh
// of its own. A new setting must be added to this list, or copies will silently fall back to its
// default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : RenderComponent(other),
      duration_(other.duration_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_),
      startLifetime_(other.startLifetime_),
      startSpeed_(other.startSpeed_),
      startSize_(other.startSize_),
      startColor_(other.startColor_),
      gravityModifier_(other.gravityModifier_),
      maxParticles_(other.maxParticles_),
      simulationSpace_(other.simulationSpace_),
      emissionRate_(other.emissionRate_),
      emissionEnabled_(other.emissionEnabled_),
      shape_(other.shape_),
      shapeAngle_(other.shapeAngle_),
      shapeRadius_(other.shapeRadius_),
      lifeColorStart_(other.lifeColorStart_),
      lifeColorEnd_(other.lifeColorEnd_),
      lifeSizeEnd_(other.lifeSizeEnd_),
      random_(nextSeed()) {}

// Built on first use and shared by every system without a material of its own, so changing the
// returned material changes them all.
std::shared_ptr<Material> ParticleSystem::defaultMaterial() const {
  static const std::shared_ptr<Material> kDefault = [] {
    auto material = Material::create(Material::kParticlesAdditive);
    material->setColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f));
    material->setMainTexture(defaultParticleTexture());
    return material;
  }();
  return kDefault;
}

void ParticleSystem::play() {
  everPlayedOrStopped_ = true;
  // The clock and emission debt restart only from a full stop. After a stop() that left particles
  // alive playing_ is still true, and both carry on where they were.
  if (!playing_) {
    time_ = 0.0f;
    emitDebt_ = 0.0f;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::stop(bool clearParticles) {
  everPlayedOrStopped_ = true;
  emitting_ = false;
  if (clearParticles) particles_.clear();
  // With particles still alive, playing_ is left for simulate to clear once they are gone.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::emit(int count) {
  // At the cap the rest of the count is dropped, not saved for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) spawn();
}

void ParticleSystem::onStart() {
  // An explicit play() or stop() before the first frame wins over playOnAwake_.
  if (playOnAwake_ && !everPlayedOrStopped_) play();
}

void ParticleSystem::onFrame() {
  simulate(World::current().time().deltaTime());
}

void ParticleSystem::spawn() {
  Particle p;
  Vector3 direction;
  Vector3 offset;
  if (shape_ == Shape::Sphere) {
    direction = random_.onUnitSphere();
    offset = direction * (shapeRadius_ * random_.value());
  } else {
    // A direction within the cone: uniform in angle around the axis, up to the cone's half angle.
    const float spread = std::tan(shapeAngle_ * mathf::kDeg2Rad);
    // One disc point sets both the birthplace and the lean, so paths fan out from the axis. At 25
    // degrees spread is about 0.466: a particle from the centre flies straight ahead, one from the
    // rim leans the full 25 degrees.
    const Vector2 disc = random_.insideUnitCircle();
    offset = Vector3(disc.x, disc.y, 0) * shapeRadius_;
    direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).normalized();
  }
  p.velocity = direction * startSpeed_;
  p.position = offset;
  // World particles take the object's transform once, at birth, and ignore its later moves. The
  // velocity is only rotated, so the object's scale does not change the speed.
  if (simulationSpace_ == SimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.transformPoint(offset);
    p.velocity = t.rotation() * p.velocity;
  }
  // Kept above zero because submit divides the age by it.
  p.lifetime = std::max(1e-3f, startLifetime_);
  p.size = startSize_;
  p.color = startColor_;
  particles_.push_back(p);
}

void ParticleSystem::simulate(float seconds) {
  if (seconds <= 0.0f) return;
  const Vector3 gravityWorld = Vector3::down() * (kGravity * gravityModifier_);
  // Local particles are stored in the object's axes, so gravity is turned into them; otherwise a
  // tilted object would tilt the fall too.
  const Vector3 gravity = simulationSpace_ == SimulationSpace::World
                              ? gravityWorld
                              : transform().inverseTransformDirection(gravityWorld);
  // Runs even when not playing, so particles from a bare emit() also move and die. Newborns are
  // added further down and keep age 0 until the next step.
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  if (emitting_) {
    time_ += seconds;
    if (emissionEnabled_ && emissionRate_ > 0.0f) {
      // The debt carries fractions of a particle between steps. At 10 per second and steps of
      // 0.016 s it grows by 0.16; the seventh step reaches 1.12, one particle is born and 0.12
      // remains.
      emitDebt_ += emissionRate_ * seconds;
      const int due = static_cast<int>(emitDebt_);
      emitDebt_ -= float(due);
      emit(due);
    }
    if (time_ >= duration_) {
      if (loop_) {
        // Keeps the overshoot so cycles do not drift: 5.02 s into a 5 s duration becomes 0.02. The
        // lower limit avoids a division by zero.
        time_ = std::fmod(time_, std::max(1e-3f, duration_));
      } else {
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::worldPosition(const Particle& p) const {
  return simulationSpace_ == SimulationSpace::World ? p.position : transform().transformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
  // Starts as a point at the object's position, so a system without particles still has a box.
  Bounds box = Bounds::fromCenterSize(transform().position(), Vector3::zero());
  float biggest = 0.0f;
  for (const Particle& p : particles_) {
    box.encapsulate(worldPosition(p));
    biggest = std::max(biggest, p.size);
  }
  box.extents += Vector3(biggest, biggest, biggest) * 0.5f;
  return box;
}

void ParticleSystem::submit(RenderQueue& queue, const CameraView& view) {
  if (particles_.empty()) return;
  struct Placed {
    Vector3 position;
    float depth;
    const Particle* particle;
  };
  std::vector<Placed> placed;
  placed.reserve(particles_.size());
  for (const Particle& p : particles_) {
    const Vector3 at = worldPosition(p);
    // The pointers into particles_ hold because nothing is added or removed during this call.
    placed.push_back({at, Vector3::dot(at - view.position, view.forward), &p});
  }
  // Far ones first, so blended particles cover each other the right way round.
  std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.depth > b.depth; });

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  vertices.reserve(placed.size() * 4);
  for (const Placed& entry : placed) {
    const Particle& p = *entry.particle;
    // From 0 at birth to just under 1, as simulate removes particles that reach their lifetime.
    const float life = p.age / p.lifetime;
    const float half = p.size * mathf::lerp(1.0f, lifeSizeEnd_, life) * 0.5f;
    const Color color = p.color * Color::lerp(lifeColorStart_, lifeColorEnd_, life);
    const Vector3 r = view.right * half;
    const Vector3 u = view.up * half;
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {entry.position - r - u, entry.position + r - u, entry.position + r + u,
                                     entry.position - r + u});
    normals.insert(normals.end(), 4, -view.forward);
    uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    colors.insert(colors.end(), 4, color);
    // Corners run bottom left, bottom right, top right, top left; this order makes both triangles
    // clockwise from the camera.
    triangles.insert(triangles.end(), {first, first + 3, first + 2, first, first + 2, first + 1});
  }
  quads_->clear();
  // Vertices must be in place before setTriangles, which would otherwise reject every index.
  quads_->setVertices(std::move(vertices));
  quads_->setNormals(std::move(normals));
  quads_->setUv(std::move(uv));
  quads_->setColors(std::move(colors));
  quads_->setTriangles(std::move(triangles));

  // The vertices are already in world space, so the item's model matrix is not set.
  DrawItem item;
  item.mesh = quads_.get();
  item.material = sharedMaterial() ? sharedMaterial().get() : defaultMaterial().get();
  item.sortingOrder = sortingOrder();
  // The whole system sorts against other items by the object's position, not by its particles.
  item.depth = Vector3::dot(transform().position() - view.position, view.forward);
  item.twoSided = true;
  queue.add(item);
}

}  // namespace engine
