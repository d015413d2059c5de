#pragma once

#include "contacts/SonstigePictures.h"
#include "platform/PictureCodec.h"
#include "platform/Platform.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Widgets.h"
#include "records/Kontakt.h"

#include <optional>

// The details panel of a Sonstiger: call, web page and delete. A button the record gives nothing to
// is dimmed and not usable.
class SonstigeDetailsController : public Controller, public SonstigePictureFields {
public:
    static constexpr Color AnrufenUsable{46, 146, 58, 255};
    static constexpr Color AnrufenNotUsable{46, 146, 58, 100};
    static constexpr Color WebUsable{33, 89, 167, 255};
    static constexpr Color WebNotUsable{33, 89, 167, 100};

    explicit SonstigeDetailsController(Platform& platform)
        : platform_(platform) {}

    void activate() override;

    void EventController_ShowSonstigeDetails(const SonstigerKontakt& shown);
    void Anrufen();
    void Browse();
    // The deleted record's place in its list; none when nothing was deleted.
    std::optional<std::size_t> Loeschen();
    // The record last shown, kept after its delete for an undo.
    const std::optional<SonstigerKontakt>& Shown() const { return sonstiger; }

    TextLabel* txtName = nullptr;
    // Why the last delete did not happen; empty again for the next record shown.
    TextLabel* txtSpeicherFehler = nullptr;
    TextLabel* txtTelefonnummerOderWebseite = nullptr;
    Image* imgIcon = nullptr;
    Button* btnAnrufen = nullptr;
    Button* btnWeb = nullptr;
    PictureRef spriteSonstiger;
    Node* sonstigerContent = nullptr;
    TextLabel* txtKeineSonstigen = nullptr;

private:
    std::optional<SonstigerKontakt> sonstiger;
    Platform& platform_;
};
