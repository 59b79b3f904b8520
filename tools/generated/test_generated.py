"""The generated-files rule finds each kind of fault: a file that differs or is missing, a
picture drawn from another SVG or edited since it was drawn, a map edited by hand, and a
file no generator makes; and it leaves alone what is as its script makes it."""
import contextlib
import io
import os
import shutil
import struct
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "tiled"))
import check_all  # noqa: E402
import generated  # noqa: E402
import tiled  # noqa: E402


def tiny_png(red):
    """A 1x1 RGBA PNG of the given red."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)
    pixels = zlib.compress(bytes([0, red, 0, 0, 255]), 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


class Scratch(unittest.TestCase):
    """A scratch folder standing in for the repository, and one script's run in it."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="leapling-generated-test-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.script = os.path.join(generated.ROOT, "tools", "scenes", "example.py")

    def path(self, name):
        return os.path.join(self.folder, name)

    def put(self, name, data):
        with open(self.path(name), "wb") as handle:
            handle.write(data.encode() if isinstance(data, str) else data)

    def read(self, name):
        with open(self.path(name), "rb") as handle:
            return handle.read()

    def run_script(self, make, *flags):
        """(exit status, what it said on stderr) of a run making files with `make`."""
        generated.start(self.script, list(flags))
        make()
        said = io.StringIO()
        with contextlib.redirect_stderr(said), contextlib.redirect_stdout(io.StringIO()):
            status = generated.finish()
        return status, said.getvalue()


class TextFiles(Scratch):
    CASES = [  # (name, committed text or None, made text, fault expected in a check)
        ("same", "a\n", "a\n", None),
        ("changed", "a\n", "b\n", "differs from what tools/scenes/example.py makes"),
        ("missing", None, "a\n", "is missing"),
        ("trailing byte", "a\n", "a", "differs from what"),
    ]

    def test_a_check_names_each_file_that_differs_and_writes_nothing(self):
        for name, committed, made, fault in self.CASES:
            with self.subTest(name):
                target = self.path(name)
                if committed is not None:
                    self.put(name, committed)
                status, said = self.run_script(lambda: generated.write(target, made), "--check")
                self.assertEqual(status, 0 if fault is None else 1, said)
                if fault:
                    self.assertIn(fault, said)
                    self.assertIn("run python3 tools/scenes/example.py", said)
                self.assertEqual(os.path.exists(target), committed is not None)
                if committed is not None:
                    self.assertEqual(self.read(name), committed.encode())

    def test_a_run_writes_what_differs_and_a_check_then_passes(self):
        target = self.path("file.json")
        self.put("file.json", "old\n")
        self.assertEqual(self.run_script(lambda: generated.write(target, "new\n"))[0], 0)
        self.assertEqual(self.read("file.json"), b"new\n")
        self.assertEqual(self.run_script(lambda: generated.write(target, "new\n"), "--check")[0], 0)


class Drawings(Scratch):
    def draw(self, source, red=10, *flags):
        """Runs a script drawing `source` into picture.png; returns (status, said, drawn)."""
        drawn = []

        def make():
            generated.write_drawing(self.path("picture.png"), source,
                                    lambda: drawn.append(red) or tiny_png(red))
        status, said = self.run_script(make, *flags)
        return status, said, bool(drawn)

    def test_a_drawing_is_stamped_and_not_drawn_again_while_its_source_holds(self):
        self.assertTrue(self.draw("<svg/>")[2])
        first = self.read("picture.png")
        self.assertIn(b"generatedStamp", first)
        self.assertFalse(self.draw("<svg/>")[2], "an unchanged source is not drawn again")
        self.assertTrue(self.draw("<svg/>", 10, "--force")[2], "--force draws again")
        self.assertEqual(self.read("picture.png"), first, "the same drawing, the same bytes")
        self.assertEqual(self.draw("<svg/>", 10, "--check")[:2], (0, ""))

    def test_a_check_tells_a_stale_drawing_from_an_edited_one(self):
        self.draw("<svg/>")
        stamped = self.read("picture.png")
        edited = stamped.replace(zlib.compress(bytes([0, 10, 0, 0, 255]), 9),
                                 zlib.compress(bytes([0, 99, 0, 0, 255]), 9))
        self.assertNotEqual(edited, stamped)
        cases = [  # (name, file, source, fault)
            ("stale", stamped, "<svg width='2'/>", "differs from what tools/scenes/example.py draws"),
            ("edited", edited, "<svg/>", "was edited since"),
            ("unstamped", tiny_png(10), "<svg/>", "carries no stamp"),
            ("not a PNG", b"GIF89a", "<svg/>", "was edited since"),
        ]
        for name, data, source, fault in cases:
            with self.subTest(name):
                self.put("picture.png", data)
                status, said, drawn = self.draw(source, 10, "--check")
                self.assertEqual(status, 1)
                self.assertIn("picture.png ", said)
                self.assertIn(fault, said)
                self.assertFalse(drawn, "a check draws nothing")
                self.assertEqual(self.read("picture.png"), data)


class Maps(Scratch):
    def save(self, width, *flags):
        return self.run_script(lambda: tiled.save_generated(tiled.Map(width, 1), self.path("m.tmj")),
                               *flags)

    def test_a_map_edited_by_hand_is_kept_and_named_until_forced(self):
        self.assertEqual(self.save(1)[0], 0)
        self.assertEqual(self.save(1, "--check")[0], 0)
        edited = self.read("m.tmj").replace(b'"width":1', b'"width":3', 1)
        self.put("m.tmj", edited)
        for flags in ((), ("--check",)):
            with self.subTest(flags=flags):
                status, said = self.save(2, *flags)
                self.assertEqual(status, 1)
                self.assertIn("m.tmj was edited since tools/scenes/example.py wrote it", said)
                self.assertIn("--force", said)
                self.assertEqual(self.read("m.tmj"), edited)
        self.assertEqual(self.save(2, "--force")[0], 0)
        self.assertIn(b'"width":2', self.read("m.tmj"))


class UnmadeFiles(unittest.TestCase):
    def test_a_file_no_generator_makes_is_named(self):
        made = {"assets/a.png"}
        real = check_all.ROOT
        folder = tempfile.mkdtemp(prefix="leapling-generated-test-")
        self.addCleanup(shutil.rmtree, folder)
        os.makedirs(os.path.join(folder, "assets", "config"))
        for name in ("assets/a.png", "assets/stray.png", "assets/config/ads.json"):
            open(os.path.join(folder, name), "w").close()
        check_all.ROOT = folder
        try:
            faults = check_all.unmade(made)
        finally:
            check_all.ROOT = real
        self.assertEqual(len(faults), 1, faults)
        self.assertIn("assets/stray.png is made by no generator", faults[0])


if __name__ == "__main__":
    unittest.main()
