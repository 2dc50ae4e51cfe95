#pragma once
// S-3000, exclusion of events: asks eSocial to exclude an event sent before, named by its kind and
// receipt number, with the worker, the payroll period or both as the excluded kind requires.
//
// The list lives in the event set's group NaoPeriodicos (NaoPeriodicos()->S3000()). The groups
// written after the receipt follow GrupoTrabalhadorNaExclusao and GrupoFolhaNaExclusao; nisTrab is
// written in the layouts 2.x only (given in S-1.0, it is named in the Log as not sent).
#include <string>

#include "esocial/pcesColecaoEventos.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"

// Where the exclusion of an event kind places the worker (ideTrabalhador) and the payroll period
// (ideFolhaPagto), by layout; the writer, the INI reader and the payroll builder all ask here.
//  S-1.0, by the schema's group conditions:
//   ideTrabalhador "O (se tpEvento corresponder a um dos eventos não periódicos (S-2190 a S-2420 ou
//   S-8299) ou um dos eventos periódicos (S-1200 a S-1210); N (nos demais casos)";
//   ideFolhaPagto "O (se tpEvento corresponder a um dos eventos periódicos (S-1200 a S-1280 ou
//   S-1300)); N (nos demais casos)".
//  2.x: both groups optional for every kind (minOccurs 0); the worker is always written for the
//  exclusion of S-1200, S-1202, S-1210 and S-2299, so its CPF is required there.
enum TPresencaGrupoExclusao { pgeNaoAdmitido, pgeOpcional, pgeObrigatorio };
TPresencaGrupoExclusao GrupoTrabalhadorNaExclusao(TVersaoeSocial Versao, TTipoEvento Tipo);
TPresencaGrupoExclusao GrupoFolhaNaExclusao(TVersaoeSocial Versao, TTipoEvento Tipo);
// Whether indApuracao goes in ideFolhaPagto: always in 2.x; in S-1.0 "Preenchimento obrigatório e
// exclusivo se tpEvento = [S-1200, S-1202, S-1207, S-1280, S-1300]".
bool IndApuracaoNaExclusao(TVersaoeSocial Versao, TTipoEvento Tipo);

class TInfoExclusao {
public:
  TTipoEvento tpEvento{};  // the kind of the excluded event
  std::string nrRecEvt;    // its receipt number
  TideTrabalhador2 IdeTrabalhador;
  TIdeFolhaPagto IdeFolhaPagto;
};

class TEvtExclusao : public TeSocialEvento {
public:
  explicit TEvtExclusao(TROZodIvavuv* AROZodIvavuv);
  ~TEvtExclusao() override;

  // Writes the document into XML (unsigned) in the configured layout; true when written. A failure
  // while writing comes back as "ID: " + Id + CR LF + " " + its message.
  bool GerarXML() override;
  // Reads the event from an INI text or the INI file it names, then writes it and sets its text
  // through the XML setter (signed and validated). A missing, empty or unknown tpEvento raises
  // EConvertError: an exclusion never names a kind the file did not. Every failure reaches the caller.
  bool LerArqIni(const std::string& AIniString);

  TIdeEvento IdeEvento;  // no indRetif, no nrRecibo
  TIdeEmpregador IdeEmpregador;
  TInfoExclusao InfoExclusao;
};

class TS3000CollectionItem : public TeSocialEventoItem<TEvtExclusao, teS3000> {
public:
  using TeSocialEventoItem::TeSocialEventoItem;
  TEvtExclusao* EvtExclusao() const { return Evento(); }
};

class TS3000Collection : public TeSocialCollection<TS3000CollectionItem> {
public:
  using TeSocialCollection::TeSocialCollection;
};
