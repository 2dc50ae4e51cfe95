/*
 * Tests the configuration object of a document component: its defaults, the corrections made by
 * its setters, and its trip through INI files. Values travel from a setter into the configuration
 * group and, when there is an owning component, on to that component's SSL facade, so many tests
 * read both ends. Tests that need only the stored values use a configuration without an owner. For
 * the INI tests the section name and the scrambling key are set on the object before writing or
 * reading, since they decide where values go and how secrets are encoded.
 */
#include "framework/VAZaZIdConfiguracoes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ComponenteTeste.h"
#include "framework/VAZaZId.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "platform/IniFiles.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace {

using componente_teste::TComponenteTeste;
using componente_teste::TConfiguracoesTeste;
using testing::HasSubstr;
using testing_support::ScopedFixedClock;
using testing_support::TempDir;

// Copies the names into a vector so that one comparison checks which sections exist and also their
// order.
std::vector<std::string> Secoes(const TMemIniFile& ini) {
  TStringList l;
  ini.ReadSections(l);
  return {l.begin(), l.end()};
}

// ---- creation -------------------------------------------------------------------------------------

TEST(Configuracoes, OwnerMustBeADocumentComponentOrNone) {
  // A plain TComponent is a valid owner in general but not the document component required here,
  // so the constructor itself must throw.
  TComponent outro;
  try {
    TConfiguracoes cfg(&outro);
    FAIL() << "no exception";
  } catch (const EVAZaZIdException& e) {
    EXPECT_STREQ(e.what(), "Owner de TConfiguracoes deve ser do tipo TVAZaZId");
  }

  // No owner is allowed, and then there is no facade either. Setters must cope with that null and
  // just keep the value.
  TConfiguracoes semDono(nullptr);
  EXPECT_EQ(semDono.Componente(), nullptr);
  EXPECT_EQ(semDono.SSLDoComponente(), nullptr);
  // Without an owner the values are kept and nothing is pushed.
  semDono.WebServices()->SetTimeOut(9000);
  EXPECT_EQ(semDono.WebServices()->TimeOut(), 9000);

  TVAZaZId comp;
  EXPECT_EQ(comp.Configuracoes()->Componente(), &comp);
  EXPECT_EQ(comp.Configuracoes()->Name, "Configuracoes");
  EXPECT_TRUE(comp.Configuracoes()->SubComponent());
  EXPECT_EQ(comp.Configuracoes()->Geral()->Name, "GeralConf");
  EXPECT_EQ(comp.Configuracoes()->RespTec()->Name, "RespTecConf");
}

TEST(Configuracoes, DescendantFactoriesAreUsedWhileTheComponentIsSetUp) {
  TComponenteTeste comp;
  // The cast gives null if the base class built its own configuration object. ASSERT stops the
  // test there, because the following lines depend on the descendant.
  ASSERT_NE(dynamic_cast<TConfiguracoesTeste*>(comp.Configuracoes()), nullptr);
  EXPECT_NE(dynamic_cast<componente_teste::TCertificadosConfTeste*>(comp.Configuracoes()->Certificados()), nullptr);
  EXPECT_EQ(comp.Configuracoes()->SessaoIni, "Teste");
  // The namespace handed to the facade is the descendant's.
  EXPECT_EQ(comp.SSL()->NameSpaceURI, "http://exemplo.test/servicos");
  // Setting up the component must not load the service table as a side effect.
  EXPECT_FALSE(comp.TabelaServicosCarregada());
}

// Pins the values a new component starts with. Other tests lean on them: a refused state is
// expected to leave "SP" with code 35, and a rejected retry count ends at 5.
TEST(Configuracoes, DefaultsOfTheGroups) {
  TVAZaZId comp;
  TConfiguracoes& c = *comp.Configuracoes();
  EXPECT_EQ(c.SessaoIni, "");
  EXPECT_EQ(c.ChaveCryptINI, "");
  EXPECT_EQ(c.Geral()->SSLLib(), libNone);
  EXPECT_EQ(c.Geral()->FormaEmissao, teNormal);
  EXPECT_EQ(c.Geral()->FormaEmissaoCodigo(), 1);
  EXPECT_EQ(c.Geral()->FormatoAlerta(), "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
  EXPECT_TRUE(c.Geral()->Salvar && c.Geral()->ExibirErroSchema && c.Geral()->RetirarAcentos &&
              c.Geral()->RetirarEspacos && c.Geral()->ValidarDigest);
  EXPECT_FALSE(c.Geral()->IdentarXML);
  EXPECT_EQ(c.WebServices()->UF(), "SP");
  EXPECT_EQ(c.WebServices()->UFCodigo(), 35);
  EXPECT_EQ(c.WebServices()->Ambiente, taHomologacao);
  EXPECT_EQ(c.WebServices()->AmbienteCodigo(), 2);
  EXPECT_EQ(c.WebServices()->Tentativas(), 5);
  EXPECT_EQ(c.WebServices()->IntervaloTentativas(), 1000u);
  EXPECT_EQ(c.WebServices()->TimeOut(), 5000);
  EXPECT_EQ(c.WebServices()->QuebradeLinha, "|");
  EXPECT_EQ(c.WebServices()->SSLType(), LT_all);
  EXPECT_EQ(c.WebServices()->ResourceName, "ROViDoravuda");
  EXPECT_TRUE(c.Certificados()->VerificarValidade);
  EXPECT_EQ(c.Certificados()->ArquivoCA(), "");
  EXPECT_EQ(c.RespTec()->IdCSRT, 0);
}

// ---- setters --------------------------------------------------------------------------------------

TEST(ConfiguracoesSetters, RetriesAndTheirIntervalAreCorrected) {
  // No owner is needed, since only the corrected values are read back.
  TConfiguracoes c(nullptr);
  struct Caso {
    int tentativas;
    int esperado;
  };
  // A count below one is replaced by the default of 5 and not raised to 1, so 0 and -3 both give 5
  // while 1 is kept.
  for (Caso caso : {Caso{0, 5}, Caso{-3, 5}, Caso{1, 1}, Caso{7, 7}}) {
    c.WebServices()->SetTentativas(caso.tentativas);
    EXPECT_EQ(c.WebServices()->Tentativas(), caso.esperado) << caso.tentativas;
  }
  struct CasoIntervalo {
    // The input is signed and wider than the stored value. -20 must therefore end at the minimum
    // of 1000; a bare conversion to uint32_t would wrap to 4294967276.
    int64_t valor;
    uint32_t esperado;
  };
  for (CasoIntervalo caso : {CasoIntervalo{500, 1000}, CasoIntervalo{1000, 1000}, CasoIntervalo{1500, 1500},
                             CasoIntervalo{-20, 1000}}) {
    c.WebServices()->SetIntervaloTentativas(caso.valor);
    EXPECT_EQ(c.WebServices()->IntervaloTentativas(), caso.esperado) << caso.valor;
  }
}

TEST(ConfiguracoesSetters, StateIsAcceptedOnlyFromTheTableWithItsCode) {
  TConfiguracoes c(nullptr);
  // The match is exact: lower case and a leading blank are refused and not corrected. A refusal is
  // silent and leaves both the state and its code as they were.
  for (const char* invalida : {"XX", "sp", "", " RJ"}) {
    c.WebServices()->SetUF(invalida);
    EXPECT_EQ(c.WebServices()->UF(), "SP") << invalida;
    EXPECT_EQ(c.WebServices()->UFCodigo(), 35);
  }
  c.WebServices()->SetUF("RJ");
  EXPECT_EQ(c.WebServices()->UF(), "RJ");
  EXPECT_EQ(c.WebServices()->UFCodigo(), 33);
  c.WebServices()->SetUF("TO");
  EXPECT_EQ(c.WebServices()->UFCodigo(), 17);
}

TEST(ConfiguracoesSetters, LibraryPresetAndRecomputationReachTheFacade) {
  TVAZaZId comp;
  TGeralConf& g = *comp.Configuracoes()->Geral();
  TDFeSSL& ssl = *comp.SSL();

  // A preset stands for three choices, one each for cryptography, HTTP and XML signing. Setting it
  // must update all three here and in the facade.
  g.SetSSLLib(libWinCrypt);
  EXPECT_EQ(g.SSLCryptLib(), cryWinCrypt);
  EXPECT_EQ(g.SSLHttpLib(), httpWinHttp);
  EXPECT_EQ(g.SSLXmlSignLib(), xsLibXml2);
  EXPECT_EQ(g.SSLLib(), libWinCrypt);
  EXPECT_EQ(ssl.SSLCryptLib(), cryWinCrypt);
  EXPECT_EQ(ssl.SSLHttpLib(), httpWinHttp);
  EXPECT_EQ(ssl.SSLXmlSignLib(), xsLibXml2);

  g.SetSSLLib(libOpenSSL);
  EXPECT_EQ(g.SSLLib(), libOpenSSL);
  g.SetSSLCryptLib(cryWinCrypt);  // the other two stay httpOpenSSL and xsLibXml2
  // The preset is worked out again from the three back ends after a single one changes.
  // cryWinCrypt with httpOpenSSL and xsLibXml2 matches no preset, so it reads as custom; putting
  // cryOpenSSL back completes the OpenSSL set and its name returns.
  EXPECT_EQ(g.SSLLib(), libCustom);
  EXPECT_EQ(ssl.SSLCryptLib(), cryWinCrypt);
  g.SetSSLCryptLib(cryOpenSSL);
  EXPECT_EQ(g.SSLLib(), libOpenSSL);

  g.SetSSLLib(libCustom);  // keeps the back ends
  // The back ends are still exactly those of libOpenSSL, yet the preset reads libCustom. An
  // explicit choice of custom must not be recomputed away.
  EXPECT_EQ(g.SSLLib(), libCustom);
  EXPECT_EQ(g.SSLCryptLib(), cryOpenSSL);
  EXPECT_EQ(g.SSLHttpLib(), httpOpenSSL);

  g.SetSSLLib(libCapicomSoap);
  EXPECT_EQ(g.SSLHttpLib(), httpIndy);
  EXPECT_EQ(g.SSLLib(), libCapicomSoap);
  g.SetSSLLib(libNone);
  EXPECT_EQ(ssl.SSLXmlSignLib(), xsNone);
  EXPECT_EQ(g.SSLLib(), libNone);
}

TEST(ConfiguracoesSetters, ChoiceRefusedByTheFacadeChangesNothing) {
  TVAZaZId comp;
  TGeralConf& g = *comp.Configuracoes()->Geral();
  g.SetSSLLib(libOpenSSL);
  // The facade throws for this back end. The setter must not have stored the value by then, or the
  // configuration and the facade would disagree after the exception; the three checks below
  // compare both sides and the preset.
  EXPECT_THROW(g.SetSSLXmlSignLib(xsXmlSec), EVAZaZIdException);
  EXPECT_EQ(g.SSLXmlSignLib(), xsLibXml2);
  EXPECT_EQ(comp.SSL()->SSLXmlSignLib(), xsLibXml2);
  EXPECT_EQ(g.SSLLib(), libOpenSSL);
}

TEST(ConfiguracoesSetters, AlertFormatWithoutPlaceholderReadsAsTheDefault) {
  TConfiguracoes c(nullptr);
  const std::string padrao = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  // A null esperado means that the default format is expected.
  struct Caso {
    const char* valor;
    const char* esperado;
  };
  // One known placeholder is enough for a format to be kept as given. The names are matched with
  // their case, so "%tag%" does not count and the default is read.
  for (Caso caso : {Caso{"sem marcas", nullptr}, Caso{"", nullptr}, Caso{"%tag%", nullptr}, Caso{"Erro: %MSG%", "Erro: %MSG%"},
                    Caso{"%DESCRICAO%!", "%DESCRICAO%!"}, Caso{"[%TAGNIVEL%]", "[%TAGNIVEL%]"}}) {
    c.Geral()->SetFormatoAlerta(caso.valor);
    EXPECT_EQ(c.Geral()->FormatoAlerta(), caso.esperado ? std::string(caso.esperado) : padrao) << caso.valor;
  }
}

TEST(ConfiguracoesSetters, SerialNumberIsStoredWithoutBlanksInUpperCase) {
  TVAZaZId comp;
  // Blanks inside the number go as well as those around it, which lets a serial copied in byte
  // pairs work. The facade must receive the cleaned form.
  comp.Configuracoes()->Certificados()->SetNumeroSerie("  0a 1b 2c ff ");
  EXPECT_EQ(comp.Configuracoes()->Certificados()->NumeroSerie(), "0A1B2CFF");
  EXPECT_EQ(comp.SSL()->NumeroSerie(), "0A1B2CFF");
}

TEST(ConfiguracoesSetters, PasswordKeepsItsKeyWhenSetAgainAndReadsPlain) {
  TComponenteTeste comp;
  auto& cert = *comp.ConfiguracoesTeste()->CertificadosTeste();
  std::string chave;
  {
    // The password's key is taken from the clock as hour, minute, second and milliseconds:
    // 10:11:12.345 gives "101112345". The fixed clock makes that predictable.
    ScopedFixedClock relogio(EncodeDateTime(2024, 5, 6, 10, 11, 12, 345));
    cert.SetSenha("s3nh@");
    chave = cert.ChaveSenha();
    EXPECT_EQ(chave, "101112345");
  }
  {
    // The clock has moved on, so a newly made key would differ. Setting the same password must not
    // make one.
    ScopedFixedClock relogio(EncodeDateTime(2024, 5, 6, 23, 59, 58, 7));
    cert.SetSenha("s3nh@");
    EXPECT_EQ(cert.ChaveSenha(), chave);  // same password: same key
    EXPECT_EQ(cert.Senha(), "s3nh@");
    // The literal is split because "\05" would be read as one octal escape; the length of 4 keeps
    // the zero byte. The third byte, '5', equals the third character of the key "235958007", and
    // XOR of equal bytes gives zero, a case that must still read back correctly.
    const std::string comZero("a\0" "5b", 4);  // a zero byte and a byte equal to the new key's
    cert.SetSenha(comZero);
    // The password changed, so a new key is made from the current clock. The 7 milliseconds are
    // padded to three digits, which keeps the key nine characters long.
    EXPECT_EQ(cert.ChaveSenha(), "235958007");
    EXPECT_EQ(cert.Senha(), comZero);
    cert.SetSenha("nova senha");
    EXPECT_EQ(comp.SSL()->Senha(), "nova senha");  // pushed to the facade
  }
}

TEST(ConfiguracoesSetters, EverySecuritySetterReachesTheFacadeAtOnce) {
  TVAZaZId comp;
  TConfiguracoes& c = *comp.Configuracoes();
  TDFeSSL& ssl = *comp.SSL();

  c.WebServices()->SetTimeOut(12000);
  EXPECT_EQ(ssl.TimeOut, 12000);
  c.WebServices()->SetTimeOutPorThread(true);
  EXPECT_TRUE(ssl.TimeOutPorThread);
  c.WebServices()->SetSSLType(LT_TLSv1_2);
  EXPECT_EQ(ssl.SSLType, LT_TLSv1_2);
  c.WebServices()->SetProxyHost("proxy.local");
  c.WebServices()->SetProxyPort("3128");
  c.WebServices()->SetProxyUser("usuario");
  c.WebServices()->SetProxyPass("segredo");
  EXPECT_EQ(ssl.ProxyHost, "proxy.local");
  EXPECT_EQ(ssl.ProxyPort, "3128");
  EXPECT_EQ(ssl.ProxyUser, "usuario");
  EXPECT_EQ(ssl.ProxyPass, "segredo");

  c.Certificados()->SetURLPFX("https://certificados.exemplo.test/empresa.pfx");
  EXPECT_EQ(ssl.URLPFX(), "https://certificados.exemplo.test/empresa.pfx");
  c.Certificados()->SetArquivoPFX("/tmp/empresa.pfx");
  EXPECT_EQ(ssl.ArquivoPFX(), "/tmp/empresa.pfx");
  // The length is given because the third byte is zero and would otherwise end the literal early.
  c.Certificados()->SetDadosPFX(std::string("\x30\x82\x00\x01", 4));
  EXPECT_EQ(ssl.DadosPFX(), std::string("\x30\x82\x00\x01", 4));
  c.Certificados()->SetNumeroSerie("ABC");
  EXPECT_EQ(ssl.NumeroSerie(), "ABC");
  c.Certificados()->SetArquivoCA("/etc/esocial/icp-brasil.pem");
  EXPECT_EQ(ssl.ArquivoCA, "/etc/esocial/icp-brasil.pem");

  // A value equal to the stored one is not pushed again.
  ssl.TimeOut = 1;
  // The facade's field was changed behind the setter's back to serve as a marker. If the equal
  // value were pushed again, the 1 would become 12000.
  c.WebServices()->SetTimeOut(12000);
  EXPECT_EQ(ssl.TimeOut, 1);
  ssl.ArquivoCA.clear();
  c.Certificados()->SetArquivoCA("/etc/esocial/icp-brasil.pem");
  EXPECT_EQ(ssl.ArquivoCA, "");
  c.Certificados()->SetArquivoCA("");
  EXPECT_EQ(c.Certificados()->ArquivoCA(), "");
  // A different path is pushed, which shows that the earlier silence came from the equal value and
  // not from a broken link to the facade.
  c.Certificados()->SetArquivoCA("/etc/esocial/outra.pem");
  EXPECT_EQ(ssl.ArquivoCA, "/etc/esocial/outra.pem");
}

// ---- INI files ------------------------------------------------------------------------------------

TEST(ConfiguracoesIni, WithoutSessionOnlyTheDFeAndProxySectionsAreWritten) {
  TempDir dir;
  TVAZaZId comp;
  {
    // The inner scope ends the writer's life before the file is opened again for reading.
    TIniFile ini(dir.File("cfg.ini"));
    comp.Configuracoes()->GravarIni(ini);
  }
  TMemIniFile relido(dir.File("cfg.ini"));
  // No section name was set, so the values that belong to the application's own section are not
  // written at all.
  EXPECT_EQ(Secoes(relido), (std::vector<std::string>{"DFe", "Proxy"}));
  // The "?" is what a missing key would return, so an absent key cannot pass for a written one.
  EXPECT_EQ(relido.ReadString("DFe", "UF", "?"), "SP");
  EXPECT_EQ(relido.ReadString("DFe", "VerificarValidade", "?"), "1");
}

// Preencher gives the groups values, and Conferir expects the same values on another object after
// a save and load or an Assign. The two must change together: a setting added to only one of them
// is either untested or fails.
class ConfiguracoesIniCompleto : public ::testing::Test {
protected:
  // The values are picked to differ from the defaults, such as 9 retries against 5 and a timeout
  // of 30000 against 5000. A setting that is not carried over then shows its default and fails in
  // Conferir.
  void Preencher(TConfiguracoes& c) {
    c.Geral()->SetSSLLib(libOpenSSL);
    c.Geral()->FormaEmissao = teContingencia;
    c.Geral()->Salvar = false;
    c.Geral()->ExibirErroSchema = false;
    c.Geral()->SetFormatoAlerta("%TAG% - %MSG%");
    c.Geral()->RetirarAcentos = false;
    c.Geral()->RetirarEspacos = false;
    c.Geral()->IdentarXML = true;
    c.Geral()->ValidarDigest = false;

    TWebServicesConf& ws = *c.WebServices();
    ws.SetUF("RJ");
    ws.TimeZoneConf().SetModoDeteccao(tzManual);
    ws.TimeZoneConf().SetTimeZoneStr("-02:00");
    ws.SetProxyHost("proxy.escritorio.test");
    ws.SetProxyPort("8080");
    ws.SetProxyUser("contador");
    ws.SetProxyPass("senha do proxy");
    ws.Ambiente = taProducao;
    ws.Salvar = true;
    ws.SetTimeOut(30000);
    ws.SetTimeOutPorThread(true);
    ws.Visualizar = true;
    ws.AjustaAguardaConsultaRet = true;
    ws.AguardarConsultaRet = 4000;
    // Above the minimum of 1000 and so stored unchanged; a smaller number would be corrected and
    // no longer match the value in Conferir.
    ws.SetIntervaloTentativas(2500);
    ws.SetTentativas(9);
    ws.SetSSLType(LT_TLSv1_2);
    ws.QuebradeLinha = ";";

    TCertificadosConf& cert = *c.Certificados();
    cert.SetURLPFX("https://certificados.exemplo.test/a.pfx");
    cert.SetDadosPFX(pfx);
    cert.SetSenha(senhaPfx);
    cert.SetNumeroSerie("0A0B");
    cert.VerificarValidade = false;
    cert.SetArquivoCA(dir.File("icp-brasil.pem"));

    TArquivosConf& arq = *c.Arquivos();
    arq.SetPathSalvar(dir.File("docs"));
    arq.SetPathSchemas(dir.File("schemas"));
    arq.SetIniServicos(dir.File("servicos.ini"));
    arq.Salvar = false;
    arq.AdicionarLiteral = true;
    arq.SepararPorCNPJ = true;
    arq.SepararPorIE = true;
    arq.SepararPorModelo = true;
    arq.SepararPorAno = true;
    // Splitting by day also switches on splitting by month. Conferir expects SepararPorMes even
    // though it is not set directly here.
    arq.SetSepararPorDia(true);
    arq.DownloadDFe().PathDownload = dir.File("down");
    arq.DownloadDFe().SepararPorNome = true;

    c.RespTec()->IdCSRT = 7;
    c.RespTec()->CSRT = "CSRT-123";
  }

  // Takes any configuration, so the same checks serve the INI file and Assign. The preset is
  // checked next to its three back ends, because it is derived from them and could be wrong while
  // they are right.
  void Conferir(TConfiguracoes& c) {
    EXPECT_EQ(c.Geral()->SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(c.Geral()->SSLHttpLib(), httpOpenSSL);
    EXPECT_EQ(c.Geral()->SSLXmlSignLib(), xsLibXml2);
    EXPECT_EQ(c.Geral()->SSLLib(), libOpenSSL);
    EXPECT_EQ(c.Geral()->FormaEmissao, teContingencia);
    EXPECT_FALSE(c.Geral()->Salvar);
    EXPECT_FALSE(c.Geral()->ExibirErroSchema);
    EXPECT_EQ(c.Geral()->FormatoAlerta(), "%TAG% - %MSG%");
    EXPECT_FALSE(c.Geral()->RetirarAcentos);
    EXPECT_FALSE(c.Geral()->RetirarEspacos);
    EXPECT_TRUE(c.Geral()->IdentarXML);
    EXPECT_FALSE(c.Geral()->ValidarDigest);

    const TWebServicesConf& ws = *c.WebServices();
    EXPECT_EQ(ws.UF(), "RJ");
    EXPECT_EQ(ws.UFCodigo(), 33);
    EXPECT_EQ(ws.TimeZoneConf().ModoDeteccao(), tzManual);
    EXPECT_EQ(ws.TimeZoneConf().TimeZoneStr(), "-02:00");
    EXPECT_EQ(ws.ProxyHost(), "proxy.escritorio.test");
    EXPECT_EQ(ws.ProxyPort(), "8080");
    EXPECT_EQ(ws.ProxyUser(), "contador");
    EXPECT_EQ(ws.ProxyPass(), "senha do proxy");
    EXPECT_EQ(ws.Ambiente, taProducao);
    EXPECT_TRUE(ws.Salvar);
    EXPECT_EQ(ws.TimeOut(), 30000);
    EXPECT_TRUE(ws.TimeOutPorThread());
    EXPECT_TRUE(ws.Visualizar);
    EXPECT_TRUE(ws.AjustaAguardaConsultaRet);
    EXPECT_EQ(ws.AguardarConsultaRet, 4000u);
    EXPECT_EQ(ws.IntervaloTentativas(), 2500u);
    EXPECT_EQ(ws.Tentativas(), 9);
    EXPECT_EQ(ws.SSLType(), LT_TLSv1_2);
    EXPECT_EQ(ws.QuebradeLinha, ";");

    const TCertificadosConf& cert = *c.Certificados();
    EXPECT_EQ(cert.URLPFX(), "https://certificados.exemplo.test/a.pfx");
    EXPECT_EQ(cert.DadosPFX(), pfx);
    EXPECT_EQ(cert.Senha(), senhaPfx);
    EXPECT_EQ(cert.NumeroSerie(), "0A0B");
    EXPECT_FALSE(cert.VerificarValidade);
    EXPECT_EQ(cert.ArquivoCA(), dir.File("icp-brasil.pem"));

    const TArquivosConf& arq = *c.Arquivos();
    // These two setters add the closing slash, so the expected text differs from what was given.
    // IniServicos is a file name, and PathDownload is a plain field, so both come back as they
    // were.
    EXPECT_EQ(arq.PathSalvar(), dir.File("docs") + "/");
    EXPECT_EQ(arq.PathSchemas(), dir.File("schemas") + "/");
    EXPECT_EQ(arq.IniServicos(), dir.File("servicos.ini"));
    EXPECT_FALSE(arq.Salvar);
    EXPECT_TRUE(arq.AdicionarLiteral && arq.SepararPorCNPJ && arq.SepararPorIE && arq.SepararPorModelo &&
                arq.SepararPorAno && arq.SepararPorMes() && arq.SepararPorDia());
    EXPECT_EQ(arq.DownloadDFe().PathDownload, dir.File("down"));
    EXPECT_TRUE(arq.DownloadDFe().SepararPorNome);

    EXPECT_EQ(c.RespTec()->IdCSRT, 7);
    EXPECT_EQ(c.RespTec()->CSRT, "CSRT-123");
  }

  // Declared before the test data and shared by both helpers, so the paths written by Preencher
  // and expected by Conferir lie under the same temporary folder.
  TempDir dir;
  const std::string senhaPfx = "1234";
  // The password here has to equal senhaPfx. If they differ, the values still survive the round
  // trip but the certificate can no longer be opened.
  const std::string pfx = testpki::TestPki::Shared().Empresa().Pfx("1234");
};

TEST_F(ConfiguracoesIniCompleto, RoundTripOnDiskKeepsEveryValueAndTheCertificateLoads) {
  // A guard on the test data: without a zero byte in the PFX the lossless form checked below would
  // not be put to the test.
  ASSERT_NE(pfx.find('\0'), std::string::npos);  // a PFX holds zero bytes
  const std::string arquivo = dir.File("completo.ini");
  {
    TVAZaZId origem;
    // The section name and the scrambling key must be in place before GravarIni. The destination
    // sets the same two before LerIni, because neither is taken from the file.
    origem.Configuracoes()->SessaoIni = "eSocial";
    origem.Configuracoes()->ChaveCryptINI = "chave-do-ini";
    Preencher(*origem.Configuracoes());
    TIniFile ini(arquivo);
    origem.Configuracoes()->GravarIni(ini);
  }

  TMemIniFile ini(arquivo);
  EXPECT_EQ(Secoes(ini), (std::vector<std::string>{"DFe", "eSocial", "Proxy"}));
  EXPECT_EQ(ini.ReadString("eSocial", "SalvarGer", "?"), "0");
  EXPECT_EQ(ini.ReadString("eSocial", "IdentarXML", "?"), "1");
  // The PFX is written in the lossless form, the password (no zero byte) as before.
  EXPECT_EQ(ini.ReadString("DFe", "DadosPFX", "").substr(0, 2), "*:");
  // The form without the prefix is the value combined with the key by XOR and then written as
  // Base64, so the result can be calculated here independently.
  EXPECT_EQ(ini.ReadString("DFe", "Senha", ""), EncodeBase64(AplicarChaveXor("1234", "chave-do-ini")));
  EXPECT_EQ(ini.ReadString("DFe", "ArquivoCA", "?"), dir.File("icp-brasil.pem"));

  TVAZaZId destino;
  destino.Configuracoes()->SessaoIni = "eSocial";
  destino.Configuracoes()->ChaveCryptINI = "chave-do-ini";
  destino.Configuracoes()->LerIni(ini);
  Conferir(*destino.Configuracoes());
  // What was read reached the facade.
  EXPECT_EQ(destino.SSL()->TimeOut, 30000);
  EXPECT_TRUE(destino.SSL()->TimeOutPorThread);
  EXPECT_EQ(destino.SSL()->SSLType, LT_TLSv1_2);
  EXPECT_EQ(destino.SSL()->ProxyPass, "senha do proxy");
  EXPECT_EQ(destino.SSL()->NumeroSerie(), "0A0B");
  EXPECT_EQ(destino.SSL()->Senha(), "1234");
  EXPECT_EQ(destino.SSL()->ArquivoCA, dir.File("icp-brasil.pem"));
}

TEST_F(ConfiguracoesIniCompleto, CertificateDataReadFromTheIniLoadsInTheFacade) {
  const std::string arquivo = dir.File("certificado.ini");
  {
    TVAZaZId origem;
    origem.Configuracoes()->ChaveCryptINI = "chave";
    // The library choice travels in the file: the destination below selects none itself, and it
    // needs one to open the certificate.
    origem.Configuracoes()->Geral()->SetSSLLib(libOpenSSL);
    origem.Configuracoes()->Certificados()->SetDadosPFX(pfx);
    origem.Configuracoes()->Certificados()->SetSenha(senhaPfx);
    TIniFile ini(arquivo);
    origem.Configuracoes()->GravarIni(ini);
  }
  TVAZaZId destino;
  destino.Configuracoes()->ChaveCryptINI = "chave";
  destino.Configuracoes()->LerIni(TMemIniFile(arquivo));
  EXPECT_EQ(destino.SSL()->DadosPFX(), pfx);
  // The CNPJ comes out of the certificate itself, so this passes only if data, password and
  // library all arrived in a usable state. Equal bytes alone would not prove that.
  EXPECT_EQ(destino.SSL()->CertCNPJ(), testpki::kCnpj);
}

TEST_F(ConfiguracoesIniCompleto, AssignCopiesEveryGroup) {
  TVAZaZId origem;
  Preencher(*origem.Configuracoes());
  // Added separately because Preencher leaves the path order alone. It is a list of objects, so
  // Assign has to copy its items.
  origem.Configuracoes()->Arquivos()->OrdenacaoPath().Add(opData);
  TVAZaZId destino;
  destino.Configuracoes()->Assign(*origem.Configuracoes());
  Conferir(*destino.Configuracoes());
  EXPECT_EQ(destino.SSL()->ProxyHost, "proxy.escritorio.test");
  EXPECT_EQ(destino.SSL()->ArquivoCA, dir.File("icp-brasil.pem"));
  // ASSERT and not EXPECT, since the next line reads item 0 and must not run on an empty list.
  ASSERT_EQ(destino.Configuracoes()->Arquivos()->OrdenacaoPath().Count(), 1);
  EXPECT_EQ(destino.Configuracoes()->Arquivos()->OrdenacaoPath().GetItem(0)->Item, opData);
}

TEST(ConfiguracoesIni, ScrambledValuesOfEarlierVersionsAreStillRead) {
  TMemIniFile ini;
  // Written by hand without the "*:" prefix, to make sure that LerIni still takes the older form.
  ini.WriteString("DFe", "DadosPFX", EncodeBase64(AplicarChaveXor("dados antigos", "k3y")));
  // The password starts with the key's own three letters, so the XOR of those bytes is zero. They
  // must still come back as "k3y".
  ini.WriteString("DFe", "Senha", EncodeBase64(AplicarChaveXor("k3y-senha", "k3y")));  // bytes equal to the key's
  TConfiguracoes c(nullptr);
  c.ChaveCryptINI = "k3y";
  c.LerIni(ini);
  EXPECT_EQ(c.Certificados()->DadosPFX(), "dados antigos");
  EXPECT_EQ(c.Certificados()->Senha(), "k3y-senha");

  // Without a key the values are plain Base64.
  TMemIniFile semChave;
  semChave.WriteString("DFe", "DadosPFX", EncodeBase64(std::string("\0\1\2", 3)));
  TConfiguracoes c2(nullptr);
  c2.LerIni(semChave);
  EXPECT_EQ(c2.Certificados()->DadosPFX(), std::string("\0\1\2", 3));
}

TEST(ConfiguracoesIni, ScramblingGivesEveryValueBack) {
  // Six bytes, with the length given because of the zeros. It has zeros at the start, in the
  // middle and at the end, a byte above 127, and a 'k' that equals the one-letter key below.
  const std::string binario("\0\x01\xff\0k\0", 6);
  // Each key is combined with each value, so the pair of functions is tested as exact inverses
  // whatever the value contains.
  for (const std::string& chave : {std::string(), std::string("k"), std::string("chave longa")}) {
    for (const std::string& valor : {std::string(), std::string("texto"), binario}) {
      EXPECT_EQ(DesembaralharValorIni(EmbaralharValorIni(valor, chave), chave), valor) << chave;
    }
  }
}

TEST(ConfiguracoesIni, ProxyPasswordIsScrambledWithTheHostWhenThereIsNoKey) {
  TempDir dir;
  const std::string arquivo = dir.File("proxy.ini");
  {
    TConfiguracoes c(nullptr);
    c.ChaveCryptINI = "   ";  // blank: the host is the key
    c.WebServices()->SetProxyHost("proxy-a.test");
    c.WebServices()->SetProxyPass("segredo");
    TIniFile ini(arquivo);
    c.GravarIni(ini);
    // The host name takes the place of the blank key. The value is read through the same object
    // that has just written it.
    EXPECT_EQ(ini.ReadString("Proxy", "Senha", ""), EncodeBase64(AplicarChaveXor("segredo", "proxy-a.test")));
  }
  {
    TConfiguracoes c(nullptr);
    // This object has no key and no host of its own. LerIni must therefore take the host from the
    // file before it can unscramble the password.
    c.LerIni(TMemIniFile(arquivo));
    EXPECT_EQ(c.WebServices()->ProxyPass(), "segredo");
  }
  {
    // Changes only the host. The password stays in the file as it was scrambled with the former
    // host name.
    TIniFile ini(arquivo);
    ini.WriteString("Proxy", "Servidor", "proxy-b.test");
  }
  TConfiguracoes c(nullptr);
  c.LerIni(TMemIniFile(arquivo));
  EXPECT_EQ(c.WebServices()->ProxyHost(), "proxy-b.test");
  // A wrong key raises no error; it gives another text. The two hosts differ only in their seventh
  // letter and "segredo" has seven bytes, so with key and text paired byte by byte just the last
  // one changes. A shorter password would not reveal the difference.
  EXPECT_NE(c.WebServices()->ProxyPass(), "segredo");
  EXPECT_FALSE(c.WebServices()->ProxyPass().empty());
}

TEST(ConfiguracoesIni, OutOfRangeEnumerationsKeepTheCurrentValue) {
  struct Caso {
    const char* secao;
    const char* chave;
    const char* valor;
  };
  // Covers numbers just outside the range on both sides, a text that is no number, and one too
  // large for 32 bits. Ambiente "2" is refused although AmbienteCodigo() gives 2 by default: the
  // file holds the position in the enumeration, not that code.
  const std::vector<Caso> casos{{"DFe", "SSLCryptLib", "4"},   {"DFe", "SSLHttpLib", "-1"},
                                {"DFe", "SSLXmlSignLib", "5"}, {"DFe", "TimeZone.Modo", "3"},
                                {"S", "FormaEmissao", "9"},     {"S", "Ambiente", "2"},
                                {"S", "SSLType", "8"},          {"S", "SSLType", "texto"},
                                {"S", "Ambiente", "99999999999"}};
  for (const Caso& caso : casos) {
    TVAZaZId comp;
    TConfiguracoes& c = *comp.Configuracoes();
    c.SessaoIni = "S";
    // Set to something other than the default, so that a bad value which resets the library to
    // libNone is noticed.
    c.Geral()->SetSSLLib(libOpenSSL);
    TMemIniFile ini;
    ini.WriteString(caso.secao, caso.chave, caso.valor);
    c.LerIni(ini);
    // All the checks run for every case, since a bad value must not disturb the other settings
    // either. The trace names the case that failed.
    SCOPED_TRACE(std::string(caso.chave) + "=" + caso.valor);
    EXPECT_EQ(c.Geral()->SSLLib(), libOpenSSL);
    EXPECT_EQ(comp.SSL()->SSLCryptLib(), cryOpenSSL);
    EXPECT_EQ(c.WebServices()->TimeZoneConf().ModoDeteccao(), tzSistema);
    EXPECT_EQ(c.Geral()->FormaEmissao, teNormal);
    EXPECT_EQ(c.WebServices()->Ambiente, taHomologacao);
    EXPECT_EQ(c.WebServices()->SSLType(), LT_all);
  }

  // Values in range are taken.
  TVAZaZId comp;
  comp.Configuracoes()->SessaoIni = "S";
  TMemIniFile ini;
  // Position 0 is production, the opposite of the default, so this shows that the value was really
  // read. In the same way "4" is valid for SSLHttpLib, while for SSLCryptLib it was out of range
  // above.
  ini.WriteString("S", "Ambiente", "0");
  ini.WriteString("S", "FormaEmissao", "8");
  ini.WriteString("DFe", "SSLHttpLib", "4");
  comp.Configuracoes()->LerIni(ini);
  EXPECT_EQ(comp.Configuracoes()->WebServices()->Ambiente, taProducao);
  EXPECT_EQ(comp.Configuracoes()->Geral()->FormaEmissao, teOffLine);
  EXPECT_EQ(comp.SSL()->SSLHttpLib(), httpIndy);
}

TEST(ConfiguracoesIni, InvalidBase64InScrambledValuesGivesEmptyValues) {
  TMemIniFile ini;
  ini.WriteString("DFe", "DadosPFX", "@@não é base64@@");
  // Carries the lossless prefix, so the failure happens while decoding that form; the DadosPFX
  // line fails in the form without it.
  ini.WriteString("DFe", "Senha", "*:%%%");
  ini.WriteString("Proxy", "Senha", "abc");  // truncated Base64
  TConfiguracoes c(nullptr);
  c.ChaveCryptINI = "k";
  // A value is stored beforehand to show that bad data replaces it with an empty one and does not
  // leave the old certificate in place.
  c.Certificados()->SetDadosPFX("antigo");
  c.LerIni(ini);
  EXPECT_EQ(c.Certificados()->DadosPFX(), "");
  EXPECT_EQ(c.Certificados()->Senha(), "");
  EXPECT_EQ(c.WebServices()->ProxyPass(), "");
}

TEST(ConfiguracoesIni, MissingKeysKeepCurrentValuesExceptTheScrambledOnes) {
  TConfiguracoes c(nullptr);
  c.SessaoIni = "S";
  c.WebServices()->SetTimeOut(7000);
  c.WebServices()->SetUF("MG");
  c.WebServices()->SetProxyHost("proxy");
  c.WebServices()->SetProxyPass("p");
  c.Certificados()->SetSenha("s");
  c.Certificados()->SetArquivoPFX("/certificados/a.pfx");
  c.Certificados()->SetArquivoCA("/certificados/icp-brasil.pem");
  c.Arquivos()->SetSepararPorDia(true);
  // The INI is empty, so every key is missing. Most settings keep what they had.
  c.LerIni(TMemIniFile());
  EXPECT_EQ(c.WebServices()->TimeOut(), 7000);
  EXPECT_EQ(c.WebServices()->UF(), "MG");
  EXPECT_EQ(c.WebServices()->ProxyHost(), "proxy");
  EXPECT_EQ(c.Certificados()->ArquivoPFX(), "/certificados/a.pfx");
  EXPECT_EQ(c.Certificados()->ArquivoCA(), "/certificados/icp-brasil.pem");
  EXPECT_TRUE(c.Arquivos()->SepararPorDia());
  // The proxy password and the certificate password are overwritten even when their keys are
  // missing. Loading a partial file therefore clears them, and callers that want to keep them must
  // set them again afterwards.
  EXPECT_EQ(c.WebServices()->ProxyPass(), "");
  EXPECT_EQ(c.Certificados()->Senha(), "");
}

TEST(Configuracoes, ParameterFileIsReadOrReportedMissing) {
  TempDir dir;
  TConfiguracoes c(nullptr);
  const std::string ausente = dir.File("nao-existe.ini");
  try {
    // The message must carry the full path that was asked for, so the temporary folder's name is
    // part of the comparison.
    c.LerParams(ausente);
    FAIL() << "no exception";
  } catch (const EVAZaZIdException& e) {
    EXPECT_EQ(std::string(e.what()), "Arquivo de Parâmetro não encontrado: " + ausente);
  }
  // Stored under a name in another letter case, so on a case-sensitive file system LerParams must
  // look for the file without regard to case. The line ends are CRLF to check that Params returns
  // the text with them intact.
  testing_support::WriteFile(dir.File("Servicos.INI"), "[NFe_SP_H]\r\nServico=https://a.test\r\n");
  c.LerParams(dir.File("servicos.ini"));  // another letter case
  EXPECT_EQ(c.WebServices()->Params().Text(), "[NFe_SP_H]\r\nServico=https://a.test\r\n");
}

}  // namespace
