// From the payroll's folder to signed events, for the groups a file nests by the numbers of its
// sections: the remuneration (S-1200) and termination (S-2299) statements with their establishments
// and items, and the vacation payment (S-1210) with its vacation detail and alimony. Each amount is
// read back from the signed document under its own parent, once; the official schema of the layout
// accepts the document.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1200.h"
#include "esocial/events/pcesS1210.h"
#include "esocial/events/pcesS2299.h"
#include "tests/payroll/RemuneracaoTestSupport.h"
#include "tests/payroll/LinhasTestSupport.h"

namespace {

using L = std::vector<std::string>;

// The elements of the document named in Nomes, nested as in the document: a group as
// "nome{...}", an element of text as "nome=texto"; the other elements left out, their named
// descendants kept in place.
void Arvore(xmlNode* n, const std::set<std::string>& Nomes, std::string& r) {
  for (; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const std::string nome = reinterpret_cast<const char*>(n->name);
    const bool folha = n->children && n->children->type == XML_TEXT_NODE && !n->children->next;
    if (!Nomes.count(nome)) {
      Arvore(n->children, Nomes, r);
    } else if (folha) {
      r += " " + nome + "=" + reinterpret_cast<const char*>(n->children->content);
    } else {
      r += " " + nome + "{";
      Arvore(n->children, Nomes, r);
      r += " }";
    }
  }
}

std::string Arvore(const std::string& Xml, const std::set<std::string>& Nomes) {
  xmlDoc* doc = xmlReadMemory(Xml.data(), static_cast<int>(Xml.size()), "evento.xml", nullptr, XML_PARSE_NONET);
  if (!doc) return "documento ilegível";
  std::string r;
  Arvore(xmlDocGetRootElement(doc), Nomes, r);
  xmlFreeDoc(doc);
  return r;
}

// An establishment of a statement with one remuneration of two items; Remun and Itens are the
// digits its remuneration and item sections carry (the first ones' or its own).
L Estab1200(const std::string& Estab, const std::string& Lotacao, const std::string& Remun, const std::string& Itens,
            const std::string& Valor1, const std::string& Valor2) {
  return {"[ideEstabLot" + Estab + "]", "tpInsc=1", "nrInsc=12345678000190", "codLotacao=" + Lotacao, "qtdDiasAv=",
          "[remunPerApur" + Remun + "]", "matricula=MAT01", "indSimples=",
          "[itensRemun" + Itens + "001]", "codRubr=R" + Lotacao + "A", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=",
          "vrUnit=", "vrRubr=" + Valor1,
          "[itensRemun" + Itens + "002]", "codRubr=R" + Lotacao + "B", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=",
          "vrUnit=", "vrRubr=" + Valor2};
}

// Two statements, each with two establishments of two items, and a third statement without
// establishment. The establishments come after all statements and interleaved: only their numbers
// say whose they are. Statement 1 numbers its remunerations and items as the first ones'; statement
// 2 repeats its own establishment's digits.
const L kS1200 =
    L{"[evtRemun]", "sequencial=1", "[ideEvento]", "indRetif=1", "indApuracao=1", "perApur=2024/01", "VerProc=",
      "[ideTrabalhador]", "CpfTrab=52998224725", "NisTrab=10987654321", "[dmDev01]", "ideDmDev=FOLHA-2024-01",
      "codCateg=101", "[dmDev02]", "ideDmDev=FERIAS-2024-01", "codCateg=101", "[dmDev03]", "ideDmDev=ADIANT-2024-01",
      "codCateg=101"} +
    Estab1200("01001", "L11", "010011", "010011", "1100.11", "1100.12") +
    Estab1200("02001", "L21", "020011", "020011", "2100.11", "2100.12") +
    Estab1200("01002", "L12", "010013", "010011", "1200.21", "1200.22") +
    Estab1200("02002", "L22", "020021", "020021", "2200.21", "2200.22");

// Two termination statements, each with two establishments of two rubric lines; every rubric line
// stands in the file after another establishment than its own.
L Verba(const std::string& Secao, const std::string& Valor) {
  return {"[detVerbas" + Secao + "]", "codRubr=R" + Secao, "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=",
          "vrUnit=", "vrRubr=" + Valor};
}
L Estab2299(const std::string& Estab, const std::string& Lotacao) {
  return {"[ideEstabLot" + Estab + "]", "tpInsc=1", "nrInsc=12345678000190", "codLotacao=" + Lotacao};
}
const L kS2299Aninhamento = L{"[evTdeslig]", "sequencial=1", "[ideEvento]", "indRetif=1", "VerProc=", "[ideVinculo]",
                   "CpfTrab=52998224725", "NisTrab=12345678901", "Matricula=MAT01", "[infoDeslig]", "mtvDeslig=02",
                   "dtDeslig=31-01-2024", "indPagtoAPI=N", "pensAlim=1", "indCumprParc=4", "[dmDev01]",
                   "ideDmDev=RESC-1", "[dmDev02]", "ideDmDev=RESC-2"} +
                 Estab2299("0101", "L11") + Verba("0202001", "22.01") + Estab2299("0102", "L12") +
                 Verba("0101001", "11.01") + Verba("0101002", "11.02") + Estab2299("0201", "L21") +
                 Verba("0102001", "12.01") + Verba("0201001", "21.01") + Estab2299("0202", "L22") +
                 Verba("0201002", "21.02") + Verba("0102002", "12.02") + Verba("0202002", "22.02");

class PastaAninhada : public folhatest::FolhaComBanco {
protected:
  // The file, as the only one of the export folder, through the folder import, the builders, the
  // writing and the signature in the layout Versao; the documents of the events built (checked by
  // xmlsec1 and the schema Esquema), or none with the messages shown. An import error propagates.
  std::vector<std::string> Documentos(TVersaoeSocial Versao, const std::string& Arquivo, const L& Linhas,
                                      const std::string& Esquema) {
    ConfigurarComponente(Versao, tePessoaJuridica);
    janela.SetIndice("cbTEmpregador", tePessoaJuridica);
    janela.RespostasPasta.push_back(Escrever(Arquivo, Linhas));
    folha.btnCarregarArquivosClick();
    folha.GerarEventosSelecionados();
    std::vector<std::string> r;
    if (!janela.Mensagens.empty()) return r;
    TROZodIvavuv& comp = janela.Componente();
    comp.Eventos()->GerarXMLs();
    for (int i = 0; i < comp.Eventos()->Periodicos()->S1200()->Count(); ++i)
      r.push_back(comp.Eventos()->Periodicos()->S1200()->Items(i)->evtRemun()->XML());
    for (int i = 0; i < comp.Eventos()->Periodicos()->S1210()->Count(); ++i)
      r.push_back(comp.Eventos()->Periodicos()->S1210()->Items(i)->evtPgtos()->XML());
    for (int i = 0; i < comp.Eventos()->NaoPeriodicos()->S2299()->Count(); ++i)
      r.push_back(comp.Eventos()->NaoPeriodicos()->S2299()->Items(i)->EvtDeslig()->XML());
    for (const std::string& x : r) ConferirAssinadoEValido(x, Versao, Esquema);
    return r;
  }
};

class FimAFimAninhamento : public PastaAninhada, public ::testing::WithParamInterface<TVersaoeSocial> {
protected:
  std::vector<std::string> Documentos(const std::string& Arquivo, const L& Linhas, const std::string& Esquema) {
    return PastaAninhada::Documentos(GetParam(), Arquivo, Linhas, Esquema);
  }
};

using RemuneracaoETermino = FimAFimAninhamento;

TEST_P(RemuneracaoETermino, RemunerationAmountsUnderTheirOwnStatementAndEstablishmentOnce) {
  L linhas = kS1200;
  std::string terceiro = " dmDev{ ideDmDev=ADIANT-2024-01 }";
  if (GetParam() == veS01_00_00) {
    // S-1.0 requires infoPerApur, and so an establishment, in every statement without infoPerAnt: the
    // third statement, which has none, is refused naming it.
    EXPECT_TRUE(Documentos("S1200.ini", linhas, "evtRemun.xsd").empty());
    EXPECT_NE(Mensagens().find("S1200.ini: GerarS1200, registro 1: campo [dmDev] ideDmDev, valor \"ADIANT-2024-01\": "
                               "demonstrativo 3 sem estabelecimento ([ideEstabLot...])"),
              std::string::npos)
        << Mensagens();
    janela.Mensagens.clear();
    const auto dm3 = std::find(linhas.begin(), linhas.end(), "[dmDev03]");
    linhas.erase(dm3, dm3 + 3);
    terceiro.clear();
  }
  const std::vector<std::string> s1200 = Documentos("S1200.ini", linhas, "evtRemun.xsd");
  ASSERT_EQ(s1200.size(), 1u) << Mensagens();
  // In 2.x the third statement, without establishment, goes without infoPerApur.
  EXPECT_EQ(Arvore(s1200[0], {"dmDev", "ideDmDev", "infoPerApur", "ideEstabLot", "codLotacao", "remunPerApur",
                              "itensRemun", "vrRubr"}),
            " dmDev{ ideDmDev=FOLHA-2024-01 infoPerApur{"
            " ideEstabLot{ codLotacao=L11 remunPerApur{ itensRemun{ vrRubr=1100.11 } itensRemun{ vrRubr=1100.12 } } }"
            " ideEstabLot{ codLotacao=L12 remunPerApur{ itensRemun{ vrRubr=1200.21 } itensRemun{ vrRubr=1200.22 } } } } }"
            " dmDev{ ideDmDev=FERIAS-2024-01 infoPerApur{"
            " ideEstabLot{ codLotacao=L21 remunPerApur{ itensRemun{ vrRubr=2100.11 } itensRemun{ vrRubr=2100.12 } } }"
            " ideEstabLot{ codLotacao=L22 remunPerApur{ itensRemun{ vrRubr=2200.21 } itensRemun{ vrRubr=2200.22 } } } } }" +
                terceiro);
}

TEST_P(RemuneracaoETermino, TerminationAmountsUnderTheirOwnStatementAndEstablishmentOnce) {
  const std::vector<std::string> s2299 = Documentos("S2299.ini", kS2299Aninhamento, "evtDeslig.xsd");
  ASSERT_EQ(s2299.size(), 1u) << Mensagens();
  EXPECT_EQ(Arvore(s2299[0], {"dmDev", "ideDmDev", "ideEstabLot", "codLotacao", "detVerbas", "vrRubr"}),
            " dmDev{ ideDmDev=RESC-1"
            " ideEstabLot{ codLotacao=L11 detVerbas{ vrRubr=11.01 } detVerbas{ vrRubr=11.02 } }"
            " ideEstabLot{ codLotacao=L12 detVerbas{ vrRubr=12.01 } detVerbas{ vrRubr=12.02 } } }"
            " dmDev{ ideDmDev=RESC-2"
            " ideEstabLot{ codLotacao=L21 detVerbas{ vrRubr=21.01 } detVerbas{ vrRubr=21.02 } }"
            " ideEstabLot{ codLotacao=L22 detVerbas{ vrRubr=22.01 } detVerbas{ vrRubr=22.02 } } }");
}

INSTANTIATE_TEST_SUITE_P(Leiautes, RemuneracaoETermino, ::testing::Values(ve02_05_00, veS01_00_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) {
                           return "v" + VersaoeSocialToStr(i.param);
                         });

// The numberings the payroll writes, through the folder import, the builders and the schema: in the
// numbering of the payroll's own export, the first parent's digits come before every child's number
// (the record's count or its parent's) and each child goes under the parent it follows, also when
// the first parent has none of a kind it may lack; in the numbering by parents, a child's digits
// name its parent wherever it stands, and one with the first parent's digits after another parent
// goes under the first when its number continues the count the other children keep (the record's
// or their parent's). Each kind's numbering is told by its own sections. A file that cannot tell
// which parent a child belongs to (a kind every parent must have, the first parent left without
// one), names a parent the record lacks or one it dropped, stops the import naming file, line and
// both sections.
const L kCabecalho1200 = {"[evtRemun]", "sequencial=1", "[ideEvento]", "indRetif=1", "indApuracao=1",
                          "perApur=2024/01", "VerProc=", "[ideTrabalhador]", "CpfTrab=52998224725",
                          "NisTrab=10987654321"};
L Demonstrativo1200(const std::string& n, const std::string& Id) {
  return {"[dmDev" + n + "]", "ideDmDev=" + Id, "codCateg=101"};
}
L Estab(const std::string& Secao, const std::string& Lotacao) {
  return {"[ideEstabLot" + Secao + "]", "tpInsc=1", "nrInsc=12345678000190", "codLotacao=" + Lotacao, "qtdDiasAv="};
}
L Remun(const std::string& Secao, const std::string& Matricula = "MAT01") {
  return {"[remunPerApur" + Secao + "]", "matricula=" + Matricula, "indSimples="};
}
L Item(const std::string& Secao, const std::string& Valor) {
  return {"[itensRemun" + Secao + "]", "codRubr=R" + Secao, "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=",
          "vrRubr=" + Valor};
}
const L kMensal = Demonstrativo1200("01", "FOLHA-2024-01");
const L kFerias1200 = Demonstrativo1200("02", "FERIAS-2024-01");
// The monthly pay: establishment L1, one remuneration of two items.
L Mensal(const std::string& Estab_, const std::string& Remun_, const std::string& Itens) {
  return Estab(Estab_, "L1") + Remun(Remun_) + Item(Itens + "001", "1100.01") + Item(Itens + "002", "1100.02");
}
// The vacation pay: establishment L2, one remuneration of one item.
L FeriasPagas(const std::string& Estab_, const std::string& Remun_, const std::string& Itens) {
  return Estab(Estab_, "L2") + Remun(Remun_) + Item(Itens + "001", "2200.01");
}
const char* const kArvore1200 =
    " dmDev{ ideDmDev=FOLHA-2024-01 infoPerApur{ ideEstabLot{ codLotacao=L1"
    " remunPerApur{ itensRemun{ vrRubr=1100.01 } itensRemun{ vrRubr=1100.02 } } } } }"
    " dmDev{ ideDmDev=FERIAS-2024-01 infoPerApur{ ideEstabLot{ codLotacao=L2"
    " remunPerApur{ itensRemun{ vrRubr=2200.01 } } } } }";

// An establishment with one remuneration of one item, each numbered by its own parent.
L EstabComItem(const std::string& Estab_, const std::string& Lotacao, const std::string& Valor) {
  return Estab(Estab_, Lotacao) + Remun(Estab_ + "1") + Item(Estab_ + "1001", Valor);
}

const L kCabecalho2299 = {"[evTdeslig]", "sequencial=1", "[ideEvento]", "indRetif=1", "VerProc=", "[ideVinculo]",
                          "CpfTrab=52998224725", "NisTrab=12345678901", "Matricula=MAT01", "[infoDeslig]",
                          "mtvDeslig=02", "dtDeslig=31-01-2024", "indPagtoAPI=N", "pensAlim=1", "indCumprParc=4",
                          "[dmDev01]", "ideDmDev=RESC-1"};

const L kCabecalhoPagamento = {"[evtPagto]", "sequencial=1", "[ideEvento]", "indRetif=1", "perApur=2024/01",
                               "VerProc=", "[idebenef]", "cpfbenef=52998224725"};
L Pagamento1210(const std::string& n, const std::string& Dia) {
  return {"[infoPgto" + n + "]", "DtPgto=" + Dia + "/02/2024", "TpPgto=1", "IndResBr=S"};
}
L DetalhePgto(const std::string& Secao, const std::string& vrLiq) {
  return {"[detPgtoFl" + Secao + "]", "perRef=2024/01", "ideDmDev=DM" + Secao, "indPagtoTt=0", "vrLiq=" + vrLiq,
          "nrRecArq="};
}
const char* const kArvore1210 =
    " infoPgto{ dtPgto=2024-02-05 detPgtoFl{ vrLiq=100.00 } detPgtoFl{ vrLiq=300.00 } }"
    " infoPgto{ dtPgto=2024-02-20 detPgtoFl{ vrLiq=200.00 } }";
// S-1.0: one payment per payroll detail, on its payment's date.
const char* const kArvore1210S10 =
    " infoPgto{ dtPgto=2024-02-05 vrLiq=100.00 } infoPgto{ dtPgto=2024-02-05 vrLiq=300.00 }"
    " infoPgto{ dtPgto=2024-02-20 vrLiq=200.00 }";

struct CasoNumeracao {
  const char* nome;
  const char* arquivo;
  L linhas;
  std::string arvore;  // the event's statements and amounts; empty: an import error
  std::string erro;    // the error's message, "<line>" standing for the line of the section Secao
  std::string secao;
  std::string arvoreS10 = "";  // the event's tree in S-1.0 when it differs (S-1210: a payment per detail)
};

void PrintTo(const CasoNumeracao& c, std::ostream* os) { *os << c.nome; }

const CasoNumeracao kNumeracoes[] = {
    {"RemunerationPayrollNumberingChildrenAfterTheirParent", "S1200.ini",
     kCabecalho1200 + kMensal + Mensal("01001", "010011", "010011") + kFerias1200 +
         FeriasPagas("01002", "010012", "010011"),
     kArvore1200, "", ""},
    // A remuneration's registration and indicator are both optional: a section that gives neither
    // still holds the items under it; a blank one after the last adds nothing.
    {"RemunerationWithoutValuesOfItsOwnHoldsItsItems", "S1200.ini",
     kCabecalho1200 + kMensal + Estab("01001", "L1") + Remun("010011", "") + Item("010011001", "1100.01") +
         Item("010011002", "1100.02") + kFerias1200 + FeriasPagas("01002", "010012", "010011") + Remun("010013", ""),
     kArvore1200, "", ""},
    {"RemunerationParentsNumberingChildrenAfterTheirParent", "S1200.ini",
     kCabecalho1200 + kMensal + Mensal("01001", "010011", "010011") + kFerias1200 +
         FeriasPagas("02001", "020011", "020011"),
     kArvore1200, "", ""},
    {"RemunerationParentsNumberingStatementsFirst", "S1200.ini",
     kCabecalho1200 + kMensal + kFerias1200 + Mensal("01001", "010011", "010011") +
         FeriasPagas("02001", "020011", "020011"),
     kArvore1200, "", ""},
    // Every statement has its establishments: with both statements first, the establishments that
    // follow in the payroll's numbering cannot be told apart (the first statement would go empty).
    {"RemunerationPayrollNumberingStatementsFirstCannotBeTold", "S1200.ini",
     kCabecalho1200 + kMensal + kFerias1200 + Mensal("01001", "010011", "010011") +
         FeriasPagas("01002", "010012", "010011"),
     "",
     "S1200.ini, linha <line>, registro 1: [dmDev01] terminou sem nenhuma seção [ideEstabLot...] e "
     "[ideEstabLot01001], depois de [dmDev02], repete os números dele: não se sabe de qual dos dois é "
     "(numere-a pelo seu pai, como [ideEstabLot02001])",
     "[ideEstabLot01001]"},
    // Every establishment has its remunerations: the first one left without any, the second one's
    // in the payroll's numbering cannot be told apart.
    {"RemunerationPayrollNumberingEstablishmentsFirstCannotBeTold", "S1200.ini",
     kCabecalho1200 + kMensal + Estab("01001", "L1") + Estab("01002", "L2") + Remun("010011") +
         Item("010011001", "1100.01") + Remun("010012", "MAT02") + Item("010011002", "1200.02"),
     "",
     "S1200.ini, linha <line>, registro 1: [ideEstabLot01001] terminou sem nenhuma seção [remunPerApur...] e "
     "[remunPerApur010011], depois de [ideEstabLot01002], repete os números dele: não se sabe de qual dos dois é "
     "(numere-a pelo seu pai, como [remunPerApur010021])",
     "[remunPerApur010011]"},
    // Items in the payroll's numbering while the exposure names its remuneration by its digits: each
    // item under the remuneration it follows.
    {"RemunerationItemsInThePayrollsNumberingExposureByItsRemunerationsDigits", "S1200.ini",
     kCabecalho1200 + kMensal + Estab("01001", "L1") + Remun("010011") + Item("010011001", "1100.01") +
         Item("010011002", "1100.02") + Remun("010012", "MAT02") + Item("010011001", "1200.01") +
         L{"[infoAgNocivo010012]", "grauExp=2"},
     " dmDev{ ideDmDev=FOLHA-2024-01 infoPerApur{ ideEstabLot{ codLotacao=L1"
     " remunPerApur{ itensRemun{ vrRubr=1100.01 } itensRemun{ vrRubr=1100.02 } }"
     " remunPerApur{ itensRemun{ vrRubr=1200.01 } infoAgNocivo{ grauExp=2 } } } } }",
     "", ""},
    {"RemunerationOfAStatementTheRecordLacks", "S1200.ini",
     kCabecalho1200 + kMensal + Mensal("01001", "010011", "010011") + kFerias1200 +
         FeriasPagas("03001", "030011", "030011"),
     "",
     "S1200.ini, linha <line>, registro 1: o estabelecimento [ideEstabLot03001] é do demonstrativo [dmDev03], que "
     "o registro não tem",
     "[ideEstabLot03001]"},
    // One statement; the rubric lines of the second establishment numbered by the record's counter.
    {"TerminationOneCounterPerRecord", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + Verba("0101002", "11.02") +
         Estab2299("0102", "L2") + Verba("0101003", "12.03"),
     " dmDev{ ideDmDev=RESC-1 ideEstabLot{ codLotacao=L1 detVerbas{ vrRubr=11.01 } detVerbas{ vrRubr=11.02 } }"
     " ideEstabLot{ codLotacao=L2 detVerbas{ vrRubr=12.03 } } }",
     "", ""},
    {"TerminationParentsDigitsRecordsCount", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + Estab2299("0102", "L2") +
         Verba("0102002", "12.02"),
     " dmDev{ ideDmDev=RESC-1 ideEstabLot{ codLotacao=L1 detVerbas{ vrRubr=11.01 } }"
     " ideEstabLot{ codLotacao=L2 detVerbas{ vrRubr=12.02 } } }",
     "", ""},
    {"TerminationCounterPerEstablishment", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + Estab2299("0102", "L2") +
         Verba("0102001", "12.01"),
     " dmDev{ ideDmDev=RESC-1 ideEstabLot{ codLotacao=L1 detVerbas{ vrRubr=11.01 } }"
     " ideEstabLot{ codLotacao=L2 detVerbas{ vrRubr=12.01 } } }",
     "", ""},
    // Two statements in the payroll's numbering: the second establishment and its line follow the
    // second statement.
    {"TerminationPayrollNumberingTwoStatements", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + L{"[dmDev02]", "ideDmDev=RESC-2"} +
         Estab2299("0102", "L2") + Verba("0101002", "21.01"),
     " dmDev{ ideDmDev=RESC-1 ideEstabLot{ codLotacao=L1 detVerbas{ vrRubr=11.01 } } }"
     " dmDev{ ideDmDev=RESC-2 ideEstabLot{ codLotacao=L2 detVerbas{ vrRubr=21.01 } } }",
     "", ""},
    // A statement left blank at the end (the payroll's template section) adds nothing.
    {"TerminationBlankStatementAtTheEnd", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + L{"[dmDev02]", "ideDmDev="},
     " dmDev{ ideDmDev=RESC-1 ideEstabLot{ codLotacao=L1 detVerbas{ vrRubr=11.01 } } }", "", ""},
    {"TerminationLineOfAnEstablishmentTheRecordLacks", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + Verba("0103001", "13.01"), "",
     "S2299.ini, linha <line>, registro 1: a verba [detVerbas0103001] é do estabelecimento [ideEstabLot0103], que o "
     "registro não tem",
     "[detVerbas0103001]"},
    // The payroll's numbering mixed with the parents' (the builder's own test file): the second
    // statement's establishment names it, every remuneration and item repeats the first ones' digits.
    {"RemunerationMixedNumberings", "S1200.ini",
     kCabecalho1200 + Demonstrativo1200("01", "D1") + Estab("01001", "E1") + Remun("010011", "R1") +
         Item("010011001", "1.00") + Item("010011002", "2.00") + Remun("010012", "R2") + Item("010011001", "3.00") +
         Estab("01002", "E2") + Remun("010013", "R3") + Item("010011001", "4.00") + Demonstrativo1200("02", "D2") +
         Estab("02001", "E3") + Remun("010014", "R4") + Item("010011001", "5.55"),
     " dmDev{ ideDmDev=D1 infoPerApur{"
     " ideEstabLot{ codLotacao=E1 remunPerApur{ itensRemun{ vrRubr=1.00 } itensRemun{ vrRubr=2.00 } }"
     " remunPerApur{ itensRemun{ vrRubr=3.00 } } }"
     " ideEstabLot{ codLotacao=E2 remunPerApur{ itensRemun{ vrRubr=4.00 } } } } }"
     " dmDev{ ideDmDev=D2 infoPerApur{ ideEstabLot{ codLotacao=E3 remunPerApur{ itensRemun{ vrRubr=5.55 } } } } }",
     "", ""},
    // Numbered by parents with the record's count, a child of the first parent after another
    // parent's child: its digits and the count say it is the first parent's.
    {"RemunerationRecordsCountFirstStatementsEstablishmentAfterTheSecondOnes", "S1200.ini",
     kCabecalho1200 + kMensal + kFerias1200 + EstabComItem("01001", "L1", "1100.01") +
         EstabComItem("02002", "L2", "2200.01") + EstabComItem("01003", "L3", "1300.01"),
     " dmDev{ ideDmDev=FOLHA-2024-01 infoPerApur{"
     " ideEstabLot{ codLotacao=L1 remunPerApur{ itensRemun{ vrRubr=1100.01 } } }"
     " ideEstabLot{ codLotacao=L3 remunPerApur{ itensRemun{ vrRubr=1300.01 } } } } }"
     " dmDev{ ideDmDev=FERIAS-2024-01 infoPerApur{"
     " ideEstabLot{ codLotacao=L2 remunPerApur{ itensRemun{ vrRubr=2200.01 } } } } }",
     "", ""},
    {"RemunerationRecordsCountFirstRemunerationsItemAfterTheSecondOnes", "S1200.ini",
     kCabecalho1200 + kMensal + Estab("01001", "L1") + Remun("010011") + Item("010011001", "1100.01") +
         Remun("010012", "MAT02") + Item("010012002", "1200.02") + Item("010011003", "1100.03"),
     " dmDev{ ideDmDev=FOLHA-2024-01 infoPerApur{ ideEstabLot{ codLotacao=L1"
     " remunPerApur{ itensRemun{ vrRubr=1100.01 } itensRemun{ vrRubr=1100.03 } }"
     " remunPerApur{ itensRemun{ vrRubr=1200.02 } } } } }",
     "", ""},
    {"TerminationRecordsCountFirstEstablishmentsLineAfterTheSecondOnes", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + Estab2299("0102", "L2") +
         Verba("0102002", "12.02") + Verba("0101003", "11.03"),
     " dmDev{ ideDmDev=RESC-1 ideEstabLot{ codLotacao=L1 detVerbas{ vrRubr=11.01 } detVerbas{ vrRubr=11.03 } }"
     " ideEstabLot{ codLotacao=L2 detVerbas{ vrRubr=12.02 } } }",
     "", ""},
    {"TerminationEstablishmentsFirstLineOfTheFirstAfterTheSecondOnes", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Estab2299("0102", "L2") + Verba("0102001", "12.01") +
         Verba("0101002", "11.02"),
     " dmDev{ ideDmDev=RESC-1 ideEstabLot{ codLotacao=L1 detVerbas{ vrRubr=11.02 } }"
     " ideEstabLot{ codLotacao=L2 detVerbas{ vrRubr=12.01 } } }",
     "", ""},
    // The other establishments follow neither count (line 0102002 the record's, line 0103001 its
    // establishment's): line 0101004, after the third establishment, continues the record's count
    // under the first one's digits, and nothing tells which of the two it belongs to.
    {"TerminationMixedCountsCannotBeTold", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + Estab2299("0102", "L2") +
         Verba("0102002", "12.02") + Estab2299("0103", "L3") + Verba("0103001", "13.01") + Verba("0101004", "11.04"),
     "",
     "S2299.ini, linha <line>, registro 1: a verba [detVerbas0101004], depois de [ideEstabLot0103], tem os números do "
     "estabelecimento [ideEstabLot0101], mas as outras seções [detVerbas...] não numeram nem pela contagem do "
     "registro nem pela de cada pai: não se sabe de qual dos dois é (numere-a pelo seu pai)",
     "[detVerbas0101004]"},
    // A payment dropped for want of its closing key: its payroll detail is never handed to the
    // payment after it.
    {"PaymentDetailOfADroppedPayment", "S1210.ini",
     kCabecalhoPagamento +
         L{"[infoPgto01]", "DtPgto=05/02/2024", "TpPgto=1", "[detPgtoFl01001]", "perRef=2024/01", "ideDmDev=RESC1",
           "indPagtoTt=0", "vrLiq=9000.00", "nrRecArq=", "[infoPgto02]", "DtPgto=06/02/2024", "TpPgto=1",
           "IndResBr=S", "[detPgtoFl02001]", "perRef=2024/01", "ideDmDev=DM1", "indPagtoTt=0", "vrLiq=850.00",
           "nrRecArq="},
     "",
     "S1210.ini, linha <line>, registro 1: o detalhamento [detPgtoFl01001] é do pagamento [infoPgto01], que não foi "
     "incluído (grupo sem a chave IndResBr)",
     "[detPgtoFl01001]"},
    // Payroll details numbered by their payment's digits: the 300.00 of payment 01, after payment
    // 02's detail, is payment 01's, counted by its payment or by the record.
    {"PaymentDetailsByTheirPaymentsDigitsEachPaymentsCount", "S1210.ini",
     kCabecalhoPagamento + Pagamento1210("01", "05") + DetalhePgto("01001", "100.00") + Pagamento1210("02", "20") +
         DetalhePgto("02001", "200.00") + DetalhePgto("01002", "300.00"),
     kArvore1210, "", "", kArvore1210S10},
    {"PaymentDetailsByTheirPaymentsDigitsRecordsCount", "S1210.ini",
     kCabecalhoPagamento + Pagamento1210("01", "05") + DetalhePgto("01001", "100.00") + Pagamento1210("02", "20") +
         DetalhePgto("02002", "200.00") + DetalhePgto("01003", "300.00"),
     kArvore1210, "", "", kArvore1210S10},
    // A payroll detail may have no rubric paid in total: in the payroll's numbering the rubric goes
    // under the detail it follows, the second one (S-1.0 has no rubric paid in total).
    {"PaymentRubricPaidInTotalOfTheSecondDetailPayrollNumbering", "S1210.ini",
     kCabecalhoPagamento + Pagamento1210("01", "05") + DetalhePgto("01001", "100.00") +
         DetalhePgto("01002", "777.00") +
         L{"[retPgtoTot0100101]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=",
           "vrRubr=777.00"},
     " infoPgto{ dtPgto=2024-02-05 detPgtoFl{ ideDmDev=DM01001 vrLiq=100.00 }"
     " detPgtoFl{ ideDmDev=DM01002 vrLiq=777.00 retPgtoTot{ codRubr=1000 vrRubr=777.00 } } }",
     "", "",
     " infoPgto{ dtPgto=2024-02-05 ideDmDev=DM01001 vrLiq=100.00 } infoPgto{ dtPgto=2024-02-05 ideDmDev=DM01002"
     " vrLiq=777.00 }"},
    // A statement whose section gives no key (or not its own) never hands its establishment and
    // amounts to the statement before it.
    {"TerminationStatementWithoutKeys", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + L{"[dmDev02]"} + Estab2299("0102", "L2") +
         Verba("0102001", "2222.02"),
     "",
     "S2299.ini, linha <line>, registro 1: o estabelecimento [ideEstabLot0102] é do demonstrativo [dmDev02], que não "
     "foi incluído (grupo sem a chave ideDmDev)",
     "[ideEstabLot0102]"},
    {"TerminationStatementWithoutIdeDmDev", "S2299.ini",
     kCabecalho2299 + Estab2299("0101", "L1") + Verba("0101001", "11.01") + L{"[dmDev02]", "codCateg=101"} +
         Estab2299("0102", "L2") + Verba("0102001", "2222.02"),
     "",
     "S2299.ini, linha <line>, registro 1: o estabelecimento [ideEstabLot0102] é do demonstrativo [dmDev02], que não "
     "foi incluído (grupo sem a chave ideDmDev)",
     "[ideEstabLot0102]"},
    {"RemunerationEmptyStatementBeforeItsEstablishment", "S1200.ini",
     kCabecalho1200 + kMensal + Mensal("01001", "010011", "010011") + L{"[dmDev02]"} +
         FeriasPagas("01002", "010012", "010011"),
     "",
     "S1200.ini, linha <line>, registro 1: o estabelecimento [ideEstabLot01002] é do demonstrativo [dmDev02], que não "
     "foi incluído (seção sem valores)",
     "[ideEstabLot01002]"},
    // Establishment 02002 keeps the record's count; 01002, after it, names the first statement but
    // continues only that statement's own count: neither statement is guessed.
    {"RemunerationFirstStatementsDigitsContinuingNoCountOfTheFile", "S1200.ini",
     kCabecalho1200 + kMensal + EstabComItem("01001", "L1", "1100.01") + kFerias1200 +
         EstabComItem("02002", "L2", "2200.01") + EstabComItem("01002", "L3", "1300.01"),
     "",
     "S1200.ini, linha <line>, registro 1: o estabelecimento [ideEstabLot01002], depois de [dmDev02], tem os números "
     "do demonstrativo [dmDev01], mas o número 002 não continua a contagem do registro que as outras seções "
     "[ideEstabLot...] seguem: não se sabe de qual dos dois é (numere-a pelo seu pai)",
     "[ideEstabLot01002]"},
};

class Numeracoes : public PastaAninhada,
                   public ::testing::WithParamInterface<std::tuple<CasoNumeracao, TVersaoeSocial>> {};

TEST_P(Numeracoes, EachAmountOnceUnderItsParentOrAnErrorNamingBothSections) {
  const CasoNumeracao& c = std::get<0>(GetParam());
  const std::string arquivo = c.arquivo;
  const bool s1200 = arquivo == "S1200.ini";
  std::vector<std::string> documentos;
  std::string erro;
  try {
    documentos = Documentos(std::get<1>(GetParam()), c.arquivo, c.linhas,
                            s1200 ? "evtRemun.xsd" : arquivo == "S1210.ini" ? "evtPgtos.xsd" : "evtDeslig.xsd");
  } catch (const Exception& e) {
    erro = e.Message();
  }
  if (c.arvore.empty()) {
    std::string esperado = c.erro;
    const auto linha = std::find(c.linhas.begin(), c.linhas.end(), c.secao) - c.linhas.begin() + 1;
    esperado.replace(esperado.find("<line>"), 6, std::to_string(linha));
    EXPECT_EQ(erro, esperado + " — importação interrompida neste ponto; nenhum arquivo da pasta foi carregado");
    return;
  }
  ASSERT_EQ(erro, "");
  ASSERT_EQ(documentos.size(), 1u) << Mensagens();
  if (arquivo == "S1210.ini") {
    const std::set<std::string> nomes =
        c.arvore.find("ideDmDev") == std::string::npos
            ? std::set<std::string>{"infoPgto", "dtPgto", "detPgtoFl", "vrLiq"}
            : std::set<std::string>{"infoPgto", "dtPgto", "detPgtoFl", "ideDmDev", "vrLiq", "retPgtoTot", "codRubr",
                                    "vrRubr"};
    EXPECT_EQ(Arvore(documentos[0], nomes),
              std::get<1>(GetParam()) == veS01_00_00 && !c.arvoreS10.empty() ? c.arvoreS10 : c.arvore);
    return;
  }
  EXPECT_EQ(Arvore(documentos[0], s1200 ? std::set<std::string>{"dmDev", "ideDmDev", "infoPerApur", "ideEstabLot",
                                                                  "codLotacao", "remunPerApur", "itensRemun", "vrRubr",
                                                                  "infoAgNocivo", "grauExp"}
                                        : std::set<std::string>{"dmDev", "ideDmDev", "ideEstabLot", "codLotacao",
                                                                "detVerbas", "vrRubr"}),
            c.arvore);
}

INSTANTIATE_TEST_SUITE_P(Pasta, Numeracoes,
                         ::testing::Combine(::testing::ValuesIn(kNumeracoes),
                                            ::testing::Values(ve02_05_00, veS01_00_00)),
                         [](const ::testing::TestParamInfo<std::tuple<CasoNumeracao, TVersaoeSocial>>& i) {
                           return std::string(std::get<0>(i.param).nome) + "_v" +
                                  VersaoeSocialToStr(std::get<1>(i.param));
                         });

// A vacation payment with its vacation detail: two vacation rubrics, the first with two alimony
// beneficiaries (the second names no rubric: it follows the first), the second with one; and a
// remuneration payment with its own payroll detail.
const L kCabecalho1210 = {"[evtPagto]", "sequencial=1", "[ideEvento]", "indRetif=1", "perApur=2024/01", "VerProc=",
                          "[idebenef]", "cpfbenef=52998224725"};
const L kFerias = {"[infoPgto01]", "DtPgto=05/02/2024", "TpPgto=7", "IndResBr=S"};
const L kDetalheFerias = {"[detPgtoFer011]", "codCateg=101", "matricula=MAT01", "dtIniGoz=10/02/2024", "qtDias=30",
                          "vrLiq=4000.00"};
const L kRubricasFerias = {
    "[detRubrFer01101]", "codRubr=3000",         "ideTabRubr=TAB01", "qtdRubr=",          "fatorRubr=",
    "vrUnit=",           "vrRubr=3000.00",       "[penAlim0110101]", "cpfBenef=11144477735",
    "dtNasctoBenef=01/01/2010", "nmBenefic=Ana", "vlrPensao=300.00", "[penAlim0110102]", "cpfBenef=39053344705",
    "dtNasctoBenef=02/02/2012", "nmBenefic=Rui", "vlrPensao=200.00", "[detRubrFer01102]", "codRubr=1000",
    "ideTabRubr=TAB01",  "qtdRubr=",             "fatorRubr=",       "vrUnit=",           "vrRubr=1333.33",
    "[penAlim0110103]",  "cpfBenef=86288366757", "dtNasctoBenef=03/03/2014", "nmBenefic=Eva", "vlrPensao=100.00"};
L Remuneracao(int n, const std::string& Detalhe = "01001") {
  return {"[infoPgto0" + std::to_string(n) + "]", "DtPgto=06/02/2024", "TpPgto=1", "IndResBr=S",
          "[detPgtoFl" + Detalhe + "]", "perRef=2024/01", "ideDmDev=DM1", "indPagtoTt=0", "vrLiq=850.00", "nrRecArq=",
          "[retPgtoTot0100101]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=",
          "vrRubr=850.00"};
}

using PagamentoDeFerias = FimAFimAninhamento;

TEST_P(PagamentoDeFerias, CarriesItsVacationDetailAndEachAlimonyUnderItsRubric) {
  const std::vector<std::string> s1210 =
      Documentos("S1210.ini", kCabecalho1210 + kFerias + kDetalheFerias + kRubricasFerias + Remuneracao(2),
                 "evtPgtos.xsd");
  ASSERT_EQ(s1210.size(), 1u) << Mensagens();
  const std::string matricula = GetParam() == ve02_04_01 ? "" : " matricula=MAT01";
  EXPECT_EQ(Arvore(s1210[0], {"infoPgto", "tpPgto", "detPgtoFer", "codCateg", "matricula", "dtIniGoz", "qtDias",
                              "vrLiq", "detRubrFer", "codRubr", "vrRubr", "penAlim", "cpfBenef", "dtNasctoBenef",
                              "nmBenefic", "vlrPensao", "detPgtoFl", "ideDmDev", "retPgtoTot"}),
            " cpfBenef=52998224725 infoPgto{ tpPgto=7 detPgtoFer{ codCateg=101" + matricula +
                " dtIniGoz=2024-02-10 qtDias=30 vrLiq=4000.00"
                " detRubrFer{ codRubr=3000 vrRubr=3000.00"
                " penAlim{ cpfBenef=11144477735 dtNasctoBenef=2010-01-01 nmBenefic=ANA vlrPensao=300.00 }"
                " penAlim{ cpfBenef=39053344705 dtNasctoBenef=2012-02-02 nmBenefic=RUI vlrPensao=200.00 } }"
                " detRubrFer{ codRubr=1000 vrRubr=1333.33"
                " penAlim{ cpfBenef=86288366757 dtNasctoBenef=2014-03-03 nmBenefic=EVA vlrPensao=100.00 } } } }"
                " infoPgto{ tpPgto=1 detPgtoFl{ ideDmDev=DM1 vrLiq=850.00"
                " retPgtoTot{ codRubr=1000 vrRubr=850.00 } } }");
}

// The payroll's numbering of optional children and the mixed numbering: a first vacation rubric
// without alimony, the second with one (the alimony is the second rubric's); payroll details named
// by their payments' digits with the vacation detail in the payroll's numbering (the vacation
// detail is the vacation payment's, the one it follows). S-1.0 has no vacation payment.
TEST_P(PagamentoDeFerias, OptionalChildrenInThePayrollsNumberingGoUnderTheParentTheyFollow) {
  const L rubricas = {"[detRubrFer01101]", "codRubr=3000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=",
                      "vrRubr=3000.00", "[detRubrFer01102]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=",
                      "fatorRubr=", "vrUnit=", "vrRubr=1333.33", "[penAlim0110101]", "cpfBenef=86288366757",
                      "dtNasctoBenef=03/03/2014", "nmBenefic=Eva", "vlrPensao=100.00"};
  const L ferias3 = {"[infoPgto03]", "DtPgto=07/02/2024", "TpPgto=7", "IndResBr=S"};
  const std::set<std::string> nomes = {"infoPgto", "tpPgto", "detPgtoFer", "vrLiq", "detRubrFer", "codRubr",
                                       "vrRubr", "penAlim", "nmBenefic", "vlrPensao", "detPgtoFl", "ideDmDev"};
  const std::vector<std::string> s1210 =
      Documentos("S1210.ini",
                 kCabecalho1210 + Pagamento1210("01", "05") + DetalhePgto("01001", "100.00") +
                     Pagamento1210("02", "06") + DetalhePgto("02001", "200.00") + ferias3 + kDetalheFerias + rubricas,
                 "evtPgtos.xsd");
  ASSERT_EQ(s1210.size(), 1u) << Mensagens();
  EXPECT_EQ(Arvore(s1210[0], nomes),
            " infoPgto{ tpPgto=1 detPgtoFl{ ideDmDev=DM01001 vrLiq=100.00 } }"
            " infoPgto{ tpPgto=1 detPgtoFl{ ideDmDev=DM02001 vrLiq=200.00 } }"
            " infoPgto{ tpPgto=7 detPgtoFer{ vrLiq=4000.00 detRubrFer{ codRubr=3000 vrRubr=3000.00 }"
            " detRubrFer{ codRubr=1000 vrRubr=1333.33 penAlim{ nmBenefic=EVA vlrPensao=100.00 } } } }");
}

// A vacation rubric without its code is refused naming codRubr: never sent with the code of the
// rubric before it.
TEST_P(PagamentoDeFerias, AVacationRubricWithoutItsCodeIsRefusedNamingIt) {
  const L primeira = {"[detRubrFer01101]", "codRubr=3000", "ideTabRubr=TAB01", "vrRubr=3000.00"};
  for (const L& segunda : {L{"[detRubrFer01102]", "ideTabRubr=TAB01", "qtdRubr=2", "vrRubr=10.00"},
                           L{"[detRubrFer01102]", "ideTabRubr=TAB01", "vrRubr=10.00"}}) {
    janela.Mensagens.clear();
    std::string erro;
    std::vector<std::string> s1210;
    try {
      s1210 = Documentos("S1210.ini", kCabecalho1210 + kFerias + kDetalheFerias + primeira + segunda, "evtPgtos.xsd");
    } catch (const Exception& e) {
      erro = e.Message();
    }
    if (erro.empty() && !janela.Mensagens.empty()) erro = janela.Mensagens[0];
    EXPECT_TRUE(s1210.empty()) << s1210[0];
    EXPECT_NE(erro.find("codRubr"), std::string::npos) << erro;
    EXPECT_EQ(erro.find("3000.00"), std::string::npos) << erro;
  }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, PagamentoDeFerias, ::testing::Values(ve02_04_01, ve02_05_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) {
                           return "v" + VersaoeSocialToStr(i.param);
                         });

// A vacation payment that could not be sent whole is an error of its record, through the builder's
// error path: no event, the message names the record and what is missing.
struct CasoFerias {
  const char* nome;
  TVersaoeSocial versao;
  L linhas;
  const char* erro;
};

void PrintTo(const CasoFerias& c, std::ostream* os) { *os << c.nome; }

class FeriasIncompletas : public folhatest::FolhaComBanco, public ::testing::WithParamInterface<CasoFerias> {};

TEST_P(FeriasIncompletas, AreErrorsOfTheirRecord) {
  const CasoFerias& c = GetParam();
  ConfigurarComponente(c.versao, tePessoaJuridica);
  janela.SetIndice("cbTEmpregador", tePessoaJuridica);
  janela.RespostasPasta.push_back(Escrever("S1210.ini", c.linhas));
  folha.btnCarregarArquivosClick();
  folha.GerarEventosSelecionados();
  EXPECT_EQ(janela.Componente().Eventos()->Periodicos()->S1210()->Count(), 0);
  ASSERT_EQ(janela.Mensagens.size(), 1u) << Mensagens();
  EXPECT_EQ(janela.Mensagens[0], std::string("Erro Arquivo S1210.ini: GerarS1210, registro 1: ") + c.erro);
}

const CasoFerias kFeriasIncompletas[] = {
    // The remuneration payment's detail names its payment: the vacation payment is left without
    // its vacation detail.
    {"VacationPaymentWithoutDetail", ve02_05_00, kCabecalho1210 + kFerias + Remuneracao(2, "02001"),
     "pagamento 1 (infoPgto) de férias (tpPgto 7) sem detalhamento de férias (detPgtoFer)"},
    {"VacationPaymentInLayoutS10", veS01_00_00, kCabecalho1210 + kFerias + kDetalheFerias + kRubricasFerias,
     "pagamento 1 (infoPgto) de férias (tpPgto 7): o leiaute S-1.0 não tem pagamento de férias; as férias são pagas "
     "como remuneração (tpPgto 1) do demonstrativo do S-1200"},
    {"VacationDetailWithoutVacationPayment", ve02_05_00, kCabecalho1210 + Remuneracao(1) + kDetalheFerias + kRubricasFerias,
     "detalhamento de férias (detPgtoFer, detRubrFer ou penAlim) sem pagamento de férias (tpPgto 7)"},
    // Each vacation detail carries rubrics of its own: none of the first one's is lent to a second.
    {"SecondVacationDetailWithoutRubric", ve02_05_00,
     kCabecalho1210 + kFerias + kDetalheFerias + kRubricasFerias +
         L{"[detPgtoFer012]", "codCateg=101", "matricula=MAT01", "dtIniGoz=10/03/2024", "qtDias=5", "vrLiq=10.00"},
     "detalhamento de férias 2 (detPgtoFer) sem rubrica de férias (detRubrFer)"},
};

INSTANTIATE_TEST_SUITE_P(S1210, FeriasIncompletas, ::testing::ValuesIn(kFeriasIncompletas),
                         [](const ::testing::TestParamInfo<CasoFerias>& i) { return std::string(i.param.nome); });

}  // namespace
