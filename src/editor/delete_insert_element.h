#pragma once
// Removing the director under the cursor of the length screen (F7) and inserting an empty
// one in front of it (F8). The following directors move along with their lengths; a removed
// director leaves one spacing, the sum of the two around it; an inserted one gets two empty
// spacings for the spacing screen to fill. loop_index is the element under the cursor.

#include "editor/editor_session.h"

namespace yagi::editor {

// Elements beyond the last director (loop_index past the end, as the length screen leaves
// it once every director is reviewed) delete the last director. Needs a director.
void DeleteElement(EditorSession& session);

// At most 36 directors: one more is refused with a beep. loop_index past the last director
// adds the new director at the end.
void InsertElement(EditorSession& session);

}  // namespace yagi::editor
