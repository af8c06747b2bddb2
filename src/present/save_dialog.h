#pragma once
// Saving the antenna as data_drive + antenna_name + ".ANT" in the current file layout:
// asks for a name when the antenna has none, asks before replacing an existing file, and
// reports the outcome in words. A failed save leaves the record as it was.

#include <string>

#include "shared/console.h"
#include "shared/shared_block.h"

namespace yagi {

class SaveDialog {
 public:
  static constexpr int kRow = 23;  // the question row; outcomes go to rows 22 and 23

  struct Outcome {
    bool saved = false;
    bool failed = false;  // an error, as opposed to the user's choice not to save
    std::string message;
  };

  explicit SaveDialog(Console& console) : console_(console) {}

  // Runs with the function keys off (the caller binds them again when it redraws). On
  // success the record's antenna_name (if one was typed) and file_path are the saved ones.
  Outcome run(SharedBlock& record);

 private:
  void ask(const std::string& question);
  Console& console_;
};

}  // namespace yagi
