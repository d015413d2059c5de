#include "screen/ErsteHilfeText.h"
#include "screen/ScreenAreas.h"

#include <string>

// The first-aid panel: the steps, a title and a text each, in its scroll view. The step that says to
// call the rescue service carries the call itself, one tap from the page.
void BuildErsteHilfe(ScreenContext& context) {
    auto& ersteHilfe = context.PanelOf(ScreenNumber::ErsteHilfe);
    ersteHilfe.Add<Node>("transformPnlErsteHilfe");
    auto* steps = ersteHilfe.Add<Node>("transformPnlSvErsteHilfe");
    for (std::size_t i = 0; i < ErsteHilfeSchritte.size(); ++i) {
        const std::string field = "txtSchritt" + std::to_string(i + 1);
        ersteHilfe.Add<TextLabel>(*steps, field + "Titel", std::string(ErsteHilfeSchritte[i].titel));
        ersteHilfe.Add<TextLabel>(*steps, field + "Text", std::string(ErsteHilfeSchritte[i].text));
    }
    auto& urlOpener = context.platform.urlOpener;
    OnClick(ersteHilfe.Add<Button>(*steps, "btnRettungAnrufen"),
            [&urlOpener] { urlOpener.OpenUrl("tel://" + std::string(ErsteHilfeRettungsnummer)); });
}
