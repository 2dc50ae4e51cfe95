#!/usr/bin/env python3
"""Writes tests/esocial/PropriedadesPendentes.h from the INI properties' report.

The report is what test_esocial appends to the file named by ESOCIAL_PROPRIEDADES_RELATORIO (the
properties P1, P2, P4, P6 and P7; classes default, drop, code, other, schema, refusal,
lost and the P4 variations section-removed, optional-all, template-blank, template-empty,
no-first-key, unwritten-list): one violation a line, tab-separated: property, fixture, layout, section, key, pass, class, status, what
changed ("info" lines, not violations, list the keys that map to no element of their name and
the keys whose defaults could not be told apart). Without --relatorio the script runs the property tests of the given build folder (a
Release build: the sanitizers' build runs a subset) in --jobs shards and reads their report.

  scripts/propriedades-pendentes.py                       # runs build/release, writes the header
  scripts/propriedades-pendentes.py --build build/x -j 8
  scripts/propriedades-pendentes.py --relatorio /tmp/r.tsv   # from a report already written
  scripts/propriedades-pendentes.py --relatorio /tmp/r.tsv --manter  # also keep it (runs first)
"""
import argparse
import collections
import os
import tempfile

import listas_pendentes
from listas_pendentes import c_texto

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CABECALHO = os.path.join(RAIZ, "tests", "esocial", "PropriedadesPendentes.h")
LEIAUTES = ["2.04.01", "2.04.02", "2.05.00", "S-1.0"]
INICIO = "    // BEGIN-PENDENTES\n"
FIM = "    // END-PENDENTES\n"


def rodar(build, jobs, relatorio):
    listas_pendentes.rodar(build, [("test_esocial", "Fixtures/PropriedadeIni.*", jobs)],
                           "ESOCIAL_PROPRIEDADES_RELATORIO", relatorio)


def ler(relatorio):
    grupos = collections.defaultdict(set)
    with open(relatorio, encoding="utf-8") as f:
        for linha in f:
            c = linha.rstrip("\n").split("\t")
            if len(c) < 9:
                continue
            propriedade, fixture, leiaute, secao, chave, _passagem, classe, situacao = c[:8]
            if situacao not in ("pendente", "nova"):
                continue  # "info": the map of keys and the keys that could not be told
            grupos[(propriedade, fixture, secao, chave, classe)].add(leiaute)
    return grupos


def escrever(grupos):
    linhas = []
    for (propriedade, fixture, secao, chave, classe), leiautes in sorted(grupos.items()):
        l = " ".join(x for x in LEIAUTES if x in leiautes)
        linhas.append("    {%s, %s, %s, %s, %s, %s},\n" % tuple(map(c_texto, (propriedade, fixture, secao, chave, l, classe))))
    return listas_pendentes.escrever(CABECALHO, INICIO, FIM, linhas)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(RAIZ, "build", "release"))
    p.add_argument("-j", "--jobs", type=int, default=4)
    p.add_argument("--relatorio", help="the report to read (run the tests into it with --manter)")
    p.add_argument("--manter", action="store_true", help="run the tests into --relatorio and keep it")
    a = p.parse_args()
    if a.relatorio and not a.manter:
        relatorio = a.relatorio
    else:
        relatorio = a.relatorio or os.path.join(tempfile.mkdtemp(), "propriedades.tsv")
        rodar(a.build, a.jobs, relatorio)
    if not os.path.exists(relatorio):
        open(relatorio, "w").close()
    grupos = ler(relatorio)
    n = escrever(grupos)
    por = collections.Counter()
    with open(relatorio, encoding="utf-8") as f:
        for linha in f:
            c = linha.rstrip("\n").split("\t")
            if len(c) >= 9:
                por[(c[0], c[5], c[6] if c[7] != "info" else c[6] + " (info)")] += 1
    for (prop, passagem, classe), k in sorted(por.items()):
        print("%s %-13s %-8s %6d" % (prop, passagem, classe, k))
    print("%d linhas em %s (relatório: %s)" % (n, os.path.relpath(CABECALHO, RAIZ), relatorio))


if __name__ == "__main__":
    main()
