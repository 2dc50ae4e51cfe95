#pragma once
// What the tests of the events S-2210, S-2220, S-2221, S-2240, S-2245, S-2400 and S-3000 share:
// each event filled in code in full (every optional group, lists at two items, values the layouts
// accept, a rectification with its receipt number), and the INI fixtures that hold the same events
// (tests/fixtures/esocial/S2220-completo.ini ...), whose identifiers these fillers take.
#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2210.h"
#include "esocial/events/pcesS2220.h"
#include "esocial/events/pcesS2221.h"
#include "esocial/events/pcesS2240.h"
#include "esocial/events/pcesS2245.h"
#include "esocial/events/pcesS2400.h"
#include "esocial/events/pcesS3000.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"

namespace esocialtest {

// The receipt number of the rectified (or excluded) events.
inline const std::string kReciboSaude = "1.1.1234567890123456789";

// Identifier "ID11234567800000020240315102030" + the 5-digit sequence number, ideEvento (with
// rectification when the record has it) and the employer.
template <class TEvento>
void PreencherCabecalhoNaoPeriodico(TEvento& ev, TIdeEvento& ideEvento, TIdeEmpregador& ideEmpregador,
                                    int sequencial) {
  ev.Id = "ID11234567800000020240315102030" + IntParaTextoComZeros(sequencial, 5);
  ev.Sequencial = sequencial;
  PreencherIdeEvento(ideEvento);
  if (auto* e2 = dynamic_cast<TIdeEvento2*>(&ideEvento)) {
    e2->indRetif = ireRetificacao;
    e2->NrRecibo = kReciboSaude;
  }
  PreencherEmpregador(ideEmpregador);
}

inline void PreencherVinculoSaude(TIdeVinculo& v) {
  v.cpfTrab = "52998224725";
  v.nisTrab = "12345678901";
  v.matricula = "MAT-001";
  v.codCateg = 101;
}

// S-3000. Variant 0: an S-1200 with worker and period; 1: an S-1210.
inline void PreencherS3000(TEvtExclusao& ev, int variante = 0) {
  PreencherCabecalhoNaoPeriodico(ev, ev.IdeEvento, ev.IdeEmpregador, 3000 + variante);
  TInfoExclusao& ie = ev.InfoExclusao;
  ie.tpEvento = variante == 0 ? teS1200 : teS1210;
  ie.nrRecEvt = kReciboSaude;
  ie.IdeTrabalhador.cpfTrab = "52998224725";
  ie.IdeTrabalhador.nisTrab = "12345678901";
  ie.IdeFolhaPagto.indApuracao = iapuMensal;
  ie.IdeFolhaPagto.perApur = "2024-03";
}

// S-2210: every optional group; two body parts (one in S-1.0, whose schema takes one), two agents,
// the certificate with its issuer, the place's registration and the earlier report. The accident
// kind is coded by the layout's table ("1.0.01" in 2.x, "1" in S-1.0).
inline void PreencherS2210(TEvtCAT& ev, int = 0, TVersaoeSocial versao = ve02_05_00) {
  const bool s10 = versao == veS01_00_00;
  PreencherCabecalhoNaoPeriodico(ev, ev.IdeEvento, ev.IdeEmpregador, s10 ? 2211 : 2210);
  PreencherVinculoSaude(ev.IdeVinculo);
  TCat& c = ev.Cat;
  c.dtAcid = EncodeDate(2024, 3, 8);
  c.tpAcid = s10 ? "1" : "1.0.01";
  c.hrAcid = "1030";
  c.hrsTrabAntesAcid = "0300";
  c.tpCat = tcInicial;
  c.indCatObito = tpSim;
  c.dtOBito = EncodeDate(2024, 3, 9);
  c.indComunPolicia = tpSim;
  c.codSitGeradora = 200004300;
  c.iniciatCAT = icIniciativaEmpregador;
  c.obsCAT = "Queda de escada";
  TLocalAcidente& l = c.localAcidente;
  l.tpLocal = tlEstabEmpregadorBrasil;
  l.dscLocal = "Deposito central";
  if (!s10) l.codAmb = "AMB01";  // S-1.0 has no place for it
  l.tpLograd = "R";
  l.dscLograd = "DAS FLORES";
  l.nrLograd = "100";
  l.complemento = "GALPAO 2";
  l.bairro = "CENTRO";
  l.cep = "01001000";
  l.codMunic = 3550308;
  l.uf = "SP";
  l.pais = "105";
  l.codPostal = "01001";
  l.ideLocalAcid = {tiCNPJ, "12345678000190"};
  *c.parteAtingida.New() = {753030000, laEsquerda};
  if (!s10) *c.parteAtingida.New() = {753070700, laDireita};
  c.agenteCausador.New()->codAgntCausador = 302010300;
  if (!s10) c.agenteCausador.New()->codAgntCausador = 302030300;
  TAtestado& a = c.atestado;
  if (!s10) a.codCNES = "1234567";
  a.dtAtendimento = EncodeDate(2024, 3, 8);
  a.hrAtendimento = "1130";
  a.indInternacao = tpNao;
  a.durTrat = 15;
  a.indAfast = tpSim;
  a.dscLesao = 706050000;
  a.dscCompLesao = "Fratura do punho";
  a.diagProvavel = "Fratura";
  a.codCID = "S525";
  a.observacao = "Repouso de quinze dias";
  a.emitente = {"ANA MEDICA", idCRM, "123456", "SP"};
  c.catOrigem.nrRecCatOrig = kReciboSaude;
}

// S-2220: two examinations, the signing physician with CPF and NIS, the responsible one with CPF.
inline void PreencherS2220(TevtMonit& ev, int = 0) {
  PreencherCabecalhoNaoPeriodico(ev, ev.IdeEvento, ev.IdeEmpregador, 2220);
  PreencherVinculoSaude(ev.IdeVinculo);
  ev.exMedOcup.tpExameOcup = taPeriodico;
  TAso& aso = ev.exMedOcup.Aso;
  aso.DtAso = EncodeDate(2024, 3, 10);
  aso.ResAso = raApto;
  for (int i = 0; i < 2; ++i) {
    TExameCollectionItem* e = aso.Exame.New();
    e->DtExm = EncodeDate(2024, 3, 5 + i);
    e->ProcRealizado = i == 0 ? "0295" : "0693";
    e->obsProc = i == 0 ? "Audiometria tonal" : "Espirometria";
    e->ordExame = i == 0 ? orReferencial : oeSequencial;
    e->indResult = i == 0 ? irNormal : irEstavel;
  }
  aso.Medico.cpfMed = "11144477735";
  aso.Medico.nisMed = "10987654321";
  aso.Medico.NmMed = "ANA MEDICA";
  aso.Medico.nrCRM = "123456";
  aso.Medico.ufCRM = "SP";
  TRespMonit& r = ev.exMedOcup.RespMonit;
  r.cpfResp = "52998224725";
  r.nmResp = "CARLOS COORDENADOR";
  r.nrCRM = "654321";
  r.ufCRM = "RJ";
}

// S-2221: every field filled, the worker refused the examination.
inline void PreencherS2221(TEvtToxic& ev, int = 0) {
  PreencherCabecalhoNaoPeriodico(ev, ev.IdeEvento, ev.IdeEmpregador, 2221);
  PreencherVinculoSaude(ev.IdeVinculo);
  TToxicologico& t = ev.toxicologico;
  t.dtExame = EncodeDate(2024, 3, 12);
  t.cnpjLab = "11222333000181";
  t.codSeqExame = "AB123456789";
  t.nmMed = "ANA MEDICA";
  t.nrCRM = "123456";
  t.ufCRM = "SP";
  t.indRecusa = tpSim;
}

// S-2240: two environments, two agents each (one list of four) with two protective items and the
// complement each, two responsibles (the second of another council, with its description) and
// the observations; what 2.x writes (codAmb, caEPI, nisResp, nmResp, metErg) and what S-1.0
// writes (localAmb ... nrInsc, docAval) both filled.
inline void PreencherS2240(TEvtExpRisco& ev, int = 0) {
  PreencherCabecalhoNaoPeriodico(ev, ev.IdeEvento, ev.IdeEmpregador, 2240);
  PreencherVinculoSaude(ev.IdeVinculo);
  TinfoExpRisco& ie = ev.infoExpRisco;
  ie.dtIniCondicao = EncodeDate(2024, 3, 1);
  for (int q = 1; q <= 2; ++q) {
    TInfoAmbCollectionItem* a = ie.InfoAmb.New();
    a->codAmb = "AMB0" + std::to_string(q);
    a->localAmb = q == 1 ? laEstabProprioEmpregador : laEstabTerceiro;
    a->dscSetor = q == 1 ? "Produção" : "Manutenção";
    a->tpInsc = tiCNPJ;
    a->nrInsc = q == 1 ? "12345678000190" : "11222333000181";
    for (int r = 1; r <= 2; ++r) {
      TAgNocCollectionItem* ag = ie.agNoc.New();
      ag->codAgNoc = r == 1 ? "01.01.001" : "02.01.001";
      ag->dscAgNoc = r == 1 ? "Ruido" : "Calor";
      ag->tpAval = tpaQuantitativo;
      ag->intConc = 85.5 + q;
      ag->limTol = 85;
      ag->unMed = r == 1 ? 12 : 16;
      ag->tecMedicao = "Dosimetria";
      TEpcEpi& e = ag->epcEpi();
      e.utilizEPC = uEPCImplementa;
      e.eficEpc = snfSim;
      e.utilizEPI = uEPIUtilizado;
      for (int n = 1; n <= 2; ++n) {
        TEpiCollectionItem* i = e.epi().New();
        i->caEPI = std::to_string(12340 + n);
        i->docAval = "CA " + std::to_string(12340 + n);
        i->dscEPI = n == 1 ? "Protetor auricular" : "Luva térmica";
        i->eficEpi = snfSim;
      }
      e.epiCompl.usoInint = tpNao;
    }
  }
  ie.infoAtiv.dscAtivDes = "Operação de máquinas e manutenção";
  TRespRegCollectionItem* r = ie.respReg().New();
  *r = {"52998224725", "12345678901", "CARLOS ENGENHEIRO", idCREA, "", "123456", "SP"};
  r = ie.respReg().New();
  *r = {"11144477735", "10987654321", "BEATRIZ QUIMICA", idOutros, "CRQ", "654321", "RJ"};
  ie.obs.metErg = "Avaliacao ergonomica preliminar";
  ie.obs.obsCompl = "Medicoes em dois turnos";
}

// What the INI format has no key for in S-2240: nisTrab, codAmb, nisResp and the observations.
inline void SemChavesS2240(TEvtExpRisco& ev) {
  ev.IdeVinculo.nisTrab.clear();
  for (TInfoAmbCollectionItem* a : ev.infoExpRisco.InfoAmb) a->codAmb.clear();
  for (TRespRegCollectionItem* r : ev.infoExpRisco.respReg()) r->nisResp.clear();
  ev.infoExpRisco.obs = {};
}

// S-2245: with its complementary group and two professionals (one without CPF, foreign).
inline void PreencherS2245(TEvtTreiCap& ev, int = 0) {
  PreencherCabecalhoNaoPeriodico(ev, ev.IdeEvento, ev.IdeEmpregador, 2245);
  PreencherVinculoSaude(ev.IdeVinculo);
  ev.treiCap.codTreiCap = "1006";
  ev.treiCap.obsTreiCap = "Treinamento de trabalho em altura";
  pcesS2245::TInfoComplem& ic = ev.treiCap.infoComplem;
  ic.dtTreiCap = EncodeDate(2024, 3, 14);
  ic.durTreiCap = 8.5;
  ic.modTreiCap = mtcSemipresencial;
  ic.tpTreiCap = ttcPeriodico;
  ic.indTreinAnt = tpSim;
  TIdeProfRespCollectionItem* p = ic.ideProfResp.New();
  *p = {"11144477735", "PEDRO INSTRUTOR", ttpProfissionalEmpregado, "Engenheiro de seguranca do trabalho", "214915",
        ttpProfissionalBrasileiro};
  p = ic.ideProfResp.New();
  *p = {"", "JOHN TRAINER", ttpProfissionalSemVinculo, "Tecnico em seguranca", "351605", ttpProfissionalEstrangeiro};
}

// S-2400: start, change and end of benefit, the pension quota in the start and the change.
// Variant 0: an address in Brazil; 1: the same and an address abroad, which is the one written.
inline void PreencherS2400(TEvtCdBenPrRP& ev, int variante = 0) {
  PreencherCabecalhoNaoPeriodico(ev, ev.IdeEvento, ev.IdeEmpregador, 2400 + variante);
  ev.ideBenef.cpfBenef = "52998224725";
  ev.ideBenef.nmBenefic = "MARIA BENEFICIARIA";
  TNascimento& n = ev.ideBenef.dadosBenef.dadosNasc;
  n.dtNascto = EncodeDate(1960, 5, 20);
  n.codMunic = 3550308;
  n.UF = "SP";
  n.PaisNascto = "105";
  n.PaisNac = "105";
  n.NmMae = "JOANA MAE";
  n.NmPai = "JOSE PAI";
  TEndereco& end = ev.ideBenef.dadosBenef.endereco;
  end.Brasil = {"R", "DAS FLORES", "100", "APTO 12", "CENTRO", "01001000", 3550308, "SP"};
  // The beneficiary abroad: the foreign address only (the other one given would be told in the Log).
  if (variante == 1) {
    end.Brasil = TBrasil();
    end.Exterior = {"239", "AVENIDA LIBERTAD", "2500", "PISO 3", "CENTRO", "MONTEVIDEU", "11200"};
  }
  TInfoBeneficio& ib = ev.infoBeneficio;
  ib.tpPlanRP = prpPlanoFinanceiro;
  TBeneficio& ini = ib.iniBeneficio();
  ini.tpBenef = 1;
  ini.nrBenefic = "BEN-0001";
  ini.dtIniBenef = EncodeDate(2024, 2, 1);
  ini.vrBenef = 3500.75;
  ini.infoPenMorte() = {"QUOTA-01", "11144477735"};
  TBeneficio& alt = ib.altBeneficio();
  alt.tpBenef = 2;
  alt.nrBenefic = "BEN-0001";
  alt.dtIniBenef = EncodeDate(2024, 3, 1);
  alt.vrBenef = 3600.5;
  alt.infoPenMorte() = {"QUOTA-01", "11144477735"};
  ib.fimBeneficio() = {1, "BEN-0001", EncodeDate(2024, 3, 31), 2};
}

}  // namespace esocialtest
