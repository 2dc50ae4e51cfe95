#include "esocial/events/pcesS2230.h"

#include <cmath>

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2230 = "evtAfastTemp";

// A date counts when its day is after day zero, whatever the regional date format.
bool DataInformada(TDateTime d) { return std::trunc(d) > 0; }
Variant DataS2230(TDateTime d) { return Variant::DataHora(d); }

// Accidents and illnesses (codes "01", "03"): infoMesmoMtv, tpAcidTransito and certificates.
bool Acidente(tpMotivosAfastamento m) {
  return m == mtvAcidenteDoencaTrabalho || m == mtvAcidenteDoencaNaoTrabalho;
}

// The reasons whose certificates 2.x writes: accidents and illnesses, and the extended maternity
// leave ("35").
bool ComAtestado(tpMotivosAfastamento m) { return Acidente(m) || m == mtvLicencaMaternidadeAntecipacaoProrrogacao; }

}  // namespace

TEvtAfastTemp::TEvtAfastTemp(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAfastTemp::~TEvtAfastTemp() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtAfastTemp::GerarXML() {
  return GerarXMLEvento(kEventoS2230, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true, true);  // nisTrab optional in 2.x

    const TinfoAfastamento& a = infoAfastamento;
    Gerador.wGrupo("infoAfastamento");
    if (DataInformada(a.iniAfastamento.DtIniAfast)) GerarIniAfastamento(a.iniAfastamento);
    if (a.infoRetif.origRetif > 0) {
      Gerador.wGrupo("infoRetif");
      Gerador.wCampo(tcInt, "", "origRetif", 1, 1, 1, a.infoRetif.origRetif);
      if (a.infoRetif.tpProcInformado) Gerador.wCampo(tcStr, "", "tpProc", 1, 1, 0, TpProcToStr(a.infoRetif.tpProc));
      Gerador.wCampo(tcStr, "", "nrProc", 1, 20, 0, a.infoRetif.nrProc);
      Gerador.wGrupo("/infoRetif");
    }
    if (DataInformada(a.fimAfastamento.dtTermAfast)) {
      Gerador.wGrupo("fimAfastamento");
      Gerador.wCampo(tcDat, "", "dtTermAfast", 10, 10, 1, DataS2230(a.fimAfastamento.dtTermAfast));
      Gerador.wGrupo("/fimAfastamento");
    }
    Gerador.wGrupo("/infoAfastamento");
  });
}

void TEvtAfastTemp::GerarIniAfastamento(const TiniAfastamento& i) {
  const bool s10 = VersaoDF == veS01_00_00;
  Gerador.wGrupo("iniAfastamento");
  Gerador.wCampo(tcDat, "", "dtIniAfast", 10, 10, 1, DataS2230(i.DtIniAfast));
  Gerador.wCampo(tcStr, "", "codMotAfast", 1, 2, 1, MotivosAfastamentoToStr(i.codMotAfast));
  if (Acidente(i.codMotAfast)) {
    if (i.infoMesmoMtv != snfNada)
      Gerador.wCampo(tcStr, "", "infoMesmoMtv", 1, 1, 0, SimNaoFacultativoToStr(i.infoMesmoMtv));
    if (i.tpAcidTransito != tpatNao)
      Gerador.wCampo(tcStr, "", "tpAcidTransito", 1, 1, 0, TpAcidTransitoToStr(i.tpAcidTransito));
  }
  Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, i.Observacao);
  if (s10 && DataInformada(i.perAquis.dtInicio)) {
    Gerador.wGrupo("perAquis");
    Gerador.wCampo(tcDat, "", "dtInicio", 10, 10, 1, DataS2230(i.perAquis.dtInicio));
    if (DataInformada(i.perAquis.dtFim)) Gerador.wCampo(tcDat, "", "dtFim", 10, 10, 0, DataS2230(i.perAquis.dtFim));
    Gerador.wGrupo("/perAquis");
  }
  // S-1.0 has no certificates; they stay in the event all the same, and each one given is told by
  // an alert.
  if (!s10 && i.infoAtestadoInst() && ComAtestado(i.codMotAfast)) GerarInfoAtestado(i.infoAtestado());
  if (s10 && i.infoAtestadoInst())
    for (int n = 0; n < i.infoAtestado().Count(); ++n) AlertarDadoSemLugar("infoAtestado");
  if (!i.infoCessao.cnpjCess.empty()) {
    Gerador.wGrupo("infoCessao");
    Gerador.wCampo(tcStr, "", "cnpjCess", 14, 14, 1, i.infoCessao.cnpjCess);
    Gerador.wCampo(tcStr, "", "infOnus", 1, 1, 1, InfOnusToStr(i.infoCessao.infOnus));
    Gerador.wGrupo("/infoCessao");
  }
  if (!i.infoMandSind.cnpjSind.empty()) {
    Gerador.wGrupo("infoMandSind");
    Gerador.wCampo(tcStr, "", "cnpjSind", 14, 14, 1, i.infoMandSind.cnpjSind);
    Gerador.wCampo(tcStr, "", "infOnusRemun", 1, 1, 1, OnusRemunToStr(i.infoMandSind.infOnusRemun));
    Gerador.wGrupo("/infoMandSind");
  }
  // The S-1.0 schema places the elective mandate last.
  if (s10 && !i.infoMandElet.cnpjMandElet.empty()) {
    Gerador.wGrupo("infoMandElet");
    Gerador.wCampo(tcStr, "", "cnpjMandElet", 14, 14, 1, i.infoMandElet.cnpjMandElet);
    if (i.infoMandElet.indRemunCargo != snfNada)
      Gerador.wCampo(tcStr, "", "indRemunCargo", 1, 1, 0, SimNaoFacultativoToStr(i.infoMandElet.indRemunCargo));
    Gerador.wGrupo("/infoMandElet");
  }
  Gerador.wGrupo("/iniAfastamento");
}

void TEvtAfastTemp::GerarInfoAtestado(const TinfoAtestado& lista) {
  for (const TinfoAtestadoItem* a : lista) {
    Gerador.wGrupo("infoAtestado");
    Gerador.wCampo(tcStr, "", "codCID", 1, 4, 0, a->codCID);
    Gerador.wCampo(tcInt, "", "qtdDiasAfast", 1, 3, 0, a->qtDiasAfast);
    if (a->emitenteInst()) GerarEmitente(a->Emitente(), teS2230);
    Gerador.wGrupo("/infoAtestado");
  }
  AlertarExcessoOcorrencias("infoAtestado", "Lista de Informações de Atestados", lista.Count(), 9);
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAfastTemp::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2230, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrab | TLeitorIniEvento::cvCodCateg);

    TiniAfastamento& i = infoAfastamento.iniAfastamento;
    std::string sec = "iniAfastamento";
    const bool v2x = Configuracoes().Geral()->VersaoDF != veS01_00_00;
    // The groups below are read when their section gives any value; their required keys are then
    // required (a group is never dropped for its first key missing).
    if (ini.SecaoComValor(sec)) {
      i.DtIniAfast = ini.DataObrigatoria(sec, "dtIniAfast");
      // The reason is required and no default may state one; the accident's details are optional:
      // missing, they are not informed.
      i.codMotAfast = ini.CodigoObrigatorio(sec, "codMotAfast", StrToMotivosAfastamento);
      // Written for an accident or illness only ("Somente pode ser preenchido se codMotAfast = [01,
      // 03]"): given with another reason, refused naming both keys.
      if (!Acidente(i.codMotAfast))
        for (const char* chave : {"infoMesmoMtv", "tpAcidTransito"})
          if (!ini.Texto(sec, chave).empty())
            ini.DependenteSemLugar(sec, chave, "codMotAfast", ini.Texto(sec, "codMotAfast"));
      i.infoMesmoMtv = ini.Codigo(sec, "infoMesmoMtv", "", StrToSimNaoFacultativo);
      i.tpAcidTransito =
          ini.Texto(sec, "tpAcidTransito").empty() ? tpatNao : ini.Codigo(sec, "tpAcidTransito", "", StrToTpAcidTransito);
      i.Observacao = ini.Texto(sec, "observacao");
    }

    // Certificate N (one digit: at most 9) is given by its [infoAtestadoN] or its issuer's
    // [emitenteN], whichever gives a value: from 2.04.02 on a certificate may have no issuer (the
    // group is optional there), 2.04.01 requires it. An issuer given has its keys required where the
    // certificates are written (2.x); S-1.0 has none and demands none of their keys (the writer
    // names each certificate in the Log as not sent). A first nmEmit "FIM" ends the list.
    const bool comEmitente = Configuracoes().Geral()->VersaoDF == ve02_04_01;
    pcesLeitorIniGrupos::ParaCadaItemPorSecoes(
        ini, 1, [](const std::string& n) { return std::vector<std::string>{"infoAtestado" + n, "emitente" + n}; },
        [&](const std::string& n) {
          TinfoAtestadoItem* a = i.infoAtestado().New();
          const std::string sa = "infoAtestado" + n, se = "emitente" + n;
          a->codCID = ini.Texto(sa, "codCID");
          // The days of leave, required where the certificate is written (2.x): none assumed.
          a->qtDiasAfast = ini.Inteiro32ObrigatorioSe(v2x, sa, "qtdDiasAfast");
          if (!comEmitente && !ini.SecaoComValor(se)) return;
          TEmitente& e = a->Emitente();
          e.nmEmit = ini.TextoObrigatorioSe(v2x, se, "nmEmit");
          e.ideOC = ini.CodigoObrigatorioSe(v2x, se, "ideOC", StrToIdeOC);  // no council assumed
          e.nrOc = ini.TextoObrigatorioSe(v2x, se, "nrOc");
          e.ufOC = ini.Texto(se, "ufOC");  // optional: no state assumed
        },
        [&](const std::string& n) { return ini.Texto("emitente" + n, "nmEmit") == "FIM"; });
    // 2.x writes certificates for the reasons above only: one given with another reason is refused
    // naming both keys, never dropped. (S-1.0 has none and names each in the Log.)
    if (v2x && i.infoAtestadoInst() && i.infoAtestado().Count() > 0 && ini.SecaoComValor("iniAfastamento") &&
        !ComAtestado(i.codMotAfast))
      for (int n = 1; n <= 9; ++n)
        for (const std::string& secao : {"infoAtestado" + std::to_string(n), "emitente" + std::to_string(n)})
          if (ini.SecaoComValor(secao))
            ini.DependenteSemLugarEm(secao, ini.PrimeiraChaveComValor(secao), "iniAfastamento", "codMotAfast",
                                     ini.Texto("iniAfastamento", "codMotAfast"));

    sec = "perAquis";
    if (ini.SecaoComValor(sec)) {
      i.perAquis.dtInicio = ini.DataObrigatoriaSe(!v2x, sec, "dtInicio");  // S-1.0's group
      i.perAquis.dtFim = ini.Data(sec, "dtFim");
    }

    sec = "infoCessao";
    if (ini.SecaoComValor(sec)) {
      i.infoCessao.cnpjCess = ini.TextoObrigatorio(sec, "cnpjCess");
      i.infoCessao.infOnus = ini.CodigoObrigatorio(sec, "infOnus", StrToInfOnus);  // required: never assumed
    }
    sec = "infoMandSind";
    if (ini.SecaoComValor(sec)) {
      i.infoMandSind.cnpjSind = ini.TextoObrigatorio(sec, "cnpjSind");
      i.infoMandSind.infOnusRemun = ini.CodigoObrigatorio(sec, "infOnusRemun", StrToOnusRemun);  // required: never assumed
    }
    sec = "infoMandElet";
    if (ini.SecaoComValor(sec)) {
      i.infoMandElet.cnpjMandElet = ini.TextoObrigatorioSe(!v2x, sec, "cnpjMandElet");  // S-1.0's group
      i.infoMandElet.indRemunCargo = ini.Codigo(sec, "indRemunCargo", "", StrToSimNaoFacultativo);
    }

    sec = "infoRetif";
    if (ini.SecaoComValor(sec)) {
      TinfoRetif& r = infoAfastamento.infoRetif;
      r.origRetif = ini.Inteiro32Obrigatorio(sec, "origRetif");  // required: no origin assumed
      // Optional: a missing kind of process is not written, never an administrative one.
      r.tpProcInformado = !ini.Texto(sec, "tpProc").empty();
      if (r.tpProcInformado) r.tpProc = ini.Codigo(sec, "tpProc", "", StrToTpProc);
      r.nrProc = ini.Texto(sec, "nrProc");
    }

    sec = "fimAfastamento";
    if (!ini.Texto(sec, "dtTermAfast").empty())
      infoAfastamento.fimAfastamento.dtTermAfast = ini.Data(sec, "dtTermAfast");
  });
}
