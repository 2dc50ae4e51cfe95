// Every sample of fixed values from its ticked box through the dispatcher to a signed event, in
// every layout that has the kind: xmlsec1 accepts the signature, the official schema of the layout
// accepts the document, and the document holds the sample's key values. A kind absent from a
// layout (S-1250, S-1295, S-1300, S-2260 and S-2400 in S-1.0) has no row for that layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::FolhaTeste;

constexpr const char* kEmpregadorFimAFim = "11222333000181";

struct Amostra {
  const char* caixa;
  const char* schema;                    // the event's element and schema file
  std::vector<TVersaoeSocial> leiautes;  // the layouts that have the kind
  std::vector<std::string> valores;      // pieces of the document in every layout
  std::vector<std::string> valores2x;    // ... in the 2.x layouts
  std::vector<std::string> valoresS10;   // ... in S-1.0
  // The employer kinds the component is configured with, the first one named by the box alone:
  // the sample that declares a natural person as its employer (S-1260) is sent by one and by a
  // legal entity's program alike.
  std::vector<TEmpregador> empregadores = {tePessoaJuridica};
};

const std::vector<TVersaoeSocial> kTodos = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};
const std::vector<TVersaoeSocial> kSo2x = {ve02_04_01, ve02_04_02, ve02_05_00};

// Written with the root of the CNPJ (its first eight digits).
const std::string kIdeEmpregador = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc>";

const std::vector<Amostra> kAmostras = {
    {"cbS1202", "evtRmnRPPS", kTodos,
     {"<perApur>2015-05</perApur>", kIdeEmpregador, "<matricula>A1234</matricula>", "<codCateg>101</codCateg>",
      "<vrRubr>3330.30</vrRubr>", "<perRef>2015-03</perRef>"},
     {},
     {"<indApurIR>0</indApurIR>"}},
    {"cbS1207", "evtBenPrRP", kTodos,
     {"<perApur>2017-05</perApur>", kIdeEmpregador, "<cpfBenef>23456789092</cpfBenef>", "<vrRubr>2568.89</vrRubr>"},
     {"<tpBenef>01</tpBenef><nrBenefic>1234567</nrBenefic>", "<itens><codRubr>1</codRubr><ideTabRubr>E07</ideTabRubr>"},
     {"<ideDmDev>1</ideDmDev><nrBeneficio>1234567</nrBeneficio>",
      "<infoPerApur><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><itensRemun><codRubr>1</codRubr>",
      "<vrRubr>110.53</vrRubr><indApurIR>0</indApurIR>"}},
    // 2.05.00 writes the acquisitions as attributes, 2.04.x as elements.
    {"cbS1250", "evtAqProd", kSo2x,
     {"<perApur>2015-06</perApur>", kIdeEmpregador, "520000.80", "33300.80", "44556677000186", "12345678"},
     {},
     {}},
    {"cbS1260", "evtComProd", kTodos,
     {"<perApur>2015-06</perApur>", "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>11144477735</nrInsc>",
      "<evtComProd Id=\"ID211144477735000", "<vrTotCom>123456.65</vrTotCom>", "12345678901234567</nrProc"},
     {},
     {},
     {tePessoaFisica, tePessoaJuridica}},
    {"cbS1270", "evtContratAvNP", kTodos,
     {kIdeEmpregador, "<tpInsc>3</tpInsc><nrInsc>56789012300015</nrInsc><codLotacao>1</codLotacao>",
      "<vrBcFgts>894.65</vrBcFgts>"},
     {},
     {}},
    {"cbS1280", "evtInfoComplPer", kTodos,
     {kIdeEmpregador, "<fatorMes>9.00</fatorMes>"},
     {"<cnpjOpPortuario>99887766000105</cnpjOpPortuario>"},
     {"<codLotacao>OPPORT01</codLotacao>"}},
    {"cbS1295", "evtTotConting", kSo2x, {kIdeEmpregador, "<nmResp>RESPONSAVEL TESTE</nmResp>"}, {}, {}},
    {"cbS1298", "evtReabreEvPer", kTodos, {kIdeEmpregador, "<perApur>2015-06</perApur>"}, {}, {}},
    {"cbS1300", "evtContrSindPatr", kSo2x, {kIdeEmpregador, "<vlrContribSind>1500.50</vlrContribSind>"}, {}, {}},
    {"cbS2205", "evtAltCadastral", kTodos,
     {"<nrRecibo>1.1.0655454987798798798</nrRecibo>", kIdeEmpregador, "<cep>85500000</cep>", "<uf>PR</uf>"},
     {},
     {}},
    // 2.04.x expect a registrar and another document. S-1.0 writes the first body part and agent only.
    {"cbS2210", "evtCAT", {ve02_05_00, veS01_00_00},
     {kIdeEmpregador, "<codSitGeradora>200004300</codSitGeradora>", "<codParteAting>753030000</codParteAting>",
      "<codAgntCausador>302010300</codAgntCausador>"},
     {"<tpAcid>1.0.01</tpAcid>", "<codParteAting>753510200</codParteAting>",
      "<codAgntCausador>302050500</codAgntCausador>"},
     {"<tpAcid>1</tpAcid>", "<nrRecCatOrig>1.1.0000000000000123456</nrRecCatOrig>"}},
    // 2.04.x expect an exposure start the component does not write.
    {"cbS2240", "evtExpRisco", {ve02_05_00, veS01_00_00},
     {kIdeEmpregador, "<dscAtivDes>DESCRICAO ATIVIDADE</dscAtivDes>"},
     {"<codAmb>654</codAmb>", "<ativPericInsal><codAtiv>01.001</codAtiv></ativPericInsal>",
      "<fatRisco><codFatRis>09.01.001</codFatRis><tpAval>2</tpAval>", "<ufOC>PR</ufOC>"},
     {"<dscSetor>SETOR 654</dscSetor>", "<codAgNoc>09.01.001</codAgNoc>"}},
    {"cbs2260", "evtConvInterm", kSo2x, {kIdeEmpregador, "<codConv>01</codConv>", "<codMunic>4106902</codMunic><uf>PR</uf>"}, {}, {}},
    {"cbS2298", "evtReintegr", kTodos, {kIdeEmpregador, "<nrProcJud>00099999920248160001</nrProcJud>"}, {}, {}},
    {"cbS2306", "evtTSVAltContr", kTodos,
     {kIdeEmpregador, "<codCateg>555</codCateg>"},
     {"<vlrBolsa>600.00</vlrBolsa>"},
     {}},
    {"cbS2399", "evtTSVTermino", kTodos,
     {kIdeEmpregador, "<nrProcJud>00123456720248160001</nrProcJud>", "<vrRubr>304.70</vrRubr>"},
     {},
     {}},
    {"cbS2400", "evtCdBenPrRP", kSo2x, {kIdeEmpregador, "<nmBenefic>Nome do beneficiario</nmBenefic>"}, {}, {}},
    // 2.x writes the worker and the period given; S-1.0 admits neither for the kind excluded.
    {"cbS3000", "evtExclusao", kTodos,
     {kIdeEmpregador, "<tpEvento>S-2100</tpEvento><nrRecEvt>1.1.0012345789987654321</nrRecEvt>"},
     {"</nrRecEvt><ideTrabalhador><cpfTrab>23456789092</cpfTrab><nisTrab>12345678900</nisTrab></ideTrabalhador>"
      "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2015-05</perApur></ideFolhaPagto></infoExclusao>"},
     {"</nrRecEvt></infoExclusao>"}},
};

struct CasoAmostraFimAFim {
  const Amostra* amostra;
  TVersaoeSocial versao;
  TEmpregador empregador;
};

std::string Nome(const CasoAmostraFimAFim& c) {
  std::string nome =
      std::string(c.amostra->caixa + 3) + "_v" + testing_support::NomeDeCaso(VersaoeSocialToStr(c.versao));
  if (c.empregador != c.amostra->empregadores.front())
    nome += c.empregador == tePessoaJuridica ? "_PessoaJuridica"
            : c.empregador == tePessoaFisica ? "_PessoaFisica"
                                             : "_Empregador" + std::to_string(c.empregador);
  return nome;
}

void PrintTo(const CasoAmostraFimAFim& c, std::ostream* os) { *os << Nome(c); }

std::vector<CasoAmostraFimAFim> Casos() {
  std::vector<CasoAmostraFimAFim> r;
  for (const Amostra& a : kAmostras)
    for (TVersaoeSocial v : a.leiautes)
      for (TEmpregador e : a.empregadores) r.push_back({&a, v, e});
  return r;
}

// The one event of the set, whatever its kind.
TeSocialEvento* UnicoEvento(TEventos& ev) {
  if (ev.Count() != 1) return nullptr;
  for (TGrupoEventos* g :
       {static_cast<TGrupoEventos*>(ev.Periodicos()), static_cast<TGrupoEventos*>(ev.NaoPeriodicos())})
    for (IColecaoEventos* c : g->Colecoes())
      if (c->Count() == 1) return c->Evento(0);
  return nullptr;
}

class AmostrasFimAFim : public FolhaTeste, public ::testing::WithParamInterface<CasoAmostraFimAFim> {};

TEST_P(AmostrasFimAFim, SignedValidAndHoldingItsValues) {
  const Amostra& a = *GetParam().amostra;
  const TVersaoeSocial versao = GetParam().versao;
  ConfigurarComponente(versao, GetParam().empregador);
  janela.Componente().Configuracoes()->WebServices()->Ambiente = taHomologacao;
  janela.SetTexto("edtIdEmpregador", kEmpregadorFimAFim);
  janela.SetMarcado(a.caixa, true);

  folha.GerarEventosSelecionados();
  TeSocialEvento* ev = UnicoEvento(*janela.Componente().Eventos());
  ASSERT_NE(ev, nullptr);
  std::string erro;
  try {
    janela.Componente().Eventos()->GerarXMLs();
  } catch (const std::exception& e) {
    erro = std::string(e.what()) + "\n" + ev->ErroValidacaoCompleto();
  }
  const std::string xml = ev->XML();
  ASSERT_EQ(erro, "") << xml;
  ConferirAssinadoEValido(xml, versao, std::string(a.schema) + ".xsd");
  std::vector<std::string> valores = a.valores;
  const std::vector<std::string>& doLeiaute = versao == veS01_00_00 ? a.valoresS10 : a.valores2x;
  valores.insert(valores.end(), doLeiaute.begin(), doLeiaute.end());
  for (const std::string& v : valores) EXPECT_NE(xml.find(v), std::string::npos) << v << "\n" << xml;
}

INSTANTIATE_TEST_SUITE_P(Amostras, AmostrasFimAFim, ::testing::ValuesIn(Casos()),
                         [](const ::testing::TestParamInfo<CasoAmostraFimAFim>& i) { return Nome(i.param); });

}  // namespace
