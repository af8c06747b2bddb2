#pragma once
// Screens of the editor that this version does not have yet. Each one ends the editor
// with a message that names it; the steps that call them are complete, so a screen that
// arrives replaces its entry here and nothing else.

#include "editor/editor_session.h"

namespace yagi::editor {

// The change menu: home screen for an existing antenna; waits for its function keys.
[[noreturn]] void ShowChangeMenu(EditorSession& session);
// The frequency, director-count and boom-correction screens.
void EditFrequency(EditorSession& session);
void EditDirectorCount(EditorSession& session);
void EditBoomCorrection(EditorSession& session);
// Removing the director under the cursor, and inserting one in front of it.
void DeleteElement(EditorSession& session);
void InsertElement(EditorSession& session);

}  // namespace yagi::editor
