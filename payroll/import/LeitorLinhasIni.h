#pragma once
// The line reader of the payroll's per-event INI files ("S1000.ini" ... "S2299.ini"). These files
// look like INI files but are walked line by line, top to bottom: a value counts only for the key
// of the section that is current when its line is reached, and for the record that is current
// then. They are never read by key lookup.
//
// Lines: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; without one, valid UTF-8 stays
// and anything else is Windows-1252. CR LF, LF and CR end a line; a last line without a break
// counts.
// Section line: a line holding "]" where no "=" comes before its first "]"; with blanks and tabs at
// both ends dropped, the section is its text up to and including the first "]" ("[a] x" is "[a]").
// Key line: the text before the first "=", every "|" removed, untrimmed ("key =v" has the key
// "key "); the value is everything after that "=", untrimmed.
// Sections and keys compare with the reader's names after upper-casing a to z only.
// Root line: a line whose text, without blanks and tabs at both ends, equals the root section; from
// the fourth line (index 3) on it starts a new record (the first record exists before any line).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/Folha.h"

namespace folhaini {

// When a section line takes effect: on its own line (the S-1000 and S-1005 readers) or from the
// line after it (the other readers).
enum TOrdemSecao : int { osLinhaAtual, osLinhaAnterior };

// The lines of the text (see above); an empty text has none.
std::vector<std::string> SepararLinhas(std::string_view Texto);

// The lines of a payroll file. A path that is no readable regular file raises EFileError naming
// the path; a damaged or truncated file (NUL bytes, UTF-16 with an odd byte count or a broken
// surrogate, a UTF-8 mark followed by bytes that are no UTF-8) raises EFileError
// "Arquivo danificado ou truncado: <path> (<reason>)".
std::vector<std::string> LerLinhasArquivo(const std::string& Caminho);

// Upper-cases a to z only.
std::string Maiusculas(std::string_view Texto);
// Blanks and tabs dropped at both ends.
std::string_view SemBrancosNasPontas(std::string_view Texto);
// Every space (U+0020) removed; tabs and other white space stay.
std::string SemBrancos(std::string_view Texto);
// Every "/" replaced by "-".
std::string BarraParaHifen(std::string_view Texto);
// Every "-" replaced by "/".
std::string HifenParaBarra(std::string_view Texto);
// The text as it is, or empty when it holds nothing but spaces.
std::string VazioSeBrancos(std::string_view Texto);

// Walks the lines of one file.
class TLeitorLinhasIni {
public:
  // Raiz: the root section ("[evtTabEstab]"), or "" for a reader without record boundary.
  TLeitorLinhasIni(std::vector<std::string> Linhas, TOrdemSecao Ordem, std::string Raiz = "");

  // Moves to the next line; false after the last.
  bool Proxima();

  int Indice() const { return FIndice; }
  const std::string& Linha() const { return FLinhas[static_cast<size_t>(FIndice)]; }
  // The current section, upper-cased ("" before the first section line), and as written.
  const std::string& Secao() const { return FSecao; }
  const std::string& SecaoEscrita() const { return FSecaoEscrita; }
  // The current line is a section line; its section, upper-cased.
  bool LinhaDeSecao() const { return FLinhaDeSecao; }
  const std::string& SecaoDaLinhaAtual() const { return FSecaoLinha; }
  // The current line starts a new record (root line at index 3 or later).
  bool NovoRegistro() const { return FNovoRegistro; }
  // The current line has an "=" that is not after the first "]" of a section line.
  bool LinhaDeChave() const { return FLinhaDeChave; }
  // Key (upper-cased, "|" removed, untrimmed) and value of the current line.
  const std::string& Chave() const { return FChave; }
  std::string_view Valor() const { return FValor; }

private:
  // The section of a line, upper-cased, when it is a section line.
  static bool SecaoDaLinha(std::string_view Linha, std::string_view& Secao);

  std::vector<std::string> FLinhas;
  TOrdemSecao FOrdem;
  std::string FRaiz;  // upper-cased
  int FIndice = -1;
  std::string FSecao;
  std::string FSecaoEscrita;
  bool FLinhaDeSecao = false;
  std::string FSecaoLinha;
  bool FNovoRegistro = false;
  bool FLinhaDeChave = false;
  std::string FChave;
  std::string_view FValor;
};

// One key a reader reads: its section and key as the reader names them, and what it does with the
// value (Guardar stores it, treated, into the record).
template <class R>
struct TCampoIni {
  std::string Secao;
  std::string Chave;
  std::function<void(R& Registro, std::string_view Valor)> Guardar;
  // The key matches every key that begins with it ("horNoturno" takes "horNoturnoX").
  bool Prefixo = false;
};

// Stores into a text property.
enum TTratamento : int {
  trComoEsta,        // as read
  trSemBrancos,      // every space removed
  trBarraParaHifen,  // every "/" replaced by "-"
  trVazioSeBrancos,  // as read; empty when it holds nothing but spaces
  trHifenParaBarra,  // every space removed, then every "-" replaced by "/"
};

template <class R>
TCampoIni<R> Campo(std::string Secao, std::string Chave, std::string R::*Propriedade, TTratamento Tratamento = trComoEsta) {
  return {std::move(Secao), std::move(Chave), [Propriedade, Tratamento](R& r, std::string_view v) {
            switch (Tratamento) {
              case trSemBrancos: r.*Propriedade = SemBrancos(v); break;
              case trBarraParaHifen: r.*Propriedade = BarraParaHifen(v); break;
              case trVazioSeBrancos: r.*Propriedade = VazioSeBrancos(v); break;
              case trHifenParaBarra: r.*Propriedade = HifenParaBarra(SemBrancos(v)); break;
              default: r.*Propriedade = std::string(v); break;
            }
          }};
}

// The line being walked, for the reader's own handling of it (numbered groups): its notices and
// errors name the file and the line.
struct TLinhaIni {
  IJanelaFolha& Janela;
  const std::string& Arquivo;
  const TLeitorLinhasIni& Leitor;
  // "<file>, linha <n>: <what> em <section>: <line>" into memoLog.
  void Avisar(const std::string& Motivo) const;
  // Exception "<file>, linha <n>, seção <section>: <what>".
  [[noreturn]] void Erro(const std::string& Motivo) const;
  // Stores a value through Guardar; its error names file, line, section, key and value.
  template <class F>
  void Guardar(const std::string& Chave, F&& Guardar) const;
};

// What a reader reads: its order, its root section and its keys.
template <class R>
struct TEsquemaIni {
  TOrdemSecao Ordem = osLinhaAnterior;
  std::string Raiz;
  std::vector<TCampoIni<R>> Campos;
  // Groups read once (upper-cased section prefixes such as "[SOFTWAREHOUSE"): a section line of such a
  // group that the reader does not read (a further occurrence) is listed in memoLog.
  std::vector<std::string> GruposLidosUmaVez;
  // The reader's own handling of a line that no key of Campos took (numbered groups): true when it
  // took the line's value. Unset: nothing.
  std::function<bool(R& Registro, const TLinhaIni& Linha)> Linha;
  // Called when a record ends: before a root line starts the next one, and after the last line
  // (Linha is null then: the file ended).
  std::function<void(R& Registro, const TLinhaIni* Linha)> FimRegistro;
};

// A line of a known section that matched none of its keys, or a line the reader ignored on
// purpose: "<file>, linha <n>: <what> [<section>]: <line>" into memoLog.
void AvisarLinha(IJanelaFolha& Janela, const std::string& Arquivo, int Indice, const std::string& Motivo,
                 const std::string& Secao, const std::string& Linha);

// The error of a key whose value could not be stored: file, line, section, key and value named.
[[noreturn]] void ErroValor(const std::string& Arquivo, int Indice, const std::string& Secao, const std::string& Chave,
                            std::string_view Valor, const std::string& Motivo);

template <class F>
void TLinhaIni::Guardar(const std::string& Chave, F&& Guardar) const {
  try {
    Guardar(Leitor.Valor());
  } catch (const Exception& e) {
    ErroValor(Arquivo, Leitor.Indice(), Leitor.SecaoEscrita(), Chave, Leitor.Valor(), e.Message());
  }
}

// Walks the file by the schema. For each line: Registro(novo) gives the record to fill (novo true
// on a root line from index 3 on); a key of a known section is stored by its field, and Guardado()
// is called after it; a line of a known section that matched no key (blank lines aside) is listed
// in memoLog. The caller keeps its records. Errors of a field name file, line, section, key and
// value.
template <class R, class FRegistro, class FGuardado>
void PercorrerArquivoIni(IJanelaFolha& Janela, const std::string& Caminho, const TEsquemaIni<R>& Esquema,
                         FRegistro&& Registro, FGuardado&& Guardado) {
  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);
  std::vector<std::string> secoes;
  std::vector<std::pair<std::string, std::string>> chaves;  // upper-cased section, key
  for (const TCampoIni<R>& c : Esquema.Campos) {
    chaves.emplace_back(Maiusculas(c.Secao), Maiusculas(c.Chave));
    secoes.push_back(chaves.back().first);
  }
  TLeitorLinhasIni leitor(LerLinhasArquivo(Caminho), Esquema.Ordem, Esquema.Raiz);
  const TLinhaIni linha{Janela, arquivo, leitor};
  R* atual = nullptr;
  while (leitor.Proxima()) {
    if (leitor.NovoRegistro() && atual && Esquema.FimRegistro) Esquema.FimRegistro(*atual, &linha);
    R& registro = Registro(leitor.NovoRegistro());
    atual = &registro;
    if (leitor.LinhaDeSecao() && !Esquema.GruposLidosUmaVez.empty() &&
        std::find(secoes.begin(), secoes.end(), leitor.SecaoDaLinhaAtual()) == secoes.end())
      for (const std::string& g : Esquema.GruposLidosUmaVez)
        if (leitor.SecaoDaLinhaAtual().rfind(g, 0) == 0)
          AvisarLinha(Janela, arquivo, leitor.Indice(), "grupo repetido ignorado", "", leitor.Linha());
    bool secaoConhecida = false;
    bool lida = false;
    for (size_t i = 0; i < chaves.size(); ++i) {
      if (chaves[i].first != leitor.Secao()) continue;
      secaoConhecida = true;
      if (!leitor.LinhaDeChave()) continue;
      if (Esquema.Campos[i].Prefixo ? leitor.Chave().rfind(chaves[i].second, 0) != 0 : chaves[i].second != leitor.Chave())
        continue;
      try {
        Esquema.Campos[i].Guardar(registro, leitor.Valor());
      } catch (const Exception& e) {
        ErroValor(arquivo, leitor.Indice(), leitor.SecaoEscrita(), Esquema.Campos[i].Chave, leitor.Valor(),
                  e.Message());
      }
      Guardado();
      lida = true;
      break;
    }
    if (!lida && Esquema.Linha && Esquema.Linha(registro, linha)) {
      Guardado();
      lida = true;
    }
    if (secaoConhecida && !lida && !leitor.LinhaDeSecao() && !SemBrancosNasPontas(leitor.Linha()).empty())
      AvisarLinha(Janela, arquivo, leitor.Indice(), "chave não lida", leitor.SecaoEscrita(), leitor.Linha());
  }
  if (atual && Esquema.FimRegistro) Esquema.FimRegistro(*atual, nullptr);
}

// An array reader: the records of the file into Vetor (its earlier content dropped), a record that
// got no value left out (an empty file gives none). Returns the number of records.
template <class R>
int LerArquivoIniVetor(IJanelaFolha& Janela, const std::string& Caminho, const TEsquemaIni<R>& Esquema,
                       TVetorRegistros<R>& Vetor) {
  TVetorRegistros<R> lidos;
  std::vector<bool> comValor;
  lidos.push_back(NovoRegistroFolha<R>());
  comValor.push_back(false);
  PercorrerArquivoIni(
      Janela, Caminho, Esquema,
      [&](bool novo) -> R& {
        if (novo) {
          lidos.push_back(NovoRegistroFolha<R>());
          comValor.push_back(false);
        }
        return *lidos.back();
      },
      [&] { comValor.back() = true; });
  Vetor.clear();
  for (size_t i = 0; i < lidos.size(); ++i)
    if (comValor[i]) Vetor.push_back(std::move(lidos[i]));
  return static_cast<int>(Vetor.size());
}

}  // namespace folhaini
