#pragma once

#include "platform/PictureCodec.h"

#include <string>
#include <utility>

// A contact's Name is its identity: its key in the store, its entry's label and its entry's object name.
class Kontakt {
public:
    virtual ~Kontakt() = default;

    // Attached by the screens in memory only; never stored.
    PictureRef Icon;
    std::string Name;

protected:
    Kontakt() = default;
    explicit Kontakt(std::string name)
        : Name(std::move(name)) {}
    Kontakt(const Kontakt&) = default;
    Kontakt& operator=(const Kontakt&) = default;
};

class NotrufKontakt : public Kontakt {
public:
    NotrufKontakt() = default;
    NotrufKontakt(std::string name, std::string telefonnummer)
        : Kontakt(std::move(name))
        , Telefonnummer(std::move(telefonnummer)) {}

    std::string Telefonnummer;
};

class AngehoerigerKontakt : public Kontakt {
public:
    AngehoerigerKontakt() = default;
    AngehoerigerKontakt(std::string name, std::string telefonnummer)
        : Kontakt(std::move(name))
        , Telefonnummer(std::move(telefonnummer)) {}

    std::string Telefonnummer;
};

class SonstigerKontakt : public Kontakt {
public:
    SonstigerKontakt() = default;
    SonstigerKontakt(std::string name, std::string telefonnummer, std::string webseite)
        : Kontakt(std::move(name))
        , Telefonnummer(std::move(telefonnummer))
        , Webseite(std::move(webseite)) {}

    std::string Telefonnummer;
    std::string Webseite;
};
