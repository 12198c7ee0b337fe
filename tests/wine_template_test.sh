#!/bin/sh
# usage: wine_template_test.sh WINE_SH SCRATCH PROGRAM...
# (PROGRAM runs under Wine in the prefix that WINEPREFIX names)
# A prefix template whose making fails leaves nothing that a later run takes
# for a template. In SCRATCH, with a cache and a prefix of its own:
#   1. wine.sh start with a wineboot that fails must fail, and leave no
#      template, no half-made one and no prefix;
#   2. then wine.sh start with Wine's own wineboot makes the template and the
#      prefix, PROGRAM answers 60 60 60, and after wine.sh stop no link in the
#      template or the prefix leads out of SCRATCH.
set -u
wine_sh=$1 scratch=$(realpath -m "$2")
shift 2
fail() {
    echo "FAIL $1"
    exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch/failing"
printf '#!/bin/sh\nexit 1\n' >"$scratch/failing/wineboot"
chmod +x "$scratch/failing/wineboot"
export XDG_CACHE_HOME="$scratch/cache" WINEPREFIX="$scratch/prefix"
template=$XDG_CACHE_HOME/triangle/wine-prefix

PATH="$scratch/failing:$PATH" sh "$wine_sh" start && fail "wine.sh start went on after wineboot failed"
for left in "$template" "$template.new" "$WINEPREFIX"; do
    [ ! -e "$left" ] || fail "a failed start left $left"
done
echo "ok   wineboot failed: wine.sh start failed, and left no template and no prefix"

sh "$wine_sh" start || fail "wine.sh start, after the failed one"
answer=$(echo 60 60 60 | "$@")
sh "$wine_sh" stop
[ "$answer" = "Enter the 3 angles: A triangle can be formed with these angles." ] || fail "the program answered: $answer"
out=$(find "$scratch" -type l -exec realpath -m {} + | grep -v "^$scratch/" | head -n 3)
[ -z "$out" ] || fail "a link leads out of $scratch: $out"
[ -d "$template" ] || fail "no template after a good start"
echo "ok   the next start made the template and a prefix, the program ran, and no link leads out"
rm -rf "$scratch"
