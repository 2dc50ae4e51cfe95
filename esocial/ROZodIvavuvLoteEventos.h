#pragma once
// The event lot: the document "envioLoteEventos" that the lot-send service puts into its SOAP body.
// It gathers the XML of every event of the component's event set, in the order of the groups
// (Iniciais, Tabelas, NaoPeriodicos, Periodicos), of the kinds within a group and of the items
// within a kind; wraps each in <evento Id="..."> with the event's identifier; puts the employer and
// transmitter identification in front and the group number in "grupo"; and validates the result
// against "EnvioLoteEventos-v1_1_1.xsd" of the schema folder. The lot neither writes nor signs
// events: it takes each event's XML as it stands.
//
// A lot holds at most 50 events (the most that the government processes per lot; the lot schema
// itself sets no bound): GerarXML with more raises EROZodIvavuvException before any document is
// built, so nothing can be sent.
#include <istream>
#include <memory>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/pcnLeitor.h"

class TROZodIvavuv;
class TLoteEventos;

// The most events one lot may carry.
inline constexpr int cMaximoEventosLote = 50;

// One event of the lot.
class TItemLoteEventos {
public:
  explicit TItemLoteEventos(TROZodIvavuv* AROZodIvavuv) : FROZodIvavuv(AROZodIvavuv) {}
  virtual ~TItemLoteEventos() = default;
  TItemLoteEventos(const TItemLoteEventos&) = delete;
  TItemLoteEventos& operator=(const TItemLoteEventos&) = delete;

  // "ID" + the digits among the 38 characters after the first "Id=" and its quote; empty when
  // the text has no "Id=". The usual 36-character identifier comes back whole.
  std::string IDEvento() const;

  const std::string& XML() const { return FXML; }
  // Stores the text and loads it into Leitor.
  void SetXML(const std::string& Value);

  TLeitor& Leitor() { return FLeitor; }
  TROZodIvavuv* ROZodIvavuv() const { return FROZodIvavuv; }

  TTipoEvento TipoEvento = teS1000;  // not set by the lot
  std::string NomeArq;               // the file the event was loaded from (LoadFromFile); else empty

private:
  friend class TLoteEventos;
  TROZodIvavuv* FROZodIvavuv;  // not owned
  std::string FXML;
  TLeitor FLeitor;
};

class TLoteEventos : public TeSocialCollection<TItemLoteEventos> {
public:
  explicit TLoteEventos(TROZodIvavuv* AROZodIvavuv);
  ~TLoteEventos() override;

  TIdeEmpregador IdeEmpregador;    // written in the lot: TpInsc, NrInsc, OrgaoPublico
  TIdeTransmissor IdeTransmissor;  // TpInsc, NrInsc
  std::string XML;                 // the lot document after GerarXML

  // Fills IdeEmpregador and IdeTransmissor from Configuracoes.Geral, as the lot-send service does
  // before GerarXML:
  //  - employer TpInsc: tiCNPJ when IdEmpregador has 14 characters, else tiCPF for tePessoaFisica,
  //    else tiCNPJ; NrInsc: IdEmpregador; OrgaoPublico: TipoEmpregador is tePessoaFisica or one of
  //    the four federal public-body kinds;
  //  - transmitter TpInsc: tiCNPJ when IdTransmissor has 14 characters, else tiCPF; NrInsc:
  //    IdTransmissor.
  void PreencherIdentificacao();

  // ReunirEventos; more than cMaximoEventosLote events raise EROZodIvavuvException (XML left
  // empty); then the document into XML, validated by ValidarLote. The employer's nrInsc is the CNPJ
  // root (first 8 characters) for a CNPJ of an employer that is no public body, else the number
  // as it stands.
  void GerarXML(int Grupo);
  // Empties the lot, then takes the XML of every event of the event set, in the set's order.
  void ReunirEventos();
  // Appends one item per "</eSocial>" document of the text (the lot is not emptied first). True
  // when the lot holds at least one item afterwards.
  bool LoadFromString(const std::string& AXMLString);
  // The file's text (as the event set reads files) into LoadFromString; then NomeArq of every item
  // := the file. EFileError when the file cannot be read.
  bool LoadFromFile(const std::string& CaminhoArquivo);
  // The whole stream from its start (UTF-8, or Windows-1252 when not UTF-8) to LoadFromString.
  bool LoadFromStream(std::istream& AStream);
  // Validates XML against PathSchemas + "EnvioLoteEventos-v1_1_1.xsd". Invalid with
  // Geral.ExibirErroSchema on: EROZodIvavuvException "Houve erro na validação do Lote: " + the
  // validator's message; with it off: the message goes to the component's log and the result is
  // false (the lot is sent as it is).
  bool ValidarLote();
};
