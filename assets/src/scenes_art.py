"""Full-screen and large pictures: backgrounds, logo, bars, panels, result and agreement boards."""

import icons
import ui
from board import CHECKER
from svg import PAL, doc, grain_filter, lin, rad, rrect, text, uid


def background(w=800, h=480):
    g, v, gr, lt = uid("bg"), uid("vg"), uid("gr"), uid("lt")
    defs = (lin(g, [(0, "#7a4a27"), (0.5, "#5e3820"), (1, "#3a2212")])
            + rad(lt, [(0, "#ffd9a0", 0.28), (1, "#ffd9a0", 0)], cx=0.5, cy=0.25, r=0.55)
            + rad(v, [(0, "#000", 0), (0.7, "#000", 0.15), (1, "#000", 0.55)], r=0.75)
            + grain_filter(gr, freq="0.006 0.12", strength=0.3, seed=11))
    body = (f'<rect width="{w}" height="{h}" fill="url(#{g})" filter="url(#{gr})"/>'
            + "".join(f'<line x1="0" y1="{y}" x2="{w}" y2="{y}" stroke="#000" stroke-opacity="0.22" stroke-width="2"/>'
                      for y in (96, 192, 288, 384))
            + f'<rect width="{w}" height="{h}" fill="url(#{lt})"/>'
            + f'<rect width="{w}" height="{h}" fill="url(#{v})"/>')
    return doc(w, h, body, defs)


def title_logo(w=520, h=130):
    g = uid("tl")
    defs = lin(g, [(0, "#fff3c4"), (0.5, PAL["gold"]), (1, PAL["gold_dark"])])
    word = "BACKGAMMON"
    body = (text(w / 2, 86, word, 62, "#000", extra='opacity="0.35" transform="translate(0 4)" letter-spacing="2"')
            + text(w / 2, 86, word, 62, f"url(#{g})",
                   extra=f'stroke="{PAL["wood_dark"]}" stroke-width="3" paint-order="stroke" letter-spacing="2"'))
    # a black and a white checker and a die as ornaments under the word
    for x, c in ((w / 2 - 70, "b"), (w / 2 + 70, "w")):
        col = CHECKER[c]
        body += (f'<ellipse cx="{x}" cy="112" rx="22" ry="9" fill="{col["face"][1]}" stroke="{col["line"]}" stroke-width="1.5"/>'
                 f'<ellipse cx="{x}" cy="109" rx="22" ry="9" fill="{col["face"][0]}" stroke="{col["line"]}" stroke-width="1.5"/>')
    body += icons.place(icons.dice_glyph("#fbf7ee", PAL["ink"]), w / 2 - 17, 94, 34)
    body += f'<line x1="40" y1="100" x2="{w / 2 - 100}" y2="100" stroke="{PAL["gold"]}" stroke-width="3" stroke-linecap="round"/>'
    body += f'<line x1="{w / 2 + 100}" y1="100" x2="{w - 40}" y2="100" stroke="{PAL["gold"]}" stroke-width="3" stroke-linecap="round"/>'
    return doc(w, h, body, defs)


def bottom_bar(w=800, h=83):
    g, gr = uid("bb"), uid("gr")
    defs = lin(g, [(0, "#5a361d"), (1, "#2c190c")]) + grain_filter(gr, strength=0.25, seed=5)
    body = (f'<rect y="4" width="{w}" height="{h - 4}" fill="url(#{g})" filter="url(#{gr})"/>'
            f'<rect width="{w}" height="5" fill="{PAL["gold_dark"]}"/>'
            f'<rect y="5" width="{w}" height="2" fill="#000" opacity="0.4"/>')
    return doc(w, h, body, defs)


def slide_panel(w=625, h=373):
    defs, body = ui.panel(w, h, 22)
    # grip at the left edge, where the panel is swiped shut
    body += "".join(f'<rect x="{8 + 5 * i}" y="{h / 2 - 30}" width="2" height="60" rx="1" fill="{PAL["cream"]}" '
                    f'opacity="0.5"/>' for i in range(2))
    return doc(w, h, body, defs)


def maker_logo(w=360, h=160):
    """The maker's mark: a lark over the word."""
    bird = (f'<path d="M150 70 C160 40 196 30 222 44 C232 36 246 36 252 42 C244 44 240 48 238 54 '
            f'C236 76 214 92 186 92 C170 92 158 86 150 78 L120 84 Z" fill="{PAL["wood"]}"/>'
            f'<path d="M176 64 C190 46 214 46 226 58 C210 56 196 62 186 74 Z" fill="{PAL["gold"]}"/>'
            f'<circle cx="238" cy="46" r="3" fill="#fff"/>'
            f'<path d="M250 44 L262 46 L250 50 Z" fill="{PAL["gold_dark"]}"/>')
    body = bird + text(w / 2, 138, "quellark", 44, PAL["ink"], extra='letter-spacing="3"')
    return doc(w, h, body)


def caption_plaque(glyph, w=160, h=70):
    defs, body = ui.panel(w, h, 14)
    s = h * 0.72
    return doc(w, h, body + ui.glyph_on(glyph, (w - s) / 2, (h - s) / 2 - 1, s, PAL["cream"], PAL["wood_dark"]), defs)


def colour_card(colour, w=90, h=80):
    defs, body, _, _ = ui.button_body(w, h, "cream", r=14)
    col = CHECKER[colour]
    f = uid("cc")
    defs += rad(f, [(0, col["face"][0]), (1, col["face"][1])], cx=0.38, cy=0.32, r=0.7)
    body += (f'<circle cx="{w / 2}" cy="{h / 2 + 1}" r="27" fill="#000" opacity="0.25"/>'
             f'<circle cx="{w / 2}" cy="{h / 2 - 1}" r="27" fill="url(#{f})" stroke="{col["line"]}" stroke-width="2"/>'
             f'<circle cx="{w / 2}" cy="{h / 2 - 1}" r="18" fill="none" stroke="{col["ring"]}" stroke-width="2.5" opacity="0.7"/>')
    return doc(w, h, body, defs)


def level_card(n, w=90, h=80):
    """Level n: the digit and n stars, so it reads the same in every language."""
    defs, body, _, _ = ui.button_body(w, h, "cream", r=14)
    body += text(w / 2, 46, str(n), 38, PAL["ink"])
    s = 14
    x0 = w / 2 - (n * s + (n - 1) * 2) / 2
    for i in range(n):
        body += icons.place(icons.star(PAL["gold_dark"]), x0 + i * (s + 2), 52, s)
    return doc(w, h, body, defs)


def cursor_frame(w=98, h=88):
    body = (rrect(3, 3, w - 6, h - 6, 16, "none", PAL["gold"], 5)
            + rrect(1, 1, w - 2, h - 2, 18, "none", "#fff6cf", 1.5, 'opacity="0.8"')
            + rrect(7, 7, w - 14, h - 14, 12, "none", PAL["gold_dark"], 1.5))
    return doc(w, h, body)


def result_board(w=480, h=360):
    """The result window: a wood rim round cream paper, a felt band for the winner's checker and
    the win or lose sign (its middle 130 from the top), and a wooden tray under the two buttons
    (their middle 260 from the top). The share button shows in the top right corner."""
    defs, _ = ui.panel(w, h, 24, style="cream")
    tray, band = uid("rt"), uid("rb")
    defs += (lin(tray, [(0, PAL["wood_light"]), (1, PAL["wood"])])
             + rad(band, [(0, "#2c7d5d"), (1, PAL["felt_dark"])], r=0.8))
    body = (rrect(0, 0, w, h, 24, PAL["wood_dark"]) + rrect(5, 5, w - 10, h - 10, 20, PAL["wood_light"])
            + rrect(11, 11, w - 22, h - 22, 16, PAL["cream"], "#d9c49a", 1.5))
    # header: a gold rule with a die and two checkers in the middle, left of the share button
    body += (f'<line x1="40" y1="46" x2="186" y2="46" stroke="{PAL["gold_dark"]}" stroke-width="2" opacity="0.7"/>'
             f'<line x1="294" y1="46" x2="396" y2="46" stroke="{PAL["gold_dark"]}" stroke-width="2" opacity="0.7"/>')
    for x, c in ((212, "b"), (268, "w")):
        col = CHECKER[c]
        body += (f'<ellipse cx="{x}" cy="49" rx="14" ry="6" fill="{col["face"][1]}" stroke="{col["line"]}" stroke-width="1.2"/>'
                 f'<ellipse cx="{x}" cy="46" rx="14" ry="6" fill="{col["face"][0]}" stroke="{col["line"]}" stroke-width="1.2"/>')
    body += (rrect(231, 35, 18, 18, 4, "#ffffff", PAL["ink"], 1.2)
             + "".join(f'<circle cx="{231 + 9 + dx}" cy="{35 + 9 + dy}" r="1.8" fill="{PAL["ink"]}"/>'
                       for dx, dy in ((-4, -4), (0, 0), (4, 4))))
    # the felt band
    body += (rrect(28, 80, w - 56, 102, 16, f"url(#{band})", PAL["felt_dark"], 2)
             + rrect(28, 80, w - 56, 102, 16, "none", "#d9a441", 1.5, 'stroke-opacity="0.7" transform="translate(0 0)"')
             + rrect(34, 84, w - 68, 30, 12, "#ffffff", extra='opacity="0.07"'))
    # the tray under the buttons, to the window's lower edge
    body += (f'<path d="M11 214 H{w - 11} V{h - 27} Q{w - 11} {h - 11} {w - 27} {h - 11} H27 Q11 {h - 11} 11 {h - 27} Z" '
             f'fill="url(#{tray})"/>'
             f'<line x1="11" y1="214" x2="{w - 11}" y2="214" stroke="{PAL["wood_dark"]}" stroke-width="2.5"/>'
             f'<line x1="11" y1="217" x2="{w - 11}" y2="217" stroke="#f0c890" stroke-width="1" opacity="0.5"/>')
    return doc(w, h, body, defs)


def share_in_corner(w=200, h=120):
    """The share button in the lower left of a clear picture: placed 30 beyond the window's
    right edge and 160 above its middle, it shows inside the window's top right corner."""
    defs, body, gc, gs = ui.button_body(54, 54, "blue")
    return doc(w, h, f'<g transform="translate(1 65)">{body}{ui.glyph_on(icons.share, 12, 11, 30, gc, gs)}</g>', defs)


def _sparkle(x, y, r, op):
    return (f'<path d="M{x} {y - r} L{x + r * 0.25} {y - r * 0.25} L{x + r} {y} L{x + r * 0.25} {y + r * 0.25} '
            f'L{x} {y + r} L{x - r * 0.25} {y + r * 0.25} L{x - r} {y} L{x - r * 0.25} {y - r * 0.25} Z" '
            f'fill="#fffbe0" opacity="{op:.2f}"/>')


def _ribbon(w, h, top, bottom, line, droop):
    """A banner across the sign with folded tails; droop > 0 lets the tails hang down."""
    g = uid("rb")
    defs = lin(g, [(0, top), (1, bottom)])
    y0, y1 = 24, 52
    tail = (f'<path d="M4 {y0 + 6 + droop} L22 {y0 + 6} L22 {y1 + 6} L4 {y1 + 6 + droop} L11 {(y0 + y1) / 2 + 6 + droop} Z" '
            f'fill="{bottom}" stroke="{line}" stroke-width="1.5"/>'
            f'<path d="M{w - 4} {y0 + 6 + droop} L{w - 22} {y0 + 6} L{w - 22} {y1 + 6} L{w - 4} {y1 + 6 + droop} '
            f'L{w - 11} {(y0 + y1) / 2 + 6 + droop} Z" fill="{bottom}" stroke="{line}" stroke-width="1.5"/>')
    band = (f'<path d="M16 {y0} Q{w / 2} {y0 - 8 + droop * 0.6} {w - 16} {y0} V{y1} Q{w / 2} {y1 - 8 + droop * 0.6} 16 {y1} Z" '
            f'fill="url(#{g})" stroke="{line}" stroke-width="2"/>')
    return defs, tail + band


def win_frame(n, w=177, h=63):
    """Victory: a gold banner with its tails up, a shining gold trophy rising from it between
    two stars, light rays behind, and sparkles that travel round it over the six frames."""
    g, ray = uid("wf"), uid("wr")
    defs = (lin(g, [(0, "#fff6c8"), (0.5, PAL["gold"]), (1, PAL["gold_dark"])])
            + rad(ray, [(0, "#fff3b0", 0.85), (1, "#fff3b0", 0)], cy=0.45, r=0.5))
    rd, ribbon = _ribbon(w, h, "#ffe27a", "#d6931c", "#7d4f0b", -4)
    defs += rd
    turn = n * 7.5
    rays = "".join(f'<path d="M{w / 2} 30 L{w / 2 - 5} -20 L{w / 2 + 5} -20 Z" fill="url(#{ray})" '
                   f'transform="rotate({a + turn} {w / 2} 30)"/>' for a in range(0, 360, 30))
    body = f'<g opacity="0.8">{rays}</g>' + ribbon
    body += icons.place(icons.trophy("#5a3206"), w / 2 - 25, 3, 52)
    body += icons.place(icons.trophy(f"url(#{g})"), w / 2 - 27, 0, 52)
    for x in (36, w - 36):
        body += icons.place(icons.star("#7d4f0b"), x - 13, 25, 28)
        body += icons.place(icons.star("#fff6c8"), x - 14, 24, 28)
    spots = [(20, 12), (60, 6), (118, 8), (158, 12), (150, 56), (28, 56), (88, 60), (104, 2)]
    for i, (x, y) in enumerate(spots):
        phase = (n + i) % 6
        r = [2, 5, 8, 6, 3, 0][phase]
        if r:
            body += _sparkle(x, y, r, 0.95)
    return doc(w, h, body, defs)


def lose_sign(w=177, h=63):
    """Defeat: a slate banner with drooping tails, a dull, cracked grey trophy and two arrows
    pointing down: nothing gold, nothing shining."""
    rd, ribbon = _ribbon(w, h, "#7d8791", "#4a525b", "#2c3137", 10)
    grey, dark = "#a7adb3", "#3c4147"
    body = ribbon
    body += icons.place(icons.trophy(dark), w / 2 - 23, 9, 46) + icons.place(icons.trophy(grey), w / 2 - 25, 7, 46)
    body += (f'<path d="M{w / 2 - 3} 12 L{w / 2 + 4} 20 L{w / 2 - 2} 26 L{w / 2 + 3} 33" fill="none" '
             f'stroke="{dark}" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round"/>')
    for x in (36, w - 36):
        body += (f'<path d="M{x} 24 V44 M{x - 8} 36 L{x} 46 L{x + 8} 36" fill="none" stroke="#2c3137" '
                 f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity="0.5"/>'
                 f'<path d="M{x} 24 V44 M{x - 8} 36 L{x} 46 L{x + 8} 36" fill="none" stroke="#c9ced3" '
                 f'stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>')
    return doc(w, h, body, rd)


def colour_caption(w=160, h=70):
    """Caption for the colour choice: a black and a white checker side by side."""
    defs, body = ui.panel(w, h, 14)
    for x, c in ((w / 2 - 24, "b"), (w / 2 + 24, "w")):
        col = CHECKER[c]
        f = uid("cp")
        defs += rad(f, [(0, col["face"][0]), (1, col["face"][1])], cx=0.38, cy=0.32, r=0.7)
        body += (f'<circle cx="{x}" cy="{h / 2}" r="22" fill="url(#{f})" stroke="{col["line"]}" stroke-width="2"/>'
                 f'<circle cx="{x}" cy="{h / 2}" r="14" fill="none" stroke="{col["ring"]}" stroke-width="2" opacity="0.7"/>')
    return doc(w, h, body, defs)
