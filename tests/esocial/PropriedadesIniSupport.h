#pragma once
// The harness of the properties of the INI road: an INI text taken apart into its key lines (one
// key removed, emptied or given another value), the event built from a text in one layout without
// signing it and checked against the layout's official schema, two events compared as trees, and
// the verdict of one changed text against the event of the complete text.
//
//   TTextoIni texto(LerFixture("S1200-completo.ini"));
//   TConstrutorIni construtor(ve02_05_00);
//   const TConstrucao completo = construtor.Construir(texto.Texto());
//   const TConstrucao sem = construtor.Construir(texto.Sem(3));
//   TDiferencas d = Comparar(completo.arvore, sem.arvore);
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "esocial/ROZodIvavuv.h"
#include "esocial/pcesConversaoeSocial.h"

namespace esocialtest {
class SchemaEvento;
}

namespace propriedades {

// ---- The INI text ----

// One key line of an INI text: its section and key as written, its value (trimmed) and the line.
struct TChaveIni {
  std::string secao, chave, valor;
  size_t linha = 0;
};

class TTextoIni {
public:
  explicit TTextoIni(const std::string& Texto);
  const std::string& Texto() const { return FTexto; }
  const std::vector<TChaveIni>& Chaves() const { return FChaves; }
  // The text without the key line Indice (of Chaves()).
  std::string Sem(size_t Indice) const;
  // The text with the key line Indice set to Valor.
  std::string Com(size_t Indice, const std::string& Valor) const;
  // The text with the key line Indice written as Chave=Valor.
  std::string ComLinha(size_t Indice, const std::string& Chave, const std::string& Valor) const;
  // The text with the line Nova after its line Linha (0 for the first).
  std::string ComLinhaApos(size_t Linha, const std::string& Nova) const;
  // The line (0 for the first) of the header of the section (first occurrence); npos when none.
  size_t LinhaDaSecao(const std::string& Secao) const;
  // The sections as written, in order.
  const std::vector<std::string>& Secoes() const { return FSecoes; }
  // The text without the section Secao (its header and every line up to the next header).
  std::string SemSecao(const std::string& Secao) const;
  // The text without several key lines (indices of Chaves()).
  std::string SemChaves(const std::vector<size_t>& Indices) const;

private:
  std::string FTexto;
  std::vector<std::string> FSecoes;
  std::vector<size_t> FLinhaDaSecao;  // the header's line of each section
  std::vector<std::string> FLinhas;  // each with its line end
  std::vector<TChaveIni> FChaves;
};

// A fixture of tests/fixtures/esocial as the program reads the file (decoded to UTF-8).
std::string LerFixture(const std::string& Nome);
// Every *.ini file name of tests/fixtures/esocial, sorted.
std::vector<std::string> FixturesIni();

// The layout's name as the reports write it ("2.05.00", "S-1.0") and back.
std::string NomeLeiaute(TVersaoeSocial v);

// ---- The event as a tree ----

// One element: its local name, its attributes (the event's Id left out), its text when it has no
// child element, its child elements; a hash of the whole subtree to find equal subtrees fast.
struct TNo {
  std::string nome;
  std::vector<std::pair<std::string, std::string>> atributos;
  std::string texto;
  std::vector<TNo> filhos;
  size_t hash = 0;
  size_t tamanho = 1;  // elements in the subtree
};

// The tree of an XML text from its eSocial element (the signature left out); nullopt when the text
// is no XML.
std::optional<TNo> Arvore(const std::string& Xml);

// One difference between two trees: an element of the first missing from the second (Removido), an
// element of the second missing from the first (Acrescentado), or a text or attribute that differs
// (Valor; atributo names the attribute). Caminho: the element's path from the event's root
// element, with the position among equal siblings ("dmDev[2]/infoPerApur").
struct TDiferenca {
  enum TTipo { Removido, Acrescentado, Valor } tipo;
  std::string caminho;
  const TNo* no = nullptr;  // the element removed, added, or (Valor) the element of the second tree
  std::string atributo;
  std::string antes, depois;
};
using TDiferencas = std::vector<TDiferenca>;

// The differences that turn Antes into Depois: equal subtrees are matched in order first, the
// elements left between them are paired by name, the rest removed or added.
TDiferencas Comparar(const TNo& Antes, const TNo& Depois);
// The differences as one short line ("-a/b (3 elementos); ~a/c: '1' -> '2'; +a/d=5").
std::string Resumo(const TDiferencas& d, size_t Maximo = 400);

// Whether the subtree holds the key's element or attribute.
bool ContemElementoDaChave(const TNo& No, const std::string& Chave);
// Whether a difference is the key's element (its value, or a subtree that holds it).
bool TocaAChave(const TDiferencas& d, const std::string& Chave);

// ---- Building an event from an INI text ----

// What one INI text gives in a layout: the reader's refusal (erro), or the event built, its tree
// and, asked for, its official schema's verdict (EsquemaErro() empty when valid).
struct TConstrucao {
  bool construido = false;
  std::string erro;
  std::string xml;
  TTipoEvento tipo = teS1000;
  TVersaoeSocial versao = ve02_05_00;
  // The writer's alerts of data given that the event does not carry ("... e não será enviado").
  std::vector<std::string> alertas;
  // The event's tree (read on first need); nullptr when the text is no XML.
  const TNo* Arvore() const;
  const std::string& EsquemaErro() const;
  // The schema's verdict on the event less one element (Indices: its position among the element
  // children at each level from the eSocial element, as TNo holds them) and the groups left empty
  // by it: "" when the layout lets that element go in its context.
  std::string EsquemaSem(const std::vector<size_t>& Indices) const;
  // The same for one attribute of that element: "" when the layout lets it go.
  std::string EsquemaSemAtributo(const std::vector<size_t>& Indices, const std::string& Atributo) const;
  // The event less several elements (each as in EsquemaSem) and the groups left empty by them: its
  // tree, and the schema's verdict on it in Esquema.
  std::optional<TNo> ArvoreSem(const std::vector<std::vector<size_t>>& Elementos, std::string& Esquema) const;

private:
  void Ler() const;
  mutable bool FLido = false;
  mutable std::optional<TNo> FArvore;
  mutable std::shared_ptr<_xmlDoc> FDocumento;  // with a placeholder signature, for the schema
  mutable std::optional<std::string> FEsquemaErro;
};

// Why a complete text does not load in a layout ("<fixture> <layout>: o texto completo não carrega:
// ..."): refused, unreadable or invalid in the schema; empty when it loads.
std::string FalhaDoCompleto(const TConstrucao& Completo, const std::string& Fixture, const std::string& Leiaute);

// Whether two built events are the same text but for the event's Id (read without parsing).
bool MesmoTexto(const TConstrucao& a, const TConstrucao& b);

// Whether the event's alerts name the key's value (or its section whole) as left out for a reason of
// the text, with its line: the other side of a layout's choice, a value a code leaves without its
// element ("seção [S], chave K (linha N), valor "v": não será enviado; <reason>").
bool NaoEnviadaComMotivo(const TConstrucao& c, const TChaveIni& k);

// A component of one layout that reads INI texts as the program does (the event's LerArqIni) and
// builds the event, but does not sign it: the component has no cryptographic library, so the
// reader's text setter stops at the signature, after the event was read and generated. The text
// generated is then checked against the layout's official schema with a placeholder signature.
class TConstrutorIni {
public:
  explicit TConstrutorIni(TVersaoeSocial Versao);
  // The same for an employer of the kind (the settings' kind, which no text carries).
  TConstrutorIni(TVersaoeSocial Versao, TEmpregador Empregador);
  ~TConstrutorIni();
  TConstrutorIni(const TConstrutorIni&) = delete;
  TConstrutorIni& operator=(const TConstrutorIni&) = delete;
  TVersaoeSocial Versao() const { return FVersao; }
  TConstrucao Construir(const std::string& Texto);

private:
  TVersaoeSocial FVersao;
  std::unique_ptr<TROZodIvavuv> FC;
  TEmpregador FTipoEmpregador;
};

// An event text generated elsewhere, as Construir gives it.
TConstrucao ConstrucaoDeXml(const std::string& Xml, TVersaoeSocial Versao, TTipoEvento Tipo);

// The official schema's verdict on an event document: "" when valid, else the first errors (the
// namespaces left out).
std::string ValidarNoSchema(xmlDocPtr Documento, TVersaoeSocial Versao, const std::string& Raiz);

// ---- The verdicts ----

enum class TPassagem { Removida, Esvaziada, ForaDaLista };
const char* NomePassagem(TPassagem p);  // "removida", "esvaziada", "fora-da-lista"

// The classes of a violation: a value written for a missing key (default), a group dropped with
// other given keys (drop), a given code sent as nothing or as another code (code), another change
// (other), and the key's element left out or empty where the layout's schema requires it: the
// event would be refused by the schema step, never by the required-key error (schema).
// Two more classes: a refusal naming the key where the layout lets its element go (refusal), and a
// value given that the event does not carry where the layout has the key's element (lost).
enum class TClasse { Padrao, Queda, Codigo, Outra, Esquema, Recusa, Perda };
const char* NomeClasse(TClasse c);  // "default", "drop", "code", "other", "schema", "refusal", "lost"

struct TViolacao {
  TClasse classe;
  std::string detalhe;
};

// The required-key error the reader gives for a missing or blank key.
std::string ErroChaveAusente(const std::string& Raiz, const std::string& Secao, const std::string& Chave);
// Whether Erro is that error for the key (section and key without regard to letter case), or the
// error of a value read under two names that names the key as one of them ("chave nrInsc (ou chave
// cnpjOrigem): valor não informado."), or the error of a key another key's code demands ("...: valor
// não informado; o leiaute o exige com a chave tpEvento ...").
bool EErroDaChave(const std::string& Erro, const std::string& Raiz, const std::string& Secao,
                  const std::string& Chave);

// Whether Erro refuses Secao as given after the end of a list of another family of sections
// ("Evento <Raiz>, seção [epiCompl01003]: a lista terminou antes, na seção [agNoc01003] ..."): a group
// numbered under an item of that list (an agent's complement, the responsible numbered by the
// examinations), past its end. Such a section opens no list of its own, so it has no first key.
bool EGrupoAposOFimDeOutraLista(const std::string& Erro, const std::string& Raiz, const std::string& Secao);
// Whether Erro is the required-key error (EErroDaChave) of another section of the item Secao belongs
// to: a section of another name numbered alike ([emitente3] for [infoAtestado3]), whose group the
// item requires.
bool EErroDeOutraSecaoDoItem(const std::string& Erro, const std::string& Raiz, const std::string& Secao);

// Whether the names are equal without regard to letter case (keys are named after their elements).
bool MesmoNome(const std::string& a, const std::string& b);
// The element an INI key is read into: the key's own name, but for the keys named otherwise.
std::string NomeDoElemento(const std::string& Chave);
// Whether Elemento (or attribute) is the key's element (letter case aside).
bool ElementoDaChave(const std::string& Elemento, const std::string& Chave);

// Whether the text names the key as a whole word ("chave nrInsc" is not "chave nrInscProp").
bool NomeiaAChave(const std::string& Erro, const std::string& Chave);

// P1: the verdict on the event of the text without the key (or with it emptied), given the
// complete text's event. Escrito answers, only when asked (the event came out unchanged), whether
// the key's value is written at all: the text with another value gives another event. Exigido
// answers, only when asked (the load stopped with the key's error), whether the layout requires the
// key's element in its context: the complete event less that element (and the groups left empty
// by it) fails the schema. A refusal of a key the layout lets go is a violation (refusal).
std::optional<TViolacao> AvaliarSemChave(const TConstrucao& Completo, const TConstrucao& Sem, const std::string& Raiz,
                                         const TChaveIni& Chave, const std::function<bool()>& Escrito,
                                         const std::function<bool()>& Exigido);

// P2: the verdict on the event of the text with the key's value set to Estranho (no code of its
// table), given the complete text's event.
std::optional<TViolacao> AvaliarForaDaLista(const TConstrucao& Completo, const TConstrucao& Fora,
                                            const TChaveIni& Chave, const std::string& Estranho,
                                            const std::function<bool()>& Escrito);

// ---- The key's element in an event ----

// A number as the texts write it ("1500", "1500.00", "1.500,00", "1500,5"); nullopt for no number.
std::optional<long double> Numero(const std::string& s);
// A text without its accents (the writer may send them so), upper case.
std::string SemAcentos(const std::string& s);
// Whether an element's text carries the value given: the same text (letter case aside), the same
// number, a date (dd/mm/yyyy written yyyy-mm-dd), a month (mm/yyyy written yyyy-mm) or a time
// (hh:mm written hhmm).
bool CarregaOValor(const std::string& Texto, const std::string& Dado);

// An element of an event that may be the key's: its names and its positions from the eSocial
// element (the event's root first).
struct TCandidato {
  std::vector<std::string> nomes;
  std::vector<size_t> indices;
  std::string atributo;  // the key's attribute of that element (2.05.00 writes some groups so)
};

// The section's name without its number ("dependente01" is "dependente").
std::string BaseDaSecao(const std::string& Secao);
// Whether the candidate lies under an element named after the section.
bool SobASecao(const TCandidato& c, const std::string& Secao);
// The key's element in the event: the leaves named after the key and carrying its value, those
// under an element named after the key's section when there are such, else every one.
std::vector<TCandidato> ElementosDaChave(const TNo& Evento, const TChaveIni& k);
// The elements named after the key under an element named after its section, whatever their
// value (a value the writer converts).
std::vector<TCandidato> ElementosPeloNome(const TNo& Evento, const TChaveIni& k);
// A candidate's names below the event's root element, as SchemaEvento walks them.
std::vector<std::string> AbaixoDaRaiz(const TCandidato& c);

// ---- The item a numbered section maps to ----

// Where the values of an INI text's numbered sections stand in its event, for the properties that
// ask whether a value was sent: a value counts as sent only in the item its section maps to, so a
// value dropped from one item of a list never hides behind the same value in another item.
//
// The readers name a list's sections by the list's prefix and the item's ordinal padded to a width,
// after the digits of the item the list lies under ([agNoc01002]: the second agent of the first
// environment; [epi0100102]: the second item of that environment's first agent). A family of
// sections (one name, one count of digits) lies under the family of another name whose numbers
// begin each of its numbers (the longest) and whose element holds its element in the complete
// event: [epi0100102] lies under [agNoc01001], [epiCompl01001] (the same number) under
// [agNoc01001]. The section maps to the element named after it, under the element its parent
// section maps to, in the order of the numbers of the parent's sections of the family. A family
// whose parent's element does not hold its element in the event (the S-2240 agents of every
// environment are one list under the event, beside the environments) is numbered over the whole
// event: [agNoc02001] is the third agent when the first environment has two.
//
// A section maps to no item (and the properties keep for it the rule of its name: the key's element
// under any element named after its section) where the mapping would be a guess: a section without
// a number or numbered with zeros alone (no reader spells that ordinal), a family whose element has
// another name in the layout (the agents written as fatRisco in 2.05.00), two families that could
// each be its parent, or a family of which the complete event has, under some parent's element, not
// as many elements as the text has sections (sections whose number does not follow the event's
// nesting, items the layout does not write, a list the layout holds once for the event).
class TItensDasSecoes {
public:
  TItensDasSecoes(const TTextoIni& Texto, const TNo& Completo);

  // Where the sections map to in one event of the text (the complete one, or one of the text
  // changed). In an event whose list has another length under the parent's element than the
  // complete event's (an item left out or added) the sections of that list and those under them map
  // to none there.
  class TNoEvento {
  public:
    // Whether the key's value (its element, carrying the value) stands in the item its section maps
    // to: in that element, or in the element of an item above it and out of every item of the
    // lower list (a value the layout holds once for the parent item, such as the S-1.0 agent's
    // eficEpi made of its items'). nullopt where the section maps to no item in this event.
    std::optional<bool> Enviada(const TChaveIni& k) const;
    // The same for a change of the complete event (this one) into another: whether one of the
    // differences lies in the item the key's section maps to, the same way. nullopt where the
    // section maps to no item.
    std::optional<bool> Alterada(const TDiferencas& d, const TChaveIni& k) const;
    // The same read off the texts alone, without building the other event's tree: true when every
    // byte that differs between this event's text (Xml, the text it was read from) and the other's
    // (their Ids aside) lies inside the element the key's section maps to; nullopt when the texts do
    // not tell (a change elsewhere too, or the section maps to no item): Alterada then.
    std::optional<bool> AlteradaNoTexto(const std::string& Xml, const std::string& Outro, const TChaveIni& k) const;
    // Whether the section's value is judged in its item: the section maps to one, and this event
    // (the complete one) carries the key's value in it, in another item of its lists only, or
    // nowhere (a value the writer converts). A value this event carries out of every item of its
    // lists (a value of a list's items that the layout holds once for the event, such as the S-1280
    // operators' factors) keeps the rule of its name.
    bool Estrita(const TChaveIni& k) const;

  private:
    friend class TItensDasSecoes;
    struct TLugar {
      const TNo* no = nullptr;  // nullptr: the section maps to no item in this event
      std::vector<size_t> indices;  // its position among the element children at each level
    };
    // The place's path as Comparar writes paths ("evtExpRisco/infoExpRisco/agNoc[2]").
    std::string Caminho(const TLugar& l) const;
    // Each place and the element name of the list below it (empty for the section's own), the
    // section's first; empty where the section maps to no item.
    std::vector<std::pair<const TLugar*, const std::string*>> Cadeia(const std::string& Secao) const;
    std::vector<std::vector<TLugar>> FLugares;  // by family and section
    const TNo* FEvento = nullptr;
    const TItensDasSecoes* FItens = nullptr;
  };
  TNoEvento NoEvento(const TNo& Evento) const;

  // Whether the section maps to an item of the complete event.
  bool Mapeada(const std::string& Secao) const;
  // Whether no other section of the key's list gives the key a value: an alert naming the key
  // without its section is then about that item.
  bool SozinhaNaLista(const TChaveIni& k) const;
  // The names of the elements of the lists the section lies in (lower case), the section's first;
  // empty where it maps to none.
  std::vector<std::string> Listas(const std::string& Secao) const;

private:
  struct TFamilia {
    std::string base;  // the section's name without its number, lower case
    std::string nome;  // the element's name as the complete event writes it
    size_t digitos = 0;
    int pai = -1;  // the parent family, -1: the event
    std::vector<std::string> secoes;  // lower case, in the order of their numbers
    std::vector<int> secaoPai;  // each section's parent section (index in the parent's secoes), -1: the event
    std::map<std::string, std::set<std::string>> chaves;  // the keys each section gives a value (lower case)
  };
  int Secao(const std::string& Secao, int& Indice) const;
  std::vector<TFamilia> FFamilias;  // a family after its parent
  std::map<std::string, std::pair<int, int>> FSecoes;  // lower case section: family and index
  std::set<std::string> FNomes;  // the names of every family's element
  std::vector<bool> FMapeada;  // by family, in the complete event
};

// The groups a key lies in, in any layout (lower case): the elements on the paths to the key's element
// under an element named after its section, in the layout's schema and in 2.05.00's and S-1.0's, or,
// where no layout has the key there, the elements on the paths to its section's element. A writer's
// alert that names one of them ("documentos não cabe no leiaute S-1.0") names the key's value too.
// With Listas (TItensDasSecoes::Listas), only those above the outermost of them, which hold every
// item of the lists: a group inside an item names no item in particular. Kept for the process.
class TGruposDasChaves {
public:
  TGruposDasChaves(TVersaoeSocial Versao, TTipoEvento Tipo);
  const std::set<std::string>& Grupos(const TChaveIni& k, const std::vector<std::string>& Listas = {});

private:
  TVersaoeSocial FVersao;
  TTipoEvento FTipo;
  bool FLidos = false;  // the schemas are read at the first key sought
  std::vector<const esocialtest::SchemaEvento*> FSchemas;
};

// Whether the event's alerts name the key's value as not sent: a line of the account that names it
// (the key of its section, or its section whole: no reader read it, or it is not sent for a reason),
// or a writer's alert whose subject is the key of its section ("[infoAmb01] nrInsc",
// "infoPgto01/indResBr"), its section, the key alone, or a group it lies in. For a key of a section
// that maps to an item of a list where another item gives the key too, the key alone and a group
// inside the items name no item in particular: only its section (with the key, or whole), a group
// that holds the whole list, or the key alone where the layout has no place for it in any item
// ("vrUnit não cabe no leiaute S-1.0") name it.
bool NomeadaComoNaoEnviada(const TConstrucao& c, const TChaveIni& k, TGruposDasChaves& Grupos,
                           const TItensDasSecoes& Itens);
// The message of an alert line (after its path and tag), and its subject (after its description).
std::string MensagemDoAlerta(const std::string& a);
std::string AssuntoDoAlerta(const std::string& a);

}  // namespace propriedades
