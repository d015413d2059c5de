#pragma once

#include "platform/CardPrinter.h"
#include "profile/ProfilSprache.h"
#include "records/Kontakt.h"
#include "records/Profil.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The emergency card's facts: name, date of birth, blood group, allergies, medications, illnesses and
// organ donor on the front, the Angehörige with their numbers on the back, and all of them again as the
// plain text of the QR code. Captions and choice values are in `sprache`; typed text stays as typed. The
// day of the sheet's last change closes the front, so a helper knows how old the facts are; a sheet never
// changed has none.
CardDocument MakeNotfallkarte(const Profil& profil,
                              const std::optional<std::vector<AngehoerigerKontakt>>& angehoerige,
                              Sprache sprache,
                              std::optional<std::chrono::year_month_day> zuletztAktualisiert = std::nullopt);

// Makes the card of the stored data sheet and Angehörige and prints it to `path`. None on success,
// otherwise what went wrong.
std::optional<std::string> ExportNotfallkarte(CardPrinter& printer, const std::string& path, Sprache sprache);
