// S-2250 prior notice, S-2260 intermittent work call and S-2298 reinstatement: the groups their
// dates and codes decide, the defaults of their INI keys, what each layout writes, and values that
// do not convert.
#include <gtest/gtest.h>

#include "platform/FormatSettings.h"
#include "tests/esocial/EventosDesligamentoSupport.h"
#include "tests/esocial/IniCarregadoTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::ComponentePronto;
using esocialtest::FixtureDesligamento;
using esocialtest::Grupo;
using esocialtest::MensagemDe;

using esocialtest::Tem;

// These tests start from fixture texts chosen by event kind and variant, and change them by text
// substitution. Ler reads a text and hands back the event, for checks on fields and XML.
// LoadFromIni on the component's group of events is used for texts that must be refused, with
// MensagemDe turning the error into a string to compare. Events built on the spot serve to test
// the writer or LerArqIni alone. The layout is state of the shared component, so it has to be set
// before an event is read or written, through Ler's argument or VersaoDF.
class Avisos : public esocialtest::TesteEventoNaoPeriodico<TEvtAvPrevio> {
protected:
  std::string Fixture(TTipoEvento tipo, const std::string& variante) {
    return testpki::ReadFileBytes(FixtureDesligamento(tipo, variante));
  }
};

TEST_F(Avisos, PriorNoticeGroupsFollowTheirDatesWhateverTheRegionalFormat) {
  const std::string aviso = Fixture(teS2250, "aviso");
  const std::string cancelamento = Fixture(teS2250, "cancelamento");
  // Cutting before the first group leaves a text with neither notice nor cancellation;
  // infoAvPrevio is then still written, but empty.
  const std::string semGrupos = aviso.substr(0, aviso.find("[detAvPrevio]"));
  // Only the cancellation's own group onward is appended, so the sections before it are not given
  // twice. The line numbers in the expected message are computed from this joined text and follow
  // any change to the fixtures.
  const std::string ambos = aviso + "\n" + cancelamento.substr(cancelamento.find("[cancAvPrevio]"));
  EXPECT_TRUE(Tem(Ler<TEvtAvPrevio>(semGrupos).XML(), "<infoAvPrevio></infoAvPrevio>"));
  // Both: the layout takes one of them, so the text is refused naming both, before any writing.
  EXPECT_EQ(MensagemDe([&] { c->Eventos()->NaoPeriodicos()->LoadFromIni(ambos); }),
            "Evento evtAvPrevio: a seção [detAvPrevio] (chave dtAvPrv, linha " +
                std::to_string(esocialtest::LinhaNoTexto(ambos, "dtAvPrv=")) +
                ", valor \"01/03/2024\") e a seção [cancAvPrevio] (chave dtCancAvPrv, linha " +
                std::to_string(esocialtest::LinhaNoTexto(ambos, "dtCancAvPrv=")) +
                ", valor \"05/03/2024\") foram informadas juntas, mas o leiaute admite só um dos dois grupos "
                "(infoAvPrevio: detAvPrevio ou cancAvPrevio); o evento não foi carregado.");
  // The writer decides by the date itself, whatever the regional date format.
  TFormatSettings americano = platform::BrazilianFormatSettings();
  // This order swaps day and month: 01/03/2024 would be 3 January instead of 1 March. The XML must
  // show 2024-03-01 in both passes.
  americano.ShortDateFormat = "mm/dd/yyyy";
  for (bool regionalAmericano : {false, true}) {
    // Null in the first pass. In the second it is declared before the event and lives to the end
    // of the pass, so both generations run under the American format.
    std::unique_ptr<platform::ScopedFormatSettings> escopo;
    if (regionalAmericano) escopo = std::make_unique<platform::ScopedFormatSettings>(americano);
    TEvtAvPrevio ev(c.get());
    esocialtest::PreencherS2250(ev, "aviso");
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_TRUE(Tem(ev.XML(), "<infoAvPrevio><detAvPrevio><dtAvPrv>2024-03-01</dtAvPrv>"));
    EXPECT_FALSE(Tem(ev.XML(), "cancAvPrevio"));
    // Zero means no date: the notice group disappears and its parent element stays, empty.
    ev.InfoAvPrevio.DetAvPrevio.dtAvPrv = 0;
    ASSERT_TRUE(ev.GerarXML());
    EXPECT_TRUE(Tem(ev.XML(), "<infoAvPrevio></infoAvPrevio>"));
  }
}

TEST_F(Avisos, PriorNoticeCodesAndTheirErrors) {
  const std::string aviso = Fixture(teS2250, "aviso");
  const std::string cancelamento = Fixture(teS2250, "cancelamento");
  // There is no code 3 in this table; it is refused further down.
  for (const auto& [codigo, valor] : std::vector<std::pair<std::string, tpTpAvPrevio>>{
           {"1", tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRed2horasDiarias},
           {"2", tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRedDiasCorridos},
           {"4", tpAvPrevPeloEmpregadoNaoDispensadoDeSeuCumprimento},
           {"5", tpAvPrevTrabDadoPeloEmpregadorRuralComRed1DiaporSemana},
           {"6", tpAvPrevTrabDecorrenteDeAcordoEmpregadoEmpregador}}) {
    // Each code is checked both ways, read into its enumerator and written back as the same digit.
    // For "2" the replacement leaves the text as it was.
    TEvtAvPrevio& ev = Ler<TEvtAvPrevio>(SubstituirTexto(aviso, "tpAvPrevio=2", "tpAvPrevio=" + codigo, 0));
    EXPECT_EQ(ev.InfoAvPrevio.DetAvPrevio.tpAvPrevio, valor) << codigo;
    EXPECT_TRUE(Tem(ev.XML(), "<tpAvPrevio>" + codigo + "</tpAvPrevio>"));
  }
  TEvtAvPrevio& outros = Ler<TEvtAvPrevio>(SubstituirTexto(cancelamento, "mtvCancAvPrevio=2", "mtvCancAvPrevio=9", 0));
  EXPECT_EQ(outros.InfoAvPrevio.CancAvPrevio.mtvCancAvPrevio, mcOutros);

  // The kind of notice and the reason of its cancellation are required: none is assumed.
  TNaoPeriodicos& g = *c->Eventos()->NaoPeriodicos();
  // Counted here, after the loads that succeed, so that the comparison at the end concerns only
  // the four refused loads.
  const int antes = g.S2250()->Count();
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(aviso, "tpAvPrevio=2\n", "", 0)); }),
            "Evento evtAvPrevio, seção [detAvPrevio], chave tpAvPrevio: valor não informado.");
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(cancelamento, "mtvCancAvPrevio=2\n", "", 0)); }),
            "Evento evtAvPrevio, seção [cancAvPrevio], chave mtvCancAvPrevio: valor não informado.");
  // An unknown code gets a different message from a missing key: the value is quoted and called
  // invalid, not reported as not given.
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(aviso, "tpAvPrevio=2", "tpAvPrevio=3", 0)); }),
            "Evento evtAvPrevio, seção [detAvPrevio], chave tpAvPrevio: valor \"3\" inválido.");
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(aviso, "dtPrevDeslig=31/03/2024", "dtPrevDeslig=x", 0)); }),
            "Evento evtAvPrevio, seção [detAvPrevio], chave dtPrevDeslig: valor \"x\" inválido.");
  // None of the refused loads may leave a half-read event in the list.
  EXPECT_EQ(g.S2250()->Count(), antes);
}

TEST_F(Avisos, IntermittentCallByLayoutAndItsPlaceOfWork) {
  const std::string base = Fixture(teS2260, "completo");
  // The same text, with its payment date, loads in 2.04.01, which leaves the element out; the
  // later layouts below write it between dtFim and jornada.
  EXPECT_FALSE(Tem(Ler<TEvtConvInterm>(base, ve02_04_01).XML(), "dtPrevPgto"));
  for (TVersaoeSocial v : {ve02_04_02, ve02_05_00, veS01_00_00})
    EXPECT_TRUE(Tem(Ler<TEvtConvInterm>(base, v).XML(), "<dtFim>2024-03-08</dtFim><dtPrevPgto>2024-04-05"
                                                                 "</dtPrevPgto><jornada><codHorContrat>"));
  TNaoPeriodicos& g = *c->Eventos()->NaoPeriodicos();
  // Where written, the payment date is required: never an empty element.
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(base, "dtPrevPgto=05/04/2024\n", "", 0)); }),
            "Evento evtConvInterm, seção [infoConvInterm], chave dtPrevPgto: valor não informado.");

  // The place given without its street kind or its state: that key's error (never the place dropped,
  // nor a state assumed); without the place, an empty journey is written.
  std::string texto = SubstituirTexto(base, "codHorContrat=HOR-01\n", "", 0);
  // With both the schedule code and the description gone, the journey has nothing to hold. The
  // check on the empty jornada element below depends on this.
  texto = SubstituirTexto(texto, "dscJornada=Das 8h as 17h com uma hora de intervalo\n", "", 0);
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(texto, "tpLograd=R\n", "", 0)); }),
            "Evento evtConvInterm, seção [localTrabInterm], chave tpLograd: valor não informado.");
  const size_t lugar = texto.find("[localTrabInterm]");
  // The section ends at the next line that opens with a bracket. If there is none, it is the last
  // section and the text simply stops where it began; otherwise the cut resumes one character
  // after the newline, so the next header still starts its own line.
  const size_t depois = texto.find("\n[", lugar + 1);
  const std::string semLugar = texto.substr(0, lugar) + (depois == std::string::npos ? "" : texto.substr(depois + 1));
  TEvtConvInterm& semLogradouro = Ler<TEvtConvInterm>(semLugar);
  EXPECT_TRUE(semLogradouro.InfoConvInterm.localTrab.localTrabInterm.DscLograd.empty());
  // Without the place's section the event still loads: localTrab keeps indLocal and has no group
  // for the place.
  EXPECT_TRUE(Tem(semLogradouro.XML(), "<jornada></jornada><localTrab><indLocal>2</indLocal></localTrab>"));
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(base, "uf=SP\n", "", 0)); }),
            "Evento evtConvInterm, seção [localTrabInterm], chave uf: valor não informado.");
  // Eleven digits exceed 2147483647, the largest 32-bit signed integer. The value must be refused
  // and quoted whole, not stored as some other number.
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(base, "codMunic=3550308", "codMunic=99999999999", 0)); }),
            "Evento evtConvInterm, seção [localTrabInterm], chave codMunic: valor \"99999999999\" inválido.");
}

TEST_F(Avisos, ReinstatementProcessOrLawByKindAndItsDefaults) {
  const std::string base = Fixture(teS2298, "tpReint1");
  const struct {
    // The flags say which key each kind of reinstatement admits: 1 the lawsuit, 2 the amnesty law,
    // 3 and 9 neither.
    std::string codigo;
    bool processo, lei;
  } casos[] = {{"1", true, false}, {"2", false, true}, {"3", false, false}, {"9", false, false}};
  const std::string processo = "nrProcJud=00012345620248260100\n";
  TNaoPeriodicos& g = *c->Eventos()->NaoPeriodicos();
  for (const auto& k : casos) {
    // Each written for its own kind; given for another kind, refused naming both keys.
    const std::string tipo = SubstituirTexto(base, "tpReint=1", "tpReint=" + k.codigo, 0);
    // The lawsuit's line is replaced by what the kind admits: kind 1 gets it back, kind 2 gets the
    // law instead, and 3 and 9 lose it with nothing in its place.
    std::string texto = SubstituirTexto(tipo, processo, std::string(k.processo ? processo : "") +
                                                            (k.lei ? "nrLeiAnistia=LEI66831979\n" : ""), 0);
    const std::string xml = Ler<TEvtReintegr>(texto).XML();
    EXPECT_EQ(Tem(xml, "<nrProcJud>00012345620248260100</nrProcJud>"), k.processo) << k.codigo;
    EXPECT_EQ(Tem(xml, "<nrLeiAnistia>LEI66831979</nrLeiAnistia>"), k.lei) << k.codigo;
    // Only the kind was changed in tipo, so it still carries the fixture's lawsuit number, which
    // is exactly the key that kinds 2, 3 and 9 must refuse.
    if (!k.processo) {
      EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(tipo); }),
                "Evento evtReintegr, seção [infoReintegr], chave nrProcJud: valor \"00012345620248260100\" informado "
                "com tpReint \"" + k.codigo + "\", que não o admite.");
    }
    if (!k.lei) {
      EXPECT_EQ(MensagemDe([&] {
                  // The lawsuit stays only for kind 1, which admits it. The law is thus the one
                  // key out of place, and the message must name it and not the other.
                  g.LoadFromIni(SubstituirTexto(tipo, processo, std::string(k.processo ? processo : "") +
                                                                    "nrLeiAnistia=LEI66831979\n", 0));
                }),
                "Evento evtReintegr, seção [infoReintegr], chave nrLeiAnistia: valor \"LEI66831979\" informado com "
                "tpReint \"" + k.codigo + "\", que não o admite.");
    }
  }
  // Kind 2 without a law: no law is assumed, the optional element is left out and the event is valid.
  TEvtReintegr& padrao =
      Ler<TEvtReintegr>(SubstituirTexto(SubstituirTexto(base, "tpReint=1", "tpReint=2", 0), processo, "", 0));
  // tpReint followed directly by dtEfetRetorno shows that nothing was written between them.
  EXPECT_TRUE(Tem(padrao.XML(), "<tpReint>2</tpReint><dtEfetRetorno>")) << padrao.XML();
  EXPECT_FALSE(Tem(padrao.XML(), "nrLeiAnistia"));
  // Only the law's name is looked for, so other validation text would not fail this check.
  EXPECT_EQ(padrao.ErroValidacaoCompleto().find("nrLeiAnistia"), std::string::npos);

  // Dates required, never written empty; indPagtoJuizo (required, never assumed) up to 2.05.00; no
  // nisTrab in S-1.0.
  c->Configuracoes()->Geral()->VersaoDF = ve02_05_00;
  // The events here are temporaries that read the text themselves, in the layout set just above,
  // without going through the component's list.
  EXPECT_EQ(MensagemDe([&] {
              TEvtReintegr(c.get()).LerArqIni(SubstituirTexto(base, "dtEfetRetorno=10/03/2024\n", "", 0));
            }),
            "Evento evtReintegr, seção [infoReintegr], chave dtEfetRetorno: valor não informado.");
  const std::string texto = base;
  EXPECT_EQ(MensagemDe([&] { TEvtReintegr(c.get()).LerArqIni(SubstituirTexto(texto, "indPagtoJuizo=N\n", "", 0)); }),
            "Evento evtReintegr, seção [infoReintegr], chave indPagtoJuizo: valor não informado.");
  // The text refused above for lacking indPagtoJuizo loads in S-1.0, which does not write the
  // element.
  EXPECT_FALSE(Tem(Ler<TEvtReintegr>(SubstituirTexto(base, "indPagtoJuizo=N\n", "", 0), veS01_00_00).XML(), "indPagtoJuizo"));
  const std::string s10 = Ler<TEvtReintegr>(base, veS01_00_00).XML();
  // The base text does give indPagtoJuizo; dtEfeito closing the group shows that S-1.0 leaves it
  // out even then.
  EXPECT_TRUE(Tem(s10, "<dtEfeito>2024-03-01</dtEfeito></infoReintegr>"));
  // Comparing the whole group, and not searching for one element, proves that nisTrab is absent.
  EXPECT_EQ(Grupo(s10, "ideVinculo"), "<ideVinculo><cpfTrab>52998224725</cpfTrab><matricula>MAT-0001</matricula>"
                                      "</ideVinculo>");
  EXPECT_EQ(MensagemDe([&] { g.LoadFromIni(SubstituirTexto(base, "tpReint=1", "tpReint=6", 0)); }),
            "Evento evtReintegr, seção [infoReintegr], chave tpReint: valor \"6\" inválido.");
}

// The worker's NIS in [ideVinculo] of the bond's events whose 2.x schemas require it: missing or
// empty, that key's error in every 2.x layout (never an empty element for the schema to refuse);
// S-1.0 has no such element and loads the text without it.
TEST_F(Avisos, TheWorkersNisIsRequiredWhereTheLayoutRequiresIt) {
  // One row for each event kind, with the layouts it is tried in. Only the rows that list S-1.0
  // reach the branch where the missing NIS is accepted.
  struct Caso {
    TTipoEvento tipo;
    std::string variante, evento;
    std::vector<TVersaoeSocial> leiautes;
  };
  const Caso casos[] = {
      {teS2250, "aviso", "evtAvPrevio", {ve02_04_01, ve02_04_02, ve02_05_00}},
      {teS2260, "completo", "evtConvInterm", {ve02_04_01, ve02_04_02, ve02_05_00}},
      {teS2298, "tpReint1", "evtReintegr", {ve02_04_01, ve02_04_02, ve02_05_00, veS01_00_00}},
      {teS2299, "10", "evtDeslig", {ve02_04_02, ve02_05_00, veS01_00_00}},
  };
  // The text read in the layout as its kind: the load's message and the event written.
  auto lido = [&](TTipoEvento tipo, const std::string& texto, TVersaoeSocial v, std::string* xml) {
    // Set before the switch builds the event, so the event is created and read under the layout
    // being tried.
    c->Configuracoes()->Geral()->VersaoDF = v;
    // Generic because each kind has its own event class. It takes the temporary made in the switch
    // and copies the XML out before that object is destroyed.
    auto ler = [&](auto&& ev) {
      const std::string m = MensagemDe([&] { ev.LerArqIni(texto); });
      *xml = ev.XML();
      return m;
    };
    switch (tipo) {
      case teS2250: return ler(TEvtAvPrevio(c.get()));
      case teS2260: return ler(TEvtConvInterm(c.get()));
      case teS2298: return ler(TEvtReintegr(c.get()));
      // Stands for S-2299, the one kind in the table without a case. A new kind added to the table
      // needs its own case, or its text would be read as a termination.
      default: return ler(TEvtDeslig(c.get()));
    }
  };
  const std::string nis = "nisTrab=12345678901\n";
  for (const Caso& k : casos) {
    const std::string texto = Fixture(k.tipo, k.variante);
    // If the fixture lacked this exact line, the replacements below would change nothing and the
    // missing-key checks would run on a complete text.
    ASSERT_NE(texto.find(nis), std::string::npos) << k.evento;
    for (TVersaoeSocial v : k.leiautes) {
      SCOPED_TRACE(k.evento + " " + esocialtest::PastaOficial(v));
      std::string xml;
      // The unchanged text must load first in each layout, so that a later error can only come
      // from the NIS. "<nenhum erro>" is the result when no error was raised.
      EXPECT_EQ(lido(k.tipo, texto, v, &xml), "<nenhum erro>");
      // S-1.0 drops the element even though the text gives the number.
      EXPECT_EQ(folhatest::Valor(xml, k.evento, "ideVinculo/nisTrab"), v == veS01_00_00 ? "" : "12345678901");
      // Two forms of a missing value: the first removes the whole line, the second keeps the key
      // with nothing after the '='.
      for (const std::string& sem : {std::string(), std::string("nisTrab=\n")}) {
        const std::string m = lido(k.tipo, SubstituirTexto(texto, nis, sem, 0), v, &xml);
        if (v == veS01_00_00) {
          EXPECT_EQ(m, "<nenhum erro>");
          // The worker's CPF is checked so that an empty XML cannot pass for a successful load.
          EXPECT_EQ(folhatest::Valor(xml, k.evento, "ideVinculo/cpfTrab"), "52998224725");
        } else {
          // The absent key and the empty one must give the same message.
          EXPECT_EQ(m, "Evento " + k.evento + ", seção [ideVinculo], chave nisTrab: valor não informado.");
        }
      }
    }
  }
}

}  // namespace
