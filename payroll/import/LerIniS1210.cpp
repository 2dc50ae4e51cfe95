// The reader of "S1210.ini": one payment record per beneficiary into VetorTS1210, with its payments,
// payroll details, rubrics paid in total, vacation details, vacation rubrics and alimony groups; each
// child linked to its parent by the digits of its section and its place in the file.
#include "esocial/pcesConversaoeSocial.h"
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/GruposIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US1210.h"
#include "platform/StrUtils.h"
#include "platform/SysUtils.h"

namespace {

using folhaini::TGrupoIni;

// A numbered group of this file: every value loses its blanks.
TGrupoIni Grupo(std::string Nome, const std::string& Prefixo, int Digitos, std::vector<std::string> Chaves) {
  TGrupoIni g = folhaini::GrupoNumerado(std::move(Nome), Prefixo, Digitos, std::move(Chaves));
  g.Tratar = [](const std::string&, std::string_view v) { return folhaini::SemBrancos(v); };
  return g;
}

bool AlgumDe(const std::vector<std::string>& v, std::initializer_list<size_t> Indices) {
  for (size_t i : Indices)
    if (folhaini::Informado(v[i])) return true;
  return false;
}

// Upper-cases a name as sent: a to z and the accented small letters of Windows-1252 ("José" gives
// "JOSÉ"), in UTF-8.
std::string NomeMaiusculo(std::string_view Texto) {
  std::string r;
  r.reserve(Texto.size());
  for (size_t i = 0; i < Texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(Texto[i]);
    const unsigned char d = i + 1 < Texto.size() ? static_cast<unsigned char>(Texto[i + 1]) : 0;
    if (c >= 'a' && c <= 'z') {
      r.push_back(static_cast<char>(c - 32));
    } else if (c == 0xC3 && d >= 0xA0 && d <= 0xBE && d != 0xB7) {  // à ... þ, not ÷
      r += {static_cast<char>(0xC3), static_cast<char>(d - 0x20)};
      ++i;
    } else if (c == 0xC3 && d == 0xBF) {  // ÿ
      r += "\xC5\xB8";
      ++i;
    } else if (c == 0xC5 && (d == 0xA1 || d == 0x93 || d == 0xBE)) {  // š œ ž
      r += {static_cast<char>(0xC5), static_cast<char>(d == 0x93 ? 0x92 : d - 1)};
      ++i;
    } else {
      r.push_back(static_cast<char>(c));
    }
  }
  return r;
}

}  // namespace

int TFolha::LerIniS1210(const std::string& Caminho) {
  using folhaini::Campo;
  using folhaini::trSemBrancos;
  using R = TS1210;
  const std::string arquivo = Caminho.substr(Caminho.find_last_of('/') + 1);

  folhaini::TEsquemaIni<R> esquema;
  esquema.Raiz = "[evtPagto]";
  esquema.Campos = {
      Campo("[evtPagto]", "id", &R::id),
      Campo("[evtPagto]", "sequencial", &R::Sequencial),
      Campo("[ideEvento]", "TpAmb", &R::tpAmb),
      Campo("[ideEvento]", "ProcEmi", &R::procEmi),
      Campo("[ideEvento]", "VerProc", &R::verProc),
      // As in the non-periodic files: a blank value is an original, 1 and 2 their ordinals, anything
      // else kept as read for the builder to refuse.
      {"[ideEvento]", "indRetif", [](R& r, std::string_view v) { r.indRetif = folhaini::IndRetif(v); }},
      Campo("[ideEvento]", "NrRecibo", &R::nrRecibo, trSemBrancos),
      {"[ideEvento]", "perApur",
       [](R& r, std::string_view v) { r.perApur = folhaini::BarraParaHifen(folhaini::SemBrancos(v)); }},
      Campo("[ideEmpregador]", "TpInsc", &R::tpInsc),
      Campo("[ideEmpregador]", "NrInsc", &R::nrInsc, trSemBrancos),
      Campo("[idebenef]", "cpfbenef", &R::cpfBenef, trSemBrancos),
      Campo("[deps]", "vrDedDep", &R::vrDedDep, trSemBrancos),
  };

  R* atual = nullptr;
  int registro = 0;
  std::vector<TGrupoIni> grupos;
  folhaini::TGruposIni* lidos = nullptr;  // the groups as read, once they are in place
  // Each child group goes under its parent by the digits of its section and its place in the file
  // (see TAninhamento), at the end of its record: payroll details and vacation details under
  // payments, rubrics paid in total under payroll details, vacation rubrics under vacation details,
  // alimony groups under vacation rubrics. Their digits are those of the first parent ("01" the
  // first payment, "01001" its first payroll detail, "011" its first vacation detail, "01101" that
  // one's first vacation rubric) or of their own parent, and their number continues the record's
  // count of their kind or their parent's. One before any parent is left unlinked (the builder
  // reports it); one whose parent was not included (dropped for want of its closing key, or without
  // values) stops the import naming both, so that it is never handed to another parent.
  folhaini::TAninhamento<TSinfoPgto> seqFl("[infoPgto", "[detPgtoFl", "01", 3, false, true, "o detalhamento",
                                           "do pagamento");
  folhaini::TAninhamento<TSinfoPgto> seqFer("[infoPgto", "[detPgtoFer", "01", 1, false, true,
                                            "o detalhamento de férias", "do pagamento");
  folhaini::TAninhamento<TSdetPgtoFl> seqTot("[detPgtoFl", "[retPgtoTot", "01001", 2, false, true, "a rubrica",
                                             "do detalhamento");
  folhaini::TAninhamento<TSdetPgtoFer> seqRubFer("[detPgtoFer", "[detRubrFer", "011", 2, false, true,
                                                 "a rubrica de férias", "do detalhamento");
  folhaini::TAninhamento<TSdetRubrFer> seqAlim("[detRubrFer", "[penAlim", "01101", 2, false, true, "a pensão",
                                               "da rubrica de férias");
  // Every vacation detail has its rubrics; a payment may have no detail of either kind, a payroll
  // detail no rubric paid in total, a vacation rubric no alimony. Each kind's numbering is told by
  // its own sections: vacation details in the payroll's numbering go under the payment they follow
  // even when the payroll details name their payments by their digits.
  seqRubFer.Obrigatorio();
  auto colocar = [&] {
    seqAlim.Colocar(arquivo, registro);
    seqRubFer.Colocar(arquivo, registro);
    seqTot.Colocar(arquivo, registro);
    seqFer.Colocar(arquivo, registro);
    seqFl.Colocar(arquivo, registro);
  };
  // The digits of the section of the group closing now ("[DETPGTOFL01001]" of "[DETPGTOFL" gives "01001").
  auto fechada = [&](const char* Tipo) { return folhaini::DigitosDaSecao(lidos->SecaoFechada(), Tipo); };
  // A group that gives an amount but none of the keys that make it an entry would be left out with
  // its amount: the import stops naming it, the amount and the keys it lacks.
  auto conferirValor = [&](const char* Nome, const std::vector<std::string>& v, const std::vector<std::string>& Chaves,
                           std::initializer_list<size_t> Valores, const std::string& Faltam) {
    const std::string nome = Nome;
    for (size_t i : Valores)
      if (folhaini::Informado(v[i]))
        throw Exception(arquivo + ", linha " + IntToStr(lidos->LinhaDaSecao() + 1) + ", registro " +
                        IntToStr(registro) + ": o grupo [" + nome + fechada(("[" + folhaini::Maiusculas(nome)).c_str()) +
                        "] tem " + Chaves[i] + "=" + folhaini::ValorCitado(v[i]) + " mas não tem " + Faltam + ": o valor não seria enviado");
  };
  // A child group: its sections checked by its nesting, as they come.
  auto emSequencia = [](TGrupoIni& g, auto& Sequencia, const char* Tipo) {
    const std::string tipo = Tipo;
    g.Numerado = false;
    g.Montante = true;
    g.Aceita = [&Sequencia, tipo](const std::string& s, int) {
      return Sequencia.Aceita(folhaini::DigitosDaSecao(s, tipo));
    };
    g.Esperada = [&Sequencia](const std::string&) { return Sequencia.Esperada(); };
  };

  TGrupoIni pgto = Grupo("infoPgto", "[infoPgto", 2, {"DtPgto", "TpPgto", "IndResBr"});
  pgto.Tratar = [](const std::string& k, std::string_view v) {
    if (k == "TPPGTO") {
      // The kinds of the file's list, in the component's order. Any other value (4, a payment kind
      // of the eSocial tables that this program cannot send, and an empty one included) is refused:
      // it would be sent as a kind of payment the file never stated.
      const std::string s = folhaini::SemBrancos(v);
      if (auto o = folhaini::OrdinalListado(s, {{1, 0}, {2, 1}, {3, 2}, {5, 3}, {6, 4}, {7, 5}, {9, 6}})) return *o;
      int n = 0;
      if (folhaini::TextoInteiro(s, n) && n == 4)
        throw EConvertError("o tipo de pagamento 4 não pode ser enviado por este programa (aceitos: 1, 2, 3, 5, 6, 7, 9)");
      throw EConvertError(s.empty() ? std::string("tipo de pagamento não informado (aceitos: 1, 2, 3, 5, 6, 7, 9)")
                                    : folhaini::ValorCitado(s, '\'') + " não é um tipo de pagamento (aceitos: 1, 2, 3, 5, 6, 7, 9)");
    }
    if (k == "INDRESBR") return folhaini::SimNaoOuComoEsta(folhaini::SemBrancos(v));
    return folhaini::SemBrancos(v);
  };
  pgto.Fechar = [&](std::vector<std::string>& v) {
    TSinfoPgto* p = nullptr;
    if (AlgumDe(v, {0, 1, 2})) p = atual->ListainfoPgto[atual->AdicionarinfoPgto("", v[0], v[1], v[2])];
    for (auto* q : {&seqFl, &seqFer}) q->Pai(fechada("[INFOPGTO"), p);
    v.assign(v.size(), std::string());
  };
  // A payment dropped, or its section without values: the details that name it or follow it are
  // not handed to another payment.
  pgto.Descartado = [&] {
    for (auto* q : {&seqFl, &seqFer}) q->Descartado(fechada("[INFOPGTO"), "grupo sem a chave IndResBr");
  };
  pgto.SemValores = [&] {
    for (auto* q : {&seqFl, &seqFer}) q->Descartado(fechada("[INFOPGTO"), "seção sem valores");
  };
  grupos.push_back(std::move(pgto));

  TGrupoIni fl = Grupo("detPgtoFl", "[detPgtoFl01", 3,
                       {"perRef", "ideDmDev", "indPagtoTt", "vrLiq", "nrRecArq"});
  fl.FechamentoOpcional = true;
  emSequencia(fl, seqFl, "[DETPGTOFL");
  fl.Tratar = [](const std::string& k, std::string_view v) {
    if (k == "PERREF") return folhaini::BarraParaHifen(folhaini::SemBrancos(v));
    if (k == "IDEDMDEV") return std::string(v);
    return folhaini::SemBrancos(v);
  };
  fl.Fechar = [&](std::vector<std::string>& v) {
    TSdetPgtoFl* d = nullptr;
    if (!AlgumDe(v, {0, 1, 2}))
      conferirValor("detPgtoFl", v, {"perRef", "ideDmDev", "indPagtoTt", "vrLiq"}, {3}, "perRef, ideDmDev nem indPagtoTt");
    if (AlgumDe(v, {0, 1, 2})) d = atual->ListadetPgtoFl[atual->AdicionardetPgtoFl("", "", v[0], v[1], v[2], v[3], v[4])];
    seqFl.Filho(fechada("[DETPGTOFL"), lidos->LinhaDaSecao(),
                d ? std::function<void(TSinfoPgto*)>([d](TSinfoPgto* p) {
                  d->infoPgto = p;
                  d->codinfoPgto = p ? p->codinfoPgto : std::string();
                })
                  : nullptr);
    seqFer.FilhoDeOutroTipo();
    seqTot.Pai(fechada("[DETPGTOFL"), d);
    v.assign(v.size(), std::string());
  };
  fl.SemValores = [&] {
    seqFl.FilhoVazio(fechada("[DETPGTOFL"), lidos->LinhaDaSecao());
    seqFer.FilhoDeOutroTipo();
    seqTot.Descartado(fechada("[DETPGTOFL"), "seção sem valores");
  };
  grupos.push_back(std::move(fl));

  // The two rubric kinds share their keys; every value of a rubric is its own, never taken from an
  // earlier rubric. A vacation rubric hands its code to the next alimony group only (codRubrPensao):
  // a rubric without codRubr is sent without it, which the builder refuses naming the key.
  const std::vector<std::string> rubrica = {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"};
  auto valoresRubrica = std::make_shared<std::vector<std::string>>(rubrica.size());
  std::string codRubrPensao;

  TGrupoIni tot = Grupo("retPgtoTot", "[retPgtoTot01001", 2, rubrica);
  tot.Chaves.emplace_back("VRRUB", 5);
  tot.Fechamentos = {"vrRubr", "vrRub"};
  tot.Valores = valoresRubrica;
  // The amount's key as the file writes it, for the builder's messages.
  std::string chaveVrRubr;
  tot.Tratar = [&chaveVrRubr](const std::string& k, std::string_view v) {
    if (k == "VRRUB" || k == "VRRUBR") chaveVrRubr = k == "VRRUB" ? "vrRub" : "vrRubr";
    return folhaini::SemBrancos(v);
  };
  emSequencia(tot, seqTot, "[RETPGTOTOT");
  tot.Fechar = [&](std::vector<std::string>& v) {
    TSretPgtoTot* t = nullptr;
    // S-1.0 has no rubrics paid in total: nothing of the group is sent there, nor asked for.
    if (!AlgumDe(v, {0, 2, 3}) && Leiaute() != veS01_00_00)
      conferirValor("retPgtoTot", v, rubrica, {4, 5}, "codRubr, qtdRubr nem fatorRubr");
    if (AlgumDe(v, {0, 2, 3})) {
      t = atual->ListaretPgtoTot[atual->AdicionarretPgtoTot("", "", v[0], v[1], v[2], v[3], v[4], v[5])];
      t->ChaveVrRubr = chaveVrRubr;
    }
    chaveVrRubr.clear();
    seqTot.Filho(fechada("[RETPGTOTOT"), lidos->LinhaDaSecao(),
                 t ? std::function<void(TSdetPgtoFl*)>([t](TSdetPgtoFl* d) {
                   t->detPgtoFl = d;
                   t->coddetPgtoFl = d ? d->coddetPgtoFl : std::string();
                 })
                   : nullptr);
    for (size_t i : {0, 1, 2, 3, 4, 5}) v[i].clear();
  };
  grupos.push_back(std::move(tot));

  // Vacation details: "[detPgtoFer" with the digits of a payment and a number ("[detPgtoFer011]").
  TGrupoIni fer = Grupo("detPgtoFer", "[detPgtoFer01", 1,
                        {"codCateg", "matricula", "dtIniGoz", "qtDias", "vrLiq"});
  emSequencia(fer, seqFer, "[DETPGTOFER");
  // Its closing key is its amount: one without it adds nothing and is told in memoLog.
  fer.Montante = false;
  fer.Fechar = [&](std::vector<std::string>& v) {
    TSdetPgtoFer* f = nullptr;
    if (AlgumDe(v, {0, 2, 3, 4})) f = atual->ListadetPgtoFer[atual->AdicionardetPgtoFer(v[0], v[1], v[2], v[3], v[4])];
    seqFer.Filho(fechada("[DETPGTOFER"), lidos->LinhaDaSecao(),
                 f ? std::function<void(TSinfoPgto*)>([f](TSinfoPgto* p) { f->infoPgto = p; }) : nullptr);
    seqFl.FilhoDeOutroTipo();
    seqRubFer.Pai(fechada("[DETPGTOFER"), f);
    v.assign(v.size(), std::string());
  };
  // A vacation detail dropped, or its section without values: it counts among its payment's
  // children, and its rubrics are not handed to another detail.
  auto ferDescartado = [&](const std::string& Motivo) {
    seqFer.FilhoVazio(fechada("[DETPGTOFER"), lidos->LinhaDaSecao());
    seqFl.FilhoDeOutroTipo();
    seqRubFer.Descartado(fechada("[DETPGTOFER"), Motivo);
  };
  fer.Descartado = [ferDescartado] { ferDescartado("grupo sem a chave vrLiq"); };
  fer.SemValores = [ferDescartado] { ferDescartado("seção sem valores"); };
  grupos.push_back(std::move(fer));

  TGrupoIni rubFer = Grupo("detRubrFer", "[detRubrFer011", 2, rubrica);
  rubFer.Valores = valoresRubrica;
  emSequencia(rubFer, seqRubFer, "[DETRUBRFER");
  rubFer.Fechar = [&](std::vector<std::string>& v) {
    TSdetRubrFer* f = nullptr;
    if (!AlgumDe(v, {0, 2, 3})) conferirValor("detRubrFer", v, rubrica, {4, 5}, "codRubr, qtdRubr nem fatorRubr");
    if (AlgumDe(v, {0, 2, 3})) f = atual->ListadetRubrFer[atual->AdicionardetRubrFer(v[0], v[1], v[2], v[3], v[4], v[5])];
    seqRubFer.Filho(fechada("[DETRUBRFER"), lidos->LinhaDaSecao(),
                    f ? std::function<void(TSdetPgtoFer*)>([f](TSdetPgtoFer* d) { f->detPgtoFer = d; }) : nullptr);
    seqAlim.Pai(fechada("[DETRUBRFER"), f);
    codRubrPensao = v[0];
    v.assign(v.size(), std::string());
  };
  rubFer.SemValores = [&] {
    codRubrPensao.clear();
    seqRubFer.FilhoVazio(fechada("[DETRUBRFER"), lidos->LinhaDaSecao());
    seqAlim.Descartado(fechada("[DETRUBRFER"), "seção sem valores");
  };
  grupos.push_back(std::move(rubFer));

  TGrupoIni alim = Grupo("penAlim", "[penAlim01101", 2, {"cpfBenef", "dtNasctoBenef", "nmBenefic", "vlrPensao"});
  emSequencia(alim, seqAlim, "[PENALIM");
  alim.Tratar = [](const std::string& k, std::string_view v) {
    return k == "NMBENEFIC" ? NomeMaiusculo(v) : folhaini::SemBrancos(v);
  };
  alim.Fechar = [&](std::vector<std::string>& v) {
    // Only the first alimony group after a vacation rubric carries the rubric's code.
    std::string& codRubr = codRubrPensao;
    TSpenAlim02* a = nullptr;
    if (AlgumDe(v, {0, 2, 3})) a = atual->ListapenAlim02[atual->AdicionarpenAlim02(codRubr, v[0], v[1], v[2], v[3])];
    seqAlim.Filho(fechada("[PENALIM"), lidos->LinhaDaSecao(),
                  a ? std::function<void(TSdetRubrFer*)>([a](TSdetRubrFer* r) { a->detRubrFer = r; }) : nullptr);
    v.assign(v.size(), std::string());
    codRubr.clear();
  };
  grupos.push_back(std::move(alim));

  folhaini::TGruposIni estado(FJanela, arquivo, std::move(grupos));
  lidos = &estado;
  const int n = folhaini::LerArquivoIniGrupos<R>(
      FJanela, Caminho, esquema, estado, atual,
      [&] {
        if (registro > 0) colocar();
        ++registro;
        codRubrPensao.clear();
        seqAlim.Reiniciar();
        seqRubFer.Reiniciar();
        seqTot.Reiniciar();
        seqFer.Reiniciar();
        seqFl.Reiniciar();
      },
      VetorTS1210);
  colocar();
  return n;
}
