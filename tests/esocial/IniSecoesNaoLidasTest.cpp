// Every section of an INI event text that gives a value and is named as the reader names a numbered
// group of the event is read, or the load is refused naming it and the item above it that is
// missing: a group numbered under an item the text lost (a remuneration under a missing
// establishment, the rubrics under a missing payment detail, a statement's establishments under a
// missing statement) is never dropped without a word. Sections of groups the layout does not read,
// sections no reader knows and blank templates stay accepted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/esocial/IniCarregadoTestSupport.h"

namespace {

using esocialtest::FixtureComTrocas;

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
      // groups take (each benefit its pension), a group the employer's kind writes (the employer a
      // company, the text without the public body's group).
      {"S2200-S10-completo.ini", veS01_00_00, teS2200, "evtAdmissao", {"trabTemporario"}, "ideEstabVinc",
       "trabTemporario"},
      {"S2200-S10-completo.ini", veS01_00_00, teS2200, "evtAdmissao", {"trabTemporario", "ideEstabVinc"},
       "ideTrabSubstituido1", "trabTemporario"},
      {"S2206-aprendiz.ini", ve02_05_00, teS2206, "evtAltContratual", {"infoCeletista"}, "aprend", "infoCeletista"},
      {"S2245-completo.ini", ve02_05_00, teS2245, "evtTreiCap", {"infoComplem"}, "ideProfResp01", "infoComplem"},
      {"S2400-completo.ini", ve02_05_00, teS2400, "evtCdBenPrRP", {"iniBeneficio", "altBeneficio"}, "infoPenMorte",
       "iniBeneficio"},
      {"S1000-orgao-publico.ini", ve02_05_00, teS1000, "evtInfoEmpregador", {"infoOP"}, "infoEFR", "infoOP"},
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

// What the readers do not read stays accepted, the event unchanged: a section no reader knows, even
// numbered under a missing item; a group of another layout ([infoInterm01] is S-1.0's, 2.05.00
// reads [infoInterm]); a blank template under a missing item.
TEST_F(IniSecoesNaoLidas, SectionsNoReaderReadsInTheLayoutStayAccepted) {
  Novo(ve02_05_00);
  const std::string completo = Carregar(FixtureComTrocas("S1200-completo.ini"), teS1200, "evtRemun");
  for (const std::string& extra : {std::string("\n[anotacao0010031]\ntexto=CONFERIDO\n"),
                                   std::string("\n[remunPerApur0010031]\nmatricula=\nindSimples=\n")}) {
    SCOPED_TRACE(extra);
    Novo(ve02_05_00);
    const std::string xml = Carregar(FixtureComTrocas("S1200-completo.ini") + extra, teS1200, "evtRemun");
    EXPECT_EQ(xml.substr(xml.find("<ideEvento>")), completo.substr(completo.find("<ideEvento>")));
  }
}

}  // namespace
