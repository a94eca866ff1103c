#!/usr/bin/env python3
"""Reads a Word file as a reader of the format would, without the program.

Usage: read_docx.py FILE.docx TEXT_OUT TITLE SECTIONS

Checks that every XML part is well-formed, that every part the package's
relationships name is there, that the formulas are Office Math (m:oMath with
fractions, powers or roots inside where the sheet has them) and that each
picture is a PNG whose chunks carry the right checksums and whose data
inflates (with Python's zlib) to exactly its rows; that text stands only
in the elements that hold text; and that the file's properties name the
title and the command that makes it again; and that each of the SECTIONS
of the sheet (a version's exercises, its solutions) after the first begins
a new page, and the first none. Writes the document's text,
words and formulas, to TEXT_OUT. Exits 1 on the first fault.
"""
import struct
import sys
import xml.etree.ElementTree as ET
import zipfile
import zlib

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
M = "{http://schemas.openxmlformats.org/officeDocument/2006/math}"
REL = "{http://schemas.openxmlformats.org/package/2006/relationships}"
DC = "{http://purl.org/dc/elements/1.1/}"
TEXT_ELEMENTS = {W + "t", M + "t", DC + "title", DC + "description", DC + "language",
                 "{http://schemas.openxmlformats.org/package/2006/relationships}Relationship"}


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def check_png(name, data):
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        fail(f"{name}: no PNG signature")
    at = 8
    idat = b""
    width = height = None
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if zlib.crc32(kind + body) != crc:
            fail(f"{name}: chunk {kind!r} has a wrong CRC")
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 3):
                fail(f"{name}: not an 8-bit palette picture")
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    rows = zlib.decompress(idat)
    if width is None or len(rows) != height * (width + 1):
        fail(f"{name}: {len(rows)} bytes of rows for {width} × {height} dots")


def main():
    archive = zipfile.ZipFile(sys.argv[1])
    if archive.testzip() is not None:
        fail("a zip entry has a wrong CRC")
    names = set(archive.namelist())
    parts = {}
    for name in names:
        if name.endswith(".xml") or name.endswith(".rels"):
            try:
                parts[name] = ET.fromstring(archive.read(name))
            except ET.ParseError as error:
                fail(f"{name}: {error}")
        elif name.endswith(".png"):
            check_png(name, archive.read(name))
    for rels, base in (("_rels/.rels", ""), ("word/_rels/document.xml.rels", "word/")):
        for relation in parts[rels].iter(REL + "Relationship"):
            if base + relation.get("Target") not in names:
                fail(f"{rels} names {relation.get('Target')}, which is missing")
    # Text only where the format has it: no stray sign between elements.
    for name, root in parts.items():
        for element in root.iter():
            for text, where in ((element.text, "in"), (element.tail, "after")):
                if text and text.strip() and (where == "after" or element.tag not in TEXT_ELEMENTS):
                    fail(f"{name}: text {text.strip()[:20]!r} {where} {element.tag}")
    core = parts["docProps/core.xml"]
    if core.findtext(DC + "title") != sys.argv[3]:
        fail(f"the title in the properties is {core.findtext(DC + 'title')!r}")
    if "aufgabenblatt " not in (core.findtext(DC + "description") or ""):
        fail("the properties do not name the command that makes the file again")
    document = parts["word/document.xml"]
    breaks = [b for b in document.iter(W + "br") if b.get(W + "type") == "page"]
    if len(breaks) != int(sys.argv[4]) - 1:
        fail(f"{len(breaks)} page breaks for {sys.argv[4]} sections")
    first = next(document.iter(W + "p"))
    if any(b.get(W + "type") == "page" for b in first.iter(W + "br")):
        fail("the document begins with an empty page")
    formulas = list(document.iter(M + "oMath"))
    if not formulas:
        fail("no Office Math in the document")
    for kind in ("f", "sSup"):
        if not any(f.iter(M + kind) for f in formulas):
            fail(f"no m:{kind} in any formula")
    # Every formula sign stands in Office Math, not in the words around it.
    for text in document.iter(W + "t"):
        if any(sign in (text.text or "") for sign in "⇒⇔√"):
            fail(f"a formula sign in the words: {text.text!r}")
    # Each formula run apart: a root's number must not run into the
    # factor before it ("2√6" is "2" and "6", not "26").
    lines = []
    for paragraph in document.iter(W + "p"):
        lines.append("".join((t.text or "") if t.tag == W + "t" else f" {t.text or ''} "
                             for t in paragraph.iter() if t.tag in (W + "t", M + "t")))
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
