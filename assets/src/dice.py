"""Dice faces (one sheet), mini dice (one sheet) and the eight frames of a roll."""

from svg import PAL, doc, lin, rad, rrect, uid

# Pip places on a 3 x 3 grid (column, row) for each value.
PIPS = {
    1: [(1, 1)],
    2: [(2, 0), (0, 2)],
    3: [(2, 0), (1, 1), (0, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
}

FACE_W, FACE_H = 65, 68


def _die(x, y, size, value, depth, face_id, pip_id):
    """A die whose top face is a size x size square at (x, y), with a rim of depth below."""
    r = size * 0.2
    out = (rrect(x, y + depth, size, size, r, "#8d8373")
           + rrect(x, y, size, size, r, f"url(#{face_id})", "#6b6357", 1.2))
    step = size * 0.28
    pr = size * (0.105 if value != 1 else 0.14)
    for c, rw in PIPS[value]:
        px = x + size / 2 + (c - 1) * step
        py = y + size / 2 + (rw - 1) * step
        fill = f"url(#{pip_id}r)" if value == 1 else f"url(#{pip_id})"
        out += f'<circle cx="{px:.2f}" cy="{py:.2f}" r="{pr:.2f}" fill="{fill}"/>'
    return out


def _die_defs():
    f, p = uid("df"), uid("dp")
    defs = (lin(f, [(0, "#ffffff"), (1, "#e9e3d6")], 0, 0, 1, 1)
            + rad(p, [(0, "#4a4a4a"), (1, "#111111")], cx=0.4, cy=0.35)
            + rad(p + "r", [(0, "#e2483a"), (1, "#8f1d14")], cx=0.4, cy=0.35))
    return defs, f, p


def _waiting_die(x, y, size, depth):
    """A die not yet rolled: a pale, sunken face with a curved arrow instead of pips, so the
    last turn's numbers are never mistaken for a new roll."""
    r = size * 0.2
    c = size / 2
    return (rrect(x, y + depth, size, size, r, "#6f675b", extra='opacity="0.8"')
            + rrect(x, y, size, size, r, "#d8d1c2", "#6b6357", 1.2)
            + rrect(x + 4, y + 4, size - 8, size - 8, r * 0.7, "none", "#ffffff", 1.5, 'stroke-opacity="0.55"')
            + f'<path d="M{x + c - 13} {y + c + 6} A14 14 0 1 1 {x + c + 9} {y + c + 11}" fill="none" '
              f'stroke="#8a8172" stroke-width="5" stroke-linecap="round"/>'
            + f'<path d="M{x + c + 2} {y + c + 17} L{x + c + 14} {y + c + 14} L{x + c + 10} {y + c + 2} Z" '
              f'fill="#8a8172"/>')


def dice_sheet():
    """Faces 1 to 6 in the cells the game cuts, then a seventh cell: the die waiting to be rolled."""
    defs, f, p = _die_defs()
    body = "".join(_die(65 * (v - 1) + 3.5, 2, 58, v, 6, f, p) for v in range(1, 7))
    body += _waiting_die(65 * 6 + 3.5, 2, 58, 6)
    return doc(65 * 7, FACE_H, body, defs)


def mini_sheet():
    """12 x 12 cells, pixel aligned so the pips stay crisp at this size."""
    body = []
    for v in range(1, 7):
        x0 = 12 * (v - 1)
        # white face, black frame and pips: they sit on dark wood and must read at 12 px
        body.append(f'<rect x="{x0}" y="0" width="12" height="12" rx="2.5" fill="#000000"/>')
        body.append(f'<rect x="{x0 + 1}" y="1" width="10" height="10" rx="1.8" fill="#ffffff"/>')
        for c, r in PIPS[v]:
            col = "#d0180c" if v == 1 else "#000000"
            body.append(f'<rect x="{x0 + 2 + 3 * c}" y="{2 + 3 * r}" width="2" height="2" fill="{col}"/>')
    return doc(72, 12, "".join(body), "").replace("<svg ", '<svg shape-rendering="crispEdges" ', 1)


# Roll frames: the die drops, bounces twice and settles at the frame's centre, where the
# face sprite replaces it.
_PATH = [  # centre x, centre y, angle, face, scale
    (44, 30, 20, 3, 0.86), (50, 50, 75, 5, 0.9), (54, 82, 130, 2, 0.95), (50, 96, 185, 6, 1.0),
    (46, 74, 235, 4, 0.98), (49, 88, 280, 1, 1.0), (48, 72, 325, 5, 1.0), (48, 64.5, 356, 6, 1.0)]


def roll_frame(n, w=96, h=129):
    defs, f, p = _die_defs()
    cx, cy, ang, face, sc = _PATH[n]
    size = 56 * sc
    body = []
    ground = 121
    lift = max(0.0, (ground - 20 - cy) / 80)
    body.append(f'<ellipse cx="{cx}" cy="{ground}" rx="{26 - 10 * lift:.1f}" ry="{5 - 2 * lift:.1f}" '
                f'fill="#000" opacity="{0.35 - 0.2 * lift:.2f}"/>')
    if n > 0:
        px, py, pa, pf, ps = _PATH[n - 1]
        body.append(f'<g opacity="0.25" transform="rotate({pa} {px} {py})">'
                    f'{_die(px - 28 * ps, py - 28 * ps, 56 * ps, pf, 5, f, p)}</g>')
        # speed lines from the previous place
        body.append(f'<line x1="{px}" y1="{py}" x2="{cx}" y2="{cy}" stroke="#ffffff" stroke-opacity="0.35" '
                    f'stroke-width="10" stroke-linecap="round"/>')
    body.append(f'<g transform="rotate({ang} {cx} {cy})">{_die(cx - size / 2, cy - size / 2, size, face, 6, f, p)}</g>')
    return doc(w, h, "".join(body), defs)
