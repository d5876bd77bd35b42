#!/usr/bin/env python3
"""Checks the include layers of the sources; exits 1 and lists every fault.

The folders of src/ form layers, lowest first, as tools/layers.txt lists them.  The rules:
  - src/<folder>/: its own headers, and "<other>/<other>.h" of a folder lower in the list;
  - tests/<folder>/: its own folder's headers (internal ones too), and the public header of any
    folder, and the test helpers of tests/;
  - app/ and bench/: public headers only; bench/ also the test helpers of tests/ (a benchmark
    builds its inputs and its screen state as the tests do);
  - every folder under src/ is listed, and each listed folder that exists has its public header.
Includes in angle brackets (system and library headers) are not looked at.

Usage: check_layers.py [root]   (root defaults to the current folder)"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = (".h", ".cpp")


def read_layers(root):
    path = root / "tools" / "layers.txt"
    names = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            names.append(line)
    return {name: rank for rank, name in enumerate(names)}


def includes(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    # Commented-out includes do not count.
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return INCLUDE.findall(text)


def public_header(folder):
    return f"{folder}/{folder}.h"


def check(root):
    root = pathlib.Path(root)
    rank = read_layers(root)
    faults = []
    src = root / "src"
    for folder in sorted(p.name for p in src.iterdir() if p.is_dir()):
        if folder not in rank:
            faults.append(f"src/{folder}: folder is not listed in tools/layers.txt")
        elif not (src / public_header(folder)).exists():
            faults.append(f"src/{folder}: no public header {public_header(folder)}")

    def target_folder(name):
        head = name.split("/", 1)[0]
        return head if "/" in name and head in rank else None

    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES:
            continue
        folder = path.relative_to(src).parts[0]
        where = path.relative_to(root)
        for name in includes(path):
            other = target_folder(name)
            if other is None:
                if "/" in name or not (path.parent / name).exists():
                    faults.append(f"{where}: includes \"{name}\", which is no header of src/")
                continue
            if other == folder or folder not in rank:
                continue
            if rank[other] > rank[folder]:
                faults.append(f"{where}: includes \"{name}\" from a higher layer ({other} above {folder})")
            elif name != public_header(other):
                faults.append(f"{where}: includes \"{name}\", an internal header of {other}/ "
                              f"(use \"{public_header(other)}\")")

    for top in ("app", "bench"):
        for path in sorted((root / top).rglob("*")) if (root / top).exists() else []:
            if path.suffix not in SOURCES:
                continue
            for name in includes(path):
                if top == "bench" and (root / "tests" / name).exists():
                    continue  # a test helper
                other = target_folder(name)
                if other is not None and name != public_header(other):
                    faults.append(f"{path.relative_to(root)}: includes \"{name}\", an internal header of {other}/")

    tests = root / "tests"
    for path in sorted(tests.rglob("*")) if tests.exists() else []:
        if path.suffix not in SOURCES:
            continue
        parts = path.relative_to(tests).parts
        folder = parts[0] if len(parts) > 1 else None
        for name in includes(path):
            if (tests / name).exists() or (path.parent / name).exists():
                continue  # a test helper
            other = target_folder(name)
            if other is not None and other != folder and name != public_header(other):
                faults.append(f"{path.relative_to(root)}: includes \"{name}\", an internal header of {other}/")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    faults = check(root)
    if faults:
        print("include layers broken:")
        print("\n".join(faults))
        return 1
    print("include layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
