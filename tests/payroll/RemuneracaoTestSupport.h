#pragma once
// What the tests of the remuneration and payment builders share: the payroll companies tree with
// the employees, categories and company rows these builders look up, the tables connected, and
// the payroll's files written in a scratch folder and read by the program's own readers.
#include <gtest/gtest.h>

#include <vector>
#include <string>

#include "payroll/Folha.h"
#include "platform/VfpTabelas.h"
#include "support/VfpTabelaTeste.h"
#include "esocial/pcesConversaoeSocial.h"
#include "tests/payroll/EventoGeradoTestSupport.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace folhatest {

// CPFs of the employees of company 0001 (FPFUC002 -> FPFUC001):
inline constexpr const char* kCpfComum = "52998224725";         // 000001, active, category 101
inline constexpr const char* kCpfIntermitente = "11144477735";  // 000002, active, category 111
inline constexpr const char* kCpfInativo = "39053344705";       // code "111", dismissed, category 101
inline constexpr const char* kCpfSemCadastro = "86288366757";   // not in FPFUC002

class FolhaComBanco : public FolhaTeste {
protected:
  FolhaComBanco() {
    raiz = dir.File("empresas") + "/";
    testing_support::CriarArvoreEmpresas(raiz);
    {
      testing_support::VfpTabelaTeste t;
      t.Coluna("CODIGO", 'C', 6).Coluna("SITFUN", 'C', 1).Coluna("CATEGTRAB", 'C', 3);
      t.Linha({"000001", "A", "101"}).Linha({"000002", "A", "111"}).Linha({"111", "D", "101"});
      t.Gravar(raiz + "0001/", "FPFUC001.DBF");
    }
    {
      testing_support::VfpTabelaTeste t;
      t.Coluna("CODIGO", 'C', 6).Coluna("CPF", 'C', 11);
      t.Linha({"000001", kCpfComum}).Linha({"000002", kCpfIntermitente}).Linha({"111", kCpfInativo});
      t.Gravar(raiz + "0001/", "FPFUC002.DBF");
    }
    {
      // Company 0002 is a rural producer with a CAEPF.
      testing_support::VfpTabelaTeste t;
      t.Coluna("CODIGO", 'C', 4).Coluna("RAZAO", 'C', 30).Coluna("CGCANT", 'C', 14);
      t.Linha({"0001", "EMPRESA UM LTDA", ""}).Linha({"0002", "PRODUTOR RURAL", "123456789012"});
      t.Gravar(raiz + "TAB/", "FPTABEMP.DBF");
    }
    platform::ClearVfpTableCache();
    janela.SetTexto("edCamEMpresas", raiz);
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edtIdEmpregador", "12345678000190");
    folha.UsarBanco();
    EXPECT_TRUE(folha.ConectarBanco());
    folha.PastaImportacao = "/exp";
  }

  // The window set for a closing in homologation: the layout, a legal-entity employer, the period
  // 03/2024 and the closing's responsible person in the company's row (name, CPF, phone, e-mail).
  void PrepararFechamento(TVersaoeSocial Versao) {
    ConfigurarComponente(Versao, tePessoaJuridica);
    janela.Componente().Configuracoes()->WebServices()->Ambiente = taHomologacao;
    janela.SetIndice("cbTEmpregador", tePessoaJuridica);
    janela.SetTexto("mskFechaPeriodico", "0324");
    testing_support::GravarResponsavelEmpresa(raiz + "0001/", "rh@padaria.com.br", "José Antônio", "529.982.247-25",
                                              "(11) 3333-4444");
  }

  // The lines, joined by CR LF, as <nome> in the folder "exp" of the scratch; the folder.
  std::string Escrever(const std::string& nome, const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    return Arquivo("exp", nome, texto);
  }
  // The lines through the program's reader of "S1200.ini" or "S1210.ini"; the number of records.
  int Ler(const std::string& nome, const std::vector<std::string>& linhas) {
    const std::string caminho = Escrever(nome, linhas) + "/" + nome;
    return nome == "S1200.ini" ? folha.LerIniS1200(caminho) : folha.LerIniS1210(caminho);
  }
  // The message boxes shown so far, one per line (for failure messages).
  std::string Mensagens() const {
    std::string r;
    for (const std::string& m : janela.Mensagens) r += m + "\n";
    return r;
  }
  // What one file's record built: with Recusa, the builder's refusal after "Erro Arquivo <Arquivo>: " is
  // the only message and no event was built; else the one event is signed, valid against the layout's
  // official schema and holds Enviado at Caminho.
  void ConferirEnviadoOuRecusado(IColecaoEventos& Lista, const std::string& Arquivo, const char* Recusa,
                                 TVersaoeSocial Versao, const char* Caminho, const std::string& Enviado) {
    if (Recusa) {
      EXPECT_EQ(janela.Mensagens, std::vector<std::string>{"Erro Arquivo " + Arquivo + ": " + Recusa});
      EXPECT_EQ(Lista.Count(), 0);
      return;
    }
    EXPECT_TRUE(janela.Mensagens.empty()) << Mensagens();
    ASSERT_EQ(Lista.Count(), 1);
    const std::string xml = Lista.Evento(0)->XML();
    ConferirAssinadoEValido(xml, Versao, SchemaToStr(Lista.Schema()) + ".xsd");
    EXPECT_EQ(Valor(xml, Lista.Tag(), Caminho), Enviado) << Caminho;
  }

  std::string raiz;
};

}  // namespace folhatest
