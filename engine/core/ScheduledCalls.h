#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class Time;

// Calls scheduled after a delay of game time, once or repeating; each dies with its owner.
class ScheduledCalls {
 public:
  // `operation` names the call (a reflected operation of the owner when `call` is empty).
  void add(const Behaviour& owner, std::string operation, std::function<void()> call, double dueTime,
           float repeatRate);
  void cancel(const Behaviour& owner);
  void cancel(const Behaviour& owner, const std::string& operation);
  bool has(const Behaviour& owner) const;
  bool has(const Behaviour& owner, const std::string& operation) const;

  // Runs the calls that are due, in the frame's routine stage.
  void runDue(const Time& time);

 private:
  struct Entry {
    ObjectId owner;
    std::string operation;
    std::function<void()> call;
    double due;
    float repeatRate;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  bool running_ = false;
};

}  // namespace engine
