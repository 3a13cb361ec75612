#!/usr/bin/env python3
"""Draws the publish dialog's waiting indicator, a ring of eight dots with one bright dot going round, and writes
it as the animated GIF loader.gif."""
import math
import struct

SIDE, FRAMES, DOTS = 32, 8, 8
PALETTE = [(255, 255, 255)] + [(int(64 + 150 * i / 6),) * 3 for i in range(6, -1, -1)] + [(255, 255, 255)] * 8


def frame(step):
    pixels = bytearray(SIDE * SIDE)
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS
        cx, cy = SIDE / 2 + 11 * math.cos(angle), SIDE / 2 + 11 * math.sin(angle)
        shade = 1 + min(6, (step - dot) % DOTS)
        for y in range(SIDE):
            for x in range(SIDE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= 9:
                    pixels[y * SIDE + x] = shade
    return pixels


def lzw(pixels, code_size=4):
    """The GIF form of LZW, with a clear code before every few codes so that the table never grows."""
    clear, end = 1 << code_size, (1 << code_size) + 1
    width, out, bits, count = code_size + 1, bytearray(), 0, 0
    def put(code):
        nonlocal bits, count
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 255)
            bits >>= 8
            count -= 8
    for i, p in enumerate(pixels):
        if i % 8 == 0:
            put(clear)
        put(p)
    put(end)
    if count:
        out.append(bits & 255)
    blocks = bytearray([code_size])
    for i in range(0, len(out), 255):
        blocks += bytes([len(out[i:i + 255])]) + out[i:i + 255]
    return blocks + b"\0"


gif = bytearray(b"GIF89a" + struct.pack("<HHBBB", SIDE, SIDE, 0xF3, 0, 0))
for colour in PALETTE:
    gif += bytes(colour)
gif += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0"
for step in range(FRAMES):
    gif += b"\x21\xf9\x04\x05" + struct.pack("<H", 10) + b"\x00\x00"
    gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, SIDE, SIDE, 0) + lzw(frame(step))
gif += b"\x3b"
open("loader.gif", "wb").write(gif)
