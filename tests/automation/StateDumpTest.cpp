/*
 * Builds a small screen, a key-value store and a simulated platform, and checks how StateDump
 * writes them as JSON and how PropertyOf reads a single value of a widget. The fixture sets up one
 * Panel with a label and an image; a test changes state further and then calls Dump, which reads
 * the state at that moment. One test pins the complete text of the dump, one the IDs of entries
 * that were not added under an ID, and one the plain form of single properties.
 */
#include "automation/StateDump.h"

#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/widgets/ListEntry.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

// The order of the members matters: storeFolder needs the clock of platform, and store needs the
// path of storeFolder and the log of platform. Destruction runs in reverse, so screen and its
// widgets go first and platform last.
class StateDumpTest : public testing::Test {
protected:
    StateDumpTest() {
        panel =
            screen.Add(screen.Root(), std::make_unique<Panel>("Demo", PanelAnimators::ShowHide()), "Demo");
        // The trigger stays pending because nothing here advances the Panel, so the dump shows it
        // in "triggers" while "state" is still "Hidden".
        panel->SetTrigger("HideTrigger");
        // The quotes in the text tell the two output forms apart: the dump has to escape them,
        // PropertyOf must not.
        title = screen.Add(*panel, std::make_unique<TextLabel>("Titel", "Notruf \"112\""), "Demo/txtTitel");
        // 40.5 is exact in binary floating point, so the expected text does not depend on
        // rounding.
        title->SetSize({200, 40.5f});
        title->SetPosition({0, -10, 0});
        logo = screen.Add(*panel,
                          std::make_unique<Image>(
                              "Logo", std::make_shared<const Picture>(Picture{"logo.png", 0, 0, {}, {}})),
                          "Demo/imgLogo");
        // An inactive widget stays in the dump and in the children of its Panel, marked by
        // "active": false.
        logo->SetActive(false);
    }

    Json Dump() { return StateDump(DumpSources::Of(screen, store, platform)); }

    SimPlatform platform;
    // Outside the data directory, so its files do not show among the app's files.
    FolderDataDirectory storeFolder{platform.clock};
    SqliteKeyValueStore store{storeFolder.Path() + "/store.sqlite", platform.log};
    Screen screen;
    // These pointers do not own their widgets; the unique_ptr went to screen, so they are valid as
    // long as it keeps them.
    Panel* panel = nullptr;
    TextLabel* title = nullptr;
    Image* logo = nullptr;
};

TEST_F(StateDumpTest, WritesTheWholeStateInOneObject) {
    // Name is stored before Anzahl, yet the dump lists Anzahl first, so the order of the calls
    // does not decide the order in "store".
    store.SetString("Name", "Anna");
    store.SetInt("Anzahl", 2);
    platform.dataDirectory.WriteAtomically("banner.png", "png");
    platform.log.Info("Start");
    platform.urlOpener.OpenUrl("tel:112");
    // The dump keeps the method, the path and the form fields of a request. Host, port and the
    // query "?x=1" are left out, and the value of password is replaced by "***".
    const auto upload = platform.http.Post("http://localhost:8080/kavelinapp/upload.php?x=1",
                                           {{"user", "kavelin"}, {"password", "geheim"}});
    platform.lifecycle.MoveToBackground();
    platform.clock.advance(1.5);

    // The text is compared as a whole, so a new field, another key order or a changed line break
    // in the dump fails here and needs the expected text to follow.
    EXPECT_EQ(Dump().Pretty(), R"({
  "widgets": {
    "Demo": {
      "kind": "Panel",
      "active": true,
      "name": "Demo",
      "children": ["Demo/txtTitel", "Demo/imgLogo"],
      "size": [0, 0],
      "scale": [1, 1, 1],
      "position": [0, 0, 0],
      "state": "Hidden",
      "triggers": ["HideTrigger"]
    },
    "Demo/txtTitel": {
      "kind": "TextLabel",
      "active": true,
      "name": "Titel",
      "children": [],
      "size": [200, 40.5],
      "scale": [1, 1, 1],
      "position": [0, -10, 0],
      "text": "Notruf \"112\"",
      "color": [50, 50, 50, 255]
    },
    "Demo/imgLogo": {
      "kind": "Image",
      "active": false,
      "name": "Logo",
      "children": [],
      "size": [0, 0],
      "scale": [1, 1, 1],
      "position": [0, 0, 0],
      "picture": "logo.png",
      "color": [255, 255, 255, 255]
    }
  },
  "store": {
    "Anzahl": 2,
    "Name": "Anna"
  },
  "files": ["banner.png"],
  "log": [
    ["info", "Start"]
  ],
  "urls": ["tel:112"],
  "requests": [
    [
      "POST",
      "/kavelinapp/upload.php",
      [
        ["user", "kavelin"],
        ["password", "***"]
      ]
    ]
  ],
  "background": 1,
  "quit": false,
  "time": 1.5
})");
}

TEST_F(StateDumpTest, EntriesMadeFromTemplatesAreListedUnderTheirContainer) {
    auto* list = screen.Add(*panel, std::make_unique<Node>("Liste"), "Demo/transformListe");
    // AppendChild attaches the entry without giving it an ID. The dump therefore forms one from
    // the ID of the container and the name of the entry: "Demo/transformListe" and "Tante Erna"
    // become "Demo/transformListe/Tante Erna".
    list->AppendChild(MakeListEntry("Tante Erna"));

    const auto dump = Dump();
    const auto* widgets = dump.Member("widgets");
    // Ends the test here if the member is absent, since the lines below dereference the pointer.
    ASSERT_TRUE(widgets);
    EXPECT_EQ(widgets->Member("Demo/transformListe")->Member("children")->Compact(),
              R"(["Demo/transformListe/Tante Erna"])");
    EXPECT_EQ(widgets->Member("Demo/transformListe/Tante Erna")->Member("kind")->Compact(), R"("Button")");
}

TEST_F(StateDumpTest, PropertyOfGivesTextsAsTheyStandAndOtherValuesAsJson) {
    auto* group = screen.Add(*panel, std::make_unique<CanvasGroup>("Gruppe"), "Demo/canvasGroup");
    group->SetAlpha(0.25f);
    auto* dropDown = screen.Add(*panel, std::make_unique<DropDown>("Region"), "Demo/dropDownRegion");
    dropDown->SetOptions({"Wien", "Tirol"});
    // The value is an index starting at 0: 1 stands for "Tirol", and PropertyOf gives "1", not the
    // name of the option.
    dropDown->SetValue(1);
    auto* toggle = screen.Add(*panel, std::make_unique<Toggle>("Hinweise", true), "Demo/toggleHinweise");
    auto* button = screen.Add(*panel, std::make_unique<Button>("Ok"), "Demo/btnOk");
    button->SetInteractable(false);
    auto* input = screen.Add(*panel, std::make_unique<TextInput>("Name"), "Demo/inputName");
    // A text that reads like a boolean gives the same string as the isOn of the toggle, because
    // texts come without JSON quotes.
    input->SetText("true");

    const struct {
        const Node& widget;
        std::string property;
        // Empty when the widget has no such property, which differs from a property whose value is
        // an empty text.
        std::optional<std::string> value;
    } cases[] = {
        {*title, "text", "Notruf \"112\""},
        {*title, "color", "[50,50,50,255]"},
        {*title, "size", "[200,40.5]"},
        {*title, "kind", "TextLabel"},
        {*panel, "state", "Hidden"},
        {*panel, "triggers", R"(["HideTrigger"])"},
        {*panel, "children",
         R"(["Demo/txtTitel","Demo/imgLogo","Demo/canvasGroup","Demo/dropDownRegion",)"
         R"("Demo/toggleHinweise","Demo/btnOk","Demo/inputName"])"},
        {*logo, "active", "false"},
        {*logo, "picture", "logo.png"},
        {*group, "alpha", "0.25"},
        {*group, "interactable", "true"},
        {*dropDown, "options", R"(["Wien","Tirol"])"},
        {*dropDown, "value", "1"},
        {*toggle, "isOn", "true"},
        {*button, "interactable", "false"},
        {*button, "color", "[255,255,255,255]"},
        {*input, "text", "true"},
        {*input, "color", std::nullopt},
        {*title, "isOn", std::nullopt},
    };
    for (const auto& [widget, property, value] : cases)
        EXPECT_EQ(PropertyOf(widget, property), value) << widget.Id() << " " << property;
}

} // namespace
