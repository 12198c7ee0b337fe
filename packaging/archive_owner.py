#!/usr/bin/env python3
"""Records root (0) as the owner of every entry of a .tar.gz or .zip, as the
Debian and RPM packages do, whoever made the archive.

usage: archive_owner.py ARCHIVE

CPack before CMake 4.3 writes the builder's own uid and gid into the archives
(and in a tar, the user's and group's names), so that an archive's bytes
depend on who built it. The owner fields are rewritten in place: in a tar,
each header's uid, gid, user and group name, and its checksum, and then the
whole is compressed again at the highest level with no name or time; in a
zip, the uid and gid of each Info-ZIP Unix extra field (0x7875), which no CRC
covers. Any other byte stays as it is.
"""

import gzip
import struct
import sys

BLOCK = 512


ROOT_ID = b"000000 \0"  # as libarchive writes an id: six octal digits, a blank, a NUL
def tar_owner(data):
    data = bytearray(data)
    offset = 0
    while offset + BLOCK <= len(data) and any(data[offset:offset + BLOCK]):
        header = data[offset:offset + BLOCK]
        if header[156:157] in (b"x", b"g"):
            body = bytes(data[offset + BLOCK:offset + BLOCK + int(header[124:136].strip(b"\0 ") or b"0", 8)])
            if any(key in body for key in (b" uid=", b" gid=", b" uname=", b" gname=")):
                sys.exit("archive_owner.py: a pax header records an owner; only the ustar fields are rewritten")
        header[108:116] = ROOT_ID
        header[116:124] = ROOT_ID
        header[265:297] = b"root".ljust(32, b"\0")
        header[297:329] = b"root".ljust(32, b"\0")
        header[148:156] = b" " * 8
        header[148:156] = f"{sum(header):06o}\0 ".encode()
        data[offset:offset + BLOCK] = header
        size = int(header[124:136].strip(b"\0 ") or b"0", 8)
        offset += BLOCK + (size + BLOCK - 1) // BLOCK * BLOCK
    return bytes(data)


def zip_unix_owner(data, at, length):
    """Zeroes the uid and gid of each Info-ZIP Unix extra field among the extra
    fields at data[at:at + length]."""
    end = at + length
    while at + 4 <= end:
        kind, size = struct.unpack_from("<HH", data, at)
        if kind == 0x7875:  # version, uid size, uid, gid size, gid
            uid_size = data[at + 5]
            data[at + 6:at + 6 + uid_size] = bytes(uid_size)
            gid_at = at + 6 + uid_size
            data[gid_at + 1:gid_at + 1 + data[gid_at]] = bytes(data[gid_at])
        at += 4 + size


def zip_owner(data):
    """Walks the central directory, from its end record, and each entry's local
    header that it points to."""
    data = bytearray(data)
    record = data.rindex(b"PK\x05\x06")
    entries, _, directory = struct.unpack_from("<HII", data, record + 10)
    for _ in range(entries):
        name, extra, comment = struct.unpack_from("<HHH", data, directory + 28)
        local = struct.unpack_from("<I", data, directory + 42)[0]
        zip_unix_owner(data, directory + 46 + name, extra)
        local_name, local_extra = struct.unpack_from("<HH", data, local + 26)
        zip_unix_owner(data, local + 30 + local_name, local_extra)
        directory += 46 + name + extra + comment
    return bytes(data)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__.strip())
    path = argv[1]
    with open(path, "rb") as archive:
        data = archive.read()
    if path.endswith(".tar.gz"):
        with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as packed:
            packed.write(tar_owner(gzip.decompress(data)))
    elif path.endswith(".zip"):
        with open(path, "wb") as archive:
            archive.write(zip_owner(data))
    else:
        sys.exit(f"archive_owner.py: not a .tar.gz or .zip: {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
