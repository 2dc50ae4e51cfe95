// The reader of "S2299.ini": the terminations into VetorTS2299, each with its payment statements,
// establishments, rubric lines and exposures, each linked to the parent its section names.
#include <cstdio>
#include <map>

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

// The alimony indicator: the payroll's 1 to 5 give the number less one; a value of blanks only is
// empty (nothing stated, which the builder refuses). Any other value (0 included) is refused: it would
// be sent as "no alimony" or another indicator the file never stated.
std::string PensAlim(std::string_view v) {
  if (folhaini::SemBrancosNasPontas(v).empty()) return "";
  if (auto o = folhaini::OrdinalDaFaixa(v, 1, 5)) return *o;
  throw EConvertError("'" + std::string(v) + "' não é um indicativo de pensão alimentícia (aceitos: 1 a 5)");
}

// The counter with at least Digitos digits.
std::string Numero(int n, int Digitos) {
  char t[16];
  std::snprintf(t, sizeof t, "%0*d", Digitos, n);
  return t;
}

// The digits of a section of a numbered kind ("[IDEESTABLOT0201]" of "[IDEESTABLOT" gives "0201").
constexpr auto Digitos = &folhaini::DigitosDaSecao;

// A child and the number of the parent its section names ("02" a statement, "0201" an
// establishment), until the record ends and every parent is known.
template <class F>
struct TFilhoPendente {
  F* filho;
  std::string pai;
  std::string secao;  // as the file names it, for messages
};

}  // namespace

int TFolha::LerIniS2299(const std::string& Caminho) {
  using T = TS2299;
  using folhaini::TGrupoNumerado;

  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);
  // Each group goes under the parent its section names, wherever it stands in the file: an
  // establishment under its statement ('[ideEstabLot0201]': statement 2), a rubric line and an
  // exposure under their establishment ('[detVerbas0201001]', '[infoAgNocivo0201]'). Establishments
  // are numbered from 01 under each statement, rubric lines from 001 under each establishment.
  int registro = 1;
  std::map<int, US2299::TSdmDev*> dmDevs;  // statement number -> its entry (null: none added)
  std::map<std::string, US2299::TSideEstabLot*> estabs;  // "0201" -> its entry (null: none added)
  std::map<std::string, int> estabsLidos;  // "02" -> establishments closed under statement 2
  std::map<std::string, int> verbasLidas;  // "0201" -> rubric lines closed under that establishment
  std::vector<TFilhoPendente<US2299::TSideEstabLot>> estabsPendentes;
  std::vector<TFilhoPendente<TSdetVerbas>> verbasPendentes;
  std::vector<TFilhoPendente<US2299::TSinfoAgNocivo>> exposicoesPendentes;

  // Payment statements: '[dmDev01]' ..., closed by "ideDmDev" itself.
  TGrupoNumerado<T> dmDev(
      "[DMDEV", [](int n) { return "[DMDEV" + Numero(n, 2) + "]"; }, "", {"ideDmDev"}, "ideDmDev",
      [](size_t, std::string_view v) { return std::string(v); },
      [&](T& r, const std::vector<std::string>& p, int n, const TLinhaIni& l) {
        dmDevs[n] = nullptr;
        if (p[0].empty()) {
          l.Avisar("demonstrativo sem ideDmDev não incluído");
        } else {
          r.AdicionarDmDev(p[0]);
          dmDevs[n] = r.ListadmDev.back().get();
        }
      });
  // Establishments: '[ideEstabLot0101]' ..., closed by "codLotacao".
  TGrupoNumerado<T> estab(
      "[IDEESTABLOT", [](int n) { return "[IDEESTABLOT01" + Numero(n, 2) + "]"; }, "",
      {"tpInsc", "nrInsc", "codLotacao"}, "codLotacao",
      [](size_t i, std::string_view v) { return i == 0 ? folhaini::TpInscEstabelecimento(v) : std::string(v); },
      [&](T& r, const std::vector<std::string>& p, int, const TLinhaIni& l) {
        const std::string d = Digitos(l.Leitor.Secao(), "[IDEESTABLOT");
        ++estabsLidos[d.substr(0, 2)];
        estabs[d] = nullptr;
        if (p[0].empty() && p[1].empty() && p[2].empty()) {
          l.Avisar("estabelecimento vazio não incluído");
        } else {
          r.AdicionarideEstabLot(p[0], p[1], p[2]);
          estabs[d] = r.ListaideEstabLot.back().get();
          estabsPendentes.push_back({estabs[d], d.substr(0, 2), "[ideEstabLot" + d + "]"});
        }
      });
  estab.NumerarPelaSecao([&](const std::string& s) {
    const std::string d = Digitos(s, "[IDEESTABLOT");
    const std::string dm = d.size() >= 2 ? d.substr(0, 2) : "01";
    return "[IDEESTABLOT" + dm + Numero(estabsLidos[dm] + 1, 2) + "]";
  });
  // Rubric lines: '[detVerbas0101001]' ..., closed by "vrRubr".
  TGrupoNumerado<T> verbas(
      "[DETVERBAS", [](int n) { return "[DETVERBAS0101" + Numero(n, 3) + "]"; }, "",
      {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"}, "vrRubr",
      [](size_t, std::string_view v) { return std::string(v); },
      [&](T& r, const std::vector<std::string>& p, int, const TLinhaIni& l) {
        const std::string d = Digitos(l.Leitor.Secao(), "[DETVERBAS");
        ++verbasLidas[d.substr(0, 4)];
        bool algum = false;
        for (const std::string& v : p) algum = algum || !v.empty();
        if (algum) {
          r.AdicionardetVerbas(p[0], p[1], p[2], p[3], p[4], p[5]);
          verbasPendentes.push_back({r.ListadetVerbas.back().get(), d.substr(0, 4), "[detVerbas" + d + "]"});
        } else {
          l.Avisar("verba vazia não incluída");
        }
      });
  verbas.NumerarPelaSecao([&](const std::string& s) {
    const std::string d = Digitos(s, "[DETVERBAS");
    const std::string e = d.size() >= 4 ? d.substr(0, 4) : "0101";
    return "[DETVERBAS" + e + Numero(verbasLidas[e] + 1, 3) + "]";
  });
  // Exposures: every "grauExp" line of '[infoAgNocivo0201]' (establishment 1 of statement 2) adds one
  // entry; '[infoAgNocivo010011]' is the first establishment's.
  const auto estabDaExposicao = [](const std::string& s) {
    const std::string d = Digitos(s, "[INFOAGNOCIVO");
    return d == "010011" ? std::string("0101") : d.size() == 4 ? d : std::string();
  };
  auto exposicao = [&](T& r, const TLinhaIni& l) {
    const folhaini::TLeitorLinhasIni& leitor = l.Leitor;
    if (leitor.LinhaDeSecao()) {
      const std::string& s = leitor.SecaoDaLinhaAtual();
      if (s.rfind("[INFOAGNOCIVO", 0) == 0 && estabDaExposicao(s).empty())
        throw Exception(l.Arquivo + ", linha " + IntToStr(leitor.Indice() + 1) + ": seção " +
                        std::string(folhaini::SemBrancosNasPontas(leitor.Linha())) +
                        " não suportada (a exposição de um estabelecimento é [infoAgNocivo] seguido dos números do "
                        "demonstrativo e do estabelecimento, como [infoAgNocivo0101])");
      return false;
    }
    const std::string e = estabDaExposicao(leitor.Secao());
    if (e.empty() || !leitor.LinhaDeChave()) return false;
    if (leitor.Chave() != "GRAUEXP") {
      l.Avisar("chave não lida");
      return false;
    }
    l.Guardar("grauExp", [&](std::string_view v) {
      const std::string g = folhaini::FaixaOuComoEsta(v, 1, 4);
      if (g.empty()) return;
      r.AdicionarinfoAgNocivo(g);
      exposicoesPendentes.push_back({r.ListainfoAgNocivo.back().get(), e, leitor.SecaoEscrita()});
    });
    return true;
  };
  // At the end of a record every child goes under the parent its section names: one the record
  // lacks is an error naming both.
  const auto ligar = [&] {
    const std::string onde = arquivo + ", registro " + IntToStr(registro) + ": ";
    for (const auto& p : estabsPendentes) {
      const auto d = dmDevs.find(StrToInt(p.pai));
      if (d == dmDevs.end() || !d->second)
        throw Exception(onde + "o estabelecimento " + p.secao + " é do demonstrativo [dmDev" + p.pai + "], que " +
                        (d == dmDevs.end() ? "o registro não tem" : "não foi incluído"));
      p.filho->dmDev = d->second;
    }
    const auto estabDe = [&](const std::string& Filho, const auto& p) {
      const auto e = estabs.find(p.pai);
      if (e == estabs.end() || !e->second)
        throw Exception(onde + Filho + p.secao + " é do estabelecimento [ideEstabLot" + p.pai + "], que " +
                        (e == estabs.end() ? "o registro não tem" : "não foi incluído"));
      return e->second;
    };
    for (const auto& p : verbasPendentes) p.filho->ideEstabLot = estabDe("a verba ", p);
    for (const auto& p : exposicoesPendentes) p.filho->ideEstabLot = estabDe("a exposição ", p);
    ++registro;
    dmDevs.clear();
    estabs.clear();
    estabsLidos.clear();
    verbasLidas.clear();
    estabsPendentes.clear();
    verbasPendentes.clear();
    exposicoesPendentes.clear();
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
    ligar();
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2299);
}
