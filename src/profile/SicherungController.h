#pragma once

#include "contacts/LoeschenRueckgaengigController.h"
#include "platform/widgets/Controller.h"
#include "platform/widgets/Node.h"
#include "platform/widgets/Widgets.h"
#include "shell/AppController.h"

#include <filesystem>
#include <string>

// Backup and restore of every piece of the user's data, to and from one file at a fixed place that
// the panel names. Restoring takes two taps: the first checks the file and says what it would do or
// what is wrong, the second replaces the data; a tap on Sichern in between asks again. The result is a quiet
// line on the panel.
class SicherungController : public Controller {
public:
    explicit SicherungController(std::filesystem::path backupFile)
        : backupFile_(std::move(backupFile)) {}

    void BtnSichernClicked();
    // Once the data is replaced, every screen shows the restored data.
    void BtnEinspielenClicked();
    // Where the file lies, as the panel names it: "Kavelin-Sicherung.txt im Ordner Documents".
    std::string Ablage() const;

    AppController* app = nullptr;
    Node* angehoerigeContent = nullptr;
    Node* sonstigeContent = nullptr;
    TextLabel* txtKeineAngehoerigen = nullptr;
    TextLabel* txtKeineSonstigen = nullptr;
    TextLabel* txtSicherungErgebnis = nullptr;
    // A delete still offered for undo is not brought back into the restored data.
    LoeschenRueckgaengigController* rueckgaengig = nullptr;

private:
    void ShowRestoredData();

    std::filesystem::path backupFile_;
    bool isEinspielenAsked_ = false;
};
