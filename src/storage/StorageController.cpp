/*
 * Holds the one configuration (store, folder, settings, calendar and restore flag) that the
 * operations reach through Configured(), and keeps the contacts in that store. A change of an
 * Angehöriger runs through ChangeSheet and is dated there; a change of a Sonstiger goes straight
 * to its EntryList after a check of the restore flag. Contacts go in as the field lists the two
 * lambdas build and come back through ConvertTo and ConvertToKontakt. Configure must come first,
 * and BeginRestore and EndRestore enclose a restore.
 */
#include "storage/StorageController.h"

#include "records/NullMarker.h"
#include "storage/KeyList.h"
#include "storage/StoreCommit.h"
#include "storage/StoredKeys.h"
#include "storage/StoredText.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

struct Configuration {
    KeyValueStore* store;
    DataDirectory* dataDirectory;
    Settings settings;
    const Calendar* calendar;
    bool isRestoring = false;
};

// Empty before Configure and again after Reset; Configured() turns that state into the exception.
std::optional<Configuration> configuration;

const Configuration& Configured() {
    if (!configuration)
        throw std::logic_error("StorageController used before Configure");
    return *configuration;
}

struct DefaultSonstiger {
    std::string_view name;
    std::string_view telefonnummer;
};

// In the order the add screen numbers its templates; the web addresses are settings.
constexpr std::array<DefaultSonstiger, 8> DefaultSonstige = {{
    {"Apotheke", "1455"},
    {"Ärztenotdienst", "141"},
    {"Bergrettung", "140"},
    {"ARBÖ", "123"},
    {"ÖAMTC", "120"},
    {"Gasnotruf", "128"},
    {"Vergiftungszentrale", "+4314064343"},
    {"Rat auf Draht", "147"},
}};
// GetDefaultSonstige pairs template i with web address i, so a template added above needs an
// address in the settings too, or the build stops here.
static_assert(DefaultSonstige.size() == std::tuple_size_v<decltype(Settings::defaultSonstigeWebseiten)>);

} // namespace

// Replaces the configuration as a whole, so a second call also lowers the restore flag. The
// settings are copied, while store, folder and calendar are kept as pointers.
void StorageController::Configure(KeyValueStore& store, DataDirectory& dataDirectory,
                                  const Settings& settings, const Calendar* calendar) {
    configuration = Configuration{&store, &dataDirectory, settings, calendar};
}

void StorageController::Reset() {
    configuration.reset();
    StoreCommit::Forget();
}

bool StorageController::BeginRestore() {
    if (IsRestoring())
        return false;
    StoreCommit::Flush(Store());
    // An empty store gets its regions and advertisers first, as on a first start.
    SetupFirstStartIfNeccessary();
    // Raised only after the setup: with the flag up, Save and SetRegion refuse, and the first
    // start would be marked as done without its contacts and its region.
    configuration->isRestoring = true;
    return true;
}

void StorageController::EndRestore() {
    // Without a configuration, as after a Reset, there is no flag to lower, and going through
    // Configured() would throw.
    if (configuration)
        configuration->isRestoring = false;
}

bool StorageController::IsRestoring() {
    return Configured().isRestoring;
}

FlushResult StorageController::LastFlushResult() {
    return StoreCommit::Last();
}

KeyValueStore& StorageController::Store() {
    return *Configured().store;
}

DataDirectory& StorageController::Directory() {
    return *Configured().dataDirectory;
}

const Settings& StorageController::ConfiguredSettings() {
    return Configured().settings;
}

std::optional<std::chrono::year_month_day> StorageController::Today() {
    if (const auto* calendar = Configured().calendar)
        return calendar->Today();
    return std::nullopt;
}

// The lambda fixes the stored order of the fields, the name first because it is also the key;
// ConvertToKontakt has to read them in the same order. The views point into the contact and hold
// only as long as it does. With constinit the list is ready before any code runs, whatever the
// order in which the source files are initialised.
constinit const EntryList<AngehoerigerKontakt> StorageController::angehoerige_{
    StoredKeys::AngehoerigeKeys,
    [](const AngehoerigerKontakt& kontakt) -> std::vector<std::string_view> {
        return {kontakt.Name, kontakt.Telefonnummer};
    },
    ConvertTo<AngehoerigerKontakt, Enums::ListStates::ANGEHOERIGE>};

constinit const EntryList<SonstigerKontakt> StorageController::sonstige_{
    StoredKeys::SonstigeKeys,
    [](const SonstigerKontakt& kontakt) -> std::vector<std::string_view> {
        return {kontakt.Name, kontakt.Telefonnummer, kontakt.Webseite};
    },
    ConvertTo<SonstigerKontakt, Enums::ListStates::SONSTIGE>};

bool StorageController::IsNameTaken(std::string_view name) {
    return KeyList::IsTaken(Store(), name);
}

bool StorageController::Save(const Kontakt* kontakt) {
    // npos lies beyond the end of any list, so the contact is put last.
    return SaveAt(kontakt, std::string_view::npos);
}

// The Angehörige are on the emergency card's back: their changes date the sheet.
bool StorageController::SaveAt(const Kontakt* kontakt, std::size_t position) {
    // The cast gives null for a null pointer as well as for another kind of contact, so both end
    // in the false at the bottom.
    if (const auto* angehoeriger = dynamic_cast<const AngehoerigerKontakt*>(kontakt))
        return ChangeSheet([&] { return angehoerige_.SaveAt(Store(), *angehoeriger, position); });
    // This path skips ChangeSheet and its date, so it has to make the restore check itself.
    if (const auto* sonstiger = dynamic_cast<const SonstigerKontakt*>(kontakt))
        return !IsRestoring() && sonstige_.SaveAt(Store(), *sonstiger, position);
    return false;
}

// Both records must be of one kind. A mixed pair or a null on either side passes both tests and
// gives false with nothing written, so a contact cannot change its kind here: that takes a delete
// and a save.
bool StorageController::Update(const Kontakt* neuerKontakt, const Kontakt* alterKontakt) {
    const auto* neuerAngehoeriger = dynamic_cast<const AngehoerigerKontakt*>(neuerKontakt);
    const auto* alterAngehoeriger = dynamic_cast<const AngehoerigerKontakt*>(alterKontakt);
    if (neuerAngehoeriger && alterAngehoeriger)
        return ChangeSheet(
            [&] { return angehoerige_.Update(Store(), *neuerAngehoeriger, *alterAngehoeriger); });
    const auto* neuerSonstiger = dynamic_cast<const SonstigerKontakt*>(neuerKontakt);
    const auto* alterSonstiger = dynamic_cast<const SonstigerKontakt*>(alterKontakt);
    if (neuerSonstiger && alterSonstiger)
        return !IsRestoring() && sonstige_.Update(Store(), *neuerSonstiger, *alterSonstiger);
    return false;
}

bool StorageController::DeleteAngehoeriger(const AngehoerigerKontakt& angehoeriger) {
    return ChangeSheet([&] { return angehoerige_.Delete(Store(), angehoeriger); });
}

bool StorageController::DeleteSonstiger(const SonstigerKontakt& sonstiger) {
    return !IsRestoring() && sonstige_.Delete(Store(), sonstiger);
}

std::optional<std::vector<AngehoerigerKontakt>> StorageController::LoadAngehoerige() {
    return angehoerige_.Load(Store());
}

std::optional<std::vector<SonstigerKontakt>> StorageController::LoadSonstige() {
    return sonstige_.Load(Store());
}

std::vector<NotrufKontakt> StorageController::LoadNotrufe() {
    return {
        {"Euronotruf 112", "112"}, {"Feuerwehr 122", "122"}, {"Polizei 133", "133"}, {"Rettung 144", "144"}};
}

std::unique_ptr<Kontakt> StorageController::ConvertToKontakt(Enums::ListStates type, std::string_view value) {
    const auto fields = KeyList::Fields(value);
    switch (type) {
    case Enums::ListStates::ANGEHOERIGE:
        return std::make_unique<AngehoerigerKontakt>(FieldAt(fields, 0), FieldAt(fields, 1));
    case Enums::ListStates::SONSTIGE:
        return std::make_unique<SonstigerKontakt>(FieldAt(fields, 0), NullAsEmpty(FieldAt(fields, 1)),
                                                  NullAsEmpty(FieldAt(fields, 2)));
    case Enums::ListStates::NOTRUFE:
        break;
    }
    // Notrufe are built in and have no stored form.
    return nullptr;
}

template <typename Stored, Enums::ListStates type>
Stored StorageController::ConvertTo(std::string_view value) {
    // The type and the list state must belong together: a mismatch throws std::bad_cast, and
    // NOTRUFE would leave no object to refer to. The contact is copied into the result before the
    // temporary pointer frees it.
    return dynamic_cast<Stored&>(*ConvertToKontakt(type, value));
}

std::vector<SonstigerKontakt> StorageController::GetDefaultSonstige() {
    const auto& webseiten = ConfiguredSettings().defaultSonstigeWebseiten;
    std::vector<SonstigerKontakt> sonstige;
    for (std::size_t i = 0; i < DefaultSonstige.size(); ++i)
        sonstige.emplace_back(std::string(DefaultSonstige[i].name),
                              std::string(DefaultSonstige[i].telefonnummer), webseiten[i]);
    return sonstige;
}

// The results of Save are dropped on purpose of the rule below, so one refused default does not
// stop the rest. SetupFirstStartIfNeccessary calls this inside a unit, which makes one commit of
// all the saves.
void StorageController::CreateAndSaveSonstige() {
    // A default whose name is already taken keeps the stored record.
    for (const auto& sonstiger : GetDefaultSonstige())
        Save(&sonstiger);
}

// The first-start mark goes too, so the next SetupFirstStartIfNeccessary fills the store again.
void StorageController::ResetAll() {
    Store().DeleteAll();
}

void StorageController::BeginUnit() {
    StoreCommit::BeginUnit();
}

bool StorageController::CommitUnit() {
    return StoreCommit::EndUnit(Store());
}
