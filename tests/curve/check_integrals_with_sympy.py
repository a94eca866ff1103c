#!/usr/bin/env python3
"""Checks the exact integral mathematics against SymPy, an independent
computer algebra system, over textbook polynomials of degree 2 to 4,
polynomials with any small coefficients and the functions of area tasks: the antiderivative (its derivative
is f, and F(0) = 0), the definite integral over the chosen whole bounds and
between the outer zeros (also where they are roots r + s·√d), and each area
the program computes (over the chosen interval, enclosed with the x-axis,
between f and the chosen line g): its splits are exactly SymPy's real roots
inside where the function changes its sign, each piece is the integral between its borders on the side it
names, the total is the sum of the pieces' absolute values, and its two
decimals round it. Where the program calls the givens nice they must be:
whole bounds, an interval holding a sign change with rational zeros, a line
g with whole coefficients meeting f at whole places only, and the areas
small fractions (at most 30ths, up to 100).

Usage: check_integrals_with_sympy.py DUMP_PROGRAM
Exit 77 (skipped) without SymPy, unless AUFGABEN_REQUIRE_SYMPY=1."""
import os
import random
import subprocess
import sys

try:
    import sympy
except ImportError:
    print("SymPy is missing (Debian: python3-sympy)")
    sys.exit(1 if os.environ.get("AUFGABEN_REQUIRE_SYMPY") == "1" else 77)

x = sympy.Symbol("x", real=True)


def polynomials():
    rng = random.Random(20270102)
    found = []
    small = [sympy.Rational(n, d) for n in range(-5, 6) for d in (1, 2, 3)]
    for _ in range(200):
        # Products of nice factors, as textbooks build them.
        f = sympy.Integer(rng.choice([1, -1, 2, -2, sympy.Rational(1, 2), 3]))
        for _ in range(rng.randint(2, 4)):
            f *= x - rng.randint(-4, 4)
        found.append(sympy.Poly(sympy.expand(f), x))
    for _ in range(100):
        # Zeros under a root sign, of one radicand or of two.
        f = rng.choice([1, -1]) * (x**2 - rng.choice([2, 3, 5])) * rng.choice(
            [x - rng.randint(-2, 2), x**2 - rng.choice([2, 3, 6, 7]), x**2 - 4])
        found.append(sympy.Poly(sympy.expand(f), x))
    for _ in range(100):
        degree = rng.randint(2, 4)
        coefficients = [rng.choice(small) for _ in range(degree)] + [rng.choice([1, -1, 2, sympy.Rational(-1, 2)])]
        found.append(sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x))
    # Constants, the zero function and a line.
    for f in (sympy.Integer(0), sympy.Integer(3), 2 * x - 1):
        found.append(sympy.Poly(f, x))
    return found


def rational(text):
    n, d = text.split("/")
    return sympy.Rational(int(n), int(d))


def surd(words):
    return rational(words[0]) + rational(words[1]) * sympy.sqrt(int(words[2]))


def value(words):
    """A value "R [D S]… ;" or "~ HUNDREDTHS ;": (exact value or None, hundredths or None), rest."""
    end = words.index(";")
    if words[0] == "~":
        return None, int(words[1]), words[end + 1:]
    v = rational(words[0])
    for i in range(1, end, 2):
        v += rational(words[i + 1]) * sympy.sqrt(int(words[i]))
    return v, None, words[end + 1:]


def hundredths(v):
    scaled = sympy.N(v * 100, 80)
    return int(sympy.sign(scaled) * sympy.floor(abs(scaled) + sympy.Rational(1, 2)))


def real_roots(expr, sign_changes=False):
    """The distinct real roots, ascending; or those where expr changes its
    sign, of odd multiplicity."""
    p = sympy.Poly(sympy.expand(expr), x)
    if p.is_zero or p.degree() <= 0:
        return []
    every = sympy.real_roots(p)  # each as often as its multiplicity
    return sorted({r for r in every if not sign_changes or every.count(r) % 2 == 1}, key=lambda r: float(r))


def equal(a, b):
    return sympy.simplify(sympy.nsimplify(a) - sympy.nsimplify(b)) == 0 if a != b else True


def integral(h, a, b):
    return sympy.integrate(h, (x, a, b))


nice_count = [0]


def check_area(where, h, low, high, area, failures):
    """area: the lines of one "area" block; low, high: its borders."""
    splits = [w for w in area if w[0] == "split"]
    pieces = [w for w in area if w[0] == "piece"]
    total = [w for w in area if w[0] == "total"][0]
    inside = [r for r in real_roots(h, True) if low < r < high] if not sympy.expand(h) == 0 else []
    if len(splits) != len(inside):
        failures.append(f"{where}: {len(splits)} splits, SymPy {len(inside)} zeros in ]{low}; {high}[")
        return
    borders = [low]
    for words, r in zip(splits, inside):
        if words[1] == "exact":
            if not equal(surd(words[2:5]), r):
                failures.append(f"{where}: split {words} is not {r}")
        elif not (rational(words[2]) <= r <= rational(words[3])):
            failures.append(f"{where}: split {words} does not hold {r}")
        borders.append(r)
    borders.append(high)
    expected_total = 0
    for i, words in enumerate(pieces):
        a, b = borders[i], borders[i + 1]
        piece = integral(h, a, b)
        side = int(words[1])
        mid = sympy.nsimplify((a + b) / 2)
        if side != sympy.sign(sympy.N(h.subs(x, mid), 60)):
            failures.append(f"{where}: piece {i} said on side {side}")
        mine, rounded, _ = value(words[2:])
        if mine is not None and not equal(mine, piece):
            failures.append(f"{where}: piece {i} from {a} to {b} is {mine}, SymPy {piece}")
        if mine is None and rounded != hundredths(piece):
            failures.append(f"{where}: piece {i} ≈ {rounded}/100, SymPy {sympy.N(piece)}")
        expected_total += abs(sympy.N(piece, 80)) if mine is None else (piece if side >= 0 else -piece)
    mine, rounded, rest = value(total[1:])
    if mine is not None and not equal(mine, expected_total):
        failures.append(f"{where}: area {mine}, SymPy {expected_total}")
    if int(rest[0]) != hundredths(expected_total):
        failures.append(f"{where}: area shown as {rest[0]}/100, SymPy {sympy.N(expected_total)}")
    whole_integral, _, _ = value(rest[2:])
    if whole_integral is not None and not equal(whole_integral, integral(h, low, high)):
        failures.append(f"{where}: integral over the area's borders {whole_integral}")
    return mine


def blocks_of(block):
    """The lines before the first area, and each area's lines by its name."""
    head, areas, current = [], {}, None
    for words in block:
        if words[0] == "area":
            current = areas.setdefault(words[1], [])
        elif current is None:
            head.append(words)
        else:
            current.append(words)
    return head, areas


def check(f, block, failures):
    where = f"f = {f.as_expr()}"
    fx = f.as_expr()
    head, areas = blocks_of(block)
    lines = {}
    for words in head:
        lines.setdefault(words[0], []).append(words[1:])
    g = lines["givens"][0]
    nice = g[-1] == "nice"
    F = sum(rational(c) * x**k for k, c in enumerate(lines["antiderivative"][0]))
    if sympy.expand(sympy.diff(F, x) - fx) != 0 or F.subs(x, 0) != 0:
        failures.append(f"{where}: antiderivative {F}")
    for words in lines["integral"]:
        a, b = surd(words[0:3]), surd(words[3:6])
        mine, _, _ = value(words[6:])
        if not equal(mine, integral(fx, a, b)):
            failures.append(f"{where}: integral from {a} to {b} is {mine}, SymPy {integral(fx, a, b)}")
    low, high = rational(g[2]), rational(g[3])
    interval_area = check_area(f"{where}, over [{low}; {high}]", fx, low, high, areas["interval"], failures)
    zeros = real_roots(fx)
    enclosed = None
    if "enclosed" in areas:
        if len(zeros) < 2:
            failures.append(f"{where}: an enclosed area with {len(zeros)} zeros")
        else:
            enclosed = check_area(f"{where}, enclosed", fx, zeros[0], zeros[-1], areas["enclosed"], failures)
    elif len(zeros) >= 2 and sympy.expand(fx) != 0:
        failures.append(f"{where}: no enclosed area, zeros {zeros}")
    other = sum(rational(c) * x**k for k, c in enumerate(g[4:9]))
    meetings = real_roots(fx - other)
    between = None
    if "between" in areas and len(meetings) >= 2:
        between = check_area(f"{where}, g = {other}", fx - other, meetings[0], meetings[-1], areas["between"], failures)
    if nice:
        nice_count[0] += 1
        a, b = rational(g[0]), rational(g[1])
        if not (a.is_integer and b.is_integer and a < b):
            failures.append(f"{where}: bounds {a}, {b} not nice")
        inside = [r for r in zeros if low < r < high]
        if not inside or not all(r.is_rational for r in inside) or fx.subs(x, low) == 0 or fx.subs(x, high) == 0:
            failures.append(f"{where}: interval [{low}; {high}] holds no nice sign change: {inside}")
        if sympy.degree(other, x) > 1 or not all(rational(c).is_integer for c in g[4:6]) or other == 0:
            failures.append(f"{where}: g = {other} not a nice line")
        if len(meetings) < 2 or not all(r.is_integer for r in meetings):
            failures.append(f"{where}: g = {other} meets f at {meetings}")
        if not all(r.is_rational for r in zeros):
            failures.append(f"{where}: zeros {zeros} of a nice task")
        for name, v in (("interval", interval_area), ("enclosed", enclosed), ("between", between)):
            if v is None or not v.is_rational or v.q > 30 or abs(v) > 100:
                failures.append(f"{where}: the {name} area {v} is no simple fraction")


def main():
    dump = sys.argv[1]
    found = polynomials()
    text = "".join(" ".join(str(c) for c in reversed(p.all_coeffs())) + "\n" for p in found)
    output = subprocess.run([dump], input=text, capture_output=True, text=True, check=True,
                            timeout=300).stdout
    blocks, block = [], []
    for line in output.splitlines():
        if line == "end":
            blocks.append(block)
            block = []
        else:
            block.append(line.split())
    failures = []
    if len(blocks) != len(found):
        failures.append(f"{len(blocks)} answers for {len(found)} polynomials")
    for p, b in zip(found, blocks):
        check(p, b, failures)
    # The functions of area tasks, each after its coefficients, every one
    # with nice givens: every
    # fourth of them, the plain ones and the rich, so that the check takes
    # about a minute.
    output = subprocess.run([dump, "built"], capture_output=True, text=True, check=True,
                            timeout=300).stdout
    built = built_nice = 0
    for chunk in output.split("poly ")[1::4]:
        lines = chunk.splitlines()
        f = sympy.Poly(sum(rational(c) * x**k for k, c in enumerate(lines[0].split())), x)
        block = [line.split() for line in lines[1:] if line != "end"]
        before = nice_count[0]
        check(f, block, failures)
        built += 1
        built_nice += nice_count[0] - before
        if any(not rational(c).is_integer for c in lines[0].split()) or len(real_roots(f.as_expr())) < 2:
            failures.append(f"the area task's function {f.as_expr()} is not built from whole zeros")
    print(f"{built} functions of area tasks, {built_nice} with nice givens")
    if built_nice < 250 or built_nice < built:
        failures.append("too few area tasks with nice givens")
    for failure in failures[:40]:
        print(failure)
    print(f"{len(found)} polynomials ({nice_count[0]} with nice givens), {len(failures)} disagreements")
    if nice_count[0] < 40:
        failures.append("too few nice givens to check them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
