/*
 * Tests the messages that sprite animations send to objects, both through a playing animation and
 * by calling SendTo directly. A Receiver on each object of interest writes its object's name and
 * the argument into one list shared by the test, so the list shows who was reached, with what, and
 * in which order across objects and callbacks. The playing tests step a SpriteRig through whole
 * frames; the direct ones build small object trees and clear the list between sends.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "lib/sprites/AnimatedSpriteMessageComponent.h"
#include "tests/lib/sprites/SpriteRig.h"

namespace {

using engine::GameObject;
using lib::AnimatedSpriteMessage;
using lib::SpriteAnimation;
using sprite_tests::SpriteRig;
using Repeat = SpriteAnimation::RepeatStyle;

// Writes every call it receives into a shared list, with its object's name and the argument.
struct Receiver : engine::Behaviour {
  // Borrowed from the test and may stay null, in which case calls go unrecorded but onHit still
  // runs.
  std::vector<std::string>* calls = nullptr;
  // Runs after the call has been noted, which lets a test act from inside the delivery of a
  // message.
  std::function<void()> onHit;
  void note(const std::string& what) {
    if (calls) calls->push_back(gameObject().name() + ":" + what);
  }
  void Hit() {
    note("Hit");
    if (onHit) onHit();
  }
  void TakeInt(int v) { note(std::to_string(v)); }
  void TakeFloat(float v) { note(std::to_string(v)); }
  void TakeBool(bool v) { note(v ? "true" : "false"); }
  void TakeText(std::string v) { note(v); }
  void TakeVector(engine::Vector2 v) { note(std::to_string(v.x) + "," + std::to_string(v.y)); }
  // Messages name their target as text, so a method can be reached only under a name registered
  // here.
  static void reflect(engine::TypeBuilder<Receiver>& type) {
    type.operation("Hit", &Receiver::Hit)
        .operation("TakeInt", &Receiver::TakeInt)
        .operation("TakeFloat", &Receiver::TakeFloat)
        .operation("TakeBool", &Receiver::TakeBool)
        .operation("TakeText", &Receiver::TakeText)
        .operation("TakeVector", &Receiver::TakeVector);
  }
};

TEST(AnimatedSpriteMessagesTest, AFrameMessageFiresEachTimeItsFrameComesAndBeforeTheEnd) {
  SpriteRig rig;
  std::vector<std::string> calls;
  rig.object.addComponent<Receiver>().calls = &calls;
  SpriteAnimation& back = rig.add("Back", 3, 5, Repeat::Loop);
  back.messages.push_back({5, "Hit"});
  back.messageOnEnd = "Hit";
  rig.sprite->OnAnimationEnd([&] { calls.push_back("end"); });
  // Backwards, frame 5 comes first and again in the very update that wraps round from 3.
  rig.sprite->PlayAnimation("Back", 0, -1.0f);
  // At 18 frames a second, 6.2 frames show 5 4 3 5 4 3 5. That makes one Hit at the start and two
  // wraps of three entries each, seven in all, with the last 5 still showing.
  rig.test.step(int(6.2 / 18.0 / SpriteRig::kStep));
  EXPECT_EQ(calls, (std::vector<std::string>{"Figure:Hit", "Figure:Hit", "end", "Figure:Hit", "Figure:Hit",
                                             "end", "Figure:Hit"}))
      << "start; then per wrap the frame message, the end callback, the end operation";
}

TEST(AnimatedSpriteMessagesTest, AMessageThatStartsAnotherAnimationSuppressesTheEnd) {
  SpriteRig rig;
  rig.add("Other", 0, 1);
  SpriteAnimation& back = rig.add("Back", 3, 5, Repeat::Loop);
  back.messages.push_back({5, "Hit"});
  Receiver& receiver = rig.object.addComponent<Receiver>();
  int ends = 0;
  rig.sprite->OnAnimationEnd([&] { ++ends; });
  rig.sprite->PlayAnimation("Back", 0, -1.0f);
  rig.test.step();
  // The hook goes in after the first step, once the starting frame 5 has sent its own Hit. The
  // switch to Other then happens at the wrap from 3 back to 5, where the end would otherwise be
  // reported.
  receiver.onHit = [&] { rig.sprite->PlayAnimation("Other"); };
  rig.test.step(int(3.0 / 18.0 / SpriteRig::kStep));
  EXPECT_EQ(rig.sprite->CurrentAnimationName(), "Other");
  EXPECT_EQ(ends, 0);
}

TEST(AnimatedSpriteMessagesTest, SendTypesReachTheirObjectsInOrder) {
  testing_support::TestWorld test;
  std::vector<std::string> calls;
  const auto make = [&](const char* name, GameObject* parent) -> GameObject& {
    GameObject& o = test.create(name);
    if (parent) o.transform().setParent(&parent->transform());
    o.addComponent<Receiver>().calls = &calls;
    return o;
  };
  GameObject& top = make("Top", nullptr);
  GameObject& source = make("Source", &top);
  GameObject& first = make("First", &source);
  make("Second", &source);
  make("Grandchild", &first);
  // Plain has no Receiver and so appears in no expected list, though it is a child of the source.
  test.create("Plain").transform().setParent(&source.transform());

  using Send = AnimatedSpriteMessage::SendType;
  // Descendants go level by level: Second comes before Grandchild, although Grandchild hangs under
  // First. Ancestors and Broadcast begin with the source itself, while ParentOnly and Descendants
  // leave it out.
  const std::vector<std::pair<Send, std::vector<std::string>>> cases{
      {Send::Self, {"Source"}},
      {Send::Descendants, {"First", "Second", "Grandchild"}},
      {Send::ChildrenOnly, {"First", "Second"}},
      {Send::ParentOnly, {"Top"}},
      {Send::Ancestors, {"Source", "Top"}},
      {Send::Broadcast, {"Source", "First", "Second", "Grandchild"}},
  };
  for (const auto& [sendType, expected] : cases) {
    calls.clear();
    AnimatedSpriteMessage message{0, "Hit"};
    message.sendType = sendType;
    message.SendTo(source);
    std::vector<std::string> names;
    // Entries have the form name:what, so the part before the colon is the object reached.
    for (const std::string& call : calls) names.push_back(call.substr(0, call.find(':')));
    EXPECT_EQ(names, expected) << int(sendType);
  }
  calls.clear();
  // The values are positional: frame, operation, int, float, bool, text, vector, argument type,
  // send type.
  AnimatedSpriteMessage{0, "Hit", 0, 0, false, "", {}, AnimatedSpriteMessage::MType::None, Send::ParentOnly}
      .SendTo(top);
  EXPECT_TRUE(calls.empty()) << "no parent, nobody";
}

TEST(AnimatedSpriteMessagesTest, EachArgumentTypePassesItsOwnValue) {
  testing_support::TestWorld test;
  std::vector<std::string> calls;
  GameObject& source = test.create("S");
  source.addComponent<Receiver>().calls = &calls;
  using M = AnimatedSpriteMessage::MType;
  // std::to_string prints floating-point values with six decimals, hence 0.250000 for 0.25.
  const std::vector<std::tuple<M, std::string, std::string>> cases{
      {M::None, "Hit", "S:Hit"},
      {M::Int, "TakeInt", "S:7"},
      {M::Float, "TakeFloat", "S:0.250000"},
      {M::Bool, "TakeBool", "S:true"},
      {M::String, "TakeText", "S:hello"},
      {M::Vector2, "TakeVector", "S:1.000000,2.000000"},
  };
  for (const auto& [type, operation, expected] : cases) {
    calls.clear();
    // Every argument slot is filled in each case, so a wrong choice by type would show up as
    // another value in the list.
    AnimatedSpriteMessage message{0, operation, 7, 0.25f, true, "hello", {1, 2}, type};
    message.SendTo(source);
    EXPECT_EQ(calls, (std::vector<std::string>{expected}));
  }
  calls.clear();
  AnimatedSpriteMessage{0, "Missing"}.SendTo(source);
  EXPECT_TRUE(calls.empty()) << "an operation nobody has is skipped";
}

TEST(AnimatedSpriteMessagesTest, TextMessagesSwitchBehavioursByTypeName) {
  SpriteRig rig;
  rig.object.addComponent<lib::AnimatedSpriteMessageComponent>();
  rig.object.addComponent<engine::RectTransform>();
  // The text argument, later changed through sOb, holds the type name of the component to switch.
  AnimatedSpriteMessage message{0,     "DisableBehaviour", 0,  0,
                                false, "Receiver",         {}, AnimatedSpriteMessage::MType::String};
  Receiver& receiver = rig.object.addComponent<Receiver>();
  message.SendTo(rig.object);
  EXPECT_FALSE(receiver.enabled());
  message.message = "EnableBehaviour";
  message.SendTo(rig.object);
  EXPECT_TRUE(receiver.enabled());

  // Capturing starts after the successful switches, so the count below covers just the two sends
  // that follow.
  engine::log::Capture log;
  message.sOb = "RectTransform";
  message.SendTo(rig.object);
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Type 'RectTransform' can't be enabled"));
  message.sOb = "Absent";
  message.SendTo(rig.object);
  // The single line is the RectTransform error still held by the capture; the send for Absent
  // added none.
  EXPECT_EQ(log.lines().size(), 1u) << "an absent type is ignored";
}

}  // namespace
