// The reader of "S1000.ini" on the payroll's own export (Windows-1252, CR LF).
#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "payroll/records/US1000.h"
#include "platform/CodePage.h"
#include "support/CertificadoEmpresa.h"
#include "support/TestPki.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

using folhatest::Fixture;
using folhatest::FolhaTeste;

// A certificate of the test CA expiring on 29 February 2028.
const testpki::Cert& CertificadoBissexto() {
  // Issued on first use and kept for the whole run, so the certificate installed in a test is the
  // same one whose serial number is compared afterwards.
  static const testpki::Cert c = [] {
    testpki::CertSpec s;
    s.commonName = "EMPRESA AVILA LTDA:11222333000181";
    s.cnpjOtherName = "11222333000181";
    // The text is year, month, day and time in UTC, so the expiry is 15:00 on 29 February 2028.
    // The reader is expected to show it as 29/02/2028.
    s.notAfterText = "20280229150000Z";
    return testpki::TestPki::Shared().Issue(s);
  }();
  return c;
}

class LeituraS1000 : public FolhaTeste {
protected:
  // Takes the bytes as they are, without checking that they form a PFX; one test relies on this to
  // install a certificate that cannot be loaded.
  void Certificado(const std::string& pfx) {
    testing_support::DefinirCertificadoEmpresa(*janela.Componente().Configuracoes(), pfx);
  }
  // The file must be called S1000.ini because the log lines expected below begin with that name.
  // The bytes are written as given, so accented text has to be converted to Windows-1252 by the
  // caller.
  std::string Copia(const std::string& bytes) { return Arquivo("exp", "S1000.ini", bytes) + "/S1000.ini"; }
};

TEST_F(LeituraS1000, EveryPropertyHoldsItsKeysValueAfterItsTreatment) {
  // The certificate must be in place before the read, because the reader takes the serial number
  // and expiry date from it while it goes through the file.
  Certificado(CertificadoBissexto().Pfx(testing_support::kSenhaEmpresa));
  ASSERT_EQ(folha.LerIniS1000(Fixture("S1000.ini")), 1);
  const TS1000& r = *folha.RegistroTS1000;
  // The rows point into the record held by folha, so they are good only until the next read.
  // Accented values are expected in UTF-8 although the file is in Windows-1252, which makes this a
  // check of the conversion too.
  const std::pair<const std::string*, const char*> esperado[] = {
      {&r.evtInfoEmpregadorId, "ID1123456780000020240315103000000001"},
      {&r.Sequencial, "7"},
      {&r.modoLancamento, "inclusao"},
      {&r.tpAmb, "2"},
      {&r.procEmi, "1"},
      {&r.verProc, "Folha3.2"},
      {&r.tpInsc, "1"},
      {&r.nrInsc, "12345678"},
      {&r.iniValid, "2024-01"},
      {&r.fimValid, "2030-12"},
      {&r.nmRazao, "Construções Ávila Ltda"},
      {&r.classTrib, "99"},
      {&r.natJurid, "2062"},
      {&r.indCoop, "2"},
      {&r.indConstr, "1"},
      {&r.indDesFolha, "1"},
      {&r.indOptRegEletron, "1"},
      {&r.multTabRubricas, "N"},
      {&r.indEntEd, "0"},
      {&r.indEtt, "1"},
      {&r.nrRegEtt, "4455"},
      {&r.ideMinLei, "AC TESTE"},
      {&r.dtEmisCertif, "28/02/2025"},
      {&r.dtVencCertif, "29/02/2028"},
      {&r.nrProtRenov, "PR7788"},
      {&r.dtProtRenov, "05/05/2021"},
      {&r.dtDou, "06/06/2021"},
      {&r.pagDou, "123"},
      {&r.nmCtt, "José da Conceição"},
      {&r.cpfCtt, "52998224725"},
      {&r.foneFixo, "1133334444"},
      {&r.foneCel, "11999998888"},
      {&r.email, "contato@avila.com.br"},
      {&r.nrSiafi, "654321"},
      {&r.ideEFR, "N"},
      {&r.cnpjEFR, "11222333000181"},
      {&r.nmEnte, "Município de Ávila"},
      {&r.uf, "sp"},
      {&r.indRPPS, "S"},
      {&r.subteto, "1"},
      {&r.vrSubteto, "12345.67"},
      {&r.indAcordoIsenMulta, "1"},
      {&r.cnpjSoftHouse, "11444777000161"},
      {&r.nmRazaoSoftHouse, "Software Ávila ME"},
      {&r.nmContSoftHouse, "Maria Ávila"},
      {&r.telefoneSoftHouse, "1144445555"},
      {&r.emailSoftHouse, "sh@avila.com.br"},
      {&r.indSitPJ, "0"},
      {&r.indSitPF, "1"},
      {&r.NovaValidadeiniValid, "2025-01"},
      {&r.NovaValidadefimValid, "2025-12"},
  };
  for (const auto& [valor, texto] : esperado) EXPECT_EQ(*valor, texto);
  // Compared with the certificate itself and not with a literal, which proves that the value came
  // from there.
  EXPECT_EQ(r.nrCertif, CertificadoBissexto().SerialHex());
  EXPECT_TRUE(folha.RegistroTS1000Lido);
  // The second company name and the second software house are listed, not read.
  ASSERT_EQ(janela.Log.size(), 2u) << janela.Log.front();
  EXPECT_NE(janela.Log[0].find("Outra Razão Social"), std::string::npos);
  EXPECT_NE(janela.Log[1].find("[softwareHouse02]"), std::string::npos);
}

TEST_F(LeituraS1000, UnknownKeysAreListedAndTheReadGoesOn) {
  const std::string texto = platform::Utf8ToCp1252(
      "[ideEvento]\r\nTpamb2=1\r\nVerProc=2\r\n[ideEmpregador]\r\nNrInsc =123\r\n[outra]\r\nqualquer=1\r\n"
      "[infoCadastro]\r\nIndEntEd=x\r\nIndEtt=S\r\n");
  EXPECT_EQ(folha.LerIniS1000(Copia(texto)), 1);
  const TS1000& r = *folha.RegistroTS1000;
  EXPECT_EQ(r.verProc, "2");
  // Key names ignore letter case but not spaces: the blank before the equals sign makes "NrInsc "
  // another key, so the property stays empty and the line is listed.
  EXPECT_EQ(r.nrInsc, "");
  EXPECT_EQ(r.indEntEd, "x");  // neither S nor N: as read
  // The flag is translated when it is S, here to 0, while the x above passes through untouched.
  EXPECT_EQ(r.indEtt, "0");
  // Only two entries: the key under the unknown section [outra] is skipped without a notice,
  // unlike an unknown key in a known section.
  ASSERT_EQ(janela.Log.size(), 2u);
  EXPECT_EQ(janela.Log[0], "S1000.ini, linha 2: chave não lida em [ideEvento]: Tpamb2=1");
  EXPECT_EQ(janela.Log[1], "S1000.ini, linha 5: chave não lida em [ideEmpregador]: NrInsc =123");
}

// Without "[dadosIsencao]" the certificate is never consulted; an unloadable one leaves the file's
// values with a notice.
TEST_F(LeituraS1000, CertificateOnlyWhenItsKeysAreMet) {
  Certificado("não é um PFX");
  EXPECT_EQ(folha.LerIniS1000(Copia("[infoCadastro]\r\nnMrazao=A\r\n")), 1);
  // An empty log shows that the broken certificate was not touched, since trying to load it would
  // leave a notice.
  EXPECT_TRUE(janela.Log.empty());

  EXPECT_EQ(folha.LerIniS1000(Copia("[dadosIsencao]\r\nideMinLei=Ministerio\r\nnrCertif=\r\nDtVencCertif=3112 2027\r\n")), 1);
  const TS1000& r = *folha.RegistroTS1000;
  EXPECT_EQ(r.ideMinLei, "Ministerio");
  EXPECT_EQ(r.nrCertif, "");
  // The space inside 3112 2027 is removed, and no slashes are put in.
  EXPECT_EQ(r.dtVencCertif, "31122027");
  // The first read logged nothing, so all three entries come from the second, one for each of its
  // three keys and in file order.
  ASSERT_EQ(janela.Log.size(), 3u);
  EXPECT_NE(janela.Log[0].find("ideMinLei"), std::string::npos);
  EXPECT_NE(janela.Log[2].find("DtVencCertif"), std::string::npos);
}

TEST_F(LeituraS1000, EmptyFileGivesAnEmptyRecordAndOne) {
  EXPECT_EQ(folha.LerIniS1000(Copia("")), 1);
  EXPECT_EQ(folha.RegistroTS1000->nmRazao, "");
  // The flag says that a read took place, not that it found data; the record exists here with
  // empty properties.
  EXPECT_TRUE(folha.RegistroTS1000Lido);
}

}  // namespace
