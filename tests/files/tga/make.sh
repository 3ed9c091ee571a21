#!/usr/bin/env bash
# Remakes the TGA test pictures from colour.txt and grey.txt (4 x 3 pixels
# in ImageMagick's pixel enumeration) with Debian's ImageMagick 6. Run by
# hand; the tests read only the .tga files.
#
# ImageMagick 6 writes the rows in the order it holds them and marks them
# with the picture's orientation tag. So a top-down file is marked TopLeft,
# and a bottom-up file is the picture flipped and marked BottomLeft (with
# an image ID from its comment). A picture that carries no tag is written
# rows top first but marked bottom-up: untagged.tga is such a file.
set -euo pipefail
cd "$(dirname "$0")"
pair() {  # NAME SOURCE OPTIONS...
  local name=$1 source=$2
  shift 2
  convert "txt:$source" "$@" -orient TopLeft "${name}_top_down.tga"
  convert "txt:$source" "$@" -set comment "Giftfall test picture" -flip -orient BottomLeft "${name}_bottom_up.tga"
}
for kind in raw rle; do
  compress=(-compress None)
  [[ $kind == rle ]] && compress=(-compress RLE)
  pair "${kind}_grey" grey.txt -type Grayscale "${compress[@]}"
  pair "${kind}_mapped" colour.txt -alpha off -type Palette "${compress[@]}"
  pair "${kind}_16" colour.txt -alpha off -depth 5 "${compress[@]}"
  pair "${kind}_24" colour.txt -alpha off "${compress[@]}"
  pair "${kind}_32" colour.txt "${compress[@]}"
done
convert txt:colour.txt -alpha off untagged.tga
