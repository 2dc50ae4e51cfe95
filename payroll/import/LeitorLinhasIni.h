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
#include <initializer_list>
#include <memory>
#include <map>
#include <set>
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

// A payroll file's text and its lines (see SepararLinhas) as views into it: the lines without a
// string each. The text is held where a move leaves it, so the views stay valid when moved.
struct TTextoEmLinhas {
  std::unique_ptr<const std::string> Texto;
  std::vector<std::string_view> Linhas;
};
// The same reading, and the same errors, as LerLinhasArquivo.
TTextoEmLinhas LerTextoEmLinhas(const std::string& Caminho);

// Upper-cases a to z only.
std::string Maiusculas(std::string_view Texto);
// Blanks and tabs dropped at both ends: every character up to U+0020, those the writer drops.
std::string_view SemBrancosNasPontas(std::string_view Texto);
// Every space (U+0020) removed, and the blanks at both ends (SemBrancosNasPontas); a tab within the
// text stays.
std::string SemBrancos(std::string_view Texto);
// Every "/" replaced by "-".
std::string BarraParaHifen(std::string_view Texto);
// Every "-" replaced by "/".
std::string HifenParaBarra(std::string_view Texto);

// A value as a message quotes it, the import's and the builders' alike: between Aspas (the builders'
// double quotes, the single quotes of a reason of the import), on one line, every character the
// program does not drop around a code shown visibly ("11\u00a0", a tab as \t), so that the quoted
// value is the file's own.
std::string ValorCitado(std::string_view Valor, char Aspas = '"');
// Whether the file gives the value: whether the XML writer writes anything of it. A value of blanks
// and tabs alone (every character up to U+0020), of a no-break space alone, or of any other character
// the writer's filter turns into a blank and trims (the Windows-1252 signs from U+007F to U+00BF, with
// accents removed, the writer's default) is a value not given. The one notion of "given" of the
// readers and the builders, for a key, a section or a group.
bool Informado(std::string_view Valor);

// The integer of a decimal integer text (an optional sign, at most nine digits, no hexadecimal
// forms); false for anything else. The one digits rule of the payroll's codes.
bool TextoInteiro(std::string_view Texto, int& Valor);

// The payroll's 1 and 2 as the ordinals "0" and "1"; another integer stays as written (blanks
// removed), an empty value gives SeVazio, anything else raises EConvertError.
std::string UmDoisParaOrdinal(std::string_view Valor, const char* SeVazio);
// The 1-and-2 rule of UmDoisParaOrdinal and of the emission process of the non-periodic files: 1 and
// 2 give "0" and "1", another integer gives Escrito (the value as the caller keeps it).
std::string OrdinalUmDois(int Numero, std::string_view Escrito);

// The payroll's yes/no letter as its ordinal: "S" gives "0" and "N" gives "1" without regard to
// case, blanks and tabs around the letter aside; any other text gives nullptr, each reader deciding
// what that means.
const char* SimNaoParaOrdinal(std::string_view Texto);

// The files of the import being run that gave no value (an empty file, or one without any known
// key): their reader keeps one empty record, which the builder then reports. The import collects
// them for its run (upper-cased file names); outside such a run nothing is noted.
class TColetaArquivosSemValor {
public:
  explicit TColetaArquivosSemValor(std::set<std::string>& Destino);
  ~TColetaArquivosSemValor();
  TColetaArquivosSemValor(const TColetaArquivosSemValor&) = delete;
  TColetaArquivosSemValor& operator=(const TColetaArquivosSemValor&) = delete;

private:
  std::set<std::string>* FAnterior;
};
void AnotarArquivoSemValor(const std::string& Arquivo);

// The keys of the import being run that a file writes otherwise than the key they are read as ("cod|IncCP"
// read as "codIncCP"), so that a message names the key as the file writes it. Destino maps the
// upper-cased file name ("S1010.INI") to the section and key read, upper-cased and without brackets
// ("DADOSRUBRICA CODINCCP"), and those to the key as written; the import tells the file being read
// (Arquivo). Outside such a run nothing is noted.
class TColetaChavesEscritas {
public:
  using TChaves = std::map<std::string, std::map<std::string, std::string>>;
  explicit TColetaChavesEscritas(TChaves& Destino);
  ~TColetaChavesEscritas();
  TColetaChavesEscritas(const TColetaChavesEscritas&) = delete;
  TColetaChavesEscritas& operator=(const TColetaChavesEscritas&) = delete;
  void Arquivo(const std::string& Nome);

private:
  TColetaChavesEscritas* FAnterior;
  TChaves& FDestino;
  std::string FArquivo;
  friend void AnotarChaveEscrita(std::string_view Secao, std::string_view Chave, std::string_view Escrita);
};
void AnotarChaveEscrita(std::string_view Secao, std::string_view Chave, std::string_view Escrita);
// The entry of a section and key in TColetaChavesEscritas::TChaves ("[dadosRubrica]", "codIncCP").
std::string ChaveDaSecao(std::string_view Secao, std::string_view Chave);

// Walks the lines of one file.
class TLeitorLinhasIni {
public:
  // Raiz: the root section ("[evtTabEstab]"), or "" for a reader without record boundary.
  TLeitorLinhasIni(std::vector<std::string> Linhas, TOrdemSecao Ordem, std::string Raiz = "");
  TLeitorLinhasIni(TTextoEmLinhas Texto, TOrdemSecao Ordem, std::string Raiz = "");
  TLeitorLinhasIni(const TLeitorLinhasIni&) = delete;
  TLeitorLinhasIni& operator=(const TLeitorLinhasIni&) = delete;

  // Moves to the next line; false after the last.
  bool Proxima();

  int Indice() const { return FIndice; }
  // Every line was walked.
  bool FimDoArquivo() const { return FIndice >= static_cast<int>(FLinhas.size()); }
  std::string_view Linha() const { return FLinhas[static_cast<size_t>(FIndice)]; }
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
  // Key (upper-cased, "|" removed, untrimmed) and value of the current line, as the file writes them.
  const std::string& Chave() const { return FChave; }
  std::string_view Valor() const { return FValor; }
  // The value as the readers store it: without the blanks and tabs at both ends (every character up
  // to U+0020, those the writer drops), so that a value padded is the value itself; a value the file
  // does not give (Informado: blanks alone, a no-break space alone ...) is empty, for a key as for a
  // whole section. Messages quote Valor().
  std::string_view ValorLido() const { return Informado(FValor) ? SemBrancosNasPontas(FValor) : std::string_view(); }

private:
  // The section of a line, upper-cased, when it is a section line.
  static bool SecaoDaLinha(std::string_view Linha, std::string_view& Secao);

  std::vector<std::string> FLinhasProprias;  // the lines given one by one, when so given
  TTextoEmLinhas FTexto;                     // the file's text, when so given
  std::vector<std::string_view> FLinhas;     // into one of the two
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
  trHifenParaBarra,  // every space removed, then every "-" replaced by "/"
};

template <class R>
TCampoIni<R> Campo(std::string Secao, std::string Chave, std::string R::*Propriedade, TTratamento Tratamento = trComoEsta) {
  return {std::move(Secao), std::move(Chave), [Propriedade, Tratamento](R& r, std::string_view v) {
            switch (Tratamento) {
              case trSemBrancos: r.*Propriedade = SemBrancos(v); break;
              case trBarraParaHifen: r.*Propriedade = BarraParaHifen(v); break;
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
  // Keys matched under any section, also before the first section line (the flat files of S-1035
  // and S-1080); the sections of the fields are then not looked at.
  bool QualquerSecao = false;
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
                 const std::string& Secao, std::string_view Linha);

// The error of a key whose value could not be stored: file, line, section, key and value named.
[[noreturn]] void ErroValor(const std::string& Arquivo, int Indice, const std::string& Secao, const std::string& Chave,
                            std::string_view Valor, const std::string& Motivo);

template <class F>
void TLinhaIni::Guardar(const std::string& Chave, F&& Guardar) const {
  try {
    Guardar(Leitor.ValorLido());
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
  TLeitorLinhasIni leitor(LerTextoEmLinhas(Caminho), Esquema.Ordem, Esquema.Raiz);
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
      if (!Esquema.QualquerSecao && chaves[i].first != leitor.Secao()) continue;
      secaoConhecida = true;
      if (!leitor.LinhaDeChave()) continue;
      if (Esquema.Campos[i].Prefixo ? leitor.Chave().rfind(chaves[i].second, 0) != 0 : chaves[i].second != leitor.Chave())
        continue;
      try {
        Esquema.Campos[i].Guardar(registro, leitor.ValorLido());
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
// got no value left out; a file that gave no value at all keeps one empty record (and is noted for
// the builder). Returns the number of records.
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
  if (Vetor.empty()) {
    Vetor.push_back(std::move(lidos[0]));
    AnotarArquivoSemValor(Caminho.substr(Caminho.find_last_of('/') + 1));
  }
  return static_cast<int>(Vetor.size());
}

// The rows of the keys the flat files (S-1035, S-1080) share: the event's head, each key named as its
// property and read as is.
template <class R>
std::vector<TCampoIni<R>> CamposCabecalhoPlano() {
  return {Campo("", "id", &R::id),
          Campo("", "IdeEventoTpAmb", &R::IdeEventoTpAmb),
          Campo("", "IdeEventoProcEmi", &R::IdeEventoProcEmi),
          Campo("", "IdeEventoVerProc", &R::IdeEventoVerProc),
          Campo("", "IdeEmpregadorTpInsc", &R::IdeEmpregadorTpInsc),
          Campo("", "IdeEmpregadorNrInsc", &R::IdeEmpregadorNrInsc),
          Campo("", "ModoLancamento", &R::ModoLancamento)};
}

// A reader of one record without record boundary: the file's values into a new record that replaces
// Registro once the whole file was read; Vetor then holds a copy of it when any key was stored, and
// nothing otherwise. Returns the length of Vetor.
template <class R>
int LerArquivoIniUnico(IJanelaFolha& Janela, const std::string& Caminho, const TEsquemaIni<R>& Esquema,
                       TRegistroUnico<R>& Registro, TVetorRegistros<R>& Vetor) {
  TRegistroUnico<R> lido;
  lido.Criar();
  bool comValor = false;
  PercorrerArquivoIni(Janela, Caminho, Esquema, [&](bool) -> R& { return *lido; }, [&] { comValor = true; });
  Registro = std::move(lido);
  Vetor.clear();
  Vetor.push_back(NovoRegistroFolha<R>());
  *Vetor.back() = *Registro;
  if (!comValor) AnotarArquivoSemValor(Caminho.substr(Caminho.find_last_of('/') + 1));
  return static_cast<int>(Vetor.size());
}

// A repeated group of the files with groups (S-1200, S-1210): one section per group, its name
// carrying the group's running number; its values are collected key by key and handed to the record
// when its closing key is read.
struct TGrupoIni {
  // Its name in messages ("itensRemun").
  std::string Nome;
  // Upper-cased starts of the section names of this kind ("[ITENSREMUN"): a section line that starts
  // so, followed by a digit, and is not the expected one is ignored with a memoLog line (an import
  // error for a group placed under the parent its section names, see Esperada, and for Montante).
  std::vector<std::string> Tipos;
  // The expected section, as the payroll writes it, for the running number; Aceita tells whether a
  // section (upper-cased) is it (an alias included).
  std::function<std::string(int Numero)> Secao;
  std::function<bool(const std::string& Secao, int Numero)> Aceita;
  // Unset: a refused section of the kind is told the one expected for the running number. Set: the
  // section expected in place of the refused one (upper-cased) given, for groups numbered under the
  // parent their section names.
  std::function<std::string(const std::string& Secao)> Esperada;
  // Upper-cased keys and the index of the value each fills.
  std::vector<std::pair<std::string, size_t>> Chaves;
  // Closing keys, as the payroll writes them.
  std::vector<std::string> Fechamentos;
  // The value of a key as stored (Exception for a value that cannot be stored); unset: as read.
  std::function<std::string(const std::string& Chave, std::string_view Valor)> Tratar;
  // Hands the collected values to the record and clears those it does not hand on to a later group.
  std::function<void(std::vector<std::string>& Valores)> Fechar;
  // Told when the group is dropped for want of its closing key (SecaoFechada is its section): a
  // parent group registers itself as not included, so that its children are not handed to the
  // parent before it.
  std::function<void()> Descartado;
  // Told when a section of the group, in sequence, ended without any value read (SecaoFechada is
  // its section, LinhaDaSecao its line): a parent group registers itself as not included, as when
  // dropped, and a child group as a child that added nothing. The group's number then moves on.
  std::function<void()> SemValores;
  // The collected values; groups of two kinds may share them.
  std::shared_ptr<std::vector<std::string>> Valores;
  // Whether the group has a running number (else its section name is fixed).
  bool Numerado = true;
  // Whether the layout may leave out the closing key: a group left without it is closed with the
  // values read (else it is dropped).
  bool FechamentoOpcional = false;
  // A group that carries an amount: a section of it out of sequence or repeated, and a group left
  // without its closing key, are import errors (never dropped).
  bool Montante = false;

  // Reading state.
  int Numero = 1;
  bool Aberto = false;  // a value was stored since the group opened
  int LinhaAberta = -1;  // the line of its first value
  std::string SecaoAberta;
};

// A numbered group: its sections are Prefixo + the number written with at least Digitos digits + "]"
// ("[itensRemun010011" and 3 give "[itensRemun010011001]"); its kind is Prefixo up to its first digit;
// Chaves in the order of the values, the last one closing; values stored as read.
TGrupoIni GrupoNumerado(std::string Nome, const std::string& Prefixo, int Digitos, std::vector<std::string> Chaves);

// The groups of one file while it is read.
class TGruposIni {
public:
  TGruposIni(IJanelaFolha& Janela, std::string Arquivo, std::vector<TGrupoIni> Grupos);

  // A section line ends the group open in the section before it: a group whose closing key is
  // optional is closed with its values, any other is dropped with its values (one memoLog line
  // each). A section of a group kind other than the one expected (out of order, a gap) is ignored
  // with one memoLog line; for a group with Esperada or an amount it is an import error, so that no
  // amount is dropped or misplaced. Registro: the record's number from 1.
  void LinhaDeSecao(const TLeitorLinhasIni& Leitor, int Registro);
  // A key line: true when the current section is a group's (the key then stored, or listed when
  // unknown or after the group closed). Guardou tells whether a value was stored.
  bool LinhaDeChave(const TLeitorLinhasIni& Leitor, bool& Guardou);
  // The end of the file or of a record: an open group is closed or dropped as at a section line.
  void Fim(const TLeitorLinhasIni& Leitor, int Registro);
  void Reiniciar();
  // The upper-cased section of the group closed last: while its Fechar runs, the group's own.
  const std::string& SecaoFechada() const { return FSecaoFechada; }
  // The index of the last section line read: while a group's Fechar runs, its section's.
  int LinhaDaSecao() const { return FLinhaSecao; }

  std::vector<TGrupoIni> Grupos;

private:
  // The open group g ended without its closing key at Onde ("linha 12", "fim do registro").
  void FecharAberto(TGrupoIni& g, const std::string& Onde);

  IJanelaFolha& FJanela;
  std::string FArquivo;
  std::string FSecaoFechada;  // upper-cased section of the group closed last, until the next section
  int FGrupoFechado = -1;     // and that group
  int FLinhaSecao = -1;       // the index of the last section line
  // The group whose section (as written) is the current one, while none of its values came (-1:
  // none): its SemValores is told when the section ends so.
  int FGrupoVisto = -1;
  std::string FSecaoVista;
  int FLinhaVista = -1;
  // A group seen empty (FGrupoVisto) ended.
  void TerminarVisto();
  std::vector<std::vector<std::string>> FFechamentos;  // upper-cased closing keys of each group
  // The group of the section last looked up (-1: none), and whether it had closed there.
  bool FCacheValido = false;
  std::string FSecaoCache;
  int FGrupoCache = -1;
  bool FFechadoCache = false;
};

// A reader of a file with repeated groups: the scalar keys of Esquema and the groups, records in
// Vetor (a record that got no value left out), AoNovoRegistro called for each new record (it becomes
// Atual before). Returns the number of records.
template <class R>
int LerArquivoIniGrupos(IJanelaFolha& Janela, const std::string& Caminho, const TEsquemaIni<R>& Esquema,
                        TGruposIni& Grupos, R*& Atual, const std::function<void()>& AoNovoRegistro,
                        TVetorRegistros<R>& Vetor) {
  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);
  std::vector<std::pair<std::string, std::string>> chaves;  // upper-cased section, key
  for (const TCampoIni<R>& c : Esquema.Campos) chaves.emplace_back(Maiusculas(c.Secao), Maiusculas(c.Chave));
  TVetorRegistros<R> lidos;
  std::vector<bool> comValor;
  auto novo = [&] {
    lidos.push_back(NovoRegistroFolha<R>());
    comValor.push_back(false);
    Atual = lidos.back().get();
    Grupos.Reiniciar();
    AoNovoRegistro();
  };
  novo();
  TLeitorLinhasIni leitor(LerTextoEmLinhas(Caminho), Esquema.Ordem, Esquema.Raiz);
  while (leitor.Proxima()) {
    if (leitor.NovoRegistro()) {
      Grupos.Fim(leitor, static_cast<int>(lidos.size()));
      novo();
    }
    if (leitor.LinhaDeSecao()) Grupos.LinhaDeSecao(leitor, static_cast<int>(lidos.size()));
    if (!leitor.LinhaDeChave()) continue;
    bool guardou = false;
    if (Grupos.LinhaDeChave(leitor, guardou)) {
      if (guardou) comValor.back() = true;
      continue;
    }
    bool secaoConhecida = false;
    bool lida = false;
    for (size_t i = 0; i < chaves.size() && !lida; ++i) {
      if (chaves[i].first != leitor.Secao()) continue;
      secaoConhecida = true;
      if (chaves[i].second != leitor.Chave()) continue;
      try {
        Esquema.Campos[i].Guardar(*Atual, leitor.ValorLido());
      } catch (const Exception& e) {
        ErroValor(arquivo, leitor.Indice(), leitor.SecaoEscrita(), Esquema.Campos[i].Chave, leitor.Valor(),
                  e.Message());
      }
      comValor.back() = true;
      lida = true;
    }
    if (secaoConhecida && !lida)
      AvisarLinha(Janela, arquivo, leitor.Indice(), "chave não lida", leitor.SecaoEscrita(), leitor.Linha());
  }
  Grupos.Fim(leitor, static_cast<int>(lidos.size()));
  Vetor.clear();
  for (size_t i = 0; i < lidos.size(); ++i)
    if (comValor[i]) Vetor.push_back(std::move(lidos[i]));
  if (Vetor.empty()) {
    Vetor.push_back(std::move(lidos[0]));
    AnotarArquivoSemValor(arquivo);
  }
  return static_cast<int>(Vetor.size());
}

}  // namespace folhaini
