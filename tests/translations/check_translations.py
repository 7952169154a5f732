#!/usr/bin/env python3
"""Checks the translation files against the sources: lupdate is run over the sources into copies
of translations/veltrin_*.ts, and the test fails when a text of the sources is missing from a
file (it comes in unfinished), when a file holds a text the sources no longer have, when a
translation is unfinished or empty, or when it drops or adds a %1..%9 marker of its source.

usage: check_translations.py SOURCE_DIR
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

LANGUAGES = ["tr", "it", "de", "fr", "es", "ru", "ar", "fa"]
MARKER = re.compile(r"%[1-9]")


def messages(path):
    """(context, source) -> (translation element, message element) for every entry of a .ts file."""
    entries = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            entries[(name, message.findtext("source"))] = message
    return entries


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [form.text or "" for form in forms] if forms else [translation.text or ""]


def check(source_dir, scratch):
    faults = []
    for language in LANGUAGES:
        shutil.copy(source_dir / "translations" / f"veltrin_{language}.ts", scratch)
    subprocess.run([str(source_dir / "scripts" / "update-translations.sh"), "--into", str(scratch)] + LANGUAGES,
                   check=True)
    for language in LANGUAGES:
        committed = messages(source_dir / "translations" / f"veltrin_{language}.ts")
        current = messages(scratch / f"veltrin_{language}.ts")
        for key in sorted(set(current) - set(committed)):
            faults.append(f"{language}: not in the file: [{key[0]}] {key[1]!r}")
        for key in sorted(set(committed) - set(current)):
            faults.append(f"{language}: no longer in the sources: [{key[0]}] {key[1]!r}")
        for key, message in committed.items():
            translation, texts = translations_of(message)
            kind = translation.get("type")
            if kind in ("unfinished", "obsolete", "vanished"):
                faults.append(f"{language}: {kind}: [{key[0]}] {key[1]!r}")
                continue
            source_markers = sorted(set(MARKER.findall(key[1] or "")))
            for text in texts:
                if not text.strip():
                    faults.append(f"{language}: empty translation: [{key[0]}] {key[1]!r}")
                elif sorted(set(MARKER.findall(text))) != source_markers:
                    faults.append(f"{language}: markers {source_markers} differ in {text!r}: [{key[0]}] {key[1]!r}")
    return faults


def main():
    source_dir = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as scratch:
        faults = check(source_dir, Path(scratch))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults; run scripts/update-translations.sh and translate the unfinished entries")
        return 1
    print("every text of the sources is translated in", ", ".join(LANGUAGES))
    return 0


if __name__ == "__main__":
    sys.exit(main())
