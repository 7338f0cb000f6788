#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// Sparks, dust and glows: particles born at a rate from a cone along the object's forward (or from a
// sphere), moving at a start speed, pulled by gravity, tinted and resized over their life, and drawn as
// quads facing the camera. It steps with game time in its frame hook, also in headless runs.
class ParticleSystem : public RenderComponent {
 public:
  // Where the particles are born.
  enum class Shape {
    Cone,    // within `shapeAngle` degrees of the forward, from a disc of `shapeRadius`
    Sphere,  // in every direction, from a ball of `shapeRadius`
  };
  // Whether live particles follow the object (Local) or stay where they were born (World).
  enum class SimulationSpace { Local, World };

  ParticleSystem();
  // A copy has the same settings and no live particles; it plays on start like a new one.
  ParticleSystem(const ParticleSystem& other);

  // Starts (or resumes) emitting from the start of its duration.
  void play();
  // Stops emitting; live particles finish their lives unless `clearParticles`.
  void stop(bool clearParticles = false);
  // Removes every live particle.
  void clear() { particles_.clear(); }
  // Emits this many particles at once, playing or not.
  void emit(int count);
  // True from play() until stopped (or, when not looping, until the duration ran out and the last
  // particle died).
  bool isPlaying() const { return playing_; }
  // True while new particles are being born.
  bool isEmitting() const { return playing_ && emitting_ && emissionEnabled_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current duration.
  float time() const { return time_; }

  // One cycle of emission in seconds, and whether cycles repeat.
  float duration() const { return duration_; }
  void setDuration(float seconds) { duration_ = seconds; }
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  // Plays on the first frame without a call to play().
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  // What each particle starts with: seconds to live, speed, size and colour.
  float startLifetime() const { return startLifetime_; }
  void setStartLifetime(float seconds) { startLifetime_ = seconds; }
  float startSpeed() const { return startSpeed_; }
  void setStartSpeed(float speed) { startSpeed_ = speed; }
  float startSize() const { return startSize_; }
  void setStartSize(float size) { startSize_ = size; }
  Color startColor() const { return startColor_; }
  void setStartColor(Color color) { startColor_ = color; }
  // Multiples of the world's gravity (9.81 down) pulling the particles.
  float gravityModifier() const { return gravityModifier_; }
  void setGravityModifier(float modifier) { gravityModifier_ = modifier; }
  // No more particles than this live at once.
  int maxParticles() const { return maxParticles_; }
  void setMaxParticles(int count) { maxParticles_ = count; }
  // Whether live particles move with the object.
  SimulationSpace simulationSpace() const { return simulationSpace_; }
  void setSimulationSpace(SimulationSpace space) { simulationSpace_ = space; }

  // Particles born per second while emitting.
  float emissionRate() const { return emissionRate_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  // Turns birth by rate on and off without stopping the system.
  bool emissionEnabled() const { return emissionEnabled_; }
  void setEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

  // Where particles are born: the shape, the cone's half angle in degrees and the radius.
  Shape shape() const { return shape_; }
  void setShape(Shape shape) { shape_ = shape; }
  float shapeAngle() const { return shapeAngle_; }
  void setShapeAngle(float degrees) { shapeAngle_ = degrees; }
  float shapeRadius() const { return shapeRadius_; }
  void setShapeRadius(float radius) { shapeRadius_ = radius; }

  // The colour multiplied in from birth (start) to death (end); white to white leaves the start colour.
  Color colorOverLifetimeStart() const { return lifeColorStart_; }
  Color colorOverLifetimeEnd() const { return lifeColorEnd_; }
  void setColorOverLifetime(Color start, Color end) {
    lifeColorStart_ = start;
    lifeColorEnd_ = end;
  }
  // The size multiplied in at death, reached linearly from 1 at birth.
  float sizeOverLifetimeEnd() const { return lifeSizeEnd_; }
  void setSizeOverLifetimeEnd(float multiplier) { lifeSizeEnd_ = multiplier; }

  void onStart() override;
  void onFrame() override;
  // Advances the particles by `seconds`; the frame hook calls it with the frame's game time.
  void simulate(float seconds);

  Bounds bounds() const override;
  void submit(RenderQueue& queue, const CameraView& view) override;

 protected:
  std::shared_ptr<Material> defaultMaterial() const override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color;
  };
  void spawn();
  Vector3 worldPosition(const Particle& p) const;

  float duration_ = 5.0f;
  bool loop_ = true;
  bool playOnAwake_ = true;
  float startLifetime_ = 5.0f;
  float startSpeed_ = 5.0f;
  float startSize_ = 1.0f;
  Color startColor_ = Color::white();
  float gravityModifier_ = 0.0f;
  int maxParticles_ = 1000;
  SimulationSpace simulationSpace_ = SimulationSpace::Local;
  float emissionRate_ = 10.0f;
  bool emissionEnabled_ = true;
  Shape shape_ = Shape::Cone;
  float shapeAngle_ = 25.0f;
  float shapeRadius_ = 1.0f;
  Color lifeColorStart_ = Color::white();
  Color lifeColorEnd_ = Color::white();
  float lifeSizeEnd_ = 1.0f;

  bool playing_ = false;
  bool emitting_ = false;
  bool everPlayedOrStopped_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  std::vector<Particle> particles_;
  Random random_;
  std::shared_ptr<Mesh> quads_ = Mesh::create();
};

}  // namespace engine
