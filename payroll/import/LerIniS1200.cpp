// The reader of "S1200.ini": one remuneration record per worker into VetorTS1200, with its repeated
// groups (statements, establishments, remunerations, pay items ...) in the record's lists, each
// establishment linked to the statement its section names, every other child to the parent it
// follows in the file.
#include <map>

#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1200.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

namespace {

using folhaini::TGrupoIni;

// A group with a fixed section name.
TGrupoIni GrupoFixo(std::string Nome, const std::string& Secao, bool ComTipo, std::vector<std::string> Chaves) {
  TGrupoIni g = folhaini::GrupoNumerado(std::move(Nome), Secao, 0, std::move(Chaves));
  const std::string s = folhaini::Maiusculas(Secao);
  g.Numerado = false;
  if (!ComTipo) g.Tipos.clear();
  g.Secao = [Secao](int) { return Secao; };
  g.Aceita = [s](const std::string& x, int) { return x == s; };
  return g;
}

bool AlgumValor(const std::vector<std::string>& v) {
  for (const std::string& s : v)
    if (!s.empty()) return true;
  return false;
}

void Limpar(std::vector<std::string>& v) {
  for (std::string& s : v) s.clear();
}

// The digits of a section of a numbered kind ("[IDEESTABLOT02001]" of "[IDEESTABLOT" gives "02001").
constexpr auto Digitos = &folhaini::DigitosDaSecao;

// n with at least Largura digits.
std::string ComZeros(int n, size_t Largura) {
  std::string t = IntToStr(n);
  return std::string(t.size() < Largura ? Largura - t.size() : 0, '0') + t;
}

// An establishment's section names its statement and its own number under it: "02001" is
// establishment 1 of statement 2 (the last three digits are the establishment's).
struct TNumerosEstab {
  int dmDev = 0, estab = 0;
};
bool NumerosEstab(const std::string& d, TNumerosEstab& n) {
  if (d.size() < 5) return false;
  n.dmDev = StrToInt(d.substr(0, d.size() - 3));
  n.estab = StrToInt(d.substr(d.size() - 3));
  return true;
}

// The first statement's first establishment and first remuneration, the prefix the payroll may
// write for every remuneration and every item.
constexpr const char* kEstabFixo = "01001";
constexpr const char* kRemunFixo = "010011";

}  // namespace

int TFolha::LerIniS1200(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::FaixaOu;
  using folhaini::FaixaOuComoEsta;
  using folhaini::trSemBrancos;
  using R = TS1200;
  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);

  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtRemun]";
  esquema.Campos = {
      Campo("[evtRemun]", "sequencial", &R::sequencial),
      {"[ideEvento]", "indRetif", [](R& r, std::string_view v) { r.indRetif = FaixaOu(v, 1, 2, "0"); }},
      Campo("[ideEvento]", "NrRecibo", &R::nrRecibo, trSemBrancos),
      {"[ideEvento]", "indApuracao",
       [](R& r, std::string_view v) {
         // An empty value stays empty: no period kind is declared for the file.
         const std::string s = folhaini::SemBrancos(v);
         r.indApuracao = s.empty() ? s : FaixaOu(s, 1, 2, "1");
       }},
      {"[ideEvento]", "perApur",
       [](R& r, std::string_view v) { r.perApur = folhaini::BarraParaHifen(folhaini::SemBrancos(v)); }},
      // An empty "ProcEmi" counts as 1.
      {"[ideEvento]", "ProcEmi", [](R& r, std::string_view v) { r.procEmi = folhaini::UmDoisParaOrdinal(v, "0"); }},
      Campo("[ideEvento]", "VerProc", &R::verProc, trSemBrancos),
      Campo("[ideTrabalhador]", "CpfTrab", &R::cpfTrab, trSemBrancos),
      Campo("[ideTrabalhador]", "NisTrab", &R::nisTrab, trSemBrancos),
      {"[infoMV]", "indMV", [](R& r, std::string_view v) { r.indMV = FaixaOuComoEsta(folhaini::SemBrancos(v), 1, 3); }},
  };

  // The record being read and the parents the next children follow.
  R* atual = nullptr;
  int registro = 0;
  US1200::TSideEstabLot* estab = nullptr;
  TSremunPerApur* remun = nullptr;
  std::vector<TGrupoIni> grupos;
  folhaini::TGruposIni* estado = nullptr;  // the groups as read, once they are in place
  // An establishment goes under the statement its section names ("[ideEstabLot02001]": statement
  // 2), wherever it stands in the file; remunerations, items, exposures and operators under the
  // establishment or remuneration they follow, whose digits their sections may repeat in place of
  // the first ones' ("[remunPerApur020011]" or "[remunPerApur010011]").
  std::map<int, US1200::TSdmDev*> dmDevs;  // statement number -> its entry (null: the group added none)
  std::map<int, int> estabsLidos;           // statement number -> establishment sections closed
  struct TEstabPendente {
    US1200::TSideEstabLot* estab;
    int dmDev;
    std::string secao;
  };
  std::vector<TEstabPendente> pendentes;    // the record's establishments and the statement each names
  std::string estabDigitos, remunDigitos;   // the digits of the sections of estab and remun
  int remunsDoEstab = 0;                    // remunerations closed since estab
  // Each establishment of the record that ended to its statement: one the record lacks is an error.
  auto ligarEstabs = [&] {
    for (const TEstabPendente& p : pendentes) {
      const auto d = dmDevs.find(p.dmDev);
      if (d == dmDevs.end() || !d->second)
        throw Exception(arquivo + ", registro " + IntToStr(registro) + ": o estabelecimento " + p.secao +
                        " é do demonstrativo [dmDev" + ComZeros(p.dmDev, 2) + "], que " +
                        (d == dmDevs.end() ? "o registro não tem" : "não tem valores"));
      p.estab->dmDev = d->second;
    }
    pendentes.clear();
  };
  auto grupo = [&](const std::string& Nome) -> TGrupoIni& {
    for (TGrupoIni& g : estado->Grupos)
      if (g.Nome == Nome) return g;
    throw Exception("grupo " + Nome);
  };

  TGrupoIni outros = folhaini::GrupoNumerado("remunOutrEmpr", "[remunOutrEmpr0", 1, {"tpInsc", "nrInsc", "codCateg", "vlrRemunOE"});
  outros.Tipos = {"[REMUNOUTREMPR", "[REMUNOUTEMPR"};
  outros.Aceita = [](const std::string& s, int n) {
    return s == "[REMUNOUTREMPR0" + IntToStr(n) + "]" || s == "[REMUNOUTEMPR0" + IntToStr(n) + "]";
  };
  outros.Tratar = [](const std::string& k, std::string_view v) {
    return k == "TPINSC" ? FaixaOuComoEsta(v, 1, 4) : std::string(v);
  };
  outros.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) atual->AdicionarRemunOutrEmpr(v[0], v[1], v[2], v[3]);
    Limpar(v);
  };
  grupos.push_back(std::move(outros));

  TGrupoIni complem =
      GrupoFixo("infoComplem", "[infoComplem]", false, {"nmTrab", "DtNascto", "codCBO", "natAtividade", "qtdDiasTrab"});
  complem.FechamentoOpcional = true;
  complem.Tratar = [](const std::string& k, std::string_view v) {
    return k == "NATATIVIDADE" ? FaixaOu(v, 1, 3, "0") : std::string(v);
  };
  complem.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) atual->AdicionarinfoComplem(v[0], v[1], v[2], v[3], v[4]);
    Limpar(v);
  };
  grupos.push_back(std::move(complem));

  TGrupoIni sucessao =
      GrupoFixo("sucessaoVinc", "[sucessaoVinc]", false, {"cnpjEmpregAnt", "matricAnt", "dtAdm", "observacao"});
  sucessao.FechamentoOpcional = true;
  sucessao.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) atual->AdicionarSucessaoVinc(v[0], v[1], v[2], v[3]);
    Limpar(v);
  };
  grupos.push_back(std::move(sucessao));

  TGrupoIni proc = folhaini::GrupoNumerado("procJudTrab", "[procJudTrab0", 1, {"tpTrib", "nrProcJud", "codSusp"});
  proc.FechamentoOpcional = true;
  proc.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) atual->AdicionarprocJudTrab(v[0], v[1], v[2]);
    Limpar(v);
  };
  grupos.push_back(std::move(proc));

  TGrupoIni dm = folhaini::GrupoNumerado("dmDev", "[dmDev0", 1, {"ideDmDev", "codCateg"});
  dm.Fechar = [&](std::vector<std::string>& v) {
    US1200::TSdmDev*& d = dmDevs[grupo("dmDev").Numero];
    d = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarDmDev(v[0], v[1]);
      d = atual->ListadmDev[atual->ListadmDev.Count() - 1];
    }
    estab = nullptr;
    remun = nullptr;
    estabDigitos.clear();
    remunDigitos.clear();
    Limpar(v);
  };
  grupos.push_back(std::move(dm));

  // Establishments are numbered from 001 under each statement.
  TGrupoIni est = folhaini::GrupoNumerado("ideEstabLot", "[ideEstabLot01", 3, {"tpInsc", "nrInsc", "codLotacao", "qtdDiasAv"});
  est.Numerado = false;
  est.Aceita = [&](const std::string& s, int) {
    TNumerosEstab n;
    return NumerosEstab(Digitos(s, "[IDEESTABLOT"), n) && n.estab == estabsLidos[n.dmDev] + 1;
  };
  est.Esperada = [&](const std::string& s) {
    TNumerosEstab n;
    if (!NumerosEstab(Digitos(s, "[IDEESTABLOT"), n)) n.dmDev = 1;
    return "[ideEstabLot" + ComZeros(n.dmDev, 2) + ComZeros(estabsLidos[n.dmDev] + 1, 3) +
           "] (os estabelecimentos de cada demonstrativo são numerados a partir de 001)";
  };
  est.FechamentoOpcional = true;
  est.Tratar = [](const std::string& k, std::string_view v) {
    return k == "TPINSC" ? folhaini::TpInscEstabelecimento(v) : std::string(v);
  };
  est.Fechar = [&](std::vector<std::string>& v) {
    estabDigitos = Digitos(estado->SecaoFechada(), "[IDEESTABLOT");
    TNumerosEstab n;
    NumerosEstab(estabDigitos, n);
    ++estabsLidos[n.dmDev];
    estab = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarideEstabLot(v[0], v[1], v[2], v[3]);
      estab = atual->ListaideEstabLot[atual->ListaideEstabLot.Count() - 1];
      pendentes.push_back({estab, n.dmDev, "[ideEstabLot" + estabDigitos + "]"});
    }
    remun = nullptr;
    remunDigitos.clear();
    remunsDoEstab = 0;
    Limpar(v);
  };
  grupos.push_back(std::move(est));

  const size_t iItens = grupos.size() + 1, iOper = grupos.size() + 2;
  // A remuneration carries the record's running number or its number under the establishment,
  // after the first establishment's digits or its own establishment's.
  TGrupoIni rem = folhaini::GrupoNumerado("remunPerApur", "[remunPerApur01001", 1, {"matricula", "indSimples"});
  rem.Aceita = [&](const std::string& s, int n) {
    const std::string d = Digitos(s, "[REMUNPERAPUR");
    for (const std::string& p : {std::string(kEstabFixo), estabDigitos})
      for (int i : {n, remunsDoEstab + 1})
        if (!p.empty() && d == p + IntToStr(i)) return true;
    return false;
  };
  rem.Esperada = [&](const std::string&) {
    const int n = grupo("remunPerApur").Numero;
    std::string e = "[remunPerApur" + std::string(kEstabFixo) + IntToStr(n) + "]";
    if (!estabDigitos.empty()) e += " ou [remunPerApur" + estabDigitos + IntToStr(remunsDoEstab + 1) + "]";
    return e;
  };
  rem.FechamentoOpcional = true;
  rem.Tratar = [](const std::string& k, std::string_view v) {
    return k == "INDSIMPLES" ? FaixaOu(v, 1, 4, "0") : std::string(v);
  };
  rem.Fechar = [&](std::vector<std::string>& v) {
    remunDigitos = Digitos(estado->SecaoFechada(), "[REMUNPERAPUR");
    ++remunsDoEstab;
    remun = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarRemunPerApur(v[0], v[1]);
      remun = atual->ListaremunPerApur[atual->ListaremunPerApur.Count() - 1];
      remun->ideEstabLot = estab;
    }
    // The items and operators of each remuneration are numbered from 1.
    estado->Grupos[iItens].Numero = 1;
    estado->Grupos[iOper].Numero = 1;
    Limpar(v);
  };
  grupos.push_back(std::move(rem));

  // Items, operators and the exposure: after the first remuneration's digits or their own
  // remuneration's.
  auto sobRemun = [&](const std::string& Tipo, int Largura) {
    return [&, Tipo, Largura](const std::string& s, int n) {
      const std::string d = Digitos(s, Tipo);
      const std::string num = Largura > 0 ? ComZeros(n, static_cast<size_t>(Largura)) : std::string();
      return d == kRemunFixo + num || (!remunDigitos.empty() && d == remunDigitos + num);
    };
  };
  auto esperadaSobRemun = [&](const std::string& Nome, const std::string& Escrito, int Largura) {
    return [&, Nome, Escrito, Largura](const std::string&) {
      const std::string num = Largura > 0 ? ComZeros(grupo(Nome).Numero, static_cast<size_t>(Largura)) : std::string();
      std::string e = Escrito + kRemunFixo + num + "]";
      if (!remunDigitos.empty() && remunDigitos != kRemunFixo) e += " ou " + Escrito + remunDigitos + num + "]";
      return e;
    };
  };

  TGrupoIni itens =
      folhaini::GrupoNumerado("itensRemun", "[itensRemun010011", 3, {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"});
  itens.Aceita = sobRemun("[ITENSREMUN", 3);
  itens.Esperada = esperadaSobRemun("itensRemun", "[itensRemun", 3);
  itens.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) {
      atual->AdicionaritensRemun(v[0], v[1], v[2], v[3], v[4], v[5]);
      atual->ListaitensRemun[atual->ListaitensRemun.Count() - 1]->remunPerApur = remun;
    }
    Limpar(v);
  };
  grupos.push_back(std::move(itens));

  TGrupoIni oper = folhaini::GrupoNumerado("detOper", "[detOper010011", 2, {"cnpjOper", "regANS", "vrPgTit"});
  oper.Aceita = sobRemun("[DETOPER", 2);
  oper.Esperada = esperadaSobRemun("detOper", "[detOper", 2);
  oper.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) {
      // A health-plan operator belongs to the record's last remuneration.
      if (atual->ListaremunPerApur.Count() > 0)
        atual->ListaremunPerApur[atual->ListaremunPerApur.Count() - 1]->AdicionardetOper(v[0], v[1], v[2]);
      else
        FJanela.AdicionarLog(arquivo + ", registro " + IntToStr(registro) +
                             ": operadora de plano de saúde antes de qualquer remuneração ignorada: " + v[0]);
    }
    Limpar(v);
  };
  grupos.push_back(std::move(oper));

  TGrupoIni nocivo = GrupoFixo("infoAgNocivo", "[infoAgNocivo010011]", true, {"grauExp"});
  nocivo.Aceita = sobRemun("[INFOAGNOCIVO", 0);
  nocivo.Esperada = esperadaSobRemun("infoAgNocivo", "[infoAgNocivo", 0);
  nocivo.Tratar = [](const std::string&, std::string_view v) { return FaixaOuComoEsta(v, 1, 4); };
  nocivo.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) {
      atual->AdicionarinfoAgNocivo(v[0]);
      atual->ListainfoAgNocivo[atual->ListainfoAgNocivo.Count() - 1]->remunPerApur = remun;
    }
    Limpar(v);
  };
  grupos.push_back(std::move(nocivo));

  TGrupoIni adc =
      folhaini::GrupoNumerado("ideADC", "[ideADC01", 1, {"dtAcConv", "tpAcConv", "compAcConv", "dtEfAcConv", "dsc", "remunSuc"});
  adc.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) atual->AdicionarideADC(v[0], v[1], v[2], v[3], v[4], v[5]);
    Limpar(v);
  };
  grupos.push_back(std::move(adc));

  TGrupoIni interm = GrupoFixo("infoTrabInterm", "[InfoTrabInterm00101]", true, {"codConv"});
  interm.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) atual->AdicionarinfoTrabInterm(v[0]);
    Limpar(v);
  };
  grupos.push_back(std::move(interm));

  folhaini::TGruposIni gruposLidos(FJanela, arquivo, std::move(grupos));
  estado = &gruposLidos;
  const int n = folhaini::LerArquivoIniGrupos<R>(
      FJanela, Caminho, esquema, gruposLidos, atual,
      [&] {
        if (registro > 0) ligarEstabs();
        ++registro;
        estab = nullptr;
        remun = nullptr;
        dmDevs.clear();
        estabsLidos.clear();
        estabDigitos.clear();
        remunDigitos.clear();
        remunsDoEstab = 0;
      },
      VetorTS1200);
  ligarEstabs();
  for (int i = 0; i < n; ++i) VetorTS1200[static_cast<size_t>(i)]->tpCodigoTS1200 = i;
  return n;
}
