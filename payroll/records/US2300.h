/*
 * Holds the data of one worker without employment bond as unchecked public texts, plus the
 * dependants, which AdicionarDependentes appends one at a time. Codes, dates and amounts are all
 * kept as text, so whoever uses them has to convert them. An empty string is the only sign that a
 * value is absent.
 */
#pragma once
// The record of a worker without employment bond (event S-2300): 125 texts and the dependants in an
// owned list. No reader fills it; the S-2300 events are built from the payroll tables.
#include <memory>
#include <string>
#include <vector>

namespace US2300 {

// One dependant of the worker.
class TSDependentes {
public:
  // Stays 0 unless a code is given. The class sets no rule for it, such as being unique among the
  // dependants.
  int tpCodigoTS2300 = 0;
  std::string tpDep;
  std::string nmDep;
  std::string DtNascto;
  std::string cpfDep;
  std::string depIRRF;
  std::string depSF;
  std::string incTrab;
};

}  // namespace US2300

// Can be moved but not copied, as the list holds unique_ptr. There is no alias for the child
// class, so its name needs the US2300:: qualifier.
class TS2300 {
public:
  std::string Sequencial;
  std::string indRetif;
  std::string nrRecibo;
  std::string tpAmb;
  std::string procEmi;
  std::string verproc;
  std::string tpInsc;
  std::string nrInsc;
  std::string cpfTrab;
  std::string nisTrab;
  std::string nmTrab;
  std::string sexo;
  std::string racaCor;
  std::string estCiv;
  std::string grauInstr;
  std::string nmSoc;
  // The worker's own birth date; each dependant has a separate DtNascto in TSDependentes.
  std::string DtNascto;
  std::string nascimentocodMunic;
  std::string nascimentouf;
  std::string paisNascto;
  std::string paisNac;
  std::string nmMae;
  std::string nmPai;
  std::string nrCtps;
  std::string serieCtps;
  std::string ufCtps;
  std::string nrRic;
  // A prefix appears mainly where a name would otherwise repeat: RIC, RG, RNE and OC each have an
  // orgaoEmissor and a dtExped, while the numbers above them are already distinct.
  std::string RICorgaoEmissor;
  std::string RICdtExped;
  std::string nrRg;
  std::string RGorgaoEmissor;
  std::string RGdtExped;
  std::string nrRne;
  std::string RNEorgaoEmissor;
  std::string RNEdtExped;
  std::string nrOc;
  std::string OCorgaoEmissor;
  std::string OCdtExped;
  std::string OCdtValid;
  std::string nrRegCnh;
  std::string CNHdtExped;
  std::string CNHufCnh;
  std::string CNHdtValid;
  std::string dtPriHab;
  std::string categoriaCnh;
  // This address has no prefix; the one abroad, further down, puts Exterior before the four names
  // the two have in common.
  std::string tpLograd;
  std::string dscLograd;
  std::string nrLograd;
  std::string complemento;
  std::string bairro;
  std::string cep;
  std::string codMunic;
  std::string uf;
  std::string paisResid;
  std::string ExteriordscLograd;
  std::string ExteriornrLograd;
  std::string Exteriorcomplemento;
  std::string Exteriorbairro;
  std::string nmCid;
  std::string codPostal;
  std::string dtChegada;
  std::string classTrabEstrang;
  std::string casadoBr;
  std::string filhosBr;
  std::string defFisica;
  std::string defVisual;
  std::string defAuditiva;
  std::string defMental;
  std::string defIntelectual;
  std::string reabReadap;
  std::string infoCota;
  // The record's only observacao, standing among the disability fields.
  std::string observacao;
  std::string fonePrinc;
  std::string foneAlternat;
  std::string emailPrinc;
  std::string emailAlternat;
  std::string cadIni;
  std::string codCateg;
  std::string dtInicio;
  std::string natAtividade;
  std::string codCargo;
  std::string codFuncao;
  std::string vrSalFx;
  std::string undSalFixo;
  std::string dscSalVar;
  std::string opcFGTS;
  std::string dtOpcFGTS;
  std::string infoDirigenteSindicalcategOrig;
  std::string cnpjOrigem;
  std::string dtAdmOrig;
  std::string matricOrig;
  std::string categOrig;
  std::string cnpjCednt;
  std::string matricCed;
  std::string dtAdmCed;
  std::string tpRegTrab;
  std::string tpRegPrev;
  std::string infOnus;
  std::string natEstagio;
  std::string nivEstagio;
  std::string areaAtuacao;
  std::string nrApol;
  std::string vlrBolsa;
  std::string dtPrevTerm;
  std::string cnpjInstEnsino;
  // The InstEnsino and AgntInteg groups have the same seven parts, from nmRazao to uf, each group
  // preceded by its own cnpj field.
  std::string InstEnsinonmRazao;
  std::string InstEnsinodscLograd;
  std::string InstEnsinonrLograd;
  std::string InstEnsinobairro;
  // Begins with a small i, unlike the other fields of its group; code must spell it so.
  std::string instEnsinocep;
  std::string InstEnsinocodMunic;
  std::string InstEnsinouf;
  std::string cnpjAgntInteg;
  std::string AgntIntegnmRazao;
  std::string AgntIntegdscLograd;
  std::string AgntIntegnrLograd;
  std::string AgntIntegbairro;
  std::string AgntIntegcep;
  std::string AgntIntegcodMunic;
  std::string AgntInteguf;
  std::string cpfSupervisor;
  std::string nmSuperv;
  std::string dtIniAfast;
  std::string codMotAfast;
  std::string dtTerm;

  // Not owned; AdicionarDependentes leaves it alone (stays null).
  US2300::TSDependentes* Dependentes = nullptr;
  // Owns the dependants and frees them with the record; a pointer taken to one must not outlive
  // it.
  std::vector<std::unique_ptr<US2300::TSDependentes>> ListaDependentes;

  // Appends a dependant with the values given, unchanged; NovoDependente is not used.
  void AdicionarDependentes(int tpCodigoTS2300, const std::string& tpDep, const std::string& nmDep,
                            const std::string& DtNascto, const std::string& cpfDep, const std::string& depIRRF,
                            const std::string& depSF, const std::string& incTrab, const std::string& NovoDependente);
};
