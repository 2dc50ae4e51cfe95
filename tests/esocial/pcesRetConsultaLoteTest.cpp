// The lot-processing answer: status, per-event results with receipts and contracts, totalizers
// handed to their readers, and the per-event reading errors.
#include "esocial/pcesRetConsultaLote.h"

#include <gtest/gtest.h>

#include "esocial/pcesS5001.h"
#include "esocial/pcesS5011.h"
#include "platform/SysUtils.h"
#include "tests/esocial/RespostasTestSupport.h"

namespace {

using respostastest::FixtureResposta;

// Puts corpo after a fixed 201 status inside the full envelope, so a test writes just the part it
// is about. A test that needs another status has to build its own document, as
// CampoInvalidoForaDosEventosEncerraALeitura does.
std::string Resposta(const std::string& corpo) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
         "<retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta><descResposta>ok</descResposta>"
         "</status>" +
         corpo + "</retornoProcessamentoLoteEventos></eSocial>";
}

// Builds one event of the answer. The name retornoEvento occurs at two depths, an outer wrapper
// and an inner element with its own Id, and processamento goes into the inner one. resto is placed
// after the outer wrapper closes but still inside evento, which is where the tests put the tot
// elements. atributos is pasted unchanged into the start tag, so it must bring its own quotes.
std::string EventoRetorno(const std::string& atributos, const std::string& processamento, const std::string& resto = "") {
  return "<evento " + atributos +
         "><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
         "<retornoEvento Id=\"R\"><processamento>" +
         processamento + "</processamento></retornoEvento></eSocial></retornoEvento>" + resto + "</evento>";
}

TEST(TRetConsultaLote, LoteProcessado) {
  TRetConsultaLote r;
  r.Leitor.Arquivo = FixtureResposta("retornoProcessamento-processado.xml");
  ASSERT_TRUE(r.LerXml());

  EXPECT_EQ(r.IdeEmpregador.TpInsc, tiCNPJ);
  EXPECT_EQ(r.IdeEmpregador.NrInsc, "11222333");
  EXPECT_EQ(r.IdeTransmissor.NrInsc, "11222333000181");
  EXPECT_EQ(r.Status.cdResposta, 201);
  EXPECT_EQ(r.Status.descResposta, "Lote processado com sucesso.");
  EXPECT_EQ(r.Status.Ocorrencias.Count(), 0);
  EXPECT_EQ(r.DadosRecLote.Protocolo, "1.2.202103.0000000000012345678");
  EXPECT_DOUBLE_EQ(r.DadosRecLote.dhRecepcao, EncodeDateTime(2021, 3, 5, 14, 7, 9, 0));
  EXPECT_EQ(r.DadosProcLote.versaoAplicProcLote, "2.4.1");
  ASSERT_EQ(r.RetEventos.Count(), 3);

  // The first event: processed with a warning, receipt with the contract, two totalizers.
  const TRetEventosCollectionItem& e1 = *r.RetEventos[0];
  EXPECT_EQ(e1.Id, "ID1112223330000002021030514070900001");
  EXPECT_FALSE(e1.evtDupl);
  EXPECT_EQ(e1.ErroLeitura, "");
  EXPECT_EQ(e1.IdeEmpregador.NrInsc, "11222333");
  EXPECT_EQ(e1.Recepcao.tpAmb, taHomologacao);
  EXPECT_EQ(e1.Recepcao.versaoAplicRecepcao, "1.5.0");
  EXPECT_EQ(e1.Recepcao.Protocolo, "1.2.202103.0000000000012345678");
  EXPECT_EQ(e1.Processamento.cdResposta, 202);
  EXPECT_EQ(e1.Processamento.descResposta, "Sucesso com advertências.");
  EXPECT_EQ(e1.Processamento.versaoAplicProcLote, "2.4.1");
  EXPECT_DOUBLE_EQ(e1.Processamento.dhProcessamento, EncodeDateTime(2021, 3, 5, 14, 8, 0, 0));
  ASSERT_EQ(e1.Processamento.Ocorrencias.Count(), 1);
  EXPECT_EQ(e1.Processamento.Ocorrencias[0]->Codigo, 1039);
  EXPECT_EQ(e1.Processamento.Ocorrencias[0]->Tipo, 2);
  EXPECT_EQ(e1.Processamento.Ocorrencias[0]->Descricao,
            "Data de admissão anterior ao início das obrigações & prazos.");
  EXPECT_EQ(e1.Recibo.nrRecibo, "1.2.0000000000012345001");
  EXPECT_EQ(e1.Recibo.Hash, "q3k0ZxE8N0W3tqk1m9cJmDq1Yd3kYk0sZKkq6PqvH0A=");

  // A reference into r, not a copy, so it holds as long as r and its event list stay as they are.
  // The contract has its own employer block: 14 digits here, against the 8 digits in the event's
  // IdeEmpregador.
  const TContrato& c = e1.Recibo.Contrato;
  EXPECT_EQ(c.IdeEmpregador.NrInsc, "11222333000181");
  EXPECT_EQ(c.Trabalhador.CpfTrab, "52998224725");
  EXPECT_EQ(c.Trabalhador.NisTrab, "12345678919");
  EXPECT_EQ(c.Trabalhador.NmTrab, "JOSÉ DA SILVA");
  EXPECT_EQ(c.InfoDeficiencia.InfoCota, "N");
  EXPECT_EQ(c.Vinculo.Matricula, "MAT-001");
  EXPECT_DOUBLE_EQ(c.InfoCeletista.DtAdm, EncodeDate(2021, 2, 1));
  EXPECT_EQ(c.InfoCeletista.TpRegJor, rjAtividadeExtEspecificadaIncisoIArt62CLT);
  EXPECT_EQ(c.InfoCeletista.dtBase, 5);
  EXPECT_EQ(c.InfoCeletista.cnpjSindCategProf, "33444555000172");
  EXPECT_EQ(c.InfoContrato.codCateg, "101");
  EXPECT_EQ(c.InfoContrato.Cargo.codCargo, "CARGO01");
  EXPECT_EQ(c.InfoContrato.Cargo.nmCargo, "ANALISTA");
  EXPECT_EQ(c.InfoContrato.Cargo.codCBO, "252105");
  EXPECT_EQ(c.InfoContrato.Funcao.codFuncao, "FUN01");
  EXPECT_EQ(c.InfoContrato.Funcao.nmFuncao, "COORDENADOR");  // "dscFuncao" in the receipt schema
  EXPECT_EQ(c.InfoContrato.Funcao.codCBO, "142105");
  EXPECT_DOUBLE_EQ(c.Remuneracao.VrSalFx, 3500.50);
  EXPECT_EQ(c.Remuneracao.UndSalFixo, sfPorMes);
  EXPECT_EQ(c.Remuneracao.DscSalVar, "COMISSÕES");
  EXPECT_EQ(c.Duracao.TpContr, PrazoDeterminado);
  EXPECT_DOUBLE_EQ(c.Duracao.dtTerm, EncodeDate(2021, 12, 31));
  EXPECT_EQ(c.Duracao.clauAssec, snfSim);  // "clauAsseg" in the receipt schema
  EXPECT_EQ(c.LocalTrabGeral.TpInsc, tiCNPJ);
  EXPECT_EQ(c.LocalTrabGeral.NrInsc, "11222333000181");
  EXPECT_EQ(c.LocalTrabGeral.Cnae, "6201501");
  EXPECT_DOUBLE_EQ(c.HorContratual.QtdHrsSem, 44.5);
  EXPECT_EQ(c.HorContratual.TpJornada, tjJornada12x36);
  EXPECT_EQ(c.HorContratual.DscTpJorn, "SEGUNDA A SEXTA");
  EXPECT_EQ(c.HorContratual.tmpParc, tpNaoeTempoParcial);
  ASSERT_EQ(c.HorContratual.horario.Count(), 2);
  const THorarioConsultaCollectionItem& h1 = *c.HorContratual.horario[0];
  EXPECT_EQ(h1.dia, diSegundaFeira);
  EXPECT_EQ(h1.codHorContrat, "H01");
  // Clock times stay text, which keeps the leading zero of 0800, while durJornada is a number. The
  // figures agree when read as minutes: 0800 to 1800 is 600, less the 60 of the interval below
  // gives 540.
  EXPECT_EQ(h1.hrEntr, "0800");
  EXPECT_EQ(h1.hrSaida, "1800");
  EXPECT_EQ(h1.durJornada, 540);
  EXPECT_EQ(h1.perHorFlexivel, "N");
  ASSERT_EQ(h1.horarioIntervalo.Count(), 1);
  EXPECT_EQ(h1.horarioIntervalo[0]->tpInterv, tinHorarioFixo);
  EXPECT_EQ(h1.horarioIntervalo[0]->durInterv, 60);
  EXPECT_EQ(h1.horarioIntervalo[0]->iniInterv, "1200");
  EXPECT_EQ(h1.horarioIntervalo[0]->termInterv, "1300");
  EXPECT_EQ(c.HorContratual.horario[1]->codHorContrat, "H02");
  // An entry without an interval has an empty list; the interval of the first entry does not carry
  // over into the second.
  EXPECT_EQ(c.HorContratual.horario[1]->horarioIntervalo.Count(), 0);

  ASSERT_EQ(e1.tot.Count(), 2);
  const TtotCollectionItem& t1 = *e1.tot[0];
  EXPECT_EQ(t1.tipo, "S5001");
  // rfind with start position 0 can match at the very beginning and nowhere else, so a result of 0
  // means the text starts with this tag. XML therefore holds the inner document from its own root,
  // without the surrounding tot element.
  EXPECT_EQ(t1.XML.rfind("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v02_05_00\">", 0), 0u);
  // The closing tag is 10 characters long, so this compares the tail. With fewer than 10
  // characters the unsigned subtraction would wrap and substr would throw.
  EXPECT_EQ(t1.XML.substr(t1.XML.size() - 10), "</eSocial>");
  ASSERT_NE(t1.Evento, nullptr);
  EXPECT_EQ(t1.Evento->GetTipoEvento(), teS5001);
  // The generic event pointer is narrowed to the concrete reader; dynamic_cast yields null for an
  // unrelated type, and the ASSERT below stops the test before the pointer is used.
  auto* s5001 = dynamic_cast<TS5001*>(t1.Evento->GetEvento());
  ASSERT_NE(s5001, nullptr);
  EXPECT_TRUE(s5001->LeituraCompleta()) << s5001->ErroLeitura();
  EXPECT_EQ(s5001->EvtBasesTrab().Id(), "ID1123456780000002019020112000000001");
  EXPECT_EQ(s5001->EvtBasesTrab().IdeEvento.nrRecArqBase, "1.2.0000000000001234567");
  const TtotCollectionItem& t2 = *e1.tot[1];
  EXPECT_EQ(t2.tipo, "S5011");
  ASSERT_NE(t2.Evento, nullptr);
  auto* s5011 = dynamic_cast<TS5011*>(t2.Evento->GetEvento());
  ASSERT_NE(s5011, nullptr);
  EXPECT_EQ(s5011->EvtCS().InfoCS.nrRecArqBase, "1.2.0000000000000005011");

  // The second: a duplicate, its receipt in the newer receipt layout.
  const TRetEventosCollectionItem& e2 = *r.RetEventos[1];
  EXPECT_EQ(e2.Id, "ID1112223330000002021030514070900002");
  EXPECT_TRUE(e2.evtDupl);
  EXPECT_EQ(e2.Processamento.cdResposta, 201);
  EXPECT_EQ(e2.Recibo.nrRecibo, "1.2.0000000000012340002");
  // The contract object can be examined even when nothing was read into it; its fields then hold
  // empty text.
  EXPECT_EQ(e2.Recibo.Contrato.Trabalhador.CpfTrab, "");
  EXPECT_EQ(e2.tot.Count(), 0);

  // The third: errors and a warning, no receipt.
  const TRetEventosCollectionItem& e3 = *r.RetEventos[2];
  EXPECT_EQ(e3.Processamento.cdResposta, 401);
  ASSERT_EQ(e3.Processamento.Ocorrencias.Count(), 2);
  EXPECT_EQ(e3.Processamento.Ocorrencias[0]->Tipo, 1);
  EXPECT_EQ(e3.Processamento.Ocorrencias[0]->Codigo, 542);
  EXPECT_EQ(e3.Processamento.Ocorrencias[1]->Tipo, 2);
  EXPECT_EQ(e3.Recibo.nrRecibo, "");
}

// LerXml returns true here although the lot has no results: the return value tells whether the
// answer could be read, and the state of the lot is in Status.cdResposta. A caller has to look at
// both before using RetEventos.
TEST(TRetConsultaLote, AguardandoProcessamento) {
  TRetConsultaLote r;
  r.Leitor.Arquivo = FixtureResposta("retornoProcessamento-101.xml");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 101);
  EXPECT_EQ(r.Status.tempoEstimadoConclusao, 30);
  EXPECT_EQ(r.RetEventos.Count(), 0);
}

// A lot-send answer is given to the processing reader. Its root is a different element, so LerXml
// returns false and the fields checked here keep their initial 0 and empty list.
TEST(TRetConsultaLote, SemRaiz) {
  TRetConsultaLote r;
  r.Leitor.Arquivo = FixtureResposta("retornoEnvioLote-201.xml");
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.Status.cdResposta, 0);
  EXPECT_EQ(r.RetEventos.Count(), 0);
}

// The word true in lower or upper case and the digit 1 give true. The word false, 0, an empty
// value, a missing attribute and the unrecognised S give false. Event B follows in each document
// to show that reading goes on past event A.
TEST(TRetConsultaLote, EventoDuplicado) {
  const struct {
    const char* atributo;
    bool esperado;
  } casos[] = {{"evtDupl=\"true\"", true}, {"evtDupl=\"TRUE\"", true}, {"evtDupl=\"1\"", true},
               {"evtDupl=\"false\"", false}, {"evtDupl=\"0\"", false}, {"evtDupl=\"\"", false},
               {"", false}, {"evtDupl=\"S\"", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.atributo);
    TRetConsultaLote r;
    r.Leitor.Arquivo = Resposta("<retornoEventos>" + EventoRetorno(std::string("Id=\"A\" ") + c.atributo, "") +
                                EventoRetorno("Id=\"B\"", "<cdResposta>201</cdResposta>") + "</retornoEventos>");
    ASSERT_TRUE(r.LerXml());
    ASSERT_EQ(r.RetEventos.Count(), 2);  // an unrecognised evtDupl never drops the later events
    EXPECT_EQ(r.RetEventos[0]->evtDupl, c.esperado);
    EXPECT_EQ(r.RetEventos[1]->Processamento.cdResposta, 201);
  }
}

// Conversion errors inside an event are kept in that event's ErroLeitura and LerXml still returns
// true, so a caller must check ErroLeitura per event. Event A has a date that does not exist, 30
// February; B has a code that is not a number; C is valid and must come out unaffected by the
// other two.
TEST(TRetConsultaLote, CampoInvalidoEncerraSomenteSeuEvento) {
  TRetConsultaLote r;
  r.Leitor.Arquivo = Resposta(
      "<retornoEventos>" +
      EventoRetorno("Id=\"A\"",
             "<cdResposta>401</cdResposta><descResposta>d</descResposta>"
             "<dhProcessamento>2021-02-30T10:00:00</dhProcessamento>",
             "<tot tipo=\"S5001\"><eSocial/></tot>") +
      EventoRetorno("Id=\"B\"", "<cdResposta>x</cdResposta>") + EventoRetorno("Id=\"C\"", "<cdResposta>201</cdResposta>") +
      "</retornoEventos>");
  ASSERT_TRUE(r.LerXml());
  ASSERT_EQ(r.RetEventos.Count(), 3);
  EXPECT_EQ(r.RetEventos[0]->Processamento.cdResposta, 401);
  EXPECT_EQ(r.RetEventos[0]->Processamento.descResposta, "d");
  EXPECT_NE(r.RetEventos[0]->ErroLeitura, "");
  EXPECT_EQ(r.RetEventos[0]->tot.Count(), 1);  // its totalizers are still read
  EXPECT_NE(r.RetEventos[1]->ErroLeitura.find("cdResposta"), std::string::npos) << r.RetEventos[1]->ErroLeitura;
  EXPECT_EQ(r.RetEventos[2]->ErroLeitura, "");
  EXPECT_EQ(r.RetEventos[2]->Processamento.cdResposta, 201);
}

// The counterpart of the previous test: an invalid field in the lot's own status belongs to no
// event, so LerXml returns false. descResposta was read before the bad tempoEstimadoConclusao and
// survives, while the events are not reached and the list stays empty.
TEST(TRetConsultaLote, CampoInvalidoForaDosEventosEncerraALeitura) {
  TRetConsultaLote r;
  r.Leitor.Arquivo =
      "<retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta><descResposta>ok</descResposta>"
      "<tempoEstimadoConclusao>x</tempoEstimadoConclusao></status>"
      "<retornoEventos>" + EventoRetorno("Id=\"A\"", "") + "</retornoEventos></retornoProcessamentoLoteEventos>";
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.Status.descResposta, "ok");
  EXPECT_EQ(r.RetEventos.Count(), 0);
}

TEST(TRetConsultaLote, Totalizadores) {
  const std::string s5011 = FixtureResposta("../totalizadores/s5011-v02_05_00.xml");
  // Whatever precedes the root tag, such as an XML declaration, is cut off, since a declaration
  // may not stand inside another element.
  const std::string doc = s5011.substr(s5011.find("<eSocial"));
  TRetConsultaLote r;
  r.Leitor.Arquivo = Resposta("<retornoEventos>" +
                              EventoRetorno("Id=\"A\"", "", "<tot tipo=\"S5011\">" + doc + "</tot><tot tipo=\"s5011\">" +
                                                         doc + "</tot><tot tipo=\"S9999\"></tot>") +
                              "</retornoEventos>");
  ASSERT_TRUE(r.LerXml());
  const TtotCollection& tot = r.RetEventos[0]->tot;
  ASSERT_EQ(tot.Count(), 3);
  ASSERT_NE(tot[0]->Evento, nullptr);
  EXPECT_EQ(tot[0]->Evento->GetTipoEvento(), teS5011);
  EXPECT_EQ(tot[0]->Evento->GetXml(), tot[0]->XML);
  // The kind is compared with regard to case: the lower-case one keeps its text and no reader.
  EXPECT_EQ(tot[1]->tipo, "s5011");
  EXPECT_EQ(tot[1]->XML, tot[0]->XML);
  EXPECT_EQ(tot[1]->Evento, nullptr);
  // No reader is made for S9999, and its element is empty, yet the item is still listed, so
  // callers must test Evento for null before using it.
  EXPECT_EQ(tot[2]->Evento, nullptr);
  EXPECT_EQ(tot[2]->XML, "");
}

// Codes written with zero decimals are taken as the whole number: 1.00 selects PrazoIndeterminado
// and 2.00 selects tiCPF, the same as a plain 2 does in the send answer.
TEST(TRetConsultaLote, CodigosEscritosComoDecimais) {
  TRetConsultaLote r;
  r.Leitor.Arquivo = Resposta(
      "<retornoEventos><evento Id=\"A\"><retornoEvento><eSocial><retornoEvento><recibo><nrRecibo>1</nrRecibo>"
      "<contrato><duracao><tpContr>1.00</tpContr></duracao><localTrabGeral><tpInsc>2.00</tpInsc></localTrabGeral>"
      "</contrato></recibo></retornoEvento></eSocial></retornoEvento></evento></retornoEventos>");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.RetEventos[0]->Recibo.Contrato.Duracao.TpContr, PrazoIndeterminado);
  EXPECT_EQ(r.RetEventos[0]->Recibo.Contrato.LocalTrabGeral.TpInsc, tiCPF);
}

}  // namespace
