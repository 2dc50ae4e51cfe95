"""What the two pending-list scripts share (propriedades-pendentes.py, portas-pendentes.py): running
test programs in shards into one report, and writing a header's list between its markers."""
import os
import subprocess
import sys


def rodar(build, programas, variavel, relatorio):
    """Runs each (program, gtest filter, shards) of the build folder, its shards side by side, with
    the report's file in the environment variable the tests append to; the report starts empty."""
    if os.path.exists(relatorio):
        os.remove(relatorio)
    processos = []
    for nome, filtro, n in programas:
        programa = os.path.join(build, "tests", nome)
        if not os.path.exists(programa):
            sys.exit("sem o programa de testes: " + programa)
        for i in range(n):
            env = dict(os.environ, GTEST_TOTAL_SHARDS=str(n), GTEST_SHARD_INDEX=str(i))
            env[variavel] = relatorio
            processos.append(subprocess.Popen([programa, "--gtest_filter=" + filtro, "--gtest_brief=1"], env=env,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    for p in processos:
        p.wait()
    if not os.path.exists(relatorio):
        open(relatorio, "w").close()


def c_texto(s):
    """A C++ string literal of s."""
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def escrever(cabecalho, inicio, fim, linhas):
    """Puts the lines between the header's marker lines inicio and fim; returns how many."""
    with open(cabecalho, encoding="utf-8") as f:
        texto = f.read()
    a = texto.index(inicio) + len(inicio)
    b = texto.index(fim)
    with open(cabecalho, "w", encoding="utf-8") as f:
        f.write(texto[:a] + "".join(linhas) + texto[b:])
    return len(linhas)
