#pragma once
// What the console needs from a real screen: show the virtual screen, sound, real time.
// Tests run without one.

namespace yagi {

class VirtualScreen;

class Display {
 public:
  virtual ~Display() = default;
  virtual void show(const VirtualScreen& screen) = 0;
  virtual void beep() = 0;
  virtual void sleepMilliseconds(int ms) = 0;
};

}  // namespace yagi
