#pragma once
// A complete payroll export folder, as the payroll system writes it: the 21 per-event files
// "S1000.ini" ... "S2299.ini", in Windows-1252 with CR LF line ends, every key that each reader reads
// present, with the payroll's codes (and, where the reader's table maps them, codes outside its list:
// "tmpParc=0", "indSimples=9" ...; codes that a builder refuses in some layout: "TpAdmissao=7",
// "pensAlim=5").
//
// The texts are kept here in UTF-8, one line per element, so that a test can change a value before
// the folder is written (TrocarValor) and find the line of a key (LinhaDaChave). Tests that build
// events from the folder extend these texts.
#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "esocial/pcesConversaoeSocial.h"
#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "support/TestSupport.h"

namespace folhatest {

// One file of the folder: its name and its lines (UTF-8, without line ends).
struct TArquivoExportacao {
  std::string Nome;
  std::vector<std::string> Linhas;
};

class TPastaExportacao {
public:
  std::vector<TArquivoExportacao> Arquivos;

  TArquivoExportacao& Arquivo(const std::string& Nome) {
    for (TArquivoExportacao& a : Arquivos)
      if (a.Nome == Nome) return a;
    throw std::runtime_error("arquivo " + Nome + " não está na pasta de exportação");
  }

  // The line number (from 1) of the first "Chave=" under "Secao" in the file.
  int LinhaDaChave(const std::string& Nome, const std::string& Secao, const std::string& Chave) {
    const TArquivoExportacao& a = Arquivo(Nome);
    // Secao "": the keys before any section line (the flat files, "S1035.ini" and "S1080.ini").
    bool naSecao = Secao.empty();
    for (size_t i = 0; i < a.Linhas.size(); ++i) {
      const std::string& l = a.Linhas[i];
      if (!l.empty() && l[0] == '[') naSecao = l == Secao;
      else if (naSecao && l.rfind(Chave + "=", 0) == 0) return static_cast<int>(i + 1);
    }
    throw std::runtime_error(Nome + ": chave " + Chave + " não encontrada em " + Secao);
  }

  // Gives the first "Chave=" under "Secao" of the file another value.
  void TrocarValor(const std::string& Nome, const std::string& Secao, const std::string& Chave,
                   const std::string& Valor) {
    Arquivo(Nome).Linhas[static_cast<size_t>(LinhaDaChave(Nome, Secao, Chave) - 1)] = Chave + "=" + Valor;
  }

  // Writes every file into Pasta (created when missing) in Windows-1252 with CR LF.
  void Gravar(const std::string& Pasta) const {
    platform::ForceDirectories(Pasta);
    for (const TArquivoExportacao& a : Arquivos) {
      std::string texto;
      for (const std::string& l : a.Linhas) texto += l + "\r\n";
      testing_support::WriteFile(Pasta + "/" + a.Nome, platform::Utf8ToCp1252(texto, '?'));
    }
  }
};

// The complete folder: one record per file (two calls in "S2260.ini").
inline TPastaExportacao PastaExportacaoCompleta() {
  TPastaExportacao p;
  p.Arquivos = {
      {"S1000.ini",
       {"[evtInfoEmpregador]", "id=ID1", "Sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "Tpamb=2",
        "ProcEmi=1", "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[idePeriodo]",
        "IniValid=2024/01", "FimValid=", "[infoCadastro]", "nMrazao=Padaria São João Ltda", "ClassTrib=99",
        "NatJurid=2062", "IndCoop=0", "Indconstr=0", "IndDesFolha=0", "IndoPtRegEletron=0", "MultTabRubricas=N",
        "IndEntEd=n", "IndEtt=S", "nrRegEtt=", "[dadosIsencao]", "ideMinLei=", "nrCertif=123", "DtEmisCertif=01012020",
        "DtVencCertif=01012030", "nrProtRenov=", "DtProtRev=", "DtDou=", "PagDou=", "[contato]", "NmCtt=José Antônio",
        "cpfCtt=52998224725", "foneFixo=1133334444", "foneCel=", "Email=rh@padaria.com.br", "[infoOP]", "NrSiafi=",
        "[infoEFR]", "ideEFR=", "cnpjEFR=", "[infoEnte]", "NmEnte=", "UF=", "IndRPPS=", "subTeto=", "VrsubTeto=",
        "[IndAcordoIsenMulta]", "IndAcordoIsenMulta=0", "[softwareHouse01]", "cnpjSoftHouse=11222333000181",
        "nmRazao=Folha Software Ltda", "nmCont=Maria", "telefone=1140040000", "email=suporte@folha.com.br",
        "[infoComplementares]", "IndSitPJ=0", "IndSitPF=", "[novaValidade]", "iniValid=", "fimValid="}},
      {"S1005.ini",
       {"[evtTabEstab]", "ID=1", "Sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "Tpamb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideEstab]", "TpInsc=1",
        "nrInsc=12345678000190", "IniValid=2024/01", "FimValid=", "[dadosEstab]", "cnaePrep=1091101", "[AliqGilrat]",
        "AliqRat=2,5", "Fap=1,0000", "AliqRatAjust=2,5000", "[procAdmJudRat]", "tpProc=5", "nrProc=12345678901234567",
        "codSusp=1", "[procAdmJudFap]", "tpProc=2", "nrProc=98765432109876543", "codSusp=2", "[infoCaepf]", "tpCaepf=",
        "[infoObra]", "indSubstPatrObra=", "[InfoTrab]", "regPt=0", "[infoApr]", "contApr=0", "nrProcJud=", "contEntEd=N",
        "[infoEntEduc01]", "NrInsc=", "[infoPCD]", "contPCD=0", "nrProcJud=", "[novaValidade]", "IniValid=",
        "FimValid="}},
      {"S1010.ini",
       {"[evtTabRubrica]", "ID=1", "Sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideRubrica]", "CodRubr=1000",
        "ideTabRubr=TAB01", "IniValid=2024/01", "FimValid=", "[dadosRubrica]", "RepDSR=N", "repAviso=N", "Rep13=S",
        "RepFerias=S", "dscRubr=Salário mensal", "natRubr=1000", "tpRubr=1", "codIncCP=11", "codIncIRRF=11",
        "codIncFGTS=11", "codIncSIND=11", "observacao=", "[ideProcessoCP01]", "tpProc=1", "nrProc=", "ExtDecisao=",
        "codSusp=", "[IdeProcessoIRRF01]", "codSusp=", "nrProc=", "[ideProcessoFGTS01]", "nrProc=", "codSusp=",
        "[ideProcessoSIND01]", "nrProc=", "codSusp=", "[novaValidade]", "IniValid=", "FimValid="}},
      {"S1020.ini",
       {"[evtTabLotacao]", "id=", "sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideLotacao]", "codLotacao=LOT01",
        "IniValid=2024/01", "FimValid=", "[dadosLotacao]", "tpLotacao=01", "TpInsc=1", "NrInsc=12345678000190",
        "[fpasLotacao]", "Fpas=507", "codTercs=0115", "codTercsSusp=", "[procJudTerceiro01]", "codSusp=",
        "nrProcJud=", "codTerc=", "[NovaValidade]", "IniValid=", "FimValid=", "[InfoEmprParcial]", "tpInscContrat=",
        "tpInscProp=", "NrInscContrat=", "nrInscProp="}},
      {"S1030.ini",
       {"[evtTabCargo]", "id=", "sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideCargo]", "CodCargo=CARGO01",
        "IniValid=2024/01", "FimValid=", "[dadosCargo]", "codCBO=848305", "nmCargo=Padeiro", "[cargoPublico]",
        "acumCargo=", "dedicExcl=", "contagemEsp=", "[leiCargo]", "nrLei=", "dtLei=", "sitCargo=", "[NovaValidade]",
        "IniValid=", "FimValid="}},
      {"S1035.ini",
       {"id=1", "IdeEventoTpAmb=2", "IdeEventoProcEmi=1", "IdeEventoVerProc=1.0", "IdeEmpregadorTpInsc=1",
        "IdeEmpregadorNrInsc=12345678", "ModoLancamento=0", "ideCarreiracodCarreira=CARR01",
        "ideCarreiraIniValid=2024-01", "ideCarreirafimValid=", "dadosCarreiradscCarreira=Carreira técnica",
        "dadosCarreiraleiCarr=Lei 100/2020", "dadosCarreiradtLeiCarr=01/01/2020", "dadosCarreirasitCarr=1", "NovaValidadeiniValid=",
        "NovaValidadeFimValid="}},
      {"S1040.ini",
       {"[evtTabFuncao]", "id=", "sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideFuncao]", "CodFuncao=FUN01",
        "IniValid=2024/01", "FimValid=", "[dadosFuncao]", "dscFuncao=Confeiteiro chefe", "codCBO=848310",
        "[NovaValidade]", "IniValid=", "FimValid="}},
      {"S1050.ini",
       {"[evtTabHorTur]", "id=", "sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideHorContratual]", "codHorContrat=H01",
        "IniValid=2024/01", "FimValid=", "[dadosHorContratual]", "hrEntr=0800", "hrSaida=1700", "durJornada=480",
        "perHorFlexivel=N", "[horarioIntervalo01]", "tpInterv=1", "durInterv=60", "iniInterv=1200",
        "termInterv=1300", "[NovaValidade]", "IniValid=", "FimValid="}},
      {"S1060.ini",
       {"[evtTabAmbiente]", "id=", "sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideAmbiente]", "codAmb=AMB01",
        "IniValid=2024/01", "FimValid=", "[dadosAmbiente]", "dscAmb=Área de fornos", "localAmb=1", "TpInsc=1",
        "NrInsc=12345678000190", "[fatorRisco001]", "codFatRis=02.01.014", "[NovaValidade]", "IniValid=",
        "FimValid="}},
      {"S1070.ini",
       {"[evtTabProcesso]", "id=", "sequencial=1", "ModoLancamento=Inclusao", "[ideEvento]", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideProcesso]", "tpProc=1",
        "nrProc=00012345620248260100", "IniValid=2024-01", "FimValid=", "[dadosProc]", "IndAutoria=1",
        "indMatProc=0", "[dadosProcJud]", "DadosProcJudUfVara=SP", "DadosProcJudcodMunic=3550308",
        "DadosProcJudIdVara=12", "[infoSusp01]", "codSusp=1", "indSusp=01", "dtDecisao=10/01/2024",
        "indDeposito=1", "[NovaValidade]", "IniValid=", "FimValid="}},
      {"S1080.ini",
       {"id=1", "IdeEventoTpAmb=2", "IdeEventoProcEmi=1", "IdeEventoVerProc=1.0", "IdeEmpregadorTpInsc=1",
        "IdeEmpregadorNrInsc=12345678", "ModoLancamento=0", "IdeOperPortuariocnpjOpPortuario=11222333000181",
        "IdeOperPortuarioIniValid=2024-01", "IdeOperPortuarioFimValid=", "DadosOperPortuarioAliqRat=1",
        "DadosOperPortuarioFap=1,0000", "DadosOperPortuarioAliqRatAjust=1,0000", "NovaValidadeIniValid=",
        "NovaValidadeFimValid="}},
      {"S1200.ini",
       {"[evtRemun]", "sequencial=1", "[ideEvento]", "indRetif=3", "NrRecibo=", "indApuracao=7", "perApur=2024/ 03",
        "ProcEmi=", "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideTrabalhador]",
        "CpfTrab=529.982.247-25", "NisTrab=123 456", "[infoMV]", "indMV=5", "[remunOutrEmpr01]", "tpInsc=7",
        "nrInsc=11222333000181", "codCateg=101", "vlrRemunOE=1000,00", "[infoComplem]", "nmTrab=João da Silva",
        "DtNascto=01/05/1990", "codCBO=848305", "natAtividade=9", "qtdDiasTrab=30", "[sucessaoVinc]",
        "cnpjEmpregAnt=11222333000181", "matricAnt=A1", "dtAdm=02/01/2020", "observacao=Sucessão", "[procJudTrab01]",
        "tpTrib=1", "nrProcJud=00012345620248260100", "codSusp=1", "[dmDev01]", "ideDmDev=FOLHA032024",
        "codCateg=101", "[ideEstabLot01001]", "tpInsc=1", "nrInsc=12345678000190", "codLotacao=LOT01",
        "qtdDiasAv=0", "[remunPerApur010011]", "matricula=M001", "indSimples=9", "[itensRemun010011001]",
        "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=30", "fatorRubr=", "vrUnit=", "vrRubr=3000,00",
        "[detOper01001101]", "cnpjOper=11222333000181", "regANS=123456", "vrPgTit=150,00",
        "[infoAgNocivo010011]", "grauExp=9", "[ideADC011]", "dtAcConv=01/02/2024", "tpAcConv=A",
        "compAcConv=2024-01", "dtEfAcConv=01/01/2024", "dsc=Acordo coletivo", "remunSuc=N",
        "[InfoTrabInterm00101]", "codConv=CONV01",
        // The vacation statement, numbered as the payroll writes it: the first statement's and
        // first establishment's digits, the record's count of establishments and remunerations.
        "[dmDev02]", "ideDmDev=FERIAS032024", "codCateg=101", "[ideEstabLot01002]", "tpInsc=1",
        "nrInsc=12345678000190", "codLotacao=LOT02", "qtdDiasAv=0", "[remunPerApur010012]", "matricula=M001",
        "indSimples=1", "[itensRemun010011001]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=",
        "vrUnit=", "vrRubr=1500,00"}},
      {"S1210.ini",
       {"[evtPagto]", "id=ID1", "sequencial=1", "[ideEvento]", "TpAmb=2", "ProcEmi=1", "VerProc=1.0", "indRetif=3",
        "NrRecibo=", "perApur=2024/03", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[idebenef]",
        "cpfbenef=529.982.247-25", "[deps]", "vrDedDep=189,59", "[infoPgto01]", "DtPgto=05/04/2024", "TpPgto=7",
        "IndResBr=X", "[detPgtoFl01001]", "perRef=2024 / 03", "ideDmDev=FOLHA032024", "indPagtoTt=0",
        "vrLiq=2500,00", "nrRecArq=", "[retPgtoTot0100101]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=30",
        "fatorRubr=", "vrUnit=", "vrRubr=3000,00", "[detPgtoFer011]", "codCateg=101", "matricula=M001",
        "dtIniGoz=01/04/2024", "qtDias=30", "vrLiq=4000,00", "[detRubrFer01101]", "codRubr=2000",
        "ideTabRubr=TAB01", "qtdRubr=30", "fatorRubr=", "vrUnit=", "vrRubr=4000,00", "[penAlim0110101]",
        "cpfBenef=11144477735", "dtNasctoBenef=01/01/2015", "nmBenefic=Ana Júlia", "vlrPensao=400,00"}},
      {"S1299.ini",
       {"[evtFechaEvPer]", "sequencial=1", "[ideEvento]", "indApuracao=3", "perApur=2024/03", "TpAmb=2",
        "ProcEmi=1", "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideRespInf]",
        "nmResp=José Antônio", "cpfResp=52998224725", "telefone=11 3333 4444", "email=rh@padaria.com.br",
        "[infoFech]", "evtRemun=S", "evtPgtos=n", "evtAqProd=X", "evtComProd=N", "evtContratAvNP=N",
        "evtInfoComplPer=N", "compSemMovto="}},
      {"S2190.ini",
       {"[evtAdmPrelim]", "sequencial=1", "[ideEvento]", "TpAmb=2", "ProcEmi=3", "VerProc=1.0", "[ideEmpregador]",
        "TpInsc=1", "NrInsc=12 345 678", "[infoRegPrelim]", "cpfTrab=52998224725", "dtNascto=01/05/1990",
        "dtAdm=01/03/2024"}},
      {"S2200.ini",
       {"[evtAdmissao]", "sequencial=1", "[ideEvento]", "indRetif=3", "NrRecibo=", "ProcEmi=1", "VerProc=1.0",
        "ModoLancamento=", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[trabalhador]", "CpfTrab=52998224725",
        "NisTrab=12345678901", "NmTrab=João da Silva", "Sexo=M", "RacaCor=1", "EstCiv=1", "GrauInstr=07",
        "IndPriEmpr=N", "nmSoc=", "[Nascimento]", "DtNascto=01/05/1990", "codMunic=3550308", "uf=SP",
        "PaisNascto=   ", "PaisNac=105", "NmMae=Maria  da Silva", "NmPai=", "[CTPS]", "NrCtps=123456",
        "SerieCtps=0001", "UfCtps=SP", "[RIC]", "DtExped=", "NrRic=", "OrgaoEmissor=", "[RG]", "DtExped=31-02-2010",
        "NrRg=123456789", "OrgaoEmissor=SSP", "[RNE]", "DtExped=", "NrRne=", "OrgaoEmissor=", "[OC]", "DtExped=",
        "DtValid=", "NrOc=", "OrgaoEmissor=", "[CNH]", "categoriaCnh=B", "DtExped=01/01/2015", "dtPriHab=01/01/2010",
        "DtValid=01/01/2030", "nrRegCnh=12345678901", "ufCnh=SP", "[enderecoBrasil]", "Bairro=Centro",
        "Cep=01001000", "codMunic=3550308", "Complemento=", "DscLograd=Praça da Sé", "NrLograd=100", "TpLograd=R",
        "uf=SP", "[enderecoExterior]", "Bairro=", "CodPostal=", "Complemento=", "DscLograd=", "NmCid=", "NrLograd=",
        "PaisResid=", "[trabEstrangeiro]", "CasadoBr=", "ClassTrabEstrang=", "DtChegada=", "FilhosBr=",
        "[infoDeficiencia]", "DefAuditiva=N", "DefFisica=N", "DefIntelectual=N", "DefMental=N", "DefVisual=N",
        "infoCota=N", "observacao=", "ReabReadap=N", "[Aposentadoria]", "TrabAposent=N", "[Afastamento]",
        "codMotAfast=31", "DtIniAfast=", "[Contato]", "EmailAlternat=", "EmailPrinc=joao@exemplo.com.br",
        "FoneAlternat=", "FonePrinc=11988887777", "[infoContrato]", "CodCargo=CARGO01", "codCarreira=",
        "CodCateg=101", "CodFuncao=", "dtIngrCarr=", "[ideTomadorServ]", "NrInsc=", "TpInsc=", "[ideEstabVinc]",
        "NrInsc=", "TpInsc=", "[observacoes01]", "observacao=Admissão de teste", "[sucessaoVinc]",
        "cnpjEmpregAnt=11222333000181", "dtTransf=01/03/2024", "MatricAnt=", "observacao=", "[transfDom]", "cpfSubstituido=", "dtTransf=",
        "MatricAnt=", "[alvaraJudicial]", "nrProcJud=", "[FGTS]", "DtOpcFGTS=01-03-2024", "OpcFGTS=3", "[vinculo]",
        "TpRegPrev=1", "TpRegTrab=1", "Matricula=M001", "NrRecInfPrelim=", "cadIni=X", "[infoCeletista]",
        "IndAdmissao=1", "DtAdm=01/03/2024", "TpAdmissao=7", "TpRegJor=1", "NatAtividade=1", "dtBase=05",
        "cnpjSindCategProf=11222333000181", "[filiacaoSindical1]", "CnpjSindTrab=", "[ideTrabSubstituido]",
        "CpfTrabSubst=", "[aprend]", "NrInsc=", "TpInsc=", "[infoEstatutario]", "IndProvim=", "TpProv=",
        "DtNomeacao=", "DtPosse=", "DtExercicio=", "tpPlanRP=", "nrProcJud=", "[LocalTrabGeral]", "DescComp=Loja",
        "NrInsc=12345678000190", "TpInsc=1", "[localTrabDom]", "TpLograd=", "DscLograd=", "NrLograd=",
        "Complemento=", "Bairro=", "Cep=", "CodMunic=", "Uf=", "[HorContratual]", "QtdHrsSem=44", "TpJornada=9",
        "DscTpJorn=Jornada 12x36", "tmpParc=0", "horNoturnoX=N", "dscJornada=Escala", "[duracao]", "dtTerm=",
        "TpContr=8", "[remuneracao]", "DscSalVar=", "UndSalFixo=5", "VrSalFx=3000,00", "[desligamento]",
        "DtDeslig=", "[dependente01]", "tpDep=3", "nmDep=Pedro da Silva", "DtNascto=01-02-2015",
        "cpfDep=111.444.777-35", "depIRRF=S", "depSF=S", "incTrab=N", "[horario01]", "dia=2",
        "codHorContrat=H01"}},
      {"S2206.ini",
       {"[evtAltContratual]", "Sequencial=1", "[ideEvento]", "indRetif=3", "nrRecibo=", "tpAmb=2", "procEmi=1",
        "verProc=1.0", "[ideEmpregador]", "tpInsc=1", "nrInsc=12345678", "[ideVinculo]", "cpfTrab=52998224725",
        "nisTrab=12345678901", "matricula=M001", "[altContratual]", "dtAlteracao=01/04/2024", "dtEf=01/04/2024",
        "dscAlt=Mudança de jornada", "[vinculo]", "tpRegPrev=1", "[infoCeletista]", "tpRegJor=1", "natAtividade=1",
        "dtBase=05", "cnpjSindCategProf=11222333000181", "[trabTemp]", "justContr=", "[aprend]", "tpInsc=",
        "nrInsc=", "[infoEstatutario]", "tpPlanRP=", "[infoContrato]", "codCargo=CARGO01", "codFuncao=",
        "codCateg=101", "codCarreira=", "dtIngrCarr=", "[remuneracao]", "vrSalFx=3200,00", "undSalFixo=5",
        "dscSalVar=", "[duracao]", "tpContr=1", "dtTerm=", "[localTrabGeral]", "tpInsc=1",
        "nrInsc=12345678000190", "descComp=", "[localTrabDom]", "tpLograd=", "dscLograd=", "nrLograd=",
        "complemento=", "bairro=", "cep=", "codMunic=", "uf=", "[horContratual]", "qtdHrsSem=44", "tpJornada=8",
        "dscTpJorn=", "dscJorn=Segunda a sexta, das 8 às 17", "tmpParc=7", "[filiacaoSindical1]", "cnpjSindTrab=",
        "[alvaraJudicial]", "nrProcJud=", "[observacoes01]", "observacao=   ", "[servPubl]", "mtvAlter=",
        "[horario01]", "dia=12", "codHorContrat=H01"}},
      {"S2230.ini",
       {"[evtAfastTemp]", "Sequencial=1", "[ideEvento]", "indRetif=3", "nrRecibo=", "Tpamb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideVinculo]", "cpfTrab=52998224725",
        "nisTrab=12345678901", "matricula=M001", "CodCateg=101", "[iniAfastamento]", "DtIniAfast=01/04/2024",
        "CodMotAfast=18", "InfoMesmoMtv=T", "TpAcidTransito=7", "observacao=Licença", "[infoAtestado]",
        "CodCid=O80", "qtDiasAfast=180", "[emitente]", "nmEmit=Dra. Lúcia", "ideOC=5", "nrOc=12345", "ufOc=SP",
        "[infoCessao]", "cnpjCess=", "infOnus=", "[infoMandSind]", "cnpjSind=", "infOnusRemun=", "[infoRetif]",
        "origRetif=", "tProc=", "nrProc=", "[finAfastamento]", "dttermAfast="}},
      {"S2250.ini",
       {"[evtAfastTemp]", "sequencial=1", "cancelamento=N", "[ideEvento]", "indRetif=3", "NrRecibo=", "TpAmb=2",
        "ProcEmi=1", "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideVinculo]",
        "CpfTrab=52998224725", "NisTrab=12345678901", "Matricula=M001", "[detAvPrevio]", "dtAvPrv=01/04/2024",
        "dtPrevDeslig=01/05/2024", "tpAvPrevio=7", "observacao=", "[CancAvPrevio]", "dtCancAvPrv=",
        "mtvCancAvPrevio=9", "observacao=Aviso do empregador"}},
      {"S2260.ini",
       {"[evtAfastTemp]", "sequencial=1", "", "", "[evtAfastTemp]", "sequencial=2"}},
      {"S2299.ini",
       {"[evTdeslig]", "sequencial=1", "[ideEvento]", "indRetif=3", "NrRecibo=", "TpAmb=2", "ProcEmi=1",
        "VerProc=1.0", "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideVinculo]", "CpfTrab=52998224725",
        "NisTrab=12345678901", "Matricula=M001", "[infoDeslig]", "mtvDeslig=02", "dtDeslig=30-04-2024",
        "indPagtoAPI=X", "dtProjFimAPI=", "pensAlim=5", "percAliment=", "vrAlim=", "nrCertObito=", "nrProcTrab=",
        "indCumprParc=0", "observacao=Dispensa", "[sucessaoVinc]", "cnpjEmpSucessora=", "[transfTit]",
        "cpfSubstituto=", "dtNascto=", "[dmDev01]", "ideDmDev=RESC042024", "[ideEstabLot0101]", "tpInsc=1",
        "nrInsc=12345678000190", "codLotacao=LOT01", "[detVerbas0101001]", "codRubr=1000", "ideTabRubr=TAB01",
        "qtdRubr=30", "fatorRubr=", "vrUnit=", "vrRubr=3000,00", "[infoAgNocivo0101]", "grauExp=9",
        // A second statement, numbered as the payroll writes it: the first statement's digits and
        // the record's count of establishments and rubric lines.
        "[dmDev02]", "ideDmDev=RESCCOMP042024", "[ideEstabLot0102]", "tpInsc=1", "nrInsc=12345678000190",
        "codLotacao=LOT02", "[detVerbas0101002]", "codRubr=1000", "ideTabRubr=TAB01", "qtdRubr=", "fatorRubr=",
        "vrUnit=", "vrRubr=500,00"}},
  };
  return p;
}

// The folder's leave for sending: a maternity leave of the "Empresa Cidadã" programme (reason 18)
// with its certificate (CID O80, 180 days) and the certificate's issuer. The reason takes no
// accident details (their keys left empty). 2.x writes certificates for accidents, illnesses and
// the extended maternity leave only and refuses this one by name (see the test of the leave),
// so there the file gives none; S-1.0 has no certificates, and the Log names it as not sent.
inline void AfastamentoParaGerar(TPastaExportacao& p, TVersaoeSocial Versao) {
  p.TrocarValor("S2230.ini", "[iniAfastamento]", "InfoMesmoMtv", "");
  p.TrocarValor("S2230.ini", "[iniAfastamento]", "TpAcidTransito", "");
  p.TrocarValor("S2230.ini", "[emitente]", "ideOC", "1");
  if (Versao != veS01_00_00) {
    p.TrocarValor("S2230.ini", "[infoAtestado]", "CodCid", "");
    p.TrocarValor("S2230.ini", "[infoAtestado]", "qtDiasAfast", "");
    for (const char* chave : {"nmEmit", "ideOC", "nrOc", "ufOc"}) p.TrocarValor("S2230.ini", "[emitente]", chave, "");
  }
}

// The folder as the payroll writes it for sending: the codes outside the lists that the import test
// stores (and that the builders refuse by their error path) become codes of the lists.
inline TPastaExportacao PastaParaGerar(TVersaoeSocial Versao) {
  TPastaExportacao p = PastaExportacaoCompleta();
  p.TrocarValor("S1005.ini", "[procAdmJudRat]", "tpProc", "1");
  // The import test's CP process gives its kind only, which the builder refuses naming the number.
  p.TrocarValor("S1010.ini", "[ideProcessoCP01]", "tpProc", "");
  // The import test's leave reason without its start: the builder refuses it naming the start.
  p.TrocarValor("S2200.ini", "[Afastamento]", "codMotAfast", "");
  p.TrocarValor("S1200.ini", "[infoMV]", "indMV", "1");
  p.TrocarValor("S1200.ini", "[remunOutrEmpr01]", "tpInsc", "1");
  p.TrocarValor("S1200.ini", "[ideEvento]", "indRetif", "1");
  p.TrocarValor("S1200.ini", "[ideEvento]", "indApuracao", "1");
  p.TrocarValor("S1200.ini", "[infoComplem]", "natAtividade", "1");           // not stated: not sent
  p.TrocarValor("S1200.ini", "[remunPerApur010011]", "indSimples", "");      // not stated: not sent
  p.TrocarValor("S1210.ini", "[ideEvento]", "indRetif", "1");
  p.TrocarValor("S1299.ini", "[ideEvento]", "indApuracao", "1");
  p.TrocarValor("S2206.ini", "[horContratual]", "tmpParc", "1");
  p.TrocarValor("S2250.ini", "[detAvPrevio]", "tpAvPrevio", "2");
  p.TrocarValor("S1210.ini", "[infoPgto01]", "IndResBr", "S");
  p.TrocarValor("S2200.ini", "[vinculo]", "cadIni", "N");
  p.TrocarValor("S2206.ini", "[horContratual]", "tpJornada", "2");
  p.TrocarValor("S2206.ini", "[horario01]", "dia", "2");
  p.TrocarValor("S2206.ini", "[localTrabGeral]", "tpInsc", "0");  // the file's ordinal of a CNPJ
  AfastamentoParaGerar(p, Versao);
  p.TrocarValor("S2299.ini", "[infoDeslig]", "indPagtoAPI", "N");
  p.TrocarValor("S2299.ini", "[infoDeslig]", "pensAlim", "1");  // no alimony
  p.TrocarValor("S1200.ini", "[infoAgNocivo010011]", "grauExp", "1");
  p.TrocarValor("S2299.ini", "[infoAgNocivo0101]", "grauExp", "1");
  p.TrocarValor("S2200.ini", "[duracao]", "TpContr", "1");
  p.TrocarValor("S2200.ini", "[infoContrato]", "CodCargo", "12");  // a job of the payroll's job table
  // The import test's RG date is no date (read as none): here a real one, so that its key is sent.
  p.TrocarValor("S2200.ini", "[RG]", "DtExped", "01-02-2010");
  p.TrocarValor("S2206.ini", "[horContratual]", "dscTpJorn", "Jornada semanal");
  p.TrocarValor("S2200.ini", "[FGTS]", "OpcFGTS", "1");
  p.TrocarValor("S1210.ini", "[idebenef]", "cpfbenef", "52998224725");
  p.TrocarValor("S1200.ini", "[ideTrabalhador]", "CpfTrab", "52998224725");
  for (const char* arquivo : {"S2200.ini", "S2206.ini", "S2230.ini", "S2250.ini", "S2299.ini"})
    p.TrocarValor(arquivo, "[ideEvento]", "indRetif", "1");
  if (Versao == veS01_00_00) {
    // S-1.0 has no vacation payment: the payment is a remuneration one, without vacation detail.
    p.TrocarValor("S1210.ini", "[infoPgto01]", "TpPgto", "1");
    std::vector<std::string>& l = p.Arquivo("S1210.ini").Linhas;
    l.erase(std::find(l.begin(), l.end(), "[detPgtoFer011]"), l.end());
  } else {
    p.TrocarValor("S1210.ini", "[infoPgto01]", "TpPgto", "7");
    // Admission kind 7 exists in S-1.0 only.
    p.TrocarValor("S2200.ini", "[infoCeletista]", "TpAdmissao", "2");
  }
  return p;
}

// A second termination in "S2299.ini", as the payroll writes it: another bond of the worker ended by
// reason 37 (a removal to another employer, a succession of S-1.0), with its successor's CNPJ and no
// payments; the reason written "37 ", a blank after it kept as read. Cnpj: the successor's number as
// the file gives it ("" none).
inline void AcrescentarDesligamentoPorSucessao(TPastaExportacao& p, const std::string& Cnpj = "11222333000181") {
  std::vector<std::string>& l = p.Arquivo("S2299.ini").Linhas;
  const std::vector<std::string> registro = {
      "[evTdeslig]", "sequencial=2", "[ideEvento]", "indRetif=1", "NrRecibo=", "TpAmb=2", "ProcEmi=1", "VerProc=1.0",
      "[ideEmpregador]", "TpInsc=1", "NrInsc=12345678", "[ideVinculo]", "CpfTrab=52998224725",
      "NisTrab=12345678901", "Matricula=M002", "[infoDeslig]", "mtvDeslig=37 ", "dtDeslig=30-04-2024",
      "indPagtoAPI=N", "dtProjFimAPI=", "pensAlim=1", "percAliment=", "vrAlim=", "nrCertObito=", "nrProcTrab=",
      "indCumprParc=0", "observacao=", "[sucessaoVinc]", "cnpjEmpSucessora=" + Cnpj, "[transfTit]",
      "cpfSubstituto=", "dtNascto="};
  l.insert(l.end(), registro.begin(), registro.end());
}

// A value of a copy of a file: the first "Chave=" under Secao gets Valor; a key the section lacks is
// added after its header, a section the file lacks is added at its end with the key. An empty Chave
// takes the section away (its header and its lines).
struct TTroca {
  std::string Secao, Chave, Valor;
};

// The line gives the key (compared without regard to case, as the readers do).
inline bool LinhaDaChaveSemCaixa(const std::string& Linha, const std::string& Chave) {
  if (Linha.size() <= Chave.size() || Linha[Chave.size()] != '=') return false;
  for (size_t i = 0; i < Chave.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(Linha[i])) != std::tolower(static_cast<unsigned char>(Chave[i])))
      return false;
  return true;
}

inline TArquivoExportacao Variante(TArquivoExportacao Arquivo, const std::vector<TTroca>& Trocas,
                                   const std::string& CortarEm = "") {
  std::vector<std::string>& l = Arquivo.Linhas;
  if (!CortarEm.empty()) l.erase(std::find(l.begin(), l.end(), CortarEm), l.end());
  for (const TTroca& t : Trocas) {
    if (t.Chave.empty()) {
      auto i = std::find(l.begin(), l.end(), t.Secao);
      if (i == l.end()) continue;
      auto fim = i + 1;
      while (fim != l.end() && !(!fim->empty() && (*fim)[0] == '[')) ++fim;
      l.erase(i, fim);
      continue;
    }
    if (t.Secao.empty()) {  // the flat files: the key anywhere
      bool achou = false;
      for (std::string& linha : l)
        if (!achou && LinhaDaChaveSemCaixa(linha, t.Chave)) {
          linha = t.Chave + "=" + t.Valor;
          achou = true;
        }
      if (!achou) l.push_back(t.Chave + "=" + t.Valor);
      continue;
    }
    size_t secao = l.size();
    for (size_t i = 0; i < l.size() && secao == l.size(); ++i)
      if (l[i] == t.Secao) secao = i;
    if (secao == l.size()) {
      l.push_back(t.Secao);
      l.push_back(t.Chave + "=" + t.Valor);
      continue;
    }
    size_t i = secao + 1;
    for (; i < l.size() && !(!l[i].empty() && l[i][0] == '['); ++i)
      if (LinhaDaChaveSemCaixa(l[i], t.Chave)) break;
    if (i < l.size() && LinhaDaChaveSemCaixa(l[i], t.Chave))
      l[i] = l[i].substr(0, t.Chave.size()) + "=" + t.Valor;
    else
      l.insert(l.begin() + static_cast<std::ptrdiff_t>(secao + 1), t.Chave + "=" + t.Valor);
  }
  return Arquivo;
}

// The receipt of the event a retification replaces, as both layouts take it.
inline constexpr const char* kReciboRetificado = "1.2.0000000000000000001";

// The folder the payroll properties run over: the folder for sending and, after it, more files of the
// same names (each imported alone) that give every key of every reader's table: each optional group
// filled (where the folder for sending leaves it out), the variants of a choice, the codes that call
// for a dependant group, and a retification with its receipt in each kind that has one.
inline TPastaExportacao PastaDasPropriedades(TVersaoeSocial Versao) {
  TPastaExportacao p = PastaParaGerar(Versao);
  const TPastaExportacao base = p;
  const bool s10 = Versao == veS01_00_00;
  auto mais = [&](const std::string& Nome, const std::vector<TTroca>& Trocas, const std::string& CortarEm = "") {
    TPastaExportacao copia = base;
    p.Arquivos.push_back(Variante(copia.Arquivo(Nome), Trocas, CortarEm));
  };
  const std::vector<TTroca> retificacao = {{"[ideEvento]", "indRetif", "2"},
                                           {"[ideEvento]", "NrRecibo", kReciboRetificado}};
  auto com = [](std::vector<TTroca> a, const std::vector<TTroca>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  // Table events: a change, with the end of validity and the new validity.
  mais("S1000.ini", {{"[evtInfoEmpregador]", "ModoLancamento", "Alteracao"},
                     {"[idePeriodo]", "FimValid", "2024/12"},
                     {"[infoCadastro]", "nrRegEtt", "12345"},
                     {"[dadosIsencao]", "ideMinLei", "MEC"},
                     {"[dadosIsencao]", "nrProtRenov", "PR123"},
                     {"[dadosIsencao]", "DtProtRev", "01/02/2023"},
                     {"[dadosIsencao]", "DtDou", "01/03/2023"},
                     {"[dadosIsencao]", "PagDou", "12"},
                     {"[contato]", "foneCel", "11988887777"},
                     {"[novaValidade]", "iniValid", "2025/01"},
                     {"[novaValidade]", "fimValid", "2025/12"}});
  // A public body, with its operating and federative data.
  mais("S1000.ini", {{"[infoCadastro]", "NatJurid", "1031"},
                     {"[infoCadastro]", "ClassTrib", "85"},
                     {"[infoOP]", "NrSiafi", "123456"},
                     {"[infoEFR]", "ideEFR", "N"},
                     {"[infoEFR]", "cnpjEFR", "11222333000181"},
                     {"[infoEnte]", "NmEnte", "Município de Teste"},
                     {"[infoEnte]", "UF", "SP"},
                     {"[infoEnte]", "IndRPPS", "S"},
                     {"[infoEnte]", "subTeto", "1"},
                     {"[infoEnte]", "VrsubTeto", "10000,00"},
                     {"[infoComplementares]", "IndSitPJ", ""},
                     {"[infoComplementares]", "IndSitPF", "0"}});
  // A construction site, with apprentices, educational entity and disabled workers' quota.
  mais("S1005.ini", {{"[evtTabEstab]", "ModoLancamento", "Alteracao"},
                     {"[ideEstab]", "TpInsc", "4"},
                     {"[ideEstab]", "nrInsc", "123456789012"},
                     {"[ideEstab]", "FimValid", "2024/12"},
                     {"[infoObra]", "indSubstPatrObra", "1"},
                     {"[infoApr]", "contApr", "1"},
                     {"[infoApr]", "nrProcJud", "00012345620248260100"},
                     {"[infoApr]", "contEntEd", "S"},
                     {"[infoEntEduc01]", "NrInsc", "11222333000181"},
                     {"[infoPCD]", "contPCD", "1"},
                     {"[infoPCD]", "nrProcJud", "00012345620248260101"},
                     {"[novaValidade]", "IniValid", "2025/01"},
                     {"[novaValidade]", "FimValid", "2025/12"}});
  // A rural establishment (CAEPF).
  mais("S1005.ini", {{"[ideEstab]", "TpInsc", "3"}, {"[ideEstab]", "nrInsc", "12345678901234"},
                     {"[infoCaepf]", "tpCaepf", "1"}});
  // A rubric with every process of its incidences.
  mais("S1010.ini", com({{"[evtTabRubrica]", "ModoLancamento", "Alteracao"},
                         {"[ideRubrica]", "FimValid", "2024/12"},
                         {"[dadosRubrica]", "observacao", "Rubrica com processos"},
                         {"[ideProcessoCP01]", "tpProc", "1"},
                         {"[ideProcessoCP01]", "nrProc", "00012345620248260100"},
                         {"[ideProcessoCP01]", "ExtDecisao", "1"},
                         {"[ideProcessoCP01]", "codSusp", "1"},
                         {"[IdeProcessoIRRF01]", "codSusp", "2"},
                         {"[IdeProcessoIRRF01]", "nrProc", "00012345620248260101"},
                         {"[ideProcessoFGTS01]", "nrProc", "00012345620248260102"},
                         {"[novaValidade]", "IniValid", "2025/01"},
                         {"[novaValidade]", "FimValid", "2025/12"}},
                        s10 ? std::vector<TTroca>{}
                            : std::vector<TTroca>{{"[ideProcessoSIND01]", "nrProc", "00012345620248260103"}}));
  // An allocation of a contractor's work: its inscription, third parties' process and the partial
  // contractor.
  mais("S1020.ini", {{"[evtTabLotacao]", "id", "ID1123456780001902024010112000000001"},
                     {"[evtTabLotacao]", "ModoLancamento", "Alteracao"},
                     {"[ideLotacao]", "FimValid", "2024/12"},
                     {"[dadosLotacao]", "tpLotacao", "03"},
                     {"[dadosLotacao]", "TpInsc", "1"},
                     {"[dadosLotacao]", "NrInsc", "11222333000181"},
                     {"[fpasLotacao]", "codTercsSusp", "0002"},
                     {"[procJudTerceiro01]", "codSusp", "1"},
                     {"[procJudTerceiro01]", "nrProcJud", "00012345620248260100"},
                     {"[procJudTerceiro01]", "codTerc", "0002"},
                     {"[NovaValidade]", "IniValid", "2025/01"},
                     {"[NovaValidade]", "FimValid", "2025/12"},
                     {"[InfoEmprParcial]", "tpInscContrat", "0"},
                     {"[InfoEmprParcial]", "tpInscProp", "1"},
                     {"[InfoEmprParcial]", "NrInscContrat", "11222333000181"},
                     {"[InfoEmprParcial]", "nrInscProp", "52998224725"}});
  mais("S1030.ini", {{"[evtTabCargo]", "id", "ID1123456780001902024010112000000001"},
                     {"[evtTabCargo]", "ModoLancamento", "Alteracao"},
                     {"[ideCargo]", "FimValid", "2024/12"},
                     {"[cargoPublico]", "acumCargo", "1"},
                     {"[cargoPublico]", "dedicExcl", "0"},
                     {"[cargoPublico]", "contagemEsp", "1"},
                     {"[leiCargo]", "nrLei", "123"},
                     {"[leiCargo]", "dtLei", "10/05/2015"},
                     {"[leiCargo]", "sitCargo", "1"},
                     {"[NovaValidade]", "IniValid", "2025/01"},
                     {"[NovaValidade]", "FimValid", "2025/12"}});
  mais("S1035.ini", {{"", "ModoLancamento", "1"},
                     {"", "ideCarreirafimValid", "2024-12"},
                     {"", "NovaValidadeiniValid", "2025-01"},
                     {"", "NovaValidadeFimValid", "2025-12"}});
  for (const auto& [arquivo, raiz, ide] : {std::tuple{"S1040.ini", "[evtTabFuncao]", "[ideFuncao]"},
                                           std::tuple{"S1050.ini", "[evtTabHorTur]", "[ideHorContratual]"},
                                           std::tuple{"S1060.ini", "[evtTabAmbiente]", "[ideAmbiente]"},
                                           std::tuple{"S1070.ini", "[evtTabProcesso]", "[ideProcesso]"}})
    mais(arquivo, {{raiz, "id", "ID1123456780001902024010112000000001"},
                   {raiz, "ModoLancamento", "Alteracao"},
                   {ide, "FimValid", std::string(arquivo) == "S1070.ini" ? "2024-12" : "2024/12"},
                   {"[NovaValidade]", "IniValid", std::string(arquivo) == "S1070.ini" ? "2025-01" : "2025/01"},
                   {"[NovaValidade]", "FimValid", std::string(arquivo) == "S1070.ini" ? "2025-12" : "2025/12"}});
  mais("S1080.ini", {{"", "ModoLancamento", "1"},
                     {"", "IdeOperPortuarioFimValid", "2024-12"},
                     {"", "NovaValidadeIniValid", "2025-01"},
                     {"", "NovaValidadeFimValid", "2025-12"}});
  mais("S1299.ini", {{"[infoFech]", "evtRemun", "N"}, {"[infoFech]", "evtPgtos", "N"}, {"[infoFech]", "compSemMovto", "2024/03"}});

  // Periodic events: a retification.
  mais("S1200.ini", com(retificacao, {{"[ideEvento]", "ProcEmi", "1"},
                                      {"[itensRemun010011001]", "fatorRubr", "1,5"},
                                      {"[itensRemun010011001]", "vrUnit", "100,00"}}));
  mais("S1210.ini", com(retificacao,
                        com({{"[detPgtoFl01001]", "nrRecArq", kReciboRetificado},
                             {"[retPgtoTot0100101]", "fatorRubr", "1,5"},
                             {"[retPgtoTot0100101]", "vrUnit", "100,00"}},
                            s10 ? std::vector<TTroca>{}
                                : std::vector<TTroca>{{"[detRubrFer01101]", "fatorRubr", "1,5"},
                                                      {"[detRubrFer01101]", "vrUnit", "133,33"}})));
  {
    // A rubric paid in total closed by the short key vrRub.
    TArquivoExportacao a = TPastaExportacao(base).Arquivo("S1210.ini");
    std::vector<std::string>& l = a.Linhas;
    auto fim = std::find(l.begin(), l.end(), "[detPgtoFer011]");
    l.insert(fim, {"[retPgtoTot0100102]", "codRubr=1001", "ideTabRubr=TAB01", "qtdRubr=1", "vrRub=50,00"});
    p.Arquivos.push_back(a);
  }

  // Non-periodic events.
  mais("S2200.ini",
       com(retificacao,
           com({{"[ideEvento]", "ModoLancamento", "Inclusao"},
                {"[trabalhador]", "nmSoc", "Joana"},
                {"[Nascimento]", "PaisNascto", "105"},
                {"[Nascimento]", "NmPai", "José da Silva"},
                {"[enderecoBrasil]", "Complemento", "Apto 12"},
                {"[infoDeficiencia]", "DefFisica", "S"},
                {"[infoDeficiencia]", "observacao", "Deficiência física"},
                {"[Afastamento]", "codMotAfast", "1"},
                {"[Afastamento]", "DtIniAfast", "02/03/2024"},
                {"[Contato]", "EmailAlternat", "joao@outro.com.br"},
                {"[Contato]", "FoneAlternat", "1133335555"},
                {"[infoContrato]", "CodFuncao", "FUN01"},
                {"[infoCeletista]", "TpAdmissao", "2"},
                {"[sucessaoVinc]", "cnpjEmpregAnt", "11222333000181"},
                {"[sucessaoVinc]", "dtTransf", "01/03/2024"},
                {"[sucessaoVinc]", "MatricAnt", "A1"},
                {"[sucessaoVinc]", "observacao", "Sucessão"},
                {"[alvaraJudicial]", "nrProcJud", "00012345620248260100"},
                {"[vinculo]", "NrRecInfPrelim", "1.2.0000000000000000002"},
                {"[filiacaoSindical1]", "CnpjSindTrab", "11222333000181"},
                {"[duracao]", "TpContr", "2"},
                {"[duracao]", "dtTerm", "01/03/2025"},
                {"[remuneracao]", "UndSalFixo", "6"},
                {"[remuneracao]", "DscSalVar", "Comissões"},
                {"[desligamento]", "DtDeslig", "31/12/2024"}},
               s10 ? std::vector<TTroca>{}
                   : std::vector<TTroca>{{"[RIC]", "DtExped", "01/02/2010"},
                                         {"[RIC]", "NrRic", "123456789"},
                                         {"[RIC]", "OrgaoEmissor", "SSP"},
                                         {"[RNE]", "DtExped", "01/02/2010"},
                                         {"[RNE]", "NrRne", "V123456"},
                                         {"[RNE]", "OrgaoEmissor", "DPF"},
                                         {"[OC]", "DtExped", "01/02/2010"},
                                         {"[OC]", "DtValid", "01/02/2030"},
                                         {"[OC]", "NrOc", "12345"},
                                         {"[OC]", "OrgaoEmissor", "CRM"},
                                         {"[trabEstrangeiro]", "CasadoBr", "N"},
                                         {"[trabEstrangeiro]", "ClassTrabEstrang", "1"},
                                         {"[trabEstrangeiro]", "DtChegada", "01/01/2010"},
                                         {"[trabEstrangeiro]", "FilhosBr", "N"}})));
  // The category decides the apprentice's employer (an apprentice's, 103) and the workplace (a
  // domestic worker's address, 104, in place of the employer's establishment).
  mais("S2200.ini", {{"[infoContrato]", "CodCateg", "103"},
                     {"[aprend]", "NrInsc", "11222333000181"},
                     {"[aprend]", "TpInsc", "1"}});
  mais("S2200.ini", {{"[infoContrato]", "CodCateg", "104"},
                     {"[LocalTrabGeral]", "", ""},  // the file then writes no establishment
                     {"[localTrabDom]", "TpLograd", "R"},
                     {"[localTrabDom]", "DscLograd", "Rua das Flores"},
                     {"[localTrabDom]", "NrLograd", "10"},
                     {"[localTrabDom]", "Complemento", "Casa 2"},
                     {"[localTrabDom]", "Bairro", "Centro"},
                     {"[localTrabDom]", "Cep", "01001000"},
                     {"[localTrabDom]", "CodMunic", "3550308"},
                     {"[localTrabDom]", "Uf", "SP"}});
  // A domestic worker's transfer, a worker living abroad, with the hours key of the other spelling.
  {
    TArquivoExportacao a = Variante(TPastaExportacao(base).Arquivo("S2200.ini"),
                                    {{"[transfDom]", "cpfSubstituido", "11144477735"},
                                     {"[transfDom]", "dtTransf", "01/03/2024"},
                                     {"[transfDom]", "MatricAnt", "D1"},
                                     {"[enderecoExterior]", "Bairro", "Centro"},
                                     {"[enderecoExterior]", "CodPostal", "1000-001"},
                                     {"[enderecoExterior]", "Complemento", "3 Esq"},
                                     {"[enderecoExterior]", "DscLograd", "Rua Augusta"},
                                     {"[enderecoExterior]", "NmCid", "Lisboa"},
                                     {"[enderecoExterior]", "NrLograd", "100"},
                                     {"[enderecoExterior]", "PaisResid", "600"}});
    for (std::string& l : a.Linhas)
      if (l.rfind("tmpParc=", 0) == 0) l = "dtmpParc=" + l.substr(8);
    p.Arquivos.push_back(a);
  }
  // The keys of a public servant and of temporary work, given to a CLT worker's record (the payroll's
  // admission builder sends the CLT group; these keys have no place in it).
  mais("S2200.ini", {{"[infoContrato]", "codCarreira", "CARR01"},
                     {"[infoContrato]", "dtIngrCarr", "01/03/2024"},
                     {"[infoEstatutario]", "IndProvim", "1"},
                     {"[infoEstatutario]", "TpProv", "1"},
                     {"[infoEstatutario]", "DtNomeacao", "01/02/2024"},
                     {"[infoEstatutario]", "DtPosse", "15/02/2024"},
                     {"[infoEstatutario]", "DtExercicio", "01/03/2024"},
                     {"[infoEstatutario]", "tpPlanRP", "1"},
                     {"[infoEstatutario]", "nrProcJud", "00012345620248260100"},
                     {"[ideTomadorServ]", "NrInsc", "11222333000181"},
                     {"[ideTomadorServ]", "TpInsc", "1"},
                     {"[ideEstabVinc]", "NrInsc", "11222333000181"},
                     {"[ideEstabVinc]", "TpInsc", "1"},
                     {"[ideTrabSubstituido]", "CpfTrabSubst", "11144477735"}});

  mais("S2206.ini", com(retificacao, {{"[infoContrato]", "codFuncao", "FUN01"},
                                      {"[remuneracao]", "undSalFixo", "6"},
                                      {"[remuneracao]", "dscSalVar", "Comissões"},
                                      {"[duracao]", "tpContr", "1"},  // the reader's ordinal of a term
                                      {"[duracao]", "dtTerm", "01/03/2025"},
                                      {"[localTrabGeral]", "descComp", "Loja do centro"},
                                      {"[horContratual]", "dscTpJorn", "Jornada semanal"},
                                      {"[filiacaoSindical1]", "cnpjSindTrab", "11222333000181"},
                                      {"[alvaraJudicial]", "nrProcJud", "00012345620248260100"},
                                      {"[observacoes01]", "observacao", "Alteração de teste"}}));
  // The category decides the apprentice's employer (103), the workplace (a domestic worker's address
  // alone, 104) and the temporary work (106, with the address of the place where it is done).
  const std::vector<TTroca> enderecoS2206 = {{"[localTrabDom]", "tpLograd", "R"},
                                             {"[localTrabDom]", "dscLograd", "Rua das Flores"},
                                             {"[localTrabDom]", "nrLograd", "10"},
                                             {"[localTrabDom]", "complemento", "Casa 2"},
                                             {"[localTrabDom]", "bairro", "Centro"},
                                             {"[localTrabDom]", "cep", "01001000"},
                                             {"[localTrabDom]", "codMunic", "3550308"},
                                             {"[localTrabDom]", "uf", "SP"}};
  mais("S2206.ini", {{"[infoContrato]", "codCateg", "103"},
                     {"[aprend]", "tpInsc", "1"},
                     {"[aprend]", "nrInsc", "11222333000181"}});
  mais("S2206.ini", com({{"[infoContrato]", "codCateg", "104"}, {"[localTrabGeral]", "", ""}},
                        enderecoS2206));
  mais("S2206.ini", com({{"[infoContrato]", "codCateg", "106"}, {"[trabTemp]", "justContr", "Acréscimo extraordinário"}},
                        enderecoS2206));
  // A worker not under a schedule (no working hours given), with the keys of a public servant's
  // change.
  mais("S2206.ini", {{"[infoCeletista]", "tpRegJor", "2"},
                     {"[horContratual]", "qtdHrsSem", ""},
                     {"[horContratual]", "tpJornada", ""},
                     {"[horContratual]", "dscTpJorn", ""},
                     {"[horContratual]", "dscJorn", ""},
                     {"[horContratual]", "tmpParc", ""},
                     {"[horario01]", "", ""},
                     {"[infoEstatutario]", "tpPlanRP", "1"},
                     {"[infoContrato]", "codCateg", "301"},
                     {"[infoContrato]", "codCarreira", "CARR01"},
                     {"[infoContrato]", "dtIngrCarr", "01/03/2024"},
                     {"[servPubl]", "mtvAlter", "1"}});

  // The leave's reason decides its parts: an accident with its details and certificate (S-1.0
  // names the certificate in the Log), a cession (14) and a union mandate (24), each where its
  // reason takes it.
  mais("S2230.ini", com(retificacao, {{"[iniAfastamento]", "CodMotAfast", "1"},
                                      {"[iniAfastamento]", "InfoMesmoMtv", "S"},
                                      {"[iniAfastamento]", "TpAcidTransito", "1"},
                                      {"[infoAtestado]", "CodCid", "S822"},
                                      {"[infoAtestado]", "qtDiasAfast", "15"},
                                      {"[emitente]", "nmEmit", "Dr. Paulo"},
                                      {"[emitente]", "ideOC", "1"},
                                      {"[emitente]", "nrOc", "54321"},
                                      {"[emitente]", "ufOc", "SP"},
                                      {"[infoRetif]", "origRetif", "1"},
                                      {"[infoRetif]", "tProc", "1"},
                                      {"[infoRetif]", "nrProc", "00012345620248260100"},
                                      {"[finAfastamento]", "dttermAfast", "30/04/2024"}}));
  // An accident that gives its traffic kind and not whether it is the same reason: each other reason
  // of the gate property meets the traffic kind's own refusal first.
  mais("S2230.ini", {{"[iniAfastamento]", "CodMotAfast", "3"}, {"[iniAfastamento]", "TpAcidTransito", "2"}});
  mais("S2230.ini", {{"[iniAfastamento]", "CodMotAfast", "14"},
                     {"[infoCessao]", "cnpjCess", "11222333000181"},
                     {"[infoCessao]", "infOnus", "1"}});
  mais("S2230.ini", {{"[iniAfastamento]", "CodMotAfast", "24"},
                     {"[infoMandSind]", "cnpjSind", "11222333000181"},
                     {"[infoMandSind]", "infOnusRemun", "1"}});
  mais("S2250.ini", com(retificacao, {{"[detAvPrevio]", "observacao", "Aviso do empregador"}}));
  mais("S2250.ini", {{"[evtAfastTemp]", "cancelamento", "S"},
                     {"[detAvPrevio]", "dtAvPrv", ""},
                     {"[detAvPrevio]", "dtPrevDeslig", ""},
                     {"[detAvPrevio]", "tpAvPrevio", ""},
                     {"[CancAvPrevio]", "dtCancAvPrv", "10/04/2024"},
                     {"[CancAvPrevio]", "mtvCancAvPrevio", "1"}});

  mais("S2299.ini", com(retificacao, {{"[infoDeslig]", "indPagtoAPI", "S"},
                                      {"[infoDeslig]", "dtProjFimAPI", "30-05-2024"},
                                      {"[infoDeslig]", "pensAlim", "3"},
                                      {"[infoDeslig]", "percAliment", "10,00"},
                                      {"[infoDeslig]", "vrAlim", "300,00"},
                                      {"[detVerbas0101001]", "fatorRubr", "1,5"},
                                      {"[detVerbas0101001]", "vrUnit", "100,00"}}));
  mais("S2299.ini", {{"[infoDeslig]", "mtvDeslig", "09"}, {"[infoDeslig]", "nrCertObito", "12345678901234567890123456789012"}});
  mais("S2299.ini", {{"[infoDeslig]", "mtvDeslig", "17"}, {"[infoDeslig]", "nrProcTrab", "00012345620248260100"}});
  mais("S2299.ini", {{"[infoDeslig]", "mtvDeslig", "11"}, {"[sucessaoVinc]", "cnpjEmpSucessora", "11222333000181"}},
       "[dmDev01]");
  mais("S2299.ini",
       {{"[infoDeslig]", "mtvDeslig", "34"}, {"[transfTit]", "cpfSubstituto", "11144477735"},
        {"[transfTit]", "dtNascto", "01-01-1980"}},
       "[dmDev01]");
  // S-1.0: a worker dismissed in the admission, given the contract's term and not the remuneration the
  // layout then leaves out; as a servant's (TpRegTrab 2) the admission is refused naming the term.
  if (s10)
    mais("S2200.ini", {{"[desligamento]", "DtDeslig", "31/12/2024"},
                       {"[remuneracao]", "VrSalFx", ""},
                       {"[remuneracao]", "UndSalFixo", ""}});
  return p;
}

}  // namespace folhatest
