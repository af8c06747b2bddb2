#pragma once
// Function-key traps: key -> enabled flag -> bound handler. The keyboard poll consults the
// table; a handler either returns (the key had no effect and the poll goes on) or leaves the
// current screen for good by throwing a StepTransfer that the program's dispatch loop runs.

#include <array>
#include <functional>
#include <string>

namespace yagi {

// Leaves the running screen and asks the dispatch loop to run the named step.
struct StepTransfer {
  std::string step;
};

class TrapTable {
 public:
  using Handler = std::function<void()>;
  static constexpr int kKeys = 10;

  void bind(int key, Handler handler);  // key 1..10
  void enable(int key);
  void disable(int key);
  void bindAndEnable(int key, Handler handler) {
    bind(key, std::move(handler));
    enable(key);
  }
  void disableAll();
  bool enabled(int key) const;
  bool bound(int key) const;
  // Runs the handler when the key is enabled and bound; returns whether it did.
  bool fire(int key) const;

 private:
  struct Entry {
    bool enabled = false;
    Handler handler;
  };
  const Entry& entry(int key) const;
  Entry& entry(int key);
  std::array<Entry, kKeys> entries_{};
};

// A handler that moves to a step.
inline TrapTable::Handler goTo(std::string step) {
  return [step = std::move(step)] { throw StepTransfer{step}; };
}

}  // namespace yagi
