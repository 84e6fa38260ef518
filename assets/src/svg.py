"""Small SVG-writing helpers and the palette every picture shares."""

import itertools

# One palette for the whole game: walnut wood, green felt, ivory and brick points,
# green/red/wood buttons, cream paper for dialogs.
PAL = {
    "wood_dark": "#3f2514",
    "wood": "#6f4323",
    "wood_mid": "#8e5a2f",
    "wood_light": "#b98150",
    "felt": "#1f5e46",
    "felt_dark": "#15432f",
    "ivory": "#efdfb8",
    "ivory_dark": "#c9b488",
    "brick": "#a9412c",
    "brick_dark": "#7a2a1b",
    "cream": "#fbf2dc",
    "paper_edge": "#8a5a32",
    "ink": "#33200f",
    "green": "#4cae4f",
    "green_dark": "#2a7a32",
    "red": "#d65444",
    "red_dark": "#9b2c22",
    "gold": "#f5c04a",
    "gold_dark": "#c98716",
    "blue": "#3f86cf",
    "blue_dark": "#245c97",
    "white": "#ffffff",
    "shadow": "#000000",
}

_ids = itertools.count()


def uid(prefix="g"):
    return f"{prefix}{next(_ids)}"


def doc(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>'
                for o, c, a in (st if len(st) == 3 else (*st, 1) for st in stops))
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'{s}</linearGradient>')


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>'
                for o, c, a in (st if len(st) == 3 else (*st, 1) for st in stops))
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">'
            f'{s}</radialGradient>')


def shadow_filter(id_, dy=2, blur=1.5, opacity=0.45):
    return (f'<filter id="{id_}" x="-20%" y="-20%" width="140%" height="150%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
            f'<feOffset dy="{dy}" result="o"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{opacity}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def grain_filter(id_, freq="0.012 0.25", octaves=3, seed=3, strength=0.22):
    """Wood grain: stretched turbulence multiplied onto the source."""
    return (f'<filter id="{id_}" x="0" y="0" width="100%" height="100%">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="{octaves}" '
            f'seed="{seed}" result="n"/>'
            f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  '
            f'0 0 0 -{strength * 4} {strength * 2.2}" result="d"/>'
            f'<feComposite in="d" in2="SourceGraphic" operator="in" result="m"/>'
            f'<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="m"/></feMerge></filter>')


def rrect(x, y, w, h, r, fill, stroke=None, sw=0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" '
            f'fill="{fill}"{st} {extra}/>')


def text(x, y, s, size, fill, weight="bold", family="DejaVu Sans", anchor="middle", extra=""):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
            f'font-weight="{weight}" fill="{fill}" text-anchor="{anchor}" {extra}>{s}</text>')


def group(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f'<g{t} {extra}>{body}</g>'
