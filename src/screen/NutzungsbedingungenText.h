#pragma once

#include <string_view>

// The terms of use that a user accepts on the first start.
inline constexpr std::string_view NutzungsbedingungenText =
    "1. Zweck der App\n"
    "Kavelin hilft Ihnen, im Notfall rasch die passende Nummer zu finden, und hält Ihre wichtigsten "
    "medizinischen Daten für Ersthelfer und Rettungskräfte bereit. Die App ist ein Hilfsmittel und ersetzt "
    "keinen Notruf: Rufen Sie im Notfall immer selbst den Notruf (112, 122, 133, 144) an und folgen Sie den "
    "Anweisungen der Leitstelle.\n\n"
    "2. Keine Gewähr für Nummern und Inhalte\n"
    "Wir stellen die Nummern und Hinweise sorgfältig zusammen, können aber nicht garantieren, dass sie "
    "vollständig, richtig und aktuell sind. Prüfen Sie die Nummern, die Sie selbst eintragen, und verlassen "
    "Sie sich im Ernstfall nicht allein auf die App.\n\n"
    "3. Ihre Daten\n"
    "Ihre Kontakte und Ihre medizinischen Daten bleiben auf diesem Gerät; sie werden weder an uns noch an "
    "Dritte übertragen. Wer Ihr Gerät in der Hand hat, kann sie lesen. An unseren Server gehen nur anonyme "
    "Zähler: Installationen, gewählte Regionen und Klicks auf Banner.\n\n"
    "4. Werbung\n"
    "Die Banner in der App stammen von Inserenten aus Ihrer Region. Für deren Angebote und Webseiten sind "
    "allein die Inserenten verantwortlich.\n\n"
    "5. Haftung\n"
    "Sie nutzen die App auf eigene Verantwortung. Soweit gesetzlich zulässig, haften wir nicht für Schäden "
    "aus der Nutzung der App oder daraus, dass sie nicht verfügbar war; die Haftung für Vorsatz und grobe "
    "Fahrlässigkeit bleibt unberührt.\n\n"
    "Mit dem Schalter unten bestätigen Sie, dass Sie diese Nutzungsbedingungen gelesen haben und annehmen.";
