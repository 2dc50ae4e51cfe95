#include "esocial/pcesLeitorIni.h"

#include <cmath>
#include <limits>

#include "esocial/pcesGerador.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "platform/StrUtils.h"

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

std::string TLeitorIniEvento::SecaoNumerada(std::string_view Prefixo, int Numero, int Largura) {
  std::string r(Prefixo);
  r += IntParaTextoComZeros(Numero, Largura);
  return r;
}

void TLeitorIniEvento::ParaCadaSecaoNumerada(
    std::string_view Prefixo, int Largura, std::string_view PrimeiraChave,
    const std::function<void(const std::string&, const std::string&)>& Item) const {
  // A width of n digits writes the numbers 1 to 10^n - 1; past them the padded number would be cut
  // back to an earlier section's name.
  int64_t ultimo = 1;
  for (int i = 0; i < Largura && ultimo <= std::numeric_limits<int>::max() / 10; ++i) ultimo *= 10;
  --ultimo;
  for (int64_t n = 1; n <= ultimo; ++n) {
    const std::string secao = SecaoNumerada(Prefixo, static_cast<int>(n), Largura);
    const std::string valor = Texto(secao, PrimeiraChave, "FIM");
    if (valor.empty() || valor == "FIM") break;
    Item(secao, valor);
  }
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
  ideEvento.VerProc = Texto("ideEvento", "verProc");
}

void TLeitorIniEvento::LerIdeEvento2(TIdeEvento2& ideEvento) const {
  ideEvento.indRetif = Codigo("ideEvento", "indRetif", "1", StrToIndRetificacao);
  ideEvento.NrRecibo = Texto("ideEvento", "nrRecibo");
  LerIdeEvento(ideEvento);
}

void TLeitorIniEvento::LerIdeEvento3(TIdeEvento3& ideEvento, bool ComRetificacao) const {
  if (ComRetificacao)
    LerIdeEvento2(ideEvento);
  else
    LerIdeEvento(ideEvento);
  ideEvento.IndApuracao = Codigo("ideEvento", "indApuracao", "1", StrToIndApuracao);
  ideEvento.perApur = Texto("ideEvento", "perApur");
}

void TLeitorIniEvento::LerIdeEvento4(TIdeEvento4& ideEvento) const {
  ideEvento.IndApuracao = Codigo("ideEvento", "indApuracao", "1", StrToIndApuracao);
  ideEvento.perApur = Texto("ideEvento", "perApur");
  ideEvento.ProcEmi = Codigo("ideEvento", "procEmi", "1", StrToProcEmi);
  ideEvento.VerProc = Texto("ideEvento", "verProc");
}

void TLeitorIniEvento::LerIdeEmpregador(TIdeEmpregador& ideEmpregador, TEmpregador TipoEmpregador) const {
  ideEmpregador.TpInsc = Codigo("ideEmpregador", "tpInsc", "1", StrToTpInsc);
  ideEmpregador.NrInsc = Texto("ideEmpregador", "nrInsc");
  ideEmpregador.OrgaoPublico = TipoEmpregador == teOrgaoPublico;
}

void TLeitorIniEvento::LerIdePeriodo(std::string_view Secao, TIdePeriodo& idePeriodo) const {
  idePeriodo.IniValid = Texto(Secao, "iniValid");
  idePeriodo.FimValid = Texto(Secao, "fimValid");
}

void TLeitorIniEvento::LerIdeVinculo(TIdeVinculo& ideVinculo, bool ComCodCateg) const {
  ideVinculo.cpfTrab = Texto("ideVinculo", "cpfTrab");
  ideVinculo.nisTrab = Texto("ideVinculo", "nisTrab");
  ideVinculo.matricula = Texto("ideVinculo", "matricula");
  if (ComCodCateg) ideVinculo.codCateg = Inteiro32("ideVinculo", "codCateg", 0);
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
                                // Without the key (the first key being nmDep) "00", no code: tdConjuge.
                                p->tpDep = ini.Codigo(secPlano, "tpDep", "00", StrToTpDep);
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
    e->tpInsc = Codigo(sec, "tpInsc", "1", StrToTpInsc);
    e->nrInsc = Texto(sec, "nrInsc");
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

void TLeitorIniEvento::ValorInvalido(std::string_view Secao, std::string_view Chave, std::string_view Valor) const {
  std::string msg = "Evento ";
  msg += FEvento;
  msg += ", seção [";
  msg += Secao;
  msg += "], chave ";
  msg += Chave;
  msg += ": valor \"";
  msg += Valor;
  msg += "\" inválido.";
  throw EConvertError(ConverterTextoNativo(msg));
}

bool LerArqIniEvento(TeSocialEvento& Evento, const std::string& NomeEvento, const std::string& AIniString,
                     const std::function<void(const TLeitorIniEvento&)>& Ler) {
  TLeitorIniEvento ini(NomeEvento);
  ini.Carregar(AIniString);
  Ler(ini);
  Evento.GerarXML();
  const std::string gerado = Evento.XML();
  Evento.SetXML(gerado);
  return true;
}
