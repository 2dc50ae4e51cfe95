#include "esocial/pcesLeitorIni.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "esocial/ROZodIvavuv.h"
#include "esocial/pcesGerador.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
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

void TLeitorIniEvento::Carregar(const std::string& AIniString) { CarregarIniTextoOuArquivo(AIniString, FIni); }

std::string TLeitorIniEvento::Texto(std::string_view Secao, std::string_view Chave, std::string_view Padrao) const {
  return FIni.ReadString(Secao, Chave, Padrao);
}

int64_t TLeitorIniEvento::Inteiro(std::string_view Secao, std::string_view Chave, int64_t Padrao) const {
  const std::string v = Texto(Secao, Chave);
  if (v.empty()) return Padrao;
  int64_t r;
  if (!TryStrToInt64(v, r)) ValorInvalido(Secao, Chave, v);
  return r;
}

int TLeitorIniEvento::Inteiro32(std::string_view Secao, std::string_view Chave, int Padrao) const {
  const int64_t r = Inteiro(Secao, Chave, Padrao);
  if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max())
    ValorInvalido(Secao, Chave, Texto(Secao, Chave));
  return static_cast<int>(r);
}

double TLeitorIniEvento::Decimal(std::string_view Secao, std::string_view Chave) const {
  const std::string v = Texto(Secao, Chave);
  if (v.empty()) return 0;
  const double r = TextoParaFloatPadrao(v, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(r)) ValorInvalido(Secao, Chave, v);
  return r;
}

TDateTime TLeitorIniEvento::Data(std::string_view Secao, std::string_view Chave) const {
  const std::string v = Texto(Secao, Chave, "0");
  try {
    return TextoParaDataHora(v);
  } catch (const EConvertError&) {
    ValorInvalido(Secao, Chave, v);
  }
}

double TLeitorIniEvento::DecimalObrigatorio(std::string_view Secao, std::string_view Chave) const {
  Exigir(Secao, Chave);
  if (Texto(Secao, Chave).empty()) ChaveAusente(Secao, Chave);
  return Decimal(Secao, Chave);
}

int64_t TLeitorIniEvento::InteiroObrigatorio(std::string_view Secao, std::string_view Chave) const {
  Exigir(Secao, Chave);
  if (Texto(Secao, Chave).empty()) ChaveAusente(Secao, Chave);
  return Inteiro(Secao, Chave);
}

int TLeitorIniEvento::Inteiro32Obrigatorio(std::string_view Secao, std::string_view Chave) const {
  Exigir(Secao, Chave);
  if (Texto(Secao, Chave).empty()) ChaveAusente(Secao, Chave);
  return Inteiro32(Secao, Chave);
}

TDateTime TLeitorIniEvento::DataObrigatoria(std::string_view Secao, std::string_view Chave) const {
  Exigir(Secao, Chave);
  const std::string v = Texto(Secao, Chave);
  if (v.empty() || v == "0") ChaveAusente(Secao, Chave);
  return Data(Secao, Chave);
}

bool TLeitorIniEvento::SecaoComValor(std::string_view Secao) const {
  if (!ExisteSecao(Secao)) return false;
  TStringList chaves;
  FIni.ReadSection(Secao, chaves);
  for (int i = 0; i < chaves.Count(); ++i)
    if (!Texto(Secao, chaves[i]).empty()) return true;
  return false;
}

void TLeitorIniEvento::RecusarSecoesAposOFim(std::string_view Prefixo, int Largura, int64_t Ultimo,
                                             const std::string& Fim) const {
  const std::string depois = SecaoAposOFimExistente(Prefixo, Largura, Ultimo);
  if (!depois.empty()) SecaoAposOFim(depois, Fim);
}

std::string TLeitorIniEvento::SecaoAposOFimExistente(std::string_view Prefixo, int Largura, int64_t Ultimo) const {
  TStringList secoes;
  FIni.ReadSections(secoes);
  for (int i = 0; i < secoes.Count(); ++i) {
    const std::string& s = secoes[i];
    if (s.size() != Prefixo.size() + static_cast<size_t>(Largura)) continue;
    if (!SameText(s.substr(0, Prefixo.size()), Prefixo)) continue;
    const std::string digitos = s.substr(Prefixo.size());
    if (!std::all_of(digitos.begin(), digitos.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    if (std::stoll(digitos) > Ultimo) return s;
  }
  return {};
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
    if (Existe(ordinal).empty()) {
      cheia = false;
      return false;
    }
    Item(ordinal);
    return true;
  });
  if (!cheia) return;
  const std::string alem = Existe(std::to_string(UltimoNumero(Largura) + 1));
  if (!alem.empty()) SecaoAlemDoLimite(alem);
}

void TLeitorIniEvento::ParaCadaSecaoNumerada(
    std::string_view Prefixo, int Largura, std::string_view PrimeiraChave,
    const std::function<void(const std::string&, const std::string&)>& Item, TFimLista Fim) const {
  // Whether a section is an item of the list, and the value of its first key.
  auto ehItem = [&](const std::string& secao, std::string& valor) {
    if (Fim == flSecaoAusenteOuFim) {
      if (!ExisteSecao(secao)) return false;
      valor = Texto(secao, PrimeiraChave);
      return valor != "FIM";
    }
    const bool dada = FIni.ValueExists(secao, PrimeiraChave);
    valor = dada ? Texto(secao, PrimeiraChave) : std::string();
    if (valor == "FIM") return false;
    if (!dada || (valor.empty() && Fim == flFimOuVazio)) {
      // A section that gives other values is an item whose first key is missing (or, where the key
      // is required, blank): those values are never dropped with a list cut short.
      if (SecaoComValor(secao)) ChaveAusente(secao, PrimeiraChave);
      return false;
    }
    return true;
  };
  bool cheia = true;
  int64_t lidos = 0;
  std::string fim;
  ParaCadaOrdinal(Largura, [&](const std::string& ordinal) {
    std::string secao(Prefixo);
    secao += ordinal;
    std::string valor;
    if (!ehItem(secao, valor)) {
      cheia = false;
      fim = secao;
      return false;
    }
    Item(secao, valor);
    ++lidos;
    return true;
  });
  if (!cheia) {
    // A section present at the end that is neither "FIM" nor the end of the text (later items
    // follow) is an item whose first key was left out: that key's missing-key error.
    if (Fim != flSecaoAusenteOuFim && ExisteSecao(fim) && Texto(fim, PrimeiraChave) != "FIM" &&
        !SecaoAposOFimExistente(Prefixo, Largura, lidos + 1).empty())
      ChaveAusente(fim, PrimeiraChave);
    RecusarSecoesAposOFim(Prefixo, Largura, lidos + 1, fim);
    return;
  }
  // Every number the width can write is taken: an item numbered past them cannot be read, and the
  // list is not cut without a word.
  std::string alem(Prefixo);
  alem += std::to_string(UltimoNumero(Largura) + 1);
  std::string valor;
  if (ehItem(alem, valor)) SecaoAlemDoLimite(alem);
}

void TLeitorIniEvento::LerRubrica(std::string_view Secao, const std::string& codRubr, TRubricaCollectionItem& Rubrica,
                                  bool ComIndApurIR) const {
  Rubrica.codRubr = codRubr;
  Rubrica.ideTabRubr = Texto(Secao, "ideTabRubr");
  Rubrica.qtdRubr = Decimal(Secao, "qtdRubr");
  Rubrica.fatorRubr = Decimal(Secao, "fatorRubr");
  Rubrica.vrUnit = Decimal(Secao, "vrUnit");
  Rubrica.vrRubr = Decimal(Secao, "vrRubr");
  // Optional where written (S-1.0): a missing key states no kind of calculation (tiaiNenhum).
  if (ComIndApurIR) Rubrica.indApurIR = Codigo(Secao, "indApurIR", "", StrToIndApurIR);
}

uint8_t TLeitorIniEvento::Byte(std::string_view Secao, std::string_view Chave, uint8_t Padrao) const {
  const int64_t r = Inteiro(Secao, Chave, Padrao);
  if (r < 0 || r > 255) ValorInvalido(Secao, Chave, Texto(Secao, Chave));
  return static_cast<uint8_t>(r);
}

void TLeitorIniEvento::LerNfs(std::string_view Prefixo, int Largura,
                              const std::function<TNfsColecao&()>& Lista) const {
  // An invoice section counts even without its series; the list ends at a missing section or "FIM".
  ParaCadaSecaoNumerada(Prefixo, Largura, "serie", [&](const std::string& secao, const std::string&) {
    TNfsItem* nf = Lista().New();
    nf->serie = Texto(secao, "serie");
    nf->nrDocto = Texto(secao, "nrDocto");
    nf->dtEmisNF = Data(secao, "dtEmisNF");
    nf->vlrBruto = Decimal(secao, "vlrBruto");
    nf->vrCPDescPR = Decimal(secao, "vrCPDescPR");
    nf->vrRatDescPR = Decimal(secao, "vrRatDescPR");
    nf->vrSenarDesc = Decimal(secao, "vrSenarDesc");
  }, flSecaoAusenteOuFim);
}

void TLeitorIniEvento::LerIdentificacao(TeSocial& Ev) const {
  Ev.Id = Texto(FEvento, "Id");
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
  ideEvento.IndApuracao = CodigoObrigatorioSe(ComIndApuracao, "ideEvento", "indApuracao", StrToIndApuracao);
  ideEvento.perApur = TextoObrigatorio("ideEvento", "perApur");  // the period is never assumed
}

void TLeitorIniEvento::LerIdeEvento4(TIdeEvento4& ideEvento) const {
  ideEvento.IndApuracao = CodigoObrigatorio("ideEvento", "indApuracao", StrToIndApuracao);
  ideEvento.perApur = TextoObrigatorio("ideEvento", "perApur");
  ideEvento.ProcEmi = Codigo("ideEvento", "procEmi", "1", StrToProcEmi);
  ideEvento.VerProc = TextoObrigatorio("ideEvento", "verProc");
}

void TLeitorIniEvento::LerIdeVinculo(TIdeVinculo& ideVinculo, int Campos) const {
  ideVinculo.cpfTrab = Texto("ideVinculo", "cpfTrab");
  if (Campos & cvNisTrab) ideVinculo.nisTrab = Texto("ideVinculo", "nisTrab");
  ideVinculo.matricula = Texto("ideVinculo", "matricula");
  if (Campos & cvCodCateg) ideVinculo.codCateg = Inteiro32("ideVinculo", "codCateg", 0);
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
  ChaveAusente(Secao, ChaveTipo);
}

void TLeitorIniEvento::LerIdeEmpregador(TIdeEmpregador& ideEmpregador, TEmpregador TipoEmpregador) const {
  ideEmpregador.NrInsc = TextoObrigatorio("ideEmpregador", "nrInsc");  // the employer is never assumed
  // The employer is a company or a person: the kind follows from the number when not given.
  ideEmpregador.TpInsc = TipoInscricao("ideEmpregador", "tpInsc", ideEmpregador.NrInsc, true);
  ideEmpregador.OrgaoPublico = TipoEmpregador == teOrgaoPublico;
}

void TLeitorIniEvento::LerIdePeriodo(std::string_view Secao, TIdePeriodo& idePeriodo) const {
  idePeriodo.IniValid = TextoObrigatorio(Secao, "iniValid");  // the start of a validity is never assumed
  idePeriodo.FimValid = Texto(Secao, "fimValid");
}

namespace {

// The health-plan operators [detOper + Numero + NN] with their dependants [detPlano + Numero + o +
// NN], [infoAgNocivo + Numero] (guard grauExp) and [infoSimples + Numero] (guard indSimples).
void LerDetalhesEstabLot(const TLeitorIniEvento& ini, const std::string& Numero, TideEstabLotItem& e,
                         const std::string& PrimeiraChavePlano) {
  ini.ParaCadaSecaoNumerada("detOper" + Numero, 2, "cnpjOper", [&](const std::string& sec, const std::string& cnpj) {
    TDetOperCollectionItem* o = e.infoSaudeColet().detOper.New();
    o->cnpjOper = cnpj;
    o->regANS = ini.Texto(sec, "regANS");
    o->vrPgTit = ini.Decimal(sec, "vrPgTit");
    const std::string numOper = sec.substr(7);  // Numero + o
    ini.ParaCadaSecaoNumerada("detPlano" + numOper, 2, PrimeiraChavePlano,
                              [&](const std::string& secPlano, const std::string&) {
                                TDetPlanoCollectionItem* p = o->detPlano.New();
                                p->tpDep = ini.CodigoObrigatorioSe(ini.Versao() != veS01_00_00, secPlano, "tpDep",
                                                                   StrToTpDep);
                                p->cpfDep = ini.Texto(secPlano, "cpfDep");
                                p->nmDep = ini.Texto(secPlano, "nmDep");
                                p->dtNascto = ini.Data(secPlano, "dtNascto");
                                p->vlrPgDep = ini.Decimal(secPlano, "vlrPgDep");
                              });
  });
  std::string sec = "infoAgNocivo" + Numero;
  if (!ini.Texto(sec, "grauExp").empty()) e.infoAgNocivo().grauExp = ini.Codigo(sec, "grauExp", "", StrToGrauExp);
  sec = "infoSimples" + Numero;
  if (!ini.Texto(sec, "indSimples").empty())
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
    e->nrInsc = Texto(sec, "nrInsc");
    e->tpInsc = TipoInscricao(sec, "tpInsc", e->nrInsc, false);  // a CAEPF or CNO possible: never assumed
    e->codLotacao = Texto(sec, "codLotacao");
    const std::string numEstab = sec.substr(11);  // Numero + NN
    ParaCadaSecaoNumerada("detVerbas" + numEstab, 3, "codRubr", [&](const std::string& secVerba, const std::string& cod) {
      TRubricaCollectionItem* r = e->detVerbas.New();
      r->codRubr = cod;
      r->ideTabRubr = Texto(secVerba, "ideTabRubr");
      r->qtdRubr = Decimal(secVerba, "qtdRubr");
      r->fatorRubr = Decimal(secVerba, "fatorRubr");
      r->vrUnit = Decimal(secVerba, "vrUnit");
      r->vrRubr = Decimal(secVerba, "vrRubr");
      if (Opcoes.IndApurIR == liaPadraoNormal)
        r->indApurIR = Codigo(secVerba, "indApurIR", "0", StrToIndApurIR);
      else if (Opcoes.IndApurIR == liaPadraoVazio)
        r->indApurIR = Codigo(secVerba, "indApurIR", "", StrToIndApurIR);
      if (Opcoes.Detalhes == TOpcoesEstabLot::dtPorItem)
        LerDetalhesEstabLot(*this, secVerba.substr(9), *e, Opcoes.PrimeiraChavePlano);
    });
    if (Opcoes.Detalhes == TOpcoesEstabLot::dtPorEstab) LerDetalhesEstabLot(*this, numEstab, *e, Opcoes.PrimeiraChavePlano);
    if (AposEstab) AposEstab(numEstab, *e);
  });
}

void TLeitorIniEvento::LerProcJudTrabEInfoMV(const std::function<TVerbasResc&()>& Verbas) const {
  ParaCadaSecaoNumerada("procJudTrab", 2, "tpTrib", [&](const std::string& s, const std::string&) {
    TProcJudTrabCollectionItem* p = Verbas().procJudTrab().New();
    p->tpTrib = Codigo(s, "tpTrib", "", StrToTpTributo);
    p->nrProcJud = Texto(s, "nrProcJud");
    p->codSusp = Texto(s, "codSusp");
  });
  if (Texto("infoMV", "indMV").empty()) return;
  TInfoMV& mv = Verbas().infoMV();
  mv.indMV = Codigo("infoMV", "indMV", "", StrToIndMV);
  ParaCadaSecaoNumerada("remunOutrEmpr", 2, "tpInsc", [&](const std::string& s, const std::string&) {
    TRemunOutrEmprCollectionItem* r = mv.remunOutrEmpr.New();
    r->tpInsc = Codigo(s, "tpInsc", "", StrToTpInsc);
    r->nrInsc = Texto(s, "nrInsc");
    r->codCateg = Inteiro32(s, "codCateg", 0);
    r->vlrRemunOE = Decimal(s, "vlrRemunOE");
  });
}

namespace {

// "Evento S-2230, seção [iniAfastamento], chave codMotAfast: " + the fault.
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
  std::string msg = "Evento ";
  msg += FEvento;
  msg += ", seção [";
  msg += Secao;
  msg += "]: a lista terminou antes, na seção [";
  msg += Fim;
  msg += "] (ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.";
  throw EConvertError(ConverterTextoNativo(msg));
}

void TLeitorIniEvento::SecaoAlemDoLimite(const std::string& Secao) const {
  std::string msg = "Evento ";
  msg += FEvento;
  msg += ", seção [";
  msg += Secao;
  msg += "]: número acima do último que a lista aceita; o evento não foi carregado.";
  throw EConvertError(ConverterTextoNativo(msg));
}

bool LerArqIniEvento(TeSocialEvento& Evento, const std::string& NomeEvento, const std::string& AIniString,
                     const std::function<void(const TLeitorIniEvento&)>& Ler) {
  TLeitorIniEvento ini(NomeEvento);
  if (Evento.ROZodIvavuv()) ini.DefinirVersao(Evento.ROZodIvavuv()->Configuracoes()->Geral()->VersaoDF);
  ini.Carregar(AIniString);
  Ler(ini);
  Evento.GerarXML();
  const std::string gerado = Evento.XML();
  Evento.SetXML(gerado);
  return true;
}

void TLeitorIniEvento::LerTrabalhador(TTrabalhador& t, const TOpcoesTrabalhador& o) const {
  std::string_view sec = o.Secao;
  if (o.CpfTrab) t.CpfTrab = Texto(sec, "cpfTrab");
  t.NisTrab = Texto(sec, "nisTrab");
  t.NmTrab = Texto(sec, "nmTrab");
  t.Sexo = Texto(sec, "sexo");
  // The race is required and the marital status optional: neither is assumed (an absent status,
  // 0, is not written).
  if (Texto(sec, "racaCor").empty()) ChaveAusente(sec, "racaCor");
  t.RacaCor = Inteiro32(sec, "racaCor", 0);
  t.EstCiv = Inteiro32(sec, "estCiv", 0);
  t.GrauInstr = Texto(sec, "grauInstr", "01");
  if (o.IndPriEmpr) t.IndPriEmpr = Codigo(sec, "indPriEmpr", "", StrToSimNaoFacultativo);  // missing: not informed
  t.nmSoc = Texto(sec, "nmSoc");
  if (o.PaisNac) t.PaisNac = Texto(sec, "paisNac");

  sec = "nascimento";
  TNascimento& n = t.Nascimento;
  n.dtNascto = Data(sec, "dtNascto");
  n.codMunic = Inteiro32(sec, "codMunic", 0);
  n.UF = Texto(sec, "uf");  // optional: no state assumed
  n.PaisNascto = Texto(sec, "paisNascto");
  n.PaisNac = Texto(sec, "paisNac");
  n.NmMae = Texto(sec, "nmMae");
  n.NmPai = Texto(sec, "nmPai");

  TDocumentos& d = t.Documentos;
  sec = "CTPS";
  if (!Texto(sec, "nrCtps").empty()) {
    d.CTPS.NrCtps = Texto(sec, "nrCtps");
    d.CTPS.SerieCtps = Texto(sec, "serieCtps");
    d.CTPS.UfCtps = TextoObrigatorioSe(o.Em2x, sec, "ufCtps");  // S-1.0 has no documents
  }
  // The identity documents with number, issuer and issue date, each read when its number is given.
  auto documento = [&](std::string_view secao, std::string_view chave, std::string& nr, std::string& orgao,
                       TDateTime& expedicao) {
    if (Texto(secao, chave).empty()) return false;
    nr = Texto(secao, chave);
    orgao = Texto(secao, "orgaoEmissor");
    expedicao = Data(secao, "dtExped");
    return true;
  };
  documento("RIC", "nrRic", d.RIC.NrRic, d.RIC.OrgaoEmissor, d.RIC.DtExped);
  documento("RG", "nrRg", d.RG.NrRg, d.RG.OrgaoEmissor, d.RG.DtExped);
  documento("RNE", "nrRne", d.RNE.NrRne, d.RNE.OrgaoEmissor, d.RNE.DtExped);
  if (documento("OC", "nrOc", d.OC.NrOc, d.OC.OrgaoEmissor, d.OC.DtExped)) d.OC.DtValid = Data("OC", "dtValid");
  sec = "CNH";
  if (!Texto(sec, "nrRegCnh").empty()) {
    d.CNH.nrRegCnh = Texto(sec, "nrRegCnh");
    d.CNH.DtExped = Data(sec, "dtExped");
    d.CNH.ufCnh = TextoObrigatorioSe(o.Em2x, sec, "ufCnh");
    d.CNH.DtValid = Data(sec, "dtValid");
    d.CNH.dtPriHab = Data(sec, "dtPriHab");
    d.CNH.categoriaCnh = CodigoObrigatorioSe(o.Em2x, sec, "categoriaCnh", StrToCnh);  // required: never assumed
  }

  sec = "enderecoBrasil";
  const bool brasil = !Texto(sec, "tpLograd").empty();
  if (brasil) {
    TBrasil& b = t.Endereco.Brasil;
    b.TpLograd = Texto(sec, "tpLograd");
    b.DscLograd = Texto(sec, "dscLograd");
    b.NrLograd = Texto(sec, "nrLograd");
    b.Complemento = Texto(sec, "complemento");
    b.Bairro = Texto(sec, "bairro");
    b.Cep = Texto(sec, "cep");
    b.CodMunic = Inteiro32(sec, "codMunic", 0);
    b.UF = TextoObrigatorio(sec, "uf");
  }
  sec = "enderecoExterior";
  if (!Texto(sec, "paisResid").empty()) {
    TExterior& e = t.Endereco.Exterior;
    e.PaisResid = Texto(sec, "paisResid");
    e.DscLograd = Texto(sec, "dscLograd");
    e.NrLograd = Texto(sec, "nrLograd");
    e.Complemento = Texto(sec, "complemento");
    e.Bairro = Texto(sec, "bairro");
    e.NmCid = Texto(sec, "nmCid");
    e.CodPostal = Texto(sec, "codPostal");
    // A worker living abroad: the address written is the foreign one.
    if (!brasil) t.ExtrangeiroSN = true;
  }

  sec = "trabEstrangeiro";
  if (!Texto(sec, "dtChegada").empty()) {
    TTrabEstrangeiro& e = t.TrabEstrangeiro;
    e.DtChegada = Data(sec, "dtChegada");
    // Required where the group is written (2.x): never assumed.
    e.ClassTrabEstrang = CodigoObrigatorioSe(o.Em2x, sec, "classTrabEstrang", StrToClassTrabEstrang);
    // Required where the layout carries the group (2.x); never assumed.
    e.CasadoBr = Texto(sec, "casadoBr");
    e.FilhosBr = Texto(sec, "filhosBr");
    if (o.Em2x && e.CasadoBr.empty()) ChaveAusente(sec, "casadoBr");
    if (o.Em2x && e.FilhosBr.empty()) ChaveAusente(sec, "filhosBr");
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
  } else {
    // No disability given: none is reported (the record's initial "S" would report every one).
    def.DefFisica = def.DefVisual = def.DefAuditiva = def.DefMental = def.DefIntelectual = def.ReabReadap = tpNao;
  }

  ParaCadaSecaoNumerada("dependente", 2, "tpDep", [&](const std::string& secao, const std::string&) {
    TDependenteCollectionItem* dep = t.Dependente.New();
    dep->tpDep = Codigo(secao, "tpDep", "", StrToTpDep);
    dep->nmDep = Texto(secao, "nmDep");
    dep->dtNascto = Data(secao, "dtNascto");
    dep->cpfDep = Texto(secao, "cpfDep");
    // Required for each dependant: never assumed.
    dep->depIRRF = CodigoObrigatorio(secao, "depIRRF", StrToSimNao);
    dep->depSF = CodigoObrigatorio(secao, "depSF", StrToSimNao);
    dep->incTrab = CodigoObrigatorio(secao, "incTrab", StrToSimNao);
  });

  if (o.Aposentadoria) {
    sec = "aposentadoria";
    if (!Texto(sec, "trabAposent").empty())
      t.Aposentadoria.TrabAposent = Codigo(sec, "trabAposent", "S", StrToSimNao);
    else
      t.Aposentadoria.TrabAposent = tpNao;  // not retired unless told so
  }

  sec = "contato";
  if (!Texto(sec, "fonePrinc").empty()) {
    TContatoTrabalhador& c = t.Contato;
    c.FonePrinc = Texto(sec, "fonePrinc");
    c.FoneAlternat = Texto(sec, "foneAlternat");
    c.EmailPrinc = Texto(sec, "emailPrinc");
    c.EmailAlternat = Texto(sec, "emailAlternat");
  }
}

void TLeitorIniEvento::LerContrato(TInfoContrato& c, bool ClauAssec, bool HorasOuJornada) const {
  std::string_view sec = "infoContrato";
  c.CodCargo = Texto(sec, "codCargo");
  c.CodFuncao = Texto(sec, "codFuncao");
  c.CodCateg = Inteiro32(sec, "codCateg", 0);
  c.codCarreira = Texto(sec, "codCarreira");
  c.dtIngrCarr = Data(sec, "dtIngrCarr");
  c.nmCargo = Texto(sec, "nmCargo");
  c.CBOCargo = Texto(sec, "CBOCargo");
  c.dtIngrCargo = Data(sec, "dtIngrCargo");
  c.nmFuncao = Texto(sec, "nmFuncao");
  c.CBOFuncao = Texto(sec, "CBOFuncao");
  c.acumCargo = Codigo(sec, "acumCargo", "", StrToSimNaoFacultativo);

  LerRemuneracao(c.Remuneracao);

  sec = "duracao";
  c.Duracao.TpContr = CodigoObrigatorio(sec, "tpContr", StrToTpContr);  // the term of the contract is never assumed
  c.Duracao.dtTerm = Data(sec, "dtTerm");
  if (ClauAssec) c.Duracao.clauAssec = Codigo(sec, "clauAssec", "", StrToSimNaoFacultativo);  // missing: not informed
  c.Duracao.objDet = Texto(sec, "objDet");

  sec = "localTrabGeral";
  if (!Texto(sec, "tpInsc").empty()) {
    TLocalTrabGeral& g = c.LocalTrabalho.LocalTrabGeral;
    g.TpInsc = Codigo(sec, "tpInsc", "1", StrToTpInsc);
    g.NrInsc = Texto(sec, "nrInsc");
    g.DescComp = Texto(sec, "descComp");
  }
  sec = "localTrabDom";
  if (!Texto(sec, "tpLograd").empty()) {
    TLocalTrabDom& d = c.LocalTrabalho.LocalTrabDom;
    d.TpLograd = Texto(sec, "tpLograd");
    d.DscLograd = Texto(sec, "dscLograd");
    d.NrLograd = Texto(sec, "nrLograd");
    d.Complemento = Texto(sec, "complemento");
    d.Bairro = Texto(sec, "bairro");
    d.Cep = Texto(sec, "cep");
    d.CodMunic = Inteiro32(sec, "CodMunic", 0);
    d.Uf = TextoObrigatorio(sec, "uf");
  }

  sec = "horContratual";
  if (!Texto(sec, "tpJornada").empty() || (HorasOuJornada && !Texto(sec, "qtdHrsSem").empty())) {
    THorContratual& h = c.HorContratual;
    h.qtdHrsSem = Decimal(sec, "qtdHrsSem");
    h.tpJornada = CodigoObrigatorio(sec, "tpJornada", StrToTpJornada);  // required in the group, also beside qtdHrsSem
    h.dscTpJorn = Texto(sec, "dscTpJorn");
    h.dscJorn = Texto(sec, "dscJorn");
    h.tmpParc = Codigo(sec, "tmpParc", "0", StrToTmpParc);
    h.horNoturno = Codigo(sec, "horNoturno", "", StrToSimNaoFacultativo);  // missing: not informed
  }
  ParaCadaSecaoNumerada("horario", 2, "dia", [&](const std::string& secao, const std::string&) {
    THorarioCollectionItem* h = c.HorContratual.horario.New();
    h->Dia = Codigo(secao, "dia", "", StrToTpDia);
    h->CodHorContrat = Texto(secao, "codHorContrat");
  });
  ParaCadaSecaoNumerada("filiacaoSindical", 1, "cnpjSindTrab", [&](const std::string&, const std::string& cnpj) {
    c.FiliacaoSindical.Add()->CnpjSindTrab = cnpj;
  });
  sec = "alvaraJudicial";
  if (!Texto(sec, "nrProcJud").empty()) c.AlvaraJudicial.NrProcJud = Texto(sec, "nrProcJud");
  ParaCadaSecaoNumerada("observacoes", 2, "observacao", [&](const std::string&, const std::string& obs) {
    c.observacoes.New()->observacao = obs;
  });
}

void TLeitorIniEvento::LerRemuneracao(TRemuneracao& r) const {
  const std::string_view sec = "remuneracao";
  r.VrSalFx = Decimal(sec, "vrSalFx");
  r.UndSalFixo = Codigo(sec, "undSalFixo", "", StrToUndSalFixo);
  r.DscSalVar = Texto(sec, "dscSalVar");
}

bool TLeitorIniEvento::LerInfoEstagiario(TinfoEstagiario& e, bool Em2x, int CodCateg) const {
  std::string_view sec = "infoEstagiario";
  if (Texto(sec, "natEstagio").empty()) return false;
  e.natEstagio = Codigo(sec, "natEstagio", "O", StrToNatEstagio);
  e.nivEstagio = CodigoObrigatorioSe(Em2x || CodCateg == 901, sec, "nivEstagio", StrToNivelEstagio,
                                     &e.nivEstagioInformado);
  e.areaAtuacao = Texto(sec, "areaAtuacao");
  e.nrApol = Texto(sec, "nrApol");
  e.vlrBolsa = Decimal(sec, "vlrBolsa");
  e.dtPrevTerm = Data(sec, "dtPrevTerm");

  sec = "instEnsino";
  TinstEnsino& i = e.instEnsino;
  i.cnpjInstEnsino = Texto(sec, "cnpjInstEnsino");
  i.nmRazao = Texto(sec, "nmRazao");
  i.dscLograd = Texto(sec, "dscLograd");
  i.nrLograd = Texto(sec, "nrLograd");
  i.bairro = Texto(sec, "bairro");
  i.Cep = Texto(sec, "cep");
  i.codMunic = Inteiro32(sec, "codMunic", 0);
  i.Uf = Texto(sec, "uf");

  sec = "ageIntegracao";
  if (!Texto(sec, "cnpjAgntInteg").empty()) {
    TageIntegracao& a = e.ageIntegracao;
    a.cnpjAgntInteg = Texto(sec, "cnpjAgntInteg");
    a.nmRazao = Texto(sec, "nmRazao");
    a.dscLograd = Texto(sec, "dscLograd");
    a.nrLograd = Texto(sec, "nrLograd");
    a.bairro = Texto(sec, "bairro");
    a.Cep = Texto(sec, "cep");
    a.codMunic = Inteiro32(sec, "codMunic", 0);
    a.Uf = Em2x ? TextoObrigatorio(sec, "uf") : Texto(sec, "uf");  // 2.x requires the state
  }
  sec = "supervisorEstagio";
  if (!Texto(sec, "cpfSupervisor").empty()) {
    e.supervisorEstagio.cpfSupervisor = Texto(sec, "cpfSupervisor");
    e.supervisorEstagio.nmSuperv = Texto(sec, "nmSuperv");
  }
  return true;
}
