#!/bin/sh
# usage: wine_template_test.sh WINE_SH SCRATCH WINE PROGRAM...
# (PROGRAM runs under WINE in the prefix that WINEPREFIX names)
# A prefix template whose making fails leaves nothing that a later run takes
# for a template. In SCRATCH, with a cache and a prefix of its own:
#   1. wine.sh start with a Wine whose wineboot fails must fail, and leave
#      no template, no half-made one and no prefix;
#   2. then wine.sh start with Wine's own wineboot makes the template and the
#      prefix, PROGRAM answers 60 60 60, and after wine.sh stop no link in the
#      template or the prefix leads out of SCRATCH.
set -u
wine_sh=$1 scratch=$(realpath -m "$2") wine=$3
shift 3
fail() {
    echo "FAIL $1"
    exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch/failing"
printf '#!/bin/sh\n[ "$1" != wineboot ] || exit 1\nexec "%s" "$@"\n' "$wine" >"$scratch/failing/wine"
chmod +x "$scratch/failing/wine"
export XDG_CACHE_HOME="$scratch/cache" WINEPREFIX="$scratch/prefix"
templates=$XDG_CACHE_HOME/triangle

sh "$wine_sh" start "$scratch/failing/wine" && fail "wine.sh start went on after wineboot failed"
for left in "$templates"/wine-prefix* "$WINEPREFIX"; do
    case $left in *.lock) continue ;; esac # the lock, which flock needs a file for
    [ ! -e "$left" ] || fail "a failed start left $left"
done
echo "ok   wineboot failed: wine.sh start failed, and left no template and no prefix"

sh "$wine_sh" start "$wine" || fail "wine.sh start, after the failed one"
answer=$(echo 60 60 60 | "$@")
sh "$wine_sh" stop "$wine"
[ "$answer" = "Enter the 3 angles: A triangle can be formed with these angles." ] || fail "the program answered: $answer"
out=$(find "$scratch" -type l -exec realpath -m {} + | grep -v "^$scratch/" | head -n 3)
[ -z "$out" ] || fail "a link leads out of $scratch: $out"
ls -d "$templates"/wine-prefix* | grep -qv '\.lock$' || fail "no template after a good start"
echo "ok   the next start made the template and a prefix, the program ran, and no link leads out"
rm -rf "$scratch"
