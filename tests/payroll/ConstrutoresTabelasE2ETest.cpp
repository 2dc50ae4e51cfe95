// The table builders end to end: a payroll folder of small files goes through "Carregar Arquivo" and
// the dispatcher; the component writes and signs every event; xmlsec1 accepts each signature and the
// official schema of the configured layout accepts each document.
//
// One row per event kind: its file, its box, the file's text, the official schema and the layouts
// it is checked in. A kind is added with one row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1005.h"
#include "esocial/events/pcesS1010.h"
#include "esocial/events/pcesS1035.h"
#include "esocial/events/pcesS1080.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// The events of a kind in the component's set.
template <class TLista>
std::vector<TeSocialEvento*> EventosDe(TLista& Lista, auto Evento) {
  // Evento is a pointer to the item's accessor, because the accessors are named differently from
  // kind to kind. The events stay in the component's list and only their addresses are returned;
  // an empty list gives an empty vector.
  std::vector<TeSocialEvento*> r;
  for (int i = 0; i < Lista.Count(); ++i) r.push_back((Lista[i]->*Evento)());
  return r;
}

// One row feeds the whole test: the file to write, the box to expect, the progress and archived
// file to look for, the number of events and the schema that validates them.
struct TipoTabela {
  const char* arquivo;  // the payroll's file
  const char* caixa;    // the box the import ticks
  const char* ini;      // the file's text
  const char* schema;   // the official schema's file name
  // Also gives the last progress index, which is one less: 2 events end at "1 - de - 1".
  int eventos;          // the events the file gives
  bool s10;             // checked in S-1.0 too (2.05.00 always)
  // Hides the item type of each kind behind a common signature. It reads the set passed in when it
  // is called, so it has to be called after the generation.
  std::function<std::vector<TeSocialEvento*>(TEventos&)> lista;
};

// Rows must stand in the order in which the dispatcher runs the builders, because the expected
// progress and archived files are collected by walking this array. S-1005 and S-1010 use sectioned
// text, where a repeated [evtTab...] header starts another record; S-1035 and S-1080 use flat keys
// and hold one record. Decimals appear with a point and with a comma (1.05 and 2,1).
const TipoTabela kTiposTabelas[] = {
    {"S1005.ini", "cbS1005",
     "[evtTabEstab]\n"
     "ID=1\n"
     "ModoLancamento=Inclusao\n"
     "[ideEvento]\n"
     "VerProc=Folha 3.2\n"
     "[ideEmpregador]\n"
     "TpInsc=1\n"
     "[ideEstab]\n"
     "TpInsc=1\n"
     "nrInsc=12345678000190\n"
     "IniValid=2024/01\n"
     "[dadosEstab]\n"
     "cnaePrep=8411600\n"
     "[AliqGilrat]\n"
     "AliqRat=2\n"
     "Fap=1.05\n"
     "AliqRatAjust=2,1\n"
     "[procAdmJudRat]\n"
     "tpProc=2\n"
     "nrProc=00012345620245010001\n"
     "codSusp=1\n"
     "[InfoTrab]\n"
     "regPt=1\n"
     "[infoApr]\n"
     "contApr=1\n"
     "nrProcJud=00012345620245010002\n"
     "[infoEntEduc01]\n"
     "NrInsc=11222333000181\n"
     "[infoPCD]\n"
     "contPCD=9\n"
     "nrProcJud=00012345620245010003\n"
     "[evtTabEstab]\n"
     "ID=2\n"
     "ModoLancamento=Exclusao\n"
     "[ideEstab]\n"
     "TpInsc=1\n"
     "nrInsc=12345678000270\n"
     "IniValid=2023/01\n",
     "evtTabEstab.xsd", 2, true,
     [](TEventos& e) { return EventosDe(*e.Iniciais()->S1005(), &TS1005CollectionItem::evtTabEstab); }},
    {"S1010.ini", "cbS1010",
     "[evtTabRubrica]\n"
     "ID=1\n"
     "ModoLancamento=Inclusao\n"
     "[ideEvento]\n"
     "VerProc=Folha 3.2\n"
     "[ideRubrica]\n"
     "CodRubr=1000\n"
     "ideTabRubr=TAB01\n"
     "IniValid=2024/01\n"
     "[dadosRubrica]\n"
     "dscRubr=Salario mensal\n"
     "natRubr=1000\n"
     "tpRubr=1\n"
     "codIncCP=11\n"
     "codIncIRRF=11\n"
     "codIncFGTS=11\n"
     "codIncSIND=11\n"
     "observacao=Rubrica de teste\n"
     "[ideProcessoCP01]\n"
     "tpProc=1\n"
     "nrProc=00012345620245010001\n"
     "ExtDecisao=0\n"
     "codSusp=1\n"
     "[evtTabRubrica]\n"
     "ID=2\n"
     "ModoLancamento=Alteracao\n"
     "[ideRubrica]\n"
     "CodRubr=2000\n"
     "ideTabRubr=TAB01\n"
     "IniValid=2024/01\n"
     "[dadosRubrica]\n"
     "dscRubr=Desconto de vale\n"
     "natRubr=9216\n"
     "tpRubr=2\n"
     "codIncCP=00\n"
     "codIncIRRF=09\n"
     "codIncFGTS=00\n"
     "codIncSIND=00\n"
     "[novaValidade]\n"
     "IniValid=2024/06\n",
     "evtTabRubrica.xsd", 2, true,
     [](TEventos& e) { return EventosDe(*e.Tabelas()->S1010(), &TS1010CollectionItem::EvtTabRubrica); }},
    {"S1035.ini", "cbS1035",
     "id=1\n"
     "IdeEventoProcEmi=1\n"
     "IdeEventoVerProc=Folha3.2\n"
     "ModoLancamento=0\n"
     "ideCarreiracodCarreira=CARR01\n"
     "ideCarreiraIniValid=2024-01\n"
     "dadosCarreiradscCarreira=Carreira de Auditoria\n"
     "dadosCarreiraleiCarr=Lei 8112\n"
     "dadosCarreiradtLeiCarr=11/12/1990\n"
     "dadosCarreirasitCarr=0\n",
     "evtTabCarreira.xsd", 1, false,
     [](TEventos& e) { return EventosDe(*e.Tabelas()->S1035(), &TS1035CollectionItem::evtTabCarreira); }},
    {"S1080.ini", "cbS1080",
     "id=3\n"
     "IdeEventoProcEmi=1\n"
     "IdeEventoVerProc=Folha3.2\n"
     "ModoLancamento=0\n"
     "IdeOperPortuariocnpjOpPortuario=11222333000181\n"
     "IdeOperPortuarioIniValid=2024-01\n"
     "DadosOperPortuarioAliqRat=1\n"
     "DadosOperPortuarioFap=1.05\n"
     "DadosOperPortuarioAliqRatAjust=2,1\n",
     "evtTabOperPort.xsd", 1, false,
     [](TEventos& e) { return EventosDe(*e.Tabelas()->S1080(), &TS1080CollectionItem::EvtTabOperPortuario); }},
};

// The parameter is the layout, so each test instance covers the whole set of kinds at once.
// PastaOficial is brought into the public part because the name generator at the end calls it from
// outside the class.
class FimAFimTabelas : public FolhaTeste, public ::testing::WithParamInterface<TVersaoeSocial> {
public:
  using FolhaTeste::PastaOficial;

protected:
  // In 2.05.00 the four rows apply; in S-1.0 just S-1005 and S-1010, the rows with s10 set.
  bool Aplica(const TipoTabela& t) const { return GetParam() == ve02_05_00 || t.s10; }
};

// Runs import, generation, signing and validation in a single pass for one layout. The steps
// depend on each other: boxes follow from the layout and the files, events from the boxes, and
// signed texts from the events.
TEST_P(FimAFimTabelas, ImportedFolderBecomesSignedValidEvents) {
  const TVersaoeSocial versao = GetParam();
  ConfigurarComponente(versao, tePessoaJuridica);
  janela.SetIndice("cbTEmpregador", tePessoaJuridica);
  janela.SetTexto("edtIdEmpregador", "12345678000190");
  janela.SetTexto("edCodEmpresa", "0001");
  janela.SetTexto("edCamEMpresas", "/empresas");
  std::string pasta;
  // Only files of the layout under test are written. Arquivo returns the shared folder, so the
  // last value serves for all of them, and S-1005 applies in both layouts, so pasta is never left
  // empty.
  for (const TipoTabela& t : kTiposTabelas)
    if (Aplica(t)) pasta = Arquivo("exp", t.arquivo, t.ini);
  janela.RespostasPasta.push_back(pasta);
  folha.btnCarregarArquivosClick();
  // Checked in both directions: a kind whose file was not written must also keep its box unticked.
  for (const TipoTabela& t : kTiposTabelas) EXPECT_EQ(janela.Marcado(t.caixa), Aplica(t)) << t.caixa;

  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  TROZodIvavuv& comp = janela.Componente();
  // The builders ran in the dispatcher's order, each with its progress; the archived files.
  std::vector<std::string> progresso, compactados;
  for (const TipoTabela& t : kTiposTabelas) {
    if (!Aplica(t)) continue;
    // With two events the expected text is "S1010.ini: 1 - de - 1"; with a single one, as for
    // S-1035, it is "S1035.ini: 0 - de - 0".
    const std::string ultimo = std::to_string(std::string(t.arquivo) == "S1035.ini" ? 0 : t.eventos - 1);
    progresso.push_back(std::string(t.arquivo) + ": " + ultimo + " - de - " + ultimo);
    // S-1035 shows progress like the others but adds no entry to the archived files.
    if (std::string(t.arquivo) != "S1035.ini") compactados.push_back(pasta + "/" + t.arquivo);
  }
  // The last record's progress of each builder ("S1010.ini: 1 - de - 1").
  std::vector<std::string> ultimos;
  // Keeps a panel text when the numbers on both sides of " - de - " are equal. In "S1010.ini: 1 -
  // de - 1" a is 9 and b is 12, so substr(11, 1) is compared with the text from 20 on, and 1
  // equals 1. "S1010.ini: 0 - de - 1" is dropped. The npos tests must come first, since substr
  // throws when its start lies past the end.
  for (const auto& [painel, texto] : janela.HistoricoPaineis) {
    const size_t a = texto.find(": "), b = texto.find(" - de - ");
    if (painel == 4 && a != std::string::npos && b != std::string::npos &&
        texto.substr(a + 2, b - a - 2) == texto.substr(b + 8))
      ultimos.push_back(texto);
  }
  EXPECT_EQ(ultimos, progresso);
  EXPECT_EQ(janela.Compactados, compactados);

  try {
    comp.Eventos()->GerarXMLs();
  } catch (const std::exception& e) {
    // The exception alone may not tell which event was refused, so the validation errors of each
    // kind's events are added to the failure text. FAIL then leaves the test, and the loop below
    // never sees events without a finished text.
    std::string erros;
    for (const TipoTabela& t : kTiposTabelas)
      for (TeSocialEvento* ev : t.lista(*comp.Eventos())) erros += ev->ErroValidacaoCompleto();
    FAIL() << e.what() << erros;
  }
  for (const TipoTabela& t : kTiposTabelas) {
    SCOPED_TRACE(t.arquivo);
    const std::vector<TeSocialEvento*> eventos = t.lista(*comp.Eventos());
    // Rows outside the layout are visited too and must have produced nothing, so a builder that
    // ran without its box would be caught here.
    ASSERT_EQ(static_cast<int>(eventos.size()), Aplica(t) ? t.eventos : 0);
    for (TeSocialEvento* ev : eventos) ConferirAssinadoEValido(ev->XML(), versao, t.schema);
  }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, FimAFimTabelas, ::testing::Values(ve02_05_00, veS01_00_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) {
                           // The official folder's name becomes the test's name, so it may hold
                           // only letters, digits and underscores and must differ between the two
                           // layouts.
                           return FimAFimTabelas::PastaOficial(i.param);
                         });

}  // namespace
