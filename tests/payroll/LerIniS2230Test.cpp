// The reader of "S2230.ini" on the payroll's own export (Windows-1252, CR LF).
#include <gtest/gtest.h>

#include "esocial/pcesConversaoeSocial.h"
#include "payroll/records/US2230.h"
#include "tests/payroll/NaoPeriodicosTestSupport.h"

namespace {

using folhatest::Fixture;

// Each test feeds the reader either the full fixture or a small text built by Um, then inspects
// the stored record through R.
class LeituraS2230 : public folhatest::LeitorTeste {
protected:
  std::string Um(const std::string& texto) { return Ini("S2230.ini", "[evtAfastTemp]\nSequencial=1\n" + texto); }
  // Tests import several times and read index 0 after each, so they rely on an import replacing
  // the records of the one before.
  const TS2230& R(size_t i = 0) { return *folha.VetorTS2230.at(i); }
};

TEST_F(LeituraS2230, EveryPropertyHoldsItsKeysValueAfterItsTreatment) {
  // ASSERT rather than EXPECT: the table below reads record 1, so a shorter result has to end the
  // test here.
  ASSERT_EQ(folha.LerIniS2230(Fixture("S2230.ini")), 2);
  using T = TS2230;
  // Pointers to members let one loop check different fields. Listed codes are expected as
  // zero-based positions, not as the file writes them, while texts, dates and CodCateg are
  // expected as text.
  const struct {
    size_t registro;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {0, &T::Sequencial, "41"},
      {0, &T::indRetif, "1"},
      {0, &T::nrRecibo, "1.7.000"},
      {0, &T::Tpamb, "2"},
      {0, &T::ProcEmi, "1"},
      {0, &T::VerProc, "Folha 3.2"},
      {0, &T::TpInsc, "1"},
      {0, &T::NrInsc, "12345678"},
      {0, &T::cpfTrab, "52998224725"},
      {0, &T::nisTrab, "12345678901"},
      {0, &T::matricula, "MAT 7"},
      {0, &T::CodCateg, "101"},
      {0, &T::DtIniAfast, "01-02-2021"},
      {0, &T::CodMotAfast, "0"},
      {0, &T::InfoMesmoMtv, "1"},
      {0, &T::TpAcidTransito, "1"},
      {0, &T::observacao, "Afastamento de João"},
      {0, &T::CodCid, "J11"},
      {0, &T::qtDiasAfast, "15"},
      {0, &T::nmEmit, "Dra. Conceição"},
      {0, &T::ideOC, "1"},
      {0, &T::nrOc, "12345"},
      {0, &T::ufOc, "SP"},
      {0, &T::cnpjCess, "11222333000181"},
      {0, &T::infOnus, "1"},
      {0, &T::cnpjSind, "11444777000161"},
      {0, &T::infOnusRemun, "2"},
      {0, &T::origRetif, "1"},
      {0, &T::tProc, "2"},
      {0, &T::nrProc, "PROC 4"},
      {0, &T::dttermAfast, "15-02-2021"},
      {1, &T::Sequencial, "42"},
      {1, &T::CodMotAfast, "14"},
      {1, &T::InfoMesmoMtv, ""},
      {1, &T::ideOC, "4"},
      {1, &T::indRetif, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(R(c.registro).*c.propriedade, c.esperado) << c.esperado;
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty log.
  EXPECT_TRUE(janela.Log.empty()) << janela.Log.front();
}

// The leave reasons are eSocial codes: each valid code becomes its reason's ordinal.
TEST_F(LeituraS2230, LeaveReasons) {
  // The ordinal is the code's position among the valid codes, not the code minus one. Codes 2, 4
  // and 9 are refused, so 17 gives 17 - 1 - 3 = 13; 32 is refused too, so 33 gives 33 - 1 - 4 =
  // 28. A leading zero makes no difference.
  const std::pair<const char*, const char*> casos[] = {
      {"01", "0"}, {"1", "0"},   {"3", "1"},   {"17", "13"}, {"18", "14"}, {"19", "15"}, {"31", "27"},
      {"33", "28"}, {"34", "29"}, {"35", "30"}, {"37", "31"}, {"38", "32"},
  };
  for (const auto& [codigo, ordinal] : casos) {
    ASSERT_EQ(folha.LerIniS2230(Um(std::string("[iniAfastamento]\nCodMotAfast=") + codigo)), 1) << codigo;
    EXPECT_EQ(R().CodMotAfast, ordinal) << codigo;
  }
  ASSERT_EQ(folha.LerIniS2230(Um("[ideEvento]\nindRetif=   ")), 1);
  EXPECT_EQ(R().indRetif, "");  // blank: empty, as a missing key
}

// Leave reason 18 is its own reason (sent as 18), never reason 33.
TEST_F(LeituraS2230, LeaveReason18IsNotReason33) {
  ASSERT_EQ(folha.LerIniS2230(Um("[iniAfastamento]\nCodMotAfast=18")), 1);
  EXPECT_EQ(R().CodMotAfast, "14");
  EXPECT_EQ(MotivosAfastamentoToStr(static_cast<tpMotivosAfastamento>(14)), "18");
  ASSERT_EQ(folha.LerIniS2230(Um("[iniAfastamento]\nCodMotAfast=33")), 1);
  // Converts the stored text back through the enum, so the round trip is checked without repeating
  // the ordinal, 28 for code 33.
  EXPECT_EQ(MotivosAfastamentoToStr(static_cast<tpMotivosAfastamento>(std::stoi(R().CodMotAfast))), "33");
}

TEST_F(LeituraS2230, ValuesOutsideTheListsAreStoredAsTheTableSays) {
  using T = TS2230;
  // A listed value becomes its position, so ideOC=9 gives "4", and a lower-case n counts as N. An
  // unlisted value such as 7 keeps its text and the import still succeeds, unlike a leave reason.
  const struct {
    const char* texto;
    std::string T::*propriedade;
    const char* esperado;
  } casos[] = {
      {"[iniAfastamento]\nInfoMesmoMtv=T", &T::InfoMesmoMtv, "T"},
      {"[iniAfastamento]\nInfoMesmoMtv=n", &T::InfoMesmoMtv, "1"},
      {"[iniAfastamento]\nTpAcidTransito=5", &T::TpAcidTransito, "5"},
      {"[iniAfastamento]\nTpAcidTransito=2", &T::TpAcidTransito, "1"},
      {"[emitente]\nideOC=7", &T::ideOC, "7"},
      {"[emitente]\nideOC=9", &T::ideOC, "4"},
      {"[ideEvento]\nindRetif=3", &T::indRetif, "3"},
  };
  for (const auto& c : casos) {
    ASSERT_EQ(folha.LerIniS2230(Um(c.texto)), 1) << c.texto;
    EXPECT_EQ(R().*c.propriedade, c.esperado) << c.texto;
  }
}

// A reason that is no integer, or a number that is no leave reason, stops the import: it would
// otherwise be sent as a reason the file never stated.
TEST_F(LeituraS2230, ReasonsThatAreNoLeaveReasonAreImportErrors) {
  // The first two cases fail on conversion to an integer, the others on membership in the list.
  // Code 0 is refused although "0" is also the stored ordinal of reason 01.
  const std::pair<const char*, const char*> casos[] = {
      {"[iniAfastamento]\nCodMotAfast=X", "'X' is not a valid integer value"},
      {"[iniAfastamento]\nCodMotAfast=", "'' is not a valid integer value"},
      {"[iniAfastamento]\nCodMotAfast=2", "linha 4, seção [iniAfastamento], chave CodMotAfast, valor \"2\""},
      {"[iniAfastamento]\nCodMotAfast=4", "chave CodMotAfast, valor \"4\""},
      {"[iniAfastamento]\nCodMotAfast=9", "chave CodMotAfast, valor \"9\""},
      {"[iniAfastamento]\nCodMotAfast=0", "chave CodMotAfast, valor \"0\""},
      {"[iniAfastamento]\nCodMotAfast=32", "chave CodMotAfast, valor \"32\""},
  };
  for (const auto& [texto, nomeado] : casos) {
    // The init-capture copies the pointer because C++17 does not let a lambda capture a structured
    // binding by name.
    const std::string erro = Erro([&, texto = texto] { folha.LerIniS2230(Um(texto)); });
    EXPECT_NE(erro.find("S2230.ini, linha 4"), std::string::npos) << erro;
    EXPECT_NE(erro.find(nomeado), std::string::npos) << texto << ": " << erro;
  }
}

}  // namespace
