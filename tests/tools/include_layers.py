#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keeps the folders of src/app or src/core in layers, read from their #include lines.

Fails when two folders include each other, directly or round a longer circle, and, in src/app,
when a folder other than the frame's own includes app/window: the frame sits on top and nothing
below it may reach up. The files at the top of src/app (main and the command line) may include
anything.

Usage: include_layers.py SRC_APP_OR_CORE_DIR
"""

import pathlib
import re
import sys

FRAME = "window"


def folder_graph(root):
    """{folder: {included folder: first file that includes it}}, the top files left out."""
    include = re.compile(r'^\s*#\s*include\s+"' + re.escape(root.name) + r'/([A-Za-z0-9_]+)/')
    graph = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(root)
        if len(relative.parts) < 2:
            continue
        folder = relative.parts[0]
        edges = graph.setdefault(folder, {})
        for line in path.read_text(encoding="utf-8").splitlines():
            match = include.match(line)
            if match and match.group(1) != folder:
                edges.setdefault(match.group(1), str(relative))
    return graph


def find_circle(graph):
    """One circle of folders as a list [a, b, ..., a], or None."""
    state = {}  # folder: 1 while on the path, 2 when done
    path = []

    def visit(folder):
        state[folder] = 1
        path.append(folder)
        for target in sorted(graph.get(folder, {})):
            if state.get(target) == 1:
                return path[path.index(target):] + [target]
            if target not in state:
                circle = visit(target)
                if circle:
                    return circle
        path.pop()
        state[folder] = 2
        return None

    for folder in sorted(graph):
        if folder not in state:
            circle = visit(folder)
            if circle:
                return circle
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = pathlib.Path(sys.argv[1]).resolve()
    layer = root.name
    graph = folder_graph(root)
    if not graph:
        print(f"no folders with sources under {root}", file=sys.stderr)
        return 2
    failed = False
    for folder, edges in sorted(graph.items()):
        if layer == "app" and folder != FRAME and FRAME in edges:
            print(f"app/{folder} includes app/{FRAME} ({edges[FRAME]}): nothing below the "
                  f"frame may include it")
            failed = True
    circle = find_circle(graph)
    if circle:
        steps = [f"{layer}/{a} -> {layer}/{b} ({graph[a][b]})" for a, b in zip(circle, circle[1:])]
        print("folders include each other in a circle:\n  " + "\n  ".join(steps))
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
