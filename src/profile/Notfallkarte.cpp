#include "profile/Notfallkarte.h"

#include "profile/ZuletztAktualisiert.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"

namespace {

bool IsGiven(const std::string& text) {
    return !text.empty() && text != KeineAngabe;
}

// The given texts joined by `separator`; the choice value "k.A." when none is given.
std::string JoinGiven(const std::vector<std::string>& texts, std::string_view separator, Sprache sprache) {
    std::string joined;
    for (const auto& text : texts) {
        if (!IsGiven(text))
            continue;
        if (!joined.empty())
            joined += separator;
        joined += text;
    }
    return joined.empty() ? ChoiceValue(std::string(KeineAngabe), sprache) : joined;
}

template <typename Record>
std::string Bezeichnungen(const std::optional<std::vector<Record>>& entries, Sprache sprache) {
    if (!entries || entries->empty())
        return std::string(Caption(Beschriftung::Keine, sprache));
    std::vector<std::string> names;
    for (const auto& entry : *entries)
        names.push_back(entry.Bezeichnung);
    return JoinGiven(names, ", ", sprache);
}

std::string BloodGroup(const Profil& profil, Sprache sprache) {
    const auto rhesus = IsGiven(profil.Rhesusfaktor) ? "Rh " + ChoiceValue(profil.Rhesusfaktor, sprache) : "";
    return JoinGiven({profil.Blutgruppe, rhesus}, " ", sprache);
}

void AppendText(std::string& text, const std::vector<CardLine>& lines) {
    for (const auto& line : lines)
        text += "\n" + line.caption + ": " + line.value;
}

} // namespace

CardDocument MakeNotfallkarte(const Profil& profil,
                              const std::optional<std::vector<AngehoerigerKontakt>>& angehoerige,
                              Sprache sprache,
                              std::optional<std::chrono::year_month_day> zuletztAktualisiert) {
    const auto caption = [sprache](Beschriftung beschriftung) {
        return std::string(Caption(beschriftung, sprache));
    };
    CardDocument card;
    card.title = caption(Beschriftung::Notfallkarte);
    card.backHeading = caption(Beschriftung::Angehoerige);
    card.backEmpty = caption(Beschriftung::Keine);
    card.front = {
        {caption(Beschriftung::Name), JoinGiven({profil.Vorname, profil.Nachname}, " ", sprache)},
        {caption(Beschriftung::Geburtstag), JoinGiven({profil.Geburtstag}, "", sprache)},
        {caption(Beschriftung::Blutgruppe), BloodGroup(profil, sprache)},
        {caption(Beschriftung::Allergien), Bezeichnungen(profil.Allergien, sprache)},
        {caption(Beschriftung::Medikamente), Bezeichnungen(profil.Medikamente, sprache)},
        {caption(Beschriftung::Krankheiten), Bezeichnungen(profil.Krankheiten, sprache)},
        {caption(Beschriftung::Organspender), ChoiceValue(profil.IstOrganspender, sprache)},
    };
    if (zuletztAktualisiert)
        card.front.push_back({caption(Beschriftung::ZuletztAktualisiert),
                              ZuletztAktualisiert::DateText(*zuletztAktualisiert)});
    if (angehoerige)
        for (const auto& person : *angehoerige)
            card.back.push_back({person.Name, person.Telefonnummer});

    card.qrText = card.title;
    AppendText(card.qrText, card.front);
    if (card.back.empty())
        card.qrText += "\n" + card.backHeading + ": " + card.backEmpty;
    else
        card.qrText += "\n" + card.backHeading + ":";
    for (const auto& line : card.back)
        card.qrText += "\n" + line.caption + " " + line.value;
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
