#!/usr/bin/env bash
# Brings the translations up to date with the English texts:
#   update_po.sh [BUILD]   (BUILD defaults to build)
# builds the template BUILD/po/giftfall.pot (the game's texts, the desktop
# entry's and the AppStream file's), copies it to content/po/giftfall.pot
# and merges it into every content/po/CODE.po with msgmerge: new texts come
# in untranslated, changed ones marked fuzzy (both show in English until a
# translator sees to them), texts no longer used are kept as obsolete. Then
# checks each file with msgfmt -c and prints its statistics.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
cmake --build "$root/$build" --target pot
cp "$root/$build/po/giftfall.pot" "$root/content/po/giftfall.pot"
grep -v '^#' "$root/content/po/LINGUAS" | while read -r code; do
  [[ -n "$code" ]] || continue
  po="$root/content/po/$code.po"
  [[ -f "$po" ]] || msginit --no-translator -l "$code" -i "$root/content/po/giftfall.pot" -o "$po"
  msgmerge --quiet --update --backup=none --previous "$po" "$root/content/po/giftfall.pot"
  printf '%s: ' "$code"
  msgfmt -c --statistics -o /dev/null "$po"
done
