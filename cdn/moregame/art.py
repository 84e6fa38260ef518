"""Pictures of the sample promotion catalogue: icons of imaginary games by the same maker, and
the background, badge, frame and buttons of both grids, in the game's own palette."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "src"))

from svg import PAL, doc, group, lin, rad, rrect, shadow_filter, uid  # noqa: E402

ICON = 100


def star(cx, cy, r, fill, points=5, inner=0.45, extra=""):
    pts = []
    for i in range(points * 2):
        a = math.pi / points * i - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {extra}/>'


def die(x, y, s, pips, fill=PAL["ivory"], pip=PAL["ink"], rot=0):
    spots = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
             5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}[pips]
    body = rrect(0, 0, s, s, s * 0.18, fill, PAL["ivory_dark"], 1.5)
    step = s / 4
    body += "".join(f'<circle cx="{step * (1 + cx)}" cy="{step * (1 + cy)}" r="{s * 0.08}" fill="{pip}"/>'
                    for cx, cy in spots)
    return group(body, f"translate({x} {y}) rotate({rot} {s / 2} {s / 2})")


def checker(cx, cy, r, colour, rim):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}" stroke="{rim}" stroke-width="2"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62}" fill="none" stroke="{rim}" stroke-width="1.5"/>')


def heart(cx, cy, s, fill):
    return (f'<path d="M {cx} {cy + s * 0.9} C {cx - s * 1.3} {cy + s * 0.1} {cx - s * 0.7} {cy - s * 0.9} {cx} {cy - s * 0.3} '
            f'C {cx + s * 0.7} {cy - s * 0.9} {cx + s * 1.3} {cy + s * 0.1} {cx} {cy + s * 0.9} Z" fill="{fill}"/>')


def card(x, y, rot, mark):
    return group(rrect(0, 0, 36, 50, 5, PAL["cream"], PAL["ivory_dark"], 1.5) + mark, f"translate({x} {y}) rotate({rot})")


def glyph_checkers():
    return checker(40, 58, 20, "#2b2b2b", "#777") + checker(60, 44, 20, PAL["brick"], PAL["brick_dark"])


def glyph_dicetower():
    return die(32, 58, 34, 5) + die(30, 26, 32, 3, rot=-8) + die(58, 40, 28, 2, rot=12)


def glyph_solitaire():
    spade = ('<path d="M 18 14 C 8 24 6 30 12 34 C 15 36 17 35 18 33 L 16 40 L 20 40 L 18 33 '
             'C 19 35 21 36 24 34 C 30 30 28 24 18 14 Z" fill="#222"/>')
    return card(22, 28, -12, spade) + card(42, 22, 10, heart(18, 24, 9, PAL["red"]))


def glyph_mahjong():
    tile = rrect(26, 18, 48, 64, 7, PAL["cream"], PAL["green_dark"], 3)
    dots = "".join(f'<circle cx="{cx}" cy="{cy}" r="7" fill="none" stroke="{c}" stroke-width="3"/>'
                   for cx, cy, c in ((40, 34, PAL["blue"]), (60, 34, PAL["red"]), (50, 50, PAL["green"]),
                                     (40, 66, PAL["red"]), (60, 66, PAL["blue"])))
    return tile + dots


def glyph_goboard():
    lines = "".join(f'<line x1="22" y1="{22 + i * 14}" x2="78" y2="{22 + i * 14}" stroke="{PAL["ink"]}" stroke-width="1.5"/>'
                    f'<line x1="{22 + i * 14}" y1="22" x2="{22 + i * 14}" y2="78" stroke="{PAL["ink"]}" stroke-width="1.5"/>'
                    for i in range(5))
    board = rrect(16, 16, 68, 68, 4, "#d9a85b") + lines
    stones = "".join(f'<circle cx="{22 + x * 14}" cy="{22 + y * 14}" r="6" fill="{c}" stroke="#333" stroke-width="0.8"/>'
                     for x, y, c in ((1, 1, "#111"), (2, 2, "#fff"), (2, 1, "#111"), (3, 2, "#111"), (1, 3, "#fff"),
                                     (3, 3, "#fff")))
    return board + stones


def glyph_dominoes():
    def domino(x, y, rot, a, b):
        body = rrect(0, 0, 28, 54, 5, PAL["ivory"], PAL["ink"], 2)
        body += f'<line x1="4" y1="27" x2="24" y2="27" stroke="{PAL["ink"]}" stroke-width="2"/>'
        for (cx, cy) in a:
            body += f'<circle cx="{cx}" cy="{cy}" r="3" fill="{PAL["ink"]}"/>'
        for (cx, cy) in b:
            body += f'<circle cx="{cx}" cy="{cy + 27}" r="3" fill="{PAL["ink"]}"/>'
        return group(body, f"translate({x} {y}) rotate({rot})")
    return (domino(22, 28, -15, [(14, 13)], [(8, 7), (20, 20)]) +
            domino(50, 20, 15, [(8, 7), (14, 13), (20, 20)], [(8, 7), (20, 7), (8, 20), (20, 20)]))


def glyph_yachtdice():
    return die(18, 38, 36, 6, rot=-14) + die(48, 24, 36, 4, fill=PAL["red"], pip=PAL["white"], rot=10)


def glyph_sailing():
    waves = "".join(f'<path d="M 8 {70 + i * 8} q 10 -6 21 0 t 21 0 t 21 0 t 21 0" fill="none" stroke="{PAL["white"]}" '
                    f'stroke-width="3" opacity="{0.9 - i * 0.3}"/>' for i in range(2))
    hull = f'<path d="M 24 62 L 78 62 L 68 74 L 32 74 Z" fill="{PAL["wood"]}"/>'
    sail = (f'<path d="M 50 16 L 50 58 L 24 58 Z" fill="{PAL["cream"]}"/>'
            f'<path d="M 54 22 L 54 58 L 74 58 Z" fill="{PAL["red"]}"/>'
            f'<line x1="52" y1="14" x2="52" y2="62" stroke="{PAL["wood_dark"]}" stroke-width="3"/>')
    return sail + hull + waves


def glyph_starmatch():
    return star(50, 40, 24, PAL["gold"]) + star(26, 70, 14, PAL["white"]) + star(74, 70, 14, PAL["white"])


def glyph_moonpuzzle():
    moon = f'<circle cx="46" cy="50" r="28" fill="{PAL["gold"]}"/><circle cx="60" cy="40" r="24" fill="#243a73"/>'
    return moon + star(70, 68, 7, PAL["white"]) + star(78, 24, 5, PAL["white"])


def glyph_fishpond():
    fish = (f'<ellipse cx="46" cy="50" rx="26" ry="16" fill="{PAL["gold"]}"/>'
            f'<path d="M 68 50 L 86 36 L 86 64 Z" fill="{PAL["gold_dark"]}"/>'
            f'<circle cx="32" cy="46" r="4" fill="{PAL["ink"]}"/>')
    bubbles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{PAL["white"]}" stroke-width="2"/>'
                      for x, y, r in ((22, 22, 5), (34, 14, 3), (74, 22, 4)))
    return fish + bubbles


def glyph_crownchess():
    crown = (f'<path d="M 20 70 L 16 30 L 34 48 L 50 22 L 66 48 L 84 30 L 80 70 Z" fill="{PAL["gold"]}" '
             f'stroke="{PAL["gold_dark"]}" stroke-width="3"/>')
    base = rrect(20, 70, 60, 10, 3, PAL["gold_dark"])
    gems = "".join(f'<circle cx="{x}" cy="58" r="5" fill="{c}"/>'
                   for x, c in ((34, PAL["red"]), (50, PAL["blue"]), (66, PAL["green"])))
    return crown + base + gems


def glyph_hearts():
    return card(32, 24, 0, heart(18, 24, 11, PAL["red"])) + heart(70, 30, 9, PAL["white"])


def glyph_backgammon():
    pts = "".join(f'<path d="M {18 + i * 16} 20 l 8 34 l 8 -34 Z" fill="{PAL["ivory"] if i % 2 else PAL["brick"]}"/>'
                  for i in range(4))
    return pts + checker(34, 72, 10, "#2b2b2b", "#777") + checker(62, 72, 10, PAL["ivory"], PAL["ivory_dark"])


def glyph_lanterns():
    body = (f'<line x1="50" y1="10" x2="50" y2="22" stroke="{PAL["ink"]}" stroke-width="3"/>'
            f'<ellipse cx="50" cy="50" rx="24" ry="28" fill="{PAL["red"]}"/>'
            f'<ellipse cx="50" cy="50" rx="12" ry="28" fill="none" stroke="{PAL["red_dark"]}" stroke-width="2"/>'
            + rrect(38, 20, 24, 6, 2, PAL["gold"]) + rrect(38, 75, 24, 6, 2, PAL["gold"]) +
            f'<line x1="50" y1="81" x2="50" y2="92" stroke="{PAL["gold"]}" stroke-width="3"/>')
    return body


def glyph_cherryblossom():
    petals = "".join(f'<ellipse cx="50" cy="30" rx="12" ry="18" fill="#f7b6c8" transform="rotate({a} 50 50)"/>'
                     for a in range(0, 360, 72))
    return petals + f'<circle cx="50" cy="50" r="8" fill="{PAL["gold"]}"/>'


def glyph_rocketrace():
    body = (f'<path d="M 50 12 C 66 26 68 50 62 70 L 38 70 C 32 50 34 26 50 12 Z" fill="{PAL["cream"]}"/>'
            f'<circle cx="50" cy="40" r="8" fill="{PAL["blue"]}" stroke="{PAL["ink"]}" stroke-width="2"/>'
            f'<path d="M 38 56 L 26 74 L 40 70 Z M 62 56 L 74 74 L 60 70 Z" fill="{PAL["red"]}"/>'
            f'<path d="M 42 72 L 50 92 L 58 72 Z" fill="{PAL["gold"]}"/>')
    return body


# name -> (background colour, darker edge, glyph)
ICONS = {
    "checkers": ("#c7874f", PAL["wood_dark"], glyph_checkers),
    "dicetower": (PAL["felt"], PAL["felt_dark"], glyph_dicetower),
    "solitaire": ("#2f8a5c", PAL["felt_dark"], glyph_solitaire),
    "mahjong": ("#e8d39c", PAL["wood_mid"], glyph_mahjong),
    "goboard": ("#8e5a2f", PAL["wood_dark"], glyph_goboard),
    "dominoes": (PAL["blue"], PAL["blue_dark"], glyph_dominoes),
    "yachtdice": ("#54a9d6", PAL["blue_dark"], glyph_yachtdice),
    "sailing": ("#3b8fd0", "#1d4f80", glyph_sailing),
    "starmatch": ("#6a3fb0", "#3c2070", glyph_starmatch),
    "moonpuzzle": ("#243a73", "#121d3d", glyph_moonpuzzle),
    "fishpond": ("#2aa0a0", "#17605f", glyph_fishpond),
    "crownchess": (PAL["brick"], PAL["brick_dark"], glyph_crownchess),
    "hearts": (PAL["red"], PAL["red_dark"], glyph_hearts),
    "backgammon": (PAL["wood"], PAL["wood_dark"], glyph_backgammon),
    "lanterns": ("#f0b54a", PAL["gold_dark"], glyph_lanterns),
    "cherryblossom": ("#6fa86a", PAL["green_dark"], glyph_cherryblossom),
    "rocketrace": ("#1c2b55", "#0b1430", glyph_rocketrace),
}


def icon(name):
    colour, edge, glyph = ICONS[name]
    g, gloss = uid("bg"), uid("gl")
    defs = (rad(g, [(0, colour), (1, edge)], cx=0.4, cy=0.3, r=0.9) +
            lin(gloss, [(0, PAL["white"], 0.35), (1, PAL["white"], 0)]))
    body = rrect(2, 2, ICON - 4, ICON - 4, 20, f"url(#{g})", edge, 3) + glyph()
    body += rrect(6, 5, ICON - 12, 40, 16, f"url(#{gloss})")
    return doc(ICON, ICON, body, defs)


def background(w, h):
    """The felt table with a wooden rim; the COL background is drawn larger, so the grid's
    pieces come out at two thirds of their size among four rows."""
    s = w / 800
    felt, rim, sh = uid("felt"), uid("rim"), uid("sh")
    defs = (rad(felt, [(0, "#2a7a5a"), (1, PAL["felt_dark"])], cx=0.5, cy=0.45, r=0.75) +
            lin(rim, [(0, PAL["wood_light"]), (0.5, PAL["wood_mid"]), (1, PAL["wood"])]) + shadow_filter(sh, 3, 3))
    body = f'<rect width="{w}" height="{h}" fill="url(#{rim})"/>'
    body += rrect(14 * s, 14 * s, w - 28 * s, h - 28 * s, 18 * s, f"url(#{felt})", PAL["wood_dark"], 4 * s)
    # a row of dice and stars along the top, where the grid leaves room
    top = 52 * s if w == 800 else 26 * s
    for i, x in enumerate((0.24, 0.37, 0.5, 0.63, 0.76)):
        if i == 2:
            body += group(star(0, 0, 30 * s, PAL["gold"], extra=f'filter="url(#{sh})"'),
                          f"translate({x * w} {top})")
        else:
            body += group(die(0, 0, 34, (3, 5, 0, 6, 2)[i]), f"translate({x * w - 17 * s} {top - 17 * s}) scale({s})")
    return doc(w, h, body, defs)


def iconback():
    g, sh = uid("frame"), uid("sh")
    defs = lin(g, [(0, PAL["wood_light"]), (1, PAL["wood"])]) + shadow_filter(sh)
    body = rrect(3, 3, 106, 116, 16, f"url(#{g})", PAL["wood_dark"], 3, f'filter="url(#{sh})"')
    body += "".join(star(34 + i * 22, 110, 6, PAL["gold"]) for i in range(3))
    return doc(112, 124, body, defs)


def gotit():
    body = rrect(2, 2, 60, 22, 11, PAL["green"], PAL["green_dark"], 2)
    body += f'<path d="M 20 13 l 7 7 l 16 -14" fill="none" stroke="{PAL["white"]}" stroke-width="4" stroke-linecap="round"/>'
    return doc(64, 26, body)


def button(w, h, fill, edge, symbol):
    g = uid("btn")
    defs = lin(g, [(0, fill), (1, edge)])
    body = rrect(2, 2, w - 4, h - 4, h / 2 - 2, f"url(#{g})", PAL["ink"], 2)
    body += rrect(8, 6, w - 16, h / 2 - 6, h / 4, PAL["white"], extra='opacity="0.25"')
    return doc(w, h, body + symbol, defs)


def more_button():
    grid = "".join(rrect(70 + x * 14, 12 + y * 14, 11, 11, 2, PAL["white"]) for x in range(3) for y in range(3))
    plus = f'<path d="M 126 28 h 24 M 138 16 v 24" stroke="{PAL["white"]}" stroke-width="6" stroke-linecap="round"/>'
    return button(180, 56, PAL["blue"], PAL["blue_dark"], grid + plus)


def start_button():
    tri = f'<path d="M 76 12 L 112 28 L 76 44 Z" fill="{PAL["white"]}"/>'
    return button(180, 56, PAL["green"], PAL["green_dark"], tri)


def close_button():
    x = f'<path d="M 18 18 L 38 38 M 38 18 L 18 38" stroke="{PAL["white"]}" stroke-width="6" stroke-linecap="round"/>'
    return button(56, 56, PAL["red"], PAL["red_dark"], x)


# file stem -> (width, height, draw)
PICTURES = {
    "back_row": (800, 480, lambda: background(800, 480)),
    "back_col": (1200, 720, lambda: background(1200, 720)),
    "iconback": (112, 124, iconback),
    "gotit": (64, 26, gotit),
    "more": (180, 56, more_button),
    "start": (180, 56, start_button),
    "close": (56, 56, close_button),
}
for _name in ICONS:
    PICTURES["icon_" + _name] = (ICON, ICON, lambda n=_name: icon(n))
