#pragma once

// What a screen reader is given of the window: the app exactly as `kavelin` runs it, offscreen, with
// accessibility on, its tree walked in reading order as a reader steps through it.
#include "WindowAppFixture.h"
#include "platform/qt/QtEventLoop.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// One place the reader stops at, and what it is told there.
struct Stop {
    QAccessible::Role role;
    std::string name;
    bool selected;
    QAccessibleInterface* node;
};

inline bool IsStop(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Heading:
    case QAccessible::StaticText:
    case QAccessible::Graphic:
    case QAccessible::EditableText:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::AlertMessage:
        return true;
    default:
        return false;
    }
}

inline void Walk(QAccessibleInterface& parent, std::vector<Stop>& stops) {
    for (int i = 0; i < parent.childCount(); ++i) {
        QAccessibleInterface* child = parent.child(i);
        if (child == nullptr || child->state().invisible)
            continue;
        const auto name = child->text(QAccessible::Name).toStdString();
        if (IsStop(child->role()) && !name.empty())
            stops.push_back({child->role(), name, static_cast<bool>(child->state().selected), child});
        Walk(*child, stops);
    }
}

inline std::vector<std::string> Names(const std::vector<Stop>& stops) {
    std::vector<std::string> names;
    for (const auto& stop : stops)
        names.push_back(stop.name);
    return names;
}

inline std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names)
        joined += (joined.empty() ? "" : " | ") + name;
    return joined;
}

// Accessibility is on before the window is made, as a reader's platform turns it on.
struct AccessibilityOn {
    AccessibilityOn() { QAccessible::setActive(true); }
    ~AccessibilityOn() { QAccessible::setActive(false); }
};

class ScreenReaderTest : public testing::Test, private AccessibilityOn, public WindowAppFixture {
protected:
    std::vector<Stop> Stops() const {
        std::vector<Stop> stops;
        if (auto* window = QAccessible::queryAccessibleInterface(app->Window()))
            Walk(*window, stops);
        return stops;
    }
    std::size_t CountOf(const std::string& name) const {
        const auto names = Names(Stops());
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    // Waits for the reader to be given `name`, as the page comes and its animations end.
    bool Reads(const std::string& name) const {
        return DriveEventsUntil([&] { return CountOf(name) > 0; });
    }
    bool NoLongerReads(const std::string& name) const {
        return DriveEventsUntil([&] { return CountOf(name) == 0; });
    }
    // What a reader's double tap does: the press action of the stop with that name, or of the list row.
    void Press(const std::string& name, QAccessible::Role role = QAccessible::NoRole) {
        auto* window = QAccessible::queryAccessibleInterface(app->Window());
        ASSERT_NE(window, nullptr);
        QAccessibleInterface* found = FindNamed(*window, name, role);
        ASSERT_NE(found, nullptr) << name << " among " << Joined(Names(Stops()));
        ASSERT_NE(found->actionInterface(), nullptr) << name;
        found->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // From the main screen through the menu's "Kontakt hinzufügen" to the list choice, and on through
    // its "Weiter" to the form of a new Angehöriger.
    void OpenTheListChoice() {
        Press("Menü");
        ASSERT_TRUE(Reads("Kontakt hinzufügen"));
        Press("Kontakt hinzufügen");
        ASSERT_TRUE(Reads("Weiter"));
    }
    void OpenTheAddForm() {
        ASSERT_NO_FATAL_FAILURE(OpenTheListChoice());
        Press("Weiter");
        ASSERT_TRUE(Reads("Name")) << Joined(Names(Stops()));
    }
    // What typing into the text field of that widget does: its text changes and it says it was edited.
    void TypeInto(const char* widgetId, const QString& text) {
        auto* field = FindItem(*app->Window()->contentItem(), widgetId);
        ASSERT_NE(field, nullptr) << widgetId;
        // The text field under its caption: what the user types into.
        QQuickItem* textField = nullptr;
        for (auto* child : field->childItems())
            if (child->metaObject()->indexOfSignal("textEdited()") >= 0)
                textField = child;
        ASSERT_NE(textField, nullptr) << widgetId;
        textField->setProperty("text", text);
        QMetaObject::invokeMethod(textField, "textEdited");
    }
    static QAccessibleInterface* FindNamed(QAccessibleInterface& parent, const std::string& name,
                                           QAccessible::Role role) {
        for (int i = 0; i < parent.childCount(); ++i) {
            QAccessibleInterface* child = parent.child(i);
            if (child == nullptr || child->state().invisible)
                continue;
            const bool isWanted = role == QAccessible::NoRole ? IsStop(child->role()) : child->role() == role;
            if (isWanted && child->text(QAccessible::Name).toStdString() == name)
                return child;
            if (auto* below = FindNamed(*child, name, role))
                return below;
        }
        return nullptr;
    }
};
