/*
 * Builds and empties the rows of a medical list directly in the widget tree. The content height is
 * a running sum that also places the next row, so Clear has to reset it before a list is filled
 * anew. Append leaves the section rectangle alone; Rebuild grows that one itself.
 */
#include "profile/ProfilRows.h"

namespace ProfilRows {

void AddHeight(Node& rectangle, float amount) {
    const auto& size = rectangle.Rect().size;
    rectangle.SetSize({size.x, size.y + amount});
}

std::unique_ptr<Button> MakeRow() {
    auto row = std::make_unique<Button>("ProfilDetailsEntry");
    row->AppendChild(std::make_unique<TextLabel>("Text"));
    return row;
}

Button& Append(const EntryTemplate& profilDetailsTemplate, ProfilList& list, Panel& screen,
               AdController& adController, const std::string& bezeichnung, float contentGrowth) {
    auto made = profilDetailsTemplate.Instantiate();
    // Taken before the move below: moving the unique_ptr leaves the nodes where they are, so the
    // pointer stays valid.
    auto* label = ListEntryLabel(*made);
    label->SetText(bezeichnung);
    auto* row = list.transformContent->AppendChild(std::move(made));
    row->SetScale({1, 1, 1});
    row->SetPosition({0, list.rectTransformContent->Rect().size.y, 0});
    row->SetName(bezeichnung);
    // Grown only after the row took its position: after two rows of 160 the third sits at 320,
    // then the height becomes 480.
    AddHeight(*list.rectTransformContent, contentGrowth);
    // The row owns its handlers and the label, so the captured pointers never outlive them; the label is
    // read at tap time.
    row->OnClick().Add([&list, &screen, &adController, label] {
        screen.Hide();
        list.animatorEntry->Show();
        adController.UpdateState(ToInt(list.entryScreen));
        list.entryController->ShowDetails(label->Text());
    });
    return *row;
}

void Clear(ProfilList& list, float sectionBase) {
    list.transformContent->DestroyChildren();
    const auto width = [](const Node& rectangle) { return rectangle.Rect().size.x; };
    list.rectTransformContent->SetSize({width(*list.rectTransformContent), 0});
    list.rectTranformPnl->SetSize({width(*list.rectTranformPnl), sectionBase});
}

} // namespace ProfilRows
