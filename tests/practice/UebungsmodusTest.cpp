#include "records/Kontakt.h"
#include "shell/MainScreenFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The practice mode on the real screen: the menu's switch, the band over every page, and every call
// and SMS of the app kept from the device while it is on.
class UebungsmodusTest : public MainScreenFixture {
protected:
    UebungsmodusTest() {
        const AngehoerigerKontakt mama("Mama", "0664 1234567");
        const SonstigerKontakt apotheke("Apotheke", "1455", "https://apotheke.test");
        StorageController::Save(&mama);
        StorageController::Save(&apotheke);
        // The sweep over every button saves a backup too.
        settings.backupFile = platform.dataDirectory.Path() + "/Kavelin-Sicherung.txt";
    }

    void SetUebungsmodus(bool on) {
        Tap("Main/btnMenu");
        Switch("Main/togUebungsmodus", on);
        PressBack();
    }
    bool BandShown() const { return Get("Uebung").IsActiveInHierarchy(); }
    void Wait(double seconds) {
        platform.clock.advance(seconds);
        Frame();
    }

    // Every control that calls or hands over an SMS, reached as a user reaches it, with what it opens.
    struct Handoff {
        const char* control;
        std::function<void(UebungsmodusTest&)> reach;
        const char* url;
    };
    static std::vector<Handoff> Handoffs() {
        return {
            {"NotrufeDetails/btnAnrufen", [](auto& t) { t.Tap("Main/btnRettung"); }, "tel://144"},
            {"AngehoerigerDetails/btnAnrufen",
             [](auto& t) { t.Tap("Main/transformAngehoerigeContent/Mama"); }, "tel://0664 1234567"},
            {"SonstigeDetails/btnAnrufen", [](auto& t) { t.Tap("Main/transformSonstigeContent/Apotheke"); },
             "tel://1455"},
            {"ErsteHilfe/btnRettungAnrufen", [](auto& t) { t.Tap("Main/btnErsteHilfe"); }, "tel://144"},
            {"AdDetails/btnAnrufen",
             [](auto& t) {
                 t.Wait(15);
                 t.Tap("Main/btnAd");
                 t.Wait(0.1);
             },
             "tel://00442079460000"},
        };
    }
};

TEST_F(UebungsmodusTest, ItIsOffAtStartAndTheSwitchShowsTheBandOverEveryPage) {
    Start();
    EXPECT_FALSE(Get<Toggle>("Main/togUebungsmodus").IsOn());
    EXPECT_FALSE(BandShown());
    SetUebungsmodus(true);
    EXPECT_TRUE(BandShown());
    EXPECT_EQ(Text("Uebung/txtUebung"), "ÜBUNG – es wird nicht gewählt");
    SetUebungsmodus(false);
    EXPECT_FALSE(BandShown());

    // Left on, it is off again at the next start.
    SetUebungsmodus(true);
    Start();
    EXPECT_FALSE(Get<Toggle>("Main/togUebungsmodus").IsOn());
    EXPECT_FALSE(BandShown());
}

TEST_F(UebungsmodusTest, EveryCallShowsWhatWouldHaveBeenDialledAndOpensNothing) {
    Start();
    for (const auto& handoff : Handoffs()) {
        SCOPED_TRACE(handoff.control);
        SetUebungsmodus(true);
        handoff.reach(*this);
        Tap(handoff.control);
        EXPECT_EQ(OpenedUrls(), std::vector<std::string>{});
        const std::string number = std::string(handoff.url).substr(std::string("tel://").size());
        EXPECT_EQ(Text("Uebung/txtUebergabe"), "Übung – nicht gewählt: " + number);
        EXPECT_TRUE(IsActive("Uebung/btnUebergabeSchliessen"));
        Tap("Uebung/btnUebergabeSchliessen");
        EXPECT_EQ(Text("Uebung/txtUebergabe"), "");
        EXPECT_FALSE(IsActive("Uebung/btnUebergabeSchliessen"));

        // The same call with the mode off reaches the phone.
        PressBack();
        SetUebungsmodus(false);
        handoff.reach(*this);
        Tap(handoff.control);
        EXPECT_EQ(OpenedUrls(), std::vector<std::string>{handoff.url});
        platform.urlOpener = {};
        PressBack();
    }
}

TEST_F(UebungsmodusTest, NoButtonOfAnyPageCallsOrSendsWhileTheModeIsOn) {
    Start();
    // Every page that calls has someone to call.
    for (const auto& handoff : Handoffs()) {
        handoff.reach(*this);
        PressBack();
    }
    for (auto* widget : screen->Widgets()) {
        auto* button = dynamic_cast<Button*>(widget);
        if (!button)
            continue;
        // The factory reset among the buttons switches the mode off; each press is one in practice.
        Get<Toggle>("Main/togUebungsmodus").SetIsOn(true);
        button->Click();
        Frame();
    }
    const auto urls = OpenedUrls();
    EXPECT_TRUE(std::none_of(
        urls.begin(), urls.end(),
        [](const std::string& url) { return url.starts_with("tel:") || url.starts_with("sms:"); }))
        << "opened " << testing::PrintToString(urls);
}

TEST_F(UebungsmodusTest, WebAddressesStillOpenAndTheFactoryResetSwitchesTheModeOff) {
    Start();
    SetUebungsmodus(true);
    Tap("Main/transformSonstigeContent/Apotheke");
    Tap("SonstigeDetails/btnWeb");
    EXPECT_EQ(OpenedUrls(), std::vector<std::string>{"https://apotheke.test"});
    PressBack();

    Tap("Main/btnMenu");
    Tap("Main/btnWerkseinstellungen");
    Tap("Werkseinstellungen/btnZuruecksetzen");
    EXPECT_FALSE(Get<Toggle>("Main/togUebungsmodus").IsOn());
    EXPECT_FALSE(BandShown());
}

} // namespace
