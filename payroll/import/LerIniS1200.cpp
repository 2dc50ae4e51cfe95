// The reader of "S1200.ini": one remuneration record per worker into VetorTS1200, with its repeated
// groups (statements, establishments, remunerations, pay items ...) in the record's lists, each
// child linked to the parent it follows in the file.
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
  US1200::TSdmDev* dmDev = nullptr;
  US1200::TSideEstabLot* estab = nullptr;
  TSremunPerApur* remun = nullptr;
  std::vector<TGrupoIni> grupos;
  std::vector<TGrupoIni>* lidos = nullptr;  // the groups as read, once they are in place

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
    dmDev = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarDmDev(v[0], v[1]);
      dmDev = atual->ListadmDev[atual->ListadmDev.Count() - 1];
    }
    estab = nullptr;
    remun = nullptr;
    Limpar(v);
  };
  grupos.push_back(std::move(dm));

  TGrupoIni est = folhaini::GrupoNumerado("ideEstabLot", "[ideEstabLot01", 3, {"tpInsc", "nrInsc", "codLotacao", "qtdDiasAv"});
  est.FechamentoOpcional = true;
  est.Tratar = [](const std::string& k, std::string_view v) {
    return k == "TPINSC" ? FaixaOu(v, 1, 4, "0") : std::string(v);
  };
  est.Fechar = [&](std::vector<std::string>& v) {
    estab = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarideEstabLot(v[0], v[1], v[2], v[3]);
      estab = atual->ListaideEstabLot[atual->ListaideEstabLot.Count() - 1];
      estab->dmDev = dmDev;
    }
    remun = nullptr;
    Limpar(v);
  };
  grupos.push_back(std::move(est));

  const size_t iItens = grupos.size() + 1, iOper = grupos.size() + 2;
  TGrupoIni rem = folhaini::GrupoNumerado("remunPerApur", "[remunPerApur01001", 1, {"matricula", "indSimples"});
  rem.FechamentoOpcional = true;
  rem.Tratar = [](const std::string& k, std::string_view v) {
    return k == "INDSIMPLES" ? FaixaOu(v, 1, 4, "0") : std::string(v);
  };
  rem.Fechar = [&](std::vector<std::string>& v) {
    remun = nullptr;
    if (AlgumValor(v)) {
      atual->AdicionarRemunPerApur(v[0], v[1]);
      remun = atual->ListaremunPerApur[atual->ListaremunPerApur.Count() - 1];
      remun->ideEstabLot = estab;
    }
    // The items and operators of each remuneration are numbered from 1.
    (*lidos)[iItens].Numero = 1;
    (*lidos)[iOper].Numero = 1;
    Limpar(v);
  };
  grupos.push_back(std::move(rem));

  TGrupoIni itens =
      folhaini::GrupoNumerado("itensRemun", "[itensRemun010011", 3, {"codRubr", "ideTabRubr", "qtdRubr", "fatorRubr", "vrUnit", "vrRubr"});
  itens.Fechar = [&](std::vector<std::string>& v) {
    if (AlgumValor(v)) {
      atual->AdicionaritensRemun(v[0], v[1], v[2], v[3], v[4], v[5]);
      atual->ListaitensRemun[atual->ListaitensRemun.Count() - 1]->remunPerApur = remun;
    }
    Limpar(v);
  };
  grupos.push_back(std::move(itens));

  TGrupoIni oper = folhaini::GrupoNumerado("detOper", "[detOper010011", 2, {"cnpjOper", "regANS", "vrPgTit"});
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

  folhaini::TGruposIni estado(FJanela, arquivo, std::move(grupos));
  lidos = &estado.Grupos;
  const int n = folhaini::LerArquivoIniGrupos<R>(
      FJanela, Caminho, esquema, estado, atual,
      [&] {
        ++registro;
        dmDev = nullptr;
        estab = nullptr;
        remun = nullptr;
      },
      VetorTS1200);
  for (int i = 0; i < n; ++i) VetorTS1200[static_cast<size_t>(i)]->tpCodigoTS1200 = i;
  return n;
}
