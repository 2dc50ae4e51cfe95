/*
 * Builds an XML document and, when LayoutArquivoTXT has lines, parallel text records from the same
 * calls. wGrupo opens and closes elements, and wCampo converts, checks and writes one value;
 * failed checks go through wAlerta to ListaDeAlertas and do not stop the run. FTagNivel holds the
 * current path as text and FEntradas the offsets of its entries, so both must change together. On
 * the text side gtNivel copies layout lines, gtCampo fills them, and gtAjustarRegistros must run
 * last, since it removes the signs gtCampo looks for.
 */
#include "framework/pcnGerador.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

namespace {

constexpr std::string_view kNenhumValor = "Nenhum valor informado";
constexpr std::string_view kMenorMinimo = "Tamanho menor que o mínimo permitido";
constexpr std::string_view kMaiorMaximo = "Tamanho maior que o máximo permitido";
constexpr std::string_view kConteudoInvalido = "Conteúdo inválido";

void AparaNoLugar(std::string& s) {
  std::string_view v = TrimView(s);
  if (v.size() == s.size()) return;
  size_t b = static_cast<size_t>(v.data() - s.data());
  size_t n = v.size();
  s.erase(0, b);
  s.resize(n);
}

// Fills S on the left with "0" up to Lmin characters.
void PreencherZeros(std::string& s, int Lmin) {
  if (Lmin <= 0) return;
  size_t n = Utf8Length(s);
  if (n < static_cast<size_t>(Lmin)) s.insert(0, static_cast<size_t>(Lmin) - n, '0');
}

bool SoDigitos(std::string_view s) noexcept {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// True when the field-content filter would give the text back unchanged whatever its options:
// printable ASCII only, nothing to escape, no run of blanks, nothing to trim.
bool DispensaFiltro(std::string_view s) noexcept {
  if (s.empty()) return true;
  if (s.front() == ' ' || s.back() == ' ') return false;
  char anterior = 0;
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u > 0x7E) return false;
    switch (c) {
      case '&': case '<': case '>': case '"': case '\'':
        return false;
      case ' ':
        if (anterior == ' ') return false;
        break;
      default:
        break;
    }
    anterior = c;
  }
  return true;
}

void Anexar2(std::string& out, int v) {
  out.push_back(static_cast<char>('0' + v / 10 % 10));
  out.push_back(static_cast<char>('0' + v % 10));
}

void Anexar4(std::string& out, int v) {
  Anexar2(out, v / 100);
  Anexar2(out, v % 100);
}

int CasasDecimais(TpcnTipoCampo t) noexcept {
  switch (t) {
    case tcDe2: return 2;
    case tcDe3: return 3;
    case tcDe4: return 4;
    case tcDe6: return 6;
    case tcDe8: return 8;
    case tcDe10: return 10;
    default: return -1;
  }
}

// The masks are built once, on the first call, and then shared. casas indexes the array directly,
// so it must be 0 to 10; the -1 that CasasDecimais answers for other kinds must not reach this
// method.
const std::string& MascaraDecimal(int casas) {
  static const std::string mascaras[11] = {
      MontarMascaraDecimal(0), MontarMascaraDecimal(1), MontarMascaraDecimal(2),
      MontarMascaraDecimal(3), MontarMascaraDecimal(4), MontarMascaraDecimal(5),
      MontarMascaraDecimal(6), MontarMascaraDecimal(7), MontarMascaraDecimal(8),
      MontarMascaraDecimal(9), MontarMascaraDecimal(10)};
  return mascaras[casas];
}

// Check digits of the Receita Federal (modulo 11).
bool DigitoModulo11Confere(std::string_view d, size_t n, int pesoInicial, int pesoMaximo) {
  // Weights fall from pesoInicial to 2 and restart at pesoMaximo. For the CPF 12345678909, nine
  // digits with weights 10 to 2 sum to 210, remainder 1, so the first check digit is 0; ten digits
  // with weights 11 to 2 sum to 255, remainder 2, so the second is 9.
  int soma = 0, peso = pesoInicial;
  for (size_t i = 0; i < n; ++i) {
    soma += (d[i] - '0') * peso;
    peso = peso == 2 ? pesoMaximo : peso - 1;
  }
  int resto = soma % 11;
  int dv = resto < 2 ? 0 : 11 - resto;
  return d[n] - '0' == dv;
}

bool CNPJValido(std::string_view d) {
  // The length is tested first, because d[n] is read at positions 12 and 13. The second check
  // digit covers the first one too, hence one more position and a start weight of 6.
  if (d.size() != 14 || !SoDigitos(d)) return false;
  return DigitoModulo11Confere(d, 12, 5, 9) && DigitoModulo11Confere(d, 13, 6, 9);
}

bool CPFValido(std::string_view d) {
  if (d.size() != 11 || !SoDigitos(d)) return false;
  return DigitoModulo11Confere(d, 9, 10, 10) && DigitoModulo11Confere(d, 10, 11, 11);
}

}  // namespace

TGerador::TGerador() = default;

// Prepares for another document: outputs, alerts, path and indentation level are emptied, while
// the other options, Prefixo and LayoutArquivoTXT are not touched.
void TGerador::Reiniciar() {
  ArquivoFormatoXML.clear();
  ArquivoFormatoTXT.clear();
  ListaDeAlertas.Clear();
  IDNivel.clear();
  FTagNivel.clear();
  FEntradas.clear();
  Opcoes.FNivelIdentacao = 0;
}

// Swapping with empty temporaries gives the memory back, which clear() need not do. The open path
// is lost with it, so this belongs after the last group is closed; the finished outputs and alerts
// stay.
void TGerador::LiberarRascunho() {
  std::string().swap(FTagNivel);
  std::vector<EntradaNivel>().swap(FEntradas);
  std::string().swap(FNome);
  std::string().swap(FTexto);
  std::string().swap(FAlerta);
}

// Prefixes "ns" and "ns:" both give "ns:TAG". FNome is cleared first, so TAG must not point into
// it, and a view of FNome is good only until the next call.
void TGerador::MontarNome(std::string_view TAG) {
  FNome.clear();
  if (!Prefixo.empty()) {
    FNome += Prefixo;
    if (Prefixo.back() != ':') FNome.push_back(':');
  }
  FNome.append(TAG);
}

void TGerador::Identar() {
  int n = Opcoes.TamanhoIdentacao * Opcoes.FNivelIdentacao;
  if (n > 0) ArquivoFormatoXML.append(static_cast<size_t>(n), ' ');
}

void TGerador::RemoverEntrada(size_t indice) {
  // Copied, because the entry is erased while its length is still needed. Later entries then move
  // back by that length: with entries at 0, 5 and 11, removing the second (6 characters) puts the
  // third at 5.
  const EntradaNivel e = FEntradas[indice];
  FTagNivel.erase(e.inicio, e.tamanho);
  FEntradas.erase(FEntradas.begin() + static_cast<std::ptrdiff_t>(indice));
  for (size_t i = indice; i < FEntradas.size(); ++i) FEntradas[i].inicio -= e.tamanho;
}

void TGerador::AbrirNivel(std::string_view T) {
  size_t tamNome = T.find(' ');
  if (tamNome == std::string_view::npos) tamNome = T.size();
  std::string_view nome = T.substr(0, tamNome);
  // A closed entry kept for its attributes gives way to a new group of the same name.
  for (size_t i = FEntradas.size(); i-- > 0;) {
    if (!FEntradas[i].aberto && NomeEntrada(FEntradas[i]) == nome) RemoverEntrada(i);
  }
  // inicio is the path length before the text is added, and tamanho includes the two brackets: det
  // nItem="1" gives tamanho 15 and tamNome 3.
  EntradaNivel e{FTagNivel.size(), T.size() + 2, tamNome, true};
  FTagNivel.push_back('<');
  FTagNivel.append(T);
  FTagNivel.push_back('>');
  FEntradas.push_back(e);
}

void TGerador::FecharNivel(std::string_view nome) {
  // Any name beginning with "det" takes this branch, and everything nested after the first such
  // entry goes with it; without one the whole path is emptied.
  if (nome.substr(0, 3) == "det") {
    // Closing a detail item cuts the path before the first detail entry.
    size_t pos = FTagNivel.find("<det");
    if (pos == std::string::npos) {
      FTagNivel.clear();
      FEntradas.clear();
      return;
    }
    size_t i = 0;
    while (i < FEntradas.size() && FEntradas[i].inicio + FEntradas[i].tamanho <= pos) ++i;
    if (i < FEntradas.size()) {
      FTagNivel.resize(FEntradas[i].inicio);
      FEntradas.resize(i);
    }
    return;
  }
  for (size_t i = 0; i < FEntradas.size(); ++i) {
    const EntradaNivel& e = FEntradas[i];
    // Equal length including the brackets means an entry without attributes: "ide" matches
    // "<ide>", 5 characters.
    if (e.tamanho == nome.size() + 2 && FTagNivel.compare(e.inicio + 1, nome.size(), nome) == 0) {
      RemoverEntrada(i);
      return;
    }
  }
  // The entry carries attributes: it stays in the path, marked as closed.
  size_t tamNome = nome.find(' ');
  std::string_view elemento = nome.substr(0, tamNome);
  // The innermost open entry is the one marked; a close that matches nothing leaves the path as it
  // is.
  for (size_t i = FEntradas.size(); i-- > 0;) {
    if (FEntradas[i].aberto && NomeEntrada(FEntradas[i]) == elemento) {
      FEntradas[i].aberto = false;
      return;
    }
  }
}

void TGerador::wGrupo(std::string_view TAG, std::string_view ID, bool Identar) {
  const bool fecha = !TAG.empty() && TAG.front() == '/';
  if (fecha) {
    // The prefix belongs after the slash: "/ide" with prefix "ns" becomes "/ns:ide".
    MontarNome(TAG.substr(1));
    FNome.insert(FNome.begin(), '/');
  } else {
    MontarNome(TAG);
  }
  const std::string_view T = FNome;

  gtNivel(ID);
  if (LayoutArquivoTXT.Count() > 0) {
    // Only the first attribute goes to the text records: det nItem="1" gives name nItem and value
    // 1.
    size_t igual = T.find("=\"");
    if (igual == std::string_view::npos) igual = T.find("= \"");
    if (igual != std::string_view::npos) {
      std::string_view nome, valor;
      size_t b = T.find(' ');
      if (b != std::string_view::npos) {
        size_t f = T.find('=', b + 1);
        if (f != std::string_view::npos) nome = T.substr(b + 1, f - b - 1);
      }
      size_t q = T.find('"');
      if (q != std::string_view::npos) {
        size_t q2 = T.find('"', q + 1);
        if (q2 != std::string_view::npos) valor = T.substr(q + 1, q2 - q - 1);
      }
      std::string n(nome), v(valor);
      gtCampo(n, v);
    }
  }

  if (fecha) {
    FecharNivel(T.substr(1));
    // Lowered before the closing tag is written, and raised below only after an opening one, so
    // both tags of a pair get the same indentation.
    if (Identar) --Opcoes.FNivelIdentacao;
  } else {
    AbrirNivel(T);
  }

  if (Opcoes.IdentarXML) this->Identar();
  ArquivoFormatoXML.push_back('<');
  ArquivoFormatoXML.append(T);
  ArquivoFormatoXML.push_back('>');
  if (Opcoes.IdentarXML) ArquivoFormatoXML.append("\r\n");

  if (Identar && !fecha) ++Opcoes.FNivelIdentacao;
}

void TGerador::wCampo(TpcnTipoCampo Tipo, std::string_view ID, std::string_view TAG, int min,
                      int max, int ocorrencias, const Variant& valor, std::string_view Descricao,
                      bool ParseTextoXML, std::string_view Atributo) {
  if (ocorrencias < 0) return;

  ID = TrimView(ID);
  Atributo = TrimView(Atributo);
  MontarNome(TrimView(TAG));
  int Lmin = min;
  int Lmax = max;

  std::string& S = FTexto;
  S.clear();
  // E marks the value as empty. It is decided before zero filling, so a text filled to "000" can
  // still count as empty.
  bool E = false;

  switch (Tipo) {
    case tcStr:
    case tcStrOrig:
    case tcNumStr:
    case tcEsp: {
      if (const std::string* t = valor.Texto()) {
        S.assign(Tipo == tcStrOrig ? std::string_view(*t) : TrimView(*t));
      } else {
        valor.AppendTo(S);
        if (Tipo != tcStrOrig) AparaNoLugar(S);
      }
      if (Tipo == tcEsp) {
        // Judged on the raw value, not on the trimmed S. An empty S fails SoDigitos, so it is
        // reported for an optional field as well.
        E = valor.IsEmpty() || (valor.Texto() && valor.Texto()->empty());
        if (!SoDigitos(S)) wAlerta(ID, FNome, Descricao, kConteudoInvalido);
      } else {
        E = S.empty();
      }
      if (Tipo == tcNumStr) PreencherZeros(S, Lmin);
      break;
    }
    case tcInt: {
      int64_t v;
      if (!valor.TryAsInt64(v)) v = 0;
      char buf[24];
      auto r = std::to_chars(buf, buf + sizeof buf, v);
      S.assign(buf, r.ptr);
      // Zero is empty only when ocorrencias is 0, and is then left out; with ocorrencias 1 and min
      // 3 it is written as "000".
      E = v == 0 && ocorrencias == 0;
      PreencherZeros(S, Lmin);
      break;
    }
    case tcDe2:
    case tcDe3:
    case tcDe4:
    case tcDe6:
    case tcDe8:
    case tcDe10: {
      if (!Opcoes.SuprimirDecimais) {
        ++Lmin;  // the decimal separator counts in the limits
        ++Lmax;
      }
      double v;
      if (!valor.TryAsFloat(v)) {
        v = 0;
        S = "0.00";
      } else if (Opcoes.SuprimirDecimais && v == std::trunc(v)) {
        S = FloatParaTextoFormatado(v, MascaraDecimal(0), Opcoes.DecimalChar);
      } else {
        S = FloatParaTextoFormatado(v, MascaraDecimal(CasasDecimais(Tipo)), Opcoes.DecimalChar);
      }
      E = v == 0 && ocorrencias == 0;
      PreencherZeros(S, Lmin);
      break;
    }
    case tcDat:
    case tcDatCFe:
    case tcDatVcto:
    case tcDatHor:
    case tcDatHorCFe:
    case tcHor:
    case tcHorCFe: {
      // Raises the conversion error for a value that is no date-time, before anything is written.
      const TDateTime d = valor.AsDateTime();
      int y, mo, dia, h, mi, s, ms;
      DecodeDateTime(d, y, mo, dia, h, mi, s, ms);  // milliseconds are dropped
      if (Tipo == tcHor || Tipo == tcHorCFe) {
        // Midnight counts as empty, so an optional field at 00:00:00 is left out and a required
        // one is written without content.
        E = h == 0 && mi == 0 && s == 0;
        if (E) break;
        const bool sep = Tipo == tcHor;
        Anexar2(S, h);
        if (sep) S.push_back(':');
        Anexar2(S, mi);
        if (sep) S.push_back(':');
        Anexar2(S, s);
        break;
      }
      E = DateOf(d) == 0;  // the zero date counts as empty whatever its time
      if (E) break;
      switch (Tipo) {
        case tcDat:
        case tcDatHor:
          Anexar4(S, y);
          S.push_back('-');
          Anexar2(S, mo);
          S.push_back('-');
          Anexar2(S, dia);
          if (Tipo == tcDatHor) {
            S.push_back('T');
            Anexar2(S, h);
            S.push_back(':');
            Anexar2(S, mi);
            S.push_back(':');
            Anexar2(S, s);
          }
          break;
        case tcDatCFe:
        case tcDatHorCFe:
          Anexar4(S, y);
          Anexar2(S, mo);
          Anexar2(S, dia);
          if (Tipo == tcDatHorCFe) {
            Anexar2(S, h);
            Anexar2(S, mi);
            Anexar2(S, s);
          }
          break;
        default:  // tcDatVcto
          Anexar2(S, dia);
          S.push_back('/');
          Anexar2(S, mo);
          S.push_back('/');
          Anexar4(S, y);
          break;
      }
      break;
    }
    case tcBoolStr:
      // E stays false for this kind, so the value false is written too, even for an optional
      // field.
      S = valor.AsBoolean() ? "true" : "false";
      break;
  }

  // Size and presence alert.
  FAlerta.clear();
  const size_t tam = Utf8Length(S);
  // With min 0 a required empty field gets no missing-value alert, which wCampoCNPJ and wCampoCPF
  // use to write an empty element quietly.
  if (ocorrencias == 1 && E && Lmin > 0) {
    FAlerta = kNenhumValor;
  } else if (tam >= 1 && static_cast<long long>(tam) < Lmin) {
    FAlerta = kMenorMinimo;
  }
  // Tested last, so this message replaces an earlier one. The cast keeps the comparison signed;
  // against an unsigned length a negative limit would count as huge.
  if (static_cast<long long>(tam) > Lmax) FAlerta = kMaiorMaximo;
  if (!FAlerta.empty()) {
    if (!E && FAlerta.find(kNenhumValor) == std::string::npos) {
      FAlerta += " [";
      valor.AppendTo(FAlerta);
      FAlerta += "]";
    }
    wAlerta(ID, FNome, Descricao, FAlerta);
  }

  if (Opcoes.SomenteValidar) return;

  if (LayoutArquivoTXT.Count() > 0) gtCampo(FNome, E ? std::string_view() : std::string_view(S));

  // From here an empty field survives only with ocorrencias 1, where it becomes an element without
  // content.
  const bool vazio = ocorrencias == 1 && E;
  if (!vazio && ocorrencias != 1 && E) return;  // optional and empty: nothing is written

  if (Opcoes.IdentarXML) Identar();
  std::string& xml = ArquivoFormatoXML;
  xml.push_back('<');
  xml += FNome;
  if (!Atributo.empty()) {
    xml.push_back(' ');
    xml.append(Atributo);
  }
  if (vazio) {
    if (Opcoes.TagVaziaNoFormatoResumido) {
      xml.append("/>");
    } else {
      xml.append("></");
      xml += FNome;
      xml.push_back('>');
    }
  } else {
    xml.push_back('>');
    // Plain text skips the filter to save work; the shortcut holds only while DispensaFiltro
    // accepts nothing that the filter would change. With ParseTextoXML false, S is written as
    // given and must already be valid XML content.
    if (!ParseTextoXML || DispensaFiltro(S)) {
      xml += S;
    } else {
      xml += FiltrarTextoXML(Opcoes.RetirarEspacos, S, Opcoes.RetirarAcentos, true, Opcoes.QuebraLinha);
    }
    xml.append("</");
    xml += FNome;
    xml.push_back('>');
  }
  if (Opcoes.IdentarXML) xml.append("\r\n");
}

void TGerador::wAlerta(std::string_view ID, std::string_view TAG, std::string_view Descricao,
                       std::string_view Alerta) {
  if (TrimView(Alerta).empty()) return;
  // The tokens are replaced in the format alone, in one pass: a value or a message that holds a
  // token's text ("100%DESCRICAO%") is written as it is, never replaced in turn. Each part is written
  // on one line with every character that would not be seen as itself shown as a code (a control as
  // \xNN, a tab as \t, a no-break space or a bidirectional mark as \uNNNN): an alert line never holds
  // a NUL byte, nor reads as blank or reversed.
  const std::string_view formato = Opcoes.FormatoAlerta;
  const std::string_view partes[][2] = {{"%TAGNIVEL%", FTagNivel}, {"%TAG%", TAG},
                                        {"%ID%", ID},               {"%MSG%", Alerta},
                                        {"%DESCRICAO%", TrimView(Descricao)}};
  std::string linha;
  linha.reserve(formato.size() + FTagNivel.size() + Alerta.size() + 32);
  for (size_t i = 0; i < formato.size();) {
    bool trocado = false;
    if (formato[i] == '%')
      for (const auto& [token, valor] : partes)
        if (formato.compare(i, token.size(), token) == 0) {
          platform::AppendShowingHiddenCharacters(linha, valor, false);
          i += token.size();
          trocado = true;
          break;
        }
    // A percent sign that starts no token is copied as it is: "50% %ID%" keeps its first one.
    if (!trocado) linha += formato[i++];
  }
  ListaDeAlertas.Add(std::move(linha));
}

// Bypasses path, level and indentation, so the caller must balance any tags in Texto.
void TGerador::wTexto(std::string_view Texto) { ArquivoFormatoXML.append(Texto); }

bool TGerador::SalvarArquivo(const std::string& CaminhoArquivo, TpcnFormatoGravacao FormatoGravacao) {
  const std::string& texto = FormatoGravacao == fgTXT ? ArquivoFormatoTXT : ArquivoFormatoXML;
  // Binary mode keeps the line ends as built. An existing file is emptied at once, so a failed
  // write leaves it incomplete.
  std::FILE* f = std::fopen(CaminhoArquivo.c_str(), "wb");
  if (!f) {
    throw EFileError("Não foi possível criar o arquivo \"" + CaminhoArquivo + "\": " +
                     platform::SysErrorMessage(errno));
  }
  bool ok = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size() &&
            std::fwrite("\r\n", 1, 2, f) == 2;
  // Saved before fclose, which may change errno. fclose writes out what is still buffered, so its
  // failure counts as a write error, but an earlier error keeps its own code.
  int erro = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    erro = errno;
  }
  if (!ok) {
    throw EFileError("Não foi possível gravar o arquivo \"" + CaminhoArquivo + "\": " +
                     platform::SysErrorMessage(erro));
  }
  return true;
}

void TGerador::wCampoCNPJ(std::string_view ID, std::string_view CNPJ, int cPais, bool obrigatorio) {
  if (cPais == 1058) {
    std::string d = SomenteDigitos(std::string(TrimView(CNPJ)));
    wCampo(tcEsp, ID, "CNPJ", 14, 14, obrigatorio ? 1 : 0, d, "CNPJ(MF)");
    if (!CNPJValido(d)) wAlerta(ID, "CNPJ", "CNPJ(MF)", kConteudoInvalido);
  } else {
    // For any other cPais the given number is ignored and an empty element is written, whatever
    // obrigatorio says.
    wCampo(tcStr, ID, "CNPJ", 0, 0, 1, "");
  }
}

void TGerador::wCampoCPF(std::string_view ID, std::string_view CPF, int cPais, bool obrigatorio) {
  if (cPais == 1058) {
    std::string d = SomenteDigitos(std::string(TrimView(CPF)));
    wCampo(tcEsp, ID, "CPF", 11, 11, obrigatorio ? 1 : 0, d, "CPF");
    if (!CPFValido(d)) wAlerta(ID, "CPF", "CPF", kConteudoInvalido);
  } else {
    wCampo(tcStr, ID, "CPF", 0, 0, 1, "");
  }
}

void TGerador::wCampoCNPJCPF(std::string_view ID1, std::string_view ID2, std::string_view CNPJCPF,
                             bool obrigatorio, bool PreencheZeros) {
  std::string d = SomenteDigitos(std::string(TrimView(CNPJCPF)));
  size_t n = d.size();
  const int ocorr = obrigatorio ? 1 : 0;
  // From 1 to 11 digits are taken as a CPF, none or more than 11 as a CNPJ. Twelve digits are
  // filled with two zeros to 14; no digits become 14 zeros only with PreencheZeros or obrigatorio;
  // beyond 14, d stays whole and wCampo reports the excess.
  if (n == 0 || n > 11) {
    if ((PreencheZeros || obrigatorio || n > 0) && n != 14) {
      if (n < 14) d.insert(0, 14 - n, '0');
      n = 14;
    }
    wCampo(tcStr, ID1, "CNPJ", 0, 14, ocorr, d);
    if (n > 0 && !CNPJValido(d)) wAlerta(ID1, "CNPJ", "CNPJ", kConteudoInvalido);
  } else {
    if (PreencheZeros && n != 11) {
      d.insert(0, 11 - n, '0');
      n = 11;
    }
    wCampo(tcStr, ID2, "CPF", 0, 11, ocorr, d);
    if (!CPFValido(d)) wAlerta(ID2, "CPF", "CPF", kConteudoInvalido);
  }
  // Only a CPF shorter than 11 digits without PreencheZeros gets here, since the CNPJ branch
  // leaves n at 0 or 14.
  if (n != 0 && n != 11 && n != 14) {
    std::string id(ID1);
    id += '-';
    id.append(ID2);
    wAlerta(id, "CNPJ-CPF", "CNPJ/CPF", kConteudoInvalido);
  }
}

void TGerador::gtNivel(std::string_view ID) {
  if (ID.empty()) {
    IDNivel.clear();
    return;
  }
  IDNivel = UpperCase(ID);
  if (LayoutArquivoTXT.Count() == 0) return;
  // The brackets make the match exact: level B01 does not pick "<B01A>". A matching line is copied
  // with its field signs still in it, as a template for gtCampo.
  const std::string sinal = "<" + IDNivel + ">";
  for (const auto& linha : LayoutArquivoTXT) {
    if (UpperCase(linha).find(sinal) != std::string::npos) {
      ArquivoFormatoTXT += linha;
      ArquivoFormatoTXT += '\r';
    }
  }
}

// Replaces the sign "|TAG¨" by "|" and the content on the lines of the current level: at level
// B02, tag cUF with content 35 turns "<B02>B|CUF¨|NNF¨" into "<B02>B|35|NNF¨". A replaced sign is
// gone, so when a group repeats, the next call fills its newest copy.
void TGerador::gtCampo(std::string_view Tag, std::string_view ConteudoProcessado) {
  if (LayoutArquivoTXT.Count() == 0) return;
  const std::string nivel = "<" + IDNivel + ">";
  std::string campo(1, '|');
  campo += UpperCase(Tag);
  campo += "¨";
  std::string exato(1, '|');
  exato += UpperCase(TrimView(Tag));
  exato += "¨";
  TStringList lista;
  lista.SetText(ArquivoFormatoTXT);
  std::vector<std::string> linhas = lista.Lines();
  for (auto& linha : linhas) {
    const std::string u = UpperCase(linha);
    if (u.find(nivel) == std::string::npos || u.find(campo) == std::string::npos) continue;
    // Searched in the line as written, so the layout must hold the tag in upper case.
    size_t p = linha.find(exato);
    if (p != std::string::npos) {
      std::string novo = "|";
      novo.append(ConteudoProcessado);
      linha.replace(p, exato.size(), novo);
    }
  }
  ArquivoFormatoTXT.clear();
  for (const auto& l : linhas) ArquivoFormatoTXT += l + "\r\n";
}

// Finishes the text output. Call it after the last field, because it removes the field signs and
// level marks by which gtCampo finds its lines.
void TGerador::gtAjustarRegistros(std::string_view ID) {
  if (LayoutArquivoTXT.Count() == 0) return;
  TStringList lista;
  lista.SetText(ArquivoFormatoTXT);
  std::vector<std::string> linhas = lista.Lines();

  // (a) records of the layout that no field filled are dropped.
  std::vector<std::string> restantes;
  for (auto& linha : linhas) {
    bool modelo = false;
    // A line equal to its layout line and still holding a sign was never filled; a record without
    // any field sign is kept.
    if (linha.find("¨") != std::string::npos) {
      for (const auto& l : LayoutArquivoTXT) {
        if (l == linha) {
          modelo = true;
          break;
        }
      }
    }
    if (!modelo) restantes.push_back(std::move(linha));
  }

  // (b) the first "^ID^" after the first character takes the identifier.
  for (auto& linha : restantes) {
    size_t p = linha.find("^ID^");
    if (p != std::string::npos && p > 0) linha.replace(p, 4, ID);
  }

  // (c) every field sign "|" + tag + "¨" of the layout.
  std::vector<std::string> sinais;
  const std::string_view trema = "¨";
  for (const auto& l : LayoutArquivoTXT) {
    size_t p = 0;
    while ((p = l.find('|', p)) != std::string::npos) {
      size_t f = l.find(trema, p + 1);
      if (f == std::string::npos) break;
      // A bar followed by another bar before the "¨" opens no sign: in "B|X|CUF¨" only "|CUF¨" is
      // collected.
      size_t outro = l.find('|', p + 1);
      if (outro != std::string::npos && outro < f) {
        p = outro;
        continue;
      }
      sinais.push_back(l.substr(p, f + trema.size() - p));
      p = f + trema.size();
    }
  }

  for (auto& linha : restantes) {
    // (d) unfilled fields become empty.
    for (const auto& s : sinais) {
      // The bar stays so that later fields keep their position: "<B02>B|35|NNF¨" becomes
      // "<B02>B|35|".
      size_t p = linha.find(s);
      if (p != std::string::npos) linha.replace(p, s.size(), 1, '|');
    }
    // (e) the group sign goes; the record name ends in lower case.
    size_t gt = linha.find('>');
    if (gt == std::string::npos) continue;
    linha = std::string(TrimView(std::string_view(linha).substr(gt + 1)));
    size_t barra = linha.find('|');
    std::string nome = linha.substr(0, barra);
    // "B02A" becomes "B02a"; names of one or two characters, names ending in a digit and "NOTA
    // FISCAL" stay as they are.
    if (nome.size() > 2 && UpperCase(nome) != "NOTA FISCAL" &&
        !(nome.back() >= '0' && nome.back() <= '9')) {
      std::string novo = nome;
      char& c = novo.back();
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      const std::string alvo = UpperCase(nome);
      std::string u = UpperCase(linha);
      size_t p = 0;
      // novo is as long as nome, so a replacement does not shift the positions still to be found
      // in u.
      while ((p = u.find(alvo, p)) != std::string::npos) {
        linha.replace(p, nome.size(), novo);
        p += nome.size();
      }
    }
  }
  ArquivoFormatoTXT.clear();
  for (const auto& l : restantes) ArquivoFormatoTXT += l + "\r\n";
}
