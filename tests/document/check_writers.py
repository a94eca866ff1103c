#!/usr/bin/env python3
"""Each writer says what the model says.

Usage: check_writers.py MODEL_SHEET

MODEL_SHEET writes one sheet that holds every element of the document model
in each format, and the model's own facts. Each format is read back without
the program (read_formats.py) into the same facts, which must be the
model's: every formula outside tables as a tree, the points of each heading
and step in reading order, each table's cells and the lines of a Horner
scheme; the graph's axes and their names, window, marks, labels, ticks and
printed size; and the colours of the Word file's picture where the graph
puts its axes, curves, line, area and points. Exits 1 with every fact a
format gets wrong.
"""
import io
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from read_formats import faults, full, points_of, read_docx, read_html, read_latex  # noqa: E402,E501

EMU_PER_MM = 36000


def expect(format_name, what, actual, expected):
    if actual != expected:
        faults.append(f"{format_name}: {what}:\n    is       {actual!r}\n    should be {expected!r}")


# ---- the model's facts ------------------------------------------------------

def model_facts(program, variant):
    facts = {"points": [], "tables": [], "marks": []}
    for line in subprocess.run([program, "facts"] + variant, capture_output=True, text=True,
                               check=True).stdout.splitlines():
        key, _, value = line.partition(" ")
        if key == "formulas":
            facts["formulas"] = value
        elif key == "points":
            facts["points"].append(value)
        elif key == "table":
            facts["tables"].append(value)
        elif key in ("title", "remake", "description"):
            facts[key] = value
        elif key == "mark":
            x, y, label = value.split(" ", 2)
            facts["marks"].append((float(x), float(y), label))
        else:
            facts[key] = [float(v) if re.fullmatch(r"-?[\d.]+", v) else v for v in value.split()]
    return facts


# ---- the comparisons -------------------------------------------------------------

def check_texts(name, facts, model):
    expect(name, "the formulas, one after another", facts["formulas"], model["formulas"])
    expect(name, "the points of each heading and step", points_of(facts["tagged"]),
           model["points"])
    expect(name, "the tables", facts["tables"], model["tables"])


def over_white(colour, opacity):
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(255 - opacity * (255 - c)) for c in rgb)


def check_model(program, variant):
    """The model sheet as each format writes it; `variant` ["scaled"] draws
    its graph to a scale, in a plot of its own size."""
    model = model_facts(program, variant)
    horner_rows = next(t for t in model["tables"] if t.startswith("horner")).count(" /")
    model["tables"] = [t + (f" sums above row [{horner_rows - 1}]" if t.startswith("horner")
                            else "") for t in model["tables"]]
    written = {f: subprocess.run([program, f] + variant, capture_output=True, check=True).stdout
               for f in ("html", "latex", "docx")}
    x_low, x_high, y_low, y_high = model["window"]
    picture_w, picture_h = model["picture"]
    plot_w, plot_h = model["plot"]
    labels = [m[2] for m in model["marks"]]

    # HTML.
    page = read_html(written["html"].decode())
    # A table's cells are set as a line sets them, a fraction with its bar.
    check_texts("html", page, dict(model, tables=[
        re.sub(r"frac\{(\w+)\}\{(\w+)\}", r"\1/\2", t) for t in model["tables"]]))
    left, top, width, height = page["plot box"]
    u = lambda x: left + (x - x_low) / (x_high - x_low) * width  # noqa: E731
    v = lambda y: top + (y_high - y) / (y_high - y_low) * height  # noqa: E731
    expect("html", "the plot's width : height", round(width / height, 6),
           round(plot_w / plot_h, 6))
    view_w, view_h = page["view"][2:]
    expect("html", "the picture's width : height", round(view_w / view_h, 6),
           round(picture_w / picture_h, 6))
    expect("html", "the plot's share of the picture's width", round(width / view_w, 6),
           round(plot_w / picture_w, 6))
    # The standard picture is sized by the page's style, one to a scale by
    # its own printed size.
    expect("html", "the picture's printed size", page["size"],
           ("%.2fmm" % picture_w, "%.2fmm" % picture_h) if variant else (None, None))
    expect("html", "the axes", sorted(page["axes"]),
           sorted([[left, v(0), left + width, v(0)], [u(0), top, u(0), top + height]]))
    (x_name, x_u, x_v), (y_name, y_u, y_v) = sorted(page["names"], key=lambda n: -n[1])
    expect("html", "the names of the axes (right, top)", (x_name, y_name), tuple(model["axes"]))
    if not (abs(x_v - v(0)) < 20 and y_v < v(0) and abs(y_u - u(0)) < 20):
        faults.append("html: the axis names stand away from their axes")
    expect("html", "the marks", page["points at"],
           [(round(u(x), 2), round(v(y), 2)) for x, y, _ in model["marks"]])
    expect("html", "the labels", page["labels"], labels)
    expect("html", "the title", page["title"], model["title"])
    expect("html", "the graph's description", page["description"], model["description"])
    for kind, label, tx, ty in page["ticks"]:
        at = float(label.replace("\u2212", "-"))
        if (kind == "xtick" and abs(tx - u(at)) > 0.01) or (kind == "ytick" and abs(ty - v(at)) > 6):
            faults.append(f"html: the tick {label} stands at ({tx}|{ty})")

    # LaTeX.
    tex = read_latex(written["latex"].decode())
    check_texts("latex", tex, model)
    axis = tex["axis"]
    expect("latex", "the window", [float(axis[k]) for k in ("xmin", "xmax", "ymin", "ymax")],
           model["window"])
    expect("latex", "the plot's size", (axis["width"], axis["height"]),
           ("%gmm" % plot_w, "%gmm" % plot_h))
    expect("latex", "the axes and their names", [(float(a), float(b), float(c), float(d), n)
                                                 for a, b, c, d, n in tex["names"]],
           [(x_low, 0, x_high, 0, model["axes"][0]), (0, y_low, 0, y_high, model["axes"][1])])
    expect("latex", "the marks", tex["marks"], [(x, y) for x, y, _ in model["marks"]])
    expect("latex", "the labels", tex["labels"], labels)
    expect("latex", "the title and the command that makes the file again", tex["comments"][:3],
           [model["title"], model["remake"].split(": ")[0] + ":", model["remake"].split(": ")[1]])

    # Word.
    word = read_docx(io.BytesIO(written["docx"]))
    check_texts("docx", word, model)
    expect("docx", "the picture's printed size in mm",
           tuple(round(e / EMU_PER_MM, 1) for e in word["extent"]), (picture_w, picture_h))
    expect("docx", "the title", word["title"], model["title"])
    expect("docx", "the command that makes the file again", word["remake"], model["remake"])
    expect("docx", "the graph's description", word["description"], model["description"])
    png_w, png_h, rows = word["png"]
    expect("docx", "the picture's width : height in dots", round(png_w / png_h, 2),
           round(picture_w / picture_h, 2))
    colours = {k: full(c) for k, c in page["colours"].items()}
    scale = png_w / view_w  # dots per unit of the SVG
    dot = lambda x, y: rows[round(v(y) * scale)][round(u(x) * scale)]  # noqa: E731
    places = {
        "the x-axis": (3.5, 0, colours["axis"]),
        "the y-axis": (0, 2.7, colours["axis"]),
        "the curve": (2.5, 0.25 * 2.5 ** 2, colours["curve"]),
        "the line": (-1.5, -0.75, colours["line"]),
        "the further curve": (-0.5, 2.5, colours["other"]),
        "the shaded area": (1.6, 0.4, over_white(full(page["colours"]["above"]),
                                                 page["opacity"]["above"])),
        "a point": (2, 1, colours["point"]),
        "the background": (3.5, -0.5, "#ffffff"),
    }
    for what, (x, y, colour) in places.items():
        expect("docx", f"the picture's colour at {what}", dot(x, y), colour)
    if any(c is None for row in rows for c in row):
        faults.append("docx: the picture has dots of no colour of its palette")



def main():
    for variant in ([], ["scaled"]):
        before = len(faults)
        check_model(sys.argv[1], variant)
        faults[before:] = [" ".join(variant + [f]) for f in faults[before:]]
    if faults:
        print("\n".join(faults), file=sys.stderr)
        sys.exit(1)
    print("html, latex and docx say what the model says, of the standard size and to a scale")


if __name__ == "__main__":
    main()
