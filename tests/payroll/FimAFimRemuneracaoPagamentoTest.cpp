// From the payroll's folder to signed remuneration (S-1200) and payment (S-1210) events: the files
// imported, the events built with the payroll tables, written and signed; xmlsec1 accepts each
// signature and the official schema of the configured layout each document.
#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1200.h"
#include "esocial/events/pcesS1210.h"
#include "tests/payroll/RemuneracaoTestSupport.h"

namespace {

using L = std::vector<std::string>;

// Two workers: an intermittent one (one statement, two pay items, exposure, another employer) and
// one with two statements, the first with two remunerations.
const L kS1200Pagamento = {
    "[evtRemun]", "sequencial=1", "[ideEvento]", "indRetif=1", "indApuracao=1", "perApur=2024/01", "VerProc=",
    "[ideTrabalhador]", "CpfTrab=11144477735", "NisTrab=12345678901", "[infoMV]", "indMV=1",
    "[remunOutrEmpr01]", "tpInsc=1", "nrInsc=11222333000181", "codCateg=101", "vlrRemunOE=1500.00",
    "[infoComplem]", "nmTrab=Ana Conceição", "DtNascto=01/02/1980", "codCBO=252105", "natAtividade=2",
    "qtdDiasTrab=22", "[dmDev01]", "ideDmDev=DM1", "codCateg=111", "[ideEstabLot01001]", "tpInsc=1",
    "nrInsc=12345678000190", "codLotacao=LOT01", "qtdDiasAv=", "[remunPerApur010011]", "matricula=MAT01",
    "indSimples=2", "[itensRemun010011001]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=30", "fatorRubr=",
    "vrUnit=100.00", "vrRubr=3000.00", "[itensRemun010011002]", "codRubr=1001", "ideTabRubr=TAB01", "qtdRubr=",
    "fatorRubr=", "vrUnit=", "vrRubr=849.99", "[infoAgNocivo010011]", "grauExp=1", "[InfoTrabInterm00101]",
    "codConv=CONV01",
    "[evtRemun]", "sequencial=2", "[ideEvento]", "indRetif=1", "indApuracao=1", "perApur=2024/01",
    "VerProc=Folha 3.2", "[ideTrabalhador]", "CpfTrab=52998224725", "NisTrab=10987654321", "[dmDev01]",
    "ideDmDev=DM1", "codCateg=101", "[ideEstabLot01001]", "tpInsc=1", "nrInsc=12345678000190",
    "codLotacao=LOT01", "qtdDiasAv=", "[remunPerApur010011]", "matricula=MAT02", "indSimples=",
    "[itensRemun010011001]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=",
    "vrRubr=850.00", "[remunPerApur010012]", "matricula=MAT03", "indSimples=", "[itensRemun010011001]",
    "codRubr=1002", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=", "vrRubr=0.01", "[dmDev02]",
    "ideDmDev=DM2", "codCateg=101", "[ideEstabLot01002]", "tpInsc=1", "nrInsc=12345678000190", "codLotacao=LOT02",
    "qtdDiasAv=", "[remunPerApur010013]", "matricula=MAT02", "indSimples=", "[itensRemun010011001]",
    "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=", "vrRubr=1234.56"};

// One beneficiary with a remuneration payment (two details) and a termination payment with its own
// detail. (A vacation payment with its alimony: FimAFimAninhamentoTest.)
const L kS1210 = {
    "[evtPagto]", "sequencial=1", "[ideEvento]", "indRetif=1", "perApur=2024/01", "VerProc=", "[idebenef]",
    "cpfbenef=52998224725", "[deps]", "vrDedDep=189.59", "[infoPgto01]", "DtPgto=05/02/2024", "TpPgto=1",
    "IndResBr=S", "[detPgtoFl01001]", "perRef=2024/01", "ideDmDev=DM1", "indPagtoTt=0", "vrLiq=2150.01",
    "nrRecArq=", "[retPgtoTot0100101]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=",
    "vrRubr=3000.00", "[retPgtoTot0100102]", "codRubr=511", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=",
    "vrUnit=", "vrRubr=849.99", "[detPgtoFl01002]", "perRef=2024/01", "ideDmDev=DM2", "indPagtoTt=0",
    "vrLiq=0.30", "nrRecArq=", "[infoPgto02]", "DtPgto=06/02/2024", "TpPgto=2", "IndResBr=S", "[detPgtoFl01003]",
    "perRef=2024/01", "ideDmDev=RESC1", "indPagtoTt=0", "vrLiq=850.00", "nrRecArq=", "[retPgtoTot0100103]",
    "codRubr=2000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=", "vrUnit=", "vrRubr=850.00"};

// One row of the test matrix. The evento text names the imported file and the window's check box,
// and also picks the branch: every value other than "S1200" takes the S-1210 lines, count and
// schema.
struct CasoRemuneracaoFimAFim {
  const char* evento;  // "S1200" or "S1210"
  TVersaoeSocial versao;
  const char* empresa;
};

// GoogleTest finds this by argument lookup when it prints a parameter. The company is left out, so
// the two S1200 rows of layout 2.05.00 print alike here and differ only in the test name's suffix.
void PrintTo(const CasoRemuneracaoFimAFim& c, std::ostream* os) { *os << c.evento << "/" << VersaoeSocialToStr(c.versao); }

// WithParamInterface adds only the parameter. TestWithParam would bring a second ::testing::Test
// base beside the one the fixture already has.
class FimAFim : public folhatest::FolhaComBanco, public ::testing::WithParamInterface<CasoRemuneracaoFimAFim> {};

// The stages depend on each other: import, choice of company, building, writing and signing, then
// the checks. A stage whose failure would make the later ones meaningless stops the case, while
// the checks on the finished documents go on after a failure.
TEST_P(FimAFim, ImportedFolderBecomesSignedValidEvents) {
  const CasoRemuneracaoFimAFim c = GetParam();
  const bool remuneracao = std::string(c.evento) == "S1200";
  ConfigurarComponente(c.versao, tePessoaJuridica);
  // The employer kind is given twice, to the component above and to the window's combo box here,
  // and the two must agree.
  janela.SetIndice("cbTEmpregador", tePessoaJuridica);

  const std::string arquivo = std::string(c.evento) + ".ini";
  // The folder is queued before the click because the fake picker takes its answer from this list
  // while the import runs.
  janela.RespostasPasta.push_back(Escrever(arquivo, remuneracao ? kS1200Pagamento : kS1210));
  folha.btnCarregarArquivosClick();
  // The company whose FPTABEMP row the builders read (the tables stay those of company 0001).
  janela.SetTexto("edCodEmpresa", c.empresa);
  ASSERT_TRUE(janela.Marcado("cb" + std::string(c.evento)));
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << Mensagens();
  TROZodIvavuv& comp = janela.Componente();
  // One event for each opening section of the lines: two [evtRemun] give 2, the single [evtPagto]
  // gives 1.
  ASSERT_EQ(comp.Eventos()->Count(), remuneracao ? 2 : 1);
  try {
    comp.Eventos()->GerarXMLs();
  } catch (const std::exception& e) {
    // The exception's own text becomes the failure, and the case ends before any document is read.
    FAIL() << e.what();
  }
  std::string todos;
  // The total count can index the S1200 or S1210 list because the events built here are all of the
  // one kind under test.
  for (int i = 0; i < comp.Eventos()->Count(); ++i) {
    SCOPED_TRACE(i);
    const std::string xml = remuneracao ? comp.Eventos()->Periodicos()->S1200()->Items(i)->evtRemun()->XML()
                                        : comp.Eventos()->Periodicos()->S1210()->Items(i)->evtPgtos()->XML();
    ConferirAssinadoEValido(xml, c.versao, remuneracao ? "evtRemun.xsd" : "evtPgtos.xsd");
    todos += xml;
  }
  // Amounts go out as read ("849.99", never "849.98" or "849.99999").
  if (remuneracao) {
    EXPECT_NE(todos.find("<vrRubr>849.99</vrRubr>"), std::string::npos) << todos;
    // This amount is the last item of the second worker's second statement (DM2), so finding it
    // shows that the import and the builder reached the end of the file.
    EXPECT_NE(todos.find("<vrRubr>1234.56</vrRubr>"), std::string::npos);
    const bool caepf = std::string(c.empresa) == "0002";
    // The comparison works both ways: the number must appear for company 0002 and must be absent
    // for 0001. It occurs nowhere in the imported lines, so it can't have come from the file.
    EXPECT_EQ(todos.find("<nrInsc>123456789012</nrInsc>") != std::string::npos, caepf) << todos;
  } else {
    // The net value of the termination payment in [infoPgto02]. The tag matters, since that
    // payment's item also carries 850.00, as vrRubr.
    EXPECT_NE(todos.find("<vrLiq>850.00</vrLiq>"), std::string::npos) << todos;
    // The dependants' deduction from [deps] and the item from [retPgtoTot0100102] are looked for
    // only outside S-1.0; for S-1.0 the case asserts nothing about them.
    if (c.versao != veS01_00_00) {
      EXPECT_NE(todos.find("<vrDedDep>189.59</vrDedDep>"), std::string::npos);
      EXPECT_NE(todos.find("<vrRubr>849.99</vrRubr>"), std::string::npos) << todos;
    }
  }
}

// Company 0002 is paired with S1200 alone, as only that branch has an expectation that depends on
// the company.
INSTANTIATE_TEST_SUITE_P(Leiautes, FimAFim,
                         ::testing::Values(CasoRemuneracaoFimAFim{"S1200", ve02_05_00, "0001"},
                                           CasoRemuneracaoFimAFim{"S1200", veS01_00_00, "0001"},
                                           CasoRemuneracaoFimAFim{"S1200", ve02_05_00, "0002"},
                                           CasoRemuneracaoFimAFim{"S1210", ve02_05_00, "0001"},
                                           CasoRemuneracaoFimAFim{"S1210", veS01_00_00, "0001"}),
                         [](const ::testing::TestParamInfo<CasoRemuneracaoFimAFim>& i) {
                           // The company belongs in the name because GoogleTest rejects duplicate
                           // names, and two rows share both event and layout.
                           return std::string(i.param.evento) + "_v" + VersaoeSocialToStr(i.param.versao) +
                                  "_Empresa" + i.param.empresa;
                         });

}  // namespace
