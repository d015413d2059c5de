// Every widget id the QML names exists in the built screen, so a misspelt id fails here even on a page
// no scenario opens.
#include "events/EventController.h"
#include "platform/sim/SimPlatform.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "screen/MainScreen.h"
#include "storage/StorageController.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// File name → text.
using QmlFiles = std::map<std::string, std::string>;

QmlFiles AppQmlFiles() {
    QmlFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(KAVELIN_UI_SOURCE_DIR)) {
        if (entry.path().extension() != ".qml")
            continue;
        std::ifstream file(entry.path());
        std::ostringstream text;
        text << file.rdbuf();
        files[entry.path().filename().string()] = text.str();
    }
    return files;
}

// The Panels each page is shown on: the `panelId` of every ModelPanel of Main.qml that loads it.
std::map<std::string, std::set<std::string>> PanelsOfPages(const QmlFiles& files) {
    std::map<std::string, std::set<std::string>> panels;
    const auto main = files.find("Main.qml");
    if (main == files.end())
        return panels;
    static const std::regex panelAndPage(R"re(panelId:\s*"(\w+)"\s*[;\n]\s*page:\s*"(\w+\.qml)")re");
    for (std::sregex_iterator it(main->second.begin(), main->second.end(), panelAndPage), end; it != end;
         ++it)
        panels[(*it)[2]].insert((*it)[1]);
    return panels;
}

// The ids that the QML names and the screen lacks, as "File.qml:line: id". A literal of the id form
// ("Main/btnMenu") must be an id, as must a Panel named by `panelId`, `panel` or `id`. A part that the
// QML appends to an id at run time ("/txtName" after a page's Panel, "/Text" after a list entry) must
// complete an id with at least one of the Panels its page is shown on, or, outside the pages, with any id.
std::vector<std::string> UnknownIds(const QmlFiles& files, const Screen& screen) {
    std::set<std::string> ids;
    for (const auto* widget : screen.Widgets())
        ids.insert(widget->Id());
    const auto pagePanels = PanelsOfPages(files);
    static const std::regex literal(R"re("([^"\\]*)")re");
    static const std::regex wholeId(R"re([A-Za-z]\w*(/\w+)+)re");
    static const std::regex appendedPart(R"re((/\w+)+)re");
    static const std::regex namedPanel(R"re(\b(panelId|panel|id)\s*:\s*"([^"]*)")re");

    const auto completes = [&](const std::string& part, const std::string& file) {
        if (const auto panels = pagePanels.find(file); panels != pagePanels.end()) {
            for (const auto& panel : panels->second)
                if (ids.count(panel + part))
                    return true;
            return false;
        }
        for (const auto& id : ids)
            if (id.size() > part.size() && id.compare(id.size() - part.size(), part.size(), part) == 0 &&
                ids.count(id.substr(0, id.size() - part.size())))
                return true;
        return false;
    };

    std::vector<std::string> unknown;
    for (const auto& [file, text] : files) {
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const auto report = [&](const std::string& what) {
                unknown.push_back(file + ":" + std::to_string(number) + ": " + what);
            };
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const std::string value = (*it)[1];
                if (std::regex_match(value, wholeId) && !ids.count(value))
                    report(value);
                else if (std::regex_match(value, appendedPart) && !completes(value, file))
                    report(value);
            }
            for (std::sregex_iterator it(line.begin(), line.end(), namedPanel), end; it != end; ++it)
                if (!ids.count((*it)[2]))
                    report((*it)[2]);
        }
    }
    return unknown;
}

class QmlWidgetIdsTest : public testing::Test {
protected:
    QmlWidgetIdsTest() {
        EventController::Reset();
        StorageController::Configure(store, platform.dataDirectory, settings);
        screen = BuildMainScreen(view, settings);
    }
    ~QmlWidgetIdsTest() override {
        screen.reset();
        EventController::Reset();
        StorageController::Reset();
    }

    SimPlatform platform;
    SqliteKeyValueStore store{platform.dataDirectory.Path() + "/store.sqlite", platform.log};
    Settings settings;
    Platform view = platform.Bind(store);
    std::unique_ptr<Screen> screen;
};

TEST_F(QmlWidgetIdsTest, EveryIdTheAppsQmlNamesExists) {
    const auto files = AppQmlFiles();
    ASSERT_TRUE(files.count("Main.qml"));
    ASSERT_FALSE(PanelsOfPages(files).empty());
    std::string unknown;
    for (const auto& each : UnknownIds(files, *screen))
        unknown += each + "\n";
    EXPECT_EQ(unknown, "");
}

TEST_F(QmlWidgetIdsTest, AMisspeltIdIsFoundWhereverTheQmlNamesIt) {
    const std::string main =
        "ModelPanel { panelId: \"SonstigenHinzufuegen\"; page: \"EditorPage.qml\" }\n"
        "ModelPanel { panelId: \"AngehoerigenHinzufuegen\"; page: \"EditorPage.qml\" }\n";
    const struct {
        const char* what;
        QmlFiles files;
        std::vector<std::string> unknown;
    } cases[] = {
        {"whole ids",
         {{"A.qml", "ModelLabel { widgetId: \"Main/txtKeineAngehoerigen\" }\n"
                    "ModelLabel { widgetId: \"Main/txtKeineAngehorigen\" }"}},
         {"A.qml:2: Main/txtKeineAngehorigen"}},
        {"ids in a list",
         {{"A.qml", "model: [\"Main/btnFeuerwehr\", \"Main/btnFeuerwer\"]"}},
         {"A.qml:1: Main/btnFeuerwer"}},
        {"Panels by name",
         {{"A.qml", "ModelPanel { panelId: \"Profil\" }\nModelPanel { panelId: \"Proffil\" }"}},
         {"A.qml:2: Proffil"}},
        {"a part on a page's Panels",
         {{"Main.qml", main},
          {"EditorPage.qml",
           "widgetId: page.panel + \"/txtWebseite\"\nwidgetId: page.panel + \"/txtWebsite\""}},
         {"EditorPage.qml:2: /txtWebsite"}},
        {"a part on any id",
         {{"Entry.qml", "Bridge.node(widgetId + \"/Text\")\nBridge.node(widgetId + \"/Txt\")"}},
         {"Entry.qml:2: /Txt"}},
        {"captions and paths are no ids",
         {{"A.qml", "text: \"Angehörige\"\nsource: \"pictures/\" + name\nurl: \"image://picture/1\""}},
         {}},
    };
    for (const auto& [what, files, unknown] : cases)
        EXPECT_EQ(UnknownIds(files, *screen), unknown) << what;
}

} // namespace
