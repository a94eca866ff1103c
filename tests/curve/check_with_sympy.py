#!/usr/bin/env python3
"""Checks the exact curve discussion against SymPy, an independent computer
algebra system, over many polynomials of degree 0 to 4: every real zero of
f, f′ and f″ found, each exact form equal to SymPy's root, each numeric one
bracketed and rounded to the same two decimals, multiplicities and the kind
of every extreme and inflection point as SymPy decides them, and every
exact height f(x).

Usage: check_with_sympy.py DUMP_PROGRAM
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
    rng = random.Random(20261215)
    found = []
    small = [sympy.Rational(n, d) for n in range(-6, 7) for d in (1, 2, 3, 4)]
    # Products of nice factors, as textbooks build them.
    for _ in range(250):
        c = rng.choice([1, -1, 2, sympy.Rational(1, 2), sympy.Rational(-1, 3), 3])
        f = sympy.Integer(c)
        degree = 0
        while degree < rng.randint(1, 4):
            kind = rng.random()
            if kind < 0.5 or degree == 3:
                f *= x - rng.choice(small)
                degree += 1
            elif kind < 0.8:
                f *= x**2 - rng.choice([2, 3, 5, 6, 8, 12, sympy.Rational(1, 3), sympy.Rational(9, 4)])
                degree += 2
            else:
                f *= x**2 + rng.randint(-4, 4) * x + rng.randint(-5, 5)
                degree += 2
        found.append(sympy.Poly(sympy.expand(f), x))
    # Any coefficients at all.
    for _ in range(250):
        coefficients = [rng.choice(small) if rng.random() < 0.8 else 0 for _ in range(rng.randint(1, 5))]
        found.append(sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x))
    return [p for p in found if p.degree() <= 4]


def rational(text):
    n, d = text.split("/")
    return sympy.Rational(int(n), int(d))


def parse(output):
    blocks, block = [], []
    for line in output.splitlines():
        if line == "end":
            blocks.append(block)
            block = []
        else:
            block.append(line.split())
    return blocks


def real_roots(p):
    """Distinct real roots with multiplicities, ascending."""
    if p.is_zero or p.degree() <= 0:
        return []
    return sorted(sympy.roots(p, filter="R", multiple=False).items(), key=lambda item: float(item[0])) \
        if all(r.is_real is not None for r in sympy.roots(p, multiple=False)) else None


def check(p, block, failures):
    expr = p.as_expr()
    f1, f2, f3 = (sympy.diff(expr, x, k) for k in (1, 2, 3))
    if block and block[0][0] == "overflow":
        failures.append(f"{expr}: overflow")
        return 0
    checked = 0
    for what, poly in (("zero", expr), ("extremum", f1), ("inflection", f2)):
        if what == "extremum" and p.degree() < 2 or what == "inflection" and p.degree() < 3:
            expected_roots = []
        else:
            P = sympy.Poly(poly, x)
            expected_roots = [] if P.is_zero or P.degree() <= 0 else \
                [(r, m) for r, m in sympy.polys.polyroots.roots(P, multiple=False).items()]
            real = sympy.Poly(poly, x).real_roots() if not P.is_zero and P.degree() > 0 else []
            expected_roots = {}
            for r in real:
                expected_roots[r] = expected_roots.get(r, 0) + 1
            expected_roots = sorted(expected_roots.items(), key=lambda item: float(item[0].evalf(50)))
        got = [line for line in block if line[0] == what]
        if len(got) != len(expected_roots):
            failures.append(f"{expr}: {what}s {len(got)} instead of {len(expected_roots)}")
            continue
        for line, (root, multiplicity) in zip(got, expected_roots):
            kind, form = line[1], line[2]
            value = root.evalf(60)
            if form == "exact":
                r, s, d, m = rational(line[3]), rational(line[4]), int(line[5]), int(line[6])
                mine = r + s * sympy.sqrt(d)
                if sympy.simplify(mine - root) != 0:
                    failures.append(f"{expr}: {what} {mine} is not {root}")
                if len(line) > 7:
                    y = rational(line[7]) + rational(line[8]) * sympy.sqrt(d)
                    if sympy.simplify(y - expr.subs(x, mine)) != 0:
                        failures.append(f"{expr}: f({mine}) = {y}?")
            else:
                low, high, hundredths, m = rational(line[3]), rational(line[4]), int(line[5]), int(line[6])
                if not (low < value < high):
                    failures.append(f"{expr}: {what} {value} not in ]{low}; {high}[")
                if sympy.Rational(2 * hundredths - 1, 200) > value or value > sympy.Rational(2 * hundredths + 1, 200):
                    failures.append(f"{expr}: {what} {value} is not ≈ {hundredths / 100}")
            if m != multiplicity:
                failures.append(f"{expr}: {what} at {value} counted {m} times, not {multiplicity}")
            # The kind, by SymPy's own derivatives: the first that is not 0.
            if what != "zero":
                expected = kind_at(expr, root, what)
                if expected != kind:
                    failures.append(f"{expr}: {what} at {value} is {kind}, SymPy says {expected}")
            checked += 1
    return checked


def kind_at(expr, root, what):
    start = 2 if what == "extremum" else 3
    for order in range(start, 6):
        value = sympy.simplify(sympy.diff(expr, x, order).subs(x, root))
        if value != 0:
            odd = (order - start) % 2 == 1
            if what == "extremum":
                if odd:
                    return "S"
                return "T" if value > 0 else "H"
            return "-" if odd else "W"
    return "?"


def main():
    program = sys.argv[1]
    ps = polynomials()
    lines = "\n".join(" ".join(str(c) for c in reversed(p.all_coeffs())) for p in ps) + "\n"
    output = subprocess.run([program], input=lines, capture_output=True, text=True, check=True).stdout
    blocks = parse(output)
    failures = []
    checked = 0
    for p, block in zip(ps, blocks):
        checked += check(p, block, failures)
    for failure in failures[:30]:
        print("FAILED:", failure)
    print(f"{len(ps)} polynomials, {checked} points compared with SymPy, {len(failures)} differences")
    sys.exit(1 if failures or len(blocks) != len(ps) or checked < 1000 else 0)


main()
