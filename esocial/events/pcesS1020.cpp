#include "esocial/events/pcesS1020.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniConta.h"
#include "framework/ZIDiUtil.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kEventoS1020 = "evtTabLotacao";
constexpr int kMaximoProcessosS1020 = 99;

bool Layout2xS1020(TVersaoeSocial v) { return v != veS01_00_00; }

// The port operator's accident prevention factor as S-1.0 takes it (TS_fap: 0.5 to 2, four
// decimals), compared as written (four decimals).
bool FapNaFaixa(double fap) {
  const double escrito = std::round(fap * 10000);
  return escrito >= 5000 && escrito <= 20000;
}

// The suspension code as the integer it stands for ("000123" gives 123). A code that is no
// integer is a typing error that must not reach the lot as a valid-looking number.
long long CodigoSuspensao(const std::string& codSusp) {
  const std::string t = Trim(codSusp);
  bool digitos = !t.empty() && t.size() <= 18;
  for (const char ch : t) digitos = digitos && ch >= '0' && ch <= '9';
  if (!digitos) throw EConvertError(ConverterTextoNativo("codSusp: " + NotValidMessage(t, "integer value")));
  return std::stoll(t);
}

// Whether a tpLotacao as read is one of the kinds 02 to 09 (the writer writes their tpInsc).
bool TipoComInscricao(const std::string& tpLotacao) {
  const std::string t = Trim(tpLotacao);
  if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return false;
  const int tipo = std::stoi(t);
  return tipo >= 2 && tipo <= 9;
}

// The lotation kinds of the layouts' table: 01 to 10, 21, 24, 90, 91 and 92.
bool TipoDeLotacao(const std::string& t) {
  static const char* const kTipos[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                       "10", "21", "24", "90", "91", "92"};
  return std::any_of(std::begin(kTipos), std::end(kTipos), [&](const char* k) { return t == k; });
}

}  // namespace

bool TDadosLotacao::TipoDaTabela(const std::string& tpLotacao) { return TipoDeLotacao(tpLotacao); }

TevtTabLotacao::TevtTabLotacao(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TevtTabLotacao::~TevtTabLotacao() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TevtTabLotacao::GerarXML() {
  return GerarXMLEvento(kEventoS1020, ideEmpregador.NrInsc, [&] {
    GerarIdeEvento(IdeEvento);
    GerarIdeEmpregador(ideEmpregador);

    GerarInfoTabela(
        "infoLotacao", ModoLancamento, [&] { GerarIdeLotacao(); }, [&] { GerarDadosLotacao(); },
        infoLotacao.novaValidadeInst() ? &infoLotacao.novaValidade() : nullptr);
  });
}

void TevtTabLotacao::GerarIdeLotacao() {
  const TIdeLotacao& ide = infoLotacao.ideLotacao;
  Gerador.wGrupo("ideLotacao");
  Gerador.wCampo(tcStr, "", "codLotacao", 1, 30, 1, ide.codLotacao);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, ide.iniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, ide.fimValid);
  Gerador.wGrupo("/ideLotacao");
}

void TevtTabLotacao::GerarDadosLotacao() {
  TDadosLotacao& d = infoLotacao.dadosLotacao();
  Gerador.wGrupo("dadosLotacao");
  Gerador.wCampo(tcStr, "", "tpLotacao", 2, 2, 1, d.tpLotacao);
  // The kinds 02 to 09 are identified by an inscription; a tpLotacao that is no integer (an empty
  // one included) stops the writer.
  const int tipo = StrToInt(d.tpLotacao);
  if (tipo >= 2 && tipo <= 9)
    Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 0, std::to_string(static_cast<int>(d.tpInsc) + 1));
  Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 0, d.nrInsc);
  GerarFPasLotacao(d.fPasLotacao);

  const pcesS1020::TInfoEmprParcial& parcial = d.infoEmprParcial;
  if (!parcial.NrInscContrat.empty()) {
    Gerador.wGrupo("infoEmprParcial");
    Gerador.wCampo(tcStr, "", "tpInscContrat", 1, 1, 1, TpInscContratanteToStr(parcial.tpInscContrat));
    Gerador.wCampo(tcStr, "", "nrInscContrat", 1, 14, 1, parcial.NrInscContrat);
    // Required by 2.x; optional in S-1.0, written there when the owner is given.
    if (Layout2xS1020(VersaoDF) || !parcial.nrInscProp.empty()) {
      Gerador.wCampo(tcStr, "", "tpInscProp", 1, 1, 1, TpInscPropToStr(parcial.tpInscProp));
      Gerador.wCampo(tcStr, "", "nrInscProp", 1, 14, 1, parcial.nrInscProp);
    }
    Gerador.wGrupo("/infoEmprParcial");
  }

  const pcesS1020::TdadosOpPort& port = d.dadosOpPort;
  if (!Layout2xS1020(VersaoDF) && (port.Informado || port.fap > 0)) {
    Gerador.wGrupo("dadosOpPort");
    Gerador.wCampo(tcStr, "", "aliqRat", 1, 1, 1, AliqRatToStr(port.aliqRat));
    Gerador.wCampo(tcDe4, "", "fap", 1, 5, 1, port.fap);
    Gerador.wGrupo("/dadosOpPort");
  }
  Gerador.wGrupo("/dadosLotacao");
}

void TevtTabLotacao::GerarFPasLotacao(TFPasLotacao& fpas) {
  Gerador.wGrupo("fpasLotacao");
  Gerador.wCampo(tcStr, "", "fpas", 1, 3, 1, fpas.Fpas);
  Gerador.wCampo(tcStr, "", "codTercs", 1, 4, 1, fpas.codTercs);
  Gerador.wCampo(tcStr, "", "codTercsSusp", 1, 4, 0, fpas.codTercsSusp);
  const TProcJudTerceiroCollection& lista = fpas.infoProcJudTerceiros().procJudTerceiro;
  if (lista.Count() > 0) GerarInfoProcJudTerceiros(lista);
  Gerador.wGrupo("/fpasLotacao");
}

void TevtTabLotacao::GerarInfoProcJudTerceiros(const TProcJudTerceiroCollection& lista) {
  Gerador.wGrupo("infoProcJudTerceiros");
  for (const TProcJudTerceiroCollectionItem* p : lista) {
    Gerador.wGrupo("procJudTerceiro");
    Gerador.wCampo(tcStr, "", "codTerc", 1, 4, 1, p->codTerc);
    Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 1, p->nrProcJud);
    if (!Trim(p->codSusp).empty()) Gerador.wCampo(tcInt, "", "codSusp", 1, 14, 1, CodigoSuspensao(p->codSusp));
    Gerador.wGrupo("/procJudTerceiro");
  }
  AlertarExcessoOcorrencias("infoProcJudTerceiros", "Lista de Processos Judic. Terceiros", lista.Count(),
                          kMaximoProcessosS1020);
  Gerador.wGrupo("/infoProcJudTerceiros");
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TevtTabLotacao::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1020, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ModoLancamento = ini.ModoLancamento();
    ini.LerIdeEvento(IdeEvento);
    ini.LerIdeEmpregador(ideEmpregador, Configuracoes().Geral()->TipoEmpregador);

    std::string_view sec = "ideLotacao";
    TIdeLotacao& ide = infoLotacao.ideLotacao;
    // The lotation and the start of its validity are never assumed.
    ide.codLotacao = ini.TextoObrigatorio(sec, "codLotacao");
    ide.iniValid = ini.TextoObrigatorio(sec, "iniValid");
    ide.fimValid = ini.Texto(sec, "fimValid");
    if (ModoLancamento == mlExclusao) return;

    TDadosLotacao& d = infoLotacao.dadosLotacao();
    sec = "dadosLotacao";
    const bool v2x = Layout2xS1020(Configuracoes().Geral()->VersaoDF);
    d.tpLotacao = ini.TextoObrigatorio(sec, "tpLotacao");
    // A kind outside the table would be sent with its inscription dropped: refused quoting it.
    if (!TipoDeLotacao(d.tpLotacao) && !ini.Explorando()) ini.ValorInvalido(sec, "tpLotacao", d.tpLotacao);
    // The kinds 02 to 09 are identified by an inscription, which every layout then requires (its
    // table of lotation kinds): number and kind are never assumed. Elsewhere the number is optional;
    // given, its kind is never assumed either.
    const bool comInscricao = TipoComInscricao(d.tpLotacao);
    d.nrInsc = ini.TextoObrigatorioSe(comInscricao, sec, "nrInsc");
    if (!d.nrInsc.empty() || !ini.Texto(sec, "tpInsc").empty()) d.tpInsc = ini.TipoInscricao(sec, "tpInsc", d.nrInsc, false);

    sec = "fpasLotacao";
    d.fPasLotacao.Fpas = ini.TextoObrigatorio(sec, "fpas");
    d.fPasLotacao.codTercs = ini.TextoObrigatorio(sec, "codTercs");
    d.fPasLotacao.codTercsSusp = ini.Texto(sec, "codTercsSusp");
    // The sections carry no prefix of their parent groups; the first one creates the group.
    ini.ParaCadaSecaoNumerada("procJudTerceiro", 2, "codTerc", [&](const std::string& secao, const std::string& cod) {
      TProcJudTerceiroCollectionItem* p = d.fPasLotacao.infoProcJudTerceiros().procJudTerceiro.New();
      p->codTerc = cod;
      p->nrProcJud = ini.TextoObrigatorio(secao, "nrProcJud");
      p->codSusp = ini.TextoObrigatorio(secao, "codSusp");
    }, TLeitorIniEvento::flFimOuVazio, TLeitorIniEvento::gsNenhum);

    // The partial contract is given by any value of its section: the contractor is then required,
    // and the owner where the layout requires it (2.x). In S-1.0 the owner is optional, and its
    // number required once its kind is given.
    sec = "infoEmprParcial";
    if (ini.SecaoComValor(sec)) {
      pcesS1020::TInfoEmprParcial& parcial = d.infoEmprParcial;
      parcial.tpInscContrat = ini.CodigoObrigatorio(sec, "tpInscContrat", StrToTpInscContratante);
      parcial.NrInscContrat = ini.TextoObrigatorio(sec, "nrInscContrat");
      const bool tipoProp = !ini.Texto(sec, "tpInscProp").empty();
      parcial.nrInscProp = ini.TextoObrigatorioSe(v2x || tipoProp, sec, "nrInscProp");
      // The owner's kind (a company or a person) is required beside its number: never assumed.
      if (tipoProp || !parcial.nrInscProp.empty())
        parcial.tpInscProp = ini.CodigoObrigatorio(sec, "tpInscProp", StrToTpInscProp);
    }

    // The port operator's rates, written by S-1.0 only: given by any value of the section, both
    // required. 2.x has no such group: there the section is not read, and the account of the text
    // names it as not sent.
    sec = "dadosOpPort";
    if (!v2x && ini.SecaoComValor(sec)) {
      d.dadosOpPort.Informado = true;
      d.dadosOpPort.aliqRat = ini.CodigoObrigatorio(sec, "aliqRat", StrToAliqRat);
      d.dadosOpPort.fap = ini.DecimalObrigatorio(sec, "fap");
      // A factor outside the layout's range would be refused by the schema in English: refused here
      // naming the key, its value and the range.
      if (!FapNaFaixa(d.dadosOpPort.fap) && !ini.Explorando())
        throw EConvertError(ConverterTextoNativo(pcesLeitorIniConta::MensagemDaChave(
            kEventoS1020, sec, "fap",
            "valor \"" + ini.Texto(sec, "fap") + "\" (" + ini.Linha(sec, "fap") +
                ") fora da faixa do leiaute S-1.0, de 0,5000 a 2,0000 (\"Deve ser um número maior ou igual a "
                "0,5000 e menor ou igual a 2,0000\"); o evento não foi carregado.")));
    }

    if (ModoLancamento == mlAlteracao && ini.SecaoComValor("novaValidade"))
      ini.LerIdePeriodo("novaValidade", infoLotacao.novaValidade());
  });
}
