#include "shell/NotificationExample.h"

#include <gtest/gtest.h>

#include "engine/platform/Notifications.h"
#include "shell/PreferenceKeys.h"
#include "tests/shell/ShellWorld.h"

namespace shell {
namespace {

// Starts the game on each of these days of the month, one launch after another; returns how many
// reminders each launch scheduled.
std::vector<std::size_t> launchOn(testing_support::ShellWorld& w, const std::vector<int>& days) {
  std::vector<std::size_t> scheduled;
  for (int day : days) {
    engine::Notifications::clear();
    auto& reminder = w.test.create("Reminder").addComponent<NotificationExample>();
    reminder.dayOfMonth = [day] { return day; };
    w.test.step();
    scheduled.push_back(engine::Notifications::scheduled().size());
  }
  return scheduled;
}

TEST(NotificationExample, SchedulesOneReminderOnTheFirstLaunchOfEachDayOfTheMonth) {
  testing_support::ShellWorld w;
  EXPECT_EQ(launchOn(w, {5, 5, 6, 6, 5}), (std::vector<std::size_t>{1, 0, 1, 0, 1}));
  EXPECT_EQ(w.prefs().getInt(PreferenceKeys::currentdate), 5);
  EXPECT_EQ(w.prefs().getInt(PreferenceKeys::toggle), 0);

  const auto events = w.trace.events("notification");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["title"], "Turfmark League");
  EXPECT_EQ(events[0]["text"], "Your Players are ready for match");
  EXPECT_EQ(events[0]["in_seconds"], 12 * 60 * 60);
}

}  // namespace
}  // namespace shell
