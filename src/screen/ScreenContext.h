#pragma once

#include "ads/ScreenNumber.h"
#include "platform/Platform.h"
#include "records/Enums.h"
#include "screen/Pictures.h"
#include "screen/Screen.h"
#include "screen/ScreenBuilder.h"
#include "settings/Settings.h"

#include <functional>
#include <memory>
#include <vector>

class AdController;
class AppController;
class DetailsController;

// What the bindings of the controls need: they outlive the building, so they share this with it.
struct Navigation {
    AdController* adController = nullptr;
    AppController* app = nullptr;
    DetailsController* detailsController = nullptr;

    Panel* PanelOf(ScreenNumber number) const;
    // Hides `from`'s Panel, shows `to`'s and reports `to` to the screen register.
    void Go(ScreenNumber from, ScreenNumber to) const;
    // What a list button does: selects the list and slides it into view.
    void ShowList(Enums::ListStates list) const;
};

// What the builders of the screen's areas share while the screen is built.
struct ScreenContext {
    ScreenContext(Platform& appPlatform, const Settings& appSettings, Screen& builtScreen)
        : platform(appPlatform)
        , settings(appSettings)
        , screen(builtScreen) {}

    PanelBuilder& PanelOf(ScreenNumber number) { return *panels.at(static_cast<std::size_t>(ToInt(number))); }

    template <typename ControllerType, typename... Args> ControllerType* AddController(Args&&... args) {
        return screen.AddController(std::make_unique<ControllerType>(std::forward<Args>(args)...));
    }

    Platform& platform;
    const Settings& settings;
    Screen& screen;
    Pictures pictures;
    // The bindings capture a shared copy of it.
    std::shared_ptr<Navigation> nav = std::make_shared<Navigation>();
    // The Panels by screen number.
    std::vector<std::unique_ptr<PanelBuilder>> panels;
    EntryTemplate* listEntryTemplate = nullptr;
};

inline void OnClick(Button* button, std::function<void()> action) {
    button->OnClick().Add(std::move(action));
}
