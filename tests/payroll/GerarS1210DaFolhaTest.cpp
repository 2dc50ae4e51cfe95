// The S-1210 vacation and termination runs from the payroll tables: the events they save (read
// back from the signed files), the frame they share (employer number, period, save folder,
// environment, page, selection reset), their failures, and the signed files checked by xmlsec1 and
// the official schemas.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <regex>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesGerador.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "platform/FileUtils.h"
#include "platform/Process.h"
#include "support/ProcessoFilho.h"
#include "support/VfpTabelaTeste.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;
using testing_support::VfpTabelaTeste;
namespace fs = std::filesystem;

const char* const kSemEmpregador = "Sem Numero de Empregador cadastrado, favor digitar para poder enviar";

int Contar(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// The columns of the vacation table (dat4 as the payroll's date column, or as text to hold
// what is no date), of the monthly movement tables and of the reference periods.
VfpTabelaTeste TabelaFerias(char tipoDat4 = 'D') {
  VfpTabelaTeste t;
  t.Coluna("CODIGO", 'C', 6).Coluna("DAT4", tipoDat4, tipoDat4 == 'D' ? 0 : 8).Coluna("DIASM", 'N', 3)
      .Coluna("DIASP", 'N', 3).Coluna("VRFERI", 'N', 12, 2).Coluna("UMTERC", 'N', 12, 2).Coluna("FILER11", 'C', 30);
  return t;
}
VfpTabelaTeste TabelaMovimento() {
  VfpTabelaTeste t;
  t.Coluna("CODIGO", 'C', 6).Coluna("EVENTO", 'C', 5).Coluna("VAL", 'N', 12, 2);
  return t;
}
VfpTabelaTeste TabelaPeriodos() {
  VfpTabelaTeste t;
  t.Coluna("MESREF", 'C', 7).Coluna("PERIODO", 'C', 10);
  return t;
}

// The payroll tables of one company for January 2024 (period 0124).
void GravarTabelas(const std::string& raiz) {
  const std::string empresa = raiz + "0001/";
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("SITFUN", 'C', 1).Coluna("CATEGTRAB", 'C', 3).Coluna("DTDEMI", 'D');
    t.Linha({"000001", "A", "101", ""}).Linha({"000002", "A", "101", ""}).Linha({"000003", "A", "ABC", ""});
    t.Linha({"000010", "D", "101", "20240131"}).Linha({"000011", "D", "103", "20240115"});
    t.Linha({"000012", "D", "101", ""});
    t.Gravar(empresa, "FPFUC001.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("CPF", 'C', 11);
    t.Linha({"000001", "52998224725"}).Linha({"000002", "11144477735"}).Linha({"000003", "12345678909"});
    t.Linha({"000010", "52998224725"}).Linha({"000011", "11144477735"});
    t.Gravar(empresa, "FPFUC002.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 6).Coluna("NOME", 'C', 20);
    t.Linha({"000001", "FILHO UM"}).Linha({"000002", "OUTRO"}, true).Linha({"000001", "FILHA"});
    t.Linha({"000001", "FILHO DOIS"});
    t.Gravar(empresa, "fpfucsfm.dbf");
  }
  {
    // Characters 15 to 24 of filer11 hold the "502" amount.
    VfpTabelaTeste t = TabelaFerias();
    t.Linha({"000002", "20240120", "15", "0", "1500.00", "500.00", "ABCDEFGHIJKLMN   300.00 XYZ"});
    t.Linha({"000001", "20240115", "20", "10", "3000.00", "1000.00", "00000000000000 1234.56  XYZ"});
    t.Linha({"000002", "20231215", "30", "0", "1.00", "1.00", "00000000000000    1.00  "});
    t.Linha({"000001", "20240125", "5", "0", "500.10", "166.70", "00000000000000    0.00  "});
    t.Linha({"000001", "20240215", "30", "0", "1.00", "1.00", "00000000000000    1.00  "});
    t.Gravar(empresa, "FPFUCFER.DBF");
  }
  {
    VfpTabelaTeste t = TabelaMovimento();
    t.Linha({"000001", "506", "10.00"}).Linha({"000001", "001", "3000.00"}).Linha({"000002", "5060", "99.00"});
    t.Linha({"000001", " 506 ", "20.00"}).Linha({"000001", "5060", "99.00"});
    t.Gravar(empresa, "ca0124.dbf");
  }
  {
    // B's row before A's: the run takes the employees in code order.
    VfpTabelaTeste t = TabelaMovimento();
    t.Linha({"000011", "001", "500.00"}).Linha({"000010", "001", "1000.00"}).Linha({"000010", "003", "150.00"});
    t.Gravar(empresa, "RE0124.dbf");
  }
  {
    VfpTabelaTeste t = TabelaPeriodos();
    t.Linha({"12/2023", "202312"}).Linha({"01/2024", "202401"});
    t.Gravar(empresa, "FPERIODO.DBF");
  }
  {
    VfpTabelaTeste t;
    t.Coluna("CODIGO", 'C', 5).Coluna("PD", 'C', 1);
    t.Linha({"001", "P"}).Linha({"003", "D"});
    t.Gravar(raiz + "TAB/", "evento.dbf");
  }
  platform::ForceDirectories(raiz + "TAB/ESOCIAL");
}

class RodadasS1210 : public FolhaTeste {
protected:
  RodadasS1210() {
    EsquecerIdentificadoresGerados();  // the runs number from 1: no Id of an earlier test in the way
    raiz_ = dir.File("empresas") + "/";
    GravarTabelas(raiz_);
    ConfigurarComponente(ve02_05_00, tePessoaJuridica);
    janela.SetTexto("edtIdEmpregador", "11222333000181");
    janela.SetIndice("cbTEmpregador", 0);
    janela.SetIndice("rgTipoAmb", 1);
    janela.SetTexto("edCamEMpresas", raiz_);
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("msk1210Recisao", "0124");
    folha.periodo1210 = "0124";
    EXPECT_TRUE(folha.Banco.ConectarBanco(janela));
  }

  TConfiguracoeseSocial& Conf() { return *janela.Componente().Configuracoes(); }
  // A file of an earlier run (its folders made).
  static void Antigo(const std::string& arquivo) {
    platform::ForceDirectories(platform::ExtractFilePath(arquivo));
    testing_support::WriteFile(arquivo, "x");
  }
  std::string Docs() const { return dir.File("docs") + "/"; }

  // The saved event files, in the order of their sequence numbers (the last five digits of the Id).
  std::vector<std::string> Salvos() const {
    std::vector<std::pair<std::string, std::string>> r;
    if (!fs::exists(Docs())) return {};
    for (const auto& e : fs::recursive_directory_iterator(Docs())) {
      if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
      const std::string xml = testing_support::ReadFile(e.path().string());
      std::smatch m;
      const std::string seq = std::regex_search(xml, m, std::regex("Id=\"ID\\d{27}(\\d{5})\"")) ? m[1].str() : "";
      r.push_back({seq, xml});
    }
    std::sort(r.begin(), r.end());
    std::vector<std::string> x;
    for (auto& [seq, xml] : r) x.push_back(xml);
    return x;
  }

  std::vector<std::string> ArquivosErro(const std::string& tag) const {
    std::vector<std::string> r;
    const std::string pasta = dir.File("ArquivosEnviados");
    if (fs::exists(pasta))
      for (const auto& e : fs::directory_iterator(pasta))
        if (e.path().filename().string().rfind(tag + "_", 0) == 0) r.push_back(e.path().string());
    return r;
  }

  std::string raiz_;
  testing_support::ScopedFixedClock relogio_{EncodeDateTime(2024, 3, 5, 14, 30, 15)};
};

// ---- Vacation run ------------------------------------------------------------------------------

TEST_F(RodadasS1210, FeriasUmEventoPorLinhaDoMes) {
  ASSERT_TRUE(folha.GerarS1210Ferias()) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  EXPECT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  const std::vector<std::string> xml = Salvos();
  ASSERT_EQ(xml.size(), 3u);
  // Sequence numbers 1, 2, 3 in code order; December and February rows take no number.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Contem(xml[i], "0000" + std::to_string(i + 1) + "\"")) << xml[i].substr(0, 200);
    EXPECT_TRUE(Contem(xml[i], "<indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur>"));
    EXPECT_TRUE(Contem(xml[i], "<verProc>1.0</verProc>"));
    EXPECT_TRUE(Contem(xml[i], "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideEmpregador>"))
        << xml[i];
    EXPECT_TRUE(Contem(xml[i], "<tpPgto>7</tpPgto><indResBr>S</indResBr><detPgtoFer><codCateg>101</codCateg>"));
    EXPECT_FALSE(Contem(xml[i], "<nrRecibo>"));
  }
  // Employee 000001, 15 January: three dependants, 20 + 10 days, 3000.00 + 1000.00, filer11's
  // " 1234.56  ", and one "506" for "506" and one for " 506 " (never "5060").
  EXPECT_TRUE(Contem(xml[0], "<cpfBenef>52998224725</cpfBenef><deps><vrDedDep>568.77</vrDedDep></deps>")) << xml[0];
  EXPECT_TRUE(Contem(xml[0], "<dtPgto>2024-01-15</dtPgto>"));
  EXPECT_TRUE(Contem(xml[0], "<matricula>000001</matricula><dtIniGoz>2024-01-15</dtIniGoz><qtDias>30</qtDias>"
                             "<vrLiq>4000.00</vrLiq>"))
      << xml[0];
  std::string rubricas;
  const std::regex rubrica("<detRubrFer><codRubr>(\\d+)</codRubr><ideTabRubr>(\\d+)</ideTabRubr>.*?"
                           "<vrRubr>([0-9.]+)</vrRubr>.*?</detRubrFer>");
  for (auto it = std::sregex_iterator(xml[0].begin(), xml[0].end(), rubrica); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].str(), (*it)[2].str());
    rubricas += (*it)[1].str() + "=" + (*it)[3].str() + " ";
  }
  EXPECT_EQ(rubricas, "131=3000.00 146=1000.00 502=1234.56 506=10.00 506=20.00 ");
  // The same employee's second vacation of the month: its own event, the sum exact.
  EXPECT_TRUE(Contem(xml[1], "<dtPgto>2024-01-25</dtPgto>"));
  EXPECT_TRUE(Contem(xml[1], "<qtDias>5</qtDias><vrLiq>666.80</vrLiq>")) << xml[1];
  // Employee 000002: no dependants, no "506".
  EXPECT_TRUE(Contem(xml[2], "<cpfBenef>11144477735</cpfBenef><deps><vrDedDep>0.00</vrDedDep></deps>")) << xml[2];
  EXPECT_EQ(Contar(xml[2], "<codRubr>506</codRubr>"), 0);
  EXPECT_TRUE(Contem(xml[2], "<codRubr>502</codRubr><ideTabRubr>502</ideTabRubr>"));
  EXPECT_TRUE(Contem(xml[2], "<vrRubr>300.00</vrRubr>"));
}

// A row that cannot be read drops that employee's event only, reported with row, field and value.
TEST_F(RodadasS1210, FeriasLinhaIlegivelDescartaSoOEventoDoFuncionario) {
  VfpTabelaTeste t = TabelaFerias('C');
  t.Linha({"000001", "20240115", "20", "10", "3000.00", "1000.00", "00000000000000 1234.56  XYZ"});
  t.Linha({"000001", "202401xx", "20", "10", "3000.00", "1000.00", "00000000000000 1234.56  XYZ"});
  t.Linha({"000001", "20240132", "20", "10", "3000.00", "1000.00", "00000000000000 1234.56  XYZ"});
  t.Linha({"000002", "20240120", "15", "0", "1500.00", "500.00", "00000000000000"});
  t.Linha({"000003", "20240120", "15", "0", "1500.00", "500.00", "00000000000000   300.00 "});
  t.Linha({"000009", "20240120", "15", "0", "1500.00", "500.00", "00000000000000   300.00 "});
  t.Gravar(raiz_ + "0001/", "FPFUCFER.DBF");

  ASSERT_TRUE(folha.GerarS1210Ferias());
  const std::vector<std::string> xml = Salvos();
  ASSERT_EQ(xml.size(), 1u);
  EXPECT_TRUE(Contem(xml[0], "<dtPgto>2024-01-15</dtPgto>"));
  const std::vector<std::string> esperadas = {
      "Erro Arquivo S1210.ini: GerarS1210Ferias, FPFUCFER linha 2 (codigo '000001'): campo dat4, valor \"202401xx\"",
      "Erro Arquivo S1210.ini: GerarS1210Ferias, FPFUCFER linha 3 (codigo '000001'): campo dat4, valor \"20240132\"",
      "Erro Arquivo S1210.ini: GerarS1210Ferias, FPFUCFER linha 4 (codigo '000002'): campo filer11 (posições 15 a "
      "24), valor \"\"",
      "Erro Arquivo S1210.ini: GerarS1210Ferias, FPFUCFER linha 5 (codigo '000003'): campo categtrab, valor \"ABC\"",
      "Erro Arquivo S1210.ini: GerarS1210Ferias, FPFUCFER linha 6 (codigo '000009'): funcionário não encontrado em "
      "fpfuc001",
  };
  ASSERT_EQ(janela.Mensagens.size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(janela.Mensagens[i].rfind(esperadas[i], 0), 0u) << janela.Mensagens[i];
  }
  const std::vector<std::string> erros = ArquivosErro("Gerar S1210");
  ASSERT_EQ(erros.size(), 1u);  // one second: the messages follow one another in one file
  EXPECT_EQ(Contar(testing_support::ReadFile(erros[0]), "GerarS1210Ferias, FPFUCFER linha"), 5);
  EXPECT_TRUE(ArquivosErro("Erro Envio").empty());
}

// ---- Termination run -----------------------------------------------------------------------------

class RecisaoS1210 : public RodadasS1210 {
protected:
  RecisaoS1210() { Conf().Geral()->VersaoDF = veS01_00_00; }
};

TEST_F(RecisaoS1210, UmEventoPorFuncionarioComOLiquidoDoMes) {
  // The Log as the window's memoLog: S-1.0 is given nothing it has no place for, so nothing is told.
  janela.Componente().OnGerarLog = [this](const std::string& l, bool&) { janela.AdicionarLog(l); };
  ASSERT_TRUE(folha.GerarS1210Recisao()) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  EXPECT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  for (const std::string& l : janela.Log) EXPECT_EQ(l.find("não cabe"), std::string::npos) << l;
  const std::vector<std::string> xml = Salvos();
  ASSERT_EQ(xml.size(), 2u);
  // A: 1000.00 earned, 150.00 deducted; paid the day after 31 January.
  EXPECT_TRUE(Contem(xml[0], "00001\"")) << xml[0].substr(0, 200);
  EXPECT_TRUE(Contem(xml[0], "<perApur>2024-01</perApur>"));
  EXPECT_TRUE(Contem(xml[0], "<cpfBenef>52998224725</cpfBenef>"));
  EXPECT_TRUE(Contem(xml[0], "<infoPgto><dtPgto>2024-02-01</dtPgto><tpPgto>2</tpPgto><perRef>2024-01</perRef>"
                             "<ideDmDev>202401</ideDmDev><vrLiq>850.00</vrLiq></infoPgto>"))
      << xml[0];
  EXPECT_FALSE(Contem(xml[0], "<deps>"));
  // B: 500.00, summed from zero.
  EXPECT_TRUE(Contem(xml[1], "00002\""));
  EXPECT_TRUE(Contem(xml[1], "<dtPgto>2024-01-16</dtPgto><tpPgto>2</tpPgto><perRef>2024-01</perRef>"
                             "<ideDmDev>202401</ideDmDev><vrLiq>500.00</vrLiq>"))
      << xml[1];
}

TEST_F(RecisaoS1210, EventoDesconhecidoDescontaSemPeriodoFicaVazioEFalhasPorFuncionario) {
  // 000010: 1000.10 earned, 0.20 and 150.30 of codes missing from evento (deductions) = 849.60;
  // 000011 has no termination date, 000012 no person row: dropped and reported; no FPERIODO row.
  VfpTabelaTeste t = TabelaMovimento();
  t.Linha({"000010", "001", "1000.10"}).Linha({"000010", "777", "0.20"}).Linha({"000010", "777", "150.30"});
  t.Linha({"000012", "001", "10.00"}).Linha({"000099", "001", "10.00"});
  t.Gravar(raiz_ + "0001/", "RE0124.dbf");
  VfpTabelaTeste p = TabelaPeriodos();
  p.Linha({"12/2023", "202312"});
  p.Gravar(raiz_ + "0001/", "FPERIODO.DBF");
  Conf().Geral()->VersaoDF = ve02_05_00;  // the schema is not reached: the run's events fail before

  folha.GerarS1210Recisao();
  ASSERT_EQ(janela.Mensagens.size(), 3u);
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1210.ini: GerarS1210Recisao, RE0124 codigo '000012': campo dtdemi, "
                                      "valor \"\"",
                                      0),
            0u)
      << janela.Mensagens[0];
  EXPECT_EQ(janela.Mensagens[1],
            "Erro Arquivo S1210.ini: GerarS1210Recisao, RE0124 codigo '000099': funcionário não encontrado em fpfuc001");
  // The one event left is refused by the 2.05.00 schema (a vacation detail without rubric).
  EXPECT_EQ(janela.Mensagens[2].rfind("Erro Ao Validar o Envio: ", 0), 0u);
  EXPECT_TRUE(Contem(janela.Mensagens[2], "detRubrFer")) << janela.Mensagens[2];
  EXPECT_EQ(Contar(testing_support::ReadFile(ArquivosErro("Gerar S1210").at(0)), "GerarS1210Recisao"), 2);
  EXPECT_EQ(std::count(janela.Log.begin(), janela.Log.end(),
                       "Aviso: o evento '777' de RE0124 não está na tabela evento e foi descontado do líquido"),
            1);

  // In S-1.0 the same run writes 000010's payment: 849.60 exactly, an empty ideDmDev refused.
  Conf().Geral()->VersaoDF = veS01_00_00;
  janela.Mensagens.clear();
  folha.GerarS1210Recisao();
  ASSERT_EQ(janela.Mensagens.size(), 3u);
  EXPECT_TRUE(Contem(janela.Mensagens[2], "ideDmDev")) << janela.Mensagens[2];
  p = TabelaPeriodos();
  p.Linha({"01/2024", "202401"});
  p.Gravar(raiz_ + "0001/", "FPERIODO.DBF");
  janela.Mensagens.clear();
  ASSERT_TRUE(folha.GerarS1210Recisao());
  const std::vector<std::string> xml = Salvos();
  ASSERT_EQ(xml.size(), 1u);
  EXPECT_TRUE(Contem(xml[0], "<ideDmDev>202401</ideDmDev><vrLiq>849.60</vrLiq>")) << xml[0];
}

// ---- Money ----------------------------------------------------------------------------------------

TEST(SomaMonetaria, SomaExataAoCentavo) {
  folhaconstrutor::TSomaMonetaria a;
  a.Somar(1000.10);
  a.Somar(0.20);
  a.Subtrair(150.30);
  EXPECT_EQ(a.Valor(), 850.00);
  folhaconstrutor::TSomaMonetaria d;
  d.Somar(189.59, 3);
  EXPECT_EQ(d.Valor(), 568.77);
  folhaconstrutor::TSomaMonetaria c;
  for (int i = 0; i < 10; ++i) c.Somar(0.1);
  EXPECT_EQ(c.Valor(), 1.0);
  folhaconstrutor::TSomaMonetaria z;
  z.Somar(0.1);
  z.Somar(0.2);
  EXPECT_EQ(z.Valor(), 0.3);
  EXPECT_THROW(z.Somar(1e300), EConvertError);
  EXPECT_THROW(z.Somar(std::nan("")), EConvertError);
}

// ---- The frame both runs share --------------------------------------------------------------------

using Rodada = bool (TFolha::*)();

struct CasoRodada {
  const char* nome;
  Rodada rodada;
};

// An event file an earlier run saved for the employer of the runs (legal entity 11222333000181: kind
// 1 and its root padded to 14 digits, as the Id carries them).
const std::string kAntigoDoEmpregador = "111222333000000" "20240101080000" "00001-S-1210-0.xml";

class QuadroS1210 : public RodadasS1210, public ::testing::WithParamInterface<CasoRodada> {
protected:
  bool Rodar() { return (folha.*GetParam().rodada)(); }
  void PrepararSucesso() {
    if (GetParam().rodada == &TFolha::GerarS1210Recisao) Conf().Geral()->VersaoDF = veS01_00_00;
  }
};

TEST_P(QuadroS1210, SemNumeroDeEmpregador) {
  janela.SetTexto("edtIdEmpregador", "");
  Antigo(Docs() + "antigo.xml");
  EXPECT_FALSE(Rodar());
  EXPECT_EQ(janela.Mensagens, std::vector<std::string>{kSemEmpregador});
  EXPECT_EQ(janela.Foco, "edtIdEmpregador");
  EXPECT_EQ(janela.LimpezasSelecao, 1);
  EXPECT_TRUE(platform::FileExists(Docs() + "antigo.xml"));
  EXPECT_TRUE(janela.Log.empty());
}

TEST_P(QuadroS1210, GravaAssinaEMostraAResposta) {
  PrepararSucesso();
  // The employer's event file of an earlier run goes; the user's files, event files without the
  // employer's digits and sub-folders stay.
  Antigo(Docs() + "sub/antigo.xml");
  Antigo(Docs() + kAntigoDoEmpregador);
  Antigo(Docs() + "1234-S-1210-0.xml");
  Antigo(Docs() + "leiame.txt");
  janela.AdicionarCompactado("/exp/S1200.ini");
  janela.SetMarcado("chkClear", true);
  janela.SetIndice("rgTipoAmb", 0);
  janela.SetMarcado("chGeraReg1210GFerias", true);
  ASSERT_TRUE(Rodar()) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  EXPECT_TRUE(janela.Mensagens.empty());
  EXPECT_TRUE(platform::FileExists(Docs() + "sub/antigo.xml"));
  EXPECT_TRUE(platform::FileExists(Docs() + "leiame.txt"));
  EXPECT_TRUE(platform::FileExists(Docs() + "1234-S-1210-0.xml"));
  EXPECT_FALSE(platform::FileExists(Docs() + kAntigoDoEmpregador));
  EXPECT_NE(std::find(janela.Log.begin(), janela.Log.end(),
                      "Limpeza da pasta \"" + Docs() + "\": 1 arquivo de evento anterior removido"),
            janela.Log.end());
  // What the send step takes: exactly the files saved, in the folder shown.
  std::vector<std::string> doEmpregador;
  for (const std::string& nome : platform::ListFiles(janela.Texto("edtPath50Evento"), "*"))
    if (nome.rfind("111222333000000", 0) == 0) doEmpregador.push_back(janela.Texto("edtPath50Evento") + nome);
  std::vector<std::string> gravados = folha.ArquivosGravados;
  std::sort(gravados.begin(), gravados.end());
  std::sort(doEmpregador.begin(), doEmpregador.end());
  EXPECT_FALSE(gravados.empty());
  EXPECT_EQ(gravados, doEmpregador);
  EXPECT_TRUE(janela.Compactados.empty());
  EXPECT_EQ(Conf().WebServices()->Ambiente, taProducao);
  EXPECT_EQ(janela.LimpezasDocs, 1);
  // Docs is emptied after the save, never of the files just saved.
  for (const std::string& g : gravados)
    EXPECT_EQ(std::count(janela.ManterNaLimpezaDocs.begin(), janela.ManterNaLimpezaDocs.end(), g), 1) << g;
  EXPECT_EQ(janela.Indice("pgWebservice"), 2);
  EXPECT_EQ(janela.Texto("edtPath50Evento").rfind(Docs(), 0), 0u) << janela.Texto("edtPath50Evento");
  EXPECT_TRUE(platform::DirectoryExists(janela.Texto("edtPath50Evento")));
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
  EXPECT_EQ(janela.LimpezasSelecao, 1);
  EXPECT_FALSE(janela.Marcado("chGeraReg1210GFerias"));

  // Homologation from index 1; no Docs purge unticked.
  janela.SetIndice("rgTipoAmb", 1);
  janela.SetMarcado("chkClear", false);
  ASSERT_TRUE(Rodar());
  EXPECT_EQ(Conf().WebServices()->Ambiente, taHomologacao);
  EXPECT_EQ(janela.LimpezasDocs, 1);
}

TEST_P(QuadroS1210, SemEventoNadaSeGravaNemSeApaga) {
  // A month without rows: no event built, so nothing saved or cleaned, Docs included.
  TabelaMovimento().Gravar(raiz_ + "0001/", "RE0324.dbf");
  folha.periodo1210 = "0324";
  janela.SetTexto("msk1210Recisao", "0324");
  Antigo(Docs() + kAntigoDoEmpregador);
  janela.SetMarcado("chkClear", true);
  folha.ArquivosGravados = {"de uma rodada anterior"};
  EXPECT_TRUE(Rodar()) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  EXPECT_TRUE(janela.Mensagens.empty());
  EXPECT_TRUE(folha.ArquivosGravados.empty());
  EXPECT_TRUE(platform::FileExists(Docs() + kAntigoDoEmpregador));
  EXPECT_EQ(janela.LimpezasDocs, 0);
  EXPECT_EQ(janela.LimpezasSelecao, 1);
}

TEST_P(QuadroS1210, PeriodoInvalidoParaAntesDeQualquerConsulta) {
  Antigo(Docs() + "antigo.xml");
  folha.Banco.adConexao.Close();  // a query would fail with the database's own message
  for (const char* periodo : {"1 24", "124", "", "1324", "0024", "ab24", "01245"}) {
    SCOPED_TRACE(periodo);
    folha.periodo1210 = periodo;
    janela.SetTexto("msk1210Recisao", periodo);
    janela.Mensagens.clear();
    janela.Log.clear();
    EXPECT_FALSE(Rodar());
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    EXPECT_EQ(janela.Mensagens[0].rfind("Erro Ao Validar o Envio: Período inválido em S1210 - ", 0), 0u)
        << janela.Mensagens[0];
    EXPECT_TRUE(Contem(janela.Mensagens[0], std::string("\"") + periodo + "\""));
    EXPECT_EQ(janela.Log, std::vector<std::string>{"Erro: " + janela.Mensagens[0].substr(25)});
  }
  EXPECT_TRUE(platform::FileExists(Docs() + "antigo.xml"));
  EXPECT_EQ(ArquivosErro("Erro Envio").size(), 1u);
}

TEST_P(QuadroS1210, PastaDeArquivosPerigosaNaoELimpa) {
  PrepararSucesso();  // the purge comes after the events were built and signed
  const std::string programa = dir.File("instalacao/bin");
  platform::ForceDirectories(programa);
  testing_support::WriteFile(programa + "/esocial.ini", "x");
  const std::string antes = platform::ProgramFilePath();
  platform::SetProgramFilePath(programa + "/esocialgerador");
  const char* homeAntes = std::getenv("HOME");
  const std::string home = homeAntes ? homeAntes : "";
  setenv("HOME", dir.File("instalacao").c_str(), 1);
  for (const std::string& pasta : {std::string("/"), dir.File("instalacao"), dir.File("instalacao/bin/"),
                                   dir.File("instalacao/../instalacao/bin/.")}) {
    SCOPED_TRACE(pasta);
    Conf().Arquivos()->SetPathSalvar(pasta);
    janela.Mensagens.clear();
    EXPECT_FALSE(Rodar());
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    EXPECT_EQ(janela.Mensagens[0].rfind("Erro Ao Validar o Envio: A pasta de arquivos ", 0), 0u)
        << janela.Mensagens[0];
    EXPECT_TRUE(Contem(janela.Mensagens[0], "não pode ser limpa"));
  }
  platform::SetProgramFilePath(antes);
  if (homeAntes)
    setenv("HOME", home.c_str(), 1);
  else
    unsetenv("HOME");
  EXPECT_TRUE(platform::FileExists(programa + "/esocial.ini"));
  // A folder beside the program is purged as usual.
  Conf().Arquivos()->SetPathSalvar(dir.File("instalacao/docs"));
  Antigo(dir.File("instalacao/docs/antigo.xml"));
  Antigo(dir.File("instalacao/docs/" + kAntigoDoEmpregador));
  platform::SetProgramFilePath(programa + "/esocialgerador");
  janela.Mensagens.clear();
  EXPECT_TRUE(Rodar()) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  platform::SetProgramFilePath(antes);
  EXPECT_TRUE(platform::FileExists(dir.File("instalacao/docs/antigo.xml")));
  EXPECT_FALSE(platform::FileExists(dir.File("instalacao/docs/" + kAntigoDoEmpregador)));
}

// The save folder's parent lets other users rename in it (mode 0777), and a shared folder (mode
// 1777) holds older event files of the employer, root's and another user's. Between the save and
// the purge, another user (a child process under uid 65534) puts a link to the shared folder in the
// save folder's place and plants there files of the run's names: the purge is not done and the Log
// says why, naming the folder; nothing is removed anywhere, and the run's files stay saved.
TEST_P(QuadroS1210, PastaQueOutroUsuarioPodeDesviarNaoEPurgada) {
  if (::geteuid() != 0) GTEST_SKIP() << "the save folder's parent given to other users and a child of another user need root";
  PrepararSucesso();
  const std::string raiz = fs::canonical(dir.Path()).string();
  const std::string pai = raiz + "/pai", salvos = pai + "/salvos", compartilhada = raiz + "/compartilhada";
  platform::ForceDirectories(salvos);
  platform::ForceDirectories(compartilhada);
  ::chmod(pai.c_str(), 0777);
  ::chmod(compartilhada.c_str(), 01777);
  Antigo(salvos + "/" + kAntigoDoEmpregador);
  const std::string deOutro = compartilhada + "/111222333000000" "20231201080000" "00001-S-1210-0.xml";
  Antigo(compartilhada + "/" + kAntigoDoEmpregador);
  Antigo(deOutro);
  ASSERT_EQ(::chown(deOutro.c_str(), 65533, 65533), 0);
  Conf().Arquivos()->SetPathSalvar(salvos);
  janela.SetMarcado("chkClear", true);
  const testing_support::PassagemParaOutros passagem(raiz);
  std::string filho = "a rodada não pediu a limpeza de Docs";
  std::vector<std::string> plantados;
  janela.AoLimparDocs = [&](const std::vector<std::string>& manter) {
    for (const std::string& m : manter)
      if (platform::ExtractFileName(m) != kAntigoDoEmpregador) plantados.push_back(compartilhada + "/" + platform::ExtractFileName(m));
    filho = testing_support::InChild([&]() -> std::string {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) return std::string("skip: sem outro usuário: ") + std::strerror(errno);
      if (::rename(salvos.c_str(), (salvos + ".antiga").c_str()) != 0 || ::symlink(compartilhada.c_str(), salvos.c_str()) != 0)
        return std::string("troca: ") + std::strerror(errno);
      for (const std::string& p : plantados) testing_support::WriteFile(p, "plantado");
      return "";
    });
  };
  const bool rodou = Rodar();
  janela.AoLimparDocs = {};
  EXPECT_CHILD_OK(filho);
  EXPECT_TRUE(rodou) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  const std::string pastaNoLog = "\"" + salvos + "/\"";
  EXPECT_NE(std::find(janela.Log.begin(), janela.Log.end(),
                      "Erro na limpeza da pasta " + pastaNoLog + " (os eventos desta rodada foram gravados): A pasta de "
                      "arquivos " + pastaNoLog + " não pode ser limpa: o caminho passa pela pasta \"" + pai +
                      "\" (modo 0777), em que outros usuários podem renomear e criar entradas (gravável por outros, "
                      "sem o bit sticky) e levar o caminho a outra pasta"),
            janela.Log.end())
      << ::testing::PrintToString(janela.Log);
  // Nothing removed: the shared folder's files, root's and the other user's, the planted ones, and
  // the older file of the real save folder, beside the run's own files.
  EXPECT_FALSE(plantados.empty());
  for (const std::string& p : plantados) EXPECT_EQ(testing_support::ReadFile(p), "plantado") << p;
  EXPECT_TRUE(platform::FileExists(compartilhada + "/" + kAntigoDoEmpregador));
  EXPECT_TRUE(platform::FileExists(deOutro));
  EXPECT_TRUE(platform::FileExists(salvos + ".antiga/" + kAntigoDoEmpregador));
  EXPECT_EQ(folha.ArquivosGravados.size(), plantados.size());
  for (const std::string& g : folha.ArquivosGravados)
    EXPECT_TRUE(platform::FileExists(salvos + ".antiga/" + platform::ExtractFileName(g))) << g;
}

TEST_P(QuadroS1210, ConsultaDaRodadaQueFalhaNaoGravaNada) {
  // The run's own table, then a table each employee's event needs: the run ends, nothing saved.
  const bool ferias = GetParam().rodada == &TFolha::GerarS1210Ferias;
  const std::vector<std::string> tabelas = ferias ? std::vector<std::string>{"FPFUCFER.DBF", "ca0124.dbf"}
                                                  : std::vector<std::string>{"RE0124.dbf", "evento.dbf"};
  PrepararSucesso();
  janela.SetMarcado("chkClear", true);  // a run that fails keeps Docs
  for (const std::string& tabela : tabelas) {
    SCOPED_TRACE(tabela);
    const std::string arquivo = raiz_ + (tabela == "evento.dbf" ? "TAB/" : "0001/") + tabela;
    fs::rename(arquivo, arquivo + ".fora");
    janela.Mensagens.clear();
    janela.Log.clear();
    EXPECT_FALSE(Rodar());
    fs::rename(arquivo + ".fora", arquivo);
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    EXPECT_EQ(janela.Mensagens[0].rfind("Erro Ao Validar o Envio: ", 0), 0u) << janela.Mensagens[0];
    const std::string nome = tabela.substr(0, tabela.find('.'));
    EXPECT_TRUE(Contem(janela.Mensagens[0], nome)) << janela.Mensagens[0];
    EXPECT_EQ(janela.Log, std::vector<std::string>{"Erro: " + janela.Mensagens[0].substr(25)});
    EXPECT_TRUE(Salvos().empty());
    EXPECT_TRUE(folha.ArquivosGravados.empty());
    EXPECT_EQ(janela.LimpezasDocs, 0);
    EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
  }
  EXPECT_EQ(ArquivosErro("Erro Envio").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rodadas, QuadroS1210,
                         ::testing::Values(CasoRodada{"Ferias", &TFolha::GerarS1210Ferias},
                                           CasoRodada{"Recisao", &TFolha::GerarS1210Recisao}),
                         [](const ::testing::TestParamInfo<CasoRodada>& i) { return std::string(i.param.nome); });

// ---- End to end: the saved files, signed and checked ---------------------------------------------

struct CasoS1210FimAFim {
  const char* nome;
  Rodada rodada;
  TVersaoeSocial versao;
  // The schema's refusal of what the run fills ("" when the layout accepts the run's events).
  const char* recusa;
};

class FimAFimS1210 : public RodadasS1210, public ::testing::WithParamInterface<CasoS1210FimAFim> {};

TEST_P(FimAFimS1210, ArquivosSalvosAssinadosEValidos) {
  const CasoS1210FimAFim c = GetParam();
  Conf().Geral()->VersaoDF = c.versao;
  const bool gravou = (folha.*c.rodada)();
  if (*c.recusa) {
    // The program's own validation refuses the run: nothing is saved.
    EXPECT_FALSE(gravou);
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    EXPECT_TRUE(Contem(janela.Mensagens[0], c.recusa)) << janela.Mensagens[0];
    EXPECT_TRUE(Salvos().empty());
    return;
  }
  ASSERT_TRUE(gravou) << (janela.Mensagens.empty() ? "" : janela.Mensagens[0]);
  const std::vector<std::string> xml = Salvos();
  ASSERT_FALSE(xml.empty());
  for (const std::string& x : xml) ConferirAssinadoEValido(x, c.versao, "evtPgtos.xsd");
}

INSTANTIATE_TEST_SUITE_P(
    Leiautes, FimAFimS1210,
    ::testing::Values(CasoS1210FimAFim{"Ferias_v02_05_00", &TFolha::GerarS1210Ferias, ve02_05_00, ""},
                      // S-1.0 has no vacation detail and wants the payroll demonstrative.
                      CasoS1210FimAFim{"Ferias_S_01_00_00", &TFolha::GerarS1210Ferias, veS01_00_00, "ideDmDev"},
                      // 2.05.00 wants at least one rubric in a vacation detail.
                      CasoS1210FimAFim{"Recisao_v02_05_00", &TFolha::GerarS1210Recisao, ve02_05_00, "detRubrFer"},
                      CasoS1210FimAFim{"Recisao_S_01_00_00", &TFolha::GerarS1210Recisao, veS01_00_00, ""}),
    [](const ::testing::TestParamInfo<CasoS1210FimAFim>& i) { return std::string(i.param.nome); });

}  // namespace
