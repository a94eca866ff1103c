#!/usr/bin/env python3
"""Checks the exact tangent mathematics against SymPy, an independent
computer algebra system, over textbook polynomials of degree 2 to 4 and
polynomials with any small coefficients: the tangent and the normal at the
chosen point, the tangent at every inflection point, every place of the
chosen slope, the touching of the chosen line (f − g has a double root
exactly where it is said to touch), every tangent through the chosen point
Q (it passes through Q and touches there), and the angle with the x-axis,
rounded as shown. For functions with whole coefficients the givens must be
nice: whole places and slopes, whole places of the slope, and whole touching
points from Q.

Usage: check_tangents_with_sympy.py DUMP_PROGRAM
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
    for _ in range(150):
        # Products of nice factors, as textbooks build them.
        f = sympy.Integer(rng.choice([1, -1, 2, -2, sympy.Rational(1, 2), 3]))
        degree = rng.randint(2, 4)
        for _ in range(degree):
            f *= x - rng.randint(-4, 4)
        f += rng.randint(-3, 3)
        found.append(sympy.Poly(sympy.expand(f), x))
    for _ in range(150):
        degree = rng.randint(2, 4)
        coefficients = [rng.choice(small) for _ in range(degree)] + [rng.choice([1, -1, 2, sympy.Rational(-1, 2)])]
        found.append(sympy.Poly(sum(c * x**k for k, c in enumerate(coefficients)), x))
    # Whole coefficients of degree 3, as the built tasks have them: f′ with
    # whole roots, and a whole zero.
    for _ in range(250):
        a, b, c = rng.choice([1, -1, 3, -3]), rng.randint(-4, 4), rng.randint(-4, 4)
        zero = rng.randint(-3, 3)
        f = sympy.integrate(3 * a * (x - b) * (x - c), x)
        f = sympy.expand(f - f.subs(x, zero))
        if all(coefficient.is_integer for coefficient in sympy.Poly(f, x).all_coeffs()):
            found.append(sympy.Poly(f, x))
    # And of degree 4, whose f′ = m may leave roots under a root sign.
    for _ in range(150):
        a, b, c, e = rng.choice([1, -1]), rng.randint(-3, 3), rng.randint(-3, 3), rng.randint(-3, 3)
        zero = rng.randint(-2, 2)
        f = sympy.integrate(4 * a * (x - b) * (x - c) * (x - e), x)
        f = sympy.expand(f - f.subs(x, zero))
        if all(coefficient.is_integer for coefficient in sympy.Poly(f, x).all_coeffs()):
            found.append(sympy.Poly(f, x))
    return found


def rational(text):
    n, d = text.split("/")
    return sympy.Rational(int(n), int(d))


def surd(words):
    return rational(words[0]) + rational(words[1]) * sympy.sqrt(int(words[2]))


def real_roots(expr):
    p = sympy.Poly(sympy.expand(expr), x)
    if p.is_zero or p.degree() <= 0:
        return []
    return sorted(set(sympy.real_roots(p)), key=lambda r: float(r))


def equal(a, b):
    return sympy.simplify(a - b) == 0


def hundredths_of_angle(m):
    value = sympy.N(sympy.atan(abs(m)) * 180 / sympy.pi * 100, 60)
    return int(sympy.floor(value + sympy.Rational(1, 2)))


nice_count = [0]


def check(f, block, failures):
    where = f"f = {f.as_expr()}"
    fx = f.as_expr()
    f1 = sympy.diff(fx, x)
    f2 = sympy.diff(fx, x, 2)
    lines = {}
    for words in block:
        lines.setdefault(words[0], []).append(words[1:])
    g = lines["givens"][0]
    at = rational(g[0])
    # The nice givens are those the program said it found nice.
    whole = all(c.is_integer for c in f.all_coeffs()) and g[9] == "nice"
    m_at = f1.subs(x, at)
    y_at = fx.subs(x, at)
    t = lines["tangent"][0]
    if not equal(surd(t[0:3]), m_at) or not equal(surd(t[3:6]), y_at - m_at * at):
        failures.append(f"{where}: tangent at {at} is y = {t}, not slope {m_at}")
    n = lines["normal"][0]
    if m_at == 0:
        if n[0] != "vertical" or not equal(surd(n[1:4]), at):
            failures.append(f"{where}: normal at {at} not x = {at}")
    elif n[0] == "vertical" or not equal(surd(n[0:3]), -1 / m_at) or not equal(surd(n[3:6]), y_at + at / m_at):
        failures.append(f"{where}: normal at {at}: {n}")
    # Every inflection point SymPy finds (f″ changes its sign) with its tangent.
    flexes = [r for r in real_roots(f2) if sympy.Poly(f2, x).degree() > 0 and
              (sympy.diff(fx, x, 3).subs(x, r) != 0 or
               sympy.sign(f2.subs(x, r - sympy.Rational(1, 10**6))) != sympy.sign(f2.subs(x, r + sympy.Rational(1, 10**6))))]
    mine = lines.get("inflection", [])
    if len(mine) != len(flexes):
        failures.append(f"{where}: {len(mine)} inflection tangents, SymPy {len(flexes)} inflection points")
    for words in mine:
        w = surd(words[0:3])
        if not equal(f2.subs(x, w), 0):
            failures.append(f"{where}: inflection place {w} is no root of f''")
        if not equal(surd(words[3:6]), f1.subs(x, w)) or not equal(surd(words[6:9]), fx.subs(x, w) - f1.subs(x, w) * w):
            failures.append(f"{where}: inflection tangent at {w} wrong")
    if g[1] != "-":
        m = rational(g[1])
        expected = real_roots(f1 - m)
        mine = lines.get("slope", [])
        if len(mine) != len(expected):
            failures.append(f"{where}: {len(mine)} places of slope {m}, SymPy {len(expected)}")
        for words, r in zip(mine, expected):
            if words[0] == "exact" and not equal(surd(words[1:4]), r):
                failures.append(f"{where}: slope place {words} is not {r}")
        if whole and (not m.is_integer or any(w[0] != "exact" or not surd(w[1:4]).is_integer for w in mine)):
            failures.append(f"{where}: slope {m} not nice: {mine}")
    if g[2] != "-":
        gm, gn = rational(g[2]), rational(g[3])
        difference = sympy.Poly(fx - gm * x - gn, x)
        doubles = {r for r, k in sympy.roots(difference, multiple=False).items() if r.is_real and k >= 2}
        said = {surd(w[0:3]) for w in lines.get("touch", []) if w[3] == "on"}
        if not said and not difference.is_zero:
            failures.append(f"{where}: the chosen line y = {gm}x + {gn} touches nowhere")
        if {sympy.nsimplify(s) for s in said} != {sympy.nsimplify(r) for r in doubles}:
            failures.append(f"{where}: y = {gm}x + {gn} said to touch at {said}, double roots {doubles}")
    if g[4] != "-":
        qx, qy = rational(g[4]), rational(g[5])
        u = sympy.Symbol("u", real=True)
        condition = (fx + f1 * (qx - x) - qy)
        expected = real_roots(condition)
        mine = lines.get("outside", [])
        if len(mine) != len(expected):
            failures.append(f"{where}: {len(mine)} tangents through Q({qx}|{qy}), SymPy {len(expected)}")
        for words, r in zip(mine, expected):
            if words[0] == "numeric":
                continue
            place = surd(words[0:3])
            slope, intercept = surd(words[3:6]), surd(words[6:9])
            if not equal(place, r) or not equal(slope * qx + intercept, qy) or not equal(slope, f1.subs(x, place)):
                failures.append(f"{where}: tangent through Q at {place} wrong")
            if whole and not place.is_integer:
                failures.append(f"{where}: touching place {place} from Q({qx}|{qy}) not whole")
        if fx.subs(x, qx) == qy:
            failures.append(f"{where}: Q({qx}|{qy}) lies on the graph")
    if g[6] != "-":
        zero = surd(g[6:9])
        if whole and (not zero.is_rational or f1.subs(x, zero) == 0):
            failures.append(f"{where}: the zero {zero} is not nice")
        if not equal(fx.subs(x, zero), 0):
            failures.append(f"{where}: {zero} is no zero")
        angle = int(lines["angle"][0][0])
        if angle != hundredths_of_angle(sympy.nsimplify(f1.subs(x, zero))):
            failures.append(f"{where}: angle {angle} at {zero}")
    if whole and (not at.is_integer or abs(m_at) > 30 or abs(y_at) > 30):
        failures.append(f"{where}: P at {at}")
    nice_count[0] += 1 if whole else 0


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
    for failure in failures[:40]:
        print(failure)
    print(f"{len(found)} polynomials ({nice_count[0]} with nice givens), {len(failures)} disagreements")
    if nice_count[0] < 50:
        failures.append("too few nice givens to check them")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
