// S-2220, occupational health monitoring: the examinations and the responsible physician's
// section numbered by their count, the physician's CPF and NIS by layout, the defaults, the limit
// of the examination list and values that do not convert.
#include "esocial/events/pcesS2220.h"

#include <gtest/gtest.h>

#include "framework/ZIDiUtil.h"
#include "tests/esocial/NaoPeriodicosSaudeSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::Contar;
using esocialtest::MensagemDe;

class S2220 : public ::testing::Test {
protected:
  void SetUp() override {
    c = ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
    c->Configuracoes()->Geral()->ExibirErroSchema = false;
    base = testpki::ReadFileBytes(esocialtest::Fixture("S2220-completo.ini"));
    cabecalho = base.substr(0, base.find("[exame01]"));
    medico = base.substr(base.find("[medico]"));
  }
  std::string Gerar(TevtMonit& ev, TVersaoeSocial v = ve02_05_00) {
    c->Configuracoes()->Geral()->VersaoDF = v;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  // The INI text read (a schema failure does not matter here) and the event written again.
  std::string LidoEGerado(TevtMonit& ev, const std::string& texto) {
    try {
      ev.LerArqIni(texto);
    } catch (const EROZodIvavuvException&) {
    }
    return Gerar(ev);
  }
  static std::string Responsavel(const std::string& secao, const std::string& nome) {
    return "[" + secao + "]\nnmResp=" + nome + "\nnrCRM=1\nufCRM=SP\n";
  }

  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
  std::string base, cabecalho, medico;
};

TEST_F(S2220, TheResponsiblePhysicianSectionIsNumberedByTheExaminationCount) {
  const std::string exame1 = base.substr(base.find("[exame01]"), base.find("[exame02]") - base.find("[exame01]"));
  const struct {
    std::string exames, responsaveis;
    int quantos;
    std::string nome;
  } casos[] = {
      {"", Responsavel("respMonit00", "ZERO"), 0, "ZERO"},
      {exame1, Responsavel("respMonit01", "UM"), 1, "UM"},
      // The one responsible section given with another number (an examination added or taken away
      // without renumbering it), or without a number, is read from it.
      {exame1, Responsavel("respMonit02", "DOIS"), 1, "DOIS"},
      {"", Responsavel("respMonit", "SEM NUMERO"), 0, "SEM NUMERO"},
  };
  for (const auto& k : casos) {
    TevtMonit ev(c.get());
    const std::string xml = LidoEGerado(ev, cabecalho + k.exames + k.responsaveis + medico);
    EXPECT_EQ(ev.exMedOcup.Aso.Exame.Count(), k.quantos);
    EXPECT_NE(xml.find("<respMonit><nmResp>" + k.nome + "</nmResp><nrCRM>1</nrCRM><ufCRM>SP</ufCRM></respMonit>"),
              std::string::npos)
        << xml;
  }
  // Without examinations the certificate holds its date, result and physician only.
  TevtMonit ev(c.get());
  EXPECT_NE(LidoEGerado(ev, cabecalho + Responsavel("respMonit00", "ZERO") + medico).find("<resAso>1</resAso><medico>"),
            std::string::npos);
  // A second responsible given would not be read: refused naming it, the numbered one read.
  const std::string outros =
      Responsavel("respMonit", "SEM NUMERO") + Responsavel("respMonit00", "ZERO") + Responsavel("respMonit01", "UM");
  EXPECT_EQ(MensagemDe([&] { TevtMonit(c.get()).LerArqIni(cabecalho + exame1 + outros + medico); }),
            "Evento evtMonit, seção [respMonit]: a lista terminou antes, na seção [exame02] (ausente, vazia ou com "
            "\"FIM\"); a seção não seria lida e o evento não foi carregado.");
  // Optional in S-1.0: without its section the group is not written; given, its keys are required.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TevtMonit s10(c.get());
  ASSERT_TRUE(s10.LerArqIni(cabecalho + exame1 + medico)) << s10.ErroValidacaoCompleto();
  EXPECT_EQ(s10.XML().find("respMonit"), std::string::npos) << s10.XML();
  EXPECT_EQ(MensagemDe([&] { TevtMonit(c.get()).LerArqIni(cabecalho + exame1 + "[respMonit01]\nnmResp=UM\n" + medico); }),
            "Evento evtMonit, seção [respMonit01], chave nrCRM: valor não informado.");
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  EXPECT_EQ(MensagemDe([&] { TevtMonit(c.get()).LerArqIni(cabecalho + exame1 + medico); }),
            "Evento evtMonit, seção [respMonit01], chave nmResp: valor não informado.");
}

TEST_F(S2220, CodesWrittenAsIntegersNoneAssumedAndPhysicianIdentityByLayout) {
  TevtMonit ev(c.get());
  std::string texto = SubstituirTexto(base, "indResult=3\n", "", 0);  // optional: left out
  texto = SubstituirTexto(texto, "cpfResp=52998224725", "cpfResp=   ", 0);
  texto = SubstituirTexto(texto, "nisMed=10987654321", "nisMed=  ", 0);
  const std::string xml = LidoEGerado(ev, texto);
  EXPECT_NE(xml.find("<exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-03-10</dtAso><resAso>1</resAso>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<exame><dtExm>2024-03-06</dtExm><procRealizado>0693</procRealizado><obsProc>Espirometria"
                     "</obsProc><ordExame>2</ordExame></exame>"),
            std::string::npos)
      << xml;
  // The kind of examination, and in 2.x the result and the order, are required: none is assumed.
  for (const auto& [linha, secao] : {std::pair{"tpAso=1\n", "aso"}, {"resAso=1\n", "aso"}, {"ordExame=1\n", "exame01"}}) {
    const std::string chave = std::string(linha).substr(0, std::string(linha).find('='));
    EXPECT_EQ(MensagemDe([&, linha = linha] { TevtMonit(c.get()).LerArqIni(SubstituirTexto(base, linha, "", 0)); }),
              std::string("Evento evtMonit, seção [") + secao + "], chave " + chave + ": valor não informado.");
  }
  // S-1.0 leaves the result and the order optional: not written.
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TevtMonit s10ev(c.get());
  std::string semResultado = SubstituirTexto(base, "resAso=1\n", "", 0);
  semResultado = SubstituirTexto(semResultado, "ordExame=1\n", "", 0);
  semResultado = SubstituirTexto(semResultado, "indResult=1\n", "", 0);
  ASSERT_TRUE(s10ev.LerArqIni(semResultado)) << s10ev.ErroValidacaoCompleto();
  EXPECT_NE(s10ev.XML().find("<dtAso>2024-03-10</dtAso><exame>"), std::string::npos) << s10ev.XML();
  EXPECT_NE(s10ev.XML().find("</obsProc></exame>"), std::string::npos) << s10ev.XML();
  // The physician's CPF and NIS are 2.x's: S-1.0 does not read them, and names each with its line.
  EXPECT_TRUE(s10ev.exMedOcup.Aso.Medico.cpfMed.empty());
  EXPECT_TRUE(s10ev.exMedOcup.Aso.Medico.nisMed.empty());
  for (const char* chave : {"S-2220: seção [medico], chave cpfMed (linha ", "S-2220: seção [medico], chave nisMed (linha "})
    EXPECT_NE(s10ev.Alertas().find(chave), std::string::npos) << s10ev.Alertas();
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  EXPECT_NE(xml.find("<medico><cpfMed>11144477735</cpfMed><nmMed>ANA MEDICA</nmMed><nrCRM>123456</nrCRM>"
                     "<ufCRM>SP</ufCRM></medico>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<respMonit><nmResp>"), std::string::npos) << xml;
  // ideVinculo: cpfTrab, matricula and codCateg; no key gives nisTrab, optional in the schema: left out.
  EXPECT_NE(xml.find("<ideVinculo><cpfTrab>52998224725</cpfTrab><matricula>MAT-001</matricula>"
                     "<codCateg>101</codCateg></ideVinculo>"),
            std::string::npos)
      << xml;

  TevtMonit cod(c.get());
  esocialtest::PreencherS2220(cod);
  const std::string v2x = Gerar(cod);
  EXPECT_NE(v2x.find("<medico><cpfMed>11144477735</cpfMed><nisMed>10987654321</nisMed><nmMed>"), std::string::npos);
  EXPECT_NE(v2x.find("<ordExame>2</ordExame><indResult>3</indResult>"), std::string::npos) << v2x;
  EXPECT_NE(v2x.find("<respMonit><cpfResp>52998224725</cpfResp>"), std::string::npos);
  const std::string s10 = Gerar(cod, veS01_00_00);
  EXPECT_NE(s10.find("<medico><nmMed>ANA MEDICA</nmMed>"), std::string::npos) << s10;
  EXPECT_EQ(s10.find("nisTrab"), std::string::npos);
}

TEST_F(S2220, NinetyNineExaminationSectionsAndAHundredExaminationsInCode) {
  std::string texto = cabecalho;
  for (int i = 1; i <= 100; ++i)
    texto += "[exame" + IntParaTextoComZeros(i, 2) + "]\ndtExm=05/03/2024\nprocRealizado=0295\n";
  // No NIS in the INI, nor the physician's CPF and NIS: S-1.0 has none (they would be named).
  std::string medicoS10 = SubstituirTexto(medico, "cpfMed=11144477735\n", "", 0);
  medicoS10 = SubstituirTexto(medicoS10, "nisMed=10987654321\n", "", 0);
  ASSERT_EQ(medicoS10.find("cpfMed"), std::string::npos);
  ASSERT_EQ(medicoS10.find("nisMed"), std::string::npos);
  texto += Responsavel("respMonit99", "NOVENTA E NOVE") + medicoS10;
  // Nor the category beside the registration number, which S-1.0 takes only without it (it would be
  // named).
  ASSERT_NE(texto.find("matricula=MAT-001\ncodCateg=101\n"), std::string::npos);
  texto = SubstituirTexto(texto, "codCateg=101\n", "", 0);
  c->Configuracoes()->Geral()->VersaoDF = veS01_00_00;
  TevtMonit ev(c.get());
  ASSERT_TRUE(ev.LerArqIni(texto)) << ev.ErroValidacaoCompleto();
  ASSERT_EQ(ev.exMedOcup.Aso.Exame.Count(), 99);
  EXPECT_EQ(ev.exMedOcup.RespMonit.nmResp, "NOVENTA E NOVE");
  EXPECT_EQ(ev.Gerador.ListaDeAlertas.Count(), 0) << ev.Gerador.ListaDeAlertas.Text();

  ev.exMedOcup.Aso.Exame.New()->ProcRealizado = "0295";
  ev.exMedOcup.Aso.Exame[99]->DtExm = EncodeDate(2024, 3, 5);
  EXPECT_EQ(Contar(Gerar(ev, veS01_00_00), "<exame>"), 100);
  esocialtest::EsperarAlertaMaximo99(ev.Gerador, "exame", "Lista de Exames");
}

TEST_F(S2220, ValuesThatDoNotConvertNameSectionKeyAndValue) {
  const struct {
    std::string antes, depois, mensagem;
  } casos[] = {
      {"dtExm=05/03/2024", "dtExm=31/02/2024",
       "Evento evtMonit, seção [exame01], chave dtExm: valor \"31/02/2024\" inválido."},
      {"dtAso=10/03/2024", "dtAso=ontem", "Evento evtMonit, seção [aso], chave dtAso: valor \"ontem\" inválido."},
      {"tpAso=1", "tpAso=7", "Evento evtMonit, seção [aso], chave tpAso: valor \"7\" inválido."},
      {"indResult=3", "indResult=5", "Evento evtMonit, seção [exame02], chave indResult: valor \"5\" inválido."},
      {"codCateg=101", "codCateg=1O1", "Evento evtMonit, seção [ideVinculo], chave codCateg: valor \"1O1\" inválido."},
      {"indRetif=2", "indRetif=3", "Evento evtMonit, seção [ideEvento], chave indRetif: valor \"3\" inválido."},
  };
  for (const auto& k : casos) {
    TevtMonit ev(c.get());
    EXPECT_EQ(MensagemDe([&] { ev.LerArqIni(SubstituirTexto(base, k.antes, k.depois, 0)); }), k.mensagem);
    EXPECT_TRUE(ev.XML().empty());
  }
}

}  // namespace
