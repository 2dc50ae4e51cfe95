#include "esocial/events/pcesS1280.h"

#include "esocial/pcesLeitorIni.h"

namespace {

constexpr const char* kEvento = "evtInfoComplPer";
constexpr int kMaximoOpPort = 9999;

// An item value of a port-operator section: given, and not the list's end mark.
bool Informado(const std::string& v) { return !v.empty() && v != "FIM"; }

}  // namespace

TEvtInfoComplPer::TEvtInfoComplPer(TROZodIvavuv* AROZodIvavuv) : TeSocialEvento(AROZodIvavuv) {}

TEvtInfoComplPer::~TEvtInfoComplPer() = default;

// ---- XML writer ------------------------------------------------------------------------------------

bool TEvtInfoComplPer::GerarXML() {
  return GerarXMLEvento(kEvento, IdeEmpregador.NrInsc, [&] {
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
  return LerArqIniEvento(*this, kEvento, AIniString, [&](const TLeitorIniEvento& ini) {
    ini.LerIdentificacao(*this);
    ini.LerIdeEvento3(IdeEvento);
    ini.LerIdeEmpregador(IdeEmpregador, Configuracoes().Geral()->TipoEmpregador);

    constexpr std::string_view sec = "infoSubstPatr";
    if (!ini.Texto(sec, "indSubstPatr").empty()) {
      InfoSubstPatr().indSubstPatr = ini.Codigo(sec, "indSubstPatr", "1", StrToIndSubstPatr);
      InfoSubstPatr().percRedContrib = ini.Decimal(sec, "percRedContrib");
    }

    // A section is a port operator when it names one, by CNPJ or by workplace code; the list ends
    // at the first section that names none, or after the last number four digits can write.
    for (int n = 1; n <= kMaximoOpPort; ++n) {
      const std::string secao = TLeitorIniEvento::SecaoNumerada("infoSubstPatrOpPort", n, 4);
      const std::string cnpj = ini.Texto(secao, "cnpjOpPortuario", "FIM");
      const std::string codLotacao = ini.Texto(secao, "codLotacao", "FIM");
      if (!Informado(cnpj) && !Informado(codLotacao)) break;
      TInfoSubstPatrOpPortItem* op = InfoSubstPatrOpPort().New();
      if (Informado(cnpj)) op->cnpjOpPortuario = cnpj;
      if (Informado(codLotacao)) op->codLotacao = codLotacao;
      if (!ini.Texto(secao, "fatorMes").empty()) InfoAtivConcom().fatorMes = ini.Decimal(secao, "fatorMes");
      if (!ini.Texto(secao, "fator13").empty()) InfoAtivConcom().fator13 = ini.Decimal(secao, "fator13");
    }

    // The group's own section, when given, holds the factors (an employer without port operators
    // has them too).
    constexpr std::string_view concom = "infoAtivConcom";
    if (!ini.Texto(concom, "fatorMes").empty() || !ini.Texto(concom, "fator13").empty()) {
      InfoAtivConcom().fatorMes = ini.Decimal(concom, "fatorMes");
      InfoAtivConcom().fator13 = ini.Decimal(concom, "fator13");
    }
  });
}
