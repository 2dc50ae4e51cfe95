#include "framework/pcnLeitor.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/FileUtils.h"
#include "platform/Classes.h"
#include "platform/CodePage.h"
#include "platform/StrUtils.h"

namespace {

constexpr size_t npos = std::string_view::npos;

// First position of the pattern at or after `de`; npos when absent.
size_t Buscar(std::string_view texto, std::string_view padrao, size_t de = 0) noexcept {
  if (de > texto.size()) return npos;
  if (padrao.empty()) return de;
  const void* r = memmem(texto.data() + de, texto.size() - de, padrao.data(), padrao.size());
  return r ? static_cast<size_t>(static_cast<const char*>(r) - texto.data()) : npos;
}

void AnexarMaiusculas(std::string& out, std::string_view s) {
  for (char c : s) out.push_back(UpCase(c));
}

// First position of the upper-case pattern in the text compared upper-cased (ASCII letters
// only), without making an upper-cased copy of the text. The pattern starts with '<', which is
// located with memchr.
size_t PosSemCaixa(std::string_view texto, std::string_view padrao) noexcept {
  if (padrao.empty() || padrao.size() > texto.size()) return npos;
  const char primeiro = padrao[0];
  const char* base = texto.data();
  const char* fim = base + texto.size() - padrao.size() + 1;
  const char* p = base;
  while (p < fim) {
    const void* achado = std::memchr(p, primeiro, static_cast<size_t>(fim - p));
    if (!achado) return npos;
    p = static_cast<const char*>(achado);
    size_t i = 1;
    while (i < padrao.size() && UpCase(p[i]) == padrao[i]) ++i;
    if (i == padrao.size()) return static_cast<size_t>(p - base);
    ++p;
  }
  return npos;
}

[[noreturn]] void ErroConversao(std::string_view texto, const char* oque) {
  throw EConvertError(NotValidMessage(texto, oque));
}

// The number held by characters pos .. pos + len - 1 (from 1) of V: digits only. A part that is
// no number raises the conversion error, unless it holds the seconds, which then count as 0.
int Parte(std::string_view V, size_t pos, size_t len, bool segundos = false) {
  std::string_view p = pos - 1 < V.size() ? V.substr(pos - 1, len) : std::string_view();
  int v = 0;
  bool ok = !p.empty();
  for (char c : p) {
    if (c < '0' || c > '9') {
      ok = false;
      break;
    }
    v = v * 10 + (c - '0');
  }
  if (!ok) {
    if (segundos) return 0;
    ErroConversao(p, "integer value");
  }
  return v;
}

TDateTime Data(std::string_view V, int ano, int mes, int dia) {
  TDateTime r;
  if (!TryEncodeDate(ano, mes, dia, r)) ErroConversao(V, "date");
  return r;
}

TDateTime Hora(std::string_view V, int h, int n, int s) {
  TDateTime r;
  if (!TryEncodeTime(h, n, s, 0, r)) ErroConversao(V, "time");
  return r;
}

}  // namespace

TLeitor::TLeitor() = default;

bool TLeitor::CarregarArquivo(const std::string& CaminhoArquivo) {
  std::ifstream f(CaminhoArquivo, std::ios::binary);
  if (!f) {
    throw EFileError("Não foi possível abrir o arquivo \"" + CaminhoArquivo + "\": " +
                     platform::SysErrorMessage(errno));
  }
  // Read whole at the size the file has; whatever is beyond it (a file still growing) after it.
  std::string bytes;
  f.seekg(0, std::ios::end);
  const std::streamoff tamanho = f.tellg();
  f.seekg(0, std::ios::beg);
  if (tamanho > 0 && f) {
    bytes.resize(static_cast<size_t>(tamanho));
    f.read(bytes.data(), tamanho);
    bytes.resize(static_cast<size_t>(f.gcount()));
  }
  if (!f.bad() && !f.eof()) {
    f.clear();
    bytes.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  if (f.bad()) throw EFileError("Não foi possível ler o arquivo \"" + CaminhoArquivo + "\"");

  // A mark selects UTF-8 or UTF-16; else UTF-8, or Windows-1252 when the bytes are no UTF-8.
  // Read by lines and joined again with CR LF after every line.
  Arquivo = TextoComLinhasCRLF(platform::DecodeTextBytes(bytes));
  return true;
}

bool TLeitor::CarregarArquivo(std::istream& Stream) {
  Arquivo.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
  return true;
}

const std::string& TLeitor::rExtrai(int nivel, std::string_view TagInicio, std::string_view TagFim,
                                    int item) {
  if (nivel < 1 || nivel >= kNiveis) throw EArgumentOutOfRange();

  const std::string_view I = TrimView(TagInicio);
  const std::string_view F = TrimView(TagFim).empty() ? I : TrimView(TagFim);
  const size_t tamFecha = F.size() + 3;  // "</" + F + ">"
  if (item < 1) item = 1;

  const std::string_view pai = TextoNivel(nivel - 1);
  std::string_view X = pai;
  Grupo.clear();

  // The closing tag "</F>"; its namespaced form "</F:" is the same text with ":" at the end.
  FFecha.assign("</");
  FFecha.append(F);
  FFecha.push_back('>');
  FFechaPrefixo = FFecha;
  FFechaPrefixo.back() = ':';
  const std::string_view fecha = FFecha;
  const std::string_view fechaPrefixo = FFechaPrefixo;

  // Skip the earlier items (each up to just after its closing tag; without one, the first
  // characters only), resuming where the previous item of the same list of the same parent ended.
  int pular = item - 1;
  Cursor& cur = FCursor[nivel];
  const bool rastreavel = nivel > 1;  // level 0 is Arquivo, which the owner may change at will
  if (rastreavel && cur.item >= 1 && cur.item <= item && cur.geracaoPai == FGeracao[nivel - 1] &&
      cur.tagFim == F && cur.offset <= X.size()) {
    X.remove_prefix(cur.offset);
    pular = item - cur.item;
  }
  for (; pular > 0; --pular) {
    const size_t p = Buscar(X, fecha);
    X.remove_prefix(p != npos ? p + tamFecha : std::min(F.size() + 2, X.size()));
  }
  const size_t base = static_cast<size_t>(X.data() - pai.data());

  // End: cut one character after the first closing tag.
  size_t j = Buscar(X, fecha);
  const bool fechaCompleta = j != npos;
  if (!fechaCompleta) j = Buscar(X, fechaPrefixo);

  if (rastreavel) {
    cur.geracaoPai = FGeracao[nivel - 1];
    cur.tagFim.assign(F);
    if (fechaCompleta) {  // the next item starts right after this closing tag
      cur.item = item + 1;
      cur.offset = base + j + tamFecha;
    } else {
      cur.item = item;
      cur.offset = base;
    }
  }

  X = X.substr(0, j == npos ? tamFecha : j + tamFecha + 1);

  // Start: the first "<I>"; else the first "<I " (an opening tag with attributes); else the first
  // "<I:". One pass over the occurrences of "<I".
  FAbre.clear();
  FAbre.push_back('<');
  FAbre.append(I);
  size_t inicio = npos, comEspaco = npos, comDoisPontos = npos;
  for (size_t p = Buscar(X, FAbre); p != npos; p = Buscar(X, FAbre, p + 1)) {
    const size_t k = p + FAbre.size();
    if (k >= X.size()) break;
    const char c = X[k];
    if (c == '>') {
      inicio = p;
      break;
    }
    if (c == ' ' && comEspaco == npos) comEspaco = p;
    if (c == ':' && comDoisPontos == npos) comDoisPontos = p;
  }
  if (inicio == npos) inicio = comEspaco != npos ? comEspaco : comDoisPontos;
  if (inicio == npos) return Grupo;

  // Result: from the start through the closing tag. The closing tag found above is the first one
  // after the start as well, unless the start lies beyond it.
  X.remove_prefix(inicio);
  size_t fim;
  if (j != npos && inicio <= j) {
    fim = j - inicio;
  } else {
    fim = Buscar(X, fecha);
    if (fim == npos) fim = Buscar(X, fechaPrefixo);
  }
  const std::string_view resultado = TrimRightView(X.substr(0, fim == npos ? F.size() + 2 : fim + tamFecha));

  FNivel[nivel].assign(resultado);
  FGeracao[nivel] = FProximaGeracao++;
  Grupo.assign(resultado);
  return Grupo;
}

Variant TLeitor::rCampo(TpcnTipoCampo Tipo, std::string_view TAG, std::string_view TAGparada) {
  const std::string_view G = Grupo;

  std::string T;
  AnexarMaiusculas(T, TrimView(TAG));
  std::string padrao;
  padrao.reserve(T.size() + 3);
  padrao.push_back('<');
  padrao += T;
  padrao += ">";
  const size_t B = PosSemCaixa(G, padrao);
  const size_t tamAbre = padrao.size();
  padrao.insert(1, 1, '/');
  const std::string fechaT = padrao;

  size_t C;
  const std::string_view parada = TrimView(TAGparada);
  if (!parada.empty()) {
    padrao.clear();
    padrao.push_back('<');
    AnexarMaiusculas(padrao, parada);
    padrao += ">";
    C = PosSemCaixa(G, padrao);
    if (C == npos) C = B;
  } else {
    C = PosSemCaixa(G, fechaT);
  }

  // Positions from 1 as the rules are stated: 0 means "not found".
  const size_t B1 = B == npos ? 0 : B + 1;
  const size_t C1 = C == npos ? 0 : C + 1;
  std::string_view V;
  if (C1 >= B1) {
    size_t ini;
    if (B1 > 0) {
      ini = B + tamAbre;
    } else {
      // The opening tag carries attributes: the content starts after the last ">" before C.
      size_t gt = C1 > 1 ? G.rfind('>', C1 - 2) : npos;
      ini = gt == npos ? 0 : gt + 1;
    }
    const size_t fim = parada.empty() ? C : PosSemCaixa(G, fechaT);
    if (fim != npos && fim >= ini) V = TrimView(G.substr(ini, fim - ini));
  }

  if (Tipo > tcDatHorCFe) {
    std::string msg = "Tag <";
    msg += T;
    msg += "> com conteúdo inválido. ";
    msg.append(V);
    throw Exception(ConverterTextoNativo(msg));
  }

  if (V.empty()) {
    if (Tipo == tcStr || Tipo == tcEsp) return Variant(std::string());
    return Variant(0);
  }

  switch (Tipo) {
    case tcStr:
      return Variant(DecodificarConteudoXML(std::string(V)));
    case tcEsp:
      return Variant(V);
    case tcInt: {
      int64_t n = 0;
      for (char c : V) {
        if (c < '0' || c > '9') continue;
        int d = c - '0';
        if (n > (std::numeric_limits<int64_t>::max() - d) / 10) ErroConversao(V, "integer value");
        n = n * 10 + d;
      }
      return Variant(static_cast<long long>(n));
    }
    case tcDat:
      return Variant::DataHora(Data(V, Parte(V, 1, 4), Parte(V, 6, 2), Parte(V, 9, 2)));
    case tcDatCFe:
      return Variant::DataHora(Data(V, Parte(V, 1, 4), Parte(V, 5, 2), Parte(V, 7, 2)));
    case tcDatVcto:
      return Variant::DataHora(Data(V, Parte(V, 7, 4), Parte(V, 4, 2), Parte(V, 1, 2)));
    case tcHor:
      return Variant::DataHora(Hora(V, Parte(V, 1, 2), Parte(V, 4, 2), Parte(V, 7, 2, true)));
    case tcHorCFe:
      return Variant::DataHora(Hora(V, Parte(V, 1, 2), Parte(V, 3, 2), Parte(V, 5, 2, true)));
    case tcDatHor: {
      TDateTime d, h;
      if (V.find('/') == npos) {
        d = Data(V, Parte(V, 1, 4), Parte(V, 6, 2), Parte(V, 9, 2));
        h = Hora(V, Parte(V, 12, 2), Parte(V, 15, 2), Parte(V, 18, 2, true));
      } else {
        d = Data(V, Parte(V, 7, 4), Parte(V, 4, 2), Parte(V, 1, 2));
        if (V.size() > 10 && (V[10] == 'T' || V[10] == ' ')) {
          h = Hora(V, Parte(V, 12, 2), Parte(V, 15, 2), Parte(V, 18, 2, true));
        } else {
          h = Hora(V, Parte(V, 11, 2), Parte(V, 14, 2), Parte(V, 17, 2, true));
        }
      }
      return Variant(d >= 0 ? d + h : d - h);
    }
    case tcDatHorCFe: {
      TDateTime d = Data(V, Parte(V, 1, 4), Parte(V, 5, 2), Parte(V, 7, 2));
      TDateTime h = Hora(V, Parte(V, 9, 2), Parte(V, 11, 2), Parte(V, 13, 2, true));
      return Variant(d >= 0 ? d + h : d - h);
    }
    case tcDe2:
    case tcDe3:
    case tcDe4:
    case tcDe6:
    case tcDe8:
    case tcDe10:
      return Variant(TextoParaFloatPadrao(std::string(V), 0));
    default:
      break;
  }
  return Variant(std::string(V));
}

Variant TLeitor::rAtributo(std::string_view Atributo, std::string_view Tag) {
  const std::string_view A = TrimView(Atributo);
  if (A.empty()) return Variant(std::string());
  const std::string_view G = Grupo;
  const std::string_view tag = TrimView(Tag);
  const size_t P = tag.empty() ? npos : G.find(tag);

  std::string alvo(A);
  const bool comIgual = A.back() == '=';
  if (!comIgual) alvo.push_back('=');
  auto localizar = [&](size_t de) -> size_t {
    size_t q = G.find(alvo, de);
    if (q == npos && !comIgual) {
      alvo.back() = ' ';
      q = G.find(alvo, de);
      alvo.back() = '=';
    }
    return q;
  };
  size_t q = localizar(0);
  if (P != npos && q != npos && q < P) q = localizar(P);
  if (q == npos) return Variant(std::string());

  std::string_view resto = TrimView(G.substr(q + A.size()));
  const size_t aspasDuplas = resto.find('"');
  const size_t aspasSimples = resto.find('\'');
  const char aspa = (aspasSimples != npos && aspasSimples < aspasDuplas) ? '\'' : '"';
  const size_t q1 = resto.find(aspa);
  if (q1 == npos) return Variant(std::string());
  std::string_view depois = TrimLeftView(resto.substr(q1 + 1));
  const size_t q2 = depois.find(aspa);
  if (q2 == npos) return Variant(std::string());
  std::string_view valor = depois.substr(0, q2);
  if (valor.empty()) return Variant(std::string());
  return Variant(DecodificarConteudoXML(std::string(valor)));
}

std::string TLeitor::rCampoCNPJCPF(std::string_view TAGparada) {
  std::string r = rCampo(tcStr, "CNPJ", TAGparada).AsString();
  if (TrimView(r).empty()) r = rCampo(tcStr, "CPF", TAGparada).AsString();
  return r;
}

int TLeitor::PosLast(std::string_view SubStr, std::string_view S) noexcept {
  if (SubStr.empty()) return 0;
  size_t p = S.rfind(SubStr);
  return p == npos ? 0 : static_cast<int>(p + 1);
}
