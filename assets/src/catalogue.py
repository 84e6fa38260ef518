"""Every picture the game reads: path, pixel size, where it is used, how it is drawn."""

import agree_art
import board
import dice
import hud
import icons
import scenes_art as sa
import ui
from svg import PAL

S = ui.STYLES


def _btn(w, h, style, glyph, size=None):
    return lambda: ui.icon_button(w, h, style, glyph, size)


def _holed(glyph, style):
    """Glyphs with holes take the button's lower body colour for the holes."""
    return lambda c: glyph(c, S[style][1])


def _stars(c):
    return "".join(icons.place(icons.star(c), 1 + 20 * i, 40, 19) for i in range(5))


PICTURES = [
    # --- title scene, also the background of the match and setup scenes
    ("title/bg.png", 800, 480, "background of title, setup and match scenes", sa.background),
    ("title/title.png", 520, 130, "title and setup scenes: logo at centre + (0, 123)", sa.title_logo),
    ("title/bottom_bar.png", 800, 83, "title scene: bottom bar", sa.bottom_bar),
    ("title/menu_single.png", 250, 110, "title: play against the computer",
     lambda: ui.icon_pair_button(250, 110, "green", [icons.person, _holed(icons.robot, "green")], 62, 14)),
    ("title/menu_two.png", 250, 110, "title: two players on one device",
     lambda: ui.icon_pair_button(250, 110, "blue", [icons.person, icons.person], 62, 14)),
    ("title/menu_achieve.png", 200, 76, "title: achievements", _btn(200, 76, "gold", icons.trophy)),
    ("title/menu_leader.png", 200, 76, "title: leaderboard", _btn(200, 76, "gold", icons.podium)),
    ("title/menu_more.png", 200, 76, "title: more games", _btn(200, 76, "gold", icons.plus_grid)),
    ("title/back.png", 64, 64, "title: quit; setup: back to title", _btn(64, 64, "red", icons.arrow_left, 38)),
    ("title/option.png", 64, 64, "title and setup: settings dialog", _btn(64, 64, "wood", _holed(icons.gear, "wood"), 42)),
    ("title/bottommore.webp", 110, 56, "title bottom bar: more games", _btn(110, 56, "gold", icons.plus_grid, 40)),
    ("title/bottom_share.png", 64, 56, "title bottom bar: share", _btn(64, 56, "blue", icons.share, 36)),
    ("title/bottom_face.png", 64, 56, "title bottom bar: social page (even visits)", _btn(64, 56, "blue", icons.letter_f, 38)),
    ("title/bottomyoutube.webp", 64, 56, "title bottom bar: video channel (odd visits)", _btn(64, 56, "red", icons.play, 32)),
    ("title/bottom_control.png", 64, 56, "title bottom bar: open the side panel", _btn(64, 56, "wood", icons.chevrons_left, 34)),
    ("title/slide.png", 625, 373, "title: side panel (slides 625 in from the right)", sa.slide_panel),
    # The sign-in row stands 46.5 above the panel's lower edge: 64 high, it keeps
    # clear of the panel's rim.
    ("title/slide_leader.png", 240, 64, "side panel: leaderboard", _btn(240, 64, "gold", icons.podium, 42)),
    ("title/slide_achieve.png", 240, 64, "side panel: achievements", _btn(240, 64, "gold", icons.trophy, 42)),
    ("title/slide_signin.png", 240, 64, "side panel: sign in",
     lambda: ui.icon_pair_button(240, 64, "green", [_holed(icons.gamepad, "green"), lambda c: icons.door_arrow(c, True)], 40)),
    ("title/slide_signout.png", 240, 64, "side panel: sign out",
     lambda: ui.icon_pair_button(240, 64, "wood", [_holed(icons.gamepad, "wood"), lambda c: icons.door_arrow(c, False)], 40)),
    ("title/loading.png", 64, 64, "title and match: waiting spinner (scale 0.7)", ui.spinner),
    ("title/CI_quellark.png", 360, 160, "splash: maker's logo on near-white", sa.maker_logo),
    # --- match scene
    ("ingame/board.png", 800, 406, "match: the board at (0, -37)", board.board),
    ("ingame/info.png", 322, 66, "match: players' panel at (239, 200)", hud.info_panel),
    ("ingame/turn.png", 132, 64, "match: turn mark behind the player to move, centred at y 201 around icons and names at y 212", hud.turn_mark),
    ("ingame/icon_man.png", 40, 40, "match: player icon", lambda: hud.avatar(icons.person, "gold")),
    ("ingame/icon_ai.png", 40, 40, "match: computer icon", lambda: hud.avatar(_holed(icons.robot, "blue"), "blue")),
    ("ingame/turn_me.png", 150, 52, "match: player 1's roll (vs computer, online)", lambda: hud.turn_badge("me")),
    ("ingame/turn_1p.png", 150, 52, "match: player 1's roll (two players)", lambda: hud.turn_badge("1p")),
    ("ingame/turn_2p.png", 150, 52, "match: player 2's roll (two players)", lambda: hud.turn_badge("2p")),
    ("ingame/turn_ai.png", 150, 52, "match: the computer's roll", lambda: hud.turn_badge("ai")),
    ("ingame/turn_Opponent.png", 150, 52, "match: the online opponent's roll", lambda: hud.turn_badge("opp")),
    ("ingame/pause.png", 52, 52, "match: pause button at (359, 199)", _btn(52, 52, "wood", icons.pause, 30)),
    ("ingame/undo.png", 48, 48, "match: undo at (336, -39), grey while unavailable", _btn(48, 48, "green", icons.undo, 30)),
    ("ingame/object_b00.png", 44, 30, "match: black checker (columns 48.5, stack 28 apart)", lambda: board.checker("b")),
    ("ingame/object_w00.png", 44, 30, "match: white checker", lambda: board.checker("w")),
    ("ingame/object_b01.png", 44, 10, "match: borne-off black checker, tray x 336, 8 apart", lambda: board.checker_side("b")),
    ("ingame/object_w01.png", 44, 10, "match: borne-off white checker", lambda: board.checker_side("w")),
    ("ingame/objectnum_w.png", 80, 12, "match: stack digits on black, cell 8 x 12", lambda: board.digits(8, "#ffffff", "#000000")),
    ("ingame/objectnum_b.png", 90, 12, "match: stack digits on white, cell 9 x 12", lambda: board.digits(9, "#1a1a1a", "#ffffff")),
    ("ingame/dice.png", 455, 68, "match: dice faces, cell 65 x 68; cell 7 (x 390): a die waiting for its roll", dice.dice_sheet),
    ("ingame/dice_mini.png", 72, 12, "match: mini dice by destinations, cell 12 x 12", dice.mini_sheet),
    ("ingame/move_select0.png", 48, 152, "match: movable mark, lower points (y -150)",
     lambda: board.glow_column(48, 152, "#ffd54a", "#fff0b0")),
    ("ingame/move_select1.png", 48, 152, "match: movable mark, upper points (y 74)",
     lambda: board.glow_column(48, 152, "#ffd54a", "#fff0b0")),
    # Centred on (-37, 0) but covering both bar stacks (y 117 down to -194): the band starts
    # 38 rows down, at the board's top edge.
    ("ingame/move_select2.png", 60, 384, "match: movable mark on the bar at (-37, 0)",
     lambda: board.glow_column(60, 384, "#ffd54a", "#fff0b0", top=38, fill=0)),
    ("ingame/move0.png", 48, 152, "match: destination marker, lower points",
     lambda: board.glow_column(48, 152, "#57e060", "#d4ffd8", "down")),
    ("ingame/move1.png", 48, 152, "match: destination marker, upper points",
     lambda: board.glow_column(48, 152, "#57e060", "#d4ffd8", "up")),
    # The trays' count labels stand 14 in from the markers' outer ends (y -211 and 136): the
    # chevrons keep clear of them.
    ("ingame/move2.png", 52, 150, "match: bear-off marker, lower tray (336, -150)",
     lambda: board.glow_column(52, 150, "#57e060", "#d4ffd8", "down", arrow_inset=42)),
    ("ingame/move3.png", 52, 150, "match: bear-off marker, upper tray (336, 75)",
     lambda: board.glow_column(52, 150, "#57e060", "#d4ffd8", "up", arrow_inset=42)),
    ("ingame/movetime.png", 136, 47, "match (online): move-time frame at (64, -38)", hud.move_time),
    ("ingame/movetime_gage.png", 112, 20, "match (online): move-time gauge, rect 112 x 20", hud.move_time_gauge),
    ("ingame/course.png", 700, 360, "match tutorial: player 1's road, at (0, -20)", hud.course),
    ("ingame/finger.png", 56, 64, "match tutorial: finger over the dice", hud.finger),
    ("ingame/finger_up.png", 44, 44, "match tutorial: arrow to an upper point", lambda: hud.pointer_arrow("up")),
    ("ingame/finger_down.png", 44, 44, "match tutorial: arrow to a lower point", lambda: hud.pointer_arrow("down")),
]

PICTURES += [(f"ingame/dice_ani0{n}.png", 96, 129, "match: dice roll frame (rect 0, 0, 96, 129)",
              (lambda n=n: dice.roll_frame(n))) for n in range(8)]
PICTURES += [(f"ingame/dice_time{n}.png", 64, 64, "match (online): roll countdown at (64, -38)",
              (lambda n=n: ui.number_badge(64, n, "red"))) for n in range(1, 6)]

PICTURES += [
    # --- dialogs
    ("popup/pop_back.png", 32, 32, "dimmer behind dialogs (scaled 25 x 15, opacity 208)", ui.pop_back),
    ("popup/window.png", 48, 48, "nine-slice dialog window (rect 48 x 48, insets 18,18,12,12)", ui.window9),
    ("popup/ok.png", 150, 60, "dialogs: OK", _btn(150, 60, "green", lambda c: icons.check(c), 40)),
    ("popup/yes.png", 150, 60, "dialogs: YES (scale 0.8 in questions)", _btn(150, 60, "green", lambda c: icons.check(c), 40)),
    ("popup/no.png", 150, 60, "dialogs: NO", _btn(150, 60, "red", lambda c: icons.cross(c), 36)),
    ("popup/close.png", 56, 56, "settings and review dialogs: close (window corner)", ui.close_button),
    # The pause popup's buttons stand at x 0, the forfeit question's window from x 61: 120 wide
    # they keep clear of it.
    ("popup/sound_on.png", 120, 60, "pause popup and settings: sound is on (tap: off)",
     _btn(120, 60, "wood", lambda c: icons.speaker(c, True), 42)),
    ("popup/sound_off.png", 120, 60, "pause popup and settings: sound is off (tap: on)",
     _btn(120, 60, "wood", lambda c: icons.speaker(c, False), 42)),
    ("popup/menu.png", 120, 60, "pause popup: back to the title", _btn(120, 60, "wood", icons.home, 42)),
    ("popup/retry.png", 120, 60, "pause popup: new game", _btn(120, 60, "wood", icons.retry, 42)),
    ("popup/continue.png", 120, 60, "pause popup: continue", _btn(120, 60, "green", icons.play, 38)),
    ("popup/review.png", 280, 60, "settings: rate the game", lambda: ui.icon_button(280, 60, "gold", _stars, 190)),
    ("popup/facebook.png", 280, 60, "settings: social page", _btn(280, 60, "blue", icons.letter_f, 42)),
    ("popup/info.png", 280, 60, "title settings: information", _btn(280, 60, "wood", _holed(icons.info, "wood"), 42)),
    ("popup/bt_option_gdpr.webp", 280, 60, "title settings: privacy options", _btn(280, 60, "blue", _holed(icons.shield, "blue"), 44)),
    # --- result window
    ("result/board.png", 480, 360, "match: result window at the centre", sa.result_board),
    ("result/object_b.png", 84, 84, "result: black side's checker at (cw/2 - 110, ch/2 + 50)", lambda: board.checker_top("b")),
    ("result/object_w.png", 84, 84, "result: white side's checker", lambda: board.checker_top("w")),
    ("result/lose.png", 177, 63, "result: defeat sign at (cw/2 + 40, ch/2 + 50)", sa.lose_sign),
    ("result/menu.png", 180, 64, "result: back to the title", _btn(180, 64, "wood", icons.home, 42)),
    ("result/retry.png", 180, 64, "result: play again", _btn(180, 64, "green", icons.retry, 42)),
    # Placed 30 beyond the window's right edge and 160 above its middle: the button is drawn in
    # the lower left of a clear picture, so it shows inside the window's top right corner.
    ("result/share.png", 200, 120, "result: share, shown inside the window's corner", sa.share_in_corner),
]
PICTURES += [(f"result/win_ani0{n}.png", 177, 63, "result: win animation frame (rect 0, 0, 177, 63)",
              (lambda n=n: sa.win_frame(n))) for n in range(6)]

PICTURES += [
    # --- game setup scene
    ("setting/select.png", 160, 70, "setup: colour caption at (-250, 20)", sa.colour_caption),
    ("setting/level00.png", 160, 70, "setup: level caption at (-250, -80)",
     lambda: sa.caption_plaque(lambda c: "".join(
         f'<rect x="{8 + 22 * i}" y="{70 - 18 * (i + 1)}" width="16" height="{18 * (i + 1)}" rx="3" fill="{c}"/>'
         for i in range(4)))),
    ("setting/select_b.png", 90, 80, "setup: play black", lambda: sa.colour_card("b")),
    ("setting/select_w.png", 90, 80, "setup: play white", lambda: sa.colour_card("w")),
    ("setting/cusor.png", 98, 88, "setup: cursor on the chosen colour and level", sa.cursor_frame),
    ("setting/start.png", 240, 76, "setup: start the match at (0, -186)", _btn(240, 76, "green", icons.play, 46)),
]
PICTURES += [(f"setting/level0{n}.png", 90, 80, f"setup: computer level {n}",
              (lambda n=n: sa.level_card(n))) for n in range(1, 5)]

PICTURES += [
    # --- terms agreement (Korean devices only)
    ("agree/Board.png", 800, 480, "agreement: board, fitted to the screen", agree_art.board),
    ("agree/InBoard.png", 760, 100, "agreement: heading, top at H - 15", agree_art.header),
    ("agree/CheckButton_Service.png", 640, 80, "agreement: terms row at (W/2, H/2 + 75)",
     lambda: agree_art.check_row("서비스 이용약관 동의 (필수)")),
    ("agree/CheckButton_Privacy.png", 640, 80, "agreement: privacy row at (W/2, H/2 - 15)",
     lambda: agree_art.check_row("개인정보 수집 및 이용 동의 (필수)")),
    ("agree/LinkButton.png", 90, 44, "agreement: open the policy page", agree_art.link_button),
    ("agree/OkButton.png", 240, 70, "agreement: OK, bottom at 10", agree_art.ok_button),
    ("agree/Check.png", 36, 36, "agreement: check mark over a row's box", agree_art.check_mark),
]

PICTURES += [
    # --- the desktop host's own
    ("desk/wood.png", 480, 240, "desktop host: wood tiles in the bars around the 5:3 screen", board.wood_tile),
]

FLAG_W, FLAG_H = 36, 27
FLAG_USE = "online match: player flag at (186 | 306, 187)"


def framed_flag(png_b64):
    """A flag picture (base64 PNG of FLAG_W x FLAG_H) with rounded corners, a thin frame and a
    soft gloss, so that white flags still read on light panels."""
    from svg import doc, lin, rrect, uid
    clip, gloss = uid("fc"), uid("fg")
    defs = (f'<clipPath id="{clip}"><rect x="0.5" y="0.5" width="{FLAG_W - 1}" height="{FLAG_H - 1}" rx="3"/></clipPath>'
            + lin(gloss, [(0, "#ffffff", 0.35), (0.5, "#ffffff", 0.05), (1, "#000000", 0.12)]))
    body = (f'<image x="0" y="0" width="{FLAG_W}" height="{FLAG_H}" clip-path="url(#{clip})" '
            f'href="data:image/png;base64,{png_b64}"/>'
            + rrect(0.5, 0.5, FLAG_W - 1, FLAG_H - 1, 3, f"url(#{gloss})")
            + rrect(0.5, 0.5, FLAG_W - 1, FLAG_H - 1, 3, "none", "#000000", 1, 'stroke-opacity="0.45"'))
    return doc(FLAG_W, FLAG_H, body, defs)


def none_flag():
    from svg import doc, rrect
    body = (rrect(0.5, 0.5, FLAG_W - 1, FLAG_H - 1, 2, "#e9e4d8", "#8a8375", 1)
            + icons.place(icons.globe("#9a9384", "#e9e4d8"), FLAG_W / 2 - 10, FLAG_H / 2 - 10, 20))
    return doc(FLAG_W, FLAG_H, body)


PICTURES.append(("flag/none.png", FLAG_W, FLAG_H, "online match: flag when the code is empty or unknown", none_flag))

SOUNDS = {
    "cursor": "every button",
    "move": "a checker lands",
    "dice": "dice roll",
    "start": "first-player notice",
    "myturn": "turn passes to the local player",
    "time": "online move time, last ten seconds",
    "win": "result window: win",
    "defeat": "result window: defeat",
}
MUSIC = {"titlemenu": "title scene music (loop)", "ingame": "match music (loop)"}

# Sheets the game cuts into cells side by side: (path, cell width, cell height, cells).
SHEETS = [("ingame/dice.png", 65, 68, 7), ("ingame/dice_mini.png", 12, 12, 6),
          ("ingame/objectnum_w.png", 8, 12, 10), ("ingame/objectnum_b.png", 9, 12, 10)]

# Printf-style names the game builds, with the values it fills in.
PATTERNS = [("ingame/dice_ani0%d.png", "0-7"), ("ingame/dice_time%d.png", "1-5"),
            ("result/win_ani0%d.png", "0-5"), ("setting/level0%d.png", "0-4"),
            ("flag/%s.png", "none US")]
