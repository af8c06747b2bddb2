#pragma once
// The operating frequency in MHz, typed with the decimal rule whatever the length unit. An
// empty Enter keeps the last accepted frequency (and is refused when there is none).
// A frequency at which an element of the antenna would be longer than 1.25 wavelengths is
// refused with a beep. Antennas in wavelengths always get 100 MHz: their lengths do not
// depend on it.

#include "editor/editor_session.h"

namespace yagi::editor {

void EditFrequency(EditorSession& session);

}  // namespace yagi::editor
