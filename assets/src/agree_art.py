"""The terms-agreement screen. It is only shown on Korean devices, so its captions are Korean."""

import icons
import ui
from svg import PAL, doc, rrect, text

KR = "Noto Sans CJK KR"


def board(w=800, h=480):
    body = (rrect(0, 0, w, h, 0, PAL["wood"]) + rrect(8, 8, w - 16, h - 16, 18, PAL["wood_dark"])
            + rrect(14, 14, w - 28, h - 28, 14, PAL["cream"], "#d9c49a", 2))
    return doc(w, h, body)


def header(w=760, h=100):
    body = (text(w / 2, 48, "서비스 이용 동의", 34, PAL["ink"], family=KR)
            + text(w / 2, 82, "게임을 시작하려면 아래 두 항목에 동의해 주세요.", 19, "#6b5238", weight="normal", family=KR)
            + f'<line x1="60" y1="{h - 4}" x2="{w - 60}" y2="{h - 4}" stroke="{PAL["paper_edge"]}" stroke-width="2"/>')
    return doc(w, h, body)


def check_row(caption, w=640, h=80):
    """Row with an empty check box 30 px from the left edge (the check mark is laid over it)."""
    body = (rrect(2, 4, w - 4, h - 8, 14, "#ffffff", "#cdb78e", 2)
            + rrect(14, h / 2 - 16, 32, 32, 6, "#ffffff", PAL["paper_edge"], 3)
            + text(64, h / 2 + 9, caption, 24, PAL["ink"], family=KR, anchor="start"))
    return doc(w, h, body)


def link_button(w=90, h=44):
    defs, body, gc, _ = ui.button_body(w, h, "wood", r=12)
    body += text(w / 2, h / 2 + 7, "보기", 19, gc, family=KR)
    return doc(w, h, body, defs)


def ok_button(w=240, h=70):
    defs, body, gc, gs = ui.button_body(w, h, "green")
    body += text(w / 2, h / 2 + 11, "동의하고 시작", 28, gs, family=KR, extra='transform="translate(0 2)"')
    body += text(w / 2, h / 2 + 11, "동의하고 시작", 28, gc, family=KR)
    return doc(w, h, body, defs)


def check_mark(w=36):
    return doc(w, w, icons.place(icons.check(PAL["green_dark"], 18), 0, 0, w))
