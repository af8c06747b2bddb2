#pragma once
// The editor's steps: what each function key of its screens starts. A screen binds a key
// to a step by name; the key leaves the screen and the dispatch loop runs the step. A
// step with a guard that says "no effect" leaves the interrupted screen waiting instead.

#include <functional>
#include <map>
#include <string>

#include "editor/editor_session.h"

namespace yagi::editor {

namespace bedit_step {
inline const std::string kNewAntenna = "NewAntennaStep";
inline const std::string kMenuBoom = "MenuBoomStep";
inline const std::string kMenuDirectors = "MenuDirectorsStep";
inline const std::string kMenuReflector = "MenuReflectorStep";
inline const std::string kMenuLengths = "MenuLengthsStep";
inline const std::string kMenuSpacing = "MenuSpacingStep";
inline const std::string kMenuFrequency = "MenuFrequencyStep";
inline const std::string kMenuReflectorData = "MenuReflectorDataStep";
inline const std::string kMenuCompute = "MenuComputeStep";
inline const std::string kDeleteElement = "DeleteElementStep";
inline const std::string kInsertElement = "InsertElementStep";
inline const std::string kLengthsAgain = "LengthsAgainStep";
inline const std::string kLengthsDone = "LengthsDoneStep";
inline const std::string kSpacingAgain = "SpacingAgainStep";
inline const std::string kSpacingDone = "SpacingDoneStep";
inline const std::string kCompute = "ComputeStep";
inline const std::string kPresent = "PresentStep";
inline const std::string kBackFromMenu = "BackFromMenuStep";
inline const std::string kBackFromType = "BackFromTypeStep";
// The change menu, the editor's home screen for an existing antenna.
inline const std::string kChangeMenu = "ChangeMenu";
}  // namespace bedit_step

struct Step {
  std::function<void(EditorSession&)> run;
  // When set and true, the key that asks for the step has no effect.
  std::function<bool(const EditorSession&)> hasNoEffect;
};

// The dispatch table: step name -> step.
const std::map<std::string, Step>& stepTable();

// Runs a step (a RuntimeError(5) for a name the table lacks). Steps that continue with
// another step call this again.
void runStep(EditorSession& session, const std::string& name);

// Binds a function key to a step and switches its trap on.
void bindStepKey(EditorSession& session, int key, const std::string& step);

}  // namespace yagi::editor
