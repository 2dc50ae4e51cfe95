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
//    pass into the next group), and the counter moves on, so the next group is read;
//  - lines of the group after its closing key, and keys the group does not read, are listed in
//    memoLog.
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "platform/StrUtils.h"

namespace folhaini {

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
  // Fechar: the entry made of the pending texts, on the closing key.
  TGrupoNumerado(std::string Prefixo, std::function<std::string(int)> Esperada, std::string Fixo,
                 std::vector<std::string> Chaves, std::string Fechamento,
                 std::function<std::string(size_t, std::string_view)> Tratar,
                 std::function<void(R&, const std::vector<std::string>&, int, const TLinhaIni&)> Fechar)
      : FPrefixo(std::move(Prefixo)),
        FEsperada(std::move(Esperada)),
        FFixo(std::move(Fixo)),
        FChaves(std::move(Chaves)),
        FFechamento(std::move(Fechamento)),
        FTratar(std::move(Tratar)),
        FFechar(std::move(Fechar)) {
    for (const std::string& c : FChaves) FChavesMaiusculas.push_back(Maiusculas(c));
    FValores.resize(FChaves.size());
  }

  int Contador() const { return FContador; }

  // For a group numbered under the parent its section names ("[ideEstabLot0201]", the first
  // establishment of statement 2): the expected section (upper-cased) where a section of the group
  // (upper-cased) stands, in place of Esperada of the counter.
  void NumerarPelaSecao(std::function<std::string(const std::string& Secao)> EsperadaPara) {
    FEsperadaPara = std::move(EsperadaPara);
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
      const std::string& secao = leitor.SecaoDaLinhaAtual();
      FSecaoIgnorada.clear();
      if (DoGrupo(secao) && secao != EsperadaEm(secao)) {
        FSecaoIgnorada = secao;
        AvisarLinha(L.Janela, L.Arquivo, leitor.Indice(), "seção fora de sequência ignorada (esperada " +
                    EsperadaEm(secao) + ")", "", SemBrancosNasPontasTexto(leitor.Linha()));
      }
      return false;
    }
    if (!DoGrupo(leitor.Secao()) || !leitor.LinhaDeChave()) return false;
    if (leitor.Secao() == FSecaoIgnorada) return false;
    if (leitor.Secao() != EsperadaEm(leitor.Secao())) {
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
      FLinhaAberta = leitor.Indice();
      FSecaoAberta = leitor.SecaoEscrita();
      FArquivo = L.Arquivo;
      FJanela = &L.Janela;
    }
    L.Guardar(FChaves[i], [&](std::string_view v) { FValores[i] = FTratar(i, v); });
    if (FChavesMaiusculas[i] == Maiusculas(FFechamento)) {
      FFechar(Registro, FValores, FContador, L);
      Reiniciar(FContador + 1);
    }
    return true;
  }

  // The record ends (L null: the file ended): an open group is dropped; the next record starts
  // with nothing pending and the counter at 1.
  void FimRegistro(const TLinhaIni* L) {
    if (FAberto) Descartar(L);
    Reiniciar(1);
    FSecaoIgnorada.clear();
  }

private:
  static std::string SemBrancosNasPontasTexto(std::string_view t) { return std::string(SemBrancosNasPontas(t)); }

  std::string EsperadaEm(const std::string& Secao) const {
    return FEsperadaPara ? FEsperadaPara(Secao) : FEsperada(FContador);
  }

  void Reiniciar(int Contador) {
    FContador = Contador;
    FAberto = false;
    for (std::string& v : FValores) v.clear();
  }

  // The group opened at FLinhaAberta ended without its closing key: nothing is added, its values
  // are dropped and the next group of the kind is expected.
  void Descartar(const TLinhaIni* L) {
    const std::string onde = L ? "na linha " + IntToStr(L->Leitor.Indice() + 1) : std::string("no fim do arquivo");
    AvisarLinha(*FJanela, FArquivo, FLinhaAberta,
                "grupo sem a chave " + FFechamento + " (terminou " + onde + ") ignorado; seus valores foram descartados",
                "", FSecaoAberta);
    Reiniciar(FContador + 1);
  }

  std::string FPrefixo;
  std::function<std::string(int)> FEsperada;
  std::function<std::string(const std::string&)> FEsperadaPara;
  std::string FFixo;
  std::vector<std::string> FChaves;
  std::vector<std::string> FChavesMaiusculas;
  std::string FFechamento;
  std::function<std::string(size_t, std::string_view)> FTratar;
  std::function<void(R&, const std::vector<std::string>&, int, const TLinhaIni&)> FFechar;
  std::vector<std::string> FValores;
  int FContador = 1;
  bool FAberto = false;
  int FLinhaAberta = -1;
  std::string FSecaoAberta;
  std::string FArquivo;
  IJanelaFolha* FJanela = nullptr;
  std::string FSecaoIgnorada;  // upper-cased section of the group ignored as out of sequence
};

// The working-hours entries of the admission and contract-change files: '[horario01]' ..., closed
// by "codHorContrat" and added even when empty; "dia" must be an integer (an empty day is none): 1 to
// 11 give the number less one, other integers stay as read; the entry is named 'HORARIO01' ... The
// record's index is set by the reader once the records are final.
template <class R>
TGrupoNumerado<R> GrupoHorarios() {
  return TGrupoNumerado<R>(
      "[HORARIO", [](int n) { return "[HORARIO0" + IntToStr(n) + "]"; }, "", {"dia", "codHorContrat"},
      "codHorContrat",
      [](size_t i, std::string_view v) -> std::string {
        if (i != 0) return std::string(v);
        InteiroDoCodigo(v);
        return FaixaOuComoEsta(v, 1, 11);
      },
      [](R& r, const std::vector<std::string>& p, int n, const TLinhaIni&) {
        r.AdicionarHorario(0, p[0], p[1], UpperCase("horario0" + IntToStr(n)));
      });
}

}  // namespace folhaini
