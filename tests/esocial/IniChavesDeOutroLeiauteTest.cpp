// Keys and sections of the table and periodic events (S-1000 to S-1299) that one layout has an
// element for and another has not: where the element exists the value is written; elsewhere the
// reader does not read it, and the account of the text names it with its line ("seção [X], chave K
// (linha N), valor "V": chave não lida; ..." or "seção [X] (linha N): seção não lida; ..."), never
// dropped without a word. And the values whose element a code of the text forbids, refused naming
// both keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/esocial/PropriedadesIniSupport.h"

namespace {

using propriedades::LerFixture;
using propriedades::NomeLeiaute;
using propriedades::TChaveIni;
using propriedades::TConstrucao;
using propriedades::TConstrutorIni;
using propriedades::TTextoIni;

// The text with each (from, to) replaced once; a replacement not found fails the test.
std::string TextoDeOutroLeiaute(const std::string& Fixture, const std::vector<std::pair<std::string, std::string>>& Trocas) {
  std::string t;
  for (const char ch : LerFixture(Fixture))
    if (ch != '\r') t += ch;  // the lines as the replacements write them
  for (const auto& [de, para] : Trocas) {
    const size_t p = t.find(de);
    EXPECT_NE(p, std::string::npos) << Fixture << ": " << de;
    if (p != std::string::npos) t.replace(p, de.size(), para);
  }
  return t;
}

struct TChaveDeOutroLeiaute {
  const char* evento;  // the code the alerts begin with ("S-1000")
  const char* fixture;
  std::vector<std::pair<std::string, std::string>> trocas;
  const char* secao;
  const char* chave;            // empty: the section whole is not read
  TVersaoeSocial semElemento;   // the layout that has no element for it
  TVersaoeSocial comElemento;   // a layout that writes it ...
  const char* escrito;          // ... so
};

const std::vector<TChaveDeOutroLeiaute>& ChavesDeOutroLeiaute() {
  static const std::vector<TChaveDeOutroLeiaute> t = {
      // S-1000: the S-1.0 infoCadastro has no name, legal nature, educational or temporary-work flags,
      // contact nor complementary information; cnpjEFR and indPorte are S-1.0's alone there.
      {"S-1000", "S1000-utf8.ini", {}, "infoCadastro", "nmRazao", veS01_00_00, ve02_05_00,
       "<nmRazao>PADARIA ACUCAR E CIA LTDA</nmRazao>"},
      {"S-1000", "S1000-utf8.ini", {}, "infoCadastro", "natJurid", veS01_00_00, ve02_05_00, "<natJurid>2062</natJurid>"},
      {"S-1000", "S1000-utf8.ini", {}, "infoCadastro", "indEntEd", veS01_00_00, ve02_04_01, "<indEntEd>N</indEntEd>"},
      {"S-1000", "S1000-utf8.ini", {}, "infoCadastro", "indEtt", veS01_00_00, ve02_04_02, "<indEtt>N</indEtt>"},
      {"S-1000", "S1000-utf8.ini", {{"indEtt=N\n", "indEtt=S\nnrRegEtt=REG-0042\n"}}, "infoCadastro", "nrRegEtt",
       veS01_00_00, ve02_05_00, "<indEtt>S</indEtt><nrRegEtt>REG-0042</nrRegEtt>"},
      {"S-1000", "S1000-utf8.ini", {}, "contato", "", veS01_00_00, ve02_05_00, "<cpfCtt>52998224725</cpfCtt>"},
      {"S-1000", "S1000-utf8.ini", {}, "infoComplementares", "", veS01_00_00, ve02_05_00,
       "<infoComplementares><situacaoPJ><indSitPJ>0</indSitPJ></situacaoPJ></infoComplementares>"},
      {"S-1000", "S1000-utf8.ini", {{"indEtt=N\n", "indEtt=N\ncnpjEFR=11222333000181\n"}}, "infoCadastro", "cnpjEFR",
       ve02_05_00, veS01_00_00, "<cnpjEFR>11222333000181</cnpjEFR>"},
      {"S-1000", "S1000-utf8.ini", {{"indEtt=N\n", "indEtt=N\nindPorte=S\n"}}, "infoCadastro", "indPorte", ve02_04_01,
       veS01_00_00, "<indPorte>S</indPorte>"},
      {"S-1000", "S1000-utf8.ini", {{"classTrib=99\n", "classTrib=07\nindOpcCP=2\n"}}, "infoCadastro", "indOpcCP",
       ve02_04_02, ve02_05_00, "<indOpcCP>2</indOpcCP>"},
      // S-1005: S-1.0 has no time-keeping system ([infoTrab] gives nothing else).
      {"S-1005", "S1005-completo.ini", {}, "infoTrab", "", veS01_00_00, ve02_05_00, "<infoTrab><regPt>1</regPt>"},
      // S-1020: the port operator's rates are S-1.0's.
      {"S-1020", "S1020-completo.ini", {}, "dadosOpPort", "", ve02_05_00, veS01_00_00,
       "<dadosOpPort><aliqRat>1</aliqRat><fap>0.5000</fap></dadosOpPort>"},
      // S-1200: the occupation, nature and days of infoComplem are 2.04.01's; the kind of the former
      // employer's inscription is 2.05.00's; the instrument's competence and effective date are 2.x's.
      {"S-1200", "S1200-completo.ini", {}, "infoComplem", "codCBO", ve02_05_00, ve02_04_01, "<codCBO>252105</codCBO>"},
      {"S-1200", "S1200-completo.ini", {}, "infoComplem", "natAtividade", ve02_04_02, ve02_04_01,
       "<natAtividade>1</natAtividade>"},
      {"S-1200", "S1200-completo.ini", {}, "infoComplem", "qtdDiasTrab", veS01_00_00, ve02_04_01,
       "<qtdDiasTrab>20</qtdDiasTrab>"},
      {"S-1200", "S1200-completo.ini", {}, "sucessaoVinc", "tpInscAnt", ve02_04_02, ve02_05_00,
       "<sucessaoVinc><tpInscAnt>1</tpInscAnt>"},
      {"S-1200", "S1200-completo.ini", {}, "ideADC0011", "compAcConv", veS01_00_00, ve02_05_00,
       "<compAcConv>2023-04</compAcConv>"},
      {"S-1200", "S1200-completo.ini", {}, "ideADC0011", "dtEfAcConv", veS01_00_00, ve02_05_00,
       "<dtEfAcConv>2023-06-01</dtEfAcConv>"},
      // S-1202: one category per statement and the successor body in S-1.0, a category per item in 2.x.
      {"S-1202", "S1202-completo.ini", {}, "dmDev01", "codCateg", ve02_05_00, veS01_00_00,
       "<ideDmDev>DM1</ideDmDev><codCateg>301</codCateg>"},
      {"S-1202", "S1202-completo.ini", {}, "dmDev01", "remunOrgSuc", ve02_04_01, veS01_00_00,
       "<infoPerAnt><remunOrgSuc>N</remunOrgSuc>"},
      {"S-1202", "S1202-completo.ini", {}, "remunPerApur010101", "codCateg", veS01_00_00, ve02_05_00,
       "<matricula>MAT1</matricula><codCateg>301</codCateg>"},
      // S-1210: S-1.0 pays one statement per payment, without residence, rubrics, alimony, earlier-period
      // bases or foreign payment; 2.x has no statement of the payment's own.
      {"S-1210", "S1210-completo.ini", {}, "infoPgto01", "PerRef", ve02_05_00, veS01_00_00,
       "<tpPgto>1</tpPgto><perRef>2024-01</perRef>"},
      {"S-1210", "S1210-completo.ini", {}, "infoPgto01", "IdeDmDev", ve02_04_01, veS01_00_00, "<ideDmDev>DM1</ideDmDev>"},
      {"S-1210", "S1210-completo.ini", {}, "infoPgto02", "vrLiq", ve02_04_02, veS01_00_00,
       "<ideDmDev>DM2</ideDmDev><vrLiq>2500.33</vrLiq>"},
      {"S-1210", "S1210-completo.ini", {}, "infoPgto01", "indResBr", veS01_00_00, ve02_05_00, "<indResBr>N</indResBr>"},
      {"S-1210", "S1210-completo.ini", {}, "retPgtoTot0100101", "", veS01_00_00, ve02_05_00,
       "<retPgtoTot><codRubr>RET1</codRubr>"},
      {"S-1210", "S1210-completo.ini", {}, "penAlim010010102", "", veS01_00_00, ve02_05_00,
       "<vlrPensao>301.10</vlrPensao>"},
      {"S-1210", "S1210-completo.ini", {}, "infoPgtoParc0100102", "", veS01_00_00, ve02_05_00,
       "<matricula>MAT2</matricula><codRubr>PARC2</codRubr>"},
      {"S-1210", "S1210-completo.ini", {}, "retPgtoTot0201", "", veS01_00_00, ve02_05_00, "<codRubr>BRET1-1</codRubr>"},
      {"S-1210", "S1210-completo.ini", {}, "infoPgtoParc0102", "", veS01_00_00, ve02_05_00, "<codRubr>BPARC2</codRubr>"},
      {"S-1210", "S1210-completo.ini", {}, "detRubrFer01201", "", veS01_00_00, ve02_05_00, "<codRubr>FER1-1</codRubr>"},
      {"S-1210", "S1210-completo.ini", {}, "infoPgtoAnt010102", "", veS01_00_00, ve02_05_00,
       "<infoPgtoAnt><tpBcIRRF>01</tpBcIRRF><vrBcIRRF>200.20</vrBcIRRF></infoPgtoAnt></detPgtoAnt>"},
      {"S-1210", "S1210-completo.ini", {}, "idePgtoExt01", "", veS01_00_00, ve02_05_00, "<nifBenef>NIF123</nifBenef>"},
      // S-1250: the producer's option is an attribute from 2.05.00 on.
      {"S-1250", "S1250-completo.ini", {}, "ideProdutor100001", "indOpcCP", ve02_04_01, ve02_05_00, "indOpcCP=\"1\""},
      // S-1280: the operator by its CNPJ in 2.x, by its workplace code in S-1.0.
      {"S-1280", "S1280-completo.ini", {}, "infoSubstPatrOpPort0002", "codLotacao", ve02_05_00, veS01_00_00,
       "<codLotacao>LOT02</codLotacao>"},
      {"S-1280", "S1280-completo.ini", {}, "infoSubstPatrOpPort0001", "cnpjOpPortuario", veS01_00_00, ve02_04_01,
       "<cnpjOpPortuario>11222333000181</cnpjOpPortuario>"},
      // S-1299: the payments' and purchases' indicators and the period without movement are 2.x's, the
      // exclusion of the purchases S-1.0's.
      {"S-1299", "S1299-completo.ini", {}, "infoFech", "evtPgtos", veS01_00_00, ve02_05_00, "<evtPgtos>N</evtPgtos>"},
      {"S-1299", "S1299-completo.ini", {}, "infoFech", "evtAqProd", veS01_00_00, ve02_04_01, "<evtAqProd>N</evtAqProd>"},
      {"S-1299", "S1299-completo.ini", {}, "infoFech", "compSemMovto", veS01_00_00, ve02_05_00,
       "<compSemMovto>2020-01</compSemMovto>"},
      {"S-1299", "S1299-completo.ini", {}, "infoFech", "indExcApur1250", ve02_05_00, veS01_00_00,
       "<indExcApur1250>S</indExcApur1250>"},
  };
  return t;
}

TEST(IniChavesDeOutroLeiaute, WrittenWhereTheLayoutHasTheElementNamedWithItsLineWhereItHasNot) {
  for (const TChaveDeOutroLeiaute& k : ChavesDeOutroLeiaute()) {
    SCOPED_TRACE(std::string(k.evento) + " [" + k.secao + "] " + k.chave + " " + NomeLeiaute(k.semElemento));
    const std::string texto = TextoDeOutroLeiaute(k.fixture, k.trocas);
    const TTextoIni linhas(texto);

    TConstrutorIni com(k.comElemento);
    const TConstrucao escrito = com.Construir(texto);
    ASSERT_TRUE(escrito.construido) << escrito.erro;
    EXPECT_NE(escrito.xml.find(k.escrito), std::string::npos) << escrito.xml;

    TConstrutorIni sem(k.semElemento);
    const TConstrucao lido = sem.Construir(texto);
    ASSERT_TRUE(lido.construido) << lido.erro;
    // The account's line: the key's with its value, or the section's header.
    std::string esperado;
    if (*k.chave) {
      const std::vector<TChaveIni>& chaves = linhas.Chaves();
      const auto c = std::find_if(chaves.begin(), chaves.end(),
                                  [&](const TChaveIni& x) { return x.secao == k.secao && x.chave == k.chave; });
      ASSERT_NE(c, chaves.end());
      esperado = std::string(k.evento) + ": seção [" + k.secao + "], chave " + k.chave + " (linha " +
                 std::to_string(c->linha + 1) + "), valor \"" + c->valor + "\": chave não lida; o valor não será enviado.";
    } else {
      const size_t l = linhas.LinhaDaSecao(k.secao);
      ASSERT_NE(l, std::string::npos);
      esperado = std::string(k.evento) + ": seção [" + k.secao + "] (linha " + std::to_string(l + 1) +
                 "): seção não lida; nenhum valor dela será enviado.";
    }
    int vezes = 0;
    for (const std::string& a : lido.alertas) vezes += a.size() >= esperado.size() &&
                                                       a.compare(a.size() - esperado.size(), esperado.size(), esperado) == 0;
    std::string alertas;
    for (const std::string& a : lido.alertas) alertas += "\n  " + a;
    EXPECT_EQ(vezes, 1) << esperado << alertas;
    // Named once: the writer does not name it as well.
    const std::string nome = *k.chave ? std::string(k.chave) : std::string(k.secao);
    for (const std::string& a : lido.alertas)
      if (a.find(" não lida; ") == std::string::npos)
        EXPECT_EQ(a.find(": " + nome + " não cabe"), std::string::npos) << a;
    // And the other layout's element is not written.
    const std::string elemento = k.escrito;
    EXPECT_EQ(lido.xml.find(elemento), std::string::npos) << lido.xml;
  }
}

// A value whose element a code of the text forbids is left out of the event, which the layout then
// takes, and named once with its line and the code (S-1000's size and producer's option, S-1299's
// period without movement): never refused, never dropped without a word.
TEST(IniChavesDeOutroLeiaute, AValueTheCodeForbidsIsLeftOutAndNamed) {
  const struct {
    TVersaoeSocial versao;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> trocas;
    const char* naoEnviado;  // the key named as not sent, its element absent; empty: Escrito written
    const char* escrito;
  } casos[] = {
      // S-1.0 indPorte: "Não preencher se {classTrib} = [21, 22]"; "N" is the element's absence.
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=21\n"}, {"indOpcCP=2\n", ""}},
       "indPorte", "<indPorte>"},
      {veS01_00_00, "S1000-S10-completo.ini",
       {{"classTrib=08\n", "classTrib=22\n"}, {"indOpcCP=2\n", ""}, {"indPorte=S\n", "indPorte=N\n"}}, "",
       "<classTrib>22</classTrib>"},
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=99\n"}, {"indOpcCP=2\n", ""}}, "",
       "<indPorte>S</indPorte>"},
      // indOpcCP: S-1.0 "Não preencher se {classTrib} for diferente de [07, 21]"; 2.05.00 writes it for
      // the producers' classes 07, 08 and 21 only.
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=99\n"}},
       "indOpcCP", "<indOpcCP>"},
      {veS01_00_00, "S1000-S10-completo.ini", {{"classTrib=08\n", "classTrib=07\n"}}, "", "<indOpcCP>2</indOpcCP>"},
      {ve02_05_00, "S1000-utf8.ini", {{"classTrib=99\n", "classTrib=03\nindOpcCP=2\n"}},
       "indOpcCP", "<indOpcCP>"},
      {ve02_05_00, "S1000-utf8.ini", {{"classTrib=99\n", "classTrib=21\nindOpcCP=1\n"}}, "", "<indOpcCP>1</indOpcCP>"},
      // S-1299 (2.x) compSemMovto: "a primeira competência a partir da qual não houve movimento, cuja
      // situação perdura até a competência atual", which no indicator of events sent admits.
      {ve02_05_00, "S1299-completo.ini", {{"evtComProd=N\n", "evtComProd=S\n"}},
       "compSemMovto", "<compSemMovto>"},
      {ve02_04_01, "S1299-completo.ini", {{"evtRemun=N\n", "evtRemun=S\n"}, {"compSemMovto=2020-01\n", ""}}, "",
       "<evtRemun>S</evtRemun>"},
      {ve02_05_00, "S1299-completo.ini", {{"evtPgtos=N\n", "evtPgtos=N\n"}}, "",
       "<evtInfoComplPer>N</evtInfoComplPer><compSemMovto>2020-01</compSemMovto>"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(NomeLeiaute(k.versao) + " " + k.trocas.front().second);
    TConstrutorIni construtor(k.versao);
    const TConstrucao c = construtor.Construir(TextoDeOutroLeiaute(k.fixture, k.trocas));
    ASSERT_TRUE(c.construido) << c.erro;
    if (*k.naoEnviado) {
      EXPECT_EQ(c.xml.find(k.escrito), std::string::npos) << c.xml;
      int nomeado = 0;
      for (const std::string& a : c.alertas)
        if (a.find(std::string("chave ") + k.naoEnviado + " (linha ") != std::string::npos &&
            a.find(": não será enviado; ") != std::string::npos)
          ++nomeado;
      EXPECT_EQ(nomeado, 1);
    } else {
      EXPECT_NE(c.xml.find(k.escrito), std::string::npos) << c.xml;
    }
    EXPECT_EQ(c.xml.find("<indPorte>N"), std::string::npos) << c.xml;
  }
}

}  // namespace
