#pragma once

#include "shell/MainScreenFixture.h"

#include <string>

// The contact Panels of the real main screen, reached the way a user reaches them.
class ContactScreenTest : public MainScreenFixture {
protected:
    static constexpr const char* AngehoerigeList = "Main/transformAngehoerigeContent";
    static constexpr const char* SonstigeList = "Main/transformSonstigeContent";

    // The menu's add button, the list chosen, and on.
    void OpenHinzufuegen(bool sonstige) {
        Tap("Main/btnHinzufuegen");
        Switch(sonstige ? "ListeAuswaehlen/togBtnSonstige" : "ListeAuswaehlen/togBtnAngehoerige", true);
        Tap("ListeAuswaehlen/btnWeiter");
    }
    // The entry of that name in the list, pressed.
    void OpenEntry(const std::string& list, const std::string& name) { Tap(list + "/" + name); }

    // The inputs of an add or edit Panel.
    void Fill(const std::string& panel, std::string name, std::string telefonnummer) {
        Type(panel + "/txtName", std::move(name));
        Type(panel + "/txtTelefonnummer", std::move(telefonnummer));
    }
    void Fill(const std::string& panel, std::string name, std::string telefonnummer, std::string webseite) {
        Fill(panel, std::move(name), std::move(telefonnummer));
        Type(panel + "/txtWebseite", std::move(webseite));
    }
    bool IsSaveEnabled(const std::string& panel) const {
        return IsEnabled(panel + "/btnSpeichern", panel + "/txtSpeichern");
    }
};
