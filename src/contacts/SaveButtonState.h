#pragma once

#include "platform/widgets/Widgets.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The save button of the add and edit panels of both contact lists: usable only while the required
// inputs hold text and the store would take the record, so a refused save never happens and what
// the user typed is kept. The hint under the name input says why a filled form cannot be saved.
namespace SaveButtonState {

inline constexpr Color SpeichernEnabled{50, 50, 50, 255};
inline constexpr Color SpeichernDimmed{50, 50, 50, 50};

inline constexpr std::string_view NameTaken = "Name bereits vergeben";
// What did not happen, then why: "Nicht gespeichert: kein Speicherplatz frei".
inline constexpr std::string_view NotSaved = "Nicht gespeichert";
inline constexpr std::string_view NotDeleted = "Nicht gelöscht";
inline constexpr std::string_view NoSpace = "kein Speicherplatz frei";
inline constexpr std::string_view ReadOnly = "Speicher schreibgeschützt";
inline constexpr std::string_view Restoring = "eine Sicherung wird gerade eingespielt";

// Why the store would refuse `name`, or "" when it takes it: only a name already taken is refused.
// `ownName` is the name of the record being edited, which may be kept.
std::string RefusalHint(std::string_view name, std::string_view ownName = {});

// Enables or dims the button and its caption.
void Set(Button& btnSpeichern, TextLabel& txtSpeichern, bool enabled);

// The whole rule: usable when the required inputs are filled and there is no refusal hint.
void Update(Button& btnSpeichern, TextLabel& txtSpeichern, TextLabel& txtHinweis, bool isFilled,
            std::string hint);

// The line under the button after a save (or a delete, with `refused` NotDeleted): why the store could
// not keep the change, or "" when it did.
void ShowSaveResult(TextLabel& txtSpeicherFehler, bool saved, std::string_view refused = NotSaved);

// Calls `onChange` on every change of any of the inputs: how the screen keeps a save button current.
void FollowInputs(std::initializer_list<TextInput*> inputs, const std::function<void()>& onChange);

} // namespace SaveButtonState
