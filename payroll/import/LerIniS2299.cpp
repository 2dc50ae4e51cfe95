// The reader of "S2299.ini": the terminations into VetorTS2299, each with its payment statements,
// establishments, rubric lines and exposures.
#include <cstdio>

#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/GruposIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2299.h"
#include "platform/StrUtils.h"

namespace {

using folhaini::Campo;
using folhaini::CampoComo;
using folhaini::TLinhaIni;
using folhaini::trVazioSeBrancos;

// Blank-only is empty, then dashes to slashes.
std::string DataComBarras(std::string_view v) { return folhaini::HifenParaBarra(folhaini::VazioSeBrancos(v)); }

// The alimony indicator: the payroll's 1 to 5 give the number less one; any other value (0 and an
// empty value included) "0".
std::string PensAlim(std::string_view v) { return folhaini::FaixaOu(v, 1, 5, "0"); }

// The counter with at least Digitos digits.
std::string Numero(int n, int Digitos) {
  char t[16];
  std::snprintf(t, sizeof t, "%0*d", Digitos, n);
  return t;
}

}  // namespace

int TFolha::LerIniS2299(const std::string& Caminho) {
  using T = TS2299;
  using folhaini::TGrupoNumerado;

  // Payment statements: '[dmDev01]' ..., closed by "ideDmDev" itself.
  TGrupoNumerado<T> dmDev(
      "[DMDEV", [](int n) { return "[DMDEV" + Numero(n, 2) + "]"; }, "", {"ideDmDev"}, "ideDmDev",
      [](size_t, std::string_view v) { return std::string(v); },
      [](T& r, const std::vector<std::string>& p, int, const TLinhaIni& l) {
        if (p[0].empty()) l.Avisar("demonstrativo sem ideDmDev não incluído");
        else r.AdicionarDmDev(p[0]);
      });
  // Establishments of the first statement: '[ideEstabLot0101]' ..., closed by "codLotacao".
  TGrupoNumerado<T> estab(
      "[IDEESTABLOT", [](int n) { return "[IDEESTABLOT01" + Numero(n, 2) + "]"; }, "[IDEESTABLOT01",
      {"tpInsc", "nrInsc", "codLotacao"}, "codLotacao",
      [](size_t i, std::string_view v) { return i == 0 ? folhaini::FaixaOu(v, 1, 4, "0") : std::string(v); },
      [](T& r, const std::vector<std::string>& p, int, const TLinhaIni& l) {
        if (p[0].empty() && p[1].empty() && p[2].empty()) l.Avisar("estabelecimento vazio não incluído");
        else r.AdicionarideEstabLot(p[0], p[1], p[2]);
      });
  // Rubric lines of the first statement's first establishment: '[detVerbas0101001]' ..., closed by
  // "vrRubr".
  TGrupoNumerado<T> verbas(
      "[DETVERBAS", [](int n) { return "[DETVERBAS0101" + Numero(n, 3) + "]"; }, "[DETVERBAS0101",
      {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"}, "vrRubr",
      [](size_t, std::string_view v) { return std::string(v); },
      [](T& r, const std::vector<std::string>& p, int, const TLinhaIni& l) {
        bool algum = false;
        for (const std::string& v : p) algum = algum || !v.empty();
        if (algum) r.AdicionardetVerbas(p[0], p[1], p[2], p[3], p[4], p[5]);
        else l.Avisar("verba vazia não incluída");
      });
  // Exposures: every "grauExp" line of the two sections this program reads adds one entry.
  auto exposicao = [](T& r, const TLinhaIni& l) {
    const folhaini::TLeitorLinhasIni& leitor = l.Leitor;
    const auto lida = [](const std::string& s) { return s == "[INFOAGNOCIVO0101]" || s == "[INFOAGNOCIVO010011]"; };
    if (leitor.LinhaDeSecao()) {
      const std::string& s = leitor.SecaoDaLinhaAtual();
      if (s.rfind("[INFOAGNOCIVO", 0) == 0 && !lida(s))
        throw Exception(l.Arquivo + ", linha " + IntToStr(leitor.Indice() + 1) + ": seção " +
                        std::string(folhaini::SemBrancosNasPontas(leitor.Linha())) +
                        " não suportada (grupos de um segundo demonstrativo ou estabelecimento não são suportados)");
      return false;
    }
    if (!lida(leitor.Secao()) || !leitor.LinhaDeChave()) return false;
    if (leitor.Chave() != "GRAUEXP") {
      l.Avisar("chave não lida");
      return false;
    }
    l.Guardar("grauExp", [&](std::string_view v) {
      const std::string g = folhaini::FaixaOuComoEsta(v, 1, 4);
      if (!g.empty()) r.AdicionarinfoAgNocivo(g);
    });
    return true;
  };

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evTdeslig]";
  esquema.Campos = {
      Campo("[evTdeslig]", "sequencial", &T::sequencial),
      CampoComo("[ideEvento]", "indRetif", &T::indRetif, folhaini::IndRetif),
      Campo("[ideEvento]", "NrRecibo", &T::nrRecibo, trVazioSeBrancos),
      Campo("[ideEvento]", "TpAmb", &T::tpAmb),
      Campo("[ideEvento]", "ProcEmi", &T::procEmi),
      Campo("[ideEvento]", "VerProc", &T::verProc),
      Campo("[ideEmpregador]", "TpInsc", &T::tpInsc),
      Campo("[ideEmpregador]", "NrInsc", &T::nrInsc),
      Campo("[ideVinculo]", "CpfTrab", &T::cpfTrab),
      Campo("[ideVinculo]", "NisTrab", &T::nisTrab),
      Campo("[ideVinculo]", "Matricula", &T::matricula, trVazioSeBrancos),
      Campo("[infoDeslig]", "mtvDeslig", &T::mtvDeslig, trVazioSeBrancos),
      CampoComo("[infoDeslig]", "dtDeslig", &T::dtDeslig, DataComBarras),
      CampoComo("[infoDeslig]", "indPagtoAPI", &T::indPagtoAPI,
                [](std::string_view v) { return folhaini::VazioSeBrancos(folhaini::SimNaoOuComoEsta(v)); }),
      CampoComo("[infoDeslig]", "dtProjFimAPI", &T::dtProjFimAPI, DataComBarras),
      CampoComo("[infoDeslig]", "pensAlim", &T::pensAlim, PensAlim),
      Campo("[infoDeslig]", "percAliment", &T::percAliment, trVazioSeBrancos),
      Campo("[infoDeslig]", "vrAlim", &T::vrAlim, trVazioSeBrancos),
      Campo("[infoDeslig]", "nrCertObito", &T::nrCertObito, trVazioSeBrancos),
      Campo("[infoDeslig]", "nrProcTrab", &T::nrProcTrab, trVazioSeBrancos),
      Campo("[infoDeslig]", "indCumprParc", &T::indCumprParc, trVazioSeBrancos),
      Campo("[infoDeslig]", "observacao", &T::observacao, trVazioSeBrancos),
      Campo("[sucessaoVinc]", "cnpjEmpSucessora", &T::cnpjEmpSucessora, trVazioSeBrancos),
      Campo("[transfTit]", "cpfSubstituto", &T::cpfSubstituto, trVazioSeBrancos),
      CampoComo("[transfTit]", "dtNascto", &T::transfTitdtNascto, DataComBarras),
  };
  esquema.Linha = [&](T& r, const TLinhaIni& l) {
    bool lida = dmDev.Linha(r, l);
    lida = estab.Linha(r, l) || lida;
    lida = verbas.Linha(r, l) || lida;
    return exposicao(r, l) || lida;
  };
  esquema.FimRegistro = [&](T&, const TLinhaIni* l) {
    dmDev.FimRegistro(l);
    estab.FimRegistro(l);
    verbas.FimRegistro(l);
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2299);
}
