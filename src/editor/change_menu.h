#pragma once
// The change menu: the editor's home screen for an existing antenna. Eight changes, each on
// a function key, inside a drawn frame, the antenna's name on the key line, and F10 back to
// the results. Ends only through its function keys.

#include "editor/editor_session.h"

namespace yagi::editor {

[[noreturn]] void ShowChangeMenu(EditorSession& session);

}  // namespace yagi::editor
