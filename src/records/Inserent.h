#pragma once

#include <optional>
#include <string>
#include <utility>

// An advertiser. Two advertisers are the same advertiser when their Id texts are equal.
class Inserent {
public:
    Inserent() = default;
    Inserent(std::string id, std::string idRegion, std::string name, std::string telefonnummer,
             std::string webseite)
        : Id(std::move(id))
        , IdRegion(std::move(idRegion))
        , Name(std::move(name))
        , Telefonnummer(std::move(telefonnummer))
        , Webseite(std::move(webseite)) {}
    Inserent(const Inserent&) = default;
    Inserent& operator=(const Inserent&) = default;
    virtual ~Inserent() = default;

    virtual bool Equals(const Inserent& other) const { return Id == other.Id; }

    std::string Id;
    std::string IdRegion;
    std::string Name;
    std::string Telefonnummer;
    std::string Webseite;
};

// The file name of the advertiser's banner picture in the data directory: its Name and ".png",
// or none when the Name is not a plain file name.
std::optional<std::string> BannerFileName(const Inserent& inserent);
