// The readers of "S2190.ini", "S2250.ini" and "S2260.ini", the records without reader (S-2205,
// S-2300), and the import of a folder holding every worker-event file.
#include <gtest/gtest.h>
#include <unistd.h>

#include "payroll/records/US2190.h"
#include "payroll/records/US2200.h"
#include "payroll/records/US2205.h"
#include "payroll/records/US2206.h"
#include "payroll/records/US2230.h"
#include "payroll/records/US2250.h"
#include "payroll/records/US2299.h"
#include "payroll/records/US2300.h"
#include "tests/payroll/NaoPeriodicosTestSupport.h"

namespace {

using folhatest::Fixture;
using folhatest::LeitorTeste;

using LeituraS2190 = LeitorTeste;

// Each read is checked twice over: first the returned record count, then one table row per
// property. Stopping at the count matters, since a short read would make the later lookups
// meaningless.
TEST_F(LeituraS2190, EveryPropertyHoldsItsKeysValueAfterItsTreatment) {
  ASSERT_EQ(folha.LerIniS2190(Fixture("S2190.ini")), 2);
  using T = TS2190;
  // A row holds a record index, a pointer to a string member of the record and the expected text,
  // so one loop can check different properties. To cover another property, add a row. Values are
  // compared as text: the impossible date 31/02/1990 is expected unchanged, so the reader must not
  // check it against the calendar.
  const struct {
    size_t registro;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {0, &T::sequencial, "51"},    {0, &T::TpAmb, "2"},
      {0, &T::ProcEmi, "1"},        {0, &T::VerProc, "Folha 3.2"},
      {0, &T::TpInsc, "1"},         {0, &T::NrInsc, "12345678/0001-90"},
      {0, &T::CpfTrab, "52998224725"}, {0, &T::DtNascto, "01/02/1980"},
      {0, &T::DtAdm, "03/04/2021"}, {0, &T::id, ""},
      {1, &T::sequencial, "52"},    {1, &T::ProcEmi, "0"},
      {1, &T::CpfTrab, "11144477735"}, {1, &T::DtNascto, "31/02/1990"},
      {1, &T::NrInsc, ""},
  };
  // The bounds-checked at() throws for a row that names a record beyond those read, so the test
  // fails instead of reading past the vector. The expected text is streamed to tell which row
  // failed.
  for (const auto& c : casos) EXPECT_EQ((*folha.VetorTS2190.at(c.registro)).*c.propriedade, c.esperado) << c.esperado;
  // Calling front() here is sound because gtest evaluates the streamed message only when the check
  // fails, and then the log has at least one entry.
  EXPECT_TRUE(janela.Log.empty()) << janela.Log.front();
}

TEST_F(LeituraS2190, RootsCaseAndProcEmi) {
  // Roots at index 0 and 10; the worker's CPF only under its own section, in any letter case.
  ASSERT_EQ(folha.LerIniS2190(Ini("S2190.ini", "[evtAdmPrelim]\nsequencial=1\n[ideEvento]\nProcEmi=3\ncpfTrab=9\n"
                                               "[INFOREGPRELIM]\nCPFTRAB=123\n\n\n\n[evtAdmPrelim]\nsequencial=2\n")),
            2);
  EXPECT_EQ(folha.VetorTS2190[0]->ProcEmi, "3");
  // CPFTRAB=123 under [INFOREGPRELIM] is the value taken. The earlier cpfTrab=9 sits under
  // [ideEvento] and must not reach the property.
  EXPECT_EQ(folha.VetorTS2190[0]->CpfTrab, "123");
  EXPECT_EQ(folha.VetorTS2190[1]->sequencial, "2");
  ASSERT_EQ(janela.Log.size(), 1u);
  EXPECT_EQ(janela.Log[0], "S2190.ini, linha 5: chave não lida em [ideEvento]: cpfTrab=9");
  // ProcEmi has to convert to an integer, and a blank value is an error just like a letter; it is
  // not taken as zero. The text has no root line, yet its key is still read and refused.
  for (const char* procEmi : {"", "x"}) {
    const std::string erro =
        Erro([&] { folha.LerIniS2190(Ini("S2190.ini", std::string("[ideEvento]\nProcEmi=") + procEmi + "\n")); });
    // The message must locate the value by file, line, section and key, then quote it in the
    // conversion error. Searching for this part leaves room for other text around it.
    EXPECT_NE(erro.find("S2190.ini, linha 2, seção [ideEvento], chave ProcEmi, valor \"" + std::string(procEmi) +
                        "\": '" + procEmi + "' is not a valid integer value"),
              std::string::npos)
        << erro;
  }
}

using LeituraS2250 = LeitorTeste;

TEST_F(LeituraS2250, EveryPropertyHoldsItsKeysValueAfterItsTreatment) {
  ASSERT_EQ(folha.LerIniS2250(Fixture("S2250.ini")), 2);
  using T = TS2250;
  const struct {
    size_t registro;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {0, &T::sequencial, "61"},
      {0, &T::cancelamento, "N"},
      {0, &T::indRetif, "1"},
      {0, &T::NrRecibo, "1.6.000"},
      {0, &T::TpAmb, "2"},
      {0, &T::ProcEmi, "1"},
      {0, &T::VerProc, "Folha 3.2"},
      {0, &T::TpInsc, "1"},
      {0, &T::NrInsc, "12345678"},
      {0, &T::CpfTrab, "52998224725"},
      {0, &T::NisTrab, "12345678901"},
      {0, &T::Matricula, "MAT 8"},
      {0, &T::dtAvPrv, "01/06/2021"},
      {0, &T::dtPrevDeslig, "01/07/2021"},
      {0, &T::tpAvPrevio, "4"},
      {0, &T::observacao, "Cancelamento de Conceição"},
      {0, &T::dtCancAvPrv, "10/06/2021"},
      {0, &T::mtvCancAvPrevio, "3"},
      // "[evtAvPrevio]" is no root: its key changes nothing.
      {1, &T::sequencial, "62"},
      {1, &T::indRetif, ""},  // blank: empty (the builder tells an original from a lost receipt)
      {1, &T::tpAvPrevio, "0"},
      {1, &T::mtvCancAvPrevio, ""},
  };
  for (const auto& c : casos) EXPECT_EQ((*folha.VetorTS2250.at(c.registro)).*c.propriedade, c.esperado) << c.esperado;
}

// Codes are stored translated, not as written: indRetif=1 is read as 0 and tpAvPrevio=5 as 4. A
// blank value, one made only of spaces and an absent key all give an empty string, which stays
// distinct from the stored 0.
TEST_F(LeituraS2250, NoticeCodes) {
  using T = TS2250;
  // Both 5 and 6 in tpAvPrevio are expected as 4, so the stored value alone does not tell which of
  // them the file held.
  const struct {
    const char* texto;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {"[detAvPrevio]\ntpAvPrevio=", &T::tpAvPrevio, ""},
      {"[detAvPrevio]\ndtAvPrv=1", &T::tpAvPrevio, ""},
      {"[CancAvPrevio]\nmtvCancAvPrevio=   ", &T::mtvCancAvPrevio, ""},
      {"[ideEvento]\nindRetif=1", &T::indRetif, "0"},
      // Outside the lists, kept as read for the builder to refuse; the eSocial codes 6 (kind) and 9
      // (reason) are kept.
      {"[detAvPrevio]\ntpAvPrevio=7", &T::tpAvPrevio, "7"},
      {"[detAvPrevio]\ntpAvPrevio=5", &T::tpAvPrevio, "4"},
      {"[detAvPrevio]\ntpAvPrevio=6", &T::tpAvPrevio, "4"},
      {"[CancAvPrevio]\nmtvCancAvPrevio=5", &T::mtvCancAvPrevio, "5"},
      {"[CancAvPrevio]\nmtvCancAvPrevio=9", &T::mtvCancAvPrevio, "3"},
      {"[CancAvPrevio]\nmtvCancAvPrevio=X", &T::mtvCancAvPrevio, "X"},
      {"[ideEvento]\nindRetif=3", &T::indRetif, "3"},
  };
  for (const auto& c : casos) {
    // The same object reads every case, so each read must replace the records of the one before;
    // otherwise index 0 would still show the first case. The assertion on the count also guards
    // the unchecked index below.
    ASSERT_EQ(folha.LerIniS2250(Ini("S2250.ini", std::string("[evtAfastTemp]\n") + c.texto + "\n")), 1) << c.texto;
    // The member pointer is applied with ->*, which needs the raw pointer, hence get().
    EXPECT_EQ(folha.VetorTS2250[0].get()->*c.propriedade, c.esperado) << c.texto;
  }
}

TEST_F(LeituraS2250, TheCallsFileIsOnlyCounted) {
  EXPECT_EQ(folha.LerIniS2260(Fixture("S2260.ini")), 3);
  // Even an empty file counts as one call, so a result of 1 does not prove that the file held
  // anything.
  EXPECT_EQ(folha.LerIniS2260(Ini("S2260.ini", "")), 1);
  // Leading blank lines, indentation, a trailing tab and upper case around the section name still
  // give one call, not two.
  EXPECT_EQ(folha.LerIniS2260(Ini("S2260.ini", "\n\n\n  [EVTAFASTTEMP]\t\nx=1\n")), 1);
  EXPECT_TRUE(folha.VetorTS2250.empty());
  // Read after the notices, the calls file leaves them.
  folha.LerIniS2250(Fixture("S2250.ini"));
  // The order is the point of this check: only a calls file read after the notices can show that
  // it does not clear them.
  folha.LerIniS2260(Fixture("S2260.ini"));
  EXPECT_EQ(folha.VetorTS2250.size(), 2u);
}

TEST(RegistrosSemLeitor, RegistrationChangeAndNoBondRecords) {
  // The registration-change record adds the same children as the admission record.
  TS2200 a;
  TS2205 b;
  a.AdicionarDependentes(2, "1", "Ana", "01/01/2000", "123", "S", "N", "N", "x");
  b.AdicionarDependentes(2, "1", "Ana", "01/01/2000", "123", "S", "N", "N", "x");
  a.AdicionarHorario(2, "0", "10", "HORARIO01");
  b.AdicionarHorario(2, "0", "10", "HORARIO01");
  const US2200::TSDependentes& da = *a.ListaDependentes.at(0);
  const US2205::TSDependentes& db = *b.ListaDependentes.at(0);
  // The first argument becomes the code of the child, here 2 in both records. The code of the
  // parent is a separate field, which stays 0 as checked below.
  EXPECT_EQ(db.tpCodigoTS2205, da.tpCodigoTS2200);
  EXPECT_EQ(db.tpDep + db.nmDep + db.DtNascto + db.cpfDep + db.depIRRF + db.depSF + db.incTrab,
            da.tpDep + da.nmDep + da.DtNascto + da.cpfDep + da.depIRRF + da.depSF + da.incTrab);
  const US2205::TSHorario& hb = *b.ListaHorarios.at(0);
  // The argument order differs from the field order: 0 goes to Dia, 10 to codHorContrat and
  // HORARIO01 to HorarioSemana. The separators keep a value that slipped into a neighbouring field
  // from passing unnoticed.
  EXPECT_EQ(hb.HorarioSemana + "|" + hb.Dia + "|" + hb.codHorContrat, "HORARIO01|0|10");
  EXPECT_EQ(b.tpCodigoTS2205, 0);
  // Added children are reached through ListaDependentes; the single pointer Dependentes stays
  // null, so code must not follow it after an add.
  EXPECT_EQ(b.Dependentes, nullptr);

  // Two dependants of a worker without bond, in call order.
  TS2300 s;
  s.AdicionarDependentes(0, "1", "Primeiro", "", "", "", "", "", "");
  s.AdicionarDependentes(5, "2", "Segundo", "02/02/2002", "456", "N", "S", "S", "");
  ASSERT_EQ(s.ListaDependentes.size(), 2u);
  EXPECT_EQ(s.ListaDependentes[0]->nmDep, "Primeiro");
  EXPECT_EQ(s.ListaDependentes[0]->DtNascto, "");
  // The code is the one passed by the caller, 5, and not the position in the list, which is 1.
  EXPECT_EQ(s.ListaDependentes[1]->tpCodigoTS2300, 5);
  EXPECT_EQ(s.ListaDependentes[1]->cpfDep, "456");
  EXPECT_EQ(s.Dependentes, nullptr);
}

// The worker-event files of one folder.
const char* const kArquivosNaoPeriodicos[] = {"S2190.ini", "S2200.ini", "S2206.ini", "S2230.ini",
                                 "S2250.ini", "S2260.ini", "S2299.ini"};

// gtest builds a new fixture object for each test, so the window fields are set again before every
// import test.
class ImportacaoNaoPeriodicos : public LeitorTeste {
protected:
  ImportacaoNaoPeriodicos() {
    janela.SetTexto("edCodEmpresa", "0001");
    janela.SetTexto("edCamEMpresas", "/dados/empresas/");
  }
  // Fills a new folder with byte copies of the listed fixture files, which a test may then damage
  // without touching the originals. The path comes back without a trailing slash, so callers add
  // it. Use a fresh name for each call, or damage from an earlier case may still be there.
  std::string PastaCompleta(const std::string& nome) {
    const std::string pasta = dir.File(nome);
    platform::ForceDirectories(pasta);
    for (const char* a : kArquivosNaoPeriodicos) testing_support::WriteFile(pasta + "/" + a, platform::ReadFileBytes(Fixture(a)));
    return pasta;
  }
};

TEST_F(ImportacaoNaoPeriodicos, AFolderOfEveryFileTicksEachEventAndCountsTheRecords) {
  Importar(PastaCompleta("todos"));
  for (const char* caixa : {"cbS2190", "cbS2200", "cbS2206", "cbS2230", "cbS2250", "cbs2260", "cbS2299"})
    EXPECT_TRUE(janela.Marcado(caixa)) << caixa;
  EXPECT_EQ(folha.VetorTS2190.size(), 2u);
  EXPECT_EQ(folha.VetorTS2200.size(), 2u);
  EXPECT_EQ(folha.VetorTS2206.size(), 2u);
  EXPECT_EQ(folha.VetorTS2230.size(), 2u);
  EXPECT_EQ(folha.VetorTS2250.size(), 2u);  // the calls file, read after it, keeps them
  EXPECT_EQ(folha.VetorTS2299.size(), 2u);
  // No file of the folder feeds these two records, so a full import must leave them empty.
  EXPECT_TRUE(folha.VetorTS2205.empty());
  EXPECT_TRUE(folha.VetorTS2300.empty());
  // The panel counts the calls although they leave no record: 15 to send against 12 records held
  // in the vectors.
  EXPECT_EQ(janela.Paineis[5], "15 para envio");  // 6 files of 2 records and 3 calls
  EXPECT_TRUE(janela.Habilitado("btnGerarEnviar"));
}

// A missing, unreadable or damaged file of any kind stops the import naming it; nothing of the
// import is kept.
TEST_F(ImportacaoNaoPeriodicos, ABadFileOfAnyKindLeavesNothingLoaded) {
  // Each kind of damage fails differently: a link whose target does not exist, a directory under
  // the name of the file, and a file with a zero byte in a value. The explicit length 9 carries
  // that byte, at index 7, into the file; without it the string would end there.
  const struct {
    const char* nome;
    void (*preparar)(const std::string& caminho);
  } estragos[] = {
      {"link", [](const std::string& c) { (void)::symlink((c + ".nada").c_str(), c.c_str()); }},
      {"pasta", [](const std::string& c) { platform::ForceDirectories(c); }},
      {"danificado", [](const std::string& c) { testing_support::WriteFile(c, std::string("[x]\r\na=\0\r\n", 9)); }},
  };
  // Seven files with three kinds of damage make 21 cases, each in its own folder from caso0 to
  // caso20, so only one file is bad at a time.
  int n = 0;
  for (const char* arquivo : kArquivosNaoPeriodicos)
    for (const auto& e : estragos) {
      const std::string pasta = PastaCompleta("caso" + std::to_string(n++));
      // The good copy is removed before the damage is made. symlink() fails on a name already
      // taken and its result is ignored, so a copy left in place would be imported normally.
      const std::string caminho = pasta + "/" + arquivo;
      ::unlink(caminho.c_str());
      e.preparar(caminho);
      const std::string erro = Erro([&] { Importar(pasta); });
      EXPECT_NE(erro.find(caminho), std::string::npos) << arquivo << " " << e.nome << ": " << erro;
      EXPECT_FALSE(janela.Marcado("cbS2200")) << arquivo << " " << e.nome;
      // This holds whichever file is bad, so records already read from the good files must be
      // dropped too. The same object serves all 21 cases, and anything left by one would also show
      // in the next.
      EXPECT_TRUE(folha.VetorTS2190.empty() && folha.VetorTS2200.empty() && folha.VetorTS2206.empty() &&
                  folha.VetorTS2230.empty() && folha.VetorTS2250.empty() && folha.VetorTS2299.empty())
          << arquivo << " " << e.nome;
    }
}

}  // namespace
