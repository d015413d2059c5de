# What a scenario's dump holds beyond the plain start's dump ($start): under "widgets" only what
# differs from the start, as a JSON merge patch (RFC 7386): a new widget in full, a widget gone as
# null, a changed one with just the properties that changed (each in full); every other part of the
# dump (store, files, log, urls, requests, ...) in full, as what the scenario left. The start's dump
# patched with it is the scenario's dump again, so it is as strict as the whole dump, while the plain
# start itself is compared whole by its own test.
# Usage: jq -r --slurpfile start START_DUMP -f dump-changes.jq DUMP

def changes($from; $to):
  if ($from | type) == "object" and ($to | type) == "object" then
    (($to | keys_unsorted) + [$from | keys_unsorted[] | select(. as $key | $to | has($key) | not)]) as $keys
    | reduce $keys[] as $key ({};
        if ($to | has($key) | not) then .[$key] = null
        elif ($from | has($key) | not) then .[$key] = $to[$key]
        elif $from[$key] == $to[$key] then .
        else .[$key] = changes($from[$key]; $to[$key])
        end)
  else $to
  end;

# The layout of the app's own dump: two blanks per level, arrays of plain values on one line.
def layout($indent):
  def container: type == "object" or type == "array";
  ($indent + "  ") as $inner
  | if type == "object" and length > 0 then
      "{\n" + ([to_entries[] | $inner + (.key | tojson) + ": " + (.value | layout($inner))] | join(",\n"))
      + "\n" + $indent + "}"
    elif type == "array" and any(.[]; container) then
      "[\n" + ([.[] | $inner + layout($inner)] | join(",\n")) + "\n" + $indent + "]"
    elif type == "array" then
      "[" + ([.[] | tojson] | join(", ")) + "]"
    else tojson
    end;

{widgets: changes($start[0].widgets; .widgets)} + del(.widgets) | layout("")
