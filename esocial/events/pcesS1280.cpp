#include "esocial/events/pcesS1280.h"

#include "esocial/pcesLeitorIni.h"
#include "esocial/pcesLeitorIniGrupos.h"
#include "platform/StrUtils.h"

namespace {

constexpr const char* kEventoS1280 = "evtInfoComplPer";
constexpr int kMaximoOpPort = 9999;

// An item value of a port-operator section: given, and not the list's end mark.
bool Informado(const std::string& v) { return !v.empty() && v != "FIM"; }

}  // namespace

TEvtInfoComplPer::TEvtInfoComplPer(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtInfoComplPer::~TEvtInfoComplPer() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtInfoComplPer::GerarXML() {
  return GerarXMLEvento(kEventoS1280, IdeEmpregador.NrInsc, [&] {
    GerarIdeEvento3(IdeEvento);
    GerarIdeEmpregador(IdeEmpregador);

    if (infoSubstPatrInst() && InfoSubstPatr().indSubstPatr != spVazio) {
      Gerador.wGrupo("infoSubstPatr");
      Gerador.wCampo(tcStr, "", "indSubstPatr", 1, 1, 1, IndSubstPatrToStr(InfoSubstPatr().indSubstPatr));
      Gerador.wCampo(tcDe2, "", "percRedContrib", 1, 5, 1, InfoSubstPatr().percRedContrib);
      Gerador.wGrupo("/infoSubstPatr");
    }

    if (infoSubstPatrOpPortInst()) {
      const TInfoSubstPatrOpPortColecao& lista = InfoSubstPatrOpPort();
      // S-1.0 names the port operator by its workplace code (INI key codLotacao of the operator's
      // section, which a missing value's alert names), 2.x by its CNPJ; the other name, given alone,
      // is left out with an alert.
      for (int i = 0; i < lista.Count(); ++i) {
        const TInfoSubstPatrOpPortItem* op = lista[i];
        const std::string secao = "seção [" + TLeitorIniEvento::SecaoNumerada("infoSubstPatrOpPort", i + 1, 4) + "], chave ";
        Gerador.wGrupo("infoSubstPatrOpPort");
        if (VersaoDF == veS01_00_00) {
          Gerador.wCampo(tcStr, "", "codLotacao", 1, 30, 1, op->codLotacao, secao + "codLotacao");
          if (op->codLotacao.empty() && !op->cnpjOpPortuario.empty()) AlertarDadoSemLugar("cnpjOpPortuario");
        } else {
          Gerador.wCampo(tcStr, "", "cnpjOpPortuario", 14, 14, 1, op->cnpjOpPortuario, secao + "cnpjOpPortuario");
          if (op->cnpjOpPortuario.empty() && !op->codLotacao.empty()) AlertarDadoSemLugar("codLotacao");
        }
        Gerador.wGrupo("/infoSubstPatrOpPort");
      }
      AlertarExcessoOcorrencias("infoSubstPatrOpPort", "Lista de Operadores Portuarios", lista.Count(), kMaximoOpPort);
    }

    if (infoAtivConcomInst()) {
      Gerador.wGrupo("infoAtivConcom");
      Gerador.wCampo(tcDe2, "", "fatorMes", 1, 5, 1, InfoAtivConcom().fatorMes);
      Gerador.wCampo(tcDe2, "", "fator13", 1, 5, 1, InfoAtivConcom().fator13);
      Gerador.wGrupo("/infoAtivConcom");
    }
  });
}

// ---- INI reader ------------------------------------------------------------------------------------

bool TEvtInfoComplPer::LerArqIni(const std::string& AIniString) {
  return LerArqIniEvento(*this, kEventoS1280, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    const bool s10 = Configuracoes().Geral()->VersaoDF == veS01_00_00;
    constexpr std::string_view sec = "infoSubstPatr";
    if (pcesLeitorIniGrupos::GrupoInformado(ini, sec, "indSubstPatr")) {
      InfoSubstPatr().indSubstPatr = ini.Codigo(sec, "indSubstPatr", "", StrToIndSubstPatr);
      // The table's empty entry is no kind of substitution: the group given with it would be lost.
      if (InfoSubstPatr().indSubstPatr == spVazio) ini.ValorInvalido(sec, "indSubstPatr", ini.Texto(sec, "indSubstPatr"));
      InfoSubstPatr().percRedContrib = ini.DecimalObrigatorio(sec, "percRedContrib");  // never 0.00 assumed
    }

    // The factors of the concurrent activities: the layout has one group of them (infoAtivConcom)
    // for the whole event, and any operator's section or [infoAtivConcom] may give them. Each factor
    // is taken from the sections that give it; sections that give different values are refused
    // naming both (never one sent for the other); one factor given anywhere requires the other.
    struct TFator {
      const char* chave;
      std::string secao;  // the first section that gives it
      double valor = 0;
    };
    TFator fatores[] = {{"fatorMes", {}, 0}, {"fator13", {}, 0}};
    auto lerFatores = [&](const std::string& secao) {
      for (TFator& f : fatores) {
        if (ini.Texto(secao, f.chave).empty()) continue;
        const double v = ini.DecimalObrigatorio(secao, f.chave);
        if (f.secao.empty()) {
          f.secao = secao;
          f.valor = v;
        } else if (v != f.valor) {
          ini.ValoresDiferentesDeUmElemento(secao, f.chave, f.secao);
        }
      }
    };

    // A section is a port operator when it names one by the layout's name (the CNPJ in 2.x, the
    // workplace code in S-1.0); the list ends at a missing section, at one that gives nothing or
    // names "FIM" (under either name), or after the last number four digits can write. A section
    // that gives other values without the layout's name (the other name alone included) is that
    // name's missing-key error; a section numbered after the end is refused naming it. The other
    // name has no element in the layout: it is not read (the account of the text names one given
    // beside the layout's), its "FIM" only ending the list.
    const char* chaveOperador = s10 ? "codLotacao" : "cnpjOpPortuario";
    const char* outraChave = s10 ? "cnpjOpPortuario" : "codLotacao";
    auto ehOperador = [&](const std::string& secao) {
      const std::string nome = ini.Texto(secao, chaveOperador);
      if (Informado(nome)) return true;
      if (nome != "FIM" && !ini.ValorFim(secao, outraChave) && ini.SecaoComValor(secao))
        ini.ChaveAusente(secao, chaveOperador);
      return false;
    };
    int lidos = 0;
    for (int n = 1; n <= kMaximoOpPort; ++n) {
      const std::string secao = TLeitorIniEvento::SecaoNumerada("infoSubstPatrOpPort", n, 4);
      if (!ehOperador(secao)) break;
      ++lidos;
      TInfoSubstPatrOpPortItem* op = InfoSubstPatrOpPort().New();
      (s10 ? op->codLotacao : op->cnpjOpPortuario) = ini.Texto(secao, chaveOperador);
      lerFatores(secao);
    }
    if (lidos < kMaximoOpPort)
      ini.RecusarSecoesAposOFim("infoSubstPatrOpPort", 4, lidos + 1,
                                TLeitorIniEvento::SecaoNumerada("infoSubstPatrOpPort", lidos + 1, 4));

    // The group's own section, when given, holds the factors (an employer without port operators
    // has them too).
    lerFatores("infoAtivConcom");
    if (!fatores[0].secao.empty() || !fatores[1].secao.empty()) {
      if (fatores[0].secao.empty()) ini.ChaveAusente(fatores[1].secao, "fatorMes");
      if (fatores[1].secao.empty()) ini.ChaveAusente(fatores[0].secao, "fator13");
      InfoAtivConcom().fatorMes = fatores[0].valor;
      InfoAtivConcom().fator13 = fatores[1].valor;
    }
  });
}
