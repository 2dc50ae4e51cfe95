// The S-1060 builder: the work environments of VetorTS1060, one table event each.
#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/events/pcesS1060.h"
#include "payroll/Folha.h"
#include "payroll/assembly/ConstrutorFolha.h"
#include "payroll/records/US1060.h"
#include "platform/StrUtils.h"

namespace {

using namespace folhaconstrutor;

// The environment's name of its description: the text trimmed, at most 100 characters.
std::string NomeDoAmbiente(const std::string& Descricao) {
  const std::string texto = Trim(Descricao);
  return Trim(texto.substr(0, Utf8PrefixBytes(texto, 100)));
}

void PreencherS1060(TFolha& Folha, TS1060CollectionItem& Item, const TS1060& r, int Sequencial) {
  TEvtTabAmbiente& ev = *Item.EvtTabAmbiente();
  // The file's emission process must be a number, although the employer kind decides it.
  if (Informado(r.IdeEventoProcEmi)) Inteiro("IdeEventoProcEmi", r.IdeEventoProcEmi);
  PreencherCabecalhoTabela(Folha, ev, ev.ideEvento, ev.ideEmpregador, r, Sequencial);

  TInfoAmbiente& ia = ev.infoAmbiente;
  if (Informado(r.ideAmbientecodAmb)) ia.ideAmbiente.codAmb = r.ideAmbientecodAmb;
  if (Informado(r.ideAmbienteIniValid)) ia.ideAmbiente.iniValid = r.ideAmbienteIniValid;
  if (Informado(r.ideAmbienteFimValid)) ia.ideAmbiente.fimValid = r.ideAmbienteFimValid;
  // The payroll describes the environment with one text and sends no allocation code. The layouts
  // that also want a name (nmAmb, up to 100 characters: not 2.04.x) get that text, cut at 100
  // characters; the description keeps the whole text.
  const TVersaoeSocial versao = Folha.Leiaute();
  const bool leiaute204 = versao == ve02_04_01 || versao == ve02_04_02;
  if (Informado(r.dadosAmbientedscAmb)) {
    ia.dadosAmbiente().dscAmb = r.dadosAmbientedscAmb;
    if (!leiaute204) ia.dadosAmbiente().nmAmb = NomeDoAmbiente(r.dadosAmbientedscAmb);
  }
  // The risk factor the payroll exports: required by the 2.04.x layouts, where its absence stops the
  // record (no code is invented); told by an alert in the layouts without a place for it.
  if (!Trim(r.fatorRiscocodFatRis).empty())
    ia.dadosAmbiente().fatorRisco().New()->codFatRis = Trim(r.fatorRiscocodFatRis);
  else if (leiaute204 && ev.ModoLancamento != mlExclusao)
    throw Exception("S-1060, seção [fatorRisco001], chave codFatRis: valor não informado; o leiaute " +
                    std::string(versao == ve02_04_01 ? "2.04.01" : "2.04.02") +
                    " exige um fator de risco do ambiente");
  // Once the environment's data are written, its place is required.
  if (!Informado(r.dadosAmbientelocalAmb) && ia.dadosAmbienteInst())
    ErroCampo("[dadosAmbiente] localAmb", r.dadosAmbientelocalAmb, "local do ambiente não informado");
  if (Informado(r.dadosAmbientelocalAmb))
    ia.dadosAmbiente().localAmb = Ordinal<tpLocalAmb>("[dadosAmbiente] localAmb", r.dadosAmbientelocalAmb, 3);
  if (Informado(r.dadosAmbienteTpInsc))
    ia.dadosAmbiente().tpInsc = Ordinal<tpTpInsc>("[dadosAmbiente] TpInsc", r.dadosAmbienteTpInsc, 6);
  else if (ia.dadosAmbienteInst()) {
    // No kind given is no kind sent (the component would write a CNPJ): 2.05.00 leaves it out, the
    // 2.04.x layouts require it.
    if (leiaute204) ErroCampo("[dadosAmbiente] TpInsc", r.dadosAmbienteTpInsc, "tipo de inscrição do ambiente não informado");
    else ia.dadosAmbiente().tpInscInformado = false;
  }
  if (Informado(r.dadosAmbienteNrInsc)) ia.dadosAmbiente().nrInsc = r.dadosAmbienteNrInsc;
  // Kept whatever the mode: the component writes it for a change only.
  PreencherNovaValidade([&]() -> TIdePeriodo& { return ia.novaValidade(); }, r);
}

}  // namespace

void TFolha::GerarS1060() {
  GerarDeRegistros(*this, "S1060", *FJanela.Componente().Eventos()->Tabelas()->S1060(), VetorTS1060, PreencherS1060);
}
