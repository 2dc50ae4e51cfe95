#!/usr/bin/env python3
"""Writes the pending list of the gate property (tests/esocial/PortasPendentes.h) from its report.

The report is what test_esocial (INI road) and test_payroll (payroll road) append to the file named
by ESOCIAL_PORTAS_RELATORIO: one finding a line, tab-separated: road, file, layout, gate section,
gate key, code, section, key, class, status ("nova", "pendente"; "info" lines tell the gates found),
what happened. Without --relatorio the script runs both roads' gate tests of the given build folder
(a Release build: the sanitizers' build runs a subset) in --jobs shards and reads their report.
Each row of the list is one road, file, gate, key given and class, with its layouts and codes.

  scripts/portas-pendentes.py                       # runs build/release, writes the header
  scripts/portas-pendentes.py --build build/x -j 8
  scripts/portas-pendentes.py --relatorio /tmp/p.tsv   # from a report already written
"""
import argparse
import collections
import os
import tempfile

import listas_pendentes
from listas_pendentes import c_texto

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CABECALHO = os.path.join(RAIZ, "tests", "esocial", "PortasPendentes.h")
LEIAUTES = ["2.04.01", "2.04.02", "2.05.00", "S-1.0"]
INICIO = "    // BEGIN-PORTAS\n"
FIM = "    // END-PORTAS\n"
PROGRAMAS = [("test_esocial", "Fixtures/PortaoIni.*"), ("test_payroll", "Leiautes/PortaoFolha.*")]


def rodar(build, jobs, relatorio):
    listas_pendentes.rodar(build, [(nome, filtro, jobs if nome == "test_esocial" else 1) for nome, filtro in PROGRAMAS],
                           "ESOCIAL_PORTAS_RELATORIO", relatorio)


def ler(relatorio):
    """One row per case and set of codes: the layouts whose codes are the same share a row, so that
    every code of a row occurs in every layout of it."""
    por_leiaute = collections.defaultdict(lambda: collections.defaultdict(set))
    with open(relatorio, encoding="utf-8") as f:
        for linha in f:
            c = linha.rstrip("\n").split("\t")
            if len(c) < 11:
                continue
            estrada, arquivo, leiaute, secao_portao, chave_portao, codigo, secao, chave, classe, situacao = c[:10]
            if situacao not in ("pendente", "nova"):
                continue
            por_leiaute[(estrada, arquivo, secao_portao, chave_portao, secao, chave, classe)][leiaute].add(codigo)
    grupos = {}
    for caso, leiautes in por_leiaute.items():
        juntos = collections.defaultdict(set)
        for leiaute, codigos in leiautes.items():
            juntos[frozenset(codigos)].add(leiaute)
        for codigos, ls in juntos.items():
            grupos[caso + (" ".join(sorted(codigos, key=ordem_codigo)),)] = (ls, set(codigos))
    return grupos


def ordem_codigo(c):
    return (0, int(c), c) if c.isdigit() else (1, 0, c)


def escrever(grupos):
    linhas = []
    for chave, (leiautes, codigos) in sorted(grupos.items()):
        l = " ".join(x for x in LEIAUTES if x in leiautes)
        cods = " ".join(sorted(codigos, key=ordem_codigo))
        campos = tuple(map(c_texto, chave[:-1] + (l, cods)))
        linhas.append("    {%s, %s, %s, %s, %s, %s, %s,\n     %s, %s},\n" % campos)
    return listas_pendentes.escrever(CABECALHO, INICIO, FIM, linhas)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(RAIZ, "build", "release"))
    p.add_argument("-j", "--jobs", type=int, default=4)
    p.add_argument("--relatorio", help="the report to read instead of running the tests")
    a = p.parse_args()
    relatorio = a.relatorio
    if not relatorio:
        relatorio = os.path.join(tempfile.mkdtemp(), "portas.tsv")
        rodar(a.build, a.jobs, relatorio)
    grupos = ler(relatorio)
    n = escrever(grupos)
    por = collections.Counter()
    portoes = set()
    with open(relatorio, encoding="utf-8") as f:
        for linha in f:
            c = linha.rstrip("\n").split("\t")
            if len(c) < 11:
                continue
            if c[9] == "info":
                portoes.add((c[0], c[1], c[3], c[4]))
            else:
                por[(c[0], c[8])] += 1
    for (estrada, classe), k in sorted(por.items()):
        print("%-6s %-10s %6d" % (estrada, classe, k))
    print("%d portões; %d linhas em %s (relatório: %s)" % (len(portoes), n, os.path.relpath(CABECALHO, RAIZ),
                                                           relatorio))


if __name__ == "__main__":
    main()
