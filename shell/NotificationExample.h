#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace shell {

// The daily reminder: on the first start of each day of the month, one local notification half a day
// later that the players are ready.
class NotificationExample final : public engine::Behaviour {
 public:
  static constexpr double kReminderDelaySeconds = 12.0 * 60.0 * 60.0;

  // Today's day of the month, 1 to 31; the local calendar unless a test sets another.
  std::function<int()> dayOfMonth;

  void onStart() override;
  // Stores the reminder switch.
  void setplayer(int value);
};

}  // namespace shell
