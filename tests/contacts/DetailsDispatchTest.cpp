/*
 * Checks how a pressed list entry leads to the details of its record, first at the dispatcher
 * alone and then on the real screen. For the dispatcher, hand-made entries go into ShowDetails,
 * and a recorder subscribed to the three details events notes which one fired and for which name.
 * The screen tests tap the Notruf buttons of the main screen and follow the record through its
 * name, picture and call address.
 */
#include "ContactScreenFixture.h"
#include "contacts/DetailsController.h"

namespace {

// Only the name is filled in. Each call makes a new object, so two pictures of the same name still
// differ when their references are compared.
PictureRef MakePicture(std::string name) {
    return std::make_shared<const Picture>(Picture{std::move(name), 0, 0, {}, {}});
}

// Which details event a press fired, and for which record.
struct FiredDetails {
    // One text per event, the list followed by the record's name, such as "Notrufe Polizei 133". A
    // wrong list, a wrong record and a second event therefore all show up in one comparison.
    std::vector<std::string> events;

    void Notruf(const NotrufKontakt& notruf) { events.push_back("Notrufe " + notruf.Name); }
    void Angehoeriger(const AngehoerigerKontakt& angehoeriger) {
        events.push_back("Angehoerige " + angehoeriger.Name);
    }
    void Sonstiger(const SonstigerKontakt& sonstiger) { events.push_back("Sonstige " + sonstiger.Name); }
};

// The dispatch alone, without a screen: it is fed entries whose picture, object name and caption
// disagree, which no list of the screen makes, to show which of the three it goes by.
class DetailsDispatchTest : public MainScreenFixture {
protected:
    // The handlers keep the address of the member fired. The members are constructed before this
    // body runs, so the recorder exists by the time it is subscribed.
    DetailsDispatchTest() {
        EventController::ShowNotrufeDetails.Subscribe(
            ShowNotrufeDetailsEventHandler(&fired, &FiredDetails::Notruf));
        EventController::ShowAngehehoerigeDetails.Subscribe(
            ShowAngehoerigeDetailsEventHandler(&fired, &FiredDetails::Angehoeriger));
        EventController::ShowSonstigeDetails.Subscribe(
            ShowSonstigeDetailsEventHandler(&fired, &FiredDetails::Sonstiger));
    }

    // Sets object name, label and picture independently of each other. The picture may be null,
    // which stands for an entry without one.
    static std::unique_ptr<Button> MakeEntry(const std::string& objectName, const std::string& label,
                                             PictureRef picture) {
        auto entry = MakeListEntry(objectName);
        ListEntryLabel(*entry)->SetText(label);
        ListEntryImage(*entry)->SetPicture(std::move(picture));
        return entry;
    }

    FiredDetails fired;
    DetailsController detailsController;
};

// The picture name picks Notrufe, Sonstige or Angehörige; the label or the object name then picks
// the record. With polizei_icon and the label "Euronotruf 112" the Euronotruf fires, as the
// picture settles only the list. A record that is not found fires nothing: the label "Feuerwehr"
// lacks the number of "Feuerwehr 122".
TEST_F(DetailsDispatchTest, ThePictureNameDecidesTheListAndTheListDecidesHowTheRecordIsFound) {
    const AngehoerigerKontakt mama("Mama", "0664 1234567");
    ASSERT_TRUE(StorageController::Save(&mama));
    StorageController::CreateAndSaveSonstige();
    struct Row {
        std::string pictureName;
        std::string objectName;
        std::string label;
        std::vector<std::string> fired;
    };
    const std::vector<Row> rows = {
        // Notrufe by the label; the object name is not looked at.
        {"euronotruf_icon", "Mama", "Polizei 133", {"Notrufe Polizei 133"}},
        {"rettung_icon", "", "Rettung 144", {"Notrufe Rettung 144"}},
        {"polizei_icon", "", "Euronotruf 112", {"Notrufe Euronotruf 112"}},
        {"feuerwehr_icon", "", "Feuerwehr", {}},
        // Sonstige by the object name, whatever the label shows.
        {"apotheke_icon", "Apotheke", "Mama", {"Sonstige Apotheke"}},
        {"aerztenotdienst_icon", "Ärztenotdienst", "", {"Sonstige Ärztenotdienst"}},
        {"bergrettung_icon", "Bergrettung", "", {"Sonstige Bergrettung"}},
        {"default_icon", "Gasnotruf", "", {"Sonstige Gasnotruf"}},
        {"gasnotruf_icon", "Rat auf Draht", "", {"Sonstige Rat auf Draht"}},
        {"pannendienst_icon", "ÖAMTC", "", {"Sonstige ÖAMTC"}},
        {"vergiftungszentrale_icon", "Vergiftungszentrale", "", {"Sonstige Vergiftungszentrale"}},
        {"rataufdraht_icon", "ARBÖ", "", {"Sonstige ARBÖ"}},
        {"default_icon", "Mama", "", {}},
        {"erstehilfe_icon", "Mama", "Erste Hilfe", {}},
        // Any other picture, also one that differs only in case, is an Angehöriger.
        {"angehoeriger_icon", "Mama", "", {"Angehoerige Mama"}},
        {"Feuerwehr_icon", "Mama", "Feuerwehr 122", {"Angehoerige Mama"}},
        {"", "Mama", "", {"Angehoerige Mama"}},
        {"angehoeriger_icon", "mama", "Mama", {}},
    };
    for (const auto& row : rows) {
        // The recorder is shared by all rows, so events of the row before would otherwise count
        // for this one.
        fired.events.clear();
        // An empty picture name becomes a null picture, and the row expects such an entry to be
        // treated as an Angehöriger.
        const auto entry = MakeEntry(row.objectName, row.label,
                                     row.pictureName.empty() ? nullptr : MakePicture(row.pictureName));
        detailsController.ShowDetails(*entry);
        EXPECT_EQ(fired.events, row.fired) << row.pictureName << " " << row.objectName;
    }
}

// Notrufe are found although nothing was saved, so they do not depend on the store. The other two
// entries find no record and must stay silent, which leaves one event in the recorder.
TEST_F(DetailsDispatchTest, WithoutStoredListsOnlyNotrufeEntriesFire) {
    const auto feuerwehr = MakeEntry("", "Feuerwehr 122", MakePicture("feuerwehr_icon"));
    detailsController.ShowDetails(*feuerwehr);
    for (const auto& pictureName : {"apotheke_icon", "angehoeriger_icon"}) {
        const auto entry = MakeEntry("Apotheke", "Apotheke", MakePicture(pictureName));
        detailsController.ShowDetails(*entry);
    }
    EXPECT_EQ(fired.events, std::vector<std::string>{"Notrufe Feuerwehr 122"});
}

using NotrufeDetailsTest = ContactScreenTest;

TEST_F(NotrufeDetailsTest, EachNotrufEntryShowsTheServiceWithItsPictureAndCallsIt) {
    Start();
    struct Row {
        std::string button;
        std::string label;
        std::string pictureName;
        std::string url;
    };
    const std::vector<Row> rows = {{"Main/btnFeuerwehr", "Feuerwehr 122", "feuerwehr_icon", "tel://122"},
                                   {"Main/btnEuronotruf", "Euronotruf 112", "euronotruf_icon", "tel://112"},
                                   {"Main/btnPolizei", "Polizei 133", "polizei_icon", "tel://133"},
                                   {"Main/btnRettung", "Rettung 144", "rettung_icon", "tel://144"}};
    std::vector<std::string> called;
    for (const auto& row : rows) {
        Tap(row.button);
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{"NotrufeDetails"}) << row.label;
        EXPECT_EQ(Text("NotrufeDetails/txtName"), row.label);
        EXPECT_EQ(PictureName("NotrufeDetails/imgIcon"), row.pictureName);
        Tap("NotrufeDetails/btnAnrufen");
        called.push_back(row.url);
        EXPECT_EQ(OpenedUrls(), called) << row.label;
        Tap("NotrufeDetails/btnSchliessen");
    }
}

TEST_F(NotrufeDetailsTest, AnUnknownServiceShowsItsOwnPictureAndNothingIsCalledBeforeTheFirstRecord) {
    Start();
    // Pressed before any record was shown, so there is no number yet and no address may be opened.
    Tap("NotrufeDetails/btnAnrufen");
    EXPECT_TRUE(OpenedUrls().empty());
    NotrufKontakt other("Bergwacht", "140");
    other.Icon = MakePicture("bergwacht_icon");
    EventController::FireShowNotrufeDetails(other);
    // Compares the picture itself, not its name, so a different picture named bergwacht_icon would
    // fail.
    EXPECT_EQ(Get<Image>("NotrufeDetails/imgIcon").GetPicture(), other.Icon);
    EXPECT_EQ(Text("NotrufeDetails/txtName"), "Bergwacht");
}

} // namespace
