// The event set and its groups: the groups and their registered kinds, generation, signing and
// validation in set order, the event files and Gerados, loading XML and INI texts and files (every
// encoding a payroll system writes), and loads that fail leaving nothing behind.
#include "esocial/ROZodIvavuvEventos.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::Fixture;
using esocialtest::MensagemDe;
using esocialtest::NovoS1000;

// Tests index this result by position, so the order initial, table, non-periodic, periodic has to
// match the rows of their own expected tables. The pointers belong to the component and are good
// only while it lives.
std::vector<const TGrupoEventos*> Grupos(const TEventos& e) {
  return {e.Iniciais(), e.Tabelas(), e.NaoPeriodicos(), e.Periodicos()};
}

// ---- Groups ------------------------------------------------------------------------------------------

TEST(EventosGrupos, FourGroupsOwnedByTheComponentWithTheirRegisteredKinds) {
  TROZodIvavuv c;
  TEventos& e = *c.Eventos();
  EXPECT_EQ(e.Iniciais()->ROZodIvavuv(), &c);
  EXPECT_EQ(e.Tabelas()->Owner(), &c);
  EXPECT_EQ(e.NaoPeriodicos()->Owner(), &c);
  EXPECT_EQ(e.Periodicos()->Owner(), &c);
  EXPECT_EQ(e.Tabelas()->NomeClasse(), "TTabelas");

  // Every registered list: the row's tag and schema are its kind's, each kind in one group only.
  std::set<TTipoEvento> vistos;
  // One set of seen kinds spans the four groups, so a kind registered twice fails at the insert,
  // whether the second list sits in the same group or in another.
  for (const TGrupoEventos* g : Grupos(e))
    for (const IColecaoEventos* col : g->Colecoes()) {
      EXPECT_TRUE(vistos.insert(col->TipoEvento()).second) << TipoEventoToStr(col->TipoEvento());
      EXPECT_EQ(col->Tag(), TipoEventoToTag(col->TipoEvento()));
      EXPECT_EQ(col->Schema(), TipoEventoToSchema(col->TipoEvento()));
      // Compares pointers: looking a kind up must return the very list the walk reached, not an
      // equal one.
      EXPECT_EQ(g->Colecao(col->TipoEvento()), col);
    }
  EXPECT_TRUE(vistos.count(teS1000));
  EXPECT_NE(e.Iniciais()->Colecao(teS1000), nullptr);
  // A lookup in a group that does not hold the kind returns null instead of throwing, so callers
  // have to test the result.
  EXPECT_EQ(e.Tabelas()->Colecao(teS1000), nullptr);
  EXPECT_NE(e.Iniciais()->Colecao(teS1005), nullptr);
  EXPECT_EQ(e.Tabelas()->Colecao(teS1005), nullptr);
}

TEST(EventosGrupos, EachGroupHoldsItsOwnKindsInTheOrderOfTheFilesAndTheLot) {
  TROZodIvavuv c;
  // Row g lists the kinds of the group at position g in Grupos. A row may name kinds that are not
  // registered, but a registered kind absent from its row fails the test.
  const std::vector<std::vector<TTipoEvento>> ordem = {
      {teS1000, teS1005},
      {teS1010, teS1020, teS1030, teS1035, teS1040, teS1050, teS1060, teS1070, teS1080},
      {teS2190, teS2200, teS2205, teS2206, teS2210, teS2220, teS2221, teS2230, teS2240, teS2245, teS2250, teS2260,
       teS2298, teS2299, teS2300, teS2306, teS2399, teS2400, teS3000},
      {teS1200, teS1202, teS1207, teS1210, teS1250, teS1260, teS1270, teS1280, teS1295, teS1298, teS1299, teS1300},
  };
  const std::vector<const TGrupoEventos*> grupos = Grupos(*c.Eventos());
  for (size_t g = 0; g < grupos.size(); ++g) {
    // The registered kinds of a group appear in the group's order (S-2221 between S-2220 and S-2230).
    size_t proximo = 0;
    // The index only moves forward, so one pass checks the order. In group 0, S-1000 matches at 0
    // and S-1005 at 1. Were they registered the other way round, S-1005 would match at 1 and leave
    // the index at 2, the search for S-1000 would start past the end, and the assertion below
    // would fail.
    for (const IColecaoEventos* col : grupos[g]->Colecoes()) {
      while (proximo < ordem[g].size() && ordem[g][proximo] != col->TipoEvento()) ++proximo;
      ASSERT_LT(proximo, ordem[g].size()) << "group " << g << ": " << TipoEventoToStr(col->TipoEvento());
      // Stepping past the match makes a second list of the same kind fail as well, since its entry
      // is already behind the index.
      ++proximo;
    }
  }
}

TEST(EventosGrupos, CountIsTheSumOfTheListsAndClearEmptiesThemAndGerados) {
  testing_support::TempDir dir;
  TROZodIvavuv c;
  // The save below writes real files, so they go to a temporary directory.
  c.Configuracoes()->Arquivos()->SetPathSalvar(dir.Path());
  c.Configuracoes()->Geral()->IdEmpregador = "12345678000190";
  TEventos& e = *c.Eventos();
  EXPECT_EQ(e.Count(), 0);
  NovoS1000(c, 1);
  NovoS1000(c, 2);
  EXPECT_EQ(e.Count(), 2);
  EXPECT_EQ(e.Iniciais()->Count(), 2);
  // Adds up the lists one by one, so the set's own Count is checked against a figure obtained
  // independently of it.
  int soma = 0;
  for (const TGrupoEventos* g : Grupos(e))
    for (const IColecaoEventos* col : g->Colecoes()) soma += col->Count();
  EXPECT_EQ(e.Count(), soma);

  // Gerar writes the XML without signing it, so this plain component can save files without the
  // setup that ComponentePronto gives the signing tests.
  e.Gerar();
  e.SaveToFiles();
  EXPECT_EQ(e.Gerados()->Count(), 2);
  e.Clear();
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.Gerados()->Count(), 0);
  // An empty set writes nothing, and its Gerados stays empty.
  e.SaveToFiles();
  EXPECT_EQ(e.Gerados()->Count(), 0);
}

// ---- Generation, signing, validation, files ----------------------------------------------------------

class EventosAssinados : public ::testing::Test {
protected:
  // The layout version set here shows up in the schema name that a later test expects in its error
  // text (v02_05_00), and the employer number is the one used to work out the expected output
  // folder. Changing either means changing those expectations.
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    TConfiguracoeseSocial& conf = *c->Configuracoes();
    conf.Geral()->VersaoDF = ve02_05_00;
    conf.Geral()->IdEmpregador = "12345678000190";
    conf.Geral()->IdTransmissor = "11222333000181";
    conf.Geral()->ExibirErroSchema = false;
  }
  TEventos& E() { return *c->Eventos(); }

  // n signed S-1000 texts, the set emptied again.
  std::vector<std::string> TextosAssinados(int n) {
    // NovoS1000 is numbered from 1 while GetItem counts from 0. The texts are copied into strings
    // before Clear, so they outlive the events they came from and can be loaded into an empty set.
    for (int i = 1; i <= n; ++i) NovoS1000(*c, i);
    E().GerarXMLs();
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(E().Iniciais()->S1000()->GetItem(i)->evtInfoEmpregador()->XML());
    E().Clear();
    return r;
  }

  // Declared before the component on purpose of order: members are destroyed in reverse, so the
  // component goes first, while its directory still exists.
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

// Two of the three events are invalid, which lets the state left after the exception show how far
// each phase got: signing must have reached all three, validation only the first two.
TEST_F(EventosAssinados, GenerationWritesAllThenSignsAllThenValidatesInOrder) {
  TevtInfoEmpregador* ok = NovoS1000(*c, 1);
  TevtInfoEmpregador* falha = NovoS1000(*c, 2);
  TevtInfoEmpregador* depois = NovoS1000(*c, 3);
  falha->infoEmpregador.infoCadastro().NmRazao.clear();
  depois->infoEmpregador.infoCadastro().NmRazao.clear();  // would fail too, but is never validated
  // Set on the configuration only. The last check of the test reads it from the event set, which
  // shows that GerarXMLs carries it over.
  c->Configuracoes()->Geral()->TipoEmpregador = tePessoaJuridica;

  try {
    E().GerarXMLs();
    FAIL();
  } catch (const EROZodIvavuvException& err) {
    EXPECT_EQ(std::string(err.what()), falha->ErroValidacao());  // the event's error, unchanged
  }
  for (const TevtInfoEmpregador* ev : {ok, falha, depois}) {
    // Even the event after the failing one is signed, so the signing pass ended before validation
    // began. Signing and validating event by event would leave the third unsigned.
    EXPECT_TRUE(XMLContemAssinatura(ev->XML())) << ev->Sequencial;
    // The identifier is the two letters ID followed by 34 digits, 36 characters in all.
    EXPECT_EQ(ev->Id.size(), 36u);
  }
  EXPECT_TRUE(ok->ErroValidacao().empty());
  EXPECT_FALSE(falha->ErroValidacao().empty());
  // An empty error here means the event was not validated, not that it is valid: its company name
  // was cleared too.
  EXPECT_TRUE(depois->ErroValidacao().empty());
  EXPECT_EQ(E().TipoEmpregador, tePessoaJuridica);
}

TEST_F(EventosAssinados, FilesAreNamedByIdKindAndIndexAndListedInGerados) {
  // The output folder is worked out from the current time, so the clock is frozen to give the save
  // and the expectation below the same moment.
  testing_support::ScopedFixedClock relogio(EncodeDateTime(2024, 3, 15, 10, 20, 30));
  NovoS1000(*c, 1);
  NovoS1000(*c, 2);
  E().GerarXMLs();
  E().SaveToFiles();
  const std::string pasta =
      IncluirBarraFinal(c->Configuracoes()->Arquivos()->GetPatheSocial(Now(), "12345678000190"));
  ASSERT_EQ(E().Gerados()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TevtInfoEmpregador* ev = E().Iniciais()->S1000()->GetItem(i)->evtInfoEmpregador();
    // Removing the ID prefix leaves the 34 digits that start the file name. The first event's file
    // is those digits followed by -S-1000-0, the second's ends in -1.
    const std::string digitos = SomenteDigitos(ev->Id);
    ASSERT_EQ(digitos.size(), 34u);
    const TGeradosCollectionItem* g = E().Gerados()->GetItem(i);
    EXPECT_EQ(g->TipoEvento, teS1000);
    EXPECT_EQ(g->PathNome, pasta + digitos + "-S-1000-" + std::to_string(i));
    EXPECT_EQ(g->idEvento, digitos);
    EXPECT_EQ(g->XML, ev->XML());
    // The file ends with a CR LF that the text in Gerados lacks, so the two are not byte for byte
    // equal.
    EXPECT_EQ(testing_support::ReadFile(g->PathNome + ".xml"), ev->XML() + "\r\n");
  }
  // A second save lists the files of that save only.
  E().SaveToFiles();
  // Still 2 and not 4, because the save replaces the earlier list instead of adding to it.
  EXPECT_EQ(E().Gerados()->Count(), 2);
}

// Gerados holds the event's own signed text, not a copy; a text the event takes afterwards leaves
// the saved one as it was written.
TEST_F(EventosAssinados, GeradosSharesTheSavedTextWhichKeepsWhenTheEventChanges) {
  TevtInfoEmpregador* ev = NovoS1000(*c, 1);
  E().GerarXMLs();
  E().SaveToFiles();
  ASSERT_EQ(E().Gerados()->Count(), 1);
  const TGeradosCollectionItem* g = E().Gerados()->GetItem(0);
  // Checks that both sides refer to the same stored text. Equal content would not be enough.
  EXPECT_TRUE(g->XML.Compartilha(ev->XMLCompartilhado()));
  const std::string salvo = testing_support::ReadFile(g->PathNome + ".xml");

  // Writes the event's XML anew, without a signature. The event then holds a different text, while
  // the Gerados entry must keep the signed one that matches the file on disk.
  ev->GerarXML();
  ASSERT_FALSE(XMLContemAssinatura(ev->XML()));
  EXPECT_FALSE(g->XML.Compartilha(ev->XMLCompartilhado()));
  EXPECT_EQ(g->XML.str() + "\r\n", salvo);
  EXPECT_TRUE(XMLContemAssinatura(g->XML));
}

TEST_F(EventosAssinados, AssinarEventosSavesOnlyWithTheGeneralSwitch) {
  NovoS1000(*c, 1);
  // This is the switch of the general settings. The loading test further down turns on another
  // one, with the same name, in the file settings.
  c->Configuracoes()->Geral()->Salvar = false;
  c->AssinarEventos();
  EXPECT_TRUE(XMLContemAssinatura(E().Iniciais()->S1000()->GetItem(0)->evtInfoEmpregador()->XML()));
  EXPECT_EQ(E().Gerados()->Count(), 0);
  c->Configuracoes()->Geral()->Salvar = true;
  // Signs the same event a second time, now with saving on, so exactly one entry is expected.
  c->AssinarEventos();
  ASSERT_EQ(E().Gerados()->Count(), 1);
  EXPECT_TRUE(platform::FileExists(E().Gerados()->GetItem(0)->PathNome + ".xml"));
}

// ---- Loading XML --------------------------------------------------------------------------------------

TEST_F(EventosAssinados, TwoSignedDocumentsLoadInTextOrderAndKeepTheirIdentifiers) {
  const std::vector<std::string> docs = TextosAssinados(2);
  // The blanks between the documents and the loose text after the last closing tag must neither
  // become an event nor end up in a neighbour's XML.
  ASSERT_TRUE(E().LoadFromString(docs[0] + "\r\n\r\n  " + docs[1] + "\r\n texto solto depois"));
  ASSERT_EQ(E().Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TevtInfoEmpregador* ev = E().Iniciais()->S1000()->GetItem(i)->evtInfoEmpregador();
    // Exact equality shows that a signed document is kept as it came: it is not generated or
    // signed again, which would change its identifier and break its signature.
    EXPECT_EQ(ev->XML(), docs[static_cast<size_t>(i)]);
    EXPECT_NE(docs[static_cast<size_t>(i)].find("Id=\"" + ev->Id + "\""), std::string::npos);
  }
  // No closing tag: nothing loaded, false even though the set holds events.
  EXPECT_FALSE(E().LoadFromString(docs[0].substr(0, docs[0].size() - 10)));
  // Text without a complete piece answers false even with two events in the set. A complete piece
  // of an unknown kind differs: its answer tells whether the set holds events.
  EXPECT_FALSE(E().LoadFromString(""));
  EXPECT_EQ(E().Count(), 2);
  // Through a stream, from its start.
  std::istringstream fluxo(docs[1]);
  // Moves the stream past the first five characters. Loading must still succeed, so the loader has
  // to go back to the start itself.
  fluxo.seekg(5);
  EXPECT_TRUE(E().LoadFromStream(fluxo));
  EXPECT_EQ(E().Count(), 3);
}

TEST_F(EventosAssinados, SavingOnSavesAfterEveryPieceUnderTheEventsOwnIdentifiers) {
  const std::vector<std::string> docs = TextosAssinados(2);
  c->Configuracoes()->Arquivos()->Salvar = true;
  ASSERT_TRUE(E().LoadFromString(docs[0] + "\n" + docs[1]));
  // The set is saved after each piece, first with one event and then with two. As each save starts
  // the list again, the result is 2 and not 1 + 2 = 3.
  ASSERT_EQ(E().Gerados()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TGeradosCollectionItem* g = E().Gerados()->GetItem(i);
    const std::string id = E().Iniciais()->S1000()->GetItem(i)->evtInfoEmpregador()->Id;
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(platform::ExtractFileName(g->PathNome), SomenteDigitos(id) + "-S-1000-" + std::to_string(i));
  }

  // The first piece is saved before the second one fails to load.
  E().Clear();
  // An event with no company name fails the schema. Gerar is used because it does not validate,
  // whereas GerarXMLs would throw before the invalid text could be taken.
  NovoS1000(*c, 9)->infoEmpregador.infoCadastro().NmRazao.clear();
  E().Gerar();
  const std::string invalido = E().Iniciais()->S1000()->GetItem(0)->evtInfoEmpregador()->XML();
  E().Clear();
  EXPECT_THROW(E().LoadFromString(docs[0] + invalido), EROZodIvavuvException);
  // Only the signed first document remains. The piece that failed is gone, but the pieces before
  // it are not rolled back.
  EXPECT_EQ(E().Count(), 1);
  ASSERT_EQ(E().Gerados()->Count(), 1);
  EXPECT_TRUE(platform::FileExists(E().Gerados()->GetItem(0)->PathNome + ".xml"));
}

TEST_F(EventosAssinados, APieceThatFailsItsCheckLeavesNoEventBehind) {
  const std::vector<std::string> docs = TextosAssinados(1);
  NovoS1000(*c, 2);
  NovoS1000(*c, 3)->infoEmpregador.infoCadastro().NmRazao.clear();
  // Gerar leaves both texts unsigned and unchecked, so the load below is what has to sign and
  // validate them.
  E().Gerar();
  const std::string valido = E().Iniciais()->S1000()->GetItem(0)->evtInfoEmpregador()->XML();
  const std::string invalido = E().Iniciais()->S1000()->GetItem(1)->evtInfoEmpregador()->XML();
  E().Clear();

  // Unsigned texts are signed and validated on the way in: the valid one stays, the invalid one
  // leaves no item (it would otherwise go into the next lot unchecked), the error reaches the caller.
  const std::string msg = MensagemDe([&] { E().LoadFromString(docs[0] + valido + invalido); });
  // A reverse search limited to position 0 can match only at the start, so a result of 0 means the
  // message begins with this text. What follows it is left unchecked.
  EXPECT_EQ(msg.rfind("Falha na validação dos dados do evento: evtInfoEmpregador-v02_05_00", 0), 0u) << msg;
  ASSERT_EQ(E().Count(), 2);
  EXPECT_EQ(E().Iniciais()->S1000()->GetItem(0)->evtInfoEmpregador()->XML(), docs[0]);
  EXPECT_TRUE(XMLContemAssinatura(E().Iniciais()->S1000()->GetItem(1)->evtInfoEmpregador()->XML()));
}

TEST_F(EventosAssinados, TextsOfKindsWithoutAnEventClassAddNothing) {
  const std::vector<std::string> casos = {
      // placeholder kinds, a lot answer, a totalizer
      "<eSocial><S-2305 Id=\"ID1123456780000002024031510203000001\"/></eSocial>",
      "<eSocial><retornoEnvioLoteEventos><status><cdResposta>201</cdResposta></status></retornoEnvioLoteEventos></eSocial>",
      "<eSocial><evtBasesTrab Id=\"ID1\"></evtBasesTrab></eSocial>",
      "<eSocial><S-2100 Id=\"ID1\"/></eSocial>",
  };
  // The set is empty here, so false is the expected answer for pieces that add nothing.
  for (const std::string& t : casos) EXPECT_FALSE(E().LoadFromString(t)) << t;
  EXPECT_EQ(E().Count(), 0);
  EXPECT_FALSE(E().LoadFromStringINI("[evtBasesTrab]\nId=\n[ideEvento]\nverProc=1\n"));
  EXPECT_FALSE(E().LoadFromStringINI("[S-2100]\na=b\n"));
  EXPECT_EQ(E().Count(), 0);
  // With an event in the set, the answer tells that the set holds events.
  NovoS1000(*c, 1);
  // Returns true although the text adds nothing, so the result alone does not prove that a load
  // worked. Compare Count before and after, or watch the log when loading a file.
  EXPECT_TRUE(E().LoadFromString(casos[0]));
  EXPECT_TRUE(E().Iniciais()->LoadFromString(casos[0]));
  // A group answers for its own lists only: the event sits in the initial group, so the table
  // group still says false.
  EXPECT_FALSE(E().Tabelas()->LoadFromString(casos[0]));
  EXPECT_EQ(E().Count(), 1);
}

TEST_F(EventosAssinados, AFileThatLoadsNothingIsNamedInTheLog) {
  std::vector<std::string> linhas;
  // Collects the log lines so that each case can compare the complete output, not just look for
  // one message.
  c->OnGerarLog = [&](const std::string& m, bool&) { linhas.push_back(m); };
  const struct {
    const char* nome;
    std::string texto;
    // Passed on to LoadFromFile: true reads the file as XML, false as INI.
    bool xml;
    std::string linha;  // after "Nenhum evento carregado do arquivo \"<file>\": "
  } casos[] = {
      {"totalizador.xml", "<?xml version=\"1.0\"?><eSocial><evtBasesTrab Id=\"ID1\"></evtBasesTrab></eSocial>", true,
       "elemento \"evtBasesTrab\" não é um evento conhecido"},
      {"resposta.xml",
       "<eSocial xmlns=\"x\"><retornoEnvioLoteEventos><status/></retornoEnvioLoteEventos></eSocial>", true,
       "elemento \"retornoEnvioLoteEventos\" não é um evento conhecido"},
      {"outro.xml", "<!-- c --><ns:nota><a/></ns:nota></eSocial>", true, "elemento \"nota\" não é um evento conhecido"},
      {"vazio.xml", "texto sem XML", true, "nenhum elemento XML"},
      {"s2100.ini", "[S-2100]\na=b\n", false, "evento S-2100 não carregado por nenhum grupo de eventos"},
      {"outro.ini", "[secao]\na=b\n", false, "nenhum tipo de evento conhecido"},
  };
  // The XML cases also fix which element gets named: the declaration, comments and the eSocial
  // wrapper are passed over, and a namespace prefix is dropped, so ns:nota is reported as nota.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    linhas.clear();
    testing_support::WriteFile(dir.File(caso.nome), caso.texto);
    EXPECT_FALSE(E().LoadFromFile(dir.File(caso.nome), caso.xml));
    // Comparing whole vectors demands exactly one line per file, so a repeated or additional
    // message fails too.
    EXPECT_EQ(linhas, std::vector<std::string>{"Nenhum evento carregado do arquivo \"" + dir.File(caso.nome) +
                                               "\": " + caso.linha});
  }
  // A file that loads an event says nothing; the result still tells whether the set holds events.
  testing_support::WriteFile(dir.File("s1000.xml"), TextosAssinados(1)[0]);
  // Drops the line left by the last case, so the emptiness check below concerns only the file that
  // loads.
  linhas.clear();
  EXPECT_TRUE(E().LoadFromFile(dir.File("s1000.xml")));
  EXPECT_TRUE(linhas.empty());
  // This file, written in the loop above, adds nothing, yet the answer is true because the S-1000
  // is already in the set. The log line is what gives the failed load away.
  EXPECT_TRUE(E().LoadFromFile(dir.File("resposta.xml")));
  EXPECT_EQ(linhas.size(), 1u);
}

// ---- Loading INI --------------------------------------------------------------------------------------

TEST_F(EventosAssinados, IniFilesInEveryEncodingAPayrollSystemWrites) {
  const std::string utf8 = testpki::ReadFileBytes(Fixture("S1000-utf8.ini"));
  // UTF-16 little-endian with its mark, made from the UTF-8 fixture (all of it in the BMP).
  std::string utf16 = "\xFF\xFE";
  {
    size_t i = 0;
    while (i < utf8.size()) {
      // NextCodePoint moves the index past the whole UTF-8 sequence, so the loop has no increment
      // of its own.
      const char32_t cp = platform::NextCodePoint(utf8, i);
      // Puts a CR before each line feed, giving Windows line ends. The explicit length of 2 is
      // needed because the zero byte would otherwise end the literal and be lost.
      if (cp == U'\n') utf16 += std::string("\r\0", 2);
      // Low byte first, as the FF FE mark announces: Ç, U+00C7, becomes C7 00. One 16-bit unit per
      // character is enough only within the BMP, so a fixture with characters beyond it would need
      // surrogate pairs here.
      utf16 += static_cast<char>(cp & 0xFF);
      utf16 += static_cast<char>((cp >> 8) & 0xFF);
    }
  }
  const std::string arquivoUtf16 = dir.File("S1000-utf16.ini");
  testing_support::WriteFile(arquivoUtf16, utf16);

  for (const std::string& arquivo : {Fixture("S1000-utf8.ini"), Fixture("S1000-utf8-bom.ini"),
                                     Fixture("S1000-cp1252.ini"), arquivoUtf16}) {
    // Without this the events of earlier files would add up, and the count of 1 and item 0 below
    // would not refer to the current file.
    E().Clear();
    ASSERT_TRUE(E().LoadFromIni(arquivo)) << arquivo;
    ASSERT_EQ(E().Count(), 1);
    TevtInfoEmpregador* ev = E().Iniciais()->S1000()->GetItem(0)->evtInfoEmpregador();
    TInfoCadastro& ic = ev->infoEmpregador.infoCadastro();
    // The expected text is the same for the four files, so the reader must bring each encoding to
    // one internal form. The accented letters are what would expose a wrong guess.
    EXPECT_EQ(ic.NmRazao, "PADARIA AÇÚCAR E CIA LTDA") << arquivo;
    EXPECT_EQ(ic.Contato.NmCtt, "JOSÉ DA CONCEIÇÃO") << arquivo;
    EXPECT_EQ(ic.SoftwareHouse.Count(), 1) << arquivo;
    EXPECT_TRUE(XMLContemAssinatura(ev->XML()));
  }
}

TEST_F(EventosAssinados, IniTextOrFileNameAndWhatIsLoadedFromIt) {
  const std::string texto = testpki::ReadFileBytes(Fixture("S1000-utf8.ini"));
  EXPECT_TRUE(E().LoadFromStringINI(texto));
  EXPECT_EQ(E().Count(), 1);
  // LoadFromStringINI passes the text on unchanged: a file name shows no event kind.
  EXPECT_TRUE(E().LoadFromStringINI(Fixture("S1000-utf8.ini")));
  // The true above comes from the event already loaded. The unchanged count is what shows that the
  // file name was taken as INI text and added nothing.
  EXPECT_EQ(E().Count(), 1);
  // LoadFromIni reads the file first.
  EXPECT_TRUE(E().LoadFromIni(Fixture("S1000-utf8.ini")));
  EXPECT_EQ(E().Count(), 2);
  EXPECT_TRUE(E().LoadFromFile(Fixture("S1000-cp1252.ini"), false));
  EXPECT_EQ(E().Count(), 3);

  // A missing file: the file error, nothing loaded.
  EXPECT_THROW(E().LoadFromIni(dir.File("nao-existe.ini")), EFileError);
  // The file error also reaches the caller for XML, unlike a file that exists but holds no event,
  // which gives a log line and a normal return.
  EXPECT_THROW(E().LoadFromFile(dir.File("nao-existe.xml")), EFileError);
  EXPECT_EQ(E().Count(), 3);
}

TEST_F(EventosAssinados, AnIniEventThatCannotBeReadDoesNotStayInItsList) {
  const std::string texto = testpki::ReadFileBytes(Fixture("S1000-utf8.ini"));
  ASSERT_TRUE(E().LoadFromStringINI(texto));
  // Puts a new section in front of [contato] and writes that header back after it, so the rest of
  // the fixture stays intact. February 31 does not exist, so reading the date fails, and the error
  // must name event, section, key and value.
  const std::string dataRuim = SubstituirTexto(
      texto, "[contato]", "[dadosIsencao]\nideMinLei=MIN\nnrCertif=123\ndtEmisCertif=31/02/2020\n[contato]", 0);
  EXPECT_EQ(MensagemDe([&] { E().LoadFromStringINI(dataRuim); }),
            "Evento evtInfoEmpregador, seção [dadosIsencao], chave dtEmisCertif: valor \"31/02/2020\" inválido.");
  EXPECT_EQ(E().Count(), 1);
  // A schema failure, the same (a contact's CPF the schema refuses).
  const std::string cpfRuim = SubstituirTexto(texto, "cpfCtt=52998224725", "cpfCtt=123", 0);
  EXPECT_THROW(E().LoadFromStringINI(cpfRuim), EROZodIvavuvException);
  // The group's LoadFromIni is given the INI text itself, while the set's method of the same name
  // takes a file name.
  EXPECT_THROW(E().Iniciais()->LoadFromIni(cpfRuim), EROZodIvavuvException);
  EXPECT_EQ(E().Count(), 1);
  // The event from the first load survives the three failures with its signature.
  EXPECT_TRUE(XMLContemAssinatura(E().Iniciais()->S1000()->GetItem(0)->evtInfoEmpregador()->XML()));
}

}  // namespace
