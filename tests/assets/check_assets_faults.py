#!/usr/bin/env python3
"""Runs check_assets.py on a small tree holding one fault of each kind and one good file of
each kind, and expects exactly the faults to be reported."""

import os
import subprocess
import sys
import tempfile

from PIL import Image


def png(path, w, h, opaque=()):
    """Transparent RGBA picture; the columns in opaque are solid white."""
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for x in opaque:
        im.paste((255, 255, 255, 255), (x, 0, x + 1, h))
    im.save(path, "PNG")


def sox(path, *synth, sample=("-b", "16")):
    subprocess.run(["sox", "-n", "-r", "22050", *sample, path, "synth", *synth], check=True,
                   stderr=subprocess.DEVNULL)


def main():
    checker = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        tree, src = os.path.join(tmp, "assets"), os.path.join(tmp, "src")
        for d in ("ingame", "snd", "title"):
            os.makedirs(os.path.join(tree, d))
        os.makedirs(src)
        png(os.path.join(tree, "ingame/dice.png"), 390, 68)
        png(os.path.join(tree, "ingame/board.png"), 800, 400)            # wrong height
        png(os.path.join(tree, "ingame/dice_ani00.png"), 96, 129)        # dice_ani01 missing
        # three 12 x 12 cells: the first centred, the second drawn 3 px left, the third empty
        png(os.path.join(tree, "ingame/dice_mini.png"), 36, 12, set(range(1, 11)) | set(range(12, 18)))
        # the 2x set: dice and board right, dice_ani00 missing, mini dice at the 1x height
        png(os.path.join(tree, "ingame/dice@2x.png"), 780, 136)
        png(os.path.join(tree, "ingame/board@2x.png"), 1600, 812)
        png(os.path.join(tree, "ingame/dice_mini@2x.png"), 72, 12)
        sox(os.path.join(tree, "snd/dice.wav"), "0.3", "sine", "440", "gain", "-12")
        sox(os.path.join(tree, "snd/quiet.wav"), "0.3", "sine", "0")     # silent
        sox(os.path.join(tree, "snd/loud.wav"), "0.3", "square", "440", "gain", "6")  # clipped
        sox(os.path.join(tree, "snd/float.wav"), "0.3", "sine", "440", "gain", "-12",
            sample=("-b", "32", "-e", "float"))                       # not 16-bit
        with open(os.path.join(tmp, "manifest.txt"), "w") as f:
            f.write("%pattern ingame/dice_ani0%d.png 0-1\n%sheet ingame/dice_mini.png 12x12 3\n"
                    "ingame/dice_mini.png 36x12 mini dice\n"
                    "ingame/dice.png 390x68 dice\ningame/board.png 800x406 board\n"
                    "ingame/dice_ani00.png 96x129 roll\ningame/dice_ani01.png 96x129 roll\n"
                    "snd/dice.wav - roll\nsnd/quiet.wav - x\nsnd/loud.wav - x\nsnd/float.wav - x\n")
        with open(os.path.join(src, "scene.cpp"), "w") as f:
            f.write('a("ingame/dice.png"); b("ingame/dice_ani0%d.png"); c("title/gone.png");\n'
                    'd("result/win_ani0%d.png"); e("snd/dice.wav");\n')
        r = subprocess.run([sys.executable, checker, "--manifest", os.path.join(tmp, "manifest.txt"),
                            "--assets", tree, "--sources", src, "--scales", "1,2"], capture_output=True, text=True)
    report = r.stdout
    expected = ["size: ingame/board.png", "missing: ingame/dice_ani01.png", "silent: snd/quiet.wav",
                "clips: snd/loud.wav", "not 16-bit PCM: snd/float.wav",
                "sheet: ingame/dice_mini.png cell 1 is off centre", "sheet: ingame/dice_mini.png cell 2 is empty",
                "title/gone.png is not in the manifest",
                "pattern result/win_ani0%d.png has no %pattern line",
                "missing: ingame/dice_ani00@2x.png", "missing: ingame/dice_ani01@2x.png",
                "size: ingame/dice_mini@2x.png"]
    wrong = [e for e in expected if e not in report]
    if r.returncode != 1 or wrong or report.count("\n") != len(expected) + 1:
        print(report)
        print("not reported:", wrong, "exit code", r.returncode)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
