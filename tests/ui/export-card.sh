#!/usr/bin/env bash
# Both runners' --export-card on a filled data folder: the window app's PDF holds the facts in German
# and English, its QR code decodes to the card text the simulator prints, and a data folder or target
# folder that is not there ends with exit code 1 and no file.
# Usage: export-card.sh KAVELIN KAVELIN_SIM FILL_SCENARIO WORK_FOLDER
set -euo pipefail
kavelin="$1" sim="$2" fill="$3" work="$4"
rm -rf "$work" && mkdir -p "$work" && cd "$work"
"$sim" --data-dir data --terms-accepted --offline --script "$fill" >/dev/null

fail() { echo "export-card: $*"; exit 1; }
words() { tr -s ' \n\f\t' ' '; }

for lang in de en; do
    "$kavelin" --data-dir data --export-card "card-$lang.pdf" --lang "$lang" 2>/dev/null || fail "kavelin --lang $lang failed"
    "$sim" --data-dir data --export-card ignored.pdf --lang "$lang" > "expected-$lang.txt" || fail "kavelin-sim --lang $lang failed"
    test ! -e ignored.pdf || fail "kavelin-sim wrote a file"
    text=$(pdftotext "card-$lang.pdf" - | words)
    case $lang in
    de) facts=("Name: Anna Huber" "Geburtstag: 12.03.1984" "Blutgruppe: AB Rh negativ" "Allergien: Penicillin, Nüsse"
               "Medikamente: Marcoumar" "Krankheiten: Vorhofflimmern" "Organspender: ja" "Angehörige"
               "Mama: 0664 1234567" "Jörg: +43 662 9876") ;;
    en) facts=("EMERGENCY CARD" "Date of birth: 12.03.1984" "Blood group: AB Rh negative" "Allergies: Penicillin, Nüsse"
               "Medications: Marcoumar" "Illnesses: Vorhofflimmern" "Organ donor: yes" "Next of kin"
               "Mama: 0664 1234567") ;;
    esac
    for fact in "${facts[@]}"; do
        [[ "$text" == *"$fact"* ]] || fail "card-$lang.pdf lacks '$fact': $text"
    done
    pdftoppm -r 150 -png -singlefile "card-$lang.pdf" "page-$lang"
    zbarimg --quiet --raw "page-$lang.png" > "decoded-$lang.txt" || fail "no QR code on card-$lang.pdf"
    cmp -s "decoded-$lang.txt" "expected-$lang.txt" || fail "the QR code of card-$lang.pdf says $(cat "decoded-$lang.txt")"
done

if "$kavelin" --data-dir nowhere --export-card nowhere.pdf 2>/dev/null; then fail "a missing data folder exited 0"; fi
test ! -e nowhere.pdf -a ! -e nowhere || fail "a missing data folder left something behind"
if "$kavelin" --data-dir data --export-card missing/card.pdf 2>/dev/null; then fail "a missing target folder exited 0"; fi
if "$sim" --data-dir nowhere --export-card nowhere.pdf 2>/dev/null; then fail "kavelin-sim on a missing data folder exited 0"; fi
echo "export-card: both languages written and decoded"
