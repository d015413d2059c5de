#pragma once

// The screens of the screen register, one row each in the order of their numbers: each Panel's position
// in the register, named after the Panel. This list is the only one: the enumeration below, the Panel
// fields of AdController and the table of ads/ScreenTable.h are made from it, and from that table the
// screen's Panels and the window's, each with its page. A new screen is a row at the end. It stands
// apart from the register so that app logic and the screen definition name screens without depending
// on each other.
#define KAVELIN_SCREENS(SCREEN)                                                                              \
    SCREEN(Main)                                                                                             \
    SCREEN(ListeAuswaehlen)                                                                                  \
    SCREEN(Werkseinstellungen)                                                                               \
    SCREEN(NotrufeDetails)                                                                                   \
    SCREEN(AngehoerigenHinzufuegen)                                                                          \
    SCREEN(AngehoerigenBearbeiten)                                                                           \
    SCREEN(AngehoerigerDetails)                                                                              \
    SCREEN(SonstigenHinzufuegen)                                                                             \
    SCREEN(SonstigenBearbeiten)                                                                              \
    SCREEN(SonstigeDetails)                                                                                  \
    SCREEN(RegionAuswaehlen)                                                                                 \
    SCREEN(Ueber)                                                                                            \
    SCREEN(Profil)                                                                                           \
    SCREEN(ProfilBearbeiten)                                                                                 \
    SCREEN(KrankheitHinzufuegen)                                                                             \
    SCREEN(KrankheitBearbeiten)                                                                              \
    SCREEN(KrankheitDetails)                                                                                 \
    SCREEN(AllergieHinzufuegen)                                                                              \
    SCREEN(AllergieBearbeiten)                                                                               \
    SCREEN(AllergieDetails)                                                                                  \
    SCREEN(MedikamentHinzufuegen)                                                                            \
    SCREEN(MedikamentBearbeiten)                                                                             \
    SCREEN(MedikamentDetails)                                                                                \
    SCREEN(Nutzungsbedingungen)                                                                              \
    SCREEN(ErsteHilfe)                                                                                       \
    SCREEN(AdDetails)                                                                                        \
    SCREEN(AlleInserenten)                                                                                   \
    SCREEN(Datenschutzrichtlinie)                                                                            \
    SCREEN(NotrufSms)

// Numbered from 0 in the order of the list.
enum class ScreenNumber {
#define KAVELIN_SCREEN_NUMBER(name) name,
    KAVELIN_SCREENS(KAVELIN_SCREEN_NUMBER)
#undef KAVELIN_SCREEN_NUMBER
};

inline constexpr int ScreenCount = [] {
    int count = 0;
#define KAVELIN_COUNT_SCREEN(name) ++count;
    KAVELIN_SCREENS(KAVELIN_COUNT_SCREEN)
#undef KAVELIN_COUNT_SCREEN
    return count;
}();

constexpr int ToInt(ScreenNumber number) {
    return static_cast<int>(number);
}
