#pragma once

#include "ads/AdController.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A panel that shows or edits one stored entry, found by its Bezeichnung: the details and edit panels.
class EntryPanelController {
public:
    virtual ~EntryPanelController() = default;
    virtual void ShowDetails(const std::string& bezeichnung) = 0;
};

// One medical list on a profile screen: the container of its rows, the two rectangles whose heights
// follow its rows, and the panel a tapped row opens. The container is its own rectangle in the widget
// model, so transformContent and rectTransformContent name the same node.
struct ProfilList {
    Node* transformContent = nullptr;
    Node* rectTransformContent = nullptr;
    Node* rectTranformPnl = nullptr;
    // A row tap shows `animatorEntry` as screen `entryScreen` and fills it.
    Panel* animatorEntry = nullptr;
    ScreenNumber entryScreen = ScreenNumber::Main;
    EntryPanelController* entryController = nullptr;
};

// The rows of the medical lists, alike on the profile view and the edit screen. A row is a button made
// from profilDetailsTemplate whose label shows the entry's Bezeichnung and whose object name is the
// Bezeichnung. Rows sit one below the other in creation order: each row's y is the content height before
// it was added, so it takes the height its list grew by.
namespace ProfilRows {

inline constexpr float RowHeight = 160;
// What the add panels add for the row they make, until the list's rebuild replaces it.
inline constexpr float AddedRowHeight = 150;
inline constexpr float ViewSectionBase = 130;
inline constexpr float EditSectionBase = 308;

// Adds `amount` to the rectangle's height, keeping its width.
void AddHeight(Node& rectangle, float amount);

// A button with a text label: what profilDetailsTemplate makes.
std::unique_ptr<Button> MakeRow();

// Makes a row for `bezeichnung` at the end of the list's container and adds `contentGrowth` to the
// content height. Its tap hides `screen`, the profile screen that holds the list, for the entry's panel.
Button& Append(const EntryTemplate& profilDetailsTemplate, ProfilList& list, Panel& screen,
               AdController& adController, const std::string& bezeichnung, float contentGrowth);

// Removes every row and sets the heights of an empty list: content 0, section `sectionBase`.
void Clear(ProfilList& list, float sectionBase);

// Clear, then one row per entry in list order, each adding RowHeight to the content and the section.
template <typename Record>
void Rebuild(const EntryTemplate& profilDetailsTemplate, ProfilList& list, Panel& screen,
             AdController& adController, float sectionBase,
             const std::optional<std::vector<Record>>& entries) {
    Clear(list, sectionBase);
    if (!entries)
        return;
    for (const auto& entry : *entries) {
        Append(profilDetailsTemplate, list, screen, adController, entry.Bezeichnung, RowHeight);
        AddHeight(*list.rectTranformPnl, RowHeight);
    }
}
} // namespace ProfilRows
