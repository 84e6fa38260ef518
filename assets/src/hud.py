"""Match-scene pieces around the board: players' panel, turn badges, timers, tutorial marks."""

import icons
import ui
from svg import PAL, doc, lin, rrect, text, uid

# Design x of the board's point columns, as in board.py; the tutorial overlay is centred on
# design (0, -20) so its image x = 350 + design x and image y = 160 - design y.
COLUMNS = [263, 214.5, 166, 117.5, 69, 20.5, -97, -145.5, -194, -242.5, -291, -339.5]


def info_panel(w=322, h=66):
    defs, body = ui.panel(w, h, 14)
    # one inset for both players (icons at image x 30 and 150, names centred at 82 and 202, so
    # long names may run past the halfway mark), one for the pause button (281)
    for x0, x1 in ((10, 232), (244, 316)):
        body += rrect(x0, 9, x1 - x0, h - 18, 10, "#000000", extra='opacity="0.22"')
    return doc(w, h, body, defs)


def turn_mark(w=132, h=64):
    """A dark glass pill with a gold rim behind the icon and the name of the player to move.
    The picture's centre stands at y 201, the icon and the name at 212, the icon 38 left of the
    centre and the name 14 right: the pill is drawn 11 above the middle and reaches further left,
    so it holds both, and white names read on it."""
    g, glow = uid("tm"), uid("tg")
    defs = (lin(g, [(0, "#2a170b", 0.78), (1, "#120a04", 0.86)])
            + f'<filter id="{glow}" x="-10%" y="-30%" width="120%" height="160%">'
              f'<feGaussianBlur stdDeviation="2"/></filter>')
    x0, x1, cy, ph = 4, w - 4, h / 2 - 11, 40
    y0 = cy - ph / 2
    body = (rrect(x0, y0, x1 - x0, ph, ph / 2, "none", PAL["gold"], 4, f'filter="url(#{glow})" stroke-opacity="0.8"')
            + rrect(x0, y0, x1 - x0, ph, ph / 2, f"url(#{g})", "#ffd866", 2.5)
            + rrect(x0 + 6, y0 + 3, x1 - x0 - 12, ph * 0.3, ph * 0.15, "#ffffff", extra='opacity="0.12"'))
    return doc(w, h, body, defs)


def avatar(glyph, style, w=40):
    top, bottom, line, gc, _ = ui.STYLES[style]
    g = uid("av")
    defs = lin(g, [(0, top), (1, bottom)])
    body = (f'<circle cx="{w / 2}" cy="{w / 2}" r="{w / 2 - 1.5}" fill="url(#{g})" stroke="{line}" stroke-width="2"/>'
            + icons.place(glyph(gc), w * 0.2, w * 0.18, w * 0.6))
    return doc(w, w, body, defs)


def _dice_mark(c):
    return icons.dice_glyph(c, "#00000000")


def turn_badge(kind, w=150, h=52):
    """Whose roll it is: the player's sign and a die, gold for player 1, blue for player 2."""
    style = "gold" if kind in ("me", "1p") else "blue"
    defs, body, gc, gs = ui.button_body(w, h, style, r=h / 2 - 2)
    s = h * 0.66
    y = (h - s) / 2 - 1
    if kind in ("1p", "2p"):
        label = kind.upper()
        body += text(48, h * 0.68 + 1.5, label, h * 0.5, gs) + text(48, h * 0.68, label, h * 0.5, gc)
    else:
        glyph = {"me": icons.person, "ai": lambda c: icons.robot(c, ui.STYLES[style][1]),
                 "opp": lambda c: icons.globe(c, ui.STYLES[style][1])}[kind]
        body += ui.glyph_on(glyph, 48 - s / 2, y, s, gc, gs)
    body += ui.glyph_on(lambda c: icons.dice_glyph(c, ui.STYLES[style][1]), 98 - s / 2, y, s, gc, gs)
    # a small play arrow between the two signs: "your roll"
    body += f'<path d="M{72} {h / 2 - 7} L{80} {h / 2} L{72} {h / 2 + 7} Z" fill="{gc}" opacity="0.8"/>'
    return doc(w, h, body, defs)


def move_time(w=136, h=47):
    g = uid("mt")
    defs = lin(g, [(0, "#4a3020"), (1, "#1f140b")])
    body = (rrect(1, 1, w - 2, h - 2, 14, f"url(#{g})", PAL["gold_dark"], 2)
            + rrect((w - 116) / 2, h / 2 - 12, 116, 24, 8, "#0d0905", "#000", 1)
            + "".join(f'<line x1="{(w - 112) / 2 + 112 * i / 4}" y1="5" x2="{(w - 112) / 2 + 112 * i / 4}" '
                      f'y2="9" stroke="{PAL["gold"]}" stroke-width="2"/>' for i in range(5)))
    return doc(w, h, body, defs)


def move_time_gauge(w=112, h=20):
    g = uid("mg")
    defs = lin(g, [(0, "#ffe27a"), (0.5, "#f59a23"), (1, "#c45a0c")])
    body = (rrect(0, 0, w, h, 6, f"url(#{g})")
            + rrect(3, 2, w - 6, h * 0.35, 4, "#ffffff", extra='opacity="0.4"'))
    return doc(w, h, body, defs)


def _arrow_path(points, width, colour, opacity):
    d = "M" + " L".join(f"{x} {y}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="#000" stroke-opacity="{opacity * 0.5}" stroke-width="{width + 6}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-opacity="{opacity}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def course(w=700, h=360):
    """Player 1's road: along the upper row right to left, then the lower row to the lower tray."""
    def p(dx, dy):
        return 350 + dx, 160 - dy
    up, low = 74, -150
    road = [p(COLUMNS[0], up), p(-310, up), p(-326, up - 22), p(-326, low + 22), p(-310, low), p(318, low)]
    gold = PAL["gold"]
    body = _arrow_path(road, 22, "#ffd45c", 0.8)
    tx, ty = p(336, low)
    body += (f'<path d="M{tx - 22} {ty - 22} L{tx + 8} {ty} L{tx - 22} {ty + 22} Z" fill="{gold}" '
             f'stroke="#5a3206" stroke-width="3" stroke-linejoin="round"/>')
    sx, sy = p(COLUMNS[0], up)
    body += (f'<circle cx="{sx}" cy="{sy}" r="16" fill="{gold}" stroke="#5a3206" stroke-width="3"/>'
             + text(sx, sy + 7, "1", 20, "#5a3206"))
    # chevrons along the rows show the direction
    for dx in (150, 0, -220):
        x, y = p(dx, up)
        body += (f'<path d="M{x + 10} {y - 14} L{x - 6} {y} L{x + 10} {y + 14}" fill="none" stroke="#fff" '
                 f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    for dx in (-220, 0, 150):
        x, y = p(dx, low)
        body += (f'<path d="M{x - 10} {y - 14} L{x + 6} {y} L{x - 10} {y + 14}" fill="none" stroke="#fff" '
                 f'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    return doc(w, h, body)


def finger(w=56, h=64):
    """A cartoon hand seen from the back, index finger pointing down at the dice: every part
    is outlined once (the outlines are drawn first, the fills over them), with a cuff, three
    folded knuckles, a thumb at the side, a nail and a highlight."""
    skin, shade, line = "#ffe1c0", "#eab58a", "#6b3f1f"
    g = uid("fg")
    defs = lin(g, [(0, "#fff2e2"), (1, skin)], 0, 0, 1, 0)
    parts = [
        '<rect x="13" y="8" width="34" height="30" rx="11"/>',               # back of the hand
        '<rect x="27" y="28" width="9" height="14" rx="4.5"/>',              # folded knuckles
        '<rect x="35" y="27" width="9" height="13" rx="4.5"/>',
        '<rect x="42" y="24" width="8" height="12" rx="4"/>',
        '<rect x="5" y="14" width="13" height="21" rx="6.5" transform="rotate(-18 11 24)"/>',  # thumb
        '<rect x="14" y="26" width="13" height="36" rx="6.5"/>',             # index finger
    ]
    outline = "".join(p.replace("/>", f' fill="{line}" stroke="{line}" stroke-width="4.4"/>') for p in parts)
    fill = "".join(p.replace("/>", f' fill="url(#{g})"/>') for p in parts)
    body = (f'<ellipse cx="21" cy="62" rx="9" ry="2" fill="#000" opacity="0.25"/>'
            + outline + fill
            + f'<path d="M31 33 V38 M39 32 V36" stroke="{shade}" stroke-width="1.6" stroke-linecap="round"/>'
            + f'<path d="M17 55 C17 59.5 24 59.5 24 55 V52.5 H17 Z" fill="#fff6ee" stroke="{shade}" stroke-width="1.2"/>'
            + f'<line x1="18" y1="31" x2="18" y2="47" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.75"/>'
            + f'<path d="M20 14 C27 12 36 12 42 15" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity="0.6"/>'
            # cuff over the wrist
            + f'<rect x="12" y="1.5" width="36" height="10" rx="4.5" fill="#ffffff" stroke="{line}" stroke-width="2.2"/>'
            + f'<line x1="16" y1="6.5" x2="44" y2="6.5" stroke="#d5d8e2" stroke-width="2" stroke-linecap="round"/>')
    return doc(w, h, body, defs)


def pointer_arrow(direction, w=44):
    """Tutorial arrow: 'up' points up-left at the upper row, 'down' down-left at the lower row."""
    rot = 45 if direction == "up" else -45
    body = (f'<g transform="rotate({-rot} {w / 2} {w / 2})">'
            f'<path d="M{w / 2} 3 L{w - 6} {w / 2} H{w / 2 + 7} V{w - 3} H{w / 2 - 7} V{w / 2} H6 Z" '
            f'fill="{PAL["gold"]}" stroke="#5a3206" stroke-width="2.5" stroke-linejoin="round"/></g>')
    if direction == "down":
        body = body.replace(f'rotate({-rot}', f'rotate({180 + 45}')
    return doc(w, w, body)
