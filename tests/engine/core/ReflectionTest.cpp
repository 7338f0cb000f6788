/*
 * Checks how types describe their fields and operations at run time, and how events treat
 * subscribers that come and go. Each type lists its members in a reflect function; the tests then
 * look them up by name or position, call operations across an object hierarchy, and read or write
 * fields either as a Value or through raw addresses. The event test changes the subscriber list
 * from inside a raise, then destroys an object that owns a subscription.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Value;
using testing_support::TestWorld;

// Records what each operation received.
class Receiver : public engine::Behaviour {
 public:
  // Holds one line per call, in call order, so tests can check both that an operation ran and what
  // argument reached it.
  std::vector<std::string> received;
  int score = 3;
  float speed = 1.5f;
  std::string label = "x";
  engine::Ref<GameObject> target;

  void Ping() { received.push_back("ping"); }
  void TakeInt(int v) { received.push_back("int " + std::to_string(v)); }
  void TakeFloat(float v) { received.push_back("float " + std::to_string(v)); }
  void TakeBool(bool v) { received.push_back(v ? "bool true" : "bool false"); }
  void TakeText(const std::string& v) { received.push_back("text " + v); }
  void TakeVector(engine::Vector2 v) {
    received.push_back("vector " + std::to_string(v.x) + "," + std::to_string(v.y));
  }
  void TakeObject(GameObject* o) { received.push_back("object " + (o ? o->name() : std::string("none"))); }

  // The order of the fields matters: tests find speed at index 1 of the full list. Its extra
  // arguments make it non-public and attach a marker.
  static void reflect(engine::TypeBuilder<Receiver>& type) {
    type.base<engine::Behaviour>()
        .field("score", &Receiver::score)
        .field("speed", &Receiver::speed, false, {"Scrambled"})
        .field("label", &Receiver::label)
        .field("target", &Receiver::target)
        .operation("Ping", &Receiver::Ping)
        .operation("TakeInt", &Receiver::TakeInt)
        .operation("TakeFloat", &Receiver::TakeFloat)
        .operation("TakeBool", &Receiver::TakeBool)
        .operation("TakeText", &Receiver::TakeText)
        .operation("TakeVector", &Receiver::TakeVector)
        .operation("TakeObject", &Receiver::TakeObject);
  }
};

// Registers nothing but its base, so any field or operation found through it must have been
// inherited.
class DerivedReceiver : public Receiver {
 public:
  static void reflect(engine::TypeBuilder<DerivedReceiver>& type) { type.base<Receiver>(); }
};

TEST(ReflectionTest, NamedOperationCallWithEachArgumentKind) {
  TestWorld test;
  GameObject& object = test.create("Receiver");
  Receiver& r = object.addComponent<Receiver>();
  GameObject& other = test.create("Other");

  struct Call {
    const char* operation;
    Value argument;
    const char* expected;
  };
  // The expected texts carry six decimals because std::to_string prints floats that way. The last
  // row passes a reference to the general Object type, which must be narrowed to the GameObject
  // pointer the operation takes.
  const std::vector<Call> calls{{"Ping", {}, "ping"},
                                {"TakeInt", 42, "int 42"},
                                {"TakeFloat", 0.5f, "float 0.500000"},
                                {"TakeBool", true, "bool true"},
                                {"TakeText", std::string("hello"), "text hello"},
                                {"TakeVector", engine::Vector2{1, 2}, "vector 1.000000,2.000000"},
                                {"TakeObject", engine::Ref<engine::Object>(&other), "object Other"}};
  for (const Call& call : calls) {
    r.received.clear();
    // The result is the number of components that ran the operation, here the single Receiver.
    EXPECT_EQ(engine::callOperation(object, call.operation, call.argument), 1) << call.operation;
    ASSERT_EQ(r.received.size(), 1u) << call.operation;
    EXPECT_EQ(r.received[0], call.expected);
  }

  r.received.clear();
  EXPECT_EQ(engine::callOperation(object, "Ping", 5), 1)
      << "an operation without argument ignores the one given";
  EXPECT_EQ(engine::callOperation(object, "Missing"), 0);
  // Capturing starts after the call to the missing operation, so the one expected line belongs to
  // the argument mismatch alone.
  engine::log::Capture capture;
  EXPECT_EQ(engine::callOperation(object, "TakeInt", std::string("nope")), 0);
  EXPECT_EQ(capture.lines().size(), 1u);
}

TEST(ReflectionTest, ScopesReachAncestorsDescendantsChildrenAndParent) {
  TestWorld test;
  GameObject& top = test.create("Top");
  GameObject& middle = test.create("Middle");
  GameObject& bottom = test.create("Bottom");
  GameObject& hidden = test.create("Hidden");
  // Builds Top > Middle > Bottom and Hidden, with a Receiver on each; Hidden is switched off only
  // after it has its component.
  middle.transform().setParent(&top.transform());
  bottom.transform().setParent(&middle.transform());
  hidden.transform().setParent(&middle.transform());
  for (GameObject* o : {&top, &middle, &bottom, &hidden}) o->addComponent<Receiver>();
  hidden.setActive(false);

  using engine::OperationScope;
  // Bottom, Middle and Top answer.
  EXPECT_EQ(engine::callOperation(bottom, "Ping", {}, OperationScope::SelfAndAncestors), 3);
  EXPECT_EQ(engine::callOperation(top, "Ping", {}, OperationScope::SelfAndDescendants), 3)
      << "inactive descendants are left out";
  // Both direct children answer here, the inactive Hidden included, unlike in the descendant scope
  // above.
  EXPECT_EQ(engine::callOperation(middle, "Ping", {}, OperationScope::ChildrenOnly), 2);
  EXPECT_EQ(engine::callOperation(middle, "Ping", {}, OperationScope::ParentOnly), 1);
  // Top was reached by the ancestor, descendant and parent calls, but not by the one for children.
  EXPECT_EQ(top.getComponent<Receiver>()->received.size(), 3u);
}

TEST(ReflectionTest, FieldsAndTypesByName) {
  TestWorld test;
  GameObject& object = test.create();
  DerivedReceiver& r = object.addComponent<DerivedReceiver>();
  const engine::TypeInfo* type = engine::Reflection::findType("DerivedReceiver");
  ASSERT_NE(type, nullptr);
  // The call goes through a reference of the exact type; its description must be the same object
  // that the lookup by name returns, since types are compared by address.
  EXPECT_EQ(&r.typeInfo(), type);
  EXPECT_TRUE(type->isA(engine::Reflection::typeOf<Receiver>()));
  EXPECT_TRUE(type->isA(engine::Reflection::typeOf<engine::Behaviour>()));
  EXPECT_NE(type->findOperation("TakeInt"), nullptr) << "operations are inherited";

  const auto fields = type->allFields();
  // All four come from Receiver; neither Behaviour nor DerivedReceiver adds one.
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[1]->name, "speed");
  EXPECT_FALSE(fields[1]->isPublic);
  EXPECT_TRUE(fields[1]->hasMarker("Scrambled"));

  // Reading works through a const Object pointer. Writing needs the const cast, which is allowed
  // because the component itself is not const.
  const engine::Object* self = &r;
  const engine::FieldInfo* score = type->findField("score");
  EXPECT_EQ(std::get<int>(score->get(self)), 3);
  score->set(const_cast<engine::Object*>(self), 9);
  EXPECT_EQ(r.score, 9);
  // The field holds a reference to GameObject but is set from one to Object, so the setter has to
  // convert it.
  type->findField("target")->set(const_cast<engine::Object*>(self), engine::Ref<engine::Object>(&object));
  EXPECT_EQ(r.target.get(), &object);
  EXPECT_EQ(engine::kindOf(type->findField("label")->get(self)), engine::ValueKind::Text);
}

// Rain is 4 although it is second in the list, which keeps an enumerator's value apart from its
// position.
enum class Weather { Sun, Rain = 4 };
// An enum cannot have member functions, so its description is a free function beside it.
void reflect(engine::TypeBuilder<Weather>& type) {
  type.enumerator("Sun", Weather::Sun).enumerator("Rain", Weather::Rain);
}

// Contains itself through a vector of shared pointers, so describing it meets its own type again
// before the description is finished. The tests rely on the order in which its fields are
// registered.
struct Forecast {
  Weather weather = Weather::Sun;
  std::vector<std::shared_ptr<Forecast>> later;
  std::optional<int> high;
  static void reflect(engine::TypeBuilder<Forecast>& type) {
    type.marker("Kept")
        .field("weather", &Forecast::weather)
        .field("later", &Forecast::later)
        .field("high", &Forecast::high);
  }
};

TEST(ReflectionTest, FieldsOfAnyShapeAreReachedThroughTheirTypes) {
  const engine::TypeInfo& forecast = engine::Reflection::typeOf<Forecast>();
  EXPECT_EQ(forecast.shape(), engine::Shape::Record);
  EXPECT_TRUE(forecast.hasMarker("Kept"));
  const engine::FieldInfo& weather = forecast.fields()[0];
  const engine::FieldInfo& later = forecast.fields()[1];
  const engine::FieldInfo& high = forecast.fields()[2];
  EXPECT_EQ(weather.kind, engine::ValueKind::None) << "reached by address, not by Value";
  EXPECT_EQ(weather.type->name(), "Weather");
  ASSERT_EQ(weather.type->enumerators().size(), 2u);
  EXPECT_EQ(weather.type->enumerators()[1].name, "Rain");
  // The name reads from the inside out: an array of pointers to Forecast. The first element()
  // gives the pointer type and the second gives Forecast.
  EXPECT_EQ(later.type->name(), "Forecast*[]");
  EXPECT_EQ(later.type->element()->element(), &forecast) << "a type holding itself resolves to itself";
  EXPECT_EQ(high.type->shape(), engine::Shape::Optional);

  Forecast f;
  // fieldIn turns a field and its owner's address into the address of the member, which the access
  // functions of the field's type then work on. The 4 is the value of Rain, not its index.
  weather.type->access().setEnumValue(forecast.fieldIn(weather, &f), 4);
  EXPECT_EQ(f.weather, Weather::Rain);
  const engine::ValueAccess& array = later.type->access();
  const engine::ValueAccess& pointer = later.type->element()->access();
  // append grows the vector by one empty pointer and returns its address; adopt then hands that
  // pointer a newly made Forecast to own.
  void* slot = array.append(forecast.fieldIn(later, &f));
  pointer.adopt(slot, forecast.access().make());
  EXPECT_EQ(array.size(forecast.fieldIn(later, &f)), 1u);
  EXPECT_EQ(pointer.held(array.at(forecast.fieldIn(later, &f), 0)), f.later[0].get());
  *static_cast<int*>(high.type->access().emplace(forecast.fieldIn(high, &f))) = 30;
  EXPECT_EQ(f.high, 30);
  // Resetting empties the optional instead of storing zero in it.
  high.type->access().reset(forecast.fieldIn(high, &f));
  EXPECT_FALSE(f.high.has_value());

  // Boxing happens after the weather was changed, so the unboxed record must show Rain and not the
  // default Sun.
  std::any boxed = forecast.access().box(&f);
  EXPECT_EQ(static_cast<Forecast*>(forecast.access().unbox(boxed))->weather, Weather::Rain);
  EXPECT_EQ(engine::Reflection::typeOf<int>().access().unbox(boxed), nullptr) << "a box of another type";
  // The maker itself is null for components, so code that creates objects by type must test it
  // before calling.
  EXPECT_EQ(engine::Reflection::typeOf<Receiver>().access().make, nullptr)
      << "components are made by objects only";
}

TEST(EventTest, SubscribeUnsubscribeAndSubscriberDeathWhileRaising) {
  TestWorld test;
  engine::Event<int> event;
  event.raise(1);  // nobody listens: nothing happens
  std::vector<std::string> heard;
  // Declared before the first handler, which captures it by reference; the real token is stored
  // before the event is raised.
  engine::SubscriptionToken second = 0;
  event.subscribe([&](int v) {
    heard.push_back("first " + std::to_string(v));
    event.unsubscribe(second);
    event.subscribe([&](int w) { heard.push_back("added " + std::to_string(w)); });
  });
  second = event.subscribe([&](int v) { heard.push_back("second " + std::to_string(v)); });
  event.raise(1);
  // The second handler was removed before its turn and the added one joined too late, so neither
  // hears this raise.
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1"}));

  GameObject& subscriber = test.create();
  event.clear();
  heard.clear();
  // Ties the subscription to the object's life, so no token has to be kept to remove it.
  event.subscribe(subscriber, [&](int v) { heard.push_back("owned " + std::to_string(v)); });
  event.raise(2);
  test.world().destroy(subscriber);
  test.step();
  event.raise(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"owned 2"}));
  // The dead owner's entry is gone from the list, not just skipped while raising.
  EXPECT_EQ(event.subscriberCount(), 0u);
}

}  // namespace
