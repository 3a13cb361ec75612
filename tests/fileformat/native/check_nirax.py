#!/usr/bin/env python3
"""Checks a layered document file on its own terms, without the program's reader: the signature, every tag table
(entry sizes, that the sub-blocks fill the space before the table, and the CRC), the current snapshot index, and that
the tile records fill the tile store. Prints a summary; exits with 1 and a message on the first fault."""
import struct
import sys
import zlib

SIGNATURE = b"Nirax\r\n\x00"
# Blocks that end in a tag table, by tag under each parent kind. Other blocks (thumbnail, profile, channels, tiles,
# metadata values) hold none.
TOP = 0
PLANE = {0x800001, 0x800002, 9}
LAYERS = {0x800006, 0x800007, 0x800009, 0x80000A, 0x80000C}
CHILDREN = {
    TOP: {0x800001, 0x80000D, 0x80000F},
    0x80000D: {0x800004, 0x800006, 0x80000E},
    0x80000F: {0x800005},
    0x800004: {0x800005},
    0x800005: {0x800005},
    0x800010: set(),
    0x80000E: set(),
}
for kind in LAYERS:
    CHILDREN[kind] = LAYERS | {0x800010, 0x800002, 9}
for kind in PLANE:
    CHILDREN.setdefault(kind, set())


class Fault(Exception):
    pass


def read_table(data, start, end):
    """The entries (tag, size) of the table that ends the block data[start:end], and where the table begins."""
    if end - start < 8:
        raise Fault(f"block at {start} is too short for a table")
    length, = struct.unpack_from("<I", data, end - 4)
    if length < 4 or length > end - start - 4:
        raise Fault(f"table length {length} of block at {start} does not fit")
    first = end - 4 - length
    stored_crc, = struct.unpack_from("<I", data, end - 8)
    raw = data[first:end - 8]
    if zlib.crc32(raw) & 0xFFFFFFFF != stored_crc:
        raise Fault(f"CRC of the table of block at {start} is wrong")
    entries, pos = [], 0
    while pos < len(raw):
        word, = struct.unpack_from("<I", raw, pos)
        if word & 0x80000000:
            size, = struct.unpack_from("<Q", raw, pos + 4)
            pos += 12
        else:
            size, = struct.unpack_from("<I", raw, pos + 4)
            pos += 8
        if word & 0x7F000000:
            raise Fault(f"tag word {word:#x} has reserved bits set")
        entries.append((word & 0xFFFFFF, size))
    if pos != len(raw):
        raise Fault(f"table of block at {start} ends inside an entry")
    return entries, first


def check_block(data, kind, start, end, counts):
    entries, table_start = read_table(data, start, end)
    total = sum(size for _, size in entries)
    content = table_start - total
    if content < start:
        raise Fault(f"sub-blocks of block at {start} are larger than the block")
    if any(size == 0 for _, size in entries):
        raise Fault(f"block at {start} lists an empty sub-block")
    offset = content
    for tag, size in entries:
        counts[tag] = counts.get(tag, 0) + 1
        if tag in CHILDREN.get(kind, set()) and tag in CHILDREN:
            check_block(data, tag, offset, offset + size, counts)
        offset += size
    counts["tables"] = counts.get("tables", 0) + 1
    return entries, content


def check_tiles(data, start, end):
    codec = data[start]
    if codec > 3:
        raise Fault(f"tile codec {codec} is unknown")
    pos, records = start + 1, 0
    while pos < end:
        if pos + 2 > end:
            raise Fault("a tile record is cut")
        length, = struct.unpack_from("<H", data, pos)
        pos += 2 + length
        records += 1
    if pos != end:
        raise Fault("the tile records do not fill the store")
    return records


def check(data):
    if data[:8] != SIGNATURE:
        raise Fault("signature is wrong")
    counts = {}
    entries, content = check_block(data, TOP, 8, len(data), counts)
    if content != 10:
        raise Fault(f"top-level blocks start at {content}, not right after the snapshot index")
    index, = struct.unpack_from("<H", data, 8)
    snapshots = sum(1 for tag, _ in entries if tag == 0x80000D)
    if snapshots == 0:
        raise Fault("there is no snapshot")
    if index >= snapshots:
        raise Fault(f"current snapshot {index} of {snapshots} does not exist")
    tiles, offset = 0, content
    for tag, size in entries:
        if tag == 30:
            tiles = check_tiles(data, offset, offset + size)
        offset += size
    return snapshots, tiles, counts["tables"]


def main():
    try:
        with open(sys.argv[1], "rb") as f:
            snapshots, tiles, tables = check(f.read())
    except (Fault, struct.error, IndexError) as fault:
        print(f"fault: {fault}")
        return 1
    print(f"snapshots {snapshots} tiles {tiles} tables {tables}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
