/*
 * Writes the event for non-port casual workers to XML and fills it from an INI text, each time
 * through a lambda given to a shared routine. Its body is a flat list: a section read becomes one
 * item of remunAvNp, and an item becomes one remunAvNP group.
 */
#include "esocial/events/pcesS1270.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEventoS1270 = "evtContratAvNP";
constexpr int kMaximoRemunAvNP = 999;

}  // namespace

TEvtContratAvNP::TEvtContratAvNP(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtContratAvNP::~TEvtContratAvNP() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtContratAvNP::GerarXML() {
  return GerarXMLEvento(kEventoS1270, IdeEmpregador.NrInsc, [&] {
    // The monthly identification of S-1.0 has no indApuracao.
    GerarIdeEvento3(IdeEvento, true, VersaoDF != veS01_00_00);
    GerarIdeEmpregador(IdeEmpregador);

    // An empty list writes no group at all, and the count passed to the check below is then 0.
    for (const TRemunAvNPItem* r : remunAvNp) {
      Gerador.wGrupo("remunAvNP");
      Gerador.wCampo(tcInt, "", "tpInsc", 1, 1, 1, TpInscToStr(r->tpInsc));
      Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, r->nrInsc);
      Gerador.wCampo(tcStr, "", "codLotacao", 1, 30, 1, r->codLotacao);
      // The amounts start at 0 in the item, so the writer cannot tell one that was never set from
      // a real zero. Only the INI reader notices a missing amount; code that fills the item
      // directly must set them all.
      Gerador.wCampo(tcDe2, "", "vrBcCp00", 1, 14, 1, r->vrBcCp00);
      Gerador.wCampo(tcDe2, "", "vrBcCp15", 1, 14, 1, r->vrBcCp15);
      Gerador.wCampo(tcDe2, "", "vrBcCp20", 1, 14, 1, r->vrBcCp20);
      Gerador.wCampo(tcDe2, "", "vrBcCp25", 1, 14, 1, r->vrBcCp25);
      Gerador.wCampo(tcDe2, "", "vrBcCp13", 1, 14, 1, r->vrBcCp13);
      Gerador.wCampo(tcDe2, "", "vrBcFgts", 1, 14, 1, r->vrBcFgts);
      Gerador.wCampo(tcDe2, "", "vrDescCP", 1, 14, 1, r->vrDescCP);
      Gerador.wGrupo("/remunAvNP");
    }
    // Checked once after the loop, when all the groups have already been written, so items beyond
    // 999 are still in the XML.
    AlertarExcessoOcorrencias("remunAvNP", "Lista de Remuneração", remunAvNp.Count(), kMaximoRemunAvNP);
  });
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtContratAvNP::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1270, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    // S-1.0 identifies the event by its month alone: it has no indApuracao here.
    ini.LerIdeEvento3(IdeEvento, true, ini.Versao() != veS01_00_00);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    ini.ParaCadaSecaoNumerada("remunAvNP", 3, "tpInsc", [&](const std::string& secao, const std::string&) {
      TRemunAvNPItem* r = remunAvNp.New();
      // Every element is required: a missing base or discount is never 0.00.
      r->nrInsc = ini.TextoObrigatorio(secao, "nrInsc");
      // nrInsc has to be read before this line, because TipoInscricao receives it as an argument;
      // with the two swapped it would be given an empty string.
      r->tpInsc = ini.TipoInscricao(secao, "tpInsc", r->nrInsc, false);
      r->codLotacao = ini.TextoObrigatorio(secao, "codLotacao");
      r->vrBcCp00 = ini.DecimalObrigatorio(secao, "vrBcCp00");
      r->vrBcCp15 = ini.DecimalObrigatorio(secao, "vrBcCp15");
      r->vrBcCp20 = ini.DecimalObrigatorio(secao, "vrBcCp20");
      r->vrBcCp25 = ini.DecimalObrigatorio(secao, "vrBcCp25");
      r->vrBcCp13 = ini.DecimalObrigatorio(secao, "vrBcCp13");
      r->vrBcFgts = ini.DecimalObrigatorio(secao, "vrBcFgts");
      r->vrDescCP = ini.DecimalObrigatorio(secao, "vrDescCP");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);
  });
}
