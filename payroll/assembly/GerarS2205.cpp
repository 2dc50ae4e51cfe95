// The S-2205 sample: a change of a worker's registration data, of fixed values.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS2205.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"

namespace {

using namespace folhaconstrutor;

void Dependente(TDependenteCollection& Lista, tpTpDep TpDep, const char* Nome, const char* Cpf) {
  TDependenteCollectionItem& d = *Lista.New();
  d.tpDep = TpDep;
  d.nmDep = Nome;
  d.dtNascto = Date();
  d.cpfDep = Cpf;
  d.depIRRF = tpSim;
  d.depSF = tpNao;
  d.incTrab = tpNao;
}

}  // namespace

void TFolha::GerarS2205() {
  RecusarAmostraEmProducao(*this, "S-2205");
  // Read with the regional short date, as a date typed by the user would be; read before the event
  // is added, so that a date the settings cannot read leaves no half-filled event behind.
  const TDateTime nascimento = Data("dtNascto", "10/02/1960");
  TEvtAltCadastral& ev = *FJanela.Componente().Eventos()->NaoPeriodicos()->S2205()->New()->EvtAltCadastral();
  CabecalhoAmostra(ev, ev.ideEvento, ev.ideEmpregador, tiCNPJ, FJanela.Texto("edtIdEmpregador"));
  ev.ideEvento.indRetif = ireRetificacao;
  // The receipt of the event it rectifies, of the form 1.d.19 digits that S-1.0 requires (the 2.x
  // layouts take any text): the samples' receipt with a leading zero.
  ev.ideEvento.NrRecibo = "1.1.0655454987798798798";

  // One number that is a valid CPF and a valid NIS: the sample uses the same digits for both.
  const char* const cpfNis = "13022682360";
  ev.ideTrabalhador.cpfTrab = cpfNis;
  ev.dtAlteracao = Now();
  const TDateTime hoje = Date();

  TTrabalhador& t = ev.trabalhador;
  // The NIS only where the layout writes it (S-1.0 has none).
  if (Leiaute() != veS01_00_00) t.NisTrab = cpfNis;
  t.NmTrab = "Empregado teste";
  t.Sexo = "M";
  t.RacaCor = 1;
  t.EstCiv = 1;
  t.GrauInstr = "10";
  t.nmSoc = "Nome social";
  t.Nascimento.dtNascto = nascimento;
  t.Nascimento.codMunic = 3560025;
  t.Nascimento.UF = "SP";
  t.Nascimento.PaisNascto = "123";
  t.Nascimento.PaisNac = "123";
  t.PaisNac = "123";  // S-1.0 carries the nationality without the birth group
  t.Nascimento.NmMae = "MAE DO EMPREGADO TESTE";
  t.Nascimento.NmPai = "PAI DO EMPREGADO TESTE";

  TDocumentos& doc = t.Documentos;
  doc.CTPS.NrCtps = "56454";
  doc.CTPS.SerieCtps = "646";
  doc.CTPS.UfCtps = "PR";
  doc.RIC.NrRic = "123123";
  doc.RIC.OrgaoEmissor = "SSP";
  doc.RIC.DtExped = hoje;
  doc.RG.NrRg = "123123";
  doc.RG.OrgaoEmissor = "SSP";
  doc.RG.DtExped = hoje;
  doc.RNE.NrRne = "123123";
  doc.RNE.OrgaoEmissor = "SSP";
  doc.RNE.DtExped = hoje;
  doc.OC.NrOc = "999";
  doc.OC.OrgaoEmissor = "SSP";
  doc.OC.DtExped = hoje;
  doc.OC.DtValid = hoje;
  doc.CNH.nrRegCnh = "999";
  doc.CNH.DtExped = hoje;
  doc.CNH.DtValid = hoje;
  doc.CNH.dtPriHab = hoje;
  doc.CNH.categoriaCnh = cnA;
  doc.CNH.ufCnh = "PR";  // the 2.x layouts require the issuing state of a driving licence

  TBrasil& br = t.Endereco.Brasil;
  br.TpLograd = "RUA";
  br.DscLograd = "TESTE";
  br.NrLograd = "777";
  br.Complemento = "AP 101";
  br.Bairro = "CENTRO";
  br.Cep = "85500000";
  br.CodMunic = 11111;
  br.UF = "PR";  // every layout requires the state of a Brazilian address
  TExterior& ex = t.Endereco.Exterior;
  ex.PaisResid = "545";
  ex.DscLograd = "TESTE";
  ex.NrLograd = "777";
  ex.Complemento = "AP 101";
  ex.Bairro = "CENTRO";
  ex.NmCid = "CIDADE EXTERIOR";
  ex.CodPostal = "50000";

  t.TrabEstrangeiro.DtChegada = hoje;
  t.TrabEstrangeiro.ClassTrabEstrang = ctVistoPermanente;
  t.TrabEstrangeiro.CasadoBr = "N";
  t.TrabEstrangeiro.FilhosBr = "N";

  TInfoDeficiencia& def = t.InfoDeficiencia;
  def.DefFisica = tpNao;
  def.DefVisual = tpNao;
  def.DefAuditiva = tpNao;
  def.DefMental = tpNao;
  def.DefIntelectual = tpNao;
  def.ReabReadap = tpSim;
  def.infoCota = snfNao;
  def.Observacao = "sem deficiencia";

  t.Dependente.Clear();
  Dependente(t.Dependente, tdConjuge, "Dependente 1", "89012345642");
  Dependente(t.Dependente, tdFilhoOuEnteado, "Dependente 2", "13579246828");

  t.Aposentadoria.TrabAposent = tpNao;
  t.Contato.FonePrinc = "33334444";
  t.Contato.FoneAlternat = "33334444";
  t.Contato.EmailPrinc = "empregado@exemplo.com.br";
  t.Contato.EmailAlternat = "empregado.alternativo@exemplo.com.br";
}
