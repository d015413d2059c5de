#pragma once

// The screen numbers of the screen register: each Panel's position in it, named after the Panel. Here,
// apart from the register, so that app logic and the screen definition name screens without
// depending on each other; the table binding each number to its Panel field is ads/ScreenTable.h.
enum class ScreenNumber {
    Main = 0,
    ListeAuswaehlen = 1,
    Werkseinstellungen = 2,
    NotrufeDetails = 3,
    AngehoerigenHinzufuegen = 4,
    AngehoerigenBearbeiten = 5,
    AngehoerigerDetails = 6,
    SonstigenHinzufuegen = 7,
    SonstigenBearbeiten = 8,
    SonstigeDetails = 9,
    RegionAuswaehlen = 10,
    Ueber = 11,
    Profil = 12,
    ProfilBearbeiten = 13,
    KrankheitHinzufuegen = 14,
    KrankheitBearbeiten = 15,
    KrankheitDetails = 16,
    AllergieHinzufuegen = 17,
    AllergieBearbeiten = 18,
    AllergieDetails = 19,
    MedikamentHinzufuegen = 20,
    MedikamentBearbeiten = 21,
    MedikamentDetails = 22,
    Nutzungsbedingungen = 23,
    ErsteHilfe = 24,
    AdDetails = 25,
    AlleInserenten = 26,
    Datenschutzrichtlinie = 27,
};

inline constexpr int ScreenCount = static_cast<int>(ScreenNumber::Datenschutzrichtlinie) + 1;

constexpr int ToInt(ScreenNumber number) {
    return static_cast<int>(number);
}
