/*
 * Turns a totalizer's XML text into fields and converts money texts to whole ten-thousandths. A
 * holder from CriarTotalizador gives its text to its event reader in SetXml; the reader selects a
 * group with Grupo and then asks for fields, which Filho finds by walking the group with
 * ProximoFilho as far as needed. The walk's position and the children found belong to the selected
 * group, so its fields must be read before Grupo is called again.
 */
#include "esocial/pcesTotalizadores.h"

#include <cmath>
#include <limits>

#include "esocial/pcesS5001.h"
#include "framework/ZIDiXmlUtil.h"
#include "esocial/pcesS5002.h"
#include "esocial/pcesS5003.h"
#include "esocial/pcesS5011.h"
#include "esocial/pcesS5012.h"
#include "esocial/pcesS5013.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr size_t npos = std::string_view::npos;

bool MesmoNome(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (UpCase(a[i]) != UpCase(b[i])) return false;
  return true;
}


bool FimDeNome(char c) noexcept {
  // The cast matters where char is signed: a byte from 0x80 up, as in a UTF-8 accented letter,
  // would be negative and end the name like a space.
  return c == '>' || c == '/' || static_cast<unsigned char>(c) <= 0x20;
}

[[noreturn]] void ForaDoIntervalo(std::string_view texto) {
  throw EConvertError(ConverterTextoNativo("'" + std::string(texto) + "' está fora do intervalo de valores monetários"));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TCurrency
// ---------------------------------------------------------------------------------------------

TCurrency TCurrency::DeDouble(double valor) {
  const double escalado = std::round(valor * 10000.0);  // halves away from zero
  // The bound lies just under the int64_t maximum of about 9.223e18, so the cast below cannot
  // overflow. NaN passes the comparison and is stopped by the finiteness test.
  if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2e18) ForaDoIntervalo(std::to_string(valor));
  return TCurrency{static_cast<int64_t>(escalado)};
}

// Digits are gathered as integers, so no binary rounding enters. For "1.234,56785" the comma is
// the last separator: inteiro becomes 1234, fracao 5678 and quintaCasa 5, giving 12345678 + 1 =
// 12345679. A lone separator is the decimal point, so "1,234" is 1.234.
TCurrency TCurrency::DeTexto(std::string_view texto) {
  const std::string_view t = TrimView(texto);
  if (t.empty()) return {};

  // Every "." and "," is a separator; only the last one is the decimal point.
  size_t ultimoSep = npos;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == '.' || t[i] == ',') ultimoSep = i;

  size_t i = 0;
  bool negativo = false;
  if (t[0] == '-' || t[0] == '+') {
    negativo = t[0] == '-';
    i = 1;
  }
  // A tenth of this is the test before each multiplication, which keeps inteiro * 10 + d inside
  // int64_t. The tighter limit for the scaled value follows the loop.
  constexpr int64_t kLimite = std::numeric_limits<int64_t>::max() / 10 - 10;
  int64_t inteiro = 0;
  int64_t fracao = 0;
  int casas = 0;
  int quintaCasa = -1;
  bool algumDigito = false;
  bool exato = i < t.size();
  for (; i < t.size() && exato; ++i) {
    const char c = t[i];
    if (c == '.' || c == ',') continue;  // separators other than the last are dropped
    if (c < '0' || c > '9') {
      exato = false;
      break;
    }
    algumDigito = true;
    const int d = c - '0';
    if (ultimoSep == npos || i < ultimoSep) {
      if (inteiro > kLimite / 10) ForaDoIntervalo(t);
      inteiro = inteiro * 10 + d;
    } else if (casas < 4) {
      fracao = fracao * 10 + d;
      ++casas;
    } else if (quintaCasa < 0) {
      quintaCasa = d;
    }
  }
  if (!exato || !algumDigito) {
    // Forms the exact reading does not take (an exponent, say) are read as a number.
    return DeDouble(TextoParaFloatPadrao(t, 0));
  }
  for (; casas < 4; ++casas) fracao *= 10;
  // Leaves room for the four decimals and the rounding step, so neither the product nor ++v can
  // overflow.
  if (inteiro > (std::numeric_limits<int64_t>::max() - 10000) / 10000) ForaDoIntervalo(t);
  int64_t v = inteiro * 10000 + fracao;
  // Rounding the magnitude before the sign is applied moves negative ties away from zero too:
  // -0.00005 becomes -1 ten-thousandth.
  if (quintaCasa >= 5) ++v;
  return TCurrency{negativo ? -v : v};
}

// ---------------------------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------------------------

TVersaoeSocial VersaoDoTotalizador(std::string_view XML, std::string_view evento) {
  std::string caminho = "/evt/";
  caminho.append(evento);
  caminho.push_back('/');
  const size_t p = XML.find(caminho);
  if (p == npos) return ve02_04_01;
  // Sixteen characters exceed the longest known text (12), so the quote that closes a known
  // version still falls inside the piece.
  std::string_view pedaco = XML.substr(p + caminho.size(), 16);
  const size_t aspas = pedaco.find('"');
  if (aspas != npos) pedaco = pedaco.substr(0, aspas);
  static constexpr std::string_view kTextos[] = {"v02_04_01", "v02_04_02", "v02_05_00", "v_S_01_00_00"};
  static constexpr TVersaoeSocial kValores[] = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};
  bool ok = false;
  return BuscarValorPorTexto(ok, pedaco, kTextos, kValores);
}

// ---------------------------------------------------------------------------------------------
// Event reader base
// ---------------------------------------------------------------------------------------------

TEventoTotalizador::TEventoTotalizador() = default;
TEventoTotalizador::~TEventoTotalizador() = default;

std::string TEventoTotalizador::MensagemEventoAusente(std::string_view evento) {
  return ConverterTextoNativo("Evento <" + std::string(evento) + "> não encontrado no XML do totalizador");
}

// An empty ErroLeitura stands for a complete reading, so an error without text, such as the ""
// from Executar's catch-all, needs a general message.
std::string TEventoTotalizador::MensagemErro(const char* causa) {
  if (causa && *causa) return causa;
  return ConverterTextoNativo("Erro ao ler o totalizador");
}

bool TEventoTotalizador::Grupo(int nivel, std::string_view tag, int item) {
  // The recorded children are views into Leitor.Grupo, which the extraction below replaces; they
  // must go and the walk must restart with it.
  FFilhos.clear();
  FIniciado = false;
  FFim = false;
  return !Leitor.rExtrai(nivel, tag, {}, item).empty();
}

// Nested elements, comments, processing instructions and CDATA sections are stepped over; a child
// without its closing tag is left out.
bool TEventoTotalizador::ProximoFilho() {
  const std::string_view g = Leitor.Grupo;
  if (!FIniciado) {
    FIniciado = true;
    const size_t raiz = g.find('<');
    const size_t fimRaiz = raiz == npos ? npos : FimDaTagInicial(g, raiz);
    if (fimRaiz == npos || g[fimRaiz - 1] == '/') {
      FFim = true;
      return false;
    }
    FPos = fimRaiz + 1;
  }

  // Depth 0 is between the group's own children, 1 or more is inside one. A child is recorded when
  // the depth returns to 0, with its nested elements left as raw text.
  int profundidade = 0;
  std::string_view nomeAtual;
  size_t inicioConteudo = 0;
  while (!FFim && FPos < g.size()) {
    const size_t lt = g.find('<', FPos);
    if (lt == npos) break;
    const std::string_view resto = g.substr(lt);
    size_t fim;
    // Tested before the general "<!" case, because a comment or CDATA section may contain ">" and
    // ends at its own terminator.
    if (resto.starts_with("<!--") || resto.starts_with("<![CDATA[") || resto.starts_with("<?")) {
      const std::string_view final = resto[1] == '!' ? (resto[2] == '-' ? "-->" : "]]>") : "?>";
      fim = g.find(final, lt + 2);
      if (fim == npos) break;
      FPos = fim + final.size();
      continue;
    }
    if (resto.starts_with("<!")) {
      fim = g.find('>', lt + 2);
      if (fim == npos) break;
      FPos = fim + 1;
      continue;
    }
    if (resto.starts_with("</")) {
      if (profundidade == 0) break;  // the group's own closing tag
      fim = g.find('>', lt + 2);
      if (fim == npos) break;
      FPos = fim + 1;
      // Closing names are not compared with opening ones; the count alone decides which closing
      // tag ends the child.
      if (--profundidade == 0) {
        FFilhos.push_back({nomeAtual, g.substr(inicioConteudo, lt - inicioConteudo)});
        return true;
      }
      continue;
    }
    fim = FimDaTagInicial(g, lt);
    if (fim == npos) break;
    FPos = fim + 1;
    const bool vazio = g[fim - 1] == '/';
    if (profundidade == 0) {
      size_t n = lt + 1;
      while (n < fim && !FimDeNome(g[n])) ++n;
      const std::string_view nome = g.substr(lt + 1, n - lt - 1);
      if (vazio) {
        FFilhos.push_back({nome, std::string_view()});
        return true;
      }
      nomeAtual = nome;
      inicioConteudo = fim + 1;
      profundidade = 1;
    } else if (!vazio) {
      ++profundidade;
    }
  }
  // Leaving the loop without a child ends the walk for good, so later searches for absent fields
  // do not scan the text again.
  FFim = true;
  return false;
}

// Children already found are searched before the walk goes on, so fields can be asked for in any
// order and the first of several with the same name wins. The view returned lasts until the next
// call of Grupo.
std::optional<std::string_view> TEventoTotalizador::Filho(std::string_view campo) {
  const std::string_view c = TrimView(campo);
  for (const TFilho& f : FFilhos)
    if (MesmoNome(f.nome, c)) return f.conteudo;
  while (ProximoFilho())
    if (MesmoNome(FFilhos.back().nome, c)) return FFilhos.back().conteudo;
  return std::nullopt;
}

bool TEventoTotalizador::TemCampo(std::string_view campo) { return Filho(campo).has_value(); }

Variant TEventoTotalizador::Campo(TpcnTipoCampo tipo, std::string_view campo) {
  const std::optional<std::string_view> conteudo = Filho(campo);
  const std::string_view c = TrimView(campo);
  FCampo.Grupo.clear();
  if (conteudo) {
    // The element is rebuilt under the name asked for, so rCampo meets that spelling even where
    // the document uses another case.
    FCampo.Grupo.push_back('<');
    FCampo.Grupo.append(c);
    FCampo.Grupo.push_back('>');
    FCampo.Grupo.append(*conteudo);
    FCampo.Grupo.append("</");
    FCampo.Grupo.append(c);
    FCampo.Grupo.push_back('>');
  }
  return FCampo.rCampo(tipo, c);
}

std::string TEventoTotalizador::Str(std::string_view campo) {
  Variant v = Campo(tcStr, campo);
  const std::string* t = v.Texto();
  return t ? *t : v.AsString();
}

int TEventoTotalizador::Int(std::string_view campo) { return Campo(tcInt, campo).AsInteger(); }
double TEventoTotalizador::De2(std::string_view campo) { return Campo(tcDe2, campo).AsFloat(); }
double TEventoTotalizador::De4(std::string_view campo) { return Campo(tcDe4, campo).AsFloat(); }
TDateTime TEventoTotalizador::Dat(std::string_view campo) { return Campo(tcDat, campo).AsDateTime(); }
// Going through the text instead of De2 lets a plain decimal reach DeTexto without passing through
// a double.
TCurrency TEventoTotalizador::Moeda4(std::string_view campo) { return TCurrency::DeTexto(Str(campo)); }

// ---------------------------------------------------------------------------------------------
// Wrapper base
// ---------------------------------------------------------------------------------------------

TTotalizador::~TTotalizador() = default;

std::string TTotalizador::GetXml() const { return Evento().XML(); }

void TTotalizador::SetXml(const std::string& Value) {
  TEventoTotalizador& e = Evento();
  // A reading adds to the lists, so reading the same text twice would double their items. A
  // different text is likewise added to what the holder already has.
  if (Value == e.XML()) return;
  e.Leitor.Arquivo = Value;
  FLeituraCompleta = e.LerXML();
}

const std::string& TTotalizador::ErroLeitura() const { return Evento().ErroLeitura(); }

std::unique_ptr<TTotalizador> CriarTotalizador(std::string_view tipo) {
  if (tipo == "S5001") return std::make_unique<TS5001>();
  if (tipo == "S5002") return std::make_unique<TS5002>();
  if (tipo == "S5003") return std::make_unique<TS5003>();
  if (tipo == "S5011") return std::make_unique<TS5011>();
  if (tipo == "S5012") return std::make_unique<TS5012>();
  if (tipo == "S5013") return std::make_unique<TS5013>();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// INI rendering
// ---------------------------------------------------------------------------------------------

std::string IndiceSecaoINI(int indice, int largura) {
  std::string s = IntToStr(indice);
  // With largura 3, 7 becomes "007", while 1234 is returned here as "1234".
  if (static_cast<int>(s.size()) >= largura) return s;
  return IntParaTextoComZeros(indice, largura);
}
