"""Renders the skin: render.py <Pictures.h> <folder for the resources> <Config folder>

The first folder gets a bitmap or an icon for every id of the header, and Pictures.rc, which lists them.
The Config folder gets the click sound and the backgrounds that ship as files.
"""

import os
import re
import subprocess
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import backgrounds
import buttons
import indicators
import sound


def read_ids(header):
    return dict(re.findall(r"^#define (ID[BI]_\w+) +(\d+)", header.read_text(encoding="utf-8"), re.MULTILINE))


def disagreements(ids, pictures):
    return [
        *(f"nothing draws {name}" for name in sorted(ids.keys() - pictures.keys())),
        *(f"{name} is drawn but has no id" for name in sorted(pictures.keys() - ids.keys())),
        *(f"id {number} has {count} names" for number, count in Counter(ids.values()).items() if count > 1),
    ]


def rasterize(picture, width):
    command = ["rsvg-convert", "--width", str(width), "--keep-aspect-ratio"]
    return subprocess.run(command, input=picture.svg().encode(), stdout=subprocess.PIPE, check=True).stdout


def write_bitmap(picture, path):
    two_colours = ["-threshold", "50%"] if picture.is_mask else []
    command = ["convert", "png:-", "-alpha", "off", *two_colours, "-type", "TrueColor", "-compress", "None", f"BMP3:{path}"]
    subprocess.run(command, input=rasterize(picture, picture.width), check=True)


def write_icon(picture, path):
    with tempfile.TemporaryDirectory() as folder:
        frames = {size: Path(folder, f"{size}.png") for size in picture.icon_sizes}
        for size, frame in frames.items():
            frame.write_bytes(rasterize(picture, size))
        subprocess.run(["convert", *frames.values(), "-strip", "-type", "TrueColorAlpha", path], check=True)


def write(picture, path):
    (write_icon if picture.icon_sizes else write_bitmap)(picture, path)


def main(header, folder, config):
    pictures = {**backgrounds.pictures(), **buttons.pictures(), **indicators.pictures()}
    ids = read_ids(header)
    if faults := disagreements(ids, pictures):
        sys.exit("\n".join(f"{header}: {fault}" for fault in faults))

    files = {config / name: picture for name, picture in backgrounds.loose_files().items()}
    script = []
    for name in ids:
        kind, extension = ("ICON", "ico") if pictures[name].icon_sizes else ("BITMAP", "bmp")
        files[folder / f"{name}.{extension}"] = pictures[name]
        script.append(f'{name} {kind} "{folder.name}/{name}.{extension}"\n')

    folder.mkdir(parents=True, exist_ok=True)
    (config / "click").mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(write, files.values(), files.keys()))
    sound.write(config / "click" / "buttondefault.wav")
    (folder / "Pictures.rc").write_text("".join(script))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
