#pragma once

#include "screen/ScreenContext.h"

class LoeschenRueckgaengigController;
class RegionAuswaehlenController;
class SonstigenHinzufuegenController;
class StandortController;
class Uebungsmodus;

// The builders of the screen's areas, each in a file of its own. What one area makes and another wires
// to is handed on as the one builder's result and the other's parameter, never left in the context, so
// no area can be built before what it needs. Where on a Panel an area's widgets go follows the order in
// which BuildMainScreen calls the builders, which the scenario dumps compare whole.

// The main screen's two lists the user keeps, which the contact panels, the factory reset and the
// restore of a backup fill and empty.
struct MainLists {
    Node* angehoerigeContent;
    TextLabel* txtKeineAngehoerigen;
    Node* sonstigeContent;
    TextLabel* txtKeineSonstigen;
};
MainLists BuildMainPanel(ScreenContext& context);
// The Notrufe details' name label, which the emergency SMS reads to choose the help.
const TextLabel& BuildNotrufeDetails(ScreenContext& context);
void BuildListeAuswaehlen(ScreenContext& context);

// The undo of a delete, which the factory reset and the restore of a backup end, and the adder of the
// Sonstige list, which the factory reset refills with the built-in numbers.
struct ContactLists {
    LoeschenRueckgaengigController* rueckgaengig;
    SonstigenHinzufuegenController* sonstigeAdder;
};
ContactLists BuildEditableContactLists(ScreenContext& context, const MainLists& lists);

// The region selection, which the terms' continue button and the menu fill before they open it.
RegionAuswaehlenController& BuildRegionAuswaehlen(ScreenContext& context);
void BuildNutzungsbedingungen(ScreenContext& context, RegionAuswaehlenController& region);

// The main screen's menu bar: the tutorial makes its pictures glow, the profile view hooks its button.
struct MenuBar {
    Button* btnHelp;
    Image* imgHelp;
    Button* btnProfil;
    Image* imgProfil;
    Image* imgMenuPoints;
};
// The menu holds the practice mode's switch; the band it shows over every page is built right after
// the Panels.
MenuBar BuildMenu(ScreenContext& context, RegionAuswaehlenController& region, Uebungsmodus& uebung);
void BuildUebungsband(ScreenContext& context, Uebungsmodus& uebung);
void BuildTutorial(ScreenContext& context, const MenuBar& menuBar);
// The undo of a delete offers itself on the profile edit screen too.
void BuildProfil(ScreenContext& context, Button& btnProfil, LoeschenRueckgaengigController& rueckgaengig);

void BuildAdPanels(ScreenContext& context);
void BuildErsteHilfe(ScreenContext& context);
void BuildWerkseinstellungen(ScreenContext& context, const MainLists& lists, const ContactLists& contacts,
                             Uebungsmodus& uebung);

void BuildUeber(ScreenContext& context);
void BuildSicherung(ScreenContext& context, const MainLists& lists, const ContactLists& contacts);
// The position card, which the messages that pass the position on read.
StandortController& BuildStandort(ScreenContext& context);
void BuildNotrufSms(ScreenContext& context, StandortController& standort, const TextLabel& notrufName);
void BuildStandortSenden(ScreenContext& context, StandortController& standort);
void BuildLayout(ScreenContext& context);
