#!/usr/bin/env python3
"""Makes a large Word 6 document for the benchmarks: the checked-in Word 6 fixture is the
template (its style sheet, fonts, section and document properties), its text becomes SIZE bytes
of paragraphs from the Vietnamese sample, and the compound file is written anew.

Usage: bench/make-word6.py SIZE OUTPUT"""
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TEMPLATE = ROOT / "tests/converters/fixtures/Word6.doc"
SAMPLE = ROOT / "samples/vietnamese.vniwin.txt"
SECTOR = 512
MINI = 64
CUTOFF = 4096
END, FREE, FATSECT = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD
PARAGRAPHS_PER_PAGE = 45  # 4 * (n + 1) + 7 * n bytes must fit before the shared PAPX at 508


def read_compound(data):
    """The directory entries (raw 128 bytes each) and the bytes of each stream."""
    u16 = lambda at: struct.unpack_from("<H", data, at)[0]
    u32 = lambda at: struct.unpack_from("<I", data, at)[0]
    sector = lambda n: data[SECTOR + n * SECTOR:SECTOR + (n + 1) * SECTOR]
    fat = []
    for n in struct.unpack_from("<109I", data, 76)[:u32(44)]:
        fat += struct.unpack("<128I", sector(n))

    def chain(start):
        while start < 0xFFFFFFFA:
            yield start
            start = fat[start]

    directory = b"".join(sector(n) for n in chain(u32(48)))
    entries = [directory[i:i + 128] for i in range(0, len(directory), 128)]
    ministream = b"".join(sector(n) for n in chain(struct.unpack_from("<I", entries[0], 116)[0]))
    minifat = []
    for n in chain(u32(60)):
        minifat += struct.unpack("<128I", sector(n))
    streams = {}
    for index, entry in enumerate(entries):
        if entry[66] != 2:
            continue
        start, size = struct.unpack_from("<II", entry, 116)
        if size < CUTOFF:
            out = b""
            while start < 0xFFFFFFFA:
                out += ministream[start * MINI:(start + 1) * MINI]
                start = minifat[start]
        else:
            out = b"".join(sector(n) for n in chain(start))
        streams[index] = out[:size]
    return entries, streams


def write_compound(entries, streams):
    """A compound file holding `streams` (by directory index) under the same directory."""
    sectors, fat = [], []

    def place(data, table, unit):
        count = (len(data) + unit - 1) // unit
        first = len(table)
        for i in range(count):
            table.append(first + i + 1 if i + 1 < count else END)
        return first if count else END

    mini, minifat = b"", []
    entries = [bytearray(e) for e in entries]
    big = {}
    for index, data in streams.items():
        if len(data) < CUTOFF:
            start = place(data, minifat, MINI)
            mini += data + b"\0" * (-len(data) % MINI)
            struct.pack_into("<II", entries[index], 116, start, len(data))
        else:
            big[index] = data
    regions = []
    for index, data in big.items():
        regions.append((index, data))
    regions.append(("mini", mini))
    regions.append(("minifat", b"".join(struct.pack("<I", v) for v in minifat)))
    regions.append(("directory", b"".join(bytes(e) for e in entries)))
    starts = {}
    for name, data in regions:
        data += b"\0" * (-len(data) % SECTOR)
        starts[name] = place(data, fat, SECTOR)
        sectors.append(data)
    struct.pack_into("<II", entries[0], 116, starts["mini"], len(mini))
    for index in big:
        struct.pack_into("<II", entries[index], 116, starts[index], len(big[index]))
    sectors[-1] = b"".join(bytes(e) for e in entries) + b"\0" * (-len(entries) * 128 % SECTOR)
    # The FAT describes itself too.
    total = len(fat)
    fat_sectors = (total + 127) // 128
    while (total + fat_sectors + 127) // 128 > fat_sectors:
        fat_sectors += 1
    first_fat = len(fat)
    fat += [FATSECT] * fat_sectors
    fat += [FREE] * (-len(fat) % 128)
    header = bytearray(SECTOR)
    header[0:8] = bytes.fromhex("D0CF11E0A1B11AE1")
    struct.pack_into("<HHHHH", header, 24, 0x3E, 3, 0xFFFE, 9, 6)
    struct.pack_into("<I", header, 44, fat_sectors)
    struct.pack_into("<I", header, 48, starts["directory"])
    struct.pack_into("<I", header, 56, CUTOFF)
    struct.pack_into("<I", header, 60, starts["minifat"] if minifat else END)
    struct.pack_into("<I", header, 64, (len(minifat) * 4 + SECTOR - 1) // SECTOR)
    struct.pack_into("<I", header, 68, END)
    difat = [first_fat + i for i in range(fat_sectors)] + [FREE] * (109 - fat_sectors)
    struct.pack_into("<109I", header, 76, *difat)
    return bytes(header) + b"".join(sectors) + b"".join(struct.pack("<I", v) for v in fat)


def paragraphs(size):
    sample = SAMPLE.read_bytes().replace(b"\r", b"")
    lines = [line for line in sample.split(b"\n") if line]
    out, i = [], 0
    while sum(len(p) for p in out) < size:
        out.append(lines[i % len(lines)] + b"\r")
        i += 1
    return out


def word_document(template, size):
    fib = lambda at: struct.unpack_from("<I", template, at)[0]
    pair = lambda index: (fib(0x58 + 8 * index), fib(0x5C + 8 * index))
    fc_min = fib(0x18)
    text_paragraphs = paragraphs(size)
    text = b"".join(text_paragraphs)
    out = bytearray(template[:fc_min]) + text
    fc_mac = fc_min + len(text)
    # The section's properties follow the text in the template.
    sed_at, _ = pair(6)
    sed = bytearray(template[sed_at + 8:sed_at + 20])  # after the two character positions
    sepx_at = struct.unpack_from("<I", sed, 2)[0]
    sepx_length = struct.unpack_from("<H", template, sepx_at)[0] + 2
    struct.pack_into("<I", sed, 2, len(out))
    out += template[sepx_at:sepx_at + sepx_length]
    out += b"\0" * (-len(out) % SECTOR)

    # One character run over the whole text, in the default format.
    chpx_page = len(out) // SECTOR
    page = bytearray(SECTOR)
    struct.pack_into("<II", page, 0, fc_min, fc_mac)
    page[511] = 1
    out += page
    # The paragraphs, each in the default paragraph format, 45 to a page.
    bounds, pages, fc = [fc_min], [], fc_min
    for first in range(0, len(text_paragraphs), PARAGRAPHS_PER_PAGE):
        group = text_paragraphs[first:first + PARAGRAPHS_PER_PAGE]
        page = bytearray(SECTOR)
        struct.pack_into("<I", page, 0, fc)
        for i, paragraph in enumerate(group):
            fc += len(paragraph)
            struct.pack_into("<I", page, 4 * (i + 1), fc)
        bx = 4 * (len(group) + 1)
        for i in range(len(group)):
            page[bx + 7 * i] = 508 // 2
        page[508:511] = b"\x01\x00\x00"
        page[511] = len(group)
        pages.append(len(out) // SECTOR)
        bounds.append(fc)
        out += page

    tables = {}
    def table(index, data):
        tables[index] = (len(out), len(data))
        out.extend(data)
    for index in (1, 15, 31):  # style sheet, fonts, document properties
        at, length = pair(index)
        table(index, template[at:at + length])
    table(6, struct.pack("<II", 0, len(text)) + bytes(sed))
    table(12, struct.pack("<IIH", fc_min, fc_mac, chpx_page))
    table(13, b"".join(struct.pack("<I", b) for b in bounds) + b"".join(struct.pack("<H", p) for p in pages))
    for index in range(0, 41):
        at, length = tables.get(index, (0, 0))
        if index == 0:
            at, length = tables[1]
        struct.pack_into("<II", out, 0x58 + 8 * index, at, length)
    struct.pack_into("<II", out, 0x18, fc_min, fc_mac)
    struct.pack_into("<I", out, 0x20, len(out))
    struct.pack_into("<I", out, 0x34, len(text))
    return bytes(out)


def main():
    size, output = int(sys.argv[1]), Path(sys.argv[2])
    entries, streams = read_compound(TEMPLATE.read_bytes())
    document = next(i for i, e in enumerate(entries)
                    if e[:24].decode("utf-16-le", "ignore").rstrip("\0") == "WordDocument")
    streams[document] = word_document(streams[document], size)
    output.write_bytes(write_compound(entries, streams))


if __name__ == "__main__":
    main()
