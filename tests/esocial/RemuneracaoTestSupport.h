#pragma once
// What the tests of the remuneration and payment events (S-1200, S-1202, S-1207, S-1210) share: a
// writer of INI event texts (the product only reads them), events filled with every optional group
// and every list at two items at every level, and the INI texts of the same events.
#include <cmath>
#include <cstdio>
#include <string>

#include "esocial/pcesCommon.h"
#include "esocial/pcesConversaoeSocial.h"
#include "framework/ZIDiUtil.h"
#include "platform/SysUtils.h"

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

}  // namespace remuneracaotest
