#!/usr/bin/env python3
"""Builds the sample CDN tree that `--cdn local` and the tests serve: the documents of cdn/
copied as they stand, and the promotion pictures drawn (each as .webp and .png).

  generate.py --out DIR [--stamp FILE]
"""

import argparse
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "moregame"))

import art  # noqa: E402

DOCUMENT_ENDINGS = (".json", ".html")


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def copy_documents(out):
    n = 0
    for root, _, names in os.walk(HERE):
        for name in names:
            if not name.endswith(DOCUMENT_ENDINGS):
                continue
            rel = os.path.relpath(os.path.join(root, name), HERE)
            os.makedirs(os.path.join(out, os.path.dirname(rel)), exist_ok=True)
            shutil.copyfile(os.path.join(root, name), os.path.join(out, rel))
            n += 1
    return n


def picture(work, img, stem, w, h, draw):
    svg = os.path.join(work, stem + ".svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(draw())
    png = os.path.join(img, stem + ".png")
    run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", png, svg])
    run(["cwebp", "-quiet", "-lossless", png, "-o", os.path.join(img, stem + ".webp")])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamp")
    args = ap.parse_args()
    img = os.path.join(args.out, "moregame", "img")
    work = args.out.rstrip("/") + "-work"
    os.makedirs(img, exist_ok=True)
    os.makedirs(work, exist_ok=True)
    docs = copy_documents(args.out)
    try:
        with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            jobs = [pool.submit(picture, work, img, stem, w, h, draw) for stem, (w, h, draw) in art.PICTURES.items()]
            for job in jobs:
                job.result()
    except subprocess.CalledProcessError as e:
        sys.stderr.write(f"sample CDN failed: {' '.join(e.cmd)}\n{e.stderr.decode(errors='replace')}\n")
        return 1
    print(f"sample CDN: {docs} documents, {len(art.PICTURES)} pictures in {args.out}")
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write(f"{docs} {len(art.PICTURES)}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
