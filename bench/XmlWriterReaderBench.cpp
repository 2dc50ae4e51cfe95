// The XML writer and reader on documents of the sizes the program meets: an event of a thousand
// fields, and a lot-processing answer of about 1 MB with its totalizers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/ZIDiXmlUtil.h"
#include "framework/pcnGerador.h"
#include "framework/pcnLeitor.h"

namespace {

// One event of `grupos` groups of ten fields of the usual kinds.
void EscreverEvento(TGerador& g, int grupos, const std::vector<std::string>& codigos) {
  // A fixed start date keeps the output the same on every run. Group i adds i days, so group 1
  // writes 6 March 2021 and the largest run, with 6,400 groups, reaches into 2038.
  const TDateTime data = EncodeDate(2021, 3, 5);
  // The opening call carries the attributes in the name, while the closing calls at the end pass
  // only the slash and the tag, innermost first.
  g.wGrupo("eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_00_00\"");
  g.wGrupo("evtRemun Id=\"ID1123456780000002021030514070900001\"");
  for (int i = 0; i < grupos; ++i) {
    g.wGrupo("itensRemun");
    // Indexed by group, so codigos must hold at least grupos entries.
    g.wCampo(tcStr, "", "codRubr", 1, 30, 1, codigos[static_cast<size_t>(i)]);
    g.wCampo(tcStr, "", "ideTabRubr", 1, 8, 1, "TAB01");
    g.wCampo(tcDe2, "", "qtdRubr", 1, 6, 0, 30.0);
    g.wCampo(tcDe2, "", "fatorRubr", 1, 5, 0, 1.5);
    g.wCampo(tcDe2, "", "vrRubr", 1, 14, 1, 1234.56 + i);
    g.wCampo(tcInt, "", "indApurIR", 1, 1, 0, 0);
    g.wCampo(tcDat, "", "dtRef", 10, 10, 1, data + i);
    g.wCampo(tcEsp, "", "cpfDep", 11, 11, 0, "12345678909");
    g.wCampo(tcStr, "", "dscRubr", 1, 100, 1, "Salário de função gratificada");
    g.wCampo(tcInt, "", "tpInsc", 1, 1, 1, 1);
    g.wGrupo("/itensRemun");
  }
  g.wGrupo("/evtRemun");
  g.wGrupo("/eSocial");
}

void BM_Gerador_Campos(benchmark::State& state) {
  // EscreverEvento writes ten fields per group, so 1,000 fields mean 100 groups. The divisor has
  // to follow if a field is added there, or the item rate goes wrong.
  const int grupos = static_cast<int>(state.range(0)) / 10;
  std::vector<std::string> codigos;
  // Made before the loop to keep number formatting out of the timing. Starting at 100000 gives all
  // codes six digits, so every group has a code of the same length.
  for (int i = 0; i < grupos; ++i) codigos.push_back(std::to_string(100000 + i));
  TGerador g;
  size_t bytes = 0;
  for (auto _ : state) {
    // The writer is reused between passes, so its text is emptied first; otherwise documents would
    // pile up and bytes would no longer be the size of one.
    g.ArquivoFormatoXML.clear();
    EscreverEvento(g, grupos, codigos);
    bytes = g.ArquivoFormatoXML.size();
    benchmark::DoNotOptimize(g.ArquivoFormatoXML.data());
  }
  // Checked once after the loop, since the same writer served all passes. An alert means some
  // field was not written as intended, and the timing would then describe different work.
  if (g.ListaDeAlertas.Count() != 0) state.SkipWithError("unexpected alerts");
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["doc_bytes"] = static_cast<double>(bytes);
  state.SetComplexityN(state.range(0));
}
// Each size is four times the previous one, so with linear cost the time should also grow about
// fourfold per step.
BENCHMARK(BM_Gerador_Campos)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(64000)->Complexity(benchmark::oN);

// The lot-processing answer: `eventos` events, each with occurrences and an S-5001 totalizer.
std::string RespostaProcessamento(int eventos) {
  std::string x;
  x += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  x += "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">";
  x += "<retornoProcessamentoLoteEventos><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
       "</ideEmpregador><ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideTransmissor>"
       "<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso.</descResposta>"
       "</status><dadosRecepcaoLote><dhRecepcao>2021-03-05T14:07:09.873-03:00</dhRecepcao>"
       "<versaoAplicativoRecepcao>1.5.0</versaoAplicativoRecepcao><protocoloEnvio>"
       "1.2.202103.0000000000012345678</protocoloEnvio></dadosRecepcaoLote><dadosProcessamentoLote>"
       "<versaoAplicativoProcessamentoLote>2.4.1</versaoAplicativoProcessamentoLote>"
       "</dadosProcessamentoLote><retornoEventos>";
  for (int e = 0; e < eventos; ++e) {
    // Adding 10000 keeps the suffix at five digits, so event 3 ends in 10003 and the ids stay
    // equally long up to 90,000 events. The same id is used for the event, its reply and its
    // totalizer.
    const std::string id = "ID11234567800000020210305140709" + std::to_string(10000 + e);
    // The name retornoEvento occurs twice, as the wrapper and again inside the inner eSocial.
    // LerResposta goes through that eSocial first to reach the inner one, which holds the
    // reception and processing data.
    x += "<evento Id=\"" + id + "\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
         "retornoEvento/v1_2_1\"><retornoEvento Id=\"" + id + "\"><ideEmpregador><tpInsc>1</tpInsc>"
         "<nrInsc>12345678</nrInsc></ideEmpregador><recepcao><tpAmb>2</tpAmb><dhRecepcao>"
         "2021-03-05T14:07:10</dhRecepcao><versaoAppRecepcao>1.5.0</versaoAppRecepcao>"
         "<protocoloEnvioLote>1.2.202103.0000000000012345678</protocoloEnvioLote></recepcao>"
         "<processamento><cdResposta>202</cdResposta><descResposta>Sucesso com advertências."
         "</descResposta><versaoAppProcessamento>2.4.1</versaoAppProcessamento><dhProcessamento>"
         "2021-03-05T14:08:00</dhProcessamento><ocorrencias>";
    for (int o = 0; o < 8; ++o) {
      // The description is written with character references and an escaped ampersand, which gives
      // the entity decoding real work in every occurrence.
      x += "<ocorrencia><tipo>2</tipo><codigo>" + std::to_string(100 + o) +
           "</codigo><descricao>Advert&#234;ncia: o valor da rubrica &amp; a base de c&#225;lculo "
           "divergem da tabela.</descricao><localizacao>/eSocial/evtRemun/dmDev[1]/infoPerApur/"
           "ideEstabLot[1]/remunPerApur[1]/itensRemun[" + std::to_string(o + 1) +
           "]</localizacao></ocorrencia>";
    }
    x += "</ocorrencias></processamento><recibo><nrRecibo>1.2.0000000000" + std::to_string(123456789 + e) +
         "</nrRecibo><hash>m9bTn3XkQnQvFA1p4OBu6Bq3uWS0u0dXbHa8ZdJ4yqs=</hash></recibo></retornoEvento>"
         "</eSocial></retornoEvento><tot tipo=\"S5001\"><eSocial xmlns=\"http://www.esocial.gov.br/"
         "schema/evt/evtBasesTrab/v_S_01_00_00\"><evtBasesTrab Id=\"" + id + "\"><ideEvento>"
         "<nrRecArqBase>1.2.0000000000123456789</nrRecArqBase><indApuracao>1</indApuracao>"
         "<perApur>2021-02</perApur></ideEvento><ideTrabalhador><cpfTrab>12345678909</cpfTrab>"
         "</ideTrabalhador><infoCp>";
    // Six establishments with four categories of six bases make 144 bases per event, so 50 events
    // hold 7,200. These loops set most of the document's size.
    for (int est = 0; est < 6; ++est) {
      x += "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>LOT" +
           std::to_string(est) + "</codLotacao>";
      for (int cat = 0; cat < 4; ++cat) {
        // The number joins event and category: event 2, category 3 gives M203. It repeats across
        // the establishments of one event.
        x += "<infoCategIncid><matricula>M" + std::to_string(e * 100 + cat) +
             "</matricula><codCateg>101</codCateg><indSimples>1</indSimples>";
        for (int b = 0; b < 6; ++b) {
          x += "<infoBaseCS><ind13>0</ind13><tpValor>" + std::to_string(11 + b) +
               "</tpValor><valor>" + std::to_string(1000 + b * 37) + ".45</valor></infoBaseCS>";
        }
        // LerTotalizador never asks for this group, so it is text the reader has to pass over.
        x += "<calcTerc><tpCR>121802</tpCR><vrCsSegTerc>123.45</vrCsSegTerc><vrDescTerc>12.34"
             "</vrDescTerc></calcTerc></infoCategIncid>";
      }
      x += "</ideEstabLot>";
    }
    x += "</infoCp></evtBasesTrab></eSocial></tot></evento>";
  }
  x += "</retornoEventos></retornoProcessamentoLoteEventos></eSocial>";
  return x;
}

// Carries the results out of the reading functions. The event count proves that nothing was lost,
// the base count feeds the fields counter, and the sum in valor makes use of each amount read.
struct Totais {
  int64_t eventos = 0, ocorrencias = 0, bases = 0;
  double valor = 0;
};

// Reads the S-5001 totalizer the way its reader does: group by group, list by list.
void LerTotalizador(TLeitor& t, const std::string& xml, Totais& r) {
  t.Arquivo = xml;
  if (t.rExtrai(1, "evtBasesTrab").empty()) return;
  benchmark::DoNotOptimize(t.rAtributo("Id="));
  // A missing ideEvento only skips its one field, whereas a missing infoCp ends the read, because
  // all the lists below hang from it.
  if (!t.rExtrai(2, "ideEvento").empty()) benchmark::DoNotOptimize(t.rCampo(tcStr, "nrRecArqBase"));
  if (t.rExtrai(2, "infoCp").empty()) return;
  // Items are numbered from 1 and an empty result ends the list. The level rises by one with each
  // nested list, and the inner indexes start again at 1 for every parent.
  for (int i = 1; !t.rExtrai(3, "ideEstabLot", "", i).empty(); ++i) {
    benchmark::DoNotOptimize(t.rCampo(tcStr, "codLotacao"));
    for (int j = 1; !t.rExtrai(4, "infoCategIncid", "", j).empty(); ++j) {
      benchmark::DoNotOptimize(t.rCampo(tcStr, "matricula"));
      benchmark::DoNotOptimize(t.rCampo(tcInt, "codCateg"));
      for (int k = 1; !t.rExtrai(5, "infoBaseCS", "", k).empty(); ++k) {
        benchmark::DoNotOptimize(t.rCampo(tcInt, "tpValor"));
        r.valor += t.rCampo(tcDe2, "valor").AsFloat();
        ++r.bases;
      }
    }
  }
}

// Reads the answer the way the lot-processing reader does.
Totais LerResposta(TLeitor& l, TLeitor& tot, const std::string& resposta) {
  Totais r;
  l.Arquivo = resposta;
  // A text without this root gives zero counts instead of an error; BM_Leitor_RespostaLote then
  // notices through its event check.
  if (l.rExtrai(1, "retornoProcessamentoLoteEventos").empty()) return r;
  if (!l.rExtrai(2, "status").empty()) {
    benchmark::DoNotOptimize(l.rCampo(tcInt, "cdResposta"));
    benchmark::DoNotOptimize(l.rCampo(tcStr, "descResposta"));
  }
  if (!l.rExtrai(2, "dadosRecepcaoLote").empty()) benchmark::DoNotOptimize(l.rCampo(tcDatHor, "dhRecepcao"));
  if (l.rExtrai(2, "retornoEventos").empty()) return r;
  for (int i = 1; !l.rExtrai(3, "evento", "", i).empty(); ++i) {
    ++r.eventos;
    benchmark::DoNotOptimize(l.rAtributo("Id"));
    // The first eSocial in an event is the reply, since the totalizer with its own eSocial comes
    // after it in the document.
    if (!l.rExtrai(4, "eSocial").empty() && !l.rExtrai(5, "retornoEvento").empty()) {
      if (!l.rExtrai(6, "recepcao").empty()) benchmark::DoNotOptimize(l.rCampo(tcDatHor, "dhRecepcao"));
      if (!l.rExtrai(6, "processamento").empty()) {
        benchmark::DoNotOptimize(l.rCampo(tcInt, "cdResposta"));
        benchmark::DoNotOptimize(l.rCampo(tcDatHor, "dhProcessamento"));
        if (!l.rExtrai(7, "ocorrencias").empty()) {
          for (int k = 1; !l.rExtrai(8, "ocorrencia", "", k).empty(); ++k) {
            benchmark::DoNotOptimize(l.rCampo(tcInt, "codigo"));
            benchmark::DoNotOptimize(l.rCampo(tcStr, "descricao"));
            benchmark::DoNotOptimize(l.rCampo(tcStr, "localizacao"));
            ++r.ocorrencias;
          }
        }
      }
      // Goes back to level 6 after levels 7 and 8 were used, so it relies on the level 5 group
      // still being the event's reply.
      if (!l.rExtrai(6, "recibo").empty()) benchmark::DoNotOptimize(l.rCampo(tcStr, "nrRecibo"));
    }
    // Asks for level 4 again, this time for the totalizers beside the reply. It therefore has to
    // come after all reads that go down from the level 4 eSocial.
    for (int j = 1; !l.rExtrai(4, "tot", "", j).empty(); ++j) {
      benchmark::DoNotOptimize(l.rAtributo("tipo"));
      // A second reader is needed because LerTotalizador assigns Arquivo; using l would replace
      // the answer while this loop and the event loop are still walking it. The delimiters leave
      // out the tot wrapper, so the totalizer's own eSocial is what gets loaded.
      LerTotalizador(tot, ExtrairTextoEntre(l.Grupo, ">", "</tot", false), r);
    }
  }
  return r;
}

void BM_Leitor_RespostaLote(benchmark::State& state) {
  // Entities are decoded once before timing, so this benchmark measures reading alone; the one
  // below repeats the decoding in each pass.
  const std::string resposta =
      TratarEntidadesXML(RespostaProcessamento(static_cast<int>(state.range(0))), true, true);
  TLeitor l, tot;
  Totais r;
  for (auto _ : state) {
    r = LerResposta(l, tot, resposta);
    benchmark::DoNotOptimize(r);
  }
  // r is replaced on every pass, so this compares the last pass with the number of events
  // generated.
  if (r.eventos != state.range(0)) state.SkipWithError("events lost");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * resposta.size()));
  state.counters["doc_bytes"] = static_cast<double>(resposta.size());
  // Worked out by formula, not counted: eight occurrences of three fields plus six others per
  // event, and two per base. For 50 events that is 50 * 30 + 7,200 * 2 = 15,900. The 8 must match
  // the occurrence loop in RespostaProcessamento.
  state.counters["fields"] = static_cast<double>(r.eventos * (8 * 3 + 6) + r.bases * 2);
  // The fit is made against bytes of decoded text, not events, so a constant header does not
  // distort it.
  state.SetComplexityN(static_cast<int64_t>(resposta.size()));
}
// 50 events (the most a lot holds) make about 1 MB; the larger answers show the growth.
BENCHMARK(BM_Leitor_RespostaLote)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The same 1 MB answer as the web-service layer hands it over: entities decoded first.
void BM_Leitor_RespostaLoteComEntidades(benchmark::State& state) {
  const std::string resposta = RespostaProcessamento(50);
  TLeitor l, tot;
  Totais r;
  for (auto _ : state) {
    // Decoding sits inside the timed loop here, so the difference from the 50-event case above is
    // roughly its cost.
    r = LerResposta(l, tot, TratarEntidadesXML(resposta, true, true));
    benchmark::DoNotOptimize(r);
  }
  // Counts the encoded size, while the benchmark above counts the decoded one, so compare the two
  // by time and not by byte rate.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * resposta.size()));
}
BENCHMARK(BM_Leitor_RespostaLoteComEntidades)->Unit(benchmark::kMillisecond);

}  // namespace
