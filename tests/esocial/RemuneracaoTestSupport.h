#pragma once
// What the tests of the remuneration and payment events (S-1200, S-1202, S-1207, S-1210) share: a
// writer of INI event texts (the product only reads them), events filled with every optional group
// and every list at two items at every level, and the INI texts of the same events.
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "esocial/pcesGerador.h"
#include "esocial/pcesPeriodicos.h"
#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "platform/SysUtils.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"
#include "tests/esocial/EventosTestSupport.h"

namespace remuneracaotest {

// The fixed identifier of the filled events (employer 12345678000190).
inline const std::string kId = "ID1123456780000002024031510203000001";

// Builds an INI text section by section.
class TextoIni {
public:
  TextoIni& Secao(const std::string& nome) {
    FTexto += "[" + nome + "]\n";
    return *this;
  }
  TextoIni& Chave(const std::string& chave, const std::string& valor) {
    FTexto += chave + "=" + valor + "\n";
    return *this;
  }
  TextoIni& Chave(const std::string& chave, int valor) { return Chave(chave, std::to_string(valor)); }
  // An amount with "," as decimal separator, as the payroll side writes them.
  TextoIni& Valor(const std::string& chave, double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", valor);
    std::string t = buf;
    for (char& ch : t)
      if (ch == '.') ch = ',';
    return Chave(chave, t);
  }
  // A date as dd/mm/yyyy; the zero date as "0".
  TextoIni& Data(const std::string& chave, TDateTime d) {
    if (std::trunc(d) == 0) return Chave(chave, "0");
    int a, m, dia;
    DecodeDate(d, a, m, dia);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dia, m, a);
    return Chave(chave, buf);
  }
  const std::string& Texto() const { return FTexto; }

private:
  std::string FTexto;
};

inline std::string Ord(int n, int largura) { return IntParaTextoComZeros(n, largura); }

// The ideEvento and ideEmpregador sections of the filled events.
inline void IniIdentificacao(TextoIni& t, const std::string& evento, const TIdeEvento3& e, const TIdeEmpregador& emp,
                             bool ComApuracao = true) {
  t.Secao(evento).Chave("Id", kId).Chave("Sequencial", 1);
  t.Secao("ideEvento").Chave("indRetif", IndRetificacaoToStr(e.indRetif)).Chave("nrRecibo", e.NrRecibo);
  if (ComApuracao) t.Chave("indApuracao", IndApuracaoToStr(e.IndApuracao));
  t.Chave("perApur", e.perApur).Chave("procEmi", ProcEmiToStr(e.ProcEmi)).Chave("verProc", e.VerProc);
  t.Secao("ideEmpregador").Chave("tpInsc", TpInscToStr(emp.TpInsc)).Chave("nrInsc", emp.NrInsc);
}

inline void PreencherIdentificacao(TIdeEvento3& e, TIdeEmpregador& emp) {
  e.indRetif = ireOriginal;
  e.IndApuracao = iapuMensal;
  e.perApur = "2024-01";
  e.ProcEmi = peAplicEmpregador;
  e.VerProc = "1.0";
  emp.TpInsc = tiCNPJ;
  emp.NrInsc = "12345678000190";
}

// A rubric with values that tell its place (n counts the rubrics written so far).
inline void PreencherRubrica(TRubricaCollectionItem& r, const std::string& cod, tpIndApurIR ir) {
  r.codRubr = cod;
  r.ideTabRubr = "TAB01";
  r.qtdRubr = 1.5;
  r.fatorRubr = 2.25;
  r.vrUnit = 10.5;
  r.vrRubr = 1234.56;
  r.indApurIR = ir;
}

inline void IniRubrica(TextoIni& t, const std::string& secao, const TRubricaCollectionItem& r, bool ComIndApurIR) {
  t.Secao(secao).Chave("codRubr", r.codRubr).Chave("ideTabRubr", r.ideTabRubr);
  t.Valor("qtdRubr", r.qtdRubr).Valor("fatorRubr", r.fatorRubr).Valor("vrUnit", r.vrUnit).Valor("vrRubr", r.vrRubr);
  if (ComIndApurIR) t.Chave("indApurIR", IndApurIRToStr(r.indApurIR));
}

inline void PreencherSaudeColet(TInfoSaudeColet& s) {
  for (int o = 1; o <= 2; ++o) {
    TDetOperCollectionItem* op = s.detOper.New();
    op->cnpjOper = "11222333000181";
    op->regANS = "12345" + std::to_string(o);
    op->vrPgTit = 150.75;
    for (int p = 1; p <= 2; ++p) {
      TDetPlanoCollectionItem* d = op->detPlano.New();
      d->tpDep = tdConjuge;
      d->cpfDep = "52998224725";
      d->nmDep = "DEPENDENTE " + std::to_string(o) + std::to_string(p);
      d->dtNascto = EncodeDate(2010, 3, p);
      d->vlrPgDep = 20.5;
    }
  }
}

inline void IniSaudeColet(TextoIni& t, const std::string& sufixo, const TInfoSaudeColet& s, int largPlano = 2) {
  for (int o = 0; o < s.detOper.Count(); ++o) {
    const TDetOperCollectionItem& op = *s.detOper[o];
    t.Secao("detOper" + sufixo + Ord(o + 1, 2)).Chave("cnpjOper", op.cnpjOper).Chave("regANS", op.regANS);
    t.Valor("vrPgTit", op.vrPgTit);
    for (int p = 0; p < op.detPlano.Count(); ++p) {
      const TDetPlanoCollectionItem& d = *op.detPlano[p];
      t.Secao("detPlano" + sufixo + Ord(o + 1, 2) + Ord(p + 1, largPlano)).Chave("tpDep", TpDepToStr(d.tpDep));
      t.Chave("cpfDep", d.cpfDep).Chave("nmDep", d.nmDep).Data("dtNascto", d.dtNascto).Valor("vlrPgDep", d.vlrPgDep);
    }
  }
}

// ---- Test helpers -------------------------------------------------------------------------------------

inline std::string NomeVersao(const ::testing::TestParamInfo<TVersaoeSocial>& i) { return VersaoeSocialToStr(i.param); }

// The text between the first <tag> and its </tag>, both included; "" when absent.
using esocialtest::Grupo;

// The component ready to sign and validate in the layout of the parameter.
class LeiauteOficial : public ::testing::TestWithParam<TVersaoeSocial> {
protected:
  void SetUp() override {
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = GetParam();
  }
  // The filled event written, given to the XML setter (signed, validated by the program's schema),
  // then checked by xmlsec1 and by xmllint against the layout's official schema file.
  void ConferirAssinadoEValido(TeSocialEvento& ev, const std::string& xsd) {
    ASSERT_TRUE(ev.GerarXML());
    const std::string gerado = ev.XML();
    ASSERT_NO_THROW(ev.SetXML(gerado)) << ev.ErroValidacaoCompleto() << "\n" << gerado;
    ASSERT_TRUE(XMLContemAssinatura(ev.XML()));
    std::string saida;
    EXPECT_TRUE(esocialtest::XmlSecAceita(ev.XML(), dir.Path(), &saida)) << saida;
    const std::string schema = esocialtest::SchemaOficial(esocialtest::PastaOficial(GetParam()), xsd);
    EXPECT_TRUE(esocialtest::XmlLintAceita(ev.XML(), schema, dir.Path(), &saida)) << saida;
  }
  // The event filled by Preencher and the same event read from the INI text that Ini writes of it
  // give the same unsigned document. RecusaS10: the layout's schema refuses the event in S-1.0.
  template <class TEvento, class FPreencher, class FIni>
  void ConferirIdaEVolta(FPreencher Preencher, FIni Ini, bool RecusaS10 = false) {
    TEvento codigo(c.get());
    Preencher(codigo);
    ASSERT_TRUE(codigo.GerarXML());
    TEvento lido(c.get());
    try {
      lido.LerArqIni(Ini(codigo));
    } catch (const EROZodIvavuvException& e) {
      if (!(RecusaS10 && GetParam() == veS01_00_00)) ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(lido.Id, kId);
    ASSERT_TRUE(lido.GerarXML());  // the unsigned text again
    EXPECT_EQ(lido.XML(), codigo.XML());
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

// One event filled by Preencher, written in the layout asked for.
template <class TEvento, void (*Preencher)(TEvento&)>
class EscritaDe : public ::testing::Test {
protected:
  void SetUp() override { Preencher(ev); }
  std::string Gerar(TVersaoeSocial versao) {
    c.Configuracoes()->Geral()->VersaoDF = versao;
    EXPECT_TRUE(ev.GerarXML());
    return ev.XML();
  }
  TROZodIvavuv c;
  TEvento ev{&c};
};

// The component ready to sign and validate in 2.05.00, for the INI readers' tests.
class LeitorIni : public ::testing::Test {
protected:
  void SetUp() override {
    c = esocialtest::ComponentePronto(dir.Path());
    c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  }
  // Reads the text; a schema refusal is returned ("" when none): the fields read stay in the event.
  template <class TEvento>
  std::string Ler(TEvento& ev, const std::string& texto) {
    try {
      ev.LerArqIni(texto);
      return "";
    } catch (const EROZodIvavuvException& e) {
      return e.what();
    }
  }
  // Loading the text through the periodic group raises EConvertError with the message, and the
  // failed event is not left in the group (Count, the number of events of its kind, stays 0).
  template <class FCount>
  void ConferirErroConversao(const std::string& texto, const std::string& mensagem, FCount Count) {
    try {
      c->Eventos()->Periodicos()->LoadFromIni(texto);
      ADD_FAILURE() << mensagem;
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), mensagem);
    }
    EXPECT_EQ(Count(), 0);
  }
  // The fixture file reads into the same unsigned document as the event filled by Preencher (its
  // document changed by Ajuste, where given).
  template <class TEvento, class FPreencher>
  void ConferirFixtura(const std::string& arquivo, FPreencher Preencher,
                       const std::function<std::string(const std::string&)>& Ajuste = {}) {
    TEvento completo(c.get());
    ASSERT_TRUE(completo.LerArqIni(esocialtest::Fixture(arquivo))) << completo.ErroValidacaoCompleto();
    TEvento codigo(c.get());
    Preencher(codigo);
    codigo.GerarXML();
    completo.GerarXML();
    EXPECT_EQ(completo.XML(), Ajuste ? Ajuste(codigo.XML()) : codigo.XML());
  }
  testing_support::TempDir dir;
  std::unique_ptr<TROZodIvavuv> c;
};

// The occurrence alerts of a new writing of the event.
inline std::vector<std::string> AlertasDeOcorrencia(TeSocialEvento& ev) {
  std::vector<std::string> r;
  EXPECT_TRUE(ev.GerarXML());
  for (const std::string& a : ev.Gerador.ListaDeAlertas)
    if (a.find("Número de ocorrências") != std::string::npos) r.push_back(a);
  return r;
}

// A list grown to its maximum gives no occurrence alert; one item more is written too and gives one
// alert with the list's tag and description.
template <class TEvento, class FEncher>
void ConferirLimite(TEvento& ev, const std::string& tag, const std::string& descricao, int maximo, FEncher encher) {
  encher(ev, maximo);
  EXPECT_TRUE(AlertasDeOcorrencia(ev).empty());
  const int antes = esocialtest::Contar(ev.XML(), "<" + tag + ">");
  encher(ev, maximo + 1);
  const std::vector<std::string> r = AlertasDeOcorrencia(ev);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].find(tag + "(" + descricao + ") - Número de ocorrências maior que o máximo permitido - Máximo " +
                      std::to_string(maximo) + "."),
            std::string::npos)
      << r[0];
  EXPECT_EQ(esocialtest::Contar(ev.XML(), "<" + tag + ">"), antes + 1);  // all written
}

}  // namespace remuneracaotest
