// The reader of "S1200.ini": one remuneration record per worker into VetorTS1200, with its repeated
// groups (statements, establishments, remunerations, pay items ...) in the record's lists, each
// child linked to its parent by the digits of its section and its place in the file.
#include <algorithm>

#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/GruposIni.h"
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
    if (folhaini::Informado(s)) return true;
  return false;
}

void Limpar(std::vector<std::string>& v) {
  for (std::string& s : v) s.clear();
}

// The digits of a section of a numbered kind ("[IDEESTABLOT02001]" of "[IDEESTABLOT" gives "02001").
constexpr auto Digitos = &folhaini::DigitosDaSecao;

// The first statement's first establishment and first remuneration, the prefix the payroll may
// write for every remuneration and every item.
constexpr const char* kEstabFixo = "01001";
constexpr const char* kRemunFixo = "010011";

}  // namespace

int TFolha::LerIniS1200(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::FaixaOuComoEsta;
  using folhaini::trSemBrancos;
  using R = TS1200;
  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);

  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtRemun]";
  esquema.Campos = {
      Campo("[evtRemun]", "sequencial", &R::sequencial),
      // As in the non-periodic files: a blank value is an original, 1 and 2 their ordinals, anything
      // else kept as read for the builder to refuse.
      {"[ideEvento]", "indRetif", [](R& r, std::string_view v) { r.indRetif = folhaini::IndRetif(v); }},
      Campo("[ideEvento]", "NrRecibo", &R::nrRecibo, trSemBrancos),
      {"[ideEvento]", "indApuracao",
       [](R& r, std::string_view v) {
         // 1 (monthly) and 2 (annual, the 13th salary); another value is kept as read and an empty
         // one stays empty: the builder refuses both (another period would be replaced at the
         // authority).
         const std::string s = folhaini::SemBrancos(v);
         r.indApuracao = s.empty() ? s : FaixaOuComoEsta(s, 1, 2);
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

  // The record being read.
  R* atual = nullptr;
  int registro = 0;
  std::vector<TGrupoIni> grupos;
  folhaini::TGruposIni* estado = nullptr;  // the groups as read, once they are in place
  // The remunerations read from sections without values of their own, in the record being read.
  std::vector<std::pair<R*, TSremunPerApur*>> remunsSemValores;
  // Each child group goes under its parent by the digits of its section and its place in the file
  // (see TAninhamento): establishments under statements, remunerations under establishments, items,
  // exposures and operators under remunerations. A remuneration, item, exposure or operator before
  // any parent of its kind is left unlinked (the builder reports it).
  folhaini::TAninhamento<US1200::TSdmDev> estabs("[dmDev", "[ideEstabLot", "01", 3, true, false,
                                                 "o estabelecimento", "do demonstrativo");
  folhaini::TAninhamento<US1200::TSideEstabLot> remuns("[ideEstabLot", "[remunPerApur", kEstabFixo, 1, false, true,
                                                       "a remuneração", "do estabelecimento");
  folhaini::TAninhamento<TSremunPerApur> itensDe("[remunPerApur", "[itensRemun", kRemunFixo, 3, false, true,
                                                 "o item", "da remuneração");
  folhaini::TAninhamento<TSremunPerApur> nocivosDe("[remunPerApur", "[infoAgNocivo", kRemunFixo, 0, false, true,
                                                   "a exposição", "da remuneração");
  folhaini::TAninhamento<TSremunPerApur> operadorasDe("[remunPerApur", "[detOper", kRemunFixo, 2, false, true,
                                                      "a operadora", "da remuneração");
  // Every statement has its establishments (the payroll sends no earlier-period remuneration, so
  // each statement's remuneration is of the period and names its establishment), every
  // establishment its remunerations and every remuneration its items; a remuneration may have no
  // exposure nor operator. So, in the payroll's numbering, statements written first and followed
  // by their establishments cannot be told apart: the import stops. Each kind's numbering is told
  // by its own sections: items in the payroll's numbering go under the remuneration they follow
  // even when an exposure names its remuneration by its digits.
  estabs.Obrigatorio();
  remuns.Obrigatorio();
  itensDe.Obrigatorio();
  auto colocar = [&] {
    itensDe.Colocar(arquivo, registro);
    nocivosDe.Colocar(arquivo, registro);
    operadorasDe.Colocar(arquivo, registro);
    remuns.Colocar(arquivo, registro);
    estabs.Colocar(arquivo, registro);
    // (The record they belong to: at a new record's start, atual is already the new one.)
    for (auto [r, p] : remunsSemValores) {
      bool comFilho = p->ListadetOper.Count() > 0;
      for (int i = 0; i < r->ListaitensRemun.Count() && !comFilho; ++i) comFilho = r->ListaitensRemun[i]->remunPerApur == p;
      for (int i = 0; i < r->ListainfoAgNocivo.Count() && !comFilho; ++i)
        comFilho = r->ListainfoAgNocivo[i]->remunPerApur == p;
      if (!comFilho) r->ListaremunPerApur.Remove(p);
    }
    remunsSemValores.clear();
  };
  // The digits of the section of the group closing now, and the line of that section.
  auto fechada = [&](const char* Tipo) { return Digitos(estado->SecaoFechada(), Tipo); };
  auto linha = [&] { return estado->LinhaDaSecao(); };
  // The groups the remuneration event does not carry (processes, agreements, health-plan operators):
  // kept in the record and told in memoLog, naming the worker's CPF (known once the whole file is
  // read), the section as the file writes it and its line; nothing of them is sent.
  struct TNaoEnviado {
    const R* Registro;
    std::string Secao;
    int Linha;
    std::string Detalhe;
  };
  std::vector<TNaoEnviado> naoEnviados;
  // The group Nome closing now, as naoEnviados holds it.
  auto fechando = [&](const std::string& Nome, std::string Detalhe) {
    TNaoEnviado n{atual, "", linha() + 1, std::move(Detalhe)};
    for (const TGrupoIni& g : estado->Grupos)
      if (g.Nome == Nome) n.Secao = g.SecaoAberta;
    return n;
  };
  auto naoEnviado = [&](const std::string& Nome) { naoEnviados.push_back(fechando(Nome, "")); };

  TGrupoIni outros = folhaini::GrupoNumerado("remunOutrEmpr", "[remunOutrEmpr0", 1, {"tpInsc", "nrInsc", "codCateg", "vlrRemunOE"});
  outros.Tipos = {"[REMUNOUTREMPR", "[REMUNOUTEMPR"};
  outros.Montante = true;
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
    // Another value is kept as read: the builder refuses it.
    return k == "NATATIVIDADE" ? FaixaOuComoEsta(v, 1, 3) : std::string(v);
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
    if (AlgumValor(v)) {
      atual->AdicionarprocJudTrab(v[0], v[1], v[2]);
      naoEnviado("procJudTrab");
    }
    Limpar(v);
  };
  grupos.push_back(std::move(proc));

  TGrupoIni dm = folhaini::GrupoNumerado("dmDev", "[dmDev0", 1, {"ideDmDev", "codCateg"});
  dm.Fechar = [&](std::vector<std::string>& v) {
    US1200::TSdmDev* d = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarDmDev(v[0], v[1]);
      d = atual->ListadmDev[atual->ListadmDev.Count() - 1];
    }
    estabs.Pai(fechada("[DMDEV"), d);
    Limpar(v);
  };
  // A statement dropped: the establishments that name it or follow it are not handed to another.
  dm.Descartado = [&] { estabs.Descartado(fechada("[DMDEV"), "grupo sem a chave codCateg"); };
  // A parent's section without any value: its children are not handed to another parent either.
  dm.SemValores = [&] { estabs.Descartado(fechada("[DMDEV"), "seção sem valores"); };
  grupos.push_back(std::move(dm));

  // Establishments: "[ideEstabLot" with the digits of a statement and a number of three digits.
  TGrupoIni est = folhaini::GrupoNumerado("ideEstabLot", "[ideEstabLot01", 3, {"tpInsc", "nrInsc", "codLotacao", "qtdDiasAv"});
  est.Numerado = false;
  est.Aceita = [&](const std::string& s, int) { return estabs.Aceita(Digitos(s, "[IDEESTABLOT")); };
  est.Esperada = [&](const std::string&) { return estabs.Esperada(); };
  est.FechamentoOpcional = true;
  est.Tratar = [](const std::string& k, std::string_view v) {
    return k == "TPINSC" ? folhaini::TpInscEstabelecimento(v) : std::string(v);
  };
  est.Fechar = [&](std::vector<std::string>& v) {
    US1200::TSideEstabLot* e = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarideEstabLot(v[0], v[1], v[2], v[3]);
      e = atual->ListaideEstabLot[atual->ListaideEstabLot.Count() - 1];
    }
    const std::string d = fechada("[IDEESTABLOT");
    estabs.Filho(d, linha(), e ? std::function<void(US1200::TSdmDev*)>([e](US1200::TSdmDev* p) { e->dmDev = p; })
                               : nullptr);
    remuns.Pai(d, e);
    Limpar(v);
  };
  est.SemValores = [&] {
    estabs.FilhoVazio(fechada("[IDEESTABLOT"), linha());
    remuns.Descartado(fechada("[IDEESTABLOT"), "seção sem valores");
  };
  grupos.push_back(std::move(est));

  // Remunerations: the digits of an establishment and a number.
  const size_t remIndice = grupos.size();
  TGrupoIni rem = folhaini::GrupoNumerado("remunPerApur", "[remunPerApur01001", 1, {"matricula", "indSimples"});
  rem.Numerado = false;
  rem.Aceita = [&](const std::string& s, int) { return remuns.Aceita(Digitos(s, "[REMUNPERAPUR")); };
  rem.Esperada = [&](const std::string&) { return remuns.Esperada(); };
  rem.FechamentoOpcional = true;
  rem.Tratar = [](const std::string& k, std::string_view v) {
    // A blank indicator states nothing ("0": not sent); another value is kept as read and the
    // builder refuses it.
    if (k != "INDSIMPLES") return std::string(v);
    return folhaini::SemBrancosNasPontas(v).empty() ? std::string("0") : FaixaOuComoEsta(v, 1, 4);
  };
  // A remuneration section without values of its own (its registration and indicator are both
  // optional: a blank indicator is "0") still holds what follows under it: it is read as one with
  // neither, and dropped at the end of the record when nothing was placed under it (a blank template
  // adds nothing).
  rem.Fechar = [&](std::vector<std::string>& v) {
    atual->AdicionarRemunPerApur(v[0], folhaini::Informado(v[1]) ? v[1] : std::string("0"));
    TSremunPerApur* p = atual->ListaremunPerApur[atual->ListaremunPerApur.Count() - 1];
    if (!folhaini::Informado(v[0]) && (!folhaini::Informado(v[1]) || v[1] == "0")) remunsSemValores.emplace_back(atual, p);
    const std::string d = fechada("[REMUNPERAPUR");
    remuns.Filho(d, linha(), [p](US1200::TSideEstabLot* e) { p->ideEstabLot = e; });
    for (auto* a : {&itensDe, &nocivosDe, &operadorasDe}) a->Pai(d, p);
    Limpar(v);
  };
  rem.SemValores = [&] {
    std::vector<std::string> v(2);
    estado->Grupos[remIndice].Fechar(v);
  };
  grupos.push_back(std::move(rem));

  // Items, operators and the exposure: the digits of a remuneration and a number (none for the
  // exposure).
  auto sobRemun = [&](folhaini::TAninhamento<TSremunPerApur>& A, TGrupoIni& g, const char* Tipo) {
    const std::string tipo = Tipo;
    g.Aceita = [&A, tipo](const std::string& s, int) { return A.Aceita(Digitos(s, tipo)); };
    g.Esperada = [&A](const std::string&) { return A.Esperada(); };
  };

  TGrupoIni itens =
      folhaini::GrupoNumerado("itensRemun", "[itensRemun010011", 3, {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"});
  itens.Numerado = false;
  itens.Montante = true;
  sobRemun(itensDe, itens, "[ITENSREMUN");
  itens.Fechar = [&](std::vector<std::string>& v) {
    TSitensRemun* i = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionaritensRemun(v[0], v[1], v[2], v[3], v[4], v[5]);
      i = atual->ListaitensRemun[atual->ListaitensRemun.Count() - 1];
    }
    itensDe.Filho(fechada("[ITENSREMUN"), linha(),
                  i ? std::function<void(TSremunPerApur*)>([i](TSremunPerApur* p) { i->remunPerApur = p; }) : nullptr);
    for (auto* a : {&nocivosDe, &operadorasDe}) a->FilhoDeOutroTipo();
    Limpar(v);
  };
  grupos.push_back(std::move(itens));

  TGrupoIni oper = folhaini::GrupoNumerado("detOper", "[detOper010011", 2, {"cnpjOper", "regANS", "vrPgTit"});
  oper.Numerado = false;
  sobRemun(operadorasDe, oper, "[DETOPER");
  oper.Fechar = [&](std::vector<std::string>& v) {
    std::function<void(TSremunPerApur*)> ligar;
    if (AlgumValor(v)) {
      const std::string secao = "[detOper" + fechada("[DETOPER") + "]";
      const int r = registro;
      // Told as not sent once it is kept under its remuneration.
      const TNaoEnviado aviso = fechando("detOper", " (vrPgTit=" + v[2] + ")");
      ligar = [this, v, secao, r, aviso, &arquivo, &naoEnviados](TSremunPerApur* p) {
        if (p) {
          p->AdicionardetOper(v[0], v[1], v[2]);
          naoEnviados.push_back(aviso);
        } else
          FJanela.AdicionarLog(arquivo + ", registro " + IntToStr(r) + ": operadora de plano de saúde " + secao +
                               " antes de qualquer remuneração ignorada: " + v[0]);
      };
    }
    operadorasDe.Filho(fechada("[DETOPER"), linha(), ligar);
    for (auto* a : {&itensDe, &nocivosDe}) a->FilhoDeOutroTipo();
    Limpar(v);
  };
  grupos.push_back(std::move(oper));

  TGrupoIni nocivo = GrupoFixo("infoAgNocivo", "[infoAgNocivo010011]", true, {"grauExp"});
  sobRemun(nocivosDe, nocivo, "[INFOAGNOCIVO");
  nocivo.Tratar = [](const std::string&, std::string_view v) { return FaixaOuComoEsta(v, 1, 4); };
  nocivo.Fechar = [&](std::vector<std::string>& v) {
    US1200::TSinfoAgNocivo* a = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarinfoAgNocivo(v[0]);
      a = atual->ListainfoAgNocivo[atual->ListainfoAgNocivo.Count() - 1];
    }
    nocivosDe.Filho(fechada("[INFOAGNOCIVO"), linha(),
                    a ? std::function<void(TSremunPerApur*)>([a](TSremunPerApur* p) { a->remunPerApur = p; }) : nullptr);
    for (auto* o : {&itensDe, &operadorasDe}) o->FilhoDeOutroTipo();
    Limpar(v);
  };
  grupos.push_back(std::move(nocivo));

  TGrupoIni adc =
      folhaini::GrupoNumerado("ideADC", "[ideADC01", 1, {"dtAcConv", "tpAcConv", "compAcConv", "dtEfAcConv", "dsc", "remunSuc"});
  adc.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) {
      atual->AdicionarideADC(v[0], v[1], v[2], v[3], v[4], v[5]);
      naoEnviado("ideADC");
    }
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
        if (registro > 0) colocar();
        ++registro;
        for (auto* a : {&itensDe, &nocivosDe, &operadorasDe}) a->Reiniciar();
        remuns.Reiniciar();
        estabs.Reiniciar();
      },
      VetorTS1200);
  colocar();
  std::stable_sort(naoEnviados.begin(), naoEnviados.end(),
                   [](const TNaoEnviado& a, const TNaoEnviado& b) { return a.Linha < b.Linha; });
  for (const TNaoEnviado& g : naoEnviados) {
    bool lido = false;  // a record kept (one with a value)
    for (const auto& r : VetorTS1200) lido = lido || r.get() == g.Registro;
    if (!lido) continue;
    FJanela.AdicionarLog(arquivo + ", linha " + IntToStr(g.Linha) + ": grupo " + g.Secao + g.Detalhe +
                         " do trabalhador de CPF " + (g.Registro->cpfTrab.empty() ? "(não informado)" : g.Registro->cpfTrab) +
                         " lido e não enviado: o evento S-1200 gerado não leva este grupo");
  }
  for (int i = 0; i < n; ++i) VetorTS1200[static_cast<size_t>(i)]->tpCodigoTS1200 = i;
  return n;
}
