// The S-1010 builder: each pay-item record of VetorTS1010 into one pay-item (rubrica) event. Its own
// work is the translation of the payroll's code texts (incidences, item type) into the component's
// enumerations, by the component's own code lists, so that every code read is written back.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1010.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1010.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;
using folhaini::SemBrancos;

// Item type, social-security and income-tax incidences: a code of the component's list gives its
// value; any other text is read as the ordinal itself, which must lie inside the enumeration.
template <class E>
E CodigoOuOrdinal(std::string_view Campo, std::string_view Texto, E (*Conversor)(bool&, std::string_view),
                  int Quantidade) {
  bool ok = false;
  const E valor = Conversor(ok, TrimView(Texto));
  if (ok) return valor;
  return Ordinal<E>(Campo, Texto, Quantidade);
}

void PreencherS1010(TFolha& Folha, TEvtTabRubrica& ev, const TS1010& r, int Indice) {
  if (Informado(r.id)) ev.Id = IntToStr(Indice);
  ev.Sequencial = Indice;
  PreencherIdentificacao(Folha, ev.IdeEvento, ev.IdeEmpregador, r.IdeEventoVerProc, true);
  if (Informado(r.ModoLancamento)) ev.ModoLancamento = ModoLancamento(r.ModoLancamento);

  TIdeRubrica& ide = ev.InfoRubrica.ideRubrica;
  if (Informado(r.IdeRubricaCodRubr)) ide.CodRubr = r.IdeRubricaCodRubr;
  if (Informado(r.IdeRubricaideTabRubr)) ide.ideTabRubr = r.IdeRubricaideTabRubr;
  if (const std::string v = SemBrancos(r.IdeRubricaIniValid); Informado(v)) ide.iniValid = v;
  if (const std::string v = SemBrancos(r.IdeRubricaFimValid); Informado(v)) ide.fimValid = v;

  // natRubr is always set, so every event has its dadosRubrica.
  TDadosRubrica& d = ev.InfoRubrica.DadosRubrica();
  if (Informado(r.DadosRubricadscRubr)) d.dscRubr = r.DadosRubricadscRubr;
  // The nature and the incidences are the item's own facts: never assumed.
  const std::string natureza = SemBrancos(r.DadosRubricanatRubr);
  if (natureza.empty()) ErroCampo("[dadosRubrica] natRubr", natureza, "natureza da rubrica não informada");
  d.natRubr = Inteiro("[dadosRubrica] natRubr", natureza);
  for (const auto& [campo, valor] : {std::pair{"[dadosRubrica] codIncCP", &r.DadosRubricacodIncCP},
                                     std::pair{"[dadosRubrica] codIncIRRF", &r.DadosRubricacodIncIRRF},
                                     std::pair{"[dadosRubrica] codIncFGTS", &r.DadosRubricacodIncFGTS}})
    if (!Informado(*valor)) ErroCampo(campo, *valor, "código de incidência não informado");
  // The union incidence exists in the 2.x layouts only.
  if (Folha.Leiaute() < veS01_00_00 && !Informado(r.DadosRubricacodIncSIND))
    ErroCampo("[dadosRubrica] codIncSIND", r.DadosRubricacodIncSIND, "código de incidência não informado");
  if (!Informado(r.DadosRubricatpRubr))
    ErroCampo("[dadosRubrica] tpRubr", r.DadosRubricatpRubr, "tipo da rubrica não informado");
  if (const std::string v = SemBrancos(r.DadosRubricatpRubr); Informado(v))
    d.tpRubr = CodigoOuOrdinal("[dadosRubrica] tpRubr", v, StrToTpRubr, tpInformativaDedutora + 1);
  if (const std::string v = SemBrancos(r.DadosRubricacodIncCP); Informado(v))
    d.codIncCP = CodigoOuOrdinal("[dadosRubrica] codIncCP", v, StrToCodIncCP,
                                 cicIncidExclusivaEmpregadorSalMaternidade13oSalario + 1);
  if (const std::string v = SemBrancos(r.DadosRubricacodIncIRRF); Informado(v))
    d.codIncIRRF = CodigoOuOrdinal("[dadosRubrica] codIncIRRF", v, StrToCodIncIRRF,
                                   ciiIncidenciasuspensajudicialBCIRRFRRA + 1);
  // FGTS and union incidences only by their codes: an unknown code is refused rather than sent as
  // "not a base", which would silently drop the item from the FGTS or union base.
  if (Informado(r.DadosRubricacodIncFGTS))
    d.codIncFGTS = Codigo("[dadosRubrica] codIncFGTS", r.DadosRubricacodIncFGTS, StrToCodIncFGTS);
  if (Informado(r.DadosRubricacodIncSIND)) {
    d.codIncSIND = Codigo("[dadosRubrica] codIncSIND", r.DadosRubricacodIncSIND, StrToCodIncSIND);
    d.codIncSINDInformado = true;
  }
  d.observacao = r.DadosRubricaobservacao;

  // Each process is sent with every element the layouts require of it: a process given without one
  // of them is refused naming it, never dropped with its other values.
  ExigirChavesDoGrupo({{"[ideProcessoCP01] tpProc", &r.IdeProcessoCPtpProc, true},
                       {"[ideProcessoCP01] nrProc", &r.IdeProcessoCPnrProc, true},
                       {"[ideProcessoCP01] ExtDecisao", &r.IdeProcessoCPExtDecisao, true},
                       {"[ideProcessoCP01] codSusp", &r.IdeProcessoCPcodSusp, true}});
  ExigirChavesDoGrupo({{"[IdeProcessoIRRF01] nrProc", &r.IdeProcessoIRRFnrProc, true},
                       {"[IdeProcessoIRRF01] codSusp", &r.IdeProcessoIRRFcodSusp, true}});
  // The FGTS and union processes have no suspension code in any layout: one given is refused, never
  // dropped in silence.
  for (const auto& [campo, codSusp] : {std::pair{"[ideProcessoFGTS01] codSusp", &r.IdeProcessoFGTScodSusp},
                                        std::pair{"[ideProcessoSIND01] codSusp", &r.IdeProcessoSINDcodSusp}})
    if (Informado(*codSusp))
      ErroCampo(campo, *codSusp, "o processo do FGTS e o da contribuição sindical não têm código de suspensão no leiaute");
  if (Informado(r.IdeProcessoCPnrProc) && Informado(r.IdeProcessoCPtpProc)) {
    TIdeProcessoCPCollectionItem& p = *d.IdeProcessoCP().New();
    p.tpProc = Ordinal<tpTpProc>("[ideProcessoCP01] tpProc", r.IdeProcessoCPtpProc, 4);
    p.nrProc = r.IdeProcessoCPnrProc;
    if (const std::string v = SemBrancos(r.IdeProcessoCPExtDecisao); Informado(v))
      p.ExtDecisao = Ordinal<tpExtDecisao>("[ideProcessoCP01] ExtDecisao", v, 2);
    if (Informado(r.IdeProcessoCPcodSusp)) p.codSusp = r.IdeProcessoCPcodSusp;
  }
  if (Informado(r.IdeProcessoIRRFnrProc)) {
    TProcesso& p = *d.IdeProcessoIRRF().New();
    p.nrProc = r.IdeProcessoIRRFnrProc;
    if (Informado(r.IdeProcessoIRRFcodSusp)) p.codSusp = r.IdeProcessoIRRFcodSusp;
  }
  if (Informado(r.IdeProcessoFGTSnrProc)) d.IdeProcessoFGTS().New()->nrProc = r.IdeProcessoFGTSnrProc;
  if (Informado(r.IdeProcessoSINDnrProc)) d.IdeProcessoSIND().New()->nrProc = r.IdeProcessoSINDnrProc;

  if (ev.ModoLancamento == mlAlteracao) {
    if (Informado(r.NovaValidadeIniValid)) ev.InfoRubrica.novaValidade().IniValid = r.NovaValidadeIniValid;
    if (Informado(r.NovaValidadeFimValid)) ev.InfoRubrica.novaValidade().FimValid = r.NovaValidadeFimValid;
  }
}

}  // namespace

void TFolha::GerarS1010() {
  GerarDeRegistros(*this, "S1010", *FJanela.Componente().Eventos()->Tabelas()->S1010(), VetorTS1010,
                   [](TFolha& f, TS1010CollectionItem& item, const TS1010& r, int n) { PreencherS1010(f, *item.EvtTabRubrica(), r, n); });
}
