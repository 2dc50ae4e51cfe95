// Every section of an INI event text that gives a value and is named as the reader names a numbered
// group of the event is read, or the load is refused naming it and the item above it that is
// missing: a group numbered under an item the text lost (a remuneration under a missing
// establishment, the rubrics under a missing payment detail, a statement's establishments under a
// missing statement) is never dropped without a word. Sections of groups the layout does not read,
// sections no reader knows and blank templates stay accepted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "esocial/pcesLeitorIni.h"
#include "tests/esocial/FixturesIniLeiautes.h"
#include "tests/esocial/IniCarregadoTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

using esocialtest::FixtureComTrocas;
using esocialtest::LinhaNoTexto;

// The text without the sections named (each header and its lines; each must be there).
std::string SemSecoes(std::string texto, const std::vector<std::string>& secoes) {
  for (const std::string& s : secoes) {
    const size_t a = texto.find("[" + s + "]\n");
    EXPECT_NE(a, std::string::npos) << s;
    if (a == std::string::npos) continue;
    const size_t b = texto.find("\n[", a + 1);
    texto.erase(a, b == std::string::npos ? std::string::npos : b + 1 - a);
  }
  return texto;
}

std::string NaoLida(const std::string& raiz, const std::string& secao, const std::string& acima) {
  return "Evento " + raiz + ": a seção [" + secao + "] não foi lida: não há a seção [" + acima +
         "] acima dela; o evento não foi carregado.";
}

class IniSecoesNaoLidas : public esocialtest::TCarregadorIniTeste {};

// An item section lost while the groups numbered under it stay: refused naming the first of them
// and the missing item, in each event whose lists nest, in its layout.
TEST_F(IniSecoesNaoLidas, AGroupUnderAMissingItemIsRefusedNamingItAndTheItem) {
  struct TCaso {
    const char* fixture;
    TVersaoeSocial versao;
    TTipoEvento tipo;
    const char* raiz;
    std::vector<std::string> tirar;
    const char* orfa;
    const char* acima;
  };
  const TCaso casos[] = {
      // The second establishment of the first statement (its remuneration items stay).
      {"S1200-completo.ini", ve02_05_00, teS1200, "evtRemun", {"ideEstabLot001002"}, "remunPerApur0010021",
       "ideEstabLot001002"},
      // The only payroll detail of the first payment (its rubrics, alimony and partial payments stay).
      {"S1210-completo.ini", ve02_05_00, teS1210, "evtPgtos",
       {"detPgtoFl01001", "detPgtoFl01002", "retPgtoTot0100201", "penAlim010020101", "penAlim010020102",
        "retPgtoTot0100202", "penAlim010020201", "penAlim010020202", "infoPgtoParc0100201", "infoPgtoParc0100202"},
       "retPgtoTot0100101", "detPgtoFl01001"},
      // The second statement of the termination (its establishments and rubric lines stay).
      {"S2299-S10-completo.ini", veS01_00_00, teS2299, "evtDeslig", {"dmDev02"}, "ideEstabLot0201", "dmDev02"},
      // Every instrument of earlier periods lost: no group under an instrument is asked for in this
      // text (the event would be valid without them), and the reading that takes the list's end as
      // an item knows them.
      {"S2299-S10-completo.ini", veS01_00_00, teS2299, "evtDeslig",
       {"ideADC01011", "ideADC01012", "ideADC02011", "ideADC02012"}, "idePeriodo01011001", "ideADC01011"},
      // Groups without a number under a group without a number the text lost, which the writer
      // writes them in alone (the reader reads them with it): a group, a list, a group several
      // groups take (each benefit its pension).
      {"S2200-S10-completo.ini", veS01_00_00, teS2200, "evtAdmissao", {"trabTemporario"}, "ideEstabVinc",
       "trabTemporario"},
      {"S2200-S10-completo.ini", veS01_00_00, teS2200, "evtAdmissao", {"trabTemporario", "ideEstabVinc"},
       "ideTrabSubstituido1", "trabTemporario"},
      {"S2206-aprendiz.ini", ve02_05_00, teS2206, "evtAltContratual", {"infoCeletista"}, "aprend", "infoCeletista"},
      {"S2245-completo.ini", ve02_05_00, teS2245, "evtTreiCap", {"infoComplem"}, "ideProfResp01", "infoComplem"},
      {"S2400-completo.ini", ve02_05_00, teS2400, "evtCdBenPrRP", {"iniBeneficio", "altBeneficio"}, "infoPenMorte",
       "iniBeneficio"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.orfa);
    Novo(c.versao);
    EXPECT_EQ(Erro(SemSecoes(FixtureComTrocas(c.fixture), c.tirar), c.tipo), NaoLida(c.raiz, c.orfa, c.acima));
  }
}

// Two items missing one under the other: the outermost is named.
TEST_F(IniSecoesNaoLidas, UnderTwoMissingItemsTheOutermostIsNamed) {
  Novo(ve02_05_00);
  const std::string texto =
      SemSecoes(FixtureComTrocas("S1200-completo.ini"), {"ideEstabLot001002", "remunPerApur0010021"});
  EXPECT_EQ(Erro(texto, teS1200), NaoLida("evtRemun", "itensRemun0010021001", "ideEstabLot001002"));
}

// A group under an item that ends its list ("FIM") is named with that item.
TEST_F(IniSecoesNaoLidas, AGroupUnderTheEndOfItsListIsRefusedNamingTheEnd) {
  Novo(ve02_05_00);
  const std::string texto = FixtureComTrocas("S1200-completo.ini") +
                            "\n[dmDev003]\nideDmDev=FIM\n[ideEstabLot003001]\ntpInsc=1\nnrInsc=12345678000190\n"
                            "codLotacao=LOT01\n";
  EXPECT_EQ(Erro(texto, teS1200), "Evento evtRemun: a seção [ideEstabLot003001] não foi lida: a lista acima dela "
                                  "terminou na seção [dmDev003] (vazia ou com \"FIM\"); o evento não foi carregado.");
}

// The XML from the event's first group on (the Id aside).
std::string SemId(const std::string& xml) { return xml.substr(xml.find("<ideEvento>")); }

// The text with a section's whole occurrence (header and lines) added again after it, or taken out.
std::string ComSecaoRepetida(const std::string& texto, const std::string& secao) {
  const size_t a = texto.find("[" + secao + "]\n");
  EXPECT_NE(a, std::string::npos) << secao;
  const size_t b = texto.find("\n[", a + 1);
  const std::string bloco = texto.substr(a, b == std::string::npos ? std::string::npos : b + 1 - a);
  return texto.substr(0, a) + bloco + bloco + texto.substr(a + bloco.size());
}


// What the readers do not read stays accepted, the event unchanged: a section no reader knows, even
// numbered under a missing item; the groups of another layout that a text written for both layouts
// carries (2.05.00 reads [infoInterm] and S-1.0 [infoInterm01]..., each the other's left unread); a
// blank template under a missing item; a number of zeros alone in any width.
TEST_F(IniSecoesNaoLidas, SectionsNoReaderReadsInTheLayoutStayAccepted) {
  struct TCaso {
    TVersaoeSocial versao;
    const char* fixture;
    std::vector<std::string> doOutroLeiaute;
  };
  const TCaso casos[] = {{ve02_05_00, "S1200-completo.ini", {"infoInterm01", "infoInterm02"}},
                         {veS01_00_00, "S1200-S10-completo.ini", {"infoInterm"}}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.fixture);
    Novo(c.versao);
    const std::string semOutro = SemSecoes(FixtureComTrocas(c.fixture), c.doOutroLeiaute);
    const std::string sozinho = SemId(Carregar(semOutro, teS1200, "evtRemun"));
    for (const std::string& extra :
         {std::string("\n[anotacao0010031]\ntexto=CONFERIDO\n"), std::string("\n[remunPerApur0010031]\nmatricula=\nindSimples=\n"),
          std::string("\n[itensRemun00000000000]\ncodRubr=RUB9\n"), std::string("\n[itensRemun0000000000]\ncodRubr=RUB9\n")}) {
      SCOPED_TRACE(extra);
      Novo(c.versao);
      EXPECT_EQ(SemId(Carregar(semOutro + extra, teS1200, "evtRemun")), sozinho);
    }
    // The other layout's groups, as the fixture gives them and one more of them.
    Novo(c.versao);
    EXPECT_EQ(SemId(Carregar(FixtureComTrocas(c.fixture), teS1200, "evtRemun")), sozinho);
    Novo(c.versao);
    const std::string outroMais = c.versao == veS01_00_00 ? "\n[infoInterm]\nqtdDiasInterm=12\n" : "\n[infoInterm03]\ndia=7\n";
    EXPECT_EQ(SemId(Carregar(semOutro + outroMais, teS1200, "evtRemun")), sozinho);
  }
}

// A section given twice is one section only when both occurrences give the same keys with the same
// values, and a key given twice one key only with the same value: otherwise the load is refused
// naming the section and the lines of both occurrences, or the key and both values, never the
// first occurrence's values sent for both. In both layouts.
TEST_F(IniSecoesNaoLidas, ASectionOrAKeyGivenTwiceWithOtherValuesIsRefusedNamingIt) {
  for (const auto& [versao, fixture] : {std::pair(ve02_05_00, "S1200-completo.ini"), std::pair(veS01_00_00, "S1200-S10-completo.ini")}) {
    SCOPED_TRACE(fixture);
    Novo(versao);
    const std::string completo = FixtureComTrocas(fixture);
    const std::string sozinho = SemId(Carregar(completo, teS1200, "evtRemun"));
    const auto secao = [](const std::string& s, int linha1, int linha2) {
      return "Evento evtRemun: a seção [" + s + "] aparece duas vezes (linhas " + std::to_string(linha1) + " e " +
             std::to_string(linha2) + ") com valores diferentes; o evento não foi carregado.";
    };
    // The second rubric's block copied from the first and left with its number.
    {
      const std::string t = FixtureComTrocas(fixture, {{"[itensRemun0010011002]", "[itensRemun0010011001]"}});
      Novo(versao);
      EXPECT_EQ(Erro(t, teS1200), secao("itensRemun0010011001", LinhaNoTexto(t, "[itensRemun0010011001]"),
                                        LinhaNoTexto(t, "[itensRemun0010011001]", 2)));
    }
    // An empty template of the second rubric before the rubric itself.
    {
      const std::string t = FixtureComTrocas(
          fixture, {{"[itensRemun0010011002]", "[itensRemun0010011002]\ncodRubr=\nideTabRubr=\nvrRubr=\n[itensRemun0010011002]"}});
      Novo(versao);
      EXPECT_EQ(Erro(t, teS1200), secao("itensRemun0010011002", LinhaNoTexto(t, "[itensRemun0010011002]"),
                                        LinhaNoTexto(t, "[itensRemun0010011002]", 2)));
    }
    // A key of the first rubric given again below with another amount.
    {
      const std::string t = FixtureComTrocas(fixture, {{"vrRubr=1234,56\n", "vrRubr=1234,56\nvrRubr=4321,65\n"}});
      Novo(versao);
      EXPECT_EQ(Erro(t, teS1200),
                "Evento evtRemun, seção [itensRemun0010011001], chave vrRubr: chave dada duas vezes, com o valor "
                "\"1234,56\" (linha " + std::to_string(LinhaNoTexto(t, "vrRubr=1234,56")) + ") e o valor \"4321,65\" (linha " +
                std::to_string(LinhaNoTexto(t, "vrRubr=4321,65")) + "); o evento não foi carregado.");
    }
    // The same block twice, or the same key with the same value (its name in other letter case), is
    // one section, one key: the event as before.
    for (const std::string& t : {ComSecaoRepetida(completo, "itensRemun0010011002"),
                                 FixtureComTrocas(fixture, {{"vrRubr=1234,56\n", "vrRubr=1234,56\nVRRUBR=1234,56\n"}})}) {
      Novo(versao);
      EXPECT_EQ(SemId(Carregar(t, teS1200, "evtRemun")), sozinho);
    }
  }
}

// A section named as a numbered group of the event in the layout, with a number of more or fewer
// digits than the group takes (at any level of its numbering), is refused naming the width the group
// uses: no reader spells it, and its facts would be lost.
TEST_F(IniSecoesNaoLidas, ANumberOfAnotherWidthIsRefusedNamingTheGroupsWidth) {
  struct TCaso {
    TVersaoeSocial versao;
    const char* fixture;
    const char* antes;
    const char* depois;
    const char* grupo;
    const char* larguras;
  };
  const TCaso casos[] = {
      // The last rubric of a list written with one digit more, in 2.05.00; with one fewer, in S-1.0 (a
      // width no level of either list of rubrics takes).
      {ve02_05_00, "S1200-completo.ini", "[itensRemun0010011002]", "[itensRemun00100110022]", "itensRemun", "10 ou 14"},
      {veS01_00_00, "S1200-S10-completo.ini", "[itensRemun0010011002]", "[itensRemun001001100]", "itensRemun", "10 ou 14"},
      // The establishment's level written with two digits.
      {ve02_05_00, "S1200-completo.ini", "[infoAgNocivo0010011]", "[infoAgNocivo001011]", "infoAgNocivo", "7 ou 11"},
      // A list of the first level of a non-periodic event.
      {veS01_00_00, "S2299-S10-completo.ini", "[dmDev02]", "[dmDev002]", "dmDev", "2"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.depois);
    Novo(c.versao);
    const std::string t = FixtureComTrocas(c.fixture, {{c.antes, c.depois}});
    const std::string secao = std::string(c.depois).substr(1, std::string(c.depois).size() - 2);
    const std::string raiz = c.fixture[1] == '2' ? "evtDeslig" : "evtRemun";
    const std::string erro = Erro(t, c.fixture[1] == '2' ? teS2299 : teS1200);
    EXPECT_EQ(erro, "Evento " + raiz + ": a seção [" + secao + "] não foi lida: o grupo " + c.grupo +
                        " é numerado com " + c.larguras + " dígitos neste leiaute, e ela tem " +
                        std::to_string(secao.size() - std::string(c.grupo).size()) + "; o evento não foi carregado.");
  }
}

// S-1000 in 2.x writes the public bodies' group (and its entity and federative entity) for a public
// body: the kind "órgão público" and the four federal kinds of the settings, whose event keeps the
// body's whole CNPJ. A company or a person given the group with values is refused naming the section,
// its first key and the kind, never the group read and left out.
TEST_F(IniSecoesNaoLidas, APublicBodysGroupIsWrittenForEveryPublicBodyAndRefusedForAnotherKind) {
  const std::string texto = FixtureComTrocas("S1000-orgao-publico.ini");
  const struct {
    TEmpregador tipo;
    const char* nrInsc;  // "" : the load is refused
    const char* nome;
  } casos[] = {
      {teOrgaoPublico, "12345678", "órgão público"},
      {teOrgaoPublicoExecutivoFederal, "12345678000190", "órgão público do Poder Executivo federal"},
      {teOrgaoPublicoLegislativoFederal, "12345678000190", "órgão público do Poder Legislativo federal"},
      {teOrgaoPublicoJudiciarioFederal, "12345678000190", "órgão público do Poder Judiciário federal"},
      {teOrgaoPublicoAutonomoFederal, "12345678000190", "órgão público autônomo federal"},
      {tePessoaJuridica, "", "pessoa jurídica"},
      {tePessoaFisica, "", "pessoa física"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    Novo(ve02_05_00, k.tipo);
    if (*k.nrInsc) {
      const std::string xml = Carregar(texto, teS1000, "evtInfoEmpregador");
      const auto valor = [&](const std::string& caminho) {
        return folhatest::Valor(xml, "evtInfoEmpregador", caminho);
      };
      const std::string op = "infoEmpregador/inclusao/infoCadastro/infoOP/";
      EXPECT_EQ(valor("ideEmpregador/nrInsc"), k.nrInsc);
      EXPECT_EQ(valor(op + "nrSiafi"), "123456");
      EXPECT_EQ(valor(op + "infoEFR/ideEFR") + " " + valor(op + "infoEFR/cnpjEFR"), "N 11222333000181");
      EXPECT_EQ(valor(op + "infoEnte/nmEnte") + " " + valor(op + "infoEnte/uf") + " " + valor(op + "infoEnte/codMunic") +
                    " " + valor(op + "infoEnte/indRPPS") + " " + valor(op + "infoEnte/subteto") + " " +
                    valor(op + "infoEnte/vrSubteto"),
                "MUNICIPIO DE EXEMPLO SP 3550308 S 1 20000.00");
      // Its keys are required as of any public body: the entity without its kind of subsidy cap.
      Novo(ve02_05_00, k.tipo);
      EXPECT_EQ(Erro(FixtureComTrocas("S1000-orgao-publico.ini", {{"subteto=1\n", ""}}), teS1000),
                "Evento evtInfoEmpregador, seção [infoEnte], chave subteto: valor não informado.");
      // Every public body declares its SIAFI number in 2.x: a text without [infoOP] is refused in the
      // program's words (the group would go with an empty number, refused by the schema in English).
      // S-1.0 has no such group, and the text loads there.
      const std::string semGrupo = SemSecoes(texto, {"infoOP", "infoEFR", "infoEnte"});
      for (TVersaoeSocial v : {ve02_04_01, ve02_05_00}) {
        Novo(v, k.tipo);
        EXPECT_EQ(Erro(semGrupo, teS1000),
                  "Evento evtInfoEmpregador, seção [infoOP], chave nrSiafi: valor não informado; o leiaute 2.x o exige "
                  "de um órgão público no grupo infoOP (tipo de empregador configurado: " + std::string(k.nome) +
                      "); o evento não foi carregado.");
      }
      Novo(veS01_00_00, k.tipo);
      EXPECT_EQ(folhatest::Valor(Carregar(semGrupo, teS1000, "evtInfoEmpregador"), "evtInfoEmpregador",
                                 "infoEmpregador/inclusao/infoCadastro/classTrib"),
                "85");
      continue;
    }
    EXPECT_EQ(Erro(texto, teS1000),
              "Evento evtInfoEmpregador, seção [infoOP], chave nrSiafi: valor \"123456\" informado para o tipo de "
              "empregador configurado, " + std::string(k.nome) + "; o grupo infoOP (\"Informações relativas a Órgãos "
              "Públicos\") e os grupos nele são de um órgão público, e o tipo de empregador configurado não é um órgão "
              "público; o evento não foi carregado.");
  }
  // Each group under it, given without it.
  for (const char* grupo : {"infoEFR", "infoEnte"}) {
    SCOPED_TRACE(grupo);
    Novo(ve02_04_01, tePessoaJuridica);
    const std::vector<std::string> tirar = grupo == std::string("infoEFR") ? std::vector<std::string>{"infoOP"}
                                                                            : std::vector<std::string>{"infoOP", "infoEFR"};
    const std::string erro = Erro(SemSecoes(texto, tirar), teS1000);
    EXPECT_EQ(erro.find("Evento evtInfoEmpregador, seção [" + std::string(grupo) + "], chave "), 0u) << erro;
    EXPECT_NE(erro.find("informado para o tipo de empregador configurado, pessoa jurídica;"), std::string::npos) << erro;
  }
}

// The groups of every kind are learnt once, by a reading of no text that must go to its end in every
// layout (one a refusal stopped would make every text with a section no reader knows read again), and
// a group numbered in a layout takes the same width in every layout that numbers it (so that no text
// written for two layouts is refused for the other's spelling).
TEST_F(IniSecoesNaoLidas, EveryKindsGroupsAreLearntWholeAndNumberedAlikeInEveryLayout) {
  for (const auto& f : propriedades::kFixtures) {
    const std::string texto = testpki::ReadFileBytes(esocialtest::Fixture(f.fixture));
    for (const auto& [nome, versao] : {std::pair("2.04.01", ve02_04_01), std::pair("2.04.02", ve02_04_02),
                                       std::pair("2.05.00", ve02_05_00), std::pair("S-1.0", veS01_00_00)}) {
      if (std::string(f.leiautes).find(nome) == std::string::npos) continue;
      SCOPED_TRACE(std::string(f.fixture) + " " + nome);
      Novo(versao, texto.find("[infoOP]") != std::string::npos ? teOrgaoPublico : tePessoaJuridica);
      EXPECT_NO_THROW(c->Eventos()->LoadFromStringINI(texto + "\n[anotacaoDoTeste]\nconferido=S\n"));
    }
  }
  std::map<std::pair<std::string, std::string>, std::pair<std::set<size_t>, int>> larguras;
  for (const auto& [chave, v] : TLeitorIniEvento::VocabulariosAprendidos()) {
    const auto& [evento, versao, empregador] = chave;
    SCOPED_TRACE(evento + " " + std::to_string(versao) + " " + std::to_string(empregador));
    EXPECT_TRUE(v->Completo);
    for (const auto& [grupo, l] : v->Larguras) {
      auto [it, novo] = larguras.emplace(std::pair(evento, grupo), std::pair(l, versao));
      if (!novo) EXPECT_EQ(it->second.first, l) << grupo << " in layouts " << it->second.second << " and " << versao;
    }
  }
}

}  // namespace
