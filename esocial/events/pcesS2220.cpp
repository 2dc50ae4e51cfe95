#include "esocial/events/pcesS2220.h"

#include <vector>

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kEventoS2220 = "evtMonit";
constexpr int kMaximoExames = 99;

}  // namespace

TevtMonit::TevtMonit(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TevtMonit::~TevtMonit() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TevtMonit::GerarXML() {
  return GerarXMLEvento(kEventoS2220, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true, true);  // nisTrab optional in 2.x

    const bool v2x = VersaoDF != veS01_00_00;
    const TAso& aso = exMedOcup.Aso;
    Gerador.wGrupo("exMedOcup");
    Gerador.wCampo(tcStr, "", "tpExameOcup", 1, 1, 1, TpExameOcupToStr(exMedOcup.tpExameOcup));
    Gerador.wGrupo("aso");
    Gerador.wCampo(tcDat, "", "dtAso", 10, 10, 1, Variant::DataHora(aso.DtAso));
    if (aso.ResAsoInformado) Gerador.wCampo(tcStr, "", "resAso", 1, 1, 1, ResAsoToStr(aso.ResAso));
    GerarExame(aso.Exame);
    const TMedico& m = aso.Medico;
    Gerador.wGrupo("medico");
    if (v2x && !Trim(m.cpfMed).empty()) Gerador.wCampo(tcStr, "", "cpfMed", 11, 11, 0, m.cpfMed);
    if (v2x && !Trim(m.nisMed).empty()) Gerador.wCampo(tcStr, "", "nisMed", 1, 11, 0, m.nisMed);
    Gerador.wCampo(tcStr, "", "nmMed", 1, 70, 1, m.NmMed);
    Gerador.wCampo(tcStr, "", "nrCRM", 1, 8, 1, m.nrCRM);
    Gerador.wCampo(tcStr, "", "ufCRM", 2, 2, 1, m.ufCRM);
    Gerador.wGrupo("/medico");
    Gerador.wGrupo("/aso");

    const TRespMonit& r = exMedOcup.RespMonit;
    // Optional in S-1.0: written there when given.
    if (v2x || !Trim(r.cpfResp).empty() || !r.nmResp.empty() || !r.nrCRM.empty() || !r.ufCRM.empty()) {
      Gerador.wGrupo("respMonit");
      if (!Trim(r.cpfResp).empty()) Gerador.wCampo(tcStr, "", "cpfResp", 11, 11, 0, r.cpfResp);
      Gerador.wCampo(tcStr, "", "nmResp", 1, 70, 1, r.nmResp);
      Gerador.wCampo(tcStr, "", "nrCRM", 1, 8, 1, r.nrCRM);
      Gerador.wCampo(tcStr, "", "ufCRM", 2, 2, 1, r.ufCRM);
      Gerador.wGrupo("/respMonit");
    }
    Gerador.wGrupo("/exMedOcup");
  });
}

void TevtMonit::GerarExame(const TExameCollection& lista) {
  for (const TExameCollectionItem* e : lista) {
    Gerador.wGrupo("exame");
    Gerador.wCampo(tcDat, "", "dtExm", 10, 10, 1, Variant::DataHora(e->DtExm));
    Gerador.wCampo(tcStr, "", "procRealizado", 1, 4, 1, e->ProcRealizado);
    Gerador.wCampo(tcStr, "", "obsProc", 1, 999, 0, e->obsProc);
    if (e->ordExameInformado) Gerador.wCampo(tcInt, "", "ordExame", 1, 1, 1, OrdExameToStr(e->ordExame));
    if (e->indResultInformado) Gerador.wCampo(tcInt, "", "indResult", 1, 1, 0, IndResultToStr(e->indResult));
    Gerador.wGrupo("/exame");
  }
  AlertarExcessoOcorrencias("exame", "Lista de Exames", lista.Count(), kMaximoExames);
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TevtMonit::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2220, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento2(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    // No nisTrab here; a worker without registration number is identified by the category (a file
    // without the key writes no codCateg).
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvCodCateg);

    TAso& aso = exMedOcup.Aso;
    std::string_view sec = "aso";
    aso.DtAso = ini.DataObrigatoria(sec, "dtAso");
    // The kind of examination is required; the result and each examination's order are required
    // in 2.x and optional in S-1.0; an examination's result is optional. None is assumed: a
    // missing optional one is not written.
    const bool v2x = Configuracoes().Geral()->VersaoDF != veS01_00_00;
    exMedOcup.tpExameOcup = ini.CodigoObrigatorio(sec, "tpAso", StrToTpExameOcup);
    aso.ResAsoInformado = v2x || !ini.Texto(sec, "resAso").empty();
    if (aso.ResAsoInformado) aso.ResAso = ini.CodigoObrigatorio(sec, "resAso", StrToResAso);

    int lidos = 0;
    ini.ParaCadaSecaoNumerada("exame", 2, "dtExm", [&](const std::string& secao, const std::string&) {
      TExameCollectionItem* e = aso.Exame.New();
      ++lidos;
      e->DtExm = ini.DataObrigatoria(secao, "dtExm");
      // Required from 2.05.00 on (optional in 2.04.x).
      e->ProcRealizado = ini.TextoObrigatorioSe(!v2x || Configuracoes().Geral()->VersaoDF == ve02_05_00, secao,
                                                "procRealizado");
      e->obsProc = ini.Texto(secao, "obsProc");
      e->ordExameInformado = v2x || !ini.Texto(secao, "ordExame").empty();
      if (e->ordExameInformado) e->ordExame = ini.CodigoObrigatorio(secao, "ordExame", StrToOrdExame);
      e->indResultInformado = !ini.Texto(secao, "indResult").empty();
      if (e->indResultInformado) e->indResult = ini.CodigoObrigatorio(secao, "indResult", StrToIndResult);
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);

    // The responsible's section is numbered by the examinations read (respMonit02 after exame01
    // and exame02). A text whose one respMonit section has another number (an examination added or
    // taken away without renumbering it) is read from that one (or from a section named respMonit
    // alone); any other one given would not be read and is refused naming it.
    const std::string esperada = TLeitorIniEvento::SecaoNumerada("respMonit", lidos, 2);
    std::vector<std::string> dadas;  // the respMonit sections that give a value
    for (int n = -1; n <= 99; ++n) {
      const std::string s = n < 0 ? "respMonit" : TLeitorIniEvento::SecaoNumerada("respMonit", n, 2);
      if (ini.SecaoComValor(s)) dadas.push_back(s);
    }
    const std::string resp = dadas.empty() || ini.SecaoComValor(esperada) ? esperada : dadas.front();
    for (const std::string& s : dadas)
      if (s != resp) ini.SecaoAposOFim(s, TLeitorIniEvento::SecaoNumerada("exame", lidos + 1, 2));
    TRespMonit& r = exMedOcup.RespMonit;
    // The 2.04.x layouts write the responsible elsewhere: required in 2.05.00; optional in S-1.0,
    // where a section that gives a value has its required keys required.
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    const bool exigido = versao == ve02_05_00 || (versao == veS01_00_00 && !dadas.empty());
    r.cpfResp = ini.Texto(resp, "cpfResp");
    r.nmResp = ini.TextoObrigatorioSe(exigido, resp, "nmResp");
    r.nrCRM = ini.TextoObrigatorioSe(exigido, resp, "nrCRM");
    r.ufCRM = ini.TextoObrigatorioSe(exigido, resp, "ufCRM");

    sec = "medico";
    TMedico& m = aso.Medico;
    // The physician's CPF and NIS are 2.x's: S-1.0 identifies the physician by name and council
    // alone, and there they are not read (so, given, they are named as not sent).
    if (v2x) {
      m.cpfMed = ini.Texto(sec, "cpfMed");
      m.nisMed = ini.Texto(sec, "nisMed");
    }
    m.NmMed = ini.TextoObrigatorio(sec, "nmMed");
    m.nrCRM = ini.TextoObrigatorio(sec, "nrCRM");
    m.ufCRM = ini.TextoObrigatorio(sec, "ufCRM");
  });
}
