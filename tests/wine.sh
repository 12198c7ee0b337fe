#!/bin/sh
# usage: wine.sh start|stop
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
export WINEDEBUG=-all
prefix=${WINEPREFIX:?wine.sh needs WINEPREFIX}
case "$1" in
start)
    if [ ! -d "$prefix" ]; then
        template=${XDG_CACHE_HOME:-$HOME/.cache}/triangle/wine-prefix
        mkdir -p "$(dirname "$template")"
        (
            flock 9
            if [ ! -d "$template" ]; then
                rm -rf "$template.new"
                WINEPREFIX=$template.new wineboot -i </dev/null >/dev/null 2>&1
                # The tests need no display. Wine's null graphics driver lets its
                # desktop process start once and stay; with none at all, that
                # process fails anew as each program starts, and now and then
                # the program fails with it.
                WINEPREFIX=$template.new wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
                    </dev/null >/dev/null 2>&1
                WINEPREFIX=$template.new wineserver -w </dev/null >/dev/null 2>&1
                mv "$template.new" "$template"
            fi
        ) 9>"$template.lock"
        mkdir -p "$(dirname "$prefix")"
        cp -a "$template" "$prefix.new" && mv "$prefix.new" "$prefix"
    fi
    wineserver -p </dev/null >/dev/null 2>&1 # stays up between the tests' runs
    wine wineboot </dev/null >/dev/null 2>&1 ;;
stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2 ;;
esac
