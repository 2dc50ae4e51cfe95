#pragma once
// The request of the event-identifier consultation: the document "consultaIdentificadoresEvts"
// that asks eSocial for the identifiers and receipt numbers of the events it holds for an
// employer: the employer's events of a period, the events of a table, or one worker's events in
// a time span. The identifier-consultation service fills the properties, has the document
// written, then signs and validates it.
#include <string>

#include "esocial/pcesConversaoeSocial.h"
#include "framework/pcnGerador.h"
#include "platform/SysUtils.h"

// The kind of consultation.
enum tpConsulta : int { tcEmpregador, tcTabela, tcTrabalhador };

class TConsultaIdentEvt {
public:
  TGerador Gerador;  // its ArquivoFormatoXML holds the request after GerarXML

  std::string SoapEnvelope;  // namespace written as xmlns of the root element
  tpConsulta tipoConsulta = tcEmpregador;
  std::string tpInsc;  // "1" (CNPJ) or "2" (CPF)
  std::string nrInsc;
  TTipoEvento TipoEvento = teS1000;
  std::string perApur;  // "YYYY-MM"
  std::string chEvt;
  TDateTime dtIni = 0;
  TDateTime dtFim = 0;
  std::string cpfTrab;

  // Empties the writer's output and writes the request:
  //   <eSocial xmlns="SoapEnvelope"><consultaIdentificadoresEvts>
  //     <ideEmpregador><tpInsc/><nrInsc/></ideEmpregador>
  //     <consultaEvtsEmpregador><tpEvt/><perApur/></consultaEvtsEmpregador>          (tcEmpregador)
  //     <consultaEvtsTabela><tpEvt/>[<chEvt/>][<dtIni/>][<dtFim/>]</consultaEvtsTabela> (tcTabela)
  //     <consultaEvtsTrabalhador><cpfTrab/><dtIni/><dtFim/></consultaEvtsTrabalhador>  (tcTrabalhador)
  //   </consultaIdentificadoresEvts></eSocial>
  // Field contents are XML-escaped by the writer. True when the writer's alert list is empty
  // (the list is not emptied first). A tpInsc that is no number raises EConvertError.
  bool GerarXML();
};
