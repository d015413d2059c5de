/*
 * Checks the Qt proxies that a bridge hands out for the nodes of a small widget tree. Data goes
 * both ways: the tests change widgets and read the proxies' properties and signals, then call the
 * proxies and look at the widgets. The remaining tests destroy, rename or outlive nodes to pin
 * down how long a proxy lives and which id finds it. Ordinary changes signal while the setter
 * runs, but the signals of a destroyed node and the deletion of its proxy wait for posted events,
 * which a test has to deliver itself.
 */
#include "PropertySignals.h"
#include "SmallScreenFixture.h"
#include "platform/qt/bridge/ChildrenModel.h"

#include <QColor>
#include <QDebug>
#include <QPointer>
#include <QSizeF>
#include <QVector3D>
#include <functional>

namespace {

using NodeProxyTest = SmallScreenTest;
using Signalled = std::map<std::string, int>;

// QDebug writes into the string and is a temporary, so it has flushed and gone by the end of its
// statement and the text is complete when it is returned.
std::string Describe(const QVariant& value) {
    QString text;
    QDebug(&text) << value;
    return text.toStdString();
}

TEST_F(NodeProxyTest, PropertiesReadWhatTheModelHolds) {
    struct Case {
        const char* id;
        const char* property;
        QVariant expected;
    };
    // The expected values repeat what the fixture's constructor sets, so a change there has to be
    // made here too. The alpha of 0.5 is exact in float and double alike and needs no tolerance.
    const Case cases[] = {
        {"Liste", "kind", "Panel"},
        {"Liste", "state", "Hidden"},
        {"Liste", "triggers", QStringList{}},
        {"Liste", "valid", true},
        {"Liste/txtTitel", "text", QString("Angehörige")},
        {"Liste/txtTitel", "color", QColor(50, 50, 50, 255)},
        {"Liste/btnHinzufuegen", "interactable", true},
        {"Liste/btnHinzufuegen", "color", QColor(255, 255, 255, 255)},
        {"Liste/txtName", "text", ""},
        {"Liste/dropDownVorlage", "options", QStringList{"Keine Vorlage", "Apotheke"}},
        {"Liste/dropDownVorlage", "value", 1},
        {"Liste/togBtnSonstige", "isOn", true},
        {"Liste/imgIcon", "picture", "apotheke_icon"},
        {"Liste/cvInhalt", "alpha", 0.5},
        {"Liste/transformContent", "kind", "Node"},
        {"Liste/transformContent", "name", "transformContent"},
        {"Liste/transformContent", "active", true},
        {"Liste/transformContent", "size", QSizeF(1440, 300)},
        {"Liste/transformContent", "position", QVector3D(0, -20, 0)},
        {"Liste/transformContent", "scale", QVector3D(1, 1, 1)},
        {"Liste/transformContent/Papa", "id", "Liste/transformContent/Papa"},
        {"Liste/transformContent/Papa/Text", "text", "Papa"},
    };
    for (const auto& each : cases) {
        // The lookup goes by name through Qt's meta-object. An unknown name gives an invalid
        // QVariant, so a renamed property shows up as a mismatch.
        const auto value = Proxy(each.id).property(each.property);
        EXPECT_EQ(value, each.expected) << each.id << " " << each.property << " reads " << Describe(value);
    }
}

TEST_F(NodeProxyTest, AChangeSignalsExactlyThePropertiesItChangedOnce) {
    struct Case {
        const char* id;
        std::function<void()> change;
        Signalled expected;
    };
    // The rows run in order on one tree, and many depend on what earlier rows left behind. The
    // rename of "Papa" makes its old id unknown, so a later row could not use that id.
    const Case cases[] = {
        {"Liste/txtTitel", [&] { title->SetText("Sonstige"); }, {{"text", 1}}},
        {"Liste/txtTitel",
         [&] {
             // Only the alpha differs from the fixture's colour, 50 instead of 255, and that is
             // enough for a signal.
             title->SetColor({50, 50, 50, 50});
         },
         {{"color", 1}}},
        {"Liste/btnHinzufuegen", [&] { button->SetInteractable(false); }, {{"interactable", 1}}},
        {"Liste/btnHinzufuegen",
         [&] {
             button->SetImageColor({0, 0, 0, 255});
         },
         {{"color", 1}}},
        {"Liste/txtName", [&] { input->SetText("Mama"); }, {{"text", 1}}},
        {"Liste/transformContent", [&] { content->SetActive(false); }, {{"active", 1}}},
        {"Liste/transformContent",
         [&] {
             content->SetSize({1440, 600});
         },
         {{"size", 1}}},
        {"Liste/transformContent",
         [&] {
             content->SetPosition({0, -40, 0});
         },
         {{"position", 1}}},
        {"Liste/transformContent",
         [&] {
             content->SetScale({2, 2, 1});
         },
         {{"scale", 1}}},
        {"Liste", [&] { panel->SetTrigger("ShowTrigger"); }, {{"state", 1}, {"shown", 1}}},
        // No transition from "Shown" takes it: the trigger stays latched.
        {"Liste", [&] { panel->SetTrigger("ShowFastTrigger"); }, {{"triggers", 1}}},
        // Notified, but the same trigger is latched already.
        {"Liste", [&] { panel->SetTrigger("ShowFastTrigger"); }, {}},
        // Hidden, then at once shown fast by the latched trigger: still shown, no longer animated.
        {"Liste",
         [&] { panel->SetTrigger("HideTrigger"); },
         {{"state", 1}, {"animated", 1}, {"triggers", 1}}},
        {"Liste/imgIcon", [&] { image->SetPicture(MakePicture("bergrettung_icon")); }, {{"picture", 1}}},
        // Another picture of the same name looks the same.
        {"Liste/imgIcon", [&] { image->SetPicture(MakePicture("bergrettung_icon")); }, {}},
        {"Liste/imgIcon",
         [&] {
             // One pixel of four RGBA bytes. The pictures before it were 0 by 0 without bytes, so
             // the source changes along with the name.
             image->SetPicture(MakePicture("Kavelin", 1, 1, {200, 16, 46, 255}));
         },
         {{"picture", 1}, {"pictureSource", 1}}},
        // Unless it has pixels: they may differ.
        {"Liste/imgIcon",
         [&] {
             // The name stays "Kavelin", so "picture" is silent, while the new bytes make
             // "pictureSource" signal.
             image->SetPicture(MakePicture("Kavelin", 1, 1, {255, 255, 255, 255}));
         },
         {{"pictureSource", 1}}},
        {"Liste/imgIcon",
         [&] {
             image->SetColor({0, 0, 0, 128});
         },
         {{"color", 1}}},
        {"Liste/imgIcon",
         [&] { image->SetPicture(MakePicture("apotheke_icon")); },
         {{"picture", 1}, {"pictureSource", 1}}},
        // The selection is kept inside the fewer options.
        {"Liste/dropDownVorlage",
         [&] { dropDown->SetOptions({"Keine Vorlage"}); },
         {{"options", 1}, {"value", 1}}},
        {"Liste/dropDownVorlage",
         [&] {
             // Growing the list again leaves the selection at 0, where the single option had
             // forced it. That is why setting the value to 1 in the next row counts as a change.
             dropDown->SetOptions({"Keine Vorlage", "Apotheke"});
         },
         {{"options", 1}}},
        {"Liste/dropDownVorlage", [&] { dropDown->SetValue(1); }, {{"value", 1}}},
        {"Liste/togBtnSonstige", [&] { toggle->SetIsOn(false); }, {{"isOn", 1}}},
        {"Liste/cvInhalt", [&] { group->SetAlpha(0); }, {{"alpha", 1}}},
        {"Liste/cvInhalt", [&] { group->SetInteractable(false); }, {{"interactable", 1}}},
        {"Liste/transformContent/Papa", [&] { Entry("Papa")->SetName("Vater"); }, {{"id", 1}, {"name", 1}}},
    };
    for (const auto& each : cases) {
        // The spies must be connected before the change runs. A fresh set for each row keeps the
        // counts of earlier rows out.
        const PropertySignals signalled(Proxy(each.id));
        each.change();
        // No events are delivered first, so only signals sent during the change count. Comparing
        // whole maps makes an unexpected or repeated signal fail just like a missing one.
        EXPECT_EQ(signalled.Fired(), each.expected) << each.id;
    }
}

TEST_F(NodeProxyTest, APanelsStateReadsAsWhatTheWindowDrawsOfIt) {
    auto& root = screen->Root();
    // The two extra Panels bring the animators that the fixture's Panel lacks, one for selecting
    // and one for sliding between lists.
    auto* listTitle =
        screen->Add(root, std::make_unique<Panel>("animatorTitel", PanelAnimators::SelectUnselect()),
                    "Liste/animatorTitel");
    auto* slide = screen->Add(root, std::make_unique<Panel>("animatorSlide", PanelAnimators::ListSlide()),
                              "Liste/animatorSlide");
    struct Case {
        Panel* panel;
        const char* trigger;
        bool shown;
        bool animated;
        bool selected;
        int listInView;
    };
    // Rows for the same Panel build on each other: "UnselectTrigger" only shows something because
    // the row before it selected the title.
    const Case cases[] = {
        {panel, "ShowTrigger", true, true, false, 0},
        {panel, "HideTrigger", false, true, false, 0},
        {panel, "ShowFastTrigger", true, false, false, 0},
        // Hiding a Panel shown fast animates again.
        {panel, "HideTrigger", false, true, false, 0},
        {listTitle, "SelectTrigger", false, true, true, 0},
        {listTitle, "UnselectTrigger", false, true, false, 0},
        {slide, "BtnSonstigeClickedTrigger", false, true, false, 2},
        {slide, "BtnAngehoerigeClickedTrigger", false, true, false, 1},
        {slide, "BtnNotrufeClickedTrigger", false, true, false, 0},
    };
    for (const auto& each : cases) {
        each.panel->SetTrigger(each.trigger);
        // Here the proxy is found from the node itself, not from its id. The state is read
        // directly after the trigger, without any clock or event loop running.
        const auto& proxy = *bridge.ProxyFor(*each.panel);
        const auto what = each.panel->Id() + " after " + each.trigger;
        EXPECT_EQ(proxy.shown(), each.shown) << what;
        EXPECT_EQ(proxy.animated(), each.animated) << what;
        EXPECT_EQ(proxy.selected(), each.selected) << what;
        EXPECT_EQ(proxy.listInView(), each.listInView) << what;
    }
}

TEST_F(NodeProxyTest, InputsReachTheModelAndThenTheRunner) {
    int inputs = 0;
    // Counts the bridge's notifications separately from the widgets' own callbacks, so the test
    // can tell whether both were reached.
    bridge.SetOnInput([&] { ++inputs; });
    int presses = 0;
    button->OnClick().Add([&] { ++presses; });
    std::vector<std::string> typed;
    input->OnValueChanged().Add([&](const std::string& text) { typed.push_back(text); });

    EXPECT_TRUE(Proxy("Liste/btnHinzufuegen").click());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(inputs, 1);
    button->SetInteractable(false);
    // The return value tells whether the press reached the button; a disabled one answers false
    // and its callback stays silent.
    EXPECT_FALSE(Proxy("Liste/btnHinzufuegen").click());
    EXPECT_EQ(presses, 1);

    Proxy("Liste/txtName").setText("Müller");
    // One callback with the umlaut intact: the text survives the way through QString and back to
    // UTF-8.
    EXPECT_EQ(typed, std::vector<std::string>{"Müller"});
    Proxy("Liste/togBtnSonstige").setIsOn(false);
    EXPECT_FALSE(toggle->IsOn());
    Proxy("Liste/dropDownVorlage").setValue(0);
    EXPECT_EQ(dropDown->Value(), 0);
    // The first click made it 1, and four more proxy calls bring it to 5. That adds up when the
    // click refused by the disabled button is counted as well.
    EXPECT_EQ(inputs, 5);

    // Only the kinds a user can operate take input.
    EXPECT_FALSE(Proxy("Liste/txtTitel").click());
    // Calls that do not fit the widget's kind are ignored without an error: the label keeps its
    // text and the count stays at 5.
    Proxy("Liste/txtTitel").setText("Sonstige");
    Proxy("Liste/btnHinzufuegen").setIsOn(true);
    EXPECT_EQ(title->Text(), "Angehörige");
    EXPECT_EQ(inputs, 5);
}

TEST_F(NodeProxyTest, ADestroyedEntryLeavesAnInvalidProxyThatSignalsOnceAndGoes) {
    // Both proxies are fetched while their nodes exist, the entry's and that of the label below
    // it, because destroying the entry takes its whole subtree along.
    auto* entry = &Proxy("Liste/transformContent/Mama");
    auto* label = &Proxy("Liste/transformContent/Mama/Text");
    const PropertySignals signalled(*entry);
    const QPointer<NodeProxy> released(entry);
    int inputs = 0;
    bridge.SetOnInput([&] { ++inputs; });

    content->DestroyChild(Entry("Mama"));

    // Between the destruction and the delivery of events the proxies are still alive and may be
    // called. They answer with empty values, and even the children model is there, with no rows.
    for (auto* proxy : {entry, label}) {
        EXPECT_FALSE(proxy->valid());
        EXPECT_EQ(proxy->id(), "");
        EXPECT_EQ(proxy->kind(), "");
        EXPECT_EQ(proxy->text(), "");
        EXPECT_EQ(proxy->childrenModel()->rowCount(), 0);
    }
    EXPECT_FALSE(entry->click());
    entry->setText("Mama");
    EXPECT_EQ(inputs, 0);
    EXPECT_EQ(bridge.node("Liste/transformContent/Mama"), nullptr);
    // The signals wait for the event loop, so no binding reads the tree while it deletes.
    EXPECT_EQ(signalled.Fired(), Signalled{});

    DeliverPostedEvents();
    // The proxy is already deleted here, but the counts live in the spies, so reading them is
    // fine. Properties missing from the map, such as "text", must not have signalled.
    EXPECT_EQ(signalled.Fired(), (Signalled{{"valid", 1},
                                            {"id", 1},
                                            {"kind", 1},
                                            {"name", 1},
                                            {"active", 1},
                                            {"scale", 1},
                                            {"interactable", 1},
                                            {"color", 1}}));
    EXPECT_TRUE(released.isNull());
}

TEST_F(NodeProxyTest, UnknownIdsGiveNullAndEveryIdItsOneProxy) {
    // Lookup takes the exact id only: neither the empty id, nor a missing child, nor a path with a
    // parent put in front finds anything.
    for (const char* unknown : {"", "Liste/nope", "Liste/transformContent/Oma", "Canvas/Liste"})
        EXPECT_EQ(bridge.node(unknown), nullptr) << unknown;
    EXPECT_EQ(bridge.node("Liste/txtTitel"), bridge.node("Liste/txtTitel"));
    EXPECT_NE(bridge.node("Liste/txtTitel"), bridge.node("Liste/txtName"));

    auto* papa = bridge.node("Liste/transformContent/Papa");
    Entry("Papa")->SetName("Vater");
    EXPECT_EQ(bridge.node("Liste/transformContent/Papa"), nullptr);
    // The same pointer under the new id: a rename moves the proxy instead of replacing it, so
    // whoever holds it can keep it.
    EXPECT_EQ(bridge.node("Liste/transformContent/Vater"), papa);
}

TEST_F(NodeProxyTest, TheScreenMayGoBeforeTheBridge) {
    std::vector<QPointer<NodeProxy>> proxies;
    for (const char* id : {"Liste", "Liste/transformContent", "Liste/transformContent/Mama/Text"})
        proxies.emplace_back(&Proxy(id));
    Proxy("Liste/transformContent").childrenModel();

    // Reverses the fixture's usual order, in which the bridge goes first. From here on the
    // fixture's widget pointers dangle, and the bridge has to get through its own destruction
    // without the screen.
    screen.reset();
    DeliverPostedEvents();

    for (const auto& proxy : proxies)
        EXPECT_TRUE(proxy.isNull());
}

} // namespace
