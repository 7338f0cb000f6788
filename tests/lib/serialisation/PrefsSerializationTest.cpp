/*
 * Checks storing the fields of an object in the preference store, each under a key made of a
 * prefix, a dot and the field's name. Ints, bools, floats and texts are stored as plain values,
 * while whole objects and scrambled fields become a single text. Markers on a field or a type
 * change this, splitting an object into keys of its own or scrambling it. Reading goes through the
 * same keys, and whatever is missing or unreadable leaves the field as it was.
 */
#include "lib/serialisation/PrefsSerialization.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "lib/serialisation/Markers.h"
#include "lib/serialisation/ObjectText.h"
#include "tests/lib/serialisation/SampleTypes.h"

namespace {

using engine::PreferenceStore;
using namespace samples;

// Has fields that the store treats in different ways: plain values, optionals that hold nothing, a
// whole object, an enum, a scrambled int and a private field.
struct Settings {
  int i = 0;
  bool b = false;
  float f = 0.0f;
  std::string s;
  std::optional<std::string> note;
  std::optional<int> best;
  Inner whole;
  Mood mood = Mood::Calm;
  int scrambled = 0;
  int secret = 0;

  // The third argument tells whether a field is public. It has to be given before the markers,
  // even where it is true.
  static void reflect(engine::TypeBuilder<Settings>& type) {
    type.field("i", &Settings::i)
        .field("b", &Settings::b)
        .field("f", &Settings::f)
        .field("s", &Settings::s)
        .field("note", &Settings::note)
        .field("best", &Settings::best)
        .field("whole", &Settings::whole)
        .field("mood", &Settings::mood)
        .field("scrambled", &Settings::scrambled, true, {lib::ScrambleWhenSerializingToPrefsAttribute})
        .field("secret", &Settings::secret, false);
  }
};

// Both marked fields are split into keys of their own, one held by value and one through a pointer
// that may be null. The third has a type that cannot be serialized.
struct Nested {
  Inner a;
  std::shared_ptr<Inner> maybe;
  Unmarked unmarked;

  static void reflect(engine::TypeBuilder<Nested>& type) {
    type.field("a", &Nested::a, true, {lib::SerializeIndividualFieldsToPrefsAttribute})
        .field("maybe", &Nested::maybe, true, {lib::SerializeIndividualFieldsToPrefsAttribute})
        .field("unmarked", &Nested::unmarked);
  }
};

// The scramble marker sits on the type and not on a field, so the whole object becomes one text.
struct Sealed {
  int i = 0;
  static void reflect(engine::TypeBuilder<Sealed>& type) {
    type.marker(engine::kSerializable)
        .marker(lib::ScrambleWhenSerializingToPrefsAttribute)
        .field("i", &Sealed::i);
  }
};

class PrefsSerializationTest : public ::testing::Test {
 protected:
  // The store is global, so it is emptied on both sides of a case: keys left by another would
  // spoil the checks for missing keys and the exact key list.
  void SetUp() override { store.deleteAll(); }
  void TearDown() override { store.deleteAll(); }
  PreferenceStore& store = PreferenceStore::global();
};

Settings sample() {
  Settings s;
  s.i = 3;
  s.b = true;
  s.f = 0.5f;
  s.s = "x";
  s.whole = {4, "w"};
  s.mood = Mood::Angry;
  s.scrambled = 3;
  s.secret = 8;
  return s;
}

TEST_F(PrefsSerializationTest, PublicFieldsGoUnderDottedKeysAndComeBack) {
  lib::SerializeToPrefs(sample(), "P");
  EXPECT_EQ(store.getInt("P.i"), 3);
  // A bool is kept as an int, 1 for true.
  EXPECT_EQ(store.getInt("P.b"), 1);
  EXPECT_EQ(store.getFloat("P.f"), 0.5f);
  EXPECT_EQ(store.getString("P.s"), "x");
  // The kind shows that the key exists. The "?" below would come back if it did not, so the empty
  // text really is stored.
  EXPECT_EQ(store.kindOf("P.note"), PreferenceStore::Kind::Text);
  EXPECT_EQ(store.getString("P.note", "?"), "") << "a field that holds nothing is the empty text";
  EXPECT_EQ(lib::DeserializeToObject<Inner>(store.getString("P.whole")), (Inner{4, "w"}));
  EXPECT_EQ(store.kindOf("P.scrambled"), PreferenceStore::Kind::Text)
      << "a scrambled int is no longer an int";
  EXPECT_NE(store.getString("P.scrambled"), "3");
  EXPECT_FALSE(store.hasKey("P.secret")) << "private fields stay out of the store";

  Settings read;
  lib::DeserializeFromPrefs(read, "P");
  EXPECT_EQ(read.i, 3);
  EXPECT_TRUE(read.b);
  EXPECT_EQ(read.f, 0.5f);
  EXPECT_EQ(read.s, "x");
  EXPECT_EQ(read.note, "") << "written as nothing, read back as the empty text";
  EXPECT_EQ(read.best, std::nullopt) << "a number written as nothing stays nothing";
  EXPECT_EQ(read.whole, (Inner{4, "w"}));
  EXPECT_EQ(read.mood, Mood::Angry);
  EXPECT_EQ(read.scrambled, 3);
  EXPECT_EQ(read.secret, 0);
}

TEST_F(PrefsSerializationTest, MissingKeysAndDamagedTextsKeepTheFields) {
  // Filled with values other than the defaults, so that a field reset by reading from the empty
  // store would show.
  Settings kept = sample();
  lib::DeserializeFromPrefs(kept, "P");
  EXPECT_EQ(kept.i, 3);
  EXPECT_TRUE(kept.b);
  EXPECT_EQ(kept.s, "x");
  EXPECT_FALSE(kept.note.has_value()) << "nothing stored, nothing made";
  EXPECT_EQ(kept.whole, (Inner{4, "w"}));

  // Twelve characters, a multiple of four, so the length is no obstacle; the space at position 3,
  // counted from 0, is the first character refused.
  store.setString("P.whole", "not Base64!!");
  // This one decodes properly but to an Inner where an int is wanted, which gives a warning and
  // not an error.
  store.setString("P.scrambled", lib::SerializeToString(Inner{}));
  store.setInt("P.i", 11);
  engine::log::Capture log;
  lib::DeserializeFromPrefs(kept, "P");
  EXPECT_EQ(kept.whole, (Inner{4, "w"}));
  EXPECT_EQ(kept.scrambled, 3) << "a stored object of another type";
  EXPECT_EQ(kept.i, 11) << "the rest is still read";
  EXPECT_TRUE(
      log.contains(engine::log::Level::Error,
                   "Could not read P.whole from the preferences: Invalid Base64 text: a character outside "
                   "the alphabet at character 3"));
  EXPECT_TRUE(log.contains(engine::log::Level::Warning, "P.scrambled holds no int: kept as it was"));
}

TEST_F(PrefsSerializationTest, IndividualFieldsGetKeysOfTheirOwn) {
  Nested written;
  written.a = {5, "five"};
  engine::log::Capture log;
  lib::SerializeToPrefs(written, "P");
  // The object has been split up: the prefix, the field a and its own field b make the key.
  EXPECT_EQ(store.getInt("P.a.b"), 5);
  EXPECT_EQ(store.getString("P.a.label"), "five");
  EXPECT_EQ(store.getString("P.maybe", "?"), "");
  EXPECT_TRUE(log.contains(engine::log::Level::Warning, "unmarked not serialized"));

  Nested read;
  lib::DeserializeFromPrefs(read, "P");
  EXPECT_EQ(read.a, written.a);
  EXPECT_EQ(read.maybe, nullptr) << "a field that held nothing and has no keys stays empty";

  // P.maybe itself still holds the empty text from the write; a single key below it is enough for
  // an object to be made.
  store.setInt("P.maybe.b", 6);
  lib::DeserializeFromPrefs(read, "P");
  ASSERT_NE(read.maybe, nullptr) << "an empty field is given an object for its stored keys";
  EXPECT_EQ(read.maybe->b, 6);
}

TEST_F(PrefsSerializationTest, ATypeMarkedScrambledIsOneTextUnderThePrefix) {
  Sealed sealed{9};
  lib::DeserializeFromPrefs(sealed, "S");
  EXPECT_EQ(sealed.i, 9) << "nothing stored: the object is left as it was";
  lib::SerializeToPrefs(Sealed{4}, "S");
  // The bare prefix is the only key, with no S.i beside it.
  EXPECT_EQ(store.keys(), std::vector<std::string>{"S"});
  // The object passed in is filled and returned by reference, hence the comparison of addresses.
  // The check below depends on this read.
  EXPECT_EQ(&lib::DeserializeFromPrefs(sealed, "S"), &sealed);
  EXPECT_EQ(sealed.i, 4);
}

}  // namespace
