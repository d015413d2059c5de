#pragma once

// Every layout rectangle of LayoutController, one row each, in the order the fields are declared. A row
// gives the rectangle's field name, the screen whose Panel holds it, and what the layout does with it:
//   FIT(field, screen, base, offset)                  height = base + offset, width kept
//   FIT_WIDTH_FROM(field, screen, base, offset, from) the same, width taken from the rectangle `from`
//   CANVAS(field)                                     the root canvas, read to fit the others
//   DETAILS_BUTTON(field, screen, button)             scaled; it is the button `button` of that screen
// `base` is MainHeight or SubHeight. LayoutController declares its fields from this list and
// layout/LayoutController.cpp makes its table of rows from it.
#define KAVELIN_LAYOUT_RECTANGLES(FIT, FIT_WIDTH_FROM, CANVAS, DETAILS_BUTTON)                               \
    FIT(transformMainContent, Main, MainHeight, 0)                                                           \
    FIT(transformListeAuswaehlenMainContent, ListeAuswaehlen, SubHeight, 0)                                  \
    FIT(transformAngehoerigenHinzufuegenMainContent, AngehoerigenHinzufuegen, SubHeight, 0)                  \
    FIT(transformAngehoerigenBearbeitenMainContent, AngehoerigenBearbeiten, SubHeight, 0)                    \
    FIT(transformSonstigenHinzufuegenMainContent, SonstigenHinzufuegen, SubHeight, 0)                        \
    FIT(transformSonstigenBearbeitenMainContent, SonstigenBearbeiten, SubHeight, 0)                          \
    FIT(transformSonstigenBearbeiten, SonstigenBearbeiten, SubHeight, -216)                                  \
    FIT(transformSvSonstigenBearbeiten, SonstigenBearbeiten, SubHeight, -270)                                \
    CANVAS(transformCanvas)                                                                                  \
    FIT(transformPnlNotrufe, Main, MainHeight, 0)                                                            \
    FIT(transformSvNotrufe, Main, MainHeight, 0)                                                             \
    FIT(transformPnlAngehoerige, Main, MainHeight, 0)                                                        \
    FIT(transformSvAngehoerige, Main, MainHeight, 0)                                                         \
    FIT(transformPnlSonstige, Main, MainHeight, 0)                                                           \
    FIT(transformSvSonstige, Main, MainHeight, 0)                                                            \
    FIT(transformPnlNotrufeDetails, NotrufeDetails, SubHeight, 0)                                            \
    FIT(transformPnlAngehoerigeDetails, AngehoerigerDetails, SubHeight, 0)                                   \
    FIT(transformPnlSonstigeDetails, SonstigeDetails, SubHeight, 0)                                          \
    FIT(transformPnlProfilMainContent, Profil, MainHeight, 170)                                              \
    FIT(transformPnlProfil, Profil, MainHeight, 0)                                                           \
    FIT(transformSvProfil, Profil, MainHeight, 0)                                                            \
    FIT(transformPnlProfilBearbeitenMainContent, ProfilBearbeiten, SubHeight, 0)                             \
    FIT(transformPnlProfilBearbeiten, ProfilBearbeiten, SubHeight, -216)                                     \
    FIT(transformSvProfilBearbeiten, ProfilBearbeiten, SubHeight, -270)                                      \
    FIT(transformPnlAlleInserentenMainContent, AlleInserenten, SubHeight, 640)                               \
    FIT(transformPnlAlleInserenten, AlleInserenten, SubHeight, 640)                                          \
    FIT(transformSvAlleInserenten, AlleInserenten, SubHeight, 640)                                           \
    FIT(transformPnlAdDetails, AdDetails, SubHeight, 640)                                                    \
    FIT(transformPnlKrankheitHinzufuegen, KrankheitHinzufuegen, SubHeight, 0)                                \
    FIT(transformPnlAllergieHinzufuegen, AllergieHinzufuegen, SubHeight, 0)                                  \
    FIT(transformPnlMedikamentHinzufuegen, MedikamentHinzufuegen, SubHeight, 0)                              \
    FIT(transformPnlKrankheitBearbeiten, KrankheitBearbeiten, SubHeight, 0)                                  \
    FIT(transformPnlAllergieBearbeiten, AllergieBearbeiten, SubHeight, 0)                                    \
    FIT(transformPnlMedikamentBearbeiten, MedikamentBearbeiten, SubHeight, 0)                                \
    FIT(transformPnlKrankheitDetails, KrankheitDetails, MainHeight, 170)                                     \
    FIT(transformPnlAllergieDetails, AllergieDetails, MainHeight, 170)                                       \
    FIT(transformPnlMedikamentDetails, MedikamentDetails, MainHeight, 170)                                   \
    FIT(transformPnlErsteHilfe, ErsteHilfe, MainHeight, 120)                                                 \
    FIT(transformPnlSvErsteHilfe, ErsteHilfe, MainHeight, 120)                                               \
    FIT(transformPnlNutzungsbedingungen, Nutzungsbedingungen, SubHeight, 640)                                \
    FIT(transformSvDatenschutzrichtlinie, Datenschutzrichtlinie, SubHeight, 430)                             \
    FIT_WIDTH_FROM(transformPnlDatenschutzrichtlinieMainContent, Datenschutzrichtlinie, SubHeight, 430,      \
                   transformSvDatenschutzrichtlinie)                                                         \
    FIT(transformPnlDatenschutzrichtlinie2, Nutzungsbedingungen, SubHeight, 640)                             \
    FIT(transformSvDatenschutzrichtlinie2, Nutzungsbedingungen, SubHeight, 640)                              \
    FIT_WIDTH_FROM(transformPnlDatenschutzrichtlinieMainContent2, Nutzungsbedingungen, SubHeight, 640,       \
                   transformSvDatenschutzrichtlinie2)                                                        \
    FIT(transformPnlRegionAuswaehlen, RegionAuswaehlen, SubHeight, 0)                                        \
    FIT(transformPnlWerkseinstellungen, Werkseinstellungen, SubHeight, 0)                                    \
    FIT(transformBtnTutorialDarkArea, Main, MainHeight, 660)                                                 \
    FIT(transformPnlUeberMainContent, Ueber, MainHeight, 170)                                                \
    FIT(transformPnlUeber, Ueber, MainHeight, 120)                                                           \
    FIT(transformPnlSvUeber, Ueber, MainHeight, 120)                                                         \
    FIT(transformPnlNotrufSms, NotrufSms, SubHeight, 300)                                                    \
    DETAILS_BUTTON(transformBtnAnrufenSonstige, SonstigeDetails, btnAnrufen)                                 \
    DETAILS_BUTTON(tranformBtnWebSonstige, SonstigeDetails, btnWeb)                                          \
    DETAILS_BUTTON(transformBtnEditSonstige, SonstigeDetails, btnBearbeiten)                                 \
    DETAILS_BUTTON(transformBtnDeleteSonstige, SonstigeDetails, btnLoeschen)                                 \
    DETAILS_BUTTON(transformBtnAnrufenAngehoerige, AngehoerigerDetails, btnAnrufen)                          \
    DETAILS_BUTTON(transformBtnEditAngehoerige, AngehoerigerDetails, btnBearbeiten)                          \
    DETAILS_BUTTON(transformBtnDeleteAngehoerige, AngehoerigerDetails, btnLoeschen)
