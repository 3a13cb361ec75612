#!/usr/bin/env python3
"""Checks a layered-format file on its own terms, without the program's reader: the header, that every section and
block length stays within what encloses it, that each layer record's parts fill its extra data, that the channel
blocks of the records fill the layer info, and that the composite decodes to exactly its rows. Prints a summary
("layers N composite WxHxC depth D sum S"); exits with 1 and a message on the first fault."""
import struct
import sys
import zlib

WIDE_KEYS = {b"Alph", b"FEid", b"FMsk", b"FXid", b"LMsk", b"Layr", b"Lr16", b"Lr32", b"Mt16", b"Mt32", b"Mtrn",
             b"PxSD", b"lnk2"}


class Fault(Exception):
    pass


def need(condition, message):
    if not condition:
        raise Fault(message)


class Reader:
    def __init__(self, data, start, end):
        need(end <= len(data), "a part ends beyond the file")
        self.data, self.at, self.end = data, start, end

    def take(self, count):
        need(self.at + count <= self.end, "a field runs past its part at %d" % self.at)
        value = self.data[self.at:self.at + count]
        self.at += count
        return value

    def u(self, width):
        return int.from_bytes(self.take(width), "big")

    def i32(self):
        return struct.unpack(">i", self.take(4))[0]


def unpack_bits(data, size):
    out, at = bytearray(), 0
    while len(out) < size:
        need(at < len(data), "a run-length row ends early")
        n = data[at]
        at += 1
        if n < 128:
            out += data[at:at + n + 1]
            at += n + 1
        elif n > 128:
            need(at < len(data), "a run-length row ends early")
            out += bytes([data[at]]) * (257 - n)
            at += 1
    need(len(out) == size, "a run-length row decodes to %d bytes, not %d" % (len(out), size))
    return bytes(out), at


def check_records(data, start, end, version):
    """The layer info body between start and end: the records, then their channel blocks."""
    body = Reader(data, start, end)
    count = abs(struct.unpack(">h", body.take(2))[0])
    lengths = []
    for _ in range(count):
        top, left, bottom, right = body.i32(), body.i32(), body.i32(), body.i32()
        need(bottom >= top and right >= left, "a record's bounds are reversed")
        channels = body.u(2)
        for _ in range(channels):
            body.take(2)
            lengths.append(body.u(8 if version == 2 else 4))
        need(body.take(4) == b"8BIM", "a record lacks its blend signature")
        body.take(8)
        extra = body.u(4)
        record = Reader(data, body.at, body.at + extra)
        mask = record.u(4)
        need(mask in (0, 20) or mask >= 18, "a mask part of %d bytes" % mask)
        record.take(mask)
        ranges = record.u(4)
        record.take(ranges)
        name = record.u(1)
        record.take((name + 4) // 4 * 4 - 1)
        while record.at < record.end:
            need(record.take(4) == b"8BIM", "a record block lacks its signature")
            record.take(4)
            record.take(record.u(4))
        body.at = record.end
    for length in lengths:
        block = Reader(data, body.at, body.at + length)
        need(length >= 2 and block.u(2) in (0, 1, 2, 3), "a channel block without its compression")
        body.at = block.end
    need(end - body.at < 4 and all(b == 0 for b in data[body.at:end]), "the channel blocks do not fill the layer info")
    return count


def check(data):
    head = Reader(data, 0, len(data))
    need(head.take(4) == b"8BPS", "not a layered-format file")
    version = head.u(2)
    need(version in (1, 2), "version %d" % version)
    head.take(6)
    channels, height, width, depth, mode = head.u(2), head.u(4), head.u(4), head.u(2), head.u(2)
    need(1 <= channels <= 56 and width >= 1 and height >= 1, "header sizes")
    need(depth in (1, 8, 16, 32), "depth %d" % depth)
    head.take(head.u(4))  # colour mode data
    resources = Reader(data, head.at + 4, head.at + 4 + head.u(4))
    while resources.at < resources.end:
        need(resources.take(4) == b"8BIM", "a resource lacks its signature")
        resources.take(2)
        name = resources.u(1)
        resources.take(name | 1 if name % 2 == 0 else name)
        size = resources.u(4)
        resources.take(size + size % 2)
    head.at = resources.end
    field = 8 if version == 2 else 4
    section_length = head.u(field)
    section = Reader(data, head.at, head.at + section_length)
    layers = 0
    if section_length:
        info = section.u(field)
        if info:
            layers += check_records(data, section.at, section.at + info, version)
        section.take(info)
        section.take(section.u(4))
        while section.end - section.at >= 12:
            need(section.take(4) in (b"8BIM", b"8B64"), "a section block lacks its signature")
            key = section.take(4)
            size = section.u(8 if version == 2 and key in WIDE_KEYS else 4)
            if key in (b"Lr16", b"Lr32"):
                layers += check_records(data, section.at, section.at + size, version)
            section.take((size + 3) // 4 * 4)
        need(section.at == section.end, "the section's blocks do not fill it")
    image = Reader(data, section.end, len(data))
    compression = image.u(2)
    row = (width * depth + 7) // 8
    total = 0
    if compression == 0:
        pixels = image.take(row * height * channels)
    elif compression == 1:
        counts = [image.u(4 if version == 2 else 2) for _ in range(height * channels)]
        pixels = bytearray()
        for count in counts:
            decoded, used = unpack_bits(image.take(count), row)
            need(used == count, "a run-length row is %d bytes, its table says %d" % (used, count))
            pixels += decoded
    else:
        pixels = zlib.decompress(image.take(image.end - image.at))
        need(len(pixels) == row * height * channels, "the deflated composite has the wrong size")
    need(image.at == image.end, "%d bytes follow the composite" % (image.end - image.at))
    total = sum(pixels)
    print("layers %d composite %dx%dx%d depth %d sum %d" % (layers, width, height, channels, depth, total))


if __name__ == "__main__":
    try:
        with open(sys.argv[1], "rb") as source:
            check(source.read())
    except Fault as fault:
        print(fault)
        sys.exit(1)
