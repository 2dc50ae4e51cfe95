// INI event texts loaded as a user loads them (read, written, signed, validated against the official
// schema): where a list ends (a blank template section after the last item changes nothing, an
// item after the end is refused naming it, in every list, hand-walked ones included); the keys of
// groups and variants the layout does not write are not demanded and the Log names what is not
// sent; keys that depend on a code follow the layout's own rule; 32-bit numbers are range-checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesIniciais.h"
#include "esocial/pcesNaoPeriodicos.h"
#include "esocial/pcesPeriodicos.h"
#include "esocial/pcesTabelas.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/IniCarregadoTestSupport.h"

namespace {

using esocialtest::Fixture;
using esocialtest::FixtureComTrocas;
using esocialtest::MensagemDe;

bool TemTexto(const std::string& xml, const std::string& parte) { return xml.find(parte) != std::string::npos; }

std::vector<std::string> Palavras(const std::string& texto) {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < texto.size()) {
    const size_t f = std::min(texto.find(' ', i), texto.size());
    if (f > i) r.push_back(texto.substr(i, f - i));
    i = f + 1;
  }
  return r;
}

size_t Quantas(const std::string& xml, const std::string& parte) {
  size_t n = 0;
  for (size_t p = xml.find(parte); p != std::string::npos; p = xml.find(parte, p + 1)) ++n;
  return n;
}

class IniListasEVariantes : public esocialtest::TCarregadorIniTeste {};

const TVersaoeSocial kLeiautesListas[] = {ve02_05_00, veS01_00_00};

std::string Leiaute(TVersaoeSocial v) { return v == veS01_00_00 ? "S-1.0" : "2.05.00"; }

// ---- List ends ----------------------------------------------------------------------------------

// Payroll systems write blank template sections after the last item: with its keys present and
// empty, or with no keys at all, the section ends the list and the event is the one without it.
TEST_F(IniListasEVariantes, ABlankTemplateSectionAfterTheLastItemGivesTheSameEvent) {
  const struct {
    const char* fixture;
    std::vector<TVersaoeSocial> leiautes;  // where the fixture loads
    TTipoEvento tipo;
    const char* raiz;
    const char* secao;  // the template's section, numbered after the list's last item
    const char* chaves; // its keys, each left empty
  } casos[] = {
      {"S2200-utf8.ini", {ve02_05_00, veS01_00_00}, teS2200, "evtAdmissao", "dependente03",
       "tpDep nmDep dtNascto cpfDep depIRRF depSF incTrab"},
      {"S2200-utf8.ini", {ve02_05_00}, teS2200, "evtAdmissao", "horario03", "dia codHorContrat"},
      {"S2240-completo.ini", {veS01_00_00}, teS2240, "evtExpRisco", "epi0100103", "docAval caEPI dscEPI eficEpi"},
      {"S2240-completo.ini", {veS01_00_00}, teS2240, "evtExpRisco", "agNoc01003",
       "codAgNoc dscAgNoc tpAval utilizEPC utilizEPI"},
      {"S1210-completo.ini", {ve02_05_00}, teS1210, "evtPgtos", "infoPgto03", "dtPgto tpPgto perRef ideDmDev vrLiq"},
      {"S1200-completo.ini", {ve02_05_00}, teS1200, "evtRemun", "itensRemun0010011003",
       "codRubr ideTabRubr qtdRubr vrRubr"},
  };
  for (const auto& k : casos) {
    for (TVersaoeSocial versao : k.leiautes) {
      SCOPED_TRACE(std::string(k.secao) + " " + Leiaute(versao));
      std::string vazia = "\n[" + std::string(k.secao) + "]\n";
      for (const std::string& chave : Palavras(k.chaves)) vazia += chave + "=\n";
      Novo(versao);
      const std::string sem = Carregar(FixtureComTrocas(k.fixture), k.tipo, k.raiz);
      for (const std::string& modelo : {vazia, "\n[" + std::string(k.secao) + "]\n"}) {
        Novo(versao);
        EXPECT_EQ(Carregar(FixtureComTrocas(k.fixture) + modelo, k.tipo, k.raiz), sem) << modelo;
      }
      // A template with one value given but its first key is an item without that key: refused.
      Novo(versao);
      const std::string primeira = Palavras(k.chaves).front();
      const std::string segunda = Palavras(k.chaves)[1];
      EXPECT_TRUE(TemTexto(Erro(FixtureComTrocas(k.fixture) + "\n[" + k.secao + "]\n" + segunda + "=X\n", k.tipo),
                      "seção [" + std::string(k.secao) + "], chave " + primeira + ": valor não informado."));
    }
  }
}

// A blank template ends a list whose items hold no groups of their own, also where other families
// of the text are numbered under its digits: S-2299 [infoInterm02] beside [dmDev02]'s
// [ideEstabLot0201], [infoTrabInterm0102] beside [ideEstabLot0102]'s [detVerbas0102001], S-1202
// [procJudTrab02] beside [ideEstab0201]'s [remunPerApur020101]. The event is the one of the text
// without that item.
TEST_F(IniListasEVariantes, ABlankTemplateEndsALeafListWhateverIsNumberedAlikeInOtherFamilies) {
  const struct {
    TVersaoeSocial versao;
    const char* fixture;
    TTipoEvento tipo;
    const char* raiz;
    const char* secao;
    const char* item;  // the section's keys, as the fixture gives them
    const char* elemento;  // the item's element in the complete text's event
  } casos[] = {
      {veS01_00_00, "S2299-10.ini", teS2299, "evtDeslig", "infoInterm02", "dia=12\n",
       "<infoInterm><dia>12</dia></infoInterm>"},
      {ve02_05_00, "S2299-10.ini", teS2299, "evtDeslig", "infoTrabInterm0102", "codConv=CONV-12\n",
       "<codConv>CONV-12</codConv>"},
      {ve02_04_02, "S2299-10.ini", teS2299, "evtDeslig", "infoTrabInterm0202", "codConv=CONV-22\n",
       "<codConv>CONV-22</codConv>"},
      {ve02_05_00, "S1202-completo.ini", teS1202, "evtRmnRPPS", "procJudTrab02",
       "tpTrib=2\nnrProcJud=12345678901234567892\ncodSusp=2\n", "<nrProcJud>12345678901234567892</nrProcJud>"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.secao);
    const std::string texto = FixtureComTrocas(k.fixture);
    const std::string secao = "[" + std::string(k.secao) + "]\n";
    const std::string item = secao + k.item;
    ASSERT_TRUE(TemTexto(texto, item));
    Novo(k.versao);
    EXPECT_TRUE(TemTexto(Carregar(texto, k.tipo, k.raiz), k.elemento));
    Novo(k.versao);
    const std::string sem = Carregar(SubstituirTexto(texto, item, "", 0), k.tipo, k.raiz);
    EXPECT_FALSE(TemTexto(sem, k.elemento));
    const std::string primeira = std::string(k.item).substr(0, std::string(k.item).find('=') + 1);
    for (const std::string& modelo : {secao + primeira + "\n", secao}) {
      Novo(k.versao);
      EXPECT_EQ(Carregar(SubstituirTexto(texto, item, modelo, 0), k.tipo, k.raiz), sem) << modelo;
    }
  }
}

// Every list refuses an item numbered after its end naming it and the section where the list
// ended, the lists walked by hand included: an EPI item after a gap is never dropped.
TEST_F(IniListasEVariantes, AnItemAfterTheEndOfAnyListIsRefusedNamingItAndTheEnd) {
  const auto aposOFim = [](const std::string& raiz, const std::string& secao, const std::string& fim) {
    return "Evento " + raiz + ", seção [" + secao + "]: a lista terminou antes, na seção [" + fim +
           "] (ausente, vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.";
  };
  for (TVersaoeSocial versao : {veS01_00_00}) {
    SCOPED_TRACE(Leiaute(versao));
    Novo(versao);
    const std::string epi = "\n[epi0100104]\ncaEPI=55555\ndocAval=CA 55555\ndscEPI=LUVA\neficEpi=S\n"
                            "medProtecao=S\ncondFuncto=S\nusoInint=S\nprzValid=S\nperiodicTroca=S\nhigienizacao=S\n";
    EXPECT_EQ(Erro(FixtureComTrocas("S2240-completo.ini") + epi, teS2240), aposOFim("evtExpRisco", "epi0100104", "epi0100103"));
    // Before, with the gap filled, the item is the fourth one written.
    Novo(versao);
    const std::string terceiro = "\n[epi0100103]\ncaEPI=44444\ndocAval=CA 44444\ndscEPI=BOTA\neficEpi=S\n"
                                 "medProtecao=S\ncondFuncto=S\nusoInint=S\nprzValid=S\nperiodicTroca=S\nhigienizacao=S\n";
    const std::string xml = Carregar(FixtureComTrocas("S2240-completo.ini") + terceiro + epi, teS2240, "evtExpRisco");
    EXPECT_TRUE(TemTexto(xml, versao == veS01_00_00 ? "<docAval>CA 55555</docAval>" : "<caEPI>55555</caEPI>")) << xml;
  }

  // After "FIM" the end is named by its section, never by its bare number.
  Novo(ve02_05_00);
  const std::string fim = "\n[remunPerAnt00110010013]\nmatricula=FIM\n[remunPerAnt00110010014]\nmatricula=MAT4\n"
                          "[itensRemun00110010014001]\ncodRubr=RUB4\nideTabRubr=TAB01\nvrRubr=400,00\n";
  EXPECT_EQ(Erro(FixtureComTrocas("S1200-completo.ini") + fim, teS1200),
            aposOFim("evtRemun", "remunPerAnt00110010014", "remunPerAnt00110010013"));
}

// ---- Groups, lists and variants the layout does not write ---------------------------------------

// A section of a list the layout has no element for, given with values but without its first key,
// is no required-key error: the layout demands nothing of it, and the Log names it as not sent
// (where the writer tells it, or the account of the text names a group the layout does not read).
TEST_F(IniListasEVariantes, AListTheLayoutDoesNotWriteDemandsNoKeyAndIsNamedInTheLog) {
  const struct {
    TVersaoeSocial versao;
    const char* fixture;
    TTipoEvento tipo;
    const char* raiz;
    const char* acrescimo;
    const char* alerta;
  } casos[] = {
      {veS01_00_00, "S2200-utf8.ini", teS2200, "evtAdmissao", "[horario03]\ncodHorContrat=HOR03\n", ""},
      {veS01_00_00, "S2206-utf8.ini", teS2206, "evtAltContratual", "[horario03]\ncodHorContrat=HOR03\n", ""},
      {veS01_00_00, "S1000-S10-completo.ini", teS1000, "evtInfoEmpregador",
       "[softwareHouse01]\nnmRazao=SOFT LTDA\nnmCont=JOSE\ntelefone=1133334444\n",
       "S-1000: softwareHouse não cabe no leiaute S-1.0"},
      {veS01_00_00, "S1200-S10-completo.ini", teS1200, "evtRemun", "[detOper001001103]\nregANS=123453\nvrPgTit=10,00\n",
       "S-1200: infoSaudeColet não cabe no leiaute S-1.0"},
      // (a group S-1.0 does not read at all is named by the account of the text)
      {veS01_00_00, "S1210-S10-completo.ini", teS1210, "evtPgtos", "[idePgtoExt01]\ndscLograd=RUA X\nnmCid=MONTEVIDEU\n",
       "S-1210: seção [idePgtoExt01] (linha 34): seção não lida"},
      {veS01_00_00, "S1210-S10-completo.ini", teS1210, "evtPgtos", "[detPgtoFl01001]\nperRef=2024-03\nideDmDev=DM9\nvrLiq=10,00\n"
       "[retPgtoTot0100101]\nideTabRubr=TAB01\nvrRubr=5,00\n[penAlim0100101]\nnmBenefic=MARIA\n",
       "S-1210: detPgtoFl01001 não cabe no leiaute S-1.0"},
      {veS01_00_00, "S1210-S10-completo.ini", teS1210, "evtPgtos", "[detPgtoFl01001]\nperRef=2024-03\nideDmDev=DM9\nvrLiq=10,00\n"
       "[retPgtoTot0100101]\nideTabRubr=TAB01\nvrRubr=5,00\n[penAlim0100101]\nnmBenefic=MARIA\n",
       "S-1210: seção [retPgtoTot0100101] (linha 38): seção não lida"},
      {veS01_00_00, "S2230-S10-completo.ini", teS2230, "evtAfastTemp", "[emitente1]\nideOC=1\nnrOc=12345\n",
       "S-2230: infoAtestado não cabe no leiaute S-1.0"},
      {veS01_00_00, "S1010-S10-completo.ini", teS1010, "evtTabRubrica",
       "[ideProcessoSIND01]\nnrProc=12345678901234567890\n", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.acrescimo);
    Novo(k.versao);
    const std::string xml = Carregar(FixtureComTrocas(k.fixture) + "\n" + k.acrescimo, k.tipo, k.raiz);
    if (*k.alerta) {
      std::string linhas;
      for (const std::string& l : log) linhas += l + "\n";
      EXPECT_GE(NoLog(k.alerta), 1) << linhas << xml;
    }
  }
}

// S-1.0 has no contPCD: [infoPCD] with it alone loads, the optional group left out and contPCD
// named in the Log; 2.05.00 writes it.
TEST_F(IniListasEVariantes, S1005ContPCDWithoutAJudicialProcessLoadsInS1_0) {
  const std::string texto = FixtureComTrocas("S1005-completo.ini", {{"nrProcJud=22222222222222222222\n", ""}});
  Novo(veS01_00_00);
  std::string xml = Carregar(texto, teS1005, "evtTabEstab");
  EXPECT_FALSE(TemTexto(xml, "<infoPCD>")) << xml;
  EXPECT_EQ(NoLog("S-1005: contPCD não cabe no leiaute S-1.0"), 1);
  Novo(ve02_05_00);
  xml = Carregar(texto, teS1005, "evtTabEstab");
  EXPECT_TRUE(TemTexto(xml, "<infoPCD><contPCD>9</contPCD></infoPCD>")) << xml;
}

// The 2.x S-2190 has no rectification: its rules do not apply there, and what is given is not read
// and is named in the Log with its line (as are the registration number, the category and the
// nature of the activity, S-1.0's). S-1.0 keeps them.
TEST_F(IniListasEVariantes, S2190RectificationRulesOnlyWhereTheLayoutHasThem) {
  const std::string semRecibo = FixtureComTrocas("S2190-utf8.ini", {{"nrRecibo=1.2.0000000000012345678\n", ""}});
  for (TVersaoeSocial versao : {ve02_04_02, ve02_05_00}) {
    Novo(versao);
    const std::string xml = Carregar(semRecibo, teS2190, "evtAdmPrelim");
    EXPECT_FALSE(TemTexto(xml, "indRetif")) << xml;
    EXPECT_EQ(NoLog("S-2190: seção [ideEvento], chave indRetif (linha 6), valor \"2\": chave não lida"), 1);
    EXPECT_EQ(NoLog("indRetif não cabe no leiaute"), 0);
    for (const char* chave : {"chave matricula (linha ", "chave codCateg (linha ", "chave natAtividade (linha "})
      EXPECT_EQ(NoLog("S-2190: seção [infoRegPrelim], " + std::string(chave)), 1) << chave;
    Novo(versao);
    Carregar(FixtureComTrocas("S2190-utf8.ini", {{"indRetif=2\n", ""}}), teS2190, "evtAdmPrelim");
    EXPECT_EQ(NoLog("S-2190: seção [ideEvento], chave nrRecibo (linha 6), valor \"1.2.0000000000012345678\": "
                    "chave não lida"),
              1);
    EXPECT_EQ(NoLog("nrRecibo não cabe no leiaute"), 0);
  }
  Novo(veS01_00_00);
  EXPECT_EQ(Erro(semRecibo, teS2190), "Evento evtAdmPrelim, seção [ideEvento], chave nrRecibo: valor não informado.");
}

// Both addresses given: the layout takes one of them (its choice of brasil or exterior). The event
// writes the Brazilian one (S-2400 the foreign one), and the other section is named once in the Log
// with its line and what was sent instead; its keys are not demanded.
TEST_F(IniListasEVariantes, BothAddressesGivenWriteThePartsOneAndNameTheOther) {
  const std::string exterior = "\n[enderecoExterior]\npaisResid=239\nnmCid=MONTEVIDEU\n";  // no dscLograd
  const struct {
    const char* fixture;
    TTipoEvento tipo;
    const char* raiz;
  } casos[] = {
      {"S2200-utf8.ini", teS2200, "evtAdmissao"},
      {"S2205-utf8.ini", teS2205, "evtAltCadastral"},
      {"S2300-utf8.ini", teS2300, "evtTSVInicio"},
  };
  for (const auto& k : casos) {
    for (TVersaoeSocial versao : kLeiautesListas) {
      SCOPED_TRACE(std::string(k.raiz) + " " + Leiaute(versao));
      Novo(versao);
      const std::string texto = FixtureComTrocas(k.fixture) + exterior;
      const std::string xml = Carregar(texto, k.tipo, k.raiz);
      EXPECT_NE(xml.find("<brasil>"), std::string::npos) << xml;
      EXPECT_EQ(xml.find("<exterior>"), std::string::npos) << xml;
      EXPECT_EQ(xml.find("MONTEVIDEU"), std::string::npos) << xml;
      EXPECT_EQ(NoLog("seção [enderecoExterior] (linha " + std::to_string(esocialtest::LinhaNoTexto(texto, "[enderecoExterior]")) +
                      "): não será enviada; o leiaute admite um só endereço do trabalhador, e foi enviado o do "
                      "Brasil, [enderecoBrasil]"),
                1);
      EXPECT_EQ(NoLog("enderecoExterior"), 1);
    }
  }
  // S-2400 the other way: its foreign address written, the Brazilian one named.
  Novo(ve02_05_00);
  const std::string texto = FixtureComTrocas(
      "S2400-exterior-completo.ini", {{"[enderecoExterior]", "[enderecoBrasil]\ndscLograd=DAS FLORES\n\n[enderecoExterior]"}});
  const std::string xml = Carregar(texto, teS2400, "evtCdBenPrRP");
  EXPECT_NE(xml.find("<exterior>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("DAS FLORES"), std::string::npos) << xml;
  EXPECT_EQ(NoLog("seção [enderecoBrasil] (linha " + std::to_string(esocialtest::LinhaNoTexto(texto, "[enderecoBrasil]")) +
                  "): não será enviada; o leiaute admite um só endereço do beneficiário, e foi enviado o do "
                  "exterior, [enderecoExterior]"),
            1);
}

// The working hours are required for a worker under a schedule (tpRegJor 1) only.
TEST_F(IniListasEVariantes, S2206WorkingHoursRequiredUnderAScheduleOnly) {
  const std::string semHorario =
      FixtureComTrocas("S2206-utf8.ini", {{"[horContratual]\nqtdHrsSem=44\ntpJornada=9\ndscTpJorn=JORNADA ESPECIAL\n"
                                "dscJorn=SEGUNDA A SEXTA DAS 8 ÀS 17\ntmpParc=0\nhorNoturno=N\n",
                                ""},
                               {"[horario01]", "[outro01]"},
                               {"[horario02]", "[outro02]"}});
  for (TVersaoeSocial versao : kLeiautesListas) {
    SCOPED_TRACE(Leiaute(versao));
    Novo(versao);
    const std::string xml =
        Carregar(FixtureComTrocas("S2206-utf8.ini", {{"tpRegJor=1", "tpRegJor=2"}}), teS2206, "evtAltContratual");
    EXPECT_TRUE(TemTexto(xml, "<tpRegJor>2</tpRegJor>")) << xml;
    // Given for a worker not under a schedule, the hours are written (the group is optional there).
    EXPECT_TRUE(TemTexto(xml, "<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>9</tpJornada>")) << xml;
    Novo(versao);
    std::string texto = semHorario;
    texto.replace(texto.find("tpRegJor=1"), 10, "tpRegJor=2");
    EXPECT_FALSE(TemTexto(Carregar(texto, teS2206, "evtAltContratual"), "<horContratual>"));
    Novo(versao);
    EXPECT_EQ(Erro(semHorario, teS2206),
              "Evento evtAltContratual, seção [horContratual], chave tpJornada: valor não informado.");
  }
}

// ---- Keys that depend on a code -----------------------------------------------------------------

// Where the S-1.0 rule only says when the key is required, a value given with another code is
// written; 2.x keeps its exclusive rule and refuses it naming both keys.
TEST_F(IniListasEVariantes, DependantsWhoseS1_0RuleOnlyRequiresAreWrittenThere) {
  const struct {
    const char* fixture;
    TTipoEvento tipo;
    const char* raiz;
    std::vector<std::pair<std::string, std::string>> trocas;
    const char* elemento;  // written in S-1.0
    const char* erro2x;    // the 2.05.00 refusal
    const char* fixture2x;
  } casos[] = {
      {"S2200-utf8.ini", teS2200, "evtAdmissao", {{"undSalFixo=5\n", "undSalFixo=5\ndscSalVar=MAIS COMISSOES\n"}},
       "<undSalFixo>5</undSalFixo><dscSalVar>MAIS COMISSOES</dscSalVar>",
       "Evento evtAdmissao, seção [remuneracao], chave dscSalVar: valor \"MAIS COMISSOES\" informado com undSalFixo "
       "\"5\", que não o admite.",
       "S2200-utf8.ini"},
      {"S2299-S10-completo.ini", teS2299, "evtDeslig", {{"indPagtoAPI=S\n", "indPagtoAPI=N\n"}},
       "<indPagtoAPI>N</indPagtoAPI><dtProjFimAPI>2024-04-10</dtProjFimAPI>",
       "Evento evtDeslig, seção [infoDeslig], chave dtProjFimAPI: valor \"10/04/2024\" informado com indPagtoAPI "
       "\"N\", que não o admite.",
       "S2299-10.ini"},
      {"S2299-S10-completo.ini", teS2299, "evtDeslig",
       {{"indPagtoAPI=S\n", "indPagtoAPI=S\nnrProcTrab=12345678901234567890\n"}},
       "<nrProcTrab>12345678901234567890</nrProcTrab>",
       "Evento evtDeslig, seção [infoDeslig], chave nrProcTrab: valor \"12345678901234567890\" informado com "
       "mtvDeslig \"10\", que não o admite.",
       "S2299-10.ini"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.elemento);
    const auto trocado = [&](const char* fixture) {
      std::string texto = testpki::ReadFileBytes(Fixture(fixture));
      for (const auto& [antes, depois] : k.trocas) {
        const size_t p = texto.find(antes);
        EXPECT_NE(p, std::string::npos) << antes;
        if (p != std::string::npos) texto.replace(p, antes.size(), depois);
      }
      return texto;
    };
    Novo(veS01_00_00);
    const std::string xml = Carregar(trocado(k.fixture), k.tipo, k.raiz);
    EXPECT_TRUE(TemTexto(xml, k.elemento)) << xml;
    Novo(ve02_05_00);
    EXPECT_EQ(Erro(trocado(k.fixture2x), k.tipo), k.erro2x);
  }
}

// ---- Numbers and empty elements ----------------------------------------------------------------

// A 32-bit count read from a 64-bit text is refused naming the key, never cut and sent as another
// number (4294967326 would be 30).
TEST_F(IniListasEVariantes, A32BitNumberOutOfRangeIsRefusedNamingTheKey) {
  EXPECT_EQ(Erro(FixtureComTrocas("S1210-completo.ini", {{"qtDias=30", "qtDias=4294967326"}}), teS1210),
            "Evento evtPgtos, seção [detPgtoFer011], chave qtDias: valor \"4294967326\" inválido.");
  Novo(ve02_05_00);
  EXPECT_EQ(Erro(FixtureComTrocas("S1207-completo.ini", {{"tpBenef=1", "tpBenef=4294967297"}}), teS1207),
            "Evento evtBenPrRP, seção [dmDev01], chave tpBenef: valor \"4294967297\" inválido.");
}

// The NIS is optional in the 2.x registration change and start of a worker without bond: taken
// away, the element is left out, never written empty.
TEST_F(IniListasEVariantes, ANisTrabTakenAwayIsLeftOutWhereOptional) {
  const struct {
    const char* fixture;
    TTipoEvento tipo;
    const char* raiz;
  } casos[] = {{"S2205-utf8.ini", teS2205, "evtAltCadastral"}, {"S2300-utf8.ini", teS2300, "evtTSVInicio"}};
  for (const auto& k : casos)
    for (TVersaoeSocial versao : {ve02_04_02, ve02_05_00}) {
      SCOPED_TRACE(std::string(k.raiz) + " " + VersaoeSocialToStr(versao));
      Novo(versao);
      const std::string xml = Carregar(FixtureComTrocas(k.fixture, {{"nisTrab=12345678901\n", ""}}), k.tipo, k.raiz);
      EXPECT_FALSE(TemTexto(xml, "<nisTrab")) << xml;
      EXPECT_EQ(Quantas(xml, "<nmTrab>"), 1u);
    }
}

}  // namespace
