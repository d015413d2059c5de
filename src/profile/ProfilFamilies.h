#pragma once

#include "ads/ScreenNumber.h"
#include "events/EventController.h"
#include "records/Profil.h"
#include "storage/StorageController.h"

#include <array>
#include <string>
#include <string_view>

// One field of a medical entry: the field name of its input on the add and edit panels, the field name
// of its label on the details panel, and the record's text it holds. The Bezeichnung comes first.
template <typename Record> struct EntryField {
    std::string_view input;
    std::string_view detailsLabel;
    std::string Record::*text;
};

// What the illness, allergy and medication families name in their own ways; the controllers and the
// screen definition are one implementation over these tables.
struct KrankheitFamily {
    using Record = Krankheit;
    static constexpr std::array<EntryField<Krankheit>, 3> Fields = {{
        {"txtBezeichnung", "txtBezeichnung", &Krankheit::Bezeichnung},
        {"txtSeit", "txtSeit", &Krankheit::Seit},
        {"txtBehandlungsstatus", "txtBehandlungszustand", &Krankheit::Behandlungsstatus},
    }};
    static constexpr auto Load = &StorageController::LoadKrankheiten;
    static constexpr auto Save = &StorageController::SaveKrankheit;
    static constexpr auto SaveAt = &StorageController::SaveKrankheitAt;
    static constexpr auto Update = &StorageController::UpdateKrankheit;
    static constexpr auto Delete = &StorageController::DeleteKrankheit;
    static constexpr auto Updated = &EventController::KrankheitenUpdated;
    static constexpr auto FireUpdated = &EventController::FireKrankheitenUpdated;
    static constexpr ScreenNumber AddScreen = ScreenNumber::KrankheitHinzufuegen;
    static constexpr ScreenNumber EditScreen = ScreenNumber::KrankheitBearbeiten;
    static constexpr ScreenNumber DetailsScreen = ScreenNumber::KrankheitDetails;
    // The list's part of the container and rectangle names: "transformKrankheitenContent", …
    static constexpr std::string_view ListName = "Krankheiten";
};

struct AllergieFamily {
    using Record = Allergie;
    static constexpr std::array<EntryField<Allergie>, 4> Fields = {{
        {"txtBezeichnung", "txtBezeichnung", &Allergie::Bezeichnung},
        {"txtSymptome", "txtSymptome", &Allergie::Symptome},
        {"txtReaktion", "txtReaktion", &Allergie::Reaktion},
        {"txtIntensitaet", "txtIntensitaet", &Allergie::Intensitaet},
    }};
    static constexpr auto Load = &StorageController::LoadAllergien;
    static constexpr auto Save = &StorageController::SaveAllergie;
    static constexpr auto SaveAt = &StorageController::SaveAllergieAt;
    static constexpr auto Update = &StorageController::UpdateAllergie;
    static constexpr auto Delete = &StorageController::DeleteAllergie;
    static constexpr auto Updated = &EventController::AllergienUpdated;
    static constexpr auto FireUpdated = &EventController::FireAllergienUpdated;
    static constexpr ScreenNumber AddScreen = ScreenNumber::AllergieHinzufuegen;
    static constexpr ScreenNumber EditScreen = ScreenNumber::AllergieBearbeiten;
    static constexpr ScreenNumber DetailsScreen = ScreenNumber::AllergieDetails;
    static constexpr std::string_view ListName = "Allergien";
};

struct MedikamentFamily {
    using Record = Medikament;
    static constexpr std::array<EntryField<Medikament>, 3> Fields = {{
        {"txtBezeichnung", "txtBezeichnung", &Medikament::Bezeichnung},
        {"txtBeschreibung", "txtBeschreibung", &Medikament::Beschreibung},
        {"txtEinnahmehaeufigkeit", "txtEinnahmehaeufigkeit", &Medikament::Einnahmehaeufigkeit},
    }};
    static constexpr auto Load = &StorageController::LoadMedikamente;
    static constexpr auto Save = &StorageController::SaveMedikament;
    static constexpr auto SaveAt = &StorageController::SaveMedikamentAt;
    static constexpr auto Update = &StorageController::UpdateMedikament;
    static constexpr auto Delete = &StorageController::DeleteMedikament;
    static constexpr auto Updated = &EventController::MedikamenteUpdated;
    static constexpr auto FireUpdated = &EventController::FireMedikamenteUpdated;
    static constexpr ScreenNumber AddScreen = ScreenNumber::MedikamentHinzufuegen;
    static constexpr ScreenNumber EditScreen = ScreenNumber::MedikamentBearbeiten;
    static constexpr ScreenNumber DetailsScreen = ScreenNumber::MedikamentDetails;
    static constexpr std::string_view ListName = "Medikamente";
};

// The entry of `entries` whose Bezeichnung equals `bezeichnung` exactly (case-sensitive), the first one
// in list order; none when there is none.
template <typename Record>
const Record* FindEntry(const std::vector<Record>& entries, std::string_view bezeichnung) {
    for (const auto& entry : entries)
        if (entry.Bezeichnung == bezeichnung)
            return &entry;
    return nullptr;
}
