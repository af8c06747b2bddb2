#pragma once
// A real terminal for end-to-end journeys: a program started in its own tmux server
// (80 x 25), driven with send-keys and read with capture-pane. Waits poll the screen with a
// time-out instead of sleeping.

#include <functional>
#include <string>

namespace yagi::test {

class TmuxSession {
 public:
  // Runs command (a shell command line) in directory. The pane stays after the command
  // ends, so its last screen and exit status can be read.
  TmuxSession(const std::string& command, const std::string& directory, int columns = 80,
              int rows = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by tmux name ("F3", "Enter", "Up", "BSpace") or literal text.
  void sendKey(const std::string& tmuxKeyName);
  void typeText(const std::string& text);
  void resize(int columns, int rows);

  // The screen as text; withEscapes adds the colour escape sequences.
  std::string capture(bool withEscapes = false) const;

  bool waitFor(const std::function<bool(const std::string&)>& condition, int timeoutMs = 10000);
  bool waitForText(const std::string& text, int timeoutMs = 10000);
  // True when the program ended within the time; its exit status goes to *status.
  bool waitForExit(int timeoutMs = 10000, int* status = nullptr);

  static bool available();  // tmux is installed

 private:
  std::string tmux(const std::string& arguments) const;  // runs tmux, returns its output
  std::string socket_;
  std::string configFile_;
  std::string statusFile_;
};

// The directory of the built programs (YAGI_BIN_DIR, set by the test build).
std::string binDirectory();
// True when the four programs of the suite are all there.
bool suiteProgramsBuilt();

}  // namespace yagi::test
