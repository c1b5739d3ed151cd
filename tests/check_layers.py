#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the code to the layers ARCHITECTURE.md lists: a file under src/X may
include only headers of X and of the layers listed above X, and a library
made in src/X may link only libraries of those layers. Prints each breach and
exits 1 when there is one."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
src = root / "src"

order = re.findall(r"^\| `src/([a-z_]+)`", (root / "ARCHITECTURE.md").read_text(), re.M)
rank = {folder: i for i, folder in enumerate(order)}
breaches = []
folders = sorted(p.name for p in src.iterdir() if p.is_dir())
for folder in folders:
    if folder not in rank:
        breaches.append(f"src/{folder} is not in ARCHITECTURE.md's table")
for folder in order:
    if folder not in folders:
        breaches.append(f"ARCHITECTURE.md lists src/{folder}, which is not there")

# Which layer each library is made in.
library_folder = {}
for folder in folders:
    cmake = src / folder / "CMakeLists.txt"
    if cmake.exists():
        for name in re.findall(r"add_library\(\s*([A-Za-z0-9_]+)", cmake.read_text()):
            library_folder[name] = folder

for folder in folders:
    if folder not in rank:
        continue
    for path in sorted((src / folder).rglob("*")):
        if path.suffix not in (".h", ".cpp", ".c"):
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            used = re.match(r'\s*#\s*include\s+"([a-z_]+)/', line)
            if used and used.group(1) in rank and rank[used.group(1)] > rank[folder]:
                breaches.append(f"{path.relative_to(root)}:{number}: src/{folder} includes "
                                f"src/{used.group(1)}, a layer below it")
    cmake = src / folder / "CMakeLists.txt"
    if not cmake.exists():
        continue
    for links in re.findall(r"target_link_libraries\(([^)]*)\)", cmake.read_text()):
        for name in re.findall(r"[A-Za-z0-9_]+", links)[1:]:
            used = library_folder.get(name)
            if used and rank[used] > rank[folder]:
                breaches.append(f"{cmake.relative_to(root)}: src/{folder} links {name} "
                                f"of src/{used}, a layer below it")

for breach in breaches:
    print(breach)
if breaches:
    sys.exit(1)
print(f"{len(folders)} layers, each using only those above it")
