#pragma once

#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "records/Enums.h"

#include <string>

class AppController;

// The tutorial: a tour of four pages over the main screen, started by the help button. Every step of
// a page comes from the timer service; nothing scheduled is ever cancelled, so the page 2 slides that
// would come after the user left the page are turned into nothing by interruptSliding.
class HelpController : public Controller {
public:
    // How long after a page began its content appears and the continue button takes a press.
    static constexpr double PageDelay = 0.75;
    static const std::string Page1Text;
    static const std::string Page2Text;
    static const std::string Page3Text;
    static const std::string Page4Text;

    explicit HelpController(Platform& platform);
    // Ends with the screen; calls still waiting would reach a controller that is gone.
    ~HelpController() override;

    void HelpClicked();
    void WeiterClicked();

    // The operations the timer service calls by name.
    void SetTutorialText();
    void SetTutorialIcon();
    void SetWeiterText();
    void ShowTutorialText();
    void ShowTutorialIcon();
    void ShowWeiter();
    void SlideToNotrufe();
    void SlideToAngehoerige();
    void SlideToSonstige();

    void HideWeiter();
    void HideTutorialText();
    void HideTutorialIcon();

    AppController* appController = nullptr;
    Image* imgMenuPoints = nullptr;
    Image* imgProfil = nullptr;
    Image* imgHelp = nullptr;
    PictureRef spriteMenuPointsGlow;
    PictureRef spriteMenuPointsDefault;
    PictureRef spriteProfilGlow;
    PictureRef spriteProfilDefault;
    PictureRef spriteHelpGlow;
    PictureRef spriteHelpDefault;
    PictureRef spriteTutorialIcon;
    Image* imgTutorial = nullptr;
    Panel* animatorPnlWeiter = nullptr;
    Panel* animatorTutorialText = nullptr;
    Panel* animatorBtnTutorialDarkArea = nullptr;
    Panel* animatorBtnTutorialBrightArea = nullptr;
    Panel* animatorTutorialIcon = nullptr;
    TextLabel* txtTutorialText = nullptr;
    CanvasGroup* cvBtnTutorialDarkArea = nullptr;
    CanvasGroup* cvBtnTutorialBrightArea = nullptr;
    TextLabel* txtWeiter = nullptr;

private:
    using Operation = void (HelpController::*)();
    void Schedule(const char* name, Operation operation, double delaySeconds);
    void Slide(Enums::ListStates list);

    bool isWeiterClickable = false;
    std::string text = Page1Text;
    std::string weiterText = "Weiter";
    int state = 0;
    bool interruptSliding = false;

    Platform& platform_;
};
