#pragma once
// What the builders from records share: the conversions of the records' texts, the builder head
// (file entry, identification groups, mode) and the error path.
//
// Conversions raise EConvertError naming the field and its value, so that the error path reports
// file, record, field and value:
//  - integer: a decimal integer (blanks around and a sign allowed; 64 bits);
//  - ordinal: that integer as the position, from 0, of a value in an enumeration of n values; a
//    number outside 0 .. n-1 is an error, never a cast;
//  - decimal: every "." becomes "," and the text reads with the regional settings;
//  - date: the regional short date (day/month/year for the Brazilian settings), calendar checked.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "esocial/pcesCommon.h"
#include "framework/ZODaZeze.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesLeitorIni.h"
#include "payroll/Folha.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

namespace folhaconstrutor {

int64_t Inteiro(std::string_view Campo, std::string_view Texto);
int Inteiro32(std::string_view Campo, std::string_view Texto);
// The integer as the ordinal of an enumeration of Quantidade values.
int Ordinal(std::string_view Campo, std::string_view Texto, int Quantidade);
template <class E>
E Ordinal(std::string_view Campo, std::string_view Texto, int Quantidade) {
  return static_cast<E>(Ordinal(Campo, Texto, Quantidade));
}
// A code of the payroll's file as its reader stored it: the ordinal of the file's codes Primeiro to
// Primeiro + Quantidade - 1 (the code less Primeiro), or a value the reader kept as read because it
// is no code of that range. A text that is no such ordinal is that value as the file wrote it: the
// error names it and the codes accepted ("aceitos: 1 a 4"), never an ordinal.
int OrdinalDoArquivo(std::string_view Campo, std::string_view Texto, int Quantidade, int Primeiro = 1);
template <class E>
E OrdinalDoArquivo(std::string_view Campo, std::string_view Texto, int Quantidade, int Primeiro = 1) {
  return static_cast<E>(OrdinalDoArquivo(Campo, Texto, Quantidade, Primeiro));
}
// How a message names a value its reader stored converted: the file's code of the stored value. A
// reader stores each code of its list as its ordinal there (its position, 0 the first) and keeps any
// other value as read; a value that is no ordinal of the list is given back as it is (the file's).
using TCodigoDoArquivo = std::string (*)(std::string_view Valor);
// The one rule of the conversions back: an ordinal below Quantidade gives Codigo(ordinal).
std::string CodigoDoOrdinal(std::string_view Valor, int Quantidade, const std::function<std::string(int)>& Codigo);
// The codes Primeiro to Ultimo, stored as the ordinals 0 to Ultimo - Primeiro (the readers'
// FaixaOuComoEsta, FaixaOuRecusa, TpInscEstabelecimento ...).
std::string CodigoDaFaixa(std::string_view Valor, int Primeiro, int Ultimo);
template <int Primeiro, int Ultimo>
std::string CodigoDaFaixa(std::string_view Valor) {
  return CodigoDaFaixa(Valor, Primeiro, Ultimo);
}
// The codes of a table, Codigos giving the file's code of each ordinal (the readers' tables).
std::string CodigoDaLista(std::string_view Valor, std::initializer_list<std::string_view> Codigos);
// The payroll's yes/no letters, stored as "0" (S) and "1" (N).
std::string SimNaoDoArquivo(std::string_view Valor);

// As OrdinalDoArquivo, for codes that are no range: Aceitos lists the file's codes ("1 a 7, 9"). A
// value that is no such ordinal is refused named as the file gives it: as stored, or through Lido where
// the reader stores more codes than the list has (the ordinal of a code the list lacks).
int OrdinalOuRecusa(std::string_view Campo, std::string_view Texto, int Quantidade, std::string_view Aceitos,
                    TCodigoDoArquivo Lido = nullptr);
template <class E>
E OrdinalOuRecusa(std::string_view Campo, std::string_view Texto, int Quantidade, std::string_view Aceitos,
                  TCodigoDoArquivo Lido = nullptr) {
  return static_cast<E>(OrdinalOuRecusa(Campo, Texto, Quantidade, Aceitos, Lido));
}
// The inscription kind of an element as its reader stored it (the file's codes 1 to 4, or a value
// kept as read): 2.x layouts take the codes 1 to 4; S-1.0 only the element's own codes (AceitosS10,
// in the file's codes), else an error naming the file's code and the element.
tpTpInsc TpInscDoArquivo(std::string_view Campo, std::string_view Texto, TVersaoeSocial Versao,
                         std::initializer_list<int> AceitosS10, std::string_view Elemento);
double Decimal(std::string_view Campo, std::string_view Texto);
// A code the file may leave out, of the codes 1 to Ultimo: an empty text or 0 gives 0 (no element);
// a code of the list gives itself; any other value is refused naming the field and the value (never
// dropped, never another code).
int CodigoOpcional(std::string_view Campo, std::string_view Texto, int Ultimo);
TDateTime Data(std::string_view Campo, std::string_view Texto);
// A code of one of the component's code lists (StrToSimNao ...): the value whose code equals the
// text without the blanks around it; a text that is no code of the list raises EConvertError.
template <class E>
E Codigo(std::string_view Campo, std::string_view Texto, E (*Conversor)(bool&, std::string_view));
[[noreturn]] void ErroCampo(std::string_view Campo, std::string_view Texto, const std::string& Motivo);
// The statutory regime an export gives beside the CLT group that the S-2200 and S-2206 builders send
// (they send no [infoEstatutario]): each value that states something is named in the Log, with its
// value and the reason (the layout's choice of one regime where the CLT group is sent), never
// dropped without a word. Evento: "S-2200"; Chaves: the file's key and the record's value.
void NomearEstatutarioNaoEnviado(TFolha& Folha, std::string_view Evento,
                                 std::initializer_list<std::pair<const char*, const std::string*>> Chaves,
                                 bool CeletistaEnviado, TLeitorIniEvento::TEscolha Escolha);
// The import's quoting of a value and its notion of a value given, shared by the builders.
using folhaini::Informado;
using folhaini::ValorCitado;
// A rubric line of the file as the event's item: each value the file gives is copied, the amount is
// required (never 0.00; SemValor is the refusal's text) and the income-tax indicator is the normal one.
template <class TLinha>
void PreencherRubrica(TRubricaCollectionItem& Item, const TLinha& Linha, const std::string& SemValor) {
  if (Informado(Linha.codRubr)) Item.codRubr = Linha.codRubr;
  if (Informado(Linha.ideTabRubr)) Item.ideTabRubr = Linha.ideTabRubr;
  if (Informado(Linha.qtdRubr)) Item.qtdRubr = Decimal("qtdRubr", Linha.qtdRubr);
  if (Informado(Linha.fatorRubr)) Item.fatorRubr = Decimal("fatorRubr", Linha.fatorRubr);
  if (Informado(Linha.vrUnit)) Item.vrUnit = Decimal("vrUnit", Linha.vrUnit);
  if (!Informado(Linha.vrRubr)) ErroCampo("vrRubr", Linha.vrRubr, SemValor);
  Item.vrRubr = Decimal("vrRubr", Linha.vrRubr);
  Item.indApurIR = tiaiNormal;
}
// The text of a value the file left out: the one message for an empty required value (never "código
// fora da tabela" nor a conversion error about an empty text).
inline constexpr const char* kValorNaoInformado = "valor não informado";
// A value the layout requires: itself, or the field's error with that message when empty or blank.
const std::string& ValorExigido(std::string_view Campo, const std::string& Valor);
// The day of a working-hours entry (S-2200, S-2206) as its reader stored it, the file's days 1 to 11
// as their ordinals: required, and one of the layouts' days 1 to 8; another is refused naming the
// file's day.
tpTpDia DiaDoHorario(std::string_view Campo, const std::string& Dia);
// A key of a group as the file writes it: the message's name ("[ideProcessoCP01] tpProc"), the record's
// value, whether the layout requires its element wherever the group is written, and, for a value its
// reader stored converted, how the file gives it (a message names the value so, never the ordinal).
struct TChaveDoGrupo {
  std::string_view Campo;
  const std::string* Valor;
  bool Obrigatoria;
  TCodigoDoArquivo Codigo = nullptr;
  // The value as the file gives it.
  std::string DoArquivo() const { return Codigo ? Codigo(*Valor) : *Valor; }
};
// A group given with some of its values: each required key of it left empty is refused naming it, so
// that the group is never dropped nor sent without a required element. Nothing is asked of a group
// whose keys are all empty (it is not sent).
void ExigirChavesDoGrupo(std::initializer_list<TChaveDoGrupo> Chaves);
// What names the code that requires a value the file leaves out ("o leiaute o exige com [infoDeslig]
// mtvDeslig "37""; CampoSeletor and Seletor as the file writes them), for the message of that value.
std::string ExigidoPeloCodigo(std::string_view CampoSeletor, std::string_view Seletor);
// The message of an inscription kind (the file's Codigo) the S-1.0 element lacks: "o tipo de inscrição
// 2 do arquivo não existe no leiaute S-1.0 em ideEstab/tpInsc (aceitos: 1, 3, 4)".
[[noreturn]] void TpInscForaDoS10(std::string_view Campo, const std::string& Codigo, std::string_view Elemento,
                                  std::initializer_list<int> AceitosS10);
// A group whose presence a code of the record decides (Exigencia: the layout's rule for that code;
// CampoSeletor and Seletor: the code's key and value as the file writes them). Given where the code
// forbids it, refused naming its first key given and the code; missing where the code requires it,
// refused naming its first required key and the code. Otherwise nothing is asked here.
void GrupoPeloCodigo(std::initializer_list<TChaveDoGrupo> Chaves, TExigenciaGrupo Exigencia,
                     std::string_view CampoSeletor, std::string_view Seletor);

// Builder head.
// lbCompactados: the folder of the last import + "/" + the file's name as it was listed there (the
// table's name when the file was not listed).
void AdicionarArquivoCompactado(TFolha& Folha, const std::string& ArquivoIni);
// ideEvento.ProcEmi of the employer kind index of cbTEmpregador: always peAplicEmpregador.
TpProcEmi ProcEmiDoEmpregador(int Indice);
// ideEmpregador.TpInsc of the employer kind index: 2 (a natural person) tiCPF, the others (legal
// entities and public bodies) tiCNPJ; an index outside the list raises EConvertError.
tpTpInsc TpInscDoEmpregador(int Indice);
// The version text without blanks, "1.0" when nothing is left.
std::string VerProc(std::string_view Texto);
// "Inclusao", "Alteracao", "Exclusao" in any letter case; any other text mlInclusao.
TModoLancamento ModoLancamento(std::string_view Texto);

// Fills ideEvento (ProcEmi, VerProc) and ideEmpregador (TpInsc when PreencherTpInsc, NrInsc =
// edtIdEmpregador as typed) from the window.
void PreencherIdentificacao(TFolha& Folha, TIdeEvento& IdeEvento, TIdeEmpregador& IdeEmpregador,
                            std::string_view VerProcRegistro, bool PreencherTpInsc);

// The error path of a builder from records: adds the builder's file entry to lbCompactados, then
// runs Corpo; an error is written to the error file
// (tag "Gerar " + Codigo, in PastaErro) and shown as "Erro Arquivo " + ArquivoIni + ": " + its
// message naming the record; an error without text is still reported with the builder, the
// record and the error's kind. Desfazer (when set at the time of the error) removes the event being
// filled. When the error file cannot be written, the message is shown all the same and the write
// failure beside it.
class TConstrucao {
public:
  TConstrucao(TFolha& Folha, std::string ArquivoIni, std::string Codigo);

  void Executar(const std::function<void(TConstrucao&)>& Corpo);
  // The error path alone, for a builder that lists no file in lbCompactados.
  void Proteger(const std::function<void(TConstrucao&)>& Corpo);

  TFolha& Folha;
  const std::string ArquivoIni;  // "S1005.ini"
  const std::string Codigo;      // "S1005"
  int Registro = -1;             // the record being built, from 0 (-1: none yet)
  std::function<void()> Desfazer;

  // Reports an error of this builder (what Executar does with what Corpo raises).
  void Relatar(const std::string& Mensagem);
};

// The event just added by the builder Construcao (the last of its kind's list) written once: a
// field that its layout requires and the record left without a value ("Nenhum valor informado" of
// the writer) raises the error naming the field, so that no event goes on with a required element
// written empty. Only for records read from the file by the last import (ArquivosListados): records
// filled otherwise are the caller's; nothing is checked when the kind has no list in the component.
void ConferirCamposObrigatorios(TConstrucao& Construcao);

// The loop of a builder from records: for each record of Vetor, the progress display (file name,
// index, last index, final pause 600), and, when Incluir(record) holds, a new item of Lista
// (removed again when the record fails) and Preencher(item, record). PausaAntes (milliseconds, when
// above 0) pauses before each record.
template <class TLista, class TVetor, class FIncluir, class FPreencher>
void ConstruirRegistrosSe(TConstrucao& Construcao, TLista& Lista, const TVetor& Vetor, FIncluir&& Incluir,
                          FPreencher&& Preencher, int PausaAntes = 0) {
  const int n = static_cast<int>(Vetor.size());
  if (n == 1 && Construcao.Folha.ArquivosSemValor.count(UpperCase(Construcao.ArquivoIni))) {
    Construcao.Registro = 0;
    throw Exception("o arquivo " + Construcao.ArquivoIni +
                    " não tem nenhum valor lido: o registro está vazio e nenhum evento foi gerado");
  }
  for (int i = 0; i < n; ++i) {
    if (PausaAntes > 0) Construcao.Folha.Janela().Pausar(PausaAntes);
    Construcao.Registro = i;
    Construcao.Folha.MostrarProgresso(Construcao.ArquivoIni, i, n - 1, 600);
    const auto& registro = *Vetor[static_cast<size_t>(i)];
    if (!Incluir(registro)) continue;
    auto* item = Lista.New();
    Construcao.Desfazer = [&Lista, item] { Lista.Delete(Lista.IndexOf(item)); };
    Preencher(*item, registro);
    ConferirCamposObrigatorios(Construcao);
    Construcao.Desfazer = nullptr;
  }
}

// The same for every record.
template <class TLista, class TVetor, class FPreencher>
void ConstruirRegistros(TConstrucao& Construcao, TLista& Lista, const TVetor& Vetor, FPreencher&& Preencher,
                        int PausaAntes = 0) {
  ConstruirRegistrosSe(Construcao, Lista, Vetor, [](const auto&) { return true; }, Preencher, PausaAntes);
}

// ---- template definitions ---------------------------------------------------------------------------

template <class E>
E Codigo(std::string_view Campo, std::string_view Texto, E (*Conversor)(bool&, std::string_view)) {
  // The code as the writer writes it: blanks around it are no part of it (the error names the text
  // as the file gives it).
  const std::string_view codigo = TrimView(Texto);
  bool ok = true;
  E valor = Conversor(ok, codigo);
  if (!ok || codigo.empty()) ErroCampo(Campo, Texto, "código fora da tabela");
  return valor;
}

// The children of one parent in a record of flat lists, where each child keeps a pointer (Link)
// to the parent it was read under: the entries of Filhos linked to Pai, in file order. A child
// without a link has no parent to go under, even when Pais holds one parent only (the reader
// links every child it places): an Exception names the child's group (NomeFilho and its position
// from 1) and the parent's (NomePai), so that no value is dropped or declared under a parent it
// was not read under.
template <class F, class P>
std::vector<const F*> FilhosDe(const TZIDiObjectList<F>& Filhos, P* F::*Link, const TZIDiObjectList<P>& Pais,
                               const P* Pai, std::string_view NomeFilho, std::string_view NomePai) {
  std::vector<const F*> r;
  for (int i = 0; i < Filhos.Count(); ++i) {
    const F* f = Filhos[i];
    const P* dono = f->*Link;
    if (!dono)
      throw Exception("grupo " + std::string(NomeFilho) + " " + std::to_string(i + 1) + " sem " +
                      std::string(NomePai) + " antes dele no arquivo" +
                      (Pais.Count() == 0 ? " (o registro não tem " + std::string(NomePai) + ")"
                       : Pais.Count() == 1
                           ? " (o registro tem 1 grupo " + std::string(NomePai) + ")"
                           : " (o registro tem " + std::to_string(Pais.Count()) + " grupos " + std::string(NomePai) +
                                 ")"));
    if (dono == Pai) r.push_back(f);
  }
  return r;
}

// The company's CAEPF: the CGCANT of the FPTABEMP row of CodigoEmpresa (the text of edCodEmpresa),
// trimmed; "" when blank or when the company has no row. Query errors raise.
std::string CaepfDaEmpresa(TBancoFolha& Banco, const std::string& CodigoEmpresa);

// ideEvento of a periodic event from its record's texts: indRetif and IndApuracao as ordinals,
// NrRecibo and perApur, each only when its text is not empty; ProcEmi of the employer kind index;
// VerProc the record's text as read, "1.0" when empty.
// A receipt number given with indRetif left out or blank is refused naming both keys (the event would
// go as an original, its receipt lost); indRetif 2 without the receipt is refused naming it.
// CampoIndRetif/CampoRecibo are the keys as the file writes them, indRetif the reader's ordinal.
void ConferirRetificacao(std::string_view CampoIndRetif, const std::string& indRetif, std::string_view CampoRecibo,
                         const std::string& nrRecibo);

void PreencherIdeEventoPeriodico(TIdeEvento3& IdeEvento, int Empregador, const std::string& indRetif,
                                 const std::string& nrRecibo, const std::string& indApuracao,
                                 const std::string& perApur, const std::string& verProc);

// Raises the error of FilhosDe for any child of Filhos that has no parent to go under, so that a
// record whose children cannot all be placed builds nothing (not even when Pais is empty).
template <class F, class P>
void ConferirPais(const TZIDiObjectList<F>& Filhos, P* F::*Link, const TZIDiObjectList<P>& Pais,
                  std::string_view NomeFilho, std::string_view NomePai) {
  FilhosDe(Filhos, Link, Pais, static_cast<const P*>(nullptr), NomeFilho, NomePai);
}

// ---- the table events from records (their records' id, IdeEventoVerProc, ModoLancamento,
// NovaValidadeIniValid and NovaValidadeFimValid) ------------------------------------------------------

// The head of a table event: the record's Id when it has one, the running number as Sequencial,
// ideEvento and ideEmpregador from the window, and the mode when the record has one.
template <class E, class R>
void PreencherCabecalhoTabela(TFolha& Folha, E& Evento, TIdeEvento& IdeEvento, TIdeEmpregador& IdeEmpregador,
                              const R& Registro, int Sequencial) {
  if (!Registro.id.empty()) Evento.Id = Registro.id;
  Evento.Sequencial = Sequencial;
  PreencherIdentificacao(Folha, IdeEvento, IdeEmpregador, Registro.IdeEventoVerProc, true);
  if (!Registro.ModoLancamento.empty()) Evento.ModoLancamento = ModoLancamento(Registro.ModoLancamento);
}

// The new validity period of the record; Grupo() (which creates the group) is reached only for a
// value.
template <class FGrupo, class R>
void PreencherNovaValidade(FGrupo&& Grupo, const R& Registro) {
  if (!Registro.NovaValidadeIniValid.empty()) Grupo().IniValid = Registro.NovaValidadeIniValid;
  if (!Registro.NovaValidadeFimValid.empty()) Grupo().FimValid = Registro.NovaValidadeFimValid;
}

// A whole builder from records: the file entry of Codigo + ".ini" and the error path (tag "Gerar " +
// Codigo) around ConstruirRegistros; Preencher(Folha, item, record, running number).
template <class TLista, class TVetor, class FPreencher>
void GerarDeRegistros(TFolha& Folha, const std::string& Codigo, TLista& Lista, const TVetor& Vetor,
                      FPreencher&& Preencher, int PausaAntes = 0) {
  TConstrucao construcao(Folha, Codigo + ".ini", Codigo);
  construcao.Executar([&](TConstrucao& c) {
    ConstruirRegistros(
        c, Lista, Vetor, [&](auto& Item, const auto& Registro) { Preencher(Folha, Item, Registro, c.Registro); },
        PausaAntes);
  });
}

// A decimal read with the regional settings as the text stands ("." is not taken for the decimal
// separator): "44,5" reads 44.5, "44.5" is an error.
double DecimalRegional(std::string_view Campo, std::string_view Texto);

// The payroll's yes/no code: upper-cased, "S" counts as "0" and "N" as "1"; the result is the
// ordinal of tpSimNao ("0" tpSim, "1" tpNao); any other text, the empty one included, is an error.
tpSimNao SimNao(std::string_view Campo, std::string_view Texto);

// ---- the head of a worker's non-periodic event -------------------------------------------------------

// The record's texts of the head, as its reader stored them.
struct TCabecaVinculo {
  std::string_view VerProc, indRetif, NrRecibo, cpfTrab, nisTrab, matricula;
};
// ideEvento and ideEmpregador as PreencherIdentificacao (TpInsc always), then, each only when the
// record's text is set: indRetif (the ordinal of tpIndRetificacao), NrRecibo, and ideVinculo's
// cpfTrab, nisTrab and matricula.
void PreencherCabecaVinculo(TFolha& Folha, TIdeEvento2& IdeEvento, TIdeEmpregador& IdeEmpregador,
                            TIdeVinculo& IdeVinculo, const TCabecaVinculo& Registro);

// ---- events numbered by the builder ---------------------------------------------------------------

// A whole builder from records whose events it numbers (GerarDeRegistros): the event of each item
// (Evento(item)) gets the running number of this run as Sequencial (0 for the first record, then 1 ...)
// and is filled by Preencher(event, record).
template <class TLista, class TVetor, class FEvento, class FPreencher>
void ConstruirEventosNumerados(TFolha& Folha, const std::string& Codigo, TLista& Lista, const TVetor& Vetor,
                               FEvento&& Evento, FPreencher&& Preencher) {
  GerarDeRegistros(Folha, Codigo, Lista, Vetor, [&](TFolha&, auto& Item, const auto& Registro, int Sequencial) {
    auto& evento = *Evento(Item);
    evento.Sequencial = Sequencial;
    Preencher(evento, Registro);
  });
}

// ---- Sample builders ----------------------------------------------------------------------------------
// A sample builder adds one event of fixed values (no payroll file, no database), for trying the
// signing and sending road. Its values name no real worker, so they must never reach production.

// Raises Exception when the component sends to the production environment, naming the event
// ("S-1298") so that the user knows which box to untick; nothing is added then.
void RecusarAmostraEmProducao(TFolha& Folha, std::string_view Evento);

// The head every sample shares: Sequencial 0 (no Id: the component makes one when it writes the
// XML), ProcEmi peAplicEmpregador, VerProc "1.0", and the employer's registration.
void CabecalhoAmostra(TeSocial& Evento, TIdeEvento& IdeEvento, TIdeEmpregador& IdeEmpregador, tpTpInsc TpInsc,
                      const std::string& NrInsc);

// The head of a periodic sample: the head above for an original event (ireOriginal, NrRecibo as given,
// possibly empty) of the monthly period PerApur ("YYYY-MM").
void CabecalhoAmostraPeriodica(TeSocial& Evento, TIdeEvento3& IdeEvento, TIdeEmpregador& IdeEmpregador,
                               tpTpInsc TpInsc, const std::string& NrInsc, const std::string& PerApur,
                               const std::string& NrRecibo);

// The receipt number the samples carry.
inline constexpr const char* kReciboAmostra = "65.5454.987798798798";
// The employer of the sample that declares a natural person as employer (S-1260): one CPF.
inline constexpr const char* kCpfEmpregadorAmostra = "11144477735";

}  // namespace folhaconstrutor

namespace folhaconstrutor {

// A date kept as eight characters year, month, day ("20240131", the payroll tables' date columns):
// the calendar date, or EConvertError naming the field and its value (never today's date).
TDateTime DataAnoMesDia(std::string_view Campo, std::string_view Texto);

// Amounts of money summed exactly: each value is taken to the millionth (the payroll keeps two
// decimals) and the sum is kept as a whole number of millionths, so 1000.00 - 150.00 gives 850.00
// and three times 189.59 gives 568.77, never 849.99999 or 568.7700000001. A value that is not a
// finite number, or a sum beyond a trillion, raises EConvertError naming the field.
class TSomaMonetaria {
public:
  explicit TSomaMonetaria(std::string Campo = "valor") : FCampo(std::move(Campo)) {}
  // Adds the value Vezes times (a negative Vezes subtracts).
  void Somar(double Valor, int64_t Vezes = 1);
  void Subtrair(double Valor) { Somar(Valor, -1); }
  // The nearest double to the exact sum.
  double Valor() const;

private:
  std::string FCampo;
  int64_t FMilionesimos = 0;
};

// The head of the builders of the flat files (S-1035, S-1080), whose records keep the payroll's
// values as written: Sequencial is the integer of the record's id; the record's ProcEmi must be an
// integer although the employer kind of the window gives the value; VerProc as every builder makes
// it (blanks removed, "1.0" when empty: an empty verProc is refused by every layout); TpInsc always
// from the window; the mode is its digit (0, 1, 2) and nothing else. No Id: the component makes it.
template <class TEvento, class TRegistro>
void PreencherCabecalhoPlano(TFolha& Folha, TEvento& Evento, const TRegistro& Registro) {
  Evento.Sequencial = Inteiro32("id", Registro.id);
  (void)Inteiro32("IdeEventoProcEmi", Registro.IdeEventoProcEmi);
  PreencherIdentificacao(Folha, Evento.IdeEvento, Evento.IdeEmpregador, Registro.IdeEventoVerProc, true);
  Evento.ModoLancamento = Ordinal<TModoLancamento>("ModoLancamento", Registro.ModoLancamento, mlExclusao + 1);
}

}  // namespace folhaconstrutor
