#pragma once
// The boom correction factor: one amount in wavelengths added to the length of every
// element. Only the change of the factor is applied, so the same factor entered again
// changes nothing and 0 takes an earlier factor off. A factor that would leave an element
// at 0 or below, or longer than 1.25 wavelengths, is refused with a beep and asked again.
// Runs only while the lengths are in wavelengths.

#include <optional>
#include <string>

#include "editor/editor_session.h"

namespace yagi::editor {

void EditBoomCorrection(EditorSession& session);

// Adds delta (wavelengths) to the length of every element in use, with their half lengths.
// The accepted lengths stay in the user's unit: they get the same change there (delta
// times the wavelength in that unit, userWavelength), so a length field left empty later
// keeps the corrected length; an accepted length of 0 (none entered) stays 0.
void applyBoomCorrection(SharedBlock& record, float delta, float userWavelength);

// A typed answer to a numeric prompt: blanks around a decimal number with an optional sign
// and exponent; an empty answer is 0. Nothing for any other text.
std::optional<float> numericAnswer(const std::string& text);

}  // namespace yagi::editor
