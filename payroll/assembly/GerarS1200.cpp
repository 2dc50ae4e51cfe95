// The S-1200 builder: each worker of VetorTS1200 with at least one pay item into one remuneration
// event. The record's flat lists are nested again by the reader's links: an establishment under the
// statement its section names, a remuneration under the establishment it follows in the file, an
// item and an exposure under the remuneration they follow; so every amount is declared once, under
// its own parent. A statement without establishments goes without infoPerApur where the layout
// allows it (2.x); S-1.0 requires infoPerApur, and so an establishment, of every statement that has
// no earlier-period remuneration, which the payroll never sends: there it is refused. The event is completed with the worker's category from FPFUC002/FPFUC001 and the company's
// CAEPF from FPTABEMP.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1200.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1200.h"
#include "platform/StrUtils.h"
#include "platform/VfpTabelas.h"

namespace {

using namespace folhaconstrutor;

// Categories whose remunerations carry no registration (721, 901) or no exposure to harmful
// agents (721, 722, 901).
bool SemMatricula(int Categoria) { return Categoria == 721 || Categoria == 901; }
bool SemAgenteNocivo(int Categoria) { return Categoria == 721 || Categoria == 722 || Categoria == 901; }

// The worker's category in the payroll: the CATEGTRAB of the active FPFUC001 row of the employee
// whose FPFUC002 row has the CPF; "000" when the CPF is empty or not in FPFUC002, "" when the
// employee has no active row.
std::string CategoriaDaFolha(TBancoFolha& Banco, const std::string& CpfTrab) {
  const std::string cpf = Trim(CpfTrab);
  if (cpf.empty()) return "000";
  platform::TVfpQuery& q = Banco.qryCategTrab;
  q.Close();
  q.SetSQL("SELECT * FROM FPFUC002 WHERE CPF = " + QuotedStr(cpf));
  q.Open();
  if (q.RecordCount() <= 0) return "000";
  const std::string codigo = q.FieldByName("CODIGO").AsString();
  q.Close();
  q.SetSQL(" SELECT * FROM FPFUC001 WHERE SITFUN = 'A' AND CODIGO = " + QuotedStr(codigo));
  q.Open();
  if (q.RecordCount() <= 0) return "";
  return q.FieldByName("CATEGTRAB").AsString();
}

}  // namespace

void TFolha::GerarS1200() {
  TConstrucao construcao(*this, "S1200.ini", "S1200");
  construcao.Executar([&](TConstrucao& c) {
    TS1200Collection& lista = *FJanela.Componente().Eventos()->Periodicos()->S1200();
    const int empregador = FJanela.Indice("cbTEmpregador");
    const std::string nrInsc = FJanela.Texto("edtIdEmpregador");
    const std::string empresa = FJanela.Texto("edCodEmpresa");
    const bool semIndSimples = FJanela.Marcado("CheckBox1");
    const TVersaoeSocial versao = FJanela.Componente().Configuracoes()->Geral()->VersaoDF;
    int contador = 0;

    ConstruirRegistrosSe(
        c, lista, VetorTS1200, [](const TS1200& r) { return r.ListaitensRemun.Count() > 0; },
        [&](TS1200CollectionItem& item, const TS1200& r) {
          ConferirPais(r.ListaideEstabLot, &US1200::TSideEstabLot::dmDev, r.ListadmDev, "ideEstabLot", "dmDev");
          ConferirPais(r.ListaremunPerApur, &TSremunPerApur::ideEstabLot, r.ListaideEstabLot, "remunPerApur",
                       "ideEstabLot");
          ConferirPais(r.ListaitensRemun, &TSitensRemun::remunPerApur, r.ListaremunPerApur, "itensRemun",
                       "remunPerApur");
          ConferirPais(r.ListainfoAgNocivo, &US1200::TSinfoAgNocivo::remunPerApur, r.ListaremunPerApur,
                       "infoAgNocivo", "remunPerApur");
          TEvtRemun& ev = *item.evtRemun();
          ev.Sequencial = contador++;
          ev.Id = IntToStr(contador);

          // The period kind is sent as the file states it: never assumed.
          if (!Informado(r.indApuracao))
            ErroCampo("indApuracao", r.indApuracao, "indicativo de período de apuração não informado (aceitos: 1, 2)");
          PreencherIdeEventoPeriodico(ev.ideEvento, empregador, r.indRetif, r.nrRecibo, r.indApuracao,
                                      r.perApur, r.verProc);
          if (empregador == tePessoaJuridica) ev.ideEmpregador.TpInsc = tiCNPJ;
          if (empregador == tePessoaFisica) ev.ideEmpregador.TpInsc = tiCPF;
          ev.ideEmpregador.NrInsc = nrInsc;

          TeS1200IdeTrabalhador& trab = ev.ideTrabalhador;
          if (Informado(r.cpfTrab)) trab.cpfTrab = r.cpfTrab;
          // The NIS only where the layout writes it (S-1.0 has none).
          if (Informado(r.nisTrab) && Leiaute() != veS01_00_00) trab.nisTrab = r.nisTrab;
          // The discount indicator and each other employer's inscription kind are the file's facts.
          if (!Informado(r.indMV) && r.ListaremunOutrEmpr.Count() > 0)
            ErroCampo("indMV", r.indMV, "indicativo de desconto da contribuição não informado ([infoMV])");
          if (Informado(r.indMV)) trab.infoMV().indMV = OrdinalDoArquivo<tpIndMV>("indMV", r.indMV, 3);
          for (const TSremunOutrEmpr* o : r.ListaremunOutrEmpr) {
            TRemunOutrEmprCollectionItem& oe = *trab.infoMV().remunOutrEmpr.New();
            if (!Informado(o->tpInsc))
              ErroCampo("remunOutrEmpr tpInsc", o->tpInsc, "tipo de inscrição do outro empregador não informado");
            oe.tpInsc = TpInscDoArquivo("remunOutrEmpr tpInsc", o->tpInsc, versao, {1, 2}, "remunOutrEmpr");
            if (Informado(o->nrInsc)) oe.nrInsc = o->nrInsc;
            // The category and the remuneration at the other employer are required: never 0.
            if (!Informado(o->codCateg))
              ErroCampo("remunOutrEmpr codCateg", o->codCateg, "categoria no outro empregador não informada");
            oe.codCateg = Inteiro32("remunOutrEmpr codCateg", o->codCateg);
            if (!Informado(o->vlrRemunOE))
              ErroCampo("vlrRemunOE", o->vlrRemunOE, "remuneração no outro empregador não informada");
            oe.vlrRemunOE = Decimal("vlrRemunOE", o->vlrRemunOE);
          }
          for (const TSinfoComplem* i : r.ListainfoComplem) {
            pcesS1200::TInfoComplem& ic = trab.infoComplem();
            if (Informado(i->nmTrab)) ic.nmTrab = i->nmTrab;
            if (Informado(i->dtNascto)) ic.dtNascto = Data("dtNascto", i->dtNascto);
            if (Informado(i->codCBO)) ic.codCBO = i->codCBO;
            if (Informado(i->natAtividade)) ic.natAtividade = OrdinalDoArquivo<tpNatAtividade>("natAtividade", i->natAtividade, 3);
            if (Informado(i->qtdDiasTrab)) ic.qtdDiasTrab = Inteiro32("qtdDiasTrab", i->qtdDiasTrab);
          }
          if (CategoriaDaFolha(Banco, r.cpfTrab) == "111") trab.infoInterm().New()->qtdDiasInterm = 30;
          for (const TSsucessaoVinc* s : r.ListaSucessaoVinc) {
            pcesS1200::TSucessaoVinc& sv = trab.infoComplem().sucessaoVinc();
            // The former employer identifies the succession (cnpjEmpregAnt in 2.x, nrInsc in S-1.0):
            // required by every layout once the group is written.
            if (!Informado(s->cnpjEmpregAnt))
              ErroCampo("cnpjEmpregAnt", s->cnpjEmpregAnt,
                        "inscrição do empregador anterior (sucessaoVinc) não informada");
            sv.cnpjEmpregAnt = s->cnpjEmpregAnt;
            if (Informado(s->matricAnt)) sv.matricAnt = s->matricAnt;
            if (Informado(s->dtAdm)) sv.dtAdm = Data("dtAdm", s->dtAdm);
            if (Informado(s->observacao)) sv.observacao = s->observacao;
          }

          // Each statement states its own category (required by every layout): an empty one is
          // refused, never taken from the statement before it.
          int numero = 0;
          for (const US1200::TSdmDev* d : r.ListadmDev) {
            ++numero;
            TDMDevCollectionItemS1200& dm = *ev.dmDev.New();
            if (Informado(d->ideDmDev)) dm.ideDmDev = d->ideDmDev;
            const int categoria = !Informado(d->codCateg) ? 0 : Inteiro32("dmDev codCateg", d->codCateg);
            if (categoria == 0)
              ErroCampo("dmDev codCateg", d->codCateg,
                        "categoria do demonstrativo não informada (demonstrativo " + IntToStr(numero) + ", dmDev)");
            dm.codCateg = categoria;

            const std::vector<const US1200::TSideEstabLot*> estabs =
                FilhosDe(r.ListaideEstabLot, &US1200::TSideEstabLot::dmDev, r.ListadmDev, d, "ideEstabLot", "dmDev");
            // S-1.0: infoPerApur "O (se não existir o grupo infoPerAnt)", with one ideEstabLot or more.
            if (estabs.empty() && versao == veS01_00_00)
              ErroCampo("[dmDev] ideDmDev", d->ideDmDev,
                        "demonstrativo " + IntToStr(numero) + " sem estabelecimento ([ideEstabLot...]): o leiaute " +
                            NomeLeiaute(versao) + " exige infoPerApur, com ideEstabLot, em cada demonstrativo sem "
                            "infoPerAnt, e o evento não foi gerado");
            for (const US1200::TSideEstabLot* e : estabs) {
              TIdeEstabLotCollectionItemS1200& est = *dm.infoPerApur().ideEstabLot.New();
              const std::string caepf = CaepfDaEmpresa(Banco, empresa);
              if (!caepf.empty()) {
                est.tpInsc = tiCAEPF;
                est.nrInsc = caepf;
                est.codLotacao = caepf;
              } else {
                if (!Informado(e->tpInsc))
                  ErroCampo("ideEstabLot tpInsc", e->tpInsc, "tipo de inscrição do estabelecimento não informado");
                est.tpInsc = TpInscDoArquivo("ideEstabLot tpInsc", e->tpInsc, versao, {1, 3, 4}, "ideEstabLot");
                if (Informado(e->nrInsc)) est.nrInsc = e->nrInsc;
                if (Informado(e->codLotacao)) est.codLotacao = e->codLotacao;
              }
              if (Informado(e->qtdDiasAv)) est.qtdDiasAv = Inteiro32("qtdDiasAv", e->qtdDiasAv);

              for (const TSremunPerApur* p : FilhosDe(r.ListaremunPerApur, &TSremunPerApur::ideEstabLot,
                                                      r.ListaideEstabLot, e, "remunPerApur", "ideEstabLot")) {
                TRemunPer1200CollectionItem& rem = *est.remunPerApur.New();
                if (Informado(p->matricula) && !SemMatricula(categoria)) rem.matricula = p->matricula;
                // A remuneration without the indicator states none: nothing is sent.
                rem.indSimples = semIndSimples || !Informado(p->indSimples)
                                     ? idsNenhum
                                     : OrdinalDoArquivo<tpIndSimples>("indSimples", p->indSimples, 4);
                // The intermittent-work calls: the layouts after 2.04.01 declare them per remuneration.
                for (const TSinfoTrabInterm* t : r.ListainfoTrabInterm) rem.infoTrabInterm.New()->codConv = t->codConv;
                for (const TSitensRemun* i : FilhosDe(r.ListaitensRemun, &TSitensRemun::remunPerApur,
                                                      r.ListaremunPerApur, p, "itensRemun", "remunPerApur")) {
                  PreencherRubrica(*rem.itensRemun.New(), *i, "valor da rubrica não informado");
                }
                for (const US1200::TSinfoAgNocivo* a :
                     FilhosDe(r.ListainfoAgNocivo, &US1200::TSinfoAgNocivo::remunPerApur, r.ListaremunPerApur, p,
                              "infoAgNocivo", "remunPerApur"))
                  if (Informado(a->grauExp) && !SemAgenteNocivo(categoria))
                    rem.infoAgNocivo().grauExp = OrdinalDoArquivo<tpGrauExp>("grauExp", a->grauExp, 4);
              }
            }
            // The file has one intermittent-work section per worker: every statement takes it (the
            // statement's list is the one layout 2.04.01 declares).
            for (const TSinfoTrabInterm* t : r.ListainfoTrabInterm) dm.infoTrabInterm.New()->codConv = t->codConv;
          }
        });
  });
}
