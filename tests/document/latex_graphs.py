#!/usr/bin/env python3
"""Whether each graph of a LaTeX sheet draws its curve through its points.

Usage: latex_graphs.py SHEET.tex

For every tikzpicture of the solutions: the curve (its \\addplot
coordinates) has vertices, each within the axis' window, and every marked
point is one of them (the curve is sampled through the points). On the
students' pages a picture is an empty grid to sketch in: neither curve nor
point. A point off the curve (the point Q that tangents pass through) lies
on one of the lines drawn. Each shaded area lies within the window. Exits 1
on the first fault.
"""
import re
import sys


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        source = f.read()
    pictures = re.findall(r"\\begin\{tikzpicture\}(.*?)\\end\{tikzpicture\}", source, re.S)
    if not pictures:
        print("no graph", file=sys.stderr)
        return 1
    key = re.search(r"\\section\*\{[^\n]*(Erwartungshorizont|Lösungen)", source)
    students = source[:key.start()] if key else source
    grids = len(re.findall(r"\\begin\{tikzpicture\}", students)) if key else 0
    for number, picture in enumerate(pictures, 1):
        if number <= grids:
            if "\\addplot" in picture or "\\fill" in picture:
                print(f"grid {number}: not empty on the students' sheet", file=sys.stderr)
                return 1
            continue
        window = {key: float(value) for key, value in
                  re.findall(r"([xy]m(?:in|ax))=(-?[\d.]+)", picture)}
        vertices = set()
        for plot in re.findall(r"\\addplot\[[^\]]*\] coordinates \{(.*?)\};", picture, re.S):
            vertices.update(re.findall(r"\((-?[\d.]+),(-?[\d.]+)\)", plot))
        if len(vertices) < 20:
            print(f"graph {number}: a curve of {len(vertices)} vertices", file=sys.stderr)
            return 1
        for x, y in vertices:
            inside = (window["xmin"] <= float(x) <= window["xmax"] and
                      window["ymin"] - 1e-9 * abs(window["ymin"]) <= float(y) <=
                      window["ymax"] + 1e-9 * abs(window["ymax"]))
            if not inside:
                print(f"graph {number}: the vertex ({x}, {y}) lies outside the window",
                      file=sys.stderr)
                return 1
        segments = [tuple(map(float, s)) for s in re.findall(
            r"\\draw\[green[^\]]*\] \(axis cs:(-?[\d.]+),(-?[\d.]+)\) -- \(axis cs:(-?[\d.]+),(-?[\d.]+)\)",
            picture)]
        height = window["ymax"] - window["ymin"]
        width = window["xmax"] - window["xmin"]

        def on_a_line(px, py):
            # A point off the curve (Q, which tangents pass through) lies on a line drawn.
            for x1, y1, x2, y2 in segments:
                cross = ((x2 - x1) / width) * ((py - y1) / height) - ((y2 - y1) / height) * ((px - x1) / width)
                if abs(cross) < 1e-3:
                    return True
            return False
        for path in re.findall(r"\\fill\[[^\]]*opacity[^\]]*\] (.*?);", picture, re.S):
            for x, y in re.findall(r"\(axis cs:(-?[\d.]+),(-?[\d.]+)\)", path):
                if not (window["xmin"] <= float(x) <= window["xmax"] and
                        window["ymin"] - 1e-9 * abs(window["ymin"]) <= float(y) <=
                        window["ymax"] + 1e-9 * abs(window["ymax"])):
                    print(f"graph {number}: a shaded area reaches ({x}, {y}) outside the window",
                          file=sys.stderr)
                    return 1
        # The marks, each a filled circle (a shaded area is a filled path).
        for x, y in re.findall(r"\\fill\[[^\]]*\] \(axis cs:(-?[\d.]+),(-?[\d.]+)\) circle", picture):
            if (x, y) not in vertices and not on_a_line(float(x), float(y)):
                print(f"graph {number}: the point ({x}, {y}) is not on its curve", file=sys.stderr)
                return 1
    print(f"{grids} empty grids, {len(pictures) - grids} graphs, each curve through its points")
    return 0


if __name__ == "__main__":
    sys.exit(main())
