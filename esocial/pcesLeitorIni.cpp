#include "esocial/pcesLeitorIni.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <tuple>

#include "esocial/ROZodIvavuv.h"
#include "esocial/pcesLeitorIniConta.h"
#include "esocial/pcesLeitorIniGrupos.h"
#include "esocial/pcesGerador.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/CodePage.h"
#include "platform/StrUtils.h"

namespace {

// A width of n digits writes the numbers 1 to 10^n - 1; past them the padded number would be cut
// back to an earlier section's name.
int64_t UltimoNumero(int Largura) {
  int64_t ultimo = 1;
  for (int i = 0; i < Largura && ultimo <= std::numeric_limits<int>::max() / 10; ++i) ultimo *= 10;
  return ultimo - 1;
}

}  // namespace

using pcesLeitorIniConta::DigitosFinais;
using pcesLeitorIniConta::MensagemDaChave;

void TLeitorIniEvento::Carregar(const std::string& AIniString) {
  CarregarIniTextoOuArquivo(AIniString, FIni);
  FNumeradas.clear();
  FNomesNumeradas.clear();
  FNumeradasProntas = false;
  FNaoEnviados.clear();
  RecusarRepeticoes();
}

TLeitorIniEvento::TLeitorIniEvento(const TLeitorIniEvento& Lido, TExplorar)
    : FEvento(Lido.FEvento), FVersao(Lido.FVersao), FEmprestado(&Lido.Ini()), FExplorando(true) {}

std::string TLeitorIniEvento::Texto(std::string_view Secao, std::string_view Chave, std::string_view Padrao) const {
  Marcar(Secao);
  if (FExplorando && Fantasma(Secao)) {
    if (DigitosFinais(Secao) == 0) FUltimoFantasma.assign(Secao.data(), Secao.size());
    return "?";
  }
  // A key the reader asks for is read (the checks that only ask about sections read none: FSondando).
  if (FSondando == 0 && !FExplorando) return Ini().ReadStringAndMark(Secao, Chave, Padrao);
  return Ini().ReadString(Secao, Chave, Padrao);
}

bool TLeitorIniEvento::ExisteSecao(std::string_view Secao) const {
  Marcar(Secao);
  if (Ini().SectionExists(Secao)) return true;
  if (!FExplorando) return false;
  if (Fantasma(Secao)) return true;
  if (!FCapturando) return false;
  FFantasmas.insert(LowerCase(Secao));
  FCapturados.emplace_back(Secao);
  return true;
}

bool TLeitorIniEvento::TemChave(std::string_view Secao, std::string_view Chave) const {
  Marcar(Secao);
  if (FExplorando && Fantasma(Secao)) return true;
  return Ini().ValueExists(Secao, Chave);
}

int64_t TLeitorIniEvento::Inteiro(std::string_view Secao, std::string_view Chave, int64_t Padrao) const {
  const std::string v = Texto(Secao, Chave);
  if (v.empty()) return Padrao;
  int64_t r;
  if (!TryStrToInt64(v, r)) {
    if (FExplorando) return Padrao;
    ValorInvalido(Secao, Chave, v);
  }
  return r;
}

int TLeitorIniEvento::Inteiro32(std::string_view Secao, std::string_view Chave, int Padrao) const {
  const int64_t r = Inteiro(Secao, Chave, Padrao);
  if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) {
    if (FExplorando) return Padrao;
    ValorInvalido(Secao, Chave, Texto(Secao, Chave));
  }
  return static_cast<int>(r);
}

double TLeitorIniEvento::Decimal(std::string_view Secao, std::string_view Chave) const {
  const std::string v = Texto(Secao, Chave);
  if (v.empty()) return 0;
  const double r = TextoParaFloatPadrao(v, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(r)) {
    if (FExplorando) return 0;
    ValorInvalido(Secao, Chave, v);
  }
  return r;
}

TDateTime TLeitorIniEvento::Data(std::string_view Secao, std::string_view Chave) const {
  const std::string v = Texto(Secao, Chave, "0");
  try {
    return TextoParaDataHora(v);
  } catch (const EConvertError&) {
    if (FExplorando) return 0;
    ValorInvalido(Secao, Chave, v);
  }
}

double TLeitorIniEvento::DecimalObrigatorio(std::string_view Secao, std::string_view Chave) const {
  TextoObrigatorio(Secao, Chave);  // missing or blank: the missing-key error
  return Decimal(Secao, Chave);
}

int64_t TLeitorIniEvento::InteiroObrigatorio(std::string_view Secao, std::string_view Chave) const {
  TextoObrigatorio(Secao, Chave);  // missing or blank: the missing-key error
  return Inteiro(Secao, Chave);
}

int TLeitorIniEvento::Inteiro32Obrigatorio(std::string_view Secao, std::string_view Chave) const {
  TextoObrigatorio(Secao, Chave);  // missing or blank: the missing-key error
  return Inteiro32(Secao, Chave);
}

TDateTime TLeitorIniEvento::DataObrigatoria(std::string_view Secao, std::string_view Chave) const {
  Exigir(Secao, Chave);
  const std::string v = Texto(Secao, Chave);
  if ((v.empty() || v == "0") && !FExplorando) ChaveAusente(Secao, Chave);
  return Data(Secao, Chave);
}

bool TLeitorIniEvento::NadaDaChave(std::string_view Chave, std::string_view Valor) {
  if (Valor != "0") return false;
  for (const char* c : {"codMunic", "tpPlanRP", "natAtividade", "dtBase", "estCiv", "indSimples"})
    if (SameText(Chave, c)) return true;
  return false;
}

bool TLeitorIniEvento::ValorDado(std::string_view Chave, std::string_view Valor) {
  const std::string_view v = TrimView(Valor);
  return !v.empty() && !NadaDaChave(Chave, v);
}

bool TLeitorIniEvento::Dado(std::string_view Secao, std::string_view Chave) const {
  if (FExplorando && Fantasma(Secao)) return true;
  return ValorDado(Chave, Ini().ReadString(Secao, Chave, ""));
}

std::string TLeitorIniEvento::Linha(std::string_view Secao, std::string_view Chave) const {
  return "linha " + std::to_string(Chave.empty() ? Ini().SectionLine(Secao) : Ini().KeyLine(Secao, Chave));
}

bool TLeitorIniEvento::SecaoComValor(std::string_view Secao) const { return !PrimeiraChaveComValor(Secao).empty(); }

std::string TLeitorIniEvento::PrimeiraChaveComValor(std::string_view Secao) const {
  if (!ExisteSecao(Secao)) return {};
  if (FExplorando && Fantasma(Secao)) return "?";
  // Looking for a value reads no key (the section itself is asked for, above).
  TStringList chaves;
  Ini().ReadSection(Secao, chaves);
  for (int i = 0; i < chaves.Count(); ++i)
    if (ValorDado(chaves[i], Ini().ReadString(Secao, chaves[i], ""))) return chaves[i];
  return {};
}

void TLeitorIniEvento::RecusarSecoesAposOFim(std::string_view Prefixo, int Largura, int64_t Ultimo,
                                             const std::string& Fim, TGruposSob Grupos) const {
  if (FExplorando) return;  // exploring refuses nothing
  const std::string depois = SecaoAposOFimExistente(Prefixo, Largura, Ultimo, Grupos);
  if (!depois.empty()) SecaoAposOFim(depois, Fim);
}

std::string TLeitorIniEvento::SecaoAposOFimExistente(std::string_view Prefixo, int Largura, int64_t Ultimo,
                                                     TGruposSob Grupos) const {
  const TSondagem sondagem(*this);  // the sections after the end are not read
  if (!FNumeradasProntas) {
    TStringList secoes;
    Ini().ReadSections(secoes);
    for (int i = 0; i < secoes.Count(); ++i) {
      const std::string& s = secoes[i];
      if (s.empty() || s.back() < '0' || s.back() > '9') continue;
      FNumeradas.push_back({LowerCase(s), static_cast<uint32_t>(FNomesNumeradas.size())});
      FNomesNumeradas.push_back(s);
    }
    std::sort(FNumeradas.begin(), FNumeradas.end(),
              [](const TNumerada& a, const TNumerada& b) { return a.Minusculo < b.Minusculo; });
    FNumeradasProntas = true;
  }
  if (Largura <= 0) return {};
  const std::string prefixo = LowerCase(Prefixo);
  const size_t largura = static_cast<size_t>(Largura);
  // The list's sections: the prefix and Largura digits after it (past 18 digits the number is above
  // any list's last), numbered after Ultimo; the first of them in the file's order.
  std::vector<uint32_t> depois;
  auto it = std::lower_bound(FNumeradas.begin(), FNumeradas.end(), prefixo,
                             [](const TNumerada& a, const std::string& p) { return a.Minusculo < p; });
  for (; it != FNumeradas.end() && it->Minusculo.compare(0, prefixo.size(), prefixo) == 0; ++it) {
    const std::string& m = it->Minusculo;
    if (m.size() != prefixo.size() + largura) continue;
    if (!std::all_of(m.begin() + static_cast<std::ptrdiff_t>(prefixo.size()), m.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const int64_t n = largura > 18 ? std::numeric_limits<int64_t>::max() : std::stoll(m.substr(prefixo.size()));
    if (n > Ultimo) depois.push_back(it->Ordem);
  }
  std::sort(depois.begin(), depois.end());
  // A blank template (no value, nothing under it) gives nothing that would be lost.
  for (const uint32_t o : depois)
    if (!SecaoEmBranco(FNomesNumeradas[o], Grupos)) return FNomesNumeradas[o];
  return {};
}

void TLeitorIniEvento::RecusarSecoesAposOFim(int Largura, int64_t Ultimo,
                                             const std::function<std::string(const std::string& Ordinal)>& Existe,
                                             const std::string& Fim) const {
  if (FExplorando) return;
  const TSondagem sondagem(*this);
  const int64_t ultimo = UltimoNumero(Largura);
  for (int64_t n = Ultimo + 1; n <= ultimo; ++n) {
    const std::string s = Existe(IntParaTextoComZeros(static_cast<int>(n), Largura));
    if (!s.empty()) SecaoAposOFim(s, Fim);
  }
}

std::string TLeitorIniEvento::SecaoNumerada(std::string_view Prefixo, int Numero, int Largura) {
  std::string r(Prefixo);
  r += IntParaTextoComZeros(Numero, Largura);
  return r;
}

void TLeitorIniEvento::ParaCadaOrdinal(int Largura, const std::function<bool(const std::string& Ordinal)>& Item) {
  const int64_t ultimo = UltimoNumero(Largura);
  for (int64_t n = 1; n <= ultimo; ++n)
    if (!Item(IntParaTextoComZeros(static_cast<int>(n), Largura))) break;
}

void TLeitorIniEvento::ParaCadaItemNumerado(int Largura,
                                            const std::function<std::string(const std::string& Ordinal)>& Existe,
                                            const std::function<void(const std::string& Ordinal)>& Item) const {
  bool cheia = true;
  ParaCadaOrdinal(Largura, [&](const std::string& ordinal) {
    const std::string secao = Existe(ordinal);
    if (secao.empty()) {
      cheia = false;
      if (FExplorando) {
        // The item where the list ends: the sections Existe asks for read as given (caught at a
        // first asking), then the one it names.
        std::string fantasma;
        FCapturando = true;
        FCapturados.clear();
        try {
          Existe(ordinal);
        } catch (const std::exception&) {
        }
        FCapturando = false;
        try {
          fantasma = Existe(ordinal);
        } catch (const std::exception&) {
        }
        for (const std::string& c : FCapturados) FFantasmas.erase(LowerCase(c));
        if (!fantasma.empty()) ItemFantasma(fantasma, [&] { Item(ordinal); });
      }
      return false;
    }
    const TItemAberto aberto(*this, secao);
    if (!FExplorando) {
      Item(ordinal);
      return true;
    }
    try {
      Item(ordinal);
    } catch (const std::exception&) {
    }
    return true;
  });
  if (!cheia || FExplorando) return;
  std::string alem;
  {
    const TSondagem sondagem(*this);
    alem = Existe(std::to_string(UltimoNumero(Largura) + 1));
  }
  if (!alem.empty()) SecaoAlemDoLimite(alem);
}

void TLeitorIniEvento::ParaCadaSecaoNumerada(
    std::string_view Prefixo, int Largura, std::string_view PrimeiraChave,
    const std::function<void(const std::string&, const std::string&)>& Item, TFimLista Fim, TGruposSob Grupos) const {
  // Whether a section is an item of the list (1), ends it (0) or, in a list the layout does not
  // write, is a blank section passed over (2); and the value of its first key.
  auto ehItem = [&](const std::string& secao, std::string& valor) {
    if (!ExisteSecao(secao)) return 0;
    const bool dada = TemChave(secao, PrimeiraChave);
    valor = dada ? Texto(secao, PrimeiraChave) : std::string();
    if (valor == "FIM") return 0;
    // A section that gives no value, with nothing given under it, is a blank template: the list
    // ends there, as at a missing section (a list not written passes over it: it sends nothing).
    if (valor.empty() && !(Fim == flSomenteFim && dada) && SecaoEmBranco(secao, Grupos)) return Fim == flNaoEscrita ? 2 : 0;
    if (Fim == flSecaoAusenteOuFim || Fim == flNaoEscrita) return 1;
    if (!dada || (valor.empty() && Fim == flFimOuVazio)) {
      // A section that gives other values is an item whose first key is missing (or, where the key
      // is required, blank): those values are never dropped with a list cut short.
      if (!FExplorando) ChaveAusente(secao, PrimeiraChave);
    }
    return 1;
  };
  if (Fim == flNaoEscrita) FNaoEscritos.insert(PadraoDe(SecaoNumerada(Prefixo, 1, Largura)));
  bool cheia = true;
  int64_t lidos = 0;  // the number of the last section passed
  std::string fim;
  ParaCadaOrdinal(Largura, [&](const std::string& ordinal) {
    std::string secao(Prefixo);
    secao += ordinal;
    std::string valor;
    const int e = ehItem(secao, valor);
    if (e == 0) {
      cheia = false;
      fim = secao;
      if (Ini().SectionExists(secao)) FFins.insert(LowerCase(secao));
      if (FExplorando) ItemFantasma(secao, [&] { Item(secao, "?"); });
      return false;
    }
    if (e == 1) {
      const TItemAberto aberto(*this, secao);
      if (!FExplorando) {
        Item(secao, valor);
      } else {
        try {
          Item(secao, valor);
        } catch (const std::exception&) {
        }
      }
    }
    ++lidos;
    return true;
  });
  if (FExplorando) return;
  if (!cheia) {
    // A blank section followed by later items is an item whose first key was left out (the later
    // items would be dropped with it): that key's missing-key error. Otherwise a section of the
    // list numbered after the end is refused naming it.
    const std::string depois = SecaoAposOFimExistente(Prefixo, Largura, lidos + 1, Grupos);
    if (depois.empty()) return;
    if ((Fim == flFimOuVazio || Fim == flSomenteFim) && ExisteSecao(fim) && Texto(fim, PrimeiraChave) != "FIM")
      ChaveAusente(fim, PrimeiraChave);
    SecaoAposOFim(depois, fim);
  }
  // Every number the width can write is taken: an item numbered past them cannot be read, and the
  // list is not cut without a word.
  std::string alem(Prefixo);
  alem += std::to_string(UltimoNumero(Largura) + 1);
  const TSondagem sondagem(*this);
  if (ExisteSecao(alem) && Texto(alem, PrimeiraChave) != "FIM" && !SecaoEmBranco(alem, Grupos)) SecaoAlemDoLimite(alem);
}

bool TLeitorIniEvento::SecaoEmBranco(const std::string& Secao, TGruposSob Grupos) const {
  const TSondagem sondagem(*this);  // the sections under it are asked about, not read
  if (SecaoComValor(Secao)) return false;
  if (Grupos == gsNenhum) return true;  // a leaf list's item holds nothing under it
  // The trailing digits of the section (its number and those of the groups above it): a section
  // whose trailing digits extend them holds a group numbered under it.
  size_t d = 0;
  while (d < Secao.size() && std::isdigit(static_cast<unsigned char>(Secao[Secao.size() - 1 - d]))) ++d;
  if (d == 0) return true;
  const std::string numero = Secao.substr(Secao.size() - d);
  TStringList secoes;
  Ini().ReadSections(secoes);
  for (int i = 0; i < secoes.Count(); ++i) {
    const std::string& s = secoes[i];
    size_t ds = 0;
    while (ds < s.size() && std::isdigit(static_cast<unsigned char>(s[s.size() - 1 - ds]))) ++ds;
    if (ds > d && s.compare(s.size() - ds, d, numero) == 0 && SecaoComValor(s)) return false;
  }
  return true;
}

void TLeitorIniEvento::LerRubrica(std::string_view Secao, const std::string& codRubr, TRubricaCollectionItem& Rubrica,
                                  bool ComIndApurIR) const {
  Rubrica.codRubr = codRubr;
  // Every rubric group of every layout requires the table and the amount: never empty nor 0.00.
  Rubrica.ideTabRubr = TextoObrigatorio(Secao, "ideTabRubr");
  Rubrica.qtdRubr = Decimal(Secao, "qtdRubr");
  Rubrica.fatorRubr = Decimal(Secao, "fatorRubr");
  Rubrica.vrUnit = Decimal(Secao, "vrUnit");
  Rubrica.vrRubr = DecimalObrigatorio(Secao, "vrRubr");
  // Optional where written (S-1.0): a missing key states no kind of calculation (tiaiNenhum). 2.x has
  // no such element: given there, it is named as not read.
  if (ComIndApurIR && FVersao == veS01_00_00) Rubrica.indApurIR = Codigo(Secao, "indApurIR", "", StrToIndApurIR);
}

uint8_t TLeitorIniEvento::Byte(std::string_view Secao, std::string_view Chave, uint8_t Padrao) const {
  const int64_t r = Inteiro(Secao, Chave, Padrao);
  if (r < 0 || r > 255) {
    if (FExplorando) return Padrao;
    ValorInvalido(Secao, Chave, Texto(Secao, Chave));
  }
  return static_cast<uint8_t>(r);
}

void TLeitorIniEvento::LerNfs(std::string_view Prefixo, int Largura,
                              const std::function<TNfsColecao&()>& Lista) const {
  // An invoice section counts even without its series; the list ends at a missing section or "FIM".
  ParaCadaSecaoNumerada(Prefixo, Largura, "serie", [&](const std::string& secao, const std::string&) {
    TNfsItem* nf = Lista().New();
    nf->serie = Texto(secao, "serie");
    // Everything but the series is required in every layout: never empty, the zero date or 0.00.
    nf->nrDocto = TextoObrigatorio(secao, "nrDocto");
    nf->dtEmisNF = DataObrigatoria(secao, "dtEmisNF");
    nf->vlrBruto = DecimalObrigatorio(secao, "vlrBruto");
    nf->vrCPDescPR = DecimalObrigatorio(secao, "vrCPDescPR");
    nf->vrRatDescPR = DecimalObrigatorio(secao, "vrRatDescPR");
    nf->vrSenarDesc = DecimalObrigatorio(secao, "vrSenarDesc");
  }, flSecaoAusenteOuFim, gsNenhum);
}

namespace {

// Whether an identifier of 36 characters is one the layout's type takes: S-1.0's TS_Id ("ID\d{34}"),
// 2.x's xs:ID (an XML name: a letter or "_", then letters, digits, ".", "-" and "_").
bool IdDoLeiaute(std::string_view Id, TVersaoeSocial Versao) {
  const auto digito = [](char c) { return c >= '0' && c <= '9'; };
  const auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (Versao == veS01_00_00)
    return Id.size() == 36 && Id.substr(0, 2) == "ID" && std::all_of(Id.begin() + 2, Id.end(), digito);
  if (Id.empty() || !(letra(Id[0]) || Id[0] == '_')) return false;
  return std::all_of(Id.begin(), Id.end(),
                     [&](char c) { return letra(c) || digito(c) || c == '.' || c == '-' || c == '_'; });
}

}  // namespace

void TLeitorIniEvento::LerIdentificacao(TeSocial& Ev) const {
  Ev.Id = Texto(FEvento, "Id");
  // The event keeps an identifier of the layout's 36 characters that the layout's type takes (S-1.0:
  // "ID" and 34 digits; 2.x: an XML name); any other is replaced by one the component makes: named,
  // never dropped without a word, nor left for the schema to refuse in English.
  if (!Ev.Id.empty() && Ev.Id.size() != 36) {
    NaoEnviado(FEvento, "Id", "o identificador do evento tem 36 caracteres; o evento recebe um novo, gerado");
  } else if (!Ev.Id.empty() && !IdDoLeiaute(Ev.Id, FVersao)) {
    NaoEnviado(FEvento, "Id",
               FVersao == veS01_00_00
                   ? "o identificador do evento no leiaute S-1.0 é \"ID\" seguido de 34 dígitos; o evento recebe um "
                     "novo, gerado"
                   : "o identificador do evento começa por uma letra e tem só letras, dígitos, \".\", \"-\" e \"_\"; o "
                     "evento recebe um novo, gerado");
    Ev.Id.clear();  // the component makes one
  }
  Ev.Sequencial = Inteiro32(FEvento, "Sequencial", 0);
}

TModoLancamento TLeitorIniEvento::ModoLancamento() const {
  return Codigo(FEvento, "ModoLancamento", "inclusao", StrToModoLancamento);
}

void TLeitorIniEvento::LerIdeEvento(TIdeEvento& ideEvento) const {
  ideEvento.ProcEmi = Codigo("ideEvento", "procEmi", "1", StrToProcEmi);
  // Required by every layout: no version of the sending program is made up.
  ideEvento.VerProc = TextoObrigatorio("ideEvento", "verProc");
}

void TLeitorIniEvento::LerIdeEvento2(TIdeEvento2& ideEvento) const {
  const std::string_view sec = "ideEvento";
  // A receipt says the event retifies another: without indRetif it is never sent as an original
  // with the receipt dropped. With an explicit original ("1") the receipt has no place and the
  // writer leaves it out, telling the log.
  ideEvento.NrRecibo = Texto(sec, "nrRecibo");
  if (!ideEvento.NrRecibo.empty() && Texto(sec, "indRetif").empty())
    DependenteSemSeletor(sec, "nrRecibo", "indRetif");
  ideEvento.indRetif = Codigo(sec, "indRetif", "1", StrToIndRetificacao);
  // A retification names the receipt of the event it replaces (the layouts' rule for nrRecibo).
  if (ideEvento.indRetif == ireRetificacao && ideEvento.NrRecibo.empty()) ChaveAusente(sec, "nrRecibo");
  LerIdeEvento(ideEvento);
}

void TLeitorIniEvento::LerCabecalhoNaoPeriodico(TeSocial& Ev, TIdeEvento2& ideEvento, TIdeEmpregador& ideEmpregador,
                                                TEmpregador TipoEmpregador) const {
  LerIdentificacao(Ev);
  LerIdeEvento2(ideEvento);
  LerIdeEmpregador(ideEmpregador, TipoEmpregador);
}

void TLeitorIniEvento::LerIdeEvento3(TIdeEvento3& ideEvento, bool ComRetificacao, bool ComIndApuracao) const {
  if (ComRetificacao)
    LerIdeEvento2(ideEvento);
  else
    LerIdeEvento(ideEvento);
  // Monthly or annual (13th salary) payroll is a fact of the text: never assumed.
  // Where the layout has no such element the key is not read: one given is named as not sent.
  if (ComIndApuracao)
    ideEvento.IndApuracao = CodigoObrigatorio("ideEvento", "indApuracao", StrToIndApuracao);
  else
    NaoEnviado("ideEvento", "indApuracao",
               std::string("o leiaute ") + (FVersao == veS01_00_00 ? "S-1.0" : "2.x") +
                   " não tem indApuracao neste evento");
  ideEvento.perApur = TextoObrigatorio("ideEvento", "perApur");  // the period is never assumed
}

void TLeitorIniEvento::LerIdeEvento4(TIdeEvento4& ideEvento) const {
  ideEvento.IndApuracao = CodigoObrigatorio("ideEvento", "indApuracao", StrToIndApuracao);
  ideEvento.perApur = TextoObrigatorio("ideEvento", "perApur");
  ideEvento.ProcEmi = Codigo("ideEvento", "procEmi", "1", StrToProcEmi);
  ideEvento.VerProc = TextoObrigatorio("ideEvento", "verProc");
}

void TLeitorIniEvento::LerIdeVinculo(TIdeVinculo& ideVinculo, int Campos) const {
  ideVinculo.cpfTrab = TextoObrigatorio("ideVinculo", "cpfTrab");  // every layout writes it
  // For the events whose 2.x schemas require the NIS a missing one is that key's error there, never
  // an empty element; S-1.0 has no such element.
  if (Campos & cvNisTrabObrigatorio)
    ideVinculo.nisTrab = TextoObrigatorioSe(FVersao != veS01_00_00, "ideVinculo", "nisTrab");
  else if (Campos & cvNisTrab)
    ideVinculo.nisTrab = Texto("ideVinculo", "nisTrab");
  ideVinculo.matricula = TextoObrigatorioSe((Campos & cvMatricula) != 0, "ideVinculo", "matricula");
  // The category: optional (0 not written); in S-1.0 only without the registration number (the
  // layout's choice): both given there, the number is written and the category named as not sent.
  if ((Campos & cvCodCateg) && (Escolher(esMatriculaVinculo) & ladoB))
    ideVinculo.codCateg = Inteiro32("ideVinculo", "codCateg", 0);
}

tpTpInsc TLeitorIniEvento::TipoInscricao(std::string_view Secao, std::string_view ChaveTipo, std::string_view Numero,
                                         bool SoCnpjOuCpf) const {
  // The number may come punctuated ("12.345.678/0001-90"), as the writers accept it: its digits count.
  const bool soNumero = std::all_of(Numero.begin(), Numero.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '/' || c == '-' || c == ' ';
  });
  const size_t digitos = SoCnpjOuCpf && soNumero ? SomenteDigitos(Numero).size() : 0;
  const bool doNumero = digitos == 14 || digitos == 11;
  if (!doNumero) Exigir(Secao, ChaveTipo);
  if (!Texto(Secao, ChaveTipo).empty()) return Codigo(Secao, ChaveTipo, {}, StrToTpInsc);
  if (doNumero) return digitos == 14 ? tiCNPJ : tiCPF;
  if (FExplorando) return tiCNPJ;
  ChaveAusente(Secao, ChaveTipo);
}

void TLeitorIniEvento::LerIdeEmpregador(TIdeEmpregador& ideEmpregador, TEmpregador TipoEmpregador) const {
  ideEmpregador.NrInsc = TextoObrigatorio("ideEmpregador", "nrInsc");  // the employer is never assumed
  // The employer is a company or a person: the kind follows from the number when not given.
  ideEmpregador.TpInsc = TipoInscricao("ideEmpregador", "tpInsc", ideEmpregador.NrInsc, true);
  // Only a CNPJ or a CPF inscribes an employer (S-1.0's type of ideEmpregador/tpInsc lists "1" CNPJ
  // and "2" CPF alone): a CAEPF, a CNO or an older kind is refused, never sent as the employer nor
  // taken as "not a legal entity" with the entity's facts left out.
  if (ideEmpregador.TpInsc != tiCNPJ && ideEmpregador.TpInsc != tiCPF)
    throw EConvertError(ConverterTextoNativo(MensagemDaChave(
        FEvento, "ideEmpregador", "tpInsc",
        "valor \"" + Texto("ideEmpregador", "tpInsc") +
            "\" inválido: o empregador se inscreve por CNPJ (1) ou CPF (2); o evento não foi carregado.")));
  // A number that does not fit the kind (a CNPJ: its root of 8 digits or the whole 14; a CPF: 11) is
  // refused naming both keys: the writer would send the root of another inscription.
  const size_t digitos = SomenteDigitos(ideEmpregador.NrInsc).size();
  if (ideEmpregador.TpInsc == tiCNPJ ? digitos != 8 && digitos != 14 : digitos != 11)
    DependenteSemLugar("ideEmpregador", "nrInsc", "tpInsc", TpInscToStr(ideEmpregador.TpInsc));
  ideEmpregador.OrgaoPublico = TipoEmpregador == teOrgaoPublico;
}

void TLeitorIniEvento::LerIdePeriodo(std::string_view Secao, TIdePeriodo& idePeriodo) const {
  idePeriodo.IniValid = TextoObrigatorio(Secao, "iniValid");  // the start of a validity is never assumed
  idePeriodo.FimValid = Texto(Secao, "fimValid");
}

void TLeitorIniEvento::LerPlanosSaude(const std::string& Numero, const std::function<TDetOperCollection&()>& Operadoras,
                                      std::string_view PrimeiraChavePlano) const {
  // The plans are written by 2.x only, where every element of an operator and of a dependant but
  // the dependant's CPF is required: none is assumed. S-1.0 has no plans: there no key is demanded
  // (the writers name the plans in the Log as not sent).
  const bool planos = FVersao != veS01_00_00;
  const TFimLista fimPlano = PrimeiraChavePlano == "cpfDep" ? flSecaoAusenteOuFim : FimSe(planos);
  ParaCadaSecaoNumerada(
      "detOper" + Numero, 2, "cnpjOper",
      [&](const std::string& sec, const std::string& cnpj) {
        TDetOperCollectionItem* o = Operadoras().New();
        o->cnpjOper = cnpj;
        o->regANS = TextoObrigatorioSe(planos, sec, "regANS");
        o->vrPgTit = DecimalObrigatorioSe(planos, sec, "vrPgTit");
        ParaCadaSecaoNumerada(
            "detPlano" + sec.substr(7), 2, PrimeiraChavePlano,
            [&](const std::string& secPlano, const std::string& primeira) {
              TDetPlanoCollectionItem* p = o->detPlano.New();
              p->tpDep = CodigoObrigatorioSe(planos, secPlano, "tpDep", StrToTpDep);
              p->cpfDep = Texto(secPlano, "cpfDep");
              // The name, when it opens the dependant, is the list's end key (read above).
              p->nmDep = PrimeiraChavePlano == "nmDep" ? primeira : TextoObrigatorioSe(planos, secPlano, "nmDep");
              p->dtNascto = DataObrigatoriaSe(planos, secPlano, "dtNascto");
              p->vlrPgDep = DecimalObrigatorioSe(planos, secPlano, "vlrPgDep");
            },
            fimPlano, gsNenhum);
      },
      FimSe(planos));
}

namespace {

// The health-plan operators with their dependants, [infoAgNocivo + Numero] (guard grauExp; where
// the options read it) and [infoSimples + Numero] (guard indSimples).
void LerDetalhesEstabLot(const TLeitorIniEvento& ini, const std::string& Numero, TideEstabLotItem& e,
                         const TLeitorIniEvento::TOpcoesEstabLot& Opcoes) {
  ini.LerPlanosSaude(Numero, [&]() -> TDetOperCollection& { return e.infoSaudeColet().detOper; },
                     Opcoes.PrimeiraChavePlano);
  using pcesLeitorIniGrupos::GrupoInformado;
  std::string sec = "infoAgNocivo" + Numero;
  if (Opcoes.AgNocivo && GrupoInformado(ini, sec, "grauExp"))
    e.infoAgNocivo().grauExp = ini.Codigo(sec, "grauExp", "", StrToGrauExp);
  sec = "infoSimples" + Numero;
  if (GrupoInformado(ini, sec, "indSimples"))
    e.infoSimples().indSimples = ini.Codigo(sec, "indSimples", "", StrToIndSimples);
}

}  // namespace

void TLeitorIniEvento::LerIdeEstabLot(std::string_view Numero,
                                      const std::function<pcesCommon::TideEstabLotCollection&()>& Lista,
                                      const TOpcoesEstabLot& Opcoes,
                                      const std::function<void(const std::string&, TideEstabLotItem&)>& AposEstab) const {
  const std::string prefixo = "ideEstabLot" + std::string(Numero);
  ParaCadaSecaoNumerada(prefixo, 2, Opcoes.PrimeiraChave, [&](const std::string& sec, const std::string&) {
    TideEstabLotItem* e = Lista().New();
    // The inscription, its kind and the lotation are required in every layout.
    e->nrInsc = TextoObrigatorio(sec, "nrInsc");
    e->tpInsc = TipoInscricao(sec, "tpInsc", e->nrInsc, false);  // a CAEPF or CNO possible: never assumed
    e->codLotacao = TextoObrigatorio(sec, "codLotacao");
    const std::string numEstab = sec.substr(11);  // Numero + NN
    ParaCadaSecaoNumerada("detVerbas" + numEstab, 3, "codRubr", [&](const std::string& secVerba, const std::string& cod) {
      TRubricaCollectionItem* r = e->detVerbas.New();
      r->codRubr = cod;
      r->ideTabRubr = TextoObrigatorio(secVerba, "ideTabRubr");
      r->qtdRubr = Decimal(secVerba, "qtdRubr");
      r->fatorRubr = Decimal(secVerba, "fatorRubr");
      r->vrUnit = Decimal(secVerba, "vrUnit");
      r->vrRubr = DecimalObrigatorio(secVerba, "vrRubr");
      // The kind of income-tax calculation is S-1.0's: given in 2.x, named as not read.
      if (FVersao == veS01_00_00 && Opcoes.IndApurIR != liaNenhum)
        r->indApurIR = Codigo(secVerba, "indApurIR", Opcoes.IndApurIR == liaPadraoNormal ? "0" : "", StrToIndApurIR);
      if (Opcoes.Detalhes == TOpcoesEstabLot::dtPorItem)
        LerDetalhesEstabLot(*this, secVerba.substr(9), *e, Opcoes);
    }, flFimOuVazio, Opcoes.Detalhes == TOpcoesEstabLot::dtPorItem ? gsNumerados : gsNenhum);
    if (Opcoes.Detalhes == TOpcoesEstabLot::dtPorEstab) LerDetalhesEstabLot(*this, numEstab, *e, Opcoes);
    if (AposEstab) AposEstab(numEstab, *e);
  });
}

void TLeitorIniEvento::LerProcJudTrabEInfoMV(const std::function<TVerbasResc&()>& Verbas) const {
  ParaCadaSecaoNumerada("procJudTrab", 2, "tpTrib", [&](const std::string& s, const std::string&) {
    TProcJudTrabCollectionItem* p = Verbas().procJudTrab().New();
    p->tpTrib = Codigo(s, "tpTrib", "", StrToTpTributo);
    p->nrProcJud = TextoObrigatorio(s, "nrProcJud");
    // The suspension code is required in 2.04.01 and S-1.0, optional in 2.04.02 and 2.05.00.
    p->codSusp = TextoObrigatorioSe(FVersao == ve02_04_01 || FVersao == veS01_00_00, s, "codSusp");
  }, flFimOuVazio, gsNenhum);
  // The other employments: given by indMV; their sections without it are its missing-key error.
  if (!pcesLeitorIniGrupos::GrupoInformado(*this, "infoMV", "indMV", {"remunOutrEmpr01"})) return;
  TInfoMV& mv = Verbas().infoMV();
  mv.indMV = Codigo("infoMV", "indMV", "", StrToIndMV);
  ParaCadaSecaoNumerada("remunOutrEmpr", 2, "tpInsc", [&](const std::string& s, const std::string&) {
    TRemunOutrEmprCollectionItem* r = mv.remunOutrEmpr.New();
    r->tpInsc = Codigo(s, "tpInsc", "", StrToTpInsc);
    r->nrInsc = TextoObrigatorio(s, "nrInsc");
    r->codCateg = Inteiro32Obrigatorio(s, "codCateg");
    r->vlrRemunOE = DecimalObrigatorio(s, "vlrRemunOE");
    // "Deve ser maior que 0 (zero)": the writer leaves such an item out whole, so it is refused.
    if (!(r->vlrRemunOE > 0) && !FExplorando) ValorInvalido(s, "vlrRemunOE", Texto(s, "vlrRemunOE"));
  }, flFimOuVazio, gsNenhum);
}

namespace pcesLeitorIniConta {

std::string MensagemDaChave(std::string_view Evento, std::string_view Secao, std::string_view Chave,
                            std::string_view Falta) {
  std::string msg = "Evento ";
  msg += Evento;
  msg += ", seção [";
  msg += Secao;
  msg += "], chave ";
  msg += Chave;
  msg += ": ";
  msg += Falta;
  return msg;
}

size_t DigitosFinais(std::string_view s) {
  size_t d = 0;
  while (d < s.size() && s[s.size() - 1 - d] >= '0' && s[s.size() - 1 - d] <= '9') ++d;
  return d;
}

}  // namespace pcesLeitorIniConta

namespace {

// "Evento S-1200, seção [dmDev03]: " + the fault.
std::string MensagemDaSecao(std::string_view Evento, std::string_view Secao, std::string_view Falta) {
  std::string msg = "Evento ";
  msg += Evento;
  msg += ", seção [";
  msg += Secao;
  msg += "]: ";
  msg += Falta;
  return msg;
}

}  // namespace

void TLeitorIniEvento::ValorInvalido(std::string_view Secao, std::string_view Chave, std::string_view Valor) const {
  throw EConvertError(
      ConverterTextoNativo(MensagemDaChave(FEvento, Secao, Chave, "valor \"" + std::string(Valor) + "\" inválido.")));
}

void TLeitorIniEvento::PadraoInvalido(std::string_view Secao, std::string_view Chave, std::string_view Padrao) const {
  throw EConvertError(ConverterTextoNativo(
      MensagemDaChave(FEvento, Secao, Chave, "padrão \"" + std::string(Padrao) + "\" do leitor não é um código.")));
}

void TLeitorIniEvento::ChaveAusente(std::string_view Secao, std::string_view Chave) const {
  Exigir(Secao, Chave);
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(FEvento, Secao, Chave, "valor não informado.")));
}

void TLeitorIniEvento::DependenteSemSeletor(std::string_view Secao, std::string_view Chave,
                                            std::string_view Seletor) const {
  Exigir(Secao, Seletor);
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor informado sem a chave " + std::string(Seletor) + ", que diz se ele cabe; o evento não foi carregado.")));
}

void TLeitorIniEvento::SecaoAposOFim(const std::string& Secao, const std::string& Fim) const {
  throw EConvertError(ConverterTextoNativo(MensagemDaSecao(
      FEvento, Secao,
      "a lista terminou antes, na seção [" + Fim +
          "] (ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.")));
}

void TLeitorIniEvento::SecaoAlemDoLimite(const std::string& Secao) const {
  throw EConvertError(ConverterTextoNativo(
      MensagemDaSecao(FEvento, Secao, "número acima do último que a lista aceita; o evento não foi carregado.")));
}

void TLeitorIniEvento::SecaoSemLugar(const std::string& Secao, std::string_view Motivo) const {
  throw EConvertError(ConverterTextoNativo("Evento " + FEvento + ", seção [" + Secao + "] (" + Linha(Secao) +
                                           "): " + std::string(Motivo) + "; o evento não foi carregado."));
}

bool LerArqIniEventoCom(TeSocialEvento& Evento, const std::string& NomeEvento, const std::string& AIniString,
                        const std::function<void(const TLeitorIniEvento&)>& Ler,
                        const std::function<void()>& LerOutro) {
  // The exploring reading of another event: it only reads.
  if (TLeitorIniEvento* explorador = TLeitorIniEvento::Explorador()) {
    Ler(*explorador);
    return true;
  }
  TLeitorIniEvento ini(NomeEvento);
  if (Evento.ROZodIvavuv()) {
    ini.DefinirVersao(Evento.ROZodIvavuv()->Configuracoes()->Geral()->VersaoDF);
    ini.DefinirEmpregador(Evento.ROZodIvavuv()->Configuracoes()->Geral()->TipoEmpregador);
  }
  ini.Carregar(AIniString);
  Ler(ini);
  ini.ConferirSecoes(LerOutro);
  Evento.DefinirLinhasNaoLidas(ini.LinhasNaoLidas());
  Evento.GerarXML();
  const std::string gerado = Evento.XML();
  Evento.SetXML(gerado);
  return true;
}

void TLeitorIniEvento::DependenteSemLugar(std::string_view Secao, std::string_view Chave, std::string_view Seletor,
                                          std::string_view ValorSeletor) const {
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor \"" + Texto(Secao, Chave) + "\" informado com " + std::string(Seletor) + " \"" + std::string(ValorSeletor) +
          "\", que não o admite.")));
}

namespace {

bool EmTodos(TVersaoeSocial) { return true; }
bool Em2xLeiaute(TVersaoeSocial v) { return v != veS01_00_00; }
bool EmS10Leiaute(TVersaoeSocial v) { return v == veS01_00_00; }

// The keys that decide a side of a choice in a layout: the writer's own conditions.
const char* PeloCnpjDoSindicato(TVersaoeSocial) { return "cnpjSindCategProf"; }
// infoEstatutario of the admission: by the appointment in 2.x, or the exercise from 2.05.00 on.
const char* PelaNomeacaoOuExercicio(TVersaoeSocial v) {
  return v == ve02_04_01 || v == ve02_04_02 ? "dtNomeacao" : "dtNomeacao dtExercicio";
}
// infoEstatutario of the contract change: by the plan, or in S-1.0 by the ceiling and allowance
// indicators too.
const char* PeloPlanoOuIndicadores(TVersaoeSocial v) {
  return v == veS01_00_00 ? "tpPlanRP indTetoRGPS indAbonoPerm" : "tpPlanRP";
}
const char* PelaDataDoAviso(TVersaoeSocial) { return "dtAvPrv"; }
const char* PelaDataDoCancelamento(TVersaoeSocial) { return "dtCancAvPrv"; }
const char* PeloPais(TVersaoeSocial) { return "paisResid"; }

}  // namespace

const std::vector<TLeitorIniEvento::TEscolhaLeiaute>& TLeitorIniEvento::EscolhasLeiaute() {
  // The registration number or, without it, the category (S-1.0), in the worker's group of the event.
  const auto matriculaOuCategoria = [](TEscolha Escolha, const char* Eventos, const char* Secao) {
    return TEscolhaLeiaute{Escolha, Eventos, EmS10Leiaute, {Secao, "matricula", "a matrícula, matricula"},
                           {Secao, "codCateg", "a categoria, codCateg"}, enLadoA, "a categoria só sem a matrícula",
                           "codCateg: \"Informação obrigatória e exclusiva se não houver preenchimento de matricula\""};
  };
  static const std::vector<TEscolhaLeiaute> kEscolhas = {
      {esEnderecoTrabalhador, "S-2200, S-2205, S-2300", EmTodos,
       {"enderecoBrasil", "", "o do Brasil, [enderecoBrasil]"},
       {"enderecoExterior", "", "o do exterior, [enderecoExterior]"}, enLadoA, "um só endereço do trabalhador",
       "endereco: \"Grupo de informações do endereço do Trabalhador\", brasil ou exterior"},
      {esEnderecoBeneficiario, "S-2400", EmTodos,
       {"enderecoBrasil", "", "o do Brasil, [enderecoBrasil]"},
       {"enderecoExterior", "", "o do exterior, [enderecoExterior]", PeloPais}, enLadoB,
       "um só endereço do beneficiário", "endereco: brasil ou exterior"},
      {esRegimeAdmissao, "S-2200", Em2xLeiaute,
       {"infoCeletista", "", "o celetista, [infoCeletista]", PeloCnpjDoSindicato},
       {"infoEstatutario", "", "o estatutário, [infoEstatutario]", PelaNomeacaoOuExercicio}, enRecusa,
       "um só regime de trabalho",
       "infoRegimeTrab: infoCeletista ou infoEstatutario, o trabalhador é celetista ou estatutário"},
      {esRegimeAlteracao, "S-2206", EmTodos,
       {"infoCeletista", "", "o celetista, [infoCeletista], com o CNPJ do sindicato", PeloCnpjDoSindicato},
       {"infoEstatutario", "", "o estatutário, [infoEstatutario]", PeloPlanoOuIndicadores}, enLadoA,
       "um só regime de trabalho", "infoRegimeTrab: infoCeletista ou infoEstatutario"},
      {esAvisoPrevio, "S-2250", EmTodos,
       {"detAvPrevio", "", "o aviso prévio, [detAvPrevio]", PelaDataDoAviso},
       {"cancAvPrevio", "", "o cancelamento do aviso, [cancAvPrevio]", PelaDataDoCancelamento}, enRecusa,
       "um só dos dois grupos", "infoAvPrevio: detAvPrevio ou cancAvPrevio"},
      matriculaOuCategoria(esMatriculaSemVinculo, "S-2306, S-2399", "ideTrabSemVinculo"),
      // S-1.0, the only layout of this choice, has neither S-2221 nor S-2245.
      matriculaOuCategoria(esMatriculaVinculo, "S-2210, S-2220, S-2230, S-2240", "ideVinculo"),
      {esEscolaPeloCnpj, "S-2300, S-2306", EmS10Leiaute,
       {"instEnsino", "cnpjInstEnsino", "o CNPJ da instituição, cnpjInstEnsino"},
       {"instEnsino", "nmRazao dscLograd nrLograd bairro cep codMunic uf", "o nome e o endereço da instituição"},
       enLadoA, "o nome e o endereço da instituição de ensino só sem o seu CNPJ",
       "nmRazao: \"Preenchimento obrigatório e exclusivo se o campo {cnpjInstEnsino} não estiver preenchido\""},
  };
  return kEscolhas;
}

const TLeitorIniEvento::TEscolhaLeiaute& TLeitorIniEvento::EscolhaLeiaute(TEscolha Escolha) {
  for (const TEscolhaLeiaute& e : EscolhasLeiaute())
    if (e.Escolha == Escolha) return e;
  throw EArgumentOutOfRange();
}

std::string TLeitorIniEvento::MotivoDaEscolha(TEscolha Escolha, int Lado) {
  const TEscolhaLeiaute& e = EscolhaLeiaute(Escolha);
  if (Lado == 0) Lado = e.Escrito == enLadoB ? ladoB : ladoA;
  const char* nome = Lado == ladoB ? e.B.Nome : e.A.Nome;
  // The side's name begins with its article: "a matrícula" was sent, "o CNPJ" was.
  const bool feminino = nome[0] == 'a' && nome[1] == ' ';
  return std::string("o leiaute admite ") + e.Admite + (feminino ? ", e foi enviada " : ", e foi enviado ") + nome;
}

std::string TLeitorIniEvento::ChavesDecisivas(const TLadoEscolha& Lado, TVersaoeSocial Versao) {
  return Lado.Decide ? Lado.Decide(Versao) : Lado.Chaves;
}

int TLeitorIniEvento::Escolher(TEscolha Escolha) const {
  const TEscolhaLeiaute& e = EscolhaLeiaute(Escolha);
  if (FExplorando || !e.Vale(FVersao)) return ladoA | ladoB;
  // The keys of a side that are given (Dado), in the text's order; and of those, the ones that decide it.
  const auto dadas = [&](const TLadoEscolha& l) {
    std::vector<std::string> r;
    if (!Ini().SectionExists(l.Secao)) return r;
    TStringList chaves;  // the side's keys, or the section's
    if (*l.Chaves)
      DividirTexto(l.Chaves, ' ', chaves, '\0');
    else
      Ini().ReadSection(l.Secao, chaves);
    for (int i = 0; i < chaves.Count(); ++i)
      if (Dado(l.Secao, chaves[i])) r.push_back(chaves[i]);
    return r;
  };
  const auto decisivas = [&](const TLadoEscolha& l, const std::vector<std::string>& Dadas) {
    const std::string decide = ChavesDecisivas(l, FVersao);
    if (decide.empty()) return Dadas;
    TStringList chaves;
    DividirTexto(decide, ' ', chaves, '\0');
    std::vector<std::string> r;
    for (const std::string& c : Dadas)
      for (int i = 0; i < chaves.Count(); ++i)
        if (SameText(c, chaves[i])) r.push_back(c);
    return r;
  };
  const std::vector<std::string> a = dadas(e.A), b = dadas(e.B);
  if (a.empty() || b.empty()) return ladoA | ladoB;
  const std::vector<std::string> da = decisivas(e.A, a), db = decisivas(e.B, b);
  int lado;
  if (!da.empty() && !db.empty()) {
    if (e.Escrito == enRecusa) {
      const auto citar = [&](const TLadoEscolha& l, const std::string& Chave) {
        const std::string valor =
            "\"" + platform::EscapeForOneLineShowingSpaces(Trim(Ini().ReadString(l.Secao, Chave, ""))) + "\"";
        const std::string linha = Linha(l.Secao, Chave);
        if (!*l.Chaves)
          return "a seção [" + std::string(l.Secao) + "] (chave " + Chave + ", " + linha + ", valor " + valor + ")";
        return "a chave " + Chave + " da seção [" + std::string(l.Secao) + "] (" + linha + ", valor " + valor + ")";
      };
      const bool grupos = !*e.A.Chaves && !*e.B.Chaves;
      throw EConvertError(ConverterTextoNativo("Evento " + FEvento + ": " + citar(e.A, da.front()) + " e " +
                                               citar(e.B, db.front()) + " foram informadas juntas, mas o leiaute admite " +
                                               (grupos ? "só um dos dois grupos" : "só uma das duas") + " (" + e.Regra +
                                               "); o evento não foi carregado."));
    }
    lado = e.Escrito == enLadoB ? ladoB : ladoA;
  } else if (!da.empty()) {
    lado = ladoA;
  } else if (!db.empty()) {
    lado = ladoB;
  } else {
    return ladoA | ladoB;  // neither decided: each read, its deciding key asked for
  }
  const TLadoEscolha& outro = lado == ladoA ? e.B : e.A;
  std::string motivo = MotivoDaEscolha(Escolha, lado);
  // The other side given without the key that decides it: the writer would not write it at all.
  if ((lado == ladoA ? db : da).empty())
    motivo += "; [" + std::string(outro.Secao) + "] não informa " +
              SubstituirTexto(ChavesDecisivas(outro, FVersao), " ", " nem ", rfReplaceAll);
  if (!*outro.Chaves) {
    NaoEnviado(outro.Secao, "", motivo);
  } else {
    for (const std::string& c : lado == ladoA ? b : a) NaoEnviado(outro.Secao, c, motivo);
  }
  return lado;
}

void TLeitorIniEvento::NaoEnviado(std::string_view Secao, std::string_view Chave, std::string Motivo) const {
  if (FExplorando) return;
  FNaoEnviados[LowerCase(Secao)].emplace_back(LowerCase(Chave), std::move(Motivo));
}

const std::string* TLeitorIniEvento::MotivoNaoEnviado(std::string_view Secao, std::string_view Chave) const {
  if (FNaoEnviados.empty()) return nullptr;
  const auto it = FNaoEnviados.find(LowerCase(Secao));
  if (it == FNaoEnviados.end()) return nullptr;
  const std::string chave = LowerCase(Chave);
  for (const auto& [c, motivo] : it->second)
    if (c.empty() || c == chave) return &motivo;
  return nullptr;
}

bool TLeitorIniEvento::ValorFim(std::string_view Secao, std::string_view Chave) const {
  Marcar(Secao);
  if (FExplorando && Fantasma(Secao)) return false;
  return Trim(Ini().ReadString(Secao, Chave, "")) == "FIM";
}

void TLeitorIniEvento::ValorSemLugar(std::string_view Secao, std::string_view Chave, std::string_view Motivo) const {
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor \"" + Texto(Secao, Chave) + "\" informado " + std::string(Motivo) +
          ", que não o admite no leiaute S-1.0; o evento não foi carregado.")));
}

namespace {

// The configured employer kind as the messages name it.
std::string NomeDoEmpregador(TEmpregador Empregador) {
  static const char* const kTipos[] = {
      "pessoa jurídica", "órgão público", "pessoa física", "órgão público do Poder Executivo federal",
      "órgão público do Poder Legislativo federal", "órgão público do Poder Judiciário federal",
      "órgão público autônomo federal"};
  const int tipo = static_cast<int>(Empregador);
  return tipo >= 0 && tipo < static_cast<int>(std::size(kTipos)) ? kTipos[tipo] : std::to_string(tipo);
}

}  // namespace

void TLeitorIniEvento::GrupoDeOutroEmpregador(std::string_view Secao, std::string_view Condicao) const {
  if (FExplorando) return;  // exploring refuses nothing
  const std::string chave = PrimeiraChaveComValor(Secao);
  if (chave.empty()) return;
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, chave,
      "valor \"" + Texto(Secao, chave) + "\" informado para o tipo de empregador configurado, " +
          NomeDoEmpregador(FEmpregador) + "; " + std::string(Condicao) + "; o evento não foi carregado.")));
}

void TLeitorIniEvento::ChaveExigidaDoEmpregador(std::string_view Secao, std::string_view Chave,
                                                std::string_view Exigencia) const {
  Exigir(Secao, Chave);
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor não informado; o leiaute " + std::string(Exigencia) + " (tipo de empregador configurado: " +
          NomeDoEmpregador(FEmpregador) + "); o evento não foi carregado.")));
}

void TLeitorIniEvento::ChaveSemLugar(std::string_view Secao, std::string_view Chave) const {
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor \"" + Texto(Secao, Chave) + "\" informado, mas o grupo não tem esse elemento em nenhum leiaute; "
      "o evento não foi carregado.")));
}

void TLeitorIniEvento::DependenteSemLugarEm(std::string_view Secao, std::string_view Chave,
                                            std::string_view SecaoSeletor, std::string_view Seletor,
                                            std::string_view ValorSeletor) const {
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor \"" + Texto(Secao, Chave) + "\" informado com a chave " + std::string(Seletor) + " \"" +
          std::string(ValorSeletor) + "\" da seção [" + std::string(SecaoSeletor) +
          "], que não o admite; o evento não foi carregado.")));
}

void TLeitorIniEvento::ChaveExigidaPor(std::string_view Secao, std::string_view Chave, std::string_view SecaoSeletor,
                                       std::string_view Seletor, std::string_view ValorSeletor) const {
  Exigir(Secao, Chave);
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor não informado; o leiaute o exige com a chave " + std::string(Seletor) + " \"" + std::string(ValorSeletor) +
          "\" da seção [" + std::string(SecaoSeletor) + "]; o evento não foi carregado.")));
}

void TLeitorIniEvento::GrupoPeloCodigo(std::string_view Secao, std::string_view ChaveExigida,
                                       TExigenciaGrupo Exigencia, std::string_view SecaoSeletor,
                                       std::string_view Seletor) const {
  if (FExplorando) return;  // exploring refuses nothing
  // Asking whether the group is given reads it not: a group read only under another that the text
  // does not give stays unread, and is refused naming that other (ConferirSecoes).
  bool dado = false;
  {
    const TSondagem sondagem(*this);
    dado = SecaoComValor(Secao);
  }
  if (Exigencia == TExigenciaGrupo::Vedado && dado)
    DependenteSemLugarEm(Secao, PrimeiraChaveComValor(Secao), SecaoSeletor, Seletor, Texto(SecaoSeletor, Seletor));
  if (Exigencia == TExigenciaGrupo::Exigido && !dado)
    ChaveExigidaPor(Secao, ChaveExigida, SecaoSeletor, Seletor, Texto(SecaoSeletor, Seletor));
}

void TLeitorIniEvento::DependenteSemSeletorEm(std::string_view Secao, std::string_view Chave,
                                              std::string_view SecaoSeletor, std::string_view Seletor) const {
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor informado sem a chave " + std::string(Seletor) + " da seção [" + std::string(SecaoSeletor) +
          "], que diz se ele cabe; o evento não foi carregado.")));
}

void TLeitorIniEvento::ValoresDiferentesDeUmElemento(std::string_view Secao, std::string_view Chave,
                                                     std::string_view OutraSecao) const {
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(
      FEvento, Secao, Chave,
      "valor \"" + Texto(Secao, Chave) + "\" diferente do valor \"" + Texto(OutraSecao, Chave) + "\" da seção [" +
          std::string(OutraSecao) + "]; o leiaute tem um só elemento para os dois, e o evento não foi carregado.")));
}

void TLeitorIniEvento::ChaveAusenteOu(std::string_view Secao, std::string_view Chave, std::string_view Outra) const {
  Exigir(Secao, Chave);
  std::string chaves(Chave);
  chaves += " (ou chave ";
  chaves += Outra;
  chaves += ")";
  throw EConvertError(ConverterTextoNativo(MensagemDaChave(FEvento, Secao, chaves, "valor não informado.")));
}

std::string TLeitorIniEvento::TextoDeDoisNomes(std::string_view Secao, std::string_view Chave,
                                               std::string_view Outra) const {
  const std::string a = Texto(Secao, Chave), b = Texto(Secao, Outra);
  if (!a.empty() && !b.empty() && a != b)
    throw EConvertError(ConverterTextoNativo(MensagemDaChave(
        FEvento, Secao, Chave,
        "valor \"" + a + "\" diferente do da chave " + std::string(Outra) + " \"" + b +
            "\", outro nome do mesmo dado; o evento não foi carregado.")));
  return a.empty() ? b : a;
}

void TLeitorIniEvento::LerPensaoAlim(std::string_view Secao, tpPensaoAlim pensAlim, double& percAliment,
                                     double& vrAlim) const {
  const bool comPercentual =
      pensAlim == paPercentualDePensaoAlimenticia || pensAlim == paPercentualeValordePensaoAlimenticia;
  const bool comValor = pensAlim == paValorDePensaoAlimenticia || pensAlim == paPercentualeValordePensaoAlimenticia;
  if (!comPercentual && !Texto(Secao, "percAliment").empty())
    DependenteSemLugar(Secao, "percAliment", "pensAlim", Texto(Secao, "pensAlim"));
  if (!comValor && !Texto(Secao, "vrAlim").empty()) DependenteSemLugar(Secao, "vrAlim", "pensAlim", Texto(Secao, "pensAlim"));
  percAliment = Decimal(Secao, "percAliment");
  vrAlim = Decimal(Secao, "vrAlim");
}

void TLeitorIniEvento::LerTrabalhador(TTrabalhador& t, const TOpcoesTrabalhador& o) const {
  std::string_view sec = o.Secao;
  if (o.CpfTrab) t.CpfTrab = TextoObrigatorio(sec, "cpfTrab");
  t.NisTrab = TextoObrigatorioSe(o.NisTrabObrigatorio, sec, "nisTrab");
  t.NmTrab = TextoObrigatorio(sec, "nmTrab");
  t.Sexo = TextoObrigatorio(sec, "sexo");
  // The race and the schooling are required; the marital status is optional: missing or 0 states
  // none, 1 to 5 are written, any other value is refused (never dropped without a word).
  if (Texto(sec, "racaCor").empty()) ChaveAusente(sec, "racaCor");
  t.RacaCor = Inteiro32(sec, "racaCor", 0);
  t.EstCiv = Inteiro32(sec, "estCiv", 0);
  if (t.EstCiv < 0 || t.EstCiv > 5) ValorInvalido(sec, "estCiv", Texto(sec, "estCiv"));
  t.GrauInstr = TextoObrigatorio(sec, "grauInstr");
  // The keys and groups below that only some layouts write are read in those alone: given in
  // another, they are named as not read (with their lines), never read and dropped in silence.
  // The first employment is 2.x's.
  if (o.IndPriEmpr && o.Em2x) t.IndPriEmpr = Codigo(sec, "indPriEmpr", "", StrToSimNaoFacultativo);  // missing: not informed
  t.nmSoc = Texto(sec, "nmSoc");
  if (o.PaisNac && !o.Em2x) t.PaisNac = TextoObrigatorio(sec, "paisNac");  // S-1.0 writes it here, 2.x in [nascimento]

  // The birth data, required where the event writes the group (its town, state and parents' names
  // in 2.x only).
  if (o.Nascimento) {
    sec = "nascimento";
    TNascimento& n = t.Nascimento;
    n.dtNascto = DataObrigatoria(sec, "dtNascto");
    if (o.Em2x) {
      n.codMunic = Inteiro32(sec, "codMunic", 0);  // optional: 0 is not written
      n.UF = Texto(sec, "uf");  // optional: no state assumed
    }
    n.PaisNascto = TextoObrigatorio(sec, "paisNascto");
    n.PaisNac = TextoObrigatorio(sec, "paisNac");
    if (o.Em2x) {
      n.NmMae = Texto(sec, "nmMae");
      n.NmPai = Texto(sec, "nmPai");
    }
  }

  // The documents (2.x only): each is read when its section gives any value, its number and the
  // other required keys then required there (a document is never dropped for its number missing).
  TDocumentos& d = t.Documentos;
  sec = "CTPS";
  if (SecaoComValor(sec)) {
    d.CTPS.NrCtps = TextoObrigatorioSe(o.Em2x, sec, "nrCtps");
    d.CTPS.SerieCtps = TextoObrigatorioSe(o.Em2x, sec, "serieCtps");
    d.CTPS.UfCtps = TextoObrigatorioSe(o.Em2x, sec, "ufCtps");
  }
  auto documento = [&](std::string_view secao, std::string_view chave, std::string& nr, std::string& orgao,
                       TDateTime& expedicao) {
    if (!SecaoComValor(secao)) return false;
    nr = TextoObrigatorioSe(o.Em2x, secao, chave);
    orgao = TextoObrigatorioSe(o.Em2x, secao, "orgaoEmissor");
    expedicao = Data(secao, "dtExped");
    return true;
  };
  documento("RIC", "nrRic", d.RIC.NrRic, d.RIC.OrgaoEmissor, d.RIC.DtExped);
  documento("RG", "nrRg", d.RG.NrRg, d.RG.OrgaoEmissor, d.RG.DtExped);
  documento("RNE", "nrRne", d.RNE.NrRne, d.RNE.OrgaoEmissor, d.RNE.DtExped);
  if (documento("OC", "nrOc", d.OC.NrOc, d.OC.OrgaoEmissor, d.OC.DtExped)) d.OC.DtValid = Data("OC", "dtValid");
  sec = "CNH";
  if (SecaoComValor(sec)) {
    d.CNH.nrRegCnh = TextoObrigatorioSe(o.Em2x, sec, "nrRegCnh");
    d.CNH.DtExped = Data(sec, "dtExped");
    d.CNH.ufCnh = TextoObrigatorioSe(o.Em2x, sec, "ufCnh");
    d.CNH.DtValid = DataObrigatoriaSe(o.Em2x, sec, "dtValid");
    d.CNH.dtPriHab = Data(sec, "dtPriHab");
    d.CNH.categoriaCnh = CodigoObrigatorioSe(o.Em2x, sec, "categoriaCnh", StrToCnh);  // required: never assumed
  }

  // The address: the Brazilian one or the foreign one (the layout's choice of brasil or exterior).
  // Both given, the Brazilian one is written and the foreign one named as not sent. A given section
  // is never taken for absent because one key is missing: its required keys are.
  const int lados = Escolher(esEnderecoTrabalhador);
  sec = "enderecoBrasil";
  if ((lados & ladoA) && SecaoComValor(sec)) {
    TBrasil& b = t.Endereco.Brasil;
    b.TpLograd = TextoObrigatorioSe(o.Em2x, sec, "tpLograd");  // optional in S-1.0
    b.DscLograd = TextoObrigatorio(sec, "dscLograd");
    b.NrLograd = TextoObrigatorio(sec, "nrLograd");
    b.Complemento = Texto(sec, "complemento");
    b.Bairro = Texto(sec, "bairro");
    b.Cep = TextoObrigatorio(sec, "cep");
    b.CodMunic = Inteiro32Obrigatorio(sec, "codMunic");
    b.UF = TextoObrigatorio(sec, "uf");
  }
  sec = "enderecoExterior";
  if ((lados & ladoB) && SecaoComValor(sec)) {
    TExterior& e = t.Endereco.Exterior;
    e.PaisResid = TextoObrigatorio(sec, "paisResid");
    e.DscLograd = TextoObrigatorio(sec, "dscLograd");
    e.NrLograd = TextoObrigatorio(sec, "nrLograd");
    e.Complemento = Texto(sec, "complemento");
    e.Bairro = Texto(sec, "bairro");
    e.NmCid = TextoObrigatorio(sec, "nmCid");
    e.CodPostal = Texto(sec, "codPostal");
    // A worker living abroad: the address written is the foreign one.
    t.ExtrangeiroSN = true;
  }

  sec = "trabEstrangeiro";
  if (SecaoComValor(sec)) {
    TTrabEstrangeiro& e = t.TrabEstrangeiro;
    // The group (2.x) is written whenever given; its arrival date is required in 2.04.01 only.
    e.Informado = o.Em2x;
    e.DtChegada = DataObrigatoriaSe(FVersao == ve02_04_01, sec, "dtChegada");
    // Required where the group is written (2.x): never assumed.
    e.ClassTrabEstrang = CodigoObrigatorioSe(o.Em2x, sec, "classTrabEstrang", StrToClassTrabEstrang);
    e.CasadoBr = TextoObrigatorioSe(o.Em2x, sec, "casadoBr");
    e.FilhosBr = TextoObrigatorioSe(o.Em2x, sec, "filhosBr");
  }

  sec = "infoDeficiencia";
  TInfoDeficiencia& def = t.InfoDeficiencia;
  if (ExisteSecao(sec)) {
    // Read whatever key the section holds, so that a declared disability is never lost. Every flag
    // is required in the group: a disability is never assumed. infoCota is required where the
    // layout requires it, else not informed when missing.
    def.DefFisica = CodigoObrigatorio(sec, "defFisica", StrToSimNao);
    def.DefVisual = CodigoObrigatorio(sec, "defVisual", StrToSimNao);
    def.DefAuditiva = CodigoObrigatorio(sec, "defAuditiva", StrToSimNao);
    def.DefMental = CodigoObrigatorio(sec, "defMental", StrToSimNao);
    def.DefIntelectual = CodigoObrigatorio(sec, "defIntelectual", StrToSimNao);
    def.ReabReadap = CodigoObrigatorio(sec, "reabReadap", StrToSimNao);
    if (o.InfoCota)
      def.infoCota = o.InfoCotaObrigatoria ? CodigoObrigatorio(sec, "infoCota", StrToSimNaoFacultativo)
                                           : Codigo(sec, "infoCota", "", StrToSimNaoFacultativo);
    def.Observacao = Texto(sec, "observacao");
    def.Informado = true;
    if (InfoCotaSemDeficiencia(FVersao, def))
      ValorSemLugar(sec, "infoCota", "com todas as deficiências e reabReadap N");
  } else {
    // No disability given: none is reported (the record's initial "S" would report every one).
    def.DefFisica = def.DefVisual = def.DefAuditiva = def.DefMental = def.DefIntelectual = def.ReabReadap = tpNao;
  }

  // Each dependant: a section that gives any value is one, its kind, name and birth date required.
  ParaCadaSecaoNumerada("dependente", 2, "tpDep", [&](const std::string& secao, const std::string&) {
    TDependenteCollectionItem* dep = t.Dependente.New();
    dep->tpDep = CodigoObrigatorio(secao, "tpDep", StrToTpDep);
    dep->nmDep = TextoObrigatorio(secao, "nmDep");
    dep->dtNascto = DataObrigatoria(secao, "dtNascto");
    dep->cpfDep = Texto(secao, "cpfDep");
    // Required for each dependant: never assumed.
    dep->depIRRF = CodigoObrigatorio(secao, "depIRRF", StrToSimNao);
    dep->depSF = CodigoObrigatorio(secao, "depSF", StrToSimNao);
    dep->incTrab = CodigoObrigatorio(secao, "incTrab", StrToSimNao);
  }, flFimOuVazio, gsNenhum);

  // The retirement is 2.x's.
  if (o.Aposentadoria && o.Em2x) {
    sec = "aposentadoria";
    if (!Texto(sec, "trabAposent").empty())
      t.Aposentadoria.TrabAposent = Codigo(sec, "trabAposent", "S", StrToSimNao);
    else
      t.Aposentadoria.TrabAposent = tpNao;  // not retired unless told so
  }

  // Every contact key is optional: the section is read whatever key it gives.
  sec = "contato";
  if (SecaoComValor(sec)) {
    TContatoTrabalhador& c = t.Contato;
    c.FonePrinc = Texto(sec, "fonePrinc");
    c.EmailPrinc = Texto(sec, "emailPrinc");
    if (o.Em2x) {  // the alternative phone and e-mail are 2.x's
      c.FoneAlternat = Texto(sec, "foneAlternat");
      c.EmailAlternat = Texto(sec, "emailAlternat");
    }
  }
}

void TLeitorIniEvento::LerContrato(TInfoContrato& c, bool ClauAssec, const TInfoCeletista& Celetista,
                                   TDateTime DtDeslig, bool GruposExigidos) const {
  const bool em2x = FVersao != veS01_00_00;
  std::string_view sec = "infoContrato";
  // 2.x codes the position and the function; S-1.0 names them, with their CBO codes, the date of entry
  // and the accumulation of positions. Each is read in the layouts that write it: given in another,
  // named as not read. (The career is read in every layout: the writer names it where it has no place.)
  if (em2x) {
    c.CodCargo = Texto(sec, "codCargo");
    c.CodFuncao = Texto(sec, "codFuncao");
  }
  c.CodCateg = Inteiro32Obrigatorio(sec, "codCateg");  // required: no category assumed
  c.codCarreira = Texto(sec, "codCarreira");
  c.dtIngrCarr = Data(sec, "dtIngrCarr");
  if (!em2x) {
    c.nmCargo = Texto(sec, "nmCargo");
    c.CBOCargo = Texto(sec, "CBOCargo");
    c.dtIngrCargo = Data(sec, "dtIngrCargo");
    c.nmFuncao = Texto(sec, "nmFuncao");
    c.CBOFuncao = Texto(sec, "CBOFuncao");
    c.acumCargo = Codigo(sec, "acumCargo", "", StrToSimNaoFacultativo);
  }

  // The remuneration and the term of the contract: required by 2.x always, by S-1.0 where the caller
  // says so (their keys then demanded); otherwise read when their section gives any value, and left
  // out when it gives none (no salary of 0, no kind of contract assumed).
  const bool gruposExigidos = em2x || GruposExigidos;
  c.Remuneracao.Omitido = !gruposExigidos && !SecaoComValor("remuneracao");
  if (!c.Remuneracao.Omitido) LerRemuneracao(c.Remuneracao, em2x);

  sec = "duracao";
  c.Duracao.Omitido = !gruposExigidos && !SecaoComValor(sec);
  if (!c.Duracao.Omitido) {
    c.Duracao.TpContr = CodigoObrigatorio(sec, "tpContr", StrToTpContr);  // the term of the contract is never assumed
    c.Duracao.dtTerm = Data(sec, "dtTerm");
    if (ClauAssec) c.Duracao.clauAssec = Codigo(sec, "clauAssec", "", StrToSimNaoFacultativo);  // missing: not informed
    // The clause goes with a fixed term alone (tpContr 2 or 3; S-1.0: "Não preencher se tpContr =
    // [1]"): given with another kind, it is named with the kind given, never dropped without a word.
    const std::string tpContr = TpContrToStr(c.Duracao.TpContr);
    if (c.Duracao.clauAssec != snfNada && tpContr != "2" && tpContr != "3") {
      NaoEnviado(sec, "clauAssec",
                 "a cláusula assecuratória só é enviada com tpContr 2 ou 3 (contrato por prazo determinado); tpContr "
                 "informado \"" + Texto(sec, "tpContr") + "\"");
      c.Duracao.clauAssec = snfNada;
    }
    // The object of a contract for a determined fact (tpContr 3): required there where the layout has
    // the element (from 2.05.00 on), never written empty, and exclusive of that kind ("O
    // preenchimento é obrigatório e exclusivo se tpContr = [3]"): given with another kind, refused
    // naming both keys. 2.04.01 and 2.04.02 have no such element: the writer names it in the Log.
    const bool fatoDeterminado = c.Duracao.TpContr == PrazoDeterminadoVincOcDeUmFato;
    c.Duracao.objDet = TextoObrigatorioSe(fatoDeterminado && ObjDetNoLeiaute(FVersao), sec, "objDet");
    if (ObjDetNoLeiaute(FVersao) && !fatoDeterminado && !c.Duracao.objDet.empty() && !FExplorando)
      DependenteSemLugar(sec, "objDet", "tpContr", Texto(sec, "tpContr"));
  }

  // The workplaces: each read when its section gives any value, its required keys then required
  // (no kind of registration assumed, no group dropped for its first key missing). S-1.0 tells by
  // the category which of them the worker has: the employer's establishment but for a domestic
  // worker (104), the address of a domestic or temporary worker (104, 106) alone.
  const bool desligado = std::trunc(DtDeslig) > 0;
  GrupoPeloCodigo("localTrabGeral", "nrInsc", LocalTrabGeralExigencia(FVersao, c.CodCateg, desligado), "infoContrato",
                  "codCateg");
  GrupoPeloCodigo("localTrabDom", "dscLograd", LocalTempDomExigencia(FVersao, c.CodCateg, desligado), "infoContrato",
                  "codCateg");
  sec = "localTrabGeral";
  if (SecaoComValor(sec)) {
    TLocalTrabGeral& g = c.LocalTrabalho.LocalTrabGeral;
    g.NrInsc = TextoObrigatorio(sec, "nrInsc");
    g.TpInsc = TipoInscricao(sec, "tpInsc", g.NrInsc, false);
    g.DescComp = Texto(sec, "descComp");
  }
  sec = "localTrabDom";
  if (SecaoComValor(sec)) {
    TLocalTrabDom& d = c.LocalTrabalho.LocalTrabDom;
    d.TpLograd = TextoObrigatorioSe(em2x, sec, "tpLograd");  // optional in S-1.0
    d.DscLograd = TextoObrigatorio(sec, "dscLograd");
    d.NrLograd = TextoObrigatorio(sec, "nrLograd");
    d.Complemento = Texto(sec, "complemento");
    d.Bairro = Texto(sec, "bairro");
    d.Cep = TextoObrigatorio(sec, "cep");
    d.CodMunic = Inteiro32Obrigatorio(sec, "codMunic");
    d.Uf = TextoObrigatorio(sec, "uf");
  }

  // The days of the schedule: written by 2.x only, where they are working hours given and their
  // keys are demanded; S-1.0 demands none of them (the writer names them in the Log as not sent).
  ParaCadaSecaoNumerada("horario", 2, "dia", [&](const std::string& secao, const std::string&) {
    THorarioCollectionItem* h = c.HorContratual.horario.New();
    h->Dia = Codigo(secao, "dia", "", StrToTpDia);
    h->CodHorContrat = TextoObrigatorioSe(em2x, secao, "codHorContrat");
  }, FimSe(em2x), gsNenhum);
  // The working hours, by the rule the writer follows (HorContratualEnviado): required of a worker
  // under a schedule, otherwise read when given (a value of the section, or days of the schedule
  // where the layout writes them). Read, the kind of journey and the part time are required (never
  // assumed), and a journey description given for a kind that has none (2.x: only kind 9 has one)
  // is refused naming both keys.
  sec = "horContratual";
  c.HorContratual.Informado = SecaoComValor(sec);
  if (HorContratualEnviado(FVersao, Celetista, DtDeslig, c.HorContratual.Informado,
                           c.HorContratual.horario.Count() > 0)) {
    THorContratual& h = c.HorContratual;
    h.qtdHrsSem = Decimal(sec, "qtdHrsSem");
    h.tpJornada = CodigoObrigatorio(sec, "tpJornada", StrToTpJornada);
    h.dscTpJorn = Texto(sec, "dscTpJorn");
    if (em2x && !h.dscTpJorn.empty() && TpJornadaToStr(h.tpJornada) != "9" && !FExplorando)
      DependenteSemLugar(sec, "dscTpJorn", "tpJornada", Texto(sec, "tpJornada"));
    h.dscJorn = TextoObrigatorioSe(!em2x, sec, "dscJorn");
    h.tmpParc = CodigoObrigatorio(sec, "tmpParc", StrToTmpParc);
    h.horNoturno = Codigo(sec, "horNoturno", "", StrToSimNaoFacultativo);  // missing: not informed
  }
  // The union memberships are written by 2.x only: S-1.0 demands none of their keys (the writer
  // names them in the Log as not sent).
  ParaCadaSecaoNumerada("filiacaoSindical", 1, "cnpjSindTrab", [&](const std::string&, const std::string& cnpj) {
    c.FiliacaoSindical.Add()->CnpjSindTrab = cnpj;
  }, FimSe(em2x), gsNenhum);
  sec = "alvaraJudicial";
  if (!Texto(sec, "nrProcJud").empty()) c.AlvaraJudicial.NrProcJud = Texto(sec, "nrProcJud");
  ParaCadaSecaoNumerada("observacoes", 2, "observacao", [&](const std::string&, const std::string& obs) {
    c.observacoes.New()->observacao = obs;
  }, flFimOuVazio, gsNenhum);
}

void TLeitorIniEvento::LerIdeTrabSemVinculo(TideTrabSemVinc& t) const {
  const std::string_view sec = "ideTrabSemVinculo";
  const bool v2x = FVersao != veS01_00_00;
  t.cpfTrab = TextoObrigatorio(sec, "cpfTrab");
  if (v2x) t.nisTrab = Texto(sec, "nisTrab");
  if (!v2x) {
    // The category only without the registration number: both given, the number is written and the
    // category named as not sent (the layout's choice); it is still read for what it decides.
    Escolher(esMatriculaSemVinculo);
    t.matricula = Texto(sec, "matricula");
    if (t.matricula.empty() && Texto(sec, "codCateg").empty() && !FExplorando) ChaveAusenteOu(sec, "codCateg", "matricula");
  }
  t.codCateg = v2x || t.matricula.empty() ? Inteiro32Obrigatorio(sec, "codCateg") : Inteiro32(sec, "codCateg", 0);
}

void TLeitorIniEvento::LerCargoFuncao(std::string_view Secao, TcargoFuncao& cf) const {
  if (FVersao != veS01_00_00) {
    cf.codFuncao = Texto(Secao, "codFuncao");
    cf.codCargo = TextoObrigatorioSe(!cf.codFuncao.empty(), Secao, "codCargo");  // never the function dropped
  } else {
    cf.nmCargo = Texto(Secao, "nmCargo");
    cf.CBOCargo = Texto(Secao, "CBOCargo");
    cf.nmFuncao = Texto(Secao, "nmFuncao");
    cf.CBOFuncao = Texto(Secao, "CBOFuncao");
  }
}

void TLeitorIniEvento::LerRemuneracao(TRemuneracao& r, bool DscSoVariavel) const {
  const std::string_view sec = "remuneracao";
  r.VrSalFx = DecimalObrigatorio(sec, "vrSalFx");
  r.UndSalFixo = CodigoObrigatorio(sec, "undSalFixo", StrToUndSalFixo);
  r.DscSalVar = Texto(sec, "dscSalVar");
  r.Informado = true;
  if (DscSoVariavel && !r.DscSalVar.empty()) {
    const std::string und = UndSalFixoToStr(r.UndSalFixo);
    if (und != "6" && und != "7" && !FExplorando) DependenteSemLugar(sec, "dscSalVar", "undSalFixo", Texto(sec, "undSalFixo"));
  }
}

bool TLeitorIniEvento::LerInfoEstagiario(TinfoEstagiario& e, bool Em2x, int CodCateg) const {
  std::string_view sec = "infoEstagiario";
  // The internship is given when its section gives any value: its nature and expected end are
  // then required (never assumed, the internship never dropped for them missing).
  if (!SecaoComValor(sec)) return false;
  e.natEstagio = CodigoObrigatorio(sec, "natEstagio", StrToNatEstagio);
  e.nivEstagio = CodigoObrigatorioSe(Em2x || CodCateg == 901, sec, "nivEstagio", StrToNivelEstagio,
                                     &e.nivEstagioInformado);
  e.areaAtuacao = Texto(sec, "areaAtuacao");
  e.nrApol = Texto(sec, "nrApol");
  e.vlrBolsa = Decimal(sec, "vlrBolsa");  // optional: 0 is not written
  e.dtPrevTerm = DataObrigatoria(sec, "dtPrevTerm");

  // The school by its CNPJ or, without one, by its name (2.x: the name always). S-1.0 takes the name
  // and the address only without the CNPJ ("Preenchimento obrigatório e exclusivo se o campo
  // {cnpjInstEnsino} não estiver preenchido"): both given, the CNPJ is written and the name and the
  // address named as not sent (the layout's choice).
  sec = "instEnsino";
  TinstEnsino& i = e.instEnsino;
  const bool nomeLido = (Escolher(esEscolaPeloCnpj) & ladoB) != 0;
  i.cnpjInstEnsino = Texto(sec, "cnpjInstEnsino");
  if (nomeLido) {
    i.nmRazao = TextoObrigatorioSe(Em2x || i.cnpjInstEnsino.empty(), sec, "nmRazao");
    i.dscLograd = Texto(sec, "dscLograd");
    i.nrLograd = Texto(sec, "nrLograd");
    i.bairro = Texto(sec, "bairro");
    i.Cep = Texto(sec, "cep");
    i.codMunic = Inteiro32(sec, "codMunic", 0);  // optional: 0 is not written
    i.Uf = Texto(sec, "uf");
  }

  // 2.x: a section given is the agent / supervisor, its CNPJ / CPF then required. S-1.0 has only the
  // CNPJ / CPF in these groups: without it there is no group, and the 2.x keys given beside it are read
  // only to be named in the Log as not sent.
  sec = "ageIntegracao";
  if (!Em2x || SecaoComValor(sec)) {
    TageIntegracao& a = e.ageIntegracao;
    a.cnpjAgntInteg = Em2x ? TextoObrigatorio(sec, "cnpjAgntInteg") : Texto(sec, "cnpjAgntInteg");
    // 2.x writes the agent's name and address, its required keys required there.
    a.nmRazao = TextoObrigatorioSe(Em2x, sec, "nmRazao");
    a.dscLograd = TextoObrigatorioSe(Em2x, sec, "dscLograd");
    a.nrLograd = TextoObrigatorioSe(Em2x, sec, "nrLograd");
    a.bairro = Texto(sec, "bairro");
    a.Cep = TextoObrigatorioSe(Em2x, sec, "cep");
    a.codMunic = Inteiro32(sec, "codMunic", 0);  // optional: 0 is not written
    a.Uf = TextoObrigatorioSe(Em2x, sec, "uf");
  }
  sec = "supervisorEstagio";
  if (!Em2x || SecaoComValor(sec)) {
    e.supervisorEstagio.cpfSupervisor =
        Em2x ? TextoObrigatorio(sec, "cpfSupervisor") : Texto(sec, "cpfSupervisor");
    e.supervisorEstagio.nmSuperv = TextoObrigatorioSe(Em2x, sec, "nmSuperv");
  }
  return true;
}
