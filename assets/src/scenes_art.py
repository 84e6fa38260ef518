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
    body += rrect(20, 20, w - 40, h - 40, 14, "#000000", extra='opacity="0.18"')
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


def result_board(w=480, h=300):
    defs, body = ui.panel(w, h, 24, style="cream")
    body = (rrect(0, 0, w, h, 24, PAL["wood_dark"]) + rrect(5, 5, w - 10, h - 10, 20, PAL["wood_light"])
            + rrect(11, 11, w - 22, h - 22, 16, PAL["cream"], "#d9c49a", 1.5))
    # a felt band behind the winner's checker and the win or lose sign (centre y 100 from top)
    body += rrect(30, 52, w - 60, 96, 14, PAL["felt"], PAL["felt_dark"], 2)
    body += rrect(30, 52, w - 60, 30, 14, "#ffffff", extra='opacity="0.08"')
    return doc(w, h, body, defs)


def _sparkle(x, y, r, op):
    return (f'<path d="M{x} {y - r} L{x + r * 0.25} {y - r * 0.25} L{x + r} {y} L{x + r * 0.25} {y + r * 0.25} '
            f'L{x} {y + r} L{x - r * 0.25} {y + r * 0.25} L{x - r} {y} L{x - r * 0.25} {y - r * 0.25} Z" '
            f'fill="#fffbe0" opacity="{op:.2f}"/>')


def win_frame(n, w=177, h=63):
    """Gold trophy between two stars; sparkles travel around it over six frames."""
    g = uid("wf")
    defs = lin(g, [(0, "#fff1b0"), (0.5, PAL["gold"]), (1, PAL["gold_dark"])])
    body = icons.place(icons.trophy("#5a3206"), w / 2 - 27, 5, 58)
    body += icons.place(icons.trophy(f"url(#{g})"), w / 2 - 29, 2, 58)
    for x in (34, w - 34):
        body += icons.place(icons.star("#5a3206"), x - 20, 13, 40)
        body += icons.place(icons.star(f"url(#{g})"), x - 21, 11, 40)
    spots = [(20, 12), (60, 8), (118, 10), (158, 14), (150, 50), (28, 50), (88, 56), (104, 4)]
    for i, (x, y) in enumerate(spots):
        phase = (n + i) % 6
        r = [2, 5, 8, 6, 3, 0][phase]
        if r:
            body += _sparkle(x, y, r, 0.95)
    return doc(w, h, body, defs)


def lose_sign(w=177, h=63):
    grey, dark = "#9aa0a6", "#4b5056"
    body = icons.place(icons.trophy(dark), w / 2 - 27, 5, 58) + icons.place(icons.trophy(grey), w / 2 - 29, 2, 58)
    body += (f'<path d="M{w / 2 - 6} 8 L{w / 2 + 4} 22 L{w / 2 - 4} 30 L{w / 2 + 6} 44" fill="none" '
             f'stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>')
    for x in (34, w - 34):
        body += f'<g opacity="0.9">{icons.place(icons.star(dark), x - 20, 13, 40)}</g>'
        body += f'<g opacity="0.9">{icons.place(icons.star(grey), x - 16, 17, 32)}</g>'
    return doc(w, h, body)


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
