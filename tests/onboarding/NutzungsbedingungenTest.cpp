#include "OnboardingFixture.h"
#include "onboarding/NutzungsbedingungenController.h"

#include <cstdint>

namespace {

class NutzungsbedingungenTest : public OnboardingTest {
protected:
    NutzungsbedingungenTest() {
        terms.btnFortfahren = &btnFortfahren;
        terms.txtFortfahren = &txtFortfahren;
        terms.animatorPnlRegionAuswaehlen = &regionPanel;
        terms.animatorPnlNutzungsbedingungen = &termsPanel;
        // As the screen binds the toggle and sets the first state.
        accept.OnValueChanged().Add([this](bool value) { terms.AcceptOnValueChanged(value); });
        terms.AcceptOnValueChanged(accept.IsOn());
    }

    bool IsContinueEnabled() const {
        const bool enabled = btnFortfahren.IsInteractable();
        const auto alpha = static_cast<std::uint8_t>(enabled ? 255 : 50);
        EXPECT_EQ(txtFortfahren.TextColor(), (Color{50, 50, 50, alpha}));
        return enabled;
    }

    Toggle accept{"togAkzeptieren"};
    Button btnFortfahren{"btnFortfahren"};
    TextLabel txtFortfahren{"txtFortfahren", "Fortfahren"};
    Panel termsPanel{"Nutzungsbedingungen", PanelAnimators::ShowHide(true)};
    Panel regionPanel{"RegionAuswaehlen", PanelAnimators::ShowHide()};
    NutzungsbedingungenController terms{view};
};

TEST_F(NutzungsbedingungenTest, ContinueFollowsTheAcceptToggle) {
    EXPECT_FALSE(IsContinueEnabled());
    accept.SetIsOn(true);
    EXPECT_TRUE(IsContinueEnabled());
    accept.SetIsOn(false);
    EXPECT_FALSE(IsContinueEnabled());
}

TEST_F(NutzungsbedingungenTest, ContinueWhileOffDoesNothingAndOnceOnRecordsTheAcceptance) {
    terms.BtnFortfahrenClicked();
    EXPECT_FALSE(store.HasKey("Nutzungsbedingungen"));
    EXPECT_EQ(termsPanel.State(), "Shown");
    EXPECT_EQ(regionPanel.State(), "Hidden");

    accept.SetIsOn(true);
    terms.BtnFortfahrenClicked();
    EXPECT_EQ(store.GetInt("Nutzungsbedingungen", 0), 1);
    EXPECT_EQ(termsPanel.State(), "Hidden");
    EXPECT_EQ(regionPanel.State(), "Shown");
    EXPECT_FALSE(platform.lifecycle.HasQuit());
}

TEST_F(NutzungsbedingungenTest, CancelEndsTheAppWithoutAccepting) {
    accept.SetIsOn(true);
    terms.BtnAbbrechenClicked();
    EXPECT_TRUE(platform.lifecycle.HasQuit());
    EXPECT_FALSE(store.HasKey("Nutzungsbedingungen"));
}

} // namespace
