// The codes of the export files that state a fact (a rate, a reason, a kind), on the road the user
// takes: "Carregar Arquivo" on a folder with the file, "Gerar e Enviar"'s builders, the writing and
// signing of the event and the official schema, in 2.05.00 and S-1.0. Each code is sent at its
// element as the file gives it (through the component's code list), or refused: by the import,
// naming file, line, section, key and value, or by the builder, naming file, record and field.
// Nothing the file did not give reaches an event.
#include <gtest/gtest.h>

#include <algorithm>

#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesConversaoeSocial.h"
#include "support/SchemaOficial.h"
#include "tests/esocial/PortasSupport.h"
#include "tests/payroll/ExecucaoArquivoFolha.h"
#include "tests/payroll/PastaExportacaoTestSupport.h"
#include "tests/payroll/RemuneracaoTestSupport.h"
#include "tests/payroll/EventoGeradoTestSupport.h"

namespace {

// A key's new value under the first section of the file whose name starts with Secao; a null
// value removes the key's line.
struct Troca {
  const char* secao;
  const char* chave;
  const char* valor;
};

struct CasoCodigo {
  const char* nome;
  const char* arquivo;
  std::vector<Troca> trocas;
  int leiautes;  // 1: 2.05.00, 2: S-1.0, 3: both
  // Exactly one of: the text sent at caminho ("" for no element), the reason of the import's error
  // (about the key of the first change), the builder's message after "Erro Arquivo <file>:".
  const char* caminho;
  const char* enviado;
  const char* importacao;
  const char* construtor;
};

// The line (from 1) of Chave under the first section that starts with Secao, and that section.
int LinhaDaChave(const folhatest::TArquivoExportacao& a, const std::string& Secao, const std::string& Chave,
                 std::string& SecaoEscrita) {
  bool naSecao = false, achada = false;
  for (size_t i = 0; i < a.Linhas.size(); ++i) {
    const std::string& l = a.Linhas[i];
    if (!l.empty() && l[0] == '[') {
      naSecao = !achada && l.rfind(Secao, 0) == 0;
      achada = achada || naSecao;
      if (naSecao) SecaoEscrita = l;
    } else if (naSecao && l.rfind(Chave + "=", 0) == 0) {
      return static_cast<int>(i + 1);
    }
  }
  throw std::runtime_error(a.Nome + ": chave " + Chave + " não encontrada em " + Secao);
}

void Trocar(folhatest::TArquivoExportacao& a, const Troca& t) {
  std::string secao;
  const size_t i = static_cast<size_t>(LinhaDaChave(a, t.secao, t.chave, secao) - 1);
  if (t.valor)
    a.Linhas[i] = std::string(t.chave) + "=" + t.valor;
  else
    a.Linhas.erase(a.Linhas.begin() + static_cast<std::ptrdiff_t>(i));
}

// The file of the complete folder with the codes that its builder sends in both layouts: every
// code of the file's lists, the vacation payment (which S-1.0 lacks) left out.
folhatest::TArquivoExportacao ArquivoValido(const std::string& Nome) {
  folhatest::TPastaExportacao p = folhatest::PastaExportacaoCompleta();
  folhatest::TArquivoExportacao a = p.Arquivo(Nome);
  std::vector<Troca> trocas;
  if (Nome == "S1005.ini") trocas = {{"[procAdmJudRat]", "tpProc", "1"}};
  if (Nome == "S1200.ini")
    trocas = {{"[infoMV]", "indMV", "1"},
              {"[ideEvento]", "indRetif", "1"},
              {"[ideEvento]", "indApuracao", "1"},
              {"[infoComplem]", "natAtividade", "2"},
              {"[remunPerApur", "indSimples", "1"},
              {"[remunOutrEmpr", "tpInsc", "1"},
              {"[infoAgNocivo", "grauExp", "1"},
              {"[ideTrabalhador]", "CpfTrab", "52998224725"}};
  if (Nome == "S1210.ini") {
    trocas = {{"[infoPgto", "TpPgto", "1"},
              {"[infoPgto", "IndResBr", "S"},
              {"[idebenef]", "cpfbenef", "52998224725"},
              {"[ideEvento]", "indRetif", "1"}};
    a.Linhas.erase(std::find(a.Linhas.begin(), a.Linhas.end(), "[detPgtoFer011]"), a.Linhas.end());
  }
  if (Nome == "S2200.ini")
    trocas = {{"[vinculo]", "cadIni", "N"},
              {"[Afastamento]", "codMotAfast", ""},  // a reason without the leave's start is refused
              {"[duracao]", "TpContr", "1"},
              {"[infoContrato]", "CodCargo", "12"},  // a job of the payroll's job table
              {"[FGTS]", "OpcFGTS", "1"},
              {"[ideEvento]", "indRetif", "1"},
              {"[infoCeletista]", "TpAdmissao", "1"},
              {"[sucessaoVinc]", "cnpjEmpregAnt", ""},  // S-1.0: a predecessor with a succession only
              {"[sucessaoVinc]", "dtTransf", ""}};
  if (Nome == "S1299.ini") trocas = {{"[ideEvento]", "indApuracao", "1"}};
  if (Nome == "S2206.ini")
    trocas = {{"[ideEvento]", "indRetif", "1"},
              {"[horContratual]", "tpJornada", "2"},
              {"[horContratual]", "dscTpJorn", "Jornada semanal"},
              {"[horContratual]", "tmpParc", "1"},
              {"[horario01]", "dia", "2"},
              {"[localTrabGeral]", "tpInsc", "0"}};  // the file's ordinal of a CNPJ
  if (Nome == "S2250.ini") trocas = {{"[ideEvento]", "indRetif", "1"}, {"[detAvPrevio]", "tpAvPrevio", "1"}};
  if (Nome == "S2299.ini")
    trocas = {{"[infoDeslig]", "indPagtoAPI", "N"},
              {"[infoDeslig]", "pensAlim", "1"},
              {"[infoAgNocivo", "grauExp", "1"},
              {"[ideEvento]", "indRetif", "1"}};
  for (const Troca& t : trocas) Trocar(a, t);
  return a;
}

const char* const kAliqRat = "infoEstab/inclusao/dadosEstab/aliqGilrat/aliqRat";
const char* const kEstab1200 = "dmDev/infoPerApur/ideEstabLot/tpInsc";
const char* const kTpPgto = "ideBenef/infoPgto/tpPgto";
const char* const kTpAdmissao = "vinculo/infoRegimeTrab/infoCeletista/tpAdmissao";
const char* const kMotivo = "vinculo/afastamento/codMotAfast";
const char* const kPensAlim = "infoDeslig/pensAlim";
const char* const kEstab2299 = "infoDeslig/verbasResc/dmDev/infoPerApur/ideEstabLot/tpInsc";
const char* const kApuracao = "ideEvento/indApuracao";
const char* const kRetif = "ideEvento/indRetif";
const char* const kOutrEmpr = "ideTrabalhador/infoMV/remunOutrEmpr/tpInsc";
const char* const kNatAtividade = "ideTrabalhador/infoComplem/natAtividade";
const char* const kIndSimples = "dmDev/infoPerApur/ideEstabLot/remunPerApur/indSimples";
const char* const kLocalTrab = "vinculo/infoContrato/localTrabalho/localTrabGeral/tpInsc";
const char* const kTmpParc = "vinculo/infoContrato/horContratual/tmpParc";
const char* const kAvPrevio = "infoAvPrevio/detAvPrevio/tpAvPrevio";
const char* const kCancAvPrevio = "infoAvPrevio/cancAvPrevio/mtvCancAvPrevio";
// A cancellation of a prior notice instead of the notice.
const std::vector<Troca> kCancelamento = {{"[detAvPrevio]", "dtAvPrv", ""}, {"[CancAvPrevio]", "dtCancAvPrv", "10/04/2024"}};

#define FORA(ARQUIVO, CODIGO, CAMPO, VALOR, ACEITOS) \
  "Gerar" CODIGO ", registro 1: campo " CAMPO ", valor \"" VALOR "\": código fora da tabela (aceitos: " ACEITOS ")"

const Troca kInicioAfast = {"[Afastamento]", "DtIniAfast", "01/04/2024"};
// No process about the rate: S-1.0 then sends no rate.
const std::vector<Troca> kSemProcessoRat = {
    {"[procAdmJudRat]", "tpProc", ""}, {"[procAdmJudRat]", "nrProc", ""}, {"[procAdmJudRat]", "codSusp", ""}};

// The predecessor's bond of an admission by succession.
const std::vector<Troca> kSucessor = {{"[sucessaoVinc]", "cnpjEmpregAnt", "11222333000181"},
                                      {"[sucessaoVinc]", "dtTransf", "01/03/2024"}};

std::vector<Troca> Mais(std::vector<Troca> a, const std::vector<Troca>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const CasoCodigo kCasosCodigos[] = {
    // S-1005: the rate by the first character of a value that is no integer.
    {"AliqRat1", "S1005.ini", {{"[AliqGilrat]", "AliqRat", "1"}}, 3, kAliqRat, "1", nullptr, nullptr},
    {"AliqRat2Virgula5", "S1005.ini", {{"[AliqGilrat]", "AliqRat", "2,5"}}, 3, kAliqRat, "2", nullptr, nullptr},
    {"AliqRat3", "S1005.ini", {{"[AliqGilrat]", "AliqRat", "3"}}, 3, kAliqRat, "3", nullptr, nullptr},
    {"AliqRat4", "S1005.ini", {{"[AliqGilrat]", "AliqRat", "4"}}, 3, nullptr, nullptr,
     "'4' não é uma alíquota RAT (aceitos: 1, 2, 3)", nullptr},
    {"AliqRatLetra", "S1005.ini", {{"[AliqGilrat]", "AliqRat", "X"}}, 3, nullptr, nullptr,
     "'X' não é uma alíquota RAT (aceitos: 1, 2, 3)", nullptr},
    {"AliqRatVazia205", "S1005.ini", {{"[AliqGilrat]", "AliqRat", ""}}, 1, nullptr, nullptr, nullptr,
     "GerarS1005, registro 1: campo [AliqGilrat] AliqRat, valor \"\": alíquota RAT não informada (exigida no leiaute "
     "2.05.00)"},
    {"AliqRatAusenteS10ComProcesso", "S1005.ini", {{"[AliqGilrat]", "AliqRat", nullptr}}, 2, nullptr, nullptr, nullptr,
     "GerarS1005, registro 1: campo [AliqGilrat] AliqRat, valor \"\": alíquota RAT não informada (exigida no leiaute "
     "S-1.0 com o processo da alíquota, procAdmJudRat)"},
    {"AliqRatVaziaS10SemProcesso", "S1005.ini", Mais({{"[AliqGilrat]", "AliqRat", ""}}, kSemProcessoRat), 2, kAliqRat,
     "", nullptr, nullptr},

    // S-1200: the establishment's inscription kind.
    // The folder's worker has a second statement whose establishment also says 1.
    {"Estab1200Tipo1", "S1200.ini", {{"[ideEstabLot", "tpInsc", "1"}}, 3, kEstab1200, "1|1", nullptr, nullptr},
    {"Estab1200Tipo5", "S1200.ini", {{"[ideEstabLot", "tpInsc", "5"}}, 3, nullptr, nullptr,
     "'5' não é um tipo de inscrição do estabelecimento (aceitos: 1 a 4)", nullptr},
    {"Estab1200TipoVazio", "S1200.ini", {{"[ideEstabLot", "tpInsc", ""}}, 3, nullptr, nullptr, nullptr,
     "GerarS1200, registro 1: campo ideEstabLot tpInsc, valor \"\": tipo de inscrição do estabelecimento não "
     "informado"},

    // S-1070: the kind of process, the file's ordinal (0 to 3 for 1 to 4); S-1.0 has no benefit
    // number (3): refused naming the key, never written for the schema to refuse.
    {"TpProcBeneficioS10", "S1070.ini", {{"[ideProcesso]", "tpProc", "2"}}, 2, nullptr, nullptr, nullptr,
     "GerarS1070, registro 1: campo [ideProcesso] tpProc, valor \"2\": tipo de processo 3 (número de benefício) não "
     "existe no leiaute S-1.0"},

    // S-1210: the payment kinds of the file; S-1.0 codes those of S-1202 and S-1207 4 and 5.
    {"Pgto1", "S1210.ini", {{"[infoPgto", "TpPgto", "1"}}, 3, kTpPgto, "1", nullptr, nullptr},
    {"Pgto2", "S1210.ini", {{"[infoPgto", "TpPgto", "2"}}, 3, kTpPgto, "2", nullptr, nullptr},
    {"Pgto5de205", "S1210.ini", {{"[infoPgto", "TpPgto", "5"}}, 1, kTpPgto, "5", nullptr, nullptr},
    {"Pgto5deS10", "S1210.ini", {{"[infoPgto", "TpPgto", "5"}}, 2, kTpPgto, "4", nullptr, nullptr},
    {"Pgto6deS10", "S1210.ini", {{"[infoPgto", "TpPgto", "6"}}, 2, kTpPgto, "5", nullptr, nullptr},
    {"Pgto9de205", "S1210.ini", {{"[infoPgto", "TpPgto", "9"}}, 1, kTpPgto, "9", nullptr, nullptr},
    {"Pgto9deS10", "S1210.ini", {{"[infoPgto", "TpPgto", "9"}}, 2, nullptr, nullptr, nullptr,
     "GerarS1210, registro 1: campo TpPgto, valor \"9\": o tipo de pagamento 9 do arquivo não existe no leiaute S-1.0 "
     "(pagamento 1, infoPgto)"},
    {"Pgto4", "S1210.ini", {{"[infoPgto", "TpPgto", "4"}}, 3, nullptr, nullptr,
     "o tipo de pagamento 4 não pode ser enviado por este programa (aceitos: 1, 2, 3, 5, 6, 7, 9)", nullptr},
    {"Pgto8", "S1210.ini", {{"[infoPgto", "TpPgto", "8"}}, 3, nullptr, nullptr,
     "'8' não é um tipo de pagamento (aceitos: 1, 2, 3, 5, 6, 7, 9)", nullptr},
    {"PgtoVazio", "S1210.ini", {{"[infoPgto", "TpPgto", ""}}, 3, nullptr, nullptr,
     "tipo de pagamento não informado (aceitos: 1, 2, 3, 5, 6, 7, 9)", nullptr},
    {"PgtoAusente", "S1210.ini", {{"[infoPgto", "TpPgto", nullptr}}, 3, nullptr, nullptr, nullptr,
     "GerarS1210, registro 1: campo TpPgto, valor \"\": tipo de pagamento não informado (pagamento 1, infoPgto)"},

    // S-2200: the admission kind; 7 exists in S-1.0 only.
    // S-1.0 has the predecessor's bond with the kinds of a succession only, and always there ("O (se
    // tpAdmissao = [2, 3, 4, 7] ...); N (nos demais casos)").
    {"Admissao1", "S2200.ini", {{"[infoCeletista]", "TpAdmissao", "1"}}, 3, kTpAdmissao, "1", nullptr, nullptr},
    {"Admissao1ComSucessorS10", "S2200.ini", Mais({{"[infoCeletista]", "TpAdmissao", "1"}}, kSucessor), 2, nullptr,
     nullptr, nullptr,
     "GerarS2200, registro 1: campo [sucessaoVinc] cnpjEmpregAnt, valor \"11222333000181\": informado com "
     "[infoCeletista] TpAdmissao \"1\", que não o admite no leiaute S-1.0"},
    {"Admissao6", "S2200.ini", {{"[infoCeletista]", "TpAdmissao", "6"}}, 3, kTpAdmissao, "6", nullptr, nullptr},
    {"Admissao7deS10", "S2200.ini", Mais({{"[infoCeletista]", "TpAdmissao", "7"}}, kSucessor), 2, kTpAdmissao, "7",
     nullptr, nullptr},
    {"Admissao7SemSucessorS10", "S2200.ini", {{"[infoCeletista]", "TpAdmissao", "7"}}, 2, nullptr, nullptr, nullptr,
     "GerarS2200, registro 1: campo [sucessaoVinc] cnpjEmpregAnt, valor \"\": valor não informado; o leiaute o "
     "exige com [infoCeletista] TpAdmissao \"7\""},
    {"Admissao7de205", "S2200.ini", {{"[infoCeletista]", "TpAdmissao", "7"}}, 1, nullptr, nullptr, nullptr,
     "GerarS2200, registro 1: campo [infoCeletista] TpAdmissao, valor \"7\": o tipo de admissão 7 do arquivo não "
     "existe no leiaute 2.05.00 (só no S-1.0)"},
    {"Admissao8", "S2200.ini", {{"[infoCeletista]", "TpAdmissao", "8"}}, 3, nullptr, nullptr,
     "'8' não é um tipo de admissão (aceitos: 1 a 7)", nullptr},
    {"Admissao0", "S2200.ini", {{"[infoCeletista]", "TpAdmissao", "0"}}, 3, nullptr, nullptr,
     "'0' não é um tipo de admissão (aceitos: 1 a 7)", nullptr},
    {"AdmissaoVazia", "S2200.ini", {{"[infoCeletista]", "TpAdmissao", ""}}, 3, nullptr, nullptr, nullptr,
     "GerarS2200, registro 1: campo [infoCeletista] TpAdmissao, valor \"\": tipo de admissão não informado"},

    // S-2200: the leave reason is the position in the component's list of reasons.
    {"Motivo1", "S2200.ini", {{"[Afastamento]", "codMotAfast", "1"}, kInicioAfast}, 3, kMotivo, "01", nullptr, nullptr},
    {"Motivo01", "S2200.ini", {{"[Afastamento]", "codMotAfast", "01"}, kInicioAfast}, 3, kMotivo, "01", nullptr,
     nullptr},
    {"Motivo23", "S2200.ini", {{"[Afastamento]", "codMotAfast", "23"}, kInicioAfast}, 3, kMotivo, "26", nullptr,
     nullptr},
    {"Motivo30", "S2200.ini", {{"[Afastamento]", "codMotAfast", "30"}, kInicioAfast}, 3, kMotivo, "34", nullptr,
     nullptr},
    {"Motivo0", "S2200.ini", {{"[Afastamento]", "codMotAfast", "0"}, kInicioAfast}, 3, nullptr, nullptr,
     "motivo do afastamento fora da tabela (aceitos: 1 a 30)", nullptr},
    {"Motivo31", "S2200.ini", {{"[Afastamento]", "codMotAfast", "31"}, kInicioAfast}, 3, nullptr, nullptr,
     "motivo do afastamento fora da tabela (aceitos: 1 a 30)", nullptr},
    {"MotivoNegativo", "S2200.ini", {{"[Afastamento]", "codMotAfast", "-3"}, kInicioAfast}, 3, nullptr, nullptr,
     "motivo do afastamento fora da tabela (aceitos: 1 a 30)", nullptr},
    {"MotivoTexto", "S2200.ini", {{"[Afastamento]", "codMotAfast", "AT"}, kInicioAfast}, 3, nullptr, nullptr,
     "motivo do afastamento fora da tabela (aceitos: 1 a 30)", nullptr},
    {"Motivo31SemAfastamento", "S2200.ini", {{"[Afastamento]", "codMotAfast", "31"}}, 3, nullptr, nullptr, nullptr,
     "GerarS2200, registro 1: campo [Afastamento] DtIniAfast, valor \"\": valor não informado"},
    {"MotivoAusente", "S2200.ini", {kInicioAfast, {"[Afastamento]", "codMotAfast", nullptr}}, 3, nullptr, nullptr,
     nullptr, "GerarS2200, registro 1: campo [Afastamento] codMotAfast, valor \"\": valor não informado"},

    // S-2299: the alimony indicator (the file's 1 to 4 are eSocial's 0 to 3) and the establishment's kind.
    {"Pensao1", "S2299.ini", {{"[infoDeslig]", "pensAlim", "1"}}, 3, kPensAlim, "0", nullptr, nullptr},
    {"Pensao4", "S2299.ini", {{"[infoDeslig]", "pensAlim", "4"}}, 3, kPensAlim, "3", nullptr, nullptr},
    {"Pensao5", "S2299.ini", {{"[infoDeslig]", "pensAlim", "5"}}, 3, nullptr, nullptr, nullptr,
     "GerarS2299, registro 1: campo pensAlim, valor \"5\": o indicativo 5 do arquivo não existe no eSocial (aceitos: 1 "
     "a 4)"},
    {"Pensao0", "S2299.ini", {{"[infoDeslig]", "pensAlim", "0"}}, 3, nullptr, nullptr,
     "'0' não é um indicativo de pensão alimentícia (aceitos: 1 a 5)", nullptr},
    // Required in 2.x; S-1.0 requires it of a CLT worker only (the authority's check): a statutory
    // worker's termination goes without it.
    {"PensaoVazia205", "S2299.ini", {{"[infoDeslig]", "pensAlim", " "}}, 1, nullptr, nullptr, nullptr,
     "GerarS2299, registro 1: campo pensAlim, valor \"\": indicativo de pensão alimentícia não informado"},
    {"PensaoVaziaS10", "S2299.ini", {{"[infoDeslig]", "pensAlim", " "}}, 2, kPensAlim, "", nullptr, nullptr},
    {"PensaoAusenteS10", "S2299.ini", {{"[infoDeslig]", "pensAlim", nullptr}}, 2, kPensAlim, "", nullptr, nullptr},
    {"Estab2299Tipo4", "S2299.ini", {{"[ideEstabLot", "tpInsc", "4"}}, 3, kEstab2299, "4|1", nullptr, nullptr},
    {"Estab2299Tipo2de205", "S2299.ini", {{"[ideEstabLot", "tpInsc", "2"}}, 1, kEstab2299, "2|1", nullptr, nullptr},
    {"Estab2299Tipo2deS10", "S2299.ini", {{"[ideEstabLot", "tpInsc", "2"}}, 2, nullptr, nullptr, nullptr,
     "GerarS2299, registro 1: campo ideEstabLot.tpInsc, valor \"2\": o tipo de inscrição 2 do arquivo não existe no "
     "leiaute S-1.0 em ideEstabLot (aceitos: 1, 3, 4)"},
    {"Grau2299_5", "S2299.ini", {{"[infoAgNocivo", "grauExp", "5"}}, 3, nullptr, nullptr, nullptr,
     FORA("S2299.ini", "S2299", "grauExp", "5", "1 a 4")},
    // The folder's worker has a second statement whose establishment also says 1.
    {"Estab2299Tipo1", "S2299.ini", {{"[ideEstabLot", "tpInsc", "1"}}, 3, kEstab2299, "1|1", nullptr, nullptr},
    {"Estab2299Tipo5", "S2299.ini", {{"[ideEstabLot", "tpInsc", "5"}}, 3, nullptr, nullptr,
     "'5' não é um tipo de inscrição do estabelecimento (aceitos: 1 a 4)", nullptr},
    {"Estab2299TipoVazio", "S2299.ini", {{"[ideEstabLot", "tpInsc", ""}}, 3, nullptr, nullptr, nullptr,
     "GerarS2299, registro 1: campo ideEstabLot.tpInsc, valor \"\": tipo de inscrição do estabelecimento não "
     "informado"},

    // S-1200: the period kind, 1 or 2 as the file gives it; nothing else, not even an empty one.
    {"Apuracao1", "S1200.ini", {{"[ideEvento]", "indApuracao", "1"}}, 3, kApuracao, "1", nullptr, nullptr},
    {"Apuracao2", "S1200.ini", {{"[ideEvento]", "indApuracao", "2"}, {"[ideEvento]", "perApur", "2024"}}, 3, kApuracao,
     "2", nullptr, nullptr},
    {"Apuracao7", "S1200.ini", {{"[ideEvento]", "indApuracao", "7"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "indApuracao", "7", "1 a 2")},
    {"Apuracao0", "S1200.ini", {{"[ideEvento]", "indApuracao", "0"}}, 3, nullptr, nullptr,
     "'0' está fora da tabela (aceitos: 1 a 2)", nullptr},
    {"ApuracaoVazia", "S1200.ini", {{"[ideEvento]", "indApuracao", ""}}, 3, nullptr, nullptr, nullptr,
     "GerarS1200, registro 1: campo indApuracao, valor \"\": indicativo de período de apuração não informado "
     "(aceitos: 1, 2)"},
    // S-1200 and S-1210: the rectification indicator, as in the other files.
    {"Retif1200_1", "S1200.ini", {{"[ideEvento]", "indRetif", "1"}}, 3, kRetif, "1", nullptr, nullptr},
    {"Retif1200_3", "S1200.ini", {{"[ideEvento]", "indRetif", "3"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "indRetif", "3", "1 a 2")},
    {"Retif1210_3", "S1210.ini", {{"[ideEvento]", "indRetif", "3"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1210.ini", "S1210", "indRetif", "3", "1 a 2")},
    // S-1200: the inscription kinds by layout: 2.x 1 to 4; S-1.0 the element's own codes.
    {"OutrEmpr1", "S1200.ini", {{"[remunOutrEmpr", "tpInsc", "1"}}, 3, kOutrEmpr, "1", nullptr, nullptr},
    {"OutrEmpr4de205", "S1200.ini", {{"[remunOutrEmpr", "tpInsc", "4"}}, 1, kOutrEmpr, "4", nullptr, nullptr},
    {"OutrEmpr4deS10", "S1200.ini", {{"[remunOutrEmpr", "tpInsc", "4"}}, 2, nullptr, nullptr, nullptr,
     "GerarS1200, registro 1: campo remunOutrEmpr tpInsc, valor \"4\": o tipo de inscrição 4 do arquivo não existe "
     "no leiaute S-1.0 em remunOutrEmpr (aceitos: 1, 2)"},
    {"OutrEmpr5", "S1200.ini", {{"[remunOutrEmpr", "tpInsc", "5"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "remunOutrEmpr tpInsc", "5", "1 a 4")},
    {"OutrEmpr7", "S1200.ini", {{"[remunOutrEmpr", "tpInsc", "7"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "remunOutrEmpr tpInsc", "7", "1 a 4")},
    {"OutrEmpr0", "S1200.ini", {{"[remunOutrEmpr", "tpInsc", "0"}}, 3, nullptr, nullptr,
     "'0' está fora da tabela (aceitos: 1 a 4)", nullptr},
    {"Estab1200Tipo4", "S1200.ini", {{"[ideEstabLot", "tpInsc", "4"}}, 3, kEstab1200, "4|1", nullptr, nullptr},
    {"Estab1200Tipo2de205", "S1200.ini", {{"[ideEstabLot", "tpInsc", "2"}}, 1, kEstab1200, "2|1", nullptr, nullptr},
    {"Estab1200Tipo2deS10", "S1200.ini", {{"[ideEstabLot", "tpInsc", "2"}}, 2, nullptr, nullptr, nullptr,
     "GerarS1200, registro 1: campo ideEstabLot tpInsc, valor \"2\": o tipo de inscrição 2 do arquivo não existe no "
     "leiaute S-1.0 em ideEstabLot (aceitos: 1, 3, 4)"},
    // S-1200: the activity, the Simples indicator, the other jobs' indicator and the exposure.
    // The activity is an element of 2.04.01 only: checked, then not sent in these layouts.
    {"Natureza2", "S1200.ini", {{"[infoComplem]", "natAtividade", "2"}}, 3, kNatAtividade, "", nullptr, nullptr},
    {"Natureza9", "S1200.ini", {{"[infoComplem]", "natAtividade", "9"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "natAtividade", "9", "1 a 3")},
    {"Natureza0", "S1200.ini", {{"[infoComplem]", "natAtividade", "0"}}, 3, nullptr, nullptr,
     "'0' está fora da tabela (aceitos: 1 a 3)", nullptr},
    {"Simples2", "S1200.ini", {{"[remunPerApur", "indSimples", "2"}}, 3, kIndSimples, "1", nullptr, nullptr},
    {"Simples9", "S1200.ini", {{"[remunPerApur", "indSimples", "9"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "indSimples", "9", "1 a 4")},
    {"MV5", "S1200.ini", {{"[infoMV]", "indMV", "5"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "indMV", "5", "1 a 3")},
    {"Grau1200_5", "S1200.ini", {{"[infoAgNocivo", "grauExp", "5"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1200.ini", "S1200", "grauExp", "5", "1 a 4")},

    // S-1299: the closing's period kind as the file gives it.
    {"Fechamento1", "S1299.ini", {{"[ideEvento]", "indApuracao", "1"}}, 3, kApuracao, "1", nullptr, nullptr},
    {"Fechamento2", "S1299.ini", {{"[ideEvento]", "indApuracao", "2"}}, 3, kApuracao, "2", nullptr, nullptr},
    {"Fechamento3", "S1299.ini", {{"[ideEvento]", "indApuracao", "3"}}, 3, nullptr, nullptr, nullptr,
     FORA("S1299.ini", "S1299", "indApuracao", "3", "1 a 2")},
    {"Fechamento0", "S1299.ini", {{"[ideEvento]", "indApuracao", "0"}}, 3, nullptr, nullptr,
     "'0' está fora da tabela (aceitos: 1 a 2)", nullptr},
    {"FechamentoLetra", "S1299.ini", {{"[ideEvento]", "indApuracao", "M"}}, 3, nullptr, nullptr,
     "'M' is not a valid integer value", nullptr},
    {"FechamentoVazio", "S1299.ini", {{"[ideEvento]", "indApuracao", ""}}, 3, nullptr, nullptr, nullptr,
     "GerarS1299, registro 1: campo indApuracao, valor \"\": indicativo de período de apuração não informado "
     "(aceitos: 1, 2)"},

    // S-2200: the workplace's inscription kind by layout, the part-time kind and the contract kind.
    {"LocalTrab3", "S2200.ini", {{"[LocalTrabGeral]", "TpInsc", "3"}}, 3, kLocalTrab, "3", nullptr, nullptr},
    {"LocalTrab2de205", "S2200.ini", {{"[LocalTrabGeral]", "TpInsc", "2"}}, 1, kLocalTrab, "2", nullptr, nullptr},
    {"LocalTrab2deS10", "S2200.ini", {{"[LocalTrabGeral]", "TpInsc", "2"}}, 2, nullptr, nullptr, nullptr,
     "GerarS2200, registro 1: campo [LocalTrabGeral] TpInsc, valor \"2\": o tipo de inscrição 2 do arquivo não "
     "existe no leiaute S-1.0 em localTrabGeral (aceitos: 1, 3, 4)"},
    {"LocalTrab5", "S2200.ini", {{"[LocalTrabGeral]", "TpInsc", "5"}}, 3, nullptr, nullptr, nullptr,
     FORA("S2200.ini", "S2200", "[LocalTrabGeral] TpInsc", "5", "1 a 4")},
    {"Parcial0", "S2200.ini", {{"[HorContratual]", "tmpParc", "0"}}, 3, kTmpParc, "0", nullptr, nullptr},
    {"Parcial1", "S2200.ini", {{"[HorContratual]", "tmpParc", "1"}}, 3, kTmpParc, "0", nullptr, nullptr},
    {"Parcial2", "S2200.ini", {{"[HorContratual]", "tmpParc", "2"}}, 3, kTmpParc, "1", nullptr, nullptr},
    {"Parcial4", "S2200.ini", {{"[HorContratual]", "tmpParc", "4"}}, 3, kTmpParc, "3", nullptr, nullptr},
    {"Parcial5", "S2200.ini", {{"[HorContratual]", "tmpParc", "5"}}, 3, nullptr, nullptr, nullptr,
     FORA("S2200.ini", "S2200", "[HorContratual] tmpParc", "5", "0 a 4")},
    {"ParcialVazio", "S2200.ini", {{"[HorContratual]", "tmpParc", ""}}, 3, nullptr, nullptr, nullptr,
     "GerarS2200, registro 1: campo [HorContratual] tmpParc, valor \"\": tipo de contrato em tempo parcial não "
     "informado (aceitos: 0 a 4)"},
    {"Contrato5", "S2200.ini", {{"[duracao]", "TpContr", "5"}}, 3, nullptr, nullptr, nullptr,
     FORA("S2200.ini", "S2200", "[duracao] TpContr", "5", "1 a 3")},
    {"Jornada0", "S2200.ini", {{"[HorContratual]", "TpJornada", "0"}}, 3, nullptr, nullptr,
     "'0' está fora da tabela (aceitos: 1 a 7, 9)", nullptr},

    // S-2206: the part-time kind as in S-2200.
    {"Parcial2206_3", "S2206.ini", {{"[horContratual]", "tmpParc", "3"}}, 1,
     "altContratual/infoContrato/horContratual/tmpParc", "2", nullptr, nullptr},
    {"Parcial2206_7", "S2206.ini", {{"[horContratual]", "tmpParc", "7"}}, 3, nullptr, nullptr, nullptr,
     FORA("S2206.ini", "S2206", "tmpParc", "7", "0 a 4")},
    {"Parcial2206Vazio", "S2206.ini", {{"[horContratual]", "tmpParc", ""}}, 3, nullptr, nullptr, nullptr,
     "GerarS2206, registro 1: campo [horContratual] tmpParc, valor \"\": tipo de contrato em tempo parcial não "
     "informado (aceitos: 0 a 4)"},

    // S-2250 (2.x only): the notice's kind and the cancellation's reason in the payroll's lists.
    {"AvPrevio3", "S2250.ini", {{"[detAvPrevio]", "tpAvPrevio", "3"}}, 1, kAvPrevio, "4", nullptr, nullptr},
    {"AvPrevio6", "S2250.ini", {{"[detAvPrevio]", "tpAvPrevio", "6"}}, 1, kAvPrevio, "6", nullptr, nullptr},
    {"AvPrevio7", "S2250.ini", {{"[detAvPrevio]", "tpAvPrevio", "7"}}, 1, nullptr, nullptr, nullptr,
     FORA("S2250.ini", "S2250", "tpAvPrevio", "7", "1 a 6")},
    {"AvPrevio0", "S2250.ini", {{"[detAvPrevio]", "tpAvPrevio", "0"}}, 1, nullptr, nullptr,
     "'0' está fora da tabela (aceitos: 1 a 6)", nullptr},
    {"CancAvPrevio1", "S2250.ini", Mais({{"[CancAvPrevio]", "mtvCancAvPrevio", "1"}}, kCancelamento), 1, kCancAvPrevio,
     "1", nullptr, nullptr},
    {"CancAvPrevio9", "S2250.ini", Mais({{"[CancAvPrevio]", "mtvCancAvPrevio", "9"}}, kCancelamento), 1, kCancAvPrevio,
     "9", nullptr, nullptr},
    {"CancAvPrevio5", "S2250.ini", Mais({{"[CancAvPrevio]", "mtvCancAvPrevio", "5"}}, kCancelamento), 1, nullptr,
     nullptr, nullptr, FORA("S2250.ini", "S2250", "mtvCancAvPrevio", "5", "1 a 4, 9")},
};
#undef FORA

class CodigosDoArquivo : public folhatest::FolhaComBanco, public ::testing::WithParamInterface<TVersaoeSocial> {};
class CodigosDoArquivoComBrancos : public folhatest::FolhaComBanco {
protected:
  // What the official schema of the layout says of the event of the run's collection.
  std::string ErrosNoEsquema(const std::string& Xml, TVersaoeSocial Versao, IColecaoEventos* Colecao) {
    return esquemas.Erros(Xml, std::string(ESOCIAL_SHARED_SCHEMAS) + "/" + testing_support::PastaOficial(Versao) + "/" +
                                   SchemaToStr(Colecao->Schema()) + ".xsd");
  }
  folhatest::Esquemas esquemas;
};


TEST_P(CodigosDoArquivo, EachCodeIsSentAsTheFileGivesItOrRefusedNamingWhere) {
  const TVersaoeSocial versao = GetParam();
  const int leiaute = versao == veS01_00_00 ? 2 : 1;
  PrepararFechamento(versao);
  TROZodIvavuv& comp = janela.Componente();
  int n = 0;
  for (const CasoCodigo& c : kCasosCodigos) {
    if (!(c.leiautes & leiaute)) continue;
    SCOPED_TRACE(c.nome);
    folhatest::TPastaExportacao pasta;
    pasta.Arquivos = {ArquivoValido(c.arquivo)};
    for (const Troca& t : c.trocas) Trocar(pasta.Arquivos[0], t);
    const std::string caminho = dir.File("caso" + std::to_string(++n));
    pasta.Gravar(caminho);
    for (const char* caixa : {"cbS1005", "cbS1200", "cbS1210", "cbS1299", "cbS2200", "cbS2206", "cbS2250", "cbS2299"})
      janela.SetMarcado(caixa, false);
    janela.Mensagens.clear();
    janela.RespostasPasta.push_back(caminho);
    // The annual closing is typed as the year (month 13), the monthly one as its month.
    janela.SetTexto("mskFechaPeriodico", std::string(c.nome) == "Fechamento2" ? "1324" : "0324");

    std::string erro;
    try {
      folha.btnCarregarArquivosClick();
    } catch (const Exception& e) {
      erro = e.Message();
    }
    if (c.importacao) {
      // The original file names the line of the first change.
      folhatest::TArquivoExportacao a = ArquivoValido(c.arquivo);
      std::string secao;
      const int linha = LinhaDaChave(a, c.trocas[0].secao, c.trocas[0].chave, secao);
      EXPECT_EQ(erro, std::string(c.arquivo) + ", linha " + std::to_string(linha) + ", seção " + secao + ", chave " +
                          c.trocas[0].chave + ", valor \"" + c.trocas[0].valor + "\": " + c.importacao +
                          " — importação interrompida neste ponto; nenhum arquivo da pasta foi carregado");
      continue;
    }
    ASSERT_EQ(erro, "");
    folha.GerarEventosSelecionados();
    std::string escrita;
    try {
      comp.Eventos()->GerarXMLs();
    } catch (const std::exception& e) {
      escrita = e.what();
    }
    EXPECT_EQ(escrita, "");
    IColecaoEventos* lista = folhatest::ColecaoDoTipo(*comp.Eventos(), "S-" + std::string(c.arquivo).substr(1, 4));
    ASSERT_NE(lista, nullptr);
    ConferirEnviadoOuRecusado(*lista, c.arquivo, c.construtor, versao, c.caminho, c.enviado ? c.enviado : "");
  }
}

// A key the file writes with "|" between its letters is read as the key without them; a refusal
// names it as the file writes it, so the user finds the line.
TEST_P(CodigosDoArquivo, ARefusalNamesTheKeyAsTheFileWritesIt) {
  PrepararFechamento(GetParam());
  TROZodIvavuv& comp = janela.Componente();
  // A valid code under the barred key reaches its element; an invalid one is refused naming the key
  // as written.
  for (const char* codigo : {"11", "88"}) {
    SCOPED_TRACE(codigo);
    folhatest::TPastaExportacao pasta;
    pasta.Arquivos = {folhatest::PastaParaGerar(GetParam()).Arquivo("S1010.ini")};
    std::string secao;
    const int linha = LinhaDaChave(pasta.Arquivos[0], "[dadosRubrica]", "codIncIRRF", secao);
    pasta.Arquivos[0].Linhas[static_cast<size_t>(linha - 1)] = std::string("cod|IncIRRF=") + codigo;
    const std::string caminho = dir.File(std::string("barras") + codigo);
    pasta.Gravar(caminho);
    janela.RespostasPasta.push_back(caminho);
    folha.btnCarregarArquivosClick();
    janela.Mensagens.clear();
    folha.GerarEventosSelecionados();
    IColecaoEventos* lista = folhatest::ColecaoDoTipo(*comp.Eventos(), "S-1010");
    ASSERT_NE(lista, nullptr);
    if (std::string(codigo) == "11") {
      comp.Eventos()->GerarXMLs();  // written and signed, as the send writes them
      ConferirEnviadoOuRecusado(*lista, "S1010.ini", nullptr, GetParam(), "infoRubrica/inclusao/dadosRubrica/codIncIRRF",
                                "11");
      continue;
    }
    EXPECT_EQ(lista->Count(), 0);
    ASSERT_EQ(janela.Mensagens.size(), 1u);
    EXPECT_NE(janela.Mensagens[0].find("GerarS1010, registro 1: campo [dadosRubrica] cod|IncIRRF, valor \"88\""),
              std::string::npos)
        << janela.Mensagens[0];
  }
}

// A reason the file writes with blanks around it is the reason itself for every rule of S-1.0: the
// substitute holder of 34, the payments 11 takes none of, the new CPF 36 requires; a refusal names the
// reason as the file gives it.
TEST_F(CodigosDoArquivoComBrancos, TheTerminationsReasonIsReadAsTheWriterWritesIt) {
  PrepararFechamento(veS01_00_00);
  struct CasoMotivoComBrancos {
    const char* motivo;
    std::vector<Troca> trocas;
    bool semVerbas;
    const char* cpfSubstituto;  // sent at transfTit, or nullptr: refused with this message
    const char* recusa;
  };
  const std::vector<Troca> substituto = {{"[transfTit]", "cpfSubstituto", "11144477735"},
                                         {"[transfTit]", "dtNascto", "15-01-1980"}};
  const std::vector<Troca> sucessora = {{"[sucessaoVinc]", "cnpjEmpSucessora", "11222333000181"}};
  const CasoMotivoComBrancos casos[] = {
      {"34", substituto, true, "11144477735", nullptr},
      {"34 ", substituto, true, "11144477735", nullptr},
      {" 34 ", substituto, true, "11144477735", nullptr},
      {"11", sucessora, false, nullptr,
       "campo [dmDev01] ideDmDev, valor \"RESC042024\": as verbas rescisórias não vão com o motivo do desligamento, e "
       "[infoDeslig] mtvDeslig é \"11\""},
      {" 11", sucessora, false, nullptr,
       "campo [dmDev01] ideDmDev, valor \"RESC042024\": as verbas rescisórias não vão com o motivo do desligamento, e "
       "[infoDeslig] mtvDeslig é \"11\""},
      {"36", {}, true, nullptr,
       "campo [infoDeslig] mtvDeslig, valor \"36\": o leiaute S-1.0 exige com o motivo 36 o novo CPF do trabalhador"},
      {"36 ", {}, true, nullptr,
       "campo [infoDeslig] mtvDeslig, valor \"36\": o leiaute S-1.0 exige com o motivo 36 o novo CPF do trabalhador"},
  };
  int n = 0;
  for (const CasoMotivoComBrancos& c : casos) {
    SCOPED_TRACE(std::string("mtvDeslig=\"") + c.motivo + "\"");
    folhatest::TArquivoExportacao a = ArquivoValido("S2299.ini");
    Trocar(a, {"[infoDeslig]", "mtvDeslig", c.motivo});
    for (const Troca& t : c.trocas) Trocar(a, t);
    if (c.semVerbas) a.Linhas.erase(std::find(a.Linhas.begin(), a.Linhas.end(), "[dmDev01]"), a.Linhas.end());
    const folhatest::TExecucaoFolha x =
        folhatest::ExecutarArquivoFolha(janela, folha, dir.File("motivo" + std::to_string(++n)), a);
    if (c.recusa) {
      EXPECT_TRUE(x.xmls.empty());
      EXPECT_NE(x.erro.find("GerarS2299, registro 1: " + std::string(c.recusa)), std::string::npos) << x.erro;
      continue;
    }
    ASSERT_EQ(x.erro + x.escrita, "");
    ASSERT_EQ(x.xmls.size(), 1u);
    EXPECT_EQ(folhatest::Valor(x.xmls[0], "evtDeslig", "infoDeslig/mtvDeslig"), "34");
    EXPECT_EQ(folhatest::Valor(x.xmls[0], "evtDeslig", "infoDeslig/transfTit/cpfSubstituto"), c.cpfSubstituto);
    EXPECT_EQ(folhatest::Valor(x.xmls[0], "evtDeslig", "infoDeslig/transfTit/dtNascto"), "1980-01-15");
    EXPECT_EQ(ErrosNoEsquema(x.xmls[0], veS01_00_00, x.colecao), "");
  }
}

// A clerk's payroll pads its values with blanks, and some with a tab: a value of blanks alone is a
// value not given, at every rule that asks whether a key or a group was given (the same event as
// without the key, or the same refusal); a code or a yes/no letter padded is that code; a refusal
// names the code as the file gives it, never the ordinal its reader stored; a character the program
// does not drop (the no-break space, byte 0xA0 of the file) is shown visibly.
TEST_F(CodigosDoArquivoComBrancos, BlanksAndTabsAroundOrAloneAreReadAsTheWriterWritesThem) {
  struct CasoBrancos {
    const char* nome;
    const char* arquivo;
    int leiautes;  // 1: 2.05.00, 2: S-1.0, 3: both
    std::vector<Troca> trocas;
    // The same file otherwise written: the run must give the same refusal, or the same events.
    std::vector<Troca> comoSe;
    const char* recusa;  // a part of the builder's message, or nullptr: built
    const char* evento;  // the element the value is sent at, and its text
    const char* caminho;
    const char* enviado;
  };
  const std::vector<Troca> semHorario = {{"[HorContratual]", "QtdHrsSem", ""}, {"[HorContratual]", "TpJornada", ""},
                                         {"[HorContratual]", "DscTpJorn", ""}, {"[HorContratual]", "tmpParc", ""},
                                         {"[HorContratual]", "horNoturnoX", ""}, {"[HorContratual]", "dscJornada", ""},
                                         {"[horario01]", "dia", nullptr}, {"[horario01]", "codHorContrat", nullptr}};
  const auto com = [](std::vector<Troca> a, std::initializer_list<Troca> b) {
    a.insert(a.end(), b);
    return a;
  };
  const std::vector<Troca> servidor = {{"[vinculo]", "TpRegTrab", "2"},       {"[infoCeletista]", "TpAdmissao", ""},
                                       {"[remuneracao]", "VrSalFx", ""},      {"[remuneracao]", "UndSalFixo", ""},
                                       {"[duracao]", "TpContr", ""}};
  const CasoBrancos casos[] = {
      // The reason that requires a group is named as the file gives it (14, 24), never its ordinal.
      {"cessão", "S2230.ini", 2, {{"[iniAfastamento]", "CodMotAfast", "14"}}, {},
       "campo [infoCessao] cnpjCess, valor \"\": valor não informado; o leiaute o exige com CodMotAfast \"14\"",
       nullptr, nullptr, nullptr},
      {"cessão com brancos", "S2230.ini", 2, {{"[iniAfastamento]", "CodMotAfast", " 14\t"}}, {},
       "campo [infoCessao] cnpjCess, valor \"\": valor não informado; o leiaute o exige com CodMotAfast \"14\"",
       nullptr, nullptr, nullptr},
      {"mandato sindical", "S2230.ini", 2, {{"[iniAfastamento]", "CodMotAfast", "24"}}, {},
       "campo [infoMandSind] cnpjSind, valor \"\": valor não informado; o leiaute o exige com CodMotAfast \"24\"",
       nullptr, nullptr, nullptr},
      // The workday regime that requires the working hours, as the file writes it.
      {"regime de jornada", "S2200.ini", 3, com(semHorario, {{"[infoCeletista]", "TpRegJor", " 1"}}), {},
       "campo [HorContratual] TpJornada, valor \"\": tipo de jornada não informado; o leiaute o exige com "
       "[infoCeletista] TpRegJor \"1\"",
       nullptr, nullptr, nullptr},
      // Keys of blanks are keys not given: the working hours, the journey's kind, the remuneration's
      // unit, the term's date.
      {"noturno em branco", "S2200.ini", 3,
       com(semHorario, {{"[infoCeletista]", "TpRegJor", "2"}, {"[HorContratual]", "horNoturnoX", " "}}),
       com(semHorario, {{"[infoCeletista]", "TpRegJor", "2"}}), nullptr, "evtAdmissao",
       "vinculo/infoContrato/horContratual/tpJornada", ""},
      {"jornada em branco", "S2200.ini", 3,
       com(semHorario, {{"[infoCeletista]", "TpRegJor", "2"}, {"[HorContratual]", "TpJornada", "  "}}),
       com(semHorario, {{"[infoCeletista]", "TpRegJor", "2"}}), nullptr, "evtAdmissao",
       "vinculo/infoContrato/horContratual/tpJornada", ""},
      {"remuneração e duração em branco", "S2200.ini", 3,
       {{"[remuneracao]", "DscSalVar", " \t"}, {"[duracao]", "dtTerm", "\t"}}, {{"[duracao]", "dtTerm", ""}},
       nullptr, "evtAdmissao", "vinculo/infoContrato/duracao/tpContr", "1"},
      // A servant whose union's CNPJ is blanks: the servant's own refusal, as with no CNPJ (never the
      // CLT group's kind of admission).
      {"servidor", "S2200.ini", 2, com(servidor, {{"[infoCeletista]", "cnpjSindCategProf", "              "}}),
       com(servidor, {{"[infoCeletista]", "cnpjSindCategProf", ""}}),
       "campo [vinculo] TpRegTrab, valor \"2\": o leiaute S-1.0 exige de um servidor o grupo infoEstatutario",
       nullptr, nullptr, nullptr},
      // Yes/no letters padded are the letters.
      // S-1.0 sends neither letter: there the employer's event is built as with the plain letters.
      {"entidade educativa", "S1000.ini", 3, {{"[infoCadastro]", "IndEntEd", "S "}}, {{"[infoCadastro]", "IndEntEd", "S"}},
       nullptr, "evtInfoEmpregador", nullptr, nullptr},
      {"entidade educativa enviada", "S1000.ini", 1, {{"[infoCadastro]", "IndEntEd", "S "}}, {}, nullptr,
       "evtInfoEmpregador", "infoEmpregador/inclusao/infoCadastro/indEntEd", "S"},
      {"trabalho temporário", "S1000.ini", 3, {{"[infoCadastro]", "IndEtt", "\tn "}}, {{"[infoCadastro]", "IndEtt", "N"}},
       nullptr, "evtInfoEmpregador", nullptr, nullptr},
      {"trabalho temporário enviado", "S1000.ini", 1, {{"[infoCadastro]", "IndEtt", "\tn "}}, {}, nullptr,
       "evtInfoEmpregador", "infoEmpregador/inclusao/infoCadastro/indEtt", "N"},
      // A tab after a number is a blank, at every integer.
      {"categoria com tab", "S2200.ini", 3, {{"[infoContrato]", "CodCateg", "101\t"}}, {}, nullptr, "evtAdmissao",
       "vinculo/infoContrato/codCateg", "101"},
      {"incidência com tab", "S1010.ini", 3, {{"[dadosRubrica]", "codIncCP", "11\t"}},
       {{"[dadosRubrica]", "codIncCP", "11"}}, nullptr, "evtTabRubrica",
       "infoRubrica/inclusao/dadosRubrica/codIncCP", "11"},
      // The no-break space is no blank: refused, and shown as such.
      {"espaço inseparável", "S2299.ini", 3, {{"[infoDeslig]", "mtvDeslig", "11\xC2\xA0"}}, {},
       "campo [infoDeslig] mtvDeslig, valor \"11\\u00a0\": código fora da tabela", nullptr, nullptr, nullptr},
      {"espaço inseparável na importação", "S2230.ini", 3, {{"[iniAfastamento]", "CodMotAfast", "14\xC2\xA0"}}, {},
       "chave CodMotAfast, valor \"14\\u00a0\": '14\\u00a0' is not a valid integer value", nullptr, nullptr, nullptr},
      // A reason of the import quotes the value as the key's quote does.
      {"tipo de pagamento com espaço inseparável", "S1210.ini", 3, {{"[infoPgto01]", "TpPgto", "2\xC2\xA0"}}, {},
       "chave TpPgto, valor \"2\\u00a0\": '2\\u00a0' não é um tipo de pagamento", nullptr, nullptr, nullptr},
      {"aposentadoria com espaço inseparável", "S2200.ini", 1, {{"[Aposentadoria]", "TrabAposent", "S\xC2\xA0"}}, {},
       "chave TrabAposent, valor \"S\\u00a0\": 'S\\u00a0' não é um indicativo de aposentadoria", nullptr, nullptr,
       nullptr},
      {"alíquota com espaço inseparável", "S1005.ini", 3, {{"[AliqGilrat]", "AliqRat", "4\xC2\xA0"}}, {},
       "chave AliqRat, valor \"4\\u00a0\": '4\\u00a0' não é uma alíquota RAT", nullptr, nullptr, nullptr},
      {"processo com espaço inseparável", "S1020.ini", 3,
       {{"[procJudTerceiro01]", "codSusp", "1\xC2\xA0"},
        {"[procJudTerceiro01]", "nrProcJud", "00012345620248260100"},
        {"[procJudTerceiro01]", "codTerc", "0002"}},
       {},
       "codSusp: '1\\u00a0' is not a valid integer value", nullptr, nullptr, nullptr},
      // A category of letters compared with its list is read as the writer writes it; S-1.0 has no
      // driving licence and builds the admission as with the plain category.
      {"categoria da CNH com tab", "S2200.ini", 1, {{"[CNH]", "categoriaCnh", "AB\t"}}, {}, nullptr, "evtAdmissao",
       "trabalhador/documentos/CNH/categoriaCnh", "AB"},
      {"categoria da CNH com brancos", "S2200.ini", 3, {{"[CNH]", "categoriaCnh", " AB "}},
       {{"[CNH]", "categoriaCnh", "AB"}}, nullptr, "evtAdmissao", nullptr, nullptr},
  };
  int n = 0;
  // Each case on its own: one that fails does not hide the next.
  const auto conferir = [&](const CasoBrancos& c, TVersaoeSocial versao) {
    const auto executar = [&](const std::vector<Troca>& trocas) {
      folhatest::TArquivoExportacao a = folhatest::PastaParaGerar(versao).Arquivo(c.arquivo);
      for (const Troca& t : trocas) Trocar(a, t);
      return folhatest::ExecutarArquivoFolha(janela, folha, dir.File("brancos" + std::to_string(++n)), a);
    };
    const folhatest::TExecucaoFolha x = executar(c.trocas);
    if (c.recusa) {
      EXPECT_TRUE(x.xmls.empty());
      EXPECT_NE(x.erro.find(c.recusa), std::string::npos) << x.erro;
    } else {
      ASSERT_EQ(x.erro + x.escrita, "");
      ASSERT_EQ(x.xmls.size(), 1u);
      if (c.caminho) EXPECT_EQ(folhatest::Valor(x.xmls[0], c.evento, c.caminho), c.enviado);
      EXPECT_EQ(ErrosNoEsquema(x.xmls[0], versao, x.colecao), "");
    }
    if (c.comoSe.empty()) return;
    const folhatest::TExecucaoFolha y = executar(c.comoSe);
    EXPECT_EQ(x.erro, y.erro);
    ASSERT_EQ(x.xmls.size(), y.xmls.size());
    for (size_t i = 0; i < x.xmls.size(); ++i)
      EXPECT_EQ(propriedades::portas::SemIdDoEvento(x.xmls[i]), propriedades::portas::SemIdDoEvento(y.xmls[i]));
  };
  for (const TVersaoeSocial versao : {ve02_05_00, veS01_00_00}) {
    PrepararFechamento(versao);
    for (const CasoBrancos& c : casos) {
      if (!(c.leiautes & (versao == veS01_00_00 ? 2 : 1))) continue;
      SCOPED_TRACE(std::string(c.nome) + " em " + VersaoeSocialToStr(versao));
      conferir(c, versao);
    }
  }
  // The writers' rule of the CLT group reads its CNPJ as they write it: blanks alone are none.
  TInfoCeletista celetista;
  celetista.cnpjSindCategProf = " \t ";
  EXPECT_FALSE(GrupoCeletistaEnviado(celetista));
}

// A clerk's payroll writes every section and pads the unused ones with blanks: a section whose values
// are blanks and tabs is a section not given, as the same section with its values empty (which the
// readers drop): a rubric line, an establishment, the remuneration of a period of a statement, a
// payment detail, each after the folder's own. Both build the same events, valid.
TEST_F(CodigosDoArquivoComBrancos, ASectionOfBlanksIsASectionNotGiven) {
  struct CasoSecao {
    const char* arquivo;
    const char* secao;
    // The section's lines, placed before the line Antes (at the end when the file has none), when the
    // folder's file has no such section.
    std::vector<std::string> inserir;
    const char* antes;
  };
  const CasoSecao casos[] = {
      {"S2299.ini", "[detVerbas0101003]",
       {"[detVerbas0101003]", "codRubr=", "ideTabRubr=", "qtdRubr=", "fatorRubr=", "vrUnit=", "vrRubr="}, nullptr},
      {"S2299.ini", "[ideEstabLot0103]", {"[ideEstabLot0103]", "tpInsc=", "nrInsc=", "codLotacao="}, nullptr},
      {"S1200.ini", "[remunPerApur010012]", {}, nullptr},
      {"S1210.ini", "[detPgtoFl01002]",
       {"[detPgtoFl01002]", "perRef=", "ideDmDev=", "indPagtoTt=", "vrLiq=", "nrRecArq="}, "[detPgtoFer011]"},
  };
  int n = 0;
  for (const TVersaoeSocial versao : {ve02_05_00, veS01_00_00}) {
    PrepararFechamento(versao);
    for (const CasoSecao& c : casos) {
      SCOPED_TRACE(std::string(c.arquivo) + " " + c.secao + " em " + VersaoeSocialToStr(versao));
      folhatest::TArquivoExportacao base = folhatest::PastaParaGerar(versao).Arquivo(c.arquivo);
      if (!c.inserir.empty()) {
        const auto antes = c.antes ? std::find(base.Linhas.begin(), base.Linhas.end(), c.antes) : base.Linhas.end();
        base.Linhas.insert(antes, c.inserir.begin(), c.inserir.end());
      }
      // The section's values: emptied, or blanks and a tab.
      const auto executar = [&](const std::string& valor) {
        folhatest::TArquivoExportacao a = base;
        bool naSecao = false, achada = false;
        for (std::string& l : a.Linhas) {
          if (!l.empty() && l[0] == '[') naSecao = l == c.secao;
          achada = achada || naSecao;
          if (naSecao && l.find('=') != std::string::npos) l = l.substr(0, l.find('=') + 1) + valor;
        }
        EXPECT_TRUE(achada);
        return folhatest::ExecutarArquivoFolha(janela, folha, dir.File("secao" + std::to_string(++n)), a);
      };
      const folhatest::TExecucaoFolha vazia = executar(""), brancos = executar("  \t");
      ASSERT_EQ(vazia.erro + vazia.escrita, "");
      EXPECT_EQ(brancos.erro + brancos.escrita, "");
      ASSERT_EQ(brancos.xmls.size(), vazia.xmls.size());
      for (size_t i = 0; i < vazia.xmls.size(); ++i) {
        EXPECT_EQ(propriedades::portas::SemIdDoEvento(brancos.xmls[i]), propriedades::portas::SemIdDoEvento(vazia.xmls[i]));
        EXPECT_EQ(ErrosNoEsquema(brancos.xmls[i], versao, brancos.colecao), "");
      }
    }
  }
}

// A code the reader stores as its ordinal (the file's 1 as "0", a council 9 as "4", a day 9 as "8", the
// letters S and N as "0" and "1") is named in every refusal as the file gives it: by the key that
// gives it, by a group given where its code forbids it, by a part the reason does not take, and by a
// code outside the layout's list; the codes a refusal accepts are the file's too.
TEST_F(CodigosDoArquivoComBrancos, ARefusalNamesEachCodeAsTheFileGivesItNeverItsOrdinal) {
  struct CasoCodigoCitado {
    const char* nome;
    const char* arquivo;
    TVersaoeSocial versao;
    std::vector<Troca> trocas;
    const char* citado;   // a part of the builder's message
    const char* ordinal;  // what the message named before: the stored ordinal, or the ordinals accepted
  };
  // A servant of S-1.0 without remuneration, as the writer's condition takes one.
  const std::vector<Troca> servidor = {{"[vinculo]", "TpRegTrab", "2"},
                                       {"[remuneracao]", "VrSalFx", ""},
                                       {"[remuneracao]", "UndSalFixo", ""}};
  // The reason 21 takes no certificate in 2.x; the folder's 2.x leave gives none, the council alone here.
  const auto conselho = [](const char* Codigo) {
    return std::vector<Troca>{{"[iniAfastamento]", "CodMotAfast", "21"}, {"[emitente]", "ideOC", Codigo}};
  };
  const CasoCodigoCitado casos[] = {
      {"servidor com duração", "S2200.ini", veS01_00_00, Mais(servidor, {{"[duracao]", "TpContr", "1"}}),
       "campo [duracao] TpContr, valor \"1\": duração do contrato informada com [vinculo] TpRegTrab 2",
       "valor \"0\""},
      {"servidor com duração entre brancos", "S2200.ini", veS01_00_00, Mais(servidor, {{"[duracao]", "TpContr", " 3\t"}}),
       "campo [duracao] TpContr, valor \"3\": duração do contrato informada com [vinculo] TpRegTrab 2",
       "valor \"2\""},
      {"atestado do motivo 21", "S2230.ini", ve02_05_00, conselho("1"),
       "campo [emitente] ideOC, valor \"1\": não cabe com o motivo do afastamento (CodMotAfast 21)", "valor \"0\""},
      {"outro conselho no motivo 21", "S2230.ini", ve02_05_00, conselho("9"),
       "campo [emitente] ideOC, valor \"9\": não cabe com o motivo do afastamento (CodMotAfast 21)", "valor \"4\""},
      {"estabelecimento do doméstico", "S2200.ini", veS01_00_00,
       {{"[infoContrato]", "CodCateg", "104"},
        {"[LocalTrabGeral]", "NrInsc", ""},
        {"[LocalTrabGeral]", "DescComp", ""},
        {"[LocalTrabGeral]", "TpInsc", "1"}},
       "campo [LocalTrabGeral] TpInsc, valor \"1\": informado com [infoContrato] CodCateg \"104\", que não o admite "
       "no leiaute S-1.0",
       "valor \"0\""},
      {"dia da admissão", "S2200.ini", ve02_05_00, {{"[horario01]", "dia", "9"}},
       "campo [horario01] dia, valor \"9\": código fora da tabela (aceitos: 1 a 8)", "valor \"8\""},
      {"dia da alteração", "S2206.ini", ve02_05_00, {{"[horario01]", "dia", "11"}},
       "campo [horario01] dia, valor \"11\": código fora da tabela (aceitos: 1 a 8)", "valor \"10\""},
      {"carga inicial", "S2200.ini", ve02_05_00, {{"[vinculo]", "cadIni", "2"}},
       "campo [vinculo] cadIni, valor \"2\": esperado S ou N", "(0 a 1)"},
      {"residência no Brasil", "S1210.ini", veS01_00_00, {{"[infoPgto", "IndResBr", "2"}},
       "campo IndResBr, valor \"2\": esperado S ou N", "(0 a 1)"},
      {"mesmo motivo", "S2230.ini", veS01_00_00, {{"[iniAfastamento]", "InfoMesmoMtv", "2"}},
       "campo InfoMesmoMtv, valor \"2\": esperado S ou N", "(0 a 1)"},
      {"aviso prévio indenizado", "S2299.ini", ve02_05_00, {{"[infoDeslig]", "indPagtoAPI", "2"}},
       "campo indPagtoAPI, valor \"2\": esperado S ou N", "(0 a 1)"},
  };
  int n = 0;
  for (const CasoCodigoCitado& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + " em " + VersaoeSocialToStr(c.versao));
    PrepararFechamento(c.versao);
    folhatest::TArquivoExportacao a = folhatest::PastaParaGerar(c.versao).Arquivo(c.arquivo);
    for (const Troca& t : c.trocas) Trocar(a, t);
    const folhatest::TExecucaoFolha x =
        folhatest::ExecutarArquivoFolha(janela, folha, dir.File("citado" + std::to_string(++n)), a);
    EXPECT_TRUE(x.xmls.empty());
    EXPECT_NE(x.erro.find(c.citado), std::string::npos) << x.erro;
    EXPECT_EQ(x.erro.find(c.ordinal), std::string::npos) << x.erro;
  }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, CodigosDoArquivo, ::testing::Values(ve02_05_00, veS01_00_00),
                         [](const ::testing::TestParamInfo<TVersaoeSocial>& i) {
                           return "v" + VersaoeSocialToStr(i.param);
                         });

}  // namespace
