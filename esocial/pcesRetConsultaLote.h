#pragma once
// The reader of the answer of the lot consultation service: the document
// "retornoProcessamentoLoteEventos", which tells the state of a lot sent earlier and, once it is
// processed, the result of each of its events (reception, processing with its occurrences, receipt
// with the contract that eSocial keeps) and the totalizer events eSocial produced for it (S-5001,
// S-5002, S-5003, S-5011, S-5012, S-5013). Each totalizer is handed to the reader of its kind.
//
//   TRetConsultaLote r;
//   r.Leitor.Arquivo = resposta;
//   r.LerXml();
//   for (TRetEventosCollectionItem* e : r.RetEventos)
//     for (TtotCollectionItem* t : e->tot)
//       if (t->Evento) usar(t->Evento->GetTipoEvento(), t->Evento->GetEvento());
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesRetornoClass.h"
#include "framework/pcnLeitor.h"

class TtotCollectionItem {
public:
  std::string tipo;  // the answer's "tipo" attribute ("S5001", ...)
  std::string XML;   // the totalizer's whole document (UTF-8)
  // The reader of the totalizer, holding XML read; empty when tipo names none of the six kinds
  // (compared with regard to case).
  std::unique_ptr<IEventoeSocial> Evento;
};

class TtotCollection : public TeSocialRecordList<TtotCollectionItem> {};

class TRetEventosCollectionItem {
public:
  std::string Id;
  bool evtDupl = false;
  TInscricao IdeEmpregador;
  TRecepcao Recepcao;
  TProcessamento Processamento;
  TRecibo Recibo;
  TtotCollection tot;
  // Why the reading of this event stopped early (a field that could not be converted); what was
  // read before it stays. Empty when the event was read to its end.
  std::string ErroLeitura;
};

class TRetEventosCollection : public TeSocialRecordList<TRetEventosCollectionItem> {};

class TRetConsultaLote {
public:
  TLeitor Leitor;  // Leitor.Arquivo holds the answer to read
  TInscricao IdeEmpregador;
  TInscricao IdeTransmissor;
  TStatus Status;
  TDadosRecepcaoLote DadosRecLote;
  TdadosProcLote DadosProcLote;
  TRetEventosCollection RetEventos;

  // Reads Leitor.Arquivo, appending to the lists (nothing is emptied first). False when the root
  // "retornoProcessamentoLoteEventos" is missing (nothing read) or when a field outside the
  // events cannot be converted (what was read before it stays). A field of one event that cannot
  // be converted ends the reading of that event only: the event keeps what was read and tells
  // why in ErroLeitura, its totalizers and the following events are still read. An "evtDupl"
  // that is neither a Boolean word nor a number reads as false. Never raises.
  bool LerXml();

private:
  void LerRetornoEvento(TRetEventosCollectionItem& Item);
  void LerContrato(TContrato& Contrato);
  void LerTotalizadores(TRetEventosCollectionItem& Item);
};
