// "Carregar Arquivo": the period road, the folder road, the file table and the event Id.
#include <gtest/gtest.h>
#include <unistd.h>

#include "esocial/pcesGerador.h"
#include "platform/Process.h"
#include "payroll/records/US1000.h"
#include "support/VfpTabelaTeste.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// Drives the load command through a fake window: the tests write export files, queue a folder as
// the picker's answer, click, and check boxes, buttons, the count in panel 5, messages, log and
// records. With a period box ticked the command checks the typed periods and imports no folder;
// otherwise it clears the selection, connects, asks for the folder and reads the files it knows.
// Both buttons start disabled, so an enabled one is the command's doing. The last two tests use
// TFolha directly, for the creation of the records and for the event Ids.
class Importacao : public FolhaTeste {
protected:
  Importacao() {
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edCamEMpresas", "/dados/empresas/");
    janela.Habilitados["btnGeradoCarregadorEnvio"] = false;
    janela.Habilitados["btnGerarEnviar"] = false;
  }
  // The default is a minimal file that the reader accepts. The body is appended after the event
  // section, so it must open its own section, as the default does with [infoCadastro].
  std::string S1000(const std::string& corpo = "[infoCadastro]\r\nnMrazao=ACME\r\n") {
    return "[evtInfoEmpregador]\r\nSequencial=1\r\n" + corpo;
  }
};

// Blanks and tabs count as empty in both fields. The refusal comes before the selection is cleared
// and before the picker, whose queued answer must remain unused.
TEST_F(Importacao, CompanyCodeAndFolderAreRequired) {
  for (auto [codigo, pasta] : {std::pair{"", "/x"}, std::pair{"  ", "/x"}, std::pair{"0001", " \t"}}) {
    FakeJanelaFolha j;
    TFolha f(j);
    j.SetTexto("edCodEmpresa", codigo);
    j.SetTexto("edCamEMpresas", pasta);
    j.RespostasPasta.push_back(dir.Path());
    f.btnCarregarArquivosClick();
    EXPECT_EQ(j.Mensagens, std::vector<std::string>{"INFORME O CODIGO DA EMPRESA EM ARQUIVOS"});
    EXPECT_EQ(j.LimpezasSelecao, 0);
    EXPECT_EQ(j.RespostasPasta.size(), 1u);  // no picker shown
  }
}

TEST_F(Importacao, FailedConnectionStopsTheCommand) {
  int chamadas = 0;
  // Replaces the connection step with one that refuses and counts its calls. The box and panel set
  // below stand for an earlier import: they must be cleared although the connection fails, and the
  // command adds no message of its own, since the real ConectarBanco already shows one.
  folha.ConectarBanco = [&] {
    ++chamadas;
    return false;
  };
  janela.RespostasPasta.push_back(dir.Path());
  janela.SetMarcado("cbS1000", true);
  janela.SetPainelStatus(5, "1 para envio");
  folha.btnCarregarArquivosClick();
  EXPECT_EQ(chamadas, 1);
  // Nothing of the earlier import stays selected, nor its count.
  EXPECT_EQ(janela.LimpezasSelecao, 1);
  EXPECT_EQ(janela.Paineis[5], "");
  EXPECT_TRUE(janela.Mensagens.empty());
  EXPECT_EQ(janela.RespostasPasta.size(), 1u);
}

TEST_F(Importacao, RealTablesOpenBeforeTheImportAndAFailureStopsIt) {
  testing_support::CriarArvoreEmpresas(dir.Path() + "/empresas/");
  // From here the command opens the tables of the tree created above, so the companies folder and
  // code in the window must really exist there.
  folha.UsarBanco();
  const std::string pasta = Arquivo("exp", "S1000.ini", S1000());

  janela.SetTexto("edCamEMpresas", dir.Path() + "/empresas/");
  janela.RespostasPasta.push_back(pasta);
  folha.btnCarregarArquivosClick();
  EXPECT_TRUE(janela.Marcado("cbS1000"));
  EXPECT_TRUE(folha.Banco.adConexao.Connected());
  EXPECT_TRUE(janela.Mensagens.empty());

  // Without its final separator the companies folder is joined to the company code all the same.
  janela.SetTexto("edCamEMpresas", dir.Path() + "/empresas");
  // Unticked by hand, so that the tick checked below can only come from the second import.
  janela.SetMarcado("cbS1000", false);
  janela.RespostasPasta.push_back(pasta);
  folha.btnCarregarArquivosClick();
  EXPECT_TRUE(janela.Mensagens.empty());
  EXPECT_TRUE(janela.Marcado("cbS1000"));
  EXPECT_EQ(folha.Banco.adConexao.Folder(), dir.Path() + "/empresas/0001/");

  // A company folder that does not open: named in the box, nothing ticked, no picker shown.
  janela.SetTexto("edCodEmpresa", "9999");
  janela.RespostasPasta.push_back(pasta);
  folha.btnCarregarArquivosClick();
  EXPECT_EQ(janela.Mensagens, std::vector<std::string>{"ERRO AO CONECTAR NO BANCO\nNão foi possível abrir a pasta '" +
                                                       dir.Path() + "/empresas/9999/': arquivo ou pasta inexistente"});
  EXPECT_FALSE(janela.Marcado("cbS1000"));
  // Empty, not "0 para envio": the command stops at the connection and never reaches the count.
  EXPECT_EQ(janela.Paineis[5], "");
  EXPECT_EQ(janela.RespostasPasta.size(), 1u);
}

// Periods are typed as month and year, so "1399" and "0024" fail on the month. With both 1210
// boxes ticked the recisao value wins ("0424" over "0324"). The cbS1299 period is checked but not
// stored, and "fechamentoVazio" shows that the ferias value is already stored when the empty
// closing period is refused.
TEST_F(Importacao, PeriodRoad) {
  struct Caso {
    const char* nome;
    bool ferias, recisao, fechamento;
    const char *mskFerias, *mskRecisao, *mskFechamento;
    bool aceito;
    const char* periodo;
  } casos[] = {
      {"ferias", true, false, false, "0324", "", "", true, "0324"},
      {"ambos", true, true, false, "0324", "0424", "", true, "0424"},
      {"vazio", true, false, false, "    ", "", "", false, "antes"},
      {"mes13", false, true, false, "", "1399", "", false, "antes"},
      {"mes00", false, true, false, "", "0024", "", false, "antes"},
      {"fechamentoNaoGuarda", false, false, true, "", "", "1224", true, "antes"},
      {"fechamentoVazio", true, false, true, "0324", "", "", false, "0324"},
  };
  for (const Caso& c : casos) {
    FakeJanelaFolha j;
    TFolha f(j);
    // A marker that no mask can produce, so an untouched period can be told from a stored one.
    f.periodo1210 = "antes";
    j.SetTexto("edCodEmpresa", "1");
    j.SetTexto("edCamEMpresas", "/e");
    j.Habilitados["btnGeradoCarregadorEnvio"] = false;
    j.SetMarcado("chGeraReg1210GFerias", c.ferias);
    j.SetMarcado("chGeraReg1210Recisao", c.recisao);
    j.SetMarcado("cbS1299", c.fechamento);
    j.SetTexto("msk1210Ferias", c.mskFerias);
    j.SetTexto("msk1210Recisao", c.mskRecisao);
    j.SetTexto("mskFechaPeriodico", c.mskFechamento);
    // An accepted period clears the log, a refused one leaves this line in place.
    j.Log = {"linha anterior"};
    f.btnCarregarArquivosClick();
    EXPECT_EQ(f.periodo1210, c.periodo) << c.nome;
    EXPECT_EQ(j.Habilitado("btnGeradoCarregadorEnvio"), c.aceito) << c.nome;
    EXPECT_EQ(j.Mensagens.size(), c.aceito ? 0u : 1u) << c.nome;
    if (!c.aceito) {
      EXPECT_EQ(j.Mensagens[0], "INFORME O PERIODO A SER GERADO");
    }
    EXPECT_EQ(j.Log.empty(), c.aceito) << c.nome;
    EXPECT_EQ(j.LimpezasSelecao, 0) << c.nome;  // no folder import
  }
}

TEST_F(Importacao, CancelledPickerOrNoKnownFileDisablesBoth) {
  const std::string pasta = Arquivo("vazia", "leiame.txt", "x");
  janela.SetTexto("edtLocalArquivosINI", pasta);
  // Enabled beforehand, so that the cancelled picker has to switch it off.
  janela.Habilitados["btnGerarEnviar"] = true;
  janela.RespostasPasta.push_back(std::nullopt);
  folha.btnCarregarArquivosClick();
  EXPECT_EQ(janela.TituloPasta, "Abrir arquivo");
  EXPECT_EQ(janela.PastaInicial, pasta);
  EXPECT_EQ(janela.LimpezasSelecao, 1);
  EXPECT_FALSE(janela.Habilitado("btnGerarEnviar"));
  EXPECT_FALSE(janela.Habilitado("btnGeradoCarregadorEnvio"));
  EXPECT_EQ(janela.Paineis[5], "0 para envio");

  // A start folder that does not exist is ignored and the picker keeps the earlier one. This
  // import does pick a folder, but it holds only leiame.txt, which no entry of the file table
  // knows, so the result equals that of a cancel.
  janela.SetTexto("edtLocalArquivosINI", dir.File("nao-existe"));
  Importar(pasta);
  EXPECT_EQ(janela.PastaInicial, pasta);  // the previous start folder stays
  EXPECT_FALSE(janela.Habilitado("btnGerarEnviar"));
  EXPECT_EQ(janela.Paineis[5], "0 para envio");
}

// The list holds every entry of the folder, subfolder included, sorted without regard to case; a
// byte-order sort would put "Sub" and "Zeta.txt" before "alfa.TXT". Only the recognised file
// counts, hence "1 para envio" for four entries.
TEST_F(Importacao, KnownFileInAnyCaseIsReadAndTicked) {
  const std::string pasta = Arquivo("exp", "s1000.ini", S1000());
  Arquivo("exp", "Zeta.txt", "z");
  Arquivo("exp", "alfa.TXT", "a");
  platform::ForceDirectories(pasta + "/Sub");
  janela.Log = {"antiga"};
  const std::vector<std::string> lista = Importar(pasta);
  EXPECT_EQ(lista, (std::vector<std::string>{"alfa.TXT", "s1000.ini", "Sub", "Zeta.txt"}));
  EXPECT_TRUE(janela.Marcado("cbS1000"));
  EXPECT_TRUE(janela.Habilitado("btnGerarEnviar"));
  EXPECT_TRUE(janela.Habilitado("btnGeradoCarregadorEnvio"));
  EXPECT_EQ(janela.Paineis[5], "1 para envio");
  EXPECT_TRUE(janela.Log.empty());
  EXPECT_EQ(folha.RegistroTS1000->nmRazao, "ACME");
  EXPECT_EQ(folha.PastaImportacao, pasta);
  // Keyed by the upper-case name, with the name as it stands on disk as the value, so the file can
  // be opened on a case-sensitive file system.
  EXPECT_EQ(folha.ArquivosListados.at("S1000.INI"), "s1000.ini");
}

// The second file has no NatJurid: if the record were reused, 2062 from the first company would
// still be there.
TEST_F(Importacao, EachImportStartsFromEmptyRecords) {
  Importar(Arquivo("um", "S1000.ini", S1000("[infoCadastro]\r\nnMrazao=PRIMEIRA\r\nNatJurid=2062\r\n")));
  EXPECT_EQ(folha.RegistroTS1000->natJurid, "2062");
  Importar(Arquivo("dois", "S1000.ini", S1000("[infoCadastro]\r\nnMrazao=SEGUNDA\r\n")));
  EXPECT_EQ(folha.RegistroTS1000->nmRazao, "SEGUNDA");
  EXPECT_EQ(folha.RegistroTS1000->natJurid, "");
}

// Takes the reader away from a known table entry. The file then yields one log line with its name,
// and as nothing else was read, the generate button stays off.
TEST_F(Importacao, FileWithoutReaderYetIsListedNotTicked) {
  for (TArquivoIniFolha& a : folha.ArquivosIni)
    if (a.Arquivo == "S2299.ini") a.Leitor = nullptr;
  const std::string pasta = Arquivo("exp", "S2299.ini", "[evtDeslig]\r\n");
  Importar(pasta);
  EXPECT_FALSE(janela.Marcado("cbS2299"));
  EXPECT_FALSE(janela.Habilitado("btnGerarEnviar"));
  ASSERT_EQ(janela.Log.size(), 1u);
  EXPECT_NE(janela.Log[0].find("S2299.ini"), std::string::npos);
}

// A failing file leaves nothing of the import: no record, no box, both buttons off.
TEST_F(Importacao, BadEntriesLeaveNothingLoaded) {
  struct Caso {
    const char* nome;
    std::function<std::string(const std::string& pasta)> preparar;  // returns what the error must name
  } casos[] = {
      {"pasta", [](const std::string& p) {
         // A folder bearing the name of a known file must be reported, not skipped.
         platform::ForceDirectories(p + "/S1000.ini");
         return p + "/S1000.ini";
       }},
      {"link", [](const std::string& p) {
         (void)::symlink((p + "/nada").c_str(), (p + "/S1000.ini").c_str());
         return p + "/S1000.ini";
       }},
      {"danificado", [](const std::string& p) {
         // The explicit length 26 (16 for the section line, 9 for the key and value, 1 for the
         // NUL) keeps the final zero byte; built from the literal alone, the string would end
         // before it and the file would be valid.
         testing_support::WriteFile(p + "/S1000.ini", std::string("[infoCadastro]\r\nnMrazao=A\0", 26));
         return p + "/S1000.ini";
       }},
      {"duplicado", [](const std::string& p) {
         // The two names differ only in case and so share one key in the file table. The import
         // refuses to choose and names both; the case needs a file system that tells them apart.
         testing_support::WriteFile(p + "/S1000.ini", "[infoCadastro]\r\nnMrazao=A");
         testing_support::WriteFile(p + "/s1000.ini", "[infoCadastro]\r\nnMrazao=B");
         return std::string("\"S1000.ini\" e \"s1000.ini\"");
       }},
  };
  for (const Caso& c : casos) {
    // A good import first, so that there is something to lose.
    Importar(Arquivo(std::string("bom-") + c.nome, "S1000.ini", S1000()));
    ASSERT_TRUE(janela.Marcado("cbS1000"));
    const std::string pasta = dir.File(c.nome);
    platform::ForceDirectories(pasta);
    const std::string nomeado = c.preparar(pasta);
    // These failures leave the import as an exception, not as a message box, so the text is taken
    // from what was thrown.
    const std::string erro = testing_support::MensagemDe<Exception>([&] { Importar(pasta); });
    EXPECT_NE(erro.find(nomeado), std::string::npos) << c.nome << ": " << erro;
    EXPECT_FALSE(janela.Marcado("cbS1000")) << c.nome;
    EXPECT_FALSE(janela.Habilitado("btnGerarEnviar")) << c.nome;
    EXPECT_FALSE(janela.Habilitado("btnGeradoCarregadorEnvio")) << c.nome;
    EXPECT_FALSE(folha.RegistroTS1000Lido) << c.nome;
    // The record object itself still exists after the failure, but with its fields emptied, so it
    // can be dereferenced here.
    EXPECT_EQ(folha.RegistroTS1000->nmRazao, "") << c.nome;
  }
}

TEST(CriarRegistrosEventos, SingleRecordsAndTheErrorFolderBesideTheProgram) {
  // The error folder is the directory part of this path: "/opt/folha/esocialgerador" gives
  // "/opt/folha/". The path is held outside TFolha, so it is reset as soon as the records are
  // created, before the checks.
  platform::SetProgramFilePath("/opt/folha/esocialgerador");
  FakeJanelaFolha janela;
  TFolha folha(janela);
  EXPECT_FALSE(folha.RegistroTS1000);
  folha.CriarRegistrosEventos();
  platform::SetProgramFilePath("");
  EXPECT_TRUE(folha.RegistroTS1000);
  EXPECT_EQ(folha.PastaErro, "/opt/folha/");
}

// The 36 characters are "ID", one digit for the employer type (1 or 2), 14 for the employer, 14
// for the date and time, and 5 for the sequence. A CNPJ loses its punctuation and keeps its first
// 8 digits, padded with zeros: 12345678000000; a CPF keeps all 11 plus three zeros. Sequence
// 123456 is cut to its last five digits, 23456, and sequence 0 takes the 42 given to the fixed
// clock.
TEST(GerarIdEvento, ThirtySixCharactersByTheComponentsIdentifier) {
  struct Caso {
    const char* nome;
    TEmpregador tipo;
    const char* empregador;
    int sequencial;
    const char* id;
  } casos[] = {
      {"cnpj", tePessoaJuridica, "12345678000190", 1, "ID1123456780000002024031510300500001"},
      {"cnpjPontuado", tePessoaJuridica, "12.345.678/0001-90", 2, "ID1123456780000002024031510300500002"},
      {"cpf", tePessoaFisica, "52998224725", 3, "ID2529982247250002024031510300500003"},
      {"seisDigitos", tePessoaJuridica, "12345678000190", 123456, "ID1123456780000002024031510300523456"},
      {"aleatorio", tePessoaJuridica, "12345678000190", 0, "ID1123456780000002024031510300500042"},
  };
  testing_support::ScopedFixedClock relogio(EncodeDateTime(2024, 3, 15, 10, 30, 5), -180, 42);
  for (const Caso& c : casos) {
    // The Ids already issued are remembered outside TFolha, so they are forgotten before each case
    // to keep the cases independent of their order.
    EsquecerIdentificadoresGerados();
    FakeJanelaFolha janela;
    janela.Componente().Configuracoes()->Geral()->TipoEmpregador = c.tipo;
    TFolha folha(janela);
    const std::string id = folha.GerarIdEvento(c.empregador, c.sequencial, Now());
    EXPECT_EQ(id, c.id) << c.nome;
    EXPECT_EQ(id.size(), 36u) << c.nome;
  }
  // One counter per import: the readers' Ids of one folder never collide.
  EsquecerIdentificadoresGerados();
  FakeJanelaFolha janela;
  janela.SetTexto("edtIdEmpregador", "12345678000190");
  TFolha folha(janela);
  // The two initialisers run from left to right, so a is surely the first Id.
  const std::string a = folha.ProximoIdEvento(), b = folha.ProximoIdEvento();
  // Position 31 is where the sequence begins: 2 + 1 + 14 + 14 characters come before it.
  EXPECT_EQ(a.substr(31), "00001");
  EXPECT_EQ(b.substr(31), "00002");
  // The counter holds the next number to hand out: it starts at 1 and stands at 3 after two Ids.
  EXPECT_EQ(folha.ContadorId, 3);
  // Leaves no issued Ids behind for tests that run later in the same process.
  EsquecerIdentificadoresGerados();
}

}  // namespace
