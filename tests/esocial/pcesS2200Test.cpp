// S-2200, admission of a worker: the full event in the four layouts (CLT, statutory and foreign
// address rows, signed, checked by xmlsec1 and by xmllint against each layout's official schema), the
// groups each layout carries, the INI reader (round trip, guards, numbered sections, bad values,
// schema failures) and the list limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2200.h"
#include "framework/ZIDiUtil.h"
#include "tests/esocial/TrabalhadorTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::Dia;
using esocialtest::Grupo;
using esocialtest::MensagemDe;

enum TLinha { lnCLT, lnEstatutario, lnExterior };

// The bond of the full admission (Extras: what only code fills: nrProcTrab, mudancaCPF, cessao,
// treiCap). Statutory: a servant without CLT data.
void PreencherVinculo(TVinculo& v, TVersaoeSocial versao, bool Extras, bool Estatutario) {
  v.matricula = "MAT-0001";
  v.tpRegTrab = Estatutario ? trEstatutario : trCLT;
  v.tpRegPrev = Estatutario ? rpRPPS : rpRGPS;
  v.nrRecInfPrelim = "1.1.0000000000087654321";
  v.cadIni = tpNao;
  if (Estatutario) {
    TInfoEstatutario& e = v.infoRegimeTrab.InfoEstatutario;
    e.indProvim = ipNormal;
    e.tpProv = tpNomeacaoCargoEfetivo;
    e.dtNomeacao = Dia(2024, 1, 2);
    e.dtPosse = Dia(2024, 1, 10);
    e.dtExercicio = Dia(2024, 1, 15);
    e.tpPlanRP = prpPlanoPrevidenciarioOuUnico;
    e.infoDecJud.nrProcJud = "12345678901234567890";
    e.indTetoRGPS = snfSim;
    e.indAbonoPerm = snfSim;
    e.dtIniAbono = Dia(2024, 2, 1);
  } else {
    TInfoCeletista& c = v.infoRegimeTrab.InfoCeletista;
    c.DtAdm = Dia(2024, 1, 15);
    c.TpAdmissao = taTransfEmpresaMesmoGrupoEconomico;  // a succession: the predecessor's bond goes
    c.IndAdmissao = iaNormal;
    if (Extras) c.nrProcTrab = "98765432109876543210";
    c.TpRegJor = rjSubmetidosHorarioTrabalho;
    c.NatAtividade = navUrbano;
    c.dtBase = 5;
    c.cnpjSindCategProf = "11222333000181";
    c.FGTS.OpcFGTS = ofOptante;
    c.FGTS.DtOpcFGTS = Dia(2024, 1, 15);
    TTrabTemporario& t = c.TrabTemporario;
    t.hipLeg = 1;
    t.justContr = "SUBSTITUICAO DE PESSOAL";
    t.tpinclContr = icLocaisSemFiliais;
    t.IdeTomadorServ.TpInsc = tiCNPJ;
    t.IdeTomadorServ.NrInsc = "11222333000181";
    t.IdeTomadorServ.ideEstabVinc.TpInsc = tiCNPJ;
    t.IdeTomadorServ.ideEstabVinc.NrInsc = "11222333000262";
    t.IdeTrabSubstituido.New()->CpfTrabSubst = "52998224725";
    t.IdeTrabSubstituido.New()->CpfTrabSubst = "39053344705";
    // The apprentice's employer is filled by code only (an apprentice's, 103, in S-1.0; the texts
    // give a temporary worker).
    if (Extras) {
      c.aprend.TpInsc = tiCNPJ;
      c.aprend.NrInsc = "11444777000161";
    }
  }
  esocialtest::PreencherContrato(v.infoContrato, versao, Extras);
  // A servant has no domestic or temporary worker's address.
  if (Estatutario) {
    v.infoContrato.CodCateg = 301;
    v.infoContrato.LocalTrabalho.LocalTrabDom = TLocalTrabDom();
  }
  v.sucessaoVinc.tpInsc = tiCNPJ;
  v.sucessaoVinc.nrInsc = "11444777000161";
  v.sucessaoVinc.matricAnt = "MAT-0000";
  v.sucessaoVinc.dtTransf = Dia(2023, 12, 31);
  v.sucessaoVinc.observacao = "SUCESSAO TRABALHISTA";
  v.transfDom.cpfSubstituido = "98765432100";
  v.transfDom.matricAnt = "MAT-0009";
  v.transfDom.dtTransf = Dia(2023, 11, 30);
  if (Extras) {
    v.mudancaCPF.cpfAnt = "11144477735";
    v.mudancaCPF.matricAnt = "MAT0001";
    v.mudancaCPF.dtAltCPF = Dia(2023, 10, 1);
    v.mudancaCPF.observacao = "TROCA CPF";
    v.cessao.dtIniCessao = Dia(2024, 3, 1);
  }
  v.afastamento.DtIniAfast = Dia(2024, 2, 1);
  v.afastamento.codMotAfast = mtvAcidenteDoencaNaoTrabalho;
  v.desligamento.DtDeslig = Dia(2024, 12, 31);
}

void PreencherS2200(TEvtAdmissao& ev, TVersaoeSocial versao, bool Extras, TLinha linha = lnCLT) {
  ev.Id = "ID1123456780000002024031510203000001";
  ev.Sequencial = 1;
  esocialtest::PreencherIdentificacao(ev.IdeEvento, ev.IdeEmpregador);
  esocialtest::PreencherTrabalhador(ev.Trabalhador, Extras);
  if (linha == lnExterior) esocialtest::MudarParaExterior(ev.Trabalhador);
  PreencherVinculo(ev.Vinculo, versao, Extras, linha == lnEstatutario);
}

bool TemTag(const std::string& xml, const std::string& tag) { return xml.find("<" + tag + ">") != std::string::npos; }

// ---- The full event in every layout ------------------------------------------------------------------

struct CasoCompleto {
  TVersaoeSocial versao;
  TLinha linha;
};

class S2200Completo : public ::testing::TestWithParam<CasoCompleto> {
 protected:
  void SetUp() override { c = ComponentePronto(dir.Path()); }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

TEST_P(S2200Completo, SignedVerifiedAndValidByTheOfficialSchema) {
  const CasoCompleto k = GetParam();
  c->Configuracoes()->Geral()->VersaoDF = k.versao;
  TEvtAdmissao* ev = c->Eventos()->NaoPeriodicos()->S2200()->New()->EvtAdmissao();
  PreencherS2200(*ev, k.versao, true, k.linha);
  esocialtest::VerificarAssinadoEValido(*ev, k.versao, "evtAdmissao", dir.Path());
}

std::vector<CasoCompleto> CasosCompletos() {
  std::vector<CasoCompleto> r;
  for (TVersaoeSocial v : esocialtest::QuatroLeiautes())
    for (TLinha l : {lnCLT, lnEstatutario, lnExterior}) r.push_back({v, l});
  return r;
}

std::string NomeCaso(const ::testing::TestParamInfo<CasoCompleto>& i) {
  static const char* const linhas[] = {"CLT", "Estatutario", "Exterior"};
  return VersaoeSocialToStr(i.param.versao) + "_" + linhas[i.param.linha];
}

INSTANTIATE_TEST_SUITE_P(LeiautesELinhas, S2200Completo, ::testing::ValuesIn(CasosCompletos()), NomeCaso);

// Which groups each layout carries in the full event.
TEST(S2200Leiautes, GroupsPresentByLayout) {
  struct Linha {
    std::vector<std::string> tags;
    bool emLeiaute[4];  // 2.04.01, 2.04.02, 2.05.00, S-1.0
    TLinha linha = lnCLT;
  };
  const Linha tabela[] = {
      {{"nisTrab",       "documentos",     "trabEstrangeiro", "aposentadoria",    "foneAlternat",
        "emailAlternat", "nmMae",          "nmPai",           "nrRecInfPrelim",   "opcFGTS",
        "tpInclContr",   "ideTomadorServ", "codCargo",        "codFuncao",        "codCarreira",
        "dtIngrCarr",    "horario",        "dscTpJorn",       "filiacaoSindical", "localTrabDom",
        "indPriEmpr"},
       {true, true, true, false}},
      {{"indProvim", "dtNomeacao", "dtPosse", "infoDecJud"}, {true, true, true, false}, lnEstatutario},
      {{"trabImig", "sexoDep", "nrProcTrab", "nmCargo", "CBOCargo", "dtIngrCargo", "nmFuncao", "CBOFuncao", "acumCargo",
        "horNoturno", "dscJorn", "treiCap", "localTempDom", "cessao"},
       {false, false, false, true}},
      {{"indTetoRGPS", "indAbonoPerm", "dtIniAbono"}, {false, false, false, true}, lnEstatutario},
      {{"tpInscAnt"}, {false, false, true, false}},
      {{"cnpjEmpregAnt"}, {true, true, true, false}},
      {{"objDet", "mudancaCPF"}, {false, false, true, true}},
  };
  TROZodIvavuv c;
  for (int i = 0; i < 4; ++i) {
    const TVersaoeSocial v = esocialtest::QuatroLeiautes()[i];
    c.Configuracoes()->Geral()->VersaoDF = v;
    for (const Linha& l : tabela) {
      TEvtAdmissao ev(&c);
      PreencherS2200(ev, v, true, l.linha);
      ASSERT_TRUE(ev.GerarXML());
      for (const std::string& t : l.tags)
        EXPECT_EQ(TemTag(ev.XML(), t), l.emLeiaute[i]) << t << " " << VersaoeSocialToStr(v);
    }
    // S-1.0: FGTS holds the option date alone.
    TEvtAdmissao ev(&c);
    PreencherS2200(ev, v, true);
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_EQ(Grupo(ev.XML(), "FGTS"), v == veS01_00_00
                                           ? "<FGTS><dtOpcFGTS>2024-01-15</dtOpcFGTS></FGTS>"
                                           : "<FGTS><opcFGTS>1</opcFGTS><dtOpcFGTS>2024-01-15</dtOpcFGTS></FGTS>");
    // The worker comes before the bond; the S-1.0 birth group holds the date and the countries.
    EXPECT_LT(ev.XML().find("<trabalhador>"), ev.XML().find("<vinculo>"));
    if (v == veS01_00_00) {
      EXPECT_EQ(Grupo(ev.XML(), "nascimento"),
                "<nascimento><dtNascto>1990-05-10</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac>"
                "</nascimento>");
    }
  }
}

TEST(S2200Leiautes, FirstJobOnlyIn2xAndWithoutFirstRegistration) {
  TROZodIvavuv c;
  struct Caso {
    TVersaoeSocial v;
    tpSimNao cadIni;
    bool escreve;
  };
  for (const Caso k :
       {Caso{ve02_05_00, tpNao, true}, Caso{ve02_05_00, tpSim, false}, Caso{veS01_00_00, tpNao, false}}) {
    c.Configuracoes()->Geral()->VersaoDF = k.v;
    TEvtAdmissao ev(&c);
    PreencherS2200(ev, k.v, false);
    ev.Vinculo.cadIni = k.cadIni;
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_EQ(ev.XML().find("<indPriEmpr>S</indPriEmpr>") != std::string::npos, k.escreve);
  }
  // Marital status 6 is no code of the layouts: left out. Another regime than the timetable's has
  // the working hours only when they are given (optional there): none given, none written.
  c.Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  for (bool dadas : {true, false}) {
    TEvtAdmissao ev(&c);
    PreencherS2200(ev, ve02_05_00, false);
    ev.Trabalhador.EstCiv = 6;
    ev.Vinculo.infoRegimeTrab.InfoCeletista.TpRegJor = rjAtividadeExtEspecificadaIncisoIArt62CLT;
    if (!dadas) {
      ev.Vinculo.infoContrato.HorContratual.Informado = false;
      ev.Vinculo.infoContrato.HorContratual.horario.Clear();
    }
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_EQ(ev.XML().find("estCiv"), std::string::npos);
    EXPECT_EQ(ev.XML().find("<horContratual>") != std::string::npos, dadas);
  }
}

// ---- List limits ---------------------------------------------------------------------------------------

TEST(S2200Limites, ListsAboveTheirMaximumAreWrittenWholeWithOneAlert) {
  struct Caso {
    const char* tag;
    int quantidade;
    std::string alerta;
    TVersaoeSocial versao;
  };
  const Caso casos[] = {
      {"dependente", 100,
       "dependente(Lista de Dependentes) - Número de ocorrências maior que o máximo permitido - Máximo 99.",
       ve02_05_00},
      {"horario", 100,
       "horario(Lista de Diárias do Horário Contatual) - Número de ocorrências maior que o máximo permitido - Máximo "
       "99.",
       ve02_05_00},
      {"observacoes", 100,
       "observacoes(Lista de Observações) - Número de ocorrências maior que o máximo permitido - Máximo 99.",
       ve02_05_00},
      {"treiCap", 100, "Número de ocorrências maior que o máximo permitido - Máximo 99.", veS01_00_00},
      {"filiacaoSindical", 3,
       "filiacaoSindical(Lista de Filiação Sindical) - Número de ocorrências maior que o máximo permitido - Máximo 2.",
       ve02_05_00},
      {"ideTrabSubstituido", 10,
       "ideTrabSubstituido(Lista de Trabalhadores Substituido) - Número de ocorrências maior que o máximo permitido - "
       "Máximo 9.",
       ve02_05_00},
  };
  TROZodIvavuv c;
  for (const Caso& k : casos) {
    c.Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAdmissao ev(&c);
    PreencherS2200(ev, k.versao, true);
    const std::string tag = k.tag;
    TInfoContrato& ct = ev.Vinculo.infoContrato;
    TTrabTemporario& tt = ev.Vinculo.infoRegimeTrab.InfoCeletista.TrabTemporario;
    for (int i = (tag == "filiacaoSindical" || tag == "treiCap" || tag == "dependente" || tag == "horario" ||
                  tag == "observacoes" || tag == "ideTrabSubstituido")
                     ? 2
                     : 0;
         i < k.quantidade; ++i) {
      if (tag == "dependente") {
        TDependenteCollectionItem* d = ev.Trabalhador.Dependente.New();
        d->nmDep = "DEPENDENTE";
        d->dtNascto = Dia(2010, 1, 1);
      } else if (tag == "horario") {
        ct.HorContratual.horario.New()->CodHorContrat = "HOR";
      } else if (tag == "observacoes") {
        ct.observacoes.New()->observacao = "OBS";
      } else if (tag == "treiCap") {
        ct.treiCap().New()->codTreiCap = 3701;
      } else if (tag == "filiacaoSindical") {
        ct.FiliacaoSindical.Add()->CnpjSindTrab = "11222333000181";
      } else {
        tt.IdeTrabSubstituido.New()->CpfTrabSubst = "52998224725";
      }
    }
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_EQ(Contar(ev.XML(), "<" + tag + ">"), k.quantidade) << tag;
    // Beside the alerts of data the layout has no place for (the union membership in S-1.0).
    ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count() - ev.AlertasLeiaute().Count(), 1)
        << tag << ev.Gerador.ListaDeAlertas.Text();
    EXPECT_NE(ev.Gerador.ListaDeAlertas.Text().find(k.alerta), std::string::npos) << ev.Gerador.ListaDeAlertas.Text();
  }
}

// ---- INI reader ------------------------------------------------------------------------------------------

class S2200Ini : public ::testing::Test {
 protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    base = esocialtest::LerFixture("S2200-utf8.ini");
  }
  std::string Ler(TEvtAdmissao& ev, const std::string& texto) {
    EXPECT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
    return ev.XML();
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base;
};

TEST_F(S2200Ini, RoundTripGivesTheEventFilledInCodeInEveryLayout) {
  for (TVersaoeSocial v : esocialtest::QuatroLeiautes()) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    std::string texto = base;
    if (v == ve02_04_01 || v == ve02_04_02) texto = esocialtest::TrocarLinha(texto, "tpContr=3", "tpContr=2");
    esocialtest::VerificarIniComoCodigo<TEvtAdmissao>(*c, texto,
                                                      [v](TEvtAdmissao& ev) { PreencherS2200(ev, v, false); });
  }
}

TEST_F(S2200Ini, TheWindows1252CopyReadsTheSame) {
  TEvtAdmissao utf8(c.get()), ansi(c.get());
  Ler(utf8, base);
  Ler(ansi, esocialtest::Fixture("S2200-cp1252.ini"));
  EXPECT_EQ(ansi.Trabalhador.NmTrab, "JOÃO DA SILVA");
  ASSERT_TRUE(utf8.GerarXML());
  ASSERT_TRUE(ansi.GerarXML());
  EXPECT_EQ(ansi.XML(), utf8.XML());
}

TEST_F(S2200Ini, TheEventSetLoadsTheFileIntoItsGroup) {
  const std::string arquivo = dir.File("S2200.ini");
  testing_support::WriteFile(arquivo, base);
  ASSERT_TRUE(c->Eventos()->LoadFromIni(arquivo));
  ASSERT_EQ(c->Eventos()->NaoPeriodicos()->S2200()->Count(), 1);
  EXPECT_EQ(c->Eventos()->NaoPeriodicos()->S2200()->GetItem(0)->EvtAdmissao()->Vinculo.matricula, "MAT-0001");
  // A failing text leaves nothing in the group.
  const std::string ruim = dir.File("S2200-ruim.ini");
  testing_support::WriteFile(ruim, esocialtest::TrocarLinha(base, "tpRegTrab=1", "tpRegTrab=3"));
  EXPECT_THROW(c->Eventos()->LoadFromIni(ruim), EConvertError);
  EXPECT_EQ(c->Eventos()->NaoPeriodicos()->S2200()->Count(), 1);
}

// Sections that are left out or cut short, and what each gives.
TEST_F(S2200Ini, MissingSectionsAndGuards) {
  const auto sem = esocialtest::SemSecaoIni;
  {  // No disability, no retirement: neither group.
    TEvtAdmissao ev(c.get());
    const std::string xml = Ler(ev, sem(sem(base, "infoDeficiencia"), "aposentadoria"));
    EXPECT_FALSE(TemTag(xml, "infoDeficiencia"));
    EXPECT_FALSE(TemTag(xml, "aposentadoria"));
  }
  {  // defFisica=N alone: no other disability is assumed, the next flag is missing.
    TEvtAdmissao ev(c.get());
    std::string t = sem(sem(base, "infoDeficiencia"), "aposentadoria");
    t += "\n[infoDeficiencia]\ndefFisica=N\n[aposentadoria]\ntrabAposent=N\n";
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(t); }),
              "Evento evtAdmissao, seção [infoDeficiencia], chave defVisual: valor não informado.");
  }
  {  // trabAposent=N: no group.
    TEvtAdmissao ev(c.get());
    const std::string xml = Ler(ev, sem(base, "aposentadoria") + "\n[aposentadoria]\ntrabAposent=N\n");
    EXPECT_FALSE(TemTag(xml, "aposentadoria"));
  }
  {  // Contact with fonePrinc alone; none at all.
    TEvtAdmissao um(c.get()), nenhum(c.get());
    std::string t = sem(base, "contato") + "\n[contato]\nfonePrinc=11988887777\n";
    EXPECT_EQ(Grupo(Ler(um, t), "contato"), "<contato><fonePrinc>11988887777</fonePrinc></contato>");
    EXPECT_FALSE(TemTag(Ler(nenhum, sem(base, "contato")), "contato"));  // never written empty
  }
  {  // Only the foreign address: the exterior group is written.
    TEvtAdmissao ev(c.get());
    std::string t =
        sem(base, "enderecoBrasil") +
        "\n[enderecoExterior]\npaisResid=063\ndscLograd=AVENIDA DE MAYO\nnrLograd=1370\nnmCid=BUENOS AIRES\n";
    EXPECT_EQ(Grupo(Ler(ev, t), "endereco"),
              "<endereco><exterior><paisResid>063</paisResid><dscLograd>AVENIDA DE MAYO</dscLograd><nrLograd>1370"
              "</nrLograd><nmCid>BUENOS AIRES</nmCid></exterior></endereco>");
  }
  {  // CNH without category: none is assumed.
    TEvtAdmissao ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(esocialtest::TrocarLinha(base, "categoriaCnh=AB\n", "")); }),
              "Evento evtAdmissao, seção [CNH], chave categoriaCnh: valor não informado.");
  }
  {  // FGTS without the CLT guard: not read.
    TEvtAdmissao ev(c.get());
    const std::string t = esocialtest::TrocarLinha(base, "dtAdm=15/01/2024\n", "");
    // The CLT group given without its admission date: that key's error (the group is never dropped,
    // nor the event left without a regime).
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(t); }),
              "Evento evtAdmissao, seção [infoCeletista], chave dtAdm: valor não informado.");
    EXPECT_EQ(ev.Trabalhador.Documentos.CNH.categoriaCnh, cnAB);
    EXPECT_EQ(ev.Vinculo.infoRegimeTrab.InfoCeletista.FGTS.DtOpcFGTS, 0);
  }
  {  // Leave without reason: none is assumed (never the first reason, a work accident).
    TEvtAdmissao ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(esocialtest::TrocarLinha(base, "codMotAfast=03\n", "")); }),
              "Evento evtAdmissao, seção [afastamento], chave codMotAfast: valor não informado.");
  }
}

// Keys whose element one layout or one kind of contract requires: the worker's NIS (2.x), the object
// of a contract for a determined fact (tpContr 3, from 2.05.00 on) and the kind of the temporary
// worker's establishment (wherever its group is written). Missing or empty: that key's error, never
// an empty element for the schema to refuse nor a kind taken from the number. Where the element has
// no place, the text loads without it.
TEST_F(S2200Ini, KeysRequiredByLayoutAndByKindOfContract) {
  const std::string s10 = esocialtest::LerFixture("S2200-S10-completo.ini");
  const auto trocar = esocialtest::TrocarLinhaPresente;
  const std::string nis = "nisTrab=12345678901\n";
  const std::string objDet = "objDet=OBRA DO EDIFÍCIO CENTRAL\n";
  const std::string estab = "[ideEstabVinc]\ntpInsc=1\n";
  const struct {
    TVersaoeSocial versao;
    std::string antes, depois, chave;
  } recusados[] = {
      {ve02_05_00, nis, "", "[trabalhador], chave nisTrab"},
      {ve02_05_00, nis, "nisTrab=\n", "[trabalhador], chave nisTrab"},
      {ve02_05_00, objDet, "", "[duracao], chave objDet"},
      {veS01_00_00, objDet, "objDet=\n", "[duracao], chave objDet"},
      {ve02_05_00, estab, "[ideEstabVinc]\n", "[ideEstabVinc], chave tpInsc"},
      {veS01_00_00, estab, "[ideEstabVinc]\n", "[ideEstabVinc], chave tpInsc"},
      {veS01_00_00, estab, "[ideEstabVinc]\ntpInsc=\n", "[ideEstabVinc], chave tpInsc"},
  };
  for (const auto& k : recusados) {
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAdmissao ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(trocar(k.versao == veS01_00_00 ? s10 : base, k.antes, k.depois)); }),
              "Evento evtAdmissao, seção " + k.chave + ": valor não informado.")
        << k.antes << " -> " << k.depois;
  }

  const std::string estabTemp = "vinculo/infoRegimeTrab/infoCeletista/trabTemporario/";
  const struct {
    TVersaoeSocial versao;
    std::string texto, caminho, valor;
  } lidos[] = {
      {ve02_05_00, base, "trabalhador/nisTrab", "12345678901"},
      {veS01_00_00, base, "trabalhador/nisTrab", ""},  // S-1.0 has no NIS
      {ve02_05_00, base, "vinculo/infoContrato/duracao/objDet", "OBRA DO EDIFICIO CENTRAL"},
      {veS01_00_00, s10, "vinculo/infoContrato/duracao/objDet", "OBRA DO EDIFICIO CENTRAL"},
      // Another kind of contract has no object: none required, none written.
      {ve02_05_00, trocar(trocar(base, objDet, ""), "tpContr=3", "tpContr=2"), "vinculo/infoContrato/duracao/objDet", ""},
      {veS01_00_00, trocar(trocar(s10, objDet, ""), "tpContr=3", "tpContr=2"), "vinculo/infoContrato/duracao/objDet", ""},
      {ve02_05_00, base, estabTemp + "ideTomadorServ/ideEstabVinc/tpInsc", "1"},
      {veS01_00_00, s10, estabTemp + "ideEstabVinc/tpInsc", "1"},
      {veS01_00_00, trocar(s10, estab + "nrInsc=11222333000262", "[ideEstabVinc]\ntpInsc=2\nnrInsc=52998224725"),
       estabTemp + "ideEstabVinc/nrInsc", "52998224725"},
  };
  for (const auto& k : lidos) {
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAdmissao ev(c.get());
    EXPECT_EQ(folhatest::Valor(Ler(ev, k.texto), "evtAdmissao", k.caminho), k.valor) << k.caminho;
  }

  // The object of the contract: 2.04.01 and 2.04.02 have no such element, so one given is left out
  // and named in the Log (the event valid, never a schema failure); from 2.05.00 on it is "exclusivo
  // se tpContr = [3]": given with another kind, refused naming both keys.
  const std::string outroTipo = trocar(base, "tpContr=3", "tpContr=2");
  for (TVersaoeSocial v : {ve02_04_01, ve02_04_02}) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    for (const std::string& texto : {base, outroTipo}) {
      TEvtAdmissao ev(c.get());
      EXPECT_FALSE(TemTag(Ler(ev, texto), "objDet"));
      const std::vector<std::string> semLugar = esocialtest::MensagensSemLugar(ev);
      EXPECT_NE(std::find(semLugar.begin(), semLugar.end(),
                          "S-2200: objDet não cabe no leiaute " + std::string(v == ve02_04_01 ? "2.04.01" : "2.04.02") +
                              " e não será enviado"),
                semLugar.end())
          << testing::PrintToString(semLugar);
    }
  }
  for (TVersaoeSocial v : {ve02_05_00, veS01_00_00}) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    TEvtAdmissao ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(trocar(v == veS01_00_00 ? s10 : base, "tpContr=3", "tpContr=2")); }),
              "Evento evtAdmissao, seção [duracao], chave objDet: valor \"OBRA DO EDIFÍCIO CENTRAL\" informado com "
              "tpContr \"2\", que não o admite.");
  }
}

// The working hours: required of a worker under a schedule (tpRegJor 1), in S-1.0 only while no
// termination is given ("O (se tpRegJor = [1] e se grupo desligamento não estiver preenchido)",
// "F (nos demais casos)"); otherwise written only when given, never made of defaults.
TEST_F(S2200Ini, WorkingHoursOnlyWhereDemandedOrGiven) {
  const auto sem = esocialtest::SemSecaoIni;
  const auto trocar = esocialtest::TrocarLinhaPresente;
  const std::string s10 = esocialtest::LerFixture("S2200-S10-completo.ini");
  const std::string s10SemHorario = sem(s10, "horContratual");
  const std::string semDesligamento = sem(s10SemHorario, "desligamento");
  const std::string semHorario25 = sem(sem(sem(base, "horContratual"), "horario01"), "horario02");
  const std::string estatutario = esocialtest::LerFixture("S2200-S10-estatutario.ini");
  const struct {
    TVersaoeSocial versao;
    std::string texto;
    bool escrito;    // the event has horContratual
    std::string erro;  // or the load is refused with this key's error
  } casos[] = {
      {veS01_00_00, s10, true, ""},
      {veS01_00_00, s10SemHorario, false, ""},  // terminated: optional
      {veS01_00_00, semDesligamento, false, "[horContratual], chave tpJornada"},
      {veS01_00_00, trocar(semDesligamento, "tpRegJor=1", "tpRegJor=2"), false, ""},  // no schedule: optional
      {veS01_00_00, sem(estatutario, "horContratual"), false, ""},  // a servant: no schedule assumed
      {veS01_00_00, estatutario, true, ""},
      {ve02_05_00, semHorario25, false, "[horContratual], chave tpJornada"},
      {ve02_05_00, trocar(semHorario25, "tpRegJor=1", "tpRegJor=2"), false, ""},
  };
  for (const auto& k : casos) {
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAdmissao ev(c.get());
    if (!k.erro.empty()) {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(k.texto); }),
                "Evento evtAdmissao, seção " + k.erro + ": valor não informado.");
      continue;
    }
    const std::string xml = Ler(ev, k.texto);
    EXPECT_EQ(TemTag(xml, "horContratual"), k.escrito) << &k - casos;
    if (k.escrito) EXPECT_NE(xml.find("<tpJornada>9</tpJornada>"), std::string::npos) << &k - casos;
  }
}

// The remuneration and the term of the contract: S-1.0 lets them go but for a worker under the labour
// laws not dismissed (a text without them then has none written, no salary of 0); 2.x requires them.
TEST_F(S2200Ini, RemunerationAndTermOnlyWhereRequiredOrGiven) {
  const auto sem = esocialtest::SemSecaoIni;
  const std::string s10 = esocialtest::LerFixture("S2200-S10-completo.ini");
  const std::string estatutario = esocialtest::LerFixture("S2200-S10-estatutario.ini");
  const struct {
    TVersaoeSocial versao;
    std::string texto;
    std::string secao;  // taken away
    std::string erro;   // the load refused with this key's error, or "" (the group not written)
  } casos[] = {
      {veS01_00_00, s10, "remuneracao", ""},  // terminated: optional
      {veS01_00_00, s10, "duracao", ""},
      {veS01_00_00, sem(s10, "desligamento"), "remuneracao", "[remuneracao], chave vrSalFx"},
      {veS01_00_00, sem(s10, "desligamento"), "duracao", "[duracao], chave tpContr"},
      {ve02_05_00, base, "remuneracao", "[remuneracao], chave vrSalFx"},
      {ve02_05_00, base, "duracao", "[duracao], chave tpContr"},
  };
  for (const auto& k : casos) {
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAdmissao ev(c.get());
    const std::string texto = sem(k.texto, k.secao);
    if (!k.erro.empty()) {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }),
                "Evento evtAdmissao, seção " + k.erro + ": valor não informado.")
          << &k - casos;
      continue;
    }
    const std::string xml = Ler(ev, texto);
    EXPECT_FALSE(TemTag(xml, k.secao)) << &k - casos;
    // The other group still carries its values.
    EXPECT_TRUE(TemTag(xml, k.secao == "duracao" ? "remuneracao" : "duracao")) << &k - casos;
  }
  // A servant (tpRegTrab 2) has neither in S-1.0 ("N (se tpRegTrab = [2])"): none written, and one
  // given is refused naming tpRegTrab.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtAdmissao servidor(c.get());
  const std::string xml = Ler(servidor, estatutario);
  EXPECT_FALSE(TemTag(xml, "remuneracao"));
  EXPECT_FALSE(TemTag(xml, "duracao"));
  for (const auto& [secao, chave, valor] : {std::tuple<std::string, std::string, std::string>{"remuneracao", "vrSalFx", "2500,50"},
                                            {"duracao", "tpContr", "1"}}) {
    TEvtAdmissao ev(c.get());
    const std::string texto = estatutario + "\n[" + secao + "]\n" + chave + "=" + valor + "\n";
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }),
              "Evento evtAdmissao, seção [" + secao + "], chave " + chave + ": valor \"" + valor +
                  "\" informado com a chave tpRegTrab \"2\" da seção [vinculo], que não o admite; o evento não foi "
                  "carregado.");
  }
}

TEST_F(S2200Ini, StatutoryServantWithTheS10Indicators) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  std::string t = base.substr(0, base.find("[infoCeletista]")) + base.substr(base.find("[infoContrato]"));
  t = esocialtest::TrocarLinha(t, "tpRegTrab=1", "tpRegTrab=2");
  // S-1.0 has no remuneration nor term for a servant, nor a predecessor's bond for an appointment
  // that is no succession.
  t = esocialtest::SemSecaoIni(esocialtest::SemSecaoIni(esocialtest::SemSecaoIni(t, "remuneracao"), "duracao"),
                               "sucessaoVinc");
  t += "\n[infoEstatutario]\nindProvim=1\ntpProv=1\ndtNomeacao=02/01/2024\ndtPosse=10/01/2024\ndtExercicio=15/01/2024\n"
       "tpPlanRP=1\nnrProcJud=12345678901234567890\nindTetoRGPS=S\nindAbonoPerm=S\ndtIniAbono=01/02/2024\n";
  TEvtAdmissao ev(c.get());
  EXPECT_EQ(Grupo(Ler(ev, t), "infoRegimeTrab"),
            "<infoRegimeTrab><infoEstatutario><tpProv>1</tpProv><dtExercicio>2024-01-15</dtExercicio><tpPlanRP>1"
            "</tpPlanRP><indTetoRGPS>S</indTetoRGPS><indAbonoPerm>S</indAbonoPerm><dtIniAbono>2024-02-01</dtIniAbono>"
            "</infoEstatutario></infoRegimeTrab>");
  // Without the indicators: today's output.
  TEvtAdmissao sem(c.get());
  t = esocialtest::TrocarLinha(t, "indTetoRGPS=S\nindAbonoPerm=S\ndtIniAbono=01/02/2024\n", "");
  EXPECT_NE(Ler(sem, t).find("<tpPlanRP>1</tpPlanRP></infoEstatutario>"), std::string::npos);
  // Without the plan (optional): none is assumed.
  TEvtAdmissao semPlano(c.get());
  t = esocialtest::TrocarLinha(t, "tpPlanRP=1\n", "");
  EXPECT_EQ(Grupo(Ler(semPlano, t), "infoEstatutario"),
            "<infoEstatutario><tpProv>1</tpProv><dtExercicio>2024-01-15</dtExercicio></infoEstatutario>");
}

TEST_F(S2200Ini, WeeklyHoursReadAsDecimalNumbers) {
  struct Caso {
    const char* valor;
    const char* escrito;
  };
  for (const Caso k : {Caso{"44", "44.00"}, Caso{"44.5", "44.50"}, Caso{"44,5", "44.50"}}) {
    TEvtAdmissao ev(c.get());
    Ler(ev, esocialtest::TrocarLinha(base, "qtdHrsSem=44", std::string("qtdHrsSem=") + k.valor));
    EXPECT_NE(ev.XML().find(std::string("<qtdHrsSem>") + k.escrito + "</qtdHrsSem>"), std::string::npos) << k.valor;
  }
}

TEST_F(S2200Ini, NumberedSectionsEndAtGapsAtFimAndAtTheLastNumber) {
  {  // dependente01, 02, 04: the list ends at 03, and the section after the gap is refused.
    TEvtAdmissao ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(base + "\n[dependente04]\ntpDep=03\nnmDep=OUTRO\ndtNascto=01/01/2015\n"); }),
              "Evento evtAdmissao, seção [dependente04]: a lista terminou antes, na seção [dependente03] (ausente, "
              "vazia ou com \"FIM\"); a seção não seria lida e o evento não foi carregado.");
  }
  {  // tpDep=FIM ends the list.
    TEvtAdmissao ev(c.get());
    Ler(ev, esocialtest::TrocarLinha(base, "tpDep=03", "tpDep=FIM"));
    EXPECT_EQ(ev.Trabalhador.Dependente.Count(), 1);
  }
  // Every number the width allows: 99 (2 digits) and 9 (1 digit), then the reading ends.
  std::string t = base;
  for (int i = 3; i <= 99; ++i) {
    const std::string n = IntParaTextoComZeros(i, 2);
    t += "\n[dependente" + n + "]\ntpDep=03\nnmDep=FILHO " + n + "\ndtNascto=01/01/2015\ndepIRRF=S\ndepSF=N\nincTrab=N\n";
    t += "[horario" + n + "]\ndia=3\ncodHorContrat=H" + n + "\n";
    t += "[observacoes" + n + "]\nobservacao=OBS " + n + "\n";
  }
  for (int i = 3; i <= 9; ++i) {
    t += "\n[filiacaoSindical" + std::to_string(i) + "]\ncnpjSindTrab=11222333000181\n";
    t += "[ideTrabSubstituido" + std::to_string(i) + "]\ncpfTrabSubst=52998224725\n";
  }
  TEvtAdmissao ev(c.get());
  EXPECT_THROW(ev.LerArqIni(t), EROZodIvavuvException);  // 9 union memberships: above the layout's 2
  EXPECT_EQ(ev.Trabalhador.Dependente.Count(), 99);
  EXPECT_EQ(ev.Trabalhador.Dependente[98]->nmDep, "FILHO 99");
  const TInfoContrato& ct = ev.Vinculo.infoContrato;
  EXPECT_EQ(ct.HorContratual.horario.Count(), 99);
  EXPECT_EQ(ct.observacoes.Count(), 99);
  EXPECT_EQ(ct.FiliacaoSindical.Count(), 9);
  EXPECT_EQ(ev.Vinculo.infoRegimeTrab.InfoCeletista.TrabTemporario.IdeTrabSubstituido.Count(), 9);
}

TEST_F(S2200Ini, BadValuesNameEventSectionKeyAndValue) {
  struct Caso {
    std::string antes, depois, mensagem;
  };
  const Caso casos[] = {
      {"tpRegTrab=1", "tpRegTrab=3", "Evento evtAdmissao, seção [vinculo], chave tpRegTrab: valor \"3\" inválido."},
      {"dtNascto=01/07/2012", "dtNascto=31/02/2020",
       "Evento evtAdmissao, seção [dependente02], chave dtNascto: valor \"31/02/2020\" inválido."},
      {"qtdHrsSem=44", "qtdHrsSem=quarenta",
       "Evento evtAdmissao, seção [horContratual], chave qtdHrsSem: valor \"quarenta\" inválido."},
      {"racaCor=1", "racaCor=X", "Evento evtAdmissao, seção [trabalhador], chave racaCor: valor \"X\" inválido."},
      // Admission kind 7 exists in S-1.0 only.
      {"tpAdmissao=2", "tpAdmissao=7", "Evento evtAdmissao, seção [infoCeletista], chave tpAdmissao: valor \"7\" inválido."},
  };
  for (const Caso& k : casos) {
    TEvtAdmissao ev(c.get());
    try {
      ev.LerArqIni(esocialtest::TrocarLinha(base, k.antes, k.depois));
      ADD_FAILURE() << k.mensagem;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), k.mensagem);
    }
    EXPECT_TRUE(ev.XML().empty());
  }
  TEvtAdmissao ev(c.get());
  for (const std::string& texto : {std::string(), std::string("<eSocial/>")})
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }), "String INI informada não é válida.");
  const std::string falta = dir.File("S2200.ini");
  EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(falta); }), "Arquivo: " + falta + " não encontrado.");
}

TEST_F(S2200Ini, AdmissionKind7IsWrittenInS10) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtAdmissao ev(c.get());
  const std::string xml = Ler(ev, esocialtest::TrocarLinha(base, "tpAdmissao=2", "tpAdmissao=7"));
  EXPECT_EQ(ev.Vinculo.infoRegimeTrab.InfoCeletista.TpAdmissao, taTransfEmpresaSucedidaInapta);
  EXPECT_NE(xml.find("<tpAdmissao>7</tpAdmissao>"), std::string::npos) << xml;
}

// S-1.0 has the predecessor's bond for the kinds of admission of a succession only: given with another
// kind it is refused naming that kind, and missing with such a kind its required key is named. 2.x sets
// no such condition: the group given goes whatever the kind.
TEST_F(S2200Ini, SuccessionOnlyWithTheKindsOfAdmissionThatAreOne) {
  const std::string semSucessao = [&] {
    std::string t = base;
    const size_t i = t.find("[sucessaoVinc]");
    const size_t fim = t.find("\n[", i + 1);
    return t.erase(i, fim - i + 1);
  }();
  struct Caso {
    TVersaoeSocial versao;
    std::string texto, tpAdmissao, mensagem;  // mensagem "": built, sucessaoVinc as given
  };
  const auto semLugar = [](const std::string& tpAdmissao) {
    return esocialtest::RecusaPeloCodigo("evtAdmissao", "sucessaoVinc", "tpInscAnt", "1", "infoCeletista", "tpAdmissao",
                                         tpAdmissao);
  };
  const Caso casos[] = {
      {veS01_00_00, base, "1", semLugar("1")},
      {veS01_00_00, base, "5", semLugar("5")},
      {veS01_00_00, semSucessao, "3",
       esocialtest::ExigidaPeloCodigo("evtAdmissao", "sucessaoVinc", "cnpjEmpregAnt", "infoCeletista", "tpAdmissao",
                                      "3")},
      {veS01_00_00, semSucessao, "1", ""},
      {veS01_00_00, base, "4", ""},
      {ve02_05_00, base, "1", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tpAdmissao);
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAdmissao ev(c.get());
    const std::string texto = esocialtest::TrocarLinha(k.texto, "tpAdmissao=2", "tpAdmissao=" + k.tpAdmissao);
    if (!k.mensagem.empty()) {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(texto); }), k.mensagem);
      EXPECT_TRUE(ev.XML().empty());
      continue;
    }
    const std::string xml = Ler(ev, texto);
    const bool dado = k.texto == base;
    EXPECT_EQ(xml.find("<matricAnt>MAT-0000</matricAnt><dtTransf>2023-12-31</dtTransf>") != std::string::npos, dado)
        << xml;
  }
}

// The worker's category decides, in S-1.0, the apprentice's employer (103 only), the temporary work
// (106 only, required while not dismissed), the employer's establishment (but for a domestic worker,
// 104, required while not dismissed) and the domestic or temporary worker's address (104, 106,
// required while not dismissed). A group the category forbids is refused naming its first key and
// the category; one it requires, naming its first required key. 2.x sets none of these conditions.
TEST_F(S2200Ini, TheCategoryDecidesTheApprenticeTheTemporaryWorkAndTheWorkplace) {
  const std::string aprendiz = esocialtest::LerFixture("S2200-aprendiz.ini");
  const std::string domestico = esocialtest::LerFixture("S2200-domestico.ini");
  const auto sem = esocialtest::SemSecaoIni;
  const auto vedado = [](const std::string& secao, const std::string& chave, const std::string& valor,
                         const std::string& categ) {
    return esocialtest::RecusaPeloCodigo("evtAdmissao", secao, chave, valor, "infoContrato", "codCateg", categ);
  };
  const auto exigido = [](const std::string& secao, const std::string& chave, const std::string& categ) {
    return esocialtest::ExigidaPeloCodigo("evtAdmissao", secao, chave, "infoContrato", "codCateg", categ);
  };
  esocialtest::ConferirCasosDaCategoria<TEvtAdmissao>(*c, {
      {veS01_00_00, aprendiz, "103", "", {"<aprend>", "<localTrabGeral>"}},
      {veS01_00_00, aprendiz, "101", vedado("aprend", "tpInsc", "1", "101"), {}},
      {ve02_05_00, aprendiz, "101", "", {"<aprend>", "<localTrabGeral>"}},
      {veS01_00_00, base, "106", "", {"<trabTemporario>", "<localTempDom>", "<localTrabGeral>"}},
      {veS01_00_00, sem(base, "localTrabDom"), "106", "", {"<trabTemporario>", "<localTrabGeral>"}},  // dismissed: "F"
      {veS01_00_00, sem(base, "localTrabDom"), "101", vedado("trabTemporario", "hipLeg", "1", "101"), {}},
      {veS01_00_00, base, "103", vedado("localTrabDom", "tpLograd", "RUA", "103"), {}},
      {ve02_05_00, base, "101", "", {"<trabTemporario>", "<localTrabGeral>", "<localTrabDom>"}},
      {veS01_00_00, domestico, "104", "", {"<localTempDom>"}},
      {veS01_00_00, sem(domestico, "localTrabDom"), "104", exigido("localTrabDom", "dscLograd", "104"), {}},
      {veS01_00_00, domestico, "101", exigido("localTrabGeral", "nrInsc", "101"), {}},
      {veS01_00_00, domestico + "\n[localTrabGeral]\ntpInsc=1\nnrInsc=12345678000190\n", "104",
       vedado("localTrabGeral", "tpInsc", "1", "104"), {}},
  });
}

// S-1.0 writes the group of the labour regime stated, and only it ("infoCeletista: O (se tpRegTrab =
// [1]); N (nos demais casos)", "infoEstatutario: O (se tpRegTrab = [2]); N"): the other one given is
// refused naming tpRegTrab, the stated one missing names its first required key and tpRegTrab.
TEST_F(S2200Ini, InS10TheLabourRegimeDecidesItsGroup) {
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  const std::string clt = esocialtest::LerFixture("S2200-S10-completo.ini");
  const std::string servidor = esocialtest::LerFixture("S2200-S10-estatutario.ini");
  const struct {
    std::string texto, mensagem;
  } casos[] = {
      {esocialtest::TrocarLinha(servidor, "tpRegTrab=2", "tpRegTrab=1"),
       esocialtest::ExigidaPeloCodigo("evtAdmissao", "infoCeletista", "dtAdm", "vinculo", "tpRegTrab", "1")},
      {esocialtest::TrocarLinha(servidor, "tpRegTrab=2", "tpRegTrab=1") + "\n[infoCeletista]\ndtAdm=15/01/2024\n",
       esocialtest::RecusaPeloCodigo("evtAdmissao", "infoEstatutario", "tpProv", "2", "vinculo", "tpRegTrab", "1")},
      {esocialtest::TrocarLinha(clt, "tpRegTrab=1", "tpRegTrab=2"),
       esocialtest::RecusaPeloCodigo("evtAdmissao", "infoCeletista", "dtAdm", "15/01/2024", "vinculo", "tpRegTrab",
                                     "2")},
  };
  for (const auto& k : casos) {
    TEvtAdmissao ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(k.texto); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

TEST_F(S2200Ini, ASchemaFailureListsTheAlerts) {
  c->Configuracoes()->Geral()->ExibirErroSchema = false;
  const std::string inicio = "Falha na validação dos dados do evento: evtAdmissao-v02_05_00\r\n";
  // A social name longer than the layout takes: the schema refuses it, the writer's alert is listed.
  TEvtAdmissao longo(c.get());
  const std::string nmSoc(71, 'A');
  const std::string msg =
      MensagemDe([&] { longo.LerArqIni(esocialtest::TrocarLinha(base, "nmSoc=JOANA DA SILVA", "nmSoc=" + nmSoc)); });
  EXPECT_EQ(msg.rfind(inicio, 0), 0u) << msg;
  EXPECT_NE(msg.find("/nmSoc() - Tamanho maior que o máximo permitido [" + nmSoc + "]."), std::string::npos) << msg;
  // Required values the writer would leave out or write empty (no admission date: no CLT group;
  // 2.x without tpInclContr; no name; no NIS in 2.x): the reader's required-key error, before any
  // schema.
  for (const auto& troca : {std::pair<std::string, std::string>{"dtAdm=15/01/2024", "dtAdm="},
                            std::pair<std::string, std::string>{"tpinclContr=1", "tpinclContr="},
                            std::pair<std::string, std::string>{"nmTrab=JOÃO DA SILVA", "nmTrab="},
                            std::pair<std::string, std::string>{"nisTrab=12345678901", "nisTrab="}}) {
    const std::string chave = troca.first.substr(0, troca.first.find('='));
    TEvtAdmissao ev(c.get());
    const std::string m =
        MensagemDe([&] { ev.LerArqIni(esocialtest::TrocarLinha(base, troca.first, troca.second)); });
    EXPECT_NE(m.find("chave " + chave + ": valor não informado."), std::string::npos) << m;
  }
}

}  // namespace

namespace {

// Facts given where the layout writes no element for them: the disability group with every flag N
// (not written: its keys named in one Log line, infoCota S refused where S-1.0 forbids it), and the
// working hours' descriptions each layout lacks (2.x: dscJorn, horNoturno; S-1.0: dscTpJorn).
// 2.x writes the first employment for an admission alone: given in an initial load (cadIni S), it
// loads without it and is named once with its line.
TEST_F(S2200Ini, TheFirstJobOfAnInitialLoadIsNamedNotSent) {
  const std::string cargaInicial = esocialtest::TrocarLinhaPresente(base, "cadIni=N", "cadIni=S");
  for (TVersaoeSocial v : {ve02_04_02, ve02_05_00}) {
    SCOPED_TRACE(VersaoeSocialToStr(v));
    c->Configuracoes()->Geral()->VersaoDF = v;
    TEvtAdmissao carga(c.get());
    const std::string xml = Ler(carga, cargaInicial);
    EXPECT_NE(xml.find("<grauInstr>07</grauInstr><nmSoc>"), std::string::npos) << Grupo(xml, "trabalhador");
    EXPECT_NE(xml.find("<cadIni>S</cadIni>"), std::string::npos);
    EXPECT_EQ(xml.find("indPriEmpr"), std::string::npos);
    EXPECT_EQ(esocialtest::Contar(carga.Alertas(), "chave indPriEmpr"), 1) << carga.Alertas();
    EXPECT_NE(carga.Alertas().find("S-2200: seção [trabalhador], chave indPriEmpr (linha 23), valor \"S\": não será "
                                   "enviado; a carga inicial (cadIni \"S\" da seção [vinculo]) não informa o "
                                   "primeiro emprego"),
              std::string::npos)
        << carga.Alertas();
    // An admission writes it, and names nothing.
    TEvtAdmissao admissao(c.get());
    EXPECT_NE(Ler(admissao, base).find("<grauInstr>07</grauInstr><indPriEmpr>S</indPriEmpr>"), std::string::npos);
    EXPECT_EQ(admissao.Alertas().find("indPriEmpr"), std::string::npos) << admissao.Alertas();
  }
}

TEST_F(S2200Ini, FactsTheLayoutDoesNotWriteAreNamedInTheLogOrRefused) {
  const auto trocar = esocialtest::TrocarLinhaPresente;
  const std::string s10 = esocialtest::LerFixture("S2200-S10-completo.ini");
  const std::string s10SemDef = trocar(s10, "defFisica=S", "defFisica=N");
  const std::string baseSemDef = trocar(base, "defFisica=S", "defFisica=N");
  const struct {
    TVersaoeSocial versao;
    std::string texto;
    std::vector<std::string> nomeados;  // each in one Log line of the load
    std::string erro;                   // or the load is refused so
  } casos[] = {
      {veS01_00_00, s10SemDef, {"S-2200: infoDeficiencia sem deficiência informada (defFisica, defVisual, defAuditiva, "
                                "defMental, defIntelectual, reabReadap, infoCota, observacao) e não será enviado"}, ""},
      {ve02_05_00, baseSemDef, {"infoDeficiencia sem deficiência informada (defFisica, defVisual, defAuditiva, defMental, "
                                "defIntelectual, reabReadap, infoCota, observacao)",
                                "dscJorn não cabe no leiaute 2.05.00", "horNoturno não cabe no leiaute 2.05.00"}, ""},
      // 2.x: the quota's check is S-1.0's own ("não deve ser realizada ... anterior a S-1.0").
      {ve02_05_00, trocar(baseSemDef, "infoCota=N", "infoCota=S"), {"reabReadap, infoCota, observacao)"}, ""},
      {veS01_00_00, trocar(s10SemDef, "infoCota=N", "infoCota=S"), {},
       "Evento evtAdmissao, seção [infoDeficiencia], chave infoCota: valor \"S\" informado com todas as deficiências e "
       "reabReadap N, que não o admite no leiaute S-1.0; o evento não foi carregado."},
      {veS01_00_00, trocar(s10SemDef, "tpJornada=9", "tpJornada=9\ndscTpJorn=JORNADA ESPECIAL"),
       {"S-2200: dscTpJorn não cabe no leiaute S-1.0 e não será enviado"}, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(&k - casos);
    c->Configuracoes()->Geral()->VersaoDF = k.versao;
    TEvtAdmissao ev(c.get());
    if (!k.erro.empty()) {
      EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(k.texto); }), k.erro);
      continue;
    }
    const std::string xml = Ler(ev, k.texto);
    EXPECT_FALSE(TemTag(xml, "infoDeficiencia")) << xml;
    const std::string log = ev.AlertasLeiaute().Text();
    for (const std::string& n : k.nomeados) EXPECT_NE(log.find(n), std::string::npos) << n << "\n" << log;
  }
  // With a flag S the group is sent whole, and no Log line names it.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TEvtAdmissao ev(c.get());
  EXPECT_NE(Ler(ev, s10).find("<observacao>USA CADEIRA DE RODAS</observacao>"), std::string::npos);
  EXPECT_EQ(ev.AlertasLeiaute().Text().find("infoDeficiencia"), std::string::npos);
}

}  // namespace
