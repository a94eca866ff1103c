#!/usr/bin/env python3
"""Readers of the sheets' formats, without the program: HTML and MathML with
Python's HTML parser, the Word file's Office Math, tables and picture with
its XML reader, zlib and the PNG rules, the LaTeX source with a small reader
of the commands the sheets use. Each gives the same facts: every formula
outside tables as a tree of fractions, roots, powers, indices, integrals and
evaluations; the points in reading order, each with its kind (a task's, a
part's or a step's, the task's sum, a sub-task's, the test's total); the
tables with the lines of a Horner scheme; the graph's parts. A format's
element that no reader knows is added to `faults`.
"""
import html.parser
import re
import struct
import xml.etree.ElementTree as ET
import zipfile
import zlib

W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
M = "{http://schemas.openxmlformats.org/officeDocument/2006/math}"
WP = "{http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing}"
DC = "{http://purl.org/dc/elements/1.1/}"
faults = []


def squeezed(text):
    return "".join(text.split())


def table_fact(role, rows):
    return role + "".join(" /" + "".join(f" {cell} |" for cell in row) for row in rows)


# ---- HTML and MathML ----------------------------------------------------------

class Element:
    def __init__(self, tag, attrs, parent):
        self.tag, self.attrs, self.parent, self.children = tag, dict(attrs), parent, []

    def text(self):
        return "".join(c if isinstance(c, str) else c.text() for c in self.children)

    def elements(self):
        return [c for c in self.children if isinstance(c, Element)]

    def iter(self):
        yield self
        for c in self.elements():
            yield from c.iter()

    def inside(self, tag):
        e = self.parent
        while e is not None:
            if e.tag == tag:
                return True
            e = e.parent
        return False


class TreeBuilder(html.parser.HTMLParser):
    VOID = {"br", "meta", "link", "img", "input", "hr", "col", "wbr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Element("#root", [], None)
        self.at = self.root

    def handle_starttag(self, tag, attrs):
        e = Element(tag, attrs, self.at)
        self.at.children.append(e)
        if tag not in self.VOID:
            self.at = e

    def handle_startendtag(self, tag, attrs):
        self.at.children.append(Element(tag, attrs, self.at))

    def handle_endtag(self, tag):
        e = self.at
        while e is not None and e.tag != tag:
            e = e.parent
        if e is not None:
            self.at = e.parent

    def handle_data(self, data):
        self.at.children.append(data)


def is_mo(e, text):
    return isinstance(e, Element) and e.tag == "mo" and e.text() == text


def mathml_fact(elements):
    """The facts of MathML's elements, a line's brackets that only a line
    needs (round a fraction, a radicand or a power's base) left out."""
    out = ""
    i = 0
    while i < len(elements):
        e = elements[i]
        if is_mo(e, "(") and i + 2 < len(elements) and elements[i + 1].tag == "mfrac" and \
                is_mo(elements[i + 2], ")"):
            out += mathml_fact([elements[i + 1]])
            i += 3
            continue
        kids = e.elements()
        if e.tag in ("mi", "mn", "mo", "mtext"):
            out += squeezed(e.text())
        elif e.tag in ("mrow", "math"):
            out += mathml_fact(kids)
        elif e.tag == "mfrac":
            out += "frac{" + mathml_fact(kids[:1]) + "}{" + mathml_fact(kids[1:]) + "}"
        elif e.tag == "msqrt":
            if kids and is_mo(kids[0], "(") and is_mo(kids[-1], ")"):
                kids = kids[1:-1]
            out += "sqrt{" + mathml_fact(kids) + "}"
        elif e.tag in ("msup", "msub"):
            if len(kids) == 4 and is_mo(kids[0], "("):
                kids = kids[1:2] + kids[3:]
            out += ("pow{" if e.tag == "msup" else "sub{") + mathml_fact(kids[:1]) + "}{" + \
                mathml_fact(kids[1:]) + "}"
        elif e.tag == "msubsup" and is_mo(kids[0], "\u222B"):
            # The integrand follows up to the upright d and the variable.
            j = i + 1
            while not (elements[j].tag == "mi" and elements[j].attrs.get("mathvariant") == "normal"):
                j += 1
            out += "int{" + mathml_fact(kids[1:2]) + "}{" + mathml_fact(kids[2:3]) + "}{" + \
                mathml_fact(elements[i + 1:j]) + "d" + elements[j + 1].text() + "}"
            i = j + 2
            continue
        elif e.tag == "msubsup":
            inner = kids[0].elements()[1:-1]
            out += "eval{" + mathml_fact(inner) + "}{" + mathml_fact(kids[1:2]) + "}{" + \
                mathml_fact(kids[2:3]) + "}"
        elif e.tag != "mspace":
            faults.append(f"html: unknown MathML element {e.tag}")
        i += 1
    return out


def points_of(tagged):
    """The points of the headings, steps and sums in reading order."""
    return [text for kind, text in tagged if kind in ("task", "part", "step", "together")]


def read_html(page):
    builder = TreeBuilder()
    builder.feed(page)
    root = builder.root
    facts = {"tables": []}
    facts["formulas"] = "".join(mathml_fact([e]) for e in root.iter()
                                if e.tag == "math" and not e.inside("table"))
    tagged = facts["tagged"] = []
    for e in root.iter():
        classes = e.attrs.get("class", "").split()
        if e.tag == "section":
            tagged.append(("section", ""))
        elif e.tag == "span" and "schritt" in classes:
            tagged.append(("step", e.text()))
        elif e.tag == "span" and "punkte" in classes:
            tagged.append(("task" if e.parent.tag == "h2" else "part", e.text()))
        elif e.tag == "p" and "punkte" in classes:
            tagged.append(("together", e.text()))
        elif e.tag == "p" and "teilaufgabe" in classes:
            tagged.append(("subtask", e.text()))
        elif e.tag == "p" and e.parent.attrs.get("class") == "bewertung":
            tagged.append(("reached", e.text()))
        if e.tag == "table" and "noten" not in classes:
            role = "horner" if "horner" in classes else "system" if "system" in classes else "grid"
            rows = [r for r in e.iter() if r.tag == "tr"]
            cells = [[squeezed(c.text()) for c in r.elements() if c.tag == "td"] for r in rows]
            fact = table_fact(role, cells)
            if role == "horner":
                sums = [n for n, r in enumerate(rows) if "summe" in r.attrs.get("class", "")]
                fact += f" sums above row {sums}"
            facts["tables"].append(fact)
    # The graph: its plot, axes, names and marks in the picture's units.
    svg = next(e for e in root.iter() if e.tag == "svg")
    facts["view"] = [float(n) for n in svg.attrs["viewbox"].split()]
    facts["size"] = (svg.attrs.get("width"), svg.attrs.get("height"))
    plot = next(e for e in svg.iter() if e.tag == "rect" and e.attrs.get("class") == "plot")
    facts["plot box"] = [float(plot.attrs[k]) for k in ("x", "y", "width", "height")]
    names = [e for e in svg.iter() if e.tag == "text" and e.attrs.get("class") == "axisname"]
    facts["names"] = [(e.text(), float(e.attrs["x"]), float(e.attrs["y"])) for e in names]
    facts["axes"] = [[float(e.attrs[k]) for k in ("x1", "y1", "x2", "y2")] for e in svg.iter()
                     if e.tag == "line" and e.attrs.get("class") == "axis"]
    facts["points at"] = [(float(e.attrs["cx"]), float(e.attrs["cy"])) for e in svg.iter()
                          if e.tag == "circle"]
    facts["labels"] = [e.text() for e in svg.iter() if e.tag == "text" and
                       e.attrs.get("class") == "label"]
    facts["ticks"] = [(e.attrs["class"], e.text(), float(e.attrs["x"]), float(e.attrs["y"]))
                      for e in svg.iter() if e.tag == "text" and "tick" in e.attrs.get("class", "")]
    facts["title"] = next(e for e in root.iter() if e.tag == "title").text()
    facts["description"] = svg.attrs.get("aria-label")
    style = "".join(e.text() for e in root.iter() if e.tag == "style")
    facts["colours"] = {m[0]: m[1] for m in
                        re.findall(r"\.(\w+) \{[^}]*?(?:stroke|fill): (#[0-9a-f]{3,6})", style)}
    facts["opacity"] = {m[0]: float(m[1]) for m in
                        re.findall(r"\.(\w+) \{[^}]*?fill-opacity: ([\d.]+)", style)}
    return facts


# ---- LaTeX ------------------------------------------------------------------

LATEX_SIGNS = {
    r"\cdot": "\u00B7", r"\pm": "\u00B1", r"\neq": "\u2260", r"\approx": "\u2248",
    r"\Rightarrow": "\u21D2", r"\Leftrightarrow": "\u21D4", r"\to": "\u2192",
    r"\infty": "\u221E", r"\mid": "|", r"\leq": "\u2264", r"\geq": "\u2265",
    r"\alpha": "\u03B1", r"\surd": "\u221A", r"\colon": ":", r"\tan": "tan",
    r"\arctan": "arctan", r"\circ": "\u00B0",
}


class LatexMath:
    """A reader of the math the sheets write: \\frac, \\tfrac, \\sqrt, ^ and
    _ after a group or sign, \\int_{}^{} … \\,\\mathrm{d}x, \\Big[…\\Big]_{}^{}."""

    def __init__(self, source):
        self.s, self.at = source, 0

    def group(self):
        """A braced group or a single sign, as facts."""
        self.skip_blanks()
        if self.s[self.at] == "{":
            self.at += 1
            inner = self.items("}")
            self.at += 1
            return "".join(inner)
        return "".join(self.item())

    def skip_blanks(self):
        while self.at < len(self.s) and self.s[self.at] == " ":
            self.at += 1

    def command(self):
        m = re.compile(r"\\([A-Za-z]+|.)").match(self.s, self.at)
        self.at = m.end()
        return "\\" + m.group(1)

    def item(self):
        """The next item's facts as a list (empty for what shows nothing)."""
        c = self.s[self.at]
        if c == "{":
            if self.s.startswith("{,}", self.at):
                self.at += 3
                return [","]
            return [self.group()]
        if c == "\\":
            name = self.command()
            if name in (r"\frac", r"\tfrac"):
                return ["frac{" + self.group() + "}{" + self.group() + "}"]
            if name == r"\sqrt":
                return ["sqrt{" + self.group() + "}"]
            if name == r"\mathbb":
                return ["\u211D" if self.group() == "R" else "?"]
            if name in (r"\mathopen", r"\mathclose"):
                return [self.group()]
            if name == r"\text":
                return [squeezed(latex_text(self.raw_group()))]
            if name == r"\int":
                assert self.s[self.at] == "_"
                self.at += 1
                low = self.group()
                assert self.s[self.at] == "^"
                self.at += 1
                high = self.group()
                end = self.s.index(r"\,\mathrm{d}", self.at)
                body = LatexMath(self.s[self.at:end]).items(None)
                self.at = end + len(r"\,\mathrm{d}")
                variable = self.s[self.at]
                self.at += 1
                return ["int{" + low + "}{" + high + "}{" + "".join(body) + "d" + variable + "}"]
            if name == r"\Big":
                assert self.s[self.at] == "["
                self.at += 1
                end = self.s.index(r"\Big]", self.at)
                inner = LatexMath(self.s[self.at:end]).items(None)
                self.at = end + len(r"\Big]")
                assert self.s[self.at] == "_"
                self.at += 1
                low = self.group()
                assert self.s[self.at] == "^"
                self.at += 1
                high = self.group()
                return ["eval{" + "".join(inner) + "}{" + low + "}{" + high + "}"]
            if name in (r"\ ", r"\,"):
                return []
            if name in LATEX_SIGNS:
                return [LATEX_SIGNS[name]]
            faults.append(f"latex: unknown command {name} in math")
            return []
        self.at += 1
        if c == " ":
            return []
        if c == "-":
            return ["\u2212"]
        if c == "'":
            primes = 1
            while self.s.startswith("'", self.at):
                primes += 1
                self.at += 1
            return ["\u2032\u2033\u2034"[primes - 1]]
        return [c]

    def raw_group(self):
        assert self.s[self.at] == "{"
        depth, start = 0, self.at
        while True:
            depth += {"{": 1, "}": -1}.get(self.s[self.at], 0)
            self.at += 1
            if depth == 0:
                return self.s[start + 1:self.at - 1]

    def items(self, end):
        out = []
        while self.at < len(self.s) and (end is None or self.s[self.at] != end):
            if self.s[self.at] in "^_":
                kind = "pow" if self.s[self.at] == "^" else "sub"
                self.at += 1
                exponent = self.group()
                base = out.pop() if out else ""
                out.append(kind + "{" + base + "}{" + exponent + "}")
                continue
            out += self.item()
        return out


def latex_text(source):
    """Running text of the sheets' LaTeX as the words it sets."""
    for command, sign in ((r"\textquotesingle{}", "'"), (r"\textquotedbl{}", '"'),
                          (r"\textbar{}", "|"), (r"\textless{}", "<"), (r"\textgreater{}", ">"),
                          (r"\kern0pt ", ""), (r"\textasciicircum{}", "^")):
        source = source.replace(command, sign)
    return re.sub(r"\\([&%$#_{}])", r"\1", source)


def math_in(source):
    """The facts of each $…$ in the source, in order."""
    return "".join("".join(LatexMath(m).items(None))
                   for m in re.findall(r"(?<!\\)\$(.*?)(?<!\\)\$", source))


def read_latex(source):
    facts = {"tables": []}
    facts["comments"] = [line[1:].strip() for line in source.split("\n") if line.startswith("%")]
    body = source[source.index(r"\begin{document}"):]
    tables = list(re.finditer(r"\\begin\{tabular\}\{([^\n]*)\}\n(.*?)\\end\{tabular\}", body, re.S))
    outside = ""
    at = 0
    for t in tables:
        outside += body[at:t.start()]
        at = t.end()
        rows = [r for r in t.group(2).split(" \\\\\n") if r.strip() and r.strip() != r"\hline"]
        cells = [[squeezed(math_in(c) if "$" in c else latex_text(c))
                  for c in r.replace("\\hline\n", "").split(" & ")] for r in rows]
        if cells and cells[0][0] == "Note":
            continue
        columns = t.group(1)
        role = "horner" if columns.startswith("r|") else "system" if "@" in columns else "grid"
        fact = table_fact(role, cells)
        if role == "horner":
            lines = t.group(2).split(" \\\\\n")
            sums = [n for n, r in enumerate(x for x in lines if x.strip() and x.strip() != r"\hline")
                    if r.startswith("\\hline\n")]
            fact += f" sums above row {sums}"
        facts["tables"].append(fact)
    outside += body[at:]
    outside = outside[:outside.index(r"\begin{tikzpicture}")] + \
        outside[outside.index(r"\end{tikzpicture}"):]
    facts["formulas"] = math_in(outside)
    tagged = facts["tagged"] = []
    for m in re.finditer(r"(?P<section>\\section\*\{)"
                         r"|\\hfill\\mbox\{(?P<step>[^}]*)\}"
                         r"|\\subsection\*\{[^\n]*?\\quad\\hfill (?P<task>[^}]*)\}"
                         r"|\\subsubsection\*\{[^\n]*?\\quad\\hfill (?P<part>[^}]*)\}"
                         r"|\{\\small (?P<together>[^}]*)\}"
                         r"|^(?P<subtask>[a-z]\) [^\n]*)$"
                         r"|^(?P<reached>Erreichte [^\n]*)$", body, re.M):
        kind = m.lastgroup
        tagged.append((kind, latex_text(m.group(kind)) if kind != "section" else ""))
    axis = re.search(r"\\begin\{axis\}\[(.*?)\]\n", body, re.S).group(1)
    facts["axis"] = dict(re.findall(r"(\w+)=([-\d.]+(?:mm)?)", axis))
    facts["names"] = re.findall(r"\\draw\[thick\] \(axis cs:([-\d.]+),([-\d.]+)\) -- "
                                r"\(axis cs:([-\d.]+),([-\d.]+)\) node\[[^]]*\] \{(\w+)\}", body)
    facts["marks"] = [(float(x), float(y)) for x, y in
                      re.findall(r"\\fill\[red!70!black\] \(axis cs:([-\d.]+),([-\d.]+)\) circle",
                                 body)]
    facts["labels"] = [latex_text(label).replace("$-$", "\u2212") for label in
                       re.findall(r"\\node\[anchor=\w+, inner sep=0pt, red!70!black[^]]*\] at "
                                  r"[^{]*\{(.*)\};", body)]
    return facts


# ---- Word ---------------------------------------------------------------------

def omml_fact(element):
    out = ""
    for e in element:
        tag = e.tag.replace(M, "m:")
        part = {child.tag.replace(M, "m:"): child for child in e}
        if tag == "m:r":
            out += squeezed("".join(t.text or "" for t in e.iter(M + "t")))
        elif tag == "m:f":
            out += "frac{" + omml_fact(part["m:num"]) + "}{" + omml_fact(part["m:den"]) + "}"
        elif tag == "m:rad":
            out += "sqrt{" + omml_fact(part["m:e"]) + "}"
        elif tag in ("m:sSup", "m:sSub"):
            out += ("pow{" if tag == "m:sSup" else "sub{") + omml_fact(part["m:e"]) + "}{" + \
                omml_fact(part["m:sup" if tag == "m:sSup" else "m:sub"]) + "}"
        elif tag == "m:nary":
            out += "int{" + omml_fact(part["m:sub"]) + "}{" + omml_fact(part["m:sup"]) + "}{" + \
                omml_fact(part["m:e"]) + "}"
        elif tag == "m:sSubSup":
            inner = part["m:e"].find(M + "d").find(M + "e")
            out += "eval{" + omml_fact(inner) + "}{" + omml_fact(part["m:sub"]) + "}{" + \
                omml_fact(part["m:sup"]) + "}"
        elif tag not in ("m:fPr", "m:radPr", "m:deg", "m:naryPr"):
            out += omml_fact(e)
    return out


def paragraph_text(p):
    return "".join(t.text or "" for t in p.iter() if t.tag in (W + "t", M + "t"))


def read_png(data):
    """The picture's rows of colours, each filter undone by the PNG rules."""
    at, idat, palette = 8, b"", []
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"PLTE":
            palette = ["#%02x%02x%02x" % tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    rows, above = [], bytes(width)
    for y in range(height):
        line = raw[y * (width + 1):(y + 1) * (width + 1)]
        kind, line = line[0], bytearray(line[1:])
        for x in range(width):
            left = line[x - 1] if x else 0
            up = above[x]
            corner = above[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else corner)) & 0xFF
        above = bytes(line)
        rows.append([palette[i] if i < len(palette) else None for i in line])
    return width, height, rows


def read_docx(data_path):
    archive = zipfile.ZipFile(data_path)
    document = ET.fromstring(archive.read("word/document.xml"))
    facts = {"tables": []}
    in_tables = {id(e) for t in document.iter(W + "tbl") for e in t.iter()}
    facts["formulas"] = "".join(omml_fact(f) for f in document.iter(M + "oMath")
                                if id(f) not in in_tables)
    tagged = facts["tagged"] = []
    for p in document.iter(W + "p"):
        if id(p) in in_tables:
            continue
        style = p.find(f"{W}pPr/{W}pStyle")
        style = style.get(W + "val") if style is not None else ""
        runs = list(p.iter(W + "r"))
        tab = next((n for n, r in enumerate(runs) if r.find(W + "tab") is not None), None)
        text = paragraph_text(p)
        if style == "Heading1":
            tagged.append(("section", ""))
        if tab is not None:
            after = ET.Element("p")
            after.extend(runs[tab + 1:])
            kind = {"Heading2": "task", "Heading3": "part"}.get(style, "step")
            tagged.append((kind, paragraph_text(after)))
        elif any(s.get(W + "val") == "19" for s in p.iter(W + "sz")):
            tagged.append(("together", text))
        elif re.match(r"[a-z]\) ", text):
            tagged.append(("subtask", text))
        elif text.startswith("Erreichte "):
            tagged.append(("reached", text))
    for t in document.iter(W + "tbl"):
        rows = t.findall(W + "tr")
        cells = [[squeezed(omml_fact(c) if c.find(f".//{M}oMath") is not None
                           else paragraph_text(c)) for c in r.findall(W + "tc")] for r in rows]
        if cells[0][0] in ("Note", "Name:"):
            continue
        grid = t.find(f"{W}tblPr/{W}tblBorders") is not None
        borders = [[{b.tag.replace(W, "") for b in c.iter() if b.tag in
                     (W + "top", W + "right")} for c in r.findall(W + "tc")] for r in rows]
        has_lines = any(b for row in borders for b in row)
        role = "grid" if grid else "horner" if has_lines else "system"
        fact = table_fact(role, cells)
        if role == "horner":
            sums = [n for n, row in enumerate(borders) if all("top" in b for b in row)]
            fact += f" sums above row {sums}"
            column = [c for c in range(len(borders[0])) if all("right" in row[c] for row in borders)]
            if column != [0] or any("right" in b for row in borders for b in row[1:]):
                faults.append(f"docx: the Horner scheme's upright line after columns {column}")
            if any("top" in b for row in borders[:-1] for b in row):
                faults.append("docx: a Horner scheme's line above a row that holds no sums")
        facts["tables"].append(fact)
    core = ET.fromstring(archive.read("docProps/core.xml"))
    facts["title"] = core.findtext(DC + "title")
    facts["remake"] = core.findtext(DC + "description")
    facts["description"] = next(document.iter(WP + "docPr")).get("descr")
    extent = next(document.iter(WP + "extent"))
    facts["extent"] = (int(extent.get("cx")), int(extent.get("cy")))
    png = next(n for n in archive.namelist() if n.endswith(".png"))
    facts["png"] = read_png(archive.read(png))
    return facts


def full(colour):
    return "#" + "".join(2 * c for c in colour[1:]) if len(colour) == 4 else colour
