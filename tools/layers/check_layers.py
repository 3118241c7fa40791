#!/usr/bin/env python3
"""Fails when an include points up a layer or into a module that is not a dependency.

Folders: the layers depend one way, app -> game -> lanternview -> engine. A source under engine/
may include only engine/ (and third-party headers), lanternview/ may add engine/, game/ may add
lanternview/, and app/ may include them all. Tests, benchmarks and tools see everything and are not
checked.

Modules: every engine module folder (engine/NAME with a CMakeLists.txt) and the view framework
declare what they link, `co_module(engine_NAME DEPS engine_core ...)`. A source of a module may
include another engine module only when the module depends on it, directly or through a module it
depends on; anything else builds today by accident of the link order and breaks the day the
dependency it leans on goes. The list in engine/CMakeLists.txt builds the modules in dependency
order, so every module must come after each module it depends on.

Usage: check_layers.py [ROOT]   (ROOT defaults to the checkout this script lives in)
Prints one line per fault, "file:line: layer 'engine' includes 'game/...'", "file:line: module
'engine_render' includes 'engine/ui/...' but does not depend on engine_ui", or "engine/CMakeLists.txt:
module 'engine_ui' is built before 'engine_input', which it depends on", and exits 1 when there is
any; exits 0 with nothing printed when the tree is clean.
"""
import pathlib
import re
import sys

# Lower rank is lower in the stack; an include may only point at the same rank or below.
RANK = {"engine": 0, "lanternview": 1, "game": 2, "app": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".inl"}
CO_MODULE = re.compile(r"co_module\s*\(\s*(\w+)([^)]*)\)", re.S)
MODULE_LIST = re.compile(r"foreach\s*\(\s*mod\s+([^)]*)\)")


def sources(base):
    for path in sorted(base.rglob("*")):
        if path.suffix in SOURCES and path.is_file():
            yield path


def includes(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def upward_includes(root):
    for layer, rank in RANK.items():
        base = root / layer
        if not base.is_dir():
            continue
        for path in sources(base):
            for number, target in includes(path):
                top = target.split("/", 1)[0]
                if top in RANK and RANK[top] > rank:
                    yield f"{path.relative_to(root)}:{number}: layer '{layer}' includes '{target}'"


def declared_modules(root):
    """{module name: (folder, set of the engine modules it links)} from the co_module calls."""
    modules = {}
    folders = [d for d in sorted((root / "engine").glob("*")) if (d / "CMakeLists.txt").is_file()]
    if (root / "lanternview" / "CMakeLists.txt").is_file():
        folders.append(root / "lanternview")
    for folder in folders:
        match = CO_MODULE.search((folder / "CMakeLists.txt").read_text(encoding="utf-8"))
        if not match:
            continue
        words = match.group(2).split()
        deps = words[words.index("DEPS") + 1:] if "DEPS" in words else []
        modules[match.group(1)] = (folder, {d for d in deps if d.startswith("engine_")})
    return modules


def reachable(modules, name):
    seen, todo = set(), list(modules.get(name, (None, set()))[1])
    while todo:
        dep = todo.pop()
        if dep not in seen:
            seen.add(dep)
            todo.extend(modules.get(dep, (None, set()))[1])
    return seen


def undeclared_includes(root, modules):
    engine_modules = {folder.name for name, (folder, _) in modules.items() if folder.parent.name == "engine"}
    for name, (folder, _) in sorted(modules.items()):
        allowed = reachable(modules, name)
        for path in sources(folder):
            for number, target in includes(path):
                parts = target.split("/")
                if len(parts) < 3 or parts[0] != "engine" or parts[1] not in engine_modules:
                    continue
                wanted = "engine_" + parts[1]
                if wanted != name and wanted not in allowed:
                    yield (f"{path.relative_to(root)}:{number}: module '{name}' includes '{target}' "
                           f"but does not depend on {wanted}")


def build_order_faults(root, modules):
    lists = root / "engine" / "CMakeLists.txt"
    if not lists.is_file():
        return
    match = MODULE_LIST.search(lists.read_text(encoding="utf-8"))
    if not match:
        return
    order = ["engine_" + m for m in match.group(1).split()]
    for index, name in enumerate(order):
        for dep in sorted(modules.get(name, (None, set()))[1]):
            if dep in order and order.index(dep) > index:
                yield f"engine/CMakeLists.txt: module '{name}' is built before '{dep}', which it depends on"


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parents[2]
    modules = declared_modules(root)
    faults = list(upward_includes(root)) + list(undeclared_includes(root, modules)) + \
        list(build_order_faults(root, modules))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
