#include "platform/qt/QtCardPrinter.h"

#include "platform/files/TemporaryFolder.h"
#include "profile/Notfallkarte.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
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

// Runs of spaces and line breaks as one space: the card wraps long lines where it must.
std::string Words(const std::string& text) {
    std::string words;
    for (const char c : text) {
        const bool isSpace = c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (isSpace && (words.empty() || words.back() == ' '))
            continue;
        words += isSpace ? ' ' : c;
    }
    return words;
}

CardDocument AnnasCard(Sprache sprache) {
    Profil profil;
    profil.Vorname = "Anna";
    profil.Nachname = "Huber";
    profil.Geburtstag = "12.03.1984";
    profil.Blutgruppe = "AB";
    profil.Rhesusfaktor = "negativ";
    profil.IstOrganspender = "ja";
    profil.Allergien = std::vector<Allergie>{{"Penicillin", "", "", ""}, {"Nüsse", "", "", ""}};
    profil.Medikamente = std::vector<Medikament>{{"Marcoumar", "", ""}, {"Salbutamol Spray", "", ""}};
    profil.Krankheiten = std::vector<Krankheit>{{"Asthma", "", ""}, {"Vorhofflimmern", "", ""}};
    return MakeNotfallkarte(
        profil, std::vector<AngehoerigerKontakt>{{"Mama", "0664 1234567"}, {"Jörg", "+43 662 9876"}},
        sprache);
}

TEST(QtCardPrinterTest, ThePdfHoldsEveryFactAndItsQrCodeDecodesToTheCardsText) {
    TemporaryFolder folder("kavelin-card-");
    for (const auto sprache : {Sprache::Deutsch, Sprache::Englisch}) {
        const auto card = AnnasCard(sprache);
        const auto pdf = (folder.Path() / "Notfallkarte.pdf").string();
        QtCardPrinter printer(pdf);
        std::string error;
        ASSERT_TRUE(printer.Print(card, pdf, error)) << error;

        const auto text = Words(Output("pdftotext '" + pdf + "' -"));
        EXPECT_NE(text.find(card.title), std::string::npos) << text;
        for (const auto& line : card.front)
            EXPECT_NE(text.find(line.caption + ": " + line.value), std::string::npos)
                << line.caption << " in " << text;
        EXPECT_NE(text.find(card.backHeading), std::string::npos) << text;
        for (const auto& line : card.back)
            EXPECT_NE(text.find(line.caption + ": " + line.value), std::string::npos)
                << line.caption << " in " << text;

        const auto page = (folder.Path() / "page").string();
        ASSERT_EQ(Output("pdftoppm -r 200 -png -singlefile '" + pdf + "' '" + page + "' && echo done"),
                  "done\n");
        EXPECT_EQ(Output("zbarimg --quiet --raw '" + page + ".png'"), card.qrText + "\n");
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
