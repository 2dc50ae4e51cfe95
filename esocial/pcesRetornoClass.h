#pragma once
// The records into which the readers of the eSocial answers put what the web services return:
// the status of an answer with its occurrences, the reception and processing data of a lot, the
// reception, processing and receipt of each returned event, and the employment contract that a
// receipt may carry. Also the reading helpers that every answer reader shares.
//
// Records follow the conventions of esocial/pcesCommon.h: public fields named as the eSocial
// property, texts empty, numbers and dates 0, enumerations at their first value; lists are owning
// record lists (New/Add append and return a new item; Items/GetItem/[] outside 0 .. Count - 1
// raise EArgumentOutOfRange).
#include <cstdint>
#include <string>
#include <string_view>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/pcnConversao.h"
#include "framework/pcnLeitor.h"
#include "platform/SysUtils.h"

// ---------------------------------------------------------------------------------------------
// Status and occurrences
// ---------------------------------------------------------------------------------------------

class TOcorrenciasCollectionItem {
public:
  int Codigo = 0;
  std::string Descricao;
  uint8_t Tipo = 0;  // 1 error, 2 warning
  std::string Localizacao;
};

class TOcorrenciasCollection : public TeSocialRecordList<TOcorrenciasCollectionItem> {};

class TStatus {
public:
  int cdResposta = 0;
  std::string descResposta;
  int tempoEstimadoConclusao = 0;  // seconds
  TOcorrenciasCollection Ocorrencias;
};

// ---------------------------------------------------------------------------------------------
// Lot and event reception and processing
// ---------------------------------------------------------------------------------------------

class TDadosRecepcaoLote {
public:
  TDateTime dhRecepcao = 0;
  std::string versaoAplicRecepcao;
  std::string Protocolo;
};

class TdadosProcLote {
public:
  std::string versaoAplicProcLote;
};

class TRecepcao {
public:
  TpcnTipoAmbiente tpAmb{};
  TDateTime dhRecepcao = 0;
  std::string versaoAplicRecepcao;
  std::string Protocolo;
};

class TOcorrenciasProcCollectionItem {
public:
  int Codigo = 0;
  std::string Descricao;
  uint8_t Tipo = 0;
  std::string Localizacao;
};

class TOcorrenciasProcCollection : public TeSocialRecordList<TOcorrenciasProcCollectionItem> {};

class TProcessamento {
public:
  int cdResposta = 0;
  std::string descResposta;
  std::string versaoAplicProcLote;
  TDateTime dhProcessamento = 0;
  TOcorrenciasProcCollection Ocorrencias;
};

// ---------------------------------------------------------------------------------------------
// The contract that eSocial keeps for a worker (carried by a receipt)
// ---------------------------------------------------------------------------------------------

class TTrabalhadorConsulta {
public:
  std::string CpfTrab;
  std::string NisTrab;
  std::string NmTrab;
};

class TInfoDeficienciaConsulta {
public:
  std::string InfoCota;
};

class TVinculoConsulta {
public:
  std::string Matricula;
};

class TInfoCeletistaConsulta {
public:
  TDateTime DtAdm = 0;
  tpTpRegJor TpRegJor{};
  int dtBase = 0;
  std::string cnpjSindCategProf;
};

class TInfoEstatutarioConsulta {
public:
  TDateTime DtPosse = 0;
  TDateTime DtExercicio = 0;
};

class TCargo {
public:
  std::string codCargo;
  std::string nmCargo;
  std::string codCBO;
};

class TFuncao {
public:
  std::string codFuncao;
  std::string nmFuncao;
  std::string codCBO;
};

class TinfoContratoConsulta {
public:
  TCargo Cargo;
  TFuncao Funcao;
  std::string codCateg;
};

class TLocalTrabGeralConsulta {
public:
  tpTpInsc TpInsc{};
  std::string NrInsc;
  std::string Cnae;
};

class THorarioConsultaCollectionItem {
public:
  tpTpDia dia{};
  std::string codHorContrat;
  std::string hrEntr;
  std::string hrSaida;
  int durJornada = 0;
  std::string perHorFlexivel;
  THorarioIntervaloCollection horarioIntervalo;
};

class THorarioConsultaCollection : public TeSocialRecordList<THorarioConsultaCollectionItem> {};

class THorContratualConsulta {
public:
  double QtdHrsSem = 0;  // a decimal in the answer ("44.5")
  tpTpJornada TpJornada{};
  std::string DscTpJorn;
  tpTmpParc tmpParc{};
  THorarioConsultaCollection horario;
};

class TContrato {
public:
  TInscricao IdeEmpregador;
  TTrabalhadorConsulta Trabalhador;
  TInfoDeficienciaConsulta InfoDeficiencia;
  TVinculoConsulta Vinculo;
  TInfoCeletistaConsulta InfoCeletista;
  TInfoEstatutarioConsulta InfoEstatutario;
  TinfoContratoConsulta InfoContrato;
  TRemuneracao Remuneracao;
  TDuracao Duracao;
  TLocalTrabGeralConsulta LocalTrabGeral;
  THorContratualConsulta HorContratual;
};

class TRecibo {
public:
  std::string nrRecibo;
  std::string Hash;
  TContrato Contrato;
};

// ---------------------------------------------------------------------------------------------
// Reading helpers shared by the answer readers
// ---------------------------------------------------------------------------------------------
namespace pcesRetornoClass {

// Fields of Leitor.Grupo (the element found without regard to case; a missing or empty element
// gives the empty text or 0):
// - Texto: entities decoded, trimmed.
// - Inteiro: an optional sign and decimal digits, within the 32-bit range; anything else raises
//   EConvertError (a status code such as "2O1" is refused, never read as 21).
// - Byte: an Inteiro from 0 to 255.
// - Decimal: "." or "," as decimal separator; anything else raises EConvertError.
// - Data (YYYY-MM-DD) and DataHora (YYYY-MM-DDThh:nn:ss, a time-zone suffix ignored): a date that
//   does not exist raises EConvertError.
std::string Texto(TLeitor& Leitor, std::string_view Tag);
int Inteiro(TLeitor& Leitor, std::string_view Tag);
uint8_t Byte(TLeitor& Leitor, std::string_view Tag);
double Decimal(TLeitor& Leitor, std::string_view Tag);
TDateTime Data(TLeitor& Leitor, std::string_view Tag);
TDateTime DataHora(TLeitor& Leitor, std::string_view Tag);

// The value of an attribute of the start tag of the group (never of an element nested inside it),
// entities decoded; the empty text when the start tag does not carry it.
std::string AtributoDoGrupo(std::string_view Grupo, std::string_view Atributo);

// What a group holds between the end of its start tag and its own closing tag "</Tag>" (the last
// one of the group, so that a nested element whose name begins like Tag never cuts it short),
// trimmed. The empty text for an empty or self-closed group.
std::string ConteudoDoGrupo(std::string_view Grupo, std::string_view Tag);

// "true" or "false" in any letter case, or an integer (0 false, any other true).
// False, with Ok cleared, for anything else.
bool TextoParaBooleano(std::string_view Valor, bool& Ok);

// Reads the group just extracted at nivel - 1 as an inscription: tpInsc by StrToTpInsc (an unknown
// code gives tiCNPJ) and nrInsc.
void LerInscricao(TLeitor& Leitor, TInscricao& Inscricao);

// Reads the occurrences "ocorrencias/ocorrencia" of the group last extracted at nivel - 1: the
// list at level nivel, its items at nivel + 1, appended in document order.
template <class TLista>
void LerOcorrencias(TLeitor& Leitor, int nivel, TLista& Lista) {
  if (Leitor.rExtrai(nivel, "ocorrencias").empty()) return;
  for (int i = 1; !Leitor.rExtrai(nivel + 1, "ocorrencia", "", i).empty(); ++i) {
    auto* o = Lista.New();
    o->Codigo = Inteiro(Leitor, "codigo");
    o->Descricao = Texto(Leitor, "descricao");
    o->Tipo = Byte(Leitor, "tipo");
    o->Localizacao = Texto(Leitor, "localizacao");
  }
}

// Reads cdResposta and descResposta of the current group into the status (and, with
// ComTempoEstimado, tempoEstimadoConclusao).
void LerStatus(TLeitor& Leitor, TStatus& Status, bool ComTempoEstimado);

}  // namespace pcesRetornoClass
