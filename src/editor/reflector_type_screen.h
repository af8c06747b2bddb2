#pragma once
// The choice of the reflector arrangement: single, double, triple or trigonal. It keeps
// element_count in step with the number of reflector elements and, once a choice is
// confirmed, runs the reflector-group entry.

#include "editor/editor_session.h"

namespace yagi::editor {

void SelectReflectorType(EditorSession& session);

// How element_count changes when the arrangement goes from one code to another.
int reflectorCountChange(const std::string& from, const std::string& to);

}  // namespace yagi::editor
