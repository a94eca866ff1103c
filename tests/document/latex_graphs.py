#!/usr/bin/env python3
"""Whether each graph of a LaTeX sheet draws its curve through its points.

Usage: latex_graphs.py SHEET.tex

For every tikzpicture: the curve (its \\addplot coordinates) has vertices,
each within the axis' window, and every marked point is one of them (the
curve is sampled through the points). Exits 1 on the first fault.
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
    for number, picture in enumerate(pictures, 1):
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
        for x, y in re.findall(r"\\fill\[[^\]]*\] \(axis cs:(-?[\d.]+),(-?[\d.]+)\)", picture):
            if (x, y) not in vertices:
                print(f"graph {number}: the point ({x}, {y}) is not on its curve", file=sys.stderr)
                return 1
    print(f"{len(pictures)} graphs, each curve through its points")
    return 0


if __name__ == "__main__":
    sys.exit(main())
