"""Language-neutral glyphs, each drawn in a 100 x 100 box in one colour."""

import math


def person(c):
    return (f'<circle cx="50" cy="30" r="18" fill="{c}"/>'
            f'<path d="M16 92 C16 62 30 54 50 54 C70 54 84 62 84 92 Z" fill="{c}"/>')


def two_persons(c):
    return (f'<g transform="translate(-14 4) scale(0.8)">{person(c)}</g>'
            f'<g transform="translate(34 4) scale(0.8)" opacity="0.85">{person(c)}</g>')


def robot(c, bg="none"):
    return (f'<rect x="47" y="6" width="6" height="14" fill="{c}"/>'
            f'<circle cx="50" cy="8" r="6" fill="{c}"/>'
            f'<rect x="16" y="22" width="68" height="56" rx="14" fill="{c}"/>'
            f'<rect x="6" y="40" width="10" height="22" rx="4" fill="{c}"/>'
            f'<rect x="84" y="40" width="10" height="22" rx="4" fill="{c}"/>'
            f'<circle cx="36" cy="46" r="8" fill="{bg}"/><circle cx="64" cy="46" r="8" fill="{bg}"/>'
            f'<rect x="34" y="62" width="32" height="6" rx="3" fill="{bg}"/>'
            f'<rect x="30" y="82" width="40" height="12" rx="5" fill="{c}"/>')


def trophy(c):
    return (f'<path d="M28 10 H72 V38 C72 56 62 64 50 64 C38 64 28 56 28 38 Z" fill="{c}"/>'
            f'<path d="M28 18 H12 C12 40 22 46 31 46" fill="none" stroke="{c}" stroke-width="7"/>'
            f'<path d="M72 18 H88 C88 40 78 46 69 46" fill="none" stroke="{c}" stroke-width="7"/>'
            f'<rect x="44" y="62" width="12" height="16" fill="{c}"/>'
            f'<rect x="30" y="78" width="40" height="14" rx="3" fill="{c}"/>')


def podium(c):
    return (f'<rect x="8" y="52" width="26" height="40" rx="3" fill="{c}"/>'
            f'<rect x="37" y="30" width="26" height="62" rx="3" fill="{c}"/>'
            f'<rect x="66" y="64" width="26" height="28" rx="3" fill="{c}"/>'
            + star(c, 50, 14, 10))


def star(c, cx=50, cy=50, r=40, inner=0.45):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(pts)}" fill="{c}"/>'


def grid(c):
    return "".join(f'<rect x="{10 + 44 * i}" y="{10 + 44 * j}" width="36" height="36" rx="8" fill="{c}"/>'
                   for i in range(2) for j in range(2))


def plus_grid(c):
    return (grid(c).replace(f'x="54" y="54" width="36" height="36" rx="8" fill="{c}"',
                            'x="54" y="54" width="0" height="0" fill="none"')
            + f'<rect x="68" y="56" width="8" height="32" rx="3" fill="{c}"/>'
            + f'<rect x="56" y="68" width="32" height="8" rx="3" fill="{c}"/>')


def arrow_left(c):
    return f'<path d="M8 50 L46 14 V34 H90 V66 H46 V86 Z" fill="{c}"/>'


def gear(c, hole="none"):
    teeth = "".join(f'<rect x="42" y="4" width="16" height="22" rx="3" fill="{c}" '
                    f'transform="rotate({a} 50 50)"/>' for a in range(0, 360, 45))
    return (teeth + f'<circle cx="50" cy="50" r="32" fill="{c}"/>'
            f'<circle cx="50" cy="50" r="13" fill="{hole}"/>')


def share(c):
    return (f'<path d="M28 50 L72 24 M28 50 L72 76" stroke="{c}" stroke-width="8"/>'
            f'<circle cx="26" cy="50" r="14" fill="{c}"/><circle cx="74" cy="22" r="14" fill="{c}"/>'
            f'<circle cx="74" cy="78" r="14" fill="{c}"/>')


def letter_f(c):
    return (f'<path d="M58 94 V56 H72 L75 40 H58 V31 C58 26 60 23 66 23 H76 V9 C72 8 67 8 62 8 '
            f'C49 8 41 16 41 29 V40 H27 V56 H41 V94 Z" fill="{c}"/>')


def play(c):
    return f'<path d="M30 14 L84 50 L30 86 Z" fill="{c}" stroke="{c}" stroke-width="6" stroke-linejoin="round"/>'


def chevrons_left(c):
    return (f'<path d="M52 16 L20 50 L52 84" fill="none" stroke="{c}" stroke-width="11" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="M82 16 L50 50 L82 84" fill="none" stroke="{c}" stroke-width="11" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="0.7"/>')


def speaker(c, on=True):
    body = f'<path d="M10 36 H30 L56 12 V88 L30 64 H10 Z" fill="{c}" stroke="{c}" stroke-linejoin="round" stroke-width="4"/>'
    if on:
        return body + (f'<path d="M66 34 C74 42 74 58 66 66" fill="none" stroke="{c}" stroke-width="7" stroke-linecap="round"/>'
                       f'<path d="M76 22 C92 38 92 62 76 78" fill="none" stroke="{c}" stroke-width="7" stroke-linecap="round"/>')
    return body + (f'<path d="M66 36 L92 64 M92 36 L66 64" stroke="{c}" stroke-width="8" stroke-linecap="round"/>')


def home(c):
    return (f'<path d="M50 10 L92 48 H80 V90 H60 V64 H40 V90 H20 V48 H8 Z" fill="{c}" '
            f'stroke="{c}" stroke-linejoin="round" stroke-width="4"/>')


def retry(c):
    return (f'<path d="M78 50 A28 28 0 1 1 66 27" fill="none" stroke="{c}" stroke-width="11" stroke-linecap="round"/>'
            f'<path d="M56 8 L86 22 L60 44 Z" fill="{c}" stroke="{c}" stroke-width="4" stroke-linejoin="round"/>')


def check(c, w=14):
    return (f'<path d="M14 52 L40 78 L88 22" fill="none" stroke="{c}" stroke-width="{w}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def cross(c, w=14):
    return (f'<path d="M20 20 L80 80 M80 20 L20 80" stroke="{c}" stroke-width="{w}" '
            f'stroke-linecap="round"/>')


def info(c, bg="none"):
    return (f'<circle cx="50" cy="50" r="42" fill="{c}"/>'
            f'<circle cx="50" cy="28" r="7" fill="{bg}"/>'
            f'<rect x="43" y="42" width="14" height="36" rx="4" fill="{bg}"/>')


def shield(c, bg="none"):
    return (f'<path d="M50 6 L86 20 V46 C86 70 70 86 50 94 C30 86 14 70 14 46 V20 Z" fill="{c}"/>'
            f'<path d="M32 50 L45 63 L70 36" fill="none" stroke="{bg}" stroke-width="9" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def gamepad(c, bg="none"):
    return (f'<path d="M24 28 H76 C90 28 96 44 96 60 C96 76 86 82 78 74 L68 64 H32 L22 74 '
            f'C14 82 4 76 4 60 C4 44 10 28 24 28 Z" fill="{c}"/>'
            f'<rect x="20" y="43" width="20" height="7" fill="{bg}"/><rect x="26.5" y="36.5" width="7" height="20" fill="{bg}"/>'
            f'<circle cx="68" cy="42" r="5" fill="{bg}"/><circle cx="78" cy="52" r="5" fill="{bg}"/>')


def door_arrow(c, inward=True):
    frame = (f'<path d="M52 10 H88 V90 H52" fill="none" stroke="{c}" stroke-width="9" '
             f'stroke-linejoin="round" stroke-linecap="round"/>')
    if inward:
        arr = f'<path d="M8 43 H44 V28 L70 50 L44 72 V57 H8 Z" fill="{c}"/>'
    else:
        arr = f'<path d="M70 43 H34 V28 L8 50 L34 72 V57 H70 Z" fill="{c}" transform="translate(-2 0)"/>'
    return frame + arr


def hourglass(c):
    return (f'<path d="M22 8 H78 V16 C78 36 58 42 58 50 C58 58 78 64 78 84 V92 H22 V84 '
            f'C22 64 42 58 42 50 C42 42 22 36 22 16 Z" fill="{c}"/>')


def globe(c, bg="none"):
    return (f'<circle cx="50" cy="50" r="42" fill="{c}"/>'
            f'<ellipse cx="50" cy="50" rx="18" ry="42" fill="none" stroke="{bg}" stroke-width="5"/>'
            f'<path d="M8 50 H92 M16 28 H84 M16 72 H84" stroke="{bg}" stroke-width="5"/>')


def undo(c):
    return (f'<path d="M30 40 H62 C78 40 88 50 88 64 C88 78 78 88 62 88 H40" fill="none" '
            f'stroke="{c}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M8 40 L36 14 V66 Z" fill="{c}" stroke="{c}" stroke-width="4" stroke-linejoin="round"/>')


def pause(c):
    return (f'<rect x="24" y="16" width="18" height="68" rx="5" fill="{c}"/>'
            f'<rect x="58" y="16" width="18" height="68" rx="5" fill="{c}"/>')


def dice_glyph(c, pip):
    return (f'<rect x="12" y="12" width="76" height="76" rx="16" fill="{c}"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{pip}"/>'
                      for x, y in ((32, 32), (68, 32), (50, 50), (32, 68), (68, 68))))


def place(glyph_body, x, y, size, extra=""):
    """Puts a 100-box glyph at (x, y) top-left, scaled to size."""
    return f'<g transform="translate({x} {y}) scale({size / 100})" {extra}>{glyph_body}</g>'
