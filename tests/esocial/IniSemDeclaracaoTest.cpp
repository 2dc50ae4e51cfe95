// INI event texts loaded as a user loads them (the component's LoadFromStringINI: read, written,
// signed, validated; then GerarXMLs as before a lot, and xmllint against the official schema): a
// missing key never turns into a declaration the text did not make (an optional element is left
// out, a required one is an error naming event, section and key); the agent's EPI efficacy in
// S-1.0; indPgtoTt under the element's own name; a public body's infoOP without its SIAFI number; the S-1280 [infoAtivConcom] section; a
// vacation payment's payroll details and the enrolments of a payment's details; a leading byte order
// mark; a numbered section past the last number its list can hold; the S-1.0 payments of a text in
// the 2.x shape and the groups they leave out; the S-1060 risk factors of each layout; data S-1.0 has
// no place for, named in the Log.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1010.h"
#include "esocial/events/pcesS1210.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "esocial/pcesIniciais.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "esocial/pcesPeriodicos.h"
#include "esocial/pcesTabelas.h"
#include "tests/esocial/IniCarregadoTestSupport.h"

namespace {

using esocialtest::Fixture;
using esocialtest::FixtureComTrocas;
using esocialtest::Grupo;
using esocialtest::MensagemDe;

bool TemParte(const std::string& xml, const std::string& parte) { return xml.find(parte) != std::string::npos; }

std::string Sem(std::string texto, const std::string& parte) {
  const size_t p = texto.find(parte);
  EXPECT_NE(p, std::string::npos) << parte;
  if (p != std::string::npos) texto.erase(p, parte.size());
  return texto;
}

class IniSemDeclaracao : public esocialtest::TCarregadorIniTeste {};

// ---- Required keys: an error naming event, section and key -------------------------------------

TEST_F(IniSemDeclaracao, ARequiredKeyThatIsMissingIsAnErrorNamingEventSectionAndKey) {
  const struct {
    TVersaoeSocial versao;
    TTipoEvento tipo;
    std::string fixture, antes, depois, mensagem;
  } casos[] = {
      // A leave without its reason is no work accident.
      {ve02_05_00, teS2230, "S2230-completo.ini", "codMotAfast=01\n", "",
       "Evento evtAfastTemp, seção [iniAfastamento], chave codMotAfast: valor não informado."},
      {veS01_00_00, teS2230, "S2230-completo.ini", "codMotAfast=01\n", "codMotAfast=\n",
       "Evento evtAfastTemp, seção [iniAfastamento], chave codMotAfast: valor não informado."},
      // 2.x requires indEtt: no temporary-work company is assumed.
      {ve02_05_00, teS1000, "S1000-utf8.ini", "indEtt=N\n", "",
       "Evento evtInfoEmpregador, seção [infoCadastro], chave indEtt: valor não informado."},
      {ve02_05_00, teS1070, "S1070-completo.ini", "indDeposito=N\n", "",
       "Evento evtTabProcesso, seção [infoSusp01], chave indDeposito: valor não informado."},
      {ve02_05_00, teS1070, "S1070-completo.ini", "indSusp=01\n", "",
       "Evento evtTabProcesso, seção [infoSusp01], chave indSusp: valor não informado."},
      {ve02_05_00, teS1200, "S1200-completo.ini", "remunSuc=N\n", "",
       "Evento evtRemun, seção [ideADC0011], chave remunSuc: valor não informado."},
      {ve02_05_00, teS1200, "S1200-completo.ini", "tpAcConv=A\n", "",
       "Evento evtRemun, seção [ideADC0011], chave tpAcConv: valor não informado."},
      // Each EPI of 2.x states its efficacy.
      {ve02_05_00, teS2240, "S2240-completo.ini", "eficEpi=S\n", "",
       "Evento evtExpRisco, seção [epi0100101], chave eficEpi: valor não informado."},
      {ve02_05_00, teS1210, "S1210-completo.ini", "indResBr=N\n", "",
       "Evento evtPgtos, seção [infoPgto01], chave indResBr: valor não informado."},
      {ve02_05_00, teS1210, "S1210-completo.ini", "indPagtoTt=S\n", "",
       "Evento evtPgtos, seção [detPgtoFl01001], chave indPagtoTt: valor não informado."},
      // The worker: no disability, dependant's benefit, family in Brazil or regime is assumed.
      {ve02_05_00, teS2200, "S2200-utf8.ini", "defVisual=N\n", "",
       "Evento evtAdmissao, seção [infoDeficiencia], chave defVisual: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "infoCota=N\n", "",
       "Evento evtAdmissao, seção [infoDeficiencia], chave infoCota: valor não informado."},
      {veS01_00_00, teS2205, "S2205-utf8.ini", "reabReadap=N\n", "",
       "Evento evtAltCadastral, seção [infoDeficiencia], chave reabReadap: valor não informado."},
      {ve02_05_00, teS2205, "S2205-utf8.ini", "depIRRF=S\n", "",
       "Evento evtAltCadastral, seção [dependente01], chave depIRRF: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "depSF=N\n", "",
       "Evento evtAdmissao, seção [dependente01], chave depSF: valor não informado."},
      {veS01_00_00, teS2300, "S2300-utf8.ini", "incTrab=N\n", "",
       "Evento evtTSVInicio, seção [dependente01], chave incTrab: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "casadoBr=N\n", "",
       "Evento evtAdmissao, seção [trabEstrangeiro], chave casadoBr: valor não informado."},
      {ve02_05_00, teS2300, "S2300-utf8.ini", "filhosBr=S\n", "",
       "Evento evtTSVInicio, seção [trabEstrangeiro], chave filhosBr: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "racaCor=1\n", "",
       "Evento evtAdmissao, seção [trabalhador], chave racaCor: valor não informado."},
      {ve02_05_00, teS2240, "S2240-completo.ini", "ufOC=SP\n", "",
       "Evento evtExpRisco, seção [respReg1], chave ufOC: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "tpRegPrev=1\n", "",
       "Evento evtAdmissao, seção [vinculo], chave tpRegPrev: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "ufCtps=SP\n", "",
       "Evento evtAdmissao, seção [CTPS], chave ufCtps: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "cep=01001000\ncodMunic=3550308\nuf=SP\n", "cep=01001000\ncodMunic=3550308\n",
       "Evento evtAdmissao, seção [enderecoBrasil], chave uf: valor não informado."},
      // Protective equipment: each condition of use where it is written (the items in 2.x, the
      // agent's complement in S-1.0).
      {ve02_05_00, teS2240, "S2240-completo.ini", "medProtecao=S\n", "",
       "Evento evtExpRisco, seção [epi0100101], chave medProtecao: valor não informado."},
      {veS01_00_00, teS2240, "S2240-completo.ini", "usoInint=N\n", "",
       "Evento evtExpRisco, seção [epiCompl01001], chave usoInint: valor não informado."},
      // Kind and reason codes.
      {ve02_05_00, teS1010, "S1010-completo.ini", "tpRubr=1\n", "",
       "Evento evtTabRubrica, seção [dadosRubrica], chave tpRubr: valor não informado."},
      {veS01_00_00, teS1010, "S1010-completo.ini", "extDecisao=1\n", "",
       "Evento evtTabRubrica, seção [ideProcessoCP01], chave extDecisao: valor não informado."},
      {ve02_05_00, teS1005, "S1005-completo.ini", "aliqRat=2\n", "",
       "Evento evtTabEstab, seção [aliqGilrat], chave aliqRat: valor não informado."},
      {ve02_05_00, teS1080, "S1080-completo.ini", "aliqRat=2\n", "",
       "Evento evtTabOperPort, seção [dadosOperPortuario], chave aliqRat: valor não informado."},
      {ve02_05_00, teS2210, "S2210-completo.ini", "tpCat=1\n", "",
       "Evento evtCAT, seção [cat], chave tpCat: valor não informado."},
      {ve02_05_00, teS2210, "S2210-completo.ini", "iniciatCAT=1\n", "",
       "Evento evtCAT, seção [cat], chave iniciatCAT: valor não informado."},
      {ve02_05_00, teS2210, "S2210-completo.ini", "ideOC=1\n", "",
       "Evento evtCAT, seção [emitente], chave ideOC: valor não informado."},
      {ve02_05_00, teS2230, "S2230-completo.ini", "ideOC=1\n", "",
       "Evento evtAfastTemp, seção [emitente1], chave ideOC: valor não informado."},
      {ve02_05_00, teS2230, "S2230-completo.ini", "infOnus=2\n", "",
       "Evento evtAfastTemp, seção [infoCessao], chave infOnus: valor não informado."},
      {ve02_05_00, teS2230, "S2230-completo.ini", "infOnusRemun=2\n", "",
       "Evento evtAfastTemp, seção [infoMandSind], chave infOnusRemun: valor não informado."},
      {ve02_05_00, teS2220, "S2220-completo.ini", "ufCRM=SP\n", "",
       "Evento evtMonit, seção [medico], chave ufCRM: valor não informado."},
      {ve02_05_00, teS2298, "S2298-tpReint2.ini", "tpReint=2\n", "",
       "Evento evtReintegr, seção [infoReintegr], chave tpReint: valor não informado."},
      {ve02_05_00, teS2299, "S2299-10.ini", "tpAcConv=A\n", "",
       "Evento evtDeslig, seção [ideADC01011], chave tpAcConv: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "natAtividade=1\n", "",
       "Evento evtAdmissao, seção [infoCeletista], chave natAtividade: valor não informado."},
      // 2.x: the FGTS option is never assumed (a date without it neither).
      {ve02_05_00, teS2200, "S2200-utf8.ini", "opcFGTS=1\n", "",
       "Evento evtAdmissao, seção [FGTS], chave opcFGTS: valor não informado."},
      {ve02_05_00, teS2300, "S2300-utf8.ini", "opcFGTS=1\n", "",
       "Evento evtTSVInicio, seção [FGTS], chave opcFGTS: valor não informado."},
      // The contract's term, the workday kind (also when the hours alone open the group) and the
      // internship level are never assumed.
      {ve02_05_00, teS2200, "S2200-utf8.ini", "tpContr=3\n", "",
       "Evento evtAdmissao, seção [duracao], chave tpContr: valor não informado."},
      {veS01_00_00, teS2206, "S2206-utf8.ini", "tpContr=3\n", "",
       "Evento evtAltContratual, seção [duracao], chave tpContr: valor não informado."},
      {ve02_05_00, teS2206, "S2206-utf8.ini", "tpJornada=9\n", "",
       "Evento evtAltContratual, seção [horContratual], chave tpJornada: valor não informado."},
      {ve02_05_00, teS2300, "S2300-utf8.ini", "nivEstagio=4\n", "",
       "Evento evtTSVInicio, seção [infoEstagiario], chave nivEstagio: valor não informado."},
      {ve02_05_00, teS2306, "S2306-utf8.ini", "nivEstagio=4\n", "",
       "Evento evtTSVAltContr, seção [infoEstagiario], chave nivEstagio: valor não informado."},
      {veS01_00_00, teS2190, "S2190-utf8.ini", "tpContr=2\n", "",
       "Evento evtAdmPrelim, seção [infoRegCTPS], chave tpContr: valor não informado."},
      {veS01_00_00, teS2190, "S2190-utf8.ini", "undSalFixo=5\n", "",
       "Evento evtAdmPrelim, seção [infoRegCTPS], chave undSalFixo: valor não informado."},
      {ve02_05_00, teS1030, "S1030-completo.ini", "contagemEsp=4\n", "",
       "Evento evtTabCargo, seção [cargoPublico], chave contagemEsp: valor não informado."},
      {ve02_05_00, teS2240, "S2240-completo.ini", "tpAval=1\n", "",
       "Evento evtExpRisco, seção [agNoc01001], chave tpAval: valor não informado."},
      // S-1.0: the social security regime of a union leader or an elected holder.
      {veS01_00_00, teS2300, "S2300-utf8.ini", "tpTpRegPrev=1\n", "",
       "Evento evtTSVInicio, seção [infoDirigenteSindical], chave tpTpRegPrev: valor não informado."},
      {veS01_00_00, teS2300, "S2300-utf8.ini", "tpTpRegPrev=2\n", "",
       "Evento evtTSVInicio, seção [infoMandElet], chave tpTpRegPrev: valor não informado."},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "categoriaCnh=AB\n", "",
       "Evento evtAdmissao, seção [CNH], chave categoriaCnh: valor não informado."},
      {ve02_05_00, teS2210, "S2210-completo.ini", "tpLocal=1\n", "",
       "Evento evtCAT, seção [localAcidente], chave tpLocal: valor não informado."},
      {ve02_05_00, teS2210, "S2210-completo.ini", "lateralidade=1\n", "",
       "Evento evtCAT, seção [parteAtingida01], chave lateralidade: valor não informado."},
      {ve02_05_00, teS2250, "S2250-aviso.ini", "tpAvPrevio=2\n", "",
       "Evento evtAvPrevio, seção [detAvPrevio], chave tpAvPrevio: valor não informado."},
      {ve02_05_00, teS2245, "S2245-completo.ini", "tpProf=1\n", "",
       "Evento evtTreiCap, seção [ideProfResp01], chave tpProf: valor não informado."},
      {ve02_05_00, teS1210, "S1210-completo.ini", "tpPgto=1\n", "",
       "Evento evtPgtos, seção [infoPgto01], chave tpPgto: valor não informado."},
      // A section of a payment the text does not give is never dropped without a word.
      {ve02_05_00, teS1210, "S1210-completo.ini", "[infoPgtoAnt020202]", "[detPgtoBenPr03]\nideDmDev=BEN3\n[infoPgtoAnt020202]",
       "Evento evtPgtos, seção [detPgtoBenPr03]: a lista terminou antes, na seção [infoPgto03] (ausente, vazia ou "
       "com \"FIM\"); a seção não seria lida e o evento não foi carregado."},
      // The author is written for a judicial process (the text's).
      {ve02_05_00, teS1070, "S1070-completo.ini", "indAutoria=1\n", "",
       "Evento evtTabProcesso, seção [dadosProc], chave indAutoria: valor não informado."},
      {ve02_05_00, teS1070, "S1070-completo.ini", "indMatProc=1\n", "",
       "Evento evtTabProcesso, seção [dadosProc], chave indMatProc: valor não informado."},
      {ve02_05_00, teS1030, "S1030-completo.ini", "sitCargo=3\n", "",
       "Evento evtTabCargo, seção [leiCargo], chave sitCargo: valor não informado."},
      {ve02_05_00, teS1035, "S1035-completo.ini", "sitCarr=2\n", "",
       "Evento evtTabCarreira, seção [dadosCarreira], chave sitCarr: valor não informado."},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fixture + " " + k.antes);
    Novo(k.versao);
    EXPECT_EQ(Erro(FixtureComTrocas(k.fixture, {{k.antes, k.depois}}), k.tipo), k.mensagem);
  }
}

// ---- Optional keys: nothing written --------------------------------------------------------------

TEST_F(IniSemDeclaracao, ALeaveWithoutTheAccidentsDetailsDeclaresNone) {
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    Novo(v);
    const std::string xml = Carregar(
        FixtureComTrocas(v == veS01_00_00 ? "S2230-S10-completo.ini" : "S2230-completo.ini",
                         {{"infoMesmoMtv=N\n", ""}, {"tpAcidTransito=2\n", ""}}),
        teS2230, "evtAfastTemp");
    EXPECT_TRUE(TemParte(xml, "<codMotAfast>01</codMotAfast><observacao>Afastamento por acidente no trajeto</observacao>"))
        << xml;
    EXPECT_FALSE(TemParte(xml, "infoMesmoMtv") || TemParte(xml, "tpAcidTransito")) << xml;
    if (v == veS01_00_00) {
      Novo(v);
      const std::string eletivo =
          Carregar(FixtureComTrocas("S2230-S10-mandelet.ini", {{"indRemunCargo=N\n", ""}}), teS2230, "evtAfastTemp");
      EXPECT_TRUE(TemParte(eletivo, "<infoMandElet><cnpjMandElet>11222333000181</cnpjMandElet></infoMandElet>")) << eletivo;
    }
  }
  // Given, they are written as given.
  Novo(ve02_05_00);
  EXPECT_TRUE(TemParte(Carregar(FixtureComTrocas("S2230-completo.ini"), teS2230, "evtAfastTemp"),
                  "<codMotAfast>01</codMotAfast><infoMesmoMtv>N</infoMesmoMtv><tpAcidTransito>2</tpAcidTransito>"));
}

TEST_F(IniSemDeclaracao, AnOptionalKeyThatIsMissingWritesNothing) {
  const struct {
    TVersaoeSocial versao;
    TTipoEvento tipo;
    std::string fixture, antes, depois, raiz;
    std::string junto;    // the neighbours that now stand side by side
    std::string ausente;  // nowhere in the event
  } casos[] = {
      {ve02_05_00, teS2200, "S2200-utf8.ini", "indPriEmpr=S\n", "", "evtAdmissao",
       "<grauInstr>07</grauInstr><nmSoc>JOANA DA SILVA</nmSoc>", "indPriEmpr"},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "clauAssec=N\n", "", "evtAdmissao",
       "<dtTerm>2024-12-31</dtTerm><objDet>", "clauAssec"},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "codMunic=3550308\nuf=SP\npaisNascto", "codMunic=3550308\npaisNascto",
       "evtAdmissao", "<codMunic>3550308</codMunic><paisNascto>105</paisNascto>", ""},
      {veS01_00_00, teS2200, "S2200-utf8.ini", "horNoturno=N\n", "", "evtAdmissao", "<tmpParc>0</tmpParc><dscJorn>",
       "horNoturno"},
      {veS01_00_00, teS2200, "S2200-utf8.ini", "infoCota=N\n", "", "evtAdmissao", "<reabReadap>N</reabReadap><observacao>",
       "infoCota"},
      // The registration change of 2.x leaves the quota optional.
      {ve02_05_00, teS2205, "S2205-utf8.ini", "infoCota=N\n", "", "evtAltCadastral",
       "<reabReadap>N</reabReadap><observacao>", "infoCota"},
      {ve02_05_00, teS2200, "S2200-utf8.ini", "estCiv=2\n", "", "evtAdmissao", "<racaCor>1</racaCor><grauInstr>",
       "estCiv"},
      // The responsible's state is optional outside 2.05.00.
      {veS01_00_00, teS2240, "S2240-completo.ini", "ufOC=SP\n", "", "evtExpRisco", "<ufOC>RJ</ufOC>", "<ufOC>SP</ufOC>"},
      {ve02_05_00, teS2230, "S2230-completo.ini", "origRetif=1\ntpProc=2\n", "origRetif=1\n", "evtAfastTemp",
       "<origRetif>1</origRetif><nrProc>00012345620248260100</nrProc>", "<tpProc>"},
      {ve02_05_00, teS2298, "S2298-tpReint2.ini", "nrLeiAnistia=LEI66831979\n", "", "evtReintegr",
       "<tpReint>2</tpReint><dtEfetRetorno>", "nrLeiAnistia"},
      {ve02_05_00, teS2210, "S2210-completo.ini", "ufOC=SP\n", "", "evtCAT", "<emitente>", "ufOC"},
      {ve02_05_00, teS2210, "S2210-completo.ini", "uf=SP\n", "", "evtCAT", "<localAcidente>", "<uf>"},
      // The nature of the activity (urban or rural) is stated only by the text.
      {ve02_04_01, teS1200, "S1200-completo.ini", "natAtividade=1\n", "", "evtRemun",
       "<codCBO>252105</codCBO><qtdDiasTrab>20</qtdDiasTrab>", "natAtividade"},
      {veS01_00_00, teS2190, "S2190-utf8.ini", "natAtividade=2\n", "", "evtAdmPrelim",
       "<codCateg>101</codCateg><infoRegCTPS>", "natAtividade"},
      {veS01_00_00, teS2300, "S2300-utf8.ini", "natAtividade=1\n", "", "evtTSVInicio",
       "<dtInicio>2024-02-01</dtInicio><infoComplementares>", "natAtividade"},
      {veS01_00_00, teS2306, "S2306-utf8.ini", "natAtividade=1\n", "", "evtTSVAltContr",
       "<dtAlteracao>2024-03-01</dtAlteracao><infoComplementares>", "natAtividade"},
      // No Simples indicator, no kind of assessment (optional in S-1.0), no labour regime of the union
      // leader's origin.
      {ve02_05_00, teS1200, "S1200-completo.ini", "matricula=MAT1\nindSimples=1\n", "matricula=MAT1\n", "evtRemun",
       "<matricula>MAT1</matricula><itensRemun>", ""},
      {veS01_00_00, teS2240, "S2240-completo.ini", "dscAgNoc=Ruido\ntpAval=1\n", "dscAgNoc=Ruido\n", "evtExpRisco",
       "<dscAgNoc>Ruido</dscAgNoc><intConc>", ""},
      {veS01_00_00, teS2300, "S2300-utf8.ini", "tpTpRegTrab=1\n", "", "evtTSVInicio",
       "<matricOrig>ORIG-01</matricOrig><tpRegPrev>1</tpRegPrev></infoDirigenteSindical>", ""},
      // S-1.0 writes no benefit detail: its period is not demanded (the group is told in the Log).
      {veS01_00_00, teS1210, "S1210-completo.ini", "perRef=2023-12\nideDmDev=BEN1", "ideDmDev=BEN1", "evtPgtos",
       "<ideDmDev>DM1</ideDmDev>", "BEN1"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.fixture + " " + k.antes);
    Novo(k.versao);
    const std::string xml = Carregar(FixtureComTrocas(k.fixture, {{k.antes, k.depois}}), k.tipo, k.raiz);
    EXPECT_TRUE(TemParte(xml, k.junto)) << xml;
    if (!k.ausente.empty()) {
      EXPECT_FALSE(TemParte(xml, k.ausente)) << xml;
    }
  }
}

TEST_F(IniSemDeclaracao, AnEmployerWithoutTheKeysIsNeitherSmallNorAnEducationalEntity) {
  // 2.05.00: no indEntEd (optional), indEtt as given.
  std::string xml = Carregar(FixtureComTrocas("S1000-utf8.ini", {{"indEntEd=N\n", ""}}), teS1000, "evtInfoEmpregador");
  EXPECT_TRUE(TemParte(xml, "<indOptRegEletron>0</indOptRegEletron><indEtt>N</indEtt>")) << xml;
  EXPECT_FALSE(TemParte(xml, "indEntEd"));

  // S-1.0: indPorte only when given (the text has none; the size of the company is not assumed).
  Novo(veS01_00_00);
  xml = Carregar(FixtureComTrocas("S1000-utf8.ini", {{"indEtt=N\n", ""}, {"indEntEd=N\n", ""}}), teS1000, "evtInfoEmpregador");
  EXPECT_TRUE(TemParte(xml, "<indDesFolha>0</indDesFolha><indOptRegEletron>0</indOptRegEletron>")) << xml;
  EXPECT_FALSE(TemParte(xml, "indPorte"));
  Novo(veS01_00_00);
  xml = Carregar(FixtureComTrocas("S1000-utf8.ini", {{"indEtt=N\n", "indPorte=S\n"}}), teS1000, "evtInfoEmpregador");
  EXPECT_TRUE(TemParte(xml, "<indDesFolha>0</indDesFolha><indPorte>S</indPorte><indOptRegEletron>0")) << xml;
}

TEST_F(IniSemDeclaracao, AnEstablishmentWithoutContEntEdDeclaresNoEducationalEntity) {
  const std::string xml = Carregar(FixtureComTrocas("S1005-completo.ini", {{"contEntEd=S\n", ""}}), teS1005, "evtTabEstab");
  EXPECT_TRUE(TemParte(xml, "<infoApr><contApr>2</contApr><nrProcJud>11111111111111111111</nrProcJud>")) << xml;
  EXPECT_FALSE(TemParte(xml, "contEntEd")) << xml;
}

// ---- S-2240: the collective protection and the agent's EPI efficacy ------------------------------

TEST_F(IniSemDeclaracao, TheProtectionsEfficacyIsWhatTheEpisSay) {
  // No eficEpc: none written.
  Novo(veS01_00_00);
  const std::string xml = Carregar(FixtureComTrocas("S2240-completo.ini", {{"eficEpc=S\n", ""}}), teS2240, "evtExpRisco");
  EXPECT_TRUE(TemParte(Grupo(xml, "epcEpi"), "<epcEpi><utilizEPC>2</utilizEPC><utilizEPI>2</utilizEPI>")) << xml;

  // S-1.0: one efficacy per agent, from its EPIs.
  const struct {
    std::string primeira, segunda;  // eficEpi lines of the first agent's two EPIs
    std::string esperado;           // the agent's epcEpi up to its first epi
    bool alerta;
  } casos[] = {
      {"eficEpi=S\n", "eficEpi=S\n", "<utilizEPI>2</utilizEPI><eficEpi>S</eficEpi><epi>", false},
      {"eficEpi=S\n", "eficEpi=N\n", "<utilizEPI>2</utilizEPI><eficEpi>N</eficEpi><epi>", true},
      {"eficEpi=N\n", "eficEpi=N\n", "<utilizEPI>2</utilizEPI><eficEpi>N</eficEpi><epi>", false},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.primeira + k.segunda);
    Novo(veS01_00_00);
    std::string t = FixtureComTrocas("S2240-completo.ini");
    const size_t agente = t.find("[epi0100101]");
    ASSERT_NE(agente, std::string::npos);
    size_t p = t.find("eficEpi=S\n", agente);
    t.replace(p, 10, k.primeira);
    p = t.find("eficEpi=S\n", t.find("[epi0100102]"));
    t.replace(p, 10, k.segunda);
    const std::string xml = Carregar(t, teS2240, "evtExpRisco");
    EXPECT_TRUE(TemParte(Grupo(xml, "epcEpi"), k.esperado)) << Grupo(xml, "epcEpi");
    std::string alertas;
    for (const std::string& l : Ultimo(teS2240)->Gerador.ListaDeAlertas) alertas += l + "\n";
    EXPECT_EQ(TemParte(alertas, "EPIs do agente nocivo 01.01.001 com eficácias diferentes: informado \"N\""), k.alerta)
        << alertas;
  }
  // The agent uses its EPIs (utilizEPI 2), for which the layout requires the efficacy: an EPI that
  // gives none is that key's error, never an efficacy taken from the other EPIs nor none declared.
  for (const std::string& epi : {std::string("[epi0100101]"), std::string("[epi0100102]")}) {
    Novo(veS01_00_00);
    std::string t = FixtureComTrocas("S2240-completo.ini");
    t.erase(t.find("eficEpi=S\n", t.find(epi)), 10);
    EXPECT_EQ(Erro(t, teS2240), "Evento evtExpRisco, seção " + epi + ", chave eficEpi: valor não informado.");
  }
}

// ---- S-1210: indPgtoTt under the element's own name ----------------------------------------------

TEST_F(IniSemDeclaracao, APaymentDetailReadsIndPgtoTtUnderTheElementsName) {
  const std::string xml =
      Carregar(FixtureComTrocas("S1210-completo.ini", {{"indPagtoTt=S\n", "indPgtoTt=N\n"}}), teS1210, "evtPgtos");
  const std::string detalhe = Grupo(xml, "detPgtoFl");
  EXPECT_TRUE(TemParte(detalhe, "<indPgtoTt>N</indPgtoTt>")) << detalhe;
}

// ---- S-1000 of a public body: infoOP by the employer's kind ---------------------------------------

TEST_F(IniSemDeclaracao, APublicBodyWithoutItsSiafiNumberIsRefusedNotLeftWithoutInfoOP) {
  const std::string publico = "[infoOP]\nnrSiafi=123456\n\n[infoEnte]\nnmEnte=MUNICIPIO TESTE\nuf=SP\n"
                              "codMunic=3550308\nindRPPS=N\nsubteto=1\nvrSubteto=1000\n";
  Novo(ve02_05_00, teOrgaoPublico);
  const std::string xml = Carregar(FixtureComTrocas("S1000-utf8.ini") + publico, teS1000, "evtInfoEmpregador");
  EXPECT_TRUE(TemParte(xml, "<infoOP><nrSiafi>123456</nrSiafi><infoEnte><nmEnte>MUNICIPIO TESTE</nmEnte><uf>SP</uf>"
                       "<codMunic>3550308</codMunic><indRPPS>N</indRPPS><subteto>1</subteto>"
                       "<vrSubteto>1000.00</vrSubteto></infoEnte></infoOP>"))
      << xml;

  // Without the number (without the group) the text is refused in the program's words, naming the
  // section and the key, never left to the schema's English.
  Novo(ve02_05_00, teOrgaoPublico);
  EXPECT_EQ(Erro(FixtureComTrocas("S1000-utf8.ini"), teS1000),
            "Evento evtInfoEmpregador, seção [infoOP], chave nrSiafi: valor não informado; o leiaute 2.x o exige de um "
            "órgão público no grupo infoOP (tipo de empregador configurado: órgão público); o evento não foi carregado.");

  // Inside the entity's data, neither a pension regime nor a branch is assumed.
  Novo(ve02_05_00, teOrgaoPublico);
  EXPECT_EQ(Erro(FixtureComTrocas("S1000-utf8.ini") + Sem(publico, "indRPPS=N\n"), teS1000),
            "Evento evtInfoEmpregador, seção [infoEnte], chave indRPPS: valor não informado.");
}

// ---- S-1280: the concurrent activity's own section ------------------------------------------------

TEST_F(IniSemDeclaracao, TheConcurrentActivitySectionFillsItsGroup) {
  const std::string cabeca = FixtureComTrocas("S1280-completo.ini").substr(0, FixtureComTrocas("S1280-completo.ini").find("[infoSubstPatr]"));
  const std::string concom = "[infoAtivConcom]\nfatorMes=9,5\nfator13=1\n";
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    Novo(v);
    const std::string xml = Carregar(cabeca + concom, teS1280, "evtInfoComplPer");
    EXPECT_TRUE(TemParte(xml, "</ideEmpregador><infoAtivConcom><fatorMes>9.50</fatorMes><fator13>1.00</fator13>"
                         "</infoAtivConcom></evtInfoComplPer>"))
        << xml;
  }
  // Beside port operators that give other factors it is refused naming both sections (the layout has
  // one group); without it the operators' factors are sent.
  Novo(ve02_05_00);
  EXPECT_EQ(Erro(FixtureComTrocas("S1280-completo.ini") + concom, teS1280),
            "Evento evtInfoComplPer, seção [infoAtivConcom], chave fatorMes: valor \"9,5\" diferente do valor \"10\" da "
            "seção [infoSubstPatrOpPort0001]; o leiaute tem um só elemento para os dois, e o evento não foi carregado.");
  Novo(ve02_05_00);
  EXPECT_TRUE(TemParte(Carregar(FixtureComTrocas("S1280-completo.ini"), teS1280, "evtInfoComplPer"),
                  "<infoAtivConcom><fatorMes>10.00</fatorMes><fator13>8.25</fator13></infoAtivConcom>"));
}

// ---- A leading byte order mark ---------------------------------------------------------------------

TEST_F(IniSemDeclaracao, ATextStartingWithAByteOrderMarkKeepsItsFirstSection) {
  const std::string exclusao = "\xEF\xBB\xBF" + FixtureComTrocas("S1010-completo.ini", {{"ModoLancamento=inclusao", "ModoLancamento=exclusao"}});
  ASSERT_EQ(exclusao.find("ModoLancamento=inclusao"), std::string::npos);
  const std::string xml = Carregar(exclusao, teS1010, "evtTabRubrica");
  EXPECT_TRUE(TemParte(xml, "<infoRubrica><exclusao><ideRubrica>")) << xml;
  EXPECT_FALSE(TemParte(xml, "inclusao"));

  // The event's own reader takes the text too.
  TEvtTabRubrica ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(exclusao));
  EXPECT_EQ(ev.ModoLancamento, mlExclusao);
  EXPECT_EQ(ev.Sequencial, 1);
}

// The groups the alerts name, from the text "S-1210: <group> não cabe no leiaute S-1.0 ...". With
// NaoLidas, the lines of the account of the text go there instead, each as "<section>" or
// "<section>/<key>", and each line number checked against the text of the event (TextoLido).
std::vector<std::string> GruposSemLugar(const TStringList& Alertas, const std::string& Evento, const std::string& Leiaute,
                                        std::vector<std::string>* NaoLidas = nullptr, const std::string& TextoLido = "") {
  std::vector<std::string> grupos;
  const std::string fim = " não cabe no leiaute " + Leiaute + " e não será enviado.";
  for (int i = 0; i < Alertas.Count(); ++i) {
    const std::string& a = Alertas[i];
    const size_t de = a.find(Evento + ": ");
    if (NaoLidas && de != std::string::npos && a.find(" não lida; ") != std::string::npos) {
      const std::string linha = a.substr(de + Evento.size() + 2);
      const std::string abertura = "seção [";
      const size_t fecha = linha.find(']'), chave = linha.find("], chave "), num = linha.find(" (linha ");
      if (linha.rfind(abertura, 0) != 0 || fecha == std::string::npos || num == std::string::npos) {
        NaoLidas->push_back("(linha inesperada) " + a);
        continue;
      }
      const std::string secao = linha.substr(abertura.size(), fecha - abertura.size());
      NaoLidas->push_back(chave == fecha ? secao + "/" + linha.substr(chave + 9, num - chave - 9) : secao);
      if (!TextoLido.empty()) {
        // The line named is the section's header, or the key's line.
        const int n = std::stoi(linha.substr(num + 8));
        size_t p = 0;
        for (int l = 1; l < n && p != std::string::npos; ++l) {
          p = TextoLido.find('\n', p);
          if (p != std::string::npos) ++p;
        }
        const std::string daLinha = p == std::string::npos ? "" : TextoLido.substr(p, TextoLido.find('\n', p) - p);
        const std::string esperada = chave == fecha ? linha.substr(chave + 9, num - chave - 9) + "=" : "[" + secao + "]";
        EXPECT_EQ(daLinha.rfind(esperada, 0), 0u) << a << "\n" << daLinha;
      }
      continue;
    }
    const size_t ate = a.rfind(fim);
    if (de == std::string::npos || ate == std::string::npos || ate + fim.size() != a.size() || ate < de) {
      grupos.push_back("(alerta inesperado) " + a);
      continue;
    }
    grupos.push_back(a.substr(de + Evento.size() + 2, ate - de - Evento.size() - 2));
  }
  return grupos;
}

// ---- Payment details kept whole -------------------------------------------------------------------

TEST_F(IniSemDeclaracao, AVacationPaymentCarriesItsPayrollDetailsAndEachEnrolmentGoesWhereTheLayoutHasIt) {
  const std::string texto = FixtureComTrocas("S1210-completo.ini", {{"tpPgto=1\n", "tpPgto=7\n"}});
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02, ve02_05_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(versao));
    Novo(versao);
    const std::string xml = Carregar(texto, teS1210, "evtPgtos");
    const std::string ferias = Grupo(xml, "infoPgto");
    EXPECT_TRUE(TemParte(ferias, "<tpPgto>7</tpPgto><indResBr>N</indResBr><detPgtoFl><perRef>2023-11</perRef><ideDmDev>DMFL1"
                            "</ideDmDev><indPgtoTt>S</indPgtoTt><vrLiq>1500.50</vrLiq>"))
        << ferias;
    EXPECT_TRUE(TemParte(ferias, "<detPgtoFl><perRef>2023-12</perRef><ideDmDev>DMFL2</ideDmDev>")) << ferias;
    EXPECT_TRUE(TemParte(ferias, "</detPgtoBenPr><detPgtoFer><codCateg>101</codCateg>")) << ferias;

    // The enrolment of a vacation detail and of a rubric paid in part, where the layout has the element.
    const bool comMatricula = versao != ve02_04_01;
    EXPECT_EQ(TemParte(ferias, "<detPgtoFer><codCateg>101</codCateg><matricula>MATFER1</matricula><dtIniGoz>"), comMatricula);
    EXPECT_EQ(TemParte(ferias, "<infoPgtoParc><matricula>MAT2</matricula><codRubr>PARC2</codRubr>"), comMatricula);
    EXPECT_EQ(TemParte(xml, "<matricula>"), comMatricula);
    // Where it has none, each enrolment given is told: two vacation details and eight rubrics paid in part.
    // The payment's own statement (S-1.0's period, statement and net amount), which 2.x has no place
    // for, is not read: the account of the text names its three keys in each of the two payments.
    const TStringList& alertas = Ultimo(teS1210)->AlertasLeiaute();
    std::vector<std::string> naoLidas;
    const std::vector<std::string> grupos = GruposSemLugar(alertas, "S-1210", "2.04.01", &naoLidas);
    EXPECT_EQ(grupos, std::vector<std::string>(comMatricula ? 0 : 12, "matricula")) << alertas.Text();
    EXPECT_EQ(naoLidas, (std::vector<std::string>{"infoPgto01/PerRef", "infoPgto01/IdeDmDev", "infoPgto01/vrLiq",
                                                  "infoPgto02/PerRef", "infoPgto02/IdeDmDev", "infoPgto02/vrLiq"}));
  }
}

// ---- S-1.0 payments: the 2.x groups told, the 2.x shape paid per detail ----------------------------

// The sections of the text of the groups S-1.0 does not read (the rubrics of the details, their
// alimony, the earlier-period bases, the foreign payment), with each payment's residence, in the
// text's order: the account of the text names each of them.
std::vector<std::string> NaoLidasEmS10(const std::string& Texto, const std::vector<std::string>& Pagamentos) {
  std::vector<std::string> r;
  size_t p = 0;
  while ((p = Texto.find("\n[", p)) != std::string::npos) {
    const std::string secao = Texto.substr(p + 2, Texto.find(']', p) - p - 2);
    p += 2;
    if (std::find(Pagamentos.begin(), Pagamentos.end(), secao) != Pagamentos.end()) r.push_back(secao + "/indResBr");
    for (const char* g : {"retPgtoTot", "infoPgtoParc", "penAlim", "detRubrFer", "infoPgtoAnt", "idePgtoExt"})
      if (secao.rfind(g, 0) == 0) r.push_back(secao);
  }
  return r;
}

TEST_F(IniSemDeclaracao, S1_0PaymentsTellEveryGroupOfThe2xShapeAndPayTheDetailsOfAPaymentWithoutDemonstrative) {
  // The fully filled text: each payment written from its own keys; every 2.x group is told: by the
  // writer, or by the account of the text where S-1.0 does not read it (each with its line).
  Novo(veS01_00_00);
  // The text as S-1.0 writes it: no kind of period (S-1.0's S-1210 has none).
  const std::string completo = FixtureComTrocas("S1210-completo.ini", {{"indApuracao=1\n", ""}});
  std::string xml = Carregar(completo, teS1210, "evtPgtos");
  EXPECT_TRUE(TemParte(xml, "<ideBenef><cpfBenef>52998224725</cpfBenef><infoPgto><dtPgto>2024-01-06</dtPgto><tpPgto>1</tpPgto>"
                       "<perRef>2024-01</perRef><ideDmDev>DM1</ideDmDev><vrLiq>2500.33</vrLiq></infoPgto><infoPgto>"
                       "<dtPgto>2024-01-07</dtPgto><tpPgto>5</tpPgto><perRef>2024-01</perRef><ideDmDev>DM2</ideDmDev>"
                       "<vrLiq>2500.33</vrLiq></infoPgto></ideBenef>"))
      << xml;
  const std::vector<std::string> demais = {"detPgtoBenPr01", "detPgtoFer011", "detPgtoFer012", "detPgtoAnt0101",
                                           "detPgtoAnt0102"};
  const std::vector<std::string> segundo = {"detPgtoFl02001", "detPgtoFl02002", "detPgtoBenPr02", "detPgtoFer021",
                                            "detPgtoFer022",  "detPgtoAnt0201",  "detPgtoAnt0202"};
  std::vector<std::string> esperado = {"deps", "detPgtoFl01001", "detPgtoFl01002"};
  esperado.insert(esperado.end(), demais.begin(), demais.end());
  esperado.insert(esperado.end(), segundo.begin(), segundo.end());
  std::vector<std::string> naoLidas;
  EXPECT_EQ(GruposSemLugar(Ultimo(teS1210)->AlertasLeiaute(), "S-1210", "S-1.0", &naoLidas, completo), esperado);
  const std::vector<std::string> pagamentos = {"infoPgto01", "infoPgto02"};
  EXPECT_EQ(naoLidas, NaoLidasEmS10(completo, pagamentos));
  EXPECT_GE(naoLidas.size(), 60u);  // every rubric, alimony and base of the text

  // The first payment in the 2.x shape (no demonstrative of its own, nor its period or net amount):
  // one S-1.0 payment per payroll detail, on its date and of its kind; the receipt number of a
  // detail told by the writer, its payment in full and its rubrics by the account of the text.
  Novo(veS01_00_00);
  const std::string forma2x = FixtureComTrocas(
      "S1210-completo.ini", {{"indApuracao=1\n", ""}, {"PerRef=2024-01\nIdeDmDev=DM1\nvrLiq=2500,33\n", ""}});
  xml = Carregar(forma2x, teS1210, "evtPgtos");
  EXPECT_TRUE(TemParte(xml, "<cpfBenef>52998224725</cpfBenef><infoPgto><dtPgto>2024-01-06</dtPgto><tpPgto>1</tpPgto>"
                       "<perRef>2023-11</perRef><ideDmDev>DMFL1</ideDmDev><vrLiq>1500.50</vrLiq></infoPgto><infoPgto>"
                       "<dtPgto>2024-01-06</dtPgto><tpPgto>1</tpPgto><perRef>2023-12</perRef><ideDmDev>DMFL2</ideDmDev>"
                       "<vrLiq>1500.50</vrLiq></infoPgto><infoPgto><dtPgto>2024-01-07</dtPgto><tpPgto>5</tpPgto>"
                       "<perRef>2024-01</perRef><ideDmDev>DM2</ideDmDev>"))
      << xml;
  EXPECT_FALSE(TemParte(xml, "DM1<")) << xml;
  esperado = {"deps", "detPgtoFl01001/nrRecArq", "detPgtoFl01002/nrRecArq"};
  esperado.insert(esperado.end(), demais.begin(), demais.end());
  esperado.insert(esperado.end(), segundo.begin(), segundo.end());
  naoLidas.clear();
  EXPECT_EQ(GruposSemLugar(Ultimo(teS1210)->AlertasLeiaute(), "S-1210", "S-1.0", &naoLidas, forma2x), esperado);
  std::vector<std::string> naoLidasEsperadas = NaoLidasEmS10(forma2x, pagamentos);
  // Each detail that stands for a payment: its payment in full has no S-1.0 element.
  for (const char* d : {"detPgtoFl01002", "detPgtoFl01001"}) {
    const auto antes = std::find_if(naoLidasEsperadas.begin(), naoLidasEsperadas.end(), [&](const std::string& n) {
      return n.rfind("retPgtoTot" + std::string(d).substr(9), 0) == 0;
    });
    naoLidasEsperadas.insert(antes, std::string(d) + "/indPagtoTt");
  }
  EXPECT_EQ(naoLidas, naoLidasEsperadas);
}

// ---- S-1060 risk factors -------------------------------------------------------------------------

TEST_F(IniSemDeclaracao, S1060RiskFactorsAreWrittenIn204RequiredThereAndToldWhereTheLayoutHasNone) {
  const std::string fatores = "[fatorRisco001]\ncodFatRis=01.01.001\n[fatorRisco002]\ncodFatRis=02.01.014\n";
  for (TVersaoeSocial versao : {ve02_04_01, ve02_04_02}) {
    const std::string leiaute = versao == ve02_04_01 ? "2.04.01" : "2.04.02";
    SCOPED_TRACE(leiaute);
    Novo(versao);
    const std::string xml = Carregar(FixtureComTrocas("S1060-completo.ini") + fatores, teS1060, "evtTabAmbiente");
    EXPECT_TRUE(TemParte(xml, "<nrInsc>12345678000190</nrInsc><fatorRisco><codFatRis>01.01.001</codFatRis></fatorRisco>"
                         "<fatorRisco><codFatRis>02.01.014</codFatRis></fatorRisco></dadosAmbiente>"))
        << xml;
    EXPECT_EQ(GruposSemLugar(Ultimo(teS1060)->AlertasLeiaute(), "S-1060", leiaute),
              (std::vector<std::string>{"nmAmb", "codLotacao"}));
    // Required there: never invented; an exclusion has no data to hold one.
    Novo(versao);
    EXPECT_EQ(Erro(FixtureComTrocas("S1060-completo.ini"), teS1060),
              "Evento evtTabAmbiente, seção [fatorRisco001], chave codFatRis: valor não informado.");
    Novo(versao);
    Carregar(FixtureComTrocas("S1060-completo.ini", {{"ModoLancamento=alteracao", "ModoLancamento=exclusao"}}), teS1060,
             "evtTabAmbiente");
  }
  Novo(ve02_05_00);
  const std::string xml = Carregar(FixtureComTrocas("S1060-completo.ini") + fatores, teS1060, "evtTabAmbiente");
  EXPECT_FALSE(TemParte(xml, "fatorRisco")) << xml;
  EXPECT_EQ(GruposSemLugar(Ultimo(teS1060)->AlertasLeiaute(), "S-1060", "2.05.00"),
            (std::vector<std::string>{"fatorRisco001", "fatorRisco002"}));
}

// ---- A section past the last number of its list ----------------------------------------------------

TEST_F(IniSemDeclaracao, ASectionPastTheLastNumberOfItsListFailsTheLoad) {
  // Certificates have one digit: [emitente1] ... [emitente9] are read, [emitente10] cannot be.
  std::string nove = FixtureComTrocas("S2230-completo.ini");
  for (int n = 3; n <= 9; ++n)
    nove += "\n[emitente" + std::to_string(n) + "]\nnmEmit=EMITENTE " + std::to_string(n) +
            "\nideOC=1\nnrOc=12345" + std::to_string(n) + "\nufOC=SP\n[infoAtestado" + std::to_string(n) +
            "]\ncodCID=J11\nqtdDiasAfast=1\n";
  const std::string xml = Carregar(nove, teS2230, "evtAfastTemp");
  EXPECT_TRUE(TemParte(xml, "<nmEmit>EMITENTE 9</nmEmit>")) << xml;
  Novo(ve02_05_00);
  EXPECT_EQ(Erro(nove + "\n[emitente10]\nnmEmit=EMITENTE 10\n", teS2230),
            "Evento evtAfastTemp, seção [emitente10]: número acima do último que a lista aceita; o evento não foi "
            "carregado.");

  // Payments have two digits: [infoPgto100] is refused, not cut.
  std::string pagamentos = FixtureComTrocas("S1210-completo.ini");
  pagamentos = pagamentos.substr(0, pagamentos.find("[infoPgto01]"));
  for (int n = 1; n <= 100; ++n)
    pagamentos += "[infoPgto" + IntParaTextoComZeros(n, n < 100 ? 2 : 3) + "]\ndtPgto=10/01/2024\ntpPgto=1\nindResBr=S\n";
  EXPECT_EQ(Erro(pagamentos, teS1210),
            "Evento evtPgtos, seção [infoPgto100]: número acima do último que a lista aceita; o evento não foi "
            "carregado.");
  // A section there that ends the list is no item: whatever else the load says, not that.
  const std::string fim = pagamentos.substr(0, pagamentos.find("[infoPgto100]")) + "[infoPgto100]\ndtPgto=FIM\n";
  TEvtPgtos pgtos(c.get());
  EXPECT_FALSE(TemParte(MensagemDe([&] { pgtos.LerArqIni(fim); }), "[infoPgto100]"));
}

// ---- Data the layout has no place for ----------------------------------------------------------

// A value S-1.0 cannot carry: the event is still generated, signed and valid, and one line of the
// Log (GerarXMLs' OnGerarLog) names event, field and layout; 2.05.00 writes it in its element and
// says nothing.
TEST_F(IniSemDeclaracao, DataS1_0HasNoPlaceForIsNamedInTheLogAnd2xWritesIt) {
  const struct {
    TTipoEvento tipo;
    const char* fixture;
    const char* raiz;
    const char* alerta;   // what S-1.0 leaves out, as the Log names it
    const char* elemento; // where 2.05.00 writes it
  } casos[] = {
      // The codes of the position and the function, 2.x's, are not read in S-1.0: named with their lines.
      {teS2206, "S2206-utf8.ini", "evtAltContratual", "S-2206: seção [infoContrato], chave codCargo (linha ",
       "<codCargo>CARGO01</codCargo>"},
      {teS2206, "S2206-utf8.ini", "evtAltContratual", "S-2206: seção [infoContrato], chave codFuncao (linha ",
       "<codFuncao>FUNC01</codFuncao>"},
      {teS2206, "S2206-utf8.ini", "evtAltContratual", "S-2206: codCarreira", "<codCarreira>CAR01</codCarreira>"},
      {teS2206, "S2206-utf8.ini", "evtAltContratual", "S-2206: dtIngrCarr", "<dtIngrCarr>2024-01-15</dtIngrCarr>"},
      {teS2200, "S2200-utf8.ini", "evtAdmissao", "S-2200: codCarreira", "<codCarreira>CAR01</codCarreira>"},
      {teS2200, "S2200-utf8.ini", "evtAdmissao", "S-2200: dtIngrCarr", "<dtIngrCarr>2024-01-15</dtIngrCarr>"},
      {teS2200, "S2200-utf8.ini", "evtAdmissao", "S-2200: filiacaoSindical",
       "<filiacaoSindical><cnpjSindTrab>11222333000181</cnpjSindTrab></filiacaoSindical>"},
      {teS1202, "S1202-completo.ini", "evtRmnRPPS", "S-1202: vrUnit",
       "<fatorRubr>2.25</fatorRubr><vrUnit>10.50</vrUnit>"},
  };
  for (const auto& k : casos) {
    for (TVersaoeSocial versao : {ve02_05_00, veS01_00_00}) {
      SCOPED_TRACE(std::string(k.alerta) + " " + VersaoeSocialToStr(versao));
      Novo(versao);
      std::vector<std::string> log;
      c->OnGerarLog = [&](const std::string& linha, bool&) { log.push_back(linha); };
      const std::string xml = Carregar(FixtureComTrocas(k.fixture), k.tipo, k.raiz);
      ASSERT_TRUE(XMLContemAssinatura(xml));
      const bool naoLida = TemParte(k.alerta, "(linha ");
      const std::string linha =
          naoLida ? std::string(k.alerta) : std::string(k.alerta) + " não cabe no leiaute S-1.0 e não será enviado.";
      const auto naLinha = [&](const std::string& parte) {
        return std::count_if(log.begin(), log.end(), [&](const std::string& l) { return TemParte(l, parte); });
      };
      if (versao == veS01_00_00) {
        EXPECT_GE(naLinha(linha), 1);
        EXPECT_FALSE(TemParte(xml, k.elemento)) << xml;
      } else {
        EXPECT_EQ(naLinha(naoLida ? std::string(k.alerta) : std::string(k.alerta) + " não cabe no leiaute"), 0);
        EXPECT_TRUE(TemParte(xml, k.elemento)) << xml;
      }
    }
  }
}

TEST_F(IniSemDeclaracao, AnItemWithoutAnEndKeyPastTheLastNumberOfItsListFailsTheLoad) {
  // Remunerations of an establishment have one digit and no end key: [remunPerApur0010019] is read
  // (the layout then refuses more than eight, the writer says so); a tenth, whichever of its sections
  // the text gives, cannot be read.
  std::string oito = FixtureComTrocas("S1200-completo.ini"), nove;
  for (int n = 3; n <= 9; ++n) {
    if (n == 9) nove = oito;
    (n < 9 ? oito : nove) += "\n[remunPerApur001001" + std::to_string(n) + "]\nmatricula=MAT" + std::to_string(n) +
                             "\nindSimples=1\n[itensRemun001001" + std::to_string(n) + "001]\ncodRubr=RUB" +
                             std::to_string(n) + "\nideTabRubr=TAB01\nvrRubr=" + std::to_string(n) + "00,00\n";
  }
  EXPECT_TRUE(TemParte(Carregar(oito, teS1200, "evtRemun"), "<matricula>MAT8</matricula><indSimples>1</indSimples><itensRemun>"
                                                      "<codRubr>RUB8</codRubr><ideTabRubr>TAB01</ideTabRubr><vrRubr>800.00"));
  Novo(ve02_05_00);
  EXPECT_TRUE(TemParte(Erro(nove, teS1200), "/remunPerApur(Lista de remunPerApur) - Número de ocorrências maior que o "
                                       "máximo permitido - Máximo 8."));
  for (const std::string& decima : {std::string("itensRemun00100110001]\ncodRubr=RUB10\nvrRubr=1,00"),
                                    std::string("detOper0010011001]\ncnpjOper=11222333000181"),
                                    std::string("infoAgNocivo00100110]\ngrauExp=2")}) {
    Novo(ve02_05_00);
    EXPECT_EQ(Erro(nove + "\n[" + decima + "\n", teS1200),
              "Evento evtRemun, seção [" + decima.substr(0, decima.find(']')) +
                  "]: número acima do último que a lista aceita; o evento não foi carregado.");
  }

  // Statements of a benefit have two digits: [dmDev100] is refused, not cut.
  std::string beneficios = FixtureComTrocas("S1207-completo.ini");
  beneficios = beneficios.substr(0, beneficios.find("[dmDev01]"));
  for (int n = 1; n <= 100; ++n)
    beneficios += "[dmDev" + IntParaTextoComZeros(n, n < 100 ? 2 : 3) + "]\ntpBenef=1\nnrBenefic=BEN" +
                  std::to_string(n) + "\nideDmDev=DM" + std::to_string(n) + "\n";
  EXPECT_EQ(Erro(beneficios, teS1207),
            "Evento evtBenPrRP, seção [dmDev100]: número acima do último que a lista aceita; o evento não foi "
            "carregado.");
}

}  // namespace
