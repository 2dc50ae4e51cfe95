// The dispatcher, the progress display and what the builders from records share.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1000.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1000.h"
#include "platform/FileUtils.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;
using namespace folhaconstrutor;

// Returns the live collection inside the window's component, so a test sees just what the builders
// leave there and what the dispatcher clears.
TS1000Collection& ListaS1000(FakeJanelaFolha& j) { return *j.Componente().Eventos()->Iniciais()->S1000(); }

class Despacho : public FolhaTeste {
protected:
  // Every row's builder records its name.
  void Gravadores() {
    // The rows are taken by reference because the builders are replaced in folha's own table. Each
    // lambda keeps a copy of the row's name and the fixture's this pointer, so it must not run
    // after the fixture is gone.
    for (TConstrutorFolha& l : folha.Construtores)
      l.Construtor = [this, nome = l.Nome](TFolha&) { executados.push_back(nome); };
  }
  // Names in the order the builders ran; a row whose box is not ticked leaves no entry.
  std::vector<std::string> executados;
};

// Pins the zero-based row positions. Other tests replace rows 1, 2 and 12 by index, so a row
// inserted above them would make those tests replace the wrong builder.
TEST_F(Despacho, TheTableHasFortyOneRowsInBuildingOrder) {
  const std::vector<TConstrutorFolha> t = ConstrutoresPadrao();
  // Fatal on purpose: the checks below index up to row 36, which a shorter table would not have.
  ASSERT_EQ(t.size(), 41u);
  EXPECT_EQ(t.front().Caixa, "cbS1000");
  EXPECT_EQ(t[21].Nome, "GerarS1299");
  EXPECT_EQ(t[33].Caixa, "cbs2260");
  EXPECT_EQ(t[36].Nome, "GerarS2300DaFolha");
  EXPECT_EQ(t.back().Caixa, "cbS3000");
  EXPECT_EQ(ArquivosIniPadrao().size(), 21u);
}

TEST_F(Despacho, NoBoxTickedOnlyClearsTheEvents) {
  Gravadores();
  // An event is put in beforehand, so the count of 0 shows that the dispatcher clears the events
  // even when no builder runs.
  ListaS1000(janela).New();
  folha.GerarEventosSelecionados();
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
  EXPECT_TRUE(executados.empty());
}

TEST_F(Despacho, TickedBoxesRunInTheTablesOrder) {
  Gravadores();
  // The boxes are ticked in the reverse of the table's order, so the expected list can only come
  // from walking the table.
  for (const char* caixa : {"cbS3000", "cbs2260", "cbS1200", "cbS1000"}) janela.SetMarcado(caixa, true);
  folha.GerarEventosSelecionados();
  EXPECT_EQ(executados, (std::vector<std::string>{"GerarS1000", "GerarS1200", "GerarS2260", "GerarS3000"}));
}

TEST_F(Despacho, ABuilderWithoutTrapEndsTheDispatcher) {
  Gravadores();
  // Set after Gravadores, which would otherwise overwrite it. The lambda throws without a
  // TConstrucao around it, so nothing traps the exception on its way through the dispatcher.
  folha.Construtores[12].Construtor = [](TFolha&) { throw Exception("amostra falhou"); };  // GerarS1202
  for (const char* caixa : {"cbS1000", "cbS1202", "cbS1207"}) janela.SetMarcado(caixa, true);
  EXPECT_EQ(testing_support::MensagemDe<Exception>([&] { folha.GerarEventosSelecionados(); }), "amostra falhou");
  // GerarS1207 was ticked too, but its row comes after the one that threw and is never reached.
  EXPECT_EQ(executados, std::vector<std::string>{"GerarS1000"});
}

TEST_F(Despacho, ProgressOfFiveRecords) {
  // The third argument is the last index, not the number of records: five records run from 0 to 4,
  // and the text shows both numbers as they are passed.
  for (int i = 0; i <= 4; ++i) folha.MostrarProgresso("S1005.ini", i, 4, 600);
  std::vector<std::string> textos;
  for (const auto& [painel, texto] : janela.HistoricoPaineis) {
    // This 4 is the panel's number; it only happens to equal the last index.
    EXPECT_EQ(painel, 4);
    textos.push_back(texto);
  }
  EXPECT_EQ(textos, (std::vector<std::string>{"S1005.ini: 0 - de - 4", "S1005.ini: 1 - de - 4", "S1005.ini: 2 - de - 4",
                                              "S1005.ini: 3 - de - 4", "S1005.ini: 4 - de - 4"}));
  // Each record pauses 50, and the last one adds the final pause given as fourth argument, hence
  // six entries for five records.
  EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 50, 50, 50, 50, 600}));
  EXPECT_EQ(janela.ProgressoMax, 4);
  // After the last record the bar goes back to 0 while its maximum stays.
  EXPECT_EQ(janela.ProgressoPos, 0);

  janela.Pausas.clear();
  // A single record is first and last at once. A final pause of 0 does not mean none: 1000 takes
  // its place.
  folha.MostrarProgresso("S1010.ini", 0, 0, 0);
  EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 1000}));
  // A last index of -1 is what an empty list would give, and it is refused.
  EXPECT_THROW(folha.MostrarProgresso("S1010.ini", 0, -1, 0), EArgumentOutOfRange);
}

TEST(ConstrutorHead, EmployerKindVersionAndMode) {
  // Only index 2 gives a CPF. The indices 0 to 6 are the whole valid range, and the neighbours -1
  // and 7 must throw.
  const struct {
    int indice;
    tpTpInsc tpInsc;
  } tipos[] = {{0, tiCNPJ}, {1, tiCNPJ}, {2, tiCPF}, {3, tiCNPJ}, {4, tiCNPJ}, {5, tiCNPJ}, {6, tiCNPJ}};
  for (const auto& t : tipos) {
    EXPECT_EQ(TpInscDoEmpregador(t.indice), t.tpInsc) << t.indice;
    EXPECT_EQ(ProcEmiDoEmpregador(t.indice), peAplicEmpregador) << t.indice;
  }
  EXPECT_THROW(TpInscDoEmpregador(-1), EConvertError);
  EXPECT_THROW(TpInscDoEmpregador(7), EConvertError);

  // Blanks are removed inside the text as well as around it, so " 2. 1 " becomes "2.1"; a text
  // with nothing left falls back to "1.0".
  const std::pair<const char*, const char*> versoes[] = {{"", "1.0"}, {"   ", "1.0"}, {" 2. 1 ", "2.1"}, {"\t", "1.0"}, {"2.1\t", "2.1"}};
  for (const auto& [texto, versao] : versoes) EXPECT_EQ(VerProc(texto), versao) << "\"" << texto << "\"";

  // Letter case does not matter, but the word must match in full and without accents. Anything
  // else, such as "A" or "alteração", becomes an inclusion without an error.
  const std::pair<const char*, TModoLancamento> modos[] = {{"alteracao", mlAlteracao}, {"ALTERACAO", mlAlteracao},
                                                           {"Exclusao", mlExclusao},   {"Inclusao", mlInclusao},
                                                           {"A", mlInclusao},          {"alteração", mlInclusao}};
  for (const auto& [texto, modo] : modos) EXPECT_EQ(ModoLancamento(texto), modo) << texto;
}

TEST(ConstrutorConversoes, IntegerOrdinalDecimalDate) {
  const std::pair<const char*, int64_t> inteiros[] = {
      {"12", 12}, {" 12 ", 12}, {"\t3", 3}, {"12\t", 12}, {"-5", -5}, {"+7", 7}, {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN}};
  for (const auto& [texto, valor] : inteiros) EXPECT_EQ(Inteiro("Campo", texto), valor) << texto;
  // Blanks around a number are those the writer drops (up to U+0020): the no-break space is none.
  for (const char* ruim : {"", " ", "\t", "1x", "1.5", "$10", "0x10", "9223372036854775808", "-", "1 2", "3\xC2\xA0"})
    EXPECT_THROW(Inteiro("Campo", ruim), EConvertError) << ruim;
  // One more than the largest 32-bit value: Inteiro would still accept it, Inteiro32 must not cut
  // it down.
  EXPECT_THROW(Inteiro32("Campo", "2147483648"), EConvertError);

  // The last argument is the number of values, not the highest one: with 4, the text "3" passes
  // and "4" is refused.
  EXPECT_EQ(Ordinal("Campo", "3", 4), 3);
  for (const char* ruim : {"4", "-1", "7", "a"}) EXPECT_THROW(Ordinal("Campo", ruim, 4), EConvertError) << ruim;

  // Point and comma both serve as decimal separator, whatever the locale of the machine.
  const std::pair<const char*, double> decimais[] = {{"12.5", 12.5}, {"12,5", 12.5}, {"-0.25", -0.25}, {"7", 7}};
  for (const auto& [texto, valor] : decimais) EXPECT_DOUBLE_EQ(Decimal("Campo", texto), valor) << texto;
  // Only one separator may appear, so "1.234,5" with a thousands point is an error rather than
  // 1234.5.
  for (const char* ruim : {"12,3,4", "1.234,5", "", "abc"}) EXPECT_THROW(Decimal("Campo", ruim), EConvertError) << ruim;

  // Day, month, year with slashes. The day must exist in that year: 29 February passes for 2024
  // and fails for 2023.
  EXPECT_EQ(Data("Campo", "29/02/2024"), EncodeDate(2024, 2, 29));
  for (const char* ruim : {"30/02/2024", "2024-02-01", "", "29/02/2023"})
    EXPECT_THROW(Data("Campo", ruim), EConvertError) << ruim;

  EXPECT_EQ(Codigo("Campo", "S", StrToSimNao), tpSim);
  EXPECT_THROW(Codigo("Campo", "X", StrToSimNao), EConvertError);
  EXPECT_EQ(testing_support::MensagemDe<EConvertError>([] { Inteiro("Sequencial", "1x"); }),
            "campo Sequencial, valor \"1x\": não é um número inteiro");
}

// A builder from records that fails on its third record of five.
class CaminhoErro : public FolhaTeste {
protected:
  // Five records numbered "1" to "5", except that index 2 holds "1x", which Inteiro32 refuses.
  CaminhoErro() {
    for (int i = 0; i < 5; ++i) {
      registros.push_back(NovoRegistroFolha<TS1000>());
      registros.back()->Sequencial = i == 2 ? "1x" : std::to_string(i + 1);
    }
    folha.PastaImportacao = "/importados";
  }
  // Executar traps what the lambda throws and reports it under the names given to TConstrucao. The
  // records and events are of the S1000 types; "S1005" serves only as a label here.
  void ConstruirS1005() {
    TConstrucao c(folha, "S1005.ini", "S1005");
    c.Executar([&](TConstrucao& c) {
      ConstruirRegistros(c, ListaS1000(janela), registros, [](TS1000CollectionItem& item, const TS1000& r) {
        item.evtInfoEmpregador()->Sequencial = Inteiro32("Sequencial", r.Sequencial);
      });
    });
  }
  std::vector<std::string> ArquivosErro() { return TFolha::ListarArquivosPasta(dir.File("ArquivosEnviados")); }

  TVetorRegistros<TS1000> registros;
  // Freezes the time so that the stamp in the error file's name is known: 15/03/2024 10:30:05
  // becomes 15032024_103005.
  testing_support::ScopedFixedClock relogio{EncodeDateTime(2024, 3, 15, 10, 30, 5)};
};

TEST_F(CaminhoErro, FailureOnRecordThreeLeavesTwoEventsOneFileOneBoxAndTheNextBuilderRuns) {
  bool seguinte = false;
  // Rows 1 and 2 belong to cbS1005 and cbS1010, so the failing builder runs first and the flag
  // shows that the dispatcher went on.
  folha.Construtores[1].Construtor = [&](TFolha&) { ConstruirS1005(); };
  folha.Construtores[2].Construtor = [&](TFolha&) { seguinte = true; };
  janela.SetMarcado("cbS1005", true);
  janela.SetMarcado("cbS1010", true);
  folha.GerarEventosSelecionados();

  // The first two events stay; the one begun for the third record does not.
  EXPECT_EQ(ListaS1000(janela).Count(), 2);
  EXPECT_TRUE(seguinte);
  // The ini file is handed over for compression even though its builder failed.
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/importados/S1005.ini"});
  const std::string mensagem = "GerarS1005, registro 3: campo Sequencial, valor \"1x\": não é um número inteiro";
  EXPECT_EQ(janela.Mensagens, std::vector<std::string>{"Erro Arquivo S1005.ini: " + mensagem});
  ASSERT_EQ(ArquivosErro(), std::vector<std::string>{"Gerar S1005_15032024_103005.txt"});
  // The file holds the bare message and a CRLF; the "Erro Arquivo" prefix belongs to the message
  // box alone.
  EXPECT_EQ(testing_support::ReadFile(dir.File("ArquivosEnviados/Gerar S1005_15032024_103005.txt")), mensagem + "\r\n");
  EXPECT_EQ(janela.Pausas.size(), 3u);  // records 1 to 3 shown, no final pause
}

TEST_F(CaminhoErro, AnErrorWithoutTextIsStillReported) {
  TConstrucao c(folha, "S1005.ini", "S1005");
  c.Executar([](TConstrucao& c) {
    // Registro counts from 0 and the message from 1, so this reads "registro 1".
    c.Registro = 0;
    throw std::runtime_error("");
  });
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  EXPECT_EQ(janela.Mensagens[0], "Erro Arquivo S1005.ini: GerarS1005, registro 1: erro sem texto (std::exception)");
  EXPECT_EQ(ArquivosErro().size(), 1u);
}

TEST_F(CaminhoErro, AnUnwritableErrorFileIsReportedBesideTheMessage) {
  // A plain file takes the folder's name, so no error file can be created beneath it.
  testing_support::WriteFile(dir.File("ArquivosEnviados"), "um arquivo no lugar da pasta");
  ConstruirS1005();
  ASSERT_EQ(janela.Mensagens.size(), 1u);
  // rfind with position 0 tests for a prefix. Both failures must share one message, the original
  // cause first.
  EXPECT_EQ(janela.Mensagens[0].rfind("Erro Arquivo S1005.ini: GerarS1005, registro 3: campo Sequencial", 0), 0u);
  EXPECT_NE(janela.Mensagens[0].find("o arquivo de erro não pôde ser gravado"), std::string::npos) << janela.Mensagens[0];
}

}  // namespace
