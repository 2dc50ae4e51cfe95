// Document folders of the settings (TArquivosConf).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ComponenteTeste.h"
#include "framework/VAZaZId.h"
#include "framework/VAZaZIdConfiguracoes.h"
#include "framework/ZIDiUtil.h"
#include "platform/FileUtils.h"
#include "support/CertificadoEmpresa.h"
#include "support/TestPki.h"
#include "support/TestSupport.h"

namespace {

using componente_teste::TComponenteTeste;
using testing_support::ScopedFixedClock;
using testing_support::TempDir;

// An unset folder is worked out from the program's folder only for settings that belong to a
// component at run time. Settings without an owner, or with a component in design mode, give an
// empty string, so no path of the developer's machine appears there.
TEST(ArquivosConf, FoldersDefaultToTheProgramFolderOnlyWithAnOwner) {
  TVAZaZId comp;
  TArquivosConf& arq = *comp.Configuracoes()->Arquivos();
  EXPECT_EQ(arq.PathSalvar(), PastaDoPrograma() + "Docs/");
  EXPECT_EQ(arq.PathSchemas(), PastaDoPrograma() + "Schemas/");
  EXPECT_EQ(arq.IniServicos(), PastaDoPrograma() + "ROViDoravuda.ini");

  TConfiguracoes semDono(nullptr);
  EXPECT_EQ(semDono.Arquivos()->PathSalvar(), "");
  EXPECT_EQ(semDono.Arquivos()->IniServicos(), "");

  TVAZaZId emProjeto;
  emProjeto.SetDesigning(true);
  EXPECT_EQ(emProjeto.Configuracoes()->Arquivos()->PathSchemas(), "");
}

// The value " x " is trimmed to x and then gets its separator, x/, while a folder that already
// ends with one does not get a second. IniServicos names a file, so neither step applies to it.
TEST(ArquivosConf, FoldersAreTrimmedAndEndWithASeparator) {
  TVAZaZId comp;
  TArquivosConf& arq = *comp.Configuracoes()->Arquivos();
  struct Caso {
    const char* valor;
    const char* esperado;
  };
  for (Caso caso : {Caso{" x ", "x/"}, Caso{"/dados/docs", "/dados/docs/"}, Caso{"/dados/docs/", "/dados/docs/"}}) {
    arq.SetPathSalvar(caso.valor);
    EXPECT_EQ(arq.PathSalvar(), caso.esperado);
    arq.SetPathSchemas(caso.valor);
    EXPECT_EQ(arq.PathSchemas(), caso.esperado);
  }
  arq.SetIniServicos(" servicos.ini ");
  EXPECT_EQ(arq.IniServicos(), " servicos.ini ");  // returned as stored
}

// A day folder makes sense only inside a month, so switching day on switches month on, and
// switching month off switches day off. Switching month on again does not bring the day back.
TEST(ArquivosConf, DayAndMonthSwitchesFollowEachOther) {
  TConfiguracoes c(nullptr);
  TArquivosConf& arq = *c.Arquivos();
  arq.SetSepararPorDia(true);
  EXPECT_TRUE(arq.SepararPorMes());
  arq.SetSepararPorMes(false);
  EXPECT_FALSE(arq.SepararPorDia());
  arq.SetSepararPorMes(true);
  EXPECT_FALSE(arq.SepararPorDia());
}

// The members are built in the order of their declaration: arq refers to settings owned by comp
// and must stay after it. The constructor body runs when all of them exist, which lets it use dir
// and arq.
class GetPathTeste : public ::testing::Test {
protected:
  GetPathTeste() { arq.SetPathSalvar(dir.File("docs")); }

  std::string Base() const { return dir.File("docs") + "/"; }

  TempDir dir;
  TComponenteTeste comp;
  TArquivosConf& arq = *comp.Configuracoes()->Arquivos();
  const TDateTime data = EncodeDate(2024, 3, 7);
};

TEST_F(GetPathTeste, DateSwitchesBuildTheDateFolders) {
  struct Caso {
    bool ano, mes, dia;
    const char* sufixo;
  };
  // The month is written with its year when it stands alone, 202403, but as 03 inside a year
  // folder, 2024/03. The day adds a further level, and with no switch on the base folder comes
  // back unchanged.
  for (Caso caso : {Caso{false, true, false, "202403"}, Caso{true, false, false, "2024"},
                    Caso{true, true, false, "2024/03"}, Caso{false, true, true, "202403/07"},
                    Caso{true, true, true, "2024/03/07"}, Caso{false, false, false, ""}}) {
    // Each case needs a new component, because the first GetPath stores the folder order and later
    // switches on the same settings would not change it.
    TVAZaZId c;
    TArquivosConf& a = *c.Configuracoes()->Arquivos();
    a.SetPathSalvar(dir.File("docs"));
    a.SepararPorAno = caso.ano;
    a.SetSepararPorMes(caso.mes);
    a.SetSepararPorDia(caso.dia);
    const std::string pasta = a.GetPath("", "", "", "", data);
    EXPECT_EQ(pasta, Base() + caso.sufixo);
    EXPECT_TRUE(platform::DirectoryExists(pasta)) << pasta;
  }
}

TEST_F(GetPathTeste, WithoutDateTheCurrentDayIsUsed) {
  // With the clock held at the last hour of 2023 the expected 202312 does not depend on the day
  // the test runs.
  ScopedFixedClock relogio(EncodeDateTime(2023, 12, 31, 23, 0, 0));
  arq.SetSepararPorMes(true);
  EXPECT_EQ(arq.GetPath("", ""), Base() + "202312");
}

TEST_F(GetPathTeste, CnpjStateRegistrationModelAndLiteralInTheirOrder) {
  arq.SepararPorCNPJ = true;
  arq.SepararPorIE = true;
  arq.SepararPorModelo = true;
  arq.SetSepararPorMes(true);
  arq.AdicionarLiteral = true;
  // The punctuation of both registrations is dropped, leaving only their digits as folder names.
  // In the second call the state registration and the literal are empty and add no level, although
  // their switches are on.
  EXPECT_EQ(arq.GetPath("", "eSocial", "11.222.333/0001-81", "110.042.490.114", data, "eSocial"),
            Base() + "11222333000181/110042490114/eSocial/202403/eSocial");
  // Without a model description, the component's model name.
  EXPECT_EQ(arq.GetPath(dir.File("outra"), "", "11222333000181", "", data),
            dir.File("outra") + "/11222333000181/NFe/202403");
}

// The first call turns the switches into a list, and later calls follow that list. Switching
// SepararPorCNPJ off afterwards therefore still gives the CNPJ folder.
TEST_F(GetPathTeste, OrderIsFilledAtTheFirstCallAndKept) {
  arq.SepararPorCNPJ = true;
  EXPECT_EQ(arq.GetPath("", "", "11222333000181", "", data), Base() + "11222333000181");
  ASSERT_EQ(arq.OrdenacaoPath().Count(), 1);
  arq.SepararPorCNPJ = false;
  EXPECT_EQ(arq.GetPath("", "", "11222333000181", "", data), Base() + "11222333000181");

  // An order given beforehand is used as it is.
  TVAZaZId outro;
  TArquivosConf& a = *outro.Configuracoes()->Arquivos();
  a.SetPathSalvar(dir.File("docs"));
  a.SetSepararPorMes(true);
  a.OrdenacaoPath().Add(opData);
  a.OrdenacaoPath().Add(opCNPJ);
  EXPECT_EQ(a.GetPath("", "", "11222333000181", "", data), Base() + "202403/11222333000181");
}

TEST_F(GetPathTeste, LiteralIsNotAddedTwice) {
  arq.AdicionarLiteral = true;
  // The literal is compared with the last folder of the path, with or without a closing separator,
  // and the path comes back exactly as given.
  EXPECT_EQ(arq.GetPath(dir.File("eSocial") + "/", "eSocial"), dir.File("eSocial") + "/");
  EXPECT_EQ(arq.GetPath(dir.File("eSocial"), "eSocial"), dir.File("eSocial"));
  // Another folder whose name merely ends with the same letters gets it.
  EXPECT_EQ(arq.GetPath(dir.File("MeueSocial"), "eSocial"), dir.File("MeueSocial") + "/eSocial");
}

TEST_F(GetPathTeste, CnpjOfTheLoadedCertificateWhenNoneIsGiven) {
  testing_support::DefinirCertificadoEmpresa(*comp.Configuracoes());
  arq.SepararPorCNPJ = true;
  EXPECT_EQ(arq.GetPath("", "", "", "", data), Base() + testpki::kCnpj);
}

TEST_F(GetPathTeste, DownloadFolders) {
  arq.AdicionarLiteral = true;
  EXPECT_EQ(arq.GetPathDownload("", "", "", data), Base() + "Down");
  EXPECT_EQ(arq.DownloadDFe().PathDownload, Base());  // set to PathSalvar and kept

  // The spaces and the full stop of the name are removed to form the folder, so "Empresa Teste
  // Ltda." gives EmpresaTesteLtda.
  arq.DownloadDFe().SepararPorNome = true;
  EXPECT_EQ(arq.GetPathDownload("Empresa Teste Ltda.", "", "", data), Base() + "EmpresaTesteLtda/Down");
  const std::string evento = arq.GetPathDownloadEvento(teCCe, "", "", "", data);
  EXPECT_EQ(evento, Base() + "Evento/" + TpEventoToStr(teCCe));
  EXPECT_TRUE(platform::DirectoryExists(evento));
}

TEST(ArquivosConf, PathOrderItemsShowTheirNames) {
  struct Caso {
    TTagOrdenacaoPath item;
    const char* nome;
  };
  for (Caso caso : {Caso{opNenhum, "(nenhum)"}, Caso{opCNPJ, "CNPJ"}, Caso{opModelo, "Modelo"}, Caso{opData, "Data"},
                    Caso{opLiteral, "Literal"}, Caso{opIE, ""}}) {
    TOrdenacaoPathItem item;
    item.Item = caso.item;
    EXPECT_EQ(item.GetDisplayName(), caso.nome);
  }
  TOrdenacaoPath ordem;
  ordem.Add(opCNPJ);
  TOrdenacaoPathItem novo;
  novo.Item = opIE;
  ordem.SetItem(0, novo);
  EXPECT_EQ(ordem.GetItem(0)->Item, opIE);
  // The list holds one item, so 0 is the only valid index.
  EXPECT_THROW(ordem.GetItem(1), EArgumentOutOfRange);
}

}  // namespace
