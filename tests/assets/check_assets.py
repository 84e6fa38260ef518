#!/usr/bin/env python3
"""Checks the built asset tree against assets/manifest.txt, and the game's sources against
the manifest:

- every manifest picture exists with the manifest's pixel size (PNG and WEBP headers), and at
  each further scale asked for (NAME@2x.png, ...) with that many times the pixels;
- every manifest sound exists, is not silent and does not clip; a .wav holds 16-bit PCM;
- every sheet the game cuts into cells ("%sheet" lines) has a picture in each cell, centred on it;
- every asset name written in the sources ("ingame/dice.png", "ingame/dice_ani0%d.png", ...)
  is in the manifest, printf patterns expanded over the values the manifest lists for them.

Prints every failure, exits 1 when there is any.
"""

import argparse
import os
import re
import subprocess
import sys
import wave

from PIL import Image

ASSET_NAME = re.compile(r'"((?:title|ingame|popup|result|setting|flag|agree|snd|desk)/[^"\s]*\.(?:png|webp|ogg|wav))"')
SILENT_RMS_DB = -40.0
CLIP_PEAK_DB = -0.1


def read_manifest(path):
    files, patterns, sheets = {}, {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("%pattern "):
                _, name, values = line.split(" ", 2)
                patterns[name] = expand_values(values)
                continue
            if line.startswith("%sheet "):
                _, name, cell, count = line.split()
                sheets[name] = (int(cell.split("x")[0]), int(count))
                continue
            name, size, _ = (line.split(" ", 2) + [""])[:3]
            files[name] = size
    return files, patterns, sheets


def expand_values(spec):
    """'0-7' -> ['0', ..., '7']; 'none US' -> ['none', 'US']."""
    m = re.fullmatch(r"(\d+)-(\d+)", spec.strip())
    if m:
        return [str(i) for i in range(int(m.group(1)), int(m.group(2)) + 1)]
    return spec.split()


def image_size(path):
    """(width, height) of a PNG or WEBP picture; None for any other file."""
    try:
        with Image.open(path) as im:
            return im.size if im.format in ("PNG", "WEBP") else None
    except (OSError, ValueError):
        return None


def opaque_columns(path):
    """Which columns of an 8-bit RGBA PNG hold a pixel that is not fully transparent; None for
    any other file."""
    try:
        with Image.open(path) as im:
            if im.format != "PNG" or im.mode != "RGBA":
                return None
            alpha = im.getchannel("A")
    except (OSError, ValueError):
        return None
    w, h = alpha.size
    data = alpha.tobytes()
    return [any(data[x::w]) for x in range(w)]


def check_sheets(sheets, root):
    """Each cell's picture must be there and centred on the cell (within 1.5 px), so that the
    game's cut at cell width times the value finds it."""
    errors = []
    for name, (cell_w, count) in sorted(sheets.items()):
        path = os.path.join(root, name)
        cols = opaque_columns(path) if os.path.isfile(path) else None
        if cols is None:
            errors.append(f"sheet: {name} is not an RGBA PNG")
            continue
        for k in range(count):
            used = [x for x in range(k * cell_w, min((k + 1) * cell_w, len(cols))) if cols[x]]
            if not used:
                errors.append(f"sheet: {name} cell {k} is empty")
            elif abs((used[0] + used[-1]) / 2 - (k * cell_w + (cell_w - 1) / 2)) > 1.5:
                errors.append(f"sheet: {name} cell {k} is off centre (columns {used[0]}-{used[-1]})")
    return errors


def sound_levels(path):
    """(peak dB, RMS dB) from sox stats, None when sox cannot read the file."""
    r = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True)
    vals = {}
    for line in r.stderr.splitlines():
        parts = line.rsplit(None, 1)
        if len(parts) == 2:
            vals[parts[0].strip()] = parts[1]
    try:
        return float(vals["Pk lev dB"]), float(vals["RMS lev dB"])
    except (KeyError, ValueError):
        return None


def is_16bit_pcm(path):
    try:
        with wave.open(path) as w:  # reads PCM only: float or compressed data raise
            return w.getsampwidth() == 2
    except (wave.Error, EOFError):
        return False


def scaled_name(name, k):
    stem, ext = name.rsplit(".", 1)
    return f"{stem}@{k}x.{ext}"


def check_scales(files, root, scales):
    errors = []
    for name, size in sorted(files.items()):
        if size == "-":
            continue
        w, h = (int(v) for v in size.split("x"))
        for k in scales:
            path = os.path.join(root, scaled_name(name, k))
            if not os.path.isfile(path):
                errors.append(f"missing: {scaled_name(name, k)}")
            elif image_size(path) != (w * k, h * k):
                errors.append(f"size: {scaled_name(name, k)} is {image_size(path)}, want {(w * k, h * k)}")
    return errors


def check_tree(files, root):
    errors = []
    for name, size in sorted(files.items()):
        path = os.path.join(root, name)
        if not os.path.isfile(path):
            errors.append(f"missing: {name}")
        elif size == "-":
            levels = sound_levels(path)
            if levels is None:
                errors.append(f"unreadable sound: {name}")
            elif levels[1] < SILENT_RMS_DB:
                errors.append(f"silent: {name} (RMS {levels[1]} dB)")
            elif levels[0] > CLIP_PEAK_DB:
                errors.append(f"clips: {name} (peak {levels[0]} dB)")
            elif name.endswith(".wav") and not is_16bit_pcm(path):
                errors.append(f"not 16-bit PCM: {name}")
        else:
            want = tuple(int(v) for v in size.split("x"))
            got = image_size(path)
            if got != want:
                errors.append(f"size: {name} is {got}, manifest says {want}")
    return errors


def names_in_sources(dirs):
    found = {}
    for top in dirs:
        for base, _, names in os.walk(top):
            for n in names:
                if n.endswith((".cpp", ".h", ".hpp", ".cc")):
                    p = os.path.join(base, n)
                    with open(p, encoding="utf-8", errors="replace") as f:
                        for m in ASSET_NAME.finditer(f.read()):
                            found.setdefault(m.group(1), p)
    return found


def check_sources(files, patterns, dirs):
    errors = []
    for name, where in sorted(names_in_sources(dirs).items()):
        if "%" in name:
            if name not in patterns:
                errors.append(f"{where}: pattern {name} has no %pattern line in the manifest")
                continue
            for v in patterns[name]:
                full = re.sub(r"%[0-9.]*[ds]", v, name, count=1)
                if full not in files:
                    errors.append(f"{where}: {full} (from {name}) is not in the manifest")
        elif name not in files:
            errors.append(f"{where}: {name} is not in the manifest")
    return errors


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--assets", required=True)
    ap.add_argument("--sources", nargs="*", default=[])
    ap.add_argument("--scales", default="1", help="comma-separated scales the tree was drawn at")
    args = ap.parse_args()
    scales = sorted({int(k) for k in args.scales.replace(";", ",").split(",") if k.strip()} - {1})
    files, patterns, sheets = read_manifest(args.manifest)
    errors = (check_tree(files, args.assets) + check_scales(files, args.assets, scales)
              + check_sheets(sheets, args.assets)
              + check_sources(files, patterns, args.sources))
    for e in errors:
        print(e)
    print(f"{len(files)} manifest entries, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
