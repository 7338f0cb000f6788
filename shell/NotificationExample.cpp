/*
 * On start, compares today's day of the month with the stored one and, when they differ or none is
 * stored, stores the new day and schedules one reminder. Further starts on the same day find the
 * two equal and schedule nothing.
 */
#include "shell/NotificationExample.h"

#include <ctime>

#include "engine/platform/Notifications.h"
#include "engine/platform/PreferenceStore.h"
#include "shell/PreferenceKeys.h"

namespace shell {

namespace {

int localDayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_mday;
}

void scheduleReminder() {
  engine::Notification reminder;
  reminder.title = "Turfmark League";
  reminder.text = "Your Players are ready for match";
  reminder.inSeconds = NotificationExample::kReminderDelaySeconds;
  reminder.smallIcon = "star";
  reminder.largeIcon = "app";
  reminder.iconColor = engine::Color(0.0f, 0.6f, 1.0f);
  engine::Notifications::schedule(reminder);
}

}  // namespace

void NotificationExample::onStart() {
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  const int today = dayOfMonth ? dayOfMonth() : localDayOfMonth();
  if (!prefs.hasKey(PreferenceKeys::currentdate)) {
    prefs.setInt(PreferenceKeys::currentdate, today);
    scheduleReminder();
  }
  // A difference in either direction marks a new day, so 31 stored and 1 today schedules again. On
  // a first run the block above has just stored today, which keeps this one from scheduling twice.
  if (prefs.getInt(PreferenceKeys::currentdate) != today) {
    prefs.setInt(PreferenceKeys::currentdate, today);
    scheduleReminder();
  }
  prefs.setInt(PreferenceKeys::toggle, 0);
}

void NotificationExample::setplayer(int value) {
  engine::PreferenceStore::global().setInt(PreferenceKeys::toggle, value);
}

}  // namespace shell
