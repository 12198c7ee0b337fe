#!/usr/bin/env python3
"""musl's files that the number reader is built from, as one musl release has
them, and the patches that mend them.

usage: release.py check
       release.py series
       release.py patched FOLDER
       release.py update TARBALL

musl/upstream holds, under musl's own paths, the files of musl's release
that the reader's build reads (musl/build-reader --list, for every machine of
downloads/machines.json and kind of build), and musl's COPYRIGHT, each byte
for byte as released. musl/upstream.json records the release, its tarball's
name and SHA-256, and each file's SHA-256.

check    the files are the record's, byte for byte, and there are no others
         (the musl-files test); and the texts that name the release, this
         header, README.md and HACKING.md, name the record's, and this
         header its tarball's SHA-256.
series   the patches are mails that musl's list takes: `git am` applies them
         in order to a git repository of the release's files; musl's own
         backports keep their authors, and ours have the stand-in that the
         sender replaces (below); the
         report names, by its subject, a patch of the series (the
         musl-series test, where git is installed).
patched  FOLDER gets a copy of the files with musl/patches applied in order,
         exactly (no fuzz); a patch that does not apply stops it, named
         (musl/reader.cmake, at configure).
update   re-extracts the files from TARBALL, musl's release tarball
         (musl-X.Y.Z.tar.gz, or Debian's musl_X.Y.Z.orig.tar.gz, the same
         bytes), and rewrites the record. It needs the cross compilers of
         HACKING.md's install lines. Check the tarball first: its signature,
         or its SHA-256 against a signed index such as Debian's Sources.
         git diff --stat musl/ shows what changed; a patch that no longer
         applies stops the next configure, named; then .ci/run, whose values
         test and fuzz/run judge the new reader. Once a release carries a
         patch, delete the patch.

The patches are a branch of musl. To remake them: in a git repository of
the release's files (the tarball unpacked, one commit), git am musl's
commits that no release has yet, each with "(cherry picked from commit
ID)" added (the SBOM's backports), then ours, one commit a fault, in musl's
style: a lower-case subject; the cause; the effect in each rounding mode it
changes, with an input; the commit that brought the fault in (git blame in
musl's own repository). git format-patch -1 writes each backport, and git
format-patch -n BACKPORT.. our series, renumbered to follow the backports.
To send them: musl records a mail's From as the commit's author, and ours
have a stand-in, SENDER below; so the sender applies them on musl's master
with their own identity (git am musl/patches/000[2-9]*, then git rebase
--exec 'git commit --amend --no-edit --reset-author' origin/master) and
mails them (git send-email --to=musl@lists.openwall.com origin/master). A
report-*.txt is the mail that goes with its patch, as it stands (its
subject, then its body): 0005's goes to musl's list and to the
distributions' security list, their private one first if they ask for an
embargo (the store is of a fixed zero at a fixed place, so the report
treats it as a plain bug). Nothing is sent from the project's machines.

Where the files come from: musl 1.2.6's tarball is Debian sid's
musl_1.2.6.orig.tar.gz, fetched once by hand with apt-get source
--download-only in a minimal sid root with a deb-src line (apt checked it
against sid's signed Sources index; the mirror served no .dsc or
signature beside it), 1,082,499 bytes, SHA-256
d585fd3b613c66151fc3249e8ed44f77020cb5e6c1e635a616d3f9f82460512a, as the
signed index has it. Its src/internal/floatscan.c is byte for byte the
blob that musl's commit 50979c5b (musl/patches/0001) was made against.
"""

import email
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
UPSTREAM = os.path.join(HERE, "upstream")
RECORD = os.path.join(HERE, "upstream.json")
PATCHES = os.path.join(HERE, "patches")

# The author of our patches until they are sent: musl records the mail's From
# as the commit's author, and that is whoever sends the series.
SENDER = "To be replaced by the sender of this series <>"

MACHINES = os.path.join(HERE, "..", "downloads", "machines.json")
# The texts that name musl's release, and what names it there.
TEXTS = [os.path.join(HERE, "..", name) for name in ("README.md", "HACKING.md")] + [os.path.abspath(__file__)]
NAMED = r"\bmusl[\s_-]+(\d+\.\d+\.\d+)"
sys.path.insert(0, os.path.join(HERE, "..", "downloads", "packaging"))
from report import sha256  # noqa: E402


def builds():
    """The builds whose files the update takes, as (musl/build-reader's
    options, the compiler): each Linux machine of the table, by Debian's GCC
    for it; the Windows on ARM64 exe's reader, aarch64's with a long double
    that is a double; and on this machine, the memcheck build's reader,
    whose long double is a double, and the fuzzer's, of 113 bits, with
    sscanf."""
    with open(MACHINES, encoding="utf-8") as text:
        rows = json.load(text).values()
    found = [([], [f"{row['gnu']}-gcc"]) for row in rows if "gnu" in row]
    found += [(["--float", "arm"], ["aarch64-linux-gnu-gcc"]), (["--float", "arm"], ["gcc"]),
              (["--float", "aarch64", "--keep", "sscanf"], ["gcc"])]
    return found


def tracked():
    """The files under musl/upstream, by their paths in musl's tree."""
    return sorted(os.path.relpath(os.path.join(folder, name), UPSTREAM)
                  for folder, _, names in os.walk(UPSTREAM) for name in names)


def check():
    with open(RECORD, encoding="utf-8") as text:
        record = json.load(text)
    wanted, found = record["files"], tracked()
    problems = [f"{path}: not in musl {record['release']}'s record" for path in found if path not in wanted]
    problems += [f"{path}: missing" for path in wanted if path not in found]
    problems += [f"{path}: not as musl {record['release']} has it (SHA-256 {sha256(os.path.join(UPSTREAM, path))}, "
                 f"the record's {digest})"
                 for path, digest in wanted.items() if path in found and sha256(os.path.join(UPSTREAM, path)) != digest]
    for problem in problems:
        print(f"FAIL musl/upstream/{problem}")
    misnamed = []
    for path in TEXTS:
        with open(path, encoding="utf-8") as text:
            said = text.read()
        wants = [(NAMED, record["release"])]
        if path == os.path.abspath(__file__):  # the header only
            said = said[: said.index('"""', said.index('"""') + 3)]
            wants.append((r"SHA-256\s+([0-9a-f]{64})", record["sha256"]))
        name = os.path.relpath(path, os.path.join(HERE, ".."))
        found = [(match, want) for pattern, want in wants for match in re.finditer(pattern, said)]
        wrong = [(match, want) for match, want in found if match.group(1) != want]
        for match, want in wrong:
            print(f"FAIL {name}:{said.count(chr(10), 0, match.start()) + 1}: {' '.join(match.group(0).split())}, "
                  f"and musl/upstream.json's is {want}")
        misnamed += wrong
        print(f"{'FAIL' if wrong else 'ok  '} {name}: {len(found)} names of musl's release or its tarball's SHA-256"
              f"{'' if wrong else ', each as recorded'}")
    print(f"{'FAIL' if problems else 'ok  '} {len(wanted)} files of musl {record['release']} "
          f"({record['tarball']}, SHA-256 {record['sha256']})")
    return 1 if problems or misnamed else 0


def patched(folder):
    with open(RECORD, encoding="utf-8") as text:
        release = json.load(text)["release"]
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(UPSTREAM, folder)
    for name in sorted(os.listdir(PATCHES)):
        if not name.endswith(".patch"):
            continue
        applied = subprocess.run(
            ["patch", "--forward", "--strip=1", "--fuzz=0", "--no-backup-if-mismatch", "--reject-file=-",
             f"--directory={folder}", f"--input={os.path.join(PATCHES, name)}"],
            capture_output=True, text=True, env={**os.environ, "LC_ALL": "C"})
        if applied.returncode:
            sys.exit(f"musl/release.py: musl/patches/{name} does not apply to musl {release}:\n"
                     f"{applied.stdout}{applied.stderr}".rstrip())
    print(f"musl {release}")
    return 0


def series():
    names = sorted(name for name in os.listdir(PATCHES) if name.endswith(".patch"))
    problems = []
    subjects = []
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, "musl")
        shutil.copytree(UPSTREAM, tree)
        env = {**os.environ, "HOME": work, "GIT_CONFIG_NOSYSTEM": "1", "LC_ALL": "C"}
        git = ["git", "-C", tree, "-c", "user.name=release.py", "-c", "user.email=release.py@localhost"]
        for command in (["init", "-q"], ["add", "-A"], ["commit", "-q", "-m", "the release's files"]):
            subprocess.run(git + command, check=True, env=env, capture_output=True)
        for name in names:
            path = os.path.join(PATCHES, name)
            applied = subprocess.run(git + ["am", "--quiet", path], env=env, capture_output=True, text=True)
            if applied.returncode:
                problems.append(f"{name}: git am refuses it: {(applied.stdout + applied.stderr).strip()}")
                break
            with open(path, encoding="utf-8") as text:
                message = email.message_from_file(text)
            subjects.append(" ".join(message["Subject"].split()))
            backport = "\n(cherry picked from commit " in message.get_payload()
            author = subprocess.run(git + ["log", "-1", "--format=%an <%ae>"], env=env, capture_output=True,
                                    text=True, check=True).stdout.strip()
            if backport == (author == SENDER):
                problems.append(f"{name}: its author is {author!r}, where " +
                                ("a backport keeps musl's" if backport else f"ours have {SENDER!r}"))
    for name in sorted(os.listdir(PATCHES)):
        if name.startswith("report-"):
            with open(os.path.join(PATCHES, name), encoding="utf-8") as text:
                report = text.read()
            named = re.findall(r'"(\[PATCH \d+/\d+\][^"]*)"', " ".join(report.split()))
            if not report.startswith("Subject: "):
                problems.append(f"{name}: not a mail, which begins with its Subject")
            if not named or any(label not in subjects for label in named):
                problems.append(f"{name}: names {named or 'no patch'}, where the series is {subjects}")
    for problem in problems:
        print(f"FAIL musl/patches/{problem}")
    print(f"{'FAIL' if problems else 'ok  '} {len(names)} patches, applied with git am: " + "; ".join(subjects))
    return 1 if problems else 0


def update(tarball):
    with tempfile.TemporaryDirectory() as work:
        with tarfile.open(tarball) as archive:
            top = archive.getnames()[0].split("/", 1)[0]
            if hasattr(tarfile, "data_filter"):  # Python 3.12, and the security updates of older ones
                archive.extractall(work, filter="data")
            else:
                archive.extractall(work)
        tree = os.path.join(work, top)
        with open(os.path.join(tree, "VERSION"), encoding="utf-8") as text:
            release = text.read().strip()
        files = {"COPYRIGHT"}
        for options, compiler in builds():
            if not shutil.which(compiler[0]):
                sys.exit(f"musl/release.py: the list of files needs {compiler[0]} (HACKING.md's install lines)")
            listed = subprocess.run([os.path.join(HERE, "build-reader"), *options, "--list", tree,
                                     os.path.join(work, "list.o"), *compiler], capture_output=True, text=True, check=True)
            files.update(listed.stdout.split())
        shutil.rmtree(UPSTREAM, ignore_errors=True)
        for path in sorted(files):
            os.makedirs(os.path.dirname(os.path.join(UPSTREAM, path)), exist_ok=True)
            shutil.copyfile(os.path.join(tree, path), os.path.join(UPSTREAM, path))
    record = {"release": release, "tarball": f"musl-{release}.tar.gz",
              "sha256": sha256(tarball), "files": {path: sha256(os.path.join(UPSTREAM, path)) for path in tracked()}}
    with open(RECORD, "w", encoding="utf-8") as text:
        text.write(json.dumps(record, indent=2) + "\n")
    print(f"musl {release}: {len(record['files'])} files from {record['tarball']}, SHA-256 {record['sha256']}")
    return 0


def main(argv):
    commands = {"check": (check, 0), "series": (series, 0), "patched": (patched, 1), "update": (update, 1)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) - 2 != commands[argv[1]][1]:
        sys.exit(__doc__.strip())
    command, _ = commands[argv[1]]
    return command(*argv[2:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
