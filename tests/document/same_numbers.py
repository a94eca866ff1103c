#!/usr/bin/env python3
"""Whether a file read back as text holds every number of a sheet's HTML.

Usage: same_numbers.py [--without-graphs] SHEET.html READ_BACK.txt

The numbers are the runs of digits (with a decimal comma) in what the HTML
shows: its tags, style and head left out, character references decoded. A
number counts as held where the text read back has it as a number of its
own, or at the front of a longer run: a reader glues an exponent to the
number before it (10⁷ is read as "107"), and a power in the HTML
("x²") has no digit of its own; or at the end of one, as a fraction set
above its bar is read with its numerator before it (5/9 as "59"). Prints each number that is missing and
exits 1 if there is one. With --without-graphs, the numbers of the graphs
are left out: a file that holds each graph as a picture has them as pixels.
"""
import html
import re
import sys


def shown_text(page, graphs):
    page = re.sub(r"<head>.*?</head>", " ", page, flags=re.S)
    if not graphs:
        page = re.sub(r"<svg.*?</svg>", " ", page, flags=re.S)
    page = re.sub(r"<[^>]*>", " ", page)
    return html.unescape(page)


def numbers(text):
    return re.findall(r"\d+(?:,\d+)?", text)


def main():
    arguments = sys.argv[1:]
    graphs = "--without-graphs" not in arguments
    sheet, read_back = [a for a in arguments if a != "--without-graphs"]
    with open(sheet, encoding="utf-8") as f:
        wanted = numbers(shown_text(f.read(), graphs))
    with open(read_back, encoding="utf-8") as f:
        read = set(numbers(f.read()))
    ends = {piece for run in read for length in range(1, len(run) + 1)
            for piece in (run[:length], run[-length:])}
    missing = sorted({n for n in wanted if n not in read and n not in ends},
                     key=lambda n: (len(n), n))
    if not wanted:
        print("the sheet shows no number", file=sys.stderr)
        return 1
    if missing:
        print(f"{len(missing)} of {len(set(wanted))} numbers missing: {' '.join(missing[:40])}",
              file=sys.stderr)
        return 1
    print(f"{len(set(wanted))} numbers, each held")
    return 0


if __name__ == "__main__":
    sys.exit(main())
