/*
 * Runs a four-page tour in which each press of the continue button hides the current content,
 * prepares the next page and schedules its appearance. HelpClicked begins the tour, and
 * WeiterClicked moves state from 0 to 3 and back to 0 at the end. The next text, icon and button
 * caption wait in fields until timer calls copy them to the widgets, so the old content stays
 * unchanged as it is hidden. isWeiterClickable blocks presses between pages, and interruptSliding
 * silences list slides left over from page 2.
 */
#include "onboarding/HelpController.h"

#include "events/EventController.h"
#include "shell/AppController.h"

namespace {

// The line break of the phones the app runs on.
constexpr const char* LineBreak = "\n";

std::string MakePage2Text() {
    const std::string paragraphBreak = std::string(LineBreak) + LineBreak;
    return "Es gibt 3 Kontaktlisten zwischen denen über Wischgesten oder durch Antippen navigiert werden "
           "kann." +
           paragraphBreak + "Die Kontaktliste " + "\"" + "Notrufe" + "\"" +
           " beinhaltet z.B. die wichtigsten Notfalldienste." + paragraphBreak +
           "Tippen Sie auf eines der Kontaktfelder in den Listen für weitere Kontaktfunktionen.";
}

} // namespace

// A new controller copies this text into its text field, so none may be built during the static
// initialization of another source file, where this string might not exist yet.
const std::string HelpController::Page1Text =
    "Im Menü oben rechts finden Sie die wichtigsten Funktionen, Einstellungen und Informationen zur App.";
const std::string HelpController::Page2Text = MakePage2Text();
const std::string HelpController::Page3Text = "Das Profil bietet Ihnen die Möglichkeit wichtige "
                                              "Personeninformationen in Form eines integrierten "
                                              "Datenblatts abzuspeichern.";
const std::string HelpController::Page4Text = "Sie können sich diese Hilfe jederzeit wieder ansehen. "
                                              "Drücken Sie einfach auf das Fragezeichen in der Menüleiste.";

HelpController::HelpController(Platform& platform)
    : platform_(platform) {}

HelpController::~HelpController() {
    platform_.timers.cancelAll(this);
}

// Registers the call with this controller as its owner, which is how cancelAll(this) finds it. The
// member function runs when the delay is over and reads the fields as they are then.
void HelpController::Schedule(const char* name, Operation operation, double delaySeconds) {
    platform_.timers.schedule(this, name, delaySeconds, [this, operation] { (this->*operation)(); });
}

void HelpController::HelpClicked() {
    // Nothing the last tour still had scheduled acts in this one; page 1's content, which its end
    // puts in place a moment later, is in place at once.
    platform_.timers.cancelAll(this);
    // These two calls copy weiterText and text, which hold page 1's values from construction or
    // from the end of the last tour.
    SetWeiterText();
    SetTutorialText();
    EventController::FireTutorialStateChanged(true);
    SlideToNotrufe();
    // Leaving page 2 sets this to true and nothing else resets it; without this line a second tour
    // would skip the slides to the other two lists.
    interruptSliding = false;
    imgMenuPoints->SetPicture(spriteMenuPointsGlow);
    imgTutorial->SetPicture(spriteMenuPointsDefault);
    Schedule("ShowWeiter", &HelpController::ShowWeiter, PageDelay);
}

void HelpController::WeiterClicked() {
    if (!isWeiterClickable)
        return;
    // Cleared before anything else, so a quick second press cannot skip a page; ShowWeiter sets it
    // again after PageDelay.
    isWeiterClickable = false;
    HideWeiter();
    HideTutorialText();
    HideTutorialIcon();
    switch (state) {
    case 0:
        imgMenuPoints->SetPicture(spriteMenuPointsDefault);
        text = Page2Text;
        // This page has no icon: the old one is hidden above and no ShowTutorialIcon is scheduled.
        Schedule("SetTutorialText", &HelpController::SetTutorialText, PageDelay);
        Schedule("ShowTutorialText", &HelpController::ShowTutorialText, PageDelay);
        // The delays count from the press, so the lists change at 3, 5 and 7 seconds, while the
        // button already works after 0.75.
        Schedule("SlideToAngehoerige", &HelpController::SlideToAngehoerige, 3);
        Schedule("SlideToSonstige", &HelpController::SlideToSonstige, 5);
        Schedule("SlideToNotrufe", &HelpController::SlideToNotrufe, 7);
        Schedule("ShowWeiter", &HelpController::ShowWeiter, PageDelay);
        state = 1;
        break;
    case 1:
        // After a press at 4 s, the slide due at 5 s does nothing and the one due at 7 s merely
        // selects Notrufe again, which the next line has already done.
        interruptSliding = true;
        SlideToNotrufe();
        imgProfil->SetPicture(spriteProfilGlow);
        // Only the field changes here; imgTutorial keeps the old picture until SetTutorialIcon
        // runs.
        spriteTutorialIcon = spriteProfilDefault;
        text = Page3Text;
        Schedule("SetTutorialText", &HelpController::SetTutorialText, PageDelay);
        Schedule("SetTutorialIcon", &HelpController::SetTutorialIcon, PageDelay);
        Schedule("ShowTutorialIcon", &HelpController::ShowTutorialIcon, PageDelay);
        Schedule("ShowTutorialText", &HelpController::ShowTutorialText, PageDelay);
        Schedule("ShowWeiter", &HelpController::ShowWeiter, PageDelay);
        state = 2;
        break;
    case 2:
        imgProfil->SetPicture(spriteProfilDefault);
        imgHelp->SetPicture(spriteHelpGlow);
        spriteTutorialIcon = spriteHelpDefault;
        text = Page4Text;
        // Stays in the field until the last press puts "Weiter" back.
        weiterText = "Fertig";
        Schedule("SetWeiterText", &HelpController::SetWeiterText, PageDelay);
        Schedule("SetTutorialText", &HelpController::SetTutorialText, PageDelay);
        Schedule("SetTutorialIcon", &HelpController::SetTutorialIcon, PageDelay);
        Schedule("ShowTutorialIcon", &HelpController::ShowTutorialIcon, PageDelay);
        Schedule("ShowTutorialText", &HelpController::ShowTutorialText, PageDelay);
        Schedule("ShowWeiter", &HelpController::ShowWeiter, PageDelay);
        state = 3;
        break;
    // Reached with state 3. Pressing as soon as the button allows takes 3 * 0.75 = 2.25 s from the
    // start of page 2, so all three slides can still be pending. The cancel must come before the
    // new calls are scheduled, or it would drop them too.
    default:
        // Page 2's slides may still be due: none of them moves the lists after the tour.
        platform_.timers.cancelAll(this);
        imgHelp->SetPicture(spriteHelpDefault);
        animatorBtnTutorialBrightArea->Hide();
        animatorBtnTutorialDarkArea->Hide();
        // Page 1's content goes in place, hidden, for the next tour.
        spriteTutorialIcon = spriteMenuPointsDefault;
        text = Page1Text;
        weiterText = "Weiter";
        Schedule("SetWeiterText", &HelpController::SetWeiterText, PageDelay);
        Schedule("SetTutorialText", &HelpController::SetTutorialText, PageDelay);
        Schedule("SetTutorialIcon", &HelpController::SetTutorialIcon, PageDelay);
        state = 0;
        EventController::FireTutorialStateChanged(false);
        break;
    }
}

void HelpController::SetTutorialText() {
    txtTutorialText->SetText(text);
}

void HelpController::SetTutorialIcon() {
    imgTutorial->SetPicture(spriteTutorialIcon);
}

void HelpController::SetWeiterText() {
    txtWeiter->SetText(weiterText);
}

void HelpController::ShowTutorialText() {
    animatorTutorialText->Show();
}

void HelpController::ShowTutorialIcon() {
    animatorTutorialIcon->Show();
}

void HelpController::ShowWeiter() {
    animatorPnlWeiter->Show();
    // Presses count from the moment the button starts to appear.
    isWeiterClickable = true;
}

// Does not check interruptSliding, because WeiterClicked calls it right after setting that flag to
// bring the first list back.
void HelpController::SlideToNotrufe() {
    Slide(Enums::ListStates::NOTRUFE);
}

void HelpController::SlideToAngehoerige() {
    // Checked when the timer fires, not when the slide is scheduled, so leaving the page still
    // stops it.
    if (!interruptSliding)
        Slide(Enums::ListStates::ANGEHOERIGE);
}

void HelpController::SlideToSonstige() {
    if (!interruptSliding)
        Slide(Enums::ListStates::SONSTIGE);
}

// The callers pass one of these three lists, so exactly one trigger is true; the triggers are set
// before the list state is updated.
void HelpController::Slide(Enums::ListStates list) {
    appController->SetSlideTriggers(list == Enums::ListStates::NOTRUFE,
                                    list == Enums::ListStates::ANGEHOERIGE,
                                    list == Enums::ListStates::SONSTIGE);
    appController->UpdateListState(list);
}

void HelpController::HideWeiter() {
    animatorPnlWeiter->Hide();
}

void HelpController::HideTutorialText() {
    animatorTutorialText->Hide();
}

void HelpController::HideTutorialIcon() {
    animatorTutorialIcon->Hide();
}
