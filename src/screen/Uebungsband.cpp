#include "practice/Uebungsmodus.h"
#include "screen/ScreenAreas.h"

#include <memory>

// The practice mode's band, on no Panel: the window shows it over whichever page is in front. Under
// it, the note of what the last call or SMS would have been, and the button that puts it away.
void BuildUebungsband(ScreenContext& context, Uebungsmodus& uebung) {
    auto& screen = context.screen;
    auto* band = screen.Add(screen.Root(), std::make_unique<Node>("Uebung"), "Uebung");
    screen.Add(*band, std::make_unique<TextLabel>("txtUebung", "ÜBUNG – es wird nicht gewählt"),
               "Uebung/txtUebung");
    uebung.band = band;
    uebung.txtUebergabe =
        screen.Add(*band, std::make_unique<TextLabel>("txtUebergabe"), "Uebung/txtUebergabe");
    uebung.btnUebergabeSchliessen = screen.Add(*band, std::make_unique<Button>("btnUebergabeSchliessen"),
                                               "Uebung/btnUebergabeSchliessen");
    OnClick(uebung.btnUebergabeSchliessen, [&uebung] { uebung.BtnUebergabeSchliessenClicked(); });
}
