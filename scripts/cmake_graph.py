"""The link graph of the build, read from `cmake --graphviz` output, with the folder of each of
the project's targets and the layers of README's table: what the scripts that draw or choose
targets by their links share.
"""
import importlib.machinery
import importlib.util
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"([^"]*)"\s*,\s*shape\s*=\s*(\w+)')
EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"')
LAYER_CALL = re.compile(r"\bdialtally_layer\(\s*([A-Za-z0-9_.-]+)\s+([A-Za-z0-9_./-]+)")
EXECUTABLE_CALL = re.compile(r"\badd_executable\(\s*([A-Za-z0-9_.-]+)")


class Graph:
    """Targets by name, with their kind ("executable" or "library") and the targets they link."""

    def __init__(self):
        self.kind = {}
        self.links = {}

    def reachable(self, start):
        """Every target start links, directly or through others."""
        seen = set()
        stack = list(self.links.get(start, ()))
        while stack:
            name = stack.pop()
            if name not in seen:
                seen.add(name)
                stack.extend(self.links.get(name, ()))
        return seen


def read_dot(path):
    """The graph of a graphviz file that `cmake --graphviz` wrote; its legend is left out."""
    graph = Graph()
    names = {}
    with open(path, encoding="utf-8") as dot:
        for line in dot:
            node = NODE.match(line)
            if node:
                names[node.group(1)] = node.group(2)
                graph.kind[node.group(2)] = "executable" if node.group(3) == "egg" else "library"
                graph.links.setdefault(node.group(2), set())
                continue
            edge = EDGE.match(line)
            if edge and edge.group(1) in names and edge.group(2) in names:
                graph.links[names[edge.group(1)]].add(names[edge.group(2)])
    return graph


def configure_dot(directory):
    """Configures a scratch build of the source tree in directory and returns its graphviz file.
    Exits with cmake's output when the configure fails."""
    dot = os.path.join(directory, "graph", "targets.dot")
    done = subprocess.run(
        ["cmake", "-S", ROOT, "-B", os.path.join(directory, "build"), "-G", "Ninja", "-DDIALTALLY_TESTS=OFF",
         "--graphviz=" + dot],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    if done.returncode != 0:
        sys.exit(done.stdout + "cmake could not configure the source tree")
    return dot


def load_graph(dot=None):
    """The graph of the given graphviz file, or of a scratch configure when there is none."""
    if dot:
        return read_dot(dot)
    with tempfile.TemporaryDirectory() as directory:
        return read_dot(configure_dot(directory))


def cmake_files():
    """The project's CMake files, outside build folders."""
    for directory, folders, names in os.walk(ROOT):
        folders[:] = sorted(f for f in folders if not f.startswith((".", "build")))
        for name in sorted(names):
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                yield os.path.join(directory, name)


def target_folders():
    """The folder (relative to the top, "" for the top) of each layer library and executable."""
    folders = {}
    for path in cmake_files():
        with open(path, encoding="utf-8") as cmake:
            text = "\n".join(line.split("#", 1)[0] for line in cmake)
        here = os.path.relpath(os.path.dirname(path), ROOT)
        here = "" if here == "." else here
        for call in LAYER_CALL.finditer(text):
            folders[call.group(1)] = call.group(2).rstrip("/")
        for call in EXECUTABLE_CALL.finditer(text):
            folders.setdefault(call.group(1), here)
    return folders


def is_qt(name):
    return name.startswith("Qt6::")


def readme_layers():
    """The layer folders of README's "## Layout" table, lowest first, and the function that gives
    a path's row in it; both as scripts/check-layers reads them."""
    loader = importlib.machinery.SourceFileLoader("check_layers", os.path.join(ROOT, "scripts", "check-layers"))
    checker = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(checker)
    order = checker.layer_order()
    return order, lambda path: checker.layer_of(path + "/", order)
