// The S-2300 builder from the payroll tables: the queries byte for byte, every mapping row, a table
// of workers (civil states, missing person rows, empty optional values) and the errors, which reach
// the generate command naming the worker after the event being filled is removed.
#include <gtest/gtest.h>

#include <map>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2300.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"
#include "tests/payroll/AdmissaoTestSupport.h"

namespace {

using folhatest::AdmissaoTeste;
using folhatest::Pessoa;
using folhatest::TLinhaTabela;
using folhatest::Trabalhador;

// Fixture of the S-2300 builder tests. The base class supplies the payroll object, the window and
// the tables; this one marks the S-2300 box and gives short access to the events built.
class ConstrucaoS2300 : public AdmissaoTeste {
protected:
  // GerarEventosSelecionados picks its builders by the boxes marked in the window, so the box is
  // marked before a test body runs.
  ConstrucaoS2300() { janela.SetMarcado("cbS2300", true); }

  // Returns the component's own list and not a copy, so a count taken after two runs includes the
  // events of both.
  TS2300Collection& Lista() { return *janela.Componente().Eventos()->NaoPeriodicos()->S2300(); }
  // The index is the position in the list. An event belongs to a worker only through the order by
  // codigo of the query, so check Count() before using an index.
  TEvtTSVInicio& Evento(int i) { return *Lista()[i]->EvtTSVInicio(); }
};

// One worker whose values carry blanks, mixed case, accents and empty fields, so that each
// expectation shows what the mapping does to the raw text. Columns not given here keep the values
// that Trabalhador and Pessoa supply.
TEST_F(ConstrucaoS2300, EveryMappingRowOfAWorker) {
  Tabelas({Trabalhador("000005", {{"NOME", " josé da silva "},
                                  {"CPL_NOME", " Zé "},
                                  {"DIVERSO", "ÁÉÍÓÚÃÕÇ3 Y"},  // the 9th character, not the 9th byte
                                  {"DCIDADE", "São Paulo "},
                                  {"DUF", " sp"},
                                  {"FUNCAO", " 12"},
                                  {"CATEGTRAB", "741"}})},
          {Pessoa("000005", {{"CPF", " 11144477735"},
                             {"SEXO", "F"},
                             {"PAISNASCTO", ""},
                             {"PAISNAC", "063"},
                             {"MAE", " MARIA DAS DORES"},
                             {"PAI", ""},
                             {"TIPOEND", "  Ávenida"},
                             {"END", "RUA A "},
                             {"COMPL", "AP 3"},
                             {"CIDADE", "D'Ávila"},
                             {"UF", "MG"}})});
  folha.GerarEventosSelecionados();
  ASSERT_EQ(Lista().Count(), 1);
  // The text is compared whole, inner and trailing blanks included, so even a change of spacing in
  // the query fails here.
  EXPECT_EQ(folha.Banco.qryCategTrab.SQL(),
            " select * from fpfuc001     where categoria = '11'   order by codigo           ");
  // The person query is filtered by the code of the worker being built, here the only one.
  EXPECT_EQ(folha.Banco.qryCategTrab_02.SQL(),
            " select * from fpfuc002     where codigo = '000005' order by codigo           ");
  const TEvtTSVInicio& e = Evento(0);
  // The builder leaves the identifier empty and the sequence at 0.
  EXPECT_EQ(e.Id, "");
  EXPECT_EQ(e.Sequencial, 0);
  EXPECT_EQ(e.IdeEvento.ProcEmi, peAplicEmpregador);
  EXPECT_EQ(e.IdeEvento.VerProc, "1.0");
  EXPECT_EQ(e.IdeEvento.indRetif, ireOriginal);
  EXPECT_EQ(e.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(e.IdeEmpregador.NrInsc, "12345678000190");
  const TTrabalhador& t = e.Trabalhador;
  EXPECT_EQ(t.CpfTrab, "11144477735");
  EXPECT_EQ(t.NisTrab, "12345678901");
  EXPECT_EQ(t.NmTrab, "JOSé DA SILVA");  // a-z only
  EXPECT_EQ(t.Sexo, "F");
  // DIVERSO starts with eight accented letters of two bytes each in UTF-8, then the 3. Counting
  // characters finds 3 in ninth place; counting bytes would land on the Ú.
  EXPECT_EQ(t.RacaCor, 3);
  EXPECT_EQ(t.EstCiv, 1);
  EXPECT_EQ(t.GrauInstr, "07");
  EXPECT_EQ(t.nmSoc, "Zé");
  EXPECT_EQ(t.Nascimento.dtNascto, EncodeDate(1980, 1, 15));
  // The birth city is found from "São Paulo " and " sp", so neither the blanks nor the lower-case
  // state may stop the lookup. The state itself is stored trimmed, its case unchanged.
  EXPECT_EQ(t.Nascimento.codMunic, 3550308);
  EXPECT_EQ(t.Nascimento.UF, "sp");
  // An empty PAISNASCTO becomes 105, while the filled PAISNAC is kept as it is.
  EXPECT_EQ(t.Nascimento.PaisNascto, "105");
  EXPECT_EQ(t.Nascimento.PaisNac, "063");
  EXPECT_EQ(t.Nascimento.NmMae, "MARIA DAS DORES");
  EXPECT_EQ(t.Nascimento.NmPai, "");
  const TBrasil& b = t.Endereco.Brasil;
  // The blanks go first and then one whole character is taken: "  Ávenida" gives "Á", not half of
  // its two bytes.
  EXPECT_EQ(b.TpLograd, "Á");
  EXPECT_EQ(b.DscLograd, "RUA A");
  EXPECT_EQ(b.NrLograd, "10");
  EXPECT_EQ(b.Complemento, "AP 3");
  EXPECT_EQ(b.Bairro, "CENTRO");
  EXPECT_EQ(b.Cep, "01001000");
  // The address city comes from the person row (CIDADE, UF), not from DCIDADE, and the apostrophe
  // in its name must not break the lookup.
  EXPECT_EQ(b.CodMunic, 3121605);
  EXPECT_EQ(b.UF, "MG");
  const TInfoDeficiencia& d = t.InfoDeficiencia;
  // DefMotora is left out of this loop on purpose: it is expected as yes below.
  for (tpSimNao f : {d.DefFisica, d.DefVisual, d.DefAuditiva, d.DefMental, d.DefIntelectual, d.ReabReadap})
    EXPECT_EQ(f, tpNao);
  EXPECT_EQ(d.Observacao, "sem deficiencia");
  EXPECT_EQ(d.DefMotora, tpSim);  // left as created
  EXPECT_EQ(t.Contato.FonePrinc, "");
  EXPECT_EQ(t.Contato.EmailAlternat, "");
  const TinfoTSVInicio& i = e.infoTSVInicio;
  EXPECT_EQ(i.codCateg, 741);
  EXPECT_EQ(i.dtInicio, EncodeDate(2023, 1, 2));
  EXPECT_EQ(i.infoComplementares.cargoFuncao.codCargo, "12");
  EXPECT_DOUBLE_EQ(i.infoComplementares.Remuneracao.VrSalFx, 2500.5);
  EXPECT_EQ(i.infoComplementares.Remuneracao.UndSalFixo, sfPorMes);
  EXPECT_EQ(i.cadIni, tpSim);
  EXPECT_EQ(i.natAtividade, navNaoInformar);
  // No file entry, no progress.
  EXPECT_TRUE(janela.Compactados.empty());
  EXPECT_TRUE(janela.Pausas.empty());
  EXPECT_TRUE(janela.HistoricoPaineis.empty());
}

// Fifteen events from one run: twelve civil states, then three workers with missing or blank data.
// The indexes used below rely on the query's order by code.
TEST_F(ConstrucaoS2300, ATableOfWorkers) {
  // Each letter of ESTCIVIL with the code expected for it. Lower-case letters and an empty value
  // give 0, so the match is case-sensitive.
  const struct {
    const char* letra;
    int estCiv;
  } estados[] = {{"S", 1}, {"C", 2}, {"W", 2}, {"X", 2}, {"Z", 2}, {"Y", 2},
                 {"Q", 3}, {"D", 3}, {"V", 5}, {"s", 0}, {"c", 0}, {"", 0}};
  std::vector<TLinhaTabela> t001, t002;
  for (size_t i = 0; i < std::size(estados); ++i) {
    // Padded to six characters so that text order equals index order: i = 3 gives 000103 and i =
    // 11 gives 000111. Event i is then the worker of estados[i].
    const std::string codigo = "0001" + std::string(i < 10 ? "0" : "") + IntToStr(static_cast<int>(i));
    t001.push_back(Trabalhador(codigo));
    t002.push_back(Pessoa(codigo, {{"ESTCIVIL", estados[i].letra}}));
  }
  // Selected: category '11' only, deleted rows hidden; ordered by code.
  t001.push_back(Trabalhador("000300", {{"CATEGORIA", "01"}}));
  t001.push_back(Trabalhador("000301", {{"APAGADA", "1"}}));
  // No person row; an empty birth date; blank optional names; the birth country empty only.
  t001.push_back(Trabalhador("000200", {{"DTNASC", ""}, {"CPL_NOME", "   "}}));
  t001.push_back(Trabalhador("000201"));
  t002.push_back(Pessoa("000199"));
  t002.push_back(Pessoa("000201", {{"PAI", "  "}, {"PAISNASCTO", " "}, {"PAISNAC", "045"}}));
  // Put first in the table although its code sorts after the twelve states, so finding it at index
  // 12 proves that the order comes from the code and not from the row position.
  t001.insert(t001.begin(), Trabalhador("000199", {{"DCIDADE", ""}, {"DUF", ""}}));
  Tabelas(t001, t002);

  folha.GerarEventosSelecionados();
  // 12 + 3 = 15; workers 000300 and 000301 must not be among them.
  ASSERT_EQ(Lista().Count(), static_cast<int>(std::size(estados)) + 3);
  for (size_t i = 0; i < std::size(estados); ++i) {
    SCOPED_TRACE(estados[i].letra);
    EXPECT_EQ(Evento(static_cast<int>(i)).Trabalhador.EstCiv, estados[i].estCiv);
    EXPECT_EQ(Evento(static_cast<int>(i)).Trabalhador.CpfTrab, "11144477735");
  }
  const int n = static_cast<int>(std::size(estados));
  // An empty birth city gives code 0 without an error, and the address still gets its code from
  // the person row.
  const TTrabalhador& semCidade = Evento(n).Trabalhador;  // 000199
  EXPECT_EQ(semCidade.Nascimento.codMunic, 0);
  EXPECT_EQ(semCidade.Endereco.Brasil.CodMunic, 3509502);
  // The worker before this one has a person row, so the empty values also show that nothing is
  // carried over from one worker to the next. Only the countries fall back to 105.
  const TTrabalhador& semPessoa = Evento(n + 1).Trabalhador;  // 000200
  EXPECT_EQ(semPessoa.CpfTrab, "");
  EXPECT_EQ(semPessoa.NisTrab, "");
  EXPECT_EQ(semPessoa.Sexo, "");
  EXPECT_EQ(semPessoa.GrauInstr, "");
  EXPECT_EQ(semPessoa.EstCiv, 0);
  EXPECT_EQ(semPessoa.Nascimento.PaisNascto, "105");
  EXPECT_EQ(semPessoa.Nascimento.PaisNac, "105");
  EXPECT_EQ(semPessoa.Nascimento.NmMae, "");
  EXPECT_EQ(semPessoa.Endereco.Brasil.TpLograd, "");
  EXPECT_EQ(semPessoa.Endereco.Brasil.DscLograd, "");
  EXPECT_EQ(semPessoa.Endereco.Brasil.Cep, "");
  EXPECT_EQ(semPessoa.Endereco.Brasil.CodMunic, 0);
  EXPECT_EQ(semPessoa.Nascimento.codMunic, 3509502);  // the birth city is fpfuc001's
  // An empty birth date is accepted and stored as 0, unlike an empty DTADIM or an unreadable
  // DTNASC, which are errors.
  EXPECT_EQ(semPessoa.Nascimento.dtNascto, 0);
  EXPECT_EQ(semPessoa.nmSoc, "");
  // A single blank in PAISNASCTO counts as empty and gives 105; the nationality beside it is kept.
  const TTrabalhador& soNacionalidade = Evento(n + 2).Trabalhador;  // 000201
  EXPECT_EQ(soNacionalidade.Nascimento.PaisNascto, "105");
  EXPECT_EQ(soNacionalidade.Nascimento.PaisNac, "045");
  EXPECT_EQ(soNacionalidade.Nascimento.NmPai, "");
  EXPECT_EQ(folha.Banco.qryCategTrab_02.SQL(),
            " select * from fpfuc002     where codigo = '000201' order by codigo           ");
}

TEST_F(ConstrucaoS2300, EachRunAddsTheSameWorkersAgainAndNoWorkerNoEvent) {
  Tabelas({Trabalhador("000001"), Trabalhador("000002")}, {Pessoa("000001"), Pessoa("000002")});
  folha.GerarS2300DaFolha();
  folha.GerarS2300DaFolha();
  // Two workers in two runs give four events: a direct call appends and does not clear the list.
  ASSERT_EQ(Lista().Count(), 4);
  EXPECT_EQ(Evento(2).Trabalhador.CpfTrab, Evento(0).Trabalhador.CpfTrab);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Evento(i).Sequencial, 0);

  // Categories that only resemble '11', by a shorter, longer or different text, select nobody. The
  // four events of the earlier runs must be gone as well.
  Tabelas({Trabalhador("000001", {{"CATEGORIA", "1"}}), Trabalhador("000002", {{"CATEGORIA", "111"}}),
           Trabalhador("000003", {{"CATEGORIA", "12"}})},
          {});
  folha.GerarEventosSelecionados();
  EXPECT_EQ(Lista().Count(), 0);
}

// Errors: the second of three workers fails. The first worker's event stays, the failing one's is
// removed, the third is not built, and the builders after S-2300 do not run.
struct CasoErro {
  const char* nome;
  // Columns that replace the defaults in the second worker's row; pessoa does the same for that
  // worker's person row.
  TLinhaTabela trabalhador;
  TLinhaTabela pessoa;
  // A column left out of the tables, or "" for none. It is missing for all the workers, so the
  // first one already fails.
  const char* semColuna;
  // Pieces of text the message must contain besides its prefix.
  std::vector<std::string> trechos;
};

// GoogleTest calls this to show a case by its name in its output.
void PrintTo(const CasoErro& c, std::ostream* os) { *os << c.nome; }

// The race is the ninth character of DIVERSO: "00000000" has only eight, and "00000000X001" has an
// X there. Both messages must quote the whole value.
const CasoErro kErros[] = {
    {"RaceMissing", {{"DIVERSO", "00000000"}}, {}, "", {"diverso", "\"00000000\""}},
    {"RaceNotADigit", {{"DIVERSO", "00000000X001"}}, {}, "", {"diverso", "\"00000000X001\""}},
    {"EmptyStartDate", {{"DTADIM", ""}}, {}, "", {"dtadim", "não é uma data"}},
    {"CategoryNotANumber", {{"CATEGTRAB", "7A1"}}, {}, "", {"CATEGTRAB", "7A1"}},
    {"MissingColumn", {}, {}, "MAE", {"mae"}},
};

class ErrosS2300 : public ConstrucaoS2300, public ::testing::WithParamInterface<CasoErro> {};

TEST_P(ErrosS2300, ReachTheCommandNamingTheWorker) {
  const CasoErro& c = GetParam();
  Tabelas({Trabalhador("000001"), Trabalhador("000002", c.trabalhador), Trabalhador("000003")},
          {Pessoa("000001"), Pessoa("000002", c.pessoa), Pessoa("000003")}, c.semColuna);
  bool seguinte = false;
  // The builder of S-2306 is replaced by a probe that only sets the flag. The loop variable must
  // be a reference, or only a copy would change.
  for (TConstrutorFolha& l : folha.Construtores)
    if (l.Caixa == "cbS2306") l.Construtor = [&](TFolha&) { seguinte = true; };
  janela.SetMarcado("cbS2306", true);
  const std::string erro = testing_support::MensagemDe<Exception>([&] { folha.GerarEventosSelecionados(); });
  // A missing column stops the run at 000001; a bad value stops it at 000002, after one good
  // event.
  const std::string esperado = c.semColuna[0] ? "'000001'" : "'000002'";
  // rfind with position 0 matches only at the start, so this tests the prefix of the message.
  EXPECT_EQ(erro.rfind("GerarS2300DaFolha, trabalhador " + esperado + " de fpfuc001: ", 0), 0u) << erro;
  for (const std::string& t : c.trechos) EXPECT_NE(erro.find(t), std::string::npos) << erro;
  EXPECT_EQ(Lista().Count(), c.semColuna[0] ? 0 : 1);
  EXPECT_FALSE(seguinte);
  EXPECT_TRUE(janela.Mensagens.empty());  // no error path of its own
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(S2300, ErrosS2300, ::testing::ValuesIn(kErros),
                         [](const ::testing::TestParamInfo<CasoErro>& i) { return std::string(i.param.nome); });

TEST_F(ConstrucaoS2300, AnUnreadableBirthDateOrAMissingTableReachesTheCommand) {
  // 19801301 would be month 13, so it cannot be turned into a date.
  Tabelas({Trabalhador("000001", {{"DTNASC", "19801301"}})}, {Pessoa("000001")});
  // A D column holds any 8 characters the payroll wrote.
  std::string erro = testing_support::MensagemDe<Exception>([&] { folha.GerarS2300DaFolha(); });
  EXPECT_NE(erro.find("campo dtnasc, valor \"19801301\""), std::string::npos) << erro;
  EXPECT_EQ(Lista().Count(), 0);

  // The worker still has the bad birth date, so a message naming fpfuc002 shows that the person
  // row is looked up before that date is converted.
  platform::DeleteTree(empresas + "0001/FPFUC002.DBF");
  erro = testing_support::MensagemDe<Exception>([&] { folha.GerarS2300DaFolha(); });
  EXPECT_NE(erro.find("fpfuc002"), std::string::npos) << erro;
  // With both tables gone the message must name fpfuc001.
  platform::DeleteTree(empresas + "0001/FPFUC001.DBF");
  erro = testing_support::MensagemDe<Exception>([&] { folha.GerarS2300DaFolha(); });
  EXPECT_NE(erro.find("fpfuc001"), std::string::npos) << erro;
  EXPECT_EQ(Lista().Count(), 0);
}

}  // namespace
