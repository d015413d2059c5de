#pragma once

#include "../shell/MainScreenFixture.h"

#include <ostream>
#include <string>
#include <vector>

// The profile screens of the real main screen: one medical list per family, as the screen names it.
struct MedicalFamily {
    std::string list;    // "Krankheiten": the part of the container and section names
    std::string keyList; // its key list in the store
    std::string add;     // the Panels of its add, edit and details panel
    std::string edit;
    std::string details;
    std::vector<std::string> inputs; // the add and edit panels' inputs, txtBezeichnung first
    std::vector<std::string> labels; // the details panel's labels, txtBezeichnung first
};

inline void PrintTo(const MedicalFamily& family, std::ostream* out) {
    *out << family.list;
}

inline const std::vector<MedicalFamily>& MedicalFamilies() {
    static const std::vector<MedicalFamily> families = {
        {"Krankheiten",
         "K_Keys",
         "KrankheitHinzufuegen",
         "KrankheitBearbeiten",
         "KrankheitDetails",
         {"txtBezeichnung", "txtSeit", "txtBehandlungsstatus"},
         {"txtBezeichnung", "txtSeit", "txtBehandlungszustand"}},
        {"Allergien",
         "Al_Keys",
         "AllergieHinzufuegen",
         "AllergieBearbeiten",
         "AllergieDetails",
         {"txtBezeichnung", "txtSymptome", "txtReaktion", "txtIntensitaet"},
         {"txtBezeichnung", "txtSymptome", "txtReaktion", "txtIntensitaet"}},
        {"Medikamente",
         "M_Keys",
         "MedikamentHinzufuegen",
         "MedikamentBearbeiten",
         "MedikamentDetails",
         {"txtBezeichnung", "txtBeschreibung", "txtEinnahmehaeufigkeit"},
         {"txtBezeichnung", "txtBeschreibung", "txtEinnahmehaeufigkeit"}},
    };
    return families;
}

class ProfilScreenFixture : public MainScreenFixture {
protected:
    void OpenProfil() { Tap("Main/btnProfil"); }
    void OpenProfilBearbeiten() {
        OpenProfil();
        Tap("Profil/btnBearbeiten");
    }

    static std::string Content(const std::string& screen, const MedicalFamily& family) {
        return screen + "/transform" + family.list + "Content";
    }
    static std::string Section(const std::string& screen, const MedicalFamily& family) {
        return screen + "/rectTranformPnl" + family.list;
    }
    float Height(const std::string& id) const { return Get(id).Rect().size.y; }

    // Types one text into each input of a panel, in order.
    void Fill(const std::string& panel, const MedicalFamily& family, const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            Type(panel + "/" + family.inputs[i], texts[i]);
    }
    std::vector<std::string> Inputs(const std::string& panel, const MedicalFamily& family) const {
        std::vector<std::string> texts;
        for (const auto& input : family.inputs)
            texts.push_back(Text(panel + "/" + input));
        return texts;
    }
    // Stores an entry of the family as the add panel would, before the screen starts.
    void StoreEntry(const MedicalFamily& family, const std::vector<std::string>& fields) {
        std::vector<std::string> padded = fields;
        padded.resize(family.inputs.size());
        bool stored = false;
        if (family.list == "Krankheiten")
            stored = StorageController::SaveKrankheit({padded[0], padded[1], padded[2]});
        else if (family.list == "Allergien")
            stored = StorageController::SaveAllergie({padded[0], padded[1], padded[2], padded[3]});
        else
            stored = StorageController::SaveMedikament({padded[0], padded[1], padded[2]});
        ASSERT_TRUE(stored) << fields[0];
    }
};
