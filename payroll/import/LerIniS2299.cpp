// The reader of "S2299.ini": the terminations into VetorTS2299, each with its payment statements,
// establishments, rubric lines and exposures, each linked to its parent by the digits of its section
// and its place in the file.
#include <cstdio>
#include <functional>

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

// Dashes to slashes.
constexpr auto DataComBarras = &folhaini::HifenParaBarra;

// The alimony indicator: the payroll's 1 to 5 give the number less one; a value of blanks only is
// empty (nothing stated, which the builder refuses). Any other value (0 included) is refused: it would
// be sent as "no alimony" or another indicator the file never stated.
std::string PensAlim(std::string_view v) {
  return folhaini::FaixaOuRecusa(v, 1, 5, "um indicativo de pensão alimentícia");
}

// The counter with at least Digitos digits.
std::string Numero(int n, int Digitos) {
  char t[16];
  std::snprintf(t, sizeof t, "%0*d", Digitos, n);
  return t;
}

// The digits of a section of a numbered kind ("[IDEESTABLOT0201]" of "[IDEESTABLOT" gives "0201").
constexpr auto DigitosS2299 = &folhaini::DigitosDaSecao;

}  // namespace

int TFolha::LerIniS2299(const std::string& Caminho) {
  using T = TS2299;
  using folhaini::TGrupoNumerado;

  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);
  // Each group goes under its parent by the digits of its section and its place in the file (see
  // TAninhamento): an establishment under a statement ('[ideEstabLot0201]': statement 2), a rubric
  // line and an exposure under an establishment ('[detVerbas0201001]', '[infoAgNocivo0201]'); the
  // parent named may come later in the file.
  int registro = 1;
  int linhaSecao = -1;  // the index of the last section line
  folhaini::TAninhamento<US2299::TSdmDev> estabs("[dmDev", "[ideEstabLot", "01", 2, true, false, "o estabelecimento",
                                                 "do demonstrativo");
  folhaini::TAninhamento<US2299::TSideEstabLot> verbasDe("[ideEstabLot", "[detVerbas", "0101", 3, true, false,
                                                         "a verba", "do estabelecimento");
  folhaini::TAninhamento<US2299::TSideEstabLot> exposicoesDe("[ideEstabLot", "[infoAgNocivo", "0101", 0, true, false,
                                                             "a exposição", "do estabelecimento");
  // Every establishment has its rubric lines, and every statement its establishments (the file has
  // no earlier periods, so the current period's are the statement's: infoPerApur "O (se não existir
  // o grupo infoPerAnt)"); an establishment may have no exposure. Each kind's numbering is told by
  // its own sections.
  verbasDe.Obrigatorio();
  estabs.Obrigatorio();

  // Payment statements: '[dmDev01]' ..., closed by "ideDmDev" itself.
  TGrupoNumerado<T> dmDev(
      "[DMDEV", [](int n) { return "[DMDEV" + Numero(n, 2) + "]"; }, "", {"ideDmDev"}, "ideDmDev",
      [](size_t, std::string_view v) { return std::string(v); },
      [&](T& r, const std::vector<std::string>& p, int n, const TLinhaIni& l, bool ComValor) {
        // A statement is identified by its key: one left blank adds no entry (a template section of
        // the payroll), and anything read under it stops the import naming it and its key.
        if (!ComValor) {
          l.Avisar("demonstrativo sem ideDmDev não incluído");
          estabs.Descartado(Numero(n, 2), "chave ideDmDev sem valor");
          return;
        }
        r.AdicionarDmDev(p[0]);
        estabs.Pai(Numero(n, 2), r.ListadmDev.back().get());
      });
  // A statement whose section ended without its key: its establishments are not handed to another.
  dmDev.AoDescartar([&](const std::string& Secao, int) {
    estabs.Descartado(DigitosS2299(folhaini::Maiusculas(Secao), "[DMDEV"), "grupo sem a chave ideDmDev");
  });
  // Establishments: '[ideEstabLot0101]' ..., closed by "codLotacao".
  TGrupoNumerado<T> estab(
      "[IDEESTABLOT", [](int n) { return "[IDEESTABLOT01" + Numero(n, 2) + "]"; }, "",
      {"tpInsc", "nrInsc", "codLotacao"}, "codLotacao",
      [](size_t i, std::string_view v) { return i == 0 ? folhaini::TpInscEstabelecimento(v) : std::string(v); },
      [&](T& r, const std::vector<std::string>& p, int, const TLinhaIni& l, bool ComValor) {
        const std::string d = DigitosS2299(l.Leitor.Secao(), "[IDEESTABLOT");
        US2299::TSideEstabLot* e = nullptr;
        if (!ComValor) {
          l.Avisar("estabelecimento vazio não incluído");
        } else {
          r.AdicionarideEstabLot(p[0], p[1], p[2]);
          e = r.ListaideEstabLot.back().get();
        }
        estabs.Filho(d, linhaSecao,
                     e ? std::function<void(US2299::TSdmDev*)>([e](US2299::TSdmDev* m) { e->dmDev = m; }) : nullptr);
        verbasDe.Pai(d, e);
        exposicoesDe.Pai(d, e);
      });
  // An establishment dropped, or its section without its key: it counts among its statement's
  // children, and its lines are not handed to another establishment.
  estab.AoDescartar([&](const std::string& Secao, int Linha) {
    const std::string d = DigitosS2299(folhaini::Maiusculas(Secao), "[IDEESTABLOT");
    estabs.FilhoVazio(d, Linha);
    verbasDe.Descartado(d, "grupo sem a chave codLotacao");
    exposicoesDe.Descartado(d, "grupo sem a chave codLotacao");
  });
  estab.NumerarPelaSecao([&](const std::string& s) { return estabs.Aceita(DigitosS2299(s, "[IDEESTABLOT")); },
                         [&] { return folhaini::Maiusculas(estabs.Esperada()); });
  // Rubric lines: '[detVerbas0101001]' ..., closed by "vrRubr"; an amount.
  TGrupoNumerado<T> verbas(
      "[DETVERBAS", [](int n) { return "[DETVERBAS0101" + Numero(n, 3) + "]"; }, "",
      {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"}, "vrRubr",
      [](size_t, std::string_view v) { return std::string(v); },
      [&](T& r, const std::vector<std::string>& p, int, const TLinhaIni& l, bool ComValor) {
        TSdetVerbas* v = nullptr;
        if (ComValor) {
          r.AdicionardetVerbas(p[0], p[1], p[2], p[3], p[4], p[5]);
          v = r.ListadetVerbas.back().get();
        } else {
          l.Avisar("verba vazia não incluída");
        }
        verbasDe.Filho(DigitosS2299(l.Leitor.Secao(), "[DETVERBAS"), linhaSecao,
                       v ? std::function<void(US2299::TSideEstabLot*)>([v](US2299::TSideEstabLot* e) { v->ideEstabLot = e; })
                         : nullptr);
        exposicoesDe.FilhoDeOutroTipo();
      });
  verbas.Montante();
  verbas.NumerarPelaSecao([&](const std::string& s) { return verbasDe.Aceita(DigitosS2299(s, "[DETVERBAS")); },
                          [&] { return verbasDe.Esperada(); });
  // Exposures: every "grauExp" line of '[infoAgNocivo0201]' (establishment 1 of statement 2) adds one
  // entry; '[infoAgNocivo010011]' is the first establishment's.
  const auto estabDaExposicao = [](const std::string& s) {
    const std::string d = DigitosS2299(s, "[INFOAGNOCIVO");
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
      US2299::TSinfoAgNocivo* a = r.ListainfoAgNocivo.back().get();
      exposicoesDe.Filho(e, linhaSecao, [a](US2299::TSideEstabLot* p) { a->ideEstabLot = p; });
      verbasDe.FilhoDeOutroTipo();
    });
    return true;
  };
  // At the end of a record every child goes under its parent: one the record lacks is an error
  // naming both.
  const auto ligar = [&] {
    estabs.Colocar(arquivo, registro);
    verbasDe.Colocar(arquivo, registro);
    exposicoesDe.Colocar(arquivo, registro);
    ++registro;
  };

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evTdeslig]";
  esquema.Campos = {
      Campo("[evTdeslig]", "sequencial", &T::sequencial),
      CampoComo("[ideEvento]", "indRetif", &T::indRetif, folhaini::IndRetif),
      Campo("[ideEvento]", "NrRecibo", &T::nrRecibo),
      Campo("[ideEvento]", "TpAmb", &T::tpAmb),
      Campo("[ideEvento]", "ProcEmi", &T::procEmi),
      Campo("[ideEvento]", "VerProc", &T::verProc),
      Campo("[ideEmpregador]", "TpInsc", &T::tpInsc),
      Campo("[ideEmpregador]", "NrInsc", &T::nrInsc),
      Campo("[ideVinculo]", "CpfTrab", &T::cpfTrab),
      Campo("[ideVinculo]", "NisTrab", &T::nisTrab),
      Campo("[ideVinculo]", "Matricula", &T::matricula),
      Campo("[infoDeslig]", "mtvDeslig", &T::mtvDeslig),
      CampoComo("[infoDeslig]", "dtDeslig", &T::dtDeslig, DataComBarras),
      CampoComo("[infoDeslig]", "indPagtoAPI", &T::indPagtoAPI,
                [](std::string_view v) { return folhaini::SimNaoOuComoEsta(v); }),
      CampoComo("[infoDeslig]", "dtProjFimAPI", &T::dtProjFimAPI, DataComBarras),
      CampoComo("[infoDeslig]", "pensAlim", &T::pensAlim, PensAlim),
      Campo("[infoDeslig]", "percAliment", &T::percAliment),
      Campo("[infoDeslig]", "vrAlim", &T::vrAlim),
      Campo("[infoDeslig]", "nrCertObito", &T::nrCertObito),
      Campo("[infoDeslig]", "nrProcTrab", &T::nrProcTrab),
      Campo("[infoDeslig]", "indCumprParc", &T::indCumprParc),
      Campo("[infoDeslig]", "observacao", &T::observacao),
      Campo("[sucessaoVinc]", "cnpjEmpSucessora", &T::cnpjEmpSucessora),
      Campo("[transfTit]", "cpfSubstituto", &T::cpfSubstituto),
      CampoComo("[transfTit]", "dtNascto", &T::transfTitdtNascto, DataComBarras),
  };
  esquema.Linha = [&](T& r, const TLinhaIni& l) {
    if (l.Leitor.LinhaDeSecao()) linhaSecao = l.Leitor.Indice();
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
