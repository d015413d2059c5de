/*
 * Turns the page's choices into the emergency text, keeps a live preview of it, and opens it in
 * the messaging app. The widget pointers must be set before attach, which ties the widgets and the
 * position's refresh to Update. Oeffnen loads name_ and adresse_ from the profile. Angaben gathers
 * these, the widgets and the current position afresh for both the preview and the button, so
 * neither keeps a message of its own.
 */
#include "sms/NotrufSmsController.h"

#include "sms/SmsLaenge.h"
#include "sms/SmsUrl.h"
#include "storage/ProfilFields.h"
#include "storage/StorageController.h"

#include <algorithm>
#include <iterator>

namespace {

std::string LaengeText(const SmsLaenge& laenge) {
    const auto zeichen = std::to_string(laenge.zeichen) + " Zeichen, ";
    const auto teile = laenge.teile == 1 ? std::string("1 SMS") : std::to_string(laenge.teile) + " SMS-Teile";
    // Why a short text may take several parts.
    return zeichen + teile + (laenge.ucs2 ? " (Sonderzeichen: 70 statt 160 Zeichen je SMS)" : "");
}

} // namespace

void NotrufSmsController::attach() {
    const auto update = [this] { Update(); };
    // The two ways of saying why there is no call: one of them is always chosen.
    togGehoerlos->OnValueChanged().Add([this](bool isOn) { togKannNichtSprechen->SetIsOn(!isOn); });
    // Setting the partner announces back here with a value this toggle already has, so the
    // exchange ends only while SetIsOn stays quiet about an unchanged value. Update hangs on
    // togGehoerlos alone, since a change of either one reaches it.
    togKannNichtSprechen->OnValueChanged().Add([this](bool isOn) { togGehoerlos->SetIsOn(!isOn); });
    togGehoerlos->OnValueChanged().Add([update](bool) { update(); });
    for (auto* hilfe : togHilfen)
        hilfe->OnValueChanged().Add([update](bool) { update(); });
    std::vector<std::string> ereignisse{"Bitte wählen"};
    std::copy(std::begin(NotrufSmsText::Ereignisse), std::end(NotrufSmsText::Ereignisse),
              std::back_inserter(ereignisse));
    dropDownEreignis->SetOptions(std::move(ereignisse));
    dropDownEreignis->OnValueChanged().Add([update](int) { update(); });
    txtEreignis->OnValueChanged().Add([update](const std::string&) { update(); });
    togZuHause->OnValueChanged().Add([update](bool) { update(); });
    txtOrt->OnValueChanged().Add([update](const std::string&) { update(); });
    standort_.Refreshed().Add(update);
    Update();
}

void NotrufSmsController::Oeffnen(const std::vector<std::string>& hilfen) {
    const auto profil = StorageController::LoadProfile();
    name_ = JoinGiven({profil.Vorname, profil.Nachname}, " ");
    adresse_ = JoinGiven({profil.Strasse, JoinGiven({profil.Postleitzahl, profil.Ort}, " ")}, ", ");
    togZuHause->SetActive(!adresse_.empty());
    // Left on, the hidden toggle would count again as soon as a later opening finds an address.
    if (adresse_.empty())
        togZuHause->SetIsOn(false);
    txtAdresse->SetText(adresse_.empty() ? "Im Profil ist keine Adresse eingetragen." : adresse_);
    for (std::size_t i = 0; i < togHilfen.size(); ++i)
        togHilfen[i]->SetIsOn(std::ranges::find(hilfen, NotrufSmsText::Hilfen[i]) != hilfen.end());
    // Needed even when no toggle changed, since name_ or adresse_ may be new.
    Update();
}

void NotrufSmsController::BtnSmsSendenClicked() {
    platform_.urlOpener.OpenUrl(SmsUrl::Make(NotrufSmsText::Nummer, Nachricht()));
}

NotrufSmsText::Angaben NotrufSmsController::Angaben() const {
    NotrufSmsText::Angaben angaben;
    angaben.gehoerlos = togGehoerlos->IsOn();
    // Toggles and Hilfen are matched by index, so there may be no more toggles than entries.
    for (std::size_t i = 0; i < togHilfen.size(); ++i)
        if (togHilfen[i]->IsOn())
            angaben.hilfen.emplace_back(NotrufSmsText::Hilfen[i]);
    // Position 0 is the prompt "Bitte wählen" and must not reach the message; position 2 gives
    // "Gewalt/Überfall".
    if (const auto ereignis = dropDownEreignis->Value(); ereignis > 0)
        angaben.ereignis = dropDownEreignis->Options().at(static_cast<std::size_t>(ereignis));
    angaben.ereignisText = txtEreignis->Text();
    angaben.standort = StandortNachricht::Aus(standort_.Current());
    if (togZuHause->IsOn())
        angaben.adresse = adresse_;
    angaben.ortText = txtOrt->Text();
    angaben.name = name_;
    return angaben;
}

void NotrufSmsController::Update() {
    const auto angaben = Angaben();
    const auto nachricht = NotrufSmsText::Nachricht(angaben);
    txtNachricht->SetText(nachricht);
    txtLaenge->SetText(LaengeText(MeasureSms(nachricht)));
    // Stays empty once a place is known, which clears an earlier hint.
    std::string hinweis;
    if (!NotrufSmsText::HatOrt(angaben))
        hinweis = adresse_.empty() ? "Kein Standort und keine Adresse: Bitte tippen Sie ein, wo Sie sind."
                                   : "Kein Standort: Bitte tippen Sie ein, wo Sie sind, oder wählen Sie "
                                     "„Ich bin zu Hause“.";
    txtOrtHinweis->SetText(std::move(hinweis));
}
