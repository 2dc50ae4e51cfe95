/*
 * Turns a call of a worker on an intermittent contract into its XML document and fills one from an
 * INI text. Both directions pass a lambda to a shared driver: GerarXML supplies the body of the
 * document, LerArqIni the steps that fill the same public members GerarXML writes. The layout
 * version decides on both sides whether dtPrevPgto takes part, so the two tests must change
 * together.
 */
#include "esocial/events/pcesS2260.h"

#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"

namespace {

constexpr const char* kEventoS2260 = "evtConvInterm";

// Passes the date on unchanged, zero included: none of this event's dates decides whether a group
// is written.
Variant DataS2260(TDateTime d) { return Variant::DataHora(d); }

}  // namespace

TEvtConvInterm::TEvtConvInterm(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtConvInterm::~TEvtConvInterm() = default;

bool TEvtConvInterm::GerarXML() {
  return GerarXMLEvento(kEventoS2260, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento2(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);
    GerarIdeVinculo(IdeVinculo, true);

    const TInfoConvInterm& i = InfoConvInterm;
    Gerador.wGrupo("infoConvInterm");
    Gerador.wCampo(tcStr, "", "codConv", 1, 30, 1, i.codConv);
    Gerador.wCampo(tcDat, "", "dtInicio", 10, 10, 1, DataS2260(i.dtInicio));
    Gerador.wCampo(tcDat, "", "dtFim", 10, 10, 1, DataS2260(i.dtFim));
    // Under 2.04.01 a date set in code is left out here, matching the reader, which does not ask
    // for it.
    if (VersaoDF != ve02_04_01) Gerador.wCampo(tcDat, "", "dtPrevPgto", 10, 10, 1, DataS2260(i.dtPrevPgto));
    // Opened whatever its fields hold; both are optional (the 0 before the value), as they are
    // when read.
    Gerador.wGrupo("jornada");
    Gerador.wCampo(tcStr, "", "codHorContrat", 1, 30, 0, i.jornada.codHorContrat);
    Gerador.wCampo(tcStr, "", "dscJornada", 1, 999, 0, i.jornada.dscJornada);
    Gerador.wGrupo("/jornada");
    Gerador.wGrupo("localTrab");
    Gerador.wCampo(tcStr, "", "indLocal", 1, 1, 1, i.localTrab.indLocal);
    // Called whatever indLocal says: the address depends on its own TpLograd, not on that code.
    GerarLocalTrabInterm(i.localTrab.localTrabInterm);
    Gerador.wGrupo("/localTrab");
    Gerador.wGrupo("/infoConvInterm");
  });
}

bool TEvtConvInterm::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS2260, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerCabecalhoNaoPeriodico(*this, IdeEvento, IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);
    ini.LerIdeVinculo(IdeVinculo, TLeitorIniEvento::cvNisTrabObrigatorio | TLeitorIniEvento::cvMatricula);

    TInfoConvInterm& i = InfoConvInterm;
    std::string sec = "infoConvInterm";
    i.codConv = ini.TextoObrigatorio(sec, "codConv");
    i.dtInicio = ini.DataObrigatoria(sec, "dtInicio");
    i.dtFim = ini.DataObrigatoria(sec, "dtFim");
    // The expected payment date exists from 2.04.02 on, required there; 2.04.01 has no place for it
    // and does not read it (so, given, it is named as not sent).
    if (Configuracoes().Geral()->VersaoDF != ve02_04_01) i.dtPrevPgto = ini.DataObrigatoria(sec, "dtPrevPgto");
    i.jornada.codHorContrat = ini.Texto("jornada", "codHorContrat");
    i.jornada.dscJornada = ini.Texto("jornada", "dscJornada");
    i.localTrab.indLocal = ini.TextoObrigatorio("localTrab", "indLocal");

    sec = "localTrabInterm";
    // The place, when its section gives any value: its required keys are then required (no
    // municipality assumed, the place never dropped for its first key missing).
    if (ini.SecaoComValor(sec)) {
      TBrasil& b = i.localTrab.localTrabInterm;
      b.TpLograd = ini.TextoObrigatorio(sec, "tpLograd");
      b.DscLograd = ini.TextoObrigatorio(sec, "dscLograd");
      b.NrLograd = ini.TextoObrigatorio(sec, "nrLograd");
      b.Complemento = ini.Texto(sec, "complem");
      b.Bairro = ini.Texto(sec, "bairro");
      // Kept as text so that leading zeros survive: 01001000 read as a number would become
      // 1001000, one digit short.
      b.Cep = ini.TextoObrigatorio(sec, "cep");
      b.CodMunic = ini.Inteiro32Obrigatorio(sec, "codMunic");
      b.UF = ini.TextoObrigatorio(sec, "uf");
    }
  });
}
