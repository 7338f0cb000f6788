#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Identifies one subscription so it can be removed.
using SubscriptionToken = std::uint64_t;

// A list of callbacks raised together. Subscribing or unsubscribing while it is raised is safe:
// handlers added during a raise wait for the next one, removed ones are skipped at once.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionToken subscribe(Handler handler) { return add(std::move(handler), {}); }
  // The subscription ends by itself once `subscriber` is destroyed.
  SubscriptionToken subscribe(const Object& subscriber, Handler handler) {
    return add(std::move(handler), subscriber.id());
  }
  void unsubscribe(SubscriptionToken token) {
    for (Entry& e : entries_) {
      if (e.token == token) e.removed = true;
    }
    compact();
  }
  void clear() {
    for (Entry& e : entries_) e.removed = true;
    compact();
  }

  void raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed) continue;
      if (!entries_[i].owner.isNull() && Object::find(entries_[i].owner) == nullptr) {
        entries_[i].removed = true;
        continue;
      }
      // Copy: the handler may unsubscribe itself and the vector may grow while it runs.
      Handler handler = entries_[i].handler;
      handler(args...);
    }
    --raising_;
    compact();
  }

  std::size_t subscriberCount() const {
    std::size_t n = 0;
    for (const Entry& e : entries_) n += e.removed ? 0 : 1;
    return n;
  }

 private:
  struct Entry {
    SubscriptionToken token;
    Handler handler;
    ObjectId owner;
    bool removed = false;
  };

  SubscriptionToken add(Handler handler, ObjectId owner) {
    entries_.push_back({++lastToken_, std::move(handler), owner, false});
    return lastToken_;
  }
  void compact() {
    if (raising_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  }

  std::vector<Entry> entries_;
  SubscriptionToken lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace engine
