/*
 * Pins down how the static event hub delivers events: to whom, in which order, and what happens
 * when a handler fires or changes subscriptions itself. Listeners and the Relay write into one
 * shared journal, so a test subscribes them, fires, and compares the journal with the expected
 * sequence. Since the hub is static, its subscriptions would outlast a test, and the fixture
 * therefore resets it before and after each one.
 */
#include "events/EventController.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A controller that notes every event it handles, and the address of the record it was given.
class Listener {
public:
    // The name prefixes each journal entry, so several listeners can share a journal and still be
    // told apart.
    Listener(std::string name, Journal& journal)
        : name_(std::move(name))
        , journal_(journal) {}

    // Registers one handler for each of fourteen events, each bound to its own method, so a mix-up
    // between events shows as a wrong name in the journal. The handlers hold `this`, so the
    // listener must stay alive until they are unsubscribed or the hub is reset.
    void SubscribeToEveryEvent() {
        EventController::ShowAdDetails.Subscribe(
            ShowAdDetailsEventHandler(this, &Listener::EventController_ShowAdDetails));
        EventController::ShowNotrufeDetails.Subscribe(
            ShowNotrufeDetailsEventHandler(this, &Listener::EventController_ShowNotrufeDetails));
        EventController::ShowAngehehoerigeDetails.Subscribe(
            ShowAngehoerigeDetailsEventHandler(this, &Listener::EventController_ShowAngehehoerigeDetails));
        EventController::ShowSonstigeDetails.Subscribe(
            ShowSonstigeDetailsEventHandler(this, &Listener::EventController_ShowSonstigeDetails));
        EventController::ProfileUpdated.Subscribe(
            ProfilUpdatedEventHandler(this, &Listener::EventController_ProfileUpdated));
        EventController::KrankheitenUpdated.Subscribe(
            KrankheitenUpdatedEventHandler(this, &Listener::EventController_KrankheitenUpdated));
        EventController::AllergienUpdated.Subscribe(
            AllergienUpdatedEventHandler(this, &Listener::EventController_AllergienUpdated));
        EventController::MedikamenteUpdated.Subscribe(
            MedikamenteUpdatedEventHandler(this, &Listener::EventController_MedikamenteUpdated));
        EventController::RegionUpdated.Subscribe(
            RegionUpdatedEventHandler(this, &Listener::EventController_RegionUpdated));
        EventController::DownloadWerbebannerFinished.Subscribe(DownloadWerbebannerFinishedEventHandler(
            this, &Listener::EventController_DownloadWerbebannerFinished));
        EventController::DownloadRegionenFinished.Subscribe(
            DownloadRegionenFinishedEventHandler(this, &Listener::EventController_DownloadRegionenFinished));
        EventController::DownloadInserentenFinished.Subscribe(DownloadInserentenFinishedEventHandler(
            this, &Listener::EventController_DownloadInserentenFinished));
        EventController::OfflineOrNoUpdate.Subscribe(
            OfflineOrNoUpdateEventHandler(this, &Listener::EventController_OfflineOrNoUpdate));
        EventController::TutorialStateChanged.Subscribe(
            TutorialStateChangedEventHandler(this, &Listener::EventController_TutorialStateChanged));
    }

    void EventController_ShowAdDetails(const Inserent& inserent) { Note("ShowAdDetails", &inserent); }
    void EventController_ShowNotrufeDetails(const NotrufKontakt& notruf) {
        Note("ShowNotrufeDetails", &notruf);
    }
    void EventController_ShowAngehehoerigeDetails(const AngehoerigerKontakt& angehoeriger) {
        Note("ShowAngehehoerigeDetails", &angehoeriger);
    }
    void EventController_ShowSonstigeDetails(const SonstigerKontakt& sonstiger) {
        Note("ShowSonstigeDetails", &sonstiger);
    }
    void EventController_ProfileUpdated(const Profil& profil) { Note("ProfileUpdated", &profil); }
    void EventController_KrankheitenUpdated() { Note("KrankheitenUpdated"); }
    void EventController_AllergienUpdated() { Note("AllergienUpdated"); }
    void EventController_MedikamenteUpdated() { Note("MedikamenteUpdated"); }
    void EventController_RegionUpdated() { Note("RegionUpdated"); }
    void EventController_DownloadWerbebannerFinished(const Inserent& inserent) {
        Note("DownloadWerbebannerFinished", &inserent);
    }
    void EventController_DownloadRegionenFinished() { Note("DownloadRegionenFinished"); }
    void EventController_DownloadInserentenFinished() { Note("DownloadInserentenFinished"); }
    void EventController_OfflineOrNoUpdate() { Note("OfflineOrNoUpdate"); }
    // The flag becomes part of the entry, as there is no record whose address could show what was
    // passed.
    void EventController_TutorialStateChanged(bool isActive) {
        Note(isActive ? "TutorialStateChanged(true)" : "TutorialStateChanged(false)");
    }

    // Address of the record from the latest event, or null if that event carried none. It is only
    // compared, not dereferenced.
    const void* lastRecord = nullptr;

private:
    // Overwrites lastRecord on every event, so one without a record also clears the address left
    // by the one before.
    void Note(const std::string& event, const void* record = nullptr) {
        journal_.push_back(name_ + ":" + event);
        lastRecord = record;
    }

    std::string name_;
    Journal& journal_;
};

// A controller that does something more in the middle of handling RegionUpdated.
class Relay {
public:
    // The action runs between two journal entries. Whatever it triggers at once lands between
    // them, while anything delayed would come after the "done" entry.
    Relay(Journal& journal, std::function<void()> action)
        : journal_(journal)
        , action_(std::move(action)) {}

    void EventController_RegionUpdated() {
        journal_.push_back("relay:RegionUpdated");
        action_();
        journal_.push_back("relay:RegionUpdated done");
    }

private:
    Journal& journal_;
    std::function<void()> action_;
};

// One call to the hub with what listener "a" should note for it: the exact journal entry and the
// address of the record, null for events without one.
struct Firing {
    std::function<void()> fire;
    std::string handled;
    const void* record;
};

// The hub is shared by the whole app: every test starts empty and leaves no handler bound to its
// listeners behind.
class EventControllerTest : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the hub lets go of its
    // handlers while the listeners they point to still exist.
    EventControllerTest() { EventController::Reset(); }
    ~EventControllerTest() override { EventController::Reset(); }

    // Fifteen rows for fourteen events, because the tutorial state is fired with both true and
    // false. The lambdas use the fixture's records through `this`, so the addresses in the rows
    // are those of the very objects fired. A new event needs a row here and a subscription in
    // SubscribeToEveryEvent.
    std::vector<Firing> EveryFiring() const {
        return {
            {[this] { EventController::FireShowAdDetails(inserent); }, "a:ShowAdDetails", &inserent},
            {[this] { EventController::FireShowNotrufeDetails(notruf); }, "a:ShowNotrufeDetails", &notruf},
            {[this] { EventController::FireShowAngehoerigeDetails(angehoeriger); },
             "a:ShowAngehehoerigeDetails", &angehoeriger},
            {[this] { EventController::FireShowSonstigeDetails(sonstiger); }, "a:ShowSonstigeDetails",
             &sonstiger},
            {[this] { EventController::FireProfilUpdated(profil); }, "a:ProfileUpdated", &profil},
            {[] { EventController::FireKrankheitenUpdated(); }, "a:KrankheitenUpdated", nullptr},
            {[] { EventController::FireAllergienUpdated(); }, "a:AllergienUpdated", nullptr},
            {[] { EventController::FireMedikamenteUpdated(); }, "a:MedikamenteUpdated", nullptr},
            {[] { EventController::FireRegionUpdated(); }, "a:RegionUpdated", nullptr},
            {[this] { EventController::FireDownloadWerbebannerFinished(inserent); },
             "a:DownloadWerbebannerFinished", &inserent},
            {[] { EventController::FireDownloadRegionenFinished(); }, "a:DownloadRegionenFinished", nullptr},
            {[] { EventController::FireDownloadInserentenFinished(); }, "a:DownloadInserentenFinished",
             nullptr},
            {[] { EventController::FireOfflineOrNoUpdate(); }, "a:OfflineOrNoUpdate", nullptr},
            {[] { EventController::FireTutorialStateChanged(true); }, "a:TutorialStateChanged(true)",
             nullptr},
            {[] { EventController::FireTutorialStateChanged(false); }, "a:TutorialStateChanged(false)",
             nullptr},
        };
    }

    // Builds a new handler on each call. Unsubscribing with such a handler works because handlers
    // are matched by object and operation, not by being the same instance.
    static RegionUpdatedEventHandler RegionHandler(Listener& listener) {
        return RegionUpdatedEventHandler(&listener, &Listener::EventController_RegionUpdated);
    }

    const Inserent inserent{"7", "3", "Bäckerei Huber", "06641234567", "https://example.at"};
    const NotrufKontakt notruf{"Rettung", "144"};
    const AngehoerigerKontakt angehoeriger{"Mama", "06607654321"};
    const SonstigerKontakt sonstiger{"Apotheke", "1455", "null"};
    const Profil profil{};

    // Declared ahead of the listeners, which keep a reference to it, so it is built before them
    // and outlives them.
    Journal journal;
    Listener a{"a", journal};
    Listener b{"b", journal};
    Listener c{"c", journal};
};

// The listener is subscribed to everything, so the journal would also reveal an event that reaches
// a second handler or the wrong one.
TEST_F(EventControllerTest, EachFireReachesOnlyItsOwnEventWithTheFirersRecord) {
    a.SubscribeToEveryEvent();
    for (const Firing& firing : EveryFiring()) {
        SCOPED_TRACE(firing.handled);
        journal.clear();
        // Cleared so that a match below cannot come from the previous row.
        a.lastRecord = nullptr;
        firing.fire();
        EXPECT_EQ(journal, Journal{firing.handled});
        // Compares addresses, not contents: the handler must receive the firer's own object and
        // not a copy.
        EXPECT_EQ(a.lastRecord, firing.record);
    }
}

TEST_F(EventControllerTest, AfterResetNoEventReachesAnyHandler) {
    a.SubscribeToEveryEvent();
    EventController::Reset();
    for (const Firing& firing : EveryFiring()) {
        firing.fire();
    }
    EXPECT_TRUE(journal.empty());
}

// Listener "a" registers twice and is not merged into one: the subscriptions b, a, c, a give four
// calls in just that order.
TEST_F(EventControllerTest, HandlersRunInSubscriptionOrderOncePerRegistration) {
    EventController::RegionUpdated.Subscribe(RegionHandler(b));
    EventController::RegionUpdated.Subscribe(RegionHandler(a));
    EventController::RegionUpdated.Subscribe(RegionHandler(c));
    EventController::RegionUpdated.Subscribe(RegionHandler(a));

    EventController::FireRegionUpdated();

    EXPECT_EQ(journal, (Journal{"b:RegionUpdated", "a:RegionUpdated", "c:RegionUpdated", "a:RegionUpdated"}));
}

TEST_F(EventControllerTest, UnsubscribeRemovesTheLatestRegistrationOfTheSameObjectAndOperation) {
    // This method also takes no arguments, so it fits RegionUpdated. Its entry reads
    // "a:OfflineOrNoUpdate" although RegionUpdated is fired, which makes the two operations of the
    // same object distinguishable.
    const RegionUpdatedEventHandler otherOperationOfA(&a, &Listener::EventController_OfflineOrNoUpdate);
    // Every case starts from the registrations a, b, a with the other operation, a. For "latest of
    // two" the fourth goes and the first three remain; removing the earliest instead would leave
    // b, the other operation, a. Removing a handler that was not registered changes nothing.
    const struct {
        const char* name;
        RegionUpdatedEventHandler removed;
        Journal remaining;
    } cases[] = {
        {"latest of two", RegionHandler(a), {"a:RegionUpdated", "b:RegionUpdated", "a:OfflineOrNoUpdate"}},
        {"same object, other operation",
         otherOperationOfA,
         {"a:RegionUpdated", "b:RegionUpdated", "a:RegionUpdated"}},
        {"other object, same operation",
         RegionHandler(b),
         {"a:RegionUpdated", "a:OfflineOrNoUpdate", "a:RegionUpdated"}},
        {"none registered",
         RegionHandler(c),
         {"a:RegionUpdated", "b:RegionUpdated", "a:OfflineOrNoUpdate", "a:RegionUpdated"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Without this the registrations of earlier cases would pile up, since the fixture resets
        // only once per test.
        EventController::Reset();
        journal.clear();
        EventController::RegionUpdated.Subscribe(RegionHandler(a));
        EventController::RegionUpdated.Subscribe(RegionHandler(b));
        EventController::RegionUpdated.Subscribe(otherOperationOfA);
        EventController::RegionUpdated.Subscribe(RegionHandler(a));

        EventController::RegionUpdated.Unsubscribe(testCase.removed);
        EventController::FireRegionUpdated();

        EXPECT_EQ(journal, testCase.remaining);
    }
}

// The relay comes first and "c" second. The inner event reaches "b" before the relay's "done"
// entry, and "c" gets the outer event only afterwards, so firing is a plain nested call and not a
// queue.
TEST_F(EventControllerTest, AnEventFiredByAHandlerRunsToCompletionInsideTheOuterFiring) {
    Relay relay(journal, [] { EventController::FireDownloadRegionenFinished(); });
    EventController::RegionUpdated.Subscribe(
        RegionUpdatedEventHandler(&relay, &Relay::EventController_RegionUpdated));
    EventController::RegionUpdated.Subscribe(RegionHandler(c));
    EventController::DownloadRegionenFinished.Subscribe(
        DownloadRegionenFinishedEventHandler(&b, &Listener::EventController_DownloadRegionenFinished));

    EventController::FireRegionUpdated();

    EXPECT_EQ(journal, (Journal{"relay:RegionUpdated", "b:DownloadRegionenFinished",
                                "relay:RegionUpdated done", "c:RegionUpdated"}));
}

TEST_F(EventControllerTest, TheSameEventFiredByAHandlerRunsToCompletionInsideTheOuterFiring) {
    bool firedAgain = false;
    Relay relay(journal, [&firedAgain] {
        // Lets only the first pass fire again; without it the relay would call itself without end.
        if (!firedAgain) {
            firedAgain = true;
            EventController::FireRegionUpdated();
        }
    });
    EventController::RegionUpdated.Subscribe(
        RegionUpdatedEventHandler(&relay, &Relay::EventController_RegionUpdated));
    EventController::RegionUpdated.Subscribe(RegionHandler(b));

    EventController::FireRegionUpdated();

    // The inner firing goes through the whole list, relay and "b", before the outer relay
    // finishes. Then the outer firing continues with its own call to "b", which is why "b" appears
    // twice.
    EXPECT_EQ(journal, (Journal{"relay:RegionUpdated", "relay:RegionUpdated", "relay:RegionUpdated done",
                                "b:RegionUpdated", "relay:RegionUpdated done", "b:RegionUpdated"}));
}

// The relay is subscribed ahead of "b", so it changes the list while the call to "b" is still to
// come.
TEST_F(EventControllerTest, SubscriptionsChangedByAHandlerTakeEffectFromTheNextFiring) {
    Relay relay(journal, [this] {
        EventController::RegionUpdated.Unsubscribe(RegionHandler(b));
        EventController::RegionUpdated.Subscribe(RegionHandler(c));
    });
    EventController::RegionUpdated.Subscribe(
        RegionUpdatedEventHandler(&relay, &Relay::EventController_RegionUpdated));
    EventController::RegionUpdated.Subscribe(RegionHandler(b));

    EventController::FireRegionUpdated();
    // The running firing keeps the list it started with: "b" is still called although already
    // removed, and "c" is not called yet.
    EXPECT_EQ(journal, (Journal{"relay:RegionUpdated", "relay:RegionUpdated done", "b:RegionUpdated"}));

    journal.clear();
    EventController::FireRegionUpdated();
    // The relay acts again here and registers "c" a second time, but that counts only from the
    // next firing, so "c" appears once.
    EXPECT_EQ(journal, (Journal{"relay:RegionUpdated", "relay:RegionUpdated done", "c:RegionUpdated"}));
}

// One handler value goes to two different events. Both entries carry the name of the handler's
// method, not that of the event fired.
TEST_F(EventControllerTest, OneHandlerSubscribedToTwoEventsRunsForEach) {
    const DownloadRegionenFinishedEventHandler refillRegions(
        &a, &Listener::EventController_DownloadRegionenFinished);
    EventController::OfflineOrNoUpdate.Subscribe(refillRegions);
    EventController::DownloadRegionenFinished.Subscribe(refillRegions);

    EventController::FireOfflineOrNoUpdate();
    EventController::FireDownloadRegionenFinished();

    EXPECT_EQ(journal, (Journal{"a:DownloadRegionenFinished", "a:DownloadRegionenFinished"}));
}

} // namespace
