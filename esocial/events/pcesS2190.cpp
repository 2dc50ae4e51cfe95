#include "esocial/events/pcesS2190.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kEventoS2190 = "evtAdmPrelim";

}  // namespace

TEvtAdmPrelim::TEvtAdmPrelim(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAdmPrelim::~TEvtAdmPrelim() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtAdmPrelim::GerarXML() {
  return GerarXMLEvento(kEventoS2190, IdeEmpregador.NrInsc, [&] {
    // The 2.x layouts know no rectification of this event.
    if (VersaoDF == veS01_00_00) {
      GerarIdeEvento2(IdeEvento);
    } else {
      if (IdeEvento.indRetif == ireRetificacao) AlertarDadoSemLugar("indRetif");
      if (!Trim(IdeEvento.NrRecibo).empty()) AlertarDadoSemLugar("nrRecibo");
      GerarIdeEvento(IdeEvento);
    }
    GerarIdeEmpregador(IdeEmpregador);
    GerarInfoRegPrelim();
  });
}

void TEvtAdmPrelim::GerarInfoRegPrelim() {
  const TInfoRegPrelim& r = InfoRegPrelim;
  Gerador.wGrupo("infoRegPrelim");
  Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, r.cpfTrab);
  Gerador.wCampo(tcDat, "", "dtNascto", 10, 10, 1, Variant::DataHora(r.dtNascto));
  Gerador.wCampo(tcDat, "", "dtAdm", 10, 10, 1, Variant::DataHora(r.dtAdm));
  if (VersaoDF == veS01_00_00) {
    Gerador.wCampo(tcStr, "", "matricula", 1, 30, 1, r.matricula);
    Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 1, r.codCateg);
    if (r.natAtividade != navNaoInformar)
      Gerador.wCampo(tcStr, "", "natAtividade", 1, 1, 1, NatAtividadeToStr(r.natAtividade));
    const TinfoRegCTPS& ctps = r.infoRegCTPS;
    if (!ctps.CBOCargo.empty()) {
      Gerador.wGrupo("infoRegCTPS");
      Gerador.wCampo(tcStr, "", "CBOCargo", 6, 6, 1, ctps.CBOCargo);
      Gerador.wCampo(tcDe2, "", "vrSalFx", 1, 14, 1, ctps.vrSalFx);
      Gerador.wCampo(tcStr, "", "undSalFixo", 1, 1, 1, UndSalFixoToStr(ctps.undSalFixo));
      Gerador.wCampo(tcStr, "", "tpContr", 1, 1, 1, TpContrToStr(ctps.tpContr));
      if (ctps.dtTerm != 0) Gerador.wCampo(tcDat, "", "dtTerm", 10, 10, 0, Variant::DataHora(ctps.dtTerm));
      Gerador.wGrupo("/infoRegCTPS");
    }
  } else if (!r.infoRegCTPS.CBOCargo.empty()) {
    AlertarDadoSemLugar("infoRegCTPS");  // S-1.0 data: the 2.x layouts have no place for it
  }
  Gerador.wGrupo("/infoRegPrelim");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAdmPrelim::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2190, AIniString, [&](const TLeitorIniEvento& ini) {
    // The 2.x ideEvento (TIdeCadastro) has neither indRetif nor nrRecibo: there they are not read, and
    // so, given, are named as not sent with their lines.
    const bool s10 = Configuracoes().Geral()->VersaoDF == veS01_00_00;
    if (s10) {
      ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    } else {
      ini.LerIdentificacao(*this);
      ini.LerIdeEvento(IdeEvento);
      ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    }

    TInfoRegPrelim& r = InfoRegPrelim;
    std::string_view sec = "infoRegPrelim";
    r.cpfTrab = ini.TextoObrigatorio(sec, "cpfTrab");
    r.dtNascto = ini.DataObrigatoria(sec, "dtNascto");
    r.dtAdm = ini.DataObrigatoria(sec, "dtAdm");
    // S-1.0 writes the bond's number and category, required there, and the nature of the activity
    // (optional: not written when missing). The 2.x infoRegPrelim holds the CPF and the two dates
    // alone: there the three are not read, and so, given, are named as not sent.
    if (s10) {
      r.codCateg = ini.Inteiro32Obrigatorio(sec, "codCateg");
      r.matricula = ini.TextoObrigatorio(sec, "matricula");
      r.natAtividade = ini.Codigo(sec, "natAtividade", "0", StrToNatAtividade);
    }

    // The group is S-1.0's (the 2.x layouts have no place for it): read when its section gives any
    // value, its keys then required there (neither the salary, its unit nor the term is assumed).
    sec = "infoRegCTPS";
    TinfoRegCTPS& ctps = r.infoRegCTPS;
    if (ini.SecaoComValor(sec)) {
      ctps.CBOCargo = ini.TextoObrigatorioSe(s10, sec, "CBOCargo");
      ctps.vrSalFx = ini.DecimalObrigatorioSe(s10, sec, "vrSalFx");
      ctps.undSalFixo = ini.CodigoObrigatorioSe(s10, sec, "undSalFixo", StrToUndSalFixo);
      ctps.tpContr = ini.CodigoObrigatorioSe(s10, sec, "tpContr", StrToTpContr);
      ctps.dtTerm = ini.Data(sec, "dtTerm");
    }
  });
}
