/*
 * Turns the answer of a batch consultation into objects, going down one numbered level of Leitor
 * per nested element. LerXml reads the batch data, then for each event calls LerRetornoEvento,
 * which hands the receipt's contract to LerContrato, and afterwards LerTotalizadores. All of them
 * share the one Leitor, whose current group is whatever rExtrai found last, so a group's own
 * fields are read before its children are extracted. An absent group leaves its members as they
 * were. Errors are held at two depths: a bad receipt field stays with its event, while other
 * failures end the reading.
 */
#include "esocial/pcesRetConsultaLote.h"

#include <cmath>
#include <exception>

#include "esocial/pcesTotalizadores.h"
#include "framework/ZIDiUtil.h"

using namespace pcesRetornoClass;

namespace {

// A code written as a decimal ("1.00") turned back into the text of its number ("1"), as the
// code tables expect it.
std::string DecimalComoCodigo(double valor) {
  // NaN and infinity are ruled out first, and the 1e15 limit keeps the cast inside long long and
  // the whole number exact in a double. A value with a fraction, such as 2.5, goes to the
  // formatted text below.
  if (std::isfinite(valor) && valor == std::floor(valor) && std::fabs(valor) < 1e15)
    return std::to_string(static_cast<long long>(valor));
  return FloatParaTextoFormatado(valor, "", '.');
}

// An exception with an empty text still yields a message, so an event whose receipt failed can be
// told apart from one read without error.
std::string MensagemDe(const std::exception& e) {
  const std::string m = e.what();
  return m.empty() ? ConverterTextoNativo("Erro de leitura") : m;
}

}  // namespace

bool TRetConsultaLote::LerXml() {
  try {
    // A missing root is the one case that returns false without an exception; every other group is
    // optional.
    if (Leitor.rExtrai(1, "retornoProcessamentoLoteEventos").empty()) return false;

    if (!Leitor.rExtrai(2, "ideEmpregador").empty()) LerInscricao(Leitor, IdeEmpregador);
    if (!Leitor.rExtrai(2, "ideTransmissor").empty()) LerInscricao(Leitor, IdeTransmissor);

    if (!Leitor.rExtrai(2, "status").empty()) {
      LerStatus(Leitor, Status, true);
      // The occurrences are extracted at level 3, inside the status, so this follows LerStatus,
      // which needs the status itself selected.
      LerOcorrencias(Leitor, 3, Status.Ocorrencias);
    }

    if (!Leitor.rExtrai(2, "dadosRecepcaoLote").empty()) {
      DadosRecLote.dhRecepcao = DataHora(Leitor, "dhRecepcao");
      DadosRecLote.versaoAplicRecepcao = Texto(Leitor, "versaoAplicativoRecepcao");
      DadosRecLote.Protocolo = Texto(Leitor, "protocoloEnvio");
    }

    if (!Leitor.rExtrai(2, "dadosProcessamentoLote").empty())
      DadosProcLote.versaoAplicProcLote = Texto(Leitor, "versaoAplicativoProcessamentoLote");

    if (!Leitor.rExtrai(2, "retornoEventos").empty()) {
      // Each turn searches level 3 again by index, so the deeper extractions made for one event do
      // not disturb finding the next.
      for (int i = 1; !Leitor.rExtrai(3, "evento", "", i).empty(); ++i) {
        // The item joins the list before anything is read into it, so an event that fails later
        // still appears with the fields filled so far.
        TRetEventosCollectionItem& item = *RetEventos.New();
        // Both attributes belong to the evento element and must be taken while it is still the
        // current group; LerRetornoEvento moves the selection deeper.
        item.Id = AtributoDoGrupo(Leitor.Grupo, "Id");
        bool ok = false;
        item.evtDupl = TextoParaBooleano(AtributoDoGrupo(Leitor.Grupo, "evtDupl"), ok);

        // A field of this event that cannot be converted ends this event's receipt only: its
        // totalizers and the events after it are still read.
        try {
          LerRetornoEvento(item);
        } catch (const std::exception& e) {
          item.ErroLeitura = MensagemDe(e);
        }
        // Works after a failed receipt too, because it searches from level 4 again and does not
        // depend on where that reading stopped. It stands outside the inner try, so an exception
        // here reaches the outer catch and ends the batch.
        LerTotalizadores(item);
      }
    }
    return true;
  } catch (const std::exception&) {
    // Nothing is rolled back: the batch data and events already read remain in the object although
    // the result is false.
    return false;
  }
}

// Expects the evento at level 3. Without eSocial or retornoEvento inside it, the item keeps just
// its attributes and no error is recorded.
void TRetConsultaLote::LerRetornoEvento(TRetEventosCollectionItem& Item) {
  if (Leitor.rExtrai(4, "eSocial").empty()) return;
  if (Leitor.rExtrai(5, "retornoEvento").empty()) return;

  if (!Leitor.rExtrai(6, "ideEmpregador").empty()) LerInscricao(Leitor, Item.IdeEmpregador);

  if (!Leitor.rExtrai(6, "recepcao").empty()) {
    bool ok = false;
    Item.Recepcao.tpAmb = StrToTipoAmbiente(ok, Texto(Leitor, "tpAmb"));
    Item.Recepcao.dhRecepcao = DataHora(Leitor, "dhRecepcao");
    Item.Recepcao.versaoAplicRecepcao = Texto(Leitor, "versaoAppRecepcao");
    Item.Recepcao.Protocolo = Texto(Leitor, "protocoloEnvioLote");
  }

  if (!Leitor.rExtrai(6, "processamento").empty()) {
    TProcessamento& p = Item.Processamento;
    p.cdResposta = Inteiro(Leitor, "cdResposta");
    p.descResposta = Texto(Leitor, "descResposta");
    p.versaoAplicProcLote = Texto(Leitor, "versaoAppProcessamento");
    p.dhProcessamento = DataHora(Leitor, "dhProcessamento");
    // Comes last in this block because it extracts at level 7, below processamento, whose own
    // fields are read from the current group.
    LerOcorrencias(Leitor, 7, p.Ocorrencias);
  }

  if (!Leitor.rExtrai(6, "recibo").empty()) {
    Item.Recibo.nrRecibo = Texto(Leitor, "nrRecibo");
    Item.Recibo.Hash = Texto(Leitor, "hash");
    if (!Leitor.rExtrai(7, "contrato").empty()) LerContrato(Item.Recibo.Contrato);
  }
}

// Expects the contrato at level 7. Its parts are siblings at level 8, each optional and found
// independently, so their order here does not matter. One ok serves all the code conversions and
// is not consulted, so an unknown code raises no error through it.
void TRetConsultaLote::LerContrato(TContrato& c) {
  bool ok = false;
  if (!Leitor.rExtrai(8, "ideEmpregador").empty()) LerInscricao(Leitor, c.IdeEmpregador);

  if (!Leitor.rExtrai(8, "trabalhador").empty()) {
    c.Trabalhador.CpfTrab = Texto(Leitor, "cpfTrab");
    c.Trabalhador.NisTrab = Texto(Leitor, "nisTrab");
    c.Trabalhador.NmTrab = Texto(Leitor, "nmTrab");
  }

  if (!Leitor.rExtrai(8, "infoDeficiencia").empty()) c.InfoDeficiencia.InfoCota = Texto(Leitor, "infoCota");

  if (!Leitor.rExtrai(8, "vinculo").empty()) c.Vinculo.Matricula = Texto(Leitor, "matricula");

  if (!Leitor.rExtrai(8, "infoCeletista").empty()) {
    c.InfoCeletista.DtAdm = Data(Leitor, "dtAdm");
    c.InfoCeletista.TpRegJor = StrToTpRegJor(ok, Texto(Leitor, "tpRegJor"));
    c.InfoCeletista.dtBase = Inteiro(Leitor, "dtBase");
    c.InfoCeletista.cnpjSindCategProf = Texto(Leitor, "cnpjSindCategProf");
  }

  if (!Leitor.rExtrai(8, "infoEstatutario").empty()) {
    c.InfoEstatutario.DtPosse = Data(Leitor, "dtPosse");
    c.InfoEstatutario.DtExercicio = Data(Leitor, "dtExercicio");
  }

  if (!Leitor.rExtrai(8, "infoContrato").empty()) {
    // Read before cargo and funcao, since extracting either at level 9 makes it the current group.
    c.InfoContrato.codCateg = Texto(Leitor, "codCateg");
    if (!Leitor.rExtrai(9, "cargo").empty()) {
      c.InfoContrato.Cargo.codCargo = Texto(Leitor, "codCargo");
      c.InfoContrato.Cargo.nmCargo = Texto(Leitor, "nmCargo");
      c.InfoContrato.Cargo.codCBO = Texto(Leitor, "codCBO");
    }
    if (!Leitor.rExtrai(9, "funcao").empty()) {
      TFuncao& f = c.InfoContrato.Funcao;
      f.codFuncao = Texto(Leitor, "codFuncao");
      // The receipt schemas name the function "dscFuncao"; "nmFuncao" is read first.
      f.nmFuncao = Texto(Leitor, "nmFuncao");
      if (f.nmFuncao.empty()) f.nmFuncao = Texto(Leitor, "dscFuncao");
      f.codCBO = Texto(Leitor, "codCBO");
    }
  }

  if (!Leitor.rExtrai(8, "remuneracao").empty()) {
    c.Remuneracao.VrSalFx = Decimal(Leitor, "vrSalFx");
    c.Remuneracao.UndSalFixo = StrToUndSalFixo(ok, Texto(Leitor, "undSalFixo"));
    c.Remuneracao.DscSalVar = Texto(Leitor, "dscSalVar");
  }

  if (!Leitor.rExtrai(8, "duracao").empty()) {
    // A contract type sent as "2.00" becomes 2.0, then "2", before the table lookup; sent as "2"
    // it gives the same result.
    c.Duracao.TpContr = StrToTpContr(ok, DecimalComoCodigo(Decimal(Leitor, "tpContr")));
    c.Duracao.dtTerm = Data(Leitor, "dtTerm");
    // The receipt schemas spell the clause "clauAsseg"; "clauAssec" is read first.
    std::string clau = Texto(Leitor, "clauAssec");
    if (clau.empty()) clau = Texto(Leitor, "clauAsseg");
    c.Duracao.clauAssec = StrToSimNaoFacultativo(ok, clau);
  }

  if (!Leitor.rExtrai(8, "localTrabGeral").empty()) {
    c.LocalTrabGeral.TpInsc = StrToTpInsc(ok, DecimalComoCodigo(Decimal(Leitor, "tpInsc")));
    c.LocalTrabGeral.NrInsc = Texto(Leitor, "nrInsc");
    c.LocalTrabGeral.Cnae = Texto(Leitor, "cnae");
  }

  if (!Leitor.rExtrai(8, "horContratual").empty()) {
    THorContratualConsulta& h = c.HorContratual;
    h.QtdHrsSem = Decimal(Leitor, "qtdHrsSem");
    h.TpJornada = StrToTpJornada(ok, Texto(Leitor, "tpJornada"));
    h.DscTpJorn = Texto(Leitor, "dscTpJorn");
    h.tmpParc = StrToTmpParc(ok, Texto(Leitor, "tmpParc"));
    for (int i = 1; !Leitor.rExtrai(9, "horario", "", i).empty(); ++i) {
      THorarioConsultaCollectionItem& hr = *h.horario.New();
      hr.dia = StrToTpDia(ok, Texto(Leitor, "dia"));
      hr.codHorContrat = Texto(Leitor, "codHorContrat");
      hr.hrEntr = Texto(Leitor, "hrEntr");
      hr.hrSaida = Texto(Leitor, "hrSaida");
      hr.durJornada = Inteiro(Leitor, "durJornada");
      hr.perHorFlexivel = Texto(Leitor, "perHorFlexivel");
      // The index restarts at 1 for each horario because level 10 is searched inside the current
      // one. The horario's own fields are read above, before this loop moves the selection.
      for (int j = 1; !Leitor.rExtrai(10, "horarioIntervalo", "", j).empty(); ++j) {
        THorarioIntervaloCollectionItem& iv = *hr.horarioIntervalo.New();
        iv.tpInterv = StrToTpIntervalo(ok, Texto(Leitor, "tpInterv"));
        iv.durInterv = Inteiro(Leitor, "durInterv");
        iv.iniInterv = Texto(Leitor, "iniInterv");
        iv.termInterv = Texto(Leitor, "termInterv");
      }
    }
  }
}

// Needs the evento still held at level 3. The tot elements are searched beside eSocial, at level
// 4, so an event without a receipt can still bring totalizers.
void TRetConsultaLote::LerTotalizadores(TRetEventosCollectionItem& Item) {
  for (int j = 1; !Leitor.rExtrai(4, "tot", "", j).empty(); ++j) {
    TtotCollectionItem& t = *Item.tot.New();
    t.tipo = AtributoDoGrupo(Leitor.Grupo, "tipo");
    // The raw text is stored before a reader is sought, so a tipo that CriarTotalizador gives no
    // reader for keeps its XML, with Evento left unset.
    t.XML = ConteudoDoGrupo(Leitor.Grupo, "tot");
    // The totalizer readers keep their own errors; a damaged totalizer never ends this reading.
    if (std::unique_ptr<TTotalizador> leitor = CriarTotalizador(t.tipo)) {
      // SetXml has to come before the move, which hands the reader to the item and leaves leitor
      // null.
      leitor->SetXml(t.XML);
      t.Evento = std::move(leitor);
    }
  }
}
