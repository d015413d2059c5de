#include "onboarding/HelpController.h"
#include "screen/ScreenAreas.h"
#include "shell/AppController.h"

#include <tuple>

// The tutorial's overlay on the main screen: the dark area over the lists, the bright area over the
// menu bar (its glowing button shows through), the text, the icon and the continue button.
void BuildTutorial(ScreenContext& context, const MenuBar& menuBar) {
    const auto& nav = context.nav;
    const auto& pictures = context.pictures;
    auto& main = context.PanelOf(ScreenNumber::Main);
    auto& panel = main.panel();
    auto* help = context.AddController<HelpController>(context.platform);
    help->appController = nav->app;
    help->imgHelp = menuBar.imgHelp;
    help->imgProfil = menuBar.imgProfil;
    help->imgMenuPoints = menuBar.imgMenuPoints;
    help->spriteMenuPointsGlow = pictures.spriteMenuPointsGlow;
    help->spriteMenuPointsDefault = pictures.spriteMenuPointsDefault;
    help->spriteProfilGlow = pictures.spriteProfilGlow;
    help->spriteProfilDefault = pictures.spriteProfilDefault;
    help->spriteHelpGlow = pictures.spriteHelpGlow;
    help->spriteHelpDefault = pictures.spriteHelpDefault;
    help->spriteTutorialIcon = pictures.spriteMenuPointsDefault;

    help->animatorBtnTutorialDarkArea =
        main.AddPanel(panel, "animatorBtnTutorialDarkArea", PanelAnimators::ShowHide());
    help->cvBtnTutorialDarkArea = main.Add<CanvasGroup>(
        *main.Add<Node>(*help->animatorBtnTutorialDarkArea, "transformBtnTutorialDarkArea"),
        "cvBtnTutorialDarkArea");
    help->animatorBtnTutorialBrightArea =
        main.AddPanel(panel, "animatorBtnTutorialBrightArea", PanelAnimators::ShowHide());
    help->cvBtnTutorialBrightArea =
        main.Add<CanvasGroup>(*help->animatorBtnTutorialBrightArea, "cvBtnTutorialBrightArea");

    help->animatorTutorialIcon = main.AddPanel(panel, "animatorTutorialIcon", PanelAnimators::ShowHide());
    help->imgTutorial =
        main.Add<Image>(*help->animatorTutorialIcon, "imgTutorial", pictures.spriteMenuPointsDefault);
    help->animatorTutorialText = main.AddPanel(panel, "animatorTutorialText", PanelAnimators::ShowHide());
    help->txtTutorialText =
        main.Add<TextLabel>(*help->animatorTutorialText, "txtTutorialText", HelpController::Page1Text);
    help->animatorPnlWeiter = main.AddPanel(panel, "animatorPnlWeiter", PanelAnimators::ShowHide());
    Button* btnWeiter = nullptr;
    std::tie(btnWeiter, help->txtWeiter) =
        main.AddButtonWithLabel(*help->animatorPnlWeiter, "btnWeiter", "txtWeiter", "Weiter");
    OnClick(btnWeiter, [help] { help->WeiterClicked(); });

    // The press makes page 1 visible: the two areas, the text and the icon; its continue button
    // follows from the timer service.
    OnClick(menuBar.btnHelp, [nav, help] {
        // The overlay covers the bar during a tour; a press that reaches it anyway starts none.
        if (nav->app->isTutorialActive)
            return;
        help->HelpClicked();
        help->animatorBtnTutorialDarkArea->Show();
        help->animatorBtnTutorialBrightArea->Show();
        help->ShowTutorialText();
        help->ShowTutorialIcon();
    });
}
