#pragma once
// Numbered groups of the payroll's per-event files ("[dependente01]", "[horario01]", "[dmDev01]" ...):
// a group's keys are kept pending until its closing key adds one entry to the record; the groups of
// a record are numbered from 1 in file order.
//
// Rules kept by every group:
//  - each record starts with its counter at 1 and nothing pending;
//  - a section of the group other than the expected one (a gap, a repeat, an occurrence out of
//    order) is ignored with one memoLog line naming file, line and section;
//  - a group whose keys were read but whose closing key never came (another section starts, the
//    record or the file ends) adds nothing: its values are dropped with one memoLog line (they never
//    pass into the next group), and the counter moves on, so the next group is read; a section that
//    gave no value (every key empty or blank, or a yes/no flag at the "no" of an unused slot, see
//    SimNaoComPadraoNao) so ended is passed over with one memoLog line, never an error: it states
//    nothing (each reader's Fechar, told so, likewise adds no entry for a group closed without any
//    value);
//  - a parent group (AoDescartar) whose section, in sequence, ended without any key of the group
//    read is dropped the same way (its children then name a parent not included);
//  - lines of the group after its closing key, and keys the group does not read, are listed in
//    memoLog;
//  - except for a group that carries an amount (Montante): a section of it out of sequence or
//    repeated, and a group of it without its closing key, stop the import naming file, line and
//    section, so that no amount is left out.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

namespace folhaini {

// The group a closing key closes, as the file gives it, for the messages of the reader's Fechar: its
// section as written and that section's line, and for each key of the group's Chaves the line that
// gave it (-1: not in the section) and its value as written (the last one, for a key given twice).
struct TGrupoFechado {
  std::string Secao;
  int LinhaSecao = -1;  // index from 0
  std::vector<std::string> Chaves;
  std::vector<int> Linhas;
  std::vector<std::string> Escritos;
  std::vector<bool> SimNao;  // the keys of SimNaoComPadraoNao

  bool Dada(size_t i) const { return Linhas[i] >= 0; }
  // The yes/no flags the section gives, each with its value as read ("depIRRF=N, incTrab=N").
  std::string FlagsDadas() const {
    std::string r;
    for (size_t i = 0; i < Chaves.size(); ++i)
      if (SimNao[i] && Dada(i))
        r += (r.empty() ? "" : ", ") + Chaves[i] + "=" +
             (Informado(Escritos[i]) ? std::string(SemBrancosNasPontas(Escritos[i])) : std::string());
    return r;
  }
};

template <class R>
class TGrupoNumerado {
public:
  // Prefixo: the start of every section of the group, upper-cased ("[DEPENDENTE"); a section of the
  // group is the prefix, digits and "]".
  // Esperada: the expected section, upper-cased, for the counter.
  // Fixo: the start, upper-cased, that the groups this program reads share ("[IDEESTABLOT01"):
  // another start names the group of a second statement or establishment. Empty: none.
  // Chaves: the keys of the group as written; Fechamento: the one that closes it.
  // Tratar: the pending text of a key's value (index into Chaves); may raise.
  // Fechar: the entry made of the pending texts, on the closing key; ComValor tells whether the group
  // states anything (some pending value Declara so): a group that states nothing adds no entry.
  // A Fechar told also the group as the file gives it (TGrupoFechado), for messages that name its
  // lines.
  using TFechar = std::function<void(R&, const std::vector<std::string>&, int, const TLinhaIni&, bool ComValor,
                                     const TGrupoFechado&)>;
  TGrupoNumerado(std::string Prefixo, std::function<std::string(int)> Esperada, std::string Fixo,
                 std::vector<std::string> Chaves, std::string Fechamento,
                 std::function<std::string(size_t, std::string_view)> Tratar, TFechar Fechar)
      : FPrefixo(std::move(Prefixo)),
        FEsperada(std::move(Esperada)),
        FFixo(std::move(Fixo)),
        FChaves(std::move(Chaves)),
        FFechamento(std::move(Fechamento)),
        FTratar(std::move(Tratar)),
        FFechar(std::move(Fechar)) {
    for (const std::string& c : FChaves) FChavesMaiusculas.push_back(Maiusculas(c));
    FValores.resize(FChaves.size());
    FDeclarados.resize(FChaves.size());
    FGrupo.Chaves = FChaves;
    FGrupo.Linhas.assign(FChaves.size(), -1);
    FGrupo.Escritos.resize(FChaves.size());
    FGrupo.SimNao.resize(FChaves.size());
  }
  TGrupoNumerado(std::string Prefixo, std::function<std::string(int)> Esperada, std::string Fixo,
                 std::vector<std::string> Chaves, std::string Fechamento,
                 std::function<std::string(size_t, std::string_view)> Tratar,
                 std::function<void(R&, const std::vector<std::string>&, int, const TLinhaIni&, bool ComValor)> Fechar)
      : TGrupoNumerado(std::move(Prefixo), std::move(Esperada), std::move(Fixo), std::move(Chaves),
                       std::move(Fechamento), std::move(Tratar),
                       [Fechar = std::move(Fechar)](R& r, const std::vector<std::string>& p, int n, const TLinhaIni& l,
                                                    bool ComValor,
                                                    const TGrupoFechado&) { Fechar(r, p, n, l, ComValor); }) {}

  // The group's yes/no flags (keys of Chaves) whose "N" is what the payroll writes in a slot it does
  // not use: at "N" (any case, blanks around) such a key states nothing about an entry, so a section
  // that gives nothing else is a section without values. "S", or any other value, is given.
  void SimNaoComPadraoNao(const std::vector<std::string>& Chaves) {
    for (const std::string& c : Chaves) {
      const auto i = std::find(FChavesMaiusculas.begin(), FChavesMaiusculas.end(), Maiusculas(c));
      if (i == FChavesMaiusculas.end()) throw Exception("chave " + c + " não é do grupo " + FPrefixo + "]");
      FGrupo.SimNao[static_cast<size_t>(i - FChavesMaiusculas.begin())] = true;
    }
  }

  int Contador() const { return FContador; }

  // For a group numbered under its parent (see TAninhamento): whether a section of the group
  // (upper-cased) comes in sequence, and the section expected in place of one that does not, in
  // place of Esperada of the counter.
  void NumerarPelaSecao(std::function<bool(const std::string& Secao)> Aceita, std::function<std::string()> Esperada) {
    FAceitaPara = std::move(Aceita);
    FEsperadaPara = std::move(Esperada);
  }

  // A group that carries an amount: a section of it out of sequence or repeated, and a group left
  // without its closing key, are import errors naming file, line and section.
  void Montante() { FMontante = true; }

  // A group whose closing key identifies it: one left without that key is an import error naming
  // file, line, section and the key, never dropped with the values it gives.
  void FechamentoExigido() { FFechamentoExigido = true; }

  // Told (with the section as the file writes it and the line of its section) when a group is dropped for want of its closing
  // key, or when a section of it in sequence ended without any key of the group: a parent group
  // registers itself as not included, so that its children are not handed to the parent before it.
  void AoDescartar(std::function<void(const std::string& Secao, int Linha)> Descartado) {
    FDescartado = std::move(Descartado);
  }

  // Whether the upper-cased section is one of this group: the prefix, one or more digits, "]".
  bool DoGrupo(std::string_view Secao) const {
    if (Secao.size() < FPrefixo.size() + 2 || Secao.rfind(FPrefixo, 0) != 0 || Secao.back() != ']') return false;
    for (size_t i = FPrefixo.size(); i + 1 < Secao.size(); ++i)
      if (!std::isdigit(static_cast<unsigned char>(Secao[i]))) return false;
    return true;
  }

  // Handles a line that no flat key took; true when the group read its value.
  bool Linha(R& Registro, const TLinhaIni& L) {
    const TLeitorLinhasIni& leitor = L.Leitor;
    if (leitor.LinhaDeSecao()) {
      // The section takes effect from the next line: an open group is left here.
      if (FAberto) Descartar(&L);
      else if (FVista) DescartarVazia(&L);
      const std::string& secao = leitor.SecaoDaLinhaAtual();
      FSecaoIgnorada.clear();
      FLinhaSecaoAtual = DoGrupo(secao) ? leitor.Indice() : -1;
      if (DoGrupo(secao) && EmSequencia(secao) && FDescartado) {
        // A parent's section: until one of its keys comes it is a group that adds nothing.
        FVista = true;
        FLinhaAberta = leitor.Indice();
        FSecaoAberta = SemBrancosNasPontasTexto(leitor.Linha());
        FArquivo = L.Arquivo;
        FJanela = &L.Janela;
      }
      if (DoGrupo(secao) && !EmSequencia(secao)) {
        if (FMontante)
          throw Exception(L.Arquivo + ", linha " + IntToStr(leitor.Indice() + 1) + ": seção " +
                          SemBrancosNasPontasTexto(leitor.Linha()) + " fora de sequência; a esperada é " + EsperadaEm());
        FSecaoIgnorada = secao;
        AvisarLinha(L.Janela, L.Arquivo, leitor.Indice(), "seção fora de sequência ignorada (esperada " +
                    EsperadaEm() + ")", "", SemBrancosNasPontasTexto(leitor.Linha()));
      }
      return false;
    }
    if (!DoGrupo(leitor.Secao()) || !leitor.LinhaDeChave()) return false;
    if (leitor.Secao() == FSecaoIgnorada) return false;
    if (!EmSequencia(leitor.Secao())) {
      L.Avisar("linha após o fechamento do grupo ignorada");
      return false;
    }
    size_t i = 0;
    while (i < FChaves.size() && FChavesMaiusculas[i] != leitor.Chave()) ++i;
    if (i == FChaves.size()) {
      L.Avisar("chave não lida");
      return false;
    }
    if (!FAberto) {
      FAberto = true;
      FLinhaSecaoAberta = FVista ? FLinhaAberta : leitor.Indice();
      FVista = false;
      FLinhaAberta = leitor.Indice();
      FSecaoAberta = leitor.SecaoEscrita();
      FArquivo = L.Arquivo;
      FJanela = &L.Janela;
      FGrupo.Secao = FSecaoAberta;
      FGrupo.LinhaSecao = FLinhaSecaoAtual >= 0 ? FLinhaSecaoAtual : leitor.Indice();
    }
    FGrupo.Linhas[i] = leitor.Indice();
    FGrupo.Escritos[i] = std::string(leitor.Valor());
    L.Guardar(FChaves[i], [&](std::string_view v) { FValores[i] = FTratar(i, v); });
    FDeclarados[i] = Declara(i, leitor.ValorLido());
    if (FChavesMaiusculas[i] == Maiusculas(FFechamento)) {
      FFechar(Registro, FValores, FContador, L, ComValor(), FGrupo);
      Reiniciar(FContador + 1);
    }
    return true;
  }

  // The record ends (L null: the file ended): an open group is dropped; the next record starts
  // with nothing pending and the counter at 1.
  void FimRegistro(const TLinhaIni* L) {
    if (FAberto) Descartar(L);
    else if (FVista) DescartarVazia(L);
    Reiniciar(1);
    FSecaoIgnorada.clear();
  }

private:
  static std::string SemBrancosNasPontasTexto(std::string_view t) { return std::string(SemBrancosNasPontas(t)); }

  bool EmSequencia(const std::string& Secao) const {
    return FAceitaPara ? FAceitaPara(Secao) : Secao == FEsperada(FContador);
  }

  std::string EsperadaEm() const { return FEsperadaPara ? FEsperadaPara() : FEsperada(FContador); }

  // Whether the value (as read) of the key of index i states something: a value given (Informado)
  // that is not the "N" of a flag of SimNaoComPadraoNao.
  bool Declara(size_t i, std::string_view Valor) const {
    if (!Informado(Valor)) return false;
    const char* o = FGrupo.SimNao[i] ? SimNaoParaOrdinal(Valor) : nullptr;
    return !(o && std::string_view(o) == "1");
  }

  // Whether a pending value states something (Declara).
  bool ComValor() const { return std::find(FDeclarados.begin(), FDeclarados.end(), true) != FDeclarados.end(); }

  void Reiniciar(int Contador) {
    FContador = Contador;
    FAberto = false;
    FVista = false;
    for (std::string& v : FValores) v.clear();
    std::fill(FDeclarados.begin(), FDeclarados.end(), false);
    std::fill(FGrupo.Linhas.begin(), FGrupo.Linhas.end(), -1);
    for (std::string& v : FGrupo.Escritos) v.clear();
  }

  // The group opened at FLinhaAberta ended without its closing key: nothing is added, its values
  // are dropped and the next group of the kind is expected.
  void Descartar(const TLinhaIni* L) {
    const std::string onde = L ? "na linha " + IntToStr(L->Leitor.Indice() + 1) : std::string("no fim do arquivo");
    // A section that gave no value states nothing: nothing of it is left out.
    if (!ComValor()) {
      AvisarLinha(*FJanela, FArquivo, FLinhaAberta, "seção sem valores e sem a chave " + FFechamento + " (terminou " +
                  onde + ") ignorada", "", FSecaoAberta);
      if (FDescartado) FDescartado(FSecaoAberta, FLinhaSecaoAberta);
      Reiniciar(FContador + 1);
      return;
    }
    if (FMontante || FFechamentoExigido)
      throw Exception(FArquivo + ", linha " + IntToStr(FLinhaAberta + 1) + ", seção " + FSecaoAberta +
                      ": grupo sem a chave " + FFechamento + " (terminou " + onde +
                      "); seus valores não podem ser deixados de fora");
    AvisarLinha(*FJanela, FArquivo, FLinhaAberta,
                "grupo sem a chave " + FFechamento + " (terminou " + onde + ") ignorado; seus valores foram descartados",
                "", FSecaoAberta);
    if (FDescartado) FDescartado(FSecaoAberta, FLinhaSecaoAberta);
    Reiniciar(FContador + 1);
  }

  // The parent's section seen at FLinhaAberta ended without any key of the group: it adds nothing
  // and the next group of the kind is expected.
  void DescartarVazia(const TLinhaIni* L) {
    const std::string onde = L ? "na linha " + IntToStr(L->Leitor.Indice() + 1) : std::string("no fim do arquivo");
    AvisarLinha(*FJanela, FArquivo, FLinhaAberta, "seção sem a chave " + FFechamento + " (terminou " + onde +
                ") ignorada", "", FSecaoAberta);
    FDescartado(FSecaoAberta, FLinhaAberta);
    Reiniciar(FContador + 1);
  }

  std::string FPrefixo;
  std::function<std::string(int)> FEsperada;
  std::function<bool(const std::string&)> FAceitaPara;
  std::function<std::string()> FEsperadaPara;
  bool FMontante = false;
  bool FFechamentoExigido = false;
  std::function<void(const std::string&, int)> FDescartado;  // the section and its line (index from 0)
  std::string FFixo;
  std::vector<std::string> FChaves;
  std::vector<std::string> FChavesMaiusculas;
  std::string FFechamento;
  std::function<std::string(size_t, std::string_view)> FTratar;
  TFechar FFechar;
  std::vector<std::string> FValores;
  std::vector<bool> FDeclarados;  // whether each pending value states something (Declara)
  int FContador = 1;
  bool FAberto = false;
  bool FVista = false;  // a parent's section in sequence read, none of its keys yet
  int FLinhaSecaoAberta = -1;  // the line of the open group's section (when seen), else of its first key
  int FLinhaAberta = -1;
  std::string FSecaoAberta;
  std::string FArquivo;
  IJanelaFolha* FJanela = nullptr;
  std::string FSecaoIgnorada;  // upper-cased section of the group ignored as out of sequence
  int FLinhaSecaoAtual = -1;   // the line of the last section line, when it is one of the group
  TGrupoFechado FGrupo;        // the open group as the file gives it
};

// One kind of child group placed under one kind of parent group of the same record ("[ideEstabLot"
// under "[dmDev"), by the digits of their sections and their order in the file. A child's digits are
// its parent's digits and its own number ("02001": establishment 1 of statement "02"). The payroll
// writes them in two ways: after the digits of the child's own parent, or after the digits of the
// record's first parent of the kind (Primeiro: "01", "01001", "010011") whatever parent it follows.
// Its own number may continue its parent's count or the record's count of its kind.
//
// Placing, at the end of the record (each child once, in file order):
//  - digits naming the parent the child follows in the file: under it;
//  - digits naming another parent than the first: under that parent, which must exist (with
//    PaiDepois it may come later in the file; without, it must have come before the child);
//  - the first parent's digits when no parent came before: under the first parent; a record with no
//    such parent leaves the child unlinked when Orfao allows it (the builder reports it), else it
//    is an error;
//  - the first parent's digits while following another parent (the numbering is decided by the
//    children of this kind alone, never by another kind under the same kind of parent):
//     - when no child of the kind names another parent than the first (every child carries the
//       first parent's digits, the payroll's own numbering), under the parent it follows, also
//       when the first parent has none of the kind. Only for a kind every parent must have
//       (Obrigatorio): when a parent (the first one, typically) ended with no child of any kind
//       while a child follows a later parent, the file cannot tell which parent it belongs to: an
//       import error naming both;
//     - otherwise the file numbers children by their parents' digits (a child of this kind names
//       another parent than the first), and the children that name another parent tell how it
//       counts: "record" when each one's number
//       is its position among the kind's children of the record, "parent" when it is its position
//       among the children naming its parent (both may hold). The child goes under the first
//       parent, which its digits name, when its number is the next of a count so read (record:
//       its position; parent: the first parent's children so far + 1);
//     - else, when no child names the parent it follows by its digits (that parent's children
//       are written in the payroll's numbering), under the parent it follows;
//     - else (the parent it follows has children named by its digits) the file cannot tell where
//       it belongs: an import error naming the child and the parent it follows, never a guess.
//       So is a child whose number continues the record's or the first parent's count while the
//       other children follow neither.
// A child that added nothing (its group dropped or without values) only counts: it is placed as the
// others for the numbers of the children after it, and is never an error.
// A child naming a parent the record lacks, or one that added no entry (left empty or dropped), is
// an import error naming both sections.
template <class P>
class TAninhamento {
public:
  // TipoPai, TipoFilho: the start of their sections as written ("[dmDev", "[ideEstabLot"); Largura:
  // the least digits of the child's own number (0: the child has none, "[infoAgNocivo010011]");
  // Filho, DoPai: how messages name them ("o estabelecimento", "do demonstrativo").
  TAninhamento(std::string TipoPai, std::string TipoFilho, std::string Primeiro, int Largura, bool PaiDepois,
               bool Orfao, std::string Filho, std::string DoPai)
      : FTipoPai(std::move(TipoPai)),
        FTipoFilho(std::move(TipoFilho)),
        FPrimeiro(std::move(Primeiro)),
        FLargura(Largura),
        FPaiDepois(PaiDepois),
        FOrfao(Orfao),
        FFilho(std::move(Filho)),
        FDoPai(std::move(DoPai)) {}

  // A parent group closed: its digits and its entry (null: it added none; for P void, any pointer
  // not null tells that it added one).
  void Pai(const std::string& Digitos, P* Entrada) {
    FPais.push_back({Digitos, Entrada, 0, false, Entrada ? std::string() : std::string("não tem valores")});
    FFilhosDoSeguido = 0;
  }

  // A parent group dropped (Motivo: why, for messages, "grupo sem a chave codCateg"): its children
  // are placed as under any parent, and each one is an import error naming it.
  void Descartado(const std::string& Digitos, const std::string& Motivo) {
    FPais.push_back({Digitos, nullptr, 0, false, Motivo});
    FFilhosDoSeguido = 0;
  }

  // Whether a section of the child kind with these digits comes in sequence.
  bool Aceita(const std::string& Digitos) const {
    std::string d;
    int n = 0;
    return Dividir(Digitos, d, n);
  }

  // The section expected, as the payroll writes it, in place of one out of sequence.
  std::string Esperada() const {
    std::string e = FTipoFilho + FPrimeiro + Numero(FLidos + 1) + "]";
    if (!FPais.empty() && FPais.back().Digitos != FPrimeiro)
      e += " ou " + FTipoFilho + FPais.back().Digitos + Numero(FFilhosDoSeguido + 1) + "]";
    return e;
  }

  // A child group closed at the section of line Linha (index from 0): Ligar links its entry to the
  // parent it is placed under (null when it is left unlinked); unset when the group added none.
  void Filho(const std::string& Digitos, int Linha, std::function<void(P*)> Ligar) {
    TFilho f;
    if (!Dividir(Digitos, f.Pai, f.Numero)) {
      f.Pai = Digitos;
      f.Numero = 0;
    }
    f.Secao = FTipoFilho + Digitos + "]";
    f.Linha = Linha;
    f.Seguido = static_cast<int>(FPais.size()) - 1;
    f.Ligar = std::move(Ligar);
    FilhoDeOutroTipo();
    ++FLidos;
    ++FFilhosDoSeguido;
    ++FLidosPorPai[f.Pai];
    FFilhos.push_back(std::move(f));
  }

  // A child group dropped or without values, at the section of line Linha: it adds nothing, and
  // counts among the children of its kind.
  void FilhoVazio(const std::string& Digitos, int Linha) {
    Filho(Digitos, Linha, nullptr);
    FFilhos.back().SoConta = true;
  }

  // A child of another kind read under the last parent: that parent did not end empty.
  void FilhoDeOutroTipo() {
    if (!FPais.empty()) FPais.back().ComFilho = true;
  }

  // A kind every parent must have (the layout requires at least one under each parent): only for
  // such a kind does a first parent left without children, in the payroll's numbering, make the
  // file's children ambiguous (see above).
  void Obrigatorio() { FObrigatorio = true; }

  // The digits of the parents other than the first that children of the kind name: when any, the
  // file numbers this kind by its parents' digits.
  std::set<std::string> PaisNomeados() const {
    std::set<std::string> r;
    for (const TFilho& f : FFilhos)
      if (f.Pai != FPrimeiro) r.insert(f.Pai);
    return r;
  }

  // The record ended: every child to its parent (Arquivo and Registro, from 1, for messages); then
  // nothing is kept.
  void Colocar(const std::string& Arquivo, int Registro) {
    const std::string onde = ", registro " + IntToStr(Registro) + ": ";
    int primeiro = -1;
    for (size_t i = 0; i < FPais.size() && primeiro < 0; ++i)
      if (FPais[i].Digitos == FPrimeiro) primeiro = static_cast<int>(i);
    // How the children that name another parent than the first count their own numbers.
    const std::set<std::string> nomeados = PaisNomeados();
    const bool outroPai = !nomeados.empty();
    bool contaDoRegistro = FLargura > 0;
    bool contaDoPai = FLargura > 0;
    std::map<std::string, int> porPai;
    for (size_t i = 0; i < FFilhos.size(); ++i) {
      const TFilho& f = FFilhos[i];
      if (f.Pai == FPrimeiro) continue;
      contaDoRegistro = contaDoRegistro && f.Numero == static_cast<int>(i) + 1;
      contaDoPai = contaDoPai && f.Numero == ++porPai[f.Pai];
    }
    // (A first child after a parent not included is that parent's error, below.)
    // A kind every parent must have, in the payroll's numbering: a parent that ended with no child
    // (of any kind) while a child follows a later parent cannot be told from that parent's.
    for (size_t j = 0; FObrigatorio && !outroPai && j < FPais.size(); ++j) {
      if (FPais[j].ComFilho) continue;
      const TFilho* f = nullptr;
      for (const TFilho& g : FFilhos)
        if (!f && g.Seguido > static_cast<int>(j)) f = &g;
      if (!f || !FPais[static_cast<size_t>(f->Seguido)].Entrada) continue;
      const std::string seguido = FPais[static_cast<size_t>(f->Seguido)].Digitos;
      throw Exception(Arquivo + ", linha " + IntToStr(f->Linha + 1) + onde + SecaoPai(FPais[j].Digitos) +
                      " terminou sem nenhuma seção " + FTipoFilho + "...] e " + f->Secao + ", depois de " +
                      SecaoPai(seguido) +
                      (static_cast<int>(j) == primeiro ? std::string(", repete os números dele")
                                                       : ", tem os números " + FDoPai + " " + SecaoPai(FPrimeiro)) +
                      ": não se sabe de qual dos dois é (numere-a pelo seu pai, como " + FTipoFilho + seguido +
                      Numero(1) + "])");
    }
    for (size_t i = 0; i < FFilhos.size(); ++i) {
      const TFilho& f = FFilhos[i];
      int pai = -1;
      if (f.SoConta) {
        // Placed for the count only: by its digits, else under the parent it follows.
        pai = f.Seguido >= 0 && FPais[static_cast<size_t>(f.Seguido)].Digitos == f.Pai ? f.Seguido
              : f.Pai != FPrimeiro                                                  ? Nomeado(f)
                                                                                    : f.Seguido;
        if (pai >= 0) ++FPais[static_cast<size_t>(pai)].Filhos;
        continue;
      }
      if (f.Seguido >= 0 && FPais[static_cast<size_t>(f.Seguido)].Digitos == f.Pai) {
        pai = f.Seguido;
      } else if (f.Pai != FPrimeiro) {
        pai = Nomeado(f);
      } else if (f.Seguido < 0) {
        pai = primeiro;
      } else if (primeiro < 0 || !outroPai) {
        pai = f.Seguido;
      } else if (FLargura == 0) {
        // Without a number of its own, only the first parent's one child.
        pai = FPais[static_cast<size_t>(primeiro)].Filhos == 0 ? primeiro : f.Seguido;
      } else {
        const bool doRegistro = f.Numero == static_cast<int>(i) + 1;
        const bool doPrimeiro = f.Numero == FPais[static_cast<size_t>(primeiro)].Filhos + 1;
        if ((contaDoRegistro && doRegistro) || (contaDoPai && doPrimeiro)) {
          pai = primeiro;
        } else if (!nomeados.count(FPais[static_cast<size_t>(f.Seguido)].Digitos) &&
                   (contaDoRegistro || contaDoPai || (!doRegistro && !doPrimeiro))) {
          pai = f.Seguido;
        } else if (!contaDoRegistro && !contaDoPai) {
          throw Exception(Arquivo + ", linha " + IntToStr(f.Linha + 1) + onde + FFilho + " " + f.Secao +
                          ", depois de " + SecaoPai(FPais[static_cast<size_t>(f.Seguido)].Digitos) +
                          ", tem os números " + FDoPai + " " + SecaoPai(FPrimeiro) + ", mas as outras seções " +
                          FTipoFilho + "...] não numeram nem pela contagem do registro nem pela de cada pai: não se "
                          "sabe de qual dos dois é (numere-a pelo seu pai)");
        } else {
          throw Exception(Arquivo + ", linha " + IntToStr(f.Linha + 1) + onde + FFilho + " " + f.Secao +
                          ", depois de " + SecaoPai(FPais[static_cast<size_t>(f.Seguido)].Digitos) +
                          ", tem os números " + FDoPai + " " + SecaoPai(FPrimeiro) + ", mas o número " +
                          Numero(f.Numero) +
                          (!doRegistro && !doPrimeiro
                               ? std::string(" não continua nenhuma contagem")
                               : " não continua a contagem " +
                                     std::string(contaDoRegistro && contaDoPai ? "do registro nem a de cada pai"
                                                 : contaDoRegistro            ? "do registro"
                                                                              : "de cada pai") +
                                     " que as outras seções " + FTipoFilho + "...] seguem") +
                          ": não se sabe de qual dos dois é (numere-a pelo seu pai)");
        }
      }
      if (pai < 0 && (f.Pai != FPrimeiro || !FOrfao))
        throw Exception(Arquivo + ", linha " + IntToStr(f.Linha + 1) + onde + FFilho + " " + f.Secao + " é " +
                        FDoPai + " " + SecaoPai(f.Pai) + ", que o registro não tem");
      TPai* p = pai < 0 ? nullptr : &FPais[static_cast<size_t>(pai)];
      if (p && !p->Entrada)
        throw Exception(Arquivo + ", linha " + IntToStr(f.Linha + 1) + onde + FFilho + " " + f.Secao + " é " +
                        FDoPai + " " + SecaoPai(p->Digitos) + ", que não foi incluído (" + p->Motivo + ")");
      if (p) ++p->Filhos;
      if (f.Ligar) f.Ligar(p ? p->Entrada : nullptr);
    }
    Reiniciar();
  }

  void Reiniciar() {
    FPais.clear();
    FFilhos.clear();
    FLidosPorPai.clear();
    FLidos = 0;
    FFilhosDoSeguido = 0;
  }

private:
  struct TPai {
    std::string Digitos;
    P* Entrada;
    int Filhos;          // children placed under it so far
    bool ComFilho;       // a child of any kind came before the next parent
    std::string Motivo;  // why it added no entry (empty: it added one)
  };
  struct TFilho {
    std::string Pai;  // the parent's digits its section carries
    int Numero = 0;
    std::string Secao;
    int Linha = -1;
    int Seguido = -1;  // the parent it follows (index into FPais; -1: none)
    bool SoConta = false;  // it added nothing (FilhoVazio)
    std::function<void(P*)> Ligar;
  };

  std::string Numero(int n) const {
    if (FLargura == 0) return "";
    std::string t = IntToStr(n);
    return std::string(t.size() < static_cast<size_t>(FLargura) ? FLargura - t.size() : 0, '0') + t;
  }

  std::string SecaoPai(const std::string& Digitos) const { return FTipoPai + Digitos + "]"; }

  bool PaiConhecido(const std::string& d) const {
    if (d == FPrimeiro) return true;
    if (FPaiDepois) return true;
    for (const TPai& p : FPais)
      if (p.Digitos == d) return true;
    return false;
  }

  int Contagem(const std::map<std::string, int>& m, const std::string& k) const {
    const auto i = m.find(k);
    return i == m.end() ? 0 : i->second;
  }

  // The parent's digits and the own number of a child's digits, when they come in sequence: the
  // number continues the record's count, the count since the parent it follows, or the count of
  // the parent its digits name.
  bool Dividir(const std::string& Digitos, std::string& Pai, int& Num) const {
    if (FLargura == 0) {
      Pai = Digitos;
      Num = 0;
      return !Digitos.empty() && PaiConhecido(Digitos);
    }
    for (size_t largura = static_cast<size_t>(FLargura); largura < Digitos.size(); ++largura) {
      const std::string d = Digitos.substr(0, Digitos.size() - largura);
      const int n = StrToIntDef(Digitos.substr(Digitos.size() - largura), -1);
      if (n <= 0 || Numero(n) != Digitos.substr(Digitos.size() - largura) || !PaiConhecido(d)) continue;
      if (n == FLidos + 1 || n == FFilhosDoSeguido + 1 || n == Contagem(FLidosPorPai, d) + 1) {
        Pai = d;
        Num = n;
        return true;
      }
    }
    return false;
  }

  // The parent the child's digits name: the last one with them before the child, else the first
  // after it; -1 when none.
  int Nomeado(const TFilho& f) const {
    for (int i = f.Seguido; i >= 0; --i)
      if (FPais[static_cast<size_t>(i)].Digitos == f.Pai) return i;
    for (size_t i = static_cast<size_t>(f.Seguido + 1); i < FPais.size(); ++i)
      if (FPais[i].Digitos == f.Pai) return static_cast<int>(i);
    return -1;
  }

  std::string FTipoPai, FTipoFilho, FPrimeiro;
  int FLargura;
  bool FPaiDepois, FOrfao;
  bool FObrigatorio = false;
  std::string FFilho, FDoPai;
  std::vector<TPai> FPais;
  std::vector<TFilho> FFilhos;
  std::map<std::string, int> FLidosPorPai;  // children read, by the parent digits they carry
  int FLidos = 0;                            // children read in the record
  int FFilhosDoSeguido = 0;                  // children read since the last parent
};

// The working-hours entries of the admission and contract-change files: '[horario01]' ..., closed
// by "codHorContrat"; a section that gives neither key adds nothing (one memoLog line). Its keys are
// a day and a schedule's code, no yes/no flag: any value given states a schedule. "dia" must be an
// integer when given: 1 to 11 give the number less one, other integers stay as read, and an empty day
// stays empty (the builder asks for it where the layout writes the schedule). The entry is named
// 'HORARIO01' ... The record's index is set by the reader once the records are final. Enviados: whether the layout in use writes schedules
// (HorarioNoLeiaute: the 2.x layouts): there a day without its code is refused, never dropped; S-1.0
// describes the working day in words and sends no schedule, so nothing is demanded of one (a day
// that is no integer is kept as read, one without its code is passed over with a warning) and the
// writer names the days given in the Log.
template <class R>
TGrupoNumerado<R> GrupoHorarios(bool Enviados) {
  TGrupoNumerado<R> g(
      "[HORARIO", [](int n) { return "[HORARIO0" + IntToStr(n) + "]"; }, "", {"dia", "codHorContrat"},
      "codHorContrat",
      [Enviados](size_t i, std::string_view v) -> std::string {
        if (i != 0 || SemBrancosNasPontas(v).empty()) return std::string(v);
        int n = 0;
        if (!Enviados && !TextoInteiro(SemBrancosNasPontas(v), n)) return std::string(v);
        InteiroDoCodigo(v);
        return FaixaOuComoEsta(v, 1, 11);
      },
      [](R& r, const std::vector<std::string>& p, int n, const TLinhaIni& l, bool ComValor) {
        // A section that gives nothing (the payroll's template) states no schedule.
        if (!ComValor) {
          l.Avisar("horário sem valores não incluído");
          return;
        }
        r.AdicionarHorario(0, p[0], p[1], UpperCase("horario0" + IntToStr(n)));
      });
  if (Enviados) g.FechamentoExigido();
  return g;
}

}  // namespace folhaini
