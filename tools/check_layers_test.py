#!/usr/bin/env python3
"""Tests of check_layers.py on small trees of its own: a sound tree passes, and each kind of
broken include (upward, internal header of another folder, unlisted folder) is found."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402


def make_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


SOUND = {
    "tools/layers.txt": "# lowest first\nlow\nhigh\n",
    "src/low/low.h": '#pragma once\n#include "low/values.h"\n',
    "src/low/values.h": "#pragma once\nint Value(void);\n",
    "src/low/values.cpp": '#include "low/values.h"\nint Value(void) { return 1; }\n',
    "src/high/high.h": "#pragma once\nint Twice(void);\n",
    "src/high/twice.cpp": '#include "high/high.h"\n#include "low/low.h"\n#include <cstdio>\n'
                          "int Twice(void) { return 2 * Value(); }\n",
    "tests/low/values_test.cpp": '#include "low/values.h"\n#include "high/high.h"\n',
    "app/main.cpp": '#include "high/high.h"\n',
}


class CheckLayers(unittest.TestCase):
    def faults_of(self, changes):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            make_tree(root, {**SOUND, **changes})
            return check_layers.check(root)

    def test_sound_tree_passes(self):
        self.assertEqual(self.faults_of({}), [])

    def test_broken_includes_are_found(self):
        cases = [
            # (file changed, its new text, words the fault must hold)
            ("src/low/values.cpp", '#include "high/high.h"\n', "higher layer (high above low)"),
            ("src/high/twice.cpp", '#include "low/values.h"\n', 'internal header of low/ (use "low/low.h")'),
            ("app/main.cpp", '#include "low/values.h"\n', "internal header of low/"),
            ("bench/values_bench.cpp", '#include "low/values.h"\n', "internal header of low/"),
            ("tests/high/twice_test.cpp", '#include "low/values.h"\n', "internal header of low/"),
            ("src/extra/extra.h", "#pragma once\n", "not listed in tools/layers.txt"),
            ("src/low/missing.cpp", '#include "nowhere.h"\n', "no header of src/"),
        ]
        for name, text, words in cases:
            with self.subTest(file=name):
                faults = self.faults_of({name: text})
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(words, faults[0])
                self.assertTrue(faults[0].startswith(name.split("/extra.h")[0]), faults[0])

    def test_folder_without_public_header_is_found(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            make_tree(root, SOUND)
            (root / "src/high/high.h").unlink()
            (root / "src/high/twice.cpp").write_text('#include "low/low.h"\n', encoding="utf-8")
            (root / "app/main.cpp").write_text("", encoding="utf-8")
            (root / "tests/low/values_test.cpp").write_text("", encoding="utf-8")
            self.assertEqual(check_layers.check(root), ["src/high: no public header high/high.h"])

    def test_benchmark_may_use_a_test_helper_but_not_an_internal_header(self):
        # The same name is a test helper under tests/ and would be an internal header of low/.
        helper = {"tests/low/values_fixture.h": '#pragma once\n#include "low/values.h"\n'}
        self.assertEqual(self.faults_of({**helper, "bench/values_bench.cpp": '#include "low/values_fixture.h"\n'}), [])
        self.assertEqual(len(self.faults_of({**helper, "app/main.cpp": '#include "low/values_fixture.h"\n'})), 1)

    def test_commented_include_does_not_count(self):
        faults = self.faults_of({"src/low/values.cpp": '// #include "high/high.h"\n/* #include "high/high.h" */\n'})
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
