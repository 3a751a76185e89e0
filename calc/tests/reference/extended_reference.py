#!/usr/bin/env python3
"""Last-bit reference figures for the coil calculation and the turn field.

Replays the formulas step by step in exact rational arithmetic, rounding
every intermediate result to a 64-bit significand (to nearest, ties to even),
which is what the 80-bit extended format does for normal numbers. It shares
no code with the C++ calculation, so when both agree to the last bit, the
grouping and order of every formula is the one written down here.

Prints the tables of last_bit_test.cpp, with the figures as C++ hexadecimal
long double literals. + - * / and the square root are replayed exactly; the
arctangent of the angle Fi is taken from mpmath at 256 bits and then rounded
once, which is the correctly rounded arctangent the calculation uses.
"""

import random
from decimal import Decimal
from fractions import Fraction

import mpmath

SIGNIFICAND_BITS = 64


def rnd(q):
    """The extended value nearest to the rational q (normal range only)."""
    q = Fraction(q)
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    # 2^e <= a < 2^(e+1); scale the significand to [2^63, 2^64).
    shift = e - (SIGNIFICAND_BITS - 1)
    scaled = a / Fraction(2) ** shift
    m = scaled.numerator // scaled.denominator
    rest = scaled - m
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and m % 2 == 1):
        m += 1
    return sign * m * Fraction(2) ** shift


def add(a, b):
    return rnd(a + b)


def sub(a, b):
    return rnd(a - b)


def mul(a, b):
    return rnd(a * b)


def div(a, b):
    return rnd(a / b)


def sqrt(a):
    """Correctly rounded square root of a non-negative extended value."""
    if a == 0:
        return Fraction(0)
    e = (a.numerator.bit_length() - a.denominator.bit_length()) // 2
    # Find the binade of the root: 2^e <= sqrt(a) < 2^(e+1).
    while Fraction(2) ** (2 * e) > a:
        e -= 1
    while Fraction(2) ** (2 * e + 2) <= a:
        e += 1
    shift = e - (SIGNIFICAND_BITS - 1)
    target = a / Fraction(2) ** (2 * shift)  # the root of this is in [2^63, 2^64)
    m = 1 << (SIGNIFICAND_BITS - 1)
    lo, hi = m, 1 << SIGNIFICAND_BITS
    while hi - lo > 1:  # largest m with m^2 <= target
        mid = (lo + hi) // 2
        if mid * mid <= target:
            lo = mid
        else:
            hi = mid
    m = lo
    half = Fraction(2 * m + 1, 2)
    if half * half < target or (half * half == target and m % 2 == 1):
        m += 1
    return m * Fraction(2) ** shift


def atan(a):
    """The correctly rounded arctangent of an extended value. The argument is
    exact at 256 bits, and the 192 bits beyond the 64 kept leave no doubt
    about the rounding for the arguments of this table."""
    sign = -1 if a < 0 else 1  # the arctangent is odd; man_exp drops the sign
    with mpmath.workprec(256):
        m, e = mpmath.atan(mpmath.mpf(abs(a.numerator)) / a.denominator).man_exp
    return sign * rnd(Fraction(m) * Fraction(2) ** e)


def lit(text):
    """A decimal literal as the compiler holds it."""
    return rnd(Fraction(text))


def hexlit(q):
    """q as an exact C++ hexadecimal long double literal."""
    if q == 0:
        return "0.0L"
    sign = "-" if q < 0 else ""
    a = abs(q)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    shift = e - (SIGNIFICAND_BITS - 1)
    m = a / Fraction(2) ** shift
    assert m.denominator == 1, "not an extended value"
    return f"{sign}0x{m.numerator:X}p{shift}L"


PI_APPROX = lit("3.1415926")
PI_APPROX_SQUARED = lit("9.86960406437476")
MU0 = mul(lit("1.25663704"), lit("1E-6"))
TWO_MU0 = 2 * MU0
FOUR_PI_APPROX = lit("12.5663704")


def coil(a1, a2, b2, H, D, Lam, Roe, Ro, U=None, I=None):
    """The derived quantities, each formed with the grouping of its formula."""
    r = {}
    wall2 = sub(a2, a1)
    wire = mul(mul(PI_APPROX, D), D)
    r["N"] = div(mul(mul(mul(H, 2), wall2), Lam), wire)
    r["R"] = div(
        mul(mul(mul(mul(mul(Roe, 16), Lam), H), add(a1, b2)), wall2),
        mul(mul(mul(mul(PI_APPROX_SQUARED, D), D), D), D),
    )
    r["aAvg"] = div(add(a1, a2), 2)
    r["bAvg"] = sub(b2, div(wall2, 2))
    r["b1"] = add(sub(b2, a2), a1)
    if I is None:
        I = div(U, r["R"])
        r["I"] = I
    else:
        r["U"] = mul(I, r["R"])
    r["j"] = div(mul(mul(Lam, 4), I), wire)
    r["jcond"] = div(mul(I, 4), wire)
    r["P"] = mul(mul(I, I), r["R"])
    S = sqrt(add(mul(r["aAvg"], r["aAvg"]), mul(r["bAvg"], r["bAvg"])))
    loop = mul(mul(PI_APPROX, r["aAvg"]), r["bAvg"])
    r["B0"] = div(mul(S, mul(mul(TWO_MU0, r["N"]), I)), loop)
    r["K0"] = div(mul(S, mul(TWO_MU0, r["N"])), loop)
    r["m"] = mul(mul(mul(mul(Ro, Lam), H), wall2), add(a1, b2))
    return r


def field(N, aAvg, bAvg, x, y, z, I):
    """Bx, By, Bz and Bmod of the lumped turn at (x, y, z)."""
    ha = div(aAvg, 2)
    hb = div(bAvg, 2)
    dxm, dxp = sub(x, ha), add(x, ha)
    dym, dyp = sub(y, hb), add(y, hb)
    z2 = mul(z, z)

    def corner(dy, dx):
        return sqrt(add(z2, add(mul(dy, dy), mul(dx, dx))))

    rmm, rmp = corner(dym, dxm), corner(dyp, dxm)
    rpm, rpp = corner(dym, dxp), corner(dyp, dxp)
    K = div(mul(mul(MU0, N), I), FOUR_PI_APPROX)

    def term(p, d, u_num, u_den, v_num, v_den):
        first = mul(div(p, add(z2, mul(d, d))), K)
        return mul(first, sub(div(u_num, u_den), div(v_num, v_den)))

    bx = add(term(z, dxm, dyp, rmp, dym, rmm), term(z, dxp, dym, rpm, dyp, rpp))
    by = add(term(z, dyp, dxm, rmp, dxp, rpp), term(z, dym, dxp, rpm, dxm, rmm))
    s1 = term(dyp, dyp, dxp, rpp, dxm, rmp)
    s2 = term(dxm, dxm, dym, rmm, dyp, rmp)
    s3 = term(dym, dym, dxm, rmm, dxp, rpm)
    s4 = term(dxp, dxp, dyp, rpp, dym, rpm)
    bz = add(add(add(s1, s2), s3), s4)
    bmod = sqrt(add(add(mul(bx, bx), mul(by, by)), mul(bz, bz)))
    bxy = sqrt(add(mul(bx, bx), mul(by, by)))
    if bz > 0:
        fi = div(mul(atan(div(bxy, bz)), 180), PI_APPROX)
    elif bz < 0:
        fi = add(div(mul(atan(div(bxy, bz)), 180), PI_APPROX), 180)
    elif bx == 0 and by == 0:
        fi = Fraction(360)
    else:
        fi = Fraction(90)
    return {"Bx": bx, "By": by, "Bz": bz, "Bmod": bmod, "Fi": fi}


# Coils: the window's default one and more of uneven sizes, drawn once from
# a fixed seed so that the table is the same on every run; each with either
# source kind. Many coils, because a wrong grouping rounds right by luck on
# a good share of them.
def uneven_coils(count, seed=20240611):
    rng = random.Random(seed)

    def dec(lo, hi, digits=4):
        value = rng.uniform(lo, hi)
        return format(Decimal(f"{value:.{digits}g}"), "f")

    coils = []
    while len(coils) < count:
        a1 = dec(0.01, 0.5)
        a2 = str(Decimal(a1) + Decimal(dec(0.005, 0.2)))
        wall = (Fraction(a2) - Fraction(a1)) / 2
        b2 = str(Decimal(a2) - Decimal(a1) + Decimal(dec(0.01, 0.5)))
        H = dec(0.005, 0.1)
        D = dec(0.0002, 0.003, 3)
        if Fraction(D) > wall or Fraction(D) > Fraction(H):
            continue
        coils.append((f"coil {len(coils) + 1}",
                      dict(a1=a1, a2=a2, b2=b2, H=H, D=D, Lam=dec(0.3, 0.8, 3),
                           Roe=dec(1.5, 10, 3) + "E-8", Ro=dec(2500, 9000, 3)),
                      dec(-30, 30, 3), dec(-5, 5, 3)))
    return coils


COILS = [
    ("default", dict(a1="0.99", a2="1.01", b2="1.01", H="0.03", D="0.001", Lam="0.6",
                     Roe="1.67E-8", Ro="8700"), "1", "1"),
] + uneven_coils(11)

# Field points, relative to each coil's own mean turn.
POINTS = [("0", "0", "0"), ("0.01", "0.02", "0.03"), ("0.03", "0.05", "-0.02"),
          ("-0.0731", "0.1129", "0.0457"), ("0.2", "0.1", "0.3")]

OUTPUTS = ["N", "R", "aAvg", "bAvg", "b1", "I", "U", "j", "jcond", "P", "B0", "K0", "m"]


def main():
    print("const CoilBits kCoils[] = {")
    for name, inputs, u, i in COILS:
        held = {k: lit(v) for k, v in inputs.items()}
        for source, kw in (("kVoltage", dict(U=lit(u))), ("kCurrent", dict(I=lit(i)))):
            r = coil(**held, **kw)
            supply = ("U", u) if source == "kVoltage" else ("I", i)
            print(f'    {{"{name} {source[1:].lower()}",')
            print("     {" + ", ".join(inputs[k] + "L" for k in
                                    ("a1", "a2", "b2", "H", "D", "Lam", "Roe", "Ro")) + "},")
            print(f"     {source}, {supply[1]}L,")
            print("     {" + ", ".join(hexlit(r[k]) for k in OUTPUTS if k in r) + "}},")
    print("};")
    print()
    print("const FieldBits kFields[] = {")
    for name, inputs, u, _ in COILS:
        held = {k: lit(v) for k, v in inputs.items()}
        r = coil(**held, U=lit(u))
        for p in POINTS:
            f = field(r["N"], r["aAvg"], r["bAvg"], *(lit(c) for c in p), r["I"])
            print(f'    {{"{name}", {{{", ".join(c + "L" for c in p)}}},')
            print("     {" + ", ".join(hexlit(f[k]) for k in ("Bx", "By", "Bz", "Bmod", "Fi")) + "}},")
    print("};")


if __name__ == "__main__":
    main()
