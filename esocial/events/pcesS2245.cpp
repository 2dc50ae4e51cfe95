#include "esocial/events/pcesS2245.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2245 = "evtTreiCap";
constexpr int kMaximoProfissionais = 99;

}  // namespace

TEvtTreiCap::TEvtTreiCap(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtTreiCap::~TEvtTreiCap() = default;

bool TEvtTreiCap::GerarXML() {
  return GerarXMLEvento(kEventoS2245, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true, true);  // nisTrab optional in 2.x

    Gerador.wGrupo("treiCap");
    Gerador.wCampo(tcStr, "", "codTreiCap", 1, 4, 1, treiCap.codTreiCap);
    Gerador.wCampo(tcStr, "", "obsTreiCap", 1, 999, 0, treiCap.obsTreiCap);
    if (treiCap.infoComplem.dtTreiCap > 0) GerarInfoComplem(treiCap.infoComplem);
    Gerador.wGrupo("/treiCap");
  });
}

void TEvtTreiCap::GerarInfoComplem(const pcesS2245::TInfoComplem& ic) {
  Gerador.wGrupo("infoComplem");
  Gerador.wCampo(tcDat, "", "dtTreiCap", 10, 10, 1, Variant::DataHora(ic.dtTreiCap));
  Gerador.wCampo(tcDe2, "", "durTreiCap", 1, 6, 1, ic.durTreiCap);
  Gerador.wCampo(tcStr, "", "modTreiCap", 1, 1, 1, ModTreiCapToStr(ic.modTreiCap));
  Gerador.wCampo(tcStr, "", "tpTreiCap", 1, 1, 1, TpTreiCapToStr(ic.tpTreiCap));
  // indTreinAnt: no official schema of the event has it; writing it would refuse every training.
  for (const TIdeProfRespCollectionItem* p : ic.ideProfResp) {
    Gerador.wGrupo("ideProfResp");
    Gerador.wCampo(tcStr, "", "cpfProf", 1, 11, 0, p->cpfProf);
    Gerador.wCampo(tcStr, "", "nmProf", 2, 70, 1, p->nmProf);
    Gerador.wCampo(tcStr, "", "tpProf", 1, 1, 1, TpProfToStr(p->tpProf));
    Gerador.wCampo(tcStr, "", "formProf", 1, 255, 1, p->formProf);
    Gerador.wCampo(tcStr, "", "codCBO", 1, 6, 1, p->codCBO);
    Gerador.wCampo(tcStr, "", "nacProf", 1, 1, 1, NacProfToStr(p->nacProf));
    Gerador.wGrupo("/ideProfResp");
  }
  AlertarExcessoOcorrencias("ideProfResp",
                            "Lista de Informações relativas ao profissional responsável pelo "
                            "treinamento/capacitação/exercício simulado",
                            ic.ideProfResp.Count(), kMaximoProfissionais);
  Gerador.wGrupo("/infoComplem");
}

bool TEvtTreiCap::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2245, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento2(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrab | TLeitorIniEvento::cvCodCateg);

    std::string_view sec = "treiCap";
    treiCap.codTreiCap = ini.TextoObrigatorio(sec, "codTreiCap");
    treiCap.obsTreiCap = ini.Texto(sec, "obsTreiCap");

    pcesS2245::TInfoComplem& ic = treiCap.infoComplem;
    sec = "infoComplem";
    // Read when its section gives any value: its date and duration are then required.
    if (ini.SecaoComValor(sec)) {
      ic.dtTreiCap = ini.DataObrigatoria(sec, "dtTreiCap");
      ic.durTreiCap = ini.DecimalObrigatorio(sec, "durTreiCap");
      // Required: neither the mode nor the kind of the training is assumed.
      ic.modTreiCap = ini.CodigoObrigatorio(sec, "modTreiCap", StrToModTreiCap);
      ic.tpTreiCap = ini.CodigoObrigatorio(sec, "tpTreiCap", StrToTpTreiCap);
      // indTreinAnt (an earlier training) has no element in any official schema of the event: it
      // is not read, and so, given, is named as not sent.
      // The professionals lie in the complement's group, read with it alone: given without it, they
      // are refused naming [infoComplem] (never dropped).
      ini.ParaCadaSecaoNumerada("ideProfResp", 2, "nmProf", [&](const std::string& secao, const std::string& nome) {
        TIdeProfRespCollectionItem* p = ic.ideProfResp.New();
        p->nmProf = nome;
        p->cpfProf = ini.Texto(secao, "cpfProf");
        p->tpProf = ini.CodigoObrigatorio(secao, "tpProf", StrToTpProf);  // required: never assumed
        p->formProf = ini.TextoObrigatorio(secao, "formProf");
        p->codCBO = ini.TextoObrigatorio(secao, "codCBO");
        p->nacProf = ini.CodigoObrigatorio(secao, "nacProf", StrToNacProf);  // required: never assumed
      }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
    }
  });
}
