// The codes the readers of the periodic files translate into the component's ordinals, the values
// outside their lists (stored as each reader's table says, without a message) and the few values
// they refuse: a refused value ends the import with an error naming file, line, section, key and
// value.
#include <gtest/gtest.h>

#include <functional>

#include "esocial/pcesConversaoeSocial.h"
#include "payroll/records/US1005.h"
#include "payroll/records/US1200.h"
#include "payroll/records/US1210.h"
#include "payroll/records/US1299.h"
#include "platform/CodePage.h"
#include "tests/payroll/FolhaTestSupport.h"

namespace {

struct Caso {
  const char* nome;
  const char* arquivo;
  const char* texto;  // lines after the root line, "\n" between them
  std::function<std::string(const TFolha&)> ler;
  const char* esperado;  // nullptr: an import error naming the key and the value
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

std::string Raiz(const std::string& arquivo) {
  if (arquivo == "S1005.ini") return "[evtTabEstab]";
  if (arquivo == "S1200.ini") return "[evtRemun]";
  if (arquivo == "S1210.ini") return "[evtPagto]";
  return "[evtFechaEvPer]";
}

#define V(VETOR, PROP) [](const TFolha& f) { return f.VETOR.at(0)->PROP; }
#define G(VETOR, LISTA, PROP) [](const TFolha& f) { return f.VETOR.at(0)->LISTA[0]->PROP; }

// The ordinal texts are checked against the component's own enumerations where one exists.
const std::string kRat3 = std::to_string(arat3);
const std::string kFap = std::to_string(tpFAP);
const std::string kCaepf = std::to_string(tiCAEPF);
const std::string kSobrelimite = std::to_string(imvSobrelimite);
const std::string kGe4 = std::to_string(ge4);

const Caso kCasosConversoes[] = {
    {"AliqRat1", "S1005.ini", "[AliqGilrat]\nAliqRat=1", V(VetorTS1005, aliqGilratAliqRat), "0"},
    {"AliqRat3", "S1005.ini", "[AliqGilrat]\nAliqRat=3", V(VetorTS1005, aliqGilratAliqRat), kRat3.c_str()},
    // An empty rate states none: it stays empty, for the builder to refuse where the layout sends it.
    {"AliqRatVazia", "S1005.ini", "[AliqGilrat]\nAliqRat=", V(VetorTS1005, aliqGilratAliqRat), ""},
    {"AliqRatBrancos", "S1005.ini", "[AliqGilrat]\nAliqRat=  ", V(VetorTS1005, aliqGilratAliqRat), ""},
    {"AliqRatDecimalInteira", "S1005.ini", "[AliqGilrat]\nAliqRat=2,00", V(VetorTS1005, aliqGilratAliqRat), "1"},
    {"AliqRatDecimal", "S1005.ini", "[AliqGilrat]\nAliqRat=2,5", V(VetorTS1005, aliqGilratAliqRat), "1"},
    {"AliqRatDecimal3", "S1005.ini", "[AliqGilrat]\nAliqRat=3.0", V(VetorTS1005, aliqGilratAliqRat), "2"},
    // A rate outside 1 to 3 (after the first-character rule) would be sent as another rate.
    {"AliqRat4", "S1005.ini", "[AliqGilrat]\nAliqRat=4", nullptr, nullptr},
    {"AliqRat0", "S1005.ini", "[AliqGilrat]\nAliqRat=0", nullptr, nullptr},
    {"AliqRatNegativa", "S1005.ini", "[AliqGilrat]\nAliqRat=-1", nullptr, nullptr},
    {"AliqRatDecimal4", "S1005.ini", "[AliqGilrat]\nAliqRat=4,5", nullptr, nullptr},
    {"AliqRatLetra", "S1005.ini", "[AliqGilrat]\nAliqRat=X", nullptr, nullptr},
    // A whole number far outside an int is read by its first digit, never cast from a double.
    {"AliqRatInteiraForaDoInt", "S1005.ini", "[AliqGilrat]\nAliqRat=2765432000110", V(VetorTS1005, aliqGilratAliqRat), "1"},
    {"TpProc2", "S1005.ini", "[procAdmJudRat]\ntpProc=2", V(VetorTS1005, ProcAdmJudRattpProc), "1"},
    {"TpProc4", "S1005.ini", "[procAdmJudRat]\ntpProc=4", V(VetorTS1005, ProcAdmJudRattpProc), kFap.c_str()},
    {"TpProcVazio", "S1005.ini", "[procAdmJudRat]\ntpProc=\nnrProc=1", V(VetorTS1005, ProcAdmJudRattpProc), ""},
    {"TpProc5", "S1005.ini", "[procAdmJudRat]\ntpProc=5", V(VetorTS1005, ProcAdmJudRattpProc), "5"},
    {"ApuracaoFech3", "S1299.ini", "[ideEvento]\nindApuracao=3", V(VetorTS1299, indApuracao), "3"},
    {"ApuracaoFechVazia", "S1299.ini", "[ideEvento]\nindApuracao= \nTpAmb=1", V(VetorTS1299, indApuracao), ""},
    {"ApuracaoFechLetra", "S1299.ini", "[ideEvento]\nindApuracao=A", nullptr, nullptr},
    {"Retif2", "S1200.ini", "[ideEvento]\nindRetif=2", V(VetorTS1200, indRetif), "1"},
    {"RetifVazio", "S1200.ini", "[ideEvento]\nindRetif=", V(VetorTS1200, indRetif), ""},
    // Kept as read: the builder refuses it (a rectification is never sent as an original).
    {"Retif3", "S1200.ini", "[ideEvento]\nindRetif=3", V(VetorTS1200, indRetif), "3"},
    {"Apuracao02", "S1200.ini", "[ideEvento]\nindApuracao=02", V(VetorTS1200, indApuracao), "1"},
    // Kept as read: the builder refuses it; "0" would read as the monthly ordinal.
    {"Apuracao7", "S1200.ini", "[ideEvento]\nindApuracao=7", V(VetorTS1200, indApuracao), "7"},
    {"Apuracao0", "S1200.ini", "[ideEvento]\nindApuracao=0", nullptr, nullptr},
    {"ApuracaoFech0", "S1299.ini", "[ideEvento]\nindApuracao=0", nullptr, nullptr},
    {"ApuracaoVazia", "S1200.ini", "[ideEvento]\nindApuracao= \nperApur=2024-01", V(VetorTS1200, indApuracao), ""},
    {"ProcEmiVazio", "S1200.ini", "[ideEvento]\nProcEmi=", V(VetorTS1200, procEmi), "0"},
    {"ProcEmi5", "S1200.ini", "[ideEvento]\nProcEmi=5", V(VetorTS1200, procEmi), "5"},
    {"ProcEmiLetra", "S1200.ini", "[ideEvento]\nProcEmi=x", nullptr, nullptr},
    {"IndMV3", "S1200.ini", "[infoMV]\nindMV=3", V(VetorTS1200, indMV), kSobrelimite.c_str()},
    {"IndMV9", "S1200.ini", "[infoMV]\nindMV=9", V(VetorTS1200, indMV), "9"},
    {"Simples9", "S1200.ini", "[remunPerApur010011]\nmatricula=1\nindSimples=9",
     G(VetorTS1200, ListaremunPerApur, indSimples), "9"},
    {"SimplesVazio", "S1200.ini", "[remunPerApur010011]\nmatricula=1\nindSimples=",
     G(VetorTS1200, ListaremunPerApur, indSimples), "0"},
    {"GrauExp4", "S1200.ini", "[infoAgNocivo010011]\ngrauExp=4", G(VetorTS1200, ListainfoAgNocivo, grauExp),
     kGe4.c_str()},
    {"GrauExp9", "S1200.ini", "[infoAgNocivo010011]\ngrauExp=9", G(VetorTS1200, ListainfoAgNocivo, grauExp), "9"},
    {"NatAtividade4", "S1200.ini", "[infoComplem]\nnatAtividade=4\nqtdDiasTrab=1",
     G(VetorTS1200, ListainfoComplem, natAtividade), "4"},
    // An establishment goes under the statement its section names: the record has one.
    {"EstabTpInsc3", "S1200.ini", "[dmDev01]\nideDmDev=A\ncodCateg=101\n[ideEstabLot01001]\ntpInsc=3\nqtdDiasAv=1",
     G(VetorTS1200, ListaideEstabLot, tpInsc), kCaepf.c_str()},
    // An establishment's kind that the file does not state stays empty (the builder refuses it); one
    // outside the list would be sent as a CNPJ.
    {"EstabTpInscVazio", "S1200.ini", "[dmDev01]\nideDmDev=A\ncodCateg=101\n[ideEstabLot01001]\ntpInsc=\nqtdDiasAv=1",
     G(VetorTS1200, ListaideEstabLot, tpInsc), ""},
    {"EstabTpInsc5", "S1200.ini", "[dmDev01]\nideDmDev=A\ncodCateg=101\n[ideEstabLot01001]\ntpInsc=5", nullptr, nullptr},
    {"EstabTpInsc0", "S1200.ini", "[dmDev01]\nideDmDev=A\ncodCateg=101\n[ideEstabLot01001]\ntpInsc=0", nullptr, nullptr},
    {"OutroEmprTpInsc5", "S1200.ini", "[remunOutrEmpr01]\ntpInsc=5\nvlrRemunOE=1", G(VetorTS1200, ListaremunOutrEmpr, tpInsc),
     "5"},
    {"PgtoTipo2", "S1210.ini", "[infoPgto01]\nTpPgto=2\nIndResBr=S", G(VetorTS1210, ListainfoPgto, TpPgto), "1"},
    {"PgtoTipo3", "S1210.ini", "[infoPgto01]\nTpPgto=3\nIndResBr=S", G(VetorTS1210, ListainfoPgto, TpPgto), "2"},
    {"PgtoTipo5", "S1210.ini", "[infoPgto01]\nTpPgto=5\nIndResBr=S", G(VetorTS1210, ListainfoPgto, TpPgto), "3"},
    {"PgtoTipo6", "S1210.ini", "[infoPgto01]\nTpPgto=6\nIndResBr=S", G(VetorTS1210, ListainfoPgto, TpPgto), "4"},
    {"PgtoTipo9", "S1210.ini", "[infoPgto01]\nTpPgto=9\nIndResBr=S", G(VetorTS1210, ListainfoPgto, TpPgto), "6"},
    {"PgtoTipo7", "S1210.ini", "[infoPgto01]\nTpPgto=7\nIndResBr=S", G(VetorTS1210, ListainfoPgto, TpPgto), "5"},
    {"PgtoTipo1ComBrancos", "S1210.ini", "[infoPgto01]\nTpPgto= 1 \nIndResBr=S", G(VetorTS1210, ListainfoPgto, TpPgto),
     "0"},
    // Any kind outside the file's list, and an empty one, would be sent as another kind.
    {"PgtoTipo8", "S1210.ini", "[infoPgto01]\nTpPgto=8", nullptr, nullptr},
    {"PgtoTipo0", "S1210.ini", "[infoPgto01]\nTpPgto=0", nullptr, nullptr},
    {"PgtoTipoLetra", "S1210.ini", "[infoPgto01]\nTpPgto=A", nullptr, nullptr},
    {"PgtoTipoVazio", "S1210.ini", "[infoPgto01]\nTpPgto=", nullptr, nullptr},
    {"PgtoTipo4", "S1210.ini", "[infoPgto01]\nTpPgto=4", nullptr, nullptr},
    {"ResidenteX", "S1210.ini", "[infoPgto01]\nIndResBr=X", G(VetorTS1210, ListainfoPgto, IndResBr), "X"},
    {"PagtoRetif3", "S1210.ini", "[ideEvento]\nindRetif=3", V(VetorTS1210, indRetif), "3"},
    // Texts the builders convert are kept byte for byte, so that the builder names them.
    {"ValorComVirgulas", "S1200.ini", "[remunOutrEmpr01]\nvlrRemunOE=12,3,4",
     G(VetorTS1200, ListaremunOutrEmpr, vlrRemunOE), "12,3,4"},
    {"DataInexistente", "S1210.ini", "[infoPgto01]\nDtPgto=31/02/2020\nIndResBr=S", G(VetorTS1210, ListainfoPgto, DtPgto),
     "31/02/2020"},
    {"CodigoDeLetras", "S1210.ini", "[retPgtoTot0100101]\ncodRubr=ABC\nvrRubr=1", G(VetorTS1210, ListaretPgtoTot, codRubr),
     "ABC"},
};

class Conversao : public folhatest::FolhaTeste, public ::testing::WithParamInterface<Caso> {};

TEST_P(Conversao, StoresTheOrdinalOrRefusesTheValue) {
  const Caso& c = GetParam();
  std::string texto = Raiz(c.arquivo) + "\r\n";
  for (const char* p = c.texto; *p; ++p) texto += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
  const std::string pasta = Arquivo("exp", c.arquivo, platform::Utf8ToCp1252(texto + "\r\n"));
  if (c.esperado) {
    Importar(pasta);
    EXPECT_EQ(c.ler(folha), c.esperado);
    return;
  }
  // The last line of the case holds the refused key and value.
  const std::string ultima = std::string(c.texto).substr(std::string(c.texto).find_last_of('\n') + 1);
  const std::string chave = ultima.substr(0, ultima.find('='));
  const std::string valor = ultima.substr(ultima.find('=') + 1);
  try {
    Importar(pasta);
    FAIL() << "no error";
  } catch (const Exception& e) {
    const std::string m = e.Message();
    for (const std::string& parte :
         {std::string(c.arquivo), std::string("linha "), std::string("chave ") + chave, "\"" + valor + "\""})
      EXPECT_NE(m.find(parte), std::string::npos) << m << " / " << parte;
  }
  EXPECT_FALSE(janela.Marcado("cbS" + std::string(c.arquivo).substr(1, 4)));
}

INSTANTIATE_TEST_SUITE_P(Codigos, Conversao, ::testing::ValuesIn(kCasosConversoes),
                         [](const ::testing::TestParamInfo<Caso>& p) { return std::string(p.param.nome); });

}  // namespace

#undef V
#undef G
