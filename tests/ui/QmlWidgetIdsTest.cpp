// Every widget id the QML names exists in the built screen, so a misspelt id fails here even on a page
// no scenario opens; and every screen has its page.
#include "ads/ScreenTable.h"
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

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const auto& row : ScreenTable)
        names.emplace_back(row.panelName);
    return names;
}

// The Panels of Main.qml's table of shared pages, each with its page: `Panel: { page: "File.qml"`.
std::map<std::string, std::string> SharedPages(const QmlFiles& files) {
    std::map<std::string, std::string> pages;
    const auto main = files.find("Main.qml");
    if (main == files.end())
        return pages;
    static const std::regex panelAndPage(R"re((\w+):\s*\{\s*page:\s*"([^"]*)")re");
    for (std::sregex_iterator it(main->second.begin(), main->second.end(), panelAndPage), end; it != end;
         ++it)
        pages[(*it)[1]] = (*it)[2];
    return pages;
}

// The page each screen's Panel shows, as Main.qml picks it: its shared page, else `<Panel>Page.qml`.
std::map<std::string, std::string> PagesOfScreens(const QmlFiles& files,
                                                  const std::vector<std::string>& screens) {
    const auto shared = SharedPages(files);
    std::map<std::string, std::string> pages;
    for (const auto& screen : screens) {
        const auto page = shared.find(screen);
        pages[screen] = page != shared.end() ? page->second : screen + "Page.qml";
    }
    return pages;
}

// The Panels each page is shown on.
std::map<std::string, std::set<std::string>> PanelsOfPages(const QmlFiles& files,
                                                           const std::vector<std::string>& screens) {
    std::map<std::string, std::set<std::string>> panels;
    for (const auto& [screen, page] : PagesOfScreens(files, screens))
        panels[page].insert(screen);
    return panels;
}

// What does not match between the screens and the pages, one line each: a screen whose page is no QML
// file of the app, a shared page of no screen, a page (`*Page.qml`) that no screen shows.
std::string PageMismatches(const QmlFiles& files, const std::vector<std::string>& screens) {
    std::string mismatches;
    for (const auto& [screen, page] : PagesOfScreens(files, screens))
        if (!files.count(page))
            mismatches += screen + ": no page " + page + "\n";
    const std::set<std::string> known(screens.begin(), screens.end());
    for (const auto& [panel, page] : SharedPages(files))
        if (!known.count(panel))
            mismatches += "Main.qml: " + panel + " is no screen\n";
    const auto shown = PanelsOfPages(files, screens);
    static const std::regex pageFile(R"re(\w+Page\.qml)re");
    for (const auto& [file, text] : files)
        if (std::regex_match(file, pageFile) && !shown.count(file))
            mismatches += file + ": no screen shows it\n";
    return mismatches;
}

// The ids that the QML names and the screen lacks, as "File.qml:line: id". A literal of the id form
// ("Main/btnMenu") must be an id, as must a Panel named by `panelId`, `panel` or `id`. A part that the
// QML appends to an id at run time ("/txtName" after a page's Panel, "/Text" after a list entry) must
// complete an id with at least one of the Panels its page is shown on, or, outside the pages, with any id.
std::vector<std::string> UnknownIds(const QmlFiles& files, const Screen& screen) {
    std::set<std::string> ids;
    for (const auto* widget : screen.Widgets())
        ids.insert(widget->Id());
    const auto pagePanels = PanelsOfPages(files, ScreenNames());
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
    ASSERT_FALSE(SharedPages(files).empty());
    std::string unknown;
    for (const auto& each : UnknownIds(files, *screen))
        unknown += each + "\n";
    EXPECT_EQ(unknown, "");
}

TEST_F(QmlWidgetIdsTest, AMisspeltIdIsFoundWhereverTheQmlNamesIt) {
    const std::string main = "SonstigenHinzufuegen: { page: \"EditorPage.qml\" },\n"
                             "AngehoerigenHinzufuegen: {\n    page: \"EditorPage.qml\",\n}\n";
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

// Each screen of the list has its page and each page its screen, so a page left out or a stray one fails
// here, not only when a run opens its Panel.
TEST(QmlPagesTest, EveryScreenHasAPageAndEveryPageAScreen) {
    EXPECT_EQ(PageMismatches(AppQmlFiles(), ScreenNames()), "");
}

TEST(QmlPagesTest, AMissingOrStrayPageIsFound) {
    const std::vector<std::string> screens = {"Main", "KrankheitDetails", "AllergieDetails"};
    const std::string sharedDetails = "KrankheitDetails: { page: \"EntryDetailsPage.qml\" }\n"
                                      "AllergieDetails: { page: \"EntryDetailsPage.qml\" }\n";
    const struct {
        const char* what;
        QmlFiles files;
        std::string mismatches;
    } cases[] = {
        {"each screen its page",
         {{"Main.qml", sharedDetails},
          {"MainPage.qml", ""},
          {"EntryDetailsPage.qml", ""},
          {"PageFrame.qml", ""}},
         ""},
        {"a screen without its own page",
         {{"Main.qml", sharedDetails}, {"EntryDetailsPage.qml", ""}},
         "Main: no page MainPage.qml\n"},
        {"a shared page missing",
         {{"Main.qml", sharedDetails}, {"MainPage.qml", ""}},
         "AllergieDetails: no page EntryDetailsPage.qml\nKrankheitDetails: no page EntryDetailsPage.qml\n"},
        {"a shared page of no screen",
         {{"Main.qml", sharedDetails + "MedikamentDetails: { page: \"EntryDetailsPage.qml\" }"},
          {"MainPage.qml", ""},
          {"EntryDetailsPage.qml", ""}},
         "Main.qml: MedikamentDetails is no screen\n"},
        {"a page no screen shows",
         {{"Main.qml", sharedDetails},
          {"MainPage.qml", ""},
          {"EntryDetailsPage.qml", ""},
          {"UeberPage.qml", ""}},
         "UeberPage.qml: no screen shows it\n"},
    };
    for (const auto& [what, files, mismatches] : cases)
        EXPECT_EQ(PageMismatches(files, screens), mismatches) << what;
}

} // namespace
