# Sourced by the benchmarks, from the checkout's top with a release build.
# advertisers_folder COUNT FOLDER: FOLDER/data is a data folder that has been started before, whose
# region (5, the first start's) holds COUNT advertisers, each with a banner of the demo's size, stored
# as a download leaves them; FOLDER/content is the content it was given.
advertisers_folder() {
    local count="$1" folder="$2"
    build/contentserver/kavelin-contentserver --seed "$folder/content" >/dev/null
    local content="$folder/content/kavelinapp" list="" i
    for i in $(seq "$count"); do
        list+="$((100 + i)),5,Partner $i,0662 $i,https://partner-$i.example;"
        cp "$content/Kavelin.png" "$content/Partner $i.png"
    done
    printf "%s" "${list}1,1,Kavelin,0662,https://www.kavelin.example;" >"$content/inserenten.txt"
    printf 2 >"$content/updatenumber.txt"
    printf 'wait 30\nquit\n' >"$folder/settle.scenario"
    KAVELIN_UPLOAD_PASSWORD=bench build/src/apps/kavelin-sim/kavelin-sim --data-dir "$folder/data" \
        --content "$folder/content" --terms-accepted --script "$folder/settle.scenario" >/dev/null
}
