// The shared group writers of the event base. Each table holds cases of one writer family: a
// layout, an input built on the spot, the whole fragment the writer must produce (string equality)
// and the alerts it must record. A few complete events are then signed and checked against the
// official schemas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "esocial/pcesGerador.h"
#include "support/TestSupport.h"
#include "tests/esocial/ESocialTestSupport.h"

namespace {

using esocialtest::Contar;

// An event class that opens the protected group writers to the tests.
class TEventoGrupos : public TeSocialEvento {
public:
  // The event works on the component handed to it and reaches its settings through it, so the
  // component has to be created first and destroyed last; Escrever and VerificarNoSchema declare
  // the two in that order.
  explicit TEventoGrupos(TROZodIvavuv* c) : TeSocialEvento(c) {}

  // A complete event: the base's frame around the body.
  bool GerarXML() override { return GerarXMLEvento(Evento, NrInsc, Corpo); }
  // Evento, NrInsc and Corpo serve GerarXML alone. The table cases call the group writers directly
  // and leave these fields untouched; VerificarNoSchema sets Evento and Corpo before it writes a
  // complete event.
  std::string Evento;
  std::string NrInsc = "11222333000181";
  // Handed to the base's frame as the body of the event. It has to be set before GerarXML, because
  // calling an empty std::function throws.
  std::function<void()> Corpo;

  // Lets a case change the environment or the employer kind before it calls a writer. Escrever
  // builds a new component for each case, so such a change does not reach the next one.
  TConfiguracoeseSocial& Config() { return *ROZodIvavuv()->Configuracoes(); }

  using TeSocialEvento::cpSemCodSusp;
  using TeSocialEvento::GerarAfastamento;
  using TeSocialEvento::GerarAliqGilRat;
  using TeSocialEvento::GerarAlvaraJudicial;
  using TeSocialEvento::GerarAposentadoria;
  using TeSocialEvento::GerarAprend;
  using TeSocialEvento::GerarBrasil;
  using TeSocialEvento::GerarCessao;
  using TeSocialEvento::GerarContato;
  using TeSocialEvento::GerarDependente;
  using TeSocialEvento::GerarDesligamento;
  using TeSocialEvento::GerarDetOper;
  using TeSocialEvento::GerarDetPlano;
  using TeSocialEvento::GerarDocumentos;
  using TeSocialEvento::GerarDuracao;
  using TeSocialEvento::GerarEmitente;
  using TeSocialEvento::GerarEndereco;
  using TeSocialEvento::GerarEndExt;
  using TeSocialEvento::GerarFGTS;
  using TeSocialEvento::GerarFiliacaoSindical;
  using TeSocialEvento::GerarFimModoLancamento;
  using TeSocialEvento::GerarHorario;
  using TeSocialEvento::GerarHorContratual;
  using TeSocialEvento::GerarIdeEmpregador;
  using TeSocialEvento::GerarIdeEstabLot;
  using TeSocialEvento::GerarIdeEvento;
  using TeSocialEvento::GerarIdeEvento2;
  using TeSocialEvento::GerarIdeEvento3;
  using TeSocialEvento::GerarIdeEvento4;
  using TeSocialEvento::GerarIdeFolhaPagto;
  using TeSocialEvento::GerarIdeFolhaPagto2;
  using TeSocialEvento::GerarIdePais;
  using TeSocialEvento::GerarIdePeriodo;
  using TeSocialEvento::GerarIdeRespInf;
  using TeSocialEvento::GerarIdeTrabalhador;
  using TeSocialEvento::GerarIdeTrabalhador2;
  using TeSocialEvento::GerarIdeTrabSubstituido;
  using TeSocialEvento::GerarIdeVinculo;
  using TeSocialEvento::GerarInfoCeletista;
  using TeSocialEvento::GerarInfoContrato;
  using TeSocialEvento::GerarInfoDeficiencia;
  using TeSocialEvento::GerarInfoEstatutario;
  using TeSocialEvento::GerarInfoMV;
  using TeSocialEvento::GerarInicioModoLancamento;
  using TeSocialEvento::GerarItensRemun;
  using TeSocialEvento::GerarLocalTrabalho;
  using TeSocialEvento::GerarLocalTrabDom;
  using TeSocialEvento::GerarLocalTrabInterm;
  using TeSocialEvento::GerarMudancaCPF2;
  using TeSocialEvento::GerarMudancaCPF3;
  using TeSocialEvento::GerarNascimento;
  using TeSocialEvento::GerarNfs;
  using TeSocialEvento::GerarObservacoes;
  using TeSocialEvento::GerarPensaoAlim;
  using TeSocialEvento::GerarProcesso;
  using TeSocialEvento::GerarProcJudTrab;
  using TeSocialEvento::GerarQuarentena;
  using TeSocialEvento::GerarRemuneracao;
  using TeSocialEvento::GerarRemunOutrEmpr;
  using TeSocialEvento::GerarSucessaoVinc;
  using TeSocialEvento::GerarTrabalhador;
  using TeSocialEvento::GerarTrabEstrangeiro;
  using TeSocialEvento::GerarTrabTemporario;
  using TeSocialEvento::GerarTransfDom;
  using TeSocialEvento::GerarTreiCap;
  using TeSocialEvento::GerarVinculo;
};

using Escritor = std::function<void(TEventoGrupos&)>;

// One row of a table, filled by position: name, layout, writer, expected XML and expected alerts.
// Because the alerts come last and have a default, a row can leave them out, and VerificarCasos
// then demands that none was recorded.
struct CasoGrupo {
  // Shown by SCOPED_TRACE when a check fails. It is a bare pointer, which suits the string
  // literals used in the tables.
  const char* nome;
  TVersaoeSocial versao;
  // Receives the event after its layout is set. It may change the settings, build its input
  // locally and call several writers; their fragments follow one another in the same text.
  Escritor escrever;
  std::string esperado;
  std::vector<std::string> alertas = {};  // one part of each expected alert line, in order
};

// Holds copies of the text and the alerts, so the result can be inspected after the event and the
// component of Escrever are gone.
struct Escrita {
  std::string xml;
  std::vector<std::string> alertas;
};

// Runs the writer on a fresh event of a fresh component, in the layout given.
Escrita Escrever(TVersaoeSocial versao, const Escritor& escrever) {
  TROZodIvavuv componente;
  TEventoGrupos ev(&componente);
  // The layout must be set before the writer runs: the writers choose elements, tag names and
  // alerts by it, and helpers such as Trabalhador read it to prepare their input.
  ev.VersaoDF = versao;
  escrever(ev);
  // The text is taken from the generator itself, without the event frame, which is why the
  // expected strings of the tables are bare fragments with no root element.
  Escrita r{ev.Gerador.ArquivoFormatoXML, {}};
  for (int i = 0; i < ev.Gerador.ListaDeAlertas.Count(); ++i) r.alertas.push_back(ev.Gerador.ListaDeAlertas[i]);
  return r;
}

// Compares the XML as a whole string, so order, spelling and number format all count. Alerts are
// matched by number and position, but by a part of their text, so a row can quote just the telling
// piece. An alert that no row announced fails the case as well.
void VerificarCasos(const std::vector<CasoGrupo>& casos) {
  for (const CasoGrupo& k : casos) {
    SCOPED_TRACE(k.nome);
    const Escrita e = Escrever(k.versao, k.escrever);
    EXPECT_EQ(e.xml, k.esperado);
    // This is an assertion because the loop below indexes the recorded alerts with the expected
    // count, and a shorter list would be read past its end. When it fails the function returns, so
    // the remaining rows of that table do not run.
    ASSERT_EQ(e.alertas.size(), k.alertas.size()) << (e.alertas.empty() ? "" : e.alertas.front());
    for (size_t i = 0; i < k.alertas.size(); ++i)
      EXPECT_NE(e.alertas[i].find(k.alertas[i]), std::string::npos) << e.alertas[i];
  }
}

// Short form for dates without a time of day, used throughout the tables.
TDateTime D(int a, int m, int d) { return EncodeDate(a, m, d); }

// The end of the alert for a required element that has no value. Cases put the element's name in
// front: "/verProc" + kNenhum gives "/verProc() - Nenhum valor informado."
const std::string kNenhum = "() - Nenhum valor informado.";
// Expected when a FAP is given for an employer identified by CPF: the rate group is still written,
// without the fap element. The rate cases of layout 2.x use it.
const std::string kFapDePessoa = "fap só cabe a um empregador com CNPJ (tpInsc 1) e não será enviado";

// ---- Identification and mode groups --------------------------------------------------------------

TIdeEvento2 IdeEvento2(tpIndRetificacao ind, const char* recibo) {
  // Leaves the environment and the issuing process alone. In the full group they come out as tpAmb
  // 2 and procEmi 1, which are the values of an untouched component and an untouched structure.
  TIdeEvento2 e;
  e.indRetif = ind;
  e.NrRecibo = recibo;
  e.VerProc = "1.0";
  return e;
}

// GerarIdeEvento2 takes two switches after its data: the first decides whether the ideEvento group
// with its environment fields is written around the content, the second whether indRetif is. The
// receipt follows the kind of event: written for a rectification, held back with an alert for an
// original.
TEST(GruposIdentificacao, FragmentsByLayoutAndInput) {
  VerificarCasos({
      {"ideEvento2 without its group, rectification", ve02_05_00,
       [](TEventoGrupos& e) { e.GerarIdeEvento2(IdeEvento2(ireRetificacao, "123"), false, true); },
       "<indRetif>2</indRetif><nrRecibo>123</nrRecibo>"},
      {"ideEvento2 original: no receipt even when filled (the log says so)", ve02_05_00,
       [](TEventoGrupos& e) { e.GerarIdeEvento2(IdeEvento2(ireOriginal, "123"), false, true); },
       "<indRetif>1</indRetif>",
       {"nrRecibo informado com indRetif 1 (evento original) e não será enviado"}},
      {"ideEvento2 without indRetif: the receipt of a rectification alone", veS01_00_00,
       [](TEventoGrupos& e) { e.GerarIdeEvento2(IdeEvento2(ireRetificacao, "123"), false, false); },
       "<nrRecibo>123</nrRecibo>"},
      {"ideEvento2 whole group", veS01_00_00,
       [](TEventoGrupos& e) { e.GerarIdeEvento2(IdeEvento2(ireOriginal, "")); },
       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"},
      {"ideEvento in production, government application", ve02_04_01,
       [](TEventoGrupos& e) {
         // tpAmb comes from the component's settings and not from the TIdeEvento: production gives
         // 1 here, while the cases that leave the setting alone expect 2.
         e.Config().WebServices()->Ambiente = taProducao;
         TIdeEvento i;
         // peAplicGovernamental is written as procEmi 2; an untouched structure gives 1, as the
         // next case shows.
         i.ProcEmi = peAplicGovernamental;
         i.VerProc = "2.1";
         e.GerarIdeEvento(i);
       },
       "<ideEvento><tpAmb>1</tpAmb><procEmi>2</procEmi><verProc>2.1</verProc></ideEvento>"},
      {"ideEvento without its group; empty verProc", ve02_04_01,
       [](TEventoGrupos& e) { e.GerarIdeEvento(TIdeEvento(), false); },
       "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc/>", {"/verProc" + kNenhum}},
      {"ideEvento3 with the rectification fields", ve02_05_00,
       [](TEventoGrupos& e) {
         // IndApuracao is left alone and comes out as 1. The rectification fields must precede it
         // in the text: indRetif, nrRecibo, indApuracao, perApur, then the environment fields.
         TIdeEvento3 i;
         i.indRetif = ireRetificacao;
         i.NrRecibo = "1.2.3";
         i.perApur = "2024-01";
         i.VerProc = "1.0";
         e.GerarIdeEvento3(i);
       },
       "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.3</nrRecibo><indApuracao>1</indApuracao>"
       "<perApur>2024-01</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"},
      {"ideEvento3 without them", veS01_00_00,
       [](TEventoGrupos& e) {
         // With false as second argument both indRetif and nrRecibo are dropped. They are filled
         // here on purpose, and no alert is expected, in contrast to the receipt of an original
         // event in GerarIdeEvento2, which is named.
         TIdeEvento3 i;
         i.indRetif = ireRetificacao;
         i.NrRecibo = "1.2.3";
         // The annual calculation gives indApuracao 2. The period goes through as text, so
         // "2024-13" is written unchanged and raises no alert.
         i.IndApuracao = ipaAnual;
         i.perApur = "2024-13";
         i.VerProc = "1.0";
         e.GerarIdeEvento3(i, false);
       },
       "<ideEvento><indApuracao>2</indApuracao><perApur>2024-13</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
       "<verProc>1.0</verProc></ideEvento>"},
      {"ideEvento4", veS01_00_00,
       [](TEventoGrupos& e) {
         // This structure has the same output as GerarIdeEvento3 without its rectification fields:
         // calculation indicator, period, environment, issuing process and version.
         TIdeEvento4 i;
         i.perApur = "2024-02";
         i.VerProc = "2.0";
         e.GerarIdeEvento4(i);
       },
       "<ideEvento><indApuracao>1</indApuracao><perApur>2024-02</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
       "<verProc>2.0</verProc></ideEvento>"},
      {"ideEmpregador of a legal entity: the CNPJ root", ve02_05_00,
       [](TEventoGrupos& e) {
         // TpInsc is left at its default, written as 1 (CNPJ). The 14 digits 12345678000190 are
         // then cut to their first 8, 12345678.
         TIdeEmpregador i;
         i.NrInsc = "12345678000190";
         e.GerarIdeEmpregador(i);
       },
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"},
      {"ideEmpregador of a public body: the CNPJ root", veS01_00_00,
       [](TEventoGrupos& e) {
         // A plain public body is treated like a company, with the 8-digit root. The federal body
         // further down is the one that keeps its 14 digits.
         e.Config().Geral()->TipoEmpregador = teOrgaoPublico;
         TIdeEmpregador i;
         i.NrInsc = "12345678000190";
         e.GerarIdeEmpregador(i);
       },
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"},
      {"ideEmpregador with a CNPJ typed with its punctuation", veS01_00_00,
       [](TEventoGrupos& e) {
         TIdeEmpregador i;
         // The punctuation has to go before the number is cut. Cutting first would take the
         // characters "12.345.6", whereas the digits alone give 12345678.
         i.NrInsc = "12.345.678/0001-90";
         e.GerarIdeEmpregador(i);
       },
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"},
      {"ideEmpregador of a person: the whole CPF, with the size alert", veS01_00_00,
       [](TEventoGrupos& e) {
         // With the employer kind set to a person, the 11 digits are written whole and a size
         // alert is recorded. The alert does not stop the element from being written.
         e.Config().Geral()->TipoEmpregador = tePessoaFisica;
         TIdeEmpregador i;
         i.TpInsc = tiCPF;
         i.NrInsc = "12345678909";
         e.GerarIdeEmpregador(i);
       },
       "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>",
       {"/nrInsc() - Tamanho menor que o mínimo permitido [12345678909]."}},
      // The event's own CPF (a rural producer) in a legal entity's program: its 11 digits, no alert.
      {"ideEmpregador of a CPF under a legal entity's settings: the whole CPF", veS01_00_00,
       [](TEventoGrupos& e) {
         TIdeEmpregador i;
         i.TpInsc = tiCPF;
         // The dots and the hyphen of a CPF are removed too, and the 11 digits remain uncut
         // although the settings describe a legal entity. The inscription kind of the event
         // decides here, not the employer kind alone.
         i.NrInsc = "529.982.247-25";
         e.GerarIdeEmpregador(i);
       },
       "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc></ideEmpregador>"},
      {"ideEmpregador of a CPF under a public body's settings: the whole CPF", ve02_05_00,
       [](TEventoGrupos& e) {
         // For this employer kind a CNPJ is cut to 8 digits, as an earlier case shows; a CPF must
         // not be, since its first 8 digits would identify nobody.
         e.Config().Geral()->TipoEmpregador = teOrgaoPublico;
         TIdeEmpregador i;
         i.TpInsc = tiCPF;
         i.NrInsc = "52998224725";
         e.GerarIdeEmpregador(i);
       },
       "<ideEmpregador><tpInsc>2</tpInsc><nrInsc>52998224725</nrInsc></ideEmpregador>"},
      {"ideEmpregador of a federal body: the whole CNPJ", ve02_05_00,
       [](TEventoGrupos& e) {
         // The one employer kind in this table whose CNPJ is written with its 14 digits, branch
         // and check digits included.
         e.Config().Geral()->TipoEmpregador = teOrgaoPublicoExecutivoFederal;
         TIdeEmpregador i;
         i.NrInsc = "12345678000190";
         e.GerarIdeEmpregador(i);
       },
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></ideEmpregador>"},
      {"ideEmpregador without a number", ve02_05_00, [](TEventoGrupos& e) { e.GerarIdeEmpregador(TIdeEmpregador()); },
       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc/></ideEmpregador>", {"/nrInsc" + kNenhum}},
      {"idePeriodo open-ended", veS01_00_00,
       [](TEventoGrupos& e) {
         // FimValid stays empty: an open-ended period has no fimValid element and records no
         // alert, because the end is optional.
         TIdePeriodo p;
         p.IniValid = "2024-01";
         e.GerarIdePeriodo(p);
       },
       "<idePeriodo><iniValid>2024-01</iniValid></idePeriodo>"},
      {"novaValidade", ve02_04_02,
       [](TEventoGrupos& e) {
         TIdePeriodo p;
         p.IniValid = "2024-01";
         p.FimValid = "2024-12";
         // The second argument replaces the group's tag, so the same writer serves idePeriodo and
         // novaValidade with identical content.
         e.GerarIdePeriodo(p, "novaValidade");
       },
       "<novaValidade><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></novaValidade>"},
      {"ideTrabalhador", ve02_05_00,
       [](TEventoGrupos& e) {
         TideTrabalhador t;
         t.cpfTrab = "12345678909";
         e.GerarIdeTrabalhador(t);
         // Called again with false, the writer adds the bare cpfTrab without its group. Both calls
         // write to the same generator, hence the two fragments side by side in the expected text.
         e.GerarIdeTrabalhador(t, false);
       },
       "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><cpfTrab>12345678909</cpfTrab>"},
      {"ideTrabalhador2 in 2.x: with nisTrab", ve02_04_01,
       [](TEventoGrupos& e) {
         // Layout 2.x has room for nisTrab, so the number follows the CPF inside the group. The
         // next case gives the same worker to S-1.0.
         TideTrabalhador2 t;
         t.cpfTrab = "12345678909";
         t.nisTrab = "12345678901";
         e.GerarIdeTrabalhador2(t);
       },
       "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab></ideTrabalhador>"},
      {"ideTrabalhador2 in S-1.0: no nisTrab (a given one named)", veS01_00_00,
       [](TEventoGrupos& e) {
         TideTrabalhador2 t;
         t.cpfTrab = "12345678909";
         t.nisTrab = "12345678901";
         // S-1.0 has no nisTrab. The number is withheld and named in an alert, so data the user
         // filled in does not vanish unnoticed; false also drops the surrounding group.
         e.GerarIdeTrabalhador2(t, false);
       },
       "<cpfTrab>12345678909</cpfTrab>", {"nisTrab não cabe no leiaute S-1.0 e não será enviado"}},
      {"ideVinculo in 2.x: nisTrab required for an employee", ve02_05_00,
       [](TEventoGrupos& e) {
         TIdeVinculo v;
         v.cpfTrab = "12345678909";
         v.matricula = "M-1";
         // Category 101 makes nisTrab required in 2.x. Missing, it is written as an empty element
         // with its alert, while the rest of the bond is written as usual.
         v.codCateg = 101;
         e.GerarIdeVinculo(v);
       },
       "<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab/><matricula>M-1</matricula><codCateg>101</codCateg>"
       "</ideVinculo>",
       {"/nisTrab" + kNenhum}},
      {"ideVinculo in 2.x of an event whose schema has nisTrab optional: left out when missing", ve02_05_00,
       [](TEventoGrupos& e) {
         TIdeVinculo v;
         v.cpfTrab = "12345678909";
         v.matricula = "M-1";
         v.codCateg = 101;
         // The third argument marks nisTrab as optional for the event: without a number the
         // element is left out and no alert appears, even for category 101.
         e.GerarIdeVinculo(v, true, true);
         v.nisTrab = "12345678901";
         // The second argument is now false, which drops codCateg from the text although it is
         // still filled. The number given since the first call is written, because optional does
         // not mean suppressed.
         e.GerarIdeVinculo(v, false, true);
       },
       "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-1</matricula><codCateg>101</codCateg></ideVinculo>"
       "<ideVinculo><cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab><matricula>M-1</matricula>"
       "</ideVinculo>"},
      {"ideVinculo in 2.x: nisTrab optional for category 903", ve02_04_02,
       [](TEventoGrupos& e) {
         TIdeVinculo v;
         v.cpfTrab = "12345678909";
         // For category 903 a missing nisTrab is accepted without the third argument. The empty
         // matricula is left out as well, again with no alert.
         v.codCateg = 903;
         e.GerarIdeVinculo(v);
       },
       "<ideVinculo><cpfTrab>12345678909</cpfTrab><codCateg>903</codCateg></ideVinculo>"},
      {"ideVinculo in S-1.0: no nisTrab; no codCateg when not asked", veS01_00_00,
       [](TEventoGrupos& e) {
         TIdeVinculo v;
         v.cpfTrab = "12345678909";
         // Given on purpose so that S-1.0 has something to refuse: the number is absent from the
         // text and named in the alert.
         v.nisTrab = "12345678901";
         v.matricula = "M-1";
         v.codCateg = 101;
         e.GerarIdeVinculo(v, false);
       },
       "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-1</matricula></ideVinculo>", {"nisTrab não cabe no leiaute S-1.0 e não será enviado"}},
      {"ideFolhaPagto without perApur: nothing", ve02_05_00,
       [](TEventoGrupos& e) {
         // perApur decides whether these groups exist. While it is empty both writers produce
         // nothing, not even an empty group, and record no alert.
         e.GerarIdeFolhaPagto(TIdeFolhaPagto());
         e.GerarIdeFolhaPagto2(TIdeFolhaPagto());
       },
       ""},
      {"ideFolhaPagto and ideFolhaPagto2", veS01_00_00,
       [](TEventoGrupos& e) {
         TIdeFolhaPagto f;
         f.perApur = "2024-03";
         e.GerarIdeFolhaPagto(f);
         // The second variant writes the period alone; indApuracao appears in the first one only.
         e.GerarIdeFolhaPagto2(f);
       },
       "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-03</perApur></ideFolhaPagto>"
       "<ideFolhaPagto><perApur>2024-03</perApur></ideFolhaPagto>"},
      {"mode groups", veS01_00_00,
       [](TEventoGrupos& e) {
         // The value 9 lies outside the enumeration and falls back to inclusao, for the opening
         // and the closing alike, so the tags stay paired.
         for (TModoLancamento m : {mlInclusao, mlAlteracao, mlExclusao, static_cast<TModoLancamento>(9)}) {
           e.GerarInicioModoLancamento(m);
           e.GerarFimModoLancamento(m);
         }
       },
       "<inclusao></inclusao><alteracao></alteracao><exclusao></exclusao><inclusao></inclusao>"},
      {"ideRespInf: free text filtered by the writer's defaults", ve02_05_00,
       [](TEventoGrupos& e) {
         TIdeRespInf r;
         // Shows two steps on one name: the accent is removed ("João" becomes "Joao") and the
         // ampersand is written as its XML entity.
         r.nmResp = "João & Cia";
         r.cpfResp = "12345678909";
         r.telefone = "1133334444";
         e.GerarIdeRespInf(r);
       },
       "<ideRespInf><nmResp>Joao &amp; Cia</nmResp><cpfResp>12345678909</cpfResp><telefone>1133334444</telefone>"
       "</ideRespInf>"},
  });
}

// ---- Worker groups ------------------------------------------------------------------------------

void PreencherTrabalhador(TTrabalhador& t) {
  // Fills a worker with data for the various layouts at once, including values that some of them
  // have no element for, such as the birth municipality or the alternative phone. The expected
  // texts then show what each layout keeps. Optional groups such as documents, dependants and
  // immigration data stay empty and are added by the cases that need them.
  t.CpfTrab = "12345678909";
  t.NisTrab = "12345678901";
  t.NmTrab = "Maria Silva";
  t.Sexo = "F";
  t.RacaCor = 1;
  t.EstCiv = 2;
  t.GrauInstr = "07";
  // Stated as yes so that an admission in 2.x writes indPriEmpr. The helper Trabalhador clears it
  // again for an initial load.
  t.IndPriEmpr = snfSim;
  t.PaisNac = "105";
  t.Nascimento.dtNascto = D(1990, 5, 17);
  t.Nascimento.codMunic = 3550308;
  // Municipality, state and the mother's name appear in the birth group of 2.x and are absent from
  // that of S-1.0, without an alert.
  t.Nascimento.UF = "SP";
  t.Nascimento.PaisNascto = "105";
  t.Nascimento.PaisNac = "105";
  t.Nascimento.NmMae = "Ana Silva";
  // A reference into the worker, so the assignments below change its address directly.
  TBrasil& b = t.Endereco.Brasil;
  b.TpLograd = "R";
  b.DscLograd = "Rua das Flores";
  b.NrLograd = "10";
  b.Bairro = "Centro";
  b.Cep = "01001000";
  b.CodMunic = 3550308;
  b.UF = "SP";
  TInfoDeficiencia& d = t.InfoDeficiencia;
  // With these flags at no, the disability group is not written at all, which keeps it out of the
  // expected worker texts. A case that wants the group sets one flag, as Admissao does with
  // DefVisual.
  d.DefMotora = d.DefVisual = d.DefMental = d.DefIntelectual = d.DefAuditiva = d.DefFisica = d.ReabReadap = tpNao;
  d.infoCota = snfNao;
  t.Aposentadoria.TrabAposent = tpNao;
  t.Contato.FonePrinc = "11999998888";
  // Layout 2.x writes this number; S-1.0 leaves it out of the contact group without an alert,
  // which is the difference between kContato2x and kContatoS10.
  t.Contato.FoneAlternat = "1133334444";
  t.Contato.EmailPrinc = "maria@exemplo.com.br";
}

// A worker filled by PreencherTrabalhador, changed by `ajuste`, written with the arguments given.
Escritor Trabalhador(const char* tag, int tipo, tpSimNao cadIni, int codCateg = 0,
                     std::function<void(TTrabalhador&)> ajuste = {}) {
  // The arguments are captured by value because the writer runs later, inside Escrever, when this
  // call has long returned. The tag is copied as a bare pointer, so it must be a string literal or
  // outlive the table.
  return [=](TEventoGrupos& e) {
    TTrabalhador t;
    PreencherTrabalhador(t);
    // PreencherTrabalhador fills the number for every layout. Left in place, it would add the "não
    // cabe" alert to each S-1.0 case.
    if (e.VersaoDF == veS01_00_00) t.NisTrab.clear();  // S-1.0 has none (a case gives it to see it named)
    if (cadIni == tpSim) t.IndPriEmpr = snfNada;  // nor an initial load (a case gives it to see it named)
    // Runs after the two adjustments above, so a case can put back what they cleared, as the S-1.0
    // admission does with the NIS. The test for an empty function matters because calling one
    // would throw.
    if (ajuste) ajuste(t);
    e.GerarTrabalhador(t, cadIni, tag, tipo, codCateg);
  };
}

// The personal fields in the order of the schema, shared by the worker cases; it follows cpfTrab
// and nisTrab, where those are written.
const std::string kPessoa =
    "<nmTrab>Maria Silva</nmTrab><sexo>F</sexo><racaCor>1</racaCor><estCiv>2</estCiv><grauInstr>07</grauInstr>";
// The same fields without estCiv, for the cases whose marital status lies outside the written
// codes: 0 and 6 are both left out with no alert.
const std::string kPessoaSemEstCiv =
    "<nmTrab>Maria Silva</nmTrab><sexo>F</sexo><racaCor>1</racaCor><grauInstr>07</grauInstr>";
// The birth group of 2.x. It is written from 2.05.00 on in a registration change, but in the
// admission and in the worker without bond also in the 2.04 layouts tested here.
const std::string kNascimento2x =
    "<nascimento><dtNascto>1990-05-17</dtNascto><codMunic>3550308</codMunic><uf>SP</uf><paisNascto>105</paisNascto>"
    "<paisNac>105</paisNac><nmMae>Ana Silva</nmMae></nascimento>";
// S-1.0 keeps the date and the two countries of the birth group.
const std::string kNascimentoS10 =
    "<nascimento><dtNascto>1990-05-17</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>";
const std::string kEndereco =
    "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>Rua das Flores</dscLograd><nrLograd>10</nrLograd>"
    "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>";
const std::string kContato2x =
    "<contato><fonePrinc>11999998888</fonePrinc><foneAlternat>1133334444</foneAlternat>"
    "<emailPrinc>maria@exemplo.com.br</emailPrinc></contato>";
const std::string kContatoS10 =
    "<contato><fonePrinc>11999998888</fonePrinc><emailPrinc>maria@exemplo.com.br</emailPrinc></contato>";
const std::string kCpfNis = "<cpfTrab>12345678909</cpfTrab><nisTrab>12345678901</nisTrab>";

// The number after the tag selects the variant: 1 is the registration change, which writes no
// cpfTrab; 2 is the admission; 3 is the worker without bond, which writes neither indPriEmpr nor
// the retirement group. The last argument is the category, which decides whether a missing nisTrab
// is an alert: 901 goes without one, 0 does not.
TEST(GruposTrabalhador, WorkerByLayoutTagAndVariant) {
  VerificarCasos({
      {"registration change in 2.04.01: no cpfTrab, no birth, no paisNac", ve02_04_01,
       Trabalhador("dadosTrabalhador", 1, tpSim),
       "<dadosTrabalhador><nisTrab>12345678901</nisTrab>" + kPessoa + kEndereco + kContato2x + "</dadosTrabalhador>"},
      {"registration change in 2.05.00: birth group", ve02_05_00, Trabalhador("dadosTrabalhador", 1, tpSim),
       "<dadosTrabalhador><nisTrab>12345678901</nisTrab>" + kPessoa + kNascimento2x + kEndereco + kContato2x +
           "</dadosTrabalhador>"},
      {"registration change in S-1.0: paisNac instead of the birth group", veS01_00_00,
       Trabalhador("dadosTrabalhador", 1, tpSim),
       "<dadosTrabalhador>" + kPessoa + "<paisNac>105</paisNac>" + kEndereco + kContatoS10 + "</dadosTrabalhador>"},
      {"admission in S-1.0: cpfTrab, no nisTrab, short birth group, no documents (each told)", veS01_00_00,
       Trabalhador("trabalhador", 2, tpNao, 0,
                   [](TTrabalhador& t) {
                     // Four values that S-1.0 does not write in the admission. The NIS, the
                     // documents and the foreign worker group are named in alerts, in that order;
                     // the retirement set below is left out without one, so the expected list has
                     // three entries.
                     t.NisTrab = "12345678901";
                     t.Documentos.CTPS.NrCtps = "123";
                     t.TrabEstrangeiro.DtChegada = D(2010, 1, 2);
                     t.Aposentadoria.TrabAposent = tpSim;
                   }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab>" + kPessoa + kNascimentoS10 + kEndereco + kContatoS10 +
           "</trabalhador>",
       {"nisTrab não cabe no leiaute S-1.0", "documentos não cabe no leiaute S-1.0", "trabEstrangeiro não cabe no leiaute S-1.0"}},
      {"admission in S-1.0 of an immigrant", veS01_00_00,
       Trabalhador("trabalhador", 2, tpNao, 0,
                   [](TTrabalhador& t) {
                     // The immigrant group is written once the entry condition is given, and
                     // stands between the address and the contact. Refugee status is written as
                     // condIng 1 and the indefinite stay as tmpResid 1.
                     t.trabImig.condIng = tciRefugiado;
                     t.trabImig.tmpResid = ttrPrazoIndeterminado;
                   }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab>" + kPessoa + kNascimentoS10 + kEndereco +
           "<trabImig><tmpResid>1</tmpResid><condIng>1</condIng></trabImig>" + kContatoS10 + "</trabalhador>"},
      {"immigrant without a residence time: no tmpResid", veS01_00_00,
       Trabalhador("trabalhador", 2, tpNao, 0, [](TTrabalhador& t) { t.trabImig.condIng = tciOutraCondicao; }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab>" + kPessoa + kNascimentoS10 + kEndereco +
           "<trabImig><condIng>7</condIng></trabImig>" + kContatoS10 + "</trabalhador>"},
      {"admission in 2.x with cadIni N: indPriEmpr", ve02_05_00, Trabalhador("trabalhador", 2, tpNao),
       "<trabalhador>" + kCpfNis + kPessoa + "<indPriEmpr>S</indPriEmpr>" + kNascimento2x + kEndereco + kContato2x +
           "</trabalhador>"},
      // The first employment given is named: an initial load does not state it.
      {"admission in 2.x with cadIni S: no indPriEmpr", ve02_04_02,
       Trabalhador("trabalhador", 2, tpSim, 0, [](TTrabalhador& t) { t.IndPriEmpr = snfSim; }),
       "<trabalhador>" + kCpfNis + kPessoa + kNascimento2x + kEndereco + kContato2x + "</trabalhador>",
       {"indPriEmpr informado numa carga inicial (cadIni S) e não será enviado"}},
      {"worker without bond in 2.x: no indPriEmpr, no retirement", ve02_04_01,
       Trabalhador("trabalhador", 3, tpNao, 101, [](TTrabalhador& t) { t.Aposentadoria.TrabAposent = tpSim; }),
       "<trabalhador>" + kCpfNis + kPessoa + kNascimento2x + kEndereco + kContato2x + "</trabalhador>"},
      {"retirement in the admission of 2.x", ve02_05_00,
       Trabalhador("trabalhador", 2, tpSim, 0, [](TTrabalhador& t) { t.Aposentadoria.TrabAposent = tpSim; }),
       "<trabalhador>" + kCpfNis + kPessoa + kNascimento2x + kEndereco +
           "<aposentadoria><trabAposent>S</trabAposent></aposentadoria>" + kContato2x + "</trabalhador>"},
      {"category 901 without NIS: no nisTrab", ve02_05_00,
       Trabalhador("trabalhador", 3, tpSim, 901, [](TTrabalhador& t) { t.NisTrab.clear(); }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab>" + kPessoa + kNascimento2x + kEndereco + kContato2x +
           "</trabalhador>"},
      {"category 0 without NIS: empty nisTrab and its alert", ve02_05_00,
       Trabalhador("trabalhador", 2, tpSim, 0, [](TTrabalhador& t) { t.NisTrab.clear(); }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab><nisTrab/>" + kPessoa + kNascimento2x + kEndereco + kContato2x +
           "</trabalhador>",
       {"/nisTrab" + kNenhum}},
      {"marital status 0: no estCiv", veS01_00_00,
       Trabalhador("trabalhador", 2, tpSim, 0, [](TTrabalhador& t) { t.EstCiv = 0; }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab>" + kPessoaSemEstCiv + kNascimentoS10 + kEndereco + kContatoS10 +
           "</trabalhador>"},
      {"marital status 6: no estCiv", veS01_00_00,
       Trabalhador("trabalhador", 2, tpSim, 0, [](TTrabalhador& t) { t.EstCiv = 6; }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab>" + kPessoaSemEstCiv + kNascimentoS10 + kEndereco + kContatoS10 +
           "</trabalhador>"},
      {"foreign address", veS01_00_00,
       Trabalhador("trabalhador", 2, tpSim, 0,
                   [](TTrabalhador& t) {
                     // This flag selects the foreign address. The endereco group then holds
                     // exterior in place of brasil.
                     t.ExtrangeiroSN = true;
                     t.Endereco.Brasil = TBrasil();  // one address: the other given would be told in the Log
                     t.Endereco.Exterior.PaisResid = "063";
                     t.Endereco.Exterior.DscLograd = "Calle 1";
                     t.Endereco.Exterior.NrLograd = "5";
                     t.Endereco.Exterior.NmCid = "Buenos Aires";
                     t.Endereco.Exterior.CodPostal = "C1000";
                   }),
       "<trabalhador><cpfTrab>12345678909</cpfTrab>" + kPessoa + kNascimentoS10 +
           "<endereco><exterior><paisResid>063</paisResid><dscLograd>Calle 1</dscLograd><nrLograd>5</nrLograd>"
           "<nmCid>Buenos Aires</nmCid><codPostal>C1000</codPostal></exterior></endereco>" +
           kContatoS10 + "</trabalhador>"},
      {"documents and foreign worker in 2.x", ve02_04_02,
       Trabalhador("trabalhador", 2, tpSim, 0,
                   [](TTrabalhador& t) {
                     // Documents come between the birth group and the address, the foreign worker
                     // group between the address and the contact. The worker's class is left alone
                     // and written as 01.
                     t.Documentos.RG.NrRg = "1234567";
                     t.Documentos.RG.OrgaoEmissor = "SSP";
                     t.Documentos.RG.DtExped = D(2005, 6, 7);
                     // The arrival date brings the foreign worker group into being; a later case
                     // shows that without it nothing is written, whatever the other defaults are.
                     t.TrabEstrangeiro.DtChegada = D(2010, 1, 2);
                     t.TrabEstrangeiro.CasadoBr = "N";
                     t.TrabEstrangeiro.FilhosBr = "S";
                   }),
       "<trabalhador>" + kCpfNis + kPessoa + kNascimento2x +
           "<documentos><RG><nrRg>1234567</nrRg><orgaoEmissor>SSP</orgaoEmissor><dtExped>2005-06-07</dtExped></RG>"
           "</documentos>" +
           kEndereco +
           "<trabEstrangeiro><dtChegada>2010-01-02</dtChegada><classTrabEstrang>01</classTrabEstrang>"
           "<casadoBr>N</casadoBr><filhosBr>S</filhosBr></trabEstrangeiro>" +
           kContato2x + "</trabalhador>"},
  });
}

TEST(GruposTrabalhador, PersonalDataGroups) {
  VerificarCasos({
      {"birth under the benefit events' tag", ve02_05_00,
       [](TEventoGrupos& e) {
         // The caller chooses the tag of the birth group. Municipality, state and mother's name
         // are empty here and leave no trace, neither elements nor alerts.
         TNascimento n;
         n.dtNascto = D(1950, 1, 31);
         n.PaisNascto = "105";
         n.PaisNac = "105";
         e.GerarNascimento(n, "dadosNasc");
       },
       "<dadosNasc><dtNascto>1950-01-31</dtNascto><paisNascto>105</paisNascto><paisNac>105</paisNac></dadosNasc>"},
      {"documents: only the CNH", ve02_05_00,
       [](TEventoGrupos& e) {
         // A document kind without a number produces no element, so the CNH stands alone in the
         // group. Its issue date and first licence date are optional and missing here.
         TDocumentos d;
         d.CNH.nrRegCnh = "123456789";
         d.CNH.ufCnh = "SP";
         d.CNH.DtValid = D(2030, 1, 31);
         d.CNH.categoriaCnh = cnB;
         e.GerarDocumentos(d);
       },
       "<documentos><CNH><nrRegCnh>123456789</nrRegCnh><ufCnh>SP</ufCnh><dtValid>2030-01-31</dtValid>"
       "<categoriaCnh>B</categoriaCnh></CNH></documentos>"},
      {"documents: every kind, in order", ve02_04_01,
       [](TEventoGrupos& e) {
         // The kinds are filled in the reverse of the order in which they must appear: CNH first
         // here, CTPS first in the text. The order therefore comes from the writer, as the
         // schema's sequence requires, and not from the caller.
         TDocumentos d;
         d.CNH.nrRegCnh = "9";
         d.CNH.ufCnh = "RJ";
         d.CNH.DtValid = D(2030, 1, 31);
         // Within the CNH too the position is fixed by the writer: the issue date goes between the
         // number and the state, not next to the validity.
         d.CNH.DtExped = D(2020, 1, 31);
         d.CNH.dtPriHab = D(2000, 1, 31);
         d.CNH.categoriaCnh = cnAB;
         d.OC.NrOc = "5";
         d.OC.OrgaoEmissor = "CREA";
         d.OC.DtValid = D(2026, 2, 1);
         d.RNE.NrRne = "4";
         d.RNE.OrgaoEmissor = "PF";
         d.RG.NrRg = "3";
         d.RG.OrgaoEmissor = "SSP";
         d.RIC.NrRic = "2";
         d.RIC.OrgaoEmissor = "SSP";
         d.CTPS.NrCtps = "1";
         d.CTPS.SerieCtps = "001";
         d.CTPS.UfCtps = "SP";
         e.GerarDocumentos(d);
       },
       "<documentos><CTPS><nrCtps>1</nrCtps><serieCtps>001</serieCtps><ufCtps>SP</ufCtps></CTPS>"
       "<RIC><nrRic>2</nrRic><orgaoEmissor>SSP</orgaoEmissor></RIC><RG><nrRg>3</nrRg><orgaoEmissor>SSP</orgaoEmissor>"
       "</RG><RNE><nrRne>4</nrRne><orgaoEmissor>PF</orgaoEmissor></RNE><OC><nrOc>5</nrOc><orgaoEmissor>CREA"
       "</orgaoEmissor><dtValid>2026-02-01</dtValid></OC><CNH><nrRegCnh>9</nrRegCnh><dtExped>2020-01-31</dtExped>"
       "<ufCnh>RJ</ufCnh><dtValid>2030-01-31</dtValid><dtPriHab>2000-01-31</dtPriHab><categoriaCnh>AB</categoriaCnh>"
       "</CNH></documentos>"},
      {"documents: none filled", ve02_05_00, [](TEventoGrupos& e) { e.GerarDocumentos(TDocumentos()); }, ""},
      {"disability: no flag set (the motor one is not written)", veS01_00_00,
       [](TEventoGrupos& e) {
         TInfoDeficiencia d;
         d.DefVisual = d.DefMental = d.DefIntelectual = d.DefAuditiva = d.DefFisica = d.ReabReadap = tpNao;
         // DefMotora has no element in the group and does not count as a disability either: set
         // alone, it leaves the whole group out, with no alert.
         d.DefMotora = tpSim;
         e.GerarInfoDeficiencia(d, 2);
       },
       ""},
      {"disability of an employee", ve02_05_00,
       [](TEventoGrupos& e) {
         TInfoDeficiencia d;
         d.DefMotora = d.DefMental = d.DefIntelectual = d.DefAuditiva = d.DefFisica = d.ReabReadap = tpNao;
         // One flag set to yes is enough to write the group, and the other five are then written
         // as N. Their order in the text (physical, visual, hearing, mental, intellectual,
         // readaptation) differs from the order of assignment.
         d.DefVisual = tpSim;
         d.infoCota = snfSim;
         // Variant 2, the employee, is the one that writes infoCota; the next case passes 3 and
         // gets the group without it.
         e.GerarInfoDeficiencia(d, 2);
       },
       "<infoDeficiencia><defFisica>N</defFisica><defVisual>S</defVisual><defAuditiva>N</defAuditiva>"
       "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap><infoCota>S</infoCota>"
       "</infoDeficiencia>"},
      {"disability of a worker without bond: no infoCota", veS01_00_00,
       [](TEventoGrupos& e) {
         TInfoDeficiencia d;
         d.DefMotora = d.DefVisual = d.DefMental = d.DefIntelectual = d.DefAuditiva = d.DefFisica = tpNao;
         // Rehabilitation alone also brings the group into being, with the five disability flags
         // at N. The observation closes the group and is written because it is filled.
         d.ReabReadap = tpSim;
         d.Observacao = "Reabilitado";
         e.GerarInfoDeficiencia(d, 3);
       },
       "<infoDeficiencia><defFisica>N</defFisica><defVisual>N</defVisual><defAuditiva>N</defAuditiva>"
       "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>S</reabReadap>"
       "<observacao>Reabilitado</observacao></infoDeficiencia>"},
      {"dependants in S-1.0: sexoDep only as F or M", veS01_00_00,
       [](TEventoGrupos& e) {
         TDependenteCollection l;
         // The lower-case "m" is not accepted as a sex code: the element is left out without an
         // alert, while "F" is written. The two dependants are otherwise equal, so the texts
         // differ in that element alone.
         for (const char* sexo : {"m", "F"}) {
           TDependenteCollectionItem* d = l.New();
           d->nmDep = "Filho";
           d->dtNascto = D(2015, 3, 1);
           d->sexoDep = sexo;
           // depIRRF is not set and comes out as S, as does an untouched depSF or incTrab in the
           // 2.x case below.
           d->depSF = d->incTrab = tpNao;
         }
         e.GerarDependente(l);
       },
       "<dependente><tpDep>01</tpDep><nmDep>Filho</nmDep><dtNascto>2015-03-01</dtNascto><depIRRF>S</depIRRF>"
       "<depSF>N</depSF><incTrab>N</incTrab></dependente><dependente><tpDep>01</tpDep><nmDep>Filho</nmDep>"
       "<dtNascto>2015-03-01</dtNascto><sexoDep>F</sexoDep><depIRRF>S</depIRRF><depSF>N</depSF><incTrab>N</incTrab>"
       "</dependente>"},
      {"dependants in 2.x: no sexoDep", ve02_05_00,
       [](TEventoGrupos& e) {
         TDependenteCollection l;
         TDependenteCollectionItem* d = l.New();
         d->tpDep = tdFilhoOuEnteado;
         d->nmDep = "Filha";
         d->dtNascto = D(2016, 4, 2);
         d->cpfDep = "11122233344";
         // The sex is filled but 2.x has no element for it; it is left out and no alert is
         // expected.
         d->sexoDep = "F";
         e.GerarDependente(l);
       },
       "<dependente><tpDep>03</tpDep><nmDep>Filha</nmDep><dtNascto>2016-04-02</dtNascto><cpfDep>11122233344</cpfDep>"
       "<depIRRF>S</depIRRF><depSF>S</depSF><incTrab>S</incTrab></dependente>"},
      {"retirement: only when retired", ve02_05_00,
       [](TEventoGrupos& e) {
         TAposentadoria a;
         // The group states a retirement and nothing else, so a no removes it entirely instead of
         // writing N.
         a.TrabAposent = tpNao;
         e.GerarAposentadoria(a);
       },
       ""},
      {"contact: none when nothing is given", veS01_00_00,
       [](TEventoGrupos& e) { e.GerarContato(TContatoTrabalhador()); }, ""},
      {"contact: S-1.0 has no alternative phone", veS01_00_00,
       [](TEventoGrupos& e) {
         TContatoTrabalhador c;
         // The only contact given has no place in S-1.0, so there is nothing left to write and the
         // whole group disappears rather than being written empty.
         c.FoneAlternat = "1133334444";
         e.GerarContato(c);
       },
       ""},
      {"contact: 2.x writes the alternative phone alone", ve02_05_00,
       [](TEventoGrupos& e) {
         TContatoTrabalhador c;
         // The same input as the case before, in 2.x: the alternative phone is enough for a
         // contact group even though the main phone and the e-mail are missing.
         c.FoneAlternat = "1133334444";
         e.GerarContato(c);
       },
       "<contato><foneAlternat>1133334444</foneAlternat></contato>"},
      {"foreign worker: none without an arrival date", ve02_05_00,
       [](TEventoGrupos& e) { e.GerarTrabEstrangeiro(TTrabEstrangeiro()); }, ""},
      {"issuer of S-2210: nrOC", veS01_00_00,
       [](TEventoGrupos& e) {
         TEmitente m;
         m.nmEmit = "Dr X";
         // The number is written under a tag spelled by the event: nrOC for S-2210, nrOc for
         // S-2230, and no element for other events. XML names are case-sensitive, so the wrong
         // spelling would fail the schema.
         m.nrOc = "12345";
         m.ufOC = "SP";
         e.GerarEmitente(m, teS2210);
       },
       "<emitente><nmEmit>Dr X</nmEmit><ideOC>1</ideOC><nrOC>12345</nrOC><ufOC>SP</ufOC></emitente>"},
      {"issuer of S-2230: nrOc", veS01_00_00,
       [](TEventoGrupos& e) {
         TEmitente m;
         m.nmEmit = "Dr X";
         // idCRO is written as ideOC 2; the untouched value of the other two cases gives 1. The
         // state of the issuing body is empty here and left out.
         m.ideOC = idCRO;
         m.nrOc = "12345";
         e.GerarEmitente(m, teS2230);
       },
       "<emitente><nmEmit>Dr X</nmEmit><ideOC>2</ideOC><nrOc>12345</nrOc></emitente>"},
      {"issuer of any other event: no number", veS01_00_00,
       [](TEventoGrupos& e) {
         TEmitente m;
         m.nmEmit = "Dr X";
         // Filled to show that S-2220 drops the number without an alert, while the state is still
         // written.
         m.nrOc = "12345";
         m.ufOC = "SP";
         e.GerarEmitente(m, teS2220);
       },
       "<emitente><nmEmit>Dr X</nmEmit><ideOC>1</ideOC><ufOC>SP</ufOC></emitente>"},
  });
}

// ---- Bond groups --------------------------------------------------------------------------------

void PreencherVinculoGrupos(TVinculo& v) {
  // Fills the optional parts of a bond together: preliminary receipt, CPF change, leave and
  // assignment. Which of them reach the text then depends on the layout and on the variant alone.
  v.matricula = "M-001";
  v.nrRecInfPrelim = "REC-1";
  v.cadIni = tpNao;
  // A regime other than fixed working hours, so the contract needs no horContratual. The union's
  // CNPJ is left empty as well, which keeps the employee group out and leaves infoRegimeTrab empty
  // in the expected texts.
  v.infoRegimeTrab.InfoCeletista.TpRegJor = rjAtividadeExtEspecificadaIncisoIArt62CLT;
  v.infoContrato.CodCateg = 101;
  // Amounts are written with two decimals: 1500.5 becomes 1500.50.
  v.infoContrato.Remuneracao.VrSalFx = 1500.5;
  v.infoContrato.Remuneracao.UndSalFixo = sfPorMes;
  v.mudancaCPF.cpfAnt = "98765432100";
  v.mudancaCPF.matricAnt = "M-000";
  v.mudancaCPF.dtAltCPF = D(2023, 1, 10);
  v.afastamento.DtIniAfast = D(2024, 2, 1);
  // Written as the two-character code 03.
  v.afastamento.codMotAfast = mtvAcidenteDoencaNaoTrabalho;
  v.cessao.dtIniCessao = D(2024, 3, 1);
}

// The variant passed to GerarVinculo: 2 is the admission, 3 the contract change, and 1 leaves out
// the fields that belong to the admission. The input is the same for the three.
Escritor Vinculo(int tipo) {
  return [tipo](TEventoGrupos& e) {
    TVinculo v;
    PreencherVinculoGrupos(v);
    e.GerarVinculo(v, tipo);
  };
}

// tpRegTrab and tpRegPrev are not set by PreencherVinculoGrupos; the value 1 in both is the
// structure's default.
const std::string kVinculoIni = "<vinculo><matricula>M-001</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>";
// Layout 2.x writes localTrabalho even when no workplace is given, as an empty group and with no
// alert; the S-1.0 constant below ends right after the duration.
const std::string kRegimeEContrato =
    "<infoRegimeTrab></infoRegimeTrab><infoContrato><codCateg>101</codCateg><remuneracao><vrSalFx>1500.50</vrSalFx>"
    "<undSalFixo>5</undSalFixo></remuneracao><duracao><tpContr>1</tpContr></duracao><localTrabalho></localTrabalho>"
    "</infoContrato>";
// S-1.0: with neither place given the writer leaves the workplace out (the readers demand one where
// the category requires it).
const std::string kRegimeEContratoS10 =
    "<infoRegimeTrab></infoRegimeTrab><infoContrato><codCateg>101</codCateg><remuneracao><vrSalFx>1500.50</vrSalFx>"
    "<undSalFixo>5</undSalFixo></remuneracao><duracao><tpContr>1</tpContr></duracao></infoContrato>";
// Expected in the admissions of 2.05.00 and S-1.0. The 2.04.02 case holds the same input and must
// not show it.
const std::string kMudancaCPF =
    "<mudancaCPF><cpfAnt>98765432100</cpfAnt><matricAnt>M-000</matricAnt><dtAltCPF>2023-01-10</dtAltCPF></mudancaCPF>";
const std::string kAfastamento =
    "<afastamento><dtIniAfast>2024-02-01</dtIniAfast><codMotAfast>03</codMotAfast></afastamento>";
// Only the S-1.0 cases expect the assignment; both 2.x admissions leave it out, without an alert,
// although the date is filled.
const std::string kCessao = "<cessao><dtIniCessao>2024-03-01</dtIniCessao></cessao>";

// The order inside the bond is fixed: regimes, preliminary receipt (2.x), cadIni, regime group,
// contract, CPF change, leave, assignment. Variant 1 loses the CPF change, and variant 3 is
// reduced to tpRegPrev whatever else is filled.
TEST(GruposVinculo, BondByLayoutAndVariant) {
  VerificarCasos({
      {"admission in 2.05.00: mudancaCPF, no cessao", ve02_05_00, Vinculo(2),
       kVinculoIni + "<nrRecInfPrelim>REC-1</nrRecInfPrelim><cadIni>N</cadIni>" + kRegimeEContrato + kMudancaCPF +
           kAfastamento + "</vinculo>"},
      {"admission in 2.04.02: no mudancaCPF, no cessao", ve02_04_02, Vinculo(2),
       kVinculoIni + "<nrRecInfPrelim>REC-1</nrRecInfPrelim><cadIni>N</cadIni>" + kRegimeEContrato + kAfastamento +
           "</vinculo>"},
      {"admission in S-1.0: no nrRecInfPrelim", veS01_00_00, Vinculo(2),
       kVinculoIni + "<cadIni>N</cadIni>" + kRegimeEContratoS10 + kMudancaCPF + kAfastamento + kCessao + "</vinculo>"},
      {"variant 1: no fields of the admission", veS01_00_00, Vinculo(1),
       kVinculoIni + "<cadIni>N</cadIni>" + kRegimeEContratoS10 + kAfastamento + kCessao + "</vinculo>"},
      {"contract change: tpRegPrev alone", ve02_05_00, Vinculo(3), "<vinculo><tpRegPrev>1</tpRegPrev></vinculo>"},
      {"contract change in S-1.0", veS01_00_00,
       [](TEventoGrupos& e) {
         TVinculo v;
         PreencherVinculoGrupos(v);
         // Changes the one value that variant 3 writes: rpRPPS comes out as 2, so the text follows
         // the bond and is not a constant.
         v.tpRegPrev = rpRPPS;
         e.GerarVinculo(v, 3);
       },
       "<vinculo><tpRegPrev>2</tpRegPrev></vinculo>"},
  });
}

// Fills an employee whose journey regime, admission kind and admission indicator keep their
// defaults, each written as 1. The union's CNPJ matters most: without it the writer produces no
// employee group at all.
void PreencherCeletista(TInfoCeletista& c) {
  c.DtAdm = D(2024, 1, 15);
  c.nrProcTrab = "0001234";
  c.NatAtividade = navUrbano;
  // The month of the union's base date. Values outside 1 to 12 are left out: the cases try 0 and
  // 13, and neither gives an alert.
  c.dtBase = 5;
  c.cnpjSindCategProf = "11222333000181";
  c.FGTS.DtOpcFGTS = D(2024, 1, 15);
}

// The writer starts from the complete employee and lets the case take something away, so what a
// case changes is visible in its own row.
Escritor Celetista(std::function<void(TInfoCeletista&)> ajuste = {}) {
  return [=](TEventoGrupos& e) {
    TInfoCeletista c;
    PreencherCeletista(c);
    if (ajuste) ajuste(c);
    e.GerarInfoCeletista(c);
  };
}

// The start that layouts share. After it S-1.0 continues with nrProcTrab, which 2.x does not
// write, before the journey regime.
const std::string kCeletistaIni =
    "<infoCeletista><dtAdm>2024-01-15</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao>";

void PreencherTemporario(TTrabTemporario& t) {
  // hipLeg decides whether the group exists: with 0 nothing is written, whatever else is filled.
  t.hipLeg = 1;
  t.justContr = "Substituicao";
  t.tpinclContr = icLocaisSemFiliais;
  t.IdeTomadorServ.NrInsc = "11222333000181";
  // The service taker and its establishment have different numbers (ending in 000181 and 000262),
  // so the text tells them apart: 2.x nests the second inside ideTomadorServ, and S-1.0 writes the
  // second directly in trabTemporario.
  t.IdeTomadorServ.ideEstabVinc.NrInsc = "11222333000262";
  t.IdeTrabSubstituido.New()->CpfTrabSubst = "11122233344";
}

// Writes the temporary work group by itself. The employee case further down reaches the same
// writer through GerarInfoCeletista.
Escritor Temporario(std::function<void(TTrabTemporario&)> ajuste = {}) {
  return [=](TEventoGrupos& e) {
    TTrabTemporario t;
    PreencherTemporario(t);
    if (ajuste) ajuste(t);
    e.GerarTrabTemporario(t);
  };
}

void PreencherEstatutario(TInfoEstatutario& s) {
  // Holds the dates of both families: 2.x writes appointment, possession and exercise, S-1.0 the
  // exercise alone. The ceiling and bonus indicators are for S-1.0 and leave no trace in 2.x.
  s.dtNomeacao = D(2020, 2, 1);
  s.dtPosse = D(2020, 2, 10);
  s.dtExercicio = D(2020, 2, 15);
  s.tpPlanRP = prpPlanoPrevidenciarioOuUnico;
  s.indTetoRGPS = snfSim;
  s.indAbonoPerm = snfNao;
  s.dtIniAbono = D(2021, 1, 1);
}

Escritor Estatutario(std::function<void(TInfoEstatutario&)> ajuste = {}) {
  return [=](TEventoGrupos& e) {
    TInfoEstatutario s;
    PreencherEstatutario(s);
    if (ajuste) ajuste(s);
    e.GerarInfoEstatutario(s);
  };
}

// The statutory group appears or not by its dates, and by layout: 2.04.02 needs the appointment,
// 2.05.00 is satisfied with the exercise date and then writes an empty dtNomeacao with its alert,
// and S-1.0 looks at the exercise date. A date of 0.5 is a time without a day and counts as
// missing.
TEST(GruposVinculo, RegimeGroups) {
  VerificarCasos({
      {"employee in 2.x: FGTS, no nrProcTrab", ve02_05_00, Celetista(),
       kCeletistaIni +
           "<tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase><cnpjSindCategProf>11222333000181"
           "</cnpjSindCategProf><FGTS><opcFGTS>1</opcFGTS><dtOpcFGTS>2024-01-15</dtOpcFGTS></FGTS></infoCeletista>"},
      {"employee in S-1.0: nrProcTrab, FGTS with its date alone", veS01_00_00, Celetista(),
       kCeletistaIni +
           "<nrProcTrab>0001234</nrProcTrab><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase>"
           "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><FGTS><dtOpcFGTS>2024-01-15</dtOpcFGTS></FGTS>"
           "</infoCeletista>"},
      {"employee in S-1.0 without FGTS date: no FGTS", veS01_00_00,
       Celetista([](TInfoCeletista& c) { c.FGTS.DtOpcFGTS = 0; }),
       kCeletistaIni +
           "<nrProcTrab>0001234</nrProcTrab><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase>"
           "<cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista>"},
      {"employee: dtBase 0 left out", veS01_00_00, Celetista([](TInfoCeletista& c) { c.dtBase = 0; }),
       kCeletistaIni +
           "<nrProcTrab>0001234</nrProcTrab><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
           "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><FGTS><dtOpcFGTS>2024-01-15</dtOpcFGTS></FGTS></infoCeletista>"},
      {"employee: dtBase 13 left out", veS01_00_00, Celetista([](TInfoCeletista& c) { c.dtBase = 13; }),
       kCeletistaIni +
           "<nrProcTrab>0001234</nrProcTrab><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
           "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><FGTS><dtOpcFGTS>2024-01-15</dtOpcFGTS></FGTS></infoCeletista>"},
      {"employee without the union's CNPJ: nothing", ve02_05_00,
       Celetista([](TInfoCeletista& c) { c.cnpjSindCategProf.clear(); }), ""},
      {"employee with temporary work and apprenticeship (the service taker told)", veS01_00_00,
       Celetista([](TInfoCeletista& c) {
         // Both optional groups follow the FGTS, temporary work first and apprenticeship last.
         // S-1.0 names the service taker it cannot send, while the kind of inclusion is dropped
         // without an alert.
         PreencherTemporario(c.TrabTemporario);
         c.aprend.NrInsc = "11222333000181";
         // Cleared, the lawsuit number leaves no element behind, unlike the required fields, which
         // would be written empty.
         c.nrProcTrab.clear();
       }),
       kCeletistaIni +
           "<tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase><cnpjSindCategProf>11222333000181"
           "</cnpjSindCategProf><FGTS><dtOpcFGTS>2024-01-15</dtOpcFGTS></FGTS><trabTemporario><hipLeg>1</hipLeg><justContr>Substituicao</justContr><ideEstabVinc>"
           "<tpInsc>1</tpInsc><nrInsc>11222333000262</nrInsc></ideEstabVinc><ideTrabSubstituido><cpfTrabSubst>"
           "11122233344</cpfTrabSubst></ideTrabSubstituido></trabTemporario><aprend><tpInsc>1</tpInsc><nrInsc>"
           "11222333000181</nrInsc></aprend></infoCeletista>",
       {"ideTomadorServ não cabe no leiaute S-1.0"}},
      {"temporary work in 2.x: service taker with its establishment", ve02_05_00, Temporario(),
       "<trabTemporario><hipLeg>1</hipLeg><justContr>Substituicao</justContr><tpInclContr>1</tpInclContr>"
       "<ideTomadorServ><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><ideEstabVinc><tpInsc>1</tpInsc>"
       "<nrInsc>11222333000262</nrInsc></ideEstabVinc></ideTomadorServ><ideTrabSubstituido><cpfTrabSubst>"
       "11122233344</cpfTrabSubst></ideTrabSubstituido></trabTemporario>"},
      {"temporary work in 2.x without inclusion kind and establishment", ve02_04_01,
       Temporario([](TTrabTemporario& t) {
         // icNenhum means that no kind of inclusion applies, so tpInclContr is not written at all.
         t.tpinclContr = icNenhum;
         // An establishment without a number removes its nested group, and the emptied list below
         // removes the substituted workers; the service taker itself stays.
         t.IdeTomadorServ.ideEstabVinc.NrInsc.clear();
         t.IdeTrabSubstituido.Clear();
       }),
       "<trabTemporario><hipLeg>1</hipLeg><justContr>Substituicao</justContr><ideTomadorServ><tpInsc>1</tpInsc>"
       "<nrInsc>11222333000181</nrInsc></ideTomadorServ></trabTemporario>"},
      {"temporary work: none without hipLeg", ve02_05_00, Temporario([](TTrabTemporario& t) { t.hipLeg = 0; }), ""},
      {"statutory servant in 2.05.00", ve02_05_00, Estatutario(),
       "<infoEstatutario><indProvim>1</indProvim><tpProv>1</tpProv><dtNomeacao>2020-02-01</dtNomeacao><dtPosse>"
       "2020-02-10</dtPosse><dtExercicio>2020-02-15</dtExercicio><tpPlanRP>1</tpPlanRP></infoEstatutario>"},
      {"statutory servant in 2.x with a court decision, no plan", ve02_04_01,
       Estatutario([](TInfoEstatutario& s) {
         // prpNenhum leaves tpPlanRP out. The court decision group is written because its lawsuit
         // number is given, and closes the statutory group.
         s.tpPlanRP = prpNenhum;
         s.infoDecJud.nrProcJud = "123";
       }),
       "<infoEstatutario><indProvim>1</indProvim><tpProv>1</tpProv><dtNomeacao>2020-02-01</dtNomeacao><dtPosse>"
       "2020-02-10</dtPosse><dtExercicio>2020-02-15</dtExercicio><infoDecJud><nrProcJud>123</nrProcJud>"
       "</infoDecJud></infoEstatutario>"},
      {"statutory servant in S-1.0: dtExercicio right after tpProv", veS01_00_00, Estatutario(),
       "<infoEstatutario><tpProv>1</tpProv><dtExercicio>2020-02-15</dtExercicio><tpPlanRP>1</tpPlanRP>"
       "<indTetoRGPS>S</indTetoRGPS><indAbonoPerm>N</indAbonoPerm><dtIniAbono>2021-01-01</dtIniAbono>"
       "</infoEstatutario>"},
      {"statutory servant in S-1.0 without the optional indicators", veS01_00_00,
       Estatutario([](TInfoEstatutario& s) {
         // snfNada stands for not informed and removes the element, whereas snfNao writes N.
         // Without the bonus indicator its start date is not written either, although
         // PreencherEstatutario filled it.
         s.indTetoRGPS = snfNada;
         s.indAbonoPerm = snfNada;
       }),
       "<infoEstatutario><tpProv>1</tpProv><dtExercicio>2020-02-15</dtExercicio><tpPlanRP>1</tpPlanRP>"
       "</infoEstatutario>"},
      {"statutory servant in 2.04.02 without appointment date: nothing", ve02_04_02,
       Estatutario([](TInfoEstatutario& s) { s.dtNomeacao = 0; }), ""},
      {"statutory servant in 2.05.00 by the exercise date alone", ve02_05_00,
       Estatutario([](TInfoEstatutario& s) { s.dtNomeacao = 0; }),
       "<infoEstatutario><indProvim>1</indProvim><tpProv>1</tpProv><dtNomeacao/><dtPosse>2020-02-10</dtPosse>"
       "<dtExercicio>2020-02-15</dtExercicio><tpPlanRP>1</tpPlanRP></infoEstatutario>",
       {"/dtNomeacao" + kNenhum}},
      {"statutory servant in S-1.0 without exercise date: nothing", veS01_00_00,
       Estatutario([](TInfoEstatutario& s) { s.dtExercicio = 0.5; }), ""},
  });
}

TEST(GruposVinculo, SuccessionTransferCpfChangeAndDates) {
  // The same succession goes to three layouts. The number set through cnpjEmpregAnt() comes out as
  // tpInscAnt and cnpjEmpregAnt in 2.05.00, as cnpjEmpregAnt alone in 2.04.02, and as tpInsc and
  // nrInsc in S-1.0.
  auto sucessao = [](TEventoGrupos& e) {
    pcesCommon::TSucessaoVinc s;
    s.cnpjEmpregAnt() = "11222333000181";
    s.matricAnt = "A1";
    s.dtTransf = D(2023, 5, 1);
    e.GerarSucessaoVinc(s);
  };
  auto mudanca2 = [](TEventoGrupos& e) {
    TMudancaCPF2 m;
    m.cpfAnt = "98765432100";
    // Letters and zeros show that the former registration is handled as text; read as a number it
    // would be lost. S-1.0 writes it, 2.05.00 leaves it out without an alert.
    m.matricAnt = "MAT-0000000000000001";
    m.dtAltCPF = D(2023, 1, 10);
    m.observacao = "Troca";
    e.GerarMudancaCPF2(m);
  };
  // The shortest of the CPF change groups, with the new CPF as its one field. Like the second
  // variant it does not exist in the 2.04 layouts and writes nothing there.
  auto mudanca3 = [](TEventoGrupos& e) {
    TMudancaCPF3 m;
    m.novoCPF = "98765432100";
    e.GerarMudancaCPF3(m);
  };
  VerificarCasos({
      {"succession in 2.05.00", ve02_05_00, sucessao,
       "<sucessaoVinc><tpInscAnt>1</tpInscAnt><cnpjEmpregAnt>11222333000181</cnpjEmpregAnt><matricAnt>A1</matricAnt>"
       "<dtTransf>2023-05-01</dtTransf></sucessaoVinc>"},
      {"succession in 2.04.x: the CNPJ alone", ve02_04_02, sucessao,
       "<sucessaoVinc><cnpjEmpregAnt>11222333000181</cnpjEmpregAnt><matricAnt>A1</matricAnt>"
       "<dtTransf>2023-05-01</dtTransf></sucessaoVinc>"},
      {"succession in S-1.0", veS01_00_00, sucessao,
       "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><matricAnt>A1</matricAnt>"
       "<dtTransf>2023-05-01</dtTransf></sucessaoVinc>"},
      {"succession without number: nothing", veS01_00_00,
       [](TEventoGrupos& e) { e.GerarSucessaoVinc(pcesCommon::TSucessaoVinc()); }, ""},
      {"domestic transfer", ve02_05_00,
       [](TEventoGrupos& e) {
         TtransfDom t;
         t.cpfSubstituido = "11122233344";
         t.dtTransf = D(2023, 5, 1);
         e.GerarTransfDom(t);
         // The second call has no data and must add nothing, so the expected text holds a single
         // group.
         e.GerarTransfDom(TtransfDom());
       },
       "<transfDom><cpfSubstituido>11122233344</cpfSubstituido><dtTransf>2023-05-01</dtTransf></transfDom>"},
      {"CPF change 2 in S-1.0: matricAnt as text", veS01_00_00, mudanca2,
       "<mudancaCPF><cpfAnt>98765432100</cpfAnt><matricAnt>MAT-0000000000000001</matricAnt><dtAltCPF>2023-01-10"
       "</dtAltCPF><observacao>Troca</observacao></mudancaCPF>"},
      {"CPF change 2 in 2.05.00: no matricAnt", ve02_05_00, mudanca2,
       "<mudancaCPF><cpfAnt>98765432100</cpfAnt><dtAltCPF>2023-01-10</dtAltCPF><observacao>Troca</observacao>"
       "</mudancaCPF>"},
      {"CPF change 2 in S-1.0 without matricAnt", veS01_00_00,
       [](TEventoGrupos& e) {
         // No former registration and no observation this time: S-1.0 treats both as optional, so
         // they disappear without an alert.
         TMudancaCPF2 m;
         m.cpfAnt = "98765432100";
         m.dtAltCPF = D(2023, 1, 10);
         e.GerarMudancaCPF2(m);
       },
       "<mudancaCPF><cpfAnt>98765432100</cpfAnt><dtAltCPF>2023-01-10</dtAltCPF></mudancaCPF>"},
      {"CPF change 2 in 2.04.02: nothing", ve02_04_02, mudanca2, ""},
      {"CPF change 3", veS01_00_00, mudanca3, "<mudancaCPF><novoCPF>98765432100</novoCPF></mudancaCPF>"},
      {"CPF change 3 in 2.04.01: nothing", ve02_04_01, mudanca3, ""},
      {"leave with a two-character reason", veS01_00_00,
       [](TEventoGrupos& e) {
         TAfastamento a;
         a.DtIniAfast = D(2024, 2, 1);
         // The reason is a code with two characters, so the leading zero of 05 must survive; a
         // numeric field would give 5.
         a.codMotAfast = mtvAfastLicencaRegimeProprioSemRemuneracao;
         e.GerarAfastamento(a);
         // A leave without a start date writes nothing. This second call therefore leaves the text
         // as the first one made it.
         e.GerarAfastamento(TAfastamento());
       },
       "<afastamento><dtIniAfast>2024-02-01</dtIniAfast><codMotAfast>05</codMotAfast></afastamento>"},
      {"termination, assignment and quarantine by their dates", ve02_05_00,
       [](TEventoGrupos& e) {
         TDesligamento d;
         Tcessao c;
         TQuarentena q;
         // The three writers run once with empty dates and once with dates. The expected text
         // holds one group of each, which shows that the first round wrote nothing.
         e.GerarDesligamento(d);
         e.GerarCessao(c);
         e.GerarQuarentena(q);
         d.DtDeslig = D(2024, 4, 30);
         c.dtIniCessao = D(2024, 5, 1);
         q.dtFimQuar = D(2024, 10, 31);
         e.GerarDesligamento(d);
         e.GerarCessao(c);
         e.GerarQuarentena(q);
       },
       "<desligamento><dtDeslig>2024-04-30</dtDeslig></desligamento><cessao><dtIniCessao>2024-05-01</dtIniCessao>"
       "</cessao><quarentena><dtFimQuar>2024-10-31</dtFimQuar></quarentena>"},
  });
}

// ---- Remuneration, process and rate groups -----------------------------------------------------------

void PreencherRubrica(TRubricaCollectionItem& r, tpIndApurIR ir = tiaiNormal) {
  // The registration is filled but no rubric element carries it; it does not appear in any
  // expected rubric.
  r.matricula = "M-001";
  r.codRubr = "R001";
  r.ideTabRubr = "T1";
  // The figures belong together: 10.5 units at 100 make 1050. They are written with two decimals
  // as 10.50, 100.00 and 1050.00.
  r.qtdRubr = 10.5;
  // Layout 2.x writes the unit price. S-1.0 has no element for it and records one alert, which is
  // why the S-1.0 cases with this rubric carry that line.
  r.vrUnit = 100;
  r.vrRubr = 1050;
  r.indApurIR = ir;
}

// The caller's tag names the group, since the same rubric structure is written under itemsRemun or
// detVerbas according to the place in the event.
Escritor Rubricas(tpIndApurIR ir, const char* tag) {
  return [=](TEventoGrupos& e) {
    TRubricaCollection l;
    PreencherRubrica(*l.New(), ir);
    e.GerarItensRemun(l, tag);
  };
}

// Adds a complete invoice and returns the new item, so a case can change one field in the same
// expression, as in NovaNota(l)->serie.clear(). The item belongs to the list.
TNfsItem* NovaNota(TNfsColecao& l) {
  TNfsItem* n = l.New();
  n->serie = "1";
  n->nrDocto = "123";
  n->dtEmisNF = D(2019, 3, 5);
  // Amounts with one decimal, two decimals and none (1234.5, 1.23 and 2), which come out as
  // 1234.50, 1.23 and 2.00.
  n->vlrBruto = 1234.5;
  n->vrCPDescPR = 12.3;
  n->vrRatDescPR = 1.23;
  n->vrSenarDesc = 2;
  return n;
}

// The invoice as 2.05.00 and S-1.0 write it: an element without content whose values are
// attributes. Layouts 2.04.01 and 2.04.02 write the same values as child elements.
const std::string kNotaAtributos =
    "<nfs serie=\"1\" nrDocto=\"123\" dtEmisNF=\"2019-03-05\" vlrBruto=\"1234.50\" vrCPDescPR=\"12.30\" "
    "vrRatDescPR=\"1.23\" vrSenarDesc=\"2.00\"></nfs>";

TEST(GruposRemuneracao, RubricsEstablishmentsAndOtherEmployers) {
  VerificarCasos({
      {"rubric in 2.x: vrUnit, no indApurIR", ve02_05_00, Rubricas(tiaiNormal, "itensRemun"),
       "<itensRemun><codRubr>R001</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>10.50</qtdRubr><vrUnit>100.00</vrUnit>"
       "<vrRubr>1050.00</vrRubr></itensRemun>"},
      {"rubric in S-1.0: indApurIR, no vrUnit", veS01_00_00, Rubricas(tiaiNormal, "detVerbas"),
       "<detVerbas><codRubr>R001</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>10.50</qtdRubr><vrRubr>1050.00</vrRubr>"
       "<indApurIR>0</indApurIR></detVerbas>",
       {"/vrUnit() - : vrUnit não cabe no leiaute S-1.0 e não será enviado"}},
      {"rubric in S-1.0 with tiaiNenhum: no indApurIR", veS01_00_00, Rubricas(tiaiNenhum, "itensRemun"),
       "<itensRemun><codRubr>R001</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>10.50</qtdRubr><vrRubr>1050.00</vrRubr>"
       "</itensRemun>",
       {"/vrUnit() - : vrUnit não cabe no leiaute S-1.0 e não será enviado"}},
      {"establishment whose optional groups were never read", veS01_00_00,
       [](TEventoGrupos& e) {
         // Health plan, harmful agent and simplified regime are reached through accessors that
         // this case does not call. The writer has to cope with their absence and leave the groups
         // out.
         pcesCommon::TideEstabLotCollection l;
         TideEstabLotItem* i = l.New();
         i->nrInsc = "11222333000181";
         i->codLotacao = "LOT1";
         PreencherRubrica(*i->detVerbas.New(), tiaiNenhum);
         e.GerarIdeEstabLot(l);
       },
       "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><codLotacao>LOT1</codLotacao><detVerbas>"
       "<codRubr>R001</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>10.50</qtdRubr><vrRubr>1050.00</vrRubr>"
       "</detVerbas></ideEstabLot>",
       {"/vrUnit() - : vrUnit não cabe no leiaute S-1.0 e não será enviado"}},
      {"establishment with health plan, harmful agent and simplified regime", ve02_05_00,
       [](TEventoGrupos& e) {
         pcesCommon::TideEstabLotCollection l;
         TideEstabLotItem* i = l.New();
         // tiCAEPF is written as tpInsc 3, and the number keeps its 14 digits: the cut to the root
         // applies to the employer, not to the establishment.
         i->tpInsc = tiCAEPF;
         i->nrInsc = "12345678901234";
         i->codLotacao = "LOT2";
         // The operator is added through the accessor of the health plan group, and the dependant
         // below goes into the operator's own list, giving the nesting infoSaudeColet, detOper,
         // detPlano.
         TDetOperCollectionItem* o = i->infoSaudeColet().detOper.New();
         o->cnpjOper = "11222333000181";
         o->regANS = "123456";
         o->vrPgTit = 200;
         TDetPlanoCollectionItem* p = o->detPlano.New();
         p->nmDep = "Ana";
         p->dtNascto = D(1991, 1, 1);
         p->vlrPgDep = 50;
         i->infoAgNocivo().grauExp = ge2;
         i->infoSimples().indSimples = idsIntegralmente;
         e.GerarIdeEstabLot(l);
       },
       "<ideEstabLot><tpInsc>3</tpInsc><nrInsc>12345678901234</nrInsc><codLotacao>LOT2</codLotacao><infoSaudeColet>"
       "<detOper><cnpjOper>11222333000181</cnpjOper><regANS>123456</regANS><vrPgTit>200.00</vrPgTit><detPlano>"
       "<tpDep>01</tpDep><nmDep>Ana</nmDep><dtNascto>1991-01-01</dtNascto><vlrPgDep>50.00</vlrPgDep></detPlano>"
       "</detOper></infoSaudeColet><infoAgNocivo><grauExp>2</grauExp></infoAgNocivo><infoSimples><indSimples>1"
       "</indSimples></infoSimples></ideEstabLot>"},
      {"simplified regime idsNenhum: nothing", veS01_00_00,
       [](TEventoGrupos& e) {
         pcesCommon::TideEstabLotCollection l;
         TideEstabLotItem* i = l.New();
         i->nrInsc = "11222333000181";
         i->codLotacao = "L";
         // Called for its effect alone: the group now exists with its default idsNenhum, and the
         // writer must still leave infoSimples out.
         i->infoSimples();
         e.GerarIdeEstabLot(l);
       },
       "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><codLotacao>L</codLotacao></ideEstabLot>"},
      {"other employers: items without value skipped", veS01_00_00,
       [](TEventoGrupos& e) {
         TInfoMV mv;
         // Zero and a negative amount are both skipped without an alert, so one of the three items
         // remains, written as 100.50.
         for (double valor : {0.0, 100.5, -1.0}) {
           TRemunOutrEmprCollectionItem* r = mv.remunOutrEmpr.New();
           r->nrInsc = "11222333000181";
           r->codCateg = 101;
           r->vlrRemunOE = valor;
         }
         e.GerarInfoMV(mv);
       },
       "<infoMV><indMV>1</indMV><remunOutrEmpr><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><codCateg>101"
       "</codCateg><vlrRemunOE>100.50</vlrRemunOE></remunOutrEmpr></infoMV>"},
      {"other employers: indicator outside its codes writes nothing", veS01_00_00,
       [](TEventoGrupos& e) {
         TInfoMV mv;
         // A value without a code. The whole group is left out, in contrast to the mode groups,
         // where an unknown value falls back to inclusao.
         mv.indMV = static_cast<tpIndMV>(7);
         e.GerarInfoMV(mv);
       },
       ""},
      {"labour lawsuits with and without tpTrib", ve02_05_00,
       [](TEventoGrupos& e) {
         TProcJudTrabCollection l;
         TProcJudTrabCollectionItem* p = l.New();
         p->tpTrib = tptPrevidenciaria;
         p->nrProcJud = "0001";
         p->codSusp = "1";
         e.GerarProcJudTrab(l);
         // false drops tpTrib for the events whose group has no such element; the same list serves
         // both calls.
         e.GerarProcJudTrab(l, false);
       },
       "<procJudTrab><tpTrib>2</tpTrib><nrProcJud>0001</nrProcJud><codSusp>1</codSusp></procJudTrab>"
       "<procJudTrab><nrProcJud>0001</nrProcJud><codSusp>1</codSusp></procJudTrab>"},
      {"alimony", ve02_05_00,
       [](TEventoGrupos& e) {
         TPensaoAlimCollection l;
         TPensaoAlimCollectionItem* p = l.New();
         p->cpfBenef = "11122233344";
         p->dtNasctoBenef = D(2010, 1, 1);
         p->nmBenefic = "Joao";
         p->vlrPensao = 300;
         // Without a second argument the tag is penAlim. The list cases pass the same name
         // explicitly.
         e.GerarPensaoAlim(l);
       },
       "<penAlim><cpfBenef>11122233344</cpfBenef><dtNasctoBenef>2010-01-01</dtNasctoBenef><nmBenefic>Joao"
       "</nmBenefic><vlrPensao>300.00</vlrPensao></penAlim>"},
      {"foreign address and country of a payment abroad", veS01_00_00,
       [](TEventoGrupos& e) {
         // Street, city and postal code are given, and the missing number, complement or district
         // leaves no empty element behind.
         TEndExt x;
         x.dscLograd = "Main St";
         x.nmCid = "Miami";
         x.codPostal = "33101";
         e.GerarEndExt(x);
         TIdePais p;
         p.codPais = "249";
         // infDispensadoNIF is written as indNIF 2. No tax number accompanies it, and none is
         // demanded by an alert.
         p.indNIF = infDispensadoNIF;
         e.GerarIdePais(p);
       },
       "<endExt><dscLograd>Main St</dscLograd><nmCid>Miami</nmCid><codPostal>33101</codPostal></endExt>"
       "<idePais><codPais>249</codPais><indNIF>2</indNIF></idePais>"},
      {"generic process under the caller's tag", ve02_05_00,
       [](TEventoGrupos& e) {
         TProcesso p;
         p.nrProc = "123";
         p.codSusp = "1";
         e.GerarProcesso("ideProcessoIRRF", p);
         // Passing 1 gives the same text as passing nothing. With cpSemCodSusp the suspension code
         // is dropped although it is filled, for the groups that have no such element.
         e.GerarProcesso("ideProcessoIRRF", p, 1);
         e.GerarProcesso("ideProcessoFGTS", p, TEventoGrupos::cpSemCodSusp);
         // Emptied, the code is optional in this writer and vanishes without an alert. The process
         // inside the rate group behaves differently in 2.x, where an empty code is written and
         // reported.
         p.codSusp.clear();
         e.GerarProcesso("ideProcessoIRRF", p);
       },
       "<ideProcessoIRRF><nrProc>123</nrProc><codSusp>1</codSusp></ideProcessoIRRF>"
       "<ideProcessoIRRF><nrProc>123</nrProc><codSusp>1</codSusp></ideProcessoIRRF>"
       "<ideProcessoFGTS><nrProc>123</nrProc></ideProcessoFGTS>"
       "<ideProcessoIRRF><nrProc>123</nrProc></ideProcessoIRRF>"},
  });
}

// In the attribute form the writer composes the opening tag itself, so escaping, empty values and
// alerts have to be checked here separately from the ordinary elements. A missing series drops its
// attribute, while a missing number or date is written as an empty one and reported.
TEST(GruposRemuneracao, InvoicesByLayoutWithEscapedAttributes) {
  VerificarCasos({
      {"invoices in 2.04.02: child elements", ve02_04_02,
       [](TEventoGrupos& e) {
         TNfsColecao l;
         NovaNota(l);
         e.GerarNfs(l);
       },
       "<nfs><serie>1</serie><nrDocto>123</nrDocto><dtEmisNF>2019-03-05</dtEmisNF><vlrBruto>1234.50</vlrBruto>"
       "<vrCPDescPR>12.30</vrCPDescPR><vrRatDescPR>1.23</vrRatDescPR><vrSenarDesc>2.00</vrSenarDesc></nfs>"},
      {"invoices in 2.05.00: one element per invoice, values as attributes, no series attribute where none is given",
       ve02_05_00,
       [](TEventoGrupos& e) {
         TNfsColecao l;
         NovaNota(l);
         // The second invoice has no series. Its element begins with nrDocto, while the first one
         // keeps its series, so the choice is made for each invoice.
         NovaNota(l)->serie.clear();
         e.GerarNfs(l);
       },
       kNotaAtributos +
           "<nfs nrDocto=\"123\" dtEmisNF=\"2019-03-05\" vlrBruto=\"1234.50\" vrCPDescPR=\"12.30\" "
           "vrRatDescPR=\"1.23\" vrSenarDesc=\"2.00\"></nfs>"},
      {"invoices in S-1.0", veS01_00_00,
       [](TEventoGrupos& e) {
         TNfsColecao l;
         NovaNota(l);
         e.GerarNfs(l);
       },
       kNotaAtributos},
      {"attribute values are escaped", ve02_05_00,
       [](TEventoGrupos& e) {
         TNfsColecao l;
         TNfsItem* n = NovaNota(l);
         n->serie = "A&B";
         // Holds the characters with a meaning in XML plus a tab. The tab must be written as a
         // character reference, because a parser turns a literal tab inside an attribute value
         // into a space.
         n->nrDocto = "<12\"3'>\t";
         e.GerarNfs(l);
       },
       "<nfs serie=\"A&amp;B\" nrDocto=\"&lt;12&quot;3&#39;&gt;&#9;\" dtEmisNF=\"2019-03-05\" vlrBruto=\"1234.50\" "
       "vrCPDescPR=\"12.30\" vrRatDescPR=\"1.23\" vrSenarDesc=\"2.00\"></nfs>"},
      {"zero date and empty number: empty values and their alerts", ve02_05_00,
       [](TEventoGrupos& e) {
         TNfsColecao l;
         TNfsItem* n = NovaNota(l);
         n->nrDocto.clear();
         // Zero is the empty date. It gives an empty attribute and an alert instead of the day
         // that a date counter at zero would stand for.
         n->dtEmisNF = 0;
         // A negative amount is written as it is, -5.00, and adds no alert; the two expected ones
         // belong to the number and the date.
         n->vlrBruto = -5;
         e.GerarNfs(l);
       },
       "<nfs serie=\"1\" nrDocto=\"\" dtEmisNF=\"\" vlrBruto=\"-5.00\" vrCPDescPR=\"12.30\" vrRatDescPR=\"1.23\" "
       "vrSenarDesc=\"2.00\"></nfs>",
       {"/nrDocto" + kNenhum, "/dtEmisNF" + kNenhum}},
      {"zero date in 2.04.01: the writer's empty element", ve02_04_01,
       [](TEventoGrupos& e) {
         TNfsColecao l;
         // The same missing date in the element form: dtEmisNF is written as an empty element,
         // with the same alert as in the attribute form.
         NovaNota(l)->dtEmisNF = 0;
         e.GerarNfs(l);
       },
       "<nfs><serie>1</serie><nrDocto>123</nrDocto><dtEmisNF/><vlrBruto>1234.50</vlrBruto><vrCPDescPR>12.30"
       "</vrCPDescPR><vrRatDescPR>1.23</vrRatDescPR><vrSenarDesc>2.00</vrSenarDesc></nfs>",
       {"/dtEmisNF" + kNenhum}},
  });
}

// The rate group of an establishment, with the employer's inscription kind and the processes asked;
// the rate and the FAP are marked given unless told otherwise.
Escritor AliqGilRat(tpTpInsc tpEmpregador, tpTpInsc tpEstab, const char* rat, const char* fap, bool ratDada = true,
                    bool fapDado = true) {
  // The two process arguments have three states: a null pointer leaves the process uncreated, an
  // empty string creates it without number and code, and a text gives it both. The pointers are
  // captured as they are, so they must be string literals.
  return [=](TEventoGrupos& e) {
    TIdeEmpregador emp;
    emp.TpInsc = tpEmpregador;
    TAliqGilRat a;
    a.AliqRat = arat2;
    a.Fap = 1.2345;
    // The adjusted rate is the rate times the FAP: 2 x 1.2345 = 2.469. FAP and adjusted rate are
    // written with four decimals, hence 2.4690, and the adjusted rate appears in 2.x alone.
    a.AliqRatAjust = 2.469;
    // The two marks tell a given value from one that merely sits in the structure. In S-1.0 a rate
    // or FAP not marked as given is withheld, even though both fields are filled here.
    a.AliqRatDada = ratDada;
    a.FapDado = fapDado;
    // A process given by its number comes with its suspension code.
    if (rat) {
      // The judicial kind is written as tpProc 2. The FAP process leaves its kind alone and gets
      // 1, so the two processes can be told apart in the text.
      a.ProcAdmJudRat().tpProc = tpJudicial;
      a.ProcAdmJudRat().nrProc = rat;
      // An empty number leaves the code empty too. That is the case in which S-1.0 writes no
      // process and 2.x writes both elements empty, each with its alert.
      if (*rat) a.ProcAdmJudRat().codSusp = "7";
    }
    if (fap) {
      a.ProcAdmJudFap().nrProc = fap;
      if (*fap) a.ProcAdmJudFap().codSusp = "8";
    }
    // Employer and establishment are passed beside the rates because both matter: an employer with
    // a CPF gets no fap, and in S-1.0 a CNO establishment makes fap required even when nothing was
    // given.
    e.GerarAliqGilRat(emp, tpEstab, a);
  };
}

// In S-1.0 the group exists when a rate, a FAP or a numbered process is given, or when the
// establishment is a CNO. In 2.x these cases always write the rate. Where several parts appear,
// the order is rate, FAP, adjusted rate, RAT process, FAP process.
TEST(GruposRemuneracao, RatFapRatesByLayoutEmployerAndProcesses) {
  VerificarCasos({
      {"S-1.0, CNPJ employer, nothing given, no process, CNPJ establishment: nothing", veS01_00_00,
       AliqGilRat(tiCNPJ, tiCNPJ, nullptr, nullptr, false, false), ""},
      {"S-1.0, nothing given, processes created with empty numbers: nothing", veS01_00_00,
       AliqGilRat(tiCNPJ, tiCNPJ, "", "", false, false), ""},
      {"S-1.0, rate and FAP given without a process: both", veS01_00_00, AliqGilRat(tiCNPJ, tiCNPJ, nullptr, nullptr),
       "<aliqGilrat><aliqRat>2</aliqRat><fap>1.2345</fap></aliqGilrat>"},
      {"S-1.0, CNO establishment, nothing given: the required fap, empty with its alert, never a value not given",
       veS01_00_00, AliqGilRat(tiCNPJ, tiCNO, nullptr, nullptr, false, false), "<aliqGilrat><fap/></aliqGilrat>",
       {"/fap() - Nenhum valor informado"}},
      {"S-1.0, CNO establishment, FAP given: the fap", veS01_00_00,
       AliqGilRat(tiCNPJ, tiCNO, nullptr, nullptr, false, true), "<aliqGilrat><fap>1.2345</fap></aliqGilrat>"},
      {"S-1.0, RAT process, nothing given: the process alone", veS01_00_00,
       AliqGilRat(tiCNPJ, tiCNPJ, "12345", nullptr, false, false),
       "<aliqGilrat><procAdmJudRat><tpProc>2</tpProc><nrProc>12345</nrProc><codSusp>7</codSusp></procAdmJudRat>"
       "</aliqGilrat>"},
      {"S-1.0, RAT process with the rates given: both and the process", veS01_00_00,
       AliqGilRat(tiCNPJ, tiCNPJ, "12345", nullptr),
       "<aliqGilrat><aliqRat>2</aliqRat><fap>1.2345</fap><procAdmJudRat><tpProc>2</tpProc><nrProc>12345</nrProc>"
       "<codSusp>7</codSusp></procAdmJudRat></aliqGilrat>"},
      {"S-1.0, FAP process, only the FAP given: fap and the process", veS01_00_00,
       AliqGilRat(tiCNPJ, tiCNPJ, nullptr, "999", false, true),
       "<aliqGilrat><fap>1.2345</fap><procAdmJudFap><tpProc>1</tpProc><nrProc>999</nrProc><codSusp>8</codSusp></procAdmJudFap>"
       "</aliqGilrat>"},
      {"S-1.0, CPF employer with a FAP process: no fap", veS01_00_00,
       AliqGilRat(tiCPF, tiCNO, nullptr, "999", false, false),
       "<aliqGilrat><procAdmJudFap><tpProc>1</tpProc><nrProc>999</nrProc><codSusp>8</codSusp></procAdmJudFap></aliqGilrat>"},
      // A FAP given by an employer without a CNPJ is left out and named.
      {"2.x, CPF employer: aliqRat only", ve02_05_00, AliqGilRat(tiCPF, tiCNPJ, nullptr, nullptr),
       "<aliqGilrat><aliqRat>2</aliqRat></aliqGilrat>", {kFapDePessoa}},
      {"2.x, CNPJ employer: aliqRat, fap and aliqRatAjust", ve02_04_01, AliqGilRat(tiCNPJ, tiCNPJ, nullptr, nullptr),
       "<aliqGilrat><aliqRat>2</aliqRat><fap>1.2345</fap><aliqRatAjust>2.4690</aliqRatAjust></aliqGilrat>"},
      {"2.x, RAT process created without number nor code: written with their alerts", ve02_05_00,
       AliqGilRat(tiCPF, tiCNPJ, "", nullptr),
       "<aliqGilrat><aliqRat>2</aliqRat><procAdmJudRat><tpProc>2</tpProc><nrProc/><codSusp/></procAdmJudRat>"
       "</aliqGilrat>",
       {kFapDePessoa, "/nrProc" + kNenhum, "/codSusp" + kNenhum}},
  });
}

// ---- Contract groups ------------------------------------------------------------------------------

void PreencherContrato(TInfoContrato& c) {
  // The position is given both ways: 2.x writes codCargo, S-1.0 the name, the occupation code, the
  // entry date and the accumulation indicator. Neither layout reports the fields it leaves out.
  c.CodCargo = "C1";
  c.nmCargo = "Analista";
  c.CBOCargo = "252105";
  c.dtIngrCargo = D(2024, 1, 15);
  c.acumCargo = snfNao;
  c.CodCateg = 101;
  c.Remuneracao.VrSalFx = 1500.5;
  c.Remuneracao.UndSalFixo = sfPorMes;
  // The general workplace: its inscription kind is left alone and written as 1.
  c.LocalTrabalho.LocalTrabGeral.NrInsc = "11222333000181";
  c.HorContratual.qtdHrsSem = 44;
  // The 12x36 journey is written as tpJornada 2, a kind that gives no alert in either layout
  // family.
  c.HorContratual.tpJornada = tjJornada12x36;
  // Night work and the description below belong to S-1.0; in 2.x each of them is named in an
  // alert.
  c.HorContratual.horNoturno = snfNao;
  c.HorContratual.dscJorn = "Seg a Sex";
  // One schedule day, written as dia 1 by default. It is the counterpart of the previous fields:
  // 2.x writes it, S-1.0 names it in an alert.
  THorarioCollectionItem* h = c.HorContratual.horario.New();
  h->CodHorContrat = "H1";
  // Written by 2.x, refused with an alert by S-1.0, so the two families complain about different
  // parts of this one contract.
  c.FiliacaoSindical.New()->CnpjSindTrab = "11222333000181";
  c.observacoes.New()->observacao = "Obs";
}

// A worker under the labour laws (the CLT group written) in the workday regime given; DiasDados: the
// contract's schedule day is kept (else none: the working hours given by nothing).
Escritor Contrato(tpTpRegJor regime, bool treinamentos, bool DiasDados = true) {
  return [=](TEventoGrupos& e) {
    TInfoContrato c;
    PreencherContrato(c);
    // Emptied, nothing is left that 2.x would count as working hours for a regime that does not
    // require them, although the weekly hours are still filled.
    if (!DiasDados) c.HorContratual.horario.Clear();
    // treiCap() is called only when trainings are wanted, so the other cases also cover a list
    // that was never created. Of the three codes S-1.0 writes 1006 and 3710; 2000 is skipped
    // without an alert, and 2.x writes none of them.
    if (treinamentos)
      for (int cod : {1006, 2000, 3710}) c.treiCap().New()->codTreiCap = cod;
    TInfoRegimeTrab r;
    r.InfoCeletista.TpRegJor = regime;
    // With the union's CNPJ the employee group counts as written, and the contract writer can then
    // judge the working hours by the journey regime set above.
    r.InfoCeletista.cnpjSindCategProf = "11222333000181";
    e.GerarInfoContrato(c, 2, r);
  };
}

// The middle of the contract, equal in both layout families: category, salary, duration and
// workplace. The position comes before it and the working hours after.
const std::string kSalarioDuracaoLocal =
    "<codCateg>101</codCateg><remuneracao><vrSalFx>1500.50</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
    "<duracao><tpContr>1</tpContr></duracao><localTrabalho><localTrabGeral><tpInsc>1</tpInsc><nrInsc>11222333000181"
    "</nrInsc></localTrabGeral></localTrabalho>";

// Clause and object are filled for each kind of contract, so the cases show when the writer
// refuses them. The clause is named in an alert when it has no place; the object is dropped
// silently unless the term is tied to an event.
Escritor Duracao(tpTpContr tipo, int variante) {
  return [=](TEventoGrupos& e) {
    TDuracao d;
    d.TpContr = tipo;
    d.clauAssec = snfSim;
    d.objDet = "Obra X";
    // An open-ended contract gets no end date, since its case is about the clause alone and a date
    // would be a second contradiction.
    if (tipo != PrazoIndeterminado) d.dtTerm = D(2024, 12, 31);
    e.GerarDuracao(d, variante);
  };
}

Escritor Jornada(tpTpJornada tipo) {
  return [=](TEventoGrupos& e) {
    THorContratual h;
    h.tpJornada = tipo;
    h.dscTpJorn = "Escala";
    h.dscJorn = "Escala";
    e.GerarHorContratual(h);
  };
}

// The regime decides about the working hours. Under fixed hours they are written; under another
// regime they are optional and depend on whether the layout sees any given. The schedule day
// counts in 2.x and not in S-1.0, so the same contract has horContratual in the first and none in
// the second.
TEST(GruposContrato, ContractByLayoutAndRegime) {
  VerificarCasos({
      {"S-1.0: position texts, working hours, observations, admitted trainings", veS01_00_00,
       Contrato(rjSubmetidosHorarioTrabalho, true),
       "<infoContrato><nmCargo>Analista</nmCargo><CBOCargo>252105</CBOCargo><dtIngrCargo>2024-01-15</dtIngrCargo>"
       "<acumCargo>N</acumCargo>" +
           kSalarioDuracaoLocal +
           "<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc><horNoturno>N"
           "</horNoturno><dscJorn>Seg a Sex</dscJorn></horContratual><observacoes><observacao>Obs</observacao>"
           "</observacoes><treiCap><codTreiCap>1006</codTreiCap></treiCap><treiCap><codTreiCap>3710</codTreiCap>"
           "</treiCap></infoContrato>",
       {"/horario() - : horario não cabe no leiaute S-1.0", "/filiacaoSindical() - : filiacaoSindical não cabe no leiaute S-1.0"}},
      // S-1.0 has no schedule days: given, they are named in the Log, and give no working hours.
      {"S-1.0 with another regime and no trainings read: no horContratual, no treiCap", veS01_00_00,
       Contrato(rjTeletrabalhoPrevistoIncisoIIIArt62CLT, false),
       "<infoContrato><nmCargo>Analista</nmCargo><CBOCargo>252105</CBOCargo><dtIngrCargo>2024-01-15</dtIngrCargo>"
       "<acumCargo>N</acumCargo>" +
           kSalarioDuracaoLocal + "<observacoes><observacao>Obs</observacao></observacoes></infoContrato>",
       {"/horario() - : horario não cabe no leiaute S-1.0", "/filiacaoSindical() - : filiacaoSindical não cabe no leiaute S-1.0"}},
      {"2.x: position codes, daily schedules, union membership, no trainings", ve02_05_00,
       Contrato(rjSubmetidosHorarioTrabalho, true),
       "<infoContrato><codCargo>C1</codCargo>" + kSalarioDuracaoLocal +
           "<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc><horario><dia>1"
           "</dia><codHorContrat>H1</codHorContrat></horario></horContratual><filiacaoSindical><cnpjSindTrab>"
           "11222333000181</cnpjSindTrab></filiacaoSindical><observacoes><observacao>Obs</observacao></observacoes>"
           "</infoContrato>",
       {"/dscJorn() - : dscJorn não cabe no leiaute 2.05.00", "/horNoturno() - : horNoturno não cabe no leiaute 2.05.00"}},
      // 2.x writes the days: given, they are working hours given, optional for another regime and sent.
      {"2.x with another regime and schedule days: horContratual", ve02_04_01,
       Contrato(rjFuncoesEspecificadasIncisoIIArt62CLT, false),
       "<infoContrato><codCargo>C1</codCargo>" + kSalarioDuracaoLocal +
           "<horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc><horario><dia>1"
           "</dia><codHorContrat>H1</codHorContrat></horario></horContratual>"
           "<filiacaoSindical><cnpjSindTrab>11222333000181</cnpjSindTrab></filiacaoSindical><observacoes><observacao>"
           "Obs</observacao></observacoes></infoContrato>",
       {"dscJorn não cabe no leiaute 2.04.01", "horNoturno não cabe no leiaute 2.04.01"}},
      {"2.x with another regime and no working hours given: no horContratual", ve02_04_01,
       Contrato(rjFuncoesEspecificadasIncisoIIArt62CLT, false, false),
       "<infoContrato><codCargo>C1</codCargo>" + kSalarioDuracaoLocal +
           "<filiacaoSindical><cnpjSindTrab>11222333000181</cnpjSindTrab></filiacaoSindical><observacoes><observacao>"
           "Obs</observacao></observacoes></infoContrato>",
       {"dscJorn não cabe no leiaute 2.04.01", "horNoturno não cabe no leiaute 2.04.01"}},
  });
}

TEST(GruposContrato, SalaryDurationWorkplaceAndHours) {
  // One domestic workplace for both families. The fields inside are the same, and the tag around
  // them changes from localTrabDom in 2.x to localTempDom in S-1.0.
  auto domestico = [](TEventoGrupos& e) {
    TLocalTrabalho l;
    l.LocalTrabDom.TpLograd = "R";
    l.LocalTrabDom.DscLograd = "Rua A";
    l.LocalTrabDom.NrLograd = "1";
    // Written here as complemento, whereas the intermittent workplace below writes its own
    // complement as complem.
    l.LocalTrabDom.Complemento = "Ap 2";
    l.LocalTrabDom.Cep = "01001000";
    l.LocalTrabDom.CodMunic = 3550308;
    l.LocalTrabDom.Uf = "SP";
    e.GerarLocalTrabalho(l);
  };
  const std::string camposDomestico =
      "<tpLograd>R</tpLograd><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><complemento>Ap 2</complemento>"
      "<cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf>";
  VerificarCasos({
      {"salary by task: dscSalVar", ve02_05_00,
       [](TEventoGrupos& e) {
         TRemuneracao r;
         r.UndSalFixo = sfPorTarefa;
         // The description of the variable pay stays filled during the three calls. It is written
         // for pay by task (6) and for not applicable (7), and left out for monthly pay (5)
         // without an alert.
         r.DscSalVar = "Comissao";
         // The salary was not given and is still written, as 0.00, because vrSalFx is part of each
         // remuneration group.
         e.GerarRemuneracao(r);
         r.UndSalFixo = sfNaoaplicavel;
         e.GerarRemuneracao(r);
         r.UndSalFixo = sfPorMes;
         e.GerarRemuneracao(r);
       },
       "<remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>6</undSalFixo><dscSalVar>Comissao</dscSalVar></remuneracao>"
       "<remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo><dscSalVar>Comissao</dscSalVar></remuneracao>"
       "<remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"},
      {"fixed term in the admission: clauAssec", veS01_00_00, Duracao(PrazoDeterminado, 2),
       "<duracao><tpContr>2</tpContr><dtTerm>2024-12-31</dtTerm><clauAssec>S</clauAssec></duracao>"},
      {"fixed term in the contract change: no clauAssec", veS01_00_00, Duracao(PrazoDeterminado, 3),
       "<duracao><tpContr>2</tpContr><dtTerm>2024-12-31</dtTerm></duracao>",
       {"clauAssec informado numa alteração contratual e não será enviado"}},
      {"term tied to an event: clauAssec and objDet", ve02_05_00, Duracao(PrazoDeterminadoVincOcDeUmFato, 1),
       "<duracao><tpContr>3</tpContr><dtTerm>2024-12-31</dtTerm><clauAssec>S</clauAssec><objDet>Obra X</objDet>"
       "</duracao>"},
      // The clause of a fixed term beside an open-ended contract is named, never dropped without a word.
      {"open-ended", ve02_05_00, Duracao(PrazoIndeterminado, 2), "<duracao><tpContr>1</tpContr></duracao>",
       {"clauAssec informado com tpContr diferente de 2 e 3 e não será enviado"}},
      {"domestic workplace in 2.x", ve02_05_00, domestico,
       "<localTrabalho><localTrabDom>" + camposDomestico + "</localTrabDom></localTrabalho>"},
      {"domestic workplace in S-1.0 under its S-1.0 name", veS01_00_00, domestico,
       "<localTrabalho><localTempDom>" + camposDomestico + "</localTempDom></localTrabalho>"},
      {"intermittent workplace: complem", veS01_00_00,
       [](TEventoGrupos& e) {
         TBrasil b;
         // An address without data gives no group. The call comes before the fields are filled, so
         // the expected text starts with the second call.
         e.GerarLocalTrabInterm(b);
         b.TpLograd = "AV";
         b.DscLograd = "Av B";
         b.NrLograd = "2";
         b.Complemento = "Sala 3";
         b.Cep = "01001000";
         b.CodMunic = 3550308;
         b.UF = "SP";
         e.GerarLocalTrabInterm(b);
       },
       "<localTrabInterm><tpLograd>AV</tpLograd><dscLograd>Av B</dscLograd><nrLograd>2</nrLograd><complem>Sala 3"
       "</complem><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></localTrabInterm>"},
      {"2.x journey kind unknown to the layout: alert, still written", ve02_05_00,
       Jornada(tjTurnoIninterruptoDeRevezamento),
       "<horContratual><tpJornada>7</tpJornada><tmpParc>0</tmpParc></horContratual>",
       {"/tpJornada() - Atenção! Tipo de Jornada não existe na versão ve02_05_00.",
        "dscTpJorn só cabe ao tipo de jornada 9 (tpJornada 7) e não será enviado"}},
      {"2.x journey kind 9: dscTpJorn", ve02_04_02, Jornada(tjDemaisTiposJornada),
       "<horContratual><tpJornada>9</tpJornada><dscTpJorn>Escala</dscTpJorn><tmpParc>0</tmpParc></horContratual>"},
      {"S-1.0 journey kind 1: alert, still written", veS01_00_00, Jornada(tjJornadaComHorarioDiarioFolgaFixos),
       "<horContratual><tpJornada>1</tpJornada><tmpParc>0</tmpParc><dscJorn>Escala"
       "</dscJorn></horContratual>",
       {"/tpJornada() - Atenção! Tipo de Jornada não existe na versão veS01_00_00."}},
      // Night work not informed: not written.
      {"S-1.0 journey kind 7: no alert", veS01_00_00, Jornada(tjTurnoIninterruptoDeRevezamento),
       "<horContratual><tpJornada>7</tpJornada><tmpParc>0</tmpParc><dscJorn>Escala"
       "</dscJorn></horContratual>"},
      {"court permit", ve02_05_00,
       [](TEventoGrupos& e) {
         TAlvaraJudicial a;
         e.GerarAlvaraJudicial(a);
         // Without a lawsuit number there is no permit group; once it is set, the second call
         // writes the group.
         a.NrProcJud = "123";
         e.GerarAlvaraJudicial(a);
       },
       "<alvaraJudicial><nrProcJud>123</nrProcJud></alvaraJudicial>"},
  });
}

// ---- Lists above their maximum ------------------------------------------------------------------

struct CasoLista {
  // A row for long lists. It states how many groups must appear and which limit alert is due
  // instead of the full text, which would be unwieldy with up to 10000 items.
  const char* nome;
  TVersaoeSocial versao;
  Escritor escrever;
  std::string abertura;  // the opening of one group ("<dependente>")
  // The number of groups written, which can be lower than the number of items given when the
  // writer skips some.
  int grupos;
  std::string alerta;  // "" when no alert is due
};

// Builds the limit alert from tag, description and maximum. For the dependants that is
// "ID:/dependente(Lista de Dependentes)" followed by the fixed sentence and "Máximo 99."
std::string AlertaMaximo(const std::string& tag, const std::string& descricao, int maximo) {
  return "ID:/" + tag + "(" + descricao + ") - Número de ocorrências maior que o máximo permitido - Máximo " +
         std::to_string(maximo) + ".";
}

// Makes a writer that fills a list with n items and hands it to a group writer given as member
// pointer. The list type has to be named at the call: the group writers are members of the base
// class, and their pointers convert to the parameter's type only when that type is not left to
// deduction.
template <class TLista, class F>
Escritor Lista(int n, F preencher, void (TEventoGrupos::*escritor)(const TLista&)) {
  return [=](TEventoGrupos& e) {
    TLista l;
    // The item's index goes to the filler, so a case can treat one position differently from the
    // rest.
    for (int i = 0; i < n; ++i) preencher(*l.New(), i);
    (e.*escritor)(l);
  };
}

// Exceeding a maximum does not shorten the list: the surplus items are written and a single alert
// names the limit, however many are too many. The rows sit one above the limit or exactly on it;
// 99 dependants pass without an alert, 100 do not.
TEST(GruposListas, EveryItemIsWrittenAndOneAlertTellsTheExcess) {
  // Leaves the items at their defaults. Their missing fields record alerts of their own, which the
  // check below sorts out.
  auto nada = [](auto&, int) {};
  // The first item has no amount and is skipped. With 12 items 11 are written; with 11 items 10
  // are written, and the alert is still due, because the limit of 10 is compared with the list and
  // not with what was written.
  auto remun = [](TRemunOutrEmprCollectionItem& r, int i) { r.vlrRemunOE = i == 0 ? 0 : 100; };
  // The item at index 50 carries a code that is not admitted. Of 100 items 99 are written, which
  // is within the limit, yet the alert appears since the list itself has 100.
  auto treiCap = [](TtreiCapCollectionItem& t, int i) { t.codTreiCap = i == 50 ? 2000 : 1006; };
  const std::vector<CasoLista> casos = {
      {"100 dependants", veS01_00_00, Lista<TDependenteCollection>(100, nada, &TEventoGrupos::GerarDependente),
       "<dependente>", 100, AlertaMaximo("dependente", "Lista de Dependentes", 99)},
      {"99 dependants", veS01_00_00, Lista<TDependenteCollection>(99, nada, &TEventoGrupos::GerarDependente),
       "<dependente>", 99, ""},
      {"201 rubric items", veS01_00_00,
       [](TEventoGrupos& e) {
         TRubricaCollection l;
         for (int i = 0; i < 201; ++i) l.New();
         // The rubric writer takes a tag besides the list, so it does not fit the member pointer
         // of Lista, and the list is filled by hand. The same holds for the lawsuits and the
         // alimony below, whose writers have a second parameter; default arguments are not part of
         // a function's type.
         e.GerarItensRemun(l, "itensRemun");
       },
       "<itensRemun>", 201, AlertaMaximo("itensRemun", "Lista de itensRemun", 200)},
      {"25 establishments", veS01_00_00,
       Lista<pcesCommon::TideEstabLotCollection>(25, nada, &TEventoGrupos::GerarIdeEstabLot), "<ideEstabLot>", 25,
       AlertaMaximo("ideEstabLot", "Lista de Identificação de Estabecimentos/Lotação", 24)},
      {"100 health-plan operators", ve02_05_00, Lista<TDetOperCollection>(100, nada, &TEventoGrupos::GerarDetOper),
       "<detOper>", 100, AlertaMaximo("detOper", "Lista de Detalhamento de valores", 99)},
      {"100 health-plan dependants", ve02_05_00, Lista<TDetPlanoCollection>(100, nada, &TEventoGrupos::GerarDetPlano),
       "<detPlano>", 100, AlertaMaximo("detPlano", "Lista de Informações do Dependentes", 99)},
      {"other employers: 1 of value 0 and 11 of 100", veS01_00_00,
       Lista<TRemunOutrEmprCollection>(12, remun, &TEventoGrupos::GerarRemunOutrEmpr), "<remunOutrEmpr>", 11,
       AlertaMaximo("remunOutrEmpr", "Lista de Informações de Remuneração", 10)},
      {"other employers: the skipped item counts", veS01_00_00,
       Lista<TRemunOutrEmprCollection>(11, remun, &TEventoGrupos::GerarRemunOutrEmpr), "<remunOutrEmpr>", 10,
       AlertaMaximo("remunOutrEmpr", "Lista de Informações de Remuneração", 10)},
      {"100 labour lawsuits", veS01_00_00,
       [](TEventoGrupos& e) {
         TProcJudTrabCollection l;
         for (int i = 0; i < 100; ++i) l.New();
         e.GerarProcJudTrab(l);
       },
       "<procJudTrab>", 100, AlertaMaximo("procJudTrab", "Lista de Processos Judiciais", 99)},
      {"100 alimony beneficiaries", ve02_05_00,
       [](TEventoGrupos& e) {
         TPensaoAlimCollection l;
         for (int i = 0; i < 100; ++i) l.New();
         e.GerarPensaoAlim(l, "penAlim");
       },
       "<penAlim>", 100, AlertaMaximo("penAlim", "Lista de penAlim", 99)},
      {"10000 invoices", ve02_05_00,
       Lista<TNfsColecao>(10000, [](TNfsItem& n, int) { n.nrDocto = "1"; n.dtEmisNF = 43000; },
                          &TEventoGrupos::GerarNfs),
       "<nfs ", 10000, AlertaMaximo("nfs", "Lista de Notas Fiscais", 9999)},
      {"10 substituted workers", ve02_05_00,
       Lista<TIdeTrabSubstituidoCollection>(10, nada, &TEventoGrupos::GerarIdeTrabSubstituido),
       "<ideTrabSubstituido>", 10, AlertaMaximo("ideTrabSubstituido", "Lista de Trabalhadores Substituido", 9)},
      {"100 daily schedules", ve02_05_00, Lista<THorarioCollection>(100, nada, &TEventoGrupos::GerarHorario),
       "<horario>", 100, AlertaMaximo("horario", "Lista de Diárias do Horário Contatual", 99)},
      {"3 union memberships", ve02_05_00,
       Lista<TFiliacaoSindical>(3, nada, &TEventoGrupos::GerarFiliacaoSindical), "<filiacaoSindical>", 3,
       AlertaMaximo("filiacaoSindical", "Lista de Filiação Sindical", 2)},
      {"100 observations", ve02_05_00, Lista<TObservacoesCollection>(100, nada, &TEventoGrupos::GerarObservacoes),
       "<observacoes>", 100, AlertaMaximo("observacoes", "Lista de Observações", 99)},
      {"100 trainings, one not admitted", veS01_00_00, Lista<TtreiCapCollection>(100, treiCap, &TEventoGrupos::GerarTreiCap),
       "<treiCap>", 99,
       AlertaMaximo("treiCap", "Treinamentos, capacitações, exercícios simulados, autorizações ou outras anotações",
                    99)},
  };
  for (const CasoLista& k : casos) {
    SCOPED_TRACE(k.nome);
    const Escrita e = Escrever(k.versao, k.escrever);
    // The opening text is counted, not the whole element. For invoices it is the tag name with a
    // space, because attributes follow it and the tag does not close there.
    EXPECT_EQ(Contar(e.xml, k.abertura), k.grupos);
    std::vector<std::string> maximos;
    // Default items also bring alerts about missing values. Filtering by the fixed wording keeps
    // the limit alerts, so the count below is not disturbed by the others.
    for (const std::string& a : e.alertas)
      if (a.find("Número de ocorrências") != std::string::npos) maximos.push_back(a);
    if (k.alerta.empty()) {
      EXPECT_TRUE(maximos.empty());
    } else {
      // Exactly one, and an assertion because the next line reads the first element.
      ASSERT_EQ(maximos.size(), 1u);
      EXPECT_NE(maximos[0].find(k.alerta), std::string::npos) << maximos[0];
    }
  }
}

// ---- Free text ------------------------------------------------------------------------------------

TEST(GruposTexto, FreeTextIsEscapedInEveryField) {
  VerificarCasos({
      {"address and observations", ve02_05_00,
       [](TEventoGrupos& e) {
         TBrasil b;
         b.TpLograd = "R";
         // Ampersand, angle brackets and double quotes become entities. The quotes are escaped in
         // element text too, where XML itself would not demand it.
         b.DscLograd = "Rua A & B <C> \"D\"";
         b.NrLograd = "S/N";
         b.Cep = "01001000";
         b.CodMunic = 3550308;
         b.UF = "SP";
         e.GerarBrasil(b, "brasil");
         TObservacoesCollection o;
         // Three changes at once: the accents are removed, the two spaces become one, and the
         // angle brackets are escaped, which gives "Acao" followed by the escaped "urgente".
         o.New()->observacao = "Ação  <urgente>";
         e.GerarObservacoes(o);
       },
       "<brasil><tpLograd>R</tpLograd><dscLograd>Rua A &amp; B &lt;C&gt; &quot;D&quot;</dscLograd><nrLograd>S/N"
       "</nrLograd><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil><observacoes><observacao>"
       "Acao &lt;urgente&gt;</observacao></observacoes>"},
  });
}

// Elements a layout requires and another leaves optional: missing, the required one is the writer's
// "Nenhum valor informado" alert (what the payroll builders turn into the key's error); the optional
// one is left out without a word.
TEST(GruposTexto, ElementsRequiredInOneLayoutOnly) {
  // The kind of street is left empty on purpose, and the other required parts of the address are
  // given, so the two layouts differ in that element alone.
  auto endereco = [](TEventoGrupos& e) {
    TBrasil b;
    b.DscLograd = "Rua A";
    b.NrLograd = "1";
    b.Cep = "01001000";
    b.CodMunic = 3550308;
    b.UF = "SP";
    e.GerarBrasil(b, "brasil");
  };
  // The end of the address after the kind of street. 2.05.00 puts the empty tpLograd in front of
  // it, S-1.0 nothing.
  const std::string resto = "<dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308"
                            "</codMunic><uf>SP</uf></brasil>";
  // Kind 9 is accepted by S-1.0, so the missing description is the sole reason for an alert. The
  // element is written empty.
  auto jornada = [](TEventoGrupos& e) {
    THorContratual h;
    h.tpJornada = tjDemaisTiposJornada;
    e.GerarHorContratual(h);
  };
  VerificarCasos({
      {"kind of street in 2.05.00: required", ve02_05_00, endereco, "<brasil><tpLograd/>" + resto,
       {"/tpLograd() - Nenhum valor informado"}},
      {"kind of street in S-1.0: optional", veS01_00_00, endereco, "<brasil>" + resto},
      {"journey description in S-1.0: required", veS01_00_00, jornada,
       "<horContratual><tpJornada>9</tpJornada><tmpParc>0</tmpParc><dscJorn/></horContratual>",
       {"/dscJorn() - Nenhum valor informado"}},
  });
}

// ---- Complete events against the official schemas ---------------------------------------------------

class EventoCompletoGrupos : public ::testing::Test {
protected:
  // Writes the event through the base's frame, signs it and checks it with xmllint against the
  // official schema of the layout. SemLugar: a part of each alert expected, in order (the data the
  // layout has no place for); no other alert.
  void VerificarNoSchema(TVersaoeSocial versao, const std::string& evento,
                         const std::function<void(TEventoGrupos&)>& corpo, const std::vector<std::string>& SemLugar = {}) {
    // The component is prepared by the test support with the temporary folder, unlike the bare one
    // of Escrever, because this event is also signed.
    auto c = esocialtest::ComponentePronto(dir.Path());
    // Here the layout is set in the component's settings before the event is created, and not on
    // the event itself as Escrever does.
    c->Configuracoes()->Geral()->VersaoDF = versao;
    TEventoGrupos ev(c.get());
    ev.Evento = evento;
    // Captures by reference, which is sound because GerarXML runs the body while ev and corpo are
    // still alive in this function. The capture also lets the body write to the event that owns
    // it.
    ev.Corpo = [&] { corpo(ev); };
    ASSERT_TRUE(ev.GerarXML());
    // The number of alerts must match before their texts are compared by position; the failure
    // message lists them all.
    ASSERT_EQ(ev.Gerador.ListaDeAlertas.Count(), static_cast<int>(SemLugar.size())) << ev.Gerador.ListaDeAlertas.Text();
    for (size_t i = 0; i < SemLugar.size(); ++i)
      EXPECT_NE(ev.Gerador.ListaDeAlertas[static_cast<int>(i)].find(SemLugar[i]), std::string::npos)
          << ev.Gerador.ListaDeAlertas[static_cast<int>(i)];
    // The schema check works on the signed text, so the signature must come first: the event is
    // written, signed, saved and then validated.
    const std::string assinado = ev.Assinar(ev.XML(), evento);
    // Event and layout are both part of the file name, which keeps a saved file recognisable.
    const std::string arquivo = dir.File(evento + "-" + VersaoeSocialToStr(versao) + ".xml");
    testing_support::WriteFile(arquivo, assinado);
    // The schema folder of S-1.0 has a spelling of its own; those of 2.x are formed from the
    // layout's text with a "v" in front.
    const std::string pasta = versao == veS01_00_00 ? "v_S_01_00_00" : "v" + VersaoeSocialToStr(versao);
    std::string saida;
    // xmllint ends with 0 when the document follows the schema. With --nonet it loads nothing from
    // the network, so the schemas on disk have to suffice. On failure its output and the unsigned
    // XML are shown.
    EXPECT_EQ(testpki::RunTool({"xmllint", "--noout", "--nonet", "--schema",
                                esocialtest::SchemaOficial(pasta, evento + ".xsd"), arquivo},
                               &saida),
              0)
        << saida << "\n"
        << ev.XML();
  }

  // GoogleTest builds a new fixture object for each test, so each one gets its own folder.
  testing_support::TempDir dir;
};

// An original event without a receipt, so the header adds no alert to the lists expected below.
TIdeEvento2 IdeEventoAdmissao() { return IdeEvento2(ireOriginal, ""); }

// The full CNPJ with the default inscription kind; GerarIdeEmpregador cuts it to 11222333 in the
// text.
TIdeEmpregador Empregador() {
  TIdeEmpregador e;
  e.NrInsc = "11222333000181";
  return e;
}

// A full admission: worker with dependant, bond with temporary work, contract with working hours,
// succession, CPF change, leave and assignment.
void Admissao(TEventoGrupos& e) {
  // The same body serves S-1.0 and 2.05.00. It is filled with data from both, and the two tests
  // list what each layout has to leave out, so adding a field here may also require a new line in
  // one of those lists.
  TTrabalhador t;
  PreencherTrabalhador(t);
  t.Documentos.CTPS.NrCtps = "1234567";
  t.Documentos.CTPS.SerieCtps = "00012";
  t.Documentos.CTPS.UfCtps = "SP";
  // One flag at yes brings the disability group into the event; the worker's defaults would leave
  // it out.
  t.InfoDeficiencia.DefVisual = tpSim;
  TDependenteCollectionItem* d = t.Dependente.New();
  d->nmDep = "Joao Silva";
  d->dtNascto = D(2015, 3, 1);
  d->cpfDep = "11122233344";
  d->sexoDep = "M";
  d->depSF = d->incTrab = tpNao;

  TVinculo v;
  PreencherVinculoGrupos(v);
  TInfoCeletista& c = v.infoRegimeTrab.InfoCeletista;
  PreencherCeletista(c);
  // This admission has no lawsuit number, so neither layout writes nrProcTrab.
  c.nrProcTrab.clear();
  // Overrides the regime set by PreencherVinculoGrupos. Fixed working hours make the contract
  // writer include horContratual, which the schema check is meant to cover.
  c.TpRegJor = rjSubmetidosHorarioTrabalho;
  PreencherTemporario(c.TrabTemporario);
  c.TrabTemporario.IdeTomadorServ.ideEstabVinc.NrInsc = "11222333000181";
  // Repeats category and salary with the same values as PreencherVinculoGrupos and adds position,
  // workplace, hours, union membership and observation.
  PreencherContrato(v.infoContrato);
  // An admitted code, written in S-1.0. In 2.05.00 the training is left out without an alert, so
  // it is missing from that test's list.
  v.infoContrato.treiCap().New()->codTreiCap = 1006;
  // A fixed term needs its end date, and the clause below is accepted beside it; with an
  // open-ended contract it would add an alert.
  v.infoContrato.Duracao.TpContr = PrazoDeterminado;
  v.infoContrato.Duracao.dtTerm = D(2024, 12, 31);
  v.infoContrato.Duracao.clauAssec = snfNao;
  // The preceding employer's number is what brings the succession group into being. The former
  // registration stays empty.
  v.sucessaoVinc.nrInsc = "11222333000262";
  v.sucessaoVinc.dtTransf = D(2024, 1, 1);

  // The calls follow the sequence of the schema: event, employer, worker, bond. The generator
  // writes in the order of the calls, so exchanging two of them would make the event invalid.
  e.GerarIdeEvento2(IdeEventoAdmissao());
  e.GerarIdeEmpregador(Empregador());
  // Worker and bond get the same cadIni. It is no here, so 2.05.00 also writes the first
  // employment indicator.
  e.GerarTrabalhador(t, v.cadIni, "trabalhador", 2, 0);
  e.GerarVinculo(v, 2);
}

TEST_F(EventoCompletoGrupos, AdmissionInS10) {
  // The alerts come in the order of writing: worker first, then temporary work, then the contract.
  // Here the NIS is not cleared as the helper Trabalhador does, so it heads the list. Each line
  // starts with the event's code, S-2200.
  VerificarNoSchema(veS01_00_00, "evtAdmissao", Admissao,
                    {"S-2200: nisTrab não cabe no leiaute S-1.0 e não será enviado",
                     "S-2200: documentos não cabe no leiaute S-1.0 e não será enviado",
                     "S-2200: ideTomadorServ não cabe no leiaute S-1.0 e não será enviado",
                     "S-2200: horario não cabe no leiaute S-1.0 e não será enviado",
                     "S-2200: filiacaoSindical não cabe no leiaute S-1.0 e não será enviado"});
}

// 2.x has neither the description of the working day nor the night work: named, not sent.
TEST_F(EventoCompletoGrupos, AdmissionIn0205) {
  // What S-1.0 refused is accepted here, and the reverse: the NIS, documents, service taker,
  // schedule day and union membership are written, and two fields of the working hours are named.
  VerificarNoSchema(ve02_05_00, "evtAdmissao", Admissao,
                    {"S-2200: dscJorn não cabe no leiaute 2.05.00 e não será enviado",
                     "S-2200: horNoturno não cabe no leiaute 2.05.00 e não será enviado"});
}

TEST_F(EventoCompletoGrupos, StatutoryAdmissionOfADomesticAddressInS10) {
  // A servant instead of an employee: no documents, no temporary work and no contract texts are
  // given, so the NIS is the single piece of data without a place in S-1.0.
  VerificarNoSchema(veS01_00_00, "evtAdmissao", [](TEventoGrupos& e) {
    TTrabalhador t;
    PreencherTrabalhador(t);
    TVinculo v;
    PreencherVinculoGrupos(v);
    // The regime and the pension scheme are changed together with the regime group, so that the
    // bond announces the same kind of worker whose data follows.
    v.tpRegTrab = trEstatutario;
    v.tpRegPrev = rpRPPS;
    PreencherEstatutario(v.infoRegimeTrab.InfoEstatutario);
    // The start date of the bonus is filled by PreencherEstatutario, and a yes is the indicator
    // that agrees with it.
    v.infoRegimeTrab.InfoEstatutario.indAbonoPerm = snfSim;
    v.infoContrato.CodCateg = 301;
    // With the general workplace left empty, the domestic address is the one written, as
    // localTempDom in this layout.
    TLocalTrabDom& dom = v.infoContrato.LocalTrabalho.LocalTrabDom;
    dom.TpLograd = "R";
    dom.DscLograd = "Rua A";
    dom.NrLograd = "1";
    dom.Cep = "01001000";
    dom.CodMunic = 3550308;
    dom.Uf = "SP";
    e.GerarIdeEvento2(IdeEventoAdmissao());
    e.GerarIdeEmpregador(Empregador());
    e.GerarTrabalhador(t, v.cadIni, "trabalhador", 2, 0);
    e.GerarVinculo(v, 2);
  }, {"S-2200: nisTrab não cabe no leiaute S-1.0 e não será enviado"});
}

// A termination in S-1.0: bond identification, amounts per establishment, lawsuits, other
// employers, quarantine.
TEST_F(EventoCompletoGrupos, TerminationInS10) {
  // Combines the shared writers with direct generator calls for the elements that belong to this
  // event alone. Groups opened by hand are closed by the same name with a slash in front, and in
  // reverse order of opening.
  VerificarNoSchema(veS01_00_00, "evtDeslig", [](TEventoGrupos& e) {
    e.GerarIdeEvento2(IdeEventoAdmissao());
    e.GerarIdeEmpregador(Empregador());
    TIdeVinculo iv;
    iv.cpfTrab = "12345678909";
    iv.matricula = "M-001";
    // false leaves the category out of the bond identification, which is why none is set above.
    e.GerarIdeVinculo(iv, false);
    e.Gerador.wGrupo("infoDeslig");
    e.Gerador.wCampo(tcStr, "", "mtvDeslig", 2, 2, 1, "02");
    e.Gerador.wCampo(tcDat, "", "dtDeslig", 10, 10, 1, Variant::DataHora(D(2024, 4, 30)));
    e.Gerador.wCampo(tcStr, "", "indPagtoAPI", 1, 1, 1, "N");
    TMudancaCPF3 novo;
    novo.novoCPF = "98765432100";
    // The new CPF belongs among the fields of infoDeslig, so it is written before the severance
    // amounts are opened.
    e.GerarMudancaCPF3(novo);
    e.Gerador.wGrupo("verbasResc");
    e.Gerador.wGrupo("dmDev");
    e.Gerador.wCampo(tcStr, "", "ideDmDev", 1, 30, 1, "D1");
    e.Gerador.wGrupo("infoPerApur");
    pcesCommon::TideEstabLotCollection estab;
    TideEstabLotItem* i = estab.New();
    i->nrInsc = "11222333000181";
    i->codLotacao = "LOT1";
    // The rubric comes with a unit price, which S-1.0 does not take: this is the origin of the one
    // alert expected at the end.
    PreencherRubrica(*i->detVerbas.New(), tiaiNormal);
    // Harmful agent and simplified regime are created through their accessors before the
    // establishment is written, so both groups follow its rubrics.
    i->infoAgNocivo().grauExp = ge1;
    i->infoSimples().indSimples = idsIntegralmente;
    e.GerarIdeEstabLot(estab);
    e.Gerador.wGrupo("/infoPerApur");
    e.Gerador.wGrupo("/dmDev");
    TVerbasResc vr;
    // Lawsuits and other employers come after the closed dmDev group, still inside verbasResc.
    // Their lists are reached through accessors of the same structure.
    TProcJudTrabCollectionItem* p = vr.procJudTrab().New();
    p->nrProcJud = "12345678901234567890";
    p->codSusp = "1";
    e.GerarProcJudTrab(vr.procJudTrab());
    TRemunOutrEmprCollectionItem* o = vr.infoMV().remunOutrEmpr.New();
    o->nrInsc = "11222333000262";
    o->codCateg = 101;
    // An amount above zero, since an item without one would be skipped and leave infoMV without
    // its employer.
    o->vlrRemunOE = 1000;
    e.GerarInfoMV(vr.infoMV());
    e.Gerador.wGrupo("/verbasResc");
    TQuarentena q;
    q.dtFimQuar = D(2024, 10, 31);
    // Written after verbasResc is closed, because the quarantine is a group of infoDeslig itself.
    e.GerarQuarentena(q);
    e.Gerador.wGrupo("/infoDeslig");
  }, {"S-2299: vrUnit não cabe no leiaute S-1.0 e não será enviado"});
}

// A purchase of rural production in 2.05.00: invoices as attributes, escaped.
TEST_F(EventoCompletoGrupos, RuralPurchaseWithEscapedInvoicesIn0205) {
  VerificarNoSchema(ve02_05_00, "evtAqProd", [](TEventoGrupos& e) {
    TIdeEvento3 ide;
    // The period matches the issue date that NovaNota gives its invoices, 5 March 2019.
    ide.perApur = "2019-03";
    ide.VerProc = "1.0";
    e.GerarIdeEvento3(ide);
    e.GerarIdeEmpregador(Empregador());
    e.Gerador.wGrupo("infoAquisProd");
    e.Gerador.wGrupo("ideEstabAdquir");
    e.Gerador.wCampo(tcStr, "", "tpInscAdq", 1, 1, 1, "1");
    e.Gerador.wCampo(tcStr, "", "nrInscAdq", 14, 14, 1, "11222333000181");
    // The attributes are passed as part of the group's text, while the closing call further down
    // uses the bare name. Values placed here by hand must already be fit for XML.
    e.Gerador.wGrupo("tpAquis indAquis=\"1\" vlrTotAquis=\"1234.50\"");
    e.Gerador.wGrupo("ideProdutor tpInscProd=\"2\" nrInscProd=\"12345678909\" vlrBruto=\"1234.50\" "
                     "vrCPDescPR=\"12.30\" vrRatDescPR=\"1.23\" vrSenarDesc=\"2.00\" indOpcCP=\"1\"");
    TNfsColecao nfs;
    // The series contains an ampersand and a quote, the number below a pair of angle brackets.
    // Unescaped, they would break the document, and xmllint would reject it before looking at the
    // schema.
    NovaNota(nfs)->serie = "A&\"";
    NovaNota(nfs)->nrDocto = "<7>";
    // The invoices must be written while ideProdutor is open, since they are its children. No
    // alert list is passed for this event, so the writer may record none.
    e.GerarNfs(nfs);
    e.Gerador.wGrupo("/ideProdutor");
    e.Gerador.wGrupo("/tpAquis");
    e.Gerador.wGrupo("/ideEstabAdquir");
    e.Gerador.wGrupo("/infoAquisProd");
  });
}

}  // namespace
