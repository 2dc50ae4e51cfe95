/*
 * Writes a worker's data change as XML and fills the same fields from INI text. Each direction
 * passes a lambda with the event-specific steps to a shared base routine, so only the order of
 * groups and keys is set here.
 */
#include "esocial/events/pcesS2205.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2205 = "evtAltCadastral";

}  // namespace

TEvtAltCadastral::TEvtAltCadastral(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtAltCadastral::~TEvtAltCadastral() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtAltCadastral::GerarXML() {
  return GerarXMLEvento(kEventoS2205, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento2(ideEvento);
    GerarIdeEmpregador(ideEmpregador);
    GerarIdeTrabalhador(ideTrabalhador);
    // Must be paired with the closing call below using the same mode; the date and the worker's
    // data go between them.
    GerarInicioModoLancamento(mlAlteracao);
    Gerador.wCampo(tcDat, "", "dtAlteracao", 10, 10, 1, Variant::DataHora(dtAlteracao));
    // LerArqIni does not set codCateg: it stays 0 unless code assigned it before the read, which
    // also writes the XML.
    GerarTrabalhador(trabalhador, tpSim, "dadosTrabalhador", 1, codCateg);
    GerarFimModoLancamento(mlAlteracao);
  });
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtAltCadastral::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2205, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, ideEvento, ideEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ideTrabalhador.cpfTrab = ini.TextoObrigatorio("idetrabalhador", "cpfTrab");
    dtAlteracao = ini.DataObrigatoria("alteracao", "dtAlteracao");

    TLeitorIniEvento::TOpcoesTrabalhador opcoes;
    opcoes.Secao = "dadostrabalhador";
    // The CPF was already taken from [idetrabalhador] into ideTrabalhador.
    opcoes.CpfTrab = false;
    opcoes.PaisNac = true;
    opcoes.Aposentadoria = true;
    const TVersaoeSocial versao = Configuracoes().Geral()->VersaoDF;
    opcoes.Em2x = versao != veS01_00_00;
    // For example, 2.04.01 sets Em2x but not Nascimento, and S-1.0 sets neither.
    opcoes.Nascimento = versao == ve02_04_02 || versao == ve02_05_00;  // the layouts that write the birth data
    ini.LerTrabalhador(trabalhador, opcoes);
  });
}
