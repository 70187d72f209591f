#!/usr/bin/env python3
"""How well an icon stands out from the panel behind it.

Usage: icon-contrast.py IMAGE.png [CROP]      (CROP: ImageMagick WxH+X+Y)

The panel's colour is the commonest colour of the picture's outer ring of
pixels. The icon's ink is every pixel that differs from it. Each ink pixel's
contrast with the panel is the WCAG ratio of their relative luminances; the
figure printed is the contrast that at least 40 % of the ink reaches, so that
a faint antialiased edge cannot carry it and one dark dot cannot spoil it.
Prints "contrast R panel #RRGGBB ink N" and exits 0.
"""
import collections
import re
import subprocess
import sys

SHARE = 0.40


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def pixels(image, crop):
    args = ["convert", image]
    if crop:
        args += ["-crop", crop, "+repage"]
    args += ["-alpha", "off", "txt:-"]
    text = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    found = {}
    for line in text.splitlines()[1:]:
        m = re.match(r"(\d+),(\d+):.*#([0-9A-Fa-f]{6})", line)
        if m:
            hexa = m.group(3)
            found[(int(m.group(1)), int(m.group(2)))] = tuple(int(hexa[i : i + 2], 16) for i in (0, 2, 4))
    return found


def measure(found):
    width = max(x for x, _ in found) + 1
    height = max(y for _, y in found) + 1
    ring = [c for (x, y), c in found.items() if x in (0, width - 1) or y in (0, height - 1)]
    panel = collections.Counter(ring).most_common(1)[0][0]
    ink = [c for c in found.values() if max(abs(a - b) for a, b in zip(c, panel)) > 24]
    if not ink:
        return 1.0, panel, 0
    contrasts = sorted((ratio(c, panel) for c in ink), reverse=True)
    return contrasts[int(len(contrasts) * SHARE)], panel, len(ink)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    value, panel, ink = measure(pixels(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else ""))
    print("contrast %.2f panel #%02x%02x%02x ink %d" % ((value,) + panel + (ink,)))


if __name__ == "__main__":
    main()
