/*
 * Builds the XML request that asks eSocial for event identifiers: the employer's identification,
 * then one filter group picked by tipoConsulta. Elements come out in the order of the calls, and a
 * name starting with "/" closes its group, so each opening call needs its closing one in reverse
 * order.
 */
#include "esocial/pcesConsultaIdentEvt.h"

#include "platform/Variants.h"

bool TConsultaIdentEvt::GerarXML() {
  Gerador.ArquivoFormatoXML.clear();

  Gerador.wGrupo("eSocial xmlns=\"" + SoapEnvelope + "\"");
  Gerador.wGrupo("consultaIdentificadoresEvts");

  Gerador.wGrupo("ideEmpregador");
  // The text is turned into a number for the integer field, "1" becoming 1. If the conversion
  // raises, the output is left with groups opened and not closed.
  Gerador.wCampo(tcInt, "", "tpInsc", 1, 1, 1, Variant(Variant(tpInsc).AsInt64()));
  // 8 digits (the root of a CNPJ) to 15, as the request schemas take it.
  Gerador.wCampo(tcStr, "", "nrInsc", 8, 15, 1, nrInsc);
  Gerador.wGrupo("/ideEmpregador");

  // A value outside the three cases would leave the request without a filter group.
  switch (tipoConsulta) {
    case tcEmpregador:
      Gerador.wGrupo("consultaEvtsEmpregador");
      Gerador.wCampo(tcStr, "", "tpEvt", 6, 6, 1, TipoEventoToStr(TipoEvento));
      Gerador.wCampo(tcStr, "", "perApur", 7, 7, 1, perApur);
      Gerador.wGrupo("/consultaEvtsEmpregador");
      break;
    case tcTabela:
      Gerador.wGrupo("consultaEvtsTabela");
      Gerador.wCampo(tcStr, "", "tpEvt", 6, 6, 1, TipoEventoToStr(TipoEvento));
      // The 0 before the value, where tpEvt has 1, goes with the fields the header shows in
      // brackets as optional. In the worker query the same dates carry 1.
      Gerador.wCampo(tcStr, "", "chEvt", 1, 100, 0, chEvt);
      Gerador.wCampo(tcDatHor, "", "dtIni", 19, 19, 0, Variant::DataHora(dtIni));
      Gerador.wCampo(tcDatHor, "", "dtFim", 19, 19, 0, Variant::DataHora(dtFim));
      Gerador.wGrupo("/consultaEvtsTabela");
      break;
    case tcTrabalhador:
      Gerador.wGrupo("consultaEvtsTrabalhador");
      Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, cpfTrab);
      Gerador.wCampo(tcDatHor, "", "dtIni", 19, 19, 1, Variant::DataHora(dtIni));
      Gerador.wCampo(tcDatHor, "", "dtFim", 19, 19, 1, Variant::DataHora(dtFim));
      Gerador.wGrupo("/consultaEvtsTrabalhador");
      break;
  }

  Gerador.wGrupo("/consultaIdentificadoresEvts");
  Gerador.wGrupo("/eSocial");
  return Gerador.ListaDeAlertas.Count() == 0;
}
