#!/usr/bin/env python3
"""Draws the module map of docs/ARCHITECTURE.md from the modules' declared dependencies.

Reads every `co_module(NAME ... DEPS ...)` the layering check reads (the engine's modules and the
view framework), adds the game (which links every module before it) and the program, and writes
a Mermaid graph, bottom-up, between the markers "<!-- module-map -->" and "<!-- /module-map -->".
An arrow that a longer path already implies is left out, so the picture shows the layers and not
a thicket of arrows into engine_core.

Usage: module_map.py [--check] [ROOT]
  (no option)  rewrites the map in ROOT/docs/ARCHITECTURE.md
  --check      exits 1, naming the file, when the checked-in map is not what the build declares
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

BEGIN, END = "<!-- module-map -->", "<!-- /module-map -->"


def graph(root):
    modules = {name: set(deps) for name, (_, deps) in check_layers.declared_modules(root).items()}
    modules["corneroffice_game"] = set(modules)          # LINK_EARLIER: every module before it
    modules["corneroffice (app)"] = {"corneroffice_game"}
    return modules


def reduced(modules):
    """Each module's direct dependencies less those reached through another dependency."""
    def reach(name, seen=None):
        seen = set() if seen is None else seen
        for dep in modules.get(name, ()):
            if dep not in seen:
                seen.add(dep)
                reach(dep, seen)
        return seen
    out = {}
    for name, deps in modules.items():
        implied = set()
        for dep in deps:
            implied |= reach(dep)
        out[name] = sorted(d for d in deps if d not in implied and d in modules)
    return out


def block(root):
    arrows = reduced(graph(root))
    lines = [BEGIN, "```mermaid", "flowchart BT"]
    for name in sorted(arrows):
        lines.append(f'    {ident(name)}["{name}"]')
    for name in sorted(arrows):
        for dep in arrows[name]:
            lines.append(f"    {ident(name)} --> {ident(dep)}")
    lines += ["```", END]
    return "\n".join(lines)


def ident(name):
    return name.replace(" ", "_").replace("(", "").replace(")", "")


def main(argv):
    args = [a for a in argv[1:] if a != "--check"]
    root = pathlib.Path(args[0]) if args else pathlib.Path(__file__).resolve().parents[2]
    doc = root / "docs" / "ARCHITECTURE.md"
    text = doc.read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        print(f"{doc}: no {BEGIN} ... {END} markers")
        return 1
    start, end = text.index(BEGIN), text.index(END) + len(END)
    fresh = text[:start] + block(root) + text[end:]
    if "--check" in argv:
        if fresh != text:
            print(f"{doc}: the module map is out of date; run tools/layers/module_map.py")
            return 1
        return 0
    doc.write_text(fresh, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
