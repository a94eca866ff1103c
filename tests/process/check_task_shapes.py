#!/usr/bin/env python3
"""Each kind of --aufgabe gives the shape it names, checked by SymPy.

A table of task choices is made into students' sheets of two groups over
several start values; every function is read back from the sheet's text and
discussed by SymPy: its degree, its real zeros, its extreme and saddle
points, whether it has odd powers. The sub-tasks under each function must
be those its choice names.

Usage: check_task_shapes.py SHEET_PROGRAM
Exit 77 (skipped) without SymPy, unless AUFGABEN_REQUIRE_SYMPY=1."""

import html
import os
import re
import subprocess
import sys

try:
    import sympy
except ImportError:
    print("SymPy is missing (Debian: python3-sympy)")
    sys.exit(1 if os.environ.get("AUFGABEN_REQUIRE_SYMPY") == "1" else 77)

x = sympy.Symbol("x")
SUPERSCRIPTS = str.maketrans("⁰¹²³⁴", "01234")


def function_of(text):
    """"−3x⁴ + 8x³ − 16" as a SymPy polynomial."""
    text = text.replace("−", "-").replace(" ", "")
    text = re.sub(r"x([⁰¹²³⁴]+)", lambda m: "x**" + m.group(1).translate(SUPERSCRIPTS), text)
    text = re.sub(r"(\d)x", r"\1*x", text)
    return sympy.Poly(sympy.sympify(text), x)


def shape(f):
    zeros = set(sympy.real_roots(f))
    d1, d2 = f.diff(x), f.diff(x).diff(x)
    maxima = minima = saddles = 0
    for c in set(sympy.real_roots(d1)):
        # The first derivative that is not 0 at c decides.
        k, dk = 2, d2
        while dk.eval(c) == 0:
            k, dk = k + 1, dk.diff(x)
        if k % 2 == 1:
            saddles += 1
        elif dk.eval(c) < 0:
            maxima += 1
        else:
            minima += 1
    odd = any(f.coeff_monomial(x**k) != 0 for k in (1, 3))
    whole = sum(1 for z in zeros if z.is_integer)
    return {"degree": f.degree(), "zeros": len(zeros), "whole zeros": whole, "maxima": maxima,
            "minima": minima, "saddles": saddles, "odd": odd}


def height_span(f):
    """How far the heights of f's zeros, extreme and inflection points and
    its y-intercept lie apart."""
    d1 = f.diff(x)
    places = set(sympy.real_roots(d1)) | set(sympy.real_roots(d1.diff(x)))
    heights = [0, f.eval(0)] + [f.eval(c) for c in places]
    return float(max(heights) - min(heights))


# Each choice, what its shape must be, and the sub-tasks' operators. Three
# zeros: one whole to guess, the rest by the formula; a biquadratic function
# has the four zeros z = x² is there to find.
KINDS = [
    ("3", lambda s: s["degree"] == 3),
    ("4", lambda s: s["degree"] == 4),
    ("drei-nullstellen",
     lambda s: s["degree"] == 3 and s["zeros"] == 3 and s["whole zeros"] >= 1),
    ("w-form", lambda s: s["degree"] == 4 and s["minima"] == 2 and s["maxima"] == 1),
    ("sattelpunkt", lambda s: s["saddles"] >= 1),
    ("biquadratisch", lambda s: s["degree"] == 4 and not s["odd"] and s["zeros"] == 4),
]
# The degrees each kind gives over all start values. A cubic's saddle
# point is that of b·x³ alone, which the bank leaves out: the saddle points
# are quartics'.
DEGREES = {"3": {3}, "4": {4}, "drei-nullstellen": {3}, "w-form": {4}, "sattelpunkt": {4},
           "biquadratisch": {4}}
PARTS = {
    # In a class test the derivatives the extreme and inflection points
    # need are a sub-task of their own, the first.
    "": ["Bilden Sie die ersten drei Ableitungen", "Berechnen Sie die Nullstellen",
         "Bestimmen Sie die Extrempunkte", "Bestimmen Sie die Wendepunkte"],
    ":y-achse,graph": ["Berechnen Sie den Schnittpunkt des Graphen von f mit der y-Achse",
                       "Skizzieren Sie den Graphen"],
}


def tasks_of(page):
    """Per group, the function and sub-task lines of each exercise."""
    groups = []
    for section in re.findall(r'<section class="aufgaben[^"]*".*?</section>', page, re.S):
        exercises = []
        for task in re.findall(r'<div class="aufgabe">.*?</div>', section, re.S):
            function = re.search(r'<p class="funktion">(.*?)</p>', task, re.S).group(1)
            function = re.sub(r'<span class="vorgelesen">.*?</span>', "", function, flags=re.S)
            function = html.unescape(re.sub(r"<[^>]+>", "", function))
            subtasks = [html.unescape(re.sub(r"<[^>]+>", "", t))
                        for t in re.findall(r'<p class="teilaufgabe">(.*?)</p>', task, re.S)]
            grid = "<svg" in task
            exercises.append((function.split("=", 1)[1].strip(), subtasks, grid))
        groups.append(exercises)
    return groups


def main():
    sheet = sys.argv[1]
    failures = []
    checked = 0
    degrees = {kind: set() for kind, _ in KINDS}
    for seed in range(1, 6):
        arguments = [f"--aufgabe={kind}{parts}" for kind, _ in KINDS for parts in PARTS]
        run = subprocess.run([sheet, *arguments, "--gruppen=2", f"--zufall={seed}",
                              "--klassenarbeit", "--nur=aufgaben"],
                             capture_output=True, text=True, check=True)
        groups = tasks_of(run.stdout)
        if len(groups) != 2:
            failures.append(f"start {seed}: {len(groups)} groups")
            continue
        for g, exercises in enumerate(groups):
            if len(exercises) != len(arguments):
                failures.append(f"start {seed}, group {g}: {len(exercises)} exercises")
                continue
            for position, (text, subtasks, grid) in enumerate(exercises):
                kind, fits = KINDS[position // len(PARTS)]
                parts = list(PARTS)[position % len(PARTS)]
                checked += 1
                s = shape(function_of(text))
                degrees[kind].add(s["degree"])
                if not fits(s):
                    failures.append(f"start {seed}, Aufgabe {position + 1} ({kind}): {text} {s}")
                operators = PARTS[parts]
                if len(subtasks) != len(operators) or not all(
                        sub[3:].startswith(op) for sub, op in zip(subtasks, operators)):
                    failures.append(f"start {seed}, Aufgabe {position + 1}: {subtasks}")
                if grid != ("graph" in parts):
                    failures.append(f"start {seed}, Aufgabe {position + 1}: grid {grid}")
    # Asked for whole values, the cubic with three zeros has three whole
    # ones, the textbook's; whole extreme points leave it none within the
    # numbers' bounds.
    for seed in range(1, 6):
        run = subprocess.run([sheet, "--aufgabe=drei-nullstellen", "--aufgabe=drei-nullstellen",
                              "--werte=ganz", "--gruppen=2", f"--zufall={seed}",
                              "--klassenarbeit", "--nur=aufgaben"],
                             capture_output=True, text=True, check=True)
        for g, exercises in enumerate(tasks_of(run.stdout)):
            for position, (text, _, _) in enumerate(exercises):
                checked += 1
                s = shape(function_of(text))
                if s["degree"] != 3 or s["whole zeros"] != 3:
                    failures.append(f"--werte=ganz, start {seed}, group {g}, Aufgabe "
                                    f"{position + 1}: {text} {s}")
    # A task's own counts, before the sheet's: each such task has them, the
    # others the sheet's, and no function comes twice.
    counted = [("3:nullstellen=1,extrempunkte=0", lambda s: s["zeros"] == 1 and
                s["maxima"] + s["minima"] == 0),
               ("3", lambda s: s["zeros"] == 2),
               ("biquadratisch:nullstellen=2", lambda s: s["zeros"] == 2 and not s["odd"]),
               ("4:extrempunkte=1", lambda s: s["maxima"] + s["minima"] == 1),
               ("3:nullstellen=1,extrempunkte=0", lambda s: s["zeros"] == 1 and
                s["maxima"] + s["minima"] == 0)]
    for seed in range(1, 6):
        run = subprocess.run([sheet, *[f"--aufgabe={c}" for c, _ in counted], "--nullstellen=2",
                              "--gruppen=2", f"--zufall={seed}", "--nur=aufgaben"],
                             capture_output=True, text=True, check=True)
        seen = set()
        for g, exercises in enumerate(tasks_of(run.stdout)):
            for position, ((text, subtasks, _), (choice, holds)) in enumerate(
                    zip(exercises, counted)):
                checked += 1
                s = shape(function_of(text))
                if not holds(s) or text in seen:
                    failures.append(f"counts, start {seed}, group {g}, Aufgabe "
                                    f"{position + 1} ({choice}): {text} {s}")
                seen.add(text)
    # Versions of one position are of about one size, so that one grid to
    # sketch in suits both: their points' heights (the y-intercept among
    # them) span within a factor of four of each other in at least three of
    # four pairs where the pool has such partners (about 80 % over these
    # choices; 54 % before the versions were drawn by size).
    alike = pairs = 0
    for seed in range(1, 21):
        run = subprocess.run([sheet, "--aufgabe=drei-nullstellen", "--aufgabe=biquadratisch",
                              "--aufgabe=sattelpunkt", "--aufgabe=3", "--aufgabe=4",
                              "--gruppen=2", f"--zufall={seed}", "--klassenarbeit",
                              "--nur=aufgaben"], capture_output=True, text=True, check=True)
        a_group, b_group = tasks_of(run.stdout)
        for (a, _, _), (b, _, _) in zip(a_group, b_group):
            spans = sorted(height_span(function_of(t)) for t in (a, b))
            pairs += 1
            alike += 1 if spans[1] <= 4 * spans[0] else 0
    print(f"versions of about one size: {alike} of {pairs} pairs")
    if alike * 4 < pairs * 3:
        failures.append(f"versions of about one size in only {alike} of {pairs} pairs")
    for kind, seen in degrees.items():
        if seen != DEGREES[kind]:
            failures.append(f"{kind}: of degrees {sorted(seen)}, not {sorted(DEGREES[kind])}")
    print(f"{checked} exercises checked")
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
