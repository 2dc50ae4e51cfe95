// S-2206, change of an employment contract: the full event in the four layouts (CLT and statutory
// rows, signed, checked by xmlsec1 and by xmllint against the official schema), the INI round trip,
// the layout differences of the event's own writers, and the reader's guards.
#include <algorithm>
#include <gtest/gtest.h>

#include "esocial/events/pcesS2206.h"
#include "tests/esocial/TrabalhadorTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Dia;
using esocialtest::Grupo;

void PreencherS2206(TEvtAltContratual& ev, TVersaoeSocial v, bool Extras, bool Estatutario = false) {
  ev.Id = "ID1123456780000002024031510203000001";
  ev.Sequencial = 1;
  esocialtest::PreencherIdentificacao(ev.IdeEvento, ev.IdeEmpregador);
  ev.IdeVinculo.cpfTrab = "12345678909";
  ev.IdeVinculo.nisTrab = "12345678901";
  ev.IdeVinculo.matricula = "MAT-0001";
  TAltContratual& a = ev.AltContratual;
  a.dtALteracao = Dia(2024, 3, 1);
  a.dtEf = Dia(2024, 3, 1);
  a.dscAlt = "MUDANCA DE CARGO E SALARIO";
  a.Vinculo.tpRegPrev = Estatutario ? rpRPPS : rpRGPS;
  if (Estatutario) {
    a.infoRegimeTrab.InfoEstatutario.tpPlanRP = prpPlanoFinanceiro;
    a.infoRegimeTrab.InfoEstatutario.indTetoRGPS = snfSim;
    a.infoRegimeTrab.InfoEstatutario.indAbonoPerm = snfNao;
  } else {
    TInfoCeletista& c = a.infoRegimeTrab.InfoCeletista;
    c.TpRegJor = rjSubmetidosHorarioTrabalho;
    c.NatAtividade = navUrbano;
    c.dtBase = 3;
    c.cnpjSindCategProf = "11222333000181";
    c.TrabTemporario.justProrr = "PRORROGACAO DO CONTRATO";
    // The apprentice's employer is filled by code only (an apprentice's, 103, in S-1.0; the texts
    // give a temporary worker).
    if (Extras) {
      c.aprend.TpInsc = tiCNPJ;
      c.aprend.NrInsc = "11444777000161";
    }
  }
  esocialtest::PreencherContrato(a.infoContrato, v, Extras);
  a.infoContrato.Duracao.clauAssec = snfSim;  // never written in a change
  // A servant has no domestic or temporary worker's address.
  if (Estatutario) {
    a.infoContrato.CodCateg = 301;
    a.infoContrato.LocalTrabalho.LocalTrabDom = TLocalTrabDom();
  }
  a.infoContrato.servPubl().mtvAlter = maOutros;
}

struct CasoS2206 {
  TVersaoeSocial versao;
  bool estatutario;
};

class S2206Completo : public ::testing::TestWithParam<CasoS2206> {
 protected:
  void SetUp() override { c = ComponentePronto(dir.Path()); }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(S2206Completo, SignedVerifiedAndValidByTheOfficialSchema) {
  const CasoS2206 k = GetParam();
  c->Configuracoes()->Geral()->VersaoDF = k.versao;
  TEvtAltContratual* ev = c->Eventos()->NaoPeriodicos()->S2206()->New()->EvtAltContratual();
  PreencherS2206(*ev, k.versao, true, k.estatutario);
  esocialtest::VerificarAssinadoEValido(*ev, k.versao, "evtAltContratual", dir.Path());
}

std::vector<CasoS2206> Casos() {
  std::vector<CasoS2206> r;
  for (TVersaoeSocial v : esocialtest::QuatroLeiautes()) r.insert(r.end(), {{v, false}, {v, true}});
  return r;
}

std::string NomeCasoS2206(const ::testing::TestParamInfo<CasoS2206>& i) {
  return VersaoeSocialToStr(i.param.versao) + (i.param.estatutario ? "_Estatutario" : "_CLT");
}

INSTANTIATE_TEST_SUITE_P(LeiautesELinhas, S2206Completo, ::testing::ValuesIn(Casos()), NomeCasoS2206);

TEST(S2206Ini, RoundTripGivesTheEventFilledInCodeInEveryLayout) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  const std::string base = esocialtest::LerFixture("S2206-utf8.ini");
  for (TVersaoeSocial v : esocialtest::QuatroLeiautes()) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    std::string texto = base;
    if (v == ve02_04_01 || v == ve02_04_02) texto = esocialtest::TrocarLinha(texto, "tpContr=3", "tpContr=2");
    esocialtest::VerificarIniComoCodigo<TEvtAltContratual>(
        *c, texto, [v](TEvtAltContratual& ev) { PreencherS2206(ev, v, false); });
  }
}

// Both regimes filled in: the layout takes one, and the event writes the labour one (it holds the
// union's CNPJ); the other is named for the reason of the layout's choice, in every layout.
TEST(S2206Escrita, BothRegimesWriteTheLabourOneAndNameTheOther) {
  TROZodIvavuv c;
  TEvtAltContratual ev(&c);
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(v));
    PreencherS2206(ev, v, true);
    ev.AltContratual.infoRegimeTrab.InfoEstatutario.tpPlanRP = prpPlanoFinanceiro;
    c.Configuracoes()->Geral()->VersaoDF = v;
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_NE(ev.XML().find("<infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor>"), std::string::npos) << ev.XML();
    EXPECT_EQ(ev.XML().find("infoEstatutario"), std::string::npos) << ev.XML();
    EXPECT_EQ(esocialtest::Contar(ev.Alertas(), "S-2206: infoEstatutario informado com o celetista (o leiaute admite "
                                                "um só regime de trabalho, e foi enviado o celetista, [infoCeletista], "
                                                "com o CNPJ do sindicato) e não será enviado"),
              1)
        << ev.Alertas();
  }
}

TEST(S2206Escrita, BondRegimeAndContractByLayout) {
  TROZodIvavuv c;
  TEvtAltContratual ev(&c);
  PreencherS2206(ev, ve02_05_00, true);
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ASSERT_TRUE(ev.GerarXML());
  std::string xml = ev.XML();
  EXPECT_NE(xml.find("<dscAlt>MUDANCA DE CARGO E SALARIO</dscAlt><vinculo><tpRegPrev>1</tpRegPrev></vinculo>"
                     "<infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
                     "<dtBase>03</dtBase><cnpjSindCategProf>11222333000181</cnpjSindCategProf><trabTemp><justProrr>"
                     "PRORROGACAO DO CONTRATO</justProrr></trabTemp><aprend>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<servPubl><mtvAlter>9</mtvAlter></servPubl></infoContrato></altContratual>"), std::string::npos);
  EXPECT_NE(xml.find("<filiacaoSindical>"), std::string::npos);
  EXPECT_EQ(xml.find("clauAssec"), std::string::npos);
  EXPECT_EQ(xml.find("treiCap"), std::string::npos);

  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ASSERT_TRUE(ev.GerarXML());
  xml = ev.XML();
  EXPECT_NE(xml.find("<vinculo><tpRegPrev>1</tpRegPrev><infoRegimeTrab>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<trabTemporario><justProrr>PRORROGACAO DO CONTRATO</justProrr></trabTemporario>"),
            std::string::npos);
  EXPECT_NE(xml.find("</treiCap></infoContrato></vinculo></altContratual>"), std::string::npos);
  for (const char* ausente : {"<trabTemp>", "codCargo", "codFuncao", "codCarreira", "dtIngrCarr", "dtIngrCargo",
                              "filiacaoSindical", "servPubl", "clauAssec"})
    EXPECT_EQ(xml.find(ausente), std::string::npos) << ausente;
  const std::vector<std::string> semLugar = {
      "S-2206: nisTrab não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: codCargo não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: codFuncao não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: codCarreira não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: dtIngrCarr não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: dtIngrCargo não cabe no leiaute S-1.0 e não será enviado",
      // A contract change has no clause of a fixed term: the one filled in is named, never dropped.
      "S-2206: clauAssec informado numa alteração contratual e não será enviado",
      "S-2206: horario não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: dscTpJorn não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: filiacaoSindical não cabe no leiaute S-1.0 e não será enviado",
      "S-2206: servPubl não cabe no leiaute S-1.0 e não será enviado"};
  EXPECT_EQ(esocialtest::MensagensSemLugar(ev), semLugar);
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 11) << ev.Gerador.ListaDeAlertas.Text();

  // The full INI text in S-1.0: signed, valid, the same alerts.
  {
    testing_support::TempDir dir;
    auto pronto = ComponentePronto(dir.Path());
    pronto->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    TEvtAltContratual lido(pronto.get());
    ASSERT_TRUE(lido.LerArqIni(esocialtest::LerFixture("S2206-utf8.ini"))) << lido.ErroValidacaoCompleto();
    ASSERT_TRUE(XMLContemAssinatura(lido.XML()));
    std::string saida;
    EXPECT_TRUE(esocialtest::XmlLintAceita(
        lido.XML(), esocialtest::SchemaOficial(esocialtest::PastaOficial(veS01_00_00), "evtAltContratual.xsd"),
        dir.Path(), &saida))
        << saida;
    EXPECT_NE(lido.XML().find("<infoContrato><nmCargo>AUXILIAR ADMINISTRATIVO</nmCargo><CBOCargo>411005</CBOCargo>"
                              "<nmFuncao>ASSISTENTE</nmFuncao>"),
              std::string::npos)
        << lido.XML();
    // The codes of the position and the function, 2.x's, are not read in S-1.0: the text's lines are
    // named instead of the writer's. The text gives no clause of a fixed term.
    std::vector<std::string> semLugarLido;
    for (const std::string& m : semLugar)
      if (m.find("codCargo") == std::string::npos && m.find("codFuncao") == std::string::npos &&
          m.find("clauAssec") == std::string::npos)
        semLugarLido.push_back(m);
    EXPECT_EQ(esocialtest::MensagensSemLugar(lido), semLugarLido);
    for (const char* chave : {"chave codCargo (linha ", "chave codFuncao (linha "})
      EXPECT_NE(lido.Alertas().find(chave), std::string::npos) << chave << lido.Alertas();
  }

  // The statutory branch when there is no union CNPJ; nothing when there is no plan either.
  ev.AltContratual.infoRegimeTrab.InfoCeletista.cnpjSindCategProf.clear();
  ev.AltContratual.infoRegimeTrab.InfoEstatutario.tpPlanRP = prpPlanoFinanceiro;
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(Grupo(ev.XML(), "infoRegimeTrab"),
            "<infoRegimeTrab><infoEstatutario><tpPlanRP>2</tpPlanRP></infoEstatutario></infoRegimeTrab>");
  ev.AltContratual.infoRegimeTrab.InfoEstatutario.tpPlanRP = prpNenhum;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(Grupo(ev.XML(), "infoRegimeTrab"), "<infoRegimeTrab></infoRegimeTrab>");
  // S-1.0: the indicators alone bring the group, with tpPlanRP 0.
  ev.AltContratual.infoRegimeTrab.InfoEstatutario.indTetoRGPS = snfNao;
  c.Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  ASSERT_TRUE(ev.GerarXML());
  EXPECT_EQ(Grupo(ev.XML(), "infoRegimeTrab"),
            "<infoRegimeTrab><infoEstatutario><tpPlanRP>0</tpPlanRP><indTetoRGPS>N</indTetoRGPS></infoEstatutario>"
            "</infoRegimeTrab>");
}

// The category decides, in S-1.0, the apprentice's employer (103 only), the extension of a temporary
// work (106 only), the employer's establishment (required but for a domestic worker, 104, who has
// none) and the domestic or temporary worker's address (required for 104 and 106, absent
// otherwise). 2.x sets none of these conditions.
TEST(S2206Ini, TheCategoryDecidesTheApprenticeTheTemporaryWorkAndTheWorkplace) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  const auto sem = esocialtest::SemSecaoIni;
  const std::string temporario = esocialtest::LerFixture("S2206-utf8.ini");
  const std::string aprendiz = esocialtest::LerFixture("S2206-aprendiz.ini");
  const std::string domestico = esocialtest::LerFixture("S2206-domestico.ini");
  const auto vedado = [](const std::string& secao, const std::string& chave, const std::string& valor,
                         const std::string& categ) {
    return esocialtest::RecusaPeloCodigo("evtAltContratual", secao, chave, valor, "infoContrato", "codCateg", categ);
  };
  const auto exigido = [](const std::string& secao, const std::string& chave, const std::string& categ) {
    return esocialtest::ExigidaPeloCodigo("evtAltContratual", secao, chave, "infoContrato", "codCateg", categ);
  };
  esocialtest::ConferirCasosDaCategoria<TEvtAltContratual>(*c, {
      {veS01_00_00, aprendiz, "103", "", {"<aprend>", "<localTrabGeral>"}},
      {veS01_00_00, aprendiz, "101", vedado("aprend", "tpInsc", "1", "101"), {}},
      {ve02_05_00, aprendiz, "101", "", {"<aprend>", "<localTrabGeral>"}},
      {veS01_00_00, temporario, "106", "", {"<trabTemporario>", "<localTempDom>", "<localTrabGeral>"}},
      {veS01_00_00, temporario, "101", vedado("localTrabDom", "tpLograd", "RUA", "101"), {}},
      {veS01_00_00, sem(temporario, "localTrabDom"), "106", exigido("localTrabDom", "dscLograd", "106"), {}},
      {veS01_00_00, sem(temporario, "localTrabDom"), "101",
       vedado("trabTemp", "justContr", "PRORROGAÇÃO DO CONTRATO", "101"), {}},
      {ve02_05_00, temporario, "101", "", {"<trabTemp>", "<localTrabGeral>", "<localTrabDom>"}},
      {veS01_00_00, domestico, "104", "", {"<localTempDom>"}},
      {veS01_00_00, domestico, "101", exigido("localTrabGeral", "nrInsc", "101"), {}},
      {veS01_00_00, domestico + "\n[localTrabGeral]\ntpInsc=1\nnrInsc=12345678000190\n", "104",
       vedado("localTrabGeral", "tpInsc", "1", "104"), {}},
  });
}

TEST(S2206Ini, GuardsAndKeys) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  const std::string base = esocialtest::LerFixture("S2206-utf8.ini");
  {  // A journey's description given for a kind that has none (2): refused naming both keys.
    TEvtAltContratual ev(c.get());
    const std::string t = esocialtest::TrocarLinha(base, "tpJornada=9\n", "tpJornada=2\n");
    EXPECT_EQ(esocialtest::MensagemDe([&] { ev.LerArqIni(t); }),
              "Evento evtAltContratual, seção [horContratual], chave dscTpJorn: valor \"JORNADA ESPECIAL\" informado "
              "com tpJornada \"2\", que não o admite.");
  }
  {  // Weekly hours are read as decimals (qtdHrsSem 44,5 -> 44.50); no servPubl without mtvAlter.
    std::string t = esocialtest::TrocarLinha(base, "tpJornada=9\ndscTpJorn=JORNADA ESPECIAL\n", "tpJornada=2\n");
    t = esocialtest::TrocarLinha(t, "qtdHrsSem=44", "qtdHrsSem=44,5");
    t = esocialtest::TrocarLinha(t, "mtvAlter=9", "mtvAlter=");
    TEvtAltContratual ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(t)) << ev.ErroValidacaoCompleto();
    EXPECT_NE(ev.XML().find("<horContratual><qtdHrsSem>44.50</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"),
              std::string::npos);
    EXPECT_EQ(ev.XML().find("servPubl"), std::string::npos);
  }
  {  // No [infoCeletista] and tpPlanRP=0: an empty regime group.
    const size_t i = base.find("[infoCeletista]");
    std::string t = base.substr(0, i) + base.substr(base.find("[infoContrato]"));
    t += "\n[infoEstatutario]\ntpPlanRP=0\n";
    TEvtAltContratual ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(t)) << ev.ErroValidacaoCompleto();
    EXPECT_NE(ev.XML().find("<infoRegimeTrab></infoRegimeTrab>"), std::string::npos);
  }
  {  // S-1.0 indicators of the servant (who has no remuneration nor term there).
    c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
    const size_t i = base.find("[infoCeletista]");
    std::string t = base.substr(0, i) + base.substr(base.find("[infoContrato]"));
    t = esocialtest::SemSecaoIni(esocialtest::SemSecaoIni(t, "remuneracao"), "duracao");
    t += "\n[infoEstatutario]\ntpPlanRP=1\nindTetoRGPS=S\nindAbonoPerm=N\n";
    TEvtAltContratual ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(t)) << ev.ErroValidacaoCompleto();
    EXPECT_NE(ev.XML().find("<infoEstatutario><tpPlanRP>1</tpPlanRP><indTetoRGPS>S</indTetoRGPS><indAbonoPerm>N"
                            "</indAbonoPerm></infoEstatutario>"),
              std::string::npos);
    EXPECT_EQ(ev.XML().find("<duracao>"), std::string::npos);
  }
}

// The worker's NIS (required by the 2.x schemas, absent from S-1.0) and the object of a contract for
// a determined fact (tpContr 3, from 2.05.00 on): missing or empty, that key's error, never an empty
// element for the schema to refuse; where the element has no place the text loads without it.
TEST(S2206Ini, KeysRequiredByLayoutAndByKindOfContract) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  const std::string v25 = esocialtest::LerFixture("S2206-utf8.ini");
  const std::string s10 = esocialtest::LerFixture("S2206-S10-completo.ini");
  const auto trocar = esocialtest::TrocarLinhaPresente;
  const std::string nis = "nisTrab=12345678901\n";
  const std::string objDet = "objDet=OBRA DO EDIFÍCIO CENTRAL\n";
  const struct {
    TVersaoeSocial versao;
    std::string texto, erro;
  } recusados[] = {
      {ve02_05_00, trocar(v25, nis, ""), "[ideVinculo], chave nisTrab"},
      {ve02_05_00, trocar(v25, nis, "nisTrab=\n"), "[ideVinculo], chave nisTrab"},
      {ve02_05_00, trocar(v25, objDet, ""), "[duracao], chave objDet"},
      {veS01_00_00, trocar(s10, objDet, "objDet=\n"), "[duracao], chave objDet"},
      {veS01_00_00, trocar(v25, objDet, ""), "[duracao], chave objDet"},
  };
  for (const auto& k : recusados) {
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAltContratual ev(c.get());
    EXPECT_EQ(esocialtest::MensagemDe([&] { ev.LerArqIni(k.texto); }),
              "Evento evtAltContratual, seção " + k.erro + ": valor não informado.");
  }
  const std::string duracao25 = "altContratual/infoContrato/duracao/", duracao10 = "altContratual/vinculo/infoContrato/duracao/";
  const struct {
    TVersaoeSocial versao;
    std::string texto, caminho, valor;
  } lidos[] = {
      {ve02_05_00, v25, "ideVinculo/nisTrab", "12345678901"},
      {veS01_00_00, trocar(v25, nis, ""), "ideVinculo/cpfTrab", "12345678909"},  // S-1.0 has no NIS
      {ve02_05_00, v25, duracao25 + "objDet", "OBRA DO EDIFICIO CENTRAL"},
      {veS01_00_00, s10, duracao10 + "objDet", "OBRA DO EDIFICIO CENTRAL"},
      // Another kind of contract has no object: none required, none written.
      {ve02_05_00, trocar(trocar(v25, objDet, ""), "tpContr=3", "tpContr=2"), duracao25 + "tpContr", "2"},
      {veS01_00_00, trocar(trocar(s10, objDet, ""), "tpContr=3", "tpContr=1"), duracao10 + "tpContr", "1"},
  };
  for (const auto& k : lidos) {
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAltContratual ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(k.texto)) << ev.ErroValidacaoCompleto();
    EXPECT_EQ(folhatest::Valor(ev.XML(), "evtAltContratual", k.caminho), k.valor) << k.caminho;
    EXPECT_EQ(ev.XML().find("<objDet>") != std::string::npos, k.texto.find("objDet=") != std::string::npos);
    EXPECT_EQ(ev.XML().find("<nisTrab>") != std::string::npos, k.versao != veS01_00_00);
  }
}

// The working hours of a servant, or of a worker not under a schedule, are written only when given
// (no schedule made of defaults), and S-1.0 leaves the labour regimes' group out when the text gives
// neither regime (never written empty); a worker under a schedule must give them.
TEST(S2206Ini, WorkingHoursAndRegimesOnlyWhenGiven) {
  testing_support::TempDir dir;
  auto c = ComponentePronto(dir.Path());
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const auto sem = esocialtest::SemSecaoIni;
  const std::string estatutario = esocialtest::LerFixture("S2206-S10-estatutario.ini");
  const std::string s10 = esocialtest::LerFixture("S2206-S10-completo.ini");
  const struct {
    std::string texto;
    bool horario, regimes;
  } casos[] = {
      {estatutario, true, true},
      {sem(estatutario, "horContratual"), false, true},
      {sem(estatutario, "infoEstatutario"), true, false},
      {sem(sem(estatutario, "infoEstatutario"), "horContratual"), false, false},
      {s10, true, true},
  };
  for (const auto& k : casos) {
    TEvtAltContratual ev(c.get());
    ASSERT_TRUE(ev.LerArqIni(k.texto)) << ev.ErroValidacaoCompleto();
    EXPECT_EQ(ev.XML().find("<horContratual>") != std::string::npos, k.horario) << &k - casos;
    EXPECT_EQ(ev.XML().find("<infoRegimeTrab>") != std::string::npos, k.regimes) << &k - casos;
    EXPECT_EQ(ev.XML().find("<infoRegimeTrab/>"), std::string::npos);
  }
  TEvtAltContratual ev(c.get());
  EXPECT_EQ(esocialtest::MensagemDe([&] { ev.LerArqIni(sem(s10, "horContratual")); }),
            "Evento evtAltContratual, seção [horContratual], chave tpJornada: valor não informado.");
  // A servant's remuneration or term ("O (se tpRegTrab em S-2200 = [1]); N (nos demais casos)"):
  // refused naming what makes the worker a servant, never sent: the servant's section, or, with
  // neither regime, the CLT group left out ("N (se tpRegPrev = [1] e tpRegTrab em S-2200 = [2])").
  const std::string salario = "\n[remuneracao]\nvrSalFx=2500,50\nundSalFixo=5\n";
  const std::string termo = "\n[duracao]\ntpContr=1\n";
  const struct {
    std::string texto, mensagem;
  } servidores[] = {
      {estatutario + salario,
       "Evento evtAltContratual, seção [remuneracao], chave vrSalFx: valor \"2500,50\" informado para um servidor "
       "(seção [infoEstatutario] informada: tpRegTrab 2 no S-2200), que não o admite no leiaute S-1.0; o evento não "
       "foi carregado."},
      {sem(estatutario, "infoEstatutario") + termo,
       "Evento evtAltContratual, seção [duracao], chave tpContr: valor \"1\" informado sem a seção [infoCeletista] "
       "nem a [infoEstatutario] (servidor: tpRegTrab 2 no S-2200), que não o admite no leiaute S-1.0; o evento não "
       "foi carregado."},
      {sem(sem(s10, "infoCeletista"), "trabTemp"),
       "Evento evtAltContratual, seção [remuneracao], chave vrSalFx: valor \"2500,50\" informado sem a seção "
       "[infoCeletista] nem a [infoEstatutario] (servidor: tpRegTrab 2 no S-2200), que não o admite no leiaute "
       "S-1.0; o evento não foi carregado."},
  };
  for (const auto& k : servidores) EXPECT_EQ(esocialtest::MensagemDe([&] { ev.LerArqIni(k.texto); }), k.mensagem);
}

}  // namespace
