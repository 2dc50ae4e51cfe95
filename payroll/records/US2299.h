#pragma once
// The termination record of "S2299.ini" (event S-2299): its texts as the reader stored them (codes
// as the component's ordinals) and four owned lists of statements, establishments, rubric lines and
// exposures.
//
// Nesting: the lists are flat, and the reader links each child to the parent its section names: an
// establishment to its statement ("[ideEstabLot0201]": statement 2), a rubric line and an exposure
// to their establishment ("[detVerbas0201001]", "[infoAgNocivo0201]": establishment 1 of statement
// 2). A null link (a record not made by the reader) stands for the only parent of the record.
#include <memory>
#include <string>
#include <vector>

namespace US2299 {

// A payment statement.
class TSdmDev {
public:
  std::string ideDmDev;
};

// An establishment and tax allocation; tpInsc as the ordinal of the registration kind.
class TSideEstabLot {
public:
  std::string tpInsc;
  std::string nrInsc;
  std::string codLotacao;
  TSdmDev* dmDev = nullptr;  // its statement
};

// A degree of exposure to harmful agents, as the component's ordinal.
class TSinfoAgNocivo {
public:
  std::string grauExp;
  TSideEstabLot* ideEstabLot = nullptr;  // its establishment
};

}  // namespace US2299

// A rubric line.
class TSdetVerbas {
public:
  std::string codRubr;
  std::string ideTabRubr;
  std::string qtdRubr;
  std::string fatorRubr;
  std::string vrUnit;
  std::string vrRubr;
  US2299::TSideEstabLot* ideEstabLot = nullptr;  // its establishment
};

class TS2299 {
public:
  std::string sequencial;
  std::string indRetif;
  std::string nrRecibo;
  std::string tpAmb;
  std::string procEmi;
  std::string verProc;
  std::string tpInsc;
  std::string nrInsc;
  std::string cpfTrab;
  std::string nisTrab;
  std::string matricula;
  std::string mtvDeslig;
  std::string dtDeslig;
  std::string indPagtoAPI;
  std::string dtProjFimAPI;
  std::string pensAlim;
  std::string percAliment;
  std::string vrAlim;
  std::string nrCertObito;
  std::string nrProcTrab;
  std::string indCumprParc;
  std::string qtdDiasInterm;
  std::string observacao;
  std::string cnpjSucessora;
  std::string cpfSubstituto;
  std::string transfTitdtNascto;
  std::string cnpjEmpSucessora;
  std::string dtFimQuar;

  // Current-child references: never set by this program, they stay null.
  US2299::TSdmDev* dmDev = nullptr;
  US2299::TSideEstabLot* ideEstabLot = nullptr;
  TSdetVerbas* detVerbas = nullptr;
  US2299::TSinfoAgNocivo* infoAgNocivo = nullptr;

  // Flat lists in file order: an establishment does not know its statement, a rubric line not its
  // establishment.
  std::vector<std::unique_ptr<US2299::TSideEstabLot>> ListaideEstabLot;
  std::vector<std::unique_ptr<TSdetVerbas>> ListadetVerbas;
  std::vector<std::unique_ptr<US2299::TSdmDev>> ListadmDev;
  std::vector<std::unique_ptr<US2299::TSinfoAgNocivo>> ListainfoAgNocivo;

  void AdicionarDmDev(const std::string& ideDmDev);
  void AdicionarideEstabLot(const std::string& tpInsc, const std::string& nrInsc, const std::string& codLotacao);
  void AdicionardetVerbas(const std::string& codRubr, const std::string& ideTabRubr, const std::string& qtdRubr,
                          const std::string& fatorRubr, const std::string& vrUnit, const std::string& vrRubr);
  void AdicionarinfoAgNocivo(const std::string& grauExp);
};
