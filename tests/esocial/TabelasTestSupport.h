/*
 * Fills six table events with fixed values, so that a test can compare what the library writes or
 * reads with a known text. Each function takes an event by reference, has the shared header helper
 * set its identification for the given mode, then writes the key with its validity period and the
 * data group. The new validity comes last and only for mlAlteracao. The data is written whatever
 * the mode, so a caller that passes another mode still gets a filled data group. The values are
 * tied to the fixtures, so a change here needs the same change there.
 */
#pragma once
// Table events (S-1005, S-1010, S-1020, S-1030, S-1035, S-1040) filled in full: every optional
// group present, lists at two items, values that every layout's schema accepts (20-digit process
// numbers, FAP between 0.5 and 2). The INI fixtures tests/fixtures/esocial/Sxxxx-completo.ini hold
// the same events; their Id is kIdTabelas, so both give the same text. The identification and the
// new validity are filled as for the other table events (EventosHorarioAmbienteProcessoSupport.h).
#include <string>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesIniciais.h"
#include "esocial/events/pcesS1005.h"
#include "esocial/events/pcesS1010.h"
#include "esocial/events/pcesS1020.h"
#include "esocial/events/pcesS1030.h"
#include "esocial/events/pcesS1035.h"
#include "esocial/events/pcesS1040.h"
#include "esocial/pcesTabelas.h"
#include "tests/esocial/EventosHorarioAmbienteProcessoSupport.h"

namespace esocialtest {

// The identifier of every event filled here and of the fixtures (sequence number 1).
inline const std::string kIdTabelas = "ID1123456780000002024031510203000001";

inline void PreencherS1005(TEvtTabEstab& ev, TModoLancamento modo = mlInclusao) {
  // The 1 is the sequence number; it has to agree with the 00001 that ends kIdTabelas, or the
  // event's Id no longer matches the fixture.
  PreencherCabecalhoTabela(ev, ev.ideEvento, ev.ideEmpregador, 1, modo);
  TIdeEstab& ide = ev.infoEstab.IdeEstab;
  ide.tpInsc = tiCNPJ;
  ide.nrInsc = "12345678000190";
  ide.iniValid = "2024-01";
  ide.fimValid = "2024-12";
  // The accessor's result is bound to a reference, so the assignments below land in the event
  // itself and not in a copy.
  TDadosEstab& d = ev.infoEstab.DadosEstab();
  d.cnaePrep = "4721102";
  d.aliqGilrat.AliqRat = arat2;
  d.aliqGilrat.Fap = 1;
  // With Fap at 1 the adjusted rate equals the plain rate; a change to AliqRat or Fap calls for a
  // new value here as well.
  d.aliqGilrat.AliqRatAjust = 2;
  d.aliqGilrat.AliqRatDada = d.aliqGilrat.FapDado = true;  // as the complete INI text gives them
  // The accessor is called once per field, which works because repeated calls give the same group.
  // The two process groups use different numbers and codes, so a mix-up between them shows in the
  // text.
  d.aliqGilrat.ProcAdmJudRat().tpProc = tpAdministrativo;
  d.aliqGilrat.ProcAdmJudRat().nrProc = "12345678901234567890";
  d.aliqGilrat.ProcAdmJudRat().codSusp = "123";
  d.aliqGilrat.ProcAdmJudFap().tpProc = tpJudicial;
  d.aliqGilrat.ProcAdmJudFap().nrProc = "09876543210987654321";
  d.aliqGilrat.ProcAdmJudFap().codSusp = "456";
  // A CNPJ establishment: no CAEPF kind nor work substitution (S-1.0 has neither for it).
  d.infoTrab.regPt = rptManual;
  TInfoApr& apr = d.infoTrab.infoApr();
  apr.contApr = caObrigado;
  apr.nrProcJud = "11111111111111111111";
  apr.contEntEd = snfSim;
  // New() adds an item to the list and returns it, so each call here makes a separate entity; the
  // order of the calls is the order of the items.
  apr.infoEntEduc.New()->nrInsc = "11222333000181";
  apr.infoEntEduc.New()->nrInsc = "22333444000155";
  d.infoTrab.infoPCD().contPCD = cpcdObrigado;
  d.infoTrab.infoPCD().nrProcJud = "22222222222222222222";
  // The group is reached only in this branch, so an inclusion is left without a new validity.
  if (modo == mlAlteracao) PreencherNovaValidade(ev.infoEstab.NovaValidade());
}

inline void PreencherS1010(TEvtTabRubrica& ev, TModoLancamento modo = mlInclusao) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.IdeEmpregador, 1, modo);
  TIdeRubrica& ide = ev.InfoRubrica.ideRubrica;
  ide.CodRubr = "R001";
  ide.ideTabRubr = "TAB01";
  ide.iniValid = "2024-01";
  ide.fimValid = "2024-12";
  TDadosRubrica& d = ev.InfoRubrica.DadosRubrica();
  d.dscRubr = "SALARIO MENSAL";
  d.natRubr = 1000;
  d.tpRubr = tpVencimento;
  d.codIncCP = cicBasedeCalculodoSalariodeContribuicaoMensal;
  d.codIncIRRF = ciiBasedeCalculoIRRFRemMensal;
  d.codIncFGTS = cdfBasedeCalculoFGTS;
  d.codIncSIND = cisBasedecalculo;
  d.observacao = "RUBRICA DE TESTE";
  // Each pass adds one item to each of the four process lists. The 19 digits plus n make the 20
  // that the number needs, and the leading digit tells the lists apart: the second IRRF item gets
  // 22345678901234567892 and codSusp 202.
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    TIdeProcessoCPCollectionItem* cp = d.IdeProcessoCP().New();
    cp->tpProc = tpJudicial;
    cp->nrProc = "1234567890123456789" + n;
    cp->ExtDecisao = edContribPatronais;
    cp->codSusp = "10" + n;
    TProcesso* irrf = d.IdeProcessoIRRF().New();
    irrf->nrProc = "2234567890123456789" + n;
    irrf->codSusp = "20" + n;
    // The FGTS and SIND items get a process number alone; unlike the two lists above, no
    // suspension code is set for them.
    d.IdeProcessoFGTS().New()->nrProc = "3234567890123456789" + n;
    d.IdeProcessoSIND().New()->nrProc = "4234567890123456789" + n;
  }
  if (modo == mlAlteracao) PreencherNovaValidade(ev.InfoRubrica.novaValidade());
}

inline void PreencherS1020(TevtTabLotacao& ev, TModoLancamento modo = mlInclusao) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.ideEmpregador, 1, modo);
  TIdeLotacao& ide = ev.infoLotacao.ideLotacao;
  ide.codLotacao = "LOT01";
  ide.iniValid = "2024-01";
  ide.fimValid = "2024-12";
  TDadosLotacao& d = ev.infoLotacao.dadosLotacao();
  d.tpLotacao = "02";
  d.tpInsc = tiCNO;
  d.nrInsc = "123456789012";
  d.fPasLotacao.Fpas = "507";
  d.fPasLotacao.codTercs = "0079";
  d.fPasLotacao.codTercsSusp = "0003";
  // The items get codes 0001 and 0002, which add up to the 0003 given as codTercsSusp above. The
  // second one has process 52345678901234567892 and codSusp 000122.
  for (int i = 1; i <= 2; ++i) {
    TProcJudTerceiroCollectionItem* p = d.fPasLotacao.infoProcJudTerceiros().procJudTerceiro.New();
    p->codTerc = "000" + std::to_string(i);
    p->nrProcJud = "5234567890123456789" + std::to_string(i);
    p->codSusp = "00012" + std::to_string(i);
  }
  d.infoEmprParcial.tpInscContrat = icCNPJ;
  d.infoEmprParcial.NrInscContrat = "11222333000181";
  d.infoEmprParcial.tpInscProp = tpCNPJ;
  d.infoEmprParcial.nrInscProp = "22333444000155";
  d.dadosOpPort.aliqRat = arat1;
  // The lowest value of the accepted range; 0.5 is also exact in binary, so no rounding can alter
  // the text.
  d.dadosOpPort.fap = 0.5;
  if (modo == mlAlteracao) PreencherNovaValidade(ev.infoLotacao.novaValidade());
}

inline void PreencherS1030(TEvtTabCargo& ev, TModoLancamento modo = mlInclusao) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.IdeEmpregador, 1, modo);
  ev.InfoCargo.IdeCargo.CodCargo = "CARGO01";
  ev.InfoCargo.IdeCargo.iniValid = "2024-01";
  ev.InfoCargo.IdeCargo.fimValid = "2024-12";
  TDadosCargo& d = ev.InfoCargo.DadosCargo();
  d.nmCargo = "ANALISTA DE SISTEMAS";
  d.codCBO = "212405";
  // Reaching cargoPublico() brings in the optional public-post group, and the law's data goes into
  // its nested leiCargo.
  TCargoPublico& cp = d.cargoPublico();
  cp.acumCargo = acProfSaude;
  cp.contagemEsp = ceAtividadedeRisco;
  cp.dedicExcl = tpNao;
  cp.leiCargo.nrLei = "LEI123/2020";
  // The arguments are year, month and day: 10 May 2020.
  cp.leiCargo.dtLei = EncodeDate(2020, 5, 10);
  cp.leiCargo.sitCargo = scReestruturacao;
  if (modo == mlAlteracao) PreencherNovaValidade(ev.InfoCargo.NovaValidade());
}

inline void PreencherS1035(TEvtTabCarreira& ev, TModoLancamento modo = mlInclusao) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.IdeEmpregador, 1, modo);
  ev.InfoCarreira.ideCarreira.codCarreira = "CARR01";
  ev.InfoCarreira.ideCarreira.iniValid = "2024-01";
  ev.InfoCarreira.ideCarreira.fimValid = "2024-12";
  // Here the data group is a plain member and not an accessor as in the other events, so it exists
  // without being asked for.
  TDadosCarreira& d = ev.InfoCarreira.dadosCarreira;
  d.dscCarreira = "CARREIRA DE APOIO ADMINISTRATIVO";
  d.leiCarr = "LEI456/2019";
  d.dtLeiCarr = EncodeDate(2019, 3, 1);
  d.sitCarr = scExtincao;
  if (modo == mlAlteracao) PreencherNovaValidade(ev.InfoCarreira.NovaValidade());
}

inline void PreencherS1040(TEvtTabFuncao& ev, TModoLancamento modo = mlInclusao) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.IdeEmpregador, 1, modo);
  ev.InfoFuncao.IdeFuncao.codFuncao = "FUNC01";
  ev.InfoFuncao.IdeFuncao.iniValid = "2024-01";
  ev.InfoFuncao.IdeFuncao.fimValid = "2024-12";
  // Both calls must give the same DadosFuncao group, since each one sets a different field of it.
  ev.InfoFuncao.DadosFuncao().dscFuncao = "CHEFE DE SECAO";
  ev.InfoFuncao.DadosFuncao().codCBO = "212405";
  if (modo == mlAlteracao) PreencherNovaValidade(ev.InfoFuncao.NovaValidade());
}

}  // namespace esocialtest
