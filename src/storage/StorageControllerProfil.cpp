/*
 * Stores the data sheet: the profile's text fields, one key each, and its three lists of
 * Krankheiten, Allergien and Medikamente. The changing operations here run through ChangeSheet,
 * which puts the change and today's date into one unit. Each list pairs a lambda that lays out a
 * record's fields with a ConvertTo function that reads them back, and LoadProfile joins the text
 * fields and the lists into one Profil.
 */
#include "storage/KeyList.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"
#include "storage/StoreCommit.h"
#include "storage/StoredDate.h"
#include "storage/StoredKeys.h"
#include "storage/StoredText.h"

// The order of the fields is the stored format: ConvertToKrankheit reads them by the same
// positions, so a change here needs one there, and values already stored keep the old order.
// Bezeichnung is first because the first field is the entry's key.
constinit const EntryList<Krankheit> StorageController::krankheiten_{
    StoredKeys::KrankheitenKeys,
    [](const Krankheit& krankheit) -> std::vector<std::string_view> {
        return {krankheit.Bezeichnung, krankheit.Seit, krankheit.Behandlungsstatus};
    },
    ConvertToKrankheit};

// Four fields, read back by position in ConvertToAllergie.
constinit const EntryList<Allergie> StorageController::allergien_{
    StoredKeys::AllergienKeys,
    [](const Allergie& allergie) -> std::vector<std::string_view> {
        return {allergie.Bezeichnung, allergie.Symptome, allergie.Reaktion, allergie.Intensitaet};
    },
    ConvertToAllergie};

// Read back by position in ConvertToMedikament, with Bezeichnung as the key.
constinit const EntryList<Medikament> StorageController::medikamente_{
    StoredKeys::MedikamenteKeys,
    [](const Medikament& medikament) -> std::vector<std::string_view> {
        return {medikament.Bezeichnung, medikament.Beschreibung, medikament.Einnahmehaeufigkeit};
    },
    ConvertToMedikament};

bool StorageController::ChangeSheet(const std::function<bool()>& change) {
    if (IsRestoring())
        return false;
    StoreCommit::BeginUnit();
    const bool changed = change();
    const auto today = Today();
    // A refused change, such as a name already taken, leaves the old date standing. Without a
    // calendar the change is still made, only undated.
    if (changed && today)
        Store().SetString(StoredKeys::ZuletztAktualisiert, StoredDateText(*today));
    // EndUnit stands first so that the unit is closed even when the change was refused; the other
    // way round, && would skip it and leave the unit open.
    return StoreCommit::EndUnit(Store()) && changed;
}

bool StorageController::SaveProfile(const Profil& profil) {
    return ChangeSheet([&profil] {
        auto& store = Store();
        // Writes only the text fields; the three lists are saved entry by entry through their own
        // operations.
        for (const auto& field : ProfilFields) {
            const std::string_view text = profil.*field.text;
            // An empty text is stored as "k.A.", so an emptied field reads the same as one never
            // saved, for which LoadProfile falls back to "k.A." too.
            store.SetString(field.key, text.empty() ? KeineAngabe : text);
        }
        // The writes themselves refuse nothing; a store that cannot keep them shows in
        // ChangeSheet's EndUnit, which turns the result to false.
        return true;
    });
}

Profil StorageController::LoadProfile() {
    auto& store = Store();
    Profil profil;
    for (const auto& field : ProfilFields)
        profil.*field.text = store.GetString(field.key, KeineAngabe);
    // The lists have keys of their own, so they are loaded separately from the text fields.
    profil.Krankheiten = LoadKrankheiten();
    profil.Allergien = LoadAllergien();
    profil.Medikamente = LoadMedikamente();
    return profil;
}

bool StorageController::SaveKrankheit(const Krankheit& krankheit) {
    return ChangeSheet([&] { return krankheiten_.Save(Store(), krankheit); });
}

bool StorageController::SaveKrankheitAt(const Krankheit& krankheit, std::size_t position) {
    return ChangeSheet([&] { return krankheiten_.SaveAt(Store(), krankheit, position); });
}

// The new record comes first and the old one second, here and in the other Update operations; the
// old one tells which entry is replaced.
bool StorageController::UpdateKrankheit(const Krankheit& neueKrankheit, const Krankheit& alteKrankheit) {
    return ChangeSheet([&] { return krankheiten_.Update(Store(), neueKrankheit, alteKrankheit); });
}

bool StorageController::DeleteKrankheit(const Krankheit& krankheitToDelete) {
    return ChangeSheet([&] { return krankheiten_.Delete(Store(), krankheitToDelete); });
}

std::optional<std::vector<Krankheit>> StorageController::LoadKrankheiten() {
    return krankheiten_.Load(Store());
}

bool StorageController::SaveAllergie(const Allergie& allergie) {
    return ChangeSheet([&] { return allergien_.Save(Store(), allergie); });
}

bool StorageController::SaveAllergieAt(const Allergie& allergie, std::size_t position) {
    return ChangeSheet([&] { return allergien_.SaveAt(Store(), allergie, position); });
}

bool StorageController::UpdateAllergie(const Allergie& neueAllergie, const Allergie& alteAllergie) {
    return ChangeSheet([&] { return allergien_.Update(Store(), neueAllergie, alteAllergie); });
}

bool StorageController::DeleteAllergie(const Allergie& allergieToDelete) {
    return ChangeSheet([&] { return allergien_.Delete(Store(), allergieToDelete); });
}

std::optional<std::vector<Allergie>> StorageController::LoadAllergien() {
    return allergien_.Load(Store());
}

bool StorageController::SaveMedikament(const Medikament& medikament) {
    return ChangeSheet([&] { return medikamente_.Save(Store(), medikament); });
}

bool StorageController::SaveMedikamentAt(const Medikament& medikament, std::size_t position) {
    return ChangeSheet([&] { return medikamente_.SaveAt(Store(), medikament, position); });
}

bool StorageController::UpdateMedikament(const Medikament& neuesMedikament,
                                         const Medikament& altesMedikament) {
    return ChangeSheet([&] { return medikamente_.Update(Store(), neuesMedikament, altesMedikament); });
}

bool StorageController::DeleteMedikament(const Medikament& medikamentToDelete) {
    return ChangeSheet([&] { return medikamente_.Delete(Store(), medikamentToDelete); });
}

std::optional<std::vector<Medikament>> StorageController::LoadMedikamente() {
    return medikamente_.Load(Store());
}

Krankheit StorageController::ConvertToKrankheit(std::string_view value) {
    const auto fields = KeyList::Fields(value);
    // "Asthma;2010;geheilt" gives Bezeichnung "Asthma", Seit "2010" and Behandlungsstatus
    // "geheilt".
    return {FieldAt(fields, 0), FieldAt(fields, 1), FieldAt(fields, 2)};
}

Allergie StorageController::ConvertToAllergie(std::string_view value) {
    const auto fields = KeyList::Fields(value);
    return {FieldAt(fields, 0), FieldAt(fields, 1), FieldAt(fields, 2), FieldAt(fields, 3)};
}

Medikament StorageController::ConvertToMedikament(std::string_view value) {
    const auto fields = KeyList::Fields(value);
    return {FieldAt(fields, 0), FieldAt(fields, 1), FieldAt(fields, 2)};
}

std::optional<std::chrono::year_month_day> StorageController::LoadZuletztAktualisiert() {
    // Reads the text that ChangeSheet wrote with StoredDateText, so the two conversions must keep
    // to one format.
    return StoredDateFromText(Store().GetString(StoredKeys::ZuletztAktualisiert));
}
