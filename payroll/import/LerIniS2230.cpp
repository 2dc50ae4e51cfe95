// The reader of "S2230.ini": the temporary leaves into VetorTS2230.
#include "payroll/Folha.h"
#include "payroll/import/CodigosIni.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "payroll/records/US2230.h"

namespace {

// The leave reason: the eSocial code (spaces removed) to the ordinal of the component's list of
// reasons, each code to its own reason (18 is the maternity leave of the "Empresa Cidadã" programme,
// sent as 18). A number that is no leave reason (2, 4, 9, 0, 32 ...) is refused: it would otherwise
// be sent as a reason the file never stated.
std::string MotivoAfastamento(std::string_view v) {
  const std::string codigo = folhaini::SemBrancos(v);
  folhaini::InteiroDoCodigo(codigo);  // an empty reason is no code
  return folhaini::OrdinalDaTabela(codigo, {{1, 0},   {3, 1},   {5, 2},   {6, 3},   {7, 4},   {8, 5},   {10, 6},
                                            {11, 7},  {12, 8},  {13, 9},  {14, 10}, {15, 11}, {16, 12}, {17, 13},
                                            {18, 14}, {19, 15}, {20, 16}, {21, 17}, {22, 18}, {23, 19}, {24, 20},
                                            {25, 21}, {26, 22}, {27, 23}, {28, 24}, {29, 25}, {30, 26}, {31, 27},
                                            {33, 28}, {34, 29}, {35, 30}, {37, 31}, {38, 32}});
}

// The codes 1 to 4 give the number less one; any other value as read.
std::string UmAQuatro(std::string_view v) { return folhaini::FaixaOuComoEsta(v, 1, 4); }

}  // namespace

int TFolha::LerIniS2230(const std::string& Caminho) {
  using T = TS2230;
  using folhaini::Campo;
  using folhaini::CampoComo;

  folhaini::TEsquemaIni<T> esquema;
  esquema.Ordem = folhaini::osLinhaAnterior;
  esquema.Raiz = "[evtAfastTemp]";
  esquema.Campos = {
      Campo("[evtAfastTemp]", "Sequencial", &T::Sequencial),
      CampoComo("[ideEvento]", "indRetif", &T::indRetif, folhaini::IndRetif),
      Campo("[ideEvento]", "nrRecibo", &T::nrRecibo),
      Campo("[ideEvento]", "Tpamb", &T::Tpamb),
      Campo("[ideEvento]", "ProcEmi", &T::ProcEmi),
      Campo("[ideEvento]", "VerProc", &T::VerProc),
      Campo("[ideEmpregador]", "TpInsc", &T::TpInsc),
      Campo("[ideEmpregador]", "NrInsc", &T::NrInsc),
      Campo("[ideVinculo]", "cpfTrab", &T::cpfTrab),
      Campo("[ideVinculo]", "nisTrab", &T::nisTrab),
      Campo("[ideVinculo]", "matricula", &T::matricula),
      Campo("[ideVinculo]", "CodCateg", &T::CodCateg),
      Campo("[iniAfastamento]", "DtIniAfast", &T::DtIniAfast),
      CampoComo("[iniAfastamento]", "CodMotAfast", &T::CodMotAfast, MotivoAfastamento),
      CampoComo("[iniAfastamento]", "InfoMesmoMtv", &T::InfoMesmoMtv,
                [](std::string_view v) { return folhaini::SimNaoOuComoEsta(v); }),
      CampoComo("[iniAfastamento]", "TpAcidTransito", &T::TpAcidTransito, UmAQuatro),
      Campo("[iniAfastamento]", "observacao", &T::observacao),
      Campo("[infoAtestado]", "CodCid", &T::CodCid),
      Campo("[infoAtestado]", "qtDiasAfast", &T::qtDiasAfast),
      Campo("[emitente]", "nmEmit", &T::nmEmit),
      // Councils 1 to 4 in order; 9 ("other") is a council of the eSocial tables and is kept. Another
      // value as read, for the builder to refuse ("0" would read as the first council: refused here).
      CampoComo("[emitente]", "ideOC", &T::ideOC, [](std::string_view v) {
        return folhaini::ListadoOuComoEsta(v, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {9, 4}},
                                           "1 a 4, 9");
      }),
      Campo("[emitente]", "nrOc", &T::nrOc),
      Campo("[emitente]", "ufOc", &T::ufOc),
      Campo("[infoCessao]", "cnpjCess", &T::cnpjCess),
      Campo("[infoCessao]", "infOnus", &T::infOnus),
      Campo("[infoMandSind]", "cnpjSind", &T::cnpjSind),
      Campo("[infoMandSind]", "infOnusRemun", &T::infOnusRemun),
      Campo("[infoRetif]", "origRetif", &T::origRetif),
      Campo("[infoRetif]", "tProc", &T::tProc),
      Campo("[infoRetif]", "nrProc", &T::nrProc),
      Campo("[finAfastamento]", "dttermAfast", &T::dttermAfast),
  };
  return folhaini::LerArquivoIniVetor(FJanela, Caminho, esquema, VetorTS2230);
}
