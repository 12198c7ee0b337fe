#!/bin/sh
# usage: tests/path_test.sh CMAKE SOURCE SCRATCH
# The release preset, configured and built in a copy of the tree SOURCE whose
# path has a blank and a letter beyond ASCII (SCRATCH/my builds/trïangle), as
# a user's folder may: a path that reaches a command line unquoted is cut in
# two there (the toolchain's specs file once stopped project(): GCC looked
# for a specs file '.../my'). The program built there must then answer.
# Skipped (77) where this machine has no musl to build the release on.
set -eu
cmake=$1 source=$2 scratch=$3
tree="$scratch/my builds/trïangle"
rm -rf "$scratch"
mkdir -p "$tree"
# The tree's files, without its builds and its history.
for entry in "$source"/* "$source"/.[!.]*; do
    case ${entry##*/} in build | .git) continue ;; esac
    [ -e "$entry" ] && cp -R "$entry" "$tree/"
done
cd "$tree"
if ! "$cmake" --preset release >configure.log 2>&1; then
    if grep -q "^  Building on musl for .* needs" configure.log; then
        grep -A1 "^  Building on musl for" configure.log
        exit 77
    fi
    tail -n 30 configure.log
    echo "path_test: the release preset failed to configure in $tree" >&2
    exit 1
fi
if ! "$cmake" --build --preset release >build.log 2>&1; then
    tail -n 30 build.log
    echo "path_test: the release preset failed to build in $tree" >&2
    exit 1
fi
answer=$(echo "60 60 60" | build/release/triangle)
case $answer in
    *"A triangle can be formed"*) ;;
    *)
        echo "path_test: the program built in $tree answered 60 60 60 with: $answer" >&2
        exit 1
        ;;
esac
