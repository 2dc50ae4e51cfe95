#!/usr/bin/python3
"""Independent check of the FoxPro tables of the tests, with Debian's python3-dbf.

  vfp_dbf.py ler <table.dbf>      prints every live record: one "name=value" line per field
                                  (the text forms the program reads) and "--" after each record
  vfp_dbf.py gravar <table.dbf>   writes a Visual FoxPro table (code page 1252, a memo, a
                                  nullable field, a deleted row)
"""
import datetime
import decimal
import sys
import warnings

warnings.simplefilter("ignore")
import dbf  # noqa: E402


def texto(valor, tipo, decimais):
    if valor is None:
        return ""
    if tipo == "L":
        return "T" if valor else "F"
    if tipo == "D":
        return valor.strftime("%Y%m%d") if valor else ""
    if tipo == "T":
        return valor.strftime("%Y%m%d%H%M%S") if valor else ""
    if tipo in ("N", "F", "B", "Y"):
        if isinstance(valor, float) and tipo != "B":
            s = "%.*f" % (decimais, valor)
        else:
            s = format(decimal.Decimal(str(valor)), "f")
        if "." in s:
            s = s.rstrip("0").rstrip(".")
        if s in ("-0", ""):
            s = "0"
        return s.replace(".", ",")
    if tipo == "I":
        return str(valor)
    if isinstance(valor, bytes):
        valor = valor.decode("latin-1")
    return str(valor).rstrip()


def ler(caminho):
    t = dbf.Table(caminho)
    t.open(dbf.READ_ONLY)
    try:
        for r in t:
            if dbf.is_deleted(r):
                continue
            for nome in t.field_names:
                info = t.field_info(nome)
                tipo = chr(info.field_type) if isinstance(info.field_type, int) else str(info.field_type)
                print("%s=%s" % (nome.lower(), texto(r[nome], tipo[-1], info.decimal)))
            print("--")
    finally:
        t.close()


def gravar(caminho):
    t = dbf.Table(caminho, "nome C(20); valor N(10,2) null; obs M; nasc D; ativo L",
                  dbf_type="vfp", codepage="cp1252")
    t.open(dbf.READ_WRITE)
    t.append(("JOÃO", 12.5, "Observação longa", dbf.Date(2024, 1, 31), True))
    t.append(("APAGADO", 1, "x", None, None))
    t.append(("CONCEIÇÃO", None, "", None, False))
    dbf.delete(t[1])
    t.close()


if __name__ == "__main__":
    sys.stdout.reconfigure(encoding="utf-8")
    {"ler": ler, "gravar": gravar}[sys.argv[1]](sys.argv[2])
