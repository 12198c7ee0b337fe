#!/bin/sh
# usage: wine.sh start|stop [WINE]
# Starts Wine's server before the tests, or stops it after them, in the build
# tree's own prefix (WINEPREFIX). Wine's background processes keep the streams
# of whoever starts them: started from a test, they would hold its output
# pipes open after the program has ended. So they are started here once, with
# every stream on /dev/null.
#
# A new prefix costs some 20 seconds to make. It is made once a user, as a
# template in ~/.cache/triangle (under a lock, so that two trees' first tests
# do not both make it), and each tree's prefix is a copy of it. A copy is a
# prefix of its own: it has a Wine server of its own.
#
# A prefix gets only the drive that the tests need: C:, in the prefix itself.
# Wine also links Z: to / and the user's folders to $HOME, and at each start
# links a COM port to each serial device in /dev; anything that walks the
# build tree following links would walk the whole machine. Every link that
# leads out of the prefix is taken away when it is made, and again when the
# server stops; the program runs from its Unix path all the same.
#
# A template is made in a folder of its own and takes its name only when every
# step has worked: a failed or cut-short making leaves nothing that a later run
# could take for a template.
#
# Each boot of Wine (the template's making, and the start in a copied
# prefix) has a bound of its own, WINE_BOOT_SECONDS (120 by default), well
# below the tests' time-out. Seen here: arm64 Wine under qemu-user, on a busy
# machine, now and then dies of a signal as it boots (status 137, after
# qemu's "uncaught target signal 3 (Quit)": Wine's server ends a thread with
# SIGQUIT, and a process whose exit it has seen but which still runs half a
# second on with SIGKILL), and now and then hangs there (twice in some two
# dozen loaded runs). When a boot hangs past its bound, what each of the
# prefix's Wine processes is doing (ps, with its state and wait channel) and
# the server's socket folder are printed, the prefix's Wine is ended, and
# the boot is begun again, as after a death, at most twice, and says so; a
# boot that failed otherwise is not. No run of the program is part of a
# boot, and none is ever begun again here.
#
# WINE is the Wine that runs the program: the host's wine, or another, such
# as arm64 Wine's script under qemu-aarch64 (downloads/windows-arm64/make), whose
# template is then wine-prefix-FOLDER after WINE's folder, and whose server
# WINESERVER names.
export WINEDEBUG=-all
prefix=${WINEPREFIX:?wine.sh needs WINEPREFIX}
wine=${2:-wine}
wineserver=${WINESERVER:-wineserver}
template=${XDG_CACHE_HOME:-$HOME/.cache}/triangle/wine-prefix
if [ "$wine" != wine ]; then template=$template-$(basename "$(dirname "$wine")"); fi

inward() { # FOLDER: takes away each link in FOLDER that leads out of it
    top=$(realpath -m "$1")
    find "$top" -type l | while read -r link; do
        case $(realpath -m "$link") in
        "$top"/*) ;;
        *) rm -f "$link" ;;
        esac
    done
}

bound=${WINE_BOOT_SECONDS:-120}

# PREFIX: the Wine processes of PREFIX, by the WINEPREFIX they were given,
# but for this script and those that started it, which may have it too.
processes() {
    mine=" "
    process=$$
    while [ "$process" -gt 1 ]; do
        mine="$mine$process "
        process=$(sed -n 's/^PPid:[[:space:]]*//p' "/proc/$process/status")
    done
    for found in $(grep -lzxF "WINEPREFIX=$1" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3); do
        case $mine in *" $found "*) ;; *) printf '%s ' "$found" ;; esac
    done
}

# PREFIX: ends PREFIX's Wine, its server first, then what is left of it.
end_wine() {
    WINEPREFIX=$1 timeout 20 "$wineserver" -k </dev/null >/dev/null 2>&1
    left=$(processes "$1")
    [ -z "$left" ] || kill -KILL $left 2>/dev/null
    WINEPREFIX=$1 timeout 20 "$wineserver" -w </dev/null >/dev/null 2>&1
    return 0
}

# PREFIX COMMAND...: runs COMMAND, a boot of Wine in PREFIX, its output kept
# beside PREFIX (with Wine's errors in loading a module, such as a missing
# DLL) and printed only if it fails; past the bound, prints what PREFIX's
# Wine is doing, ends it, and returns 124.
bounded() {
    boot_prefix=$1
    shift
    said=$boot_prefix.said
    WINEDEBUG=-all,err+module WINEPREFIX=$boot_prefix "$@" </dev/null >"$said" 2>&1 &
    boot=$!
    tenths=0
    while kill -0 "$boot" 2>/dev/null; do
        if [ "$tenths" -ge "$((bound * 10))" ]; then
            echo "wine.sh: $* in $boot_prefix has not ended in $bound s; its Wine processes:" >&2
            pids=$(processes "$boot_prefix")
            [ -z "$pids" ] || ps -o pid,ppid,stat,wchan:32,etime,args -p "$(echo $pids | tr ' ' ,)" >&2
            folder=/tmp/.wine-$(id -u)/server-$(printf %x "$(stat -c %d "$boot_prefix")")-$(printf %x "$(stat -c %i "$boot_prefix")")
            echo "wine.sh: the server's socket folder, $folder:" >&2
            ls -la "$folder" >&2 2>&1
            kill -KILL "$boot" 2>/dev/null
            end_wine "$boot_prefix"
            wait "$boot"
            rm -f "$said"
            return 124
        fi
        sleep 0.1
        tenths=$((tenths + 1))
    done
    wait "$boot" && rm -f "$said" && return 0
    status=$?
    echo "wine.sh: $* in $boot_prefix failed (status $status), saying:" >&2
    tail -n 15 "$said" | sed 's/^/    | /' >&2
    rm -f "$said"
    return "$status"
}

# WHAT COMMAND...: runs COMMAND, a boot, until it works; begun again after a
# death (a status above 128) or a hang (124), at most twice, and said so.
again() {
    what=$1
    shift
    tries=1
    while :; do
        "$@" && return 0
        status=$?
        if { [ "$status" -le 128 ] && [ "$status" != 124 ]; } || [ "$tries" -ge 3 ]; then
            echo "wine.sh: Wine failed to $what" >&2
            return 1
        fi
        if [ "$status" = 124 ]; then
            echo "wine.sh: Wine hung as it booted to $what; ended, and begun again" >&2
        else
            echo "wine.sh: Wine died of signal $((status - 128)) as it booted to $what; begun again" >&2
        fi
        tries=$((tries + 1))
    done
}

# Makes the template in $template.new, then names it; what is left of a
# making that failed is taken away first.
make_template() {
    end_wine "$template.new"
    rm -rf "$template.new"
    # The tests need no display. Wine's null graphics driver lets its
    # desktop process start once and stay; with none at all, that process
    # fails anew as each program starts, and now and then the program fails
    # with it.
    bounded "$template.new" "$wine" wineboot -i &&
        bounded "$template.new" "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f &&
        bounded "$template.new" "$wineserver" -w &&
        inward "$template.new" &&
        mv "$template.new" "$template"
}

# The start in the tree's own prefix: its server, which stays up between
# the tests' runs (one that is up already stays), and a boot.
start_server() {
    "$wineserver" -p </dev/null >/dev/null 2>&1
    bounded "$prefix" "$wine" wineboot || {
        status=$?
        end_wine "$prefix"
        return "$status"
    }
}

case "$1" in
start)
    if [ ! -d "$prefix" ]; then
        mkdir -p "$(dirname "$template")"
        (
            flock 9
            [ -d "$template" ] || again "make a prefix in $template.new" make_template || {
                end_wine "$template.new"
                rm -rf "$template.new"
                exit 1
            }
        ) 9>"$template.lock" || exit 1
        mkdir -p "$(dirname "$prefix")"
        cp -a "$template" "$prefix.new" && inward "$prefix.new" && mv "$prefix.new" "$prefix" || exit 1
    fi
    again "start in $prefix" start_server ;;
stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    [ ! -d "$prefix" ] || inward "$prefix" ;;
*)
    echo "usage: $0 start|stop [WINE]" >&2
    exit 2 ;;
esac
