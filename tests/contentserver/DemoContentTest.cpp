/*
 * Writes the demo content into a temporary folder and checks the files as a reader of their
 * formats would. Records are separated by ';' and their fields by ',', so Split is applied twice.
 * Region numbers link the region list to the advertisers, and advertiser names link to the banner
 * files. A second test checks that a folder already in use is refused and left unchanged.
 */
#include "contentserver/DemoContent.h"

#include "TextFiles.h"
#include "platform/files/TemporaryFolder.h"
#include "server/ServerProtocol.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Keeps empty pieces: n separators always give n + 1 pieces, so "a;b;" ends with an empty one and
// an empty text gives a single empty piece.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Width and height from the header of a PNG file; zero when the bytes are not a PNG.
std::pair<unsigned, unsigned> PngSize(const std::string& bytes) {
    // Needs 24 bytes: 8 of signature, 4 of chunk length, the 4 letters IHDR, then width and height
    // with 4 each.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    // The cast to unsigned char keeps bytes above 127 from being sign-extended into the upper
    // bits. The bytes 0, 0, 2, 0x58 give 2 * 256 + 88 = 600.
    const auto bigEndian = [&bytes](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return {bigEndian(16), bigEndian(20)};
}

TEST(DemoContent, HoldsTheBuiltInRegionsAndInventedAdvertisersWithBanners) {
    TemporaryFolder root;
    WriteDemoContent(root.Path());
    const auto folder = root.Path() / "kavelinapp";

    const auto regionen = Split(ReadText(folder / "regionen.txt"), ';');
    // Also shows that the list does not end in ';', as that would give a fourteenth, empty piece.
    ASSERT_EQ(regionen.size(), 13u);
    EXPECT_EQ(regionen.front(), "5,Gmunden und Kirchdorf (Bezirke)");
    EXPECT_EQ(regionen.back(), "10,Wels und Wels-Land");

    std::map<std::string, int> advertisersPerRegion;
    std::set<std::string> names;
    for (const auto& record : Split(ReadText(folder / "inserenten.txt"), ';')) {
        // A ';' at the end of the list leaves an empty piece, which is no record.
        if (record.empty())
            continue;
        const auto fields = Split(record, ',');
        ASSERT_EQ(fields.size(), 5u) << record;
        // This record is kept out of the counts and name checks below; only its first field is
        // compared.
        if (fields[2] == "Kavelin") {
            EXPECT_EQ(fields[0], "1");
            continue;
        }
        ++advertisersPerRegion[fields[1]];
        // The name is also the banner's file name, so two advertisers with one name would share a
        // picture.
        EXPECT_TRUE(names.insert(fields[2]).second) << "two advertisers named " << fields[2];
        EXPECT_TRUE(fields[3].starts_with("0044207946") && fields[3].size() == 14) << fields[3];
        EXPECT_TRUE(fields[4].starts_with("https://www.example.org/")) << fields[4];
    }
    // Has to come before the loop, where operator[] adds a zero entry for any region without
    // advertisers; that zero then fails the check for 2 or 3.
    ASSERT_EQ(advertisersPerRegion.size(), 13u);
    for (const auto& region : regionen) {
        const auto count = advertisersPerRegion[Split(region, ',')[0]];
        EXPECT_TRUE(count == 2 || count == 3) << region;
    }

    // Skipped in the loop above, but it needs a banner as well.
    names.insert("Kavelin");
    for (const auto& name : names)
        EXPECT_EQ(PngSize(ReadText(folder / (name + ".png"))), std::make_pair(600u, 150u)) << name;

    EXPECT_EQ(ReadText(folder / "updatenumber.txt"), "1");
    EXPECT_EQ(ReadText(folder / "downloadamount.txt"), "0,0,0");
    EXPECT_TRUE(std::filesystem::exists(folder / "adclickedamounts.txt"));
    EXPECT_EQ(ReadText(folder / "regionamounts.txt"), "");
}

TEST(DemoContent, NeverOverwritesAFolderWithContent) {
    TemporaryFolder root;
    // A single existing file must be enough for the refusal, and its text must survive the failed
    // call.
    WriteText(root.Path() / "kavelinapp" / "downloadamount.txt", "1199,310,4");
    EXPECT_THROW(WriteDemoContent(root.Path()), std::runtime_error);
    EXPECT_EQ(ReadText(root.Path() / "kavelinapp" / "downloadamount.txt"), "1199,310,4");
}

} // namespace
