#pragma once
// What one run of the editor holds besides the record: the program context and the few
// values its screens keep between visits.

#include <string>

#include "shared/program.h"

namespace yagi::editor {

struct EditorSession {
  explicit EditorSession(ProgramContext& c)
      : context(c), record(c.record), console(c.console) {}

  ProgramContext& context;
  SharedBlock& record;
  Console& console;

  // Reflector-type selection: 1 after a confirmation while entry_mode is "NY".
  float type_confirmed_once = 0;
};

}  // namespace yagi::editor
