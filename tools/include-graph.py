#!/usr/bin/env python3
"""The include graph of a source folder: each file and the project headers it
includes (paths relative to src/), as a text list or, with --dot, as a
Graphviz graph. Usage: tools/include-graph.py [--dot] [FOLDER] (default src/ui)."""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def main(argv):
    dot = '--dot' in argv
    args = [a for a in argv if a != '--dot']
    root = pathlib.Path(__file__).resolve().parent.parent / 'src'
    folder = root / (args[0].removeprefix('src/') if args else 'ui')
    if not folder.is_dir():
        print(f'include-graph: no folder {folder}', file=sys.stderr)
        return 2
    edges = {}
    for path in sorted(folder.rglob('*')):
        if path.suffix not in ('.h', '.cpp'):
            continue
        name = path.relative_to(root).as_posix()
        edges[name] = sorted(h for h in INCLUDE.findall(path.read_text(encoding='utf-8')) if (root / h).exists())
    if dot:
        print('digraph includes {\n  rankdir=LR;\n  node [shape=box, fontsize=10];')
        for name, headers in edges.items():
            for header in headers:
                print(f'  "{name}" -> "{header}";')
        print('}')
    else:
        for name, headers in edges.items():
            print(f'{name} -> {", ".join(headers) if headers else "(none)"}')
        count = sum(len(h) for h in edges.values())
        print(f'# {len(edges)} files, {count} project includes')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
