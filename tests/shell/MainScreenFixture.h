#pragma once

#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "screen/MainScreen.h"
#include "settings/Settings.h"
#include "storage/StorageController.h"
#include "storage/StoredKeys.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The real main screen on the deterministic device with a fresh store, driven by widget id as a user
// drives it: every input is followed by one frame. The store starts as after an earlier start with the
// terms accepted, and the device is offline; a test changes either before it calls Start.
class MainScreenFixture : public testing::Test {
protected:
    MainScreenFixture() {
        EventController::Reset();
        settings.contentServerBaseUrl = "https://content.test";
        settings.uploadCredentials = {"kavelin", "pw-from-settings"};
        StorageController::Configure(store, platform.dataDirectory, settings);
        store.SetInt(StoredKeys::Nutzungsbedingungen, 1);
        store.SetInt(StoredKeys::IsFirstStart, 0);
        platform.reachability.Set(Reachability::NotReachable);
    }
    ~MainScreenFixture() override {
        screen.reset();
        EventController::Reset();
        StorageController::Reset();
    }

    // Builds the screen and runs its start-up and first frame, as the app does. A second call starts
    // a new screen on the same store.
    void Start() {
        if (screen) {
            screen.reset();
            EventController::Reset();
        }
        screen = BuildMainScreen(view, settings);
        screen->Start();
        Frame();
        screen->AfterFirstFrame();
    }
    void Frame() {
        screen->Tick();
        platform.input.EndFrame();
    }

    // The widget with this id; the test ends when there is none of that kind.
    template <typename WidgetType = Node> WidgetType& Get(std::string_view id) const {
        auto* widget = dynamic_cast<WidgetType*>(screen->Find(id));
        if (!widget) {
            ADD_FAILURE() << "no widget of that kind with the id " << id;
            throw std::runtime_error("missing widget");
        }
        return *widget;
    }

    void Type(std::string_view id, std::string text) {
        Get<TextInput>(id).SetText(std::move(text));
        Frame();
    }
    // True when the tap reached the button's handlers: a dimmed or hidden-away button ignores it.
    bool TryTap(std::string_view id) {
        const bool reached = Get<Button>(id).Click();
        Frame();
        return reached;
    }
    void Tap(std::string_view id) { EXPECT_TRUE(TryTap(id)) << "the tap on " << id << " reached nothing"; }
    void Switch(std::string_view id, bool isOn) {
        Get<Toggle>(id).SetIsOn(isOn);
        Frame();
    }
    void Choose(std::string_view id, int option) {
        Get<DropDown>(id).SetValue(option);
        Frame();
    }
    void PressBack() {
        platform.input.PressBack();
        Frame();
    }

    // The text of a label or an input.
    std::string Text(std::string_view id) const {
        if (const auto* input = dynamic_cast<const TextInput*>(screen->Find(id)))
            return input->Text();
        return Get<TextLabel>(id).Text();
    }
    std::string State(std::string_view id) const { return Get<Panel>(id).State(); }
    std::string PictureName(std::string_view id) const { return Get<Image>(id).PictureName(); }
    bool IsActive(std::string_view id) const { return Get(id).IsActive(); }
    // Whether the button takes taps; its caption must say the same by its colour.
    bool IsEnabled(std::string_view buttonId, std::string_view captionId) const {
        const bool enabled = Get<Button>(buttonId).IsInteractable();
        EXPECT_EQ(Get<TextLabel>(captionId).TextColor(),
                  (Color{50, 50, 50, static_cast<std::uint8_t>(enabled ? 255 : 50)}))
            << captionId;
        return enabled;
    }

    // The screens in front: every Panel of the register that is not hidden, in register order.
    std::vector<std::string> ShownPanels() const {
        std::vector<std::string> shown;
        for (const auto* widget : screen->Root().Children())
            if (const auto* panel = dynamic_cast<const Panel*>(widget); panel && panel->State() != "Hidden")
                shown.push_back(panel->Name());
        return shown;
    }

    // The entries of a list, by their captions and by their object names.
    std::vector<std::string> Labels(std::string_view listId) const {
        std::vector<std::string> labels;
        for (const auto* entry : Get(listId).Children())
            labels.push_back(ListEntryLabel(*entry)->Text());
        return labels;
    }
    std::vector<std::string> ObjectNames(std::string_view listId) const {
        std::vector<std::string> names;
        for (const auto* entry : Get(listId).Children())
            names.push_back(entry->Name());
        return names;
    }
    const PictureRef& EntryPicture(std::string_view listId, std::size_t index) const {
        const auto* entry = Get(listId).ChildAt(index);
        if (!entry) {
            ADD_FAILURE() << listId << " has no entry " << index;
            throw std::runtime_error("missing entry");
        }
        return ListEntryImage(*entry)->GetPicture();
    }

    std::vector<std::string> OpenedUrls() const { return platform.urlOpener.OpenedUrls(); }
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const auto& line : platform.log.Lines())
            lines.push_back(line.text);
        return lines;
    }

    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Platform view = platform.Bind(store);
    Settings settings;
    std::unique_ptr<Screen> screen;
};
