#!/usr/bin/env python3
"""Checks that every source of the libraries, of the program and of the batched test programs
compiles on its own, without batches and without precompiled headers: batched (unity build), a
source may use a name that another source of its batch declares, and with precompiled headers one
that only the precompiled header includes, and still compile. scripts/test.sh proves the first for
the libraries and the program in its sanitizers' build, which compiles each of their sources alone
with precompiled headers (the test files stay batched there too); run this check after changing
what a source includes, or a test file's local names.

Usage: check-sources.py [BUILD_DIR] [JOBS]   (defaults: build/sources, the number of processors)

It configures BUILD_DIR with clang, without batches and without precompiled headers, writing the
compile commands only (nothing is built but Qt's generated sources of the program), and runs each
source's command with -fsyntax-only: no code is generated, which makes the check a few times
cheaper than compiling. It prints every source that fails with its errors, the count and the CPU
time, and fails when any source does.
"""
import json
import os
import resource
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

# The folders whose sources are checked: the libraries and the program, and the test programs, all
# compiled in batches (tests/CMakeLists.txt); the sanitizers' build compiles only the libraries' and
# the program's sources alone.
PASTAS = ("platform/", "framework/", "esocial/", "payroll/", "app/", "tests/support/", "tests/platform/",
          "tests/framework/", "tests/esocial/", "tests/payroll/", "tests/app/")


def main():
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    pasta = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(raiz, "build", "sources"))
    tarefas = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count() or 1
    ambiente = dict(os.environ, CC="clang", CXX="clang++")
    subprocess.run(["cmake", "-S", raiz, "-B", pasta, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug",
                    "-DESOCIAL_SANITIZE=OFF", "-DESOCIAL_BUILD_TESTS=ON", "-DESOCIAL_BUILD_BENCH=OFF",
                    "-DESOCIAL_UNITY_BUILD=OFF", "-DESOCIAL_PCH=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"],
                   env=ambiente, check=True, stdout=subprocess.DEVNULL)
    # The program's sources include what Qt's moc generates.
    subprocess.run(["cmake", "--build", pasta, "--target", "app_autogen"], check=True, stdout=subprocess.DEVNULL)

    fontes = []
    for entrada in json.load(open(os.path.join(pasta, "compile_commands.json"))):
        relativo = os.path.relpath(entrada["file"], raiz)
        if not relativo.startswith(PASTAS):
            continue
        argumentos = shlex.split(entrada["command"])
        i = argumentos.index("-o")
        del argumentos[i:i + 2]
        argumentos = [a for a in argumentos if a != "-c"]
        argumentos.insert(1, "-fsyntax-only")
        fontes.append((relativo, argumentos, entrada["directory"]))

    def conferir(fonte):
        relativo, argumentos, diretorio = fonte
        r = subprocess.run(argumentos, cwd=diretorio, capture_output=True, text=True)
        return relativo, r.returncode, r.stderr

    inicio = time.time()
    falhas = 0
    with ThreadPoolExecutor(tarefas) as executor:
        for relativo, codigo, erros in executor.map(conferir, fontes):
            if codigo != 0:
                falhas += 1
                print("== " + relativo + " não compila sozinho:\n" + erros, end="", flush=True)
    cpu = resource.getrusage(resource.RUSAGE_CHILDREN)
    print("check-sources: %d fontes, %d com erro; %.0f s (CPU %.0f s)" %
          (len(fontes), falhas, time.time() - inicio, cpu.ru_utime + cpu.ru_stime))
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
