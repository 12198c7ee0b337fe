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

# Makes the template in $template.new, then names it. arm64 Wine's first
# boot, under qemu-user on a busy machine, was seen to die of a signal
# (status 137, after qemu's "uncaught target signal 3 (Quit)"): Wine's
# server ends a thread with SIGQUIT, and a process whose exit it has seen
# but which still runs half a second on with SIGKILL. A making in which a
# step died of a signal (a status above 128) is begun again from nothing, at
# most twice, and says so; one that failed otherwise is not. No run of the
# program is part of it.
make_template() {
    rm -rf "$template.new"
    # The tests need no display. Wine's null graphics driver lets its
    # desktop process start once and stay; with none at all, that process
    # fails anew as each program starts, and now and then the program fails
    # with it.
    WINEPREFIX=$template.new "$wine" wineboot -i </dev/null >/dev/null 2>&1 &&
        WINEPREFIX=$template.new "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
            </dev/null >/dev/null 2>&1 &&
        WINEPREFIX=$template.new "$wineserver" -w </dev/null >/dev/null 2>&1 &&
        inward "$template.new" &&
        mv "$template.new" "$template"
}

case "$1" in
start)
    if [ ! -d "$prefix" ]; then
        mkdir -p "$(dirname "$template")"
        (
            flock 9
            tries=1
            while [ ! -d "$template" ]; do
                make_template && break
                status=$?
                # What is left of Wine's processes in the half-made prefix.
                WINEPREFIX=$template.new "$wineserver" -k </dev/null >/dev/null 2>&1
                WINEPREFIX=$template.new "$wineserver" -w </dev/null >/dev/null 2>&1
                rm -rf "$template.new"
                if [ "$status" -le 128 ] || [ "$tries" -ge 3 ]; then
                    echo "wine.sh: Wine failed to make a prefix in $template.new" >&2
                    exit 1
                fi
                echo "wine.sh: Wine died of signal $((status - 128)) as it made a prefix in $template.new; begun again" >&2
                tries=$((tries + 1))
            done
        ) 9>"$template.lock" || exit 1
        mkdir -p "$(dirname "$prefix")"
        cp -a "$template" "$prefix.new" && inward "$prefix.new" && mv "$prefix.new" "$prefix" || exit 1
    fi
    "$wineserver" -p </dev/null >/dev/null 2>&1 # stays up between the tests' runs
    "$wine" wineboot </dev/null >/dev/null 2>&1 ;;
stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1 || true
    "$wineserver" -w </dev/null >/dev/null 2>&1 || true
    [ ! -d "$prefix" ] || inward "$prefix" ;;
*)
    echo "usage: $0 start|stop [WINE]" >&2
    exit 2 ;;
esac
