#pragma once

#include "platform/CardPrinter.h"
#include "profile/ProfilSprache.h"
#include "records/Kontakt.h"
#include "records/Profil.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The emergency card's facts. On the front, after whose card it is: the allergies first (with what they
// do), then the medications, the illnesses, a pregnancy when the sheet says so, the blood group and the
// organ donor; on the back the Angehörige with their numbers. The QR code holds the same facts in the
// same order as plain text, as many entries as it holds readably (CardQrMaxBytes), the rest counted as
// being on the card. Captions and choice values are in `sprache`; typed text stays as typed. The day of
// the sheet's last change closes the front and the code, so a helper knows how old the facts are; a
// sheet never changed has none.
CardDocument MakeNotfallkarte(const Profil& profil,
                              const std::optional<std::vector<AngehoerigerKontakt>>& angehoerige,
                              Sprache sprache,
                              std::optional<std::chrono::year_month_day> zuletztAktualisiert = std::nullopt);

// Makes the card of the stored data sheet and Angehörige and prints it to `path`. None on success,
// otherwise what went wrong.
std::optional<std::string> ExportNotfallkarte(CardPrinter& printer, const std::string& path, Sprache sprache);
