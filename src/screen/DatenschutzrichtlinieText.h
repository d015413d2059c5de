#pragma once

#include <string_view>

// The privacy policy the about panel leads to: what stays on the phone, what goes to the content server.
inline constexpr std::string_view DatenschutzrichtlinieText =
    "Was auf Ihrem Telefon bleibt\n"
    "Ihre Angehörigen, Ihre Nummern unter Sonstige und Ihr Profil mit Krankheiten, Allergien und "
    "Medikamenten werden nur auf Ihrem Telefon gespeichert. Die App schickt sie nirgendwohin.\n\n"
    "Was an unseren Server geht\n"
    "Die App lädt vom Kavelin-Server die Regionen, die regionalen Partner und deren Werbebanner. Dabei "
    "zählt der Server ohne jeden Personenbezug: einmal jede neue Installation (mit der Bezeichnung des "
    "Betriebssystems), die gewählte Region und jedes Antippen eines Werbebanners. Namen, Telefonnummern, "
    "Ihr Profil oder Ihr Standort werden dabei nicht übertragen.\n\n"
    "Werbebanner\n"
    "Die Banner sind Bilder, die auf Ihrem Telefon gespeichert und von dort angezeigt werden. Erst wenn Sie "
    "einen Partner anrufen oder seine Webseite öffnen, verlassen Sie die App; dort gelten die Regeln "
    "dieses Partners.\n\n"
    "Alles löschen\n"
    "Im Menü unter „Werkseinstellungen“ löschen Sie alle Ihre Daten auf einmal. Wenn Sie die App "
    "deinstallieren, wird alles gelöscht, was sie gespeichert hat.";
