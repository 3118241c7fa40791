"""The layering check: upward includes are found and named, the real tree has none."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
CHECK = ROOT / "tools" / "layers" / "check_layers.py"


def run(root):
    done = subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


def write(root, rel, text):
    path = root / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


class CheckLayers(unittest.TestCase):
    def test_upward_includes_are_each_named_and_fail_the_check(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            write(root, "engine/core/World.h", '#include <vector>\n#include "engine/core/Log.h"\n#include "game/core/GameManager.h"\n')
            write(root, "lanternview/LV_Controller.cpp", '#include "engine/ui/Canvas.h"\n  #  include <app/GameRun.h>\n')
            write(root, "game/core/GameManager.cpp", '#include "lanternview/LV_Controller.h"\n#include "engine/core/World.h"\n')
            write(root, "app/main.cpp", '#include "game/core/GameManager.h"\n#include "engine/core/World.h"\n')
            write(root, "tests/game/SomeTest.cpp", '#include "app/GameRun.h"\n')  # tests see everything
            code, lines = run(root)
            self.assertEqual(code, 1)
            self.assertEqual(lines, [
                "engine/core/World.h:3: layer 'engine' includes 'game/core/GameManager.h'",
                "lanternview/LV_Controller.cpp:2: layer 'lanternview' includes 'app/GameRun.h'",
            ])

    def test_tree_with_only_downward_includes_passes_silently(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            write(root, "game/core/GameManager.cpp", '#include "lanternview/LV_Controller.h"\n')
            write(root, "app/main.cpp", '#include "game/core/GameManager.h"\n')
            self.assertEqual(run(root), (0, []))

    def test_this_checkout_keeps_its_layers(self):
        code, lines = run(ROOT)
        self.assertEqual((code, lines), (0, []))


if __name__ == "__main__":
    unittest.main()
