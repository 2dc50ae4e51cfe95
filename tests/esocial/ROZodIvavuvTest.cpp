// The eSocial component and its settings: defaults, INI round trip, the embedded service table and
// its lookups, the schema-name and version texts, the namespace and the status notification.
#include "esocial/ROZodIvavuv.h"

#include <gtest/gtest.h>

#include "esocial/ROZodIvavuvConfiguracoes.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvWebServices.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "platform/IniFiles.h"
#include "platform/Resources.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"

namespace {

using esocialtest::MensagemDe;

// The tests check the eSocial component from its defaults to the service address it looks up.
// Settings are changed through Configuracoes and then observed through saved INI values, a copy in
// another component, a folder path or a lookup. For a lookup, Ambiente picks the section, the
// operation picks the key, and LerServicoDeParams hands back version and address through its
// arguments. The table comes from the file set with SetIniServicos, or from the embedded resource
// when that file doesn't exist.
TEST(ROZodIvavuv, AFreshComponentHasTheESocialSettingsAndItsParts) {
  TROZodIvavuv c;
  TConfiguracoeseSocial* conf = c.Configuracoes();
  // The settings are fetched here through the base class, which must hand out the eSocial type
  // too; framework code that knows only the base would otherwise work on different settings.
  ASSERT_NE(dynamic_cast<TConfiguracoeseSocial*>(static_cast<TVAZaZId&>(c).Configuracoes()), nullptr);
  EXPECT_NE(dynamic_cast<TGeralConfeSocial*>(static_cast<TConfiguracoes*>(conf)->Geral()), nullptr);
  EXPECT_NE(dynamic_cast<TArquivosConfeSocial*>(static_cast<TConfiguracoes*>(conf)->Arquivos()), nullptr);
  EXPECT_EQ(conf->SessaoIni, "eSocial");
  EXPECT_EQ(conf->WebServices()->ResourceName, "VIVuzEvodudEzozirir");
  EXPECT_EQ(conf->Geral()->VersaoDF, ve02_04_01);
  EXPECT_EQ(conf->Geral()->TipoEmpregador, tePessoaJuridica);
  EXPECT_EQ(conf->Geral()->IdEmpregador, "");
  EXPECT_EQ(conf->Geral()->IdTransmissor, "");
  EXPECT_FALSE(conf->Arquivos()->EmissaoPatheSocial);
  EXPECT_EQ(conf->Arquivos()->PatheSocial, "");
  EXPECT_EQ(c.SSL()->SSLDgst, dgstSHA256);
  EXPECT_EQ(c.Status(), stIdle);
  ASSERT_NE(c.Eventos(), nullptr);
  ASSERT_NE(c.WebServices(), nullptr);
  EXPECT_EQ(c.Eventos()->Owner(), &c);
  EXPECT_EQ(c.WebServices()->ROZodIvavuv(), &c);
  EXPECT_EQ(c.GetNomeModeloDFe(), "eSocial");
  // The namespace of this class reached the facade while the base was being set up.
  EXPECT_EQ(c.SSL()->NameSpaceURI, c.GetNameSpaceURI());
}

// The blank is part of the value and is compared exactly, so trimming it breaks this test. The
// event namespaces below have none.
TEST(ROZodIvavuv, NameSpaceURIBeginsWithOneBlank) {
  TROZodIvavuv c;
  EXPECT_EQ(c.GetNameSpaceURI(), " http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0");
  EXPECT_EQ(NameSpaceEvento("evtAdmissao", ve02_05_00), "http://www.esocial.gov.br/schema/evt/evtAdmissao/v02_05_00");
  // The S versions have their own form, v_S_01_00_00, where the numbered ones give v02_05_00.
  EXPECT_EQ(NameSpaceEvento("evtMonit", veS01_00_00), "http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_00_00");
}

TEST(ROZodIvavuv, SetStatusNotifiesOnlyChanges) {
  TROZodIvavuv c;
  std::vector<TStatusROZodIvavuv> vistos;
  // The handler reads the status back from the component, so SetStatus must store the new value
  // before it notifies.
  c.OnStatusChange = [&](TComponent* s) {
    EXPECT_EQ(s, &c);
    vistos.push_back(c.Status());
  };
  c.SetStatus(stEnvLoteEventos);
  c.SetStatus(stEnvLoteEventos);
  c.SetStatus(stIdle);
  c.SetStatus(stIdle);
  // Four calls give two notifications, because each repeated value is silent. The first change
  // counts since a new component starts at stIdle.
  EXPECT_EQ(vistos, (std::vector<TStatusROZodIvavuv>{stEnvLoteEventos, stIdle}));
}

TEST(ROZodIvavuv, SchemaNamesAndVersionTexts) {
  TROZodIvavuv c;
  EXPECT_EQ(c.NomeServicoToNomeSchema("EnviarLoteEventos"), "EnvioLoteEventos");
  EXPECT_EQ(c.NomeServicoToNomeSchema("ConsultarLoteEventos"), "ConsultaLoteEventos");
  // A service name that belongs to another document gives an empty schema name, not an exception.
  EXPECT_EQ(c.NomeServicoToNomeSchema("NFeAutorizacao"), "");
  EXPECT_EQ(c.NomeServicoToNomeSchema(""), "");

  struct Caso {
    double versao;
    const char* texto;
  };
  // Only two decimals count, so 2.0401 gives the same text as 2.04. The value 10 stands for the S
  // layout and has a text of its own, and zero or a negative version gives an empty text.
  for (const Caso& k : {Caso{2.04, "2_0_4"}, Caso{2.0401, "2_0_4"}, Caso{2.05, "2_0_5"}, Caso{10, "_S_01_0_0"},
                        Caso{0, ""}, Caso{-1, ""}})
    EXPECT_EQ(c.VersaoSchemaDoubleToStr(k.versao), k.texto) << k.versao;

  EXPECT_EQ(c.VersaoSchemaStrToDouble(""), 0);
  EXPECT_DOUBLE_EQ(c.VersaoSchemaStrToDouble("2_0_4"), 2.04);
  // The first underscore acts as the decimal point and the later ones vanish: 2_0_5_0 is read as
  // 2.050, that is 2.05. Text that is no number gives 0.
  EXPECT_DOUBLE_EQ(c.VersaoSchemaStrToDouble("2_0_5_0"), 2.05);
  EXPECT_DOUBLE_EQ(c.VersaoSchemaStrToDouble("2"), 2.0);
  EXPECT_EQ(c.VersaoSchemaStrToDouble("x_y"), 0);
}

// ---- Settings in an INI object ------------------------------------------------------------------

TEST(ConfiguracoeseSocial, IniRoundTripRestoresTheESocialValues) {
  TROZodIvavuv origem;
  TConfiguracoeseSocial& o = *origem.Configuracoes();
  // The values set here differ from the defaults, so a load that did nothing would fail the checks
  // below.
  o.Geral()->VersaoDF = veS01_00_00;
  o.Geral()->IdTransmissor = "52998224725";
  o.Geral()->IdEmpregador = "11222333000181";
  o.Geral()->TipoEmpregador = teOrgaoPublicoJudiciarioFederal;
  o.Arquivos()->EmissaoPatheSocial = true;
  o.Arquivos()->PatheSocial = "/dados/esocial/";
  TMemIniFile ini;
  o.GravarIni(ini);
  // Enumerations are saved as ordinals, veS01_00_00 as 3 and teOrgaoPublicoJudiciarioFederal as 5.
  // Reordering their values would change the meaning of files already saved.
  EXPECT_EQ(ini.ReadString("eSocial", "VersaoDF", ""), "3");
  EXPECT_EQ(ini.ReadString("eSocial", "TipoEmpregador", ""), "5");
  EXPECT_EQ(ini.ReadString("eSocial", "EmissaoPatheSocial", ""), "1");

  // A second component reads the file, so every value checked below can come only from the INI
  // object.
  TROZodIvavuv destino;
  TConfiguracoeseSocial& d = *destino.Configuracoes();
  d.LerIni(ini);
  EXPECT_EQ(d.Geral()->VersaoDF, veS01_00_00);
  EXPECT_EQ(d.Geral()->IdTransmissor, "52998224725");
  EXPECT_EQ(d.Geral()->IdEmpregador, "11222333000181");
  EXPECT_EQ(d.Geral()->TipoEmpregador, teOrgaoPublicoJudiciarioFederal);
  EXPECT_TRUE(d.Arquivos()->EmissaoPatheSocial);
  EXPECT_EQ(d.Arquivos()->PatheSocial, "/dados/esocial/");
}

TEST(ConfiguracoeseSocial, IniWithoutTheSectionOrWithForeignOrdinalsKeepsTheValues) {
  TROZodIvavuv c;
  TConfiguracoeseSocial& conf = *c.Configuracoes();
  conf.Geral()->VersaoDF = ve02_05_00;
  conf.Geral()->IdEmpregador = "11222333000181";
  conf.Geral()->TipoEmpregador = tePessoaFisica;
  conf.Arquivos()->PatheSocial = "/p/";

  TMemIniFile semSecao;
  // The key has the right name in the wrong section. A load that ignored sections would switch the
  // version to ordinal 0.
  semSecao.WriteString("Outra", "VersaoDF", "0");
  conf.LerIni(semSecao);
  EXPECT_EQ(conf.Geral()->VersaoDF, ve02_05_00);
  EXPECT_EQ(conf.Geral()->IdEmpregador, "11222333000181");
  EXPECT_EQ(conf.Geral()->TipoEmpregador, tePessoaFisica);
  EXPECT_EQ(conf.Arquivos()->PatheSocial, "/p/");

  // Ordinals that name no value of the enumeration keep the value in force.
  for (const char* v : {"4", "-1", "99", "x"}) {
    TMemIniFile ini;
    ini.WriteString("eSocial", "VersaoDF", v);
    // Ordinal 4 is just past the last version, 3, but falls inside the employer types, where 5 is
    // in use. That key therefore gets 7, which names no employer type.
    ini.WriteString("eSocial", "TipoEmpregador", std::string(v) == "4" ? "7" : v);
    conf.LerIni(ini);
    EXPECT_EQ(conf.Geral()->VersaoDF, ve02_05_00) << v;
    EXPECT_EQ(conf.Geral()->TipoEmpregador, tePessoaFisica) << v;
  }
}

// One value or more is changed in each of the general, file and web service parts, so leaving any
// of the three out of Assign shows up here.
TEST(ConfiguracoeseSocial, AssignCopiesTheESocialValues) {
  TROZodIvavuv a, b;
  a.Configuracoes()->Geral()->VersaoDF = ve02_04_02;
  a.Configuracoes()->Geral()->IdEmpregador = "12345678";
  a.Configuracoes()->Geral()->TipoEmpregador = teOrgaoPublico;
  a.Configuracoes()->Arquivos()->PatheSocial = "/x/";
  a.Configuracoes()->WebServices()->Ambiente = taProducao;
  b.Configuracoes()->Assign(*a.Configuracoes());
  EXPECT_EQ(b.Configuracoes()->Geral()->VersaoDF, ve02_04_02);
  EXPECT_EQ(b.Configuracoes()->Geral()->IdEmpregador, "12345678");
  EXPECT_EQ(b.Configuracoes()->Geral()->TipoEmpregador, teOrgaoPublico);
  EXPECT_EQ(b.Configuracoes()->Arquivos()->PatheSocial, "/x/");
  EXPECT_EQ(b.Configuracoes()->WebServices()->Ambiente, taProducao);
}

// The folder is built in a fixed order: the base path, the digits of the CNPJ, year and month,
// then the literal. So 11.222.333/0001-81 on 5 March 2024 gives 11222333000181/202403/eSocial.
TEST(ConfiguracoeseSocial, PatheSocialFolderFollowsTheSeparationSwitches) {
  testing_support::TempDir dir;
  TROZodIvavuv c;
  TArquivosConfeSocial& arq = *c.Configuracoes()->Arquivos();
  arq.PatheSocial = dir.Path() + "/eventos";
  arq.SepararPorCNPJ = true;
  arq.SetSepararPorMes(true);
  arq.AdicionarLiteral = true;
  const std::string pasta = arq.GetPatheSocial(EncodeDate(2024, 3, 5), "11.222.333/0001-81");
  EXPECT_EQ(pasta, dir.Path() + "/eventos/11222333000181/202403/eSocial");
  // The call also creates the folder; nothing else in this test does.
  EXPECT_TRUE(platform::DirectoryExists(pasta));
}

// ---- The service table ----------------------------------------------------------------------------

TEST(ServicoseSocial, EmbeddedTableHasEveryOperationInBothEnvironments) {
  TROZodIvavuv c;  // links the resource
  TMemIniFile tabela;
  // The resource is read directly, without the component's lookup, so an error in the table shows
  // up here apart from errors in the lookup.
  tabela.SetText(platform::LoadResource("VIVuzEvodudEzozirir"));
  for (const char* secao : {"eSocial_P", "eSocial_H"}) {
    for (TLayOut l : {LayEnvioLoteEventos, LayConsultaLoteEventos, LayConsultaIdentEventos, LayDownloadEventos}) {
      const std::string url = tabela.ReadString(secao, LayOutToStr(l), "");
      EXPECT_EQ(url.rfind("https://", 0), 0u) << secao << " " << LayOutToStr(l);
      const size_t caminho = url.find('/', 8);
      // Stop here if there is no path, because compare would throw with npos as its position.
      ASSERT_NE(caminho, std::string::npos);
      // 21 is the length of "/servicos/empregador/", which makes this a check of how the path
      // begins.
      EXPECT_EQ(url.compare(caminho, 21, "/servicos/empregador/"), 0) << url;
      EXPECT_EQ(url.substr(url.size() - 4), ".svc");
    }
  }
  TStringList secoes;
  tabela.ReadSections(secoes);
  // Exactly the two environment sections exist; the failing version lookup at the end relies on
  // there being no other.
  EXPECT_EQ(secoes.Count(), 2);
}

TEST(ServicoseSocial, LerServicoDeParamsPicksTheSectionOfTheEnvironment) {
  TROZodIvavuv c;
  TConfiguracoeseSocial& conf = *c.Configuracoes();
  conf.Arquivos()->SetIniServicos("/nao/existe/VIVuzEvodudEzozirir.ini");  // the embedded table

  double versao = 0;
  std::string url;
  conf.WebServices()->Ambiente = taProducao;
  c.LerServicoDeParams(LayEnvioLoteEventos, versao, url);
  EXPECT_EQ(url, "https://webservices.envio.esocial.gov.br/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc");
  // In production, sending and querying live on different hosts, so the operation decides the host
  // as well as the path.
  c.LerServicoDeParams(LayConsultaLoteEventos, versao, url);
  EXPECT_EQ(url, "https://webservices.consulta.esocial.gov.br/servicos/empregador/consultarloteeventos/"
                 "WsConsultarLoteEventos.svc");

  // The environment is read at each lookup, so changing it takes effect on the same component
  // without any reload.
  conf.WebServices()->Ambiente = taHomologacao;
  c.LerServicoDeParams(LayEnvioLoteEventos, versao, url);
  EXPECT_EQ(url, "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/enviarloteeventos/"
                 "WsEnviarLoteEventos.svc");
  c.LerServicoDeParams(LayDownloadEventos, versao, url);
  EXPECT_EQ(url, "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/dwlcirurgico/"
                 "WsSolicitarDownloadEventos.svc");
}

// The version returned comes from the settings, not from the table. Both 02_04 layouts give 2.04,
// so the number alone can't tell them apart, and the S layout gives 10.00, the value that
// VersaoSchemaDoubleToStr turns into its S text.
TEST(ServicoseSocial, VersionOutValueIsTheConfiguredLayout) {
  TROZodIvavuv c;
  TConfiguracoeseSocial& conf = *c.Configuracoes();
  conf.Arquivos()->SetIniServicos("/nao/existe/VIVuzEvodudEzozirir.ini");
  struct Caso {
    TVersaoeSocial v;
    const char* texto;
  };
  for (const Caso& k : {Caso{ve02_04_01, "2.04"}, Caso{ve02_04_02, "2.04"}, Caso{ve02_05_00, "2.05"},
                        Caso{veS01_00_00, "10.00"}}) {
    conf.Geral()->VersaoDF = k.v;
    double versao = 0;
    std::string url;
    c.LerServicoDeParams(LayConsultaIdentEventos, versao, url);
    // The number is compared as text with two decimals, which avoids an exact comparison of
    // floating-point values.
    EXPECT_EQ(FloatParaTextoFormatado(versao, "0.00", '.'), k.texto);
    EXPECT_FALSE(url.empty());
  }
}

TEST(ServicoseSocial, AServiceFileReplacesTheEmbeddedTable) {
  testing_support::TempDir dir;
  const std::string arquivo = dir.File("VIVuzEvodudEzozirir.ini");
  // The file holds a single section with a single key, so anything else the lookup returned could
  // only come from the embedded table.
  testing_support::WriteFile(arquivo,
                             "[eSocial_P]\r\nEnviarLoteEventos=https://127.0.0.1:8443/servicos/empregador/envio.svc\r\n");
  TROZodIvavuv c;
  c.Configuracoes()->Arquivos()->SetIniServicos(arquivo);
  c.Configuracoes()->WebServices()->Ambiente = taProducao;
  double versao = 0;
  std::string url;
  c.LerServicoDeParams(LayEnvioLoteEventos, versao, url);
  EXPECT_EQ(url, "https://127.0.0.1:8443/servicos/empregador/envio.svc");
  // A key the file does not hold stays empty: the file replaces the table, it does not add to it.
  c.LerServicoDeParams(LayConsultaLoteEventos, versao, url);
  // The variable still held the address from the lookup before, so the call must overwrite it with
  // an empty text even when the key is missing.
  EXPECT_EQ(url, "");
}

// This lookup puts a state between the name and the environment, giving eSocial_SP_H from the
// default settings. The table has only eSocial_P and eSocial_H, so it raises, and the message
// names the table rather than the path set above.
TEST(ServicoseSocial, FrameworkVersionLookupHasNoESocialSection) {
  TROZodIvavuv c;
  c.Configuracoes()->Arquivos()->SetIniServicos("/nao/existe/VIVuzEvodudEzozirir.ini");
  EXPECT_EQ(MensagemDe([&] { c.LerVersaoDeParams(LayEnvioLoteEventos); }),
            "Sessão \"eSocial_SP_H\", não encontrada no arquivo \"VIVuzEvodudEzozirir\"");
}

}  // namespace
