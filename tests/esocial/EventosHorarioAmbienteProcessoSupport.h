#pragma once
// What the tests of the events S-1050, S-1060, S-1070, S-1080, S-1298 and S-1299 share: each event
// filled in code with every optional group and lists at two items, with values every layout's
// schema accepts; the same events as INI fixtures (tests/fixtures/esocial/S1050-completo.ini ...,
// in alteration with novaValidade for the table events), whose identifiers these fillers take.
#include <gtest/gtest.h>

#include <string>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1050.h"
#include "esocial/events/pcesS1060.h"
#include "esocial/events/pcesS1070.h"
#include "esocial/events/pcesS1080.h"
#include "esocial/events/pcesS1298.h"
#include "esocial/events/pcesS1299.h"
#include "esocial/pcesPeriodicos.h"
#include "esocial/pcesTabelas.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/EventosTestSupport.h"

namespace esocialtest {

inline void PreencherEmpregador(TIdeEmpregador& e) {
  e.TpInsc = tiCNPJ;
  e.NrInsc = "12345678000190";
}

inline void PreencherIdeEvento(TIdeEvento& e) {
  e.ProcEmi = peAplicEmpregador;
  e.VerProc = "1.0";
}

// What every table event of the fixtures shares: the identifier "ID11234567800000020240315102030" +
// the 5-digit sequence number, the mode, ideEvento and the employer.
template <class TEvento>
void PreencherCabecalhoTabela(TEvento& ev, TIdeEvento& ideEvento, TIdeEmpregador& ideEmpregador, int sequencial,
                              TModoLancamento modo) {
  ev.Id = "ID11234567800000020240315102030" + IntParaTextoComZeros(sequencial, 5);
  ev.Sequencial = sequencial;
  ev.ModoLancamento = modo;
  PreencherIdeEvento(ideEvento);
  PreencherEmpregador(ideEmpregador);
}

inline void PreencherNovaValidade(TIdePeriodo& p) {
  p.IniValid = "2025-01";
  p.FimValid = "2025-12";
}

inline void PreencherS1050(TEvtTabHorTur& ev, TModoLancamento modo = mlAlteracao) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.IdeEmpregador, 50, modo);
  TInfoHorContratual& info = ev.InfoHorContratual;
  info.ideHorContratual = {"HOR-COMERCIAL", "2024-01", "2024-12"};
  TDadosHorContratual& d = info.dadosHorContratual();
  d.hrEntr = "0800";
  d.hrSaida = "1800";
  d.durJornada = 480;
  d.perHorFlexivel = tpNao;
  THorarioIntervaloCollectionItem* fixo = d.horarioIntervalo.New();
  *fixo = {tinHorarioFixo, 60, "1200", "1300"};
  THorarioIntervaloCollectionItem* variavel = d.horarioIntervalo.New();
  *variavel = {tinHorarioVariavel, 15, "1530", "1545"};
  if (modo == mlAlteracao) PreencherNovaValidade(info.novaValidade());
}

inline void PreencherS1060(TEvtTabAmbiente& ev, TModoLancamento modo = mlAlteracao) {
  PreencherCabecalhoTabela(ev, ev.ideEvento, ev.ideEmpregador, 60, modo);
  TInfoAmbiente& info = ev.infoAmbiente;
  info.ideAmbiente = {"AMB-COZINHA", "2024-01", "2024-12"};
  TDadosAmbiente& d = info.dadosAmbiente();
  d.nmAmb = "COZINHA & CONFEITARIA";
  d.dscAmb = "Cozinha industrial com fornos a gás, câmara fria e área de confeitaria.";
  d.localAmb = laEstabProprioEmpregador;
  d.tpInsc = tiCNPJ;
  d.nrInsc = "12345678000190";
  d.codLotacao = "LOT-PADARIA";
  if (modo == mlAlteracao) PreencherNovaValidade(info.novaValidade());
}

// observacao has no INI key: the INI fixture leaves it out, ComObservacao false does too.
inline void PreencherS1070(TEvtTabProcesso& ev, TModoLancamento modo = mlAlteracao, bool ComObservacao = true) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.IdeEmpregador, 70, modo);
  TInfoProcesso& info = ev.InfoProcesso;
  info.ideProcesso = {tpJudicial, "00012345620248260100", "2024-01", "2024-12"};
  TDadosProc& d = info.dadosProc();
  d.indAutoria = iaProprioContribuinte;
  d.indMatProc = impTributaria;
  if (ComObservacao) d.observacao = "Contribuição suspensa por liminar";
  d.DadosProcJud() = {"SP", 3550308, "12"};
  *d.infoSusp().New() = {"12345678901234", siLiminarMandadoSeguranca, EncodeDate(2024, 2, 15), tpNao};
  *d.infoSusp().New() = {"2", siSemSuspensaoDaExigibilidade, EncodeDate(2024, 3, 1), tpSim};
  if (modo == mlAlteracao) PreencherNovaValidade(info.novaValidade());
}

inline void PreencherS1080(TEvtTabOperPort& ev, TModoLancamento modo = mlAlteracao) {
  PreencherCabecalhoTabela(ev, ev.IdeEvento, ev.IdeEmpregador, 80, modo);
  TInfoOperPortuario& info = ev.InfoOperPortuario;
  info.ideOperPortuario = {"11222333000181", "2024-01", "2024-12"};
  info.dadosOperPortuario() = {arat2, 1.5, 3.0};
  if (modo == mlAlteracao) PreencherNovaValidade(info.novaValidade());
}

inline void PreencherS1298(TEvtReabreEvPer& ev) {
  ev.Id = "ID1123456780000002024031510203001298";
  ev.Sequencial = 1298;
  ev.IdeEvento.IndApuracao = iapuMensal;
  ev.IdeEvento.perApur = "2024-03";
  ev.IdeEvento.ProcEmi = peAplicEmpregador;
  ev.IdeEvento.VerProc = "1.0";
  PreencherEmpregador(ev.IdeEmpregador);
}

// 2.x writes the responsible person, six "N" and compSemMovto; S-1.0 its four indicators and
// indExcApur1250 "S" (a monthly period before 2021-05).
inline void PreencherS1299(TEvtFechaEvPer& ev) {
  ev.Id = "ID1123456780000002024031510203001299";
  ev.Sequencial = 1299;
  ev.IdeEvento.IndApuracao = iapuMensal;
  ev.IdeEvento.perApur = "2021-04";
  PreencherIdeEvento(ev.IdeEvento);
  PreencherEmpregador(ev.IdeEmpregador);
  ev.IdeRespInf = {"JOSÉ DA CONCEIÇÃO", "52998224725", "1133334444", "contato@padaria.com.br"};
  TInfoFech& f = ev.InfoFech;
  f.evtRemun = f.evtPgtos = f.evtAqProd = f.evtComProd = f.evtContratAvNP = f.evtInfoComplPer = tpNao;
  f.compSemMovto = "2020-01";
  f.indExcApur1250 = snfSim;
}

// A new item of the list, its event filled by Preencher.
template <class TColecao, class TEvento, class TItem>
TEvento* NovoNaLista(TColecao* lista, TEvento* (TItem::*evento)() const, void (*Preencher)(TEvento&, TModoLancamento),
                     TModoLancamento modo) {
  TEvento* ev = (lista->New()->*evento)();
  Preencher(*ev, modo);
  return ev;
}

inline void PreencherS1298Modo(TEvtReabreEvPer& ev, TModoLancamento) { PreencherS1298(ev); }
inline void PreencherS1299Modo(TEvtFechaEvPer& ev, TModoLancamento) { PreencherS1299(ev); }
inline void PreencherS1070Modo(TEvtTabProcesso& ev, TModoLancamento modo) { PreencherS1070(ev, modo); }

// A new event of the kind in the component's list, filled as above (the mode for the table events).
inline TeSocialEvento* NovoEventoCompleto(TROZodIvavuv& c, TTipoEvento tipo, TModoLancamento modo = mlAlteracao) {
  TTabelas& t = *c.Eventos()->Tabelas();
  TPeriodicos& p = *c.Eventos()->Periodicos();
  switch (tipo) {
    case teS1050: return NovoNaLista(t.S1050(), &TS1050CollectionItem::EvtTabHorContratual, &PreencherS1050, modo);
    case teS1060: return NovoNaLista(t.S1060(), &TS1060CollectionItem::EvtTabAmbiente, &PreencherS1060, modo);
    case teS1070: return NovoNaLista(t.S1070(), &TS1070CollectionItem::EvtTabProcesso, &PreencherS1070Modo, modo);
    case teS1080: return NovoNaLista(t.S1080(), &TS1080CollectionItem::EvtTabOperPortuario, &PreencherS1080, modo);
    case teS1298: return NovoNaLista(p.S1298(), &TS1298CollectionItem::EvtReabreEvPer, &PreencherS1298Modo, modo);
    default: return NovoNaLista(p.S1299(), &TS1299CollectionItem::EvtFechaEvPer, &PreencherS1299Modo, modo);
  }
}

// The one alert of a list written above its maximum of 99, under its tag and description.
inline void EsperarAlertaMaximo99(const TGerador& g, const std::string& tag, const std::string& descricao) {
  ASSERT_EQ(g.ListaDeAlertas.Count(), 1);
  EXPECT_NE(g.ListaDeAlertas[0].find(tag + "(" + descricao + ") - " +
                                     "Número de ocorrências maior que o máximo permitido - Máximo 99."),
            std::string::npos)
      << g.ListaDeAlertas[0];
}

inline std::string FixtureCompleta(TTipoEvento tipo) {
  std::string codigo = TipoEventoToStr(tipo);  // "S-1050"
  codigo.erase(1, 1);
  return Fixture(codigo + "-completo.ini");
}

}  // namespace esocialtest
