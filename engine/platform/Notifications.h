#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A local notification the system shows later, even when the game is not running.
struct Notification {
  std::string title;
  std::string text;
  // Seconds from scheduling until it shows.
  double inSeconds = 0.0;
  std::string smallIcon;
  std::string largeIcon;
  Color iconColor = Color::white();
};

// The local-notification scheduler. On the desktop there is no system scheduler to hand notifications
// to, so each one is recorded with its due time in a file of the data folder and logged; every one is
// traced as a "notification" event.
class Notifications {
 public:
  static void schedule(const Notification& notification);
  // The notifications scheduled in this run, oldest first.
  static const std::vector<Notification>& scheduled();
  // The file the notifications are recorded in; empty records none (the default until the application
  // opens its data folder).
  static void setRecordFile(std::filesystem::path file);
  // Forgets this run's notifications (tests).
  static void clear();
};

}  // namespace engine
