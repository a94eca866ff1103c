#!/usr/bin/env python3
"""A sheet's HTML with only what is shown: each line spoken for screen
readers (<span class="vorgelesen">, which holds no span) left out, and the
shown line hidden from them unwrapped from its <span aria-hidden="true">.

Usage: shown_only.py SHEET.html > SHOWN.html
"""
import re
import sys


def shown_only(page):
    page = re.sub(r'<span class="vorgelesen">.*?</span>', "", page)
    out = []
    hidden = []  # for each open span: whether it is a wrapper to drop
    at = 0
    for tag in re.finditer(r'<span aria-hidden="true">|<span\b[^>]*>|</span>', page):
        out.append(page[at:tag.start()])
        at = tag.end()
        if tag.group(0) == '<span aria-hidden="true">':
            hidden.append(True)
        elif tag.group(0).startswith("<span"):
            hidden.append(False)
            out.append(tag.group(0))
        elif not hidden.pop():
            out.append(tag.group(0))
    out.append(page[at:])
    return "".join(out)


if __name__ == "__main__":
    with open(sys.argv[1], encoding="utf-8") as f:
        sys.stdout.write(shown_only(f.read()))
