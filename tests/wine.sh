#!/bin/sh
# usage: wine.sh start|stop
# Starts Wine's server before the tests, or stops it after them. Wine's
# background processes keep the streams of whoever starts them: started from a
# test, they would hold its output pipes open after the program has ended. So
# they are started here once, with every stream on /dev/null.
export WINEDEBUG=-all
prefix=${WINEPREFIX:-$HOME/.wine}
case "$1" in
start)
    if [ ! -d "$prefix" ]; then # a new prefix is made first, alone: two starts on it race
        mkdir -p "$(dirname "$prefix")"
        wineboot -i </dev/null >/dev/null 2>&1
        # The tests need no display. Wine's null graphics driver lets its desktop
        # process start once and stay; with none at all, that process fails anew
        # as each program starts, and now and then the program fails with it.
        wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
        wineserver -w </dev/null >/dev/null 2>&1
    fi
    wineserver -p </dev/null >/dev/null 2>&1 # stays up between the tests' runs
    wine wineboot </dev/null >/dev/null 2>&1 ;;
stop)
    wineserver -k </dev/null >/dev/null 2>&1 || true ;;
*)
    echo "usage: $0 start|stop" >&2
    exit 2 ;;
esac
