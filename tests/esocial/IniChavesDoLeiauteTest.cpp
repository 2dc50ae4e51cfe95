// INI texts read into the event set, written and checked against the official schema, in 2.05.00
// and S-1.0: a key is required only where the layout writes its element, a declared disability is
// never lost, a public body's entity is read without its SIAFI number, and a registration kind is
// taken from the number only where that number can be of one kind alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"
#include "tests/esocial/TrabalhadorTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

struct Resultado {
  std::string erro;  // the load's or the writing's error; "" when the event was written
  std::string xml;
  std::vector<std::string> semLugar;  // the alerts of data the layout has no place for
};

class IniChavesDoLeiaute : public ::testing::Test {
protected:
  // The text loaded with LoadFromStringINI in the layout and the whole set written (GerarXMLs); the
  // event of the kind checked against the layout's official schema.
  Resultado Carregar(TVersaoeSocial Versao, const std::string& Texto, const std::string& Tipo,
                     TEmpregador Empregador = tePessoaJuridica) {
    auto c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = Versao;
    c->Configuracoes()->Geral()->TipoEmpregador = Empregador;
    Resultado r;
    r.erro = esocialtest::MensagemDe([&] {
      c->Eventos()->LoadFromStringINI(Texto);
      c->Eventos()->GerarXMLs();
    });
    if (r.erro != "<nenhum erro>") return r;
    r.erro.clear();
    IColecaoEventos* lista = folhatest::ColecaoDoTipo(*c->Eventos(), Tipo);
    EXPECT_NE(lista, nullptr);
    if (!lista || lista->Count() != 1) {
      r.erro = "evento não carregado";
      return r;
    }
    TeSocialEvento* ev = lista->Evento(0);
    r.xml = ev->XML();
    r.semLugar = esocialtest::MensagensSemLugar(*ev);
    std::string saida;
    const std::string raiz = Raiz(r.xml);
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        r.xml, esocialtest::SchemaOficial(esocialtest::PastaOficial(Versao), raiz + ".xsd"), dir.Path(), &saida))
        << saida << r.xml;
    return r;
  }

  // The event's element name (the child of eSocial).
  static std::string Raiz(const std::string& xml) {
    const size_t i = xml.find("<evt");
    if (i == std::string::npos) return "";
    const size_t f = xml.find_first_of(" >", i);
    return xml.substr(i + 1, f - i - 1);
  }
  static std::string Valor(const std::string& xml, const std::string& caminho) {
    return folhatest::Valor(xml, Raiz(xml), caminho);
  }
  static std::string Fixture(const std::string& nome) {
    return testing_support::ReadFile(esocialtest::Fixture(nome));
  }
  // The text with the first occurrence of Antes replaced; a failure when the text lacks it.
  static std::string Trocar(std::string Texto, const std::string& Antes, const std::string& Depois) {
    const size_t p = Texto.find(Antes);
    EXPECT_NE(p, std::string::npos) << Antes;
    return p == std::string::npos ? Texto : Texto.replace(p, Antes.size(), Depois);
  }
  static std::string Falta(const std::string& evento, const std::string& secao, const std::string& chave) {
    return "Evento " + evento + ", seção [" + secao + "], chave " + chave + ": valor não informado.";
  }

  testing_support::TempDir dir;
};

const TVersaoeSocial kLeiautesChaves[] = {ve02_05_00, veS01_00_00};

// A key whose element only 2.x has, or only 2.x requires: required there, no error in S-1.0, where
// the rest is written.
TEST_F(IniChavesDoLeiaute, AKeyOfAnElementOnly2xHasIsRequiredThereAndNotInS10) {
  struct Caso {
    const char* nome;
    const char* fixture;
    const char* tipo;
    const char* antes;
    const char* depois;
    const char* evento;
    const char* secao;
    const char* chave;
    const char* caminho;  // an element of the same group, written in S-1.0
    const char* valor;
    // Keys added to [ideVinculo] for the 2.05.00 load: an S-1.0 text gives no NIS, which the 2.x
    // bond events require first.
    const char* ideVinculo2x = "";
  };
  const Caso casos[] = {
      {"burden of a ceded worker's pay", "S2300-utf8.ini", "S-2300", "tpRegPrev=2\ninfOnus=1\n", "tpRegPrev=2\n",
       "evtTSVInicio", "infoTrabCedido", "infOnus", "infoTSVInicio/infoComplementares/infoTrabCedido/matricCed",
       "CED-01"},
      {"council of a certificate's issuer", "S2230-atestado.ini", "S-2230", "nmEmit=JOAO DA SILVA\nideOC=1\n",
       "nmEmit=JOAO DA SILVA\n", "evtAfastTemp", "emitente1", "ideOC", "infoAfastamento/iniAfastamento/codMotAfast",
       "01"},
      {"hiring quota of disabled workers", "S1005-completo.ini", "S-1005", "contPCD=9\nnrProcJud=", "nrProcJud=",
       "evtTabEstab", "infoPCD", "contPCD", "infoEstab/inclusao/dadosEstab/infoTrab/infoPCD/nrProcJud",
       "22222222222222222222"},
      {"date of the law of earlier periods", "S1202-completo.ini", "S-1202", "[ideADC011]\ndtLei=01/03/2022\n",
       "[ideADC011]\n", "evtRmnRPPS", "ideADC011", "dtLei", "dmDev/infoPerAnt/idePeriodo/perRef",
       "2023-03|2023-04|2023-05|2023-06|2023-03|2023-04|2023-05|2023-06"},
      // S-1.0 requires it of a CLT worker only, which the authority checks: a statutory worker's
      // termination goes without it (and without the alimony's percentage and amount, which it
      // would otherwise have to state).
      {"alimony indicator of a termination", "S2299-S10-completo.ini", "S-2299",
       "pensAlim=3\npercAliment=10,5\nvrAlim=250,00\n", "", "evtDeslig",
       "infoDeslig", "pensAlim", "infoDeslig/indPagtoAPI", "S", "nisTrab=12345678901\n"},
      // The worker's NIS: required by the 2.x schemas of the bond's events, absent from S-1.0.
      {"NIS of a reinstated worker", "S2298-tpReint1.ini", "S-2298", "nisTrab=12345678901\n", "", "evtReintegr",
       "ideVinculo", "nisTrab", "ideVinculo/cpfTrab", "52998224725"},
      {"NIS of an admitted worker", "S2200-utf8.ini", "S-2200", "nisTrab=12345678901\n", "nisTrab=\n",
       "evtAdmissao", "trabalhador", "nisTrab", "trabalhador/cpfTrab", "12345678909"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    const std::string texto = Trocar(Fixture(k.fixture), k.antes, k.depois);
    const std::string texto2x =
        *k.ideVinculo2x ? Trocar(texto, "[ideVinculo]\n", std::string("[ideVinculo]\n") + k.ideVinculo2x) : texto;
    EXPECT_EQ(Carregar(ve02_05_00, texto2x, k.tipo).erro, Falta(k.evento, k.secao, k.chave));
    const Resultado s10 = Carregar(veS01_00_00, texto, k.tipo);
    ASSERT_EQ(s10.erro, "");
    EXPECT_EQ(Valor(s10.xml, k.caminho), k.valor);
    EXPECT_EQ(s10.xml.find("<" + std::string(k.chave) + ">"), std::string::npos);
  }
}

// The disability section is read whatever key it holds: a flag given is written, a flag missing is
// the missing-key error, never a disability lost without a word.
TEST_F(IniChavesDoLeiaute, ADeclaredDisabilityIsWrittenOrItsMissingFlagNamed) {
  const std::string base = Fixture("S2200-utf8.ini");
  const std::string soVisual = Trocar(base, "defFisica=S\ndefVisual=N\n", "defVisual=S\n");
  const std::string visual = Trocar(base, "defFisica=S\ndefVisual=N\n", "defFisica=N\ndefVisual=S\n");
  for (TVersaoeSocial v : kLeiautesChaves) {
    SCOPED_TRACE(VersaoeSocialToStr(v));
    EXPECT_EQ(Carregar(v, soVisual, "S-2200").erro, Falta("evtAdmissao", "infoDeficiencia", "defFisica"));
    const Resultado r = Carregar(v, visual, "S-2200");
    ASSERT_EQ(r.erro, "");
    EXPECT_EQ(Valor(r.xml, "trabalhador/infoDeficiencia/defFisica"), "N");
    EXPECT_EQ(Valor(r.xml, "trabalhador/infoDeficiencia/defVisual"), "S");
    EXPECT_EQ(Valor(r.xml, "trabalhador/infoDeficiencia/infoCota"), "N");
  }
  // The quota is required by the 2.x admission only.
  const std::string semCota = Trocar(visual, "infoCota=N\n", "");
  EXPECT_EQ(Carregar(ve02_05_00, semCota, "S-2200").erro, Falta("evtAdmissao", "infoDeficiencia", "infoCota"));
  const Resultado s10 = Carregar(veS01_00_00, semCota, "S-2200");
  ASSERT_EQ(s10.erro, "");
  EXPECT_EQ(Valor(s10.xml, "trabalhador/infoDeficiencia/defVisual"), "S");
  EXPECT_EQ(Valor(s10.xml, "trabalhador/infoDeficiencia/infoCota"), "");
}

// A public body's entity and federative entity are read without the SIAFI number: 2.x requires the
// number beside them; S-1.0 has no place for any of them and tells it. A company's are read only
// under [infoOP].
TEST_F(IniChavesDoLeiaute, APublicBodysEntityIsReadWithoutItsSiafiNumber) {
  const std::string ente =
      "\n[infoEFR]\nideEFR=S\n[infoEnte]\nnmEnte=MUNICIPIO DE NITEROI\nuf=RJ\ncodMunic=3303302\nsubteto=1\n"
      "vrSubteto=12345.67\nindRPPS=S\n";
  const std::string base = Fixture("S1000-utf8.ini");
  EXPECT_EQ(Carregar(ve02_05_00, base + ente, "S-1000", teOrgaoPublico).erro,
            "Evento evtInfoEmpregador, seção [infoOP], chave nrSiafi: valor não informado; o leiaute 2.x o exige de um "
            "órgão público no grupo infoOP (tipo de empregador configurado: órgão público); o evento não foi carregado.");
  // A company's 2.x event has no public body's group: its groups given (without [infoOP] too) are
  // refused naming the employer kind, never dropped without a word.
  EXPECT_EQ(Carregar(ve02_05_00, base + ente, "S-1000").erro,
            "Evento evtInfoEmpregador, seção [infoEFR], chave ideEFR: valor \"S\" informado para o tipo de empregador "
            "configurado, pessoa jurídica; o grupo infoOP (\"Informações relativas a Órgãos Públicos\") e os grupos "
            "nele são de um órgão público, e o tipo de empregador configurado não é um órgão público; o evento não "
            "foi carregado.");

  const Resultado r = Carregar(ve02_05_00, base + ente + "[infoOP]\nnrSiafi=123456\n", "S-1000", teOrgaoPublico);
  ASSERT_EQ(r.erro, "");
  const std::string op = "infoEmpregador/inclusao/infoCadastro/infoOP/";
  EXPECT_EQ(Valor(r.xml, op + "nrSiafi"), "123456");
  EXPECT_EQ(Valor(r.xml, op + "infoEFR/ideEFR"), "S");  // written without a CNPJ
  EXPECT_EQ(Valor(r.xml, op + "infoEnte/nmEnte"), "MUNICIPIO DE NITEROI");
  EXPECT_EQ(Valor(r.xml, op + "infoEnte/indRPPS"), "S");

  const Resultado s10 = Carregar(veS01_00_00, base + ente, "S-1000", teOrgaoPublico);
  ASSERT_EQ(s10.erro, "");
  EXPECT_EQ(s10.xml.find("infoOP"), std::string::npos);
  EXPECT_EQ(s10.semLugar, (std::vector<std::string>{"S-1000: infoEFR não cabe no leiaute S-1.0 e não será enviado",
                                                    "S-1000: infoEnte não cabe no leiaute S-1.0 e não será enviado",
                                                    "S-1000: softwareHouse não cabe no leiaute S-1.0 e não será enviado"}));
}

// A missing registration kind: a company or a person by the number's length where the layout admits
// only those; the missing-key error where a CAEPF or a CNO is possible, or the number tells nothing.
TEST_F(IniChavesDoLeiaute, AMissingRegistrationKindIsTakenFromTheNumberOnlyWhereItCanBeOneKind) {
  const std::string s1000 = Fixture("S1000-utf8.ini");
  const std::string semTipo = "[ideEmpregador]\nnrInsc=";
  for (TVersaoeSocial v : kLeiautesChaves) {
    SCOPED_TRACE(VersaoeSocialToStr(v));
    // A person: the CPF whole, never cut as a company's root; a company: its root, as for a given
    // kind 1; a punctuated number counts by its digits, as the writer takes it.
    const struct {
      const char* numero;
      TEmpregador empregador;
      const char* tpInsc;
      const char* nrInsc;
    } numeros[] = {
        {"12345678909", tePessoaFisica, "2", "12345678909"},
        {"12345678000190", tePessoaJuridica, "1", "12345678"},
        {"12.345.678/0001-90", tePessoaJuridica, "1", "12345678"},
    };
    for (const auto& n : numeros) {
      SCOPED_TRACE(n.numero);
      // A person states none of a legal entity's facts (cooperative, building company).
      const std::string texto =
          Trocar(s1000, "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n", semTipo + n.numero + "\n");
      const Resultado r = Carregar(
          v, n.empregador == tePessoaFisica ? Trocar(texto, "indCoop=0\nindConstr=0\n", "") : texto, "S-1000",
          n.empregador);
      ASSERT_EQ(r.erro, "");
      EXPECT_EQ(Valor(r.xml, "ideEmpregador/tpInsc"), n.tpInsc);
      EXPECT_EQ(Valor(r.xml, "ideEmpregador/nrInsc"), n.nrInsc);
    }
    // A root tells no kind.
    EXPECT_EQ(Carregar(v, Trocar(s1000, "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190\n",
                                                   semTipo + "12345678\n"),
                       "S-1000")
                  .erro,
              Falta("evtInfoEmpregador", "ideEmpregador", "tpInsc"));
    // The establishment a temporary worker is bound to: its kind is never taken from the number.
    EXPECT_EQ(
        Carregar(v, Trocar(Fixture("S2200-utf8.ini"), "[ideEstabVinc]\ntpInsc=1\n", "[ideEstabVinc]\n"), "S-2200").erro,
        Falta("evtAdmissao", "ideEstabVinc", "tpInsc"));
    // An establishment may be a CAEPF or a CNO.
    EXPECT_EQ(Carregar(v, Trocar(Fixture("S1005-completo.ini"), "[ideEstab]\ntpInsc=1\n", "[ideEstab]\n"),
                       "S-1005")
                  .erro,
              Falta("evtTabEstab", "ideEstab", "tpInsc"));
  }
}

// The owner of a partly contracted work: its kind is required beside its number, never taken from it.
TEST_F(IniChavesDoLeiaute, AnOwnersKindIsRequiredBesideItsNumber) {
  for (TVersaoeSocial v : kLeiautesChaves)
    EXPECT_EQ(Carregar(v,
                       Trocar(Fixture("S1020-completo.ini"), "tpInscProp=1\nnrInscProp=22333444000155\n",
                              "nrInscProp=12345678909\n"),
                       "S-1020")
                  .erro,
              Falta("evtTabLotacao", "infoEmprParcial", "tpInscProp"));
  const Resultado r = Carregar(
      ve02_05_00,
      Trocar(Fixture("S1020-completo.ini"), "tpInscProp=1\nnrInscProp=22333444000155\n", "tpInscProp=2\nnrInscProp=12345678909\n"),
      "S-1020");
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(Valor(r.xml, "infoLotacao/inclusao/dadosLotacao/infoEmprParcial/tpInscProp"), "2");
  EXPECT_EQ(Valor(r.xml, "infoLotacao/inclusao/dadosLotacao/infoEmprParcial/nrInscProp"), "12345678909");
}

// The owner of a partly contracted work is optional in S-1.0: written there when given, never dropped.
TEST_F(IniChavesDoLeiaute, AGivenOwnerIsWrittenInS10Too) {
  const std::string parcial = "infoLotacao/inclusao/dadosLotacao/infoEmprParcial/";
  const Resultado r = Carregar(veS01_00_00, Fixture("S1020-completo.ini"), "S-1020");
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(Valor(r.xml, parcial + "tpInscProp"), "1");
  EXPECT_EQ(Valor(r.xml, parcial + "nrInscProp"), "22333444000155");
  const Resultado sem = Carregar(
      veS01_00_00, Trocar(Fixture("S1020-completo.ini"), "tpInscProp=1\nnrInscProp=22333444000155\n", ""), "S-1020");
  ASSERT_EQ(sem.erro, "");
  EXPECT_EQ(sem.xml.find("InscProp"), std::string::npos);
  EXPECT_EQ(Valor(sem.xml, parcial + "nrInscContrat"), "11222333000181");
  // A kind given without the number it qualifies: the number is named.
  EXPECT_EQ(Carregar(veS01_00_00, Trocar(Fixture("S1020-completo.ini"), "nrInscProp=22333444000155\n", ""), "S-1020").erro,
            Falta("evtTabLotacao", "infoEmprParcial", "nrInscProp"));
}

// S-1.0 requires the cooperative and building-company flags of a legal entity and has no place for
// them for a natural person; 2.x leaves a missing one out.
TEST_F(IniChavesDoLeiaute, TheCooperativeAndBuildingFlagsAreRequiredOfALegalEntityInS10) {
  const std::string cad = "infoEmpregador/inclusao/infoCadastro/";
  const std::string pj = Fixture("S1000-S10-completo.ini");
  for (const char* chave : {"indCoop", "indConstr"})
    EXPECT_EQ(Carregar(veS01_00_00, Trocar(pj, std::string(chave) + "=1\n", ""), "S-1000").erro,
              Falta("evtInfoEmpregador", "infoCadastro", chave));
  const Resultado dado = Carregar(veS01_00_00, pj, "S-1000");
  ASSERT_EQ(dado.erro, "");
  EXPECT_EQ(Valor(dado.xml, cad + "indCoop"), "1");
  EXPECT_EQ(Valor(dado.xml, cad + "indConstr"), "1");
  // A natural person: neither required nor written.
  const std::string pf = Trocar(Trocar(pj, "tpInsc=1\nnrInsc=12345678000190", "tpInsc=2\nnrInsc=12345678909"),
                                "indCoop=1\nindConstr=1\n", "");
  const Resultado pessoa = Carregar(veS01_00_00, pf, "S-1000", tePessoaFisica);
  ASSERT_EQ(pessoa.erro, "");
  EXPECT_EQ(pessoa.xml.find("<indCoop>"), std::string::npos);
  EXPECT_EQ(pessoa.xml.find("<indConstr>"), std::string::npos);
  // 2.x: optional, left out when missing.
  const Resultado x2 = Carregar(ve02_05_00, Trocar(Fixture("S1000-utf8.ini"), "indCoop=0\n", ""), "S-1000");
  ASSERT_EQ(x2.erro, "");
  EXPECT_EQ(x2.xml.find("<indCoop>"), std::string::npos);
  EXPECT_EQ(Valor(x2.xml, cad + "indConstr"), "0");
}

// A receipt beside an explicit original is not sent (an original has none): the log says so. Beside a
// missing indRetif the text is refused naming both keys, never sent as an original without it.
TEST_F(IniChavesDoLeiaute, AReceiptBesideAnOriginalIsLeftOutWithALogLine) {
  const std::pair<TVersaoeSocial, const char*> textos[] = {{ve02_05_00, "S2230-completo.ini"},
                                                            {veS01_00_00, "S2230-S10-completo.ini"}};
  for (const auto& [v, fixture] : textos) {
    SCOPED_TRACE(fixture);
    // The worker by the registration number alone (S-1.0 takes the category only without it).
    const std::string base = v == veS01_00_00 ? Trocar(Fixture(fixture), "codCateg=101\n", "") : Fixture(fixture);
    // S-1.0 takes the rectification's origin in a rectifying event only: the original goes without it.
    const std::string textoOriginal = Trocar(base, "indRetif=2\n", "indRetif=1\n");
    const Resultado original = Carregar(
        v, v == veS01_00_00 ? esocialtest::SemSecaoIni(textoOriginal, "infoRetif") : textoOriginal, "S-2230");
    ASSERT_EQ(original.erro, "");
    EXPECT_EQ(Valor(original.xml, "ideEvento/indRetif"), "1");
    EXPECT_EQ(original.xml.find("nrRecibo"), std::string::npos);
    EXPECT_EQ(original.semLugar,
              std::vector<std::string>{"S-2230: nrRecibo informado com indRetif 1 (evento original) e não será enviado"});
    EXPECT_EQ(Carregar(v, Trocar(base, "indRetif=2\n", ""), "S-2230").erro,
              "Evento evtAfastTemp, seção [ideEvento], chave nrRecibo: valor informado sem a chave indRetif, que diz se "
              "ele cabe; o evento não foi carregado.");
    const Resultado retificacao = Carregar(v, base, "S-2230");
    ASSERT_EQ(retificacao.erro, "");
    EXPECT_EQ(Valor(retificacao.xml, "ideEvento/nrRecibo"), "1.1.1234567890123456789");
    EXPECT_EQ(retificacao.semLugar, std::vector<std::string>{});
  }
}

// The place of an environment is required where the layout writes it (the 2.x table of environments),
// never the employer's own establishment by default.
TEST_F(IniChavesDoLeiaute, AnEnvironmentsPlaceIsNeverAssumed) {
  const std::string base = Fixture("S1060-completo.ini");
  EXPECT_EQ(Carregar(ve02_05_00, Trocar(base, "localAmb=1\n", ""), "S-1060").erro,
            Falta("evtTabAmbiente", "dadosAmbiente", "localAmb"));
  const Resultado r = Carregar(ve02_05_00, Trocar(base, "localAmb=1\n", "localAmb=2\n"), "S-1060");
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(Valor(r.xml, "infoAmbiente/alteracao/dadosAmbiente/localAmb"), "2");
}

// The full texts in the S-1.0 shape (a kind's own full text where S-1.0 reads nothing it lacks) load
// in S-1.0, are written with nothing left without a place and meet the official schema; a key
// S-1.0 reads reaches its element.
TEST_F(IniChavesDoLeiaute, FullS10TextsAreWrittenWhole) {
  struct Caso {
    const char* fixture;
    const char* tipo;
    const char* caminho;
    const char* valor;
  };
  const Caso casos[] = {
      {"S1000-S10-completo.ini", "S-1000", "infoEmpregador/inclusao/infoCadastro/indPorte", "S"},
      {"S1005-S10-completo.ini", "S-1005", "infoEstab/alteracao/dadosEstab/infoTrab/infoPCD/nrProcJud",
       "22222222222222222222"},
      {"S1010-S10-completo.ini", "S-1010", "infoRubrica/alteracao/novaValidade/fimValid", "2025-12"},
      {"S1020-completo.ini", "S-1020", "infoLotacao/inclusao/dadosLotacao/dadosOpPort/fap", "0.5000"},
      {"S1070-completo.ini", "S-1070", "infoProcesso/alteracao/dadosProc/dadosProcJud/ufVara", "SP"},
      {"S2240-completo.ini", "S-2240", "infoExpRisco/agNoc/epcEpi/epiCompl/usoInint", "N|N|N|N"},
      {"S2190-utf8.ini", "S-2190", "infoRegPrelim/infoRegCTPS/CBOCargo", "411005"},
      {"S2220-completo.ini", "S-2220", "exMedOcup/aso/exame/procRealizado", "0295|0693"},
      {"S2298-tpReint1.ini", "S-2298", "infoReintegr/tpReint", "1"},
      {"S3000-completo.ini", "S-3000", "infoExclusao/tpEvento", "S-1200"},
      {"S1260-completo.ini", "S-1260", "infoComProd/ideEstabel/nrInscEstabRural", "12345678901234"},
      {"S1270-completo.ini", "S-1270", "remunAvNP/codLotacao", "LOT01|LOT02"},
      {"S1280-completo.ini", "S-1280", "infoSubstPatr/indSubstPatr", "2"},
      {"S1298-completo.ini", "S-1298", "ideEvento/perApur", "2024-03"},
      {"S1299-completo.ini", "S-1299", "infoFech/evtRemun", "N"},
      {"S2200-S10-completo.ini", "S-2200", "vinculo/infoRegimeTrab/infoCeletista/tpRegJor", "1"},
      {"S2200-S10-estatutario.ini", "S-2200", "vinculo/infoRegimeTrab/infoEstatutario/dtIniAbono", "2024-02-01"},
      {"S2205-S10-completo.ini", "S-2205", "alteracao/dadosTrabalhador/paisNac", "105"},
      {"S2206-S10-completo.ini", "S-2206", "altContratual/vinculo/infoContrato/nmCargo", "AUXILIAR ADMINISTRATIVO"},
      {"S2206-S10-estatutario.ini", "S-2206", "altContratual/vinculo/infoRegimeTrab/infoEstatutario/indAbonoPerm", "N"},
      {"S2300-S10-completo.ini", "S-2300", "infoTSVInicio/infoComplementares/infoDirigenteSindical/nrInsc",
       "11222333000181"},
      {"S2306-S10-completo.ini", "S-2306", "infoTSVAlteracao/infoComplementares/cargoFuncao/nmCargo", "ANALISTA CEDIDO"},
      {"S1202-S10-completo.ini", "S-1202", "dmDev/infoPerAnt/idePeriodo/perRef",
       "2023-03|2023-04|2023-05|2023-06|2023-03|2023-04|2023-05|2023-06"},
      {"S1207-S10-completo.ini", "S-1207", "ideBenef/cpfBenef", "52998224725"},
      {"S1200-S10-completo.ini", "S-1200", "ideTrabalhador/infoComplem/sucessaoVinc/nrInsc", "11222333000181"},
      {"S1210-S10-completo.ini", "S-1210", "ideBenef/infoPgto/ideDmDev", "DM1|DM2"},
      {"S2230-S10-mandelet.ini", "S-2230", "infoAfastamento/iniAfastamento/infoMandElet/cnpjMandElet", "11222333000181"},
      {"S2299-S10-completo.ini", "S-2299", "infoDeslig/infoInterm/dia", "5|12"},
      {"S2399-S10-completo.ini", "S-2399", "infoTSVTermino/verbasResc/dmDev/ideDmDev", "D1|D2"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.fixture);
    const Resultado r = Carregar(veS01_00_00, Fixture(k.fixture), k.tipo);
    ASSERT_EQ(r.erro, "");
    // These texts give health plans and convocations, which S-1.0 has no place for: named, never
    // dropped in silence.
    const std::string tipo = k.tipo;
    const auto semLugar = [&](const char* grupo) { return tipo + ": " + grupo + " não cabe no leiaute S-1.0 e não será enviado"; };
    if (tipo == "S-1200")
      EXPECT_EQ(r.semLugar, (std::vector<std::string>{semLugar("infoSaudeColet"), semLugar("infoTrabInterm")}));
    else if (tipo == "S-2299")  // its death (reason 10) gives the certificate, and the notice's fulfilment,
                                // which S-1.0 has no place for
      EXPECT_EQ(r.semLugar, (std::vector<std::string>{semLugar("nrCertObito"), semLugar("indCumprParc"),
                                                      semLugar("infoSaudeColet"), semLugar("infoTrabInterm")}));
    else if (tipo == "S-2399")
      EXPECT_EQ(r.semLugar, std::vector<std::string>{semLugar("infoSaudeColet")});
    // ... the responsible person of a closing, and the worker's NIS of an exclusion, likewise.
    else if (tipo == "S-1299")
      EXPECT_EQ(r.semLugar, (std::vector<std::string>{semLugar("[ideRespInf] nmResp"), semLugar("[ideRespInf] cpfResp"),
                                                      semLugar("[ideRespInf] telefone"), semLugar("[ideRespInf] email")}));
    else if (tipo == "S-3000" || tipo == "S-2298")  // a reinstatement's text gives the NIS too
      EXPECT_EQ(r.semLugar, std::vector<std::string>{semLugar("nisTrab")});
    // Texts shared with 2.x give values that S-1.0 leaves out for a reason of the text: each named once
    // with its line and the reason (the category beside the registration number, the month's kind of
    // a monthly event, the option of a class that takes none).
    else if (const char* chave = tipo == "S-1000"                                          ? "[infoCadastro], chave indOpcCP"
                                 : tipo == "S-2220" || tipo == "S-2230" || tipo == "S-2240" ? "[ideVinculo], chave codCateg"
                                 : tipo == "S-1210" || tipo == "S-1260" || tipo == "S-1270" ? "[ideEvento], chave indApuracao"
                                                                                              : nullptr) {
      ASSERT_EQ(r.semLugar.size(), 1u);
      EXPECT_EQ(r.semLugar[0].rfind(tipo + ": seção " + chave + " (linha ", 0), 0u) << r.semLugar[0];
      EXPECT_NE(r.semLugar[0].find(": não será enviado; "), std::string::npos) << r.semLugar[0];
    } else
      EXPECT_EQ(r.semLugar, std::vector<std::string>{});
    EXPECT_EQ(Valor(r.xml, k.caminho), k.valor);
  }
}

// A statutory bond is read without the provision kind S-1.0 does not have; where the layout writes
// the group, the keys it requires are named when missing instead of the bond being left out.
TEST_F(IniChavesDoLeiaute, AStatutoryBondIsWrittenOrItsMissingKeyNamed) {
  const std::string s10 = Fixture("S2200-S10-estatutario.ini");
  // With the NIS 2.x requires (the S-1.0 text has none).
  const std::string comNis = Trocar(s10, "cpfTrab=12345678909\n", "cpfTrab=12345678909\nnisTrab=12345678901\n");
  EXPECT_EQ(Carregar(ve02_05_00, comNis, "S-2200").erro, Falta("evtAdmissao", "infoEstatutario", "indProvim"));
  const std::string semExercicio = Trocar(s10, "dtExercicio=15/01/2024\n", "");
  EXPECT_EQ(Carregar(veS01_00_00, semExercicio, "S-2200").erro, Falta("evtAdmissao", "infoEstatutario", "dtExercicio"));
  const Resultado r = Carregar(veS01_00_00, s10, "S-2200");
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(Valor(r.xml, "vinculo/infoRegimeTrab/infoEstatutario/tpProv"), "2");
  EXPECT_EQ(Valor(r.xml, "vinculo/infoRegimeTrab/infoEstatutario/dtExercicio"), "2024-01-15");
}

// The observation of a termination text is written as the one item of the layout's list of
// observations (2.04.01, with its one element, is tested with the event filled in code).
TEST_F(IniChavesDoLeiaute, TheObservationOfATerminationIsWritten) {
  const struct {
    TVersaoeSocial versao;
    const char* fixture;
    const char* caminho;
  } casos[] = {
      {ve02_05_00, "S2299-10.ini", "infoDeslig/observacoes/observacao"},
      {veS01_00_00, "S2299-S10-completo.ini", "infoDeslig/observacoes/observacao"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(VersaoeSocialToStr(k.versao));
    const Resultado r = Carregar(k.versao, Fixture(k.fixture), "S-2299");
    ASSERT_EQ(r.erro, "");
    EXPECT_EQ(Valor(r.xml, k.caminho), "Termino do contrato por prazo");
  }
}


// A code that takes a fact away (the employer's or the establishment's kind, the kind of a process,
// the period of a closing) refuses the fact naming it and the code where the layout says it must not
// be given, and otherwise leaves it out with a Log line: never dropped without a word.
TEST_F(IniChavesDoLeiaute, AFactTheCodeTakesAwayIsRefusedOrNamedInTheLog) {
  const auto com = esocialtest::RecusaPeloCodigo;
  const auto semLugar = [](const std::string& evento, const std::string& chave, const std::string& motivo) {
    return evento + ": " + chave + " " + motivo + " e não será enviado";
  };
  const std::string pj = "só cabe a um empregador com CNPJ (tpInsc 1)";
  const std::string empresa = "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678000190";
  const std::string pessoa = "[ideEmpregador]\ntpInsc=2\nnrInsc=12345678909";
  const std::string s1000 = Fixture("S1000-utf8.ini");
  const std::string s1000s10 = Fixture("S1000-S10-completo.ini");
  const std::string s1005 = Trocar(Fixture("S1005-completo.ini"), "Id=ID1123456780000002024031510203000001\n", "");
  const std::string s1005s10 =
      Trocar(Fixture("S1005-S10-completo.ini"), "Id=ID1123456780000002024031510203000001\n", "");
  const std::string s1070 = esocialtest::SemSecaoIni(Fixture("S1070-completo.ini"), "dadosProcJud");
  const std::string s1299 = Fixture("S1299-completo.ini");
  const std::string s1299s10 = esocialtest::SemSecaoIni(s1299, "ideRespInf");  // S-1.0 has no such group
  struct Caso {
    const char* nome;
    TVersaoeSocial versao;
    std::string texto;
    const char* tipo;
    std::string erro;                   // the refusal, or "" when written
    std::vector<std::string> ausentes;  // elements the event leaves out
    std::vector<std::pair<std::string, std::string>> valores;  // path and value sent
    std::vector<std::string> log;       // the Log lines of the facts left out
  };
  const Caso casos[] = {
      {"an employer inscribed by a CNO (2.x)", ve02_05_00,
       Trocar(s1000, empresa, "[ideEmpregador]\ntpInsc=4\nnrInsc=12345678000190"), "S-1000",
       "Evento evtInfoEmpregador, seção [ideEmpregador], chave tpInsc: valor \"4\" inválido: o empregador se "
       "inscreve por CNPJ (1) ou CPF (2); o evento não foi carregado.",
       {}, {}, {}},
      {"an employer inscribed by a CAEPF (S-1.0)", veS01_00_00,
       Trocar(s1000s10, empresa, "[ideEmpregador]\ntpInsc=3\nnrInsc=12345678000190"), "S-1000",
       "Evento evtInfoEmpregador, seção [ideEmpregador], chave tpInsc: valor \"3\" inválido: o empregador se "
       "inscreve por CNPJ (1) ou CPF (2); o evento não foi carregado.",
       {}, {}, {}},
      {"a person's cooperative flag (S-1.0)", veS01_00_00, Trocar(s1000s10, empresa, pessoa), "S-1000",
       com("evtInfoEmpregador", "infoCadastro", "indCoop", "1", "ideEmpregador", "tpInsc", "2"), {}, {}, {}},
      {"a person's building-company flag (S-1.0)", veS01_00_00,
       Trocar(Trocar(s1000s10, empresa, pessoa), "indCoop=1\n", ""), "S-1000",
       com("evtInfoEmpregador", "infoCadastro", "indConstr", "1", "ideEmpregador", "tpInsc", "2"), {}, {}, {}},
      {"a person's legal-entity facts (2.x)", ve02_05_00, Trocar(s1000, empresa, pessoa), "S-1000", "",
       {"natJurid", "indCoop", "indConstr", "indEntEd"},
       {{"infoEmpregador/inclusao/infoCadastro/classTrib", "99"}},
       {semLugar("S-1000", "natJurid", pj), semLugar("S-1000", "indCoop", pj), semLugar("S-1000", "indConstr", pj),
        semLugar("S-1000", "indEntEd", pj)}},
      {"a person's FAP (S-1.0)", veS01_00_00, Trocar(s1005s10, empresa, pessoa), "S-1005",
       com("evtTabEstab", "aliqGilrat", "fap", "1,0000", "ideEmpregador", "tpInsc", "2"), {}, {}, {}},
      {"a person's FAP and adjusted rate (2.x)", ve02_05_00, Trocar(s1005, empresa, pessoa), "S-1005", "",
       {"fap", "aliqRatAjust"},
       {{"infoEstab/inclusao/dadosEstab/aliqGilrat/aliqRat", "2"}},
       {semLugar("S-1005", "fap", pj), semLugar("S-1005", "aliqRatAjust", pj)}},
      {"a work's substitution for a CNPJ establishment (S-1.0)", veS01_00_00,
       s1005s10 + "\n[infoObra]\nindSubstPatrObra=1\n", "S-1005",
       com("evtTabEstab", "infoObra", "indSubstPatrObra", "1", "ideEstab", "tpInsc", "1"), {}, {}, {}},
      {"a CAEPF's kind for a CNPJ establishment (S-1.0)", veS01_00_00, s1005s10 + "\n[infoCaepf]\ntpCaepf=2\n",
       "S-1005", com("evtTabEstab", "infoCaepf", "tpCaepf", "2", "ideEstab", "tpInsc", "1"), {}, {}, {}},
      {"a work's substitution for a CNPJ establishment (2.x, as given)", ve02_05_00,
       s1005 + "\n[infoObra]\nindSubstPatrObra=1\n", "S-1005", "", {},
       {{"infoEstab/inclusao/dadosEstab/infoObra/indSubstPatrObra", "1"}}, {}},
      // (the texts give the apprentices' hiring, which S-1.0 has not: named)
      {"a work (S-1.0)", veS01_00_00, Fixture("S1005-obra.ini"), "S-1005", "", {},
       {{"infoEstab/inclusao/dadosEstab/infoObra/indSubstPatrObra", "1"},
        {"infoEstab/inclusao/dadosEstab/aliqGilrat/fap", "1.2000"}},
       {"S-1005: contApr não cabe no leiaute S-1.0 e não será enviado"}},
      {"a CAEPF (S-1.0)", veS01_00_00, Fixture("S1005-caepf.ini"), "S-1005", "", {"fap"},
       {{"infoEstab/inclusao/dadosEstab/infoCaepf/tpCaepf", "1"}},
       {"S-1005: contApr não cabe no leiaute S-1.0 e não será enviado"}},
      // An employer's number that does not fit its kind: the writer would send the root of another
      // inscription (the first 8 digits of a CPF).
      {"a CPF given as a CNPJ employer", ve02_05_00, Trocar(s1000, empresa, "[ideEmpregador]\ntpInsc=1\nnrInsc=12345678909"),
       "S-1000",
       "Evento evtInfoEmpregador, seção [ideEmpregador], chave nrInsc: valor \"12345678909\" informado com tpInsc "
       "\"1\", que não o admite.",
       {}, {}, {}},
      {"a CNPJ given as a person employer", veS01_00_00, Trocar(s1000s10, empresa, "[ideEmpregador]\ntpInsc=2\nnrInsc=12345678000190"),
       "S-1000",
       "Evento evtInfoEmpregador, seção [ideEmpregador], chave nrInsc: valor \"12345678000190\" informado com tpInsc "
       "\"2\", que não o admite.",
       {}, {}, {}},
      {"an establishment of a CPF (S-1.0's ideEstab/tpInsc lists 1, 3, 4)", veS01_00_00,
       Trocar(s1005s10, "[ideEstab]\ntpInsc=1\nnrInsc=12345678000190\n", "[ideEstab]\ntpInsc=2\nnrInsc=52998224725\n"),
       "S-1005", "Evento evtTabEstab, seção [ideEstab], chave tpInsc: valor \"2\" inválido.", {}, {}, {}},
      {"a CAEPF without its kind (S-1.0: \"O (se ideEstab/tpInsc = [3])\")", veS01_00_00,
       Trocar(Fixture("S1005-caepf.ini"), "tpCaepf=1\n", ""), "S-1005",
       esocialtest::ExigidaPeloCodigo("evtTabEstab", "infoCaepf", "tpCaepf", "ideEstab", "tpInsc", "3"),
       {}, {}, {}},
      {"the author of an administrative process (S-1.0)", veS01_00_00, Trocar(s1070, "tpProc=2\n", "tpProc=1\n"),
       "S-1070", "", {"indAutoria"}, {{"infoProcesso/alteracao/dadosProc/indMatProc", "1"}},
       {semLugar("S-1070", "indAutoria", "só cabe a um processo judicial (tpProc 2)")}},
      {"the author of an administrative process (2.x)", ve02_05_00, Trocar(s1070, "tpProc=2\n", "tpProc=1\n"),
       "S-1070", "", {"indAutoria"}, {{"infoProcesso/alteracao/dadosProc/indMatProc", "1"}},
       {semLugar("S-1070", "indAutoria", "só cabe a um processo judicial (tpProc 2)")}},
      {"the author of a judicial process", veS01_00_00, s1070, "S-1070", "", {},
       {{"infoProcesso/alteracao/dadosProc/indAutoria", "1"}}, {}},
      {"rural purchases excluded from a 13th salary closing (S-1.0)", veS01_00_00,
       Trocar(Trocar(s1299s10, "indApuracao=1", "indApuracao=2"), "perApur=2021-04", "perApur=2021"), "S-1299",
       com("evtFechaEvPer", "infoFech", "indExcApur1250", "S", "ideEvento", "indApuracao", "2"), {}, {}, {}},
      {"rural purchases excluded from July 2021 (S-1.0)", veS01_00_00,
       Trocar(s1299s10, "perApur=2021-04", "perApur=2021-07"), "S-1299",
       com("evtFechaEvPer", "infoFech", "indExcApur1250", "S", "ideEvento", "perApur", "2021-07"), {}, {}, {}},
      {"rural purchases excluded from May 2021 (S-1.0)", veS01_00_00,
       Trocar(s1299s10, "perApur=2021-04", "perApur=2021-05"), "S-1299", "", {"indExcApur1250"}, {},
       {semLugar("S-1299", "indExcApur1250", "só cabe à apuração mensal de período anterior a 2021-05")}},
      // (2.x has no such element: the key is not read, and the account of the text names it)
      {"rural purchases excluded (2.x)", ve02_05_00, s1299, "S-1299", "", {"indExcApur1250"}, {}, {}},
      {"rural purchases excluded before May 2021 (S-1.0)", veS01_00_00, s1299s10, "S-1299", "", {},
       {{"infoFech/indExcApur1250", "S"}}, {}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    const Resultado r = Carregar(k.versao, k.texto, k.tipo, k.texto.find("tpInsc=2\n") != std::string::npos
                                                                ? tePessoaFisica
                                                                : tePessoaJuridica);
    EXPECT_EQ(r.erro, k.erro);
    if (!k.erro.empty()) continue;
    for (const std::string& e : k.ausentes) EXPECT_EQ(r.xml.find("<" + e + ">"), std::string::npos) << e;
    for (const auto& [caminho, valor] : k.valores) EXPECT_EQ(Valor(r.xml, caminho), valor) << caminho;
    EXPECT_EQ(r.semLugar, k.log);
  }
}

}  // namespace
