/*
 * Checks attributes that reach an object's members by name through its reflected type: a condition
 * for display, a list of choices and a function call. A null object, an unknown name or a member
 * of the wrong type gives false, an empty list or no call instead of an error.
 */
#include <gtest/gtest.h>

#include "lib/debug/InspectorAttributes.h"

namespace {

enum class Weather { Sun, Rain };

void reflect(engine::TypeBuilder<Weather>& type) {
  type.enumerator("Sun", Weather::Sun).enumerator("Rain", Weather::Rain);
}

struct Pitch {
  bool covered = false;
  Weather weather = Weather::Rain;
  std::vector<std::string> ends = {"Pavilion", "Nursery"};
  int rolled = 0;
  void Roll() { ++rolled; }

  // The strings given here are the names that the attributes look up, so they must match those
  // used in the cases below.
  static void reflect(engine::TypeBuilder<Pitch>& type) {
    type.field("covered", &Pitch::covered)
        .field("weather", &Pitch::weather)
        .field("ends", &Pitch::ends)
        .field("rolled", &Pitch::rolled)
        .operation("Roll", &Pitch::Roll);
  }
};

TEST(InspectorAttributesTest, MembersAreFoundByNameAndMissingOnesGiveTheEmptyAnswer) {
  Pitch pitch;
  struct Case {
    lib::DisplayIf attribute;
    bool shown;
  };
  // The third value is the answer wanted: a Bool shows when the field equals it, an Enum when "the
  // value has this name" equals it. With weather at Rain, false with "Sun" shows and false with
  // "Rain" hides.
  for (const Case& c : {Case{{lib::DDIAType::Bool, "covered", false, ""}, true},
                        Case{{lib::DDIAType::Bool, "covered", true, ""}, false},
                        Case{{lib::DDIAType::Enum, "weather", true, "Rain"}, true},
                        Case{{lib::DDIAType::Enum, "weather", false, "Rain"}, false},
                        Case{{lib::DDIAType::Enum, "weather", false, "Sun"}, true},
                        Case{{lib::DDIAType::Bool, "nowhere", false, ""}, false}}) {
    EXPECT_EQ(c.attribute.ShouldDisplay(&pitch), c.shown)
        << c.attribute.variable << " " << c.attribute.myString;
  }
  EXPECT_FALSE((lib::DisplayIf{lib::DDIAType::Bool, "covered", false, ""}.ShouldDisplay<Pitch>(nullptr)));

  EXPECT_EQ(lib::ChooseStringFromList{"ends"}.GetList(&pitch), pitch.ends);
  EXPECT_TRUE(lib::ChooseStringFromList{"rolled"}.GetList(&pitch).empty()) << "not a list of texts";
  EXPECT_TRUE(lib::ChooseStringFromList{"ends"}.GetList<Pitch>(nullptr).empty());

  lib::CallFunction{"Roll", "Roll the pitch"}.Do(&pitch);
  // No operation is registered as "Water", so the call does nothing and rolled stays at 1.
  lib::CallFunction{"Water", ""}.Do(&pitch);
  EXPECT_EQ(pitch.rolled, 1);
}

}  // namespace
