/*
 * Turns payroll text files into lines, walks those lines as INI sections and keys, and gathers the
 * keys into groups that are handed on when their closing key arrives. LerTextoEmLinhas rejects
 * damaged text and yields line views, TLeitorLinhasIni steps through them with Proxima, and
 * TGruposIni is fed each section line and key line, then Fim. Callbacks held in each TGrupoIni do
 * the work on a closed, discarded or empty group. Warnings go to the window's log, while problems
 * that must stop the import are thrown with file and line. Two thread-local collectors take notes
 * on the side while one is alive.
 */
#include "payroll/import/LeitorLinhasIni.h"

#include <cerrno>
#include <cstring>

#include "framework/ZIDiXmlUtil.h"
#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

namespace folhaini {

namespace {

// Breaks at CR, LF or CRLF, the pair counting as one break. "a\r\nb" gives "a" and "b", and a
// final break adds no empty line after it. With string_view as Linha the results point into Texto,
// which must outlive them.
template <typename Linha>
std::vector<Linha> SepararLinhasEm(std::string_view Texto) {
  std::vector<Linha> linhas;
  size_t inicio = 0;
  const size_t n = Texto.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = Texto[i];
    if (c != '\r' && c != '\n') continue;
    linhas.emplace_back(Texto.substr(inicio, i - inicio));
    if (c == '\r' && i + 1 < n && Texto[i + 1] == '\n') ++i;
    inicio = i + 1;
  }
  if (inicio < n) linhas.emplace_back(Texto.substr(inicio));
  return linhas;
}

}  // namespace

std::vector<std::string> SepararLinhas(std::string_view Texto) { return SepararLinhasEm<std::string>(Texto); }

std::vector<std::string> LerLinhasArquivo(const std::string& Caminho) {
  // The views in Linhas die with this local text, so each line is copied into its own string
  // before returning.
  TTextoEmLinhas texto = LerTextoEmLinhas(Caminho);
  return std::vector<std::string>(texto.Linhas.begin(), texto.Linhas.end());
}

TTextoEmLinhas LerTextoEmLinhas(const std::string& Caminho) {
  // A folder is tested for first so that it gets its own message instead of the one for a file not
  // found.
  if (platform::DirectoryExists(Caminho))
    throw EFileError("Não foi possível abrir o arquivo \"" + Caminho + "\": é uma pasta");
  if (!platform::FileExists(Caminho)) {
    const char* motivo = platform::PathExists(Caminho) ? "link sem destino" : "arquivo não encontrado";
    throw EFileError("Não foi possível abrir o arquivo \"" + Caminho + "\": " + motivo);
  }
  std::string bytes;
  try {
    bytes = platform::ReadFileBytes(Caminho);
  } catch (const Exception& e) {
    throw EFileError("Não foi possível ler o arquivo \"" + Caminho + "\": " + e.Message());
  }
  std::string texto, problema;
  if (!platform::DecodeTextBytesStrict(bytes, texto, problema)) {
    // The lenient decoding replaces texto here so that the position of the NUL can be searched for
    // and reported as a line number.
    if (problema.find("NUL") != std::string::npos) texto = platform::DecodeTextBytes(bytes);
    const size_t nulo = texto.find('\0');
    // Counting works on the text before the NUL. For "a\nb" the split gives two lines and the NUL
    // sits on the second, so nothing is added. For "a\n" the split gives one line, but the NUL
    // starts the next, so one is added and the answer is again 2.
    if (nulo != std::string::npos) {
      // The line of the first NUL: the lines before it, as SepararLinhas counts them, plus one.
      const size_t linha = SepararLinhas(std::string_view(texto).substr(0, nulo)).size() +
                           (nulo == 0 || texto[nulo - 1] == '\r' || texto[nulo - 1] == '\n' ? 1 : 0);
      throw EFileError("Arquivo danificado ou truncado: \"" + Caminho + "\", linha " + IntToStr(static_cast<int>(linha)) +
                       ": caractere nulo (byte 0) no texto");
    }
    // A problem that matches none of the known phrases is shown as the decoder worded it.
    std::string motivo = problema;
    if (problema.find("odd number") != std::string::npos) motivo = "texto UTF-16 com número ímpar de bytes";
    else if (problema.find("surrogate") != std::string::npos) motivo = "texto UTF-16 com par substituto incompleto";
    else if (problema.find("UTF-8") != std::string::npos) motivo = "bytes que não são UTF-8 depois da marca UTF-8";
    throw EFileError("Arquivo danificado ou truncado: \"" + Caminho + "\" (" + motivo + ")");
  }
  TTextoEmLinhas resultado;
  // The text lives on the heap so that moving the result leaves the characters where they are. A
  // plain string member could move its short contents to another address and leave the views in
  // Linhas dangling.
  resultado.Texto = std::make_unique<const std::string>(std::move(texto));
  resultado.Linhas = SepararLinhasEm<std::string_view>(*resultado.Texto);
  return resultado;
}

namespace {
// One pointer per thread: notes made on a thread reach only a collector created on that same
// thread.
thread_local std::set<std::string>* gArquivosSemValor = nullptr;
}  // namespace

// The previous collector is kept and put back by the destructor, so collectors can nest and the
// innermost receives the notes. They must be destroyed in reverse order of creation, and Destino
// must outlive this object.
TColetaArquivosSemValor::TColetaArquivosSemValor(std::set<std::string>& Destino) : FAnterior(gArquivosSemValor) {
  gArquivosSemValor = &Destino;
}

TColetaArquivosSemValor::~TColetaArquivosSemValor() { gArquivosSemValor = FAnterior; }

void AnotarArquivoSemValor(const std::string& Arquivo) {
  // Names are stored in upper case, so spellings that differ only in case become one entry.
  // Without a collector the call does nothing.
  if (gArquivosSemValor) gArquivosSemValor->insert(UpperCase(Arquivo));
}

namespace {
thread_local TColetaChavesEscritas* gChavesEscritas = nullptr;
}  // namespace

TColetaChavesEscritas::TColetaChavesEscritas(TChaves& Destino) : FAnterior(gChavesEscritas), FDestino(Destino) {
  gChavesEscritas = this;
}

TColetaChavesEscritas::~TColetaChavesEscritas() { gChavesEscritas = FAnterior; }

// Sets the file under which later keys are noted. While this name is empty, AnotarChaveEscrita
// drops what it receives.
void TColetaChavesEscritas::Arquivo(const std::string& Nome) { FArquivo = UpperCase(Nome); }

// Builds the lookup key from the section without its brackets, a space and the key, all in upper
// case: "[Item001]" and "valor" give "ITEM001 VALOR". A missing bracket is accepted.
std::string ChaveDaSecao(std::string_view Secao, std::string_view Chave) {
  std::string_view s = SemBrancosNasPontas(Secao);
  if (!s.empty() && s.front() == '[') s.remove_prefix(1);
  if (!s.empty() && s.back() == ']') s.remove_suffix(1);
  return UpperCase(s) + " " + UpperCase(Chave);
}

void AnotarChaveEscrita(std::string_view Secao, std::string_view Chave, std::string_view Escrita) {
  if (!gChavesEscritas || gChavesEscritas->FArquivo.empty()) return;
  gChavesEscritas->FDestino[gChavesEscritas->FArquivo].emplace(ChaveDaSecao(Secao, Chave), std::string(Escrita));
}

std::string Maiusculas(std::string_view Texto) { return UpperCase(Texto); }

// Trims every byte up to the space, so tabs and control characters go too. The unsigned cast keeps
// accented bytes from comparing as negative and being trimmed. The result is a view into Texto.
std::string_view SemBrancosNasPontas(std::string_view Texto) {
  size_t i = 0, f = Texto.size();
  while (i < f && static_cast<unsigned char>(Texto[i]) <= ' ') ++i;
  while (f > i && static_cast<unsigned char>(Texto[f - 1]) <= ' ') --f;
  return Texto.substr(i, f - i);
}

// Trims the ends and then removes inner spaces as well, but only spaces: a tab between two
// characters stays.
std::string SemBrancos(std::string_view Texto) {
  std::string r;
  r.reserve(Texto.size());
  for (char c : SemBrancosNasPontas(Texto))
    if (c != ' ') r.push_back(c);
  return r;
}

std::string BarraParaHifen(std::string_view Texto) {
  std::string r(Texto);
  for (char& c : r)
    if (c == '/') c = '-';
  return r;
}

std::string HifenParaBarra(std::string_view Texto) {
  std::string r(Texto);
  for (char& c : r)
    if (c == '-') c = '/';
  return r;
}

TLeitorLinhasIni::TLeitorLinhasIni(std::vector<std::string> Linhas, TOrdemSecao Ordem, std::string Raiz)
    : FLinhasProprias(std::move(Linhas)), FOrdem(Ordem), FRaiz(Maiusculas(SemBrancosNasPontas(Raiz))) {
  // FLinhas only points into FLinhasProprias, so the strings there must not be changed while the
  // reader is in use.
  FLinhas.assign(FLinhasProprias.begin(), FLinhasProprias.end());
}

// FTexto takes ownership of the characters and its line views are then moved to FLinhas. Members
// are initialised in declaration order, so FTexto has to be declared before FLinhas.
TLeitorLinhasIni::TLeitorLinhasIni(TTextoEmLinhas Texto, TOrdemSecao Ordem, std::string Raiz)
    : FTexto(std::move(Texto)), FLinhas(std::move(FTexto.Linhas)), FOrdem(Ordem),
      FRaiz(Maiusculas(SemBrancosNasPontas(Raiz))) {}

// A line is a section when it has a "]" with no "=" before it; an opening bracket is not required.
// "[A] x" yields "[A]", while "K=a]b" is a key line. Secao is left untouched when the result is
// false, and otherwise points into Linha.
bool TLeitorLinhasIni::SecaoDaLinha(std::string_view Linha, std::string_view& Secao) {
  const std::string_view t = SemBrancosNasPontas(Linha);
  const size_t fecha = t.find(']');
  if (fecha == std::string_view::npos) return false;
  const size_t igual = t.find('=');
  if (igual != std::string_view::npos && igual < fecha) return false;  // a key whose value holds "]"
  Secao = t.substr(0, fecha + 1);
  return true;
}

// Moves to the next line and recomputes its section, record and key state. Past the last line the
// index stays at the line count, however often this is called, while the other fields keep what
// the last line gave them.
bool TLeitorLinhasIni::Proxima() {
  if (FIndice + 1 >= static_cast<int>(FLinhas.size())) {
    FIndice = static_cast<int>(FLinhas.size());
    return false;
  }
  ++FIndice;
  const std::string_view linha = FLinhas[static_cast<size_t>(FIndice)];

  std::string_view secao;
  FLinhaDeSecao = SecaoDaLinha(linha, secao);
  FSecaoLinha = FLinhaDeSecao ? Maiusculas(secao) : std::string();
  // With osLinhaAtual a section line already belongs to the section it names. Otherwise the change
  // takes effect one line later: in "[A]", "x=1", "[B]", the third line still reports "[A]", and
  // "[B]" starts with the line after it.
  if (FOrdem == osLinhaAtual) {
    if (FLinhaDeSecao) {
      FSecaoEscrita.assign(secao);
      FSecao = Maiusculas(secao);
    }
  } else if (FIndice > 0) {
    std::string_view anterior;
    if (SecaoDaLinha(FLinhas[static_cast<size_t>(FIndice) - 1], anterior)) {
      FSecaoEscrita.assign(anterior);
      FSecao = Maiusculas(anterior);
    }
  }

  FNovoRegistro = false;
  // A root line among the first three lines does not start a new record; the test begins at index
  // 3. The whole trimmed line must equal the root, ignoring case.
  if (!FRaiz.empty() && FIndice > 2) {
    const std::string_view t = SemBrancosNasPontas(linha);
    FNovoRegistro = t.size() == FRaiz.size() && Maiusculas(t) == FRaiz;
  }

  FChave.clear();
  FValor = {};
  // Only the first "=" separates key from value, so later ones stay in the value. A section line
  // has no key even if "=" follows its bracket.
  const size_t igual = FLinhaDeSecao ? std::string::npos : linha.find('=');
  FLinhaDeChave = igual != std::string::npos;
  if (FLinhaDeChave) {
    FChave.reserve(igual);
    for (size_t i = 0; i < igual; ++i) {
      const char c = linha[i];
      if (c != '|') FChave.push_back(UpCase(c));
    }
    // The lengths differ only when a "|" was dropped, as in "Sal|ario=10", which is read as
    // SALARIO. Just those keys are noted together with their written form.
    if (FChave.size() != igual) AnotarChaveEscrita(FSecaoEscrita, FChave, linha.substr(0, igual));
    FValor = std::string_view(linha).substr(igual + 1);
  }
  return true;
}

// Accepts an optional sign and one to nine digits, nothing else. Nine digits reach at most
// 999999999, which fits a 32-bit int, so the sum cannot overflow. Leading zeros count towards the
// nine. Valor is written only on success.
bool TextoInteiro(std::string_view Texto, int& Valor) {
  size_t i = (!Texto.empty() && (Texto[0] == '-' || Texto[0] == '+')) ? 1 : 0;
  if (i >= Texto.size() || Texto.size() - i > 9) return false;
  int v = 0;
  for (size_t k = i; k < Texto.size(); ++k) {
    if (Texto[k] < '0' || Texto[k] > '9') return false;
    v = v * 10 + (Texto[k] - '0');
  }
  Valor = Texto[0] == '-' ? -v : v;
  return true;
}

// Turns "1" into "0" and "2" into "1"; another integer comes back as written, without its spaces.
// Blank input gives SeVazio, which must not be null because a string is built from it. Text that
// is not an integer throws.
std::string UmDoisParaOrdinal(std::string_view Valor, const char* SeVazio) {
  const std::string s = SemBrancos(Valor);
  if (s.empty()) return SeVazio;
  int n = 0;
  if (!TextoInteiro(s, n)) throw EConvertError(ValorCitado(s, '\'') + " is not a valid integer value");
  return OrdinalUmDois(n, s);
}

// Returns null for anything but S or N, in either case, so the caller must test the result before
// making a string of it.
const char* SimNaoParaOrdinal(std::string_view Texto) {
  const std::string m = Maiusculas(SemBrancosNasPontas(Texto));
  if (m == "S") return "0";
  if (m == "N") return "1";
  return nullptr;
}

std::string OrdinalUmDois(int Numero, std::string_view Escrito) {
  if (Numero == 1) return "0";
  if (Numero == 2) return "1";
  return std::string(Escrito);
}

// Builds a group whose sections carry a zero-padded number. Prefix "[Item" with three digits
// expects "[Item007]" for number 7; a number wider than Digitos is not cut. Chaves must not be
// empty, since its last key becomes the closing key. Fechar is not set here, and TGruposIni calls
// it without testing for it.
TGrupoIni GrupoNumerado(std::string Nome, const std::string& Prefixo, int Digitos, std::vector<std::string> Chaves) {
  TGrupoIni g;
  g.Nome = std::move(Nome);
  const std::string p = Maiusculas(Prefixo);
  // The kind is the prefix up to its first digit, or the whole prefix when it has none.
  // LinhaDeSecao uses it to recognise sections whose number is wrong.
  g.Tipos = {p.substr(0, p.find_first_of("0123456789"))};
  auto numero = [Digitos](int n) {
    std::string t = IntToStr(n);
    return std::string(t.size() < static_cast<size_t>(Digitos) ? Digitos - t.size() : 0, '0') + t;
  };
  g.Secao = [Prefixo, numero](int n) { return Prefixo + numero(n) + "]"; };
  // Compares with the upper-case prefix because the reader supplies section names in upper case;
  // Secao keeps the given spelling for messages.
  g.Aceita = [p, numero](const std::string& s, int n) { return s == p + numero(n) + "]"; };
  for (size_t i = 0; i < Chaves.size(); ++i) g.Chaves.emplace_back(Maiusculas(Chaves[i]), i);
  g.Fechamentos = {Chaves.back()};
  return g;
}

void AvisarLinha(IJanelaFolha& Janela, const std::string& Arquivo, int Indice, const std::string& Motivo,
                 const std::string& Secao, std::string_view Linha) {
  // Indice counts from zero, and the message shows it from one.
  Janela.AdicionarLog(Arquivo + ", linha " + IntToStr(Indice + 1) + ": " + Motivo +
                      (Secao.empty() ? std::string() : " em " + Secao) + ": " + std::string(Linha));
}

std::string ValorCitado(std::string_view Valor, char Aspas) {
  return Aspas + platform::EscapeForOneLineShowingSpaces(Valor) + Aspas;
}

bool Informado(std::string_view Valor) {
  // A printable ASCII character is written as it is; a value without any goes through the writer's
  // own filter.
  for (char c : Valor)
    if (c > ' ' && c < 0x7f) return true;
  // Reached when the value has no printable ASCII, for example only accented letters. It counts as
  // given if something survives the filter.
  return !SemBrancosNasPontas(Valor).empty() && !FiltrarTextoXML(false, Valor, true, false, "").empty();
}

void ErroValor(const std::string& Arquivo, int Indice, const std::string& Secao, const std::string& Chave,
               std::string_view Valor, const std::string& Motivo) {
  throw Exception(Arquivo + ", linha " + IntToStr(Indice + 1) + ", seção " + Secao + ", chave " + Chave +
                  ", valor " + ValorCitado(Valor) + ": " + Motivo);
}

// Prepares each group's storage and the upper-case closing keys, kept in FFechamentos at the same
// index as the group in Grupos.
TGruposIni::TGruposIni(IJanelaFolha& Janela, std::string Arquivo, std::vector<TGrupoIni> GruposDoArquivo)
    : Grupos(std::move(GruposDoArquivo)), FJanela(Janela), FArquivo(std::move(Arquivo)) {
  for (TGrupoIni& g : Grupos) {
    size_t n = 0;
    for (const auto& c : g.Chaves) n = std::max(n, c.second + 1);
    if (!g.Valores) g.Valores = std::make_shared<std::vector<std::string>>();
    // The size follows the highest position used by a key: positions 0, 1 and 4 need five slots.
    // The vector is only ever enlarged, because it is shared by pointer and may already serve a
    // larger set of keys.
    if (g.Valores->size() < n) g.Valores->resize(n);
    FFechamentos.emplace_back();
    for (const std::string& f : g.Fechamentos) FFechamentos.back().push_back(Maiusculas(f));
  }
}

// Ends a group that has values but never met its closing key. A Montante group without an optional
// closing throws, an optional closing is logged and handed to Fechar, and any other group is
// logged, emptied and reported through Descartado if that is set.
void TGruposIni::FecharAberto(TGrupoIni& g, const std::string& Onde) {
  std::string fechamento;
  for (const std::string& f : g.Fechamentos) fechamento += (fechamento.empty() ? "" : " ou ") + f;
  std::vector<std::string>& valores = *g.Valores;
  if (g.Montante && !g.FechamentoOpcional)
    throw Exception(FArquivo + ", linha " + IntToStr(g.LinhaAberta + 1) + ", seção " + g.SecaoAberta +
                    ": grupo sem a chave " + fechamento + " (terminou " + Onde +
                    "); seus valores não podem ser deixados de fora");
  if (g.FechamentoOpcional) {
    AvisarLinha(FJanela, FArquivo, g.LinhaAberta,
                "grupo sem a chave " + fechamento + " (opcional) fechado " + Onde + " com os valores lidos", "",
                g.SecaoAberta);
    // While it closes, the group's section is the one closed.
    FSecaoFechada = Maiusculas(g.SecaoAberta);
    g.Fechar(valores);
  } else {
    AvisarLinha(FJanela, FArquivo, g.LinhaAberta,
                "grupo sem a chave " + fechamento + " (terminou " + Onde + ") ignorado; seus valores foram descartados",
                "", g.SecaoAberta);
    std::fill(valores.begin(), valores.end(), std::string());
    if (g.Descartado) {
      FSecaoFechada = Maiusculas(g.SecaoAberta);
      g.Descartado();
    }
  }
  g.Aberto = false;
  // The next group of the kind is read.
  if (g.Numerado) ++g.Numero;
}

// Settles the groups of the section before, then checks the new section's number against each
// group of its kind. The settling must come first because it advances Numero: if group 1 was left
// open, "[ITEM002]" is accepted only once the number has moved from 1 to 2.
void TGruposIni::LinhaDeSecao(const TLeitorLinhasIni& Leitor, int Registro) {
  // Every section line ends the group of the section before it.
  const std::string& nova = Leitor.SecaoDaLinhaAtual();
  TerminarVisto();
  for (TGrupoIni& g : Grupos)
    if (g.Aberto) FecharAberto(g, "na linha " + IntToStr(Leitor.Indice() + 1));
  FSecaoFechada.clear();
  FGrupoFechado = -1;
  FCacheValido = false;
  FLinhaSecao = Leitor.Indice();
  for (const TGrupoIni& g : Grupos) {
    bool doTipo = false;
    // A section of the kind: its start followed by a digit ("[ITENSREMUN0...").
    for (const std::string& t : g.Tipos)
      doTipo = doTipo || (nova.rfind(t, 0) == 0 && nova.size() > t.size() && nova[t.size()] >= '0' &&
                          nova[t.size()] <= '9');
    if (!doTipo) continue;
    if (g.Aceita(nova, g.Numero)) {
      // Remembers an accepted section that has no values yet. A given value or the closing key
      // clears this note; otherwise TerminarVisto calls SemValores.
      if (g.SemValores && FGrupoVisto < 0) {
        FGrupoVisto = static_cast<int>(&g - Grupos.data());
        FSecaoVista = std::string(SemBrancosNasPontas(Leitor.Linha()));
        FLinhaVista = Leitor.Indice();
      }
      continue;
    }
    // A group placed under the parent its section names: a section naming a parent the record
    // does not have cannot be placed, and its amounts are not dropped without a word.
    if (g.Esperada || g.Montante)
      throw Exception(FArquivo + ", linha " + IntToStr(Leitor.Indice() + 1) + ", registro " + IntToStr(Registro) +
                      ": seção " + std::string(SemBrancosNasPontas(Leitor.Linha())) +
                      " fora de sequência; a esperada é " + (g.Esperada ? g.Esperada(nova) : g.Secao(g.Numero)));
    AvisarLinha(FJanela, FArquivo, Leitor.Indice(), "seção fora de sequência ignorada (esperada " + g.Secao(g.Numero) + ")",
                "", std::string(SemBrancosNasPontas(Leitor.Linha())));
    // One warning per section line is enough, so the remaining groups are not checked.
    break;
  }
}

// Returns true when the key's section belongs to a group, even if the key is unknown or comes too
// late. Guardou tells whether the value was actually stored.
bool TGruposIni::LinhaDeChave(const TLeitorLinhasIni& Leitor, bool& Guardou) {
  Guardou = false;
  const std::string& secao = Leitor.Secao();
  // The group of the current section, looked up again only when the section or a number changed.
  if (!FCacheValido || secao != FSecaoCache) {
    FSecaoCache = secao;
    FCacheValido = true;
    FGrupoCache = -1;
    for (size_t i = 0; i < Grupos.size() && FGrupoCache < 0; ++i) {
      const TGrupoIni& g = Grupos[i];
      // A group closes once: keys after its closing key, in the same section, are listed.
      FFechadoCache = FGrupoFechado == static_cast<int>(i) && secao == FSecaoFechada;
      // Closing a numbered group advances its number, so Aceita no longer matches the section just
      // closed. The closed test still ties later keys of that section to their group, so they are
      // logged instead of returned as belonging to no group.
      if (FFechadoCache || g.Aceita(secao, g.Numero)) FGrupoCache = static_cast<int>(i);
    }
  }
  if (FGrupoCache < 0) return false;
  TGrupoIni& g = Grupos[static_cast<size_t>(FGrupoCache)];
  const auto c =
      std::find_if(g.Chaves.begin(), g.Chaves.end(), [&](const auto& k) { return k.first == Leitor.Chave(); });
  if (c == g.Chaves.end()) {
    AvisarLinha(FJanela, FArquivo, Leitor.Indice(), "chave não lida", Leitor.SecaoEscrita(), Leitor.Linha());
    return true;
  }
  if (FFechadoCache) {
    AvisarLinha(FJanela, FArquivo, Leitor.Indice(), "chave depois do fim do grupo ignorada", Leitor.SecaoEscrita(),
                Leitor.Linha());
    return true;
  }
  std::vector<std::string>& valores = *g.Valores;
  try {
    valores[c->second] = g.Tratar ? g.Tratar(c->first, Leitor.ValorLido()) : std::string(Leitor.ValorLido());
  } catch (const Exception& e) {
    // The key as the file writes it.
    std::string chave(Leitor.Linha().substr(0, Leitor.Linha().find('=')));
    // The reader's key is in upper case, so the message takes it from the raw line and drops only
    // the "|" marks.
    chave.erase(std::remove(chave.begin(), chave.end(), '|'), chave.end());
    ErroValor(FArquivo, Leitor.Indice(), Leitor.SecaoEscrita(), chave, Leitor.Valor(), e.Message());
  }
  Guardou = true;
  if (Informado(valores[c->second]) && FGrupoVisto == FGrupoCache) FGrupoVisto = -1;
  // A blank value is stored but does not open the group, so a section holding only blank keys is
  // not later treated as unfinished.
  if (Informado(valores[c->second]) && !g.Aberto) {
    g.Aberto = true;
    g.LinhaAberta = Leitor.Indice();
    g.SecaoAberta = Leitor.SecaoEscrita();
  }
  const std::vector<std::string>& fechamentos = FFechamentos[static_cast<size_t>(FGrupoCache)];
  // The closing key ends the group whatever its value, even when no earlier key opened it.
  if (std::find(fechamentos.begin(), fechamentos.end(), c->first) != fechamentos.end()) {
    if (FGrupoVisto == FGrupoCache) FGrupoVisto = -1;
    FSecaoFechada = secao;
    FGrupoFechado = FGrupoCache;
    g.Fechar(valores);
    g.Aberto = false;
    if (g.Numerado) ++g.Numero;
    // The number and the closed section have just changed, so the next key must look up its group
    // again.
    FCacheValido = false;
  }
  return true;
}

// Settles what the last section left behind at the end of a record or of the file. It does not
// reset the numbers; Reiniciar does that. A Montante group still open can make it throw.
void TGruposIni::Fim(const TLeitorLinhasIni& Leitor, int Registro) {
  (void)Registro;
  TerminarVisto();
  for (TGrupoIni& g : Grupos)
    if (g.Aberto)
      FecharAberto(g, Leitor.FimDoArquivo() ? std::string("no fim do arquivo") : "na linha " + IntToStr(Leitor.Indice() + 1));
}

// Prepares for another record: numbers return to 1 and values are emptied. Open groups are dropped
// without a callback or a message, so Fim has to run first if they are to be settled.
void TGruposIni::Reiniciar() {
  for (TGrupoIni& g : Grupos) {
    g.Numero = 1;
    g.Aberto = false;
    std::fill(g.Valores->begin(), g.Valores->end(), std::string());
  }
  FSecaoFechada.clear();
  FGrupoFechado = -1;
  FCacheValido = false;
  FGrupoVisto = -1;
}

// Reports a section that was accepted but brought no values. While SemValores runs, the closed
// section and its line are those of the remembered section, not of the line now being read. The
// number then advances, so an empty "[ITEM001]" does not put "[ITEM002]" out of sequence.
void TGruposIni::TerminarVisto() {
  if (FGrupoVisto < 0) return;
  TGrupoIni& g = Grupos[static_cast<size_t>(FGrupoVisto)];
  FGrupoVisto = -1;
  if (g.Aberto) return;
  FSecaoFechada = Maiusculas(FSecaoVista);
  FLinhaSecao = FLinhaVista;
  g.SemValores();
  FSecaoFechada.clear();
  if (g.Numerado) ++g.Numero;
}

// Takes index, section and text from the reader's current position, so it has to be called before
// the reader moves on.
void TLinhaIni::Avisar(const std::string& Motivo) const {
  AvisarLinha(Janela, Arquivo, Leitor.Indice(), Motivo, Leitor.SecaoEscrita(), Leitor.Linha());
}

void TLinhaIni::Erro(const std::string& Motivo) const {
  throw Exception(Arquivo + ", linha " + IntToStr(Leitor.Indice() + 1) + ", seção " + Leitor.SecaoEscrita() + ": " +
                  Motivo);
}

}  // namespace folhaini
