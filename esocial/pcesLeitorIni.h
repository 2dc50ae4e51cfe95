#pragma once
// Reading an event from the component's INI event format: the INI text (or INI file) loaded once,
// values converted by field kind, numbered sections, the sections every event shares, and the
// frame of every event's LerArqIni. The account of what the readers read, refused and did not read
// (every line of the text) is its own unit, pcesLeitorIniConta.
//
// Section and key names compare without regard to letter case; a missing section or key gives the
// key's default. A value that is present, not empty, and neither converts to its field kind nor
// matches a code of its table raises EConvertError naming the event, the section, the key and the
// value: such data is never replaced by a default and sent. A code's default is itself a code of
// its table (or empty): a default the converter cannot read is refused as well, never turned into
// the table's first code.
//
// Typical LerArqIni of an event class:
//
//   bool TevtInfoEmpregador::LerArqIni(const std::string& AIniString) {
//     return LerArqIniEvento(*this, "evtInfoEmpregador", AIniString, [&](const TLeitorIniEvento& ini) {
//       ini.LerIdentificacao(*this);
//       ModoLancamento = ini.ModoLancamento();
//       ini.LerIdeEvento(ideEvento);
//       ...
//     });
//   }
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "platform/IniFiles.h"
#include "platform/SysUtils.h"

class TeSocialEvento;

class TLeitorIniEvento {
public:
  // Evento: the event's root element, named in the errors ("evtInfoEmpregador").
  explicit TLeitorIniEvento(std::string Evento) : FEvento(std::move(Evento)) {}

  // INI content, or the name of an INI file (CarregarIniTextoOuArquivo): "String INI informada não
  // é válida." / "Arquivo: <name> não encontrado.".
  void Carregar(const std::string& AIniString);

  // Whether the key's value is "FIM" (a list's end), looked at without reading the key: a key of
  // another layout still ends its list there, and given otherwise the account names it. Every other
  // value is read through the calls below, which mark its line read: the text itself is not lent
  // out, so no value is taken without the account knowing.
  bool ValorFim(std::string_view Secao, std::string_view Chave) const;
  // The layout the event is read for (LerArqIniEvento sets the component's), for the shared groups
  // whose keys only some layouts write.
  TVersaoeSocial Versao() const { return FVersao; }
  void DefinirVersao(TVersaoeSocial Versao) { FVersao = Versao; }
  const std::string& Evento() const { return FEvento; }
  // Whether this reader explores (ConferirSecoes): it reads placeholders and refuses nothing.
  bool Explorando() const { return FExplorando; }
  bool ExisteSecao(std::string_view Secao) const;
  // Whether the section holds the key, with a value or without one.
  bool TemChave(std::string_view Secao, std::string_view Chave) const;

  // The value as read (the loader trims it), or the default when the key is missing.
  std::string Texto(std::string_view Secao, std::string_view Chave, std::string_view Padrao = {}) const;
  // A 64-bit integer (decimal, or hexadecimal after "$" or "0x"); the default for a missing or
  // empty key.
  int64_t Inteiro(std::string_view Secao, std::string_view Chave, int64_t Padrao = 0) const;
  // The same, within the range of int.
  int Inteiro32(std::string_view Secao, std::string_view Chave, int Padrao = 0) const;
  // A number with "." or "," as decimal separator (TextoParaFloatPadrao); 0 for a missing or empty key.
  double Decimal(std::string_view Secao, std::string_view Chave) const;
  // A date in the regional short date format, "-" or "/" as separator (TextoParaDataHora); the zero
  // date for a missing key, "0" or an empty value.
  TDateTime Data(std::string_view Secao, std::string_view Chave) const;

  // Numbers, amounts and dates whose element the layout requires: a missing or blank key raises the
  // missing-key error (ChaveAusente), never 0, 0.00 or the zero date. The ...Se forms require the key
  // only where the layout writes its element (Escrito); elsewhere they read as the plain forms (a
  // missing key gives 0, which the writer leaves out of an optional element).
  double DecimalObrigatorio(std::string_view Secao, std::string_view Chave) const;
  double DecimalObrigatorioSe(bool Escrito, std::string_view Secao, std::string_view Chave) const {
    return Escrito ? DecimalObrigatorio(Secao, Chave) : Decimal(Secao, Chave);
  }
  int64_t InteiroObrigatorio(std::string_view Secao, std::string_view Chave) const;
  int64_t InteiroObrigatorioSe(bool Escrito, std::string_view Secao, std::string_view Chave) const {
    return Escrito ? InteiroObrigatorio(Secao, Chave) : Inteiro(Secao, Chave);
  }
  int Inteiro32Obrigatorio(std::string_view Secao, std::string_view Chave) const;
  // The same within the range of int: a value outside it is refused naming the key (never cut to
  // 32 bits and sent as another number).
  int Inteiro32ObrigatorioSe(bool Escrito, std::string_view Secao, std::string_view Chave) const {
    return Escrito ? Inteiro32Obrigatorio(Secao, Chave) : Inteiro32(Secao, Chave);
  }
  TDateTime DataObrigatoria(std::string_view Secao, std::string_view Chave) const;
  TDateTime DataObrigatoriaSe(bool Escrito, std::string_view Secao, std::string_view Chave) const {
    return Escrito ? DataObrigatoria(Secao, Chave) : Data(Secao, Chave);
  }
  // What "given" means, for every reader, the layout's choices and the account of the text: a key
  // is given when its value states something: not blank, and not the "none" of its key, a "0" of
  // the keys whose readers read "0" as not informed (NadaDaChave). A section is given when one of its
  // keys is. A section of blanks and "none"s alone states nothing, as an empty one: it is not read
  // as a group, it is not named, and it is a list's blank template. Asking reads nothing.
  static bool ValorDado(std::string_view Chave, std::string_view Valor);
  // The keys whose "0" states nothing (a municipality, a pension plan, an activity, a base month, a
  // marital status, a simplified-tax indicator not informed): their readers read "0" as none.
  static bool NadaDaChave(std::string_view Chave, std::string_view Valor);
  bool Dado(std::string_view Secao, std::string_view Chave) const;
  // Where the text gives a key ("linha 12"), or its section's header with Chave empty, for the
  // messages that name what they refuse by its file line.
  std::string Linha(std::string_view Secao, std::string_view Chave = {}) const;
  // Whether the section exists and gives at least one key (Dado).
  bool SecaoComValor(std::string_view Secao) const;
  // The first key of the section that is given (Dado); empty when none is (or no such section).
  std::string PrimeiraChaveComValor(std::string_view Secao) const;
  // A code by its table's reverse converter; Padrao is the key's default text, a code of the table
  // that states no fact the text did not give (a marker, or a value the layout does not write), or
  // empty. A text that does not convert is refused, the default included: a default that is no code
  // (a fault of the reader) raises EConvertError naming the key and the default instead of becoming
  // the table's first code.
  template <class E>
  E Codigo(std::string_view Secao, std::string_view Chave, std::string_view Padrao,
           E (*Converter)(bool&, std::string_view)) const {
    const std::string v = Texto(Secao, Chave, Padrao);
    bool ok = true;  // blank-aware converters leave it untouched
    const E r = Converter(ok, v);
    if (!ok && !v.empty()) {
      if (FExplorando) return r;
      if (!Padrao.empty() && v == Padrao && !Ini().ValueExists(Secao, Chave)) PadraoInvalido(Secao, Chave, Padrao);
      ValorInvalido(Secao, Chave, v);
    }
    return r;
  }

  // A code the layout requires where the key's default would state a fact the text did not give: a
  // missing or blank key raises EConvertError naming the event, the section and the key.
  template <class E>
  E CodigoObrigatorio(std::string_view Secao, std::string_view Chave, E (*Converter)(bool&, std::string_view)) const {
    Exigir(Secao, Chave);
    const std::string v = Texto(Secao, Chave);
    if (v.empty() && !FExplorando) ChaveAusente(Secao, Chave);
    bool ok = true;
    const E r = Converter(ok, v);
    if (!ok && !FExplorando) ValorInvalido(Secao, Chave, v);
    return r;
  }

  // A text the layout requires, where a default would state a fact the text did not give: a missing
  // or blank key raises EConvertError naming the event, the section and the key.
  std::string TextoObrigatorio(std::string_view Secao, std::string_view Chave) const {
    Exigir(Secao, Chave);
    std::string v = Texto(Secao, Chave);
    if (v.empty() && !FExplorando) ChaveAusente(Secao, Chave);
    return v;
  }

  // A code required only where the layout writes its element (Escrito): there as CodigoObrigatorio;
  // elsewhere a missing key is no error and gives the type's first value, and a given value is
  // still converted (a bad one refused) so the writer can tell it has no place. Informado, when
  // given, tells whether the text holds the key.
  template <class E>
  E CodigoObrigatorioSe(bool Escrito, std::string_view Secao, std::string_view Chave,
                        E (*Converter)(bool&, std::string_view), bool* Informado = nullptr) const {
    const bool dado = !Texto(Secao, Chave).empty();
    if (Informado) *Informado = dado;
    if (Escrito) return CodigoObrigatorio(Secao, Chave, Converter);
    if (dado) return Codigo(Secao, Chave, {}, Converter);  // a bad value is still refused
    return E{};
  }
  // The same for a text: empty where the layout does not write it and the text does not give it.
  std::string TextoObrigatorioSe(bool Escrito, std::string_view Secao, std::string_view Chave) const {
    return Escrito ? TextoObrigatorio(Secao, Chave) : Texto(Secao, Chave);
  }

  // The kind of a registration number (ChaveTipo, "tpInsc") beside its number (Numero, as read).
  // A given kind is read as a code. A missing one is taken from the number only where the layout
  // admits just a CNPJ or a CPF there (SoCnpjOuCpf): 14 digits a CNPJ, 11 a CPF. Anything else is
  // the missing-key error: no kind, and so no cut of the number, is ever assumed.
  tpTpInsc TipoInscricao(std::string_view Secao, std::string_view ChaveTipo, std::string_view Numero,
                         bool SoCnpjOuCpf) const;

  // The name of a numbered section: Prefixo + Numero padded with "0" to Largura digits.
  static std::string SecaoNumerada(std::string_view Prefixo, int Numero, int Largura);

  // Where a list of numbered sections ends (besides the last number its width can write). In every
  // mode the list ends at a missing section, at a first key "FIM", and at a blank template: a
  // section that gives no value (its keys all present but empty, or no keys at all) with nothing
  // given under it (SecaoEmBranco). Payroll systems write such templates after the last item: the
  // event is the same as without them.
  //  flFimOuVazio: the list of a key whose element the layout requires: a section that gives any
  //  other key with its first key missing or blank is that key's missing-key error, never the end
  //  of the list with the section's values dropped;
  //  flSomenteFim: a present first key is an item, even empty and alone in its section; a
  //  section that gives other keys without the first one is that key's missing-key error;
  //  flSecaoAusenteOuFim: the list of an optional first key: a section that gives any value is an
  //  item even with its first key empty or missing.
  // In every mode a section of the list numbered after its end (after a gap, a blank template or
  // "FIM") that is no blank template itself is refused naming it (RecusarSecoesAposOFim): it would
  // not be read. Where the list ends at a blank section (not "FIM") and later items follow, that
  // section is an item whose key was left out: the key's missing-key error (flFimOuVazio,
  // flSomenteFim). Past the last number the width can write, a section that is no blank template
  // is refused naming the limit (SecaoAlemDoLimite), with or without its first key.
  //  flNaoEscrita: a list the layout does not write (FimSe): as flSecaoAusenteOuFim, but a blank
  //  section passes over (it sends nothing, and neither do the items after it: they are read for
  //  the writer to name them in the Log, never refused for the blank one).
  enum TFimLista { flFimOuVazio, flSomenteFim, flSecaoAusenteOuFim, flNaoEscrita };
  // The end of a list that only some layouts write (Escrita: the layout read for writes it): Fim
  // where written; elsewhere flNaoEscrita, so that no key of a list the layout has no element for is
  // demanded (its first key included): a section given with values is read as an item, and the
  // writer names it in the Log as not sent.
  static TFimLista FimSe(bool Escrita, TFimLista Fim = flFimOuVazio) { return Escrita ? Fim : flNaoEscrita; }
  // What an item of a list may hold under it, for telling a blank template (which ends the list)
  // from an item that gives no value itself but holds groups that do:
  //  gsNumerados: groups numbered under the item: a section of any name whose trailing digits
  //  extend the item's and that gives a value makes the item no blank template (a [dmDev02] with
  //  a blank ideDmDev over a given [ideEstabLot0201] is an item without its first key);
  //  gsNenhum: a leaf list, whose items hold no numbered groups: only the section's own keys
  //  count. Families of other sections numbered alike ([ideEstabLot0201] under [dmDev02] beside
  //  [infoInterm02]) then never make a blank template an item, nor refuse it after the end.
  // A leaf list must say so: under gsNumerados a blank template there is refused whenever any
  // other family of the file has a section numbered under its digits.
  enum TGruposSob { gsNumerados, gsNenhum };
  // Walks the numbered sections Prefixo + 1, 2, ... (Largura digits): for each, reads PrimeiraChave
  // (default "FIM"; empty for flSecaoAusenteOuFim) and stops as Fim says or after the last number
  // the width can write (10^Largura - 1). Each calls Item(section name, value of the first key).
  // Grupos says what an item may hold under it (the blank templates, SecaoEmBranco).
  void ParaCadaSecaoNumerada(std::string_view Prefixo, int Largura, std::string_view PrimeiraChave,
                             const std::function<void(const std::string&, const std::string&)>& Item,
                             TFimLista Fim = flFimOuVazio, TGruposSob Grupos = gsNumerados) const;
  // For the lists without an end key: calls Item with the ordinals "1", "2", ... padded to Largura
  // digits until Item returns false or the width can write no further number.
  static void ParaCadaOrdinal(int Largura, const std::function<bool(const std::string& Ordinal)>& Item);
  // For the lists without an end key whose item exists while one of its sections does: Existe(ordinal)
  // gives the name of a present section of the item ("" when the item is not there), Item reads it.
  // Walks the ordinals "1", "2", ... (Largura digits) until an item is missing. When every number the
  // width can write is taken and the item numbered past them has a section, the load fails naming it
  // (SecaoAlemDoLimite) instead of the list being cut without a word. The readers refuse the
  // sections of their items numbered after the missing one themselves (RecusarSecoesAposOFim).
  void ParaCadaItemNumerado(int Largura, const std::function<std::string(const std::string& Ordinal)>& Existe,
                            const std::function<void(const std::string& Ordinal)>& Item) const;

  // One rubric of a remuneration or payment list, its code already read as the list's end key:
  // ideTabRubr and vrRubr (both required), qtdRubr, fatorRubr, vrUnit, and indApurIR (not informed
  // when missing) when ComIndApurIR, in S-1.0 (the layout that has it).
  void LerRubrica(std::string_view Secao, const std::string& codRubr, TRubricaCollectionItem& Rubrica,
                  bool ComIndApurIR) const;
  // An integer between 0 and 255 (a byte field): the default for a missing or empty key.
  uint8_t Byte(std::string_view Secao, std::string_view Chave, uint8_t Padrao = 0) const;

  // The invoices of the rural production events, from the numbered sections Prefixo + 1, 2, ...
  // (Largura digits): serie, nrDocto, dtEmisNF, vlrBruto, vrCPDescPR, vrRatDescPR, vrSenarDesc. A
  // present section is an invoice even without serie (the element is optional); the list ends at a
  // missing section or at serie "FIM". Lista gives the list to append to, asked for at the first
  // invoice only.
  void LerNfs(std::string_view Prefixo, int Largura, const std::function<TNfsColecao&()>& Lista) const;

  // [Evento]: Id and Sequencial of the event.
  void LerIdentificacao(TeSocial& Ev) const;
  // [Evento] ModoLancamento of a table event ("inclusao", "alteracao", "exclusao"; default "inclusao").
  TModoLancamento ModoLancamento() const;
  // [ideEvento] of table events: procEmi (default "1"), verProc (required).
  void LerIdeEvento(TIdeEvento& ideEvento) const;
  // [ideEvento] of non-periodic events: indRetif (default "1"), nrRecibo, procEmi (default "1"), verProc.
  // nrRecibo is required with indRetif "2"; given with indRetif missing or blank, the load fails
  // naming both (DependenteSemSeletor); given with an explicit "1", it is kept and the writer
  // leaves it out with an alert for the log.
  void LerIdeEvento2(TIdeEvento2& ideEvento) const;
  // The first sections of a non-periodic event: [Evento] (Id, Sequencial), [ideEvento] (as
  // LerIdeEvento2) and [ideEmpregador] (as LerIdeEmpregador).
  void LerCabecalhoNaoPeriodico(TeSocial& Ev, TIdeEvento2& ideEvento, TIdeEmpregador& ideEmpregador,
                                TEmpregador TipoEmpregador) const;
  // [ideEvento] of periodic events: indRetif (default "1") and nrRecibo when the event has them
  // (ComRetificacao), indApuracao, perApur (required), procEmi (default "1"), verProc. indApuracao (monthly or
  // annual payroll) is required where the layout writes it (ComIndApuracao); elsewhere a missing key
  // is not read, and one given is named as not sent.
  void LerIdeEvento3(TIdeEvento3& ideEvento, bool ComRetificacao = true, bool ComIndApuracao = true) const;
  // [ideEvento] of the periodic events without rectification: indApuracao (required), perApur,
  // procEmi (default "1"), verProc.
  void LerIdeEvento4(TIdeEvento4& ideEvento) const;
  // Which optional keys of [ideVinculo] an event reads.
  enum TCamposVinculo { cvNisTrab = 1, cvCodCateg = 2, cvMatricula = 4, cvNisTrabObrigatorio = 8 };
  // [ideVinculo] of the worker's events: cpfTrab (required), matricula (required with cvMatricula)
  // and, as Campos says, nisTrab and codCateg (integer, default 0). With cvNisTrabObrigatorio
  // nisTrab is read as required where the layout writes it (2.x), for the events whose schema
  // requires the element there; with cvNisTrab alone it is optional.
  void LerIdeVinculo(TIdeVinculo& ideVinculo, int Campos = cvNisTrab) const;
  // [ideEmpregador]: nrInsc, tpInsc (from the number's length when missing: TipoInscricao);
  // OrgaoPublico := TipoEmpregador is teOrgaoPublico.
  void LerIdeEmpregador(TIdeEmpregador& ideEmpregador, TEmpregador TipoEmpregador) const;
  // iniValid (required) and fimValid of a validity section ([idePeriodo], [novaValidade]).
  void LerIdePeriodo(std::string_view Secao, TIdePeriodo& idePeriodo) const;
  // The one reader of the health-plan operators [detOper + Numero + NN] (first key cnpjOper) and
  // their dependants [detPlano + Numero + NN + NN] (first key PrimeiraChavePlano: "cpfDep", optional,
  // makes a section that gives a value a dependant; "tpDep" or "nmDep" open it). Operadoras gives
  // the list, asked for at the first operator. Where the layout writes the plans (2.x) every key of
  // an operator and of a dependant but cpfDep is required; S-1.0 has no plans and demands none.
  void LerPlanosSaude(const std::string& Numero, const std::function<TDetOperCollection&()>& Operadoras,
                      std::string_view PrimeiraChavePlano) const;

  // ---- Payments by establishment (terminations) ----
  // Where the payment items take indApurIR from: not read (earlier periods), the key with the
  // default "0" (tiaiNormal), or the key with an empty default (tiaiNenhum when missing).
  enum TLeituraIndApurIR { liaNenhum, liaPadraoNormal, liaPadraoVazio };
  struct TOpcoesEstabLot {
    std::string PrimeiraChave = "tpInsc";  // "tpInsc", or "nrInsc" (tpInsc still required)
    TLeituraIndApurIR IndApurIR = liaNenhum;
    // Where the health-plan, harmful-agent and simplified-tax sections are numbered: not read, by
    // the establishment (detOper + establishment + NN), or by each payment item (detOper +
    // establishment + item + NN).
    enum { dtNenhum, dtPorEstab, dtPorItem } Detalhes = dtNenhum;
    // First key of the detPlano sections ("cpfDep", optional, makes a present section a dependant).
    // Each dependant's tpDep, nmDep, dtNascto and vlrPgDep are required where the layout writes the
    // plans (2.x): none is assumed.
    std::string PrimeiraChavePlano = "tpDep";
    // Whether the harmful-agent sections are read with the details: false where the layout has no
    // such group (their sections are then named as not read).
    bool AgNocivo = true;
  };
  // The establishments [ideEstabLot + Numero + NN] into Lista() (asked for with the first one),
  // each with its payment items
  // [detVerbas + its number + NNN] and the groups Opcoes asks for. AposEstab (optional) is called
  // after each establishment with its number (Numero + NN) and its item.
  // [procJudTrab01] ... (first key tpTrib) and [infoMV] (guard indMV) with [remunOutrEmpr01] ...
  // (first key tpInsc) of a termination's payments; Verbas gives the payments, created on first
  // need.
  void LerProcJudTrabEInfoMV(const std::function<TVerbasResc&()>& Verbas) const;
  void LerIdeEstabLot(std::string_view Numero, const std::function<pcesCommon::TideEstabLotCollection&()>& Lista,
                      const TOpcoesEstabLot& Opcoes,
                      const std::function<void(const std::string&, TideEstabLotItem&)>& AposEstab = {}) const;

  // The worker's sections, into a worker record: the identity section (Opcoes.Secao), [nascimento],
  // the documents ([CTPS], [RIC], [RG], [RNE], [OC], [CNH]), [enderecoBrasil], [enderecoExterior],
  // [trabEstrangeiro], [infoDeficiencia], [dependente01] ... [dependente99] (tpDep), [aposentadoria]
  // (trabAposent) and [contato]. A group is read when its section gives any value, and its required
  // keys are then required: never dropped for its first key missing. Without [infoDeficiencia] (or
  // [aposentadoria]) the worker has no disability (is not retired): the flags are set to "N". The
  // foreign address is the one written when [enderecoExterior] gives a value and [enderecoBrasil]
  // none. estCiv: missing or 0 none, 1 to 5, any other value refused.
  struct TOpcoesTrabalhador {
    std::string_view Secao = "trabalhador";  // the identity section
    bool CpfTrab = true;                     // cpfTrab read from it
    bool NisTrabObrigatorio = false;         // nisTrab required (admission in 2.x)
    bool IndPriEmpr = false;                 // indPriEmpr (not informed when missing) after grauInstr (admission)
    bool PaisNac = false;                    // paisNac after nmSoc (registration change)
    bool Aposentadoria = false;              // [aposentadoria] read
    bool InfoCota = true;                    // infoCota read in [infoDeficiencia] (not informed when missing)
    bool InfoCotaObrigatoria = false;        // ... and required there (admission in 2.x)
    bool Em2x = true;                        // a 2.x layout: the documents and trabEstrangeiro are written
    bool Nascimento = true;                  // [nascimento] written: dtNascto, paisNascto and paisNac required
  };
  void LerTrabalhador(TTrabalhador& Trabalhador, const TOpcoesTrabalhador& Opcoes) const;

  // The contract's sections, into a contract record: [infoContrato] (codCateg required),
  // [remuneracao], [duracao], [localTrabGeral], [localTrabDom], [horContratual], [horario01] ...
  // [horario99] (dia), [filiacaoSindical1] ... [filiacaoSindical9] (cnpjSindTrab), [alvaraJudicial]
  // (nrProcJud) and [observacoes01] ... [observacoes99] (observacao). A workplace or the working
  // hours are read when their section gives any value; their required keys are then required
  // (tpJornada and tmpParc never assumed). [duracao] reads clauAssec (not informed when missing)
  // when ClauAssec is set, objDet always (required with tpContr 3 from 2.05.00 on, refused with another kind there). qtdHrsSem is a
  // decimal number ("44", "44.5", "44,5"), horNoturno is not informed when missing.
  // The working hours follow HorContratualEnviado with the bond's CLT group as already read
  // (Celetista) and its termination (DtDeslig, 0 for none): where required, their required keys are
  // demanded even without a section; otherwise only when the section gives a value or, where the
  // layout writes them (2.x), days of the schedule are given (HorContratual.Informado: the section
  // gives a value).
  // GruposExigidos: S-1.0 requires the remuneration and the term of the contract (otherwise a text
  // that gives neither has them Omitido); 2.x always requires them.
  void LerContrato(TInfoContrato& Contrato, bool ClauAssec, const TInfoCeletista& Celetista, TDateTime DtDeslig,
                   bool GruposExigidos = true) const;

  // The identification of a worker without bond ([ideTrabSemVinculo] of S-2306 and S-2399): cpfTrab
  // (required); nisTrab (2.x) and matricula (S-1.0), each read where its layout has it, so that given
  // in the other it is named as not read; codCateg, required in 2.x and in S-1.0 without matricula
  // (neither given there is the error naming both). Both given in S-1.0, the layout's choice
  // (esMatriculaSemVinculo): matricula written, codCateg named as not sent (still read for what the
  // category decides).
  void LerIdeTrabSemVinculo(TideTrabSemVinc& Trabalhador) const;
  // The position and the function (cargoFuncao of S-2300 and S-2306, from Secao): 2.x codes them
  // (codCargo required with codFuncao given), S-1.0 names them (nmCargo, CBOCargo, nmFuncao,
  // CBOFuncao); each read where its layout has it, so that given in the other it is named as not read.
  void LerCargoFuncao(std::string_view Secao, TcargoFuncao& CargoFuncao) const;

  // [remuneracao]: vrSalFx and undSalFixo required, dscSalVar. DscSoVariavel: the layout writes
  // dscSalVar for the variable units (6, 7) only, and one given with another unit is refused
  // naming both keys (DependenteSemLugar). The pay read is marked Informado.
  void LerRemuneracao(TRemuneracao& Remuneracao, bool DscSoVariavel) const;
  // [infoEstagiario] (natEstagio, nivEstagio, areaAtuacao, nrApol, vlrBolsa, dtPrevTerm) when the
  // section gives any value, natEstagio and dtPrevTerm then required; inside it [instEnsino]
  // (nmRazao required in 2.x and without cnpjInstEnsino), [ageIntegracao] and [supervisorEstagio]
  // (each when its section gives a value). nivEstagio is required in 2.x and, in S-1.0, for the
  // category (CodCateg) 901; elsewhere a missing one is left out. True when the internship was read.
  bool LerInfoEstagiario(TinfoEstagiario& Estagiario, bool Em2x = true, int CodCateg = 0) const;
  // The alimony's percentage (pensAlim 1 and 3) and amount (2 and 3) from Secao, pensAlim already
  // read: one given for a kind of alimony that has no place for it is refused naming both keys.
  void LerPensaoAlim(std::string_view Secao, tpPensaoAlim pensAlim, double& percAliment, double& vrAlim) const;
  // Dependants of a code (the rule every reader follows): a key whose element the layout writes
  // for some values of another key only (the code, Seletor) is, when given with a value that does
  // not take it, refused naming both keys (DependenteSemLugar) where the layout's rule is exclusive
  // ("exclusivo", "N (nos demais casos)") or the layout has no element for it there. Where the
  // layout's rule only says when the element is required (S-1.0: dscSalVar "Preenchimento
  // obrigatório se undSalFixo for igual a [6, 7]", nrProcTrab "Se preenchido, deve ser um processo
  // judicial válido", dtProjFimAPI "Obrigatório se indPagtoAPI = S"), the given value is written
  // whatever the code. In 2.x, where no annotation says, the element is written for the values the
  // layout names and refused with the others.
  // EConvertError naming the event, the section, a key written only for some values of another
  // key (Seletor), its value, and the selector's value that has no place for it.
  [[noreturn]] void DependenteSemLugar(std::string_view Secao, std::string_view Chave, std::string_view Seletor,
                                       std::string_view ValorSeletor) const;

  // The same where the selector (Seletor, in SecaoSeletor) lies in another section than the key given.
  [[noreturn]] void DependenteSemLugarEm(std::string_view Secao, std::string_view Chave, std::string_view SecaoSeletor,
                                         std::string_view Seletor, std::string_view ValorSeletor) const;
  // A key the layout requires only for some values of another key (Seletor, in SecaoSeletor, given
  // as ValorSeletor), missing or blank: EConvertError naming the key and the code that demands it,
  // so the text's author sees why a key of a group not given is asked for.
  [[noreturn]] void ChaveExigidaPor(std::string_view Secao, std::string_view Chave, std::string_view SecaoSeletor,
                                    std::string_view Seletor, std::string_view ValorSeletor) const;
  // A group (Secao) whose presence a code of another section decides (Exigencia: the layout's rule
  // for that code, Seletor in SecaoSeletor): given where the code forbids it, refused naming its
  // first key given and the code (DependenteSemLugarEm); missing where the code requires it, refused
  // naming its first required key (ChaveExigida) and the code (ChaveExigidaPor).
  void GrupoPeloCodigo(std::string_view Secao, std::string_view ChaveExigida, TExigenciaGrupo Exigencia,
                       std::string_view SecaoSeletor, std::string_view Seletor) const;
  // ---- The layout's choices ----
  // Two groups of an event, or a key and other keys of one group, of which the layout takes one. One
  // table (EscolhasLeiaute) says, for each, the layouts where it holds, the key by which each side is
  // decided (the writer's own condition for writing it), what is written when both sides are
  // decided (the Part's variant, or a refusal where the layout's schema admits one alone and the
  // writer would write both) and the layout's words; the readers, the writers' alerts and the tests
  // read it, never a rule of their own.
  enum TEscolha : int {
    esEnderecoTrabalhador,   // S-2200, S-2205, S-2300: the Brazilian address written
    esEnderecoBeneficiario,  // S-2400: the foreign address written (by its country)
    esRegimeAdmissao,        // S-2200 in 2.x: the schema's choice; both decided refused
    esRegimeAlteracao,       // S-2206: infoCeletista written (by the union's CNPJ)
    esAvisoPrevio,           // S-2250: the notice or its cancellation (by their dates); both refused
    esMatriculaSemVinculo,   // S-2306, S-2399 in S-1.0: matricula written, codCateg named
    esMatriculaVinculo,      // S-2210, S-2220, S-2230, S-2240 in S-1.0: the same in ideVinculo
    esEscolaPeloCnpj,        // S-2300, S-2306 in S-1.0: the school's CNPJ written, its name and address named
  };
  // One side of a choice: a section whole (Chaves empty) or keys of it (separated by blanks), how the
  // messages name it ("o do Brasil, [enderecoBrasil]"), and the keys that decide it in a layout
  // (Decide, separated by blanks: the writer writes the side when one of them is given); without
  // Decide, any key of the side given decides it.
  struct TLadoEscolha {
    const char* Secao;
    const char* Chaves;
    const char* Nome;
    const char* (*Decide)(TVersaoeSocial) = nullptr;
  };
  enum TEscritoNaEscolha : int { enLadoA, enLadoB, enRecusa };
  struct TEscolhaLeiaute {
    TEscolha Escolha;
    const char* Eventos;   // the events whose readers make it ("S-2200, S-2205, S-2300")
    bool (*Vale)(TVersaoeSocial);  // the layouts where the layout makes it
    TLadoEscolha A, B;
    TEscritoNaEscolha Escrito;  // what the Part writes when both sides are decided
    const char* Admite;    // what the layout admits ("um só endereço do trabalhador")
    const char* Regra;     // the layout's words
  };
  static const std::vector<TEscolhaLeiaute>& EscolhasLeiaute();
  static const TEscolhaLeiaute& EscolhaLeiaute(TEscolha Escolha);
  // Why the side not written is not sent: "o leiaute admite um só endereço do trabalhador, e foi
  // enviado o do Brasil, [enderecoBrasil]" (the account's lines, and the writers' alerts where an
  // event filled in code gives both sides). Lado: the side written (ladoA or ladoB; by default the
  // one the table writes when both are decided).
  static std::string MotivoDaEscolha(TEscolha Escolha, int Lado = 0);
  // The keys that decide a side in a layout: Decide's, or the side's own keys ("" for a section
  // whole: any of its keys).
  static std::string ChavesDecisivas(const TLadoEscolha& Lado, TVersaoeSocial Versao);
  // The sides of a choice a reader reads (ladoA | ladoB). Where the layout makes the choice and the
  // text gives both sides (Dado: a value that states something), the side decided is read alone: one
  // side decided (a deciding key given), that one; both decided, the side the table writes, or, where
  // the writer would write both for the schema to refuse, EConvertError naming both deciding keys
  // with their values and lines, and the layout's words. The side not read is never asked for its
  // keys: the account names each of its values with its line as not sent, saying which was sent
  // instead. Elsewhere (the layout does not make it, one side given or none, neither side decided,
  // exploring) both: each side given is read, its required keys asked.
  enum : int { ladoA = 1, ladoB = 2 };
  int Escolher(TEscolha Escolha) const;
  // A value given that the Part leaves out for a reason of the text (Motivo: "a categoria 721 não
  // tem natureza da atividade"): the key (or the section whole, Chave empty) is not read, and the
  // account names it with its line, its value and the reason, once. Nothing while exploring.
  void NaoEnviado(std::string_view Secao, std::string_view Chave, std::string Motivo) const;
  // A key given (Chave) whose place is told by a key of another section (Seletor in SecaoSeletor,
  // an element the layout has optional) that is missing or blank: EConvertError naming both.
  [[noreturn]] void DependenteSemSeletorEm(std::string_view Secao, std::string_view Chave,
                                           std::string_view SecaoSeletor, std::string_view Seletor) const;
  // EConvertError naming the event, the section and a key given (Chave, with its value) that the
  // layout does not admit for the reason told (Motivo: "para um servidor (...)").
  [[noreturn]] void ValorSemLugar(std::string_view Secao, std::string_view Chave, std::string_view Motivo) const;
  // A group the layout has only for some employer kinds (Condicao: which, and the layout's words on
  // the group) given with a value by an employer of another kind (the settings' kind, which no text
  // carries): EConvertError naming its first key given, its value and the configured kind; never
  // read and left out of the event.
  void GrupoDeOutroEmpregador(std::string_view Secao, std::string_view Condicao) const;
  // A key the layout requires of the configured employer kind (Exigencia: "2.x o exige de um órgão
  // público"), missing or blank: EConvertError naming the key, the requirement and the kind.
  [[noreturn]] void ChaveExigidaDoEmpregador(std::string_view Secao, std::string_view Chave,
                                             std::string_view Exigencia) const;
  // EConvertError naming the event, the section and a key given (Chave, with its value) whose group
  // has no such element in any layout: never dropped without a word.
  [[noreturn]] void ChaveSemLugar(std::string_view Secao, std::string_view Chave) const;
  // A value given under either of two names of one element (Chave, and Outra, its name in another
  // layout or an older text): the one given; both given with different values raise EConvertError
  // naming both keys and values, neither value taken over the other.
  std::string TextoDeDoisNomes(std::string_view Secao, std::string_view Chave, std::string_view Outra) const;
  // The missing-key error of a value that has two names (TextoDeDoisNomes): names both keys.
  [[noreturn]] void ChaveAusenteOu(std::string_view Secao, std::string_view Chave, std::string_view Outra) const;
  // A key given in two sections (Secao, and OutraSecao read before it) whose element the layout
  // holds once in the event, with different values: EConvertError naming the key, both sections and
  // both values; neither value is sent in place of the other.
  [[noreturn]] void ValoresDiferentesDeUmElemento(std::string_view Secao, std::string_view Chave,
                                                  std::string_view OutraSecao) const;

  // Told of every key a reader requires (Evento, section, key), given or not, before it is read;
  // and of every missing key reported by ChaveAusente. Tests check the requirements against the
  // layouts' schemas; empty in the program.
  static inline std::function<void(const std::string& Evento, std::string_view Secao, std::string_view Chave)>
      AoExigirChave;

  // EConvertError naming the event, the section, the key and the value.
  [[noreturn]] void ValorInvalido(std::string_view Secao, std::string_view Chave, std::string_view Valor) const;
  // EConvertError naming the event, the section, the key and a default of the reader that is no
  // code of the key's table.
  [[noreturn]] void PadraoInvalido(std::string_view Secao, std::string_view Chave, std::string_view Padrao) const;
  // EConvertError naming the event, the section and the key whose value the layout requires.
  [[noreturn]] void ChaveAusente(std::string_view Secao, std::string_view Chave) const;
  // EConvertError naming the event, the section, a key given (Chave) and the key (Seletor) whose
  // value tells whether it has a place, missing or blank: the key given is never dropped, nor the
  // event sent as if the selector had its default.
  [[noreturn]] void DependenteSemSeletor(std::string_view Secao, std::string_view Chave, std::string_view Seletor) const;
  // EConvertError naming the event and a numbered section past the last number its list can hold.
  [[noreturn]] void SecaoAlemDoLimite(const std::string& Secao) const;
  // EConvertError naming the event, a section given with its header's line, and why the layout has
  // no place for it (Motivo: "o leiaute 2.04.01 admite um só empréstimo consignado").
  [[noreturn]] void SecaoSemLugar(const std::string& Secao, std::string_view Motivo) const;
  // EConvertError naming the event, a numbered section present after its list ended, and the
  // section where the list ended.
  [[noreturn]] void SecaoAposOFim(const std::string& Secao, const std::string& Fim) const;
  // The after-the-end check of every list, walked by ParaCadaSecaoNumerada or by hand: refuses
  // (SecaoAposOFim) the first section Prefixo + Largura digits numbered above Ultimo that is no
  // blank template (SecaoEmBranco); Fim names the section where the list ended (itself, not a
  // bare number, also when it ended at "FIM").
  void RecusarSecoesAposOFim(std::string_view Prefixo, int Largura, int64_t Ultimo, const std::string& Fim,
                             TGruposSob Grupos = gsNumerados) const;
  // The same for the lists whose item is told by more than one section: Existe(ordinal, Largura
  // digits) names a section of the item numbered so that gives a value ("" when none), for each
  // ordinal above Ultimo.
  void RecusarSecoesAposOFim(int Largura, int64_t Ultimo,
                             const std::function<std::string(const std::string& Ordinal)>& Existe,
                             const std::string& Fim) const;
  // The first section Prefixo + Largura digits numbered above Ultimo that is no blank template;
  // empty when there is none.
  std::string SecaoAposOFimExistente(std::string_view Prefixo, int Largura, int64_t Ultimo,
                                     TGruposSob Grupos = gsNumerados) const;
  // A blank template: the section gives no value (its keys all empty, or none) and, under
  // gsNumerados, no section numbered under it (whose trailing digits extend the section's) gives
  // one. Such a section ends its list and is never refused as given after the end: it states
  // nothing.
  bool SecaoEmBranco(const std::string& Secao, TGruposSob Grupos = gsNumerados) const;

  // The account of every section, after the event's sections were read (LerArqIniEvento runs it):
  // a section that gives a value, was never read, and is named as the reader names a numbered group
  // of the event (a group name it asked for, followed by a number of the digits it gives that group)
  // is a group of an item the text does not give: EConvertError naming it and the item above it
  // that is missing ("... a seção [remunPerApur0010021] não foi lida: não há a seção
  // [ideEstabLot001002] acima dela ..."), never its facts dropped without a word. Sections of no
  // group the reader knows in the layout read for, of a group the layout does not write (a list
  // read with flNaoEscrita, or under one: its facts are never sent there), numbered with an
  // ordinal 0 (no reader spells it), and blank ones stay unread as before.
  // The groups known are those the reader asked for while reading the text; where a section's name
  // is none of them and a numbered item above it is missing, LerOutro reads the text once more into
  // another event of the kind, in a mode that reads every list's end as an item of placeholder
  // values ("?") and refuses nothing: the groups the reader asks for under those items are known
  // then too.
  // A section given with values and numbered in a width its group's name is never read with (the name
  // of a numbered group of the event in the layout read for, followed by more or fewer digits than
  // the group takes at all its levels) is refused naming the width (SecaoDeOutraLargura); a number of
  // zeros alone is no ordinal and stays unread. The groups of the event are those the kind's readers
  // ask for in the layout (Vocabulario), learnt once and kept: a section of none of them (no reader
  // knows it, or another layout spells it so) is no reason to read the text again.
  void ConferirSecoes(const std::function<void()>& LerOutro) const;
  // What the text gives and the event will not send, after ConferirSecoes (pcesLeitorIniConta.h):
  // one line for each key with a value that no reader asked for in a section they read, each section
  // with a value that no reader asked for, each line without "=" and each line before the first
  // section, with the file's line: the section (empty before the first) and the text, for the
  // event's alerts (the event code goes before each).
  std::vector<std::pair<std::string, std::string>> LinhasNaoLidas() const;
  // Tests switch the naming off for an event (its root element) to show that their checks see it.
  static inline std::function<bool(const std::string& Evento)> NaoNomear;
  // The employer kind of the settings, for the groups only some kinds read.
  void DefinirEmpregador(TEmpregador Empregador) { FEmpregador = Empregador; }
  // The reader of that second reading, while it runs (LerArqIniEvento reads with it), else null.
  static TLeitorIniEvento* Explorador();

  // Every group the readers of the event ask for in the layout and employer kind read for: numbered
  // (by name and width) and without a number, and the names of the numbered groups the layout writes
  // with the widths they take. Learnt once per event, layout and employer kind by a reading of no
  // text that takes every list's end as an item and every group as given (LerOutro reads with it),
  // and kept for the process.
  struct TVocabulario {
    std::set<std::pair<std::string, size_t>> Numerados;
    std::unordered_set<std::string> SemNumero;
    std::map<std::string, std::set<size_t>> Larguras;
    std::map<std::string, std::string> Grafias;  // each name as the reader spells it
    // Whether that reading went to its end: one a refusal stopped knows only part of the groups, and
    // a section of a group it does not know may then still be learnt by reading the text again.
    bool Completo = false;
  };
  const TVocabulario& Vocabulario(const std::function<void()>& LerOutro) const;
  // Those learnt so far, by event, layout and employer kind (for the tests).
  using TChaveVocabulario = std::tuple<std::string, int, int>;
  static std::map<TChaveVocabulario, const TVocabulario*> VocabulariosAprendidos();

private:
  void Exigir(std::string_view Secao, std::string_view Chave) const {
    if (AoExigirChave && !FExplorando) AoExigirChave(FEvento, Secao, Chave);
  }
  // A numbered group as the reader names it: its name in lower case and the digits of its number.
  using TPadrao = std::pair<std::string, size_t>;
  static TPadrao PadraoDe(std::string_view Secao);
  // Records a section asked for (but in the checks that read nothing: FSondando), and the numbered
  // group its name gives, under the item being read whose number begins its number.
  void Marcar(std::string_view Secao) const;
  // A list's item being read (FItens), for Marcar.
  struct TItemAberto {
    TItemAberto(const TLeitorIniEvento& Leitor, const std::string& Secao);
    ~TItemAberto();
    const TLeitorIniEvento& FLeitor;
  };
  // The checks that ask about sections without reading them (the ends of lists, blank templates).
  struct TSondagem {
    explicit TSondagem(const TLeitorIniEvento& Leitor) : FLeitor(Leitor) { ++FLeitor.FSondando; }
    ~TSondagem() { --FLeitor.FSondando; }
    const TLeitorIniEvento& FLeitor;
  };
  // The reading that explores (ConferirSecoes): the text borrowed from Lido.
  struct TExplorar {};
  TLeitorIniEvento(const TLeitorIniEvento& Lido, TExplorar);
  bool Fantasma(std::string_view Secao) const;
  // While exploring: an item of a list at its end (the section Secao, or the first section Existe
  // names for the ordinal) read as given with placeholder values, once per group.
  void ItemFantasma(const std::string& Secao, const std::function<void()>& Item) const;
  // The item above Secao (by the groups the reader asked for under one another) that is missing
  // ('a': the outermost of those missing one under another) or ended its list ('f'); empty when
  // there is none.
  std::pair<std::string, char> ItemAusenteAcima(const std::string& Secao) const;
  [[noreturn]] void SecaoNaoLida(const std::string& Secao) const;
  // Whether the section's only value is "FIM" (the end of a list).
  bool FimSomente(const std::string& Secao) const;
  // Whether the section's number is zeros alone (no ordinal any reader spells).
  static bool SemNumeroProprio(const std::string& Secao);
  [[noreturn]] void SecaoDeOutraLargura(const std::string& Secao, const std::string& Grupo,
                                        const std::set<size_t>& Larguras) const;
  // A section the loaded text gives twice with other values, or a key given twice with two values:
  // EConvertError naming them and their lines.
  void RecusarRepeticoes() const;
  // One exploring reading (LerOutro), the lists' ends read as items and, with GruposSemNumero, the
  // groups without a number the text does not give read as given: what it asks for is learnt (the
  // groups, the groups they lie under, their guards), and the sections it asks for added to Lidas.
  // With Tudo, every group without a number is read as given, the text's or not (Vocabulario).
  // Returns whether the last reading went to its end.
  bool Explorar(const std::function<void()>& LerOutro, bool GruposSemNumero,
                std::unordered_set<std::string>& Lidas, bool Tudo = false) const;
  // Whether the group is read by a list the layout does not write (FimSe), or lies under one.
  bool NaoEscrito(const TPadrao& Padrao) const;
  // Whether a reader spells the number (Padrao's digits): no ordinal of it, at any level of the
  // groups it lies under, is all zeros.
  bool NumeroSoletrado(const TPadrao& Padrao, std::string_view Numero) const;

  const TMemIniFile& Ini() const { return FEmprestado ? *FEmprestado : FIni; }

  std::string FEvento;
  TVersaoeSocial FVersao = veS01_00_00;
  TEmpregador FEmpregador = tePessoaJuridica;
  TMemIniFile FIni;
  const TMemIniFile* FEmprestado = nullptr;  // the exploring reader's text, the reader's own
  // The account of the sections: the names asked for (lower case), the last one (asked for again
  // key after key), the numbered groups with the name as the reader spells it, the groups each was
  // asked for under, the items being read, and the sections where a list ended.
  mutable int FSondando = 0;
  mutable std::string FUltimaMarcada;
  mutable std::unordered_set<std::string> FLidas;
  mutable std::map<TPadrao, std::string> FPadroes;
  mutable std::map<TPadrao, std::set<TPadrao>> FPais;
  mutable std::vector<std::string> FItens;
  mutable std::unordered_set<std::string> FFins;
  mutable std::set<TPadrao> FNaoEscritos;  // the groups of the lists read with flNaoEscrita
  // The values given that the Part leaves out (NaoEnviado): by section (lower case), the key (lower
  // case; empty for the section whole) and the reason.
  mutable std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> FNaoEnviados;
  // The reason the section whole is not sent, or nullptr; the same of a key (the section's reason too).
  const std::string* MotivoNaoEnviado(std::string_view Secao, std::string_view Chave) const;
  // Exploring: the sections read as items though missing (lower case), the groups already
  // explored, and whether a missing section asked for becomes such an item (FCapturando).
  bool FExplorando = false;
  mutable std::unordered_set<std::string> FFantasmas;
  mutable std::set<TPadrao> FExplorados;
  mutable bool FCapturando = false;
  mutable std::vector<std::string> FCapturados;
  // Exploring, and kept after it: the group without a number whose keys were read last, and for
  // each section first asked for after such a group's keys, that group (lower case names).
  mutable std::string FUltimoFantasma;
  mutable std::unordered_map<std::string, std::string> FGuardas;
  // Exploring with the groups without a number read as given: those the reading asked for (the
  // reader's FLidas), and those read as missing all the same.
  const std::unordered_set<std::string>* FProcuradas = nullptr;
  bool FTudo = false;  // every group without a number read as given (Vocabulario)
  std::unordered_set<std::string> FReais;
  // The sections whose names end in digits, by their names in lower case (sorted; Ordem is the
  // section's place in the file), built at the first question after loading: a list end asks once
  // per list, and a file of thousands of sections must not be read through once per list. The
  // sections of one prefix lie together, those of the prefix's own list among them.
  struct TNumerada {
    std::string Minusculo;
    uint32_t Ordem;
  };
  mutable std::vector<TNumerada> FNumeradas;
  mutable std::vector<std::string> FNomesNumeradas;  // by Ordem, as the file writes them
  mutable bool FNumeradasProntas = false;
};

// The frame of every event's LerArqIni: the INI loaded, Ler fills the event, every section
// accounted for (TLeitorIniEvento::ConferirSecoes), then the event's GerarXML and its generated
// text given to the XML setter (signed, Id read back, validated). Every failure reaches the caller.
// Returns true. LerOutro reads the same text into another event of the kind (the exploring reading
// of ConferirSecoes); while that runs, the frame only reads, with the exploring reader.
bool LerArqIniEventoCom(TeSocialEvento& Evento, const std::string& NomeEvento, const std::string& AIniString,
                        const std::function<void(const TLeitorIniEvento&)>& Ler, const std::function<void()>& LerOutro);

template <class TEvento>
bool LerArqIniEvento(TEvento& Evento, const std::string& NomeEvento, const std::string& AIniString,
                     const std::function<void(const TLeitorIniEvento&)>& Ler) {
  return LerArqIniEventoCom(Evento, NomeEvento, AIniString, Ler, [&Evento, &AIniString] {
    TEvento outro(Evento.ROZodIvavuv());
    outro.LerArqIni(AIniString);
  });
}
