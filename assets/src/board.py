"""The board, the checkers and everything drawn on points and trays.

Board image: 800 x 406, placed at (0, -37) from the screen centre, so image x = 400 + design x
and image y = 166 - design y. Point columns are 48.5 apart (design x 263 ... -339.5), the bar
lies between the two halves around x -37, the trays are centred on x 336.
"""

from svg import PAL, doc, grain_filter, lin, rad, rrect, text, uid

COLUMNS = [263, 214.5, 166, 117.5, 69, 20.5, -97, -145.5, -194, -242.5, -291, -339.5]
BOARD_W, BOARD_H = 800, 406
FIELD_TOP, FIELD_BOTTOM = 14, 394           # image y of the playing field
RIGHT_HALF = (396.25, 687.25)               # image x of the two halves
LEFT_HALF = (36.25, 327.25)
TRAY = (708, 764)
UPPER_TRAY = (14, 168)
LOWER_TRAY = (238, 394)
POINT_LEN = 148


def ix(design_x):
    return 400 + design_x


def _felt(x0, y0, x1, y1, felt_id, noise_id):
    return (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="url(#{felt_id})" '
            f'filter="url(#{noise_id})"/>'
            f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="none" '
            f'stroke="#000" stroke-opacity="0.35" stroke-width="3"/>')


def _point(cx, base_y, tip_y, colour, dark):
    half = 23
    g = uid("pt")
    defs = lin(g, [(0, colour), (1, dark)], 0, 0, 1, 0)
    body = (f'<path d="M{cx - half} {base_y} L{cx + half} {base_y} L{cx} {tip_y} Z" fill="url(#{g})" '
            f'stroke="{dark}" stroke-width="1"/>'
            f'<path d="M{cx - half + 5} {base_y} L{cx} {tip_y + (base_y - tip_y) * 0.12} " '
            f'stroke="#ffffff" stroke-opacity="0.18" stroke-width="2" fill="none"/>')
    return defs, body


def board():
    wood, felt, fnoise, grain = uid("wd"), uid("ft"), uid("fn"), uid("gr")
    defs = (lin(wood, [(0, PAL["wood_mid"]), (0.5, PAL["wood"]), (1, PAL["wood_dark"])])
            + rad(felt, [(0, "#2a7a5b"), (1, PAL["felt_dark"])], r=0.75)
            + grain_filter(grain, strength=0.35)
            + '<filter id="%s" x="0" y="0" width="100%%" height="100%%">'
              '<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="7" result="n"/>'
              '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -0.9 0.55" result="d"/>'
              '<feComposite in="d" in2="SourceGraphic" operator="in" result="m"/>'
              '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="m"/></feMerge></filter>' % fnoise)
    body = [f'<rect width="{BOARD_W}" height="{BOARD_H}" rx="10" fill="url(#{wood})" filter="url(#{grain})"/>',
            rrect(3, 3, BOARD_W - 6, BOARD_H - 6, 8, "none", "#f0c890", 2, 'stroke-opacity="0.35"')]
    for x0, x1 in (LEFT_HALF, RIGHT_HALF):
        body.append(_felt(x0, FIELD_TOP, x1, FIELD_BOTTOM, felt, fnoise))
    # a thin brass inlay around each field and tray
    for x0, x1, y0, y1 in ((*LEFT_HALF, FIELD_TOP, FIELD_BOTTOM), (*RIGHT_HALF, FIELD_TOP, FIELD_BOTTOM),
                           (*TRAY, *UPPER_TRAY), (*TRAY, *LOWER_TRAY)):
        body.append(rrect(x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, 4, "none", "#d9a441", 1.5, 'stroke-opacity="0.7"'))
    for y0, y1 in (UPPER_TRAY, LOWER_TRAY):
        body.append(_felt(TRAY[0], y0, TRAY[1], y1, felt, fnoise))
        body.append(rrect(TRAY[0] + 3, y0 + 3, TRAY[1] - TRAY[0] - 6, y1 - y0 - 6, 4, "#000000",
                          extra='opacity="0.18"'))
    # The bar: a raised wooden strip with a hinge line.
    bx0, bx1 = LEFT_HALF[1], RIGHT_HALF[0]
    body.append(f'<rect x="{bx0 + 4}" y="{FIELD_TOP - 6}" width="{bx1 - bx0 - 8}" '
                f'height="{FIELD_BOTTOM - FIELD_TOP + 12}" rx="6" fill="{PAL["wood_dark"]}" opacity="0.55"/>')
    body.append(f'<line x1="{(bx0 + bx1) / 2}" y1="{FIELD_TOP}" x2="{(bx0 + bx1) / 2}" y2="{FIELD_BOTTOM}" '
                f'stroke="#000" stroke-opacity="0.35" stroke-width="2"/>')
    hinge = uid("hg")
    defs += lin(hinge, [(0, "#f3d08a"), (0.5, "#c48a2c"), (1, "#7d5413")], 0, 0, 1, 0)
    for y in (FIELD_TOP + 26, FIELD_BOTTOM - 56):
        hx = (bx0 + bx1) / 2 - 7
        body.append(rrect(hx, y, 14, 30, 3, f"url(#{hinge})", "#5a3a0c", 1))
        body.append("".join(f'<circle cx="{hx + 7}" cy="{y + 6 + 9 * i}" r="1.6" fill="#5a3a0c"/>' for i in range(3)))
    for k, col in enumerate(COLUMNS):
        cx = ix(col)
        up = (PAL["ivory"], PAL["ivory_dark"]) if k % 2 == 0 else (PAL["brick"], PAL["brick_dark"])
        lo = (PAL["brick"], PAL["brick_dark"]) if k % 2 == 0 else (PAL["ivory"], PAL["ivory_dark"])
        d, b = _point(cx, FIELD_TOP + 1, FIELD_TOP + POINT_LEN, *up)
        defs += d
        body.append(b)
        d, b = _point(cx, FIELD_BOTTOM - 1, FIELD_BOTTOM - POINT_LEN, *lo)
        defs += d
        body.append(b)
    # Inner shade along the field edges gives the felt some depth.
    for x0, x1 in (LEFT_HALF, RIGHT_HALF):
        s = uid("sh")
        defs += lin(s, [(0, "#000", 0.35), (0.06, "#000", 0), (0.94, "#000", 0), (1, "#000", 0.3)])
        body.append(f'<rect x="{x0}" y="{FIELD_TOP}" width="{x1 - x0}" height="{FIELD_BOTTOM - FIELD_TOP}" '
                    f'fill="url(#{s})"/>')
    return doc(BOARD_W, BOARD_H, "".join(body), defs)


CHECKER = {
    "b": {"face": ("#5a5a5e", "#1b1b1e"), "rim": "#0c0c0e", "ring": "#000000", "hi": 0.35, "line": "#000000"},
    "w": {"face": ("#ffffff", "#ddd5c3"), "rim": "#9e9583", "ring": "#b3a994", "hi": 0.8, "line": "#5e5547"},
}


def checker(colour, w=44, h=30, rim=4):
    """Tilted round checker: elliptic face over a short rim, with a soft contact shadow."""
    c = CHECKER[colour]
    f = uid("cf")
    defs = rad(f, [(0, c["face"][0]), (1, c["face"][1])], cx=0.4, cy=0.3, r=0.75)
    fh = h - rim - 3
    cx, cy = w / 2 - 0.5, 1 + fh / 2
    rx, ry = w / 2 - 1.5, fh / 2
    body = (f'<ellipse cx="{cx + 1}" cy="{cy + rim + 1.2}" rx="{rx}" ry="{ry}" fill="#000" opacity="0.3"/>'
            f'<ellipse cx="{cx}" cy="{cy + rim}" rx="{rx}" ry="{ry}" fill="{c["rim"]}" stroke="{c["line"]}" stroke-width="1"/>'
            f'<rect x="{cx - rx}" y="{cy}" width="{2 * rx}" height="{rim}" fill="{c["rim"]}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{f})" stroke="{c["line"]}" stroke-width="1"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.66}" ry="{ry * 0.66}" fill="none" stroke="{c["ring"]}" '
            f'stroke-width="1.6" opacity="0.7"/>'
            f'<ellipse cx="{cx - rx * 0.28}" cy="{cy - ry * 0.4}" rx="{rx * 0.38}" ry="{ry * 0.22}" fill="#ffffff" '
            f'opacity="{c["hi"] * 0.5}"/>')
    return doc(w, h, body, defs)


def checker_side(colour, w=44, h=10):
    """A borne-off checker seen edge-on in the tray."""
    c = CHECKER[colour]
    g = uid("cs")
    defs = lin(g, [(0, c["face"][0]), (0.45, c["face"][1]), (1, c["rim"])])
    body = (rrect(1, 1, w - 2, h - 2, 3.5, f"url(#{g})", c["line"], 1)
            + f'<line x1="4" y1="3" x2="{w - 4}" y2="3" stroke="#fff" stroke-opacity="{c["hi"] * 0.6}" stroke-width="1"/>')
    return doc(w, h, body, defs)


def checker_top(colour, w=84):
    """Large top-down checker for the result window."""
    c = CHECKER[colour]
    f = uid("ct")
    defs = rad(f, [(0, c["face"][0]), (1, c["face"][1])], cx=0.38, cy=0.32, r=0.7)
    r = w / 2 - 3
    body = (f'<circle cx="{w / 2}" cy="{w / 2 + 2}" r="{r}" fill="#000" opacity="0.3"/>'
            f'<circle cx="{w / 2}" cy="{w / 2}" r="{r}" fill="url(#{f})" stroke="{c["line"]}" stroke-width="2"/>'
            f'<circle cx="{w / 2}" cy="{w / 2}" r="{r * 0.68}" fill="none" stroke="{c["ring"]}" stroke-width="3" opacity="0.7"/>'
            f'<ellipse cx="{w * 0.38}" cy="{w * 0.3}" rx="{r * 0.42}" ry="{r * 0.22}" fill="#fff" opacity="{c["hi"] * 0.45}"/>')
    return doc(w, w, body, defs)


def digits(cell_w, fill, outline, h=12):
    """Digit sheet: digit d in the cell at x = cell_w * d."""
    body = "".join(text(cell_w * d + cell_w / 2, h - 1.5, str(d), 11.5, fill,
                        family="DejaVu Sans Condensed",
                        extra=f'stroke="{outline}" stroke-width="0.6" paint-order="stroke"')
                   for d in range(10))
    return doc(cell_w * 10, h, body)


def glow_column(w, h, colour, edge, arrow=None, top=0, arrow_inset=26, fill=0.1):
    """A lit frame laid over a point, bar or tray (selection and destination marks); rows above
    top stay transparent. The frame carries the colour and the inside stays nearly clear, so the
    checkers and points under it keep their own colours. The chevron's centre sits arrow_inset
    rows in from the edge it points at."""
    g, blur = uid("gc"), uid("gb")
    defs = (lin(g, [(0, colour, fill * 0.5), (0.5, colour, fill), (1, colour, fill * 0.5)], 0, 0, 1, 0)
            + f'<filter id="{blur}" x="-30%" y="-10%" width="160%" height="120%">'
              f'<feGaussianBlur stdDeviation="2.2"/></filter>')
    ih = h - top
    body = (rrect(2, top + 2, w - 4, ih - 4, 10, f"url(#{g})")
            # a soft glow behind the frame, then the frame, then a dark line to hold it off light points
            + rrect(3.5, top + 3.5, w - 7, ih - 7, 9, "none", colour, 5, f'filter="url(#{blur})" stroke-opacity="0.9"')
            + rrect(3, top + 3, w - 6, ih - 6, 9, "none", "#000000", 4.5, 'stroke-opacity="0.35"')
            + rrect(3, top + 3, w - 6, ih - 6, 9, "none", edge, 2.6))
    if arrow:
        # A chevron pointing towards the row's edge, where the checker will land.
        cy = arrow_inset if arrow == "up" else h - arrow_inset
        d = -8 if arrow == "up" else 8
        path = f'M{w / 2 - 11} {cy - d / 1.5} L{w / 2} {cy + d} L{w / 2 + 11} {cy - d / 1.5}'
        body += (f'<path d="{path}" fill="none" stroke="#000" stroke-opacity="0.45" stroke-width="7" '
                 f'stroke-linecap="round" stroke-linejoin="round"/>'
                 f'<path d="{path}" fill="none" stroke="{edge}" stroke-width="4" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>')
    return doc(w, h, body, defs)


def wood_tile(w=480, h=240):
    """Walnut that tiles edge to edge (the grain noise is stitched), a shade darker than the
    board's frame, for the bars the desktop host lays around the game."""
    gr = uid("wt")
    # Grain as on the board, with turbulence that repeats at the tile's edges.
    grain = grain_filter(gr, freq="0.00625 0.25", strength=0.32, seed=5).replace(
        'type="fractalNoise"', 'type="fractalNoise" stitchTiles="stitch"')
    body = (f'<rect width="{w}" height="{h}" fill="{PAL["wood"]}" filter="url(#{gr})"/>'
            f'<rect width="{w}" height="{h}" fill="#000" opacity="0.28"/>'
            # plank joints, half a tile apart, so the seams of the tiles fall on one
            + "".join(f'<line x1="0" y1="{y}" x2="{w}" y2="{y}" stroke="#000" stroke-opacity="0.3" stroke-width="2"/>'
                      for y in (1, h / 2 + 1)))
    return doc(w, h, body, grain)
