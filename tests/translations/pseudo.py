#!/usr/bin/env python3
"""Writes a pseudo-translation of a .ts file: every text bracketed and made
about 40 % longer, its placeholders, accelerators and line breaks kept. A
window run in it shows at once a text that escapes translation (it has no
brackets) and a layout that cuts a longer language (a bracket is missing).

Usage: pseudo.py SOURCE.ts OUTPUT.ts LANGUAGE
"""
import sys
import xml.etree.ElementTree as ET


def pseudo(text):
    if not text:
        return text
    # Each line of a text is bracketed, so a cut line shows on its own.
    lines = []
    for line in text.split("\n"):
        if not line.strip():
            lines.append(line)
            continue
        padding = "~" * max(2, (len(line) * 2) // 5)
        lines.append("[" + line + padding + "]")
    return "\n".join(lines)


def main():
    source, output, language = sys.argv[1:4]
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", language)
    for message in root.iter("message"):
        text = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if forms:
            for form in forms:
                form.text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
