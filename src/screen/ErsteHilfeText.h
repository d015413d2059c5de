/*
 * Supplies the first-aid panel with its fixed texts and the number its call button dials. The
 * steps are string views over literals in a constexpr array, and BuildErsteHilfe copies each view
 * into a std::string for its label. Position matters: that builder names the labels from the index
 * plus one, so entry 0 becomes txtSchritt1Titel and txtSchritt1Text. The array size is written out
 * as 8: a ninth step does not compile until it is raised, while fewer steps would leave empty ones
 * that still get labels.
 */
#pragma once

#include <array>
#include <string_view>

// One step of first aid, as the first-aid panel shows it.
struct ErsteHilfeSchritt {
    // Carries the step number as text, so moving or inserting a step means renumbering the titles
    // by hand.
    std::string_view titel;
    std::string_view text;
};

// The number the step "Notruf 144 wählen" calls from its own button.
inline constexpr std::string_view ErsteHilfeRettungsnummer = "144";

// The basic steps of first aid, in the order they are taken.
inline constexpr std::array<ErsteHilfeSchritt, 8> ErsteHilfeSchritte = {{
    {"1. Ruhe bewahren, auf Gefahren achten",
     "Sichern Sie die Unfallstelle ab und bringen Sie sich nicht selbst in Gefahr."},
    {"2. Bewusstsein prüfen", "Sprechen Sie die Person laut an und berühren Sie sie an den Schultern. "
                              "Reagiert sie nicht, rufen Sie laut um Hilfe."},
    {"3. Atmung prüfen", "Kopf nackenwärts überstrecken, Kinn anheben. Bis zu 10 Sekunden sehen, hören und "
                         "fühlen, ob die Person normal atmet."},
    {"4. Notruf 144 wählen (oder 112)",
     "Sagen Sie: Wo ist es passiert? Was ist geschehen? Wie viele Verletzte? Legen Sie nicht auf, bevor die "
     "Leitstelle das Gespräch beendet. Schalten Sie das Telefon auf Lautsprecher."},
    {"5. Atmet die Person normal: stabile Seitenlage",
     "Drehen Sie die Person in die stabile Seitenlage, halten Sie sie warm und prüfen Sie die Atmung "
     "laufend, bis der Rettungsdienst eintrifft."},
    {"6. Atmet sie nicht normal: Herzdruckmassage",
     "Drücken Sie in der Mitte des Brustkorbs fest und schnell, 5 bis 6 cm tief, 100- bis 120-mal pro "
     "Minute. Nach 30 Drücken 2-mal beatmen (30:2). Wenn Sie nicht beatmen können oder wollen: ohne Pause "
     "nur drücken."},
    {"7. Defibrillator (AED) verwenden",
     "Lassen Sie einen Defi holen und schalten Sie ihn ein, sobald er da ist. Folgen Sie den "
     "Sprachanweisungen und drücken Sie weiter, bis das Gerät Sie zur Pause auffordert."},
    {"8. Nicht aufhören",
     "Machen Sie weiter, bis der Rettungsdienst übernimmt oder die Person wieder normal atmet."},
}};
