/*
 * Builds the widget tree, the bridge and the helpers that the bridge tests share. The constructor
 * adds each widget to the screen under an explicit id and keeps a plain pointer to it, and the
 * helpers find nodes or proxies by those ids. The screen owns the widgets, so such a pointer is
 * valid only until its widget or the screen is destroyed.
 */
#pragma once

#include "platform/qt/bridge/WidgetBridge.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

#include <QCoreApplication>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A Panel with one widget of every kind and a list of entries inside a canvas group, and the bridge on it.
class SmallScreenTest : public testing::Test {
protected:
    SmallScreenTest() {
        auto& root = screen->Root();
        panel = screen->Add(root, std::make_unique<Panel>("Liste", PanelAnimators::ShowHide()), "Liste");
        title = screen->Add(*panel, std::make_unique<TextLabel>("txtTitel", "Angehörige"), "Liste/txtTitel");
        button = screen->Add(*panel, std::make_unique<Button>("btnHinzufuegen"), "Liste/btnHinzufuegen");
        input = screen->Add(*panel, std::make_unique<TextInput>("txtName"), "Liste/txtName");
        dropDown =
            screen->Add(*panel, std::make_unique<DropDown>("dropDownVorlage"), "Liste/dropDownVorlage");
        // The options come first, because a selection is kept within the options there are.
        dropDown->SetOptions({"Keine Vorlage", "Apotheke"});
        dropDown->SetValue(1);
        toggle =
            screen->Add(*panel, std::make_unique<Toggle>("togBtnSonstige", true), "Liste/togBtnSonstige");
        image = screen->Add(*panel, std::make_unique<Image>("imgIcon", MakePicture("apotheke_icon")),
                            "Liste/imgIcon");
        group = screen->Add(*panel, std::make_unique<CanvasGroup>("cvInhalt"), "Liste/cvInhalt");
        group->SetAlpha(0.5f);
        // The node sits inside the canvas group, yet its id leaves the group out: the id is the
        // one given here, not the path through the parents.
        content = screen->Add(*group, std::make_unique<Node>("transformContent"), "Liste/transformContent");
        content->SetSize({1440, 300});
        content->SetPosition({0, -20, 0});
        AppendEntry("Mama");
        AppendEntry("Papa");
    }

    static PictureRef MakePicture(std::string name) {
        // Zero size and no bytes: a picture known by its name only.
        return std::make_shared<const Picture>(Picture{std::move(name), 0, 0, {}, {}});
    }
    // A picture with pixels, as decoded from a file or drawn in code.
    static PictureRef MakePicture(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
        return std::make_shared<const Picture>(Picture{std::move(name), width, height, std::move(rgba), {}});
    }
    // As the list controllers do it: appended from the template, then named and labelled.
    Button* AppendEntry(const std::string& name) {
        auto* entry = content->AppendChild(entryTemplate.Instantiate());
        // The entry's id follows its name, so after this it is found as "Liste/transformContent/"
        // plus the name.
        entry->SetName(name);
        ListEntryLabel(*entry)->SetText(name);
        return entry;
    }
    Node* Entry(const std::string& name) const { return screen->Find("Liste/transformContent/" + name); }
    // The id must belong to an existing node, since a failed expectation does not stop the
    // function.
    NodeProxy& Proxy(const char* id) {
        auto* proxy = bridge.node(id);
        EXPECT_NE(proxy, nullptr) << id;
        return *proxy;
    }
    // Delivers the queued signals, then deletes what was released.
    static void DeliverPostedEvents() {
        // Two passes, because the plain one leaves deferred deletions waiting when no event loop
        // runs. Signals must come first, while their senders still exist.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EntryTemplate entryTemplate;
    // Held by pointer so that a test can destroy it early.
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();
    Panel* panel = nullptr;
    TextLabel* title = nullptr;
    Button* button = nullptr;
    TextInput* input = nullptr;
    DropDown* dropDown = nullptr;
    Toggle* toggle = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    Node* content = nullptr;
    // Declared after the screen it refers to, and so normally destroyed before it.
    WidgetBridge bridge{*screen};
};
