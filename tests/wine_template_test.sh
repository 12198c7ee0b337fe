#!/bin/sh
# usage: wine_template_test.sh WINE_SH SCRATCH WINE PROGRAM...
# (PROGRAM runs under WINE in the prefix that WINEPREFIX names)
# A prefix template whose making fails leaves nothing that a later run takes
# for a template. In SCRATCH, with a cache and a prefix of its own:
#   1. wine.sh start with a Wine whose wineboot fails must fail, and leave
#      no template, no half-made one and no prefix; so must one with a Wine
#      whose wineboot dies of a signal each time, after its two new tries;
#   2. then wine.sh start with a Wine whose first wineboot dies of a signal
#      (as Wine's own did under load), and whose next is Wine's own, begins
#      the making again, says so, and makes the template and the prefix;
#      PROGRAM answers 60 60 60, and after wine.sh stop no link in the
#      template or the prefix leads out of SCRATCH;
#   3. with a made-up Wine and server, whose wineboot sleeps, and a bound of
#      1 second: a boot that hangs each time fails after two new tries,
#      printing what the prefix's Wine processes were doing each time, and
#      leaves no template, no prefix and no process; one that hangs once, as
#      the template is made or as the copied prefix starts, is ended, said,
#      and begun again, and the start succeeds.
set -u
wine_sh=$1 scratch=$(realpath -m "$2") wine=$3
shift 3
fail() {
    echo "FAIL $1"
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/failing" "$scratch/killed" "$scratch/killed-once"
printf '#!/bin/sh\n[ "$1" != wineboot ] || exit 1\nexec "%s" "$@"\n' "$wine" >"$scratch/failing/wine"
printf '#!/bin/sh\n[ "$1" != wineboot ] || kill -KILL $$\nexec "%s" "$@"\n' "$wine" >"$scratch/killed/wine"
printf '#!/bin/sh\nif [ "$1" = wineboot ] && mkdir "%s/killed-once/done" 2>/dev/null; then kill -KILL $$; fi\nexec "%s" "$@"\n' \
    "$scratch" "$wine" >"$scratch/killed-once/wine"
chmod +x "$scratch/failing/wine" "$scratch/killed/wine" "$scratch/killed-once/wine"
export XDG_CACHE_HOME="$scratch/cache" WINEPREFIX="$scratch/prefix"
templates=$XDG_CACHE_HOME/triangle

nothing_left() { # WHAT: fails if a start left a template, a half-made one or a prefix
    for left in "$templates"/wine-prefix* "$WINEPREFIX"; do
        case $left in *.lock) continue ;; esac # the lock, which flock needs a file for
        [ ! -e "$left" ] || fail "$1 left $left"
    done
}
sh "$wine_sh" start "$scratch/failing/wine" 2>"$scratch/said" && fail "wine.sh start went on after wineboot failed"
grep -q "begun again" "$scratch/said" && fail "wine.sh start began again after wineboot failed with status 1"
nothing_left "a failed start"
echo "ok   wineboot failed: wine.sh start failed at once, and left no template and no prefix"

sh "$wine_sh" start "$scratch/killed/wine" 2>"$scratch/said" && fail "wine.sh start went on after wineboot died each time"
[ "$(grep -c "begun again" "$scratch/said")" = 2 ] || fail "wine.sh start did not begin again twice: $(cat "$scratch/said")"
nothing_left "a start whose wineboot died each time"
echo "ok   wineboot died of SIGKILL each time: wine.sh start failed after two new tries, and left nothing"

sh "$wine_sh" start "$scratch/killed-once/wine" 2>"$scratch/said" || fail "wine.sh start, after the failed ones"
grep "begun again" "$scratch/said" || fail "wine.sh start did not say that it began again after wineboot died"
answer=$(echo 60 60 60 | "$@")
sh "$wine_sh" stop "$scratch/killed-once/wine"
[ "$answer" = "Enter the 3 angles: A triangle can be formed with these angles." ] || fail "the program answered: $answer"
out=$(find "$scratch" -type l -exec realpath -m {} + | grep -v "^$scratch/" | head -n 3)
[ -z "$out" ] || fail "a link leads out of $scratch: $out"
ls -d "$templates"/wine-prefix* | grep -qv '\.lock$' || fail "no template after a good start"
echo "ok   wineboot died once: the next start began again, made the template and a prefix, the program ran, and no link leads out"

# Made-up hangs: a Wine whose wineboot (with -i, or without) sleeps, each
# time or only the first; otherwise it makes the prefix's folder and ends.
mkdir -p "$scratch/made-up"
printf '#!/bin/sh\nexit 0\n' >"$scratch/made-up/wineserver"
hanging() { # NAME WHEN ONCE: a made-up wine that sleeps on "wineboot WHEN", each time or ONCE
    mkdir -p "$scratch/made-up/$1"
    printf '#!/bin/sh\nif [ "$1 ${2:-}" = "wineboot %s" ] && { [ -z "%s" ] || mkdir "%s/made-up/%s/done" 2>/dev/null; }; then exec sleep 600; fi\nmkdir -p "$WINEPREFIX"\n' \
        "$2" "$3" "$scratch" "$1" >"$scratch/made-up/$1/wine"
    chmod +x "$scratch/made-up/$1/wine" "$scratch/made-up/wineserver"
}
hanging always -i ""
hanging template-once -i once
hanging start-once "" once
export XDG_CACHE_HOME="$scratch/made-up/cache" WINEPREFIX="$scratch/made-up/prefix" WINE_BOOT_SECONDS=1 \
    WINESERVER="$scratch/made-up/wineserver"
templates=$XDG_CACHE_HOME/triangle
sh "$wine_sh" start "$scratch/made-up/always/wine" 2>"$scratch/said" && fail "wine.sh start went on after wineboot hung each time"
[ "$(grep -c "has not ended in 1 s" "$scratch/said")" = 3 ] || fail "wine.sh start did not end three hung boots: $(cat "$scratch/said")"
[ "$(grep -c "^ *PID .*STAT .*WCHAN" "$scratch/said")" = 3 ] || fail "wine.sh did not show the hung Wine's processes: $(cat "$scratch/said")"
grep -q "sleep 600" "$scratch/said" || fail "wine.sh did not name the hung process: $(cat "$scratch/said")"
[ "$(grep -c "hung as it booted.*begun again" "$scratch/said")" = 2 ] || fail "wine.sh start did not begin again twice: $(cat "$scratch/said")"
nothing_left "a start whose wineboot hung each time"
! grep -lzxF "WINEPREFIX=$scratch/made-up/cache/triangle/wine-prefix-always.new" /proc/[0-9]*/environ 2>/dev/null ||
    fail "a hung Wine process is left"
echo "ok   wineboot hung each time: wine.sh start showed the processes, ended them, failed after two new tries, and left nothing"

for case in template-once start-once; do
    rm -rf "$WINEPREFIX"
    sh "$wine_sh" start "$scratch/made-up/$case/wine" 2>"$scratch/said" || fail "wine.sh start after one hang ($case): $(cat "$scratch/said")"
    [ "$(grep -c "hung as it booted.*begun again" "$scratch/said")" = 1 ] || fail "wine.sh start did not say it began again ($case): $(cat "$scratch/said")"
    grep -q "^ *PID .*STAT .*WCHAN" "$scratch/said" || fail "wine.sh did not show the hung Wine's processes ($case)"
    [ -d "$WINEPREFIX" ] || fail "no prefix after a start that hung once ($case)"
done
echo "ok   wineboot hung once, as the template was made, and as the prefix started: ended, said, begun again, and started"
rm -rf "$scratch"
