// Codes of the worker, contract, leave and termination events (S-2190 to S-2400).
#include <gtest/gtest.h>

#include "esocial/pcesConversaoeSocial.h"
#include "tests/esocial/CodigosTestSupport.h"

namespace {

using namespace codigos_teste;

// Pins the text codes of the worker, contract, leave and termination enumerations, one Conferir
// call per enumeration. Each table must follow declaration order, because its row index is
// compared with the enumerator's ordinal. Where a converter exists in one direction only, nullptr
// takes the place of the other and that half of the checks is skipped. The calls are independent,
// and the closing assertions fix the ordinals of an enumeration that has no text form to test.
TEST(CodigosTrabalhadorContratoAfastamento, EveryValueToItsCodeAndBack) {
  // The row index is checked with a fatal assertion, so a reordered enumerator ends this table at
  // the first mismatch, before its codes are compared.
  Conferir<tpTpRegTrab>("tpRegTrab", TpRegTrabToStr, StrToTpRegTrab, {{trCLT, "1"}, {trEstatutario, "2"}},
                        {"0", "3"});
  Conferir<tpTpRegPrev>("tpRegPrev", TpRegPrevToStr, StrToTpRegPrev,
                        {{rpRGPS, "1"}, {rpRPPS, "2"}, {rpRPPE, "3"}}, {"0", "4"});
  // Only the writer is checked, hence the nullptr and the empty list of refused texts. The type is
  // named explicitly in the call because it could not be deduced from nullptr. The codes 1 to 3
  // are those of the table above, but the extra first value moves the ordinals: RGPS is 0 there
  // and 1 here. A cast between the two enumerations would pick the wrong regime.
  Conferir<tpTpRegPrevFacultativo>("tpRegPrev facultativo", TpRegPrevFacultativoToStr, nullptr,
                                   {{rpfNenhum, "0"}, {rpfRGPS, "1"}, {rpfRPPS, "2"}, {rpfRPPE2, "3"}}, {});
  Conferir<tpTpIndAdmissao>(
      "indAdmissao", TpIndAdmissaoToStr, StrToTpIndAdmissao,
      {{iaNormal, "1"}, {iaDecorrenteAcaoFiscal, "2"}, {iaDecorrenteDecisaoJudicial, "3"}}, {"0", "4"});
  // The codes run from 1 to 7 without a gap, each one above its ordinal, so "0" and "8" are the
  // nearest texts to refuse. A new value belongs at the end, as one inserted in the middle would
  // shift the ordinals after it and fail the index check.
  Conferir<tpTpAdmissao>("tpAdmissao", TpAdmissaoToStr, StrToTpAdmissao,
                         {{taAdmissao, "1"},
                          {taTransfEmpresaMesmoGrupoEconomico, "2"},
                          {taTransfEmpresaConsorciadaOuDeConsorcio, "3"},
                          {taTransfPorMotivoSucessaoIncorporacaoCisaoOuFuso, "4"},
                          {taTransfEmpregadoDomesticoParaOutroRepresentanteMesmaFamiliar, "5"},
                          {taMudancaDeCPF, "6"},
                          {taTransfEmpresaSucedidaInapta, "7"}},
                         {"0", "8"});
  Conferir<tpTpRegJor>("tpRegJor", TpRegJorToStr, StrToTpRegJor,
                       {{rjSubmetidosHorarioTrabalho, "1"},
                        {rjAtividadeExtEspecificadaIncisoIArt62CLT, "2"},
                        {rjFuncoesEspecificadasIncisoIIArt62CLT, "3"},
                        {rjTeletrabalhoPrevistoIncisoIIIArt62CLT, "4"}},
                       {"0", "5"});
  Conferir<tpOpcFGTS>("opcFGTS", OpcFGTSToStr, StrToOpcFGTS, {{ofOptante, "1"}, {ofNaoOptante, "2"}},
                      {"0", "3"});
  Conferir<tpIndProvim>("indProvim", IndProvimToStr, StrToIndProvim,
                        {{ipNormal, "1"}, {ipDecorrenteDecisaoJudicial, "2"}}, {"0", "3"});
  // Codes of one and two digits are mixed: tpMudancaDeCpf is ordinal 9 and writes "10", while
  // tpOutros is ordinal 10 and writes "99". "11", which counting on would give, must be refused.
  // So must "01", since codes are matched as text and not as numbers.
  Conferir<tpTpProv>("tpProv", TpProvToStr, StrToTpProv,
                     {{tpNomeacaoCargoEfetivo, "1"},
                      {tpNomeacaoExcluvivamenteCargoComissao, "2"},
                      {tpIncorporacaoMatriculaOuNomeacao, "3"},
                      {tpMatricula, "4"},
                      {tpRedistribuicao, "5"},
                      {tpDiplomacao, "6"},
                      {tpContratacaoPorTempoDeterminado, "7"},
                      {tpRemocao, "8"},
                      {tpDesignacao, "9"},
                      {tpMudancaDeCpf, "10"},
                      {tpOutros, "99"}},
                     {"0", "11", "01"});
  // The last value, "not applicable", has the ordinary code "7". It is not the fallback: a refused
  // text returns the first value, sfPorHora, with the flag cleared, so ignoring the flag would
  // turn bad input into an hourly wage.
  Conferir<tpUndSalFixo>("undSalFixo", UndSalFixoToStr, StrToUndSalFixo,
                         {{sfPorHora, "1"},
                          {sfPorDia, "2"},
                          {sfPorSemana, "3"},
                          {sfPorQuinzena, "4"},
                          {sfPorMes, "5"},
                          {sfPorTarefa, "6"},
                          {sfNaoaplicavel, "7"}},
                         {"0", "8"});
  Conferir<tpTpContr>(
      "tpContr", TpContrToStr, StrToTpContr,
      {{PrazoIndeterminado, "1"}, {PrazoDeterminado, "2"}, {PrazoDeterminadoVincOcDeUmFato, "3"}},
      {"0", "4"});
  // Code 8 is a gap: tjDemaisTiposJornada is ordinal 7 and writes "9", so adding one to the
  // ordinal works only for the first seven values.
  Conferir<tpTpJornada>("tpJornada", TpJornadaToStr, StrToTpJornada,
                        {{tjJornadaComHorarioDiarioFolgaFixos, "1"},
                         {tjJornada12x36, "2"},
                         {tjJornadaComHorarioDiarioFixoFolgaVariavel, "3"},
                         {tjJornadaComHorarioDiarioFixoEFolgaFixaDomingo, "4"},
                         {tjJornadaComHorarioDiarioFixoEFolgaFixaExcetoDomingo, "5"},
                         {tjJornadaComHorarioDiarioFixoEFolhaFixaOutroDiaDaSemana, "6"},
                         {tjTurnoIninterruptoDeRevezamento, "7"},
                         {tjDemaisTiposJornada, "9"}},
                        {"0", "8"});
  // The week starts on Monday with code 1 and ends on Sunday with code 7. The C library's tm_wday
  // counts Sunday as 0, so it matches these codes from Monday to Saturday but needs a special case
  // for Sunday. Code 8 is not a weekday but the variable day, so loops over the week must stop at
  // 7.
  Conferir<tpTpDia>("dia", TpDiaToStr, StrToTpDia,
                    {{diSegundaFeira, "1"},
                     {diTercaFeira, "2"},
                     {diQuartaFeira, "3"},
                     {diQuintaFeira, "4"},
                     {diSextaFeira, "5"},
                     {diSabado, "6"},
                     {diDomingo, "7"},
                     {diDiaVariavel, "8"}},
                    {"0", "9"});
  // The codes don't rise with the hours: the limit of 25 hours is 1, that of 30 is 2 and that of
  // 26 is 3. Sorting the enumerators by hours would change their ordinals and break the table.
  // "00" is refused because a padded zero is a different text from "0".
  Conferir<tpTmpParc>("tmpParc", TmpParcToStr, StrToTmpParc,
                      {{tpNaoeTempoParcial, "0"},
                       {tpLimitado25HorasSemanais, "1"},
                       {tpLimitado30HorasSemanais, "2"},
                       {tpLimitado26HorasSemanais, "3"}},
                      {"4", "00"});
  // The "do not inform" value still writes "0" rather than nothing, and empty input must not pass
  // as that value.
  Conferir<tpNatAtividade>("natAtividade", NatAtividadeToStr, StrToNatAtividade,
                           {{navNaoInformar, "0"}, {navUrbano, "1"}, {navRural, "2"}}, {"3", ""});
  Conferir<tpInclContr>("tpInclContr", InclContrToStr, StrToInclContr,
                        {{icNenhum, "0"},
                         {icLocaisSemFiliais, "1"},
                         {icEstudoDeMercado, "2"},
                         {icContratacaoSuperior3Meses, "3"}},
                        {"4"});
  Conferir<tpPlanRP>("tpPlanRP", PlanRPToStr, StrToPlanRP,
                     {{prpNenhum, "0"}, {prpPlanoPrevidenciarioOuUnico, "1"}, {prpPlanoFinanceiro, "2"}},
                     {"3"});
  // These codes always have two digits, so "1" and "3" are refused although "01" and "03" exist.
  // The gaps at 05 and 08 push codes and ordinals apart: ordinal 4 writes "06", ordinal 6 writes
  // "09" and ordinal 10 writes "99".
  Conferir<tpTpDep>("tpDep", TpDepToStr, StrToTpDep,
                    {{tdConjuge, "01"},
                     {tdCompanheiroComFilhoOuVivaMais5Anos, "02"},
                     {tdFilhoOuEnteado, "03"},
                     {tdFilhoOuEnteadoUniverOuEscolaTec, "04"},
                     {tdIrmaoNetoBisnetoGuardaJudicial, "06"},
                     {tdIrmaoNetoBisnetoUniverOuEscolaTecGuardaJudicial, "07"},
                     {tdPaisAvosBisavos, "09"},
                     {tdMenorPobreGuardaJudicial, "10"},
                     {tdPessoaIncapazTutorOuCurador, "11"},
                     {tdExConjuge, "12"},
                     {tdAgregadoOutros, "99"}},
                    {"05", "08", "3", "1", "13"});
  // Single letters and pairs share one table, so "A" must not be taken for the start of "AB".
  // Pairs are accepted only with A first and nothing between the letters, which is why "BA" and "A
  // B" are refused. Lower-case "ab" is accepted, as Conferir tries each code in that form too.
  Conferir<tpCnh>("categoriaCnh", CnhToStr, StrToCnh,
                  {{cnA, "A"},
                   {cnB, "B"},
                   {cnC, "C"},
                   {cnD, "D"},
                   {cnE, "E"},
                   {cnAB, "AB"},
                   {cnAC, "AC"},
                   {cnAD, "AD"},
                   {cnAE, "AE"}},
                  {"F", "BA", "A B"});
  // Despite its name, ctVazio doesn't write empty text: it is ordinal 12 and writes "99". The next
  // number in the run, "13", must therefore be refused, and "1" fails for want of its leading
  // zero.
  Conferir<tpClassTrabEstrang>("classTrabEstrang", ClassTrabEstrangToStr, StrToClassTrabEstrang,
                               {{ctVistoPermanente, "01"},
                                {ctVistoTemporario, "02"},
                                {ctAsilado, "03"},
                                {ctRefugiado, "04"},
                                {ctSolicitanteRefugio, "05"},
                                {ctResidentePaisFrontBrasil, "06"},
                                {ctDefFisicoMais51Anos, "07"},
                                {ctComResidenciaProvAnistiadoSituacaoIrregular, "08"},
                                {ctPermanenciaBrasilRazaoFilhosOuConjugeBras, "09"},
                                {ctBeneficiadoAcordoPaisesMercosul, "10"},
                                {ctDependenteAgenteDiplomaticoOuConsular, "11"},
                                {ctBeneficiadoTratadoAmizade, "12"},
                                {ctVazio, "99"}},
                               {"1", "13", "00"});
  // With no reader to test, the list of refused texts would never be looked at, so it stays empty.
  Conferir<tpTmpResid>("tmpResid", TmpResidToStr, nullptr,
                       {{ttrNenhum, "0"}, {ttrPrazoIndeterminado, "1"}, {ttrPrazoDeterminado, "2"}}, {});
  // The first value writes empty text, and there is no reader to turn it back. From the second
  // value on, ordinal and code agree, so tciOutraCondicao is ordinal 7 and writes "7".
  Conferir<tpCondIng>("condIng", CondIngToStr, nullptr,
                      {{tciNenhum, ""},
                       {tciRefugiado, "1"},
                       {tciSolicitanteDeRefugio, "2"},
                       {tciPermanenciaNoBrasilReuniaoFamiliar, "3"},
                       {tciBeneficiadopeloAcordoEntrePaisesDoMercosul, "4"},
                       {tciDependenteDeAgenteDiplomatico, "5"},
                       {tciBeneficiadoPeloTratadoDeAmizade, "6"},
                       {tciOutraCondicao, "7"}},
                      {});
  // The first code is the capital letter O, not the digit zero, and "0" is among the refused texts
  // to keep the two apart. "S" is refused as well: this is not a yes or no field, although one of
  // its codes is "N".
  Conferir<tpNatEstagio>("natEstagio", NatEstagioToStr, StrToNatEstagio,
                         {{neObrigatiorio, "O"}, {neNaoObrigatorio, "N"}}, {"0", "S", ""});
  // The codes jump from 4 to 8, so nvEspecial, ordinal 4, writes "8" and nvMaeSocial, ordinal 5,
  // writes "9". "5" and "7" probe the gap.
  Conferir<tpNivelEstagio>("nivEstagio", NivelEstagioToStr, StrToNivelEstagio,
                           {{nvFundamental, "1"},
                            {nvMedio, "2"},
                            {nvEnsinoProfis, "3"},
                            {nvSuperior, "4"},
                            {nvEspecial, "8"},
                            {nvMaeSocial, "9"}},
                           {"0", "5", "7"});
  // maOutros is ordinal 3 but writes "9"; "4", the code that plain counting would give it, must be
  // refused.
  Conferir<tpMtvAlt>("mtvAlter", MtvAltToStr, StrToMtvAlt,
                     {{maPromocao, "1"}, {maReadaptacao, "2"}, {maAproveitamento, "3"}, {maOutros, "9"}},
                     {"0", "4"});
  Conferir<tpInfOnus>("infOnus", InfOnusToStr, StrToInfOnus,
                      {{ocCedente, "1"}, {ocCessionario, "2"}, {ocCedenteCessionario, "3"}}, {"0", "4"});
  // The 33 reasons use two-digit codes with gaps at 02, 04, 09, 32 and 36, each of which is listed
  // as refused. The distance between ordinal and code therefore varies: mtvCarcere is ordinal 7
  // and writes "11", while mtvLicencaMaternidade180Dias is ordinal 28 and writes "33". A reason
  // added in code order moves the ordinals of all that follow, so its row must go in the same
  // place. "1" checks that the leading zero is required, and "39" lies just past the end.
  Conferir<tpMotivosAfastamento>("codMotAfast", MotivosAfastamentoToStr, StrToMotivosAfastamento,
                                 {{mtvAcidenteDoencaTrabalho, "01"},
                                  {mtvAcidenteDoencaNaoTrabalho, "03"},
                                  {mtvAfastLicencaRegimeProprioSemRemuneracao, "05"},
                                  {mtvAposentadoriaInvalidez, "06"},
                                  {mtvAcompanhamentoFamiliaEnfermo, "07"},
                                  {mtvAfastamentoEmpregadoConCuradorFGTS, "08"},
                                  {mtvAfastLicencaRegimeProprioComRemuneracao, "10"},
                                  {mtvCarcere, "11"},
                                  {mtvCargoEletivoCeletistasGeral, "12"},
                                  {mtvCargoEletivoServidorPublico, "13"},
                                  {mtvCessaoRequisicao, "14"},
                                  {mtvGozoFeriasRecesso, "15"},
                                  {mtvLicencaRemunerada, "16"},
                                  {mtvLicencaMaternidade120Dias, "17"},
                                  {mtvLicencaMaternidadeEmpresaCidada, "18"},
                                  {mtvLicencaMaternidadeAbortoNaoCriminoso, "19"},
                                  {mtvLicencaMaternidadeAdocaoGuardaJudicial, "20"},
                                  {mtvLicencaNaoRemunerada, "21"},
                                  {mtvMandatoEleitoralSemRemuneracao, "22"},
                                  {mtvMandatoEleitoralComRemuneracao, "23"},
                                  {mtvMandatoSindical, "24"},
                                  {mtvMulherVitimaViolencia, "25"},
                                  {mtvParticipacaoCNPS, "26"},
                                  {mtvQualificacao, "27"},
                                  {mtvRepresentanteSindical, "28"},
                                  {mtvServicoMilitar, "29"},
                                  {mtvSuspensaoDisciplinar, "30"},
                                  {mtvServidorPublicoDisponibilidade, "31"},
                                  {mtvLicencaMaternidade180Dias, "33"},
                                  {mtvInatividadetrabalhadorAvulso90Dias, "34"},
                                  {mtvLicencaMaternidadeAntecipacaoProrrogacao, "35"},
                                  {mtvSuspensaoTemporariaContratoTrabalhoNosTermosMP936_2020, "37"},
                                  {mtvImpedimentoConcorrenciaEscalaTrabalhoAvulso, "38"}},
                                 {"02", "04", "09", "32", "36", "1", "39"});
  // The "no" value comes last here, with code 4, not first as in the tables that start with a
  // "none" value. A refused text therefore returns tpatAtropelamento, which only the cleared flag
  // marks as no answer.
  Conferir<tpTpAcidTransito>(
      "tpAcidTransito", TpAcidTransitoToStr, StrToTpAcidTransito,
      {{tpatAtropelamento, "1"}, {tpatColisao, "2"}, {tpatOutros, "3"}, {tpatNao, "4"}}, {"0", "5"});
  Conferir<tpOnusRemun>("infOnusRemun", OnusRemunToStr, StrToOnusRemun,
                        {{orEmpregador, "1"}, {orSindicato, "2"}, {orEmpregadorSindicato, "3"}}, {"0", "4"});
  // Code 3 is a gap, so from the third value on the code is two above the ordinal: ordinal 2
  // writes "4" and ordinal 4 writes "6".
  Conferir<tpTpAvPrevio>("tpAvPrevio", TpAvPrevioToStr, StrToTpAvPrevio,
                         {{tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRed2horasDiarias, "1"},
                          {tpAvPrevTrabDadoPeloEmpregadorAoEmpregadoRedDiasCorridos, "2"},
                          {tpAvPrevPeloEmpregadoNaoDispensadoDeSeuCumprimento, "4"},
                          {tpAvPrevTrabDadoPeloEmpregadorRuralComRed1DiaporSemana, "5"},
                          {tpAvPrevTrabDecorrenteDeAcordoEmpregadoEmpregador, "6"}},
                         {"3", "0", "7"});
  Conferir<tpMtvCancAvPrevio>("mtvCancAvPrevio", MtvCancAvPrevioToStr, StrToMtvCancAvPrevio,
                              {{mcReconsideracaoPrevistaArt489CLT, "1"},
                               {mcDeterminacaoJudicial, "2"},
                               {mcCumprimentoNormaLegal, "3"},
                               {mcOutros, "9"}},
                              {"4", "0"});
  // trOutros is ordinal 5 and writes "9", so "6" has to be refused even though it would be the
  // next number.
  Conferir<tpTpReint>("tpReint", TpReintToStr, StrToTpReint,
                      {{trReintegracaoDecisaoJudicial, "1"},
                       {trReintegracaoAnistiaLegal, "2"},
                       {trReversaoServidorPublico, "3"},
                       {trReconducaoServidorPublico, "4"},
                       {trReinclusoMilitar, "5"},
                       {trOutros, "9"}},
                      {"6", "0"});
  // Codes equal ordinals here because the first value, full compliance, is 0. "0" is thus a valid
  // answer, and only "5" is left to test as the first number outside the range.
  Conferir<tpCumprParcialAviso>("indCumprParc", CumprParcialAvisoToStr, StrToCumprParcialAviso,
                                {{cpaCumprimentoTotal, "0"},
                                 {cpaCumprimentoParcialNovoEmprego, "1"},
                                 {cpaCumprimentoParcialEmpregador, "2"},
                                 {cpaOutrasCumprimentoParcial, "3"},
                                 {cpaAvisoprevioIndenizadoNaoExigivel, "4"}},
                                {"5"});
  // Only the reader is checked, so the writer is nullptr and the out-of-range ordinals are not
  // tried. Both "0" and a refused text return paNaoExistePensaoAlimenticia; a caller that ignores
  // the flag would take "N" or "4" to mean that no alimony is due.
  Conferir<tpPensaoAlim>("pensAlim", nullptr, StrToPensaoAlim,
                         {{paNaoExistePensaoAlimenticia, "0"},
                          {paPercentualDePensaoAlimenticia, "1"},
                          {paValorDePensaoAlimenticia, "2"},
                          {paPercentualeValordePensaoAlimenticia, "3"}},
                         {"4", "N"});
  // The origin of a leave change has no converter; only its order is fixed.
  EXPECT_EQ(oaaPorIniciativaDoEmpregador, 0);
  // Comparing with plain integers relies on the enumerators converting implicitly to int, which a
  // scoped enumeration would not do. These checks are not fatal, so one run reports every ordinal
  // that moved.
  EXPECT_EQ(oaaRevisaoAdministrativa, 1);
  EXPECT_EQ(oaaDeterminacaoJudicial, 2);
}

}  // namespace
