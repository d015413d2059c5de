/*
 * Checks the four-page help tour on the main screen: its texts, button glow and icon, the list
 * slides of page 2, and what the tour blocks or leaves behind. Tests press help and continue,
 * often through TourTo(), move the virtual clock by Wait() and read the screen's states. PageDelay
 * sets the pace: a page accepts its continue press once that time has passed, so steps between
 * pages wait for it. The static AppController::listState must agree with the slide shown.
 */
#include "onboarding/HelpController.h"
#include "shell/AppController.h"
#include "shell/MainScreenFixture.h"

#include <string>
#include <vector>

namespace {

using Lists = Enums::ListStates;

// The tour on the real main screen, on virtual time.
class TutorialTest : public MainScreenFixture {
protected:
    void Wait(double seconds) {
        platform.clock.advance(seconds);
        Frame();
    }
    // Press and release come 0.25 s apart with a frame for each, so the screen sees both. From 500
    // to 100 is a swipe to the left, which leads from Notrufe to Angehoerige.
    void Swipe(float x0, float x1) {
        platform.input.SetTouches({{TouchPhase::Began, x0, 800}});
        Frame();
        platform.clock.advance(0.25);
        platform.input.SetTouches({{TouchPhase::Ended, x1, 800}});
        Frame();
    }
    // The pictures of the help, profile and menu buttons, in that order.
    std::vector<std::string> BarPictures() const {
        return {PictureName("Main/imgHelp"), PictureName("Main/imgProfil"),
                PictureName("Main/imgMenuPoints")};
    }
    std::string Slide() const { return State("Main/animatorPnlSlideContainer"); }
    // Help pressed, and on to the page given (1 to 4), each once its continue button is there.
    void TourTo(int page) {
        Tap("Main/btnHelp");
        Wait(HelpController::PageDelay);
        // Page 1 is opened by the help press, so page 3 takes two continue presses. On return
        // PageDelay has passed since the last press, which the timed tests count in.
        for (int shown = 1; shown < page; ++shown) {
            Tap("Main/btnWeiter");
            Wait(HelpController::PageDelay);
        }
    }
};

TEST(TutorialTexts, Page2IsItsThreeParagraphsWithTheQuotedListName) {
    EXPECT_EQ(HelpController::Page2Text,
              "Es gibt 3 Kontaktlisten zwischen denen über Wischgesten oder durch Antippen navigiert werden "
              "kann.\n\nDie Kontaktliste \"Notrufe\" beinhaltet z.B. die wichtigsten Notfalldienste.\n\n"
              "Tippen Sie auf eines der Kontaktfelder in den Listen für weitere Kontaktfunktionen.");
}

TEST_F(TutorialTest, BeforeTheFirstTourPage1IsInPlaceAndNothingOfTheTourShows) {
    Start();
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page1Text);
    EXPECT_EQ(Text("Main/txtWeiter"), "Weiter");
    for (const auto* panel :
         {"Main/animatorBtnTutorialDarkArea", "Main/animatorBtnTutorialBrightArea",
          "Main/animatorTutorialText", "Main/animatorTutorialIcon", "Main/animatorPnlWeiter"})
        EXPECT_EQ(State(panel), "Hidden") << panel;
    EXPECT_EQ(BarPictures(), (std::vector<std::string>{"help_button", "profile_button", "menu_button"}));
}

TEST_F(TutorialTest, EachPageShowsItsTextGlowAndIconAndFertigEndsTheTour) {
    struct Page {
        std::string text;
        std::vector<std::string> bar;
        bool iconShown;
        std::string icon;
        std::string weiter;
    };
    // On page 2 the icon is hidden, and its picture is still the menu button of page 1.
    const std::vector<Page> pages = {
        {HelpController::Page1Text,
         {"help_button", "profile_button", "menu_button_glow"},
         true,
         "menu_button",
         "Weiter"},
        {HelpController::Page2Text,
         {"help_button", "profile_button", "menu_button"},
         false,
         "menu_button",
         "Weiter"},
        {HelpController::Page3Text,
         {"help_button", "profile_button_glow", "menu_button"},
         true,
         "profile_button",
         "Weiter"},
        {HelpController::Page4Text,
         {"help_button_glow", "profile_button", "menu_button"},
         true,
         "help_button",
         "Fertig"},
    };
    Start();
    Tap("Main/btnHelp");
    // The press itself shows the overlay, page 1's text and icon; the continue button follows.
    EXPECT_EQ(State("Main/animatorBtnTutorialDarkArea"), "Shown");
    EXPECT_EQ(State("Main/animatorBtnTutorialBrightArea"), "Shown");
    EXPECT_EQ(State("Main/animatorTutorialText"), "Shown");
    EXPECT_EQ(State("Main/animatorPnlWeiter"), "Hidden");
    for (std::size_t page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        if (page > 0)
            Tap("Main/btnWeiter");
        Wait(HelpController::PageDelay);
        EXPECT_EQ(Text("Main/txtTutorialText"), pages[page].text);
        EXPECT_EQ(State("Main/animatorTutorialText"), "Shown");
        EXPECT_EQ(BarPictures(), pages[page].bar);
        EXPECT_EQ(State("Main/animatorTutorialIcon"), pages[page].iconShown ? "Shown" : "Hidden");
        EXPECT_EQ(PictureName("Main/imgTutorial"), pages[page].icon);
        EXPECT_EQ(Text("Main/txtWeiter"), pages[page].weiter);
        EXPECT_EQ(State("Main/animatorPnlWeiter"), "Shown");
    }

    // The fourth press ends the tour; the parts must be hidden before any time passes.
    Tap("Main/btnWeiter");
    for (const auto* panel :
         {"Main/animatorBtnTutorialDarkArea", "Main/animatorBtnTutorialBrightArea",
          "Main/animatorTutorialText", "Main/animatorTutorialIcon", "Main/animatorPnlWeiter"})
        EXPECT_EQ(State(panel), "Hidden") << panel;
    EXPECT_EQ(BarPictures(), (std::vector<std::string>{"help_button", "profile_button", "menu_button"}));
    Wait(HelpController::PageDelay);
    // Page 1's content, hidden, for the next tour; the continue button stays away.
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page1Text);
    EXPECT_EQ(Text("Main/txtWeiter"), "Weiter");
    EXPECT_EQ(PictureName("Main/imgTutorial"), "menu_button");
    EXPECT_EQ(State("Main/animatorPnlWeiter"), "Hidden");
    // A press on the hidden continue button must not bring the tour back.
    Tap("Main/btnWeiter");
    EXPECT_EQ(State("Main/animatorTutorialText"), "Hidden");
}

TEST_F(TutorialTest, APressBeforeThePageIsReadyAndASecondPressOnAPageAreIgnored) {
    Start();
    Tap("Main/btnHelp");
    // Halfway to the continue button. Had the press counted, the next full wait would end on page
    // 2, with no glow on the menu button.
    Wait(HelpController::PageDelay / 2);
    Tap("Main/btnWeiter");
    Wait(HelpController::PageDelay);
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page1Text);
    EXPECT_EQ(PictureName("Main/imgMenuPoints"), "menu_button_glow");

    Tap("Main/btnWeiter");
    // No time passes between the two presses. If both counted, page 3 would show and the profile
    // button would glow.
    Tap("Main/btnWeiter");
    Wait(HelpController::PageDelay);
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page2Text);
    EXPECT_EQ(PictureName("Main/imgProfil"), "profile_button");
}

TEST_F(TutorialTest, Page2SlidesThroughTheThreeListsAndBackOnItsTimes) {
    Start();
    TourTo(2);
    // From the press that left page 1: Angehörige at 3 s, Sonstige at 5 s, Notrufe at 7 s.
    const std::vector<std::pair<double, std::string>> slides = {
        {2.9, "Notrufe"}, {3.0, "Angehoerige"}, {5.0, "Sonstige"}, {7.0, "Notrufe"}};
    // TourTo(2) returned PageDelay after the press that began page 2, so the slide times are
    // counted from there. The waits are differences: from 3.0 to 5.0 it is 2 s. The row at 2.9
    // shows that the first slide does not come early.
    double now = HelpController::PageDelay;
    for (const auto& [at, list] : slides) {
        Wait(at - now);
        now = at;
        EXPECT_EQ(Slide(), list) << "at " << at << " s";
    }
    EXPECT_EQ(AppController::listState, Lists::NOTRUFE);
}

TEST_F(TutorialTest, LeavingPage2After4SecondsReturnsToNotrufeAndNoSlideFollows) {
    Start();
    TourTo(2);
    // Brings page 2 to 4 s, after the slide due at 3 s and before the one at 5 s.
    Wait(4 - HelpController::PageDelay);
    ASSERT_EQ(Slide(), "Angehoerige");
    Tap("Main/btnWeiter");
    EXPECT_EQ(Slide(), "Notrufe");
    EXPECT_EQ(AppController::listState, Lists::NOTRUFE);
    // These steps reach 5, 7 and 10 s since page 2 began, so they cover the times of both
    // remaining slides.
    for (const double step : {1.0, 2.0, 3.0}) {
        Wait(step);
        EXPECT_EQ(Slide(), "Notrufe");
    }
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page3Text);
}

TEST_F(TutorialTest, SwipesAreIgnoredDuringTheTourAndWorkAgainAfterFertig) {
    Start();
    TourTo(1);
    // The same swipe works at the end of the test, so it is the tour that stops it here.
    Swipe(500, 100);
    EXPECT_EQ(Slide(), "Notrufe");
    for (int page = 1; page <= 4; ++page) {
        Tap("Main/btnWeiter");
        Wait(HelpController::PageDelay);
    }
    Swipe(500, 100);
    EXPECT_EQ(Slide(), "Angehoerige");
}

TEST_F(TutorialTest, ASecondTourStartsOnPage1FromTheListInViewAndRunsAsTheFirst) {
    Start();
    TourTo(4);
    Tap("Main/btnWeiter");
    Wait(HelpController::PageDelay);
    // Leaves Sonstige in view, so the return to Notrufe on the next help press can be seen.
    Tap("Main/btnSonstige");

    Tap("Main/btnHelp");
    EXPECT_EQ(Slide(), "Notrufe");
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page1Text);
    EXPECT_EQ(PictureName("Main/imgMenuPoints"), "menu_button_glow");
    EXPECT_EQ(PictureName("Main/imgTutorial"), "menu_button");
    Wait(HelpController::PageDelay);
    Tap("Main/btnWeiter");
    Wait(HelpController::PageDelay);
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page2Text);
}

// A quick run through the tour ends before page 2's slides are due (the last at 7 s after page 2
// began); none of them acts after "Fertig", nor in a tour started right after it.
TEST_F(TutorialTest, NothingOfAQuickTourActsAfterFertigNorInTheNextTour) {
    Start();
    TourTo(4);
    Tap("Main/btnWeiter");
    // Moves off Notrufe, so a late slide to Sonstige or Notrufe would show after the 7 s wait.
    Swipe(500, 100);
    ASSERT_EQ(Slide(), "Angehoerige");
    Wait(7);
    EXPECT_EQ(Slide(), "Angehoerige");

    TourTo(4);
    Tap("Main/btnWeiter");
    // No wait between the end of one tour and the start of the next, so work left over from the
    // first would fall into the second.
    Tap("Main/btnHelp");
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page1Text);
    EXPECT_EQ(Text("Main/txtWeiter"), "Weiter");
    // Checks at 1, 3, 6 and 10 s; the tour stays on page 1, as nothing presses continue.
    for (const double step : {1.0, 2.0, 3.0, 4.0}) {
        Wait(step);
        EXPECT_EQ(Slide(), "Notrufe") << "after " << step << " s more";
        EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page1Text);
    }
}

TEST_F(TutorialTest, TheHelpButtonStartsNoSecondTourWhileOneRuns) {
    Start();
    TourTo(3);
    // Were a new tour started, page 1 would put the glow on the menu button; instead continue goes
    // on to page 4.
    Tap("Main/btnHelp");
    Wait(HelpController::PageDelay);
    EXPECT_EQ(PictureName("Main/imgMenuPoints"), "menu_button");
    EXPECT_EQ(PictureName("Main/imgProfil"), "profile_button_glow");
    Tap("Main/btnWeiter");
    Wait(HelpController::PageDelay);
    EXPECT_EQ(Text("Main/txtTutorialText"), HelpController::Page4Text);
}

} // namespace
