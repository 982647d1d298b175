#!/usr/bin/env python3
"""Makes the test-only pseudo-language from a translation's .ts file: every
text translated as its English source between the marks, so that a test can
tell a text that went through the translations from one that did not.

    pseudotranslation.py <quizmo_xx.ts> <out.ts>
"""
import html
import re
import sys

OPEN, CLOSE = "\u27e6", "\u27e7"  # ⟦ ⟧, which no text of the program holds


def marked(source_xml):
    return OPEN + source_xml + CLOSE


def pseudo(match):
    message = match.group(0)
    source = re.search(r"<source>(.*?)</source>", message, re.S).group(1)
    if "<numerusform" in message:
        return re.sub(r"<numerusform>.*?</numerusform>",
                      lambda _: "<numerusform>" + marked(source) + "</numerusform>", message,
                      flags=re.S)
    return re.sub(r"<translation[^>]*>.*?</translation>",
                  lambda _: "<translation>" + marked(source) + "</translation>", message,
                  flags=re.S)


def main(source_path, out_path):
    with open(source_path, encoding="utf-8") as source:
        text = source.read()
    out = re.sub(r"<message[^>]*>.*?</message>", pseudo, text, flags=re.S)
    with open(out_path, "w", encoding="utf-8") as target:
        target.write(out)


if __name__ == "__main__":
    main(*sys.argv[1:3])
