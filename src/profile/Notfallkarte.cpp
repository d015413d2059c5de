#include "profile/Notfallkarte.h"

#include "profile/ZuletztAktualisiert.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace {

// The given texts joined by `separator`; the choice value "k.A." when none is given.
std::string JoinGiven(std::initializer_list<std::string_view> texts, std::string_view separator,
                      Sprache sprache) {
    auto joined = ::JoinGiven(texts, separator);
    return joined.empty() ? ChoiceValue(std::string(KeineAngabe), sprache) : joined;
}

std::string BloodGroup(const Profil& profil, Sprache sprache) {
    const auto rhesus = IsGiven(profil.Rhesusfaktor) ? "Rh " + ChoiceValue(profil.Rhesusfaktor, sprache) : "";
    const auto gruppe = IsGiven(profil.Blutgruppe) ? BlutgruppeValue(profil.Blutgruppe, sprache) : "";
    return JoinGiven({gruppe, rhesus}, " ", sprache);
}

// An allergy with what it does, as far as the user wrote it down: "Penicillin (Ausschlag, Schock, stark)".
std::string AllergieText(const Allergie& allergie) {
    std::string details;
    for (const auto* field : {&allergie.Symptome, &allergie.Reaktion, &allergie.Intensitaet}) {
        if (!IsGiven(*field))
            continue;
        details += (details.empty() ? "" : ", ") + *field;
    }
    return details.empty() ? allergie.Bezeichnung : allergie.Bezeichnung + " (" + details + ")";
}

// A list of the sheet as a fact of the card: one value per entry, or the single value "keine".
template <typename Record, typename Text>
CardFact ListFact(std::string caption, const std::optional<std::vector<Record>>& entries, Text text,
                  Sprache sprache) {
    CardFact fact{std::move(caption), {}, true, false};
    if (entries)
        for (const auto& entry : *entries)
            fact.values.push_back(text(entry));
    if (fact.values.empty()) {
        fact.values.push_back(std::string(Caption(Beschriftung::Keine, sprache)));
        fact.isList = false;
    }
    return fact;
}

std::string MoreText(std::string_view pattern, std::size_t count) {
    std::string text(pattern);
    const auto at = text.find("%1");
    return at == std::string::npos ? text : text.replace(at, 2, std::to_string(count));
}

// A fact as the QR code's text writes it: the Angehörige, each with a number, one a line under their
// caption; every other fact on one line.
struct QrFact {
    const CardFact* fact;
    bool isOneALine;
};

// The QR code's text: the facts in the card's order, one a line. Of each list, its first `shown[i]`
// entries are written and the others counted at its end, as being on the card.
std::string QrText(const std::string& title, const std::vector<QrFact>& facts,
                   const std::vector<std::size_t>& shown, const std::string& morePattern) {
    std::string text = title;
    std::size_t list = 0;
    for (const auto& [fact, isOneALine] : facts) {
        text += "\n" + fact->caption + ":";
        std::vector<std::string> values = fact->values;
        if (fact->isList) {
            const std::size_t count = shown[list++];
            values.resize(count);
            if (count < fact->values.size())
                values.push_back(MoreText(morePattern, fact->values.size() - count));
        }
        for (std::size_t i = 0; i < values.size(); ++i)
            text += (isOneALine ? "\n" : i == 0 ? " " : ", ") + values[i];
    }
    return text;
}

// The text cut to the code's size at a character's first byte, marked as cut.
std::string Shortened(std::string text) {
    constexpr std::string_view Ellipsis = "…";
    std::size_t end = CardQrMaxBytes - Ellipsis.size();
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + std::string(Ellipsis);
}

// The QR text of every fact, or, when that is more than the code holds readably, of as many entries
// as fit, taken in the card's order: the allergies before the medications, and so on. Single facts too
// long for the code (a name of hundreds of letters) are cut; the card prints them whole.
std::string FittingQrText(const std::string& title, const std::vector<QrFact>& facts,
                          const std::string& morePattern) {
    std::vector<std::size_t> shown;
    for (const auto& qrFact : facts)
        if (qrFact.fact->isList)
            shown.push_back(0);
    if (const auto fewest = QrText(title, facts, shown, morePattern); fewest.size() > CardQrMaxBytes)
        return Shortened(fewest);
    std::size_t list = 0;
    for (const auto& qrFact : facts) {
        if (!qrFact.fact->isList)
            continue;
        auto& count = shown[list++];
        while (count < qrFact.fact->values.size()) {
            ++count;
            if (QrText(title, facts, shown, morePattern).size() > CardQrMaxBytes) {
                --count;
                return QrText(title, facts, shown, morePattern);
            }
        }
    }
    return QrText(title, facts, shown, morePattern);
}

} // namespace

CardDocument MakeNotfallkarte(const Profil& profil,
                              const std::optional<std::vector<AngehoerigerKontakt>>& angehoerige,
                              Sprache sprache,
                              std::optional<std::chrono::year_month_day> zuletztAktualisiert) {
    const auto caption = [sprache](Beschriftung beschriftung) {
        return std::string(Caption(beschriftung, sprache));
    };
    const auto single = [](std::string text, std::string value) {
        return CardFact{std::move(text), {std::move(value)}, false, false};
    };
    CardDocument card;
    card.title = caption(Beschriftung::Notfallkarte);
    const auto name = JoinGiven({profil.Vorname, profil.Nachname}, " ", sprache);
    card.front.push_back(single(caption(Beschriftung::Name), name));
    card.front.push_back(
        single(caption(Beschriftung::Geburtstag), JoinGiven({profil.Geburtstag}, "", sprache)));
    auto allergien = ListFact(caption(Beschriftung::Allergien), profil.Allergien, AllergieText, sprache);
    allergien.isMarked = true;
    card.front.push_back(std::move(allergien));
    const auto bezeichnung = [](const auto& entry) { return entry.Bezeichnung; };
    card.front.push_back(
        ListFact(caption(Beschriftung::Medikamente), profil.Medikamente, bezeichnung, sprache));
    card.front.push_back(
        ListFact(caption(Beschriftung::Krankheiten), profil.Krankheiten, bezeichnung, sprache));
    // Said only when it is so: a "no" or a sheet that does not say helps nobody on a small card.
    if (profil.IstSchwanger == "ja")
        card.front.push_back(
            single(caption(Beschriftung::Schwanger), ChoiceValue(profil.IstSchwanger, sprache)));
    card.front.push_back(single(caption(Beschriftung::Blutgruppe), BloodGroup(profil, sprache)));
    card.front.push_back(
        single(caption(Beschriftung::Organspender), ChoiceValue(profil.IstOrganspender, sprache)));

    card.backHeading = caption(Beschriftung::Angehoerige);
    card.backEmpty = caption(Beschriftung::Keine);
    card.back.isList = true;
    if (angehoerige)
        for (const auto& person : *angehoerige)
            card.back.values.push_back(person.Name + ": " + person.Telefonnummer);
    card.continuationTitle = caption(Beschriftung::Fortsetzung) + " (" + name + ")";
    card.moreOnContinuation = caption(Beschriftung::WeitereAufDerFortsetzung);

    std::vector<QrFact> qrFacts;
    for (const auto& fact : card.front)
        qrFacts.push_back({&fact, false});
    const auto noAngehoerige = single(card.backHeading, card.backEmpty);
    auto angehoerigeFact = card.back;
    angehoerigeFact.caption = card.backHeading;
    if (card.back.values.empty())
        qrFacts.push_back({&noAngehoerige, false});
    else
        qrFacts.push_back({&angehoerigeFact, true});
    std::optional<CardFact> date;
    if (zuletztAktualisiert) {
        date = single(caption(Beschriftung::ZuletztAktualisiert),
                      ZuletztAktualisiert::DateText(*zuletztAktualisiert));
        qrFacts.push_back({&*date, false});
    }
    card.qrText = FittingQrText(card.title, qrFacts, caption(Beschriftung::WeitereAufDerKarte));
    if (date)
        card.front.push_back(std::move(*date));
    return card;
}

std::optional<std::string> ExportNotfallkarte(CardPrinter& printer, const std::string& path,
                                              Sprache sprache) {
    const auto profil = StorageController::LoadProfile();
    const auto card = MakeNotfallkarte(profil, StorageController::LoadAngehoerige(), sprache,
                                       StorageController::LoadZuletztAktualisiert());
    std::string error;
    if (!printer.Print(card, path, error))
        return error;
    return std::nullopt;
}
