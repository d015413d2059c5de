// The window at the shapes of phones and a tablet: the canvas fills it, and the main screen's lists are
// as high as the layout made them, with the banner bar in the rest, down to the window's foot.
#include "WindowAppFixture.h"
#include "WindowSettling.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

#include <QFont>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ShapeCase {
    std::string name;
    WindowSize window;
    // The canvas height of that shape, and the main content height the layout gives it.
    double canvasHeight;
    double mainHeight;
};

// Fixed above the lists: the menu bar and the list titles, at least a finger (48 dp) high.
double AboveTheLists(const WindowSize& window) {
    return 218 + std::max(147.0, 48 * 1440.0 / window.width);
}

TEST(WindowLayoutTest, TheCanvasFillsTheWindowAndTheListsTakeTheLayoutsHeight) {
    const ShapeCase cases[] = {
        {"9:16", {450, 800}, 2560, 1555},
        {"9:20", {360, 800}, 3200, 2195},
        {"3:4", {600, 800}, 1920, 915},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        WindowAppFixture window(row.window);
        ASSERT_TRUE(window.started);
        auto* quickWindow = window.app->Window();
        EXPECT_EQ(quickWindow->width(), row.window.width);
        EXPECT_EQ(quickWindow->height(), row.window.height);

        QQuickItem* main = nullptr;
        QQuickItem* banner = nullptr;
        ASSERT_TRUE(DriveEventsUntil([&] {
            main = WindowAppFixture::FindItem(*quickWindow->contentItem(), "Main");
            banner = WindowAppFixture::FindItem(*quickWindow->contentItem(), "Main/animatorPnlAds");
            return main != nullptr && banner != nullptr;
        }));
        const double fit = row.window.width / 1440.0;
        const double barTop = (AboveTheLists(row.window) + row.mainHeight) * fit;
        // The list titles are placed once the window has laid its items out.
        DriveEventsUntil([&] { return std::abs(banner->mapToScene({0, 0}).y() - barTop) <= 1; });
        const auto screen = main->mapRectToScene(main->boundingRect());
        EXPECT_NEAR(screen.top(), 0, 1);
        EXPECT_NEAR(screen.left(), 0, 1);
        EXPECT_NEAR(screen.width(), row.window.width, 1);
        EXPECT_NEAR(screen.height(), row.window.height, 1);
        EXPECT_NEAR(screen.height(), row.canvasHeight * fit, 1);

        const auto bar = banner->mapRectToScene(banner->boundingRect());
        EXPECT_NEAR(bar.top(), barTop, 1);
        EXPECT_NEAR(bar.bottom(), row.window.height, 1);
    }
}

// Every page a control leads to, at the shapes of phones and a tablet and with text at 130 %: no
// control or text outside the window, cut off where it cannot scroll, or over another; no text under
// 12 dp, no target under 48 dp, and on a call page the call button the largest, at least 64 dp.
struct PageShape {
    std::string name;
    WindowSize window;
    double fontScale;
};

const PageShape PageShapes[] = {
    {"9:16", {450, 800}, 1},
    {"9:20", {360, 800}, 1},
    {"9:21", {360, 840}, 1},
    {"3:4", {600, 800}, 1},
    {"9:20 at 130 %", {360, 800}, 1.3},
};

// A page: the taps on model buttons (or the back key, "ID=TEXT" typed into a field, "ID=on" or "ID=off" for
// a toggle) that open it from the one before, and its call button if it has one.
struct PageStep {
    std::vector<std::string> taps;
    std::string panel;
    std::string callButton;
};

const std::vector<PageStep> PageWalk = {
    {{}, "Main", ""},
    {{"Main/btnRettung"}, "NotrufeDetails", "NotrufeDetails/btnAnrufen"},
    {{"NotrufeDetails/btnNotrufSms"}, "NotrufSms", ""},
    {{"back", "NotrufeDetails/btnSchliessen", "Main/btnErsteHilfe"},
     "ErsteHilfe",
     "ErsteHilfe/btnRettungAnrufen"},
    {{"back", "Main/btnHinzufuegen"}, "ListeAuswaehlen", ""},
    {{"ListeAuswaehlen/btnWeiter"}, "AngehoerigenHinzufuegen", ""},
    {{"AngehoerigenHinzufuegen/txtName=Mama", "AngehoerigenHinzufuegen/txtTelefonnummer=0664 1234567",
      "AngehoerigenHinzufuegen/btnSpeichern", "Main/transformAngehoerigeContent/Mama"},
     "AngehoerigerDetails",
     "AngehoerigerDetails/btnAnrufen"},
    {{"AngehoerigerDetails/btnSchliessen", "Main/btnSonstige", "Main/transformSonstigeContent/Apotheke"},
     "SonstigeDetails",
     "SonstigeDetails/btnAnrufen"},
    {{"SonstigeDetails/btnBearbeiten"}, "SonstigenBearbeiten", ""},
    {{"SonstigenBearbeiten/btnAbbrechen", "SonstigeDetails/btnSchliessen", "Main/btnProfil"}, "Profil", ""},
    // In English with the card's note: longer captions in less room.
    {{"Profil/togEnglisch=on", "Profil/btnNotfallkarte"}, "Profil", ""},
    {{"Profil/togEnglisch=off"}, "Profil", ""},
    {{"Profil/btnBearbeiten"}, "ProfilBearbeiten", ""},
    {{"ProfilBearbeiten/btnKrankheitHinzufuegen"}, "KrankheitHinzufuegen", ""},
    {{"back", "back", "back", "Main/btnMenu", "Main/btnUeber"}, "Ueber", ""},
    {{"back", "Main/btnMenu", "Main/btnWerkseinstellungen"}, "Werkseinstellungen", ""},
    {{"back", "Main/btnAd"}, "AdDetails", ""},
    {{"AdDetails/btnAlleInserenten"}, "AlleInserenten", ""},
};

// Found at once, without scrolling: the emergency services on the main screen (and every call button).
const std::vector<std::string> MainInView = {"Main/btnEuronotruf", "Main/btnFeuerwehr", "Main/btnPolizei",
                                             "Main/btnRettung", "Main/btnErsteHilfe"};

bool IsAncestor(const QQuickItem* ancestor, const QQuickItem* item) {
    for (auto* up = item->parentItem(); up != nullptr; up = up->parentItem())
        if (up == ancestor)
            return true;
    return false;
}

bool IsShown(const QQuickItem& item) {
    for (const auto* up = &item; up != nullptr; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    return true;
}

// Whether the area's content is higher than the area.
bool Scrolls(const QQuickItem& area) {
    return area.property("contentHeight").toDouble() > area.height() + 1;
}

// What of the item a clipping ancestor lets show, and whether one cut it where no scrolling shows the
// rest: an ancestor that does not scroll, or a scrolling one whose content ends before the item does.
struct Seen {
    QRectF rect;
    bool cutWithoutScrolling = false;
};

bool ScrollsToWhole(const QQuickItem& flickable, const QQuickItem& item) {
    const auto* content = flickable.property("contentItem").value<QQuickItem*>();
    if (content == nullptr)
        return false;
    const auto inContent = item.mapRectToItem(content, item.boundingRect());
    return inContent.top() >= -1 && inContent.bottom() <= flickable.property("contentHeight").toDouble() + 1;
}

Seen SeenOf(const QQuickItem& item) {
    Seen seen{item.mapRectToScene(item.boundingRect())};
    for (auto* up = item.parentItem(); up != nullptr; up = up->parentItem()) {
        if (!up->clip())
            continue;
        const auto clip = up->mapRectToScene(up->boundingRect());
        const auto inside = seen.rect.intersected(clip);
        const bool scrolls = up->inherits("QQuickFlickable") ? ScrollsToWhole(*up, item) : Scrolls(*up);
        if (inside != seen.rect && !inside.isEmpty() && !scrolls)
            seen.cutWithoutScrolling = true;
        seen.rect = inside;
    }
    return seen;
}

struct PageItems {
    std::vector<QQuickItem*> controls;
    std::vector<QQuickItem*> texts;
    std::vector<QQuickItem*> pictures;
    std::vector<QQuickItem*> scrollers;
};

void Collect(QQuickItem& parent, PageItems& items) {
    for (auto* child : parent.childItems()) {
        if (!IsShown(*child))
            continue;
        const bool ofTheModel = child->objectName().contains('/');
        if (ofTheModel && child->width() > 0 && child->height() > 0)
            items.controls.push_back(child);
        // A picture of the model is collected also when the page squeezed it to nothing.
        if (ofTheModel && child->inherits("QQuickImage") && !child->property("picture").toString().isEmpty())
            items.pictures.push_back(child);
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            items.texts.push_back(child);
        if (child->inherits("QQuickFlickable") && child->height() > 0)
            items.scrollers.push_back(child);
        Collect(*child, items);
    }
}

// A scroll indicator drawn for the area, beside it or beside the layout that holds it.
bool ShowsThatItScrolls(const QQuickItem& flickable) {
    for (const auto* holder = flickable.parentItem(); holder; holder = holder->parentItem()) {
        const auto beside = holder->childItems();
        if (std::any_of(beside.begin(), beside.end(), [&](const QQuickItem* item) {
                return item->property("list").value<QQuickItem*>() == &flickable && IsShown(*item);
            }))
            return true;
    }
    return false;
}

// The highest band of the window, from the page's first item down to the window's foot, where nothing
// shows: no control, text or scrolling area.
double LargestEmptyBand(const std::vector<QRectF>& shown, double windowHeight) {
    std::vector<std::pair<double, double>> bands;
    for (const auto& rect : shown)
        if (!rect.isEmpty())
            bands.emplace_back(rect.top(), rect.bottom());
    std::sort(bands.begin(), bands.end());
    double largest = 0;
    double reached = bands.empty() ? windowHeight : bands.front().first;
    for (const auto& [top, bottom] : bands) {
        largest = std::max(largest, top - reached);
        reached = std::max(reached, bottom);
    }
    return std::max(largest, windowHeight - reached);
}

bool IsButton(const QQuickItem& item) {
    return item.metaObject()->indexOfSignal("clicked()") >= 0;
}

void Walk(WindowAppFixture& window, const PageShape& shape) {
    auto& bridge = window.app->Bridge();
    auto* quickWindow = window.app->Window();
    // Device-independent pixels in a canvas unit.
    const double fit = shape.window.width / 1440.0;
    const QRectF windowRect(0, 0, shape.window.width, shape.window.height);
    for (const auto& step : PageWalk) {
        SCOPED_TRACE(step.panel);
        for (const auto& tap : step.taps) {
            if (tap == "back") {
                bridge.back();
                continue;
            }
            // The back key is read in the next frame: the tap waits for the Panel its button is on.
            const auto* panel = dynamic_cast<Panel*>(bridge.GetScreen().Find(tap.substr(0, tap.find('/'))));
            ASSERT_NE(panel, nullptr) << tap;
            ASSERT_TRUE(DriveEventsUntil([&] { return panel->State().starts_with("Shown"); }))
                << tap << " on " << panel->State();
            if (const auto typed = tap.find('='); typed != std::string::npos) {
                auto* widget = bridge.GetScreen().Find(tap.substr(0, typed));
                const auto value = tap.substr(typed + 1);
                if (auto* toggle = dynamic_cast<Toggle*>(widget))
                    toggle->SetIsOn(value == "on");
                else if (auto* field = dynamic_cast<TextInput*>(widget))
                    field->SetText(value);
                else
                    FAIL() << tap << " names no field or toggle";
                continue;
            }
            // As a scenario taps: the model's button, also a menu entry of a menu not drawn open.
            auto* button = dynamic_cast<Button*>(bridge.GetScreen().Find(tap));
            ASSERT_NE(button, nullptr) << tap;
            ASSERT_TRUE(button->Click()) << tap;
            bridge.InputDelivered();
        }
        QQuickItem* page = nullptr;
        // Settled: the page has come in, and the one before has gone.
        ASSERT_TRUE(DriveEventsUntil([&] {
            page =
                WindowAppFixture::FindItem(*quickWindow->contentItem(), QString::fromStdString(step.panel));
            return page != nullptr && page->opacity() == 1 && page->isEnabled() &&
                   !page->childItems().isEmpty() && page->mapToScene({0, 0}).x() == 0 &&
                   FirstUnsettled(*quickWindow) == nullptr;
        }));
        // Laid out: a frame drawn after that, so every pending polish of the page has run.
        bool drawn = false;
        const auto connection =
            QObject::connect(quickWindow, &QQuickWindow::frameSwapped, [&] { drawn = true; });
        quickWindow->update();
        ASSERT_TRUE(DriveEventsUntil([&] { return drawn; }));
        QObject::disconnect(connection);
        PageItems items;
        Collect(*page, items);
        ASSERT_FALSE(items.controls.empty());

        std::vector<std::pair<QQuickItem*, QRectF>> seenControls;
        for (auto* control : items.controls) {
            const auto name = control->objectName().toStdString();
            const auto seen = SeenOf(*control);
            if (seen.rect.isEmpty())
                continue; // scrolled out of view
            EXPECT_FALSE(seen.cutWithoutScrolling) << name << " is cut off";
            EXPECT_TRUE(windowRect.adjusted(-1, -1, 1, 1).contains(seen.rect))
                << name << " leaves the window";
            const auto whole = control->mapRectToScene(control->boundingRect());
            // The window's pixels are device-independent ones.
            if (IsButton(*control) && seen.rect == whole) {
                EXPECT_GE(whole.height(), 48 - 0.5) << name << " is " << whole.height() << " dp high";
            }
            seenControls.emplace_back(control, seen.rect);
        }
        for (std::size_t i = 0; i < seenControls.size(); ++i)
            for (std::size_t j = i + 1; j < seenControls.size(); ++j) {
                const auto& [a, aRect] = seenControls[i];
                const auto& [b, bRect] = seenControls[j];
                if (IsAncestor(a, b) || IsAncestor(b, a))
                    continue;
                const auto both = aRect.intersected(bRect);
                EXPECT_TRUE(both.width() < 1 || both.height() < 1)
                    << a->objectName().toStdString() << " and " << b->objectName().toStdString()
                    << " overlap";
            }
        std::vector<QRectF> shownRects;
        for (const auto& [control, rect] : seenControls)
            shownRects.push_back(rect);
        for (auto* text : items.texts) {
            const auto seen = SeenOf(*text);
            if (seen.rect.isEmpty())
                continue;
            const auto shown = text->property("text").toString().toStdString();
            const auto pixels = text->property("font").value<QFont>().pixelSize();
            EXPECT_GE(pixels * fit, 12 - 0.01) << shown;
            EXPECT_FALSE(text->property("truncated").toBool()) << shown << " is cut";
            EXPECT_FALSE(seen.cutWithoutScrolling) << shown << " is cut off";
            shownRects.push_back(seen.rect);
        }
        // Content that scrolls while the page leaves a finger's height or more empty had room to show.
        bool scrolls = false;
        for (auto* scroller : items.scrollers) {
            if (Scrolls(*scroller)) {
                scrolls = true;
                EXPECT_TRUE(ShowsThatItScrolls(*scroller))
                    << scroller->metaObject()->className() << " scrolls and shows no indicator";
            }
            shownRects.push_back(SeenOf(*scroller).rect);
        }
        if (scrolls) {
            EXPECT_LE(LargestEmptyBand(shownRects, shape.window.height), 48)
                << "dp of the page stay empty while its content scrolls";
        }
        // A picture the model shows is not squeezed away by the content under it.
        for (auto* picture : items.pictures) {
            EXPECT_GE(picture->height() * fit, 48 - 0.5)
                << picture->objectName().toStdString() << " is " << picture->height() * fit << " dp high";
        }
        auto inView = step.panel == "Main" ? MainInView : std::vector<std::string>{};
        if (!step.callButton.empty())
            inView.push_back(step.callButton);
        for (const auto& name : inView) {
            auto* item = WindowAppFixture::FindItem(*page, QString::fromStdString(name));
            ASSERT_NE(item, nullptr) << name;
            EXPECT_GE(SeenOf(*item).rect.height(), item->mapRectToScene(item->boundingRect()).height() - 1)
                << name << " is not whole in view";
        }
        if (!step.callButton.empty()) {
            auto* call = WindowAppFixture::FindItem(*page, QString::fromStdString(step.callButton));
            ASSERT_NE(call, nullptr);
            EXPECT_GE(call->height() * fit, 64) << "the call button";
            for (auto* control : items.controls)
                if (IsButton(*control) && control != call) {
                    EXPECT_LE(control->height(), call->height()) << control->objectName().toStdString();
                }
        }
    }
}

TEST(WindowLayoutTest, EveryPageIsWholeAndReadableAtEveryShapeAndAtLargeText) {
    for (const auto& shape : PageShapes) {
        SCOPED_TRACE(shape.name);
        WindowAppFixture window(shape.window, {}, shape.fontScale);
        ASSERT_TRUE(window.started);
        Walk(window, shape);
    }
}

} // namespace
