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

void TLeitorIniEvento::ParaCadaOrdinal(int Largura, const std::function<bool(const std::string& Ordinal)>& Item) {
  // A width of n digits writes the numbers 1 to 10^n - 1; past them the padded number would be cut
  // back to an earlier section's name.
  int64_t ultimo = 1;
  for (int i = 0; i < Largura && ultimo <= std::numeric_limits<int>::max() / 10; ++i) ultimo *= 10;
  --ultimo;
  for (int64_t n = 1; n <= ultimo; ++n)
    if (!Item(IntParaTextoComZeros(static_cast<int>(n), Largura))) break;
}

void TLeitorIniEvento::ParaCadaSecaoNumerada(
    std::string_view Prefixo, int Largura, std::string_view PrimeiraChave,
    const std::function<void(const std::string&, const std::string&)>& Item, TFimLista Fim) const {
  ParaCadaOrdinal(Largura, [&](const std::string& ordinal) {
    std::string secao(Prefixo);
    secao += ordinal;
    std::string valor;
    if (Fim == flSecaoAusenteOuFim) {
      if (!ExisteSecao(secao)) return false;
      valor = Texto(secao, PrimeiraChave);
      if (valor == "FIM") return false;
    } else {
      valor = Texto(secao, PrimeiraChave, "FIM");
      if (valor == "FIM" || (valor.empty() && Fim == flFimOuVazio)) return false;
    }
    Item(secao, valor);
    return true;
  });
}

void TLeitorIniEvento::LerRubrica(std::string_view Secao, const std::string& codRubr, TRubricaCollectionItem& Rubrica,
                                  bool ComIndApurIR) const {
  Rubrica.codRubr = codRubr;
  Rubrica.ideTabRubr = Texto(Secao, "ideTabRubr");
  Rubrica.qtdRubr = Decimal(Secao, "qtdRubr");
  Rubrica.fatorRubr = Decimal(Secao, "fatorRubr");
  Rubrica.vrUnit = Decimal(Secao, "vrUnit");
  Rubrica.vrRubr = Decimal(Secao, "vrRubr");
  if (ComIndApurIR) Rubrica.indApurIR = Codigo(Secao, "indApurIR", "0", StrToIndApurIR);
}

uint8_t TLeitorIniEvento::Byte(std::string_view Secao, std::string_view Chave, uint8_t Padrao) const {
  const int64_t r = Inteiro(Secao, Chave, Padrao);
  if (r < 0 || r > 255) ValorInvalido(Secao, Chave, Texto(Secao, Chave));
  return static_cast<uint8_t>(r);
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

void TLeitorIniEvento::LerIdeVinculo(TIdeVinculo& ideVinculo, bool ComNisTrab) const {
  ideVinculo.cpfTrab = Texto("ideVinculo", "cpfTrab");
  if (ComNisTrab) ideVinculo.nisTrab = Texto("ideVinculo", "nisTrab");
  ideVinculo.matricula = Texto("ideVinculo", "matricula");
  ideVinculo.codCateg = Inteiro32("ideVinculo", "codCateg", 0);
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
