#include <gtest/gtest.h>

#include "engine/core/ComponentCast.h"
#include "tests/support/TestWorld.h"

namespace {

class Speaking {
 public:
  virtual ~Speaking() = default;
};

class Base : public engine::Behaviour {};
class Derived : public Base, public Speaking {};
class Plain : public engine::Behaviour {};

// The second time round the answers come from what the first time remembered: both must agree, for
// every pair of concrete type and asked-for type, whichever order the questions come in.
TEST(ComponentCastTest, RememberedAnswersMatchTheLanguagesCast) {
  testing_support::TestWorld test;
  engine::GameObject& object = test.create("Subject");
  engine::Component* components[] = {&object.addComponent<Plain>(), &object.addComponent<Derived>(),
                                     &object.addComponent<Base>(), &object.transform()};
  for (int round = 0; round < 2; ++round) {
    for (engine::Component* c : components) {
      EXPECT_EQ(engine::componentCast<Base>(c), dynamic_cast<Base*>(c));
      EXPECT_EQ(engine::componentCast<Derived>(c), dynamic_cast<Derived*>(c));
      EXPECT_EQ(engine::componentCast<Plain>(c), dynamic_cast<Plain*>(c));
      EXPECT_EQ(engine::componentCast<Speaking>(c), dynamic_cast<Speaking*>(c));
      EXPECT_EQ(engine::componentCast<engine::Behaviour>(c), dynamic_cast<engine::Behaviour*>(c));
    }
  }
  EXPECT_EQ(object.getComponent<Base>(), components[1]) << "the first one that is a Base";
  EXPECT_EQ(object.getComponents<Base>().size(), 2u);
  EXPECT_EQ(object.getComponent<Speaking>(), dynamic_cast<Speaking*>(components[1]));
}

}  // namespace
