#pragma once

#include <string_view>

// The question the factory reset asks before it acts: what goes, what stays.
inline constexpr std::string_view WerkseinstellungenText =
    "Die App wird auf den Stand der ersten Installation zurückgesetzt.\n\n"
    "Gelöscht werden: alle Angehörigen, Ihre eigenen Nummern unter Sonstige und Ihr Profil mit allen "
    "Krankheiten, Allergien und Medikamenten. Die voreingestellten Nummern unter Sonstige kommen "
    "wieder, auch geänderte oder gelöschte.\n\n"
    "Erhalten bleiben: die gewählte Region und Ihre Zustimmung zu den Nutzungsbedingungen.\n\n"
    "Das Zurücksetzen kann nicht rückgängig gemacht werden.";
