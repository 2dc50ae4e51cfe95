// The shared group writers of the event base: identification and mode groups, the worker with his
// personal data, the employment bond, remuneration items with their processes and rates, and the
// contract. The event classes call them from their GerarXML; each writes one XML group through the
// event's writer (Gerador), choosing fields by the event's layout version (VersaoDF).
//
// Field arguments of wCampo: kind, identifier (always empty here), element, minimum and maximum
// size, occurrence (1 required: written empty with an alert when there is no value; 0 optional:
// left out when empty), value.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "esocial/events/pcesS1005.h"
#include "esocial/pcesGerador.h"
#include "esocial/pcesLeitorIni.h"
#include "framework/ZIDiUtil.h"
#include "platform/CodePage.h"
#include "platform/StrUtils.h"

namespace {

// 2.x: the layouts ve02_04_01, ve02_04_02 and ve02_05_00; S-1.0: veS01_00_00.
bool Em2xGrupos(TVersaoeSocial v) noexcept { return v != veS01_00_00; }
// The exact opposite of Em2xGrupos, so an if on one of them with a plain else covers every layout.
// A new layout value added to the enumeration would count as 2.x in both tests until they are
// changed.
bool EmS10Grupos(TVersaoeSocial v) noexcept { return v == veS01_00_00; }
// Fields and groups that exist from layout 2.05.00 on (2.05.00 and S-1.0).
bool DesdeV0205(TVersaoeSocial v) noexcept { return v == ve02_05_00 || v == veS01_00_00; }

// A date on a day after day zero (the zero date, with or without a time, stands for "no date").
bool DataInformadaGrupos(TDateTime d) noexcept { return std::trunc(d) > 0; }

// Wraps the date for the tcDat fields. DataISO goes through it as well, so a date written as an
// attribute meets the same conversion as one written as an element.
Variant DataGrupos(TDateTime d) noexcept { return Variant::DataHora(d); }

// Categories of workers without a social-integration number of their own (nisTrab optional).
bool CategoriaSemNIS(int codCateg) noexcept { return codCateg == 901 || codCateg == 903 || codCateg == 904; }

// One alert after a list written in full whose item count exceeds its maximum.
void AlertarOcorrencias(TGerador& g, std::string_view tag, std::string_view descricao, int quantidade, int maximo) {
  // The maximum itself is still allowed: with a limit of 99, a list of 99 items passes in silence
  // and one of 100 draws the alert.
  if (quantidade <= maximo) return;
  // The message states the limit, not the count found, so a list of 120 dependents is reported
  // with "Máximo 99". Nothing is cut: callers run this after their loop, when the items have
  // already been written.
  g.wAlerta("", tag, descricao,
            ConverterTextoNativo("Número de ocorrências maior que o máximo permitido - Máximo " + std::to_string(maximo)));
}

// Closes a group whose name is known only at run time: the writer takes a name with a leading
// slash as the closing tag, so "brasil" becomes "/brasil". Pass the same name that opened the
// group, without attributes; groups with a fixed name close with a literal instead.
void FecharGrupo(TGerador& g, std::string_view tag) {
  std::string fecha;
  fecha.reserve(tag.size() + 1);
  fecha.push_back('/');
  fecha.append(tag);
  g.wGrupo(fecha);
}

}  // namespace

namespace pcesGerador {

// Appends ` nome="valor"` with the value escaped for an attribute: the five XML special
// characters as entities, tab and line breaks as character references (a parser would turn them
// into blanks otherwise), other control characters (not allowed in XML) dropped. A text that is
// not valid UTF-8 is read as Windows-1252. Any other text comes out byte for byte.
void AnexarAtributo(std::string& tag, std::string_view nome, std::string_view valor) {
  // Declared outside the if because valor, a mere view, is pointed at it after a conversion.
  // Inside the block the text would be destroyed before the loop below reads it.
  std::string convertido;
  if (!platform::IsValidUtf8(valor)) {
    convertido = platform::Cp1252ToUtf8(valor);
    valor = convertido;
  }
  // The leading blank separates the attribute from whatever is already in the tag, so calls can be
  // chained on one string: "nfs" becomes nfs serie="1" and then nfs serie="1" nrDocto="25".
  tag.push_back(' ');
  tag.append(nome);
  tag.append("=\"");
  // Going byte by byte works on UTF-8, since every byte of a multi-byte character is 0x80 or above
  // and can match none of the cases below.
  for (char c : valor) {
    switch (c) {
      case '&': tag.append("&amp;"); break;
      case '<': tag.append("&lt;"); break;
      case '>': tag.append("&gt;"); break;
      case '"': tag.append("&quot;"); break;
      case '\'': tag.append("&#39;"); break;
      case '\t': tag.append("&#9;"); break;
      case '\n': tag.append("&#10;"); break;
      case '\r': tag.append("&#13;"); break;
      default:
        // The cast matters where char is signed: the first byte of "ã" (0xC3) would otherwise
        // compare as -61, fall below 0x20 and be dropped, leaving broken UTF-8 in the attribute.
        if (static_cast<unsigned char>(c) >= 0x20) tag.push_back(c);
        break;
    }
  }
  tag.push_back('"');
}

// An amount with two decimals and "." whatever the regional settings ("1234.50").
std::string Valor2(double v) {
  // NaN and the infinities have no decimal spelling that XML amounts accept, so they come out as
  // "0.00".
  if (!std::isfinite(v)) v = 0;
  return FloatParaTextoFormatado(v, "0.00", '.');
}

// A date as YYYY-MM-DD; the zero date gives the empty text. A value that is no date-time raises
// EConvertError, as the writer's date fields do.
std::string DataISO(TDateTime d) {
  d = DataGrupos(d).AsDateTime();
  // DateOf drops the time of day, so 0.5 (noon of day zero) also gives the empty text. GerarNfs
  // relies on that empty result to raise its alert for a missing date.
  if (DateOf(d) == 0) return {};
  int a, m, dia;
  DecodeDate(d, a, m, dia);
  char buf[16];
  // The remainder keeps the year within four digits, so the text has ten characters and fits the
  // buffer with its terminator. The zero padding gives "2021-03-05" rather than "2021-3-5".
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", a % 10000, m, dia);
  return buf;
}

}  // namespace pcesGerador

using pcesGerador::AnexarAtributo;
using pcesGerador::DataISO;
using pcesGerador::Valor2;

// =====================================================================================================
// Identification and mode groups
// =====================================================================================================

void TeSocialEvento::GerarInicioModoLancamento(TModoLancamento pModoLancamento) {
  // Any mode other than change and exclusion opens "inclusao", through the default branch.
  // GerarFimModoLancamento has to map the modes in the same way, or the group would be closed
  // under another name.
  switch (pModoLancamento) {
    case mlAlteracao: Gerador.wGrupo("alteracao"); break;
    case mlExclusao: Gerador.wGrupo("exclusao"); break;
    default: Gerador.wGrupo("inclusao"); break;
  }
}

// Counterpart of GerarInicioModoLancamento: call it with the same mode, after everything that
// belongs inside the mode group has been written. A mode added to one switch must be added to the
// other.
void TeSocialEvento::GerarFimModoLancamento(TModoLancamento pModoLancamento) {
  switch (pModoLancamento) {
    case mlAlteracao: Gerador.wGrupo("/alteracao"); break;
    case mlExclusao: Gerador.wGrupo("/exclusao"); break;
    default: Gerador.wGrupo("/inclusao"); break;
  }
}

// With GeraGrupo false only the three fields are written. GerarIdeEvento2 and GerarIdeEvento3 use
// this to put them at the end of an ideEvento group that they open themselves.
void TeSocialEvento::GerarIdeEvento(const TIdeEvento& pEvt, bool GeraGrupo) {
  if (GeraGrupo) Gerador.wGrupo("ideEvento");
  // The environment comes from the configuration, not from the event's data, so an event cannot
  // state an environment other than the configured one.
  Gerador.wCampo(tcStr, "", "tpAmb", 1, 1, 1, TipoAmbienteToStr(Configuracoes().WebServices()->Ambiente));
  Gerador.wCampo(tcStr, "", "procEmi", 1, 1, 1, ProcEmiToStr(pEvt.ProcEmi));
  Gerador.wCampo(tcStr, "", "verProc", 1, 20, 1, pEvt.VerProc);
  if (GeraGrupo) Gerador.wGrupo("/ideEvento");
}

// Writes the rectification data and then, only when it owns the group, the three common fields.
// With GeraGrupo false the caller has to open the group and write those common fields itself, as
// GerarIdeEvento3 does after the period.
void TeSocialEvento::GerarIdeEvento2(const TIdeEvento2& pEvt, bool GeraGrupo, bool GeraRetif) {
  if (GeraGrupo) Gerador.wGrupo("ideEvento");
  // The code is kept as text because it serves three times: as the field's value, in the test for
  // "2" below and in the wording of the alert.
  const std::string indRetif = IndRetificacaoToStr(pEvt.indRetif);
  if (GeraRetif) Gerador.wCampo(tcStr, "", "indRetif", 1, 1, 1, indRetif);
  // The receipt number belongs to a rectification, code "2". It is optional there, so a missing
  // one is left out in silence. Given with another code, it is named in the Log instead of being
  // sent; a number made of blanks does not count as given.
  if (indRetif == "2")
    Gerador.wCampo(tcStr, "", "nrRecibo", 1, 40, 0, pEvt.NrRecibo);
  else if (GeraRetif && !Trim(pEvt.NrRecibo).empty())
    AlertarDadoSemEfeito("nrRecibo", "informado com indRetif " + indRetif + " (evento original)");
  // The common fields come after the receipt and before the closing tag. Both steps hang on the
  // same flag, so a caller that owns the group can still insert its own fields between them.
  if (GeraGrupo) {
    GerarIdeEvento(pEvt, false);
    Gerador.wGrupo("/ideEvento");
  }
}

// Builds one ideEvento out of the two simpler writers, both called with GeraGrupo false so that no
// second group is opened. With both flags on, the order is indRetif, nrRecibo, indApuracao,
// perApur, tpAmb, procEmi, verProc.
void TeSocialEvento::GerarIdeEvento3(const TIdeEvento3& pEvt, bool IndRetif, bool IndApuracao) {
  Gerador.wGrupo("ideEvento");
  // Turning IndRetif off drops the receipt number together with the indicator, since both come
  // from GerarIdeEvento2. An event without rectification therefore starts at the assessment
  // fields.
  if (IndRetif) GerarIdeEvento2(pEvt, false, true);
  if (IndApuracao) Gerador.wCampo(tcStr, "", "indApuracao", 1, 1, 1, IndApuracaoToStr(pEvt.IndApuracao));
  Gerador.wCampo(tcStr, "", "perApur", 7, 7, 1, pEvt.perApur);
  GerarIdeEvento(pEvt, false);
  Gerador.wGrupo("/ideEvento");
}

// Gives the same fields in the same order as GerarIdeEvento3 with IndRetif off and IndApuracao on,
// but from its own data type. A change to the common fields of GerarIdeEvento has to be repeated
// here, because they are written out again.
void TeSocialEvento::GerarIdeEvento4(const TIdeEvento4& pEvt) {
  Gerador.wGrupo("ideEvento");
  Gerador.wCampo(tcStr, "", "indApuracao", 1, 1, 1, IndApuracaoToStr(pEvt.IndApuracao));
  Gerador.wCampo(tcStr, "", "perApur", 7, 7, 1, pEvt.perApur);
  Gerador.wCampo(tcStr, "", "tpAmb", 1, 1, 1, TipoAmbienteToStr(Configuracoes().WebServices()->Ambiente));
  Gerador.wCampo(tcStr, "", "procEmi", 1, 1, 1, ProcEmiToStr(pEvt.ProcEmi));
  Gerador.wCampo(tcStr, "", "verProc", 1, 20, 1, pEvt.VerProc);
  Gerador.wGrupo("/ideEvento");
}

// The number's length depends on two things: the employer kind the program is configured for and
// the inscription kind of this event. EmpregadorDaInscricao combines them into the kind that
// decides.
void TeSocialEvento::GerarIdeEmpregador(const TIdeEmpregador& pEmp) {
  Gerador.wGrupo("ideEmpregador");
  Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(pEmp.TpInsc));
  // The digits of the number, as the event identifier takes them: a number typed with its
  // punctuation ("12.345.678/0001-90") gives the same root as the bare one. The rule is that of
  // the event's own inscription kind (a rural producer's CPF keeps its 11 digits in a program
  // configured for a legal entity): legal entities and public bodies write the 8-digit CNPJ root,
  // every other employer kind the whole number.
  const std::string digitos = SomenteDigitos(pEmp.NrInsc);
  const TEmpregador configurado = Configuracoes().Geral()->TipoEmpregador;
  const TEmpregador tipo = EmpregadorDaInscricao(configurado, pEmp.TpInsc);
  // For the kinds that go by the root, "12345678000190" is written as "12345678"; a shorter number
  // is taken as it stands, since substr stops at the end. The other two branches write the same
  // digits and differ only in the size they state: 11 for a natural person met in a program
  // configured for another kind, 14 otherwise.
  if (InscricaoPelaRaiz(tipo))
    Gerador.wCampo(tcStr, "", "nrInsc", 8, 8, 1, std::string_view(digitos).substr(0, 8));
  else if (tipo == tePessoaFisica && configurado != tePessoaFisica)
    Gerador.wCampo(tcStr, "", "nrInsc", 11, 11, 1, digitos);
  else
    Gerador.wCampo(tcStr, "", "nrInsc", 14, 14, 1, digitos);
  Gerador.wGrupo("/ideEmpregador");
}

// The group name is a parameter so that the same two fields can also serve as "novaValidade" in
// GerarInfoTabela. The end of validity is optional: a period still open has no fimValid element.
void TeSocialEvento::GerarIdePeriodo(const TIdePeriodo& pIdePeriodo, std::string_view GroupName) {
  Gerador.wGrupo(GroupName);
  Gerador.wCampo(tcStr, "", "iniValid", 7, 7, 1, pIdePeriodo.IniValid);
  Gerador.wCampo(tcStr, "", "fimValid", 7, 7, 0, pIdePeriodo.FimValid);
  FecharGrupo(Gerador, GroupName);
}

// Frame shared by the table events: outer group, mode group, identification, data, new validity,
// and the closing tags in reverse order. The two callbacks run at once and in place, so whatever
// they write through Gerador lands inside the mode group, and they must close every group they
// open. An empty Identificacao would raise std::bad_function_call in any mode, an empty Dados in
// any mode but exclusion.
void TeSocialEvento::GerarInfoTabela(std::string_view Info, TModoLancamento Modo,
                                     const std::function<void()>& Identificacao, const std::function<void()>& Dados,
                                     const TIdePeriodo* NovaValidade) {
  Gerador.wGrupo(Info);
  GerarInicioModoLancamento(Modo);
  Identificacao();
  // An exclusion only says which record goes away, so Dados is not called and no data of the
  // record is written.
  if (Modo != mlExclusao) {
    Dados();
    // The new validity follows the data and exists for a change alone. A null pointer means that
    // the period stays as it is; in the other modes a pointer passed is ignored.
    if (Modo == mlAlteracao && NovaValidade) GerarIdePeriodo(*NovaValidade, "novaValidade");
  }
  GerarFimModoLancamento(Modo);
  FecharGrupo(Gerador, Info);
}

// Opens the list alert to the event classes, since the helper behind it sits in an unnamed
// namespace. Call it after the list has been written, with the full item count.
void TeSocialEvento::AlertarExcessoOcorrencias(std::string_view Tag, std::string_view Descricao, int Quantidade,
                                               int Maximo) {
  AlertarOcorrencias(Gerador, Tag, Descricao, Quantidade, Maximo);
}

// With GeraGrupo false just the CPF is written, which lets GerarIdeTrabalhador2 add its field
// inside the same group.
void TeSocialEvento::GerarIdeTrabalhador(const TideTrabalhador& pideTrabalhador, bool GeraGrupo) {
  if (GeraGrupo) Gerador.wGrupo("ideTrabalhador");
  Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, pideTrabalhador.cpfTrab);
  if (GeraGrupo) Gerador.wGrupo("/ideTrabalhador");
}

// Extends the CPF with the nisTrab of the 2.x layouts. The number is optional here, unlike in
// GerarIdeVinculo, so a missing one draws no alert; S-1.0 has no element for it, and a number
// given there is named in the Log.
void TeSocialEvento::GerarIdeTrabalhador2(const TideTrabalhador2& pideTrabalhador, bool GeraGrupo) {
  if (GeraGrupo) Gerador.wGrupo("ideTrabalhador");
  GerarIdeTrabalhador(pideTrabalhador, false);
  if (Em2xGrupos(VersaoDF))
    Gerador.wCampo(tcStr, "", "nisTrab", 1, 11, 0, pideTrabalhador.nisTrab);
  else if (!pideTrabalhador.nisTrab.empty())
    AlertarDadoSemLugar("nisTrab");
  if (GeraGrupo) Gerador.wGrupo("/ideTrabalhador");
}

void TeSocialEvento::GerarIdeVinculo(const TIdeVinculo& pIdeVinculo, bool pGeraCodCateg, bool pNisTrabOpcional) {
  Gerador.wGrupo("ideVinculo");
  Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, pIdeVinculo.cpfTrab);
  // The condition groups as (optional by the caller or by category) ? 0 : 1. Category 901 thus
  // makes the number optional even with pNisTrabOpcional false, while 101 with the flag off makes
  // it required and draws the alert when empty.
  if (Em2xGrupos(VersaoDF))
    Gerador.wCampo(tcStr, "", "nisTrab", 1, 11, pNisTrabOpcional || CategoriaSemNIS(pIdeVinculo.codCateg) ? 0 : 1,
                   pIdeVinculo.nisTrab);
  else if (!pIdeVinculo.nisTrab.empty())
    AlertarDadoSemLugar("nisTrab");
  Gerador.wCampo(tcStr, "", "matricula", 1, 30, 0, pIdeVinculo.matricula);
  // S-1.0 takes the category only without the registration number (the layout's choice; the INI
  // readers leave it unread): given with it, it is named as not sent, for the table's reason.
  if (pGeraCodCateg && EmS10Grupos(VersaoDF) && !pIdeVinculo.matricula.empty()) {
    // Zero means that no category was given, and then there is nothing to report. Without this
    // test the Log would name a key the user never filled in.
    if (pIdeVinculo.codCateg != 0)
      AlertarDadoSemEfeito("codCateg", "informado com a matrícula (" +
                                           TLeitorIniEvento::MotivoDaEscolha(TLeitorIniEvento::esMatriculaVinculo) + ")");
  } else if (pGeraCodCateg) {
    // Reached in 2.x with or without a registration number, and in S-1.0 only without one. With
    // pGeraCodCateg off the category is neither written nor reported.
    Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 0, pIdeVinculo.codCateg);
  }
  Gerador.wGrupo("/ideVinculo");
}

void TeSocialEvento::GerarIdeFolhaPagto(const TIdeFolhaPagto& pIdeFolhaPagto) {
  // The period doubles as the sign that the group was given: with perApur empty nothing is
  // written, not even the assessment indicator.
  if (pIdeFolhaPagto.perApur.empty()) return;
  Gerador.wGrupo("ideFolhaPagto");
  // A separate flag tells whether the indicator was given, because the enumeration value by itself
  // would always yield some code.
  if (pIdeFolhaPagto.indApuracaoInformado)
    Gerador.wCampo(tcStr, "", "indApuracao", 1, 1, 1, IndApuracaoToStr(pIdeFolhaPagto.indApuracao));
  Gerador.wCampo(tcStr, "", "perApur", 7, 7, 1, pIdeFolhaPagto.perApur);
  Gerador.wGrupo("/ideFolhaPagto");
}

// The same group without the assessment indicator, for events whose ideFolhaPagto holds the period
// alone. It too stays silent when the period is empty.
void TeSocialEvento::GerarIdeFolhaPagto2(const TIdeFolhaPagto& pIdeFolhaPagto) {
  if (pIdeFolhaPagto.perApur.empty()) return;
  Gerador.wGrupo("ideFolhaPagto");
  Gerador.wCampo(tcStr, "", "perApur", 7, 7, 1, pIdeFolhaPagto.perApur);
  Gerador.wGrupo("/ideFolhaPagto");
}

// There is no test for missing data here: the group is written on every call and its three
// required fields alert when empty. The caller decides whether the event carries the group at all.
void TeSocialEvento::GerarIdeRespInf(const TIdeRespInf& pIdeRespInf) {
  Gerador.wGrupo("ideRespInf");
  Gerador.wCampo(tcStr, "", "nmResp", 1, 70, 1, pIdeRespInf.nmResp);
  Gerador.wCampo(tcStr, "", "cpfResp", 11, 11, 1, pIdeRespInf.cpfResp);
  Gerador.wCampo(tcStr, "", "telefone", 1, 13, 1, pIdeRespInf.telefone);
  Gerador.wCampo(tcStr, "", "email", 1, 60, 0, pIdeRespInf.email);
  Gerador.wGrupo("/ideRespInf");
}

// =====================================================================================================
// Worker groups
// =====================================================================================================

void TeSocialEvento::GerarTrabalhador(const TTrabalhador& pTrabalhador, tpSimNao pCadIni, std::string_view pGroupName,
                                      int pTipo, int pCodCateg) {
  // pTipo steers several parts below: 2 makes nisTrab required in 2.x and admits indPriEmpr, 1 and
  // 2 admit the retirement group, and 3 drops infoCota and the dependents' sex. The group name
  // decides the rest.
  const bool em2x = Em2xGrupos(VersaoDF);
  // Exact group names stand in for the kind of event: "trabalhador" brings the CPF and the birth
  // group, "dadosTrabalhador" follows the rules of a registration change. Any other name gets
  // neither treatment, so a misspelt name changes the content as well as the tag.
  const bool admissao = pGroupName == "trabalhador";
  const bool alteracao = pGroupName == "dadosTrabalhador";

  Gerador.wGrupo(pGroupName);
  if (admissao) Gerador.wCampo(tcStr, "", "cpfTrab", 11, 11, 1, pTrabalhador.CpfTrab);
  // Required by the 2.x admission (but for the categories without a NIS of their own); optional in
  // the 2.x registration change and start of a worker without bond: never written empty there.
  if (em2x)
    Gerador.wCampo(tcStr, "", "nisTrab", 1, 11, pTipo == 2 && !CategoriaSemNIS(pCodCateg) ? 1 : 0, pTrabalhador.NisTrab);
  else if (!pTrabalhador.NisTrab.empty())
    AlertarDadoSemLugar("nisTrab");
  Gerador.wCampo(tcStr, "", "nmTrab", 1, 70, 1, pTrabalhador.NmTrab);
  Gerador.wCampo(tcStr, "", "sexo", 1, 1, 1, pTrabalhador.Sexo);
  Gerador.wCampo(tcInt, "", "racaCor", 1, 1, 1, pTrabalhador.RacaCor);
  // Codes run from 1 to 5. Zero, or anything else outside that range, leaves the element out
  // without an alert, because the field is optional.
  if (pTrabalhador.EstCiv >= 1 && pTrabalhador.EstCiv <= 5)
    Gerador.wCampo(tcInt, "", "estCiv", 1, 1, 0, pTrabalhador.EstCiv);
  Gerador.wCampo(tcStr, "", "grauInstr", 2, 2, 1, pTrabalhador.GrauInstr);
  // The first employment is an admission's: an initial load (cadIni S) does not state it, so one
  // given there is named as not sent.
  if (em2x && pTipo == 2 && pCadIni == tpNao)
    Gerador.wCampo(tcStr, "", "indPriEmpr", 1, 1, 0, SimNaoFacultativoToStr(pTrabalhador.IndPriEmpr));
  else if (em2x && pTipo == 2 && pTrabalhador.IndPriEmpr != snfNada)
    AlertarDadoSemEfeito("indPriEmpr", "informado numa carga inicial (cadIni S)");
  Gerador.wCampo(tcStr, "", "nmSoc", 1, 70, 0, pTrabalhador.nmSoc);

  // Four outcomes: the admission writes the birth group in every layout; a change writes it in
  // 2.04.02 and 2.05.00; a change in S-1.0 writes the nationality alone; a change in 2.04.01, or a
  // group with another name, writes neither.
  if (admissao || (alteracao && (VersaoDF == ve02_04_02 || VersaoDF == ve02_05_00)))
    GerarNascimento(pTrabalhador.Nascimento, "nascimento");
  else if (alteracao && EmS10Grupos(VersaoDF))
    Gerador.wCampo(tcStr, "", "paisNac", 1, 3, 1, pTrabalhador.PaisNac);

  if (em2x) {
    GerarDocumentos(pTrabalhador.Documentos);
  } else {
    // S-1.0 has no document groups. The test covers the same six numbers that GerarDocumentos
    // looks at, so a document type added there must be added here too, or its loss would go
    // unreported. One alert stands for all of them.
    const TDocumentos& d = pTrabalhador.Documentos;
    if (!d.CTPS.NrCtps.empty() || !d.RIC.NrRic.empty() || !d.RG.NrRg.empty() || !d.RNE.NrRne.empty() ||
        !d.OC.NrOc.empty() || !d.CNH.nrRegCnh.empty())
      AlertarDadoSemLugar("documentos");
    if (DataInformadaGrupos(pTrabalhador.TrabEstrangeiro.DtChegada)) AlertarDadoSemLugar("trabEstrangeiro");
  }
  // From here on the order of the calls is the order of the groups in the XML: address, foreign
  // worker or immigrant, disability, dependents, retirement, contact. Each of these writers
  // decides for itself whether it has something to write, so no tests are needed here beyond
  // layout and type.
  GerarEndereco(pTrabalhador.Endereco, pTrabalhador.ExtrangeiroSN);
  if (em2x)
    GerarTrabEstrangeiro(pTrabalhador.TrabEstrangeiro);
  else
    GerarTrabImig(pTrabalhador.trabImig);
  GerarInfoDeficiencia(pTrabalhador.InfoDeficiencia, pTipo);
  GerarDependentes(pTrabalhador.Dependente, pTipo != 3);
  if (em2x && (pTipo == 1 || pTipo == 2)) GerarAposentadoria(pTrabalhador.Aposentadoria);
  GerarContato(pTrabalhador.Contato);
  FecharGrupo(Gerador, pGroupName);
}

// S-1.0 keeps the date and the two countries; the 2.x layouts add the municipality and state
// before the countries and the parents' names after them. That is why the layout is tested twice
// instead of in a single block.
void TeSocialEvento::GerarNascimento(const TNascimento& pNasc, std::string_view pGroupName) {
  const bool em2x = Em2xGrupos(VersaoDF);
  Gerador.wGrupo(pGroupName);
  Gerador.wCampo(tcDat, "", "dtNascto", 10, 10, 1, DataGrupos(pNasc.dtNascto));
  if (em2x) {
    Gerador.wCampo(tcInt, "", "codMunic", 1, 7, 0, pNasc.codMunic);
    Gerador.wCampo(tcStr, "", "uf", 2, 2, 0, pNasc.UF);
  }
  Gerador.wCampo(tcStr, "", "paisNascto", 1, 3, 1, pNasc.PaisNascto);
  Gerador.wCampo(tcStr, "", "paisNac", 1, 3, 1, pNasc.PaisNac);
  if (em2x) {
    Gerador.wCampo(tcStr, "", "nmMae", 1, 70, 0, pNasc.NmMae);
    Gerador.wCampo(tcStr, "", "nmPai", 1, 70, 0, pNasc.NmPai);
  }
  FecharGrupo(Gerador, pGroupName);
}

// The numbers are tested first because each writer below skips a document without a number: with
// all six empty, the group would otherwise be opened and closed with nothing inside.
void TeSocialEvento::GerarDocumentos(const TDocumentos& pDocumentos) {
  if (pDocumentos.CTPS.NrCtps.empty() && pDocumentos.RIC.NrRic.empty() && pDocumentos.RG.NrRg.empty() &&
      pDocumentos.RNE.NrRne.empty() && pDocumentos.OC.NrOc.empty() && pDocumentos.CNH.nrRegCnh.empty())
    return;
  Gerador.wGrupo("documentos");
  GerarCTPS(pDocumentos.CTPS);
  GerarRIC(pDocumentos.RIC);
  GerarRG(pDocumentos.RG);
  GerarRNE(pDocumentos.RNE);
  GerarOC(pDocumentos.OC);
  GerarCNH(pDocumentos.CNH);
  Gerador.wGrupo("/documentos");
}

void TeSocialEvento::GerarCTPS(const TCTPS& pCTPS) {
  // The number is what makes the document exist. A series or state given without it is not
  // written, and once it is there the other two fields are required.
  if (pCTPS.NrCtps.empty()) return;
  Gerador.wGrupo("CTPS");
  Gerador.wCampo(tcStr, "", "nrCtps", 1, 11, 1, pCTPS.NrCtps);
  Gerador.wCampo(tcStr, "", "serieCtps", 1, 5, 1, pCTPS.SerieCtps);
  Gerador.wCampo(tcStr, "", "ufCtps", 2, 2, 1, pCTPS.UfCtps);
  Gerador.wGrupo("/CTPS");
}

// Follows the common pattern of the identity documents: no number, no group; with a number the
// issuing body is required and the issue date optional.
void TeSocialEvento::GerarRIC(const TRIC& pRIC) {
  if (pRIC.NrRic.empty()) return;
  Gerador.wGrupo("RIC");
  Gerador.wCampo(tcStr, "", "nrRic", 1, 14, 1, pRIC.NrRic);
  Gerador.wCampo(tcStr, "", "orgaoEmissor", 1, 20, 1, pRIC.OrgaoEmissor);
  Gerador.wCampo(tcDat, "", "dtExped", 10, 10, 0, DataGrupos(pRIC.DtExped));
  Gerador.wGrupo("/RIC");
}

void TeSocialEvento::GerarRG(const TRG& pRG) {
  if (pRG.NrRg.empty()) return;
  Gerador.wGrupo("RG");
  Gerador.wCampo(tcStr, "", "nrRg", 1, 14, 1, pRG.NrRg);
  Gerador.wCampo(tcStr, "", "orgaoEmissor", 1, 20, 1, pRG.OrgaoEmissor);
  Gerador.wCampo(tcDat, "", "dtExped", 10, 10, 0, DataGrupos(pRG.DtExped));
  Gerador.wGrupo("/RG");
}

void TeSocialEvento::GerarRNE(const TRNE& pRNE) {
  if (pRNE.NrRne.empty()) return;
  Gerador.wGrupo("RNE");
  Gerador.wCampo(tcStr, "", "nrRne", 1, 14, 1, pRNE.NrRne);
  Gerador.wCampo(tcStr, "", "orgaoEmissor", 1, 20, 1, pRNE.OrgaoEmissor);
  Gerador.wCampo(tcDat, "", "dtExped", 10, 10, 0, DataGrupos(pRNE.DtExped));
  Gerador.wGrupo("/RNE");
}

// Besides the fields that RIC, RG and RNE have, this document carries a validity date. It is
// optional here, whereas the driving licence in GerarCNH requires one.
void TeSocialEvento::GerarOC(const TOC& pOC) {
  if (pOC.NrOc.empty()) return;
  Gerador.wGrupo("OC");
  Gerador.wCampo(tcStr, "", "nrOc", 1, 14, 1, pOC.NrOc);
  Gerador.wCampo(tcStr, "", "orgaoEmissor", 1, 20, 1, pOC.OrgaoEmissor);
  Gerador.wCampo(tcDat, "", "dtExped", 10, 10, 0, DataGrupos(pOC.DtExped));
  Gerador.wCampo(tcDat, "", "dtValid", 10, 10, 0, DataGrupos(pOC.DtValid));
  Gerador.wGrupo("/OC");
}

// Depends on the registration number. Once that is given, state, validity and category are
// required, while the issue date and the date of the first licence may be missing.
void TeSocialEvento::GerarCNH(const TCNH& pCNH) {
  if (pCNH.nrRegCnh.empty()) return;
  Gerador.wGrupo("CNH");
  Gerador.wCampo(tcStr, "", "nrRegCnh", 1, 12, 1, pCNH.nrRegCnh);
  Gerador.wCampo(tcDat, "", "dtExped", 10, 10, 0, DataGrupos(pCNH.DtExped));
  Gerador.wCampo(tcStr, "", "ufCnh", 2, 2, 1, pCNH.ufCnh);
  Gerador.wCampo(tcDat, "", "dtValid", 10, 10, 1, DataGrupos(pCNH.DtValid));
  Gerador.wCampo(tcDat, "", "dtPriHab", 10, 10, 0, DataGrupos(pCNH.dtPriHab));
  Gerador.wCampo(tcStr, "", "categoriaCnh", 1, 2, 1, CnhToStr(pCNH.categoriaCnh));
  Gerador.wGrupo("/CNH");
}

void TeSocialEvento::GerarEndereco(const TEndereco& pEndereco, bool pExterior) {
  // One address is written; the other one, given as well, is named in the Log as not sent.
  const TBrasil& b = pEndereco.Brasil;
  const TExterior& e = pEndereco.Exterior;
  // A single filled field is enough to count the address as given, so a half-typed one is reported
  // too. The municipality is a number, and 0 stands for not given.
  const bool brasilDado = !b.TpLograd.empty() || !b.DscLograd.empty() || !b.NrLograd.empty() ||
                          !b.Complemento.empty() || !b.Bairro.empty() || !b.Cep.empty() || b.CodMunic != 0 ||
                          !b.UF.empty();
  const bool exteriorDado = !e.PaisResid.empty() || !e.DscLograd.empty() || !e.NrLograd.empty() ||
                            !e.Complemento.empty() || !e.Bairro.empty() || !e.NmCid.empty() || !e.CodPostal.empty();
  // S-1.0 lets the address go where its rule allows (an admission with its termination: "F"):
  // with none given the group is left out, never written of empty elements.
  if (!Em2xGrupos(VersaoDF) && !brasilDado && !exteriorDado) return;
  Gerador.wGrupo("endereco");
  // The flag, not the data, picks the address. With pExterior false and only a foreign address
  // filled in, the Brazilian group is written, its empty required fields draw their alerts, and
  // the foreign address is named in the Log.
  if (pExterior) {
    GerarExterior(pEndereco.Exterior);
    if (brasilDado) AlertarDadoSemEfeito("enderecoBrasil", "informado com o endereço no exterior");
  } else {
    GerarBrasil(pEndereco.Brasil, "brasil");
    if (exteriorDado) AlertarDadoSemEfeito("enderecoExterior", "informado com o endereço no Brasil");
  }
  Gerador.wGrupo("/endereco");
}

// Writes the group without looking at whether there is any data, so the test belongs to the
// caller, as in GerarEndereco. The name parameter lets the same address fields appear under
// another tag.
void TeSocialEvento::GerarBrasil(const TBrasil& pBrasil, std::string_view pGroupName) {
  Gerador.wGrupo(pGroupName);
  // The kind of street is required by the 2.x layouts, optional in S-1.0.
  Gerador.wCampo(tcStr, "", "tpLograd", 1, 4, Em2xGrupos(VersaoDF) ? 1 : 0, pBrasil.TpLograd);
  Gerador.wCampo(tcStr, "", "dscLograd", 1, 80, 1, pBrasil.DscLograd);
  Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 1, pBrasil.NrLograd);
  Gerador.wCampo(tcStr, "", "complemento", 1, 30, 0, pBrasil.Complemento);
  Gerador.wCampo(tcStr, "", "bairro", 1, 60, 0, pBrasil.Bairro);
  Gerador.wCampo(tcStr, "", "cep", 1, 8, 1, pBrasil.Cep);
  Gerador.wCampo(tcInt, "", "codMunic", 7, 7, 1, pBrasil.CodMunic);
  Gerador.wCampo(tcStr, "", "uf", 2, 2, 1, pBrasil.UF);
  FecharGrupo(Gerador, pGroupName);
}

// A foreign address has the name of the city where the Brazilian one has the municipality code,
// and no state. The postal code is optional because some countries have none.
void TeSocialEvento::GerarExterior(const TExterior& pExterior) {
  Gerador.wGrupo("exterior");
  Gerador.wCampo(tcStr, "", "paisResid", 1, 3, 1, pExterior.PaisResid);
  Gerador.wCampo(tcStr, "", "dscLograd", 1, 80, 1, pExterior.DscLograd);
  Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 1, pExterior.NrLograd);
  Gerador.wCampo(tcStr, "", "complemento", 1, 30, 0, pExterior.Complemento);
  Gerador.wCampo(tcStr, "", "bairro", 1, 60, 0, pExterior.Bairro);
  Gerador.wCampo(tcStr, "", "nmCid", 1, 50, 1, pExterior.NmCid);
  Gerador.wCampo(tcStr, "", "codPostal", 1, 12, 0, pExterior.CodPostal);
  Gerador.wGrupo("/exterior");
}

void TeSocialEvento::GerarTrabEstrangeiro(const TTrabEstrangeiro& pTrabEstrangeiro) {
  const bool chegada = DataInformadaGrupos(pTrabEstrangeiro.DtChegada);
  // The group can be there for either of two reasons: an arrival date, or the Informado mark when
  // the data came without a date.
  if (!chegada && !pTrabEstrangeiro.Informado) return;
  Gerador.wGrupo("trabEstrangeiro");
  // When the mark alone brought the group, the date becomes optional and is left out; with a date
  // the field is required. An empty dtChegada is thus never written.
  Gerador.wCampo(tcDat, "", "dtChegada", 10, 10, chegada ? 1 : 0, DataGrupos(pTrabEstrangeiro.DtChegada));
  Gerador.wCampo(tcStr, "", "classTrabEstrang", 1, 2, 1, ClassTrabEstrangToStr(pTrabEstrangeiro.ClassTrabEstrang));
  Gerador.wCampo(tcStr, "", "casadoBr", 1, 1, 1, pTrabEstrangeiro.CasadoBr);
  Gerador.wCampo(tcStr, "", "filhosBr", 1, 1, 1, pTrabEstrangeiro.FilhosBr);
  Gerador.wGrupo("/trabEstrangeiro");
}

void TeSocialEvento::GerarTrabImig(const TtrabImig& pTrabImig) {
  // The condition of entry decides about the whole group. A residence time given without it is not
  // written, because condIng is required and would come out empty.
  if (pTrabImig.condIng == tciNenhum) return;
  Gerador.wGrupo("trabImig");
  // ttrNenhum (code "0") means the residence time was not given: the field is left out, as the
  // layout admits only the codes 1 and 2.
  if (pTrabImig.tmpResid != ttrNenhum)
    Gerador.wCampo(tcStr, "", "tmpResid", 1, 1, 0, TmpResidToStr(pTrabImig.tmpResid));
  Gerador.wCampo(tcStr, "", "condIng", 1, 1, 1, CondIngToStr(pTrabImig.condIng));
  Gerador.wGrupo("/trabImig");
}

void TeSocialEvento::GerarInfoDeficiencia(const TInfoDeficiencia& pInfoDeficiencia, int pTipo) {
  const TInfoDeficiencia& d = pInfoDeficiencia;
  // InfoDeficienciaEnviada holds the rule for whether the group is sent, and both outcomes follow
  // from that one answer: either the group with all its fields, or at most a line in the Log.
  if (!InfoDeficienciaEnviada(d)) {
    // Given with no flag "S": not written; the group and the keys given are named in the Log.
    if (d.Informado) {
      // The six flags are listed whatever their values; quota and observation join only when
      // given. With pTipo 3 the quota is not mentioned, since that type does not write it even
      // when the group is sent. An observation without a flag thus gives a list ending in
      // "reabReadap, observacao".
      std::string chaves = "defFisica, defVisual, defAuditiva, defMental, defIntelectual, reabReadap";
      if (pTipo != 3 && d.infoCota != snfNada) chaves += ", infoCota";
      if (!d.Observacao.empty()) chaves += ", observacao";
      AlertarDadoSemEfeito("infoDeficiencia", "sem deficiência informada (" + chaves + ")");
    }
    return;
  }
  Gerador.wGrupo("infoDeficiencia");
  Gerador.wCampo(tcStr, "", "defFisica", 1, 1, 1, SimNaoToStr(d.DefFisica));
  Gerador.wCampo(tcStr, "", "defVisual", 1, 1, 1, SimNaoToStr(d.DefVisual));
  Gerador.wCampo(tcStr, "", "defAuditiva", 1, 1, 1, SimNaoToStr(d.DefAuditiva));
  Gerador.wCampo(tcStr, "", "defMental", 1, 1, 1, SimNaoToStr(d.DefMental));
  Gerador.wCampo(tcStr, "", "defIntelectual", 1, 1, 1, SimNaoToStr(d.DefIntelectual));
  Gerador.wCampo(tcStr, "", "reabReadap", 1, 1, 1, SimNaoToStr(d.ReabReadap));
  // Not informed, it is left out (the admission of 2.x requires it: its reader demands the key).
  if (pTipo != 3) Gerador.wCampo(tcStr, "", "infoCota", 1, 1, 0, SimNaoFacultativoToStr(d.infoCota));
  Gerador.wCampo(tcStr, "", "observacao", 1, 255, 0, d.Observacao);
  Gerador.wGrupo("/infoDeficiencia");
}

// Short form for callers with no restriction on the dependents' sex; GerarTrabalhador calls the
// longer form to switch that field off for pTipo 3.
void TeSocialEvento::GerarDependente(const TDependenteCollection& pDependente) { GerarDependentes(pDependente, true); }

void TeSocialEvento::GerarDependentes(const TDependenteCollection& pDependente, bool pSexoDep) {
  // The sex of a dependent needs both the S-1.0 layout and the caller's permission. In 2.x the
  // flag has no effect.
  const bool s10 = EmS10Grupos(VersaoDF) && pSexoDep;
  for (const TDependenteCollectionItem* dep : pDependente) {
    Gerador.wGrupo("dependente");
    Gerador.wCampo(tcStr, "", "tpDep", 1, 2, 1, TpDepToStr(dep->tpDep));
    Gerador.wCampo(tcStr, "", "nmDep", 1, 70, 1, dep->nmDep);
    Gerador.wCampo(tcDat, "", "dtNascto", 10, 10, 1, DataGrupos(dep->dtNascto));
    Gerador.wCampo(tcStr, "", "cpfDep", 11, 11, 0, dep->cpfDep);
    // Just the exact letters "F" and "M" are written. An empty text, a lower-case "f" or anything
    // else leaves the optional element out.
    if (s10 && (dep->sexoDep == "F" || dep->sexoDep == "M"))
      Gerador.wCampo(tcStr, "", "sexoDep", 1, 1, 0, dep->sexoDep);
    Gerador.wCampo(tcStr, "", "depIRRF", 1, 1, 1, SimNaoToStr(dep->depIRRF));
    Gerador.wCampo(tcStr, "", "depSF", 1, 1, 1, SimNaoToStr(dep->depSF));
    Gerador.wCampo(tcStr, "", "incTrab", 1, 1, 1, SimNaoToStr(dep->incTrab));
    Gerador.wGrupo("/dependente");
  }
  AlertarOcorrencias(Gerador, "dependente", "Lista de Dependentes", pDependente.Count(), 99);
}

void TeSocialEvento::GerarAposentadoria(const TAposentadoria& pAposentadoria) {
  // The group can only state that the worker is retired; the opposite is told by its absence. The
  // value written below is therefore that of tpSim.
  if (pAposentadoria.TrabAposent != tpSim) return;
  Gerador.wGrupo("aposentadoria");
  Gerador.wCampo(tcStr, "", "trabAposent", 1, 1, 1, SimNaoToStr(pAposentadoria.TrabAposent));
  Gerador.wGrupo("/aposentadoria");
}

void TeSocialEvento::GerarContato(const TContatoTrabalhador& pContato) {
  // The alternate phone and e-mail count in 2.x alone. An S-1.0 contact with nothing but
  // foneAlternat gives no group, since its two fields would both be empty.
  const bool em2x = Em2xGrupos(VersaoDF);
  // Every element of the group is optional: a contact with nothing to write is left out, never
  // written empty.
  if (pContato.FonePrinc.empty() && pContato.EmailPrinc.empty() &&
      (!em2x || (pContato.FoneAlternat.empty() && pContato.EmailAlternat.empty())))
    return;
  Gerador.wGrupo("contato");
  Gerador.wCampo(tcStr, "", "fonePrinc", 0, 13, 0, pContato.FonePrinc);
  if (em2x) Gerador.wCampo(tcStr, "", "foneAlternat", 0, 13, 0, pContato.FoneAlternat);
  Gerador.wCampo(tcStr, "", "emailPrinc", 0, 60, 0, pContato.EmailPrinc);
  if (em2x) Gerador.wCampo(tcStr, "", "emailAlternat", 0, 60, 0, pContato.EmailAlternat);
  Gerador.wGrupo("/contato");
}

// ideOC and ufOC are the same for every event, but the element with the number is not: two event
// types spell it differently, and for other types it is not written at all.
void TeSocialEvento::GerarEmitente(const TEmitente& pEmitente, TTipoEvento pTipoEvento) {
  Gerador.wGrupo("emitente");
  Gerador.wCampo(tcStr, "", "nmEmit", 1, 70, 1, pEmitente.nmEmit);
  Gerador.wCampo(tcStr, "", "ideOC", 1, 1, 1, IdeOCToStr(pEmitente.ideOC));
  // XML names are case-sensitive, so nrOC for S-2210 and nrOc for S-2230 are two different
  // elements even though both carry the same value. Making the two branches alike would break one
  // of the events.
  if (pTipoEvento == teS2210)
    Gerador.wCampo(tcStr, "", "nrOC", 1, 14, 1, pEmitente.nrOc);
  else if (pTipoEvento == teS2230)
    Gerador.wCampo(tcStr, "", "nrOc", 1, 14, 1, pEmitente.nrOc);
  Gerador.wCampo(tcStr, "", "ufOC", 2, 2, 0, pEmitente.ufOC);
  Gerador.wGrupo("/emitente");
}

// =====================================================================================================
// Bond groups
// =====================================================================================================

void TeSocialEvento::GerarVinculo(const TVinculo& pVinculo, int pTipo) {
  // pTipo sets how much of the bond is written. Type 3 gets only tpRegPrev; the others add
  // registration, regime and contract; types 1 and 2 also get leave, termination and, in S-1.0,
  // assignment; type 2 alone gets the change of CPF and, in 2.x, the receipt of the preliminary
  // registration.
  Gerador.wGrupo("vinculo");
  if (pTipo != 3) {
    Gerador.wCampo(tcStr, "", "matricula", 1, 30, 1, pVinculo.matricula);
    Gerador.wCampo(tcStr, "", "tpRegTrab", 1, 1, 1, TpRegTrabToStr(pVinculo.tpRegTrab));
  }
  Gerador.wCampo(tcStr, "", "tpRegPrev", 1, 1, 1, TpRegPrevToStr(pVinculo.tpRegPrev));
  if (pTipo != 3) {
    if (Em2xGrupos(VersaoDF) && pTipo == 2 && !pVinculo.nrRecInfPrelim.empty())
      Gerador.wCampo(tcStr, "", "nrRecInfPrelim", 0, 40, 0, pVinculo.nrRecInfPrelim);
    Gerador.wCampo(tcStr, "", "cadIni", 1, 1, 1, SimNaoToStr(pVinculo.cadIni));
    GerarInfoRegimeTrab(pVinculo.infoRegimeTrab);
    // The regime and the termination date travel along with the contract because the working-hours
    // group, two calls further down in GerarHorContratualContrato, depends on them.
    GerarInfoContrato(pVinculo.infoContrato, pTipo, pVinculo.infoRegimeTrab, pVinculo.desligamento.DtDeslig);
    GerarSucessaoVinc(pVinculo.sucessaoVinc);
    GerarTransfDom(pVinculo.transfDom);
    if (pTipo == 2) GerarMudancaCPF(pVinculo.mudancaCPF);
    // The three groups test their own start or end date, so a bond without leave, termination or
    // assignment gets none of them.
    if (pTipo == 1 || pTipo == 2) {
      GerarAfastamento(pVinculo.afastamento);
      GerarDesligamento(pVinculo.desligamento);
      // The assignment exists in the S-1.0 layout only (the 2.05.00 schema has no place for it).
      if (EmS10Grupos(VersaoDF)) GerarCessao(pVinculo.cessao);
    }
  }
  Gerador.wGrupo("/vinculo");
}

// The outer group is written even if neither regime has data. The two inner writers decide
// independently of each other; nothing here stops both from appearing when both are filled in.
void TeSocialEvento::GerarInfoRegimeTrab(const TInfoRegimeTrab& pInfoRegimeTrab) {
  Gerador.wGrupo("infoRegimeTrab");
  GerarInfoCeletista(pInfoRegimeTrab.InfoCeletista);
  GerarInfoEstatutario(pInfoRegimeTrab.InfoEstatutario);
  Gerador.wGrupo("/infoRegimeTrab");
}

void TeSocialEvento::GerarInfoCeletista(const TInfoCeletista& pInfoCeletista) {
  const TInfoCeletista& c = pInfoCeletista;
  // The rule for when the group is sent sits in GrupoCeletistaEnviado. Past this point the
  // admission data are required and alert when they are missing.
  if (!GrupoCeletistaEnviado(c)) return;
  Gerador.wGrupo("infoCeletista");
  Gerador.wCampo(tcDat, "", "dtAdm", 10, 10, 1, DataGrupos(c.DtAdm));
  Gerador.wCampo(tcStr, "", "tpAdmissao", 1, 1, 1, TpAdmissaoToStr(c.TpAdmissao));
  Gerador.wCampo(tcStr, "", "indAdmissao", 1, 1, 1, TpIndAdmissaoToStr(c.IndAdmissao));
  if (EmS10Grupos(VersaoDF)) Gerador.wCampo(tcStr, "", "nrProcTrab", 1, 20, 0, c.nrProcTrab);
  Gerador.wCampo(tcStr, "", "tpRegJor", 1, 1, 1, TpRegJorToStr(c.TpRegJor));
  Gerador.wCampo(tcStr, "", "natAtividade", 1, 1, 1, NatAtividadeToStr(c.NatAtividade));
  // The base date is a month number. A value outside 1 to 12, such as the 0 of a field not given,
  // skips the element, so the required field never writes an impossible month.
  if (c.dtBase >= 1 && c.dtBase <= 12) Gerador.wCampo(tcInt, "", "dtBase", 1, 2, 1, c.dtBase);
  Gerador.wCampo(tcStr, "", "cnpjSindCategProf", 14, 14, 1, c.cnpjSindCategProf);
  // 2.x: always (opcFGTS is required there); S-1.0: the option date alone, when there is one.
  if (Em2xGrupos(VersaoDF) || DataInformadaGrupos(c.FGTS.DtOpcFGTS)) GerarFGTS(c.FGTS);
  // These two writers return without output when there is no legal hypothesis or no inscription
  // number, so an ordinary employee gets neither group.
  GerarTrabTemporario(c.TrabTemporario);
  GerarAprend(c.aprend);
  Gerador.wGrupo("/infoCeletista");
}

void TeSocialEvento::GerarInfoEstatutario(const TInfoEstatutario& pInfoEstatutario) {
  const TInfoEstatutario& e = pInfoEstatutario;
  const bool em2x = Em2xGrupos(VersaoDF);
  const bool s10 = EmS10Grupos(VersaoDF);
  // Which date proves that the group was given depends on the layout: the nomination in 2.x, the
  // start of exercise in 2.05.00 and S-1.0. With only dtExercicio filled in, 2.04.02 writes
  // nothing, while 2.05.00 writes the group and alerts for the required dtNomeacao. With only
  // dtNomeacao, S-1.0 writes nothing.
  if (!((DataInformadaGrupos(e.dtNomeacao) && em2x) || (DataInformadaGrupos(e.dtExercicio) && DesdeV0205(VersaoDF)))) return;
  Gerador.wGrupo("infoEstatutario");
  if (em2x) Gerador.wCampo(tcStr, "", "indProvim", 1, 1, 1, IndProvimToStr(e.indProvim));
  Gerador.wCampo(tcStr, "", "tpProv", 1, 2, 1, TpProvToStr(e.tpProv));
  // Required in S-1.0, where the test above has already made sure that the date is there. The 2.x
  // layouts have the same element as an optional one after the nomination and possession dates,
  // hence the separate call.
  if (s10) Gerador.wCampo(tcDat, "", "dtExercicio", 10, 10, 1, DataGrupos(e.dtExercicio));
  if (em2x) {
    Gerador.wCampo(tcDat, "", "dtNomeacao", 10, 10, 1, DataGrupos(e.dtNomeacao));
    Gerador.wCampo(tcDat, "", "dtPosse", 10, 10, 0, DataGrupos(e.dtPosse));
    Gerador.wCampo(tcDat, "", "dtExercicio", 10, 10, 0, DataGrupos(e.dtExercicio));
  }
  if (e.tpPlanRPInformado)
    Gerador.wCampo(tcStr, "", "tpPlanRP", 1, 1, 1, PlanRPToStr(e.tpPlanRP));
  else if (e.tpPlanRP != prpNenhum)
    Gerador.wCampo(tcInt, "", "tpPlanRP", 0, 1, 0, PlanRPToStr(e.tpPlanRP));
  if (s10) {
    if (e.indTetoRGPS != snfNada)
      Gerador.wCampo(tcStr, "", "indTetoRGPS", 0, 1, 0, SimNaoFacultativoToStr(e.indTetoRGPS));
    // The starting date of the allowance hangs on the indicator: without indAbonoPerm it is not
    // written. Its own test keeps the required field from coming out empty when the date is
    // missing.
    if (e.indAbonoPerm != snfNada) {
      Gerador.wCampo(tcStr, "", "indAbonoPerm", 0, 1, 0, SimNaoFacultativoToStr(e.indAbonoPerm));
      if (DataInformadaGrupos(e.dtIniAbono)) Gerador.wCampo(tcDat, "", "dtIniAbono", 10, 10, 1, DataGrupos(e.dtIniAbono));
    }
  }
  if (em2x) GerarInfoDecJud(e.infoDecJud);
  Gerador.wGrupo("/infoEstatutario");
}

void TeSocialEvento::GerarInfoDecJud(const TInfoDecJud& pInfoDecJud) {
  if (pInfoDecJud.nrProcJud.empty()) return;
  Gerador.wGrupo("infoDecJud");
  Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 1, pInfoDecJud.nrProcJud);
  Gerador.wGrupo("/infoDecJud");
}

// In S-1.0 the group holds the option date alone. GerarInfoCeletista calls this there only when a
// date exists, which is what keeps the group from being empty; another caller would need the same
// test.
void TeSocialEvento::GerarFGTS(const TFGTS& pFGTS) {
  Gerador.wGrupo("FGTS");
  if (Em2xGrupos(VersaoDF)) Gerador.wCampo(tcStr, "", "opcFGTS", 1, 1, 1, OpcFGTSToStr(pFGTS.OpcFGTS));
  Gerador.wCampo(tcDat, "", "dtOpcFGTS", 0, 10, 0, DataGrupos(pFGTS.DtOpcFGTS));
  Gerador.wGrupo("/FGTS");
}

void TeSocialEvento::GerarTrabTemporario(const TTrabTemporario& pTrabTemporario) {
  const TTrabTemporario& t = pTrabTemporario;
  // The legal hypothesis is the key of the whole group. With 0 or less, the service taker and the
  // replaced workers are skipped as well.
  if (t.hipLeg <= 0) return;
  Gerador.wGrupo("trabTemporario");
  Gerador.wCampo(tcInt, "", "hipLeg", 1, 1, 1, t.hipLeg);
  Gerador.wCampo(tcStr, "", "justContr", 1, 999, 1, t.justContr);
  if (Em2xGrupos(VersaoDF) && t.tpinclContr != icNenhum)
    Gerador.wCampo(tcInt, "", "tpInclContr", 1, 1, 1, InclContrToStr(t.tpinclContr));
  // Every layout: the service taker's group in 2.x, in S-1.0 its establishment alone, which the
  // S-1.0 layout asks for right here.
  GerarIdeTomadorServ(t.IdeTomadorServ);
  // One group per replaced worker follows the service taker; an empty list adds nothing.
  GerarIdeTrabSubstituido(t.IdeTrabSubstituido);
  Gerador.wGrupo("/trabTemporario");
}

void TeSocialEvento::GerarIdeTomadorServ(const TIdeTomadorServ& pIdeTomadorServ) {
  // The nesting differs: 2.x puts ideEstabVinc inside ideTomadorServ, while S-1.0 puts it directly
  // into trabTemporario. The early return is what keeps the outer tag out of S-1.0.
  if (EmS10Grupos(VersaoDF)) {
    // S-1.0 names the establishment only: a service taker given is told, not sent.
    if (!pIdeTomadorServ.NrInsc.empty()) AlertarDadoSemLugar("ideTomadorServ");
    GerarIdeEstabVinc(pIdeTomadorServ.ideEstabVinc);
    return;
  }
  // No test for a missing service taker in 2.x: the group goes out with every temporary contract,
  // and its empty number draws the alert.
  Gerador.wGrupo("ideTomadorServ");
  Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(pIdeTomadorServ.TpInsc));
  Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, pIdeTomadorServ.NrInsc);
  GerarIdeEstabVinc(pIdeTomadorServ.ideEstabVinc);
  Gerador.wGrupo("/ideTomadorServ");
}

void TeSocialEvento::GerarIdeEstabVinc(const TIdeEstabVinc& pIdeEstabVinc) {
  // Serves both layouts of GerarIdeTomadorServ. The establishment is optional, and a kind of
  // inscription without a number does not bring the group.
  if (pIdeEstabVinc.NrInsc.empty()) return;
  Gerador.wGrupo("ideEstabVinc");
  Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(pIdeEstabVinc.TpInsc));
  Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, pIdeEstabVinc.NrInsc);
  Gerador.wGrupo("/ideEstabVinc");
}

void TeSocialEvento::GerarIdeTrabSubstituido(const TIdeTrabSubstituidoCollection& pIdeTrabSubstituido) {
  for (const TIdeTrabSubstituidoCollectionItem* item : pIdeTrabSubstituido) {
    Gerador.wGrupo("ideTrabSubstituido");
    Gerador.wCampo(tcStr, "", "cpfTrabSubst", 11, 11, 1, item->CpfTrabSubst);
    Gerador.wGrupo("/ideTrabSubstituido");
  }
  // The layout takes up to nine replaced workers, a much shorter list than the 99 allowed for most
  // of the others, so a tenth already draws the alert.
  AlertarOcorrencias(Gerador, "ideTrabSubstituido", "Lista de Trabalhadores Substituido", pIdeTrabSubstituido.Count(),
                     9);
}

void TeSocialEvento::GerarAprend(const TAprend& pAprend) {
  if (pAprend.NrInsc.empty()) return;
  Gerador.wGrupo("aprend");
  Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(pAprend.TpInsc));
  Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, pAprend.NrInsc);
  Gerador.wGrupo("/aprend");
}

void TeSocialEvento::GerarSucessaoVinc(const pcesCommon::TSucessaoVinc& pSucessaoVinc) {
  const pcesCommon::TSucessaoVinc& s = pSucessaoVinc;
  // The test on nrInsc holds for every layout, also for 2.x, where the values written below are
  // asked from tpInscAnt() and cnpjEmpregAnt().
  if (s.nrInsc.empty()) return;
  Gerador.wGrupo("sucessaoVinc");
  if (EmS10Grupos(VersaoDF)) {
    Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(s.tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 14, 14, 1, s.nrInsc);
  } else {
    // The 2.04.x layouts know the former employer's CNPJ alone.
    if (VersaoDF == ve02_05_00) Gerador.wCampo(tcStr, "", "tpInscAnt", 1, 1, 1, TpInscToStr(s.tpInscAnt()));
    Gerador.wCampo(tcStr, "", "cnpjEmpregAnt", 14, 14, 1, s.cnpjEmpregAnt());
  }
  Gerador.wCampo(tcStr, "", "matricAnt", 0, 30, 0, s.matricAnt);
  Gerador.wCampo(tcDat, "", "dtTransf", 10, 10, 1, DataGrupos(s.dtTransf));
  Gerador.wCampo(tcStr, "", "observacao", 0, 255, 0, s.observacao);
  Gerador.wGrupo("/sucessaoVinc");
}

void TeSocialEvento::GerarTransfDom(const TtransfDom& pTransfDom) {
  // The replaced employer's CPF decides whether the group exists. The earlier registration is
  // optional, the date of the transfer required.
  if (pTransfDom.cpfSubstituido.empty()) return;
  Gerador.wGrupo("transfDom");
  Gerador.wCampo(tcStr, "", "cpfSubstituido", 11, 11, 1, pTransfDom.cpfSubstituido);
  Gerador.wCampo(tcStr, "", "matricAnt", 0, 30, 0, pTransfDom.matricAnt);
  Gerador.wCampo(tcDat, "", "dtTransf", 10, 10, 1, DataGrupos(pTransfDom.dtTransf));
  Gerador.wGrupo("/transfDom");
}

void TeSocialEvento::GerarMudancaCPF(const TMudancaCPF& pMudancaCPF) {
  // The layout test sits inside the method, so GerarVinculo can call it without knowing that
  // 2.04.01 and 2.04.02 have no such group. The former CPF then decides whether there is something
  // to write.
  if (!DesdeV0205(VersaoDF) || pMudancaCPF.cpfAnt.empty()) return;
  Gerador.wGrupo("mudancaCPF");
  Gerador.wCampo(tcStr, "", "cpfAnt", 11, 11, 1, pMudancaCPF.cpfAnt);
  Gerador.wCampo(tcStr, "", "matricAnt", 1, 11, 1, pMudancaCPF.matricAnt);
  Gerador.wCampo(tcDat, "", "dtAltCPF", 10, 10, 1, DataGrupos(pMudancaCPF.dtAltCPF));
  Gerador.wCampo(tcStr, "", "observacao", 1, 11, 0, pMudancaCPF.observacao);
  Gerador.wGrupo("/mudancaCPF");
}

void TeSocialEvento::GerarMudancaCPF2(const TMudancaCPF2& pMudancaCPF) {
  if (!DesdeV0205(VersaoDF) || pMudancaCPF.cpfAnt.empty()) return;
  Gerador.wGrupo("mudancaCPF");
  Gerador.wCampo(tcStr, "", "cpfAnt", 11, 11, 1, pMudancaCPF.cpfAnt);
  // The difference from GerarMudancaCPF: here the former registration is optional and exists in
  // S-1.0 alone, so 2.05.00 goes straight from the CPF to the date.
  if (EmS10Grupos(VersaoDF) && !pMudancaCPF.matricAnt.empty())
    Gerador.wCampo(tcStr, "", "matricAnt", 1, 30, 0, pMudancaCPF.matricAnt);
  Gerador.wCampo(tcDat, "", "dtAltCPF", 10, 10, 1, DataGrupos(pMudancaCPF.dtAltCPF));
  Gerador.wCampo(tcStr, "", "observacao", 1, 11, 0, pMudancaCPF.observacao);
  Gerador.wGrupo("/mudancaCPF");
}

void TeSocialEvento::GerarMudancaCPF3(const TMudancaCPF3& pMudancaCPF) {
  // The group seen from the other side: it names the new CPF instead of the former one, and
  // nothing else. The tag is the same in all three variants, so an event should call just one of
  // them at a given place.
  if (!DesdeV0205(VersaoDF) || pMudancaCPF.novoCPF.empty()) return;
  Gerador.wGrupo("mudancaCPF");
  Gerador.wCampo(tcStr, "", "novoCPF", 11, 11, 1, pMudancaCPF.novoCPF);
  Gerador.wGrupo("/mudancaCPF");
}

void TeSocialEvento::GerarAfastamento(const TAfastamento& pAfastamento) {
  // Without a start date there is no leave, whatever reason code the data hold; the reason alone
  // does not open the group.
  if (!DataInformadaGrupos(pAfastamento.DtIniAfast)) return;
  Gerador.wGrupo("afastamento");
  Gerador.wCampo(tcDat, "", "dtIniAfast", 10, 10, 1, DataGrupos(pAfastamento.DtIniAfast));
  // The reason codes have two characters ("01" ... "38").
  Gerador.wCampo(tcStr, "", "codMotAfast", 1, 2, 1, MotivosAfastamentoToStr(pAfastamento.codMotAfast));
  Gerador.wGrupo("/afastamento");
}

void TeSocialEvento::GerarDesligamento(const TDesligamento& pDesligamento) {
  // The same date also reaches the contract through GerarInfoContrato, where it takes part in
  // deciding on the working hours.
  if (!DataInformadaGrupos(pDesligamento.DtDeslig)) return;
  Gerador.wGrupo("desligamento");
  Gerador.wCampo(tcDat, "", "dtDeslig", 10, 10, 1, DataGrupos(pDesligamento.DtDeslig));
  Gerador.wGrupo("/desligamento");
}

void TeSocialEvento::GerarCessao(const Tcessao& pCessao) {
  // Looks at the date alone, not at the layout. GerarVinculo makes the S-1.0 test before calling,
  // and any other caller has to do the same.
  if (!DataInformadaGrupos(pCessao.dtIniCessao)) return;
  Gerador.wGrupo("cessao");
  Gerador.wCampo(tcDat, "", "dtIniCessao", 10, 10, 1, DataGrupos(pCessao.dtIniCessao));
  Gerador.wGrupo("/cessao");
}

void TeSocialEvento::GerarQuarentena(const TQuarentena& pQuarentena) {
  // As with termination and assignment, the single date is both the content of the group and the
  // sign that it was given.
  if (!DataInformadaGrupos(pQuarentena.dtFimQuar)) return;
  Gerador.wGrupo("quarentena");
  Gerador.wCampo(tcDat, "", "dtFimQuar", 10, 10, 1, DataGrupos(pQuarentena.dtFimQuar));
  Gerador.wGrupo("/quarentena");
}

// =====================================================================================================
// Remuneration, process and rate groups
// =====================================================================================================

void TeSocialEvento::GerarItensRemun(const TRubricaCollection& objItensRemun, std::string_view GroupName) {
  // Writes one group per rubric under the caller's tag, such as "detVerbas" from GerarIdeEstabLot.
  // Code, table and amount are required in every layout; quantity and factor are optional.
  const bool em2x = Em2xGrupos(VersaoDF);
  for (const TRubricaCollectionItem* r : objItensRemun) {
    Gerador.wGrupo(GroupName);
    Gerador.wCampo(tcStr, "", "codRubr", 1, 30, 1, r->codRubr);
    Gerador.wCampo(tcStr, "", "ideTabRubr", 1, 8, 1, r->ideTabRubr);
    Gerador.wCampo(tcDe2, "", "qtdRubr", 1, 6, 0, r->qtdRubr);
    Gerador.wCampo(tcDe2, "", "fatorRubr", 1, 5, 0, r->fatorRubr);
    // S-1.0 rubrics have no unit value: one alert per event, at the first rubric that gives one.
    if (em2x)
      Gerador.wCampo(tcDe2, "", "vrUnit", 1, 14, 0, r->vrUnit);
    else if (r->vrUnit != 0)
      AlertarDadoSemLugar("vrUnit", true);
    Gerador.wCampo(tcDe2, "", "vrRubr", 1, 14, 1, r->vrRubr);
    // The income-tax assessment indicator is new in S-1.0. A rubric without one, or any rubric in
    // 2.x, leaves it out without an alert.
    if (!em2x && r->indApurIR != tiaiNenhum)
      Gerador.wCampo(tcStr, "", "indApurIR", 1, 1, 0, IndApurIRToStr(r->indApurIR));
    FecharGrupo(Gerador, GroupName);
  }
  // The limit of 200 is the same for every tag, and it is counted per call: two establishments
  // with 150 rubrics each stay within it.
  AlertarOcorrencias(Gerador, GroupName, "Lista de " + std::string(GroupName), objItensRemun.Count(), 200);
}

// Short form for events whose layout takes both the health plans and the degree of exposure.
void TeSocialEvento::GerarIdeEstabLot(const pcesCommon::TideEstabLotCollection& pIdeEstabLot) {
  GerarIdeEstabLot(pIdeEstabLot, true, true);
}

// The two flags say whether the event's layout has the group. A flag that is off does not just
// suppress the group: data given for it are named in the Log. Within each establishment the order
// is rubrics, health plans, exposure, Simples.
void TeSocialEvento::GerarIdeEstabLot(const pcesCommon::TideEstabLotCollection& pIdeEstabLot, bool pInfoSaudeColet,
                                     bool pInfoAgNocivo) {
  for (const TideEstabLotItem* e : pIdeEstabLot) {
    Gerador.wGrupo("ideEstabLot");
    Gerador.wCampo(tcInt, "", "tpInsc", 1, 1, 1, TpInscToStr(e->tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, e->nrInsc);
    Gerador.wCampo(tcStr, "", "codLotacao", 1, 30, 1, e->codLotacao);
    GerarItensRemun(e->detVerbas, "detVerbas");
    // The Inst() question comes first so that infoSaudeColet() is asked only for a group that
    // exists. The same order holds for the exposure and the Simples data below.
    if (pInfoSaudeColet && e->infoSaudeColetInst()) GerarInfoSaudeColet(e->infoSaudeColet());
    // Plans given for a layout without them (S-1.0) are named in the Log as not sent.
    if (!pInfoSaudeColet && e->infoSaudeColetInst() && e->infoSaudeColet().detOper.Count() > 0)
      AlertarDadoSemLugar("infoSaudeColet", true);
    if (pInfoAgNocivo && e->infoAgNocivoInst()) GerarInfoAgNocivo(e->infoAgNocivo());
    // The same of the degree of exposure (S-2399 in S-1.0).
    if (!pInfoAgNocivo && e->infoAgNocivoInst()) AlertarDadoSemLugar("infoAgNocivo", true);
    // There is no flag for this one: GerarInfoSimples itself skips an indicator that was not
    // given.
    if (e->infoSimplesInst()) GerarInfoSimples(e->infoSimples());
    Gerador.wGrupo("/ideEstabLot");
  }
  AlertarOcorrencias(Gerador, "ideEstabLot", "Lista de Identificação de Estabecimentos/Lotação", pIdeEstabLot.Count(),
                     24);
}

// Does not look at whether there are operators, so an existing group with an empty list is written
// without children. The caller tests for its existence.
void TeSocialEvento::GerarInfoSaudeColet(const TInfoSaudeColet& objInfoSaudeColet) {
  Gerador.wGrupo("infoSaudeColet");
  GerarDetOper(objInfoSaudeColet.detOper);
  Gerador.wGrupo("/infoSaudeColet");
}

void TeSocialEvento::GerarDetOper(const TDetOperCollection& objDetOper) {
  for (const TDetOperCollectionItem* o : objDetOper) {
    Gerador.wGrupo("detOper");
    Gerador.wCampo(tcStr, "", "cnpjOper", 14, 14, 1, o->cnpjOper);
    Gerador.wCampo(tcStr, "", "regANS", 1, 6, 1, o->regANS);
    Gerador.wCampo(tcDe2, "", "vrPgTit", 1, 14, 1, o->vrPgTit);
    // The dependents' plans are nested within their operator, so the limit of 99 in GerarDetPlano
    // applies to each operator separately and an alert can appear once for each of them.
    GerarDetPlano(o->detPlano);
    Gerador.wGrupo("/detOper");
  }
  AlertarOcorrencias(Gerador, "detOper", "Lista de Detalhamento de valores", objDetOper.Count(), 99);
}

void TeSocialEvento::GerarDetPlano(const TDetPlanoCollection& objDetPlanol) {
  for (const TDetPlanoCollectionItem* p : objDetPlanol) {
    Gerador.wGrupo("detPlano");
    Gerador.wCampo(tcStr, "", "tpDep", 1, 2, 1, TpDepToStr(p->tpDep));
    Gerador.wCampo(tcStr, "", "cpfDep", 11, 11, 0, p->cpfDep);
    Gerador.wCampo(tcStr, "", "nmDep", 1, 70, 1, p->nmDep);
    Gerador.wCampo(tcDat, "", "dtNascto", 10, 10, 1, DataGrupos(p->dtNascto));
    Gerador.wCampo(tcDe2, "", "vlrPgDep", 1, 14, 1, p->vlrPgDep);
    Gerador.wGrupo("/detPlano");
  }
  AlertarOcorrencias(Gerador, "detPlano", "Lista de Informações do Dependentes", objDetPlanol.Count(), 99);
}

void TeSocialEvento::GerarInfoAgNocivo(const TInfoAgNocivo& pInfoAgNocivo) {
  Gerador.wGrupo("infoAgNocivo");
  Gerador.wCampo(tcStr, "", "grauExp", 1, 1, 1, GrauExpToStr(pInfoAgNocivo.grauExp));
  Gerador.wGrupo("/infoAgNocivo");
}

void TeSocialEvento::GerarInfoSimples(const TinfoSimples& obj) {
  // idsNenhum means not given. The group holds nothing but the indicator, so it is left out as a
  // whole.
  if (obj.indSimples == idsNenhum) return;
  Gerador.wGrupo("infoSimples");
  Gerador.wCampo(tcStr, "", "indSimples", 1, 1, 1, IndSimplesToStr(obj.indSimples));
  Gerador.wGrupo("/infoSimples");
}

void TeSocialEvento::GerarInfoMV(const TInfoMV& pInfoMV) {
  // The group needs a valid code. Without one the other employers' remunerations are not written
  // either, since they have no place outside infoMV.
  switch (pInfoMV.indMV) {
    case imvDescontadaempregador:
    case imvDescontadaoutras:
    case imvSobrelimite:
      break;
    default:
      return;  // an ordinal outside the three codes
  }
  Gerador.wGrupo("infoMV");
  Gerador.wCampo(tcStr, "", "indMV", 1, 1, 1, IndMVToStr(pInfoMV.indMV));
  GerarRemunOutrEmpr(pInfoMV.remunOutrEmpr);
  Gerador.wGrupo("/infoMV");
}

void TeSocialEvento::GerarRemunOutrEmpr(const TRemunOutrEmprCollection& objRemunOutrEmpr) {
  for (const TRemunOutrEmprCollectionItem* r : objRemunOutrEmpr) {
    // Written as a negation so that NaN is skipped along with zero and negative amounts; a plain
    // test for "less than or equal to zero" would let NaN through.
    if (!(r->vlrRemunOE > 0)) continue;
    Gerador.wGrupo("remunOutrEmpr");
    Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(r->tpInsc));
    Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, r->nrInsc);
    Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 1, r->codCateg);
    Gerador.wCampo(tcDe2, "", "vlrRemunOE", 1, 14, 1, r->vlrRemunOE);
    Gerador.wGrupo("/remunOutrEmpr");
  }
  // Every item counts, the skipped ones too.
  AlertarOcorrencias(Gerador, "remunOutrEmpr", "Lista de Informações de Remuneração", objRemunOutrEmpr.Count(), 10);
}

void TeSocialEvento::GerarProcJudTrab(const TProcJudTrabCollection& objProcJudTrab, bool GerarTpTrib) {
  for (const TProcJudTrabCollectionItem* p : objProcJudTrab) {
    Gerador.wGrupo("procJudTrab");
    // The kind of tax is for events whose layout distinguishes it. The flag belongs to the caller,
    // as nothing in the item tells whether the element is allowed.
    if (GerarTpTrib) Gerador.wCampo(tcStr, "", "tpTrib", 1, 1, 1, TpTributoToStr(p->tpTrib));
    Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 1, p->nrProcJud);
    // Optional in 2.04.02 and 2.05.00: an empty code is left out, never written as an empty element.
    Gerador.wCampo(tcStr, "", "codSusp", 1, 14, 0, p->codSusp);
    Gerador.wGrupo("/procJudTrab");
  }
  AlertarOcorrencias(Gerador, "procJudTrab", "Lista de Processos Judiciais", objProcJudTrab.Count(), 99);
}

// The tag comes from the caller, who may use the same payee fields under different groups. The
// payee's birth date is the one optional field.
void TeSocialEvento::GerarPensaoAlim(const TPensaoAlimCollection& objPensaoAlim, std::string_view GroupName) {
  for (const TPensaoAlimCollectionItem* p : objPensaoAlim) {
    Gerador.wGrupo(GroupName);
    Gerador.wCampo(tcStr, "", "cpfBenef", 11, 11, 1, p->cpfBenef);
    Gerador.wCampo(tcDat, "", "dtNasctoBenef", 10, 10, 0, DataGrupos(p->dtNasctoBenef));
    Gerador.wCampo(tcStr, "", "nmBenefic", 1, 70, 1, p->nmBenefic);
    Gerador.wCampo(tcDe2, "", "vlrPensao", 1, 14, 1, p->vlrPensao);
    FecharGrupo(Gerador, GroupName);
  }
  AlertarOcorrencias(Gerador, GroupName, "Lista de " + std::string(GroupName), objPensaoAlim.Count(), 99);
}

// Leaves the choice between elements and attributes to the layout; the longer form can force
// elements.
void TeSocialEvento::GerarNfs(const TNfsColecao& pNfs) { GerarNfs(pNfs, false); }

void TeSocialEvento::GerarNfs(const TNfsColecao& pNfs, bool SempreElementos) {
  // Two spellings of the same invoice: child elements in 2.04.01 and 2.04.02, attributes from
  // 2.05.00 on. SempreElementos forces the first spelling in any layout.
  const bool atributos = !SempreElementos && DesdeV0205(VersaoDF);
  // Kept outside the loop so that its storage is reused; assign starts every invoice afresh, so
  // nothing of the one before remains.
  std::string tag;
  for (const TNfsItem* nf : pNfs) {
    // In this form the writer does the whole work: it formats the date and amounts and raises the
    // alerts for missing values, which the attribute form below has to do by hand.
    if (!atributos) {
      Gerador.wGrupo("nfs");
      Gerador.wCampo(tcStr, "", "serie", 1, 5, 0, nf->serie);
      Gerador.wCampo(tcStr, "", "nrDocto", 1, 20, 1, nf->nrDocto);
      Gerador.wCampo(tcDat, "", "dtEmisNF", 10, 10, 1, DataGrupos(nf->dtEmisNF));
      Gerador.wCampo(tcDe2, "", "vlrBruto", 1, 14, 1, nf->vlrBruto);
      Gerador.wCampo(tcDe2, "", "vrCPDescPR", 1, 14, 1, nf->vrCPDescPR);
      Gerador.wCampo(tcDe2, "", "vrRatDescPR", 1, 14, 1, nf->vrRatDescPR);
      Gerador.wCampo(tcDe2, "", "vrSenarDesc", 1, 14, 1, nf->vrSenarDesc);
      Gerador.wGrupo("/nfs");
      continue;
    }
    // One element without children whose values are its attributes. The values are escaped like
    // any text the writer puts out; a required value left empty draws the writer's alert.
    const std::string dtEmisNF = DataISO(nf->dtEmisNF);
    // AnexarAtributo does not check its value, so the two required values are tested here. The
    // alert does not stop the output: the attribute is still written, as nrDocto="".
    if (nf->nrDocto.empty()) Gerador.wAlerta("", "nrDocto", "", ConverterTextoNativo("Nenhum valor informado"));
    if (dtEmisNF.empty()) Gerador.wAlerta("", "dtEmisNF", "", ConverterTextoNativo("Nenhum valor informado"));
    tag.assign("nfs");
    // The series is optional: left out when not given, never an empty serie="".
    if (!nf->serie.empty()) AnexarAtributo(tag, "serie", nf->serie);
    // The tag grows in the order of the elements in the other form: number, date, gross value,
    // then the three discounts. An amount of 1234.5 becomes vlrBruto="1234.50" whatever the
    // regional settings.
    AnexarAtributo(tag, "nrDocto", nf->nrDocto);
    AnexarAtributo(tag, "dtEmisNF", dtEmisNF);
    AnexarAtributo(tag, "vlrBruto", Valor2(nf->vlrBruto));
    AnexarAtributo(tag, "vrCPDescPR", Valor2(nf->vrCPDescPR));
    AnexarAtributo(tag, "vrRatDescPR", Valor2(nf->vrRatDescPR));
    AnexarAtributo(tag, "vrSenarDesc", Valor2(nf->vrSenarDesc));
    // Opens the group with the name and all its attributes in one text. For that reason the
    // closing tag is a literal: FecharGrupo with this string would repeat the attributes in it.
    Gerador.wGrupo(tag);
    Gerador.wGrupo("/nfs");
  }
  AlertarOcorrencias(Gerador, "nfs", "Lista de Notas Fiscais", pNfs.Count(), 9999);
}

void TeSocialEvento::GerarAliqGilRat(const TIdeEmpregador& pEmp, tpTpInsc pTpInscEstab, const TAliqGilRat& pAliqRat,
                                     std::string_view GroupName) {
  const bool em2x = Em2xGrupos(VersaoDF);
  // A process counts only when it has a number; an object created but left blank does not justify
  // the group in S-1.0.
  const bool procRat = pAliqRat.procAdmJudRatInst() && !pAliqRat.ProcAdmJudRat().nrProc.empty();
  const bool procFap = pAliqRat.procAdmJudFapInst() && !pAliqRat.ProcAdmJudFap().nrProc.empty();
  // Whether the employer can have a FAP at all depends on the kind of inscription, and FapEscrito
  // holds that rule. The name stands for the legal entity the rule is about.
  const bool pj = FapEscrito(pEmp.TpInsc);
  // S-1.0 writes the rate and the FAP given (the reader and the builder refuse a rate without its
  // process, FaltaNaAliqRat); the FAP of a legal entity's construction site is required there
  // (FapExigido): written, and empty with its alert when not given, never a default nor an empty group.
  const bool ratDada = pAliqRat.AliqRatDada;
  const bool fapExigido = !em2x && FapExigido(VersaoDF, pEmp.TpInsc, pTpInscEstab);
  // Tells whether a fap element will be written in S-1.0, either because a value was given or
  // because one is required. A required but missing FAP therefore also keeps the group from being
  // left out below.
  const bool fapDado = pj && (pAliqRat.FapDado || fapExigido);
  if (!pj) {
    // The FAP of an employer without a CNPJ: refused by the reader and the builder where the layout
    // says so (FapRecusado); elsewhere left out and named in the Log, never dropped without a word.
    const std::string motivo = "só cabe a um empregador com CNPJ (tpInsc 1)";
    if (pAliqRat.FapDado) AlertarDadoSemEfeito("fap", motivo);
    if (em2x && pAliqRat.AliqRatAjustDado) AlertarDadoSemEfeito("aliqRatAjust", motivo);
  }
  if (!em2x && pAliqRat.AliqRatAjustDado) AlertarDadoSemLugar("aliqRatAjust");
  // S-1.0 omits the group when there is no rate, FAP or process to put in it; 2.x always writes
  // it. The alerts above come before this return on purpose, since data not sent must be named
  // even if the group is absent.
  if (!em2x && !procRat && !procFap && !ratDada && !fapDado) return;

  Gerador.wGrupo(GroupName);
  // A rate not given in S-1.0 is left out, because AliqRat would still hold some code and be sent
  // as though the user had stated it.
  if (em2x || ratDada) Gerador.wCampo(tcStr, "", "aliqRat", 1, 1, 1, AliqRatToStr(pAliqRat.AliqRat));
  if (pj) {
    // Example in S-1.0: a construction site of a legal entity without FAP has fapExigido true, so
    // an empty required text is written and draws the alert; passing the number would send 0 as if
    // it were the factor. A site with a FAP of 1.5 takes the second branch, and an ordinary
    // establishment without one writes no element.
    if (fapExigido && !pAliqRat.FapDado)
      Gerador.wCampo(tcStr, "", "fap", 1, 5, 1, std::string());
    else if (em2x || fapDado)
      Gerador.wCampo(tcDe4, "", "fap", 1, 5, 0, pAliqRat.Fap);
    // The adjusted rate exists in 2.x only. For S-1.0 a value given was already named in the Log
    // above.
    if (em2x) Gerador.wCampo(tcDe4, "", "aliqRatAjust", 1, 5, 0, pAliqRat.AliqRatAjust);
  }
  if (pAliqRat.procAdmJudRatInst()) GerarProcAdmJudRat(pAliqRat.ProcAdmJudRat());
  if (pAliqRat.procAdmJudFapInst()) GerarProcAdmJudFap(pAliqRat.ProcAdmJudFap());
  FecharGrupo(Gerador, GroupName);
}

// Twin of GerarProcAdmJudFap, with the same three fields under another tag. It has no test of its
// own, so an existing object with blank fields is written with its alerts.
void TeSocialEvento::GerarProcAdmJudRat(const TProcAdmJudRat& pProcAdmJudRat) {
  Gerador.wGrupo("procAdmJudRat");
  Gerador.wCampo(tcStr, "", "tpProc", 1, 1, 1, TpProcToStr(pProcAdmJudRat.tpProc));
  Gerador.wCampo(tcStr, "", "nrProc", 1, 20, 1, pProcAdmJudRat.nrProc);
  Gerador.wCampo(tcStr, "", "codSusp", 1, 14, 1, pProcAdmJudRat.codSusp);  // required by every layout
  Gerador.wGrupo("/procAdmJudRat");
}

// The process behind the FAP, as the one above is behind the rate. A change in the fields of one
// most likely belongs in the other too.
void TeSocialEvento::GerarProcAdmJudFap(const TProcAdmJudFap& pProcAdmJudFap) {
  Gerador.wGrupo("procAdmJudFap");
  Gerador.wCampo(tcStr, "", "tpProc", 1, 1, 1, TpProcToStr(pProcAdmJudFap.tpProc));
  Gerador.wCampo(tcStr, "", "nrProc", 1, 20, 1, pProcAdmJudFap.nrProc);
  Gerador.wCampo(tcStr, "", "codSusp", 1, 14, 1, pProcAdmJudFap.codSusp);  // required by every layout
  Gerador.wGrupo("/procAdmJudFap");
}

void TeSocialEvento::GerarProcesso(std::string_view GroupName, const TProcesso& pProcesso, int CodSusp) {
  Gerador.wGrupo(GroupName);
  Gerador.wCampo(tcStr, "", "nrProc", 1, 21, 1, pProcesso.nrProc);
  // CodSusp does double duty: cpSemCodSusp leaves the element out altogether, and any other value
  // is handed on as the field's occurrence, so 1 makes the code required and 0 optional. Values
  // other than these have no meaning here.
  if (CodSusp != cpSemCodSusp) Gerador.wCampo(tcStr, "", "codSusp", 1, 14, CodSusp, pProcesso.codSusp);
  FecharGrupo(Gerador, GroupName);
}

// Not interchangeable with GerarExterior: here the complement is called "complem", the house
// number is optional and there is no country, which GerarIdePais writes in a group of its own.
void TeSocialEvento::GerarEndExt(const TEndExt& pEndExt) {
  Gerador.wGrupo("endExt");
  Gerador.wCampo(tcStr, "", "dscLograd", 1, 80, 1, pEndExt.dscLograd);
  Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 0, pEndExt.nrLograd);
  Gerador.wCampo(tcStr, "", "complem", 1, 30, 0, pEndExt.complem);
  Gerador.wCampo(tcStr, "", "bairro", 1, 60, 0, pEndExt.bairro);
  Gerador.wCampo(tcStr, "", "nmCid", 1, 50, 1, pEndExt.nmCid);
  Gerador.wCampo(tcStr, "", "codPostal", 1, 12, 0, pEndExt.codPostal);
  Gerador.wGrupo("/endExt");
}

// The tax number abroad is optional because the indicator beside it tells the beneficiary's
// situation; both the country and the indicator are required.
void TeSocialEvento::GerarIdePais(const TIdePais& pIdePais) {
  Gerador.wGrupo("idePais");
  Gerador.wCampo(tcStr, "", "codPais", 1, 3, 1, pIdePais.codPais);
  Gerador.wCampo(tcStr, "", "indNIF", 1, 1, 1, IndNIFToStr(pIdePais.indNIF));
  Gerador.wCampo(tcStr, "", "nifBenef", 1, 20, 0, pIdePais.nifBenef);
  Gerador.wGrupo("/idePais");
}

// =====================================================================================================
// Contract groups
// =====================================================================================================

void TeSocialEvento::GerarInfoContrato(const TInfoContrato& pInfoContrato, int pTipo,
                                       const TInfoRegimeTrab& pInfoRegimeTrab, TDateTime pDtDeslig) {
  const TInfoContrato& c = pInfoContrato;
  const bool em2x = Em2xGrupos(VersaoDF);
  Gerador.wGrupo("infoContrato");
  // S-1.0 describes the position and function by name and occupation code, 2.x by codes from the
  // company's own tables. All of these are optional, so an empty one disappears without an alert.
  if (!em2x) {
    Gerador.wCampo(tcStr, "", "nmCargo", 0, 100, 0, c.nmCargo);
    Gerador.wCampo(tcStr, "", "CBOCargo", 0, 6, 0, c.CBOCargo);
    Gerador.wCampo(tcDat, "", "dtIngrCargo", 0, 10, 0, DataGrupos(c.dtIngrCargo));
    Gerador.wCampo(tcStr, "", "nmFuncao", 0, 100, 0, c.nmFuncao);
    Gerador.wCampo(tcStr, "", "CBOFuncao", 0, 6, 0, c.CBOFuncao);
    Gerador.wCampo(tcStr, "", "acumCargo", 0, 1, 0, SimNaoFacultativoToStr(c.acumCargo));
  } else {
    Gerador.wCampo(tcStr, "", "codCargo", 0, 30, 0, c.CodCargo);
    Gerador.wCampo(tcStr, "", "codFuncao", 0, 30, 0, c.CodFuncao);
  }
  // The category is common to both layouts and sits between two layout-dependent parts, which is
  // why the layout is tested again right after it.
  Gerador.wCampo(tcInt, "", "codCateg", 1, 3, 1, c.CodCateg);
  if (em2x) {
    Gerador.wCampo(tcStr, "", "codCarreira", 0, 30, 0, c.codCarreira);
    Gerador.wCampo(tcDat, "", "dtIngrCarr", 0, 10, 0, DataGrupos(c.dtIngrCarr));
  } else {
    // The S-1.0 contract names the position and the function instead of coding them (a code with
    // its name given is not lost), and has no career.
    if (!c.CodCargo.empty() && c.nmCargo.empty()) AlertarDadoSemLugar("codCargo");
    if (!c.CodFuncao.empty() && c.nmFuncao.empty()) AlertarDadoSemLugar("codFuncao");
    if (!c.codCarreira.empty()) AlertarDadoSemLugar("codCarreira");
    // One day or more counts as a date, so the zero date, even with a time such as 0.5, is not
    // reported.
    if (c.dtIngrCarr >= 1) AlertarDadoSemLugar("dtIngrCarr");
  }
  // The inner groups follow in the order of the XML. Most of them leave themselves out when there
  // is no data, so the contract just calls them one after another.
  GerarRemuneracao(c.Remuneracao);
  GerarDuracao(c.Duracao, pTipo);
  GerarLocalTrabalho(c.LocalTrabalho);
  // Passes the employee data and the termination date along, since the group depends on more than
  // its own contents; the alerts for data without a place are also raised in there.
  GerarHorContratualContrato(c.HorContratual, pInfoRegimeTrab.InfoCeletista, pDtDeslig);
  if (em2x)
    GerarFiliacaoSindical(c.FiliacaoSindical);
  else if (c.FiliacaoSindical.Count() > 0)
    AlertarDadoSemLugar("filiacaoSindical");
  GerarAlvaraJudicial(c.AlvaraJudicial);
  GerarObservacoes(c.observacoes);
  // Asks whether the list exists before calling treiCap(). The trainings belong to the S-1.0
  // contract only.
  if (!em2x && c.treiCapInst()) GerarTreiCap(c.treiCap());
  Gerador.wGrupo("/infoContrato");
}

void TeSocialEvento::GerarRemuneracao(const TRemuneracao& pRemuneracao) {
  if (pRemuneracao.Omitido) return;  // none given where the layout lets the group go
  // The unit is compared by its layout code below, not by its enumeration name, so the rule reads
  // as in the layout: "6" and "7" are the variable units.
  const std::string und = UndSalFixoToStr(pRemuneracao.UndSalFixo);
  Gerador.wGrupo("remuneracao");
  Gerador.wCampo(tcDe2, "", "vrSalFx", 1, 14, 1, pRemuneracao.VrSalFx);
  Gerador.wCampo(tcStr, "", "undSalFixo", 1, 1, 1, und);
  // 2.x describes the variable units (6, 7) only; S-1.0 requires the description for them and takes
  // it with any unit (a monthly salary with commissions is described).
  if (und == "6" || und == "7" || !Em2xGrupos(VersaoDF))
    Gerador.wCampo(tcStr, "", "dscSalVar", 0, 255, 0, pRemuneracao.DscSalVar);
  Gerador.wGrupo("/remuneracao");
}

void TeSocialEvento::GerarDuracao(const TDuracao& pDuracao, int pTipo) {
  if (pDuracao.Omitido) return;  // none given where the layout lets the group go
  const std::string tpContr = TpContrToStr(pDuracao.TpContr);
  Gerador.wGrupo("duracao");
  Gerador.wCampo(tcStr, "", "tpContr", 1, 1, 1, tpContr);
  // A contract without an end date keeps its zero date and gets no dtTerm element.
  if (pDuracao.dtTerm != 0) Gerador.wCampo(tcDat, "", "dtTerm", 10, 10, 0, DataGrupos(pDuracao.dtTerm));
  // The clause on early termination fits only contracts with a term (codes 2 and 3) and only types
  // 1 and 2. Given elsewhere it goes to the Log, and the wording tells which condition failed: the
  // kind of contract is looked at first, then the contract change.
  if ((tpContr == "2" || tpContr == "3") && (pTipo == 1 || pTipo == 2))
    Gerador.wCampo(tcStr, "", "clauAssec", 1, 1, 0, SimNaoFacultativoToStr(pDuracao.clauAssec));
  else if (pDuracao.clauAssec != snfNada)
    // The contract change has no such element in any layout.
    AlertarDadoSemEfeito("clauAssec", tpContr != "2" && tpContr != "3" ? "informado com tpContr diferente de 2 e 3"
                                                                       : "informado numa alteração contratual");
  // The object of a contract for a determined fact: 2.04.01 and 2.04.02 have no such element.
  if (!ObjDetNoLeiaute(VersaoDF)) {
    // Reported whatever the kind of contract, because these layouts have no element for it at all.
    if (!pDuracao.objDet.empty()) AlertarDadoSemLugar("objDet");
  } else if (tpContr == "3") {
    // Required for kind "3", so a missing object is written empty with an alert.
    Gerador.wCampo(tcStr, "", "objDet", 1, 255, 1, pDuracao.objDet);
  }
  Gerador.wGrupo("/duracao");
}

void TeSocialEvento::GerarLocalTrabalho(const TLocalTrabalho& pLocalTrabalho) {
  // S-1.0 lets the workplace go where its rule allows (an admission with its termination: "F"):
  // with neither place given the group is left out, never written empty.
  const TLocalTrabDom& d = pLocalTrabalho.LocalTrabDom;
  // These are the same tests with which the two writers below decide to stay silent. If one of
  // them gets a new condition, this one needs it as well, or S-1.0 could end up with an empty
  // localTrabalho. In 2.x the outer group is written in any case.
  if (!Em2xGrupos(VersaoDF) && pLocalTrabalho.LocalTrabGeral.NrInsc.empty() && d.TpLograd.empty() &&
      d.DscLograd.empty())
    return;
  Gerador.wGrupo("localTrabalho");
  // The two places do not exclude each other here: each is written when its own data are there.
  GerarLocalTrabGeral(pLocalTrabalho.LocalTrabGeral);
  GerarLocalTrabDom(pLocalTrabalho.LocalTrabDom);
  Gerador.wGrupo("/localTrabalho");
}

void TeSocialEvento::GerarLocalTrabGeral(const TLocalTrabGeral& pLocalTrabGeral) {
  // The inscription number tells whether the place was given; a complementary description alone
  // does not bring the group.
  if (pLocalTrabGeral.NrInsc.empty()) return;
  Gerador.wGrupo("localTrabGeral");
  Gerador.wCampo(tcStr, "", "tpInsc", 1, 1, 1, TpInscToStr(pLocalTrabGeral.TpInsc));
  Gerador.wCampo(tcStr, "", "nrInsc", 1, 15, 1, pLocalTrabGeral.NrInsc);
  Gerador.wCampo(tcStr, "", "descComp", 0, 80, 0, pLocalTrabGeral.DescComp);
  Gerador.wGrupo("/localTrabGeral");
}

void TeSocialEvento::GerarLocalTrabDom(const TLocalTrabDom& pLocalTrabDom) {
  const TLocalTrabDom& d = pLocalTrabDom;
  // The kind of street is optional in S-1.0: the street's name tells the group is there.
  if (d.TpLograd.empty() && d.DscLograd.empty()) return;
  // The S-1.0 layout names the domestic (and temporary) workplace "localTempDom".
  const std::string_view grupo = EmS10Grupos(VersaoDF) ? "localTempDom" : "localTrabDom";
  // The name chosen above is used again for the closing tag, so the two layouts cannot get
  // mismatched tags.
  Gerador.wGrupo(grupo);
  Gerador.wCampo(tcStr, "", "tpLograd", 1, 4, EmS10Grupos(VersaoDF) ? 0 : 1, d.TpLograd);
  Gerador.wCampo(tcStr, "", "dscLograd", 1, 80, 1, d.DscLograd);
  Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 1, d.NrLograd);
  Gerador.wCampo(tcStr, "", "complemento", 0, 30, 0, d.Complemento);
  Gerador.wCampo(tcStr, "", "bairro", 0, 60, 0, d.Bairro);
  Gerador.wCampo(tcStr, "", "cep", 1, 8, 1, d.Cep);
  Gerador.wCampo(tcInt, "", "codMunic", 7, 7, 1, d.CodMunic);
  Gerador.wCampo(tcStr, "", "uf", 2, 2, 1, d.Uf);
  FecharGrupo(Gerador, grupo);
}

void TeSocialEvento::GerarLocalTrabInterm(const TBrasil& pLocalTrabInterm) {
  const TBrasil& b = pLocalTrabInterm;
  // Here the kind of street is required and decides about the group, while GerarLocalTrabDom also
  // accepts the street's name alone. The complement is spelt "complem" in this group.
  if (b.TpLograd.empty()) return;
  Gerador.wGrupo("localTrabInterm");
  Gerador.wCampo(tcStr, "", "tpLograd", 1, 4, 1, b.TpLograd);
  Gerador.wCampo(tcStr, "", "dscLograd", 1, 80, 1, b.DscLograd);
  Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 1, b.NrLograd);
  Gerador.wCampo(tcStr, "", "complem", 0, 30, 0, b.Complemento);
  Gerador.wCampo(tcStr, "", "bairro", 0, 60, 0, b.Bairro);
  Gerador.wCampo(tcStr, "", "cep", 1, 8, 1, b.Cep);
  Gerador.wCampo(tcInt, "", "codMunic", 7, 7, 1, b.CodMunic);
  Gerador.wCampo(tcStr, "", "uf", 2, 2, 1, b.UF);
  Gerador.wGrupo("/localTrabInterm");
}

void TeSocialEvento::GerarHorContratualContrato(const THorContratual& pHorContratual,
                                                const TInfoCeletista& pInfoCeletista, TDateTime pDtDeslig) {
  const THorContratual& h = pHorContratual;
  // HorContratualEnviado decides from the layout, the regime, the termination date and whether the
  // group or any day was given. The alerts that follow do not depend on its answer, so data
  // without a place are named even when the group is not sent.
  if (HorContratualEnviado(VersaoDF, pInfoCeletista, pDtDeslig, h.Informado, h.horario.Count() > 0))
    GerarHorContratual(h);
  // The days of the schedule given where the layout has none (S-1.0), with or without the group;
  // so the description of the journey and the night work (S-1.0 only) and the description of the
  // kind of journey (2.x only).
  if (!HorarioNoLeiaute(VersaoDF) && h.horario.Count() > 0) AlertarDadoSemLugar("horario");
  // Each layout reports what only the other one knows: dscJorn and horNoturno in 2.x, dscTpJorn in
  // S-1.0.
  if (Em2xGrupos(VersaoDF)) {
    if (!h.dscJorn.empty()) AlertarDadoSemLugar("dscJorn");
    if (h.horNoturno != snfNada) AlertarDadoSemLugar("horNoturno");
  } else if (!h.dscTpJorn.empty()) {
    AlertarDadoSemLugar("dscTpJorn");
  }
}

void TeSocialEvento::GerarHorContratual(const THorContratual& pHorContratual) {
  const THorContratual& h = pHorContratual;
  const bool em2x = Em2xGrupos(VersaoDF);
  Gerador.wGrupo("horContratual");
  Gerador.wCampo(tcDe2, "", "qtdHrsSem", 0, 4, 0, h.qtdHrsSem);
  // Journey kinds the layout does not know are still written; the alert tells the user.
  if (em2x && (h.tpJornada == tjJornadaComHorarioDiarioFixoEFolgaFixaDomingo ||
               h.tpJornada == tjJornadaComHorarioDiarioFixoEFolgaFixaExcetoDomingo ||
               h.tpJornada == tjJornadaComHorarioDiarioFixoEFolhaFixaOutroDiaDaSemana ||
               h.tpJornada == tjTurnoIninterruptoDeRevezamento))
    Gerador.wAlerta("", "tpJornada", "", ConverterTextoNativo("Atenção! Tipo de Jornada não existe na versão ve02_05_00"));
  else if (!em2x && h.tpJornada == tjJornadaComHorarioDiarioFolgaFixos)
    Gerador.wAlerta("", "tpJornada", "", ConverterTextoNativo("Atenção! Tipo de Jornada não existe na versão veS01_00_00"));
  // Taken as a code once and used for the field, the test for "9" and the alert's text, so all
  // three speak of the same value.
  const std::string tpJornada = TpJornadaToStr(h.tpJornada);
  Gerador.wCampo(tcStr, "", "tpJornada", 1, 1, 1, tpJornada);
  // 2.x describes the kind of journey of kind 9 alone: one given with another kind is named in the
  // Log (the INI reader refuses it before; the payroll's description goes with whatever kind).
  if (em2x && tpJornada == "9")
    Gerador.wCampo(tcStr, "", "dscTpJorn", 0, 100, 0, h.dscTpJorn);
  else if (em2x && !h.dscTpJorn.empty())
    AlertarDadoSemEfeito("dscTpJorn", "só cabe ao tipo de jornada 9 (tpJornada " + tpJornada + ")");
  Gerador.wCampo(tcStr, "", "tmpParc", 1, 1, 1, TmpParcToStr(h.tmpParc));
  // 2.x lists the days with their timetable codes, whereas S-1.0 replaces that list with a
  // night-work flag and a description in words.
  if (em2x) {
    GerarHorario(h.horario);
  } else {
    Gerador.wCampo(tcStr, "", "horNoturno", 0, 1, 0, SimNaoFacultativoToStr(h.horNoturno));
    Gerador.wCampo(tcStr, "", "dscJorn", 1, 999, 1, h.dscJorn);  // required in S-1.0
  }
  Gerador.wGrupo("/horContratual");
}

// One group per day entry. Several entries for the same day are written as they come, without
// merging or sorting.
void TeSocialEvento::GerarHorario(const THorarioCollection& pHorario) {
  for (const THorarioCollectionItem* h : pHorario) {
    Gerador.wGrupo("horario");
    Gerador.wCampo(tcStr, "", "dia", 1, 1, 1, TpDiaToStr(h->Dia));
    Gerador.wCampo(tcStr, "", "codHorContrat", 1, 30, 1, h->CodHorContrat);
    Gerador.wGrupo("/horario");
  }
  AlertarOcorrencias(Gerador, "horario", "Lista de Diárias do Horário Contatual", pHorario.Count(), 99);
}

void TeSocialEvento::GerarFiliacaoSindical(const TFiliacaoSindical& pFiliacaoSindical) {
  for (const TFiliacaoSindicalItem* f : pFiliacaoSindical) {
    Gerador.wGrupo("filiacaoSindical");
    Gerador.wCampo(tcStr, "", "cnpjSindTrab", 1, 14, 1, f->CnpjSindTrab);
    Gerador.wGrupo("/filiacaoSindical");
  }
  // Only two memberships fit the layout. A third is still written, and the alert tells the user of
  // the excess.
  AlertarOcorrencias(Gerador, "filiacaoSindical", "Lista de Filiação Sindical", pFiliacaoSindical.Count(), 2);
}

void TeSocialEvento::GerarAlvaraJudicial(const TAlvaraJudicial& pAlvaraJudicial) {
  // The process number is the only content, so without it there is no group.
  if (pAlvaraJudicial.NrProcJud.empty()) return;
  Gerador.wGrupo("alvaraJudicial");
  Gerador.wCampo(tcStr, "", "nrProcJud", 1, 20, 1, pAlvaraJudicial.NrProcJud);
  Gerador.wGrupo("/alvaraJudicial");
}

void TeSocialEvento::GerarObservacoes(const TObservacoesCollection& pObservacoes) {
  // Every remark gets an "observacoes" group of its own despite the plural name. The text is
  // required, so an item left blank draws an alert instead of being skipped.
  for (const TObservacoesCollectionItem* o : pObservacoes) {
    Gerador.wGrupo("observacoes");
    Gerador.wCampo(tcStr, "", "observacao", 1, 255, 1, o->observacao);
    Gerador.wGrupo("/observacoes");
  }
  AlertarOcorrencias(Gerador, "observacoes", "Lista de Observações", pObservacoes.Count(), 99);
}

void TeSocialEvento::GerarTreiCap(const TtreiCapCollection& pTreiCap) {
  for (const TtreiCapCollectionItem* t : pTreiCap) {
    // Only the training codes the layout admits here are written.
    const int cod = t->codTreiCap;
    // Admits 1006, 1207 and the range 3701 to 3719, both ends included: 3719 is written, 3720 is
    // passed over without an alert.
    if (!(cod == 1006 || cod == 1207 || (cod >= 3701 && cod <= 3719))) continue;
    Gerador.wGrupo("treiCap");
    Gerador.wCampo(tcInt, "", "codTreiCap", 4, 4, 1, cod);
    Gerador.wGrupo("/treiCap");
  }
  // Every item counts, the skipped ones too.
  AlertarOcorrencias(Gerador, "treiCap",
                     "Treinamentos, capacitações, exercícios simulados, autorizações ou outras anotações",
                     pTreiCap.Count(), 99);
}

// =====================================================================================================
// Groups of the workers without employment bond
// =====================================================================================================

bool TeSocialEvento::CategoriaSemNatureza(int codCateg) noexcept {
  return codCateg == 305 || codCateg == 721 || codCateg == 722 || codCateg == 771 || codCateg == 901;
}

bool TeSocialEvento::CargoFuncaoNoLeiaute(const TcargoFuncao& cf) const {
  // The function does not count in 2.x, because the position code is required in the group and
  // would come out empty. In S-1.0 all four fields are optional, so any one of them is enough.
  if (Em2xGrupos(VersaoDF)) return !cf.codCargo.empty();
  return !cf.nmCargo.empty() || !cf.CBOCargo.empty() || !cf.nmFuncao.empty() || !cf.CBOFuncao.empty();
}

void TeSocialEvento::GerarCargoFuncao(const TcargoFuncao& cf) {
  // The question is kept in a method of its own so that callers can ask beforehand whether the
  // group will appear, with the same rule that is applied here.
  if (!CargoFuncaoNoLeiaute(cf)) return;
  Gerador.wGrupo("cargoFuncao");
  if (Em2xGrupos(VersaoDF)) {
    Gerador.wCampo(tcStr, "", "codCargo", 1, 30, 1, cf.codCargo);
    Gerador.wCampo(tcStr, "", "codFuncao", 1, 30, 0, cf.codFuncao);
  } else {
    Gerador.wCampo(tcStr, "", "nmCargo", 0, 100, 0, cf.nmCargo);
    Gerador.wCampo(tcStr, "", "CBOCargo", 0, 6, 0, cf.CBOCargo);
    Gerador.wCampo(tcStr, "", "nmFuncao", 0, 100, 0, cf.nmFuncao);
    Gerador.wCampo(tcStr, "", "CBOFuncao", 0, 6, 0, cf.CBOFuncao);
  }
  Gerador.wGrupo("/cargoFuncao");
}

// Differs from GerarRemuneracao in two ways: it does not look at the Omitido mark, so the caller
// decides whether the group is due, and it writes the description with any unit of pay in every
// layout.
void TeSocialEvento::GerarRemuneracaoSemVinculo(const TRemuneracao& r) {
  Gerador.wGrupo("remuneracao");
  Gerador.wCampo(tcDe2, "", "vrSalFx", 1, 14, 1, r.VrSalFx);
  Gerador.wCampo(tcStr, "", "undSalFixo", 1, 1, 1, UndSalFixoToStr(r.UndSalFixo));
  Gerador.wCampo(tcStr, "", "dscSalVar", 1, 255, 0, r.DscSalVar);
  Gerador.wGrupo("/remuneracao");
}

void TeSocialEvento::GerarInfoEstagiario(const TinfoEstagiario& e) {
  // The expected end date is required for a trainee, so its absence means that there are no
  // trainee data and nothing at all is written or reported.
  if (!DataInformadaGrupos(e.dtPrevTerm)) return;
  const bool em2x = Em2xGrupos(VersaoDF);
  Gerador.wGrupo("infoEstagiario");
  Gerador.wCampo(tcStr, "", "natEstagio", 1, 1, 1, NatEstagioToStr(e.natEstagio));
  // A flag tells a level that was given from the default of the enumeration, which would otherwise
  // be sent as the user's statement.
  if (e.nivEstagioInformado) Gerador.wCampo(tcStr, "", "nivEstagio", 1, 1, 1, NivelEstagioToStr(e.nivEstagio));
  Gerador.wCampo(tcStr, "", "areaAtuacao", 1, 50, 0, e.areaAtuacao);
  Gerador.wCampo(tcStr, "", "nrApol", 1, 30, 0, e.nrApol);
  if (em2x)
    Gerador.wCampo(tcDe2, "", "vlrBolsa", 1, 14, 0, e.vlrBolsa);
  else if (e.vlrBolsa != 0)
    AlertarDadoSemLugar("vlrBolsa");
  Gerador.wCampo(tcDat, "", "dtPrevTerm", 10, 10, 1, DataGrupos(e.dtPrevTerm));

  const TinstEnsino& i = e.instEnsino;
  // The group of the school is written for every trainee, whether by CNPJ or by name.
  Gerador.wGrupo("instEnsino");
  Gerador.wCampo(tcStr, "", "cnpjInstEnsino", 14, 14, 0, i.cnpjInstEnsino);
  // Without the institution's CNPJ its name and address say which it is (S-1.0 asks for them then).
  if (em2x || i.cnpjInstEnsino.empty()) {
    // Only the name is required. In S-1.0 this part is reached just when the CNPJ is missing, so a
    // school with neither one alerts here.
    Gerador.wCampo(tcStr, "", "nmRazao", 1, 100, 1, i.nmRazao);
    Gerador.wCampo(tcStr, "", "dscLograd", 1, 80, 0, i.dscLograd);
    Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 0, i.nrLograd);
    Gerador.wCampo(tcStr, "", "bairro", 1, 60, 0, i.bairro);
    Gerador.wCampo(tcStr, "", "cep", 1, 8, 0, i.Cep);
    Gerador.wCampo(tcInt, "", "codMunic", 7, 7, 0, i.codMunic);
    Gerador.wCampo(tcStr, "", "uf", 2, 2, 0, i.Uf);
  } else if (!i.nmRazao.empty() || !i.dscLograd.empty() || !i.nrLograd.empty() || !i.bairro.empty() ||
             !i.Cep.empty() || i.codMunic != 0 || !i.Uf.empty()) {
    // The layout's choice (the INI readers leave them unread): named for the table's reason.
    AlertarDadoSemEfeito("instEnsino (nome e endereço)",
                         "informado com o CNPJ (" + TLeitorIniEvento::MotivoDaEscolha(TLeitorIniEvento::esEscolaPeloCnpj) +
                             ")");
  }
  Gerador.wGrupo("/instEnsino");

  // S-1.0 has only the agent's CNPJ and the supervisor's CPF: the 2.x keys given are named in the Log
  // as not sent, with or without the group.
  const TageIntegracao& a = e.ageIntegracao;
  // The agent's CNPJ decides about the group. In 2.x the agent's name and address are then mostly
  // required, in S-1.0 the CNPJ stands alone.
  if (!a.cnpjAgntInteg.empty()) {
    Gerador.wGrupo("ageIntegracao");
    Gerador.wCampo(tcStr, "", "cnpjAgntInteg", 14, 14, 1, a.cnpjAgntInteg);
    if (em2x) {
      Gerador.wCampo(tcStr, "", "nmRazao", 1, 100, 1, a.nmRazao);
      Gerador.wCampo(tcStr, "", "dscLograd", 1, 80, 1, a.dscLograd);
      Gerador.wCampo(tcStr, "", "nrLograd", 1, 10, 1, a.nrLograd);
      Gerador.wCampo(tcStr, "", "bairro", 1, 60, 0, a.bairro);
      Gerador.wCampo(tcStr, "", "cep", 1, 8, 1, a.Cep);
      // The municipality has seven digits: a code not given is left out, never written as "0".
      if (a.codMunic > 0) Gerador.wCampo(tcStr, "", "codMunic", 7, 7, 0, std::to_string(a.codMunic));
      Gerador.wCampo(tcStr, "", "uf", 2, 2, 1, a.Uf);
    }
    Gerador.wGrupo("/ageIntegracao");
  }
  // Placed after the group and outside its test, so that an address given without a CNPJ is
  // reported too.
  if (!em2x && (!a.nmRazao.empty() || !a.dscLograd.empty() || !a.nrLograd.empty() || !a.bairro.empty() ||
                !a.Cep.empty() || a.codMunic != 0 || !a.Uf.empty()))
    AlertarDadoSemLugar("ageIntegracao (nome e endereço)");

  const TsupervisorEstagio& s = e.supervisorEstagio;
  // The supervisor is identified by CPF, and a name without one does not open the group. In 2.x
  // the name is then required.
  if (!s.cpfSupervisor.empty()) {
    Gerador.wGrupo("supervisorEstagio");
    Gerador.wCampo(tcStr, "", "cpfSupervisor", 11, 11, 1, s.cpfSupervisor);
    if (em2x) Gerador.wCampo(tcStr, "", "nmSuperv", 1, 70, 1, s.nmSuperv);
    Gerador.wGrupo("/supervisorEstagio");
  }
  // S-1.0 has no element for the supervisor's name, so it is named in the Log even when the CPF
  // was sent.
  if (!em2x && !s.nmSuperv.empty()) AlertarDadoSemLugar("nmSuperv");
  Gerador.wGrupo("/infoEstagiario");
}
