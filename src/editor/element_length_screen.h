#pragma once
// The full length of every director: labels in one or two columns, one field after the
// other through the field editor, a review of all lengths through their masks, then the
// keys F1 (continue) and F2 (change again). Ends only through its function keys.

#include "editor/editor_session.h"

namespace yagi::editor {

// editor_state "REDIGERA" shows the stored lengths first, "REDIGERA22" keeps the screen
// on display, anything else starts with empty bars.
[[noreturn]] void ShowElementLengthScreen(EditorSession& session);

}  // namespace yagi::editor
