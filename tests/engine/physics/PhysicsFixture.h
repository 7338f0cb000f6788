/*
 * Lets a physics test build a scene, step it by hand and compare the events that reached an
 * object. The builders fill the world held by `test` and return a reference to each new object, so
 * the test can go on changing it. A listener added to an object records what that object hears
 * during a step or at once when a collider is switched off, and the test then reads the record as
 * strings.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Contact;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

// Writes every contact and trigger event it hears as "<event> <other object>", with the frame it came in.
class Listener : public engine::Behaviour {
 public:
  struct Heard {
    std::string what;
    long long frame;
  };

  // In order of arrival across both kinds of event, so a test can check the sequence as well as
  // the counts.
  std::vector<Heard> heard;
  // Copies of the enter contacts alone, for checks on the body or on this side's collider, which
  // the strings in `heard` leave out.
  std::vector<Contact> enters;

  // Matches the whole string, so objects that share a name are counted together.
  int count(const std::string& what) const {
    return static_cast<int>(
        std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.what == what; }));
  }
  std::vector<std::string> events() const {
    std::vector<std::string> all;
    for (const Heard& h : heard) all.push_back(h.what);
    return all;
  }

  void onContactEnter(const Contact& c) override {
    note("contact-enter", *c.collider);
    enters.push_back(c);
  }
  void onContactStay(const Contact& c) override { note("contact-stay", *c.collider); }
  void onContactExit(const Contact& c) override { note("contact-exit", *c.collider); }
  void onTriggerEnter(Collider& other) override { note("trigger-enter", other); }
  void onTriggerStay(Collider& other) override { note("trigger-stay", other); }
  void onTriggerExit(Collider& other) override { note("trigger-exit", other); }

 private:
  // Names the object the collider sits on, which for a collider on a child is the child and not
  // the body's object. The name is copied, so the entry can still be read after that object is
  // destroyed.
  void note(const std::string& what, const Collider& other) {
    heard.push_back({what + " " + other.gameObject().name(), gameObject().world().time().frameCount()});
  }
};

// A headless world at one fixed step (0.02 s) per frame, with builders for the usual bodies.
class PhysicsFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  PhysicsWorld& physics() { return PhysicsWorld::current(); }

  GameObject& place(const std::string& name, Vector3 position) {
    GameObject& object = test.create(name);
    object.transform().setPosition(position);
    return object;
  }
  // A static box whose top face lies at y = 0.
  GameObject& ground(float bounciness = 0.0f) {
    // The box is 1 high, so its top lies at -0.5 + 0.5 = 0.
    GameObject& object = place("Ground", {0, -0.5f, 0});
    object.addComponent<BoxCollider>(Vector3{40, 1, 40}).setBounciness(bounciness);
    return object;
  }
  GameObject& ball(const std::string& name, Vector3 position, float radius = 0.11f, float mass = 0.43f) {
    GameObject& object = place(name, position);
    object.addComponent<SphereCollider>(radius);
    object.addComponent<Rigidbody>().setMass(mass);
    return object;
  }
  GameObject& kinematicCapsule(const std::string& name, Vector3 position, float radius = 0.3f,
                               float height = 1.8f) {
    GameObject& object = place(name, position);
    object.addComponent<CapsuleCollider>(radius, height);
    object.addComponent<Rigidbody>().setKinematic(true);
    return object;
  }
  // It has no Rigidbody, so the other side of a pair must carry one for events to be raised.
  GameObject& triggerBox(const std::string& name, Vector3 position, Vector3 size) {
    GameObject& object = place(name, position);
    object.addComponent<BoxCollider>(size).setTrigger(true);
    return object;
  }

  // GoogleTest builds a new fixture for every test, so each one starts with its own TestWorld.
  testing_support::TestWorld test{kStep};
};

}  // namespace physics_test
