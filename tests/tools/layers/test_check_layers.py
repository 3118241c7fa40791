"""The layering check: upward includes, includes of a module not depended on and a module built
before its dependencies are found and named; the real tree has none."""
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

    def test_an_include_of_a_module_not_depended_on_fails_and_one_reached_through_a_dependency_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            write(root, "engine/CMakeLists.txt", "foreach(mod core input ui render)\n  add_subdirectory(${mod})\nendforeach()\n")
            write(root, "engine/core/CMakeLists.txt", "co_module(engine_core DEPS fmt::fmt glm::glm)\n")
            write(root, "engine/input/CMakeLists.txt", "co_module(engine_input DEPS engine_core)\n")
            write(root, "engine/ui/CMakeLists.txt", "co_module(engine_ui\n  DEPS engine_core engine_input)\n")
            write(root, "engine/render/CMakeLists.txt", "co_module(engine_render DEPS engine_core nlohmann_json::nlohmann_json)\n")
            write(root, "lanternview/CMakeLists.txt", "co_module(lanternview DEPS engine_core engine_ui)\n")
            # The renderer walking widgets: render does not depend on ui.
            write(root, "engine/render/UiPainter.cpp", '#include "engine/render/UiPainter.h"\n#include "engine/core/Log.h"\n'
                                                       '#include "engine/ui/Canvas.h"\n')
            # The core reaching up into a module above it.
            write(root, "engine/core/World.cpp", '#include "engine/input/Input.h"\n')
            # Allowed: a declared dependency, and one reached through it (ui links input).
            write(root, "engine/ui/Button.cpp", '#include "engine/input/Input.h"\n#include "engine/core/Log.h"\n')
            write(root, "lanternview/LV_View.cpp", '#include "engine/input/Input.h"\n#include "engine/ui/Canvas.h"\n')
            code, lines = run(root)
            self.assertEqual(code, 1)
            self.assertEqual(lines, [
                "engine/core/World.cpp:1: module 'engine_core' includes 'engine/input/Input.h' but does not depend on engine_input",
                "engine/render/UiPainter.cpp:3: module 'engine_render' includes 'engine/ui/Canvas.h' but does not depend on engine_ui",
            ])

    def test_a_module_built_before_a_module_it_depends_on_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            write(root, "engine/CMakeLists.txt", "foreach(mod core ui input)\n  add_subdirectory(${mod})\nendforeach()\n")
            write(root, "engine/core/CMakeLists.txt", "co_module(engine_core DEPS fmt::fmt)\n")
            write(root, "engine/input/CMakeLists.txt", "co_module(engine_input DEPS engine_core)\n")
            write(root, "engine/ui/CMakeLists.txt", "co_module(engine_ui DEPS engine_core engine_input)\n")
            self.assertEqual(run(root), (1, [
                "engine/CMakeLists.txt: module 'engine_ui' is built before 'engine_input', which it depends on"]))

    def test_under_this_checkouts_declarations_the_renderer_cannot_include_the_ui(self):
        # The renderer sits below the UI module: it draws what it is handed and knows no widget.
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for cmake in (ROOT / "engine").glob("**/CMakeLists.txt"):
                write(root, cmake.relative_to(ROOT), cmake.read_text())
            write(root, "engine/render/Planted.cpp", '#include "engine/render/UiDrawList.h"\n#include "engine/ui/Canvas.h"\n')
            write(root, "engine/ui/Planted.cpp", '#include "engine/render/UiDrawList.h"\n')
            self.assertEqual(run(root), (1, [
                "engine/render/Planted.cpp:2: module 'engine_render' includes 'engine/ui/Canvas.h' but does not depend on engine_ui"]))

    def test_this_checkout_keeps_its_layers_and_its_map_is_current(self):
        code, lines = run(ROOT)
        self.assertEqual((code, lines), (0, []))
        done = subprocess.run([sys.executable, str(ROOT / "tools" / "layers" / "module_map.py"), "--check", str(ROOT)],
                              capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
