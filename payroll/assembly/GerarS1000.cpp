// The S-1000 builder: RegistroTS1000 into one employer-information event.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1000.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1000.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

// The name that asks the restricted production environment to remove the employer's data.
const char* const kNomeRemocao = "RemoverEmpregadorDaBaseDeDadosDaProducaoRestrita";

// Looks the number up in a table with gaps: 21 gives ct21, while 5 and 12 have no row and end in
// ErroCampo.
tpClassTrib ClassificacaoTributaria(std::string_view Texto) {
  static const struct {
    int codigo;
    tpClassTrib valor;
  } tabela[] = {{0, ct00},  {1, ct01},  {2, ct02},  {3, ct03},  {4, ct04},  {6, ct06},  {7, ct07},
                {8, ct08},  {9, ct09},  {10, ct10}, {11, ct11}, {13, ct13}, {14, ct14}, {21, ct21},
                {22, ct22}, {60, ct60}, {70, ct70}, {80, ct80}, {85, ct85}, {99, ct99}};
  const int64_t codigo = Inteiro("ClassTrib", Texto);
  for (const auto& l : tabela)
    if (l.codigo == codigo) return l.valor;
  // No return follows, so ErroCampo must not come back to this point.
  ErroCampo("ClassTrib", Texto, "classificação tributária fora da tabela");
}

// The reader's "0" (yes) and "1" (no).
tpSimNaoFacultativo SimNaoDigito(std::string_view Campo, std::string_view Texto) {
  // Blanks around the digit are accepted, but the error call receives the text as it was read.
  const std::string_view t = TrimView(Texto);
  if (t == "0") return snfSim;
  if (t == "1") return snfNao;
  ErroCampo(Campo, Texto, "esperado S ou N");
}

}  // namespace

// Builds one event inside a function handed to TConstrucao: check the record, add an item, copy
// the fields, verify, then cancel the undo. A blank field is generally skipped, so the item keeps
// its initial value, and fields that must not be left that way are tested explicitly.
void TFolha::GerarS1000() {
  TConstrucao construcao(*this, "S1000.ini", "S1000");
  construcao.Executar([&](TConstrucao& c) {
    // Both the record and its "read" flag are needed. Failing here comes before the item is added,
    // so there is nothing to undo.
    if (!RegistroTS1000 || !RegistroTS1000Lido) throw Exception("\"S1000.ini\" não foi importado");
    const TS1000& r = *RegistroTS1000;
    TROZodIvavuv& componente = FJanela.Componente();

    TS1000Collection& lista = *componente.Eventos()->Iniciais()->S1000();
    TS1000CollectionItem* item = lista.New();
    c.Registro = 0;
    // Set straight after New, before any field check can throw, so a half-filled item can be taken
    // out again. The position is looked up when the undo runs, not stored now.
    c.Desfazer = [&lista, item] { lista.Delete(lista.IndexOf(item)); };
    TevtInfoEmpregador& ev = *item->evtInfoEmpregador();

    ev.Id = r.evtInfoEmpregadorId;
    if (Informado(r.Sequencial)) ev.Sequencial = Inteiro32("Sequencial", r.Sequencial);
    PreencherIdentificacao(*this, ev.ideEvento, ev.ideEmpregador, r.verProc, Informado(r.tpInsc));
    // Must be set before the checks below, which read ev.ModoLancamento to decide whether blank
    // fields are allowed.
    if (Informado(r.modoLancamento)) ev.ModoLancamento = ModoLancamento(r.modoLancamento);
    if (Informado(r.iniValid)) ev.infoEmpregador.idePeriodo.IniValid = r.iniValid;
    if (Informado(r.fimValid)) ev.infoEmpregador.idePeriodo.FimValid = r.fimValid;

    TInfoCadastro& ic = ev.infoEmpregador.infoCadastro();
    // The removal request replaces the name and classification from the record with fixed values,
    // so a blank classTrib is no error on this path. The other fields are still copied and checked
    // as usual.
    if (FJanela.Marcado("Checb_ZeraBase")) {
      // Tested before the removal name is written, so the request can't be built while the
      // component points at production.
      if (componente.Configuracoes()->WebServices()->Ambiente == taProducao)
        throw Exception("\"Zera Base Homologação\" não pode ser enviado ao ambiente de produção");
      ic.NmRazao = kNomeRemocao;
      ic.ClassTrib = ct00;
    } else {
      if (Informado(r.nmRazao)) ic.NmRazao = r.nmRazao;
      // Only an exclusion may leave the classification blank; for any other mode it stops the
      // build.
      if (Informado(r.classTrib)) ic.ClassTrib = ClassificacaoTributaria(r.classTrib);
      else if (ev.ModoLancamento != mlExclusao)
        ErroCampo("ClassTrib", r.classTrib, "classificação tributária não informada");
    }
    if (Informado(r.natJurid)) ic.NatJurid = r.natJurid;
    // S-1.0 requires both of a legal entity (the employer's kind 1) and leaves them out for a natural
    // person: never assumed.
    if (ev.ModoLancamento != mlExclusao && componente.Configuracoes()->Geral()->VersaoDF >= veS01_00_00 &&
        TpInscDoEmpregador(FJanela.Indice("cbTEmpregador")) == tiCNPJ) {
      // The employer's kind is taken from the selection in the window, not from r.tpInsc, and the
      // layout test relies on the order of the version enum.
      if (!Informado(r.indCoop)) ErroCampo("IndCoop", r.indCoop, "indicativo de cooperativa não informado; o leiaute S-1.0 o exige de pessoa jurídica");
      if (!Informado(r.indConstr))
        ErroCampo("Indconstr", r.indConstr, "indicativo de construtora não informado; o leiaute S-1.0 o exige de pessoa jurídica");
    }
    if (Informado(r.indCoop)) ic.IndCoop = Ordinal<TpIndCoop>("IndCoop", r.indCoop, 4);
    if (Informado(r.indConstr)) ic.IndConstr = Ordinal<TpIndConstr>("Indconstr", r.indConstr, 2);
    // An exclusion may omit the two indicators below. Otherwise a blank one is refused, since it
    // would silently stay at its initial value.
    const bool dados = ev.ModoLancamento != mlExclusao;
    if (dados && !Informado(r.indDesFolha)) ErroCampo("IndDesFolha", r.indDesFolha, "indicativo de desoneração da folha não informado");
    if (dados && !Informado(r.indOptRegEletron))
      ErroCampo("IndoPtRegEletron", r.indOptRegEletron, "opção pelo registro eletrônico de empregados não informada");
    if (Informado(r.indDesFolha)) ic.IndDesFolha = Ordinal<TpIndDesFolha>("IndDesFolha", r.indDesFolha, 2);
    if (Informado(r.indOptRegEletron))
      ic.IndOptRegEletron = Ordinal<TpIndOptRegEletron>("IndoPtRegEletron", r.indOptRegEletron, 2);
    if (Informado(r.indEntEd)) ic.IndEntEd = SimNaoDigito("IndEntEd", r.indEntEd);
    if (Informado(r.indEtt)) ic.IndEtt = SimNaoDigito("IndEtt", r.indEtt);
    if (Informado(r.nrRegEtt)) ic.nrRegEtt = r.nrRegEtt;

    TInfoOP& op = ic.InfoOp;
    if (Informado(r.nrSiafi)) op.nrSiafi = r.nrSiafi;
    // Fields read through Codigo hold text codes and pass a converter function, unlike the numeric
    // ones read through Ordinal.
    if (Informado(r.ideEFR)) op.infoEFR.ideEFR = Codigo("ideEFR", r.ideEFR, StrToSimNao);
    if (Informado(r.cnpjEFR)) {
      op.infoEFR.cnpjEFR = r.cnpjEFR;  // 2.x: infoOP/infoEFR
      ic.cnpjEFR = r.cnpjEFR;          // S-1.0: infoCadastro
    }
    if (Informado(r.nmEnte)) op.infoEnte.nmEnte = r.nmEnte;
    // The state is normalised here, so "sp" is stored as "SP".
    if (Informado(r.uf)) op.infoEnte.uf = UpperCase(r.uf);
    if (Informado(r.indRPPS)) op.infoEnte.indRPPS = Codigo("IndRPPS", r.indRPPS, StrToSimNao);
    if (Informado(r.subteto)) op.infoEnte.subteto = Codigo("subTeto", r.subteto, StrToIdeSubteto);
    if (Informado(r.vrSubteto)) op.infoEnte.vrSubteto = Decimal("VrsubTeto", r.vrSubteto);

    if (Informado(r.nmCtt)) ic.Contato.NmCtt = r.nmCtt;
    if (Informado(r.cpfCtt)) ic.Contato.CpfCtt = r.cpfCtt;
    if (Informado(r.foneFixo)) ic.Contato.FoneFixo = r.foneFixo;
    if (Informado(r.foneCel)) ic.Contato.FoneCel = r.foneCel;
    if (Informado(r.email)) ic.Contato.Email = r.email;

    if (Informado(r.indAcordoIsenMulta))
      ic.InfoOrgInternacional().IndAcordoIsenMulta =
          Ordinal<tpIndAcordoIsencaoMulta>("IndAcordoIsenMulta", r.indAcordoIsenMulta, 2);

    // Emptying the list first means the event carries at most one software house.
    ic.SoftwareHouse.Clear();
    // One filled field out of the five is enough to create the entry. With only an e-mail given,
    // the other four are copied blank.
    if (Informado(r.cnpjSoftHouse) || Informado(r.nmRazaoSoftHouse) || Informado(r.nmContSoftHouse) ||
        Informado(r.telefoneSoftHouse) || Informado(r.emailSoftHouse)) {
      TSoftwareHouseCollectionItem& s = *ic.SoftwareHouse.New();
      s.CnpjSoftHouse = r.cnpjSoftHouse;
      s.NmRazao = r.nmRazaoSoftHouse;
      s.NmCont = r.nmContSoftHouse;
      s.Telefone = r.telefoneSoftHouse;
      s.email = r.emailSoftHouse;
    }

    // The two situations are tested independently of each other and of the employer's kind, so a
    // record that fills both sets both.
    if (Informado(r.indSitPJ))
      ic.InfoComplementares.SituacaoPJ().IndSitPJ = Ordinal<tpIndSitPJ>("IndSitPJ", r.indSitPJ, 5);
    if (Informado(r.indSitPF))
      ic.InfoComplementares.SituacaoPF().IndSitPF = Codigo("IndSitPF", r.indSitPF, StrToIndSitPF);

    // The new validity is touched only when the record gives one of its dates, and either date may
    // come alone.
    if (Informado(r.NovaValidadeiniValid)) ev.infoEmpregador.novaValidade().IniValid = r.NovaValidadeiniValid;
    if (Informado(r.NovaValidadefimValid)) ev.infoEmpregador.novaValidade().FimValid = r.NovaValidadefimValid;
    // The exemption certificate (dadosIsencao) is not filled: the payroll's values are completed
    // from the digital certificate, which is no exemption certificate.
    ConferirCamposObrigatorios(c);
    // Has to stay the last step: from here the item is kept. Cleared any earlier, a failure in the
    // required-field check would leave the incomplete event in the list.
    c.Desfazer = nullptr;
  });
}
