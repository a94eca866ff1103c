#!/usr/bin/env python3
"""The versions of class tests read back from their answer keys.

For many start values a class test of two groups is made; each exercise's
route is read from the steps its answer key shows (which methods, which
special cases, what kind of number each point has), apart from how the
program chooses. At every position both versions must show the same route,
and neither may copy the other's x-values: the same extreme and inflection
places (two or more), their mirror image, or every x-value (three or more)
shifted by one number.
Prints the share of equal routes; fails on a difference the program did not
warn about, or on copied x-values.
The points are read back too: each part's must be the documented points of
that part, whatever the function (none or three zeros alike), and its
steps' points must add up to them.
"""

import html
import re
import subprocess
import sys
from fractions import Fraction

# The words of a step that name its method or special case.
KEYWORDS = [
    ("ausklammern", "factor"),
    ("raten", "guess"),
    ("Horner", "horner"),
    ("Substitution", "substitution"),
    ("D =", "formula"),
    ("(p/2)", "formula"),
    ("(geteilt durch", "divided"),
    ("auch geteilt durch die Teiler", "fractional-candidates"),
    ("keine Lösung", "no-solution"),
    ("Bisektionsverfahren", "bisection"),
    ("Vorzeichenwechsel", "sign-change"),
    ("Sattelpunkt", "saddle"),
    ("kein Wendepunkt", "no-inflection"),
    ("doppelte", "double"),
    ("dreifache", "triple"),
    ("vierfache", "fourfold"),
    ("Punkt-Steigungs-Form", "point-slope"),
    ("n =", "intercept"),
    ("senkrecht:", "vertical-normal"),
    ("Berührpunkt", "touching-point"),
    ("verschieden", "not-touching"),
    ("keine Tangente", "no-tangent"),
    ("keinen Wendepunkt", "no-inflection-point"),
    ("berührt die x-Achse", "flat-zero"),
    ("wird an", "split"),
    ("ist nicht der Flächeninhalt", "integral-is-not-the-area"),
    ("der Betrag des Integrals", "integral-is-the-area"),
    ("keine Fläche", "no-area"),
    ("wechselt f das Vorzeichen nicht", "no-sign-change"),
    ("Ansatz: f(x)", "ansatz"),
    ("gerade Exponenten", "even-ansatz"),
    ("ungerade Exponenten", "odd-ansatz"),
    ("Aus ", "read-row"),
    ("Scheitelpunkt", "vertex"),
]


def plain(fragment):
    fragment = re.sub(r'<span class="vorgelesen">.*?</span>', "", fragment, flags=re.S)
    fragment = re.sub(r"<math.*?</math>", "", fragment, flags=re.S)
    fragment = re.sub(r"<svg.*?</svg>", "", fragment, flags=re.S)
    fragment = re.sub(r'<span class="schritt">[^<]*</span>', "", fragment)
    return html.unescape(re.sub(r"<[^>]+>", "", fragment))


def kind(number):
    if "√" in number:
        return "root"
    if "/" in number or "⁄" in number:
        return "fraction"
    return "whole"


def points(line):
    """Each named point "W(x|y)" of a line: its letter, x and y as shown."""
    found = []
    for m in re.finditer(r"\b([HTSWN])\(", line):
        depth, at, bar = 1, m.end(), None
        while at < len(line) and depth > 0:
            c = line[at]
            depth += (c == "(") - (c == ")")
            if c == "|" and depth == 1:
                bar = at
            at += 1
        if bar is not None:
            found.append((m.group(1), line[m.end():bar].strip(), line[bar + 1:at - 1].strip()))
    return found


def zeros(line):
    """The zeros of the summary line "Nullstellen: x = … (einfache Nullstelle), …"."""
    return [v.split(" ≈")[0].strip()
            for v in re.findall(r"x = (.+?) \(\w+ Nullstelle\)", line)]


def line_kinds(line):
    """The kinds of number of each line equation "t: y = 3x − 5" in a line."""
    return tuple(kind(term) for m in re.finditer(r"(?<![\w])[tng][\d₁₂₃]?: [xy] = ([^,;]*)", line)
                 for term in re.split(r" [+−] |x", m.group(1)) if term.strip())


def discriminant_sign(line):
    """Whether the formula's discriminant is positive, 0 or negative."""
    m = re.search(r"D = [^:⇒]*?(> 0|= 0|< 0) ⇒", line)
    return ({"> 0": "D>0", "= 0": "D=0", "< 0": "D<0"}[m.group(1)],) if m else ()


def value_kinds(line):
    """The kinds of the values of an integral or an area, "∫₀² f(x) dx = …
    = −21/4 = −5,25", "A = |4| + |−4| = 8 FE": each number after "="."""
    if not (line.startswith("∫") or line.startswith("A =") or line.startswith("= ") or
            re.match(r"[FH]\((?!x\))", line)) or re.match(r"[A-Z]\([^)]*\|", line):
        return ()
    # Each number after the first "=", in any order (the pieces of an area
    # may come in either), the arguments of F(…) and H(…) and the
    # antiderivative in its bracket left out.
    rest = re.sub(r"[FH]\([^)]*\)|\[[^\]]*\]", "", line).split("=", 1)[-1]
    return tuple(sorted(kind(v) for v in re.findall(r"−?\d[\d,/√⁄]*", rest)))


def elimination_kinds(line):
    """A Steckbrief's row of the elimination, "(3·II − 2·I) : 2: 9a + b = 0 (VII)"
    or "b = 0 in IV: 12a + c = 0 (VI)": how it arose and the kinds of its
    numbers."""
    combined = re.match(r"^\(?(\d+·)?[IVXL]+ [−+] (\d+·)?[IVXL]+\)?( : \d+)?: (.*)$", line)
    other = re.match(r"^(Aus [IVXL]+|.* in [IVXL]+): (.*)$", line)
    if combined:
        how = ("combined" + ("-times" if combined.group(1) or combined.group(2) else "") +
               ("-divided" if combined.group(3) else ""))
        rest = combined.group(4)
    elif other:
        how = "read" if other.group(1).startswith("Aus") else "substituted"
        rest = other.group(2)
    else:
        return ()
    return (how,) + linear_kinds(rest)


def linear_kinds(equation):
    """Of a linear equation in the unknowns a to e, "8a + 4b + 2c + d = 4 (I)":
    how many unknowns it holds and the kinds of its numbers."""
    equation = re.sub(r"\([IVXL]+\)", "", equation)
    unknowns = len(set(re.findall(r"[a-e](?![\w(])", equation.split("⇒")[0])))
    return (unknowns,) + tuple(sorted({kind(v) for v in re.findall(r"−?\d[\d/⁄]*", equation)}))


def equation_kinds(line):
    """A condition's equation, "H(2|4): f(2) = 4 ⇒ 8a + 4b + 2c + d = 4 (I)"."""
    m = re.search(r"(f[′″]?)\(([^)]*)\) = [^⇒]* ⇒ (.*\([IVXL]+\))$", line)
    return ("equation", m.group(1), kind(m.group(2))) + linear_kinds(m.group(3)) if m else ()


def step_token(line):
    words = (tuple(name for word, name in KEYWORDS if word in line) + line_kinds(line) +
             discriminant_sign(line) + value_kinds(line) + elimination_kinds(line) +
             equation_kinds(line))
    kinds = tuple(sorted((p[0] if p[0] in "SW" else "E", kind(p[1]), kind(p[2]))
                         for p in points(line)))
    zero_kinds = tuple(sorted(kind(z) for z in zeros(line))) if line.startswith("Nullstellen:") else ()
    return (words, kinds, zero_kinds)


# The documented points of each part, the same for every function; the
# derivatives, a sub-task of their own where parts need them, 1.
DOCUMENTED_POINTS = {
    "Ableitungen": 1, "Definitionsbereich": 1, "Symmetrie": 1, "Verhalten für x → ±∞": 1,
    "Schnittpunkt mit der y-Achse": 1, "Nullstellen": 4, "Extrempunkte": 5, "Wendepunkte": 4,
    "Monotonie": 2, "Krümmung": 2, "Graph": 3,
    "Tangente": 4, "Normale": 5, "Wendetangente": 5, "Stellen mit vorgegebener Steigung": 4,
    "Berührung": 5, "Tangenten durch einen Punkt": 6, "Schnittwinkel mit der x-Achse": 3,
    "Stammfunktion": 2, "Integral": 3, "Fläche mit der x-Achse": 6,
    "Fläche über einem Intervall": 9, "Fläche zwischen zwei Graphen": 8,
    "Funktionsgleichung": 10,
}


def points_of(page):
    """Per group, per exercise: (part, its points, its steps' points) and
    the number of its zeros."""
    groups = []
    for section in page.split('<section class="loesungen')[1:]:
        exercises = []
        for exercise in section.split("<h2>")[1:]:
            parts, zero_count = [], None
            for part in exercise.split("<h3>")[1:]:
                heading = plain(part.split("</h3>")[0])
                m = re.match(r"[a-z]\) (.*) \((\d+) P\.\)$", heading)
                if not m:
                    continue
                steps = sum(int(n) for n in re.findall(r'<span class="schritt">(\d+) P\.</span>', part))
                parts.append((m.group(1), int(m.group(2)), steps))
                for li in re.findall(r"<li>(.*?)</li>", part, flags=re.S):
                    line = plain(li)
                    if m.group(1) != "Nullstellen":
                        continue  # an area's zeros are no sample of the discussion's
                    if line.startswith("Nullstellen:"):
                        zero_count = len(zeros(line))
                    elif line.startswith("Keine Nullstellen") or "keine Nullstelle" in line:
                        zero_count = 0
            exercises.append((parts, zero_count))
        groups.append(exercises)
    return groups


def exercises_of(page):
    """Per group, per exercise: its route and its x-values."""
    groups = []
    for section in page.split('<section class="loesungen')[1:]:
        exercises = []
        for exercise in section.split("<h2>")[1:]:
            route = []
            places, all_x = [], []
            for part in exercise.split("<h3>")[1:]:
                heading = plain(part.split("</h3>")[0])
                steps = [plain(li) for li in re.findall(r"<li>(.*?)</li>", part, flags=re.S)]
                route.append((heading.split(" (")[0], tuple(sorted(step_token(s) for s in steps))))
                for s in steps:
                    if s.startswith("Nullstellen:"):
                        all_x += zeros(s)
                    for letter, x, _ in points(s):
                        if letter in "HTSW" and x not in places:
                            places.append(x)
            exercises.append((tuple(route), places, sorted(set(all_x + places))))
        groups.append(exercises)
    return groups


def value(number):
    try:
        return Fraction(number.replace("−", "-").replace("⁄", "/").replace(" ", ""))
    except ValueError:
        return None  # a root: compared as written


def mirrored(text):
    return text[1:] if text.startswith("−") else "−" + text


def copies(a, b):
    """Whether b copies a's x-values: the same extreme and inflection places
    (two or more: one alone may well be shared), their mirror image, or
    every x-value (three or more) shifted alike."""
    _, places_a, all_a = a
    _, places_b, all_b = b
    if len(places_a) > 1 and (sorted(places_a) == sorted(places_b) or
                     sorted(places_a) == sorted(mirrored(x) for x in places_b)):
        return True
    values_a = [value(x) for x in all_a]
    values_b = [value(x) for x in all_b]
    # Two x-values are always some shift of two others.
    if len(values_a) != len(values_b) or None in values_a or None in values_b or len(values_a) < 3:
        return False
    values_a.sort()
    for sign in (1, -1):
        moved = sorted(sign * v for v in values_b)
        if len({m - v for m, v in zip(moved, values_a)}) == 1:
            return True
    return False


def main():
    """SHEET [SEEDS [ARGUMENTS…]]: the arguments choose the exercises, by
    default three of both degrees."""
    sheet, seeds = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 100
    chosen = sys.argv[3:] or ["--grad=3,4", "-n", "3"]
    pairs = equal = told = 0
    zero_counts = set()
    failures = []
    for seed in range(1, seeds + 1):
        command = [sheet, *chosen, "--gruppen=2", "--teile=alle",
                   f"--zufall={seed}", "--klassenarbeit", "--nur=loesungen"]
        run = subprocess.run(command, capture_output=True, text=True, check=True)
        warned = "auf demselben Weg" in run.stderr
        for g, exercises in enumerate(points_of(run.stdout)):
            for position, (parts, zero_count) in enumerate(exercises, start=1):
                zero_counts.add(zero_count)
                for name, given, steps in parts:
                    if given != DOCUMENTED_POINTS.get(name) or steps != given:
                        failures.append(f"start {seed}, group {g}, Aufgabe {position}: {name} "
                                        f"has {given} points, its steps {steps}")
        groups = exercises_of(run.stdout)
        if len(groups) != 2 or not groups[0] or len(groups[0]) != len(groups[1]):
            failures.append(f"{seed}: expected two groups of as many exercises")
            continue
        for position, (a, b) in enumerate(zip(groups[0], groups[1]), start=1):
            pairs += 1
            if a[0] == b[0]:
                equal += 1
            elif warned:
                told += 1
            else:
                failures.append(f"start {seed}, Aufgabe {position}: other routes without a warning")
            if copies(a, b):
                failures.append(f"start {seed}, Aufgabe {position}: B copies the x-values of A "
                                f"{a[1]} / {b[1]}")
    print(f"equal routes: {equal} of {pairs} pairs ({100 * equal / max(pairs, 1):.1f} %), "
          f"{told} told as different")
    print(f"points as documented for functions with {sorted(z for z in zero_counts if z is not None)} zeros")
    # A sample of tangent tasks alone asks no zeros.
    if zero_counts - {None} and not {0, 3} <= zero_counts:
        failures.append("the sample holds no function with no zeros or none with three")
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures or pairs == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
