// What the S-2206, S-2230, S-2250 and S-2299 builders share (the builder head: file entry, progress,
// running number, identification from the window), and the whole road of each from the payroll's
// file to a signed event that xmlsec1 and the official schema of its layout accept.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2206.h"
#include "esocial/events/pcesS2230.h"
#include "esocial/events/pcesS2250.h"
#include "esocial/events/pcesS2299.h"
#include "payroll/records/US2206.h"
#include "payroll/records/US2230.h"
#include "payroll/records/US2250.h"
#include "payroll/records/US2299.h"
#include "platform/StrUtils.h"
#include "tests/payroll/NaoPeriodicosTestSupport.h"

namespace {

using folhatest::FolhaTeste;

// The head of an event, whatever its kind.
struct Cabeca {
  TeSocialEvento* evento;
  TIdeEvento2* ideEvento;
  TIdeEmpregador* ideEmpregador;
};

// One kind of this group: its box, its file, a record with the version text given (and what else
// the builder requires), its events.
struct Tipo {
  std::string nome;
  std::string caixa;
  std::string arquivo;
  std::string raiz;  // the root element of its XML
  std::function<void(TFolha&, const std::string&)> novoRegistro;
  std::function<int(TNaoPeriodicos&)> quantidade;
  std::function<Cabeca(TNaoPeriodicos&, int)> cabeca;
};

void PrintTo(const Tipo& t, std::ostream* os) { *os << t.nome; }

template <class TReg, class TLista, class TItem, class TEvt>
Tipo NovoTipo(const std::string& nome, const std::string& raiz, TVetorRegistros<TReg> TFolha::*Vetor,
              std::string TReg::*VerProc, TLista* (TNaoPeriodicos::*ListaDe)() const, TEvt* (TItem::*EventoDe)() const,
              std::function<void(TReg&)> Completar = nullptr) {
  return {nome,
          "cb" + nome,
          nome + ".ini",
          raiz,
          [=](TFolha& f, const std::string& v) {
            (f.*Vetor).push_back(NovoRegistroFolha<TReg>());
            TReg& r = *(f.*Vetor).back();
            r.*VerProc = v;
            if (Completar) Completar(r);
          },
          [=](TNaoPeriodicos& n) { return (n.*ListaDe)()->Count(); },
          [=](TNaoPeriodicos& n, int i) {
            TEvt* e = ((*(n.*ListaDe)())[i]->*EventoDe)();
            return Cabeca{e, &e->IdeEvento, &e->IdeEmpregador};
          }};
}

const Tipo kTiposNaoPeriodicos[] = {
    NovoTipo("S2206", "evtAltContratual", &TFolha::VetorTS2206, &TS2206::verProc, &TNaoPeriodicos::S2206,
             &TS2206CollectionItem::EvtAltContratual,
             std::function<void(TS2206&)>([](TS2206& r) {
               r.cnpjSindCategProf = "11222333000262";
               r.tmpParc = "0";  // the working hours state the part-time kind
               r.tpContr = "1";  // and the contract its kind
               // The regime, the salary and the working day are the file's to state.
               r.tpRegPrev = r.tpRegJor = r.natAtividade = "1";
               r.codCateg = "101";  // and the worker's category, who works at the employer's establishment
               r.localTrabGeraltpInsc = "0";
               r.localTrabGeralnrInsc = "11222333000181";
               r.vrSalFx = "1000,00";
               r.undSalFixo = "4";
               r.tpJornada = "2";
               r.dscJorn = "Segunda a sexta";  // S-1.0 describes it
             })),
    NovoTipo("S2230", "evtAfastTemp", &TFolha::VetorTS2230, &TS2230::VerProc, &TNaoPeriodicos::S2230,
             &TS2230CollectionItem::EvtAfastTemp),
    NovoTipo("S2250", "evtAvPrevio", &TFolha::VetorTS2250, &TS2250::VerProc, &TNaoPeriodicos::S2250,
             &TS2250CollectionItem::EvtAvPrevio, std::function<void(TS2250&)>([](TS2250& r) {
               // The notice or its cancellation: a cancellation and its reason.
               r.dtCancAvPrv = "10/06/2021";
               r.mtvCancAvPrevio = "1";
             })),
    NovoTipo("S2299", "evtDeslig", &TFolha::VetorTS2299, &TS2299::verProc, &TNaoPeriodicos::S2299,
             &TS2299CollectionItem::EvtDeslig,
             std::function<void(TS2299&)>([](TS2299& r) {
               r.pensAlim = "0";
               r.indPagtoAPI = "1";
               r.indCumprParc = "0";
             })),
};

std::string NomeTipo(const ::testing::TestParamInfo<Tipo>& i) { return i.param.nome; }

class CabecaNaoPeriodicos : public FolhaTeste, public ::testing::WithParamInterface<Tipo> {
protected:
  CabecaNaoPeriodicos() {
    janela.SetTexto("edtIdEmpregador", "52998224725");
    janela.SetIndice("cbTEmpregador", tePessoaFisica);
    janela.SetMarcado(GetParam().caixa, true);
    folha.PastaImportacao = "/exp";
  }
  TNaoPeriodicos& Grupo() { return *janela.Componente().Eventos()->NaoPeriodicos(); }
};

TEST_P(CabecaNaoPeriodicos, RunningNumberVersionIdentificationAndProgress) {
  const Tipo& t = GetParam();
  t.novoRegistro(folha, " 2 . 1 ");
  t.novoRegistro(folha, "   ");
  for (int execucao = 1; execucao <= 2; ++execucao) {
    SCOPED_TRACE(execucao);
    janela.Pausas.clear();
    janela.HistoricoPaineis.clear();
    folha.GerarEventosSelecionados();
    ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
    ASSERT_EQ(t.quantidade(Grupo()), 2);
    for (int i = 0; i < 2; ++i) {
      const Cabeca c = t.cabeca(Grupo(), i);
      EXPECT_EQ(c.evento->Sequencial, i);  // 0 and 1 on every run
      EXPECT_EQ(c.evento->Id, "");
      EXPECT_EQ(c.ideEvento->ProcEmi, peAplicEmpregador);
      EXPECT_EQ(c.ideEvento->VerProc, i == 0 ? "2.1" : "1.0");
      EXPECT_EQ(c.ideEmpregador->TpInsc, tiCPF);
      EXPECT_EQ(c.ideEmpregador->NrInsc, "52998224725");
    }
    const std::string& arquivo = t.arquivo;
    EXPECT_EQ(janela.HistoricoPaineis, (std::vector<std::pair<int, std::string>>{{4, arquivo + ": 0 - de - 1"},
                                                                                {4, arquivo + ": 1 - de - 1"}}));
    EXPECT_EQ(janela.Pausas, (std::vector<int>{50, 50, 600}));
    EXPECT_EQ(janela.ProgressoPos, 0);
  }
  EXPECT_EQ(janela.Compactados, (std::vector<std::string>{"/exp/" + t.arquivo, "/exp/" + t.arquivo}));
}

// For the records of a file the last import listed, the writer's required elements are checked: the
// bond's number is required by every layout of S-2206, S-2250 and S-2299 (S-2230 leaves it out, as
// for a worker without a bond).
TEST_P(CabecaNaoPeriodicos, TheBondNumberIsRequiredWhereEveryLayoutRequiresIt) {
  const Tipo& t = GetParam();
  folha.ArquivosListados[UpperCase(t.arquivo)] = t.arquivo;
  for (TVersaoeSocial versao : {ve02_04_01, ve02_05_00, veS01_00_00}) {
    if (versao == veS01_00_00 && t.nome == "S2250") continue;  // no notice event in S-1.0
    SCOPED_TRACE(versao);
    janela.Componente().Configuracoes()->Geral()->VersaoDF = versao;
    folha.VetorTS2206.clear();
    folha.VetorTS2230.clear();
    folha.VetorTS2250.clear();
    folha.VetorTS2299.clear();
    janela.Mensagens.clear();
    t.novoRegistro(folha, "1.0");  // a record without its worker's identification
    folha.GerarEventosSelecionados();
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    const std::string& m = janela.Mensagens[0];
    EXPECT_EQ(m.rfind("Erro Arquivo " + t.arquivo + ": Gerar" + t.nome + ", registro 1: campo", 0), 0u) << m;
    EXPECT_NE(m.find("valor não informado no arquivo; o leiaute " + NomeLeiaute(versao) + " exige o elemento"),
              std::string::npos)
        << m;
    EXPECT_EQ(m.find(" matricula,") != std::string::npos || m.find(" matricula:") != std::string::npos,
              t.nome != "S2230")
        << m;
  }
}

TEST_P(CabecaNaoPeriodicos, NoRecordStillListsTheFile) {
  folha.GerarEventosSelecionados();
  EXPECT_EQ(janela.Componente().Eventos()->Count(), 0);
  EXPECT_EQ(janela.Compactados, std::vector<std::string>{"/exp/" + GetParam().arquivo});
  EXPECT_TRUE(janela.Pausas.empty());
  EXPECT_TRUE(janela.Mensagens.empty());
}

INSTANTIATE_TEST_SUITE_P(Tipos, CabecaNaoPeriodicos, ::testing::ValuesIn(kTiposNaoPeriodicos), NomeTipo);

// ---- From the payroll's folder to signed events accepted by the official schemas -------------------

const char* const kS2250 = R"([evtAfastTemp]
sequencial=1
[ideEvento]
indRetif=1
VerProc=Folha 3.2
[ideVinculo]
CpfTrab=52998224725
NisTrab=12345678901
Matricula=MAT8
[detAvPrevio]
dtAvPrv=01/06/2021
dtPrevDeslig=01/07/2021
tpAvPrevio=2
observacao=Aviso de João
[evtAfastTemp]
sequencial=2
[ideVinculo]
CpfTrab=52998224725
NisTrab=12345678901
Matricula=MAT8
[CancAvPrevio]
dtCancAvPrv=10/06/2021
mtvCancAvPrevio=4
observacao=Cancelado
)";

const char* const kS2206 = R"([evtAltContratual]
Sequencial=31
[ideEvento]
indRetif=1
verProc=Folha 3.2
[ideVinculo]
cpfTrab=52998224725
nisTrab=12345678901
matricula=MAT5
[altContratual]
dtAlteracao=01/03/2021
dtEf=02/03/2021
dscAlt=Promoção
[vinculo]
tpRegPrev=1
[infoCeletista]
tpRegJor=1
natAtividade=1
dtBase=05
cnpjSindCategProf=11222333000262
[trabTemp]
justContr=Acréscimo de serviço
[infoContrato]
codCargo=CARGO2
codFuncao=FUNC3
codCateg=101
[remuneracao]
vrSalFx=1500.50
undSalFixo=4
dscSalVar=Comissão
[duracao]
tpContr=0
[localTrabGeral]
tpInsc=0
nrInsc=11222333000181
descComp=Filial
[horContratual]
qtdHrsSem=44
tpJornada=1
dscTpJorn=Escala
tmpParc=1
[filiacaoSindical1]
cnpjSindTrab=11222333000343
[servPubl]
mtvAlter=2
[horario01]
dia=2
codHorContrat=001
)";

const char* const kS2230 = R"([evtAfastTemp]
Sequencial=41
[ideEvento]
indRetif=1
VerProc=Folha 3.2
[ideVinculo]
cpfTrab=52998224725
nisTrab=12345678901
matricula=MAT7
[iniAfastamento]
DtIniAfast=01/02/2021
CodMotAfast=03
observacao=Afastamento  de  João
[infoAtestado]
CodCid=J111
qtDiasAfast=15
[emitente]
nmEmit=Dra. Conceição
ideOC=1
nrOc=12345
ufOc=SP
[finAfastamento]
dttermAfast=15/02/2021
)";

const char* const kS2299 = R"([evTdeslig]
sequencial=21
[ideEvento]
indRetif=1
VerProc=Folha 3.2
[ideVinculo]
CpfTrab=52998224725
NisTrab=12345678901
Matricula=MAT10
[infoDeslig]
mtvDeslig=02
dtDeslig=31-01-2020
indPagtoAPI=N
pensAlim=2
percAliment=12.5
indCumprParc=0
[dmDev01]
ideDmDev=DM1
[ideEstabLot0101]
tpInsc=1
nrInsc=11222333000181
codLotacao=LOT1
[detVerbas0101001]
codRubr=R001
ideTabRubr=TAB1
qtdRubr=1.5
vrRubr=1234.56
[detVerbas0101002]
codRubr=R002
ideTabRubr=TAB1
vrRubr=20,50
[infoAgNocivo0101]
grauExp=1
grauExp=3
[dmDev02]
ideDmDev=DM2
[ideEstabLot0201]
tpInsc=1
nrInsc=11222333000181
codLotacao=LOT2
[detVerbas0201001]
codRubr=R003
ideTabRubr=TAB1
vrRubr=10
)";

struct CasoNaoPeriodicoFimAFim {
  const char* tipo;  // a row of kTiposNaoPeriodicos
  TVersaoeSocial versao;
  const char* ini;
  int eventos;
  std::vector<std::string> trechos;  // parts of the first event's XML
  std::vector<std::string> ausentes;  // never in it
  const char* variante = "";          // tells apart two cases of one kind and layout
};

void PrintTo(const CasoNaoPeriodicoFimAFim& c, std::ostream* os) { *os << c.tipo << "/" << VersaoeSocialToStr(c.versao); }

std::vector<std::string> MaisTrechos(std::vector<std::string> v, const std::string& t) {
  v.push_back(t);
  return v;
}

std::vector<CasoNaoPeriodicoFimAFim> CasosNaoPeriodicosFimAFim() {
  const std::vector<std::string> s2206 = {"<dtBase>05</dtBase>", "<cnpjSindCategProf>11222333000262</cnpjSindCategProf>",
                                          "<vrSalFx>1500.50</vrSalFx>"};
  // S-1.0 has no code for the working-day kind the file gives and describes the working hours in
  // words: a scheduled worker of a 12 x 36 working day with its description, and a worker outside the
  // schedule rules, whose working hours are not written.
  // S-1.0 has the extension of a temporary work for a temporary worker (106) only: the file's worker
  // (101) goes without it there.
  const auto semTemporario = [](std::string t) {
    const std::string trab = "[trabTemp]\njustContr=Acréscimo de serviço\n";
    return t.erase(t.find(trab), trab.size());
  };
  static const std::string s2206Descrito = [&] {
    std::string t = semTemporario(kS2206);
    t.replace(t.find("tpJornada=1"), 11, "tpJornada=2\ndscJorn=Plantões de 12 horas");
    return t;
  }();
  static const std::string s2206ForaDoHorario = [&] {
    std::string t = semTemporario(kS2206);
    t.replace(t.find("tpRegJor=1"), 10, "tpRegJor=2");
    // Without working hours of its own, none written (given, they would be sent): its schedule day
    // has no place in S-1.0 and is named in the Log.
    const size_t i = t.find("[horContratual]");
    t.erase(i, t.find("[filiacaoSindical1]") - i);
    return t;
  }();
  const std::vector<std::string> s2230 = {"<dtIniAfast>2021-02-01</dtIniAfast>", "<dtTermAfast>2021-02-15</dtTermAfast>",
                                          "<observacao>Afastamento de Joao</observacao>"};
  const std::vector<std::string> s2299 = {"<dtDeslig>2020-01-31</dtDeslig>", "<percAliment>12.50</percAliment>",
                                          "<vrRubr>1234.56</vrRubr>", "<grauExp>3</grauExp>", "<ideDmDev>DM2</ideDmDev>"};
  return {
      {"S2250", ve02_05_00, kS2250, 2, {"<dtPrevDeslig>2021-07-01</dtPrevDeslig>", "<tpAvPrevio>2</tpAvPrevio>"}, {"cancAvPrevio"}},
      {"S2206", ve02_05_00, kS2206, 1, MaisTrechos(s2206, "<codHorContrat>001</codHorContrat>"), {"Prorrogado"}},
      {"S2206", veS01_00_00, s2206Descrito.c_str(), 1,
       // The export has no night-work key: none is declared.
       MaisTrechos(s2206, "<tpJornada>2</tpJornada><tmpParc>0</tmpParc><dscJorn>Plantoes de 12 horas</dscJorn></horContratual>"),
       {"Prorrogado", "codHorContrat", "horNoturno"},
       "_Descrita"},
      {"S2206", veS01_00_00, s2206ForaDoHorario.c_str(), 1, MaisTrechos(s2206, "<tpRegJor>2</tpRegJor>"),
       {"Prorrogado", "horContratual", "codHorContrat"}},
      {"S2230", ve02_05_00, kS2230, 1, MaisTrechos(s2230, "<codCID>J111</codCID><qtdDiasAfast>15</qtdDiasAfast><emitente>"), {}},
      {"S2230", veS01_00_00, kS2230, 1, s2230, {}},
      {"S2299", ve02_05_00, kS2299, 1, s2299, {}},
      {"S2299", veS01_00_00, kS2299, 1, s2299, {}},
  };
}

class FimAFimNaoPeriodicos : public folhatest::LeitorTeste, public ::testing::WithParamInterface<CasoNaoPeriodicoFimAFim> {};

TEST_P(FimAFimNaoPeriodicos, ImportedFileBecomesSignedValidEvents) {
  const CasoNaoPeriodicoFimAFim& c = GetParam();
  const Tipo* tipo = nullptr;
  for (const Tipo& t : kTiposNaoPeriodicos)
    if (t.nome == c.tipo) tipo = &t;
  ASSERT_NE(tipo, nullptr);

  ConfigurarComponente(c.versao, tePessoaJuridica);
  janela.Componente().Configuracoes()->WebServices()->Ambiente = taHomologacao;
  janela.SetIndice("cbTEmpregador", tePessoaJuridica);
  janela.SetTexto("edtIdEmpregador", "11222333000181");

  Ini(tipo->arquivo, c.ini);
  Importar(dir.File("exp"));
  ASSERT_TRUE(janela.Marcado(tipo->caixa));
  folha.GerarEventosSelecionados();
  ASSERT_TRUE(janela.Mensagens.empty()) << janela.Mensagens[0];
  TROZodIvavuv& comp = janela.Componente();
  ASSERT_EQ(tipo->quantidade(*comp.Eventos()->NaoPeriodicos()), c.eventos);
  try {
    comp.Eventos()->GerarXMLs();
  } catch (const std::exception& e) {
    std::string erros;
    for (int i = 0; i < c.eventos; ++i) erros += tipo->cabeca(*comp.Eventos()->NaoPeriodicos(), i).evento->ErroValidacaoCompleto();
    FAIL() << e.what() << erros;
  }
  for (int i = 0; i < c.eventos; ++i) {
    SCOPED_TRACE(i);
    const std::string xml = tipo->cabeca(*comp.Eventos()->NaoPeriodicos(), i).evento->XML();
    ConferirAssinadoEValido(xml, c.versao, tipo->raiz + ".xsd");
    if (i > 0) continue;
    for (const std::string& t : c.trechos) EXPECT_NE(xml.find(t), std::string::npos) << t << "\n" << xml;
    for (const std::string& t : c.ausentes) EXPECT_EQ(xml.find(t), std::string::npos) << t << "\n" << xml;
  }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, FimAFimNaoPeriodicos, ::testing::ValuesIn(CasosNaoPeriodicosFimAFim()),
                         [](const ::testing::TestParamInfo<CasoNaoPeriodicoFimAFim>& i) {
                           return std::string(i.param.tipo) + "_v" + VersaoeSocialToStr(i.param.versao) +
                                  i.param.variante;
                         });

}  // namespace
