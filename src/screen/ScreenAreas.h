#pragma once

#include "screen/ScreenContext.h"

// The builders of the screen's areas, each in a file of its own. BuildMainScreen calls them in this
// order once every Panel exists; an area may use what an earlier one left in the context.
void BuildMainPanel(ScreenContext& context);
void BuildNotrufeDetails(ScreenContext& context);
void BuildListeAuswaehlen(ScreenContext& context);
void BuildEditableContactLists(ScreenContext& context);
void BuildNutzungsbedingungen(ScreenContext& context);
void BuildRegionAuswaehlen(ScreenContext& context);
void BuildMenu(ScreenContext& context);
void BuildAdPanels(ScreenContext& context);
void BuildErsteHilfe(ScreenContext& context);
// After BuildMenu: the tutorial makes the menu bar's pictures glow.
void BuildTutorial(ScreenContext& context);
void BuildWerkseinstellungen(ScreenContext& context);
void BuildUeber(ScreenContext& context);
// After BuildUeber and the contact lists: the backup controls on the about panel.
void BuildSicherung(ScreenContext& context);
void BuildProfil(ScreenContext& context);
// After the call panels' own builders: the position card goes below their content.
void BuildStandort(ScreenContext& context);
// Last: it takes the layout rectangles the areas made and makes the ones they did not.
void BuildLayout(ScreenContext& context);
