#pragma once
// What the tests of the admission builders share: the payroll companies tree of the tests in the
// scratch folder, with a job table whose codes the job lookup must tell apart, the worker tables
// of the S-2300 builder written row by row, and the holder's tables opened on it.
#include <map>
#include <string>
#include <vector>

#include "support/VfpTabelaTeste.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace folhatest {

using TLinhaTabela = std::map<std::string, std::string>;

inline const char* const kColunas001[] = {"CODIGO", "SITFUN",  "CATEGORIA", "CATEGTRAB", "NOME",   "CPL_NOME", "DIVERSO",
                                   "DTNASC", "DCIDADE", "DUF",       "DTADIM",    "FUNCAO", "SALARIO"};
inline const char* const kColunas002[] = {"CODIGO", "CPF", "PIS", "SEXO",  "ESTCIVIL", "GINST",  "PAISNASCTO", "PAISNAC", "MAE",
                                   "PAI",    "TIPOEND", "END", "NUMERO", "COMPL", "BAIRRO", "CEP",        "CIDADE",  "UF"};

// An active worker of fpfuc001 (category '11') with valid values, changed by Mudar.
inline TLinhaTabela Trabalhador(const std::string& codigo, TLinhaTabela Mudar = {}) {
  TLinhaTabela l = {{"CODIGO", codigo},    {"SITFUN", "A"},      {"CATEGORIA", "11"},  {"CATEGTRAB", "701"},   {"NOME", "fulano de tal"},
                    {"CPL_NOME", ""},      {"DIVERSO", "000000001000"}, {"DTNASC", "19800115"}, {"DCIDADE", "Campinas"},
                    {"DUF", "SP"},         {"DTADIM", "20230102"}, {"FUNCAO", "12"},      {"SALARIO", "2500.50"}};
  for (const auto& [c, v] : Mudar) l[c] = v;
  return l;
}

// The person row of a worker in fpfuc002, changed by Mudar.
inline TLinhaTabela Pessoa(const std::string& codigo, TLinhaTabela Mudar = {}) {
  TLinhaTabela l = {{"CODIGO", codigo}, {"CPF", "11144477735"}, {"PIS", "12345678901"}, {"SEXO", "M"},
                    {"ESTCIVIL", "S"},  {"GINST", "07"},        {"PAISNASCTO", "105"},  {"PAISNAC", "105"},
                    {"MAE", "MARIA"},   {"PAI", "JOSE"},        {"TIPOEND", "R"},       {"END", "RUA A"},
                    {"NUMERO", "10"},   {"COMPL", ""},          {"BAIRRO", "CENTRO"},   {"CEP", "01001000"},
                    {"CIDADE", "Campinas"}, {"UF", "SP"}};
  for (const auto& [c, v] : Mudar) l[c] = v;
  return l;
}


class AdmissaoTeste : public FolhaTeste {
protected:
  AdmissaoTeste() {
    empresas = dir.Path() + "/empresas/";
    testing_support::CriarArvoreEmpresas(empresas);
    // "112" comes before "12" and "120" contains it; "0013" is code 13 written with zeros; "14" has
    // no CBO; "O'1" has a quote.
    testing_support::VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("NOME", 'C', 30).Coluna("CBONO", 'C', 7);
    t.Linha({"112", "AUXILIAR ADMINISTRATIVO", "411010"});
    t.Linha({" 12", " ANALISTA", " 252105"});
    t.Linha({"120", "GERENTE", "142105"});
    t.Linha({"0013", "TECNICO", "313105"});
    t.Linha({"14", "SEM CBO", ""});
    t.Linha({"O'1", "COM APOSTROFO", "111111"});
    t.Linha({"12", "APAGADA", "000000"}, true);
    t.Gravar(empresas + "TAB/", "fptabfun.dbf");
    janela.SetTexto("edCamEMpresas", empresas);
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    folha.UsarBanco();
    EXPECT_TRUE(folha.ConectarBanco());
  }

  // Writes the company's fpfuc001 and fpfuc002 (columns named in Sem left out of fpfuc002).
  void Tabelas(const std::vector<TLinhaTabela>& t001, const std::vector<TLinhaTabela>& t002,
               const std::string& Sem = "") {
    testing_support::VfpTabelaTeste a;
    a.Coluna("CODIGO", 'C', 6).Coluna("SITFUN", 'C', 1).Coluna("CATEGORIA", 'C', 3).Coluna("CATEGTRAB", 'C', 3).Coluna("NOME", 'C', 40)
        .Coluna("CPL_NOME", 'C', 20).Coluna("DIVERSO", 'C', 12).Coluna("DTNASC", 'D').Coluna("DCIDADE", 'C', 30)
        .Coluna("DUF", 'C', 3).Coluna("DTADIM", 'D').Coluna("FUNCAO", 'C', 6).Coluna("SALARIO", 'N', 12, 2);
    for (const TLinhaTabela& l : t001) {
      std::vector<testing_support::VfpValor> v;
      for (const char* c : kColunas001) v.push_back(l.at(c));
      a.Linha(v, l.count("APAGADA") > 0);
    }
    a.Gravar(empresas + "0001/", "FPFUC001.DBF");
    testing_support::VfpTabelaTeste b;
    for (const char* c : kColunas002)
      if (c != Sem) b.Coluna(c, 'C', 30);
    for (const TLinhaTabela& l : t002) {
      std::vector<testing_support::VfpValor> v;
      for (const char* c : kColunas002)
        if (c != Sem) v.push_back(l.at(c));
      b.Linha(v);
    }
    b.Gravar(empresas + "0001/", "FPFUC002.DBF");
  }

  std::string empresas;
};

}  // namespace folhatest
