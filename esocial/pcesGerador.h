#pragma once
// The base of every eSocial event class. It owns the XML writer into which an event writes itself,
// builds the 36-character event identifier, opens and closes the eSocial root element with the
// event's namespace, signs the event with the employer's certificate through the component's
// security facade, validates the signed text against the event's schema and saves it to a file.
// The shared group writers (identification, worker, bond, remuneration, contract groups) are
// protected members of this class too.
//
// An event class derives from TeSocialEvento, is created with the component and implements
// GerarXML with the frame GerarXMLEvento:
//
//   bool TEvtAdmissao::GerarXML() {
//     return GerarXMLEvento("evtAdmissao", ideEmpregador.NrInsc, [&] {
//       GerarIdeEvento2(ideEvento);           // identification groups
//       GerarIdeEmpregador(ideEmpregador);
//       ...                                   // the event's own groups
//     });
//   }
//
// The event groups then drive the public operations: Assinar (XML, element name), the XML setter
// with the signed text, Validar (schema), SaveToFile.
//
// The event identifier: "ID", the inscription kind ("1" when the inscription has 8 or 14 digits,
// else "2"), 14 digits of the inscription (the first 8 digits, the CNPJ root, for the employer
// kinds tePessoaJuridica and teOrgaoPublico; all digits for the others; zero-filled on the right,
// cut to 14), the emission date and time to the second (YYYYMMDDhhnnss) and a 5-digit sequence
// number. Punctuation in the inscription is dropped first. Sequence 0 takes a random number from
// 0 to 99998, drawn again when this process already gave that number to the same employer in the
// same second, so that events written together never share an identifier.
#include <functional>
#include <string>
#include <string_view>

#include "esocial/ROZodIvavuv.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/pcnGerador.h"
#include "platform/SysUtils.h"

// The 36-character event identifier for an employer kind, emission date-time, inscription (CNPJ
// or CPF, punctuation allowed) and sequence number (0: random; otherwise its rightmost 5 digits).
// Random draws use platform::CurrentClock().Random.
std::string GerarIdentificadorEvento(TEmpregador TipoEmpregador, TDateTime emissao, std::string_view CNPJF,
                                     int sequencial);
// Forgets the identifiers given so far (the random draws start over without history).
void EsquecerIdentificadoresGerados();

class TeSocialEvento : public TeSocial {
public:
  // A null component raises Exception "Parâmetro AROzodIvavuv precisa ser do tipo TROZodIvavuv.".
  explicit TeSocialEvento(TROZodIvavuv* AROZodIvavuv);
  ~TeSocialEvento() override;
  TeSocialEvento(const TeSocialEvento&) = delete;
  TeSocialEvento& operator=(const TeSocialEvento&) = delete;

  // Writes the event's document into XML (unsigned); true when something was written. Every
  // event class implements it with GerarXMLEvento.
  virtual bool GerarXML() = 0;

  // The event identifier; an Id of exactly 36 characters is returned unchanged.
  std::string GerarChaveEsocial(TDateTime emissao, const std::string& CNPJF, int sequencial);

  // Signs an event text with the component's certificate (enveloped signature of the whole
  // document, RSA-SHA256, the Signature element last in eSocial) and returns the signed text. With
  // Configuracoes.Arquivos.Salvar on, the text is also written to PathSalvar + NomeEvento + ".xml".
  // A crypto back end other than cryOpenSSL/cryWinCrypt, or a signer other than
  // xsXmlSec/xsLibXml2, raises EROZodIvavuvException before anything is signed.
  std::string Assinar(const std::string& XMLEvento, const std::string& NomeEvento);

  // The event's current text: as generated, then as signed.
  const std::string& XML() const { return FXML; }
  // Stores the text. A text without signature is signed (its kind found in the text), its Id read
  // back and the signed text validated against the kind's schema; a text whose kind cannot be
  // found raises EROZodIvavuvException. A signed text is only stored.
  void SetXML(const std::string& Value);

  // Validates the signed text against PathSchemas + SchemaToStr(Schema) + "-v" + the configured
  // version + ".xsd". A failure sets ErroValidacao / ErroValidacaoCompleto, writes the error file
  // (with Arquivos.Salvar) and raises EROZodIvavuvException (the full text with ExibirErroSchema).
  // An event not signed yet raises EROZodIvavuvException "Evento não assinado: " + schema name.
  void Validar(TeSocialSchema Schema);

  // Writes XML to the path with its extension replaced by ".xml" (folders created when missing).
  void SaveToFile(const std::string& CaminhoArquivo) const;

  const std::string& Alertas() const { return FAlertas; }
  const std::string& ErroValidacao() const { return FErroValidacao; }
  const std::string& ErroValidacaoCompleto() const { return FErroValidacaoCompleto; }

  TVersaoeSocial VersaoDF = ve02_04_01;  // the layout the event was last written for
  TGerador Gerador;                      // the XML writer of the event
  TeSocialSchema schema = schErro;       // kept for the event classes

  TROZodIvavuv* ROZodIvavuv() const { return FROZodIvavuv; }

protected:
  TConfiguracoeseSocial& Configuracoes() const { return *FROZodIvavuv->Configuracoes(); }

  // The frame of every event's GerarXML:
  //  1. the writer's text and alerts are emptied (a second generation never appends);
  //  2. VersaoDF := the configured layout version;
  //  3. Id := GerarChaveEsocial(now, NrInsc, Sequencial);
  //  4. the declaration, <eSocial xmlns="..."> and <evento Id="...">;
  //  5. Grupos() writes the identification groups and the event's own groups;
  //  6. the event element and eSocial are closed and XML := the writer's text.
  // An Exception raised on the way comes back as Exception("ID: " + Id + CR LF + " " + message).
  // Returns true when the writer's text is not empty.
  bool GerarXMLEvento(const std::string& evento, const std::string& NrInsc, const std::function<void()>& Grupos);

  // Writes the XML declaration and opens eSocial with the event's namespace (also given to the
  // facade as NameSpaceURI).
  void GerarInicioEsocial(const std::string& evento);
  void GerarFimEsocial();

  std::string FXMLAssinado;  // the signed text as the signer returned it (with its declaration)
  std::string FXMLOriginal;  // the text last handed to Assinar, then the signed text
  std::string FAlertas;
  std::string FErroValidacao;
  std::string FErroValidacaoCompleto;
  std::string FXML;
  TROZodIvavuv* FROZodIvavuv;  // not owned
};
