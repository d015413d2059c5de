/*
 * Forwards each kind of news to its own static Event, which calls the subscribed handlers one
 * after another before the Fire method returns. Records are passed on by reference, while events
 * without an argument only signal that something changed. Subscribing happens directly on the
 * Event members, not through methods here.
 */
#include "events/EventController.h"

void EventController::FireShowAdDetails(const Inserent& inserent) {
    ShowAdDetails.Fire(inserent);
}

void EventController::FireShowNotrufeDetails(const NotrufKontakt& notruf) {
    ShowNotrufeDetails.Fire(notruf);
}

void EventController::FireShowAngehoerigeDetails(const AngehoerigerKontakt& angehoeriger) {
    ShowAngehehoerigeDetails.Fire(angehoeriger);
}

void EventController::FireShowSonstigeDetails(const SonstigerKontakt& sonstiger) {
    ShowSonstigeDetails.Fire(sonstiger);
}

void EventController::FireProfilUpdated(const Profil& profil) {
    ProfileUpdated.Fire(profil);
}

void EventController::FireKrankheitenUpdated() {
    KrankheitenUpdated.Fire();
}

void EventController::FireAllergienUpdated() {
    AllergienUpdated.Fire();
}

void EventController::FireMedikamenteUpdated() {
    MedikamenteUpdated.Fire();
}

void EventController::FireRegionUpdated() {
    RegionUpdated.Fire();
}

void EventController::FireDownloadWerbebannerFinished(const Inserent& inserent) {
    DownloadWerbebannerFinished.Fire(inserent);
}

void EventController::FireDownloadRegionenFinished() {
    DownloadRegionenFinished.Fire();
}

void EventController::FireDownloadInserentenFinished() {
    DownloadInserentenFinished.Fire();
}

void EventController::FireOfflineOrNoUpdate() {
    OfflineOrNoUpdate.Fire();
}

void EventController::FireTutorialStateChanged(bool isActive) {
    TutorialStateChanged.Fire(isActive);
}

// Each list is cleared by name, so an event added to the class needs its line here too, or its
// handlers would survive a reset. Calling this from a handler does not stop the firing under way,
// which runs over its own copy.
void EventController::Reset() {
    ShowAdDetails.Clear();
    ShowNotrufeDetails.Clear();
    ShowAngehehoerigeDetails.Clear();
    ShowSonstigeDetails.Clear();
    ProfileUpdated.Clear();
    KrankheitenUpdated.Clear();
    AllergienUpdated.Clear();
    MedikamenteUpdated.Clear();
    RegionUpdated.Clear();
    DownloadWerbebannerFinished.Clear();
    DownloadRegionenFinished.Clear();
    DownloadInserentenFinished.Clear();
    OfflineOrNoUpdate.Clear();
    TutorialStateChanged.Clear();
}
