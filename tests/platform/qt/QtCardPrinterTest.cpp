#include "platform/qt/QtCardPrinter.h"

#include "platform/files/TemporaryFolder.h"
#include "profile/Notfallkarte.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <string>

namespace {

// What a command prints on its standard output.
std::string Output(const std::string& command) {
    std::string output;
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), read);
    return output;
}

// pdftotext -raw's text with runs of blanks and line breaks as one space, and none after a hyphen: the
// card wraps long lines where
// it must, also after the hyphen of "Betalaktam-Antibiotika", and keeps a phone number's blanks
// unbreakable.
std::string Words(const std::string& text) {
    std::string words;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isNoBreakSpace = text.compare(i, 2, "\xC2\xA0") == 0;
        const char c = text[i];
        const bool isSpace = isNoBreakSpace || c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (isNoBreakSpace)
            ++i;
        if (isSpace && (words.empty() || words.back() == ' ' || words.back() == '-'))
            continue;
        words += isSpace ? ' ' : c;
    }
    return words;
}

// Every word pdftotext finds on the pages, with its box in points.
struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};

std::vector<Word> WordBoxes(const std::string& pdf) {
    const auto html = Output("pdftotext -bbox '" + pdf + "' -");
    const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return words;
}

// Whether the box lies on one of the ten card sides of an A4 page, inside its 3 mm padding give or take
// half a millimetre: text that ran over a side's edge would be cut off with it.
bool IsOnACard(const Word& word) {
    constexpr double Point = 72 / 25.4;
    for (int slot = 0; slot < 10; ++slot) {
        const double left = (19.4 + (slot % 2) * 85.6 + 2.5) * Point;
        const double top = (13.5 + (slot / 2) * 54 + 2.5) * Point;
        if (word.xMin >= left && word.xMax <= left + 80.6 * Point && word.yMin >= top &&
            word.yMax <= top + 49 * Point)
            return true;
    }
    return false;
}

Profil AnnasSheet() {
    Profil profil;
    profil.Vorname = "Anna";
    profil.Nachname = "Huber";
    profil.Geburtstag = "12.03.1984";
    profil.Blutgruppe = "AB";
    profil.Rhesusfaktor = "negativ";
    profil.IstOrganspender = "ja";
    profil.IstSchwanger = "ja";
    return profil;
}

CardDocument AnnasCard(Sprache sprache) {
    auto profil = AnnasSheet();
    profil.Allergien = std::vector<Allergie>{{"Penicillin", "", "Atemnot", ""}, {"Nüsse", "", "", ""}};
    profil.Medikamente = std::vector<Medikament>{{"Marcoumar", "", ""}, {"Salbutamol Spray", "", ""}};
    profil.Krankheiten = std::vector<Krankheit>{{"Asthma", "", ""}, {"Vorhofflimmern", "", ""}};
    return MakeNotfallkarte(
        profil, std::vector<AngehoerigerKontakt>{{"Mama", "0664 1234567"}, {"Jörg", "+43 662 9876"}},
        sprache);
}

// `count` entries in each list and as many Angehörige, all with long names of real-looking words.
CardDocument LongCard(int count) {
    auto profil = AnnasSheet();
    std::vector<Allergie> allergien;
    std::vector<Medikament> medikamente;
    std::vector<Krankheit> krankheiten;
    std::vector<AngehoerigerKontakt> angehoerige;
    for (int i = 1; i <= count; ++i) {
        const auto n = std::to_string(i);
        allergien.push_back({"Betalaktam-Antibiotika und verwandte Wirkstoffe Nr. " + n, "Ausschlag",
                             "Anaphylaktischer Schock", "stark"});
        medikamente.push_back(
            {"Acetylsalicylsäure Retardtablette magensaftresistent 100 mg Nr. " + n, "", ""});
        krankheiten.push_back({"Chronisch obstruktive Lungenerkrankung Stadium drei Nr. " + n, "", ""});
        angehoerige.push_back({"Maximiliane Huber-Oberndorfer Tochter Nr. " + n, "+43 664 12345" + n});
    }
    if (count > 0) {
        profil.Allergien = allergien;
        profil.Medikamente = medikamente;
        profil.Krankheiten = krankheiten;
    }
    using namespace std::chrono;
    return MakeNotfallkarte(profil, angehoerige, Sprache::Deutsch,
                            year_month_day{year(2026), month(3), day(9)});
}

// Prints the card and decodes its code from the first page rendered at `dpi`, as a cheap scan would.
struct Printed {
    std::string text;
    std::vector<Word> words;
    std::string decoded;
    int pages = 0;
};

Printed Print(const TemporaryFolder& folder, const CardDocument& card, int dpi) {
    const auto pdf = (folder.Path() / "Notfallkarte.pdf").string();
    QtCardPrinter printer(pdf);
    std::string error;
    EXPECT_TRUE(printer.Print(card, pdf, error)) << error;
    const auto page = (folder.Path() / "page").string();
    EXPECT_EQ(Output("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf + "' '" + page +
                     "' && echo done"),
              "done\n");
    const auto info = Output("pdfinfo '" + pdf + "'");
    std::smatch pages;
    std::regex_search(info, pages, std::regex(R"(Pages:\s+(\d+))"));
    return {Words(Output("pdftotext -raw '" + pdf + "' -")), WordBoxes(pdf),
            Output("zbarimg --quiet --raw '" + page + ".png'"), pages.empty() ? 0 : std::stoi(pages[1])};
}

TEST(QtCardPrinterTest, ThePdfHoldsEveryFactAndItsQrCodeDecodesToTheCardsText) {
    TemporaryFolder folder("kavelin-card-");
    for (const auto sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        const auto card = AnnasCard(sprache);
        const auto printed = Print(folder, card, 150);
        EXPECT_NE(printed.text.find(card.title), std::string::npos) << printed.text;
        for (const auto& fact : card.front)
            EXPECT_NE(printed.text.find(fact.caption + ": " + fact.values.front()), std::string::npos)
                << fact.caption << " in " << printed.text;
        EXPECT_NE(printed.text.find(card.backHeading), std::string::npos) << printed.text;
        for (const auto& angehoeriger : card.back.values)
            EXPECT_NE(printed.text.find(angehoeriger), std::string::npos)
                << angehoeriger << " in " << printed.text;
        // Marked first among the medical facts.
        EXPECT_LT(printed.text.find("⚠ " + card.front[2].caption + ": Penicillin (Atemnot), Nüsse"),
                  printed.text.find(card.front[3].caption))
            << printed.text;
        EXPECT_EQ(printed.decoded, card.qrText + "\n");
        EXPECT_EQ(printed.text.find(sprache == Sprache::Deutsch ? "FORTSETZUNG" : "CONTINUATION"),
                  std::string::npos);
    }
}

// However long the lists, every entry is printed whole on a card side at a readable size, the sides
// that ran out of room say how many went on, and the code still decodes from a 150 dpi scan.
TEST(QtCardPrinterTest, NoFactIsDroppedOrCutAndTheCodeStaysReadableAtAnyLength) {
    TemporaryFolder folder("kavelin-card-");
    for (const int count : {0, 1, 30, 60}) {
        const auto card = LongCard(count);
        const auto printed = Print(folder, card, 150);
        const auto& text = printed.text;
        for (const auto& fact : card.front)
            for (const auto& value : fact.values)
                EXPECT_NE(text.find(value), std::string::npos)
                    << count << ": " << fact.caption << " " << value;
        for (const auto& angehoeriger : card.back.values)
            EXPECT_NE(text.find(angehoeriger), std::string::npos) << count << ": " << angehoeriger;
        for (const auto* fact :
             {"Name: Anna Huber", "Geburtstag: 12.03.1984", "Schwanger: ja", "Blutgruppe: AB Rh negativ",
              "Organspender: ja", "Zuletzt aktualisiert: 09.03.2026"})
            EXPECT_NE(text.find(fact), std::string::npos) << count << ": " << fact;

        const bool continues = text.find("FORTSETZUNG (Anna Huber) 1/") != std::string::npos;
        EXPECT_EQ(continues, count >= 30) << count << ": " << text.substr(0, 400);
        EXPECT_EQ(text.find("weitere auf der Fortsetzung") != std::string::npos, continues) << count;
        // Each entry once: what went on is not on the wallet card as well.
        std::size_t numbered = 0;
        for (auto at = text.find("Nr. "); at != std::string::npos; at = text.find("Nr. ", at + 1))
            ++numbered;
        EXPECT_EQ(numbered, static_cast<std::size_t>(4 * count)) << count;

        ASSERT_FALSE(printed.words.empty());
        for (const auto& word : printed.words) {
            EXPECT_TRUE(IsOnACard(word))
                << count << ": '" << word.text << "' at " << word.xMin << "," << word.yMin;
            // A line is about 1.16 times its font size high: none under 6 pt.
            EXPECT_GE(word.yMax - word.yMin, 6.9) << count << ": '" << word.text << "'";
        }
        EXPECT_EQ(printed.decoded, card.qrText + "\n") << count;
        // Thirty of everything still go on one sheet of paper.
        if (count <= 30) {
            EXPECT_EQ(printed.pages, 1) << count;
        }
    }
}

TEST(QtCardPrinterTest, AFolderThatIsNotThereLeavesNoFileAndSaysWhy) {
    TemporaryFolder folder("kavelin-card-");
    const auto pdf = folder.Path() / "fehlt" / "Notfallkarte.pdf";
    QtCardPrinter printer(pdf.string());
    std::string error;
    EXPECT_FALSE(printer.Print(AnnasCard(Sprache::Deutsch), pdf.string(), error));
    EXPECT_NE(error.find("fehlt"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "fehlt"));
}

TEST(QtCardPrinterTest, AnOlderCardIsReplacedAndNoPartialFileIsLeft) {
    TemporaryFolder folder("kavelin-card-");
    const auto pdf = folder.Path() / "Notfallkarte.pdf";
    QtCardPrinter printer(pdf.string());
    std::string error;
    ASSERT_TRUE(printer.Print(AnnasCard(Sprache::Deutsch), pdf.string(), error)) << error;
    ASSERT_TRUE(printer.Print(AnnasCard(Sprache::Englisch), pdf.string(), error)) << error;
    EXPECT_NE(Output("pdftotext '" + pdf.string() + "' -").find("EMERGENCY CARD"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
