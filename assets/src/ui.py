"""Buttons, dialog window, dimmer and small panels: one style for every scene."""

import icons
from svg import PAL, doc, lin, rrect, shadow_filter, text, uid

STYLES = {
    # body top, body bottom, outline, glyph colour, glyph shadow
    "green": ("#6cc96b", PAL["green_dark"], "#1d5222", "#ffffff", "#1d5222"),
    "red": ("#ea7463", PAL["red_dark"], "#6a1c15", "#ffffff", "#6a1c15"),
    "wood": ("#c58a55", PAL["wood"], PAL["wood_dark"], PAL["cream"], PAL["wood_dark"]),
    "gold": ("#ffd978", PAL["gold_dark"], "#7d4f0b", "#5a3206", "#fff2c0"),
    "blue": ("#6fa9e4", PAL["blue_dark"], "#163a63", "#ffffff", "#163a63"),
    "cream": ("#fffaf0", "#e8d7b0", PAL["paper_edge"], PAL["ink"], "#ffffff"),
}


def button_body(w, h, style, r=None, pad=2):
    """Rounded, lit-from-above button face; returns (defs, body, glyph colour, shadow)."""
    top, bottom, line, glyph, gshadow = STYLES[style]
    r = min(h / 2 - pad, 18) if r is None else r
    g, hi = uid("bg"), uid("hi")
    defs = (lin(g, [(0, top), (1, bottom)])
            + lin(hi, [(0, "#ffffff", 0.55), (1, "#ffffff", 0.0)]))
    body = (rrect(pad, pad + 2, w - 2 * pad, h - 2 * pad - 2, r, "#000000", extra='opacity="0.25"')
            + rrect(pad, pad, w - 2 * pad, h - 2 * pad - 2, r, f"url(#{g})", line, 2)
            + rrect(pad + 4, pad + 3, w - 2 * pad - 8, (h - 2 * pad) * 0.42, max(r - 4, 2), f"url(#{hi})"))
    return defs, body, glyph, gshadow


def glyph_on(body_glyph, x, y, size, colour, shade):
    return (icons.place(body_glyph(shade), x, y + 2, size, 'opacity="0.6"')
            + icons.place(body_glyph(colour), x, y, size))


def icon_button(w, h, style, glyph, size=None, r=None, dx=0):
    """A button with one glyph centred on it (glyph: colour -> svg body)."""
    defs, body, gc, gs = button_body(w, h, style, r)
    size = size or min(w, h) * 0.62
    x = (w - size) / 2 + dx
    y = (h - size) / 2 - 1
    return doc(w, h, body + glyph_on(glyph, x, y, size, gc, gs), defs)


def icon_pair_button(w, h, style, glyphs, size=None, gap=8):
    """A button with two glyphs side by side (e.g. speaker + note)."""
    defs, body, gc, gs = button_body(w, h, style)
    size = size or h * 0.62
    total = size * len(glyphs) + gap * (len(glyphs) - 1)
    x = (w - total) / 2
    out = body
    for g in glyphs:
        out += glyph_on(g, x, (h - size) / 2 - 1, size, gc, gs)
        x += size + gap
    return doc(w, h, out, defs)


def window9():
    """48 x 48 nine-slice source: corners 18, centre 12 x 12; cream paper with a wood rim."""
    g = uid("w")
    defs = lin(g, [(0, "#fffaf0"), (1, PAL["cream"])])
    body = (rrect(1, 1, 46, 46, 14, PAL["wood_dark"])
            + rrect(3, 3, 42, 42, 12, PAL["wood_light"])
            + rrect(6, 6, 36, 36, 9, f"url(#{g})", "#d9c49a", 1))
    return doc(48, 48, body, defs)


def pop_back():
    return doc(32, 32, '<rect width="32" height="32" fill="#0b0805"/>')


def close_button(w=56):
    defs, body, gc, gs = button_body(w, w, "red", r=w / 2 - 2)
    return doc(w, w, body + glyph_on(lambda c: icons.cross(c, 16), w * 0.25, w * 0.24, w * 0.5, gc, gs), defs)


def spinner(w=64):
    parts = []
    for i in range(12):
        a = i * 30
        op = 0.18 + 0.82 * (i / 11)
        parts.append(f'<rect x="{w / 2 - 3.5}" y="4" width="7" height="{w * 0.26}" rx="3.5" '
                     f'fill="{PAL["gold"]}" stroke="{PAL["wood_dark"]}" stroke-width="1" '
                     f'opacity="{op:.2f}" transform="rotate({a} {w / 2} {w / 2})"/>')
    return doc(w, w, "".join(parts))


def panel(w, h, r=16, style="wood"):
    """A plain wooden panel (info strip, slide panel, result board)."""
    g = uid("p")
    top, bottom = ("#9a6236", PAL["wood"]) if style == "wood" else ("#fffaf0", PAL["cream"])
    defs = lin(g, [(0, top), (1, bottom)]) + shadow_filter(uid("s") + "x")
    body = (rrect(1, 1, w - 2, h - 2, r, PAL["wood_dark"])
            + rrect(4, 4, w - 8, h - 8, r - 3, f"url(#{g})")
            + rrect(8, 8, w - 16, h - 16, max(r - 7, 3), "none", "#ffffff", 1, 'opacity="0.18"'))
    return defs, body


def number_badge(w, n, style):
    """Round badge with a digit (countdown)."""
    top, bottom, line, glyph, _ = STYLES[style]
    g = uid("nb")
    defs = lin(g, [(0, top), (1, bottom)])
    body = (f'<circle cx="{w / 2}" cy="{w / 2 + 2}" r="{w / 2 - 3}" fill="#000" opacity="0.3"/>'
            f'<circle cx="{w / 2}" cy="{w / 2}" r="{w / 2 - 3}" fill="url(#{g})" stroke="{line}" stroke-width="3"/>'
            + text(w / 2, w * 0.72, str(n), w * 0.6, glyph, extra=f'stroke="{line}" stroke-width="1.5"'))
    return doc(w, w, body, defs)
