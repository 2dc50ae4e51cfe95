#pragma once
// What the tests of the worker events (S-2200, S-2205, S-2300) share: a worker and an employment
// bond filled in every group, with values that every layout's schema accepts, and the test frame
// that writes an event in a layout, signs it and checks it with xmlsec1 and xmllint.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/pcesCommon.h"
#include "esocial/pcesGerador.h"
#include "framework/VAZaZIdUtil.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"

namespace esocialtest {

// The four layouts, for parameterised tests.
inline const std::vector<TVersaoeSocial>& QuatroLeiautes() {
  static const std::vector<TVersaoeSocial> v = {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00};
  return v;
}

// The identification every test event shares: a rectification of receipt "1.2.0000000000012345678",
// employer 12345678000190 (a legal entity).
// The alerts name the key once, in a line holding Linha; or, Linha empty, not at all.
inline void ConferirChaveNomeada(const std::string& Alertas, const std::string& Chave, const std::string& Linha) {
  if (Linha.empty()) {
    EXPECT_EQ(Alertas.find(Chave), std::string::npos) << Alertas;
  } else {
    EXPECT_EQ(Contar(Alertas, "chave " + Chave), 1) << Alertas;
    EXPECT_NE(Alertas.find(Linha), std::string::npos) << Alertas;
  }
}

inline void PreencherIdentificacao(TIdeEvento2& ide, TIdeEmpregador& emp) {
  ide.indRetif = ireRetificacao;
  ide.NrRecibo = "1.2.0000000000012345678";
  ide.ProcEmi = peAplicEmpregador;
  ide.VerProc = "1.0.0";
  emp.TpInsc = tiCNPJ;
  emp.NrInsc = "12345678000190";
}

// A worker with every group filled (Comum: what the INI sections fill; Extras: what only code fills:
// the immigrant data and the dependants' sex). Aposentadoria: the retirement flag is set.
inline void PreencherTrabalhador(TTrabalhador& t, bool Extras, bool ComCpf = true) {
  if (ComCpf) t.CpfTrab = "12345678909";
  t.NisTrab = "12345678901";
  t.NmTrab = "JOAO DA SILVA";
  t.Sexo = "M";
  t.RacaCor = 1;
  t.EstCiv = 2;
  t.GrauInstr = "07";
  t.IndPriEmpr = snfSim;
  t.nmSoc = "JOANA DA SILVA";
  t.Nascimento.dtNascto = Dia(1990, 5, 10);
  t.Nascimento.codMunic = 3550308;
  t.Nascimento.UF = "SP";
  t.Nascimento.PaisNascto = "105";
  t.Nascimento.PaisNac = "105";
  t.Nascimento.NmMae = "MARIA DA SILVA";
  t.Nascimento.NmPai = "JOSE DA SILVA";
  TDocumentos& d = t.Documentos;
  d.CTPS = {"1234567", "00123", "SP"};
  d.RIC.NrRic = "123456789";
  d.RIC.OrgaoEmissor = "SSP";
  d.RIC.DtExped = Dia(2010, 1, 5);
  d.RG.NrRg = "123456789";
  d.RG.OrgaoEmissor = "SSP/SP";
  d.RG.DtExped = Dia(2008, 3, 1);
  d.RNE.NrRne = "RNE12345";
  d.RNE.OrgaoEmissor = "DPF";
  d.RNE.DtExped = Dia(2009, 4, 2);
  d.OC.NrOc = "OC123456";
  d.OC.OrgaoEmissor = "CREA";
  d.OC.DtExped = Dia(2012, 6, 7);
  d.OC.DtValid = Dia(2030, 6, 7);
  d.CNH.nrRegCnh = "12345678901";
  d.CNH.DtExped = Dia(2015, 2, 3);
  d.CNH.ufCnh = "SP";
  d.CNH.DtValid = Dia(2030, 2, 3);
  d.CNH.dtPriHab = Dia(2010, 2, 3);
  d.CNH.categoriaCnh = cnAB;
  TBrasil& b = t.Endereco.Brasil;
  b.TpLograd = "RUA";
  b.DscLograd = "DAS FLORES";
  b.NrLograd = "123";
  b.Complemento = "APTO 12";
  b.Bairro = "CENTRO";
  b.Cep = "01001000";
  b.CodMunic = 3550308;
  b.UF = "SP";
  t.TrabEstrangeiro.DtChegada = Dia(2010, 1, 20);
  t.TrabEstrangeiro.ClassTrabEstrang = ctVistoTemporario;
  t.TrabEstrangeiro.CasadoBr = "N";
  t.TrabEstrangeiro.FilhosBr = "S";
  TInfoDeficiencia& def = t.InfoDeficiencia;
  def.DefFisica = tpSim;
  def.DefVisual = tpNao;
  def.DefAuditiva = tpNao;
  def.DefMental = tpNao;
  def.DefIntelectual = tpNao;
  def.ReabReadap = tpNao;
  def.infoCota = snfNao;
  def.Observacao = "USA CADEIRA DE RODAS";
  const char* nomes[] = {"ANA DA SILVA", "PEDRO DA SILVA"};
  for (int i = 0; i < 2; ++i) {
    TDependenteCollectionItem* dep = t.Dependente.New();
    dep->tpDep = i == 0 ? tdConjuge : tdFilhoOuEnteado;
    dep->nmDep = nomes[i];
    dep->dtNascto = Dia(1992 + 20 * i, 7, 1);
    dep->cpfDep = i == 0 ? "98765432100" : "11144477735";
    dep->depIRRF = tpSim;
    dep->depSF = i == 0 ? tpNao : tpSim;
    dep->incTrab = tpNao;
    if (Extras) dep->sexoDep = i == 0 ? "F" : "M";
  }
  t.Aposentadoria.TrabAposent = tpSim;
  t.Contato = {"11999998888", "1133334444", "joao@exemplo.com.br", "joao.silva@exemplo.com.br"};
  if (Extras) {
    t.trabImig.tmpResid = ttrPrazoIndeterminado;
    t.trabImig.condIng = tciRefugiado;
  }
}

// The same worker living abroad (the foreign address written).
inline void MudarParaExterior(TTrabalhador& t) {
  t.Endereco.Brasil = TBrasil();
  TExterior& e = t.Endereco.Exterior;
  e.PaisResid = "063";
  e.DscLograd = "AVENIDA DE MAYO";
  e.NrLograd = "1370";
  e.Complemento = "PISO 3";
  e.Bairro = "MONSERRAT";
  e.NmCid = "BUENOS AIRES";
  e.CodPostal = "C1085";
  t.ExtrangeiroSN = true;
}

// The contract groups every contract event fills (S-2200, S-2206): a temporary worker's (category
// 106, whose workplace address goes beside the employer's establishment). TpContr: "3" (with
// objDet) from 2.05.00 on, "2" in 2.04.x. Extras: the trainings (filled by code only).
inline void PreencherContrato(TInfoContrato& c, TVersaoeSocial v, bool Extras) {
  c.CodCargo = "CARGO01";
  c.CodFuncao = "FUNC01";
  c.codCarreira = "CAR01";
  c.dtIngrCarr = Dia(2024, 1, 15);
  c.nmCargo = "AUXILIAR ADMINISTRATIVO";
  c.CBOCargo = "411005";
  c.dtIngrCargo = Dia(2024, 1, 15);
  c.nmFuncao = "ASSISTENTE";
  c.CBOFuncao = "411010";
  c.acumCargo = snfNao;
  c.CodCateg = 106;
  c.Remuneracao.VrSalFx = 2500.5;
  c.Remuneracao.UndSalFixo = sfPorMes;
  // A monthly salary (unit 5): the texts describe no variable part (S-1.0 would write one given).
  c.Remuneracao.DscSalVar = "";
  c.Duracao.TpContr = (v == ve02_04_01 || v == ve02_04_02) ? PrazoDeterminado : PrazoDeterminadoVincOcDeUmFato;
  c.Duracao.dtTerm = Dia(2024, 12, 31);
  c.Duracao.clauAssec = snfNao;
  c.Duracao.objDet = "OBRA DO EDIFICIO CENTRAL";
  c.LocalTrabalho.LocalTrabGeral.TpInsc = tiCNPJ;
  c.LocalTrabalho.LocalTrabGeral.NrInsc = "12345678000190";
  c.LocalTrabalho.LocalTrabGeral.DescComp = "MATRIZ";
  TLocalTrabDom& dom = c.LocalTrabalho.LocalTrabDom;
  dom.TpLograd = "RUA";
  dom.DscLograd = "DAS PALMEIRAS";
  dom.NrLograd = "45";
  dom.Complemento = "CASA 2";
  dom.Bairro = "JARDIM";
  dom.Cep = "04001000";
  dom.CodMunic = 3550308;
  dom.Uf = "SP";
  THorContratual& h = c.HorContratual;
  h.qtdHrsSem = 44;
  h.tpJornada = tjDemaisTiposJornada;
  h.dscTpJorn = "JORNADA ESPECIAL";
  h.tmpParc = tpNaoeTempoParcial;
  h.dscJorn = "SEGUNDA A SEXTA DAS 8 AS 17";
  h.horNoturno = snfNao;
  h.Informado = true;  // given: written also where the layout lets the group go
  for (tpTpDia dia : {diSegundaFeira, diTercaFeira}) {
    THorarioCollectionItem* it = h.horario.New();
    it->Dia = dia;
    it->CodHorContrat = dia == diSegundaFeira ? "HOR01" : "HOR02";
  }
  c.FiliacaoSindical.Add()->CnpjSindTrab = "11222333000181";
  c.FiliacaoSindical.Add()->CnpjSindTrab = "11444777000161";
  c.AlvaraJudicial.NrProcJud = "12345678901234567890";
  c.observacoes.New()->observacao = "PRIMEIRA OBSERVACAO";
  c.observacoes.New()->observacao = "SEGUNDA OBSERVACAO";
  if (Extras) {
    c.treiCap().New()->codTreiCap = 1006;
    c.treiCap().New()->codTreiCap = 1207;
  }
}

// Reads a fixture as it is stored (bytes).
inline std::string LerFixture(const std::string& nome) { return testpki::ReadFileBytes(Fixture(nome)); }

// The alerts of data the layout leaves out, each reduced to its message ("S-2206: servPubl não cabe
// no leiaute S-1.0 e não será enviado"), in the order raised; with NaoLidas, the lines of the text
// no reader read ("S-2206: seção [...], chave ... : chave não lida; ..."), otherwise left aside.
inline std::vector<std::string> MensagensSemLugar(const TeSocialEvento& ev, bool NaoLidas = false) {
  std::vector<std::string> r;
  for (const std::string& a : ev.AlertasLeiaute()) {
    const size_t p = a.rfind(") - ");
    std::string m = p == std::string::npos ? a : a.substr(p + 4);
    if (!m.empty() && m.back() == '.') m.pop_back();
    const bool naoLida = m.find(" não lida; ") != std::string::npos;
    if (naoLida == NaoLidas) r.push_back(m);
  }
  return r;
}

// The text with the first occurrence of a line replaced (or the line appended when absent).
inline std::string TrocarLinha(std::string t, const std::string& antes, const std::string& depois) {
  const size_t p = t.find(antes);
  if (p == std::string::npos) return t + "\n" + depois + "\n";
  return t.replace(p, antes.size(), depois);
}

// The same for a line the text must hold: a line not found is the test's failure, never a case that
// tests nothing.
inline std::string TrocarLinhaPresente(const std::string& t, const std::string& antes, const std::string& depois) {
  EXPECT_NE(t.find(antes), std::string::npos) << antes;
  return TrocarLinha(t, antes, depois);
}

// Runs the event's GerarXML in a layout, gives its text to the XML setter (signed, validated by the
// program's schemas) and checks it with xmlsec1 and with xmllint against the official schema. The
// only alerts allowed are those of data the layout leaves out (their texts are checked apart).
inline void VerificarAssinadoEValido(TeSocialEvento& ev, TVersaoeSocial v, const std::string& raiz,
                                     const std::string& pasta) {
  ASSERT_TRUE(ev.GerarXML());
  ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), ev.AlertasLeiaute().Count()) << ev.Gerador.ListaDeAlertas.Text();
  const std::string gerado = ev.XML();
  ASSERT_NO_THROW(ev.SetXML(gerado)) << ev.ErroValidacaoCompleto() << "\n" << gerado;
  ASSERT_TRUE(XMLContemAssinatura(ev.XML()));
  std::string saida;
  EXPECT_TRUE(XmlSecAceita(ev.XML(), pasta, &saida)) << saida;
  EXPECT_TRUE(XmlLintAceita(ev.XML(), SchemaOficial(PastaOficial(v), raiz + ".xsd"), pasta, &saida)) << saida << "\n"
                                                                                                     << gerado;
}

// A test over the four layouts: the component ready to sign and validate, in the layout of the
// parameter.
class TesteLeiaute : public ::testing::TestWithParam<TVersaoeSocial> {
 protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

inline std::string NomeLeiaute(const ::testing::TestParamInfo<TVersaoeSocial>& i) {
  return VersaoeSocialToStr(i.param);
}

// The event read from the INI text writes, unsigned, byte for byte what the event filled by Preencher
// writes (both in the component's layout).
template <class TEvento>
void VerificarIniComoCodigo(TROZodIvavuv& c, const std::string& ini, const std::function<void(TEvento&)>& Preencher) {
  TEvento lido(&c), codigo(&c);
  ASSERT_TRUE(lido.LerArqIni(ini)) << lido.ErroValidacaoCompleto();
  ASSERT_TRUE(lido.GerarXML());
  Preencher(codigo);
  ASSERT_TRUE(codigo.GerarXML());
  EXPECT_EQ(lido.XML(), codigo.XML()) << VersaoeSocialToStr(c.Configuracoes()->Geral()->VersaoDF);
}

// The internship every worker-without-bond test fills (institution without CNPJ, agent, supervisor).
inline void PreencherEstagiario(TinfoEstagiario& e) {
  e.natEstagio = neNaoObrigatorio;
  e.nivEstagio = nvSuperior;
  e.areaAtuacao = "ADMINISTRACAO";
  e.nrApol = "APOL-123";
  e.vlrBolsa = 1200;
  e.dtPrevTerm = Dia(2024, 12, 31);
  e.instEnsino = {"", "UNIVERSIDADE CENTRAL", "AVENIDA PAULISTA", "1000", "BELA VISTA", "01310100", 3550308, "SP"};
  e.ageIntegracao = {
      "11222333000181", "AGENTE DE INTEGRACAO", "RUA AUGUSTA", "200", "CONSOLACAO", "01305000", 3304557, "RJ"};
  e.supervisorEstagio = {"52998224725", "CARLOS SUPERVISOR"};
}

// Position and pay of the worker-without-bond tests.
inline void PreencherCargoERemuneracao(TcargoFuncao& cf, TRemuneracao& r) {
  cf = {"CARGO01", "FUNC01", "ANALISTA CEDIDO", "252105", "ASSESSOR", "252110"};
  r.VrSalFx = 3200;
  r.UndSalFixo = sfPorMes;
  r.DscSalVar = "GRATIFICACAO";
}

// A contract text loaded with its category (codCateg of [infoContrato]) set to categ, in a layout:
// refused with mensagem, or ("" mensagem) built with the groups the category decides that escritos
// lists ("<aprend>" ...; the 2.x and S-1.0 names of the temporary work and the domestic workplace)
// and none of the others.
struct CasoCategoria {
  TVersaoeSocial versao;
  std::string texto, categ, mensagem;
  std::vector<std::string> escritos;
};

// Each case loaded into a new event of the kind TEvt of the component C.
template <class TEvt>
void ConferirCasosDaCategoria(TROZodIvavuv& C, const std::vector<CasoCategoria>& Casos) {
  for (const CasoCategoria& k : Casos) {
    SCOPED_TRACE(k.categ + " " + k.mensagem);
    C.Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvt ev(&C);
    std::string texto = k.texto;
    const size_t i = texto.find("codCateg=");
    ASSERT_NE(i, std::string::npos);
    texto.replace(i, texto.find('\n', i) - i, "codCateg=" + k.categ);
    if (!k.mensagem.empty()) {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }), k.mensagem);
      EXPECT_TRUE(ev.XML().empty());
      continue;
    }
    ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    for (const std::string g : {"<aprend>", "<trabTemp>", "<trabTemporario>", "<localTrabGeral>", "<localTempDom>",
                                "<localTrabDom>"})
      EXPECT_EQ(ev.XML().find(g) != std::string::npos,
                std::find(k.escritos.begin(), k.escritos.end(), g) != k.escritos.end())
          << g << ev.XML();
  }
}

}  // namespace esocialtest
