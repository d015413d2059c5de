/*
 * Writes the stored lists as plain text, asking the static StorageController for one after the
 * other in a fixed order. The controller must be configured and not yet reset, so a caller prints
 * before it lets go of the store.
 */
#include "apps/kavelin-sim/StoredLists.h"

#include "storage/StorageController.h"

#include <string>

namespace {

// Keeps a line's number of fields the same: an entry without a phone number still shows ` | - | `
// before its website.
std::string OrNone(const std::string& text) {
    return text.empty() ? "-" : text;
}

} // namespace

void PrintStoredLists(std::ostream& out) {
    out << "Notrufe\n";
    for (const auto& notruf : StorageController::LoadNotrufe())
        out << "  " << notruf.Name << " | " << notruf.Telefonnummer << "\n";

    out << "Angehörige\n";
    // `(keine)` stands for a list that is absent; one that is present but empty prints its heading
    // alone.
    if (const auto angehoerige = StorageController::LoadAngehoerige())
        for (const auto& angehoeriger : *angehoerige)
            out << "  " << angehoeriger.Name << " | " << OrNone(angehoeriger.Telefonnummer) << "\n";
    else
        out << "  (keine)\n";

    out << "Sonstige\n";
    if (const auto sonstige = StorageController::LoadSonstige())
        for (const auto& sonstiger : *sonstige)
            out << "  " << sonstiger.Name << " | " << OrNone(sonstiger.Telefonnummer) << " | "
                << OrNone(sonstiger.Webseite) << "\n";
    else
        out << "  (keine)\n";

    const auto region = StorageController::LoadRegion();
    out << "Regionen (gewählt: " << (region ? region->Id + " " + region->Name : std::string("keine"))
        << ")\n";
    for (const auto& each : StorageController::LoadRegionen())
        out << "  " << each.Id << " | " << each.Name << "\n";

    out << "Inserenten\n";
    for (const auto& inserent : StorageController::LoadInserenten())
        out << "  " << inserent.Id << " | Region " << inserent.IdRegion << " | " << inserent.Name << " | "
            << OrNone(inserent.Telefonnummer) << " | " << OrNone(inserent.Webseite) << "\n";
}
