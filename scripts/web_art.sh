#!/usr/bin/env bash
# The web's packs, made from the drawn ones: scripts/web_art.sh DRAWN_FOLDER WEB_FOLDER
# art/: every file but the review pictures (contact_sheet.png, rig_preview.png, which the game never
# reads), each PNG recompressed with optipng, losslessly and keeping its format (bit depth, colour type,
# palette) and chunks, so what it decodes to is the same; sound/: as drawn. A file is made again only
# when the drawn one is newer, and files no longer drawn are removed. With $BD_WEB_ART_CACHE set, a
# recompressed picture is kept there under its drawn bytes' hash, so a fresh checkout (CI) takes it
# from there instead of recompressing it again.
set -euo pipefail
mkdir -p "$2"
drawn=$(realpath "$1")
web=$(realpath "$2")

# One file: its copy, recompressed when it is a PNG.
if [[ ${3:-} == --one ]]; then
    src=$drawn/$4 dst=$web/$4
    mkdir -p "$(dirname "$dst")"
    kept=''
    if [[ $dst == *.png && -n ${BD_WEB_ART_CACHE:-} ]]; then
        kept=$BD_WEB_ART_CACHE/$(sha256sum "$src" | cut -c1-64).png
    fi
    if [[ -n $kept && -f $kept ]]; then
        cp "$kept" "$dst.part"
    else
        cp "$src" "$dst.part"
        if [[ $dst == *.png ]]; then optipng -quiet -o2 -nb -nc -np "$dst.part"; fi
        if [[ -n $kept ]]; then
            mkdir -p "$BD_WEB_ART_CACHE"
            cp "$dst.part" "$kept.$$" && mv "$kept.$$" "$kept"
        fi
    fi
    mv "$dst.part" "$dst"
    exit 0
fi

for pack in art sound; do
    mkdir -p "$web/$pack"
    (cd "$drawn" && find "$pack" -type f ! -path art/contact_sheet.png ! -path art/rig_preview.png) |
        sort >"$web/.$pack.files"
    (cd "$web" && find "$pack" -type f | sort) | comm -13 "$web/.$pack.files" - |
        (cd "$web" && xargs -r -d '\n' rm -f)
    while IFS= read -r f; do
        if [[ $drawn/$f -nt $web/$f ]]; then printf '%s\0' "$f"; fi
    done <"$web/.$pack.files" | xargs -r -0 -P4 -I{} "$0" "$drawn" "$web" --one {}
    rm "$web/.$pack.files"
done
