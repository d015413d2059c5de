#include "ContactScreenFixture.h"

namespace {

// Which details event a press fired, and for which record.
struct FiredDetails {
    std::vector<std::string> events;

    void Notruf(const NotrufKontakt& notruf) { events.push_back("Notrufe " + notruf.Name); }
    void Angehoeriger(const AngehoerigerKontakt& angehoeriger) {
        events.push_back("Angehoerige " + angehoeriger.Name);
    }
    void Sonstiger(const SonstigerKontakt& sonstiger) { events.push_back("Sonstige " + sonstiger.Name); }
};

class DetailsDispatchTest : public ContactScreenTest {
protected:
    DetailsDispatchTest() {
        EventController::ShowNotrufeDetails.Subscribe(
            ShowNotrufeDetailsEventHandler(&fired, &FiredDetails::Notruf));
        EventController::ShowAngehehoerigeDetails.Subscribe(
            ShowAngehoerigeDetailsEventHandler(&fired, &FiredDetails::Angehoeriger));
        EventController::ShowSonstigeDetails.Subscribe(
            ShowSonstigeDetailsEventHandler(&fired, &FiredDetails::Sonstiger));
    }

    // An entry as the fixed part of the screen or a list builder makes it.
    static std::unique_ptr<Button> MakeEntry(const std::string& objectName, const std::string& label,
                                             PictureRef picture) {
        auto entry = MakeListEntry(objectName);
        ListEntryLabel(*entry)->SetText(label);
        ListEntryImage(*entry)->SetPicture(std::move(picture));
        return entry;
    }

    FiredDetails fired;
};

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
        fired.events.clear();
        const auto entry = MakeEntry(row.objectName, row.label,
                                     row.pictureName.empty() ? nullptr : MakePicture(row.pictureName));
        detailsController.ShowDetails(*entry);
        EXPECT_EQ(fired.events, row.fired) << row.pictureName << " " << row.objectName;
    }
}

TEST_F(DetailsDispatchTest, WithoutStoredListsNoEntryFiresAndTheDetailsKeepTheirRecord) {
    const auto feuerwehr = MakeEntry("", "Feuerwehr 122", feuerwehr_icon);
    detailsController.ShowDetails(*feuerwehr);
    for (const auto& pictureName : {"apotheke_icon", "angehoeriger_icon"}) {
        const auto entry = MakeEntry("Apotheke", "Apotheke", MakePicture(pictureName));
        detailsController.ShowDetails(*entry);
    }
    EXPECT_EQ(fired.events, std::vector<std::string>{"Notrufe Feuerwehr 122"});
    EXPECT_EQ(notrufName.Text(), "Feuerwehr 122");
}

TEST_F(DetailsDispatchTest, NotrufeDetailsShowTheServiceWithItsPictureAndCallIt) {
    struct Row {
        std::string label;
        PictureRef picture;
        std::string url;
    };
    const std::vector<Row> rows = {{"Feuerwehr 122", feuerwehr_icon, "tel://122"},
                                   {"Euronotruf 112", euronotruf_icon, "tel://112"},
                                   {"Polizei 133", polizei_icon, "tel://133"},
                                   {"Rettung 144", rettung_icon, "tel://144"}};
    for (const auto& row : rows) {
        // The entry shows a picture of the same name as the details field, but not the same one.
        const auto entry = MakeEntry("", row.label, MakePicture(row.picture->name));
        detailsController.ShowDetails(*entry);
        EXPECT_EQ(notrufName.Text(), row.label);
        EXPECT_EQ(notrufIcon.GetPicture(), row.picture) << row.label;
        notrufeDetails.Anrufen();
        EXPECT_EQ(OpenedUrls().back(), row.url);
    }
}

TEST_F(DetailsDispatchTest, AnUnknownServiceShowsItsOwnPictureAndNothingIsCalledBeforeTheFirstRecord) {
    notrufeDetails.Anrufen();
    EXPECT_TRUE(OpenedUrls().empty());
    NotrufKontakt other("Bergwacht", "140");
    other.Icon = pictures.bergrettung;
    EventController::FireShowNotrufeDetails(other);
    EXPECT_EQ(notrufIcon.GetPicture(), pictures.bergrettung);
}

} // namespace
