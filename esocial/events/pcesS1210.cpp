#include "esocial/events/pcesS1210.h"

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"

namespace {

constexpr const char* kEventoS1210 = "evtPgtos";

Variant DataS1210(TDateTime d) { return Variant::DataHora(d); }

// The S-1.0 schema numbers the payment kinds otherwise: 4 for servants under an own pension regime
// (S-1202), 5 for their benefits (S-1207). The kinds without an S-1.0 code keep their 2.x code,
// which the schema refuses.
std::string TpPgtoLeiaute(tpTpPgto t, TVersaoeSocial v) {
  if (v == veS01_00_00) {
    if (t == tpPgtoRemun1202) return "4";
    if (t == tpPgtoBenefPrev1207) return "5";
  }
  return TpPgtoToStr(t);
}

// The number of a list item as its INI section writes it: Largura digits at least ("detPgtoFl01002"
// is the second payroll detail of the first payment).
std::string Numero(int Indice, size_t Largura) {
  std::string n = std::to_string(Indice + 1);
  if (n.size() < Largura) n.insert(0, Largura - n.size(), '0');
  return n;
}

// A worker's category; 0 (not given) is written empty, with its alert, never as "0".
std::string Categoria(int codCateg) { return codCateg > 0 ? std::to_string(codCateg) : std::string(); }

void EscreverRubrica(TGerador& g, const TRubricaCollectionItem& r) {
  g.wCampo(tcStr, "", "codRubr", 1, 30, 1, r.codRubr);
  g.wCampo(tcStr, "", "ideTabRubr", 1, 8, 1, r.ideTabRubr);
  g.wCampo(tcDe2, "", "qtdRubr", 1, 6, 0, r.qtdRubr);
  g.wCampo(tcDe2, "", "fatorRubr", 1, 5, 0, r.fatorRubr);
  g.wCampo(tcDe2, "", "vrUnit", 1, 14, 0, r.vrUnit);
  g.wCampo(tcDe2, "", "vrRubr", 1, 14, 1, r.vrRubr);
}

}  // namespace

TEvtPgtos::TEvtPgtos(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtPgtos::~TEvtPgtos() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtPgtos::GerarXML() {
  return GerarXMLEvento(kEventoS1210, IdeEmpregador.NrInsc, [&] {
    GerarIdeEventoPgtos();
    GerarIdeEmpregador(IdeEmpregador);

    Gerador.wGrupo("ideBenef");
    Gerador.wCampo(tcStr, "", "cpfBenef", 11, 11, 1, IdeBenef.CpfBenef);
    const bool s10 = VersaoDF == veS01_00_00;
    if (IdeBenef.depsInst()) {
      if (s10) {
        AlertarDadoSemLugar("deps");
      } else {
        Gerador.wGrupo("deps");
        Gerador.wCampo(tcDe2, "", "vrDedDep", 1, 14, 1, IdeBenef.deps().vrDedDep);
        Gerador.wGrupo("/deps");
      }
    }
    int pagamentos = 0;
    for (int i = 0; i < IdeBenef.InfoPgto.Count(); ++i) {
      if (s10) {
        pagamentos += GerarInfoPgtoS10(*IdeBenef.InfoPgto[i], Numero(i, 2));
      } else {
        GerarInfoPgto(*IdeBenef.InfoPgto[i]);
        ++pagamentos;
      }
    }
    AlertarExcessoOcorrencias("infoPgto", "Lista de Informações de Pagamento", pagamentos, s10 ? 999 : 60);
    Gerador.wGrupo("/ideBenef");
  });
}

void TEvtPgtos::GerarIdeEventoPgtos() {
  if (VersaoDF != veS01_00_00) {
    GerarIdeEvento3(IdeEvento, true);
    return;
  }
  // S-1.0: a monthly period without indApuracao.
  Gerador.wGrupo("ideEvento");
  GerarIdeEvento2(IdeEvento, false, true);
  Gerador.wCampo(tcStr, "", "perApur", 7, 7, 1, IdeEvento.perApur);
  GerarIdeEvento(IdeEvento, false);
  Gerador.wGrupo("/ideEvento");
}

void TEvtPgtos::GerarInfoPgto(TInfoPgtoItem& p) {
  Gerador.wGrupo("infoPgto");
  Gerador.wCampo(tcDat, "", "dtPgto", 10, 10, 1, DataS1210(p.DtPgto));
  Gerador.wCampo(tcStr, "", "tpPgto", 1, 2, 1, TpPgtoLeiaute(p.TpPgto, VersaoDF));
  Gerador.wCampo(tcStr, "", "indResBr", 1, 1, 1, SimNaoToStr(p.IndResBr));
  // The 2.x payment has a place for payroll details whatever its kind (a vacation payment's beside
  // its vacation detail): the details given are written, never left out without a word.
  if (p.detPgtoFlInst()) GerarDetPgtoFl(p.detPgtoFl);
  if (p.detPgtoBenPrInst()) GerarDetPgtoBenPr(p.detPgtoBenPr());
  if (p.detPgtoFerInst()) GerarDetPgtoFer(p.detPgtoFer());
  if (p.detPgtoAntInst()) GerarDetPgtoAnt(p.detPgtoAnt());
  // 2.x has the foreign payment optional (minOccurs 0): written for a beneficiary not resident in
  // Brazil when it gives a value, never as an empty group.
  const TIdePais& pais = p.IdePgtoExt.idePais;
  const TEndExt& end = p.IdePgtoExt.endExt;
  const bool pgtoExtDado = !pais.codPais.empty() || !pais.nifBenef.empty() || !end.dscLograd.empty() ||
                           !end.nrLograd.empty() || !end.complem.empty() || !end.bairro.empty() ||
                           !end.nmCid.empty() || !end.codPostal.empty();
  if (p.IndResBr == tpNao && p.detidePgtoExtInst() && pgtoExtDado) {
    Gerador.wGrupo("idePgtoExt");
    GerarIdePais(p.IdePgtoExt.idePais);
    GerarEndExt(p.IdePgtoExt.endExt);
    Gerador.wGrupo("/idePgtoExt");
  }
  Gerador.wGrupo("/infoPgto");
}

void TEvtPgtos::EscreverPagamentoS10(const TInfoPgtoItem& p, const std::string& perRef, const std::string& ideDmDev,
                                     double vrLiq) {
  Gerador.wGrupo("infoPgto");
  Gerador.wCampo(tcDat, "", "dtPgto", 10, 10, 1, DataS1210(p.DtPgto));
  Gerador.wCampo(tcStr, "", "tpPgto", 1, 2, 1, TpPgtoLeiaute(p.TpPgto, VersaoDF));
  Gerador.wCampo(tcStr, "", "perRef", 7, 7, 1, perRef);  // required by S-1.0
  Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, ideDmDev);
  Gerador.wCampo(tcDe2, "", "vrLiq", 1, 14, 1, vrLiq);
  Gerador.wGrupo("/infoPgto");
}

int TEvtPgtos::GerarInfoPgtoS10(TInfoPgtoItem& p, const std::string& I) {
  // An S-1.0 payment pays one demonstrative. A payment given in the 2.x shape (its demonstratives
  // in payroll details, none of its own) becomes one S-1.0 payment per detail, on the same date and
  // of the same kind; the rubrics of each detail have no place. A payment with its own demonstrative
  // is written as given and its payroll details have no place.
  int escritos = 0;
  const bool pelosDetalhes = p.ideDmDev.empty() && p.detPgtoFl.Count() > 0;
  if (!pelosDetalhes) {
    EscreverPagamentoS10(p, p.perRef, p.ideDmDev, p.vrLiq);
    ++escritos;
  }
  for (int j = 0; j < p.detPgtoFl.Count(); ++j) {
    TdetPgtoFlItem& f = *p.detPgtoFl[j];
    const std::string IJ = I + Numero(j, 3);
    if (!pelosDetalhes) {
      AlertarDadoSemLugar("detPgtoFl" + IJ);
      continue;
    }
    EscreverPagamentoS10(p, f.perRef, f.ideDmDev, f.vrLiq);
    ++escritos;
    if (!f.nrRecArq.empty()) AlertarDadoSemLugar("detPgtoFl" + IJ + "/nrRecArq");
    if (f.retPagtoToInst())
      for (int k = 0; k < f.retPagtoTot().Count(); ++k) AlertarDadoSemLugar("retPgtoTot" + IJ + Numero(k, 2));
    if (f.infoPgtoFlInst())
      for (int k = 0; k < f.infoPgtoParc().Count(); ++k) AlertarDadoSemLugar("infoPgtoParc" + IJ + Numero(k, 2));
  }
  if (p.detPgtoBenPrInst()) AlertarDadoSemLugar("detPgtoBenPr" + I);
  if (p.detPgtoFerInst())
    for (int j = 0; j < p.detPgtoFer().Count(); ++j) AlertarDadoSemLugar("detPgtoFer" + I + Numero(j, 1));
  if (p.detPgtoAntInst())
    for (int j = 0; j < p.detPgtoAnt().Count(); ++j) AlertarDadoSemLugar("detPgtoAnt" + I + Numero(j, 2));
  // A payment to a resident abroad: neither the residence nor the foreign address (which 2.x
  // writes for such a payment only) has a place.
  if (p.IndResBr == tpNao) AlertarDadoSemLugar("infoPgto" + I + "/indResBr");
  if (!p.IdePgtoExt.idePais.codPais.empty() || !p.IdePgtoExt.endExt.dscLograd.empty() ||
      !p.IdePgtoExt.endExt.nmCid.empty())
    AlertarDadoSemLugar("idePgtoExt" + I);
  return escritos;
}

void TEvtPgtos::GerarDetPgtoFl(TdetPgtoFlCollection& lista) {
  for (TdetPgtoFlItem* f : lista) {
    Gerador.wGrupo("detPgtoFl");
    Gerador.wCampo(tcStr, "", "perRef", 7, 7, 0, f->perRef);
    Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, f->ideDmDev);
    Gerador.wCampo(tcStr, "", "indPgtoTt", 1, 1, 1, SimNaoToStr(f->indPagtoTt));
    Gerador.wCampo(tcDe2, "", "vrLiq", 1, 14, 1, f->vrLiq);
    Gerador.wCampo(tcStr, "", "nrRecArq", 1, 40, 0, f->nrRecArq);
    if (f->retPagtoToInst()) GerarRubricasComPensao(f->retPagtoTot(), "retPgtoTot");
    if (f->infoPgtoFlInst()) GerarInfoPgtoParcFl(f->infoPgtoParc());
    Gerador.wGrupo("/detPgtoFl");
  }
  AlertarExcessoOcorrencias("detPgtoFl", "Lista de Detalhamento de Pagamento", lista.Count(), 200);
}

void TEvtPgtos::GerarInfoPgtoParcFl(const TRubricaCollection& lista) {
  const bool comMatricula = VersaoDF == ve02_04_02 || VersaoDF == ve02_05_00;
  for (const TRubricaCollectionItem* r : lista) {
    Gerador.wGrupo("infoPgtoParc");
    if (comMatricula)
      Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, r->matricula);
    else if (!r->matricula.empty())
      AlertarDadoSemLugar("matricula");
    EscreverRubrica(Gerador, *r);
    Gerador.wGrupo("/infoPgtoParc");
  }
  AlertarExcessoOcorrencias("infoPgtoParc", "Lista de infoPgtoParc", lista.Count(), 200);
}

void TEvtPgtos::GerarDetPgtoBenPr(TDetPgtoBenPr& b) {
  Gerador.wGrupo("detPgtoBenPr");
  Gerador.wCampo(tcStr, "", "perRef", 7, 7, 1, b.perRef);
  Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, b.ideDmDev);
  Gerador.wCampo(tcStr, "", "indPgtoTt", 1, 1, 1, SimNaoToStr(b.indPgtoTt));
  Gerador.wCampo(tcDe2, "", "vrLiq", 1, 14, 1, b.vrLiq);
  if (b.retPgtoTotInst()) GerarItensRemun(b.retPgtoTot(), "retPgtoTot");
  if (b.infoPgtoParcInst()) GerarItensRemun(b.infoPgtoParc(), "infoPgtoParc");
  Gerador.wGrupo("/detPgtoBenPr");
}

void TEvtPgtos::GerarDetPgtoFer(TDetPgtoFerCollection& lista) {
  for (TDetPgtoFerItem* f : lista) {
    Gerador.wGrupo("detPgtoFer");
    Gerador.wCampo(tcStr, "", "codCateg", 1, 3, 1, Categoria(f->codCateg));
    if (VersaoDF != ve02_04_01)
      Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, f->matricula);
    else if (!f->matricula.empty())
      AlertarDadoSemLugar("matricula");
    Gerador.wCampo(tcDat, "", "dtIniGoz", 10, 10, 1, DataS1210(f->dtIniGoz));
    Gerador.wCampo(tcInt, "", "qtDias", 1, 2, 1, f->qtDias);
    Gerador.wCampo(tcDe2, "", "vrLiq", 1, 14, 1, f->vrLiq);
    GerarRubricasComPensao(f->detRubrFer, "detRubrFer");
    Gerador.wGrupo("/detPgtoFer");
  }
  AlertarExcessoOcorrencias("detPgtoFer", "Lista de Detalhamento de Pagamento", lista.Count(), 5);
}

void TEvtPgtos::GerarRubricasComPensao(TRubricasComPensaoCollection& lista, const std::string& Tag) {
  for (TRubricasComPensaoItem* r : lista) {
    Gerador.wGrupo(Tag);
    EscreverRubrica(Gerador, *r);
    if (r->pensaoAlimInst()) GerarPensaoAlim(r->penAlim(), "penAlim");
    Gerador.wGrupo("/" + Tag);
  }
  AlertarExcessoOcorrencias(Tag, "Lista de " + Tag, lista.Count(), 99);
}

void TEvtPgtos::GerarDetPgtoAnt(TDetPgtoAntCollection& lista) {
  for (TDetPgtoAntItem* a : lista) {
    Gerador.wGrupo("detPgtoAnt");
    Gerador.wCampo(tcStr, "", "codCateg", 1, 3, 1, Categoria(a->codCateg));
    for (const TInfoPgtoAntItem* i : a->infoPgtoAnt) {
      Gerador.wGrupo("infoPgtoAnt");
      Gerador.wCampo(tcStr, "", "tpBcIRRF", 2, 2, 1, CodIncIRRFToStr(i->tpBcIRRF));
      Gerador.wCampo(tcDe2, "", "vrBcIRRF", 1, 14, 1, i->vrBcIRRF);
      Gerador.wGrupo("/infoPgtoAnt");
    }
    AlertarExcessoOcorrencias("infoPgtoAnt", "Lista de Detalhamento de Pagamento", a->infoPgtoAnt.Count(), 99);
    Gerador.wGrupo("/detPgtoAnt");
  }
  AlertarExcessoOcorrencias("detPgtoAnt", "Lista de Detalhamento de Pagamento Anterior", lista.Count(), 99);
}

// ---- INI reader ------------------------------------------------------------------------------------
// Ordinal widths: infoPgto 2; detPgtoFl 3 (its list ends at a missing section or "FIM"); its retPgtoTot and
// infoPgtoParc 2, their penAlim 2; retPgtoTot and infoPgtoParc of detPgtoBenPr 2; detPgtoFer 1, its
// detRubrFer 2 and their penAlim 2; detPgtoAnt 2 and infoPgtoAnt 2.

namespace {

// The rubrics and alimony of the payment details are written by 2.x only, where their table code,
// amount, beneficiary's name and alimony amount are required. S-1.0 has no place for them: there
// they are not read, and the account of the text names each section given as not sent.
void LerPensoes(const TLeitorIniEvento& ini, const std::string& sufixo, TRubricasComPensaoItem& r) {
  ini.ParaCadaSecaoNumerada("penAlim" + sufixo, 2, "cpfBenef", [&](const std::string& s, const std::string& cpf) {
    TPensaoAlimCollectionItem* p = r.penAlim().New();
    p->cpfBenef = cpf;
    p->dtNasctoBenef = ini.Data(s, "dtNasctoBenef");
    p->nmBenefic = ini.TextoObrigatorio(s, "nmBenefic");
    p->vlrPensao = ini.DecimalObrigatorio(s, "vlrPensao");
  }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
}

std::string Ordinais(const std::string& secao, size_t digitos) { return secao.substr(secao.size() - digitos); }

using pcesLeitorIniGrupos::GrupoInformado;

}  // namespace

bool TEvtPgtos::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1210, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    // S-1.0 identifies the event by its month alone: it has no indApuracao here.
    ini.LerIdeEvento3(IdeEvento, true, ini.Versao() != veS01_00_00);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    IdeBenef.CpfBenef = ini.TextoObrigatorio("ideBenef", "cpfBenef");
    const bool s10 = Configuracoes().Geral()->VersaoDF == veS01_00_00;
    // The groups and lists below that S-1.0 does not write demand none of their keys there, their
    // first ones included. The dependants' deduction and the benefit, vacation and earlier-period
    // details are read and the writer names each in the Log as not sent; the groups under them (the
    // rubrics of the details, the alimony, the earlier-period bases), the residence and the foreign
    // payment are not read there, and the account of the text names each one given.
    const TLeitorIniEvento::TFimLista fim2x = TLeitorIniEvento::FimSe(!s10);
    if (pcesLeitorIniGrupos::GrupoInformadoSe(!s10, ini, "deps", "vrDedDep"))
      IdeBenef.deps().vrDedDep = ini.Decimal("deps", "vrDedDep");

    int pagamentos = 0;
    ini.ParaCadaSecaoNumerada("infoPgto", 2, "dtPgto", [&](const std::string& sp, const std::string&) {
      ++pagamentos;
      TInfoPgtoItem* p = IdeBenef.InfoPgto.New();
      const std::string I = Ordinais(sp, 2);
      p->DtPgto = ini.DataObrigatoria(sp, "dtPgto");
      // S-1.0 codes the payments of the own pension regimes 4 and 5.
      const std::string tp = ini.Texto(sp, "tpPgto");
      if (s10 && tp == "4")
        p->TpPgto = tpPgtoRemun1202;
      else if (s10 && tp == "5")
        p->TpPgto = tpPgtoBenefPrev1207;
      else
        p->TpPgto = ini.CodigoObrigatorio(sp, "tpPgto", StrToTpPgto);  // required: no kind of payment assumed
      // Required by the 2.x layouts (S-1.0 has no such element, and does not read it): a residence
      // is never assumed.
      if (!s10) p->IndResBr = ini.CodigoObrigatorio(sp, "indResBr", StrToSimNao);
      // S-1.0 pays one statement per payment: its own (period, statement and net amount, each
      // required), or, for a payment given in the 2.x shape without one, those of its payroll
      // details. 2.x has none of the three here: there they are not read.
      const std::string primeiroDetalhe = "detPgtoFl" + I + "001";
      bool proprio = false;
      if (s10) {
        const bool comDetalhe = ini.ExisteSecao(primeiroDetalhe) && ini.Texto(primeiroDetalhe, "perRef") != "FIM";
        // A statement of its own given in part (its period or net amount without it) is never
        // replaced by the details'.
        const bool partePropria = !ini.Texto(sp, "PerRef").empty() || !ini.Texto(sp, "vrLiq").empty();
        proprio = !ini.Texto(sp, "IdeDmDev").empty() || partePropria || !comDetalhe;
        p->perRef = ini.TextoObrigatorioSe(proprio, sp, "PerRef");
        p->ideDmDev = ini.TextoObrigatorioSe(proprio, sp, "IdeDmDev");
        p->vrLiq = ini.DecimalObrigatorioSe(proprio, sp, "vrLiq");
      }
      // The payroll details are written by 2.x, and by S-1.0 for a payment without its own statement.
      const bool comDetalhes = !s10 || !proprio;

      ini.ParaCadaSecaoNumerada(
          "detPgtoFl" + I, 3, "perRef",
          [&](const std::string& sf, const std::string& perRef) {
            TdetPgtoFlItem* f = p->detPgtoFl.New();
            const std::string IJ = I + Ordinais(sf, 3);
            // The period is optional in 2.x, and required in S-1.0 where the detail is the payment.
            if (s10 && !proprio && perRef.empty()) ini.ChaveAusente(sf, "perRef");
            f->perRef = perRef;
            f->ideDmDev = ini.TextoObrigatorioSe(comDetalhes, sf, "ideDmDev");
            // Under its own name or the element's (indPgtoTt); required where it is written (2.x):
            // a payment in full is never assumed. S-1.0 has no such element: a detail that stands
            // for an S-1.0 payment does not read it (the account of the text names it); one left
            // out reads it as given (the writer names the whole detail as not sent).
            if (!s10 || proprio) {
              const char* chave =
                  ini.Texto(sf, "indPagtoTt").empty() && !ini.Texto(sf, "indPgtoTt").empty() ? "indPgtoTt" : "indPagtoTt";
              f->indPagtoTt = s10 ? ini.Codigo(sf, chave, "S", StrToSimNao) : ini.CodigoObrigatorio(sf, chave, StrToSimNao);
            }
            f->vrLiq = ini.DecimalObrigatorioSe(comDetalhes, sf, "vrLiq");
            f->nrRecArq = ini.Texto(sf, "nrRecArq");
            if (s10) return;
            ini.ParaCadaSecaoNumerada("retPgtoTot" + IJ, 2, "codRubr", [&](const std::string& sr, const std::string& cod) {
              TRubricasComPensaoItem* r = f->retPagtoTot().New();
              ini.LerRubrica(sr, cod, *r, false);
              LerPensoes(ini, IJ + Ordinais(sr, 2), *r);
            });
            ini.ParaCadaSecaoNumerada("infoPgtoParc" + IJ, 2, "codRubr", [&](const std::string& sr, const std::string& cod) {
              TRubricaCollectionItem* r = f->infoPgtoParc().New();
              ini.LerRubrica(sr, cod, *r, false);
              r->matricula = ini.Texto(sr, "matricula");
            }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
          },
          // The period is optional: a detail's section is a detail by its presence.
          TLeitorIniEvento::flSecaoAusenteOuFim);

      // The benefit detail is given by its period (required in it where written, 2.x); its rubrics
      // paid in total or in part belong to it, so they require it too. S-1.0 writes no benefit
      // detail: none of its keys is demanded there.
      const std::string sb = "detPgtoBenPr" + I;
      const bool beneficio =
          s10 ? pcesLeitorIniGrupos::GrupoInformadoSe(false, ini, sb, "perRef")
              : pcesLeitorIniGrupos::GrupoInformado(ini, sb, "perRef", {"retPgtoTot" + I + "01", "infoPgtoParc" + I + "01"});
      if (beneficio) {
        TDetPgtoBenPr& b = p->detPgtoBenPr();
        b.perRef = ini.Texto(sb, "perRef");
        b.ideDmDev = ini.TextoObrigatorioSe(!s10, sb, "ideDmDev");
        b.indPgtoTt = ini.CodigoObrigatorioSe(!s10, sb, "indPgtoTt", StrToSimNao);
        b.vrLiq = ini.DecimalObrigatorioSe(!s10, sb, "vrLiq");
      }
      if (!s10) {
        ini.ParaCadaSecaoNumerada("retPgtoTot" + I, 2, "codRubr", [&](const std::string& sr, const std::string& cod) {
          ini.LerRubrica(sr, cod, *p->detPgtoBenPr().retPgtoTot().New(), false);
        }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
        ini.ParaCadaSecaoNumerada("infoPgtoParc" + I, 2, "codRubr", [&](const std::string& sr, const std::string& cod) {
          ini.LerRubrica(sr, cod, *p->detPgtoBenPr().infoPgtoParc().New(), false);
        }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
      }

      ini.ParaCadaSecaoNumerada("detPgtoFer" + I, 1, "codCateg", [&](const std::string& sf, const std::string&) {
        TDetPgtoFerItem* f = p->detPgtoFer().New();
        const std::string IJ = I + Ordinais(sf, 1);
        f->codCateg = ini.Inteiro32(sf, "codCateg");
        f->matricula = ini.Texto(sf, "matricula");
        // Required where the vacation detail is written (2.x): never the zero date, 0 days or 0.00.
        f->dtIniGoz = ini.DataObrigatoriaSe(!s10, sf, "dtIniGoz");
        f->qtDias = ini.Inteiro32ObrigatorioSe(!s10, sf, "qtDias");
        f->vrLiq = ini.DecimalObrigatorioSe(!s10, sf, "vrLiq");
        if (s10) return;
        ini.ParaCadaSecaoNumerada("detRubrFer" + IJ, 2, "codRubr", [&](const std::string& sr, const std::string& cod) {
          TRubricasComPensaoItem* r = f->detRubrFer.New();
          ini.LerRubrica(sr, cod, *r, false);
          LerPensoes(ini, IJ + Ordinais(sr, 2), *r);
        });
      }, fim2x);

      ini.ParaCadaSecaoNumerada("detPgtoAnt" + I, 2, "codCateg", [&](const std::string& sa, const std::string&) {
        TDetPgtoAntItem* a = p->detPgtoAnt().New();
        a->codCateg = ini.Inteiro32(sa, "codCateg");
        if (s10) return;
        ini.ParaCadaSecaoNumerada("infoPgtoAnt" + I + Ordinais(sa, 2), 2, "tpBcIRRF",
                                  [&](const std::string& si, const std::string&) {
                                    TInfoPgtoAntItem* i = a->infoPgtoAnt.New();
                                    i->tpBcIRRF = ini.Codigo(si, "tpBcIRRF", "", StrToCodIncIRRF);
                                    i->vrBcIRRF = ini.DecimalObrigatorio(si, "vrBcIRRF");
                                  }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
      }, fim2x);

      const std::string se = "idePgtoExt" + I;
      const bool comPgtoExt = !s10 && pcesLeitorIniGrupos::GrupoInformado(ini, se, "codPais");
      // 2.x has the foreign payment optional (minOccurs 0) and states no rule that requires it for a
      // beneficiary not resident in Brazil: a payment without it loads and is written without it.
      if (comPgtoExt) {
        // The foreign payment belongs to a beneficiary not resident in Brazil: given with a
        // residence in Brazil it is refused naming both keys, never left out. S-1.0 has neither
        // element: there the group is not read (the account of the text names it).
        if (p->IndResBr == tpSim) ini.DependenteSemLugarEm(se, "codPais", sp, "indResBr", ini.Texto(sp, "indResBr"));
        TIdePais& pais = p->IdePgtoExt.idePais;
        pais.codPais = ini.Texto(se, "codPais");
        // Required where written (a beneficiary not resident in Brazil): whether the beneficiary
        // has a tax number is never assumed.
        pais.indNIF = ini.CodigoObrigatorio(se, "indNIF", StrToIndNIF);
        pais.nifBenef = ini.Texto(se, "nifBenef");
        TEndExt& end = p->IdePgtoExt.endExt;
        // Required where the foreign address is written.
        end.dscLograd = ini.TextoObrigatorio(se, "dscLograd");
        end.nrLograd = ini.Texto(se, "nrLograd");
        end.complem = ini.Texto(se, "complem");
        end.bairro = ini.Texto(se, "bairro");
        end.nmCid = ini.TextoObrigatorio(se, "nmCid");
        end.codPostal = ini.Texto(se, "codPostal");
      }
    });
    // The sections of a payment the text does not give (numbered after the last one) would not be
    // read: refused naming them.
    if (pagamentos < 99)
      ini.RecusarSecoesAposOFim(
          2, pagamentos,
          [&](const std::string& n) -> std::string {
            for (const std::string& s : {"detPgtoFl" + n + "001", "retPgtoTot" + n + "00101", "infoPgtoParc" + n + "00101",
                                         "detPgtoBenPr" + n, "retPgtoTot" + n + "01", "infoPgtoParc" + n + "01",
                                         "detPgtoFer" + n + "1", "detPgtoAnt" + n + "01", "idePgtoExt" + n})
              if (ini.ExisteSecao(s) && !ini.SecaoEmBranco(s)) return s;
            return {};
          },
          TLeitorIniEvento::SecaoNumerada("infoPgto", pagamentos + 1, 2));
  });
}
