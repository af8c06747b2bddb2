#include "editor/pending_screens.h"

#include "editor/editor_steps.h"

namespace yagi::editor {

void ShowChangeMenu(EditorSession& s) { endUnfinished(s, "the change menu"); }
void EditFrequency(EditorSession& s) { endUnfinished(s, "the frequency screen"); }
void EditDirectorCount(EditorSession& s) { endUnfinished(s, "the director-count screen"); }
void EditBoomCorrection(EditorSession& s) { endUnfinished(s, "the boom correction"); }
void DeleteElement(EditorSession& s) { endUnfinished(s, "deleting a director"); }
void InsertElement(EditorSession& s) { endUnfinished(s, "inserting a director"); }

}  // namespace yagi::editor
