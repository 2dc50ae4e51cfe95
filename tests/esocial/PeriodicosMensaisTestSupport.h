#pragma once
// What the tests of the smaller periodic events share (S-1250, S-1260, S-1270, S-1280, S-1295,
// S-1300): each event filled in code with every optional group and every list at two items at every
// level, the same events as INI fixture files (tests/fixtures/esocial/<kind>-completo.ini), and a
// table of the kinds.
#include <functional>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1250.h"
#include "esocial/events/pcesS1260.h"
#include "esocial/events/pcesS1270.h"
#include "esocial/events/pcesS1280.h"
#include "esocial/events/pcesS1295.h"
#include "esocial/events/pcesS1300.h"
#include "esocial/pcesPeriodicos.h"
#include "platform/SysUtils.h"

namespace periodicostest {

// The identifiers of the fixtures: a legal entity (12345678...) and an individual (CPF 52998224725).
inline const std::string kIdCnpj = "ID1123456780000002024031510203000001";
inline const std::string kIdCpf = "ID2529982247250002024031510203000001";
inline const std::string kCnpj = "12345678000190";
inline const std::string kCpf = "52998224725";
inline const std::string kRecibo = "1.2.1234567890123456789";
inline const std::string kProcesso = "12345678901234567890";

// Rectification of January 2024, emitted by the employer's application.
inline void PreencherIdeEvento(TIdeEvento3& ide) {
  ide.indRetif = ireRetificacao;
  ide.NrRecibo = kRecibo;
  ide.IndApuracao = iapuMensal;
  ide.perApur = "2024-01";
  ide.ProcEmi = peAplicEmpregador;
  ide.VerProc = "1.0";
}

inline void PreencherEmpregador(TeSocialEvento& ev, TIdeEmpregador& emp, tpTpInsc tipo = tiCNPJ) {
  emp.TpInsc = tipo;
  emp.NrInsc = tipo == tiCNPJ ? kCnpj : kCpf;
  ev.Id = tipo == tiCNPJ ? kIdCnpj : kIdCpf;
}

inline void PreencherS1270(TEvtContratAvNP& ev) {
  PreencherEmpregador(ev, ev.IdeEmpregador);
  PreencherIdeEvento(ev.IdeEvento);
  for (int i = 1; i <= 2; ++i) {
    TRemunAvNPItem* r = ev.remunAvNp.New();
    r->tpInsc = tiCNPJ;
    r->nrInsc = kCnpj;
    r->codLotacao = "LOT0" + std::to_string(i);
    r->vrBcCp00 = 1000.1 * i;
    r->vrBcCp15 = 150.15 * i;
    r->vrBcCp20 = 200.2 * i;
    r->vrBcCp25 = 250.25 * i;
    r->vrBcCp13 = 130.13 * i;
    r->vrBcFgts = 80.08 * i;
    r->vrDescCP = 90.09 * i;
  }
}

inline void PreencherS1280(TEvtInfoComplPer& ev) {
  PreencherEmpregador(ev, ev.IdeEmpregador);
  PreencherIdeEvento(ev.IdeEvento);
  ev.InfoSubstPatr().indSubstPatr = spParcialmenteSubstituida;
  ev.InfoSubstPatr().percRedContrib = 25.5;
  const char* cnpjs[] = {"11222333000181", "22333444000155"};
  for (int i = 0; i < 2; ++i) {
    TInfoSubstPatrOpPortItem* op = ev.InfoSubstPatrOpPort().New();
    op->cnpjOpPortuario = cnpjs[i];
    op->codLotacao = "LOT0" + std::to_string(i + 1);
  }
  ev.InfoAtivConcom().fatorMes = 10;
  ev.InfoAtivConcom().fator13 = 8.25;
}

inline void PreencherS1300(TEvtContrSindPatr& ev) {
  PreencherEmpregador(ev, ev.IdeEmpregador);
  PreencherIdeEvento(ev.IdeEvento);
  TContribSindItem* c = ev.ContribSind.New();
  c->cnpjSindic = "11222333000181";
  c->tpContribSind = csContribAssistencial;
  c->vlrContribSind = 150.75;
  c = ev.ContribSind.New();
  c->cnpjSindic = "22333444000155";
  c->tpContribSind = csContribConfederativa;
  c->vlrContribSind = 80;
}

inline void PreencherS1295(TEvtTotConting& ev) {
  PreencherEmpregador(ev, ev.IdeEmpregador);
  PreencherIdeEvento(ev.IdeEvento);
  ev.IdeRespInf.nmResp = "JOSE DA SILVA";
  ev.IdeRespInf.cpfResp = kCpf;
  ev.IdeRespInf.telefone = "1133334444";
  ev.IdeRespInf.email = "jose@empresa.com.br";
}

inline void PreencherNfs(TNfsColecao& nfs, int n) {
  for (int k = 1; k <= 2; ++k) {
    TNfsItem* nf = nfs.New();
    nf->serie = "A" + std::to_string(k);
    nf->nrDocto = std::to_string(1000 + 10 * n + k);
    nf->dtEmisNF = EncodeDate(2024, 1, 10 + k);
    nf->vlrBruto = 300 * k;
    nf->vrCPDescPR = 6.25 * k;
    nf->vrRatDescPR = 0.6 * k;
    nf->vrSenarDesc = 0.75 * k;
  }
}

// ComInfoProcJ: the processes of each kind of acquisition, which no INI section carries.
inline void PreencherS1250(TEvtAqProd& ev, bool ComInfoProcJ = true) {
  PreencherEmpregador(ev, ev.IdeEmpregador);
  PreencherIdeEvento(ev.IdeEvento);
  TIdeEstabAdquir& estab = ev.InfoAquisProd.IdeEstabAdquir;
  estab.tpInscAdq = tiCNPJ;
  estab.nrInscAdq = kCnpj;
  for (int i = 1; i <= 2; ++i) {
    TTpAquisItem* tp = estab.TpAquis.New();
    tp->indAquis = i == 1 ? iaAquiProducaoProdutorRuralPessoaFisSegEspGeral
                          : iaAquiProducaoProdutorRuralPessoaFisSegEspGeralEntPAA;
    tp->vlrTotAquis = 1234.5 * i;
    for (int j = 1; j <= 2; ++j) {
      TIdeProdutorItem* p = tp->IdeProdutor.New();
      p->tpInscProd = tiCPF;
      p->nrInscProd = kCpf;
      p->vlrBruto = 600.5 * j;
      p->vrCPDescPR = 12.5 * j;
      p->vrRatDescPR = 1.25 * j;
      p->vrSenarDesc = 1.5 * j;
      p->IndOpcCP = j == 1 ? icpComercializacao : icpFolhaPagamento;
      PreencherNfs(p->Nfs, 10 * i + j);
      for (int k = 1; k <= 2; ++k) {
        TInfoProcJudItem* proc = p->InfoProcJud.New();
        proc->nrProcJud = kProcesso;
        proc->codSusp = 12345678901234;
        proc->vrCPNRet = 10 * k;
        proc->vrRatNRet = 1.5 * k;
        proc->vrSenarNRet = 2 * k;
      }
    }
    if (!ComInfoProcJ) continue;
    for (int k = 1; k <= 2; ++k) {
      TInfoProcJItem* proc = tp->InfoProcJ.New();
      proc->nrProcJud = kProcesso;
      proc->codSusp = k;
      proc->vrCPNRet = 20 * k;
      proc->vrRatNRet = 2.5 * k;
      proc->vrSenarNRet = 3 * k;
    }
  }
}

// An individual employer (the S-1.0 schema of the event accepts no other).
inline void PreencherS1260(TEvtComProd& ev) {
  PreencherEmpregador(ev, ev.IdeEmpregador, tiCPF);
  PreencherIdeEvento(ev.IdeEvento);
  TIdeEstabel& estab = ev.InfoComProd.IdeEstabel;
  estab.nrInscEstabRural = "12345678901234";
  for (int i = 1; i <= 2; ++i) {
    TTpComercItem* tp = estab.TpComerc.New();
    tp->indComerc = i == 1 ? icComProdPorProdRuralPFInclusiveSegEspEfetuadaDirVarejoConsFinal
                           : icComProdPorProdRuralPFSegEspVendasPJOuIntermPF;
    tp->vrTotCom = 1500.5 * i;
    for (int j = 1; j <= 2; ++j) {
      TIdeAdquirItem* a = tp->IdeAdquir.New();
      a->tpInsc = j == 1 ? tiCNPJ : tiCPF;
      a->nrInsc = j == 1 ? "11222333000181" : kCpf;
      a->vrComerc = 750.25 * j;
      PreencherNfs(a->nfs(), 10 * i + j);
    }
    for (int k = 1; k <= 2; ++k) {
      TInfoProcJudItem* proc = tp->InfoProcJud.New();
      proc->tpProc = tpJudicial;
      proc->nrProcJud = kProcesso;
      proc->codSusp = 100 * i + k;
      proc->vrCPSusp = 10.5 * k;
      proc->vrRatSusp = 1.25 * k;
      proc->vrSenarSusp = 2 * k;
    }
  }
}

// The writer's alerts of the event's last GerarXML.
inline std::vector<std::string> Alertas(const TeSocialEvento& ev) {
  std::vector<std::string> r;
  for (const std::string& l : ev.Gerador.ListaDeAlertas) r.push_back(l);
  return r;
}

// Reads an INI text into an event of a component without certificate, whose signing fails after
// the reading and writing: the fields are read, and the event's text is written again, unsigned,
// and returned. A conversion error of the reader reaches the caller.
template <class TEvento>
std::string LerSemAssinar(TEvento& ev, const std::string& ini) {
  try {
    ev.LerArqIni(ini);
  } catch (const EConvertError&) {
    throw;
  } catch (const Exception&) {
  }
  ev.GerarXML();
  return ev.XML();
}

// The [evtX], [ideEvento] and [ideEmpregador] sections of the fixtures (legal entity 12345678000190).
inline std::string IniCabecalho(const std::string& raiz,
                                const std::string& ideEvento = "indRetif=1\nindApuracao=1\nperApur=2024-01\nverProc=1.0\n") {
  return "[" + raiz + "]\nId=" + kIdCnpj + "\n[ideEvento]\n" + ideEvento +
         "[ideEmpregador]\ntpInsc=1\nnrInsc=" + kCnpj + "\n";
}

// One kind of the table: how to add a filled event to the component's list, its root element,
// its schema file and its fixture.
struct Tipo {
  std::string nome;     // "S1250"
  std::string raiz;     // "evtAqProd"
  bool temS10;          // an S-1.0 schema exists
  TEmpregador empregador;
  // Adds a new item to the component's list, fills it (completo) and returns its event.
  std::function<TeSocialEvento*(TROZodIvavuv&, bool completo)> Novo;
  // The event's LerArqIni.
  std::function<bool(TeSocialEvento&, const std::string&)> LerArqIni;
  // The number of events in the kind's list.
  std::function<int(TROZodIvavuv&)> Quantos;
  std::string Fixture() const { return nome + "-completo.ini"; }
};

inline const std::vector<Tipo>& Tipos() {
  static const std::vector<Tipo> tipos = {
      {"S1250", "evtAqProd", false, tePessoaJuridica,
       [](TROZodIvavuv& c, bool completo) {
         TEvtAqProd* ev = c.Eventos()->Periodicos()->S1250()->New()->EvtAqProd();
         if (completo) PreencherS1250(*ev);
         return static_cast<TeSocialEvento*>(ev);
       },
       [](TeSocialEvento& ev, const std::string& ini) { return static_cast<TEvtAqProd&>(ev).LerArqIni(ini); },
       [](TROZodIvavuv& c) { return c.Eventos()->Periodicos()->S1250()->Count(); }},
      {"S1260", "evtComProd", true, tePessoaFisica,
       [](TROZodIvavuv& c, bool completo) {
         TEvtComProd* ev = c.Eventos()->Periodicos()->S1260()->New()->EvtComProd();
         if (completo) PreencherS1260(*ev);
         return static_cast<TeSocialEvento*>(ev);
       },
       [](TeSocialEvento& ev, const std::string& ini) { return static_cast<TEvtComProd&>(ev).LerArqIni(ini); },
       [](TROZodIvavuv& c) { return c.Eventos()->Periodicos()->S1260()->Count(); }},
      {"S1270", "evtContratAvNP", true, tePessoaJuridica,
       [](TROZodIvavuv& c, bool completo) {
         TEvtContratAvNP* ev = c.Eventos()->Periodicos()->S1270()->New()->EvtContratAvNP();
         if (completo) PreencherS1270(*ev);
         return static_cast<TeSocialEvento*>(ev);
       },
       [](TeSocialEvento& ev, const std::string& ini) { return static_cast<TEvtContratAvNP&>(ev).LerArqIni(ini); },
       [](TROZodIvavuv& c) { return c.Eventos()->Periodicos()->S1270()->Count(); }},
      {"S1280", "evtInfoComplPer", true, tePessoaJuridica,
       [](TROZodIvavuv& c, bool completo) {
         TEvtInfoComplPer* ev = c.Eventos()->Periodicos()->S1280()->New()->EvtInfoComplPer();
         if (completo) PreencherS1280(*ev);
         return static_cast<TeSocialEvento*>(ev);
       },
       [](TeSocialEvento& ev, const std::string& ini) { return static_cast<TEvtInfoComplPer&>(ev).LerArqIni(ini); },
       [](TROZodIvavuv& c) { return c.Eventos()->Periodicos()->S1280()->Count(); }},
      {"S1295", "evtTotConting", false, tePessoaJuridica,
       [](TROZodIvavuv& c, bool completo) {
         TEvtTotConting* ev = c.Eventos()->Periodicos()->S1295()->New()->evtTotConting();
         if (completo) PreencherS1295(*ev);
         return static_cast<TeSocialEvento*>(ev);
       },
       [](TeSocialEvento& ev, const std::string& ini) { return static_cast<TEvtTotConting&>(ev).LerArqIni(ini); },
       [](TROZodIvavuv& c) { return c.Eventos()->Periodicos()->S1295()->Count(); }},
      {"S1300", "evtContrSindPatr", false, tePessoaJuridica,
       [](TROZodIvavuv& c, bool completo) {
         TEvtContrSindPatr* ev = c.Eventos()->Periodicos()->S1300()->New()->EvtContrSindPatr();
         if (completo) PreencherS1300(*ev);
         return static_cast<TeSocialEvento*>(ev);
       },
       [](TeSocialEvento& ev, const std::string& ini) { return static_cast<TEvtContrSindPatr&>(ev).LerArqIni(ini); },
       [](TROZodIvavuv& c) { return c.Eventos()->Periodicos()->S1300()->Count(); }},
  };
  return tipos;
}

}  // namespace periodicostest
