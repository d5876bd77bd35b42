#!/usr/bin/env python3
"""Fails when an identifier in src/, tests/, app/ or bench/ begins with an underscore and a
capital letter or holds two underscores in a row at its start: such names are reserved to the
implementation in C++.  Comments and string literals do not count.

Usage: check_names.py [root]"""
import pathlib
import re
import sys

RESERVED = re.compile(r"(?<![\w])(_[A-Z]\w*|__\w+)")
ALLOWED = {"_Exit", "__attribute__", "__VA_ARGS__", "__FILE__", "__LINE__", "__func__", "__cplusplus",
           "__GNUC__", "__has_include", "__builtin_expect", "__restrict", "__int128"}


def strip(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    return re.sub(r"'(?:[^'\\\n]|\\.)*'", "''", text)


def check(root):
    root = pathlib.Path(root)
    faults = []
    for folder in ("src", "tests", "app", "bench"):
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = strip(path.read_text(encoding="utf-8"))
            for number, line in enumerate(text.splitlines(), 1):
                if line.lstrip().startswith("#include"):
                    continue
                for name in RESERVED.findall(line):
                    if name not in ALLOWED:
                        faults.append(f"{path.relative_to(root)}:{number}: reserved name {name}")
    return faults


if __name__ == "__main__":
    faults = check(sys.argv[1] if len(sys.argv) > 1 else ".")
    if faults:
        print("reserved identifiers:")
        print("\n".join(faults))
        sys.exit(1)
    print("no reserved identifiers")
