/*
 * Holds two tables of accepted outcomes as plain constant data, sharing one row type, for the
 * tests that alter an INI text and then load it. In kExcecoes a row speaks of one key removed or
 * given a bad code; in kGruposExigidos it speaks of a whole section removed, and its key is the
 * one the refusal must name. The first four fields of a row say where it applies, the class says
 * which outcome is allowed, and the reason gives the rule behind it. Reasons needed by several
 * rows are constants placed before the tables, so that one wording serves them all. Both tables
 * are inline, so the sources that include the header share a single copy.
 */
#pragma once
// The keys of the INI texts that the properties "one key taken away" and "one coded value out of
// its list" meet with another outcome than the required-key error, the event less the key's own
// element, or the given code in its element, and why that outcome is right. One row per kind,
// section (as written in the texts, with its number), key and layouts; no wildcards. A row holds
// only when the outcome is the one its class allows:
//   E1 variant selector: the key chooses between two variants the text gives: the selector's
//      required-key error, or exactly the other variant's event (groups swapped, no value changed);
//   E2 dependants of a code: elements written only for some values of the key: a refusal naming the
//      key (its required-key error, or the error naming both keys);
//   E3 identity and mode: only the event's Id and the mode's group (inclusao, alteracao, exclusao)
//      may change, or a refusal naming the key;
//   E4 values the program supplies: only the key's own element may change (to the value the program
//      supplies), or a refusal naming the key;
//   E6 a rule of the layout: the key's element is optional in the schema, but the layout's rule
//      (quoted: the S-1.0 annotation, or for 2.x the reader's documented rule) requires it given the
//      text's other values: a refusal naming the key;
//   E7 a value converted: the event carries the value given converted by a table the reason quotes
//      (every fact given is sent): the key's value is not in the event as given.
// A key the layout has no element for in its section's place (taking it away or changing it
// changes nothing, and its value is not in the event) needs no row; the schema decides it.
// A test fails on a row that no fixture needs any more in one of its layouts.
#include <vector>

namespace propriedades {

// Names the outcome a row allows, under the labels explained above. The label is not the numeric
// value: there is no E5, so E6RegraDoLeiaute is 5 and E7Conversao is 6; compare by name, not by
// number. Nenhuma is zero, so a value-initialised row belongs to no class.
enum class TClasseExcecao {
  Nenhuma,
  E1Variante,
  E2Dependentes,
  E3IdentidadeModo,
  E4ValorDoPrograma,
  E6RegraDoLeiaute,
  E7Conversao
};

// A plain aggregate filled by position. Its first four fields have the same type, so two of them
// swapped still compile and the row simply matches nothing. The texts are pointers to literals:
// nothing is owned, and they must be compared by content, since == on them compares addresses.
// Event, section, key and layouts need not be unique together: S-2240 has indRetif of ideEvento
// for S-1.0 twice, as E2 for a text with a receipt and as E4 for one without, so a lookup cannot
// stop at the first match and take its class as the whole answer.
struct TExcecao {
  // Written with the hyphen, as the event codes are; one row covers one event, so a rule shared by
  // many events, such as the default procEmi, is repeated for each of them.
  const char* tipo;      // the event's code: "S-1200"
  // The number is part of the name and its width differs between sections: horarioIntervalo01,
  // infoSubstPatrOpPort0001, epi0100101. Since there are no wildcards, a repeated section needs a
  // row for each number the texts use, which is why eficEpi takes eight rows with the same reason.
  const char* secao;     // "ideEvento", "dmDev01"
  // The name as the text writes it, which may be the 2.x name even in a row for S-1.0:
  // sucessaoVinc has one row for nrInsc and another for cnpjSucessora, both for S-1.0. In
  // kGruposExigidos the key can belong to another section than the one removed: without
  // infoCeletista the refusal names vrSalFx, which is given in remuneracao.
  const char* chave;     // "indRetif"
  // A single text to be split at the blanks into whole names. List just the layouts in which a
  // fixture needs the row, because each one listed is checked for use: the S-2299 row for indRetif
  // leaves out 2.04.01, and adding it with no fixture to need it would fail the test.
  const char* leiautes;  // the layouts, blank-separated: "2.04.01 2.04.02 2.05.00 S-1.0"
  // Decides how much of the event may differ, so the wrong class makes a right outcome fail. Take
  // procEmi away and only its own element may change, to the supplied 1 (E4). Take ModoLancamento
  // away and the event becomes an inclusion, which changes the mode's group and so needs E3; under
  // E4 that same result would be refused.
  TClasseExcecao classe;
  const char* motivo;
};

// The reasons shared by the rows of every event that has them.
inline constexpr const char* kReciboDaRetificacao =
    "uma retificação nomeia o recibo do evento que substitui: S-1.0 \"O preenchimento é obrigatório se "
    "{indRetif}(./indRetif) = [2]\"; 2.x, a mesma regra do leiaute para nrRecibo (o texto dá indRetif 2)";
// The reason for the E4 rows of indRetif in S-1200, S-1202, S-1207, S-1210 and S-2240. It holds
// for a text that gives indRetif 1 and no receipt: with the key gone the reader takes 1, so the
// event stays as it was. It does not cover a text with a receipt, where the same removal is
// refused naming both keys; that case belongs to the E2 rows.
inline constexpr const char* kRetificacaoSemRecibo =
    "sem nrRecibo o evento só pode ser original: o leitor toma indRetif 1, o padrão da sua tabela, e o texto dá 1 "
    "(com nrRecibo e sem indRetif a carga é recusada nomeando as duas chaves)";

// The S-1.0 efficacy of the individual protection is one per agent, made of its items' efficacies
// (not effective when any item is not): each item's is required, never assumed from the others.
inline constexpr const char* kEficaciaDoEpi =
    "S-1.0 eficEpi: \"Preenchimento obrigatório e exclusivo se {utilizEPI}(./utilizEPI) = [2]\" (o texto dá "
    "utilizEPI 2); o valor do agente vem das eficácias dos seus EPIs, e a que falta não se supõe";
// S-1.0 ideVinculo of the health and safety events: "codCateg: Informação obrigatória e exclusiva se não
// houver preenchimento de matricula"; the text gives both, so the number is written and the category
// named as not sent, and without the number the category is written.
inline constexpr const char* kMatriculaOuCategoria =
    "o trabalhador é identificado pela matrícula ou, sem ela, pela categoria (S-1.0 codCateg: \"Informação "
    "obrigatória e exclusiva se não houver preenchimento de matricula\")";
inline constexpr const char* kOperadorPortuario =
    "a seção dá um operador portuário (pelo outro nome dele), cujo grupo o leiaute identifica por um só elemento: "
    "S-1.0 infoSubstPatrOpPort \"CHAVE_GRUPO: {codLotacao}\"; 2.x, a regra das listas do leitor (uma seção que dá "
    "outras chaves sem a primeira da lista, cnpjOpPortuario, é o erro dessa chave): o operador dado não é largado";

// Rows are grouped by class, not by event, so one event is spread over several blocks. For an
// event whose text gives a retification, two rows work as a pair with the same layouts: indRetif
// under E2 and nrRecibo under E6. In S-2200 the text gives indRetif 2 and a receipt: without
// indRetif the load is refused rather than sent as an original, and without nrRecibo the receipt
// is demanded. When a layout is added to one row of such a pair, look at the other as well.
inline const std::vector<TExcecao> kExcecoes = {
    // ---- E1 and E2: variant selectors and the codes others depend on ----
    {"S-1250", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-1260", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-1270", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-1280", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-1300", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2190", "ideEvento", "indRetif", "S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2200", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2205", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2206", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2210", "ideEvento", "indRetif", "2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2210", "ideVinculo", "matricula", "S-1.0", TClasseExcecao::E1Variante, kMatriculaOuCategoria},
    {"S-2220", "ideEvento", "indRetif", "2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2220", "ideVinculo", "matricula", "S-1.0", TClasseExcecao::E1Variante, kMatriculaOuCategoria},
    {"S-2221", "ideEvento", "indRetif", "2.05.00", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2230", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2230", "ideVinculo", "matricula", "S-1.0", TClasseExcecao::E1Variante, kMatriculaOuCategoria},
    {"S-2240", "ideEvento", "indRetif", "S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2240", "ideVinculo", "matricula", "S-1.0", TClasseExcecao::E1Variante, kMatriculaOuCategoria},
    {"S-2240", "respReg2", "ideOC", "S-1.0", TClasseExcecao::E2Dependentes,
     "ideOC decide dscOC (órgão de classe 9, outros)"},
    {"S-2245", "ideEvento", "indRetif", "2.05.00", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2250", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2260", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2298", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2299", "ideEvento", "indRetif", "2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2299", "infoDeslig", "pensAlim", "S-1.0", TClasseExcecao::E2Dependentes,
     "pensAlim decide percAliment e vrAlim"},
    {"S-2300", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2300", "instEnsino", "nmRazao", "S-1.0", TClasseExcecao::E1Variante,
     "a instituição de ensino é identificada pelo CNPJ ou, sem ele, pelo nome e endereço"},
    {"S-2306", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2306", "ideTrabSemVinculo", "codCateg", "S-1.0", TClasseExcecao::E1Variante,
     "o trabalhador sem vínculo é identificado pela matrícula ou pela categoria"},
    {"S-2306", "ideTrabSemVinculo", "matricula", "S-1.0", TClasseExcecao::E1Variante,
     "o trabalhador sem vínculo é identificado pela matrícula ou pela categoria"},
    {"S-2306", "instEnsino", "nmRazao", "S-1.0", TClasseExcecao::E1Variante,
     "a instituição de ensino é identificada pelo CNPJ ou, sem ele, pelo nome e endereço"},
    {"S-2399", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    {"S-2399", "ideTrabSemVinculo", "codCateg", "S-1.0", TClasseExcecao::E1Variante,
     "o trabalhador sem vínculo é identificado pela matrícula ou pela categoria"},
    {"S-2399", "ideTrabSemVinculo", "matricula", "S-1.0", TClasseExcecao::E1Variante,
     "o trabalhador sem vínculo é identificado pela matrícula ou pela categoria"},
    {"S-2399", "infoTSVTermino", "pensAlim", "2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "pensAlim decide percAliment e vrAlim"},
    {"S-2399", "infoTSVTermino", "mtvDesligTSV", "2.05.00 S-1.0", TClasseExcecao::E2Dependentes,
     "mtvDesligTSV decide mudancaCPF (motivo 07) e verbasResc (os demais): sem ele o novo CPF dado é recusado "
     "nomeando as duas chaves"},
    {"S-2400", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E2Dependentes,
     "indRetif decide nrRecibo: sem ele o evento não é tomado por original (erro da chave, ou o erro que nomeia as duas)"},
    // ---- E6: required by a rule of the layout, given the text's other values ----
    {"S-1000", "infoCadastro", "indCoop", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"O preenchimento do campo é exclusivo e obrigatório para PJ\" (o texto dá tpInsc 1)"},
    {"S-1000", "infoCadastro", "indConstr", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"O preenchimento do campo é exclusivo e obrigatório para PJ\" (o texto dá tpInsc 1)"},
    {"S-2299", "sucessaoVinc", "nrInsc", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0 sucessaoVinc: \"CONDICAO_GRUPO: O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [11, 12, 13, 28, 29, 37, "
     "43])\" (o texto dá o motivo 11)"},
    {"S-2299", "sucessaoVinc", "cnpjSucessora", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0 sucessaoVinc: \"CONDICAO_GRUPO: O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [11, 12, 13, 28, 29, 37, "
     "43])\" (o texto dá o motivo 11, com os nomes do elemento de 2.x)"},
    {"S-2299", "transfTit", "cpfSubstituto", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0 transfTit: \"CONDICAO_GRUPO: O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [34])\" (o texto dá o "
     "motivo 34)"},
    {"S-2299", "mudancaCPF", "novoCPF", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0 mudancaCPF: \"CONDICAO_GRUPO: O (se {mtvDeslig}(2299_infoDeslig_mtvDeslig) = [36])\" (o texto dá o "
     "motivo 36)"},
    {"S-1020", "infoEmprParcial", "nrInscProp", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"Preenchimento obrigatório e exclusivo se tpInscProp for informado\" (o texto dá tpInscProp)"},
    {"S-1020", "infoEmprParcial", "tpInscProp", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: nrInscProp \"Deve ser um número de CNPJ ou CPF válido, conforme indicado em tpInscProp\": o número "
     "dado não se lê sem o seu tipo"},
    // The kinds 02 to 09 of the lotation table (Tabela 10) are identified by an inscription.
    {"S-1020", "dadosLotacao", "nrInsc", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: nrInsc \"Deve ser preenchido de acordo com o conteúdo exigido, conforme especificado no campo "
     "{dadosLotacao/tpInsc}(./tpInsc) e na Tabela 10\"; 2.x, a mesma Tabela 10 no leitor: os tipos 02 a 09 têm "
     "inscrição (o texto dá tpLotacao 02, obra de construção civil: o CNO da obra)"},
    {"S-1020", "dadosLotacao", "tpInsc", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"O campo não deve ser preenchido se {tpLotacao}(./tpLotacao) for igual a [01, 10, 21, 24, 90, 91]. "
     "Nos demais casos, observar conteúdo exigido para o campo {dadosLotacao/nrInsc}(./nrInsc), conforme Tabela 10\"; "
     "2.x, a mesma tabela no leitor (o texto dá tpLotacao 02: o tipo da inscrição dada não é suposto)"},
    {"S-1050", "horarioIntervalo01", "iniInterv", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     "preenchimento obrigatório se tpInterv for 1 (intervalo em horário fixo), e o texto dá tpInterv 1"},
    {"S-1050", "horarioIntervalo01", "termInterv", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     "preenchimento obrigatório se tpInterv for 1 (intervalo em horário fixo), e o texto dá tpInterv 1"},
    {"S-2240", "epi0100101", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "epi0100102", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "epi0100201", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "epi0100202", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "epi0200101", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "epi0200102", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "epi0200201", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "epi0200202", "eficEpi", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kEficaciaDoEpi},
    {"S-2240", "respReg2", "dscOC", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"Preenchimento obrigatório e exclusivo se {ideOC}(./ideOC) = [9]\" (o texto dá ideOC 9)"},
    {"S-2200", "duracao", "objDet", "2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"O preenchimento é obrigatório e exclusivo se {tpContr}(./tpContr) = [3]\"; 2.05.00: o grupo duracao "
     "escreve objDet, obrigatório, quando o código de tpContr é 3 (o texto dá tpContr 3)"},
    {"S-2206", "duracao", "objDet", "2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"O preenchimento é obrigatório e exclusivo se {tpContr}(./tpContr) = [3]\"; 2.05.00: o grupo duracao "
     "escreve objDet, obrigatório, quando o código de tpContr é 3 (o texto dá tpContr 3)"},
    {"S-2200", "infoEstatutario", "tpPlanRP", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"Preenchimento obrigatório e exclusivo se {tpRegPrev}(2200_vinculo_tpRegPrev) = [2]\" (o texto dá "
     "tpRegPrev 2)"},
    {"S-2200", "infoEstatutario", "indAbonoPerm", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"Preenchimento obrigatório e exclusivo se {tpRegPrev}(2200_vinculo_tpRegPrev) = [2]\" (o texto dá "
     "tpRegPrev 2, e dtIniAbono, que se informa com o indicador)"},
    {"S-2300", "infoDirigenteSindical", "tpInsc", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"O preenchimento é obrigatório e exclusivo se {infoDirigenteSindical/categOrig}(./categOrig) "
     "corresponder a \"Empregado\", \"Agente Público\", \"Avulso\" ou for igual a [721]\" (o texto dá categOrig 101)"},
    {"S-2300", "infoDirigenteSindical", "nrInsc", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"Preenchimento obrigatório e exclusivo se {infoDirigenteSindical/tpInsc}(./tpInsc) for informado\" "
     "(o texto dá tpInsc)"},
    {"S-2300", "infoDirigenteSindical", "cnpjOrigem", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "o número de origem no nome de 2.x; S-1.0: \"Preenchimento obrigatório e exclusivo se "
     "{infoDirigenteSindical/tpInsc}(./tpInsc) for informado\" (o texto dá tpInsc)"},
    {"S-1060", "dadosAmbiente", "tpInsc", "2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     "2.05.00, regra do leitor: ao lado do número da inscrição o seu tipo não é suposto (CNPJ, CAEPF ou CNO, "
     "conforme a Tabela 05): o número dado não se lê sem ele (o texto dá nrInsc)"},
    {"S-1070", "dadosProc", "indAutoria", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"Preenchimento obrigatório se tpProc = [2]\"; 2.x, a mesma regra no leitor (o escritor escreve "
     "indAutoria, ocorrência 1, para o processo judicial) (o texto dá tpProc 2)"},
    // A port operator given by a section is identified by the layout's name of it.
    {"S-1280", "infoSubstPatrOpPort0001", "cnpjOpPortuario", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kOperadorPortuario},
    {"S-1280", "infoSubstPatrOpPort0002", "cnpjOpPortuario", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kOperadorPortuario},
    {"S-1280", "infoSubstPatrOpPort0001", "codLotacao", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kOperadorPortuario},
    {"S-1280", "infoSubstPatrOpPort0002", "codLotacao", "S-1.0", TClasseExcecao::E6RegraDoLeiaute, kOperadorPortuario},
    {"S-1005", "infoCaepf", "tpCaepf", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo infoCaepf: \"CONDICAO_GRUPO: O (se {ideEstab/tpInsc}(1005_infoEstab_inclusao_ideEstab_tpInsc) = "
     "[3]); N (nos demais casos)\" (o texto dá tpInsc 3)"},
    {"S-1005", "aliqGilrat", "fap", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0 fap: \"Validação: Preenchimento obrigatório e exclusivo por Pessoa Jurídica e: a) "
     "{ideEstab/tpInsc}(1005_infoEstab_inclusao_ideEstab_tpInsc) = [4] e o campo {cnpjResp}(../cnpjResp) não "
     "estiver informado\" (o texto dá uma obra, tpInsc 4, de pessoa jurídica, e o programa não envia cnpjResp)"},
    {"S-1005", "aliqGilrat", "aliqRat", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0 aliqRat: \"Preenchimento obrigatório e exclusivo se a alíquota informada for diferente da definida na "
     "legislação vigente para o código CNAE informado (neste caso, deverá haver informações de processo em "
     "{procAdmJudRat}(1005_infoEstab_inclusao_dadosEstab_aliqGilrat_procAdmJudRat))\": o processo da alíquota vai "
     "com a alíquota que concede (o texto dá procAdmJudRat)"},
    // The worker and the period of an excluded payroll event.
    {"S-3000", "ideTrabalhador", "cpfTrab", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: ideTrabalhador \"CONDICAO_GRUPO: O (se {tpEvento}(../tpEvento) corresponder a um dos eventos não "
     "periódicos (S-2190 a S-2420 ou S-8299) ou um dos eventos periódicos (S-1200 a S-1210)\", e cpfTrab é exigido "
     "no grupo (o texto exclui um S-1200 ou um S-1210)"},
    {"S-3000", "ideFolhaPagto", "indApuracao", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: \"Preenchimento obrigatório e exclusivo se {tpEvento}(../tpEvento) = [S-1200, S-1202, S-1207, S-1280, "
     "S-1300]\" (o texto exclui um S-1200)"},
    {"S-3000", "ideFolhaPagto", "perApur", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0: ideFolhaPagto \"CONDICAO_GRUPO: O (se {tpEvento}(../tpEvento) corresponder a um dos eventos periódicos "
     "(S-1200 a S-1280 ou S-1300))\", e perApur é exigido no grupo (o texto exclui um S-1210)"},
    // nrRecibo of a retification.
    {"S-1250", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-1260", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-1270", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-1280", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-1300", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2190", "ideEvento", "nrRecibo", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2200", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2205", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2206", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2210", "ideEvento", "nrRecibo", "2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2220", "ideEvento", "nrRecibo", "2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2221", "ideEvento", "nrRecibo", "2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2230", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2240", "ideEvento", "nrRecibo", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2245", "ideEvento", "nrRecibo", "2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2250", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2260", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2298", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2299", "ideEvento", "nrRecibo", "2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2300", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2306", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2399", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    {"S-2400", "ideEvento", "nrRecibo", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     kReciboDaRetificacao},
    // ---- E3 and E4: identity, mode, and what the program supplies ----
    {"S-1200", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     kRetificacaoSemRecibo},
    {"S-1202", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     kRetificacaoSemRecibo},
    {"S-1207", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     kRetificacaoSemRecibo},
    {"S-1210", "ideEvento", "indRetif", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     kRetificacaoSemRecibo},
    {"S-2240", "ideEvento", "indRetif", "S-1.0", TClasseExcecao::E4ValorDoPrograma,
     kRetificacaoSemRecibo},
    {"S-1000", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1005", "evtTabEstab", "ModoLancamento", "S-1.0", TClasseExcecao::E3IdentidadeModo,
     "sem modo o evento da tabela é uma inclusão (o modo padrão)"},
    {"S-1005", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1010", "evtTabRubrica", "ModoLancamento", "S-1.0", TClasseExcecao::E3IdentidadeModo,
     "sem modo o evento da tabela é uma inclusão (o modo padrão)"},
    {"S-1010", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1020", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1030", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1035", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1040", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1050", "evtTabHorTur", "ModoLancamento", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E3IdentidadeModo,
     "sem modo o evento da tabela é uma inclusão (o modo padrão)"},
    {"S-1050", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1060", "evtTabAmbiente", "ModoLancamento", "2.05.00", TClasseExcecao::E3IdentidadeModo,
     "sem modo o evento da tabela é uma inclusão (o modo padrão)"},
    {"S-1060", "ideEmpregador", "nrInsc", "2.05.00", TClasseExcecao::E3IdentidadeModo,
     "a inscrição do empregador identifica o evento"},
    {"S-1060", "ideEvento", "procEmi", "2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1070", "evtTabProcesso", "ModoLancamento", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E3IdentidadeModo,
     "sem modo o evento da tabela é uma inclusão (o modo padrão)"},
    {"S-1070", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1080", "evtTabOperPort", "ModoLancamento", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E3IdentidadeModo,
     "sem modo o evento da tabela é uma inclusão (o modo padrão)"},
    {"S-1080", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1200", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1202", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1207", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1210", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1250", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1260", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1270", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1280", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1295", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1298", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1299", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-1300", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2190", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2200", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2205", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2206", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2210", "ideEvento", "procEmi", "2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2220", "ideEvento", "procEmi", "2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2221", "ideEvento", "procEmi", "2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2230", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2240", "ideEvento", "procEmi", "S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2245", "ideEvento", "procEmi", "2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2250", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2260", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2298", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2299", "ideEvento", "procEmi", "2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2300", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2306", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2399", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-2400", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
    {"S-3000", "ideEvento", "procEmi", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E4ValorDoPrograma,
     "o programa fornece procEmi 1 (aplicativo do empregador) quando o texto não o dá"},
};

// The groups a rule of the layout requires given the text's other values, though the schema lets
// them go: the variation "section taken away whole" must then be refused naming the row's key (the
// section's first key the reader requires), not give the event less the group. One row per kind,
// section and layouts; the reason quotes the rule. A test fails on a row no fixture needs any more.
inline const std::vector<TExcecao> kGruposExigidos = {
    {"S-2200", "sucessaoVinc", "cnpjEmpregAnt", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo sucessaoVinc: \"CONDICAO_GRUPO: O (se {tpAdmissao}(2200_vinculo_infoRegimeTrab_infoCeletista_"
     "tpAdmissao) = [2, 3, 4, 7] ou {tpProv}(2200_vinculo_infoRegimeTrab_infoEstatutario_tpProv) = [5, 8]); N (nos "
     "demais casos)\" (o texto dá tpAdmissao 2): sem a seção, o erro da sua primeira chave obrigatória"},
    {"S-2206", "horContratual", "tpJornada", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo horContratual: \"CONDICAO_GRUPO: O (se {tpRegJor}(../../infoRegimeTrab_infoCeletista_tpRegJor) = "
     "[1])\" (o texto dá tpRegJor 1): sem a seção, o erro da sua primeira chave obrigatória"},
    {"S-2206", "remuneracao", "vrSalFx", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo remuneracao: \"CONDICAO_GRUPO: O (se {tpRegTrab}(2200_vinculo_tpRegTrab) em S-2200 = [1]); N (nos demais casos)\" (o texto dá infoCeletista): sem a seção, o erro da sua primeira chave obrigatória"},
    {"S-2206", "duracao", "tpContr", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo duracao: \"CONDICAO_GRUPO: O (se {tpRegTrab}(2200_vinculo_tpRegTrab) em S-2200 = [1]); N (nos demais casos)\" (o texto dá infoCeletista): sem a seção, o erro da sua primeira chave obrigatória"},
    // An admission without a termination (the domestic worker's text).
    {"S-2200", "remuneracao", "vrSalFx", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo remuneracao: \"CONDICAO_GRUPO: N (se {tpRegTrab}(2200_vinculo_tpRegTrab) = [2]); O (se "
     "{tpRegTrab}(2200_vinculo_tpRegTrab) = [1] e se grupo {desligamento}(2200_vinculo_desligamento) não estiver "
     "preenchido); F (nos demais casos)\" (o texto dá tpRegTrab 1 e nenhum desligamento): sem a seção, o erro da sua "
     "primeira chave obrigatória"},
    {"S-2200", "duracao", "tpContr", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo duracao: \"CONDICAO_GRUPO: N (se {tpRegTrab}(2200_vinculo_tpRegTrab) = [2]); O (se "
     "{tpRegTrab}(2200_vinculo_tpRegTrab) = [1] e se grupo {desligamento}(2200_vinculo_desligamento) não estiver "
     "preenchido); F (nos demais casos)\" (o texto dá tpRegTrab 1 e nenhum desligamento): sem a seção, o erro da sua "
     "primeira chave obrigatória"},
    {"S-2200", "horContratual", "tpJornada", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo horContratual: \"CONDICAO_GRUPO: O (se {tpRegJor}(2200_vinculo_infoRegimeTrab_infoCeletista_"
     "tpRegJor) = [1] e se grupo {desligamento}(2200_vinculo_desligamento) não estiver preenchido); ...\" (o texto dá "
     "tpRegJor 1 e nenhum desligamento): sem a seção, o erro da sua primeira chave obrigatória"},
    // The workplace of a contract change, by the category.
    {"S-2206", "localTrabGeral", "nrInsc", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo localTrabGeral: \"CONDICAO_GRUPO: O (se {codCateg}(2206_altContratual_vinculo_infoContrato_"
     "codCateg) for diferente de [104]); N (nos demais casos)\" (o texto dá codCateg 106 ou 103): sem a seção, o erro "
     "da sua primeira chave obrigatória, nomeando codCateg"},
    {"S-2206", "localTrabDom", "dscLograd", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo localTempDom (a seção [localTrabDom]): \"CONDICAO_GRUPO: O (se {codCateg}(2206_altContratual_"
     "vinculo_infoContrato_codCateg) = [104, 106]); N (nos demais casos)\" (o texto dá codCateg 104 ou 106): sem a "
     "seção, o erro da sua primeira chave obrigatória, nomeando codCateg"},
    // Without its CLT group a change is a servant's, whose remuneration the text gives.
    {"S-2206", "infoCeletista", "vrSalFx", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo remuneracao: \"CONDICAO_GRUPO: O (se {tpRegTrab}(2200_vinculo_tpRegTrab) em S-2200 = [1]); N "
     "(nos demais casos)\"; sem [infoCeletista] nem [infoEstatutario] o leitor toma o trabalhador por servidor "
     "(tpRegTrab 2): sem a seção, a remuneração dada é recusada nomeando vrSalFx e a seção"},
    {"S-1005", "procAdmJudRat", "nrProc", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0 aliqRat: \"Preenchimento obrigatório e exclusivo se a alíquota informada for diferente da definida na "
     "legislação vigente para o código CNAE informado (neste caso, deverá haver informações de processo em "
     "{procAdmJudRat}(1005_infoEstab_inclusao_dadosEstab_aliqGilrat_procAdmJudRat))\" (o texto dá aliqRat): sem a "
     "seção, a alíquota é recusada nomeando o processo"},
    {"S-2230", "infoCessao", "cnpjCess", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo infoCessao: \"CONDICAO_GRUPO: O (se {codMotAfast}(../codMotAfast) = [14]); N (nos demais casos)\" (o texto dá o motivo 14): sem a seção, o erro da sua primeira chave obrigatória"},
    {"S-2230", "infoMandSind", "cnpjSind", "S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "S-1.0, o grupo infoMandSind: \"CONDICAO_GRUPO: O (se {codMotAfast}(../codMotAfast) = [24]); N (nos demais casos)\" (o texto dá o motivo 24): sem a seção, o erro da sua primeira chave obrigatória"},
    {"S-3000", "ideTrabalhador", "cpfTrab", "2.04.01 2.04.02 2.05.00", TClasseExcecao::E6RegraDoLeiaute,
     "2.x, a regra do leitor: a exclusão de S-1200, S-1202, S-1210 e S-2299 escreve ideTrabalhador com cpfTrab "
     "(ocorrência 1) (o texto exclui um S-1200 ou um S-1210): sem a seção, o erro da sua primeira chave obrigatória, "
     "nomeando tpEvento"},
    {"S-2230", "iniAfastamento", "dtIniAfast", "2.04.01 2.04.02 2.05.00 S-1.0", TClasseExcecao::E6RegraDoLeiaute,
     "o esquema de cada leiaute põe perAquis, infoAtestado, infoCessao, infoMandSind e infoMandElet dentro de "
     "iniAfastamento, e o S-1.0 diz de infoRetif \"OC ((se {indRetif} = [2]) E (o grupo {iniAfastamento} estiver "
     "preenchido); N (nos demais casos)\": sem a seção, as partes dadas exigem o início, o erro da sua data"},
};

}  // namespace propriedades
