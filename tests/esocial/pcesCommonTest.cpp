// The shared eSocial records: every list behaves as one owning list, optional groups appear only
// when read, the two-name fields are one value, and the bond and worker records come complete.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "esocial/pcesCommon.h"

namespace {

// ---- Lists -------------------------------------------------------------------------------------

template <class TLista>
class ListaRegistros : public testing::Test {};

using TodasAsListas =
    testing::Types<TDependenteCollection, THorarioCollection, THorarioIntervaloCollection,
                   TDescAtividadeCollection, TRubricaCollection, TInfoProcJudCollection,
                   pcesCommon::TideEstabLotCollection, TProcJudTrabCollection, TPensaoAlimCollection,
                   TDetPlanoCollection, TDetOperCollection, TIdeTrabSubstituidoCollection, TNfsColecao,
                   TRemunOutrEmprCollection, TObservacoesCollection, TInfoProcJCollection,
                   TtreiCapCollection, TFiliacaoSindical>;
// Instantiates each TYPED_TEST below once per type in the list, with TypeParam as the list class.
// A type added there must be default constructible, and so must its items, because the test builds
// both without arguments.
TYPED_TEST_SUITE(ListaRegistros, TodasAsListas);

// Takes one list from empty to two items, replaces the first, walks it and clears it; each step
// relies on the state the previous one left. The item type is deduced from the pointer New()
// returns, so the list classes need no public name for it.
TYPED_TEST(ListaRegistros, AppendsReturnsReplacesAndRefusesIndexesOutside) {
  using TItem = std::remove_pointer_t<decltype(std::declval<TypeParam&>().New())>;
  TypeParam lista;
  // With nothing in the list even index 0 is outside, since the valid range is 0 to Count() - 1.
  EXPECT_THROW(lista.GetItem(0), EArgumentOutOfRange);
  EXPECT_THROW(lista.GetItem(-1), EArgumentOutOfRange);

  TItem* primeiro = lista.New();
  ASSERT_NE(primeiro, nullptr);
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista.GetItem(0), primeiro);
  // Add() must append just as New() does: a second, distinct object at index 1, with the first
  // left in place.
  TItem* segundo = lista.Add();
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_NE(segundo, primeiro);
  // Items(i), operator[] and GetItem(i) have to give the same pointer, not copies of the item.
  EXPECT_EQ(lista.Items(1), segundo);
  EXPECT_EQ(lista[1], segundo);

  // Count() is 2 here, the first index past the end, and is read once when the loop's list is
  // built. The other two values cover a negative index and one far outside.
  for (int fora : {lista.Count(), -1, 1000}) {
    SCOPED_TRACE(fora);
    // The message is checked as well as the type, which EXPECT_THROW cannot do; ADD_FAILURE
    // catches the case where GetItem returns normally.
    try {
      lista.GetItem(fora);
      ADD_FAILURE() << "no error";
    } catch (const EArgumentOutOfRange& e) {
      EXPECT_STREQ(e.what(), "Argument out of range");
    }
    EXPECT_THROW(lista.SetItem(fora, std::make_unique<TItem>()), EArgumentOutOfRange);
  }
  // Refused reads and replacements must not have grown or shrunk the list.
  EXPECT_EQ(lista.Count(), 2);

  // Replacing takes the new item and frees the old one (the sanitizer build sees a leak or a
  // double free).
  auto novo = std::make_unique<TItem>();
  // The address is noted before the move, because novo is null afterwards. From the replacement
  // on, primeiro points to a freed item and must not be used.
  TItem* enderecoNovo = novo.get();
  lista.SetItem(0, std::move(novo));
  EXPECT_EQ(lista.GetItem(0), enderecoNovo);

  // The walk must follow index order. The final count matters too: a range that came out empty
  // would run no check inside the loop and pass unnoticed.
  int i = 0;
  for (TItem* item : lista) EXPECT_EQ(item, lista.GetItem(i++));
  EXPECT_EQ(i, 2);

  // A cleared list behaves like a new one, so index 0 is refused again.
  lista.Clear();
  EXPECT_EQ(lista.Count(), 0);
  EXPECT_THROW(lista.GetItem(0), EArgumentOutOfRange);
}

// Event lists create every item with the component that owns the list.
struct ItemDeEvento {
  // There is no default constructor, so a list can create this item only by handing it a
  // component.
  explicit ItemDeEvento(TROZodIvavuv* componente) : Componente(componente) {}
  TROZodIvavuv* Componente;
};

TEST(ListaDeEventos, NewItemsGetTheListsComponent) {
  // A made-up address that serves only for identity comparison. Nothing here may dereference it:
  // the list just stores it and passes it to the item, which keeps the pointer.
  auto* componente = reinterpret_cast<TROZodIvavuv*>(0x1234);
  TeSocialCollection<ItemDeEvento> lista(componente);
  EXPECT_EQ(lista.ROZodIvavuv(), componente);
  EXPECT_EQ(lista.New()->Componente, componente);
  EXPECT_EQ(lista.Add()->Componente, componente);
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_THROW(lista.GetItem(2), EArgumentOutOfRange);
}

// ---- Optional members --------------------------------------------------------------------------

// One row per optional member: the owner is made fresh, `ler` reads the member (creating it) and
// gives its address, `existe` is the presence test.
struct MembroOpcional {
  const char* nome;
  // Owners are passed as void* so that rows with different owner classes fit in one array.
  std::function<void*()> criarDono;
  // Deletion needs the row's own function, because deleting through a void* would not run the
  // owner's destructor.
  std::function<void(void*)> destruirDono;
  std::function<const void*(void*)> ler;
  std::function<bool(const void*)> existe;
};

// TDono appears in no parameter, so the caller names it explicitly, while the types of the two
// lambdas are deduced. Both are captured by value, as the returned row outlives this call.
template <class TDono>
MembroOpcional Membro(const char* nome, auto ler, auto existe) {
  return {nome,
          [] { return static_cast<void*>(new TDono()); },
          [](void* d) { delete static_cast<TDono*>(d); },
          [ler](void* d) { return static_cast<const void*>(&ler(*static_cast<TDono*>(d))); },
          [existe](const void* d) { return existe(*static_cast<const TDono*>(d)); }};
}

// The reading lambdas return auto& on purpose: plain auto would return a copy, and Membro needs
// the address of the member itself.
TEST(MembrosOpcionais, AbsentUntilReadThenTheSameObject) {
  const MembroOpcional membros[] = {
      Membro<TAliqGilRat>("ProcAdmJudRat", [](TAliqGilRat& d) -> auto& { return d.ProcAdmJudRat(); },
                          [](const TAliqGilRat& d) { return d.procAdmJudRatInst(); }),
      Membro<TAliqGilRat>("ProcAdmJudFap", [](TAliqGilRat& d) -> auto& { return d.ProcAdmJudFap(); },
                          [](const TAliqGilRat& d) { return d.procAdmJudFapInst(); }),
      Membro<TInfoContrato>("treiCap", [](TInfoContrato& d) -> auto& { return d.treiCap(); },
                            [](const TInfoContrato& d) { return d.treiCapInst(); }),
      Membro<TVerbasResc>("procJudTrab", [](TVerbasResc& d) -> auto& { return d.procJudTrab(); },
                          [](const TVerbasResc& d) { return d.procJudTrabInst(); }),
      Membro<TVerbasResc>("infoMV", [](TVerbasResc& d) -> auto& { return d.infoMV(); },
                          [](const TVerbasResc& d) { return d.infoMVInst(); }),
      Membro<TideEstabLotItem>("infoSaudeColet",
                               [](TideEstabLotItem& d) -> auto& { return d.infoSaudeColet(); },
                               [](const TideEstabLotItem& d) { return d.infoSaudeColetInst(); }),
      Membro<TideEstabLotItem>("infoAgNocivo", [](TideEstabLotItem& d) -> auto& { return d.infoAgNocivo(); },
                               [](const TideEstabLotItem& d) { return d.infoAgNocivoInst(); }),
      Membro<TideEstabLotItem>("infoSimples", [](TideEstabLotItem& d) -> auto& { return d.infoSimples(); },
                               [](const TideEstabLotItem& d) { return d.infoSimplesInst(); }),
      Membro<TRemunPerCollectionItem>(
          "TRemunPerCollectionItem.infoSaudeColet",
          [](TRemunPerCollectionItem& d) -> auto& { return d.infoSaudeColet(); },
          [](const TRemunPerCollectionItem& d) { return d.infoSaudeColetInst(); }),
  };
  for (const auto& m : membros) {
    SCOPED_TRACE(m.nome);
    // Each row gets its own owner, so a member created by one row cannot make another row's
    // absence check fail.
    void* dono = m.criarDono();
    EXPECT_FALSE(m.existe(dono));
    EXPECT_FALSE(m.existe(dono)) << "testing presence must not create it";
    const void* primeiro = m.ler(dono);
    EXPECT_TRUE(m.existe(dono));
    // A second read must not build a new object, or data written through the first reference would
    // be lost.
    EXPECT_EQ(m.ler(dono), primeiro);
    m.destruirDono(dono);  // frees the member it created (the sanitizer build checks)
  }
}

// Creating one optional member must leave its siblings absent, and a read is enough to create one,
// even on a const object. Code that only wants to know whether a group is there has to ask the
// ...Inst() test instead of the accessor.
TEST(MembrosOpcionais, EachMemberStandsAloneAndReadingThroughConstCreatesToo) {
  TAliqGilRat aliq;
  aliq.ProcAdmJudRat().nrProc = "123";
  EXPECT_TRUE(aliq.procAdmJudRatInst());
  EXPECT_FALSE(aliq.procAdmJudFapInst());
  EXPECT_EQ(aliq.ProcAdmJudRat().nrProc, "123");

  // leitura is the same object as aliq, so the member created through the const view shows up in
  // aliq's presence test.
  const TAliqGilRat& leitura = aliq;
  EXPECT_EQ(leitura.ProcAdmJudFap().nrProc, "");
  EXPECT_TRUE(aliq.procAdmJudFapInst());

  TideEstabLotItem estab;
  EXPECT_EQ(estab.detVerbas.Count(), 0);
  // The result is dropped: the call alone makes the group present.
  estab.infoSimples();
  EXPECT_TRUE(estab.infoSimplesInst());
  EXPECT_FALSE(estab.infoSaudeColetInst());
  EXPECT_FALSE(estab.infoAgNocivoInst());

  TVerbasResc verbas;
  // Reading infoMV creates it with an empty inner list, and procJudTrab of the same owner stays
  // absent.
  EXPECT_EQ(verbas.infoMV().remunOutrEmpr.Count(), 0);
  EXPECT_FALSE(verbas.procJudTrabInst());
}

// ---- Two names for one value -------------------------------------------------------------------

TEST(NomesDuplos, SucessaoVincNamesShareTheirValues) {
  // Each pair is written through one name and read through the other, in both directions, so an
  // accessor that merely returned a copy would fail.
  pcesCommon::TSucessaoVinc s;
  s.cnpjEmpregAnt() = "12345678000190";
  EXPECT_EQ(s.nrInsc, "12345678000190");
  s.nrInsc = "98765432000110";
  EXPECT_EQ(s.cnpjEmpregAnt(), "98765432000110");
  s.tpInscAnt() = tiCPF;
  EXPECT_EQ(s.tpInsc, tiCPF);
  s.tpInsc = tiCNO;
  // as_const checks that the accessor can also be called on a const record and sees the latest
  // value.
  EXPECT_EQ(std::as_const(s).tpInscAnt(), tiCNO);

  // The same sharing under this record's own accessor names, with one direction checked for each
  // field.
  TSucessaoVinc2 s2;
  s2.cnpjSucessora() = "11222333000181";
  EXPECT_EQ(s2.nrInsc, "11222333000181");
  s2.tpInsc = tiCAEPF;
  EXPECT_EQ(s2.tpInscSuc(), tiCAEPF);
}

// ---- Complete trees ----------------------------------------------------------------------------

TEST(ArvoresCompletas, NewBondHoldsEveryGroupEmpty) {
  TVinculo v;
  EXPECT_EQ(v.matricula, "");
  EXPECT_EQ(v.cadIni, tpSim);  // every enumeration starts at its first value
  const auto& celetista = v.infoRegimeTrab.InfoCeletista;
  // An absent date is 0, so a date field can be tested against 0 to see whether it was filled.
  EXPECT_EQ(celetista.DtAdm, 0);
  EXPECT_EQ(celetista.FGTS.DtOpcFGTS, 0);
  EXPECT_EQ(celetista.TrabTemporario.hipLeg, 0);
  EXPECT_EQ(celetista.TrabTemporario.IdeTomadorServ.ideEstabVinc.NrInsc, "");
  EXPECT_EQ(celetista.TrabTemporario.IdeTrabSubstituido.Count(), 0);
  EXPECT_EQ(celetista.aprend.NrInsc, "");
  EXPECT_EQ(v.infoRegimeTrab.InfoEstatutario.infoDecJud.nrProcJud, "");
  EXPECT_EQ(v.infoRegimeTrab.InfoEstatutario.indAbonoPerm, snfNada);

  const auto& contrato = v.infoContrato;
  EXPECT_EQ(contrato.Remuneracao.VrSalFx, 0);
  EXPECT_EQ(contrato.Duracao.dtTerm, 0);
  EXPECT_EQ(contrato.LocalTrabalho.LocalTrabGeral.NrInsc, "");
  EXPECT_EQ(contrato.LocalTrabalho.LocalTrabDom.CodMunic, 0);
  EXPECT_EQ(contrato.HorContratual.horario.Count(), 0);
  EXPECT_EQ(contrato.InfoAtivDesemp.DescAtividade.Count(), 0);
  EXPECT_EQ(contrato.FiliacaoSindical.Count(), 0);
  EXPECT_EQ(contrato.AlvaraJudicial.NrProcJud, "");
  EXPECT_EQ(contrato.observacoes.Count(), 0);
  // Holds only while treiCap() has not been called on this bond; the write further down creates
  // the group.
  EXPECT_FALSE(contrato.treiCapInst());

  EXPECT_EQ(v.sucessaoVinc.nrInsc, "");
  EXPECT_EQ(v.transfDom.cpfSubstituido, "");
  EXPECT_EQ(v.afastamento.DtIniAfast, 0);
  EXPECT_EQ(v.desligamento.DtDeslig, 0);
  EXPECT_EQ(v.infoASO.NrCRM, "");
  EXPECT_EQ(v.mudancaCPF.cpfAnt, "");
  EXPECT_EQ(v.cessao.dtIniCessao, 0);

  // The tree takes data at any depth and frees it with the bond.
  v.infoContrato.HorContratual.horario.New()->CodHorContrat = "H1";
  v.infoContrato.FiliacaoSindical.Add()->CnpjSindTrab = "11222333000181";
  // The first treiCap() call creates the group and the later one must return the same list, or
  // item 0 would not be found when it is read back.
  v.infoContrato.treiCap().New()->codTreiCap = 1006;
  v.infoRegimeTrab.InfoCeletista.TrabTemporario.IdeTrabSubstituido.New()->CpfTrabSubst = "12345678909";
  EXPECT_EQ(v.infoContrato.HorContratual.horario[0]->CodHorContrat, "H1");
  EXPECT_EQ(v.infoContrato.treiCap()[0]->codTreiCap, 1006);
}

TEST(ArvoresCompletas, NewWorkerHoldsEveryGroupEmpty) {
  TTrabalhador t;
  EXPECT_EQ(t.CpfTrab, "");
  EXPECT_EQ(t.RacaCor, 0);
  EXPECT_FALSE(t.ExtrangeiroSN);
  EXPECT_EQ(t.IndPriEmpr, snfNada);
  EXPECT_EQ(t.Nascimento.dtNascto, 0);
  const auto& d = t.Documentos;
  // Pointers to the fields let one loop check the number of all six documents without copying the
  // strings.
  for (const std::string* numero : {&d.CTPS.NrCtps, &d.RIC.NrRic, &d.RG.NrRg, &d.RNE.NrRne, &d.OC.NrOc,
                                    &d.CNH.nrRegCnh})
    EXPECT_EQ(*numero, "");
  EXPECT_EQ(d.CNH.categoriaCnh, cnA);
  EXPECT_EQ(t.Endereco.Brasil.CodMunic, 0);
  EXPECT_EQ(t.Endereco.Exterior.PaisResid, "");
  EXPECT_EQ(t.TrabEstrangeiro.DtChegada, 0);
  // The first value of this enumeration is tpSim, so an untouched field already reads as yes. Code
  // filling a worker has to set tpNao explicitly; the same goes for TrabAposent below.
  EXPECT_EQ(t.InfoDeficiencia.DefFisica, tpSim);
  EXPECT_EQ(t.Dependente.Count(), 0);
  EXPECT_EQ(t.Aposentadoria.TrabAposent, tpSim);
  EXPECT_EQ(t.Contato.FonePrinc, "");
  EXPECT_EQ(t.trabImig.condIng, tciNenhum);

  t.Dependente.New()->nmDep = "Filha";
  EXPECT_EQ(t.Dependente.GetItem(0)->nmDep, "Filha");
}

TEST(ArvoresCompletas, IdentificationAndNestedItemsStartEmpty) {
  TIdeEmpregador empregador;
  EXPECT_FALSE(empregador.OrgaoPublico);
  EXPECT_EQ(empregador.TpInsc, tiCNPJ);
  TIdeTransmissor transmissor;
  EXPECT_FALSE(transmissor.OrgaoPublico);
  TideTrabalhador3 trab;
  EXPECT_EQ(trab.procJudTrab.Count(), 0);
  TDetOperCollection operadoras;
  // The nested list is checked on an item the outer list created, which shows that New() gives
  // complete items.
  EXPECT_EQ(operadoras.New()->detPlano.Count(), 0);
  TRemunPerCollectionItem remun;
  EXPECT_EQ(remun.itensRemun.Count(), 0);
  EXPECT_FALSE(remun.infoSaudeColetInst());
  TRubricaCollection rubricas;
  // Here the first value is tiaiNenhum, so an untouched field does read as none.
  EXPECT_EQ(rubricas.New()->indApurIR, tiaiNenhum);
  TinfoEstagiario estagio;
  EXPECT_EQ(estagio.instEnsino.codMunic, 0);
  EXPECT_EQ(estagio.ageIntegracao.cnpjAgntInteg, "");
  EXPECT_EQ(estagio.supervisorEstagio.cpfSupervisor, "");
}

}  // namespace
