/*
 * Checks two texts built from reflected types: a summary of one object's values, and a plan of the
 * fields a type would write. Report goes through both, so the expected texts show where they
 * differ. A null pointer ends as NULL in the summary, while the plan still goes on into the type
 * it points to. In both, one leading dot stands for one level of nesting.
 */
#include "lib/serialisation/Summaries.h"

#include <gtest/gtest.h>

#include "tests/lib/serialisation/SampleTypes.h"

namespace {

using namespace samples;

struct Report {
  int count = 0;
  float ratio = 0.0f;
  bool done = false;
  Mood mood = Mood::Calm;
  Inner inner;
  std::shared_ptr<Inner> missing;
  std::vector<int> values;
  Inner cached;
  std::string note;

  static void reflect(engine::TypeBuilder<Report>& type) {
    type.field("count", &Report::count)
        .field("ratio", &Report::ratio)
        .field("done", &Report::done)
        .field("mood", &Report::mood)
        .field("inner", &Report::inner)
        .field("missing", &Report::missing)
        .field("values", &Report::values)
        .field("cached", &Report::cached, false, {engine::kNonSerialized})
        .field("note", &Report::note, false);
  }
};

TEST(SummariesTest, EveryFieldIsListedAndNestedObjectsGoOneLevelDeeper) {
  Report report;
  report.count = 3;
  report.ratio = 0.5f;
  report.done = true;
  report.mood = Mood::Angry;
  report.inner = {4, "in"};
  report.values = {1, 2};
  report.note = "private";
  EXPECT_EQ(lib::SerializeToSummaryString(report, 0, 0),
            "int count : 3\n"
            "float ratio : 0.5\n"
            "bool done : True\n"
            "Mood mood : Angry\n"
            "Inner inner : \n"
            ".int b : 4\n"
            ".string label : in\n"
            "\n"
            "Inner* missing : NULL\n"
            "int[] values : \n"
            ".1\n"
            "\n"
            ".2\n"
            "\n"
            "Inner cached : Inner (not serialized)\n"
            "string note : private\n")
      << "nested levels go down to 7 whatever the top asked for";
  // Starting at level 2 with a limit of 1 is already past the limit, so the message replaces all
  // fields, indented by two dots.
  EXPECT_EQ(lib::SerializeToSummaryString(report, 2, 1), "..Too deep!\n");
}

TEST(SummariesTest, ThePlanListsWrittenFieldsAndTheFieldsOfTheirTypes) {
  // The non-serialized marker drops cached from the plan; note, also registered with false but
  // without that marker, stays.
  EXPECT_EQ(
      lib::SummarizeSerializationPlan<Report>(),
      "int count\nfloat ratio\nbool done\nMood mood\nInner inner\n.int b\n.string label\nInner* missing\n"
      ".int b\n.string label\nint[] values\nstring note\n");
  EXPECT_EQ(lib::SummarizeSerializationPlan<int>(), "");
  const std::string plan = lib::SummarizeSerializationPlan<Node>();
  // 11 characters, a newline and 10 more make up the 22 compared.
  EXPECT_EQ(plan.substr(0, 22), "string name\nNode* next");
  EXPECT_NE(plan.find("........Too deep!\n"), std::string::npos)
      << "a type that holds itself stops at level 8";
}

}  // namespace
