/*
 * Turns the texts of imported payroll records into typed eSocial event fields and carries each
 * builder's failures to the error file and the window. The conversions and the group checks raise
 * through ErroCampo, and TConstrucao::Proteger catches that, undoes the item being filled and
 * hands the message to Relatar. After a record has been filled, ConferirCamposObrigatorios writes
 * the event once and raises on required elements left empty, so the same path reports them. Codes
 * mostly arrive as ordinals stored by the file reader, so there are conversions in both
 * directions: to the enumeration for the event, and back to the file's code for messages. The
 * sample heads and the exact money sum stand apart from the record path.
 */
#include "payroll/assembly/ConstrutorFolha.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "esocial/ROZodIvavuv.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/pcesGrupoEventos.h"
#include "payroll/import/LeitorLinhasIni.h"
#include "platform/CodePage.h"
#include "platform/Formatting.h"
#include "platform/StrUtils.h"

namespace folhaconstrutor {

// The wording "campo ", the name, then a comma is relied on elsewhere: ComChavesEscritas finds
// "campo [section] key" in the finished message and takes the key up to the first comma, colon or
// blank. A change to this format stops keys from being replaced by the file's spelling.
void ErroCampo(std::string_view Campo, std::string_view Texto, const std::string& Motivo) {
  throw EConvertError("campo " + std::string(Campo) + ", valor " + ValorCitado(Texto) + ": " + Motivo);
}

void NomearEstatutarioNaoEnviado(TFolha& Folha, std::string_view Evento,
                                 std::initializer_list<std::pair<const char*, const std::string*>> Chaves,
                                 bool CeletistaEnviado, TLeitorIniEvento::TEscolha Escolha) {
  // The reason depends on whether the CLT group goes out. If it does, the text comes from the
  // layout's choice between the two regimes; if not, the log states that this payroll does not
  // send the statutory one.
  const std::string motivo = CeletistaEnviado ? TLeitorIniEvento::MotivoDaEscolha(Escolha, TLeitorIniEvento::ladoA)
                                              : "a folha não envia o regime estatutário, [infoEstatutario]";
  // Given as the import gives a value (no blanks or characters the writer drops), and as the INI
  // readers do (no "0" of a key read as none).
  for (const auto& [chave, valor] : Chaves)
    if (Informado(*valor) && TLeitorIniEvento::ValorDado(chave, *valor))
      Folha.Janela().AdicionarLog(std::string(Evento) + ": [infoEstatutario] " + chave + ", valor " + ValorCitado(*valor) +
                                  ": não será enviado; " + motivo + ".");
}

// Returns the argument itself, not a copy, so the reference is good only while the caller's string
// lives.
const std::string& ValorExigido(std::string_view Campo, const std::string& Valor) {
  if (!Informado(Valor)) ErroCampo(Campo, Valor, kValorNaoInformado);
  return Valor;
}

// The list accepted is shorter than the list stored. The reader keeps days 1 to 11 as ordinals 0
// to 10, and CodigoDaFaixa<1, 11> turns a refused ordinal back for the message: stored "9" is
// reported as day "10", with "1 a 8" as the accepted days.
tpTpDia DiaDoHorario(std::string_view Campo, const std::string& Dia) {
  return OrdinalOuRecusa<tpTpDia>(Campo, ValorExigido(Campo, Dia), diDiaVariavel + 1, "1 a 8", CodigoDaFaixa<1, 11>);
}

// Two passes are needed because an optional key given last still makes the group present. Only
// after every key has been looked at can an empty required one be judged.
void ExigirChavesDoGrupo(std::initializer_list<TChaveDoGrupo> Chaves) {
  bool dado = false;
  for (const TChaveDoGrupo& c : Chaves) dado = dado || Informado(*c.Valor);
  if (!dado) return;
  for (const TChaveDoGrupo& c : Chaves)
    if (c.Obrigatoria && !Informado(*c.Valor)) ErroCampo(c.Campo, c.DoArquivo(), kValorNaoInformado);
}

std::string ExigidoPeloCodigo(std::string_view CampoSeletor, std::string_view Seletor) {
  return "o leiaute o exige com " + std::string(CampoSeletor) + " " + ValorCitado(Seletor);
}

// Vedado refuses the first key that has a value; Exigido refuses a group with no value at all. One
// value is enough to pass here, even an optional one, so completeness of a partly filled group is
// left to ExigirChavesDoGrupo. If no key is marked Obrigatoria, an absent group raises nothing
// even under Exigido.
void GrupoPeloCodigo(std::initializer_list<TChaveDoGrupo> Chaves, TExigenciaGrupo Exigencia,
                     std::string_view CampoSeletor, std::string_view Seletor) {
  for (const TChaveDoGrupo& c : Chaves)
    if (Exigencia == TExigenciaGrupo::Vedado && Informado(*c.Valor))
      ErroCampo(c.Campo, c.DoArquivo(),
                "informado com " + std::string(CampoSeletor) + " " + ValorCitado(Seletor) + ", que não o admite no leiaute S-1.0");
  if (Exigencia != TExigenciaGrupo::Exigido) return;
  for (const TChaveDoGrupo& c : Chaves)
    if (Informado(*c.Valor)) return;
  for (const TChaveDoGrupo& c : Chaves)
    if (c.Obrigatoria)
      ErroCampo(c.Campo, c.DoArquivo(), std::string(kValorNaoInformado) + "; " + ExigidoPeloCodigo(CampoSeletor, Seletor));
}

int64_t Inteiro(std::string_view Campo, std::string_view Texto) {
  // The blanks around a number are those the writer drops: every character up to U+0020.
  std::string_view t = TrimView(Texto);
  bool negativo = false;
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
    negativo = t.front() == '-';
    t.remove_prefix(1);
  }
  // Catches an empty text as well as a lone sign, which would otherwise skip the loop and read as
  // 0.
  if (t.empty()) ErroCampo(Campo, Texto, "não é um número inteiro");
  // Accumulated as a negative number, which holds the whole range of int64_t.
  int64_t v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') ErroCampo(Campo, Texto, "não é um número inteiro");
    const int d = c - '0';
    // Tests before multiplying, since signed overflow is undefined. Division truncates toward
    // zero, which for negatives gives the lowest v that still fits. With v = -922337203685477580,
    // the digit 8 passes and reaches the minimum exactly, while the digit 9 makes the bound
    // -922337203685477579 and is refused.
    if (v < (std::numeric_limits<int64_t>::min() + d) / 10) ErroCampo(Campo, Texto, "número fora do limite");
    v = v * 10 - d;
  }
  if (!negativo) {
    // The minimum has no positive counterpart, so negating it would overflow.
    // "-9223372036854775808" is accepted, but the same digits without the minus are refused here.
    if (v == std::numeric_limits<int64_t>::min()) ErroCampo(Campo, Texto, "número fora do limite");
    v = -v;
  }
  return v;
}

int Inteiro32(std::string_view Campo, std::string_view Texto) {
  const int64_t v = Inteiro(Campo, Texto);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    ErroCampo(Campo, Texto, "número fora do limite");
  return static_cast<int>(v);
}

// Compares in 64 bits before narrowing, so a large number cannot wrap into the range. The message
// gives the ordinals from 0, which suits texts that hold the ordinal itself; for values converted
// by a reader, OrdinalDoArquivo gives the file's codes instead.
int Ordinal(std::string_view Campo, std::string_view Texto, int Quantidade) {
  const int64_t v = Inteiro(Campo, Texto);
  if (v < 0 || v >= Quantidade)
    ErroCampo(Campo, Texto, "código fora da tabela (0 a " + IntToStr(Quantidade - 1) + ")");
  return static_cast<int>(v);
}

int OrdinalDoArquivo(std::string_view Campo, std::string_view Texto, int Quantidade, int Primeiro) {
  // Primeiro affects the message and not the result. With Quantidade 4 and Primeiro 1, stored "2"
  // returns 2, and a refusal lists "1 a 4".
  return OrdinalOuRecusa(Campo, Texto, Quantidade, IntToStr(Primeiro) + " a " + IntToStr(Primeiro + Quantidade - 1));
}

int OrdinalOuRecusa(std::string_view Campo, std::string_view Texto, int Quantidade, std::string_view Aceitos,
                    TCodigoDoArquivo Lido) {
  int n = 0;
  // The range test comes before the template overloads cast the number to an enumeration, so no
  // value outside the list reaches the cast. Without Lido the refused text is shown as stored,
  // which is right when the reader keeps unknown codes as read. With Lido, an ordinal the reader
  // did convert is shown as its file code.
  if (!folhaini::TextoInteiro(TrimView(Texto), n) || n < 0 || n >= Quantidade)
    ErroCampo(Campo, Lido ? Lido(Texto) : std::string(Texto), "código fora da tabela (aceitos: " + std::string(Aceitos) + ")");
  return n;
}


std::string CodigoDoOrdinal(std::string_view Valor, int Quantidade, const std::function<std::string(int)>& Codigo) {
  int n = 0;
  // A value that is no ordinal of the list was kept as read, so it already is the file's text and
  // goes back untouched. For the codes 1 to 4, stored "2" becomes "3", while "7" stays "7".
  if (!folhaini::TextoInteiro(TrimView(Valor), n) || n < 0 || n >= Quantidade) return std::string(Valor);
  return Codigo(n);
}

std::string CodigoDaFaixa(std::string_view Valor, int Primeiro, int Ultimo) {
  return CodigoDoOrdinal(Valor, Ultimo - Primeiro + 1, [Primeiro](int n) { return IntToStr(n + Primeiro); });
}

std::string CodigoDaLista(std::string_view Valor, std::initializer_list<std::string_view> Codigos) {
  return CodigoDoOrdinal(Valor, static_cast<int>(Codigos.size()),
                         [Codigos](int n) { return std::string(Codigos.begin()[n]); });
}

std::string SimNaoDoArquivo(std::string_view Valor) { return CodigoDaLista(Valor, {"S", "N"}); }

tpTpInsc TpInscDoArquivo(std::string_view Campo, std::string_view Texto, TVersaoeSocial Versao,
                         std::initializer_list<int> AceitosS10, std::string_view Elemento) {
  // Any of the four kinds passes for layouts other than S-1.0. For S-1.0 the ordinal plus one is
  // compared with AceitosS10, which holds file codes: with {1, 3, 4}, stored "1" means code 2 and
  // is refused. TpInscForaDoS10 does not return, so the function needs no value after it.
  const tpTpInsc t = OrdinalDoArquivo<tpTpInsc>(Campo, Texto, 4);
  if (Versao != veS01_00_00) return t;
  for (int c : AceitosS10)
    if (c == static_cast<int>(t) + 1) return t;
  TpInscForaDoS10(Campo, CodigoDaFaixa<1, 4>(Texto), Elemento, AceitosS10);
}

void TpInscForaDoS10(std::string_view Campo, const std::string& Codigo, std::string_view Elemento,
                     std::initializer_list<int> AceitosS10) {
  std::string aceitos;
  for (int c : AceitosS10) aceitos += (aceitos.empty() ? "" : ", ") + IntToStr(c);
  ErroCampo(Campo, Codigo, "o tipo de inscrição " + Codigo + " do arquivo não existe no leiaute S-1.0 em " +
                               std::string(Elemento) + " (aceitos: " + aceitos + ")");
}

double Decimal(std::string_view Campo, std::string_view Texto) {
  std::string t(Texto);
  // With "." turned into "," and the separator set to match, "44.5" and "44,5" both read 44.5
  // whatever the regional separator is. The setting is changed on a local copy, so DecimalRegional
  // keeps reading with the regional one.
  for (char& c : t)
    if (c == '.') c = ',';
  double v;
  TFormatSettings fs = platform::CurrentFormatSettings();
  fs.DecimalSeparator = ',';
  if (!TryStrToFloat(t, v, fs)) ErroCampo(Campo, Texto, "não é um número decimal");
  return v;
}

TDateTime Data(std::string_view Campo, std::string_view Texto) {
  TDateTime d;
  if (!TryStrToDate(Texto, d, platform::CurrentFormatSettings())) ErroCampo(Campo, Texto, "não é uma data");
  return d;
}

void AdicionarArquivoCompactado(TFolha& Folha, const std::string& ArquivoIni) {
  // ArquivosListados is searched by the upper-cased name, and its value holds the name as listed,
  // which is what the window shows.
  auto it = Folha.ArquivosListados.find(UpperCase(ArquivoIni));
  const std::string& nome = it == Folha.ArquivosListados.end() ? ArquivoIni : it->second;
  Folha.Janela().AdicionarCompactado(Folha.PastaImportacao + "/" + nome);
}

TpProcEmi ProcEmiDoEmpregador(int) { return peAplicEmpregador; }

tpTpInsc TpInscDoEmpregador(int Indice) {
  // Refused before the choice below, because any index other than tePessoaFisica would otherwise
  // come out as tiCNPJ, even when no employer kind is selected.
  if (Indice < tePessoaJuridica || Indice > teOrgaoPublicoAutonomoFederal)
    ErroCampo("cbTEmpregador", IntToStr(Indice), "tipo de empregador não selecionado");
  return Indice == tePessoaFisica ? tiCPF : tiCNPJ;
}

std::string VerProc(std::string_view Texto) {
  std::string v = folhaini::SemBrancos(Texto);
  return v.empty() ? "1.0" : v;
}

TModoLancamento ModoLancamento(std::string_view Texto) {
  const std::string m = UpperCase(Texto);
  if (m == "ALTERACAO") return mlAlteracao;
  if (m == "EXCLUSAO") return mlExclusao;
  return mlInclusao;
}

// With PreencherTpInsc false the employer index is not checked, and TpInsc keeps what it had. With
// true, an unselected kind raises after ProcEmi and VerProc have been set, so the event may be
// left partly filled for the caller's undo to remove.
void PreencherIdentificacao(TFolha& Folha, TIdeEvento& IdeEvento, TIdeEmpregador& IdeEmpregador,
                            std::string_view VerProcRegistro, bool PreencherTpInsc) {
  IJanelaFolha& janela = Folha.Janela();
  const int indice = janela.Indice("cbTEmpregador");
  IdeEvento.ProcEmi = ProcEmiDoEmpregador(indice);
  IdeEvento.VerProc = VerProc(VerProcRegistro);
  if (PreencherTpInsc) IdeEmpregador.TpInsc = TpInscDoEmpregador(indice);
  IdeEmpregador.NrInsc = janela.Texto("edtIdEmpregador");
}

// Keeps a reference to the TFolha, which must outlive this object, and its own copies of both
// names.
TConstrucao::TConstrucao(TFolha& AFolha, std::string AArquivoIni, std::string ACodigo)
    : Folha(AFolha), ArquivoIni(std::move(AArquivoIni)), Codigo(std::move(ACodigo)) {}

void TConstrucao::Executar(const std::function<void(TConstrucao&)>& Corpo) {
  // Runs outside the protection: the file entry stands even if Corpo fails, and an error raised
  // while adding it goes to the caller instead of to Relatar.
  AdicionarArquivoCompactado(Folha, ArquivoIni);
  Proteger(Corpo);
}

namespace {

// The message with each key it names ("campo [dadosRubrica] codIncIRRF, ...") as the file writes it
// ("cod|IncIRRF"), where the file writes it otherwise (Escritas: the file's entry of
// TFolha::ChavesEscritas).
std::string ComChavesEscritas(std::string Mensagem, const std::map<std::string, std::string>& Escritas) {
  const std::string marca = "campo [";
  // In "campo [dadosRubrica] codIncIRRF, valor ...", p is 0, the section is cut from 6 to 19 with
  // its brackets, and the key from 21 up to the comma at 31. Both together form the lookup key.
  // Replacement happens after p, and the search resumes at p + 1, so the loop moves forward even
  // when the length changes.
  for (size_t p = Mensagem.find(marca); p != std::string::npos; p = Mensagem.find(marca, p + 1)) {
    const size_t fecha = Mensagem.find("] ", p);
    if (fecha == std::string::npos) break;
    const size_t inicio = fecha + 2;
    const size_t fim = Mensagem.find_first_of(",: ", inicio);
    if (fim == std::string::npos) break;
    const auto e = Escritas.find(folhaini::ChaveDaSecao(Mensagem.substr(p + marca.size() - 1, fecha + 1 - (p + marca.size() - 1)),
                                                        Mensagem.substr(inicio, fim - inicio)));
    if (e != Escritas.end()) Mensagem.replace(inicio, fim - inicio, e->second);
  }
  return Mensagem;
}

}  // namespace

// An error ends the whole Corpo, so in the record loop the records after the failing one are not
// built, while the events finished before it stay in the list. The error is not raised again: the
// caller gets a normal return either way.
void TConstrucao::Proteger(const std::function<void(TConstrucao&)>& Corpo) {
  // The text is copied out of the handler because the exception, and what its what() points to, is
  // gone once the catch ends, while the undo and the report come after it.
  std::string mensagem;
  try {
    Corpo(*this);
    return;
  } catch (const std::exception& e) {
    mensagem = e.what();
    if (mensagem.empty()) mensagem = "erro sem texto (std::exception)";
  } catch (...) {
    mensagem = "erro sem texto (erro desconhecido)";
  }
  if (Desfazer) {
    // Undoes before reporting, so the half-filled event is already out of the list when the
    // message is shown. Clearing the function afterwards keeps a second error from deleting an
    // item that no longer exists.
    Desfazer();
    Desfazer = nullptr;
  }
  if (const auto e = Folha.ChavesEscritas.find(UpperCase(ArquivoIni)); e != Folha.ChavesEscritas.end())
    mensagem = ComChavesEscritas(std::move(mensagem), e->second);
  std::string onde = "Gerar" + Codigo;
  // Registro counts from 0 and people count from 1: with Codigo "S1005" and Registro 2 the message
  // starts "GerarS1005, registro 3". At -1 no record had been started, so none is named.
  if (Registro >= 0) onde += ", registro " + IntToStr(Registro + 1);
  Relatar(onde + ": " + mensagem);
}

void TConstrucao::Relatar(const std::string& Mensagem) {
  std::string falhaArquivo;
  try {
    Folha.GravarLogErro(Mensagem, Folha.PastaErro, "Gerar " + Codigo);
  } catch (const std::exception& e) {
    falhaArquivo = e.what();
  }
  std::string texto = "Erro Arquivo " + ArquivoIni + ": " + Mensagem;
  if (!falhaArquivo.empty()) texto += "\r\n(o arquivo de erro não pôde ser gravado: " + falhaArquivo + ")";
  Folha.Janela().MostrarMensagem(texto);
}

int CodigoOpcional(std::string_view Campo, std::string_view Texto, int Ultimo) {
  const std::string t = Trim(Texto);
  if (t.empty()) return 0;
  int valor = 0;
  // Unlike the ordinal conversions, this returns the code itself: "2" gives 2, not 1. That leaves
  // 0 free to mean not informed.
  if (!folhaini::TextoInteiro(t, valor) || valor < 0 || valor > Ultimo)
    ErroCampo(Campo, Texto, "código fora da tabela (aceitos: 1 a " + IntToStr(Ultimo) + "; vazio ou 0 para não informar)");
  return valor;
}

namespace {

// The file's section and key of an element whose name does not tell them (the same element name in
// two groups, or a key named otherwise), by kind, group and element.
const struct {
  // Compared exactly with TConstrucao::Codigo, letter case included, so it is written "S1000" and
  // not "S-1000".
  const char* Codigo;
  // The innermost group in the alert's path, as GrupoDoAlerta extracts it.
  const char* Grupo;
  const char* Elemento;
  // Copied as it stands into the message, with the section in brackets where one applies.
  const char* Chave;
} kChavesDosElementos[] = {
    {"S1000", "infoCadastro", "nmRazao", "[infoCadastro] nMrazao"},
    {"S1000", "softwareHouse", "cnpjSoftHouse", "[softwareHouse01] cnpjSoftHouse"},
    {"S1000", "softwareHouse", "nmRazao", "[softwareHouse01] nmRazao"},
    {"S1000", "softwareHouse", "nmCont", "[softwareHouse01] nmCont"},
    {"S1000", "softwareHouse", "telefone", "[softwareHouse01] telefone"},
    {"S1000", "softwareHouse", "email", "[softwareHouse01] email"},
    {"S1000", "contato", "nmCtt", "[contato] NmCtt"},
    {"S1000", "contato", "cpfCtt", "[contato] cpfCtt"},
    {"S1000", "contato", "email", "[contato] Email"},
    {"S1000", "idePeriodo", "iniValid", "[idePeriodo] IniValid"},
    {"S1000", "novaValidade", "iniValid", "[novaValidade] iniValid"},
    // "S1035.ini" names every key after the property it fills, under any section.
    {"S1035", "ideCarreira", "codCarreira", "ideCarreiracodCarreira"},
    {"S1035", "ideCarreira", "iniValid", "ideCarreiraIniValid"},
    {"S1035", "ideCarreira", "fimValid", "ideCarreirafimValid"},
    {"S1035", "dadosCarreira", "dscCarreira", "dadosCarreiradscCarreira"},
    {"S1035", "dadosCarreira", "leiCarr", "dadosCarreiraleiCarr"},
    {"S1035", "dadosCarreira", "dtLeiCarr", "dadosCarreiradtLeiCarr"},
    {"S1035", "dadosCarreira", "sitCarr", "dadosCarreirasitCarr"},
    {"S1035", "novaValidade", "iniValid", "NovaValidadeiniValid"},
    // The keys of "[dadosProcJud]" carry the group's name.
    {"S1070", "dadosProcJud", "ufVara", "[dadosProcJud] DadosProcJudUfVara"},
    {"S1070", "dadosProcJud", "codMunic", "[dadosProcJud] DadosProcJudcodMunic"},
    {"S1070", "dadosProcJud", "idVara", "[dadosProcJud] DadosProcJudIdVara"},
    // The payroll writes "dscJornada"; the reader takes any key that begins with "dscJorn".
    {"S2200", "horContratual", "dscJorn", "[HorContratual] dscJornada"},
    {"S2200", "vinculo", "matricula", "[vinculo] Matricula"},
    {"S2200", "trabalhador", "nmTrab", "[trabalhador] NmTrab"},
    {"S2200", "trabalhador", "sexo", "[trabalhador] Sexo"},
    {"S2200", "trabalhador", "grauInstr", "[trabalhador] GrauInstr"},
    {"S2200", "trabalhador", "cpfTrab", "[trabalhador] CpfTrab"},
    {"S2200", "nascimento", "dtNascto", "[Nascimento] DtNascto"},
    {"S2200", "brasil", "dscLograd", "[enderecoBrasil] DscLograd"},
    {"S2200", "brasil", "nrLograd", "[enderecoBrasil] NrLograd"},
    {"S2200", "brasil", "cep", "[enderecoBrasil] Cep"},
    {"S2200", "brasil", "uf", "[enderecoBrasil] uf"},
    {"S2200", "brasil", "tpLograd", "[enderecoBrasil] TpLograd"},
    {"S2200", "exterior", "paisResid", "[enderecoExterior] PaisResid"},
    {"S2200", "exterior", "dscLograd", "[enderecoExterior] DscLograd"},
    {"S2200", "exterior", "nrLograd", "[enderecoExterior] NrLograd"},
    {"S2200", "exterior", "nmCid", "[enderecoExterior] NmCid"},
    {"S2200", "localTrabGeral", "nrInsc", "[LocalTrabGeral] NrInsc"},
    {"S2200", "infoCeletista", "dtAdm", "[infoCeletista] DtAdm"},
    {"S2206", "horContratual", "dscJorn", "[horContratual] dscJorn"},
    {"S2206", "ideVinculo", "matricula", "[ideVinculo] matricula"},
    {"S2250", "ideVinculo", "matricula", "[ideVinculo] Matricula"},
    {"S2299", "ideVinculo", "matricula", "[ideVinculo] Matricula"},
    {"S2299", "ideEstabLot", "codLotacao", "[ideEstabLot] codLotacao"},
    {"S2299", "ideEstabLot", "nrInsc", "[ideEstabLot] nrInsc"},
};

// The innermost open group of an alert's path ("<eSocial><evtX>...<grupo>").
std::string GrupoDoAlerta(const std::string& Alerta) {
  // Cuts the path at " ID:" and takes the last tag before it: "TAG:<eSocial><evtX><ideVinculo>
  // ID:..." gives "ideVinculo". An alert without that mark gives an empty group, which matches no
  // entry of the table, so the element's own name is kept.
  const size_t id = Alerta.find(" ID:");
  const size_t fecha = Alerta.rfind('>', id);
  if (id == std::string::npos || fecha == std::string::npos) return "";
  const size_t abre = Alerta.rfind('<', fecha);
  return abre == std::string::npos ? "" : Alerta.substr(abre + 1, fecha - abre - 1);
}

}  // namespace

void ConferirCamposObrigatorios(TConstrucao& Construcao) {
  // Only records read from the file of the last import: what the file left out is named there.
  if (!Construcao.Folha.ArquivosListados.count(UpperCase(Construcao.ArquivoIni))) return;
  bool ok = false;
  // Builds the layout's event name from the builder's code: "S1005" gives "S-1005". A code that is
  // no known event leaves ok false, and nothing is checked.
  const TTipoEvento tipo = StrToTipoEvento(ok, "S-" + Construcao.Codigo.substr(1, 4));
  if (!ok) return;
  TEventos& eventos = *Construcao.Folha.Janela().Componente().Eventos();
  IColecaoEventos* colecao = nullptr;
  // The groups are asked in turn and the first that has a list for this kind is used; the others
  // are then skipped.
  for (TGrupoEventos* g : {static_cast<TGrupoEventos*>(eventos.Iniciais()), static_cast<TGrupoEventos*>(eventos.Tabelas()),
                           static_cast<TGrupoEventos*>(eventos.NaoPeriodicos()),
                           static_cast<TGrupoEventos*>(eventos.Periodicos())})
    if (!colecao) colecao = g->Colecao(tipo);
  if (!colecao || colecao->Count() == 0) return;
  // Takes the last event of the list, so the check belongs right after the new item has been
  // filled, as ConstruirRegistrosSe does it. Called later, it would examine a different event.
  TeSocialEvento& evento = *colecao->Evento(colecao->Count() - 1);
  // The writer collects its alerts while generating the XML, so the list read below depends on
  // this call.
  evento.GerarXML();
  std::string campos;
  const TStringList& alertas = evento.Gerador.ListaDeAlertas;
  for (int i = 0; i < alertas.Count(); ++i) {
    const std::string& a = alertas[i];
    if (a.find("Nenhum valor informado") == std::string::npos) continue;
    // "TAG:<group> ID:<id>/<field>(<description>) - <message>."
    const size_t barra = a.find('/', a.find("ID:"));
    const size_t parentese = barra == std::string::npos ? std::string::npos : a.find('(', barra);
    if (parentese == std::string::npos) continue;
    std::string campo = a.substr(barra + 1, parentese - barra - 1);
    // Named as the file writes it where the element's name does not tell the section and key.
    const std::string grupo = GrupoDoAlerta(a);
    // The loop goes on after a match with campo already replaced. That does no harm because no
    // Chave in the table equals an Elemento, so a second entry cannot match.
    for (const auto& c : kChavesDosElementos)
      if (Construcao.Codigo == c.Codigo && grupo == c.Grupo && campo == c.Elemento) campo = c.Chave;
    // Each name is stored between a blank and a comma, so the search compares whole words: after "
    // ufVara," the name uf is still added, while a repeated ufVara is not.
    if (campos.find(" " + campo + ",") == std::string::npos) campos += " " + campo + ",";
  }
  if (campos.empty()) return;
  // Drops the last comma, so any comma left means more than one field: " a," becomes "campo a" and
  // " a, b," becomes "campos a, b".
  campos.pop_back();
  throw Exception("campo" + std::string(campos.find(',') == std::string::npos ? "" : "s") + campos +
                  ": " + kValorNaoInformado + " no arquivo; o leiaute " + NomeLeiaute(evento.VersaoDF) +
                  " exige o elemento e o evento não foi gerado");
}

std::string CaepfDaEmpresa(TBancoFolha& Banco, const std::string& CodigoEmpresa) {
  platform::TVfpQuery& q = Banco.qryCAEPF;
  // The query object belongs to TBancoFolha and is reused, so it is closed before its SQL is
  // replaced. It stays open on return.
  q.Close();
  q.SetSQL(" SELECT CGCANT FROM FPTABEMP WHERE CODIGO = " + QuotedStr(CodigoEmpresa));
  q.Open();
  return Trim(q.FieldByName("CGCANT").AsString());
}

void ConferirRetificacao(std::string_view CampoIndRetif, const std::string& indRetif, std::string_view CampoRecibo,
                         const std::string& nrRecibo) {
  const bool recibo = Informado(nrRecibo);
  if (recibo && !Informado(indRetif))
    ErroCampo(CampoIndRetif, indRetif,
              std::string(kValorNaoInformado) + ", mas o arquivo dá " + std::string(CampoRecibo) + " (" + ValorCitado(nrRecibo) +
                  "): só a retificação (indRetif 2) leva o recibo, e o evento não foi gerado como original");
  // The value is the reader's ordinal, so "1" here is the file's code 2, the rectification. The
  // message names the file's code.
  if (!recibo && Trim(indRetif) == "1")
    ErroCampo(CampoRecibo, nrRecibo,
              std::string(kValorNaoInformado) + ": a retificação (" + std::string(CampoIndRetif) +
                  " 2) exige o número do recibo do evento retificado");
}

void PreencherIdeEventoPeriodico(TIdeEvento3& IdeEvento, int Empregador, const std::string& indRetif,
                                 const std::string& nrRecibo, const std::string& indApuracao,
                                 const std::string& perApur, const std::string& verProc) {
  // Checked before any field is assigned, so a refused pair of values leaves IdeEvento as it was.
  ConferirRetificacao("[ideEvento] indRetif", indRetif, "[ideEvento] NrRecibo", nrRecibo);
  if (Informado(indRetif)) IdeEvento.indRetif = OrdinalDoArquivo<tpIndRetificacao>("indRetif", indRetif, 2);
  if (Informado(nrRecibo)) IdeEvento.NrRecibo = nrRecibo;
  if (Informado(indApuracao)) IdeEvento.IndApuracao = OrdinalDoArquivo<tpIndApuracao>("indApuracao", indApuracao, 2);
  if (Informado(perApur)) IdeEvento.perApur = perApur;
  IdeEvento.ProcEmi = ProcEmiDoEmpregador(Empregador);
  IdeEvento.VerProc = Informado(verProc) ? verProc : "1.0";
}

double DecimalRegional(std::string_view Campo, std::string_view Texto) {
  double v;
  if (!TryStrToFloat(std::string(Texto), v, platform::CurrentFormatSettings()))
    ErroCampo(Campo, Texto, "não é um número decimal");
  return v;
}

// The digits are positions in the list S, N and not truth values: "0" means yes and "1" means no.
tpSimNao SimNao(std::string_view Campo, std::string_view Texto) {
  // Blanks around the letter are no part of it.
  const std::string t = UpperCase(TrimView(Texto));
  if (t == "S") return tpSim;
  if (t == "N") return tpNao;
  // The ordinals themselves pass too (a code the reader already translated).
  if (t == "0") return tpSim;
  if (t == "1") return tpNao;
  ErroCampo(Campo, Texto, "esperado S ou N");
}

// The texts in r are views that own nothing, so the record behind them must stay alive during the
// call. Fields without a value are left as they were in the event.
void PreencherCabecaVinculo(TFolha& Folha, TIdeEvento2& IdeEvento, TIdeEmpregador& IdeEmpregador,
                            TIdeVinculo& IdeVinculo, const TCabecaVinculo& r) {
  PreencherIdentificacao(Folha, IdeEvento, IdeEmpregador, r.VerProc, true);
  ConferirRetificacao("[ideEvento] indRetif", std::string(r.indRetif), "[ideEvento] NrRecibo", std::string(r.NrRecibo));
  if (Informado(r.indRetif)) IdeEvento.indRetif = OrdinalDoArquivo<tpIndRetificacao>("indRetif", r.indRetif, 2);
  if (Informado(r.NrRecibo)) IdeEvento.NrRecibo = r.NrRecibo;
  if (Informado(r.cpfTrab)) IdeVinculo.cpfTrab = r.cpfTrab;
  // The NIS only where the layout writes it (S-1.0 has none).
  if (Informado(r.nisTrab) && Folha.Leiaute() != veS01_00_00) IdeVinculo.nisTrab = r.nisTrab;
  if (Informado(r.matricula)) IdeVinculo.matricula = r.matricula;
}

// It looks at the environment alone and touches no event list, so a sample builder has to call it
// before adding its event.
void RecusarAmostraEmProducao(TFolha& Folha, std::string_view Evento) {
  if (Folha.Janela().Componente().Configuracoes()->WebServices()->Ambiente != taProducao) return;
  const std::string e(Evento);
  throw Exception(e + " é um evento de exemplo, de valores fixos, e não é enviado ao ambiente de produção: " +
                  "desmarque " + e + " ou escolha o ambiente de homologação");
}

void CabecalhoAmostra(TeSocial& Evento, TIdeEvento& IdeEvento, TIdeEmpregador& IdeEmpregador, tpTpInsc TpInsc,
                      const std::string& NrInsc) {
  Evento.Sequencial = 0;
  IdeEvento.ProcEmi = peAplicEmpregador;
  IdeEvento.VerProc = "1.0";
  IdeEmpregador.TpInsc = TpInsc;
  IdeEmpregador.NrInsc = NrInsc;
}

void CabecalhoAmostraPeriodica(TeSocial& Evento, TIdeEvento3& IdeEvento, TIdeEmpregador& IdeEmpregador,
                               tpTpInsc TpInsc, const std::string& NrInsc, const std::string& PerApur,
                               const std::string& NrRecibo) {
  // Fills the fields shared with the other samples first; the ones set below exist for periodic
  // events.
  CabecalhoAmostra(Evento, IdeEvento, IdeEmpregador, TpInsc, NrInsc);
  IdeEvento.indRetif = ireOriginal;
  IdeEvento.NrRecibo = NrRecibo;
  IdeEvento.IndApuracao = iapuMensal;
  IdeEvento.perApur = PerApur;
}

}  // namespace folhaconstrutor

namespace folhaconstrutor {

TDateTime DataAnoMesDia(std::string_view Campo, std::string_view Texto) {
  // Exactly eight digits are required, with no trimming, and this is what keeps the indexes used
  // in numero within the text. "20240131" splits into 2024, 1 and 31; "20240230" also passes this
  // test and is refused by TryEncodeDate, since that day does not exist.
  bool digitos = Texto.size() == 8;
  for (char c : Texto) digitos = digitos && c >= '0' && c <= '9';
  if (!digitos) ErroCampo(Campo, Texto, "não é uma data AAAAMMDD");
  const auto numero = [&](size_t inicio, size_t tamanho) {
    int v = 0;
    for (size_t i = inicio; i < inicio + tamanho; ++i) v = v * 10 + (Texto[i] - '0');
    return v;
  };
  TDateTime d;
  if (!TryEncodeDate(numero(0, 4), numero(4, 2), numero(6, 2), d)) ErroCampo(Campo, Texto, "não é uma data");
  return d;
}

namespace {
constexpr double kMilionesimos = 1e6;
// A trillion, in millionths: far beyond any payroll amount, far within 64 bits.
constexpr int64_t kLimiteMilionesimos = 1'000'000'000'000LL * 1'000'000LL;
}  // namespace

void TSomaMonetaria::Somar(double Valor, int64_t Vezes) {
  const double escalado = Valor * kMilionesimos;
  // Must come before llround, whose result is unspecified for a value that is not finite or does
  // not fit the integer type.
  if (!std::isfinite(escalado) || std::fabs(escalado) > static_cast<double>(kLimiteMilionesimos))
    ErroCampo(FCampo, FloatToStr(Valor), "valor fora do limite");
  // Each value is rounded to a whole millionth before it is multiplied: 189.59 becomes 189590000,
  // and three times that is 568770000, or 568.77. Anything finer is lost per value, so 0.0000004
  // added 10 times contributes 0.
  const int64_t parcela = std::llround(escalado);
  // Dividing the limit avoids forming a product that might overflow. Once this passes, the product
  // is at most 10^18 in size, as is the stored sum, so their addition stays below 2 x 10^18 and
  // fits in 64 bits.
  if (Vezes != 0 && std::llabs(parcela) > kLimiteMilionesimos / std::llabs(Vezes))
    ErroCampo(FCampo, FloatToStr(Valor), "soma fora do limite");
  const int64_t soma = FMilionesimos + parcela * Vezes;
  if (std::llabs(soma) > kLimiteMilionesimos) ErroCampo(FCampo, FloatToStr(Valor), "soma fora do limite");
  // Stored only after the checks, so a refused value leaves the sum unchanged.
  FMilionesimos = soma;
}

double TSomaMonetaria::Valor() const { return static_cast<double>(FMilionesimos) / kMilionesimos; }

}  // namespace folhaconstrutor
