/*
 * Shows calls and SMS as a note in the band while the mode is on, and passes every other URL, or
 * all of them while it is off, to the device's opener.
 */
#include "practice/Uebungsmodus.h"

#include "sms/SmsUrl.h"

#include <string_view>

namespace {

// The dialler takes "tel:133" as well as "tel://133".
std::string_view NumberOf(std::string_view telUrl) {
    // Cuts without checking, so the caller must have seen the "tel:" prefix.
    telUrl.remove_prefix(std::string_view("tel:").size());
    if (telUrl.starts_with("//"))
        telUrl.remove_prefix(2);
    return telUrl;
}

} // namespace

void Uebungsmodus::attach() {
    band->SetActive(false);
    Show("");
    togUebungsmodus->OnValueChanged().Add([this](bool isOn) {
        band->SetActive(isOn);
        Show("");
    });
}

void Uebungsmodus::OpenUrl(const std::string& url) {
    const auto sms = SmsUrl::Read(url);
    const bool call = url.starts_with("tel:");
    if (!IsOn() || (!call && !sms)) {
        device_.OpenUrl(url);
        return;
    }
    if (call)
        Show("Übung – nicht gewählt: " + std::string(NumberOf(url)));
    else
        Show("Übung – nicht gesendet: SMS an " + sms->number + "\n\n" + sms->body);
}

void Uebungsmodus::BtnUebergabeSchliessenClicked() {
    Show("");
}

void Uebungsmodus::Show(std::string uebergabe) {
    // Has to read the text before the next line moves it away.
    btnUebergabeSchliessen->SetActive(!uebergabe.empty());
    txtUebergabe->SetText(std::move(uebergabe));
}
