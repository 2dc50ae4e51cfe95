#include "esocial/pcesGerador.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "framework/VAZaZIdUtil.h"
#include "framework/ZIDiUtil.h"
#include "framework/ZIDiXmlUtil.h"
#include "framework/pcnLeitor.h"
#include "platform/FileUtils.h"

namespace {

constexpr int kFaixaAleatoria = 99999;  // random sequence numbers 0 .. 99998
constexpr size_t kPrefixosGuardados = 4096;

// The sequence numbers that this process gave, per identifier prefix (employer and second), so
// that a random draw never repeats one of them. Only the most recent prefixes are kept.
//
// Each number given points to a number after it (from 1 again after 99999) with no number given
// in between; following these links, shortened on the way, finds the next free number in
// constant time on average, however many numbers of other kinds were given in that second.
class RegistroIdentificadores {
public:
  // A random number not given yet under the prefix (when every one was, the draw stands).
  int Sortear(const std::string& prefixo) {
    std::lock_guard<std::mutex> trava(FTrava);
    const Usados* usados = Buscar(prefixo);
    int n = platform::CurrentClock().Random(kFaixaAleatoria);
    if (usados && usados->Dado(n)) {
      for (int tentativa = 0; tentativa < 16 && usados->Dado(n); ++tentativa)
        n = platform::CurrentClock().Random(kFaixaAleatoria);
      // A random source that keeps repeating itself: the next free number after the draw.
      for (int passo = 0; passo < kFaixaAleatoria && usados->Dado(n); ++passo) n = (n + 1) % kFaixaAleatoria;
    }
    return n;
  }

  // The given number, or the next one not given yet under the prefix (from 1 again after 99999).
  int Livre(const std::string& prefixo, int sequencia5) {
    std::lock_guard<std::mutex> trava(FTrava);
    auto it = FUsados.find(prefixo);
    return it == FUsados.end() ? sequencia5 : it->second.Livre(sequencia5);
  }

  void Registrar(const std::string& prefixo, int sequencia5) {
    std::lock_guard<std::mutex> trava(FTrava);
    auto it = FUsados.find(prefixo);
    if (it == FUsados.end()) {
      if (FOrdem.size() >= kPrefixosGuardados) {
        FUsados.erase(FOrdem.front());
        FOrdem.pop_front();
      }
      it = FUsados.emplace(prefixo, Usados()).first;
      FOrdem.push_back(prefixo);
    }
    it->second.Registrar(sequencia5);
  }

  void Limpar() {
    std::lock_guard<std::mutex> trava(FTrava);
    FUsados.clear();
    FOrdem.clear();
  }

private:
  // The numbers given under one prefix, each with its link to a later number.
  class Usados {
  public:
    bool Dado(int n) const { return FSeguinte.count(n) > 0; }

    void Registrar(int n) {
      if (FSeguinte.emplace(n, Seguinte(n)).second && n >= 1 && n <= 99999) ++FNoCiclo;
    }

    // n when it was not given, else the first number not given after it in the order
    // n, n+1, ..., 99999, 1, 2, ...; when all of 1 to 99999 were given, the number reached after
    // 100000 steps, as a walk of every number would end.
    int Livre(int n) const {
      if (!Dado(n)) return n;
      if (FNoCiclo >= 99999) {
        for (int passo = 0; passo < 100000; ++passo) n = Seguinte(n);
        return n;
      }
      int livre = n;
      while (true) {
        auto it = FSeguinte.find(livre);
        if (it == FSeguinte.end()) break;
        livre = it->second;
      }
      // Every number on the way now points straight to the free one.
      while (n != livre) {
        int& seguinte = FSeguinte.find(n)->second;
        n = seguinte;
        seguinte = livre;
      }
      return livre;
    }

  private:
    static int Seguinte(int n) { return n >= 99999 ? 1 : n + 1; }

    mutable std::unordered_map<int, int> FSeguinte;
    int FNoCiclo = 0;  // numbers given from 1 to 99999
  };

  const Usados* Buscar(const std::string& prefixo) const {
    auto it = FUsados.find(prefixo);
    return it == FUsados.end() ? nullptr : &it->second;
  }

  std::mutex FTrava;
  std::unordered_map<std::string, Usados> FUsados;
  std::deque<std::string> FOrdem;
};

RegistroIdentificadores& Registro() {
  static RegistroIdentificadores r;
  return r;
}

// Text with every line ended by CR LF (the line breaks it holds made CR LF too).
std::string LinhasCRLF(std::string_view texto) {
  std::string r;
  r.reserve(texto.size() + 2);
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r') {
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      r += "\r\n";
    } else if (c == '\n') {
      r += "\r\n";
    } else {
      r.push_back(c);
    }
  }
  if (r.size() < 2 || r.compare(r.size() - 2, 2, "\r\n") != 0) r += "\r\n";
  return r;
}

// Returns the identity of the file written (platform::WriteFileBytes).
platform::FileIdentity GravarTexto(const std::string& arquivo, std::string_view texto) {
  const std::string pasta = platform::ExtractFileDir(arquivo);
  if (!pasta.empty() && !platform::DirectoryExists(pasta)) platform::ForceDirectories(pasta);
  return platform::WriteFileBytes(arquivo, LinhasCRLF(texto));
}

// The Id attribute of the first element of that name.
std::string IdDoElemento(const std::string& xml, const std::string& elemento) {
  std::string marca = "<";
  marca += elemento;
  TLeitor leitor;
  leitor.Grupo = xml;
  return leitor.rAtributo("Id=", marca).AsString();
}

}  // namespace

// ---- Event identifier -----------------------------------------------------------------------------

TEmpregador EmpregadorDaInscricao(TEmpregador Configurado, tpTpInsc TpInsc) {
  return TpInsc == tiCPF ? tePessoaFisica : Configurado;
}

bool InscricaoPelaRaiz(TEmpregador TipoEmpregador) {
  return TipoEmpregador == tePessoaJuridica || TipoEmpregador == teOrgaoPublico;
}

std::string GerarIdentificadorEvento(TEmpregador TipoEmpregador, TDateTime emissao, std::string_view CNPJF,
                                     int sequencial) {
  const std::string digitos = SomenteDigitos(CNPJF);

  std::string id;
  id.reserve(36);
  id += "ID";
  const tpTpInsc tipoInscricao = (digitos.size() == 8 || digitos.size() == 14) ? tiCNPJ : tiCPF;
  id += tipoInscricao == tiCNPJ ? '1' : '2';
  std::string inscricao =
      InscricaoPelaRaiz(EmpregadorDaInscricao(TipoEmpregador, tipoInscricao)) ? digitos.substr(0, 8) : digitos;
  inscricao.resize(14, '0');
  id += inscricao;

  int ano, mes, dia, hora, minuto, segundo, ms;
  DecodeDateTime(emissao, ano, mes, dia, hora, minuto, segundo, ms);
  char instante[32];
  std::snprintf(instante, sizeof instante, "%04d%02d%02d%02d%02d%02d", ano % 10000, mes, dia, hora, minuto,
                segundo);
  id += instante;

  int sequencia5;
  if (sequencial == 0) {
    sequencia5 = Registro().Sortear(id);
  } else {
    // The rightmost five digits of the number; a number already given under this employer and
    // second moves on to the next free one, so that two events never share an identifier.
    sequencia5 = Registro().Livre(id, static_cast<int>(std::llabs(static_cast<long long>(sequencial)) % 100000));
  }
  Registro().Registrar(id, sequencia5);
  char seq[8];
  std::snprintf(seq, sizeof seq, "%05d", sequencia5);
  id += seq;
  return id;
}

void EsquecerIdentificadoresGerados() { Registro().Limpar(); }

// ---- TeSocialEvento -------------------------------------------------------------------------------

TeSocialEvento::TeSocialEvento(TROZodIvavuv* AROZodIvavuv) : FROZodIvavuv(AROZodIvavuv) {
  if (!AROZodIvavuv)
    throw Exception(ConverterTextoNativo("Parâmetro AROzodIvavuv precisa ser do tipo TROZodIvavuv."));
  Gerador.ArquivoFormatoXML.clear();
}

TeSocialEvento::~TeSocialEvento() = default;

std::string TeSocialEvento::GerarChaveEsocial(TDateTime emissao, const std::string& CNPJF, int sequencial) {
  if (Id.size() == 36) return Id;
  return GerarIdentificadorEvento(Configuracoes().Geral()->TipoEmpregador, emissao, CNPJF, sequencial);
}

void TeSocialEvento::GerarInicioEsocial(const std::string& evento) {
  const std::string ns = NameSpaceEvento(evento, Configuracoes().Geral()->VersaoDF);
  FROZodIvavuv->SSL()->NameSpaceURI = ns;
  Gerador.wGrupo("?xml version=\"1.0\" encoding=\"UTF-8\"?", "", false);
  Gerador.wGrupo("eSocial xmlns=\"" + ns + "\"");
}

void TeSocialEvento::GerarFimEsocial() { Gerador.wGrupo("/eSocial"); }

std::string TeSocialEvento::RedacaoErroPadrao(const std::string& Id) { return "ID: " + Id + "\r\n "; }

bool TeSocialEvento::GerarXMLEvento(const std::string& evento, const std::string& NrInsc,
                                    const std::function<void()>& Grupos, const TRedacaoErro& Redacao) {
  // A generation always starts from an empty writer: an event loaded (and so generated) from its
  // INI text and generated again by the event set must not carry two documents.
  Gerador.Reiniciar();
  FAlertasLeiaute.Clear();
  FTagEvento = evento;
  VersaoDF = Configuracoes().Geral()->VersaoDF;
  try {
    Id = GerarChaveEsocial(Now(), NrInsc, Sequencial);
    GerarInicioEsocial(evento);
    Gerador.wGrupo(evento + " Id=\"" + Id + "\"");
    if (Grupos) Grupos();
    if (!FLinhasNaoLidas.empty()) {
      const std::string codigo = CodigoDoEvento() + ": ";
      for (const auto& [secao, linha] : FLinhasNaoLidas) AlertarDadoNaoEnviado(secao, codigo + linha, false);
    }
    Gerador.wGrupo("/" + evento);
    GerarFimEsocial();
    FAlertas = Gerador.ListaDeAlertas.Text();
  } catch (const Exception& e) {
    throw Exception((Redacao ? Redacao(Id) : RedacaoErroPadrao(Id)) + e.Message());
  }
  // The text moves from the writer to the event: one copy per event.
  const bool escrito = !Gerador.ArquivoFormatoXML.empty();
  GuardarXML(std::move(Gerador.ArquivoFormatoXML));
  Gerador.ArquivoFormatoXML.clear();
  Gerador.LiberarRascunho();
  return escrito;
}

std::string TeSocialEvento::CodigoDoEvento() const {
  bool achou = false;
  const TTipoEvento tipo = XMLToTipoEvento(achou, "<" + FTagEvento + " Id=\"");
  return achou ? TipoEventoToStr(tipo) : FTagEvento;
}

void TeSocialEvento::AlertarDadoSemLugar(std::string_view Grupo, bool UmaPorEvento) {
  const std::string evento = CodigoDoEvento();
  std::string leiaute;
  switch (VersaoDF) {
    case ve02_04_01: leiaute = "2.04.01"; break;
    case ve02_04_02: leiaute = "2.04.02"; break;
    case ve02_05_00: leiaute = "2.05.00"; break;
    case veS01_00_00: leiaute = "S-1.0"; break;
  }
  AlertarDadoNaoEnviado(Grupo, evento + ": " + std::string(Grupo) + " não cabe no leiaute " + leiaute +
                                   " e não será enviado",
                        UmaPorEvento);
}

void TeSocialEvento::AlertarDadoSemEfeito(std::string_view Grupo, std::string_view Motivo) {
  const std::string evento = CodigoDoEvento();
  AlertarDadoNaoEnviado(Grupo, evento + ": " + std::string(Grupo) + " " + std::string(Motivo) + " e não será enviado",
                        true);
}

void TeSocialEvento::AlertarDadoNaoEnviado(std::string_view Grupo, const std::string& Texto, bool UmaPorEvento) {
  const std::string mensagem = ConverterTextoNativo(Texto);
  if (UmaPorEvento)
    for (int i = 0; i < FAlertasLeiaute.Count(); ++i)
      if (FAlertasLeiaute[i].find(mensagem) != std::string::npos) return;
  const int antes = Gerador.ListaDeAlertas.Count();
  Gerador.wAlerta("", Grupo, "", mensagem);
  if (Gerador.ListaDeAlertas.Count() > antes)
    FAlertasLeiaute.Add(Gerador.ListaDeAlertas[Gerador.ListaDeAlertas.Count() - 1]);
}

std::string TeSocialEvento::Assinar(const std::string& XMLEvento, const std::string& NomeEvento) {
  // The writer's text declares UTF-8 already: signed as it is, without a copy.
  std::string comDeclaracao;
  if (!XMLDeclaraUTF8(XMLEvento)) comDeclaracao = AdicionarDeclaracaoXML(XMLEvento);
  const std::string& original = comDeclaracao.empty() ? XMLEvento : comDeclaracao;

  TDFeSSL* ssl = FROZodIvavuv->SSL();
  const TSSLCryptLib crypt = ssl->SSLCryptLib();
  if (crypt != cryOpenSSL && crypt != cryWinCrypt)
    throw EROZodIvavuvException(ConverterTextoNativo(
        "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib."));
  const TSSLXmlSignLib sign = ssl->SSLXmlSignLib();
  if (sign != xsXmlSec && sign != xsLibXml2)
    throw EROZodIvavuvException(ConverterTextoNativo(
        "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib."));

  // The whole document is signed (the Reference URI stays empty: eSocial's events carry their
  // identifier in "Id", and "ID" is looked for only among attribute names, never in text).
  // The signer's tree of the signed text (when it gives one) is kept until the text's validation,
  // which reads it instead of parsing the text again.
  TArvoreAssinada arvore;
  std::string assinado = ssl->Assinar(original, "eSocial", NomeEvento, "", "", "", "ID", arvore);
  FArvoreAssinada = std::move(arvore);

  // These declarations can only stand at the text's start: dropped there, without a search of the
  // whole text.
  std::string_view resto = assinado;
  for (std::string_view declaracao : {std::string_view("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"),
                                      std::string_view("<?xml version=\"1.0\"?>")})
    if (resto.substr(0, declaracao.size()) == declaracao) resto.remove_prefix(declaracao.size());
  std::string texto(resto);
  FXMLAssinado = std::make_shared<const std::string>(std::move(assinado));

  TConfiguracoeseSocial& conf = Configuracoes();
  if (conf.Arquivos()->Salvar)
    GravarTexto(IncluirBarraFinal(conf.Arquivos()->PastaArquivos()) + NomeEvento + ".xml", texto);
  return texto;
}

void TeSocialEvento::GuardarXML(std::string Value) {
  // The signed text is kept once: when the event's text becomes the very text signed, both share
  // it. The text replaced is freed here (unless Gerados or the signed text still hold it). A text
  // built by appending may hold up to twice its size: it is kept exactly as long as it is.
  if (FXMLAssinado && !FXMLAssinado->empty() && *FXMLAssinado == Value) {
    FXML = FXMLAssinado;
  } else {
    Value.shrink_to_fit();
    FXML = std::make_shared<const std::string>(std::move(Value));
  }
}

const std::string& TeSocialEvento::TextoVazio() {
  static const std::string vazio;
  return vazio;
}

const std::string& TeSocialEvento::XMLAssinado() const { return FXMLAssinado ? *FXMLAssinado : TextoVazio(); }

void TeSocialEvento::SetXML(const std::string& Value) {
  GuardarXML(Value);
  const std::string& texto = XML();  // valid until the text is replaced
  if (XMLContemAssinatura(texto)) {
    // A text signed before (an event file loaded again) keeps its own identifier, so that the
    // event's file name and a later GerarChaveEsocial carry it.
    if (Id.empty()) {
      bool achou = false;
      const TTipoEvento tipo = XMLToTipoEvento(achou, texto);
      if (achou) Id = IdDoElemento(texto, TipoEventoToTag(tipo));
    }
    return;
  }

  bool achou = false;
  const TTipoEvento tipo = XMLToTipoEvento(achou, texto);
  if (!achou)
    throw EROZodIvavuvException(ConverterTextoNativo(
        "Tipo de evento não identificado no XML: nenhum elemento de evento eSocial com atributo Id encontrado."));
  const std::string tag = TipoEventoToTag(tipo);
  GuardarXML(Assinar(texto, tag));

  Id = IdDoElemento(XML(), tag);

  bool achouAssinado = false;
  const TTipoEvento tipoAssinado = XMLToTipoEvento(achouAssinado, XML());
  Validar(TipoEventoToSchema(tipoAssinado));
}

void TeSocialEvento::Validar(TeSocialSchema Schema) {
  TConfiguracoeseSocial& conf = Configuracoes();
  const std::string nome = SchemaToStr(Schema) + "-v" + VersaoeSocialToStr(conf.Geral()->VersaoDF);
  if (XMLAssinado().empty())
    throw EROZodIvavuvException(ConverterTextoNativo("Evento não assinado: ") + SchemaToStr(Schema));

  std::string arquivo = IncluirBarraFinal(conf.Arquivos()->PathSchemas()) + nome + ".xsd";
  // The official files keep their own letter case (evtReabreEvPer, evtToxic).
  const std::string encontrado = platform::FindPathIgnoringCase(arquivo);
  if (!encontrado.empty()) arquivo = encontrado;

  std::string msg;
  // The tree of the signature is read once, then freed: a later validation reads the text.
  const TArvoreAssinada arvore = std::move(FArvoreAssinada);
  FArvoreAssinada.reset();
  if (FROZodIvavuv->SSL()->Validar(XMLAssinado(), arvore, arquivo, msg)) return;

  // The writer's alerts usually tell why the schema refused the document.
  FAlertas = Gerador.ListaDeAlertas.Text();
  FErroValidacao = ConverterTextoNativo("Falha na validação dos dados do evento: ") + nome + "\r\n" + FAlertas;
  FErroValidacaoCompleto = FErroValidacao + "\r\n" + msg;
  if (conf.Arquivos()->Salvar)
    GravarTexto(IncluirBarraFinal(conf.Arquivos()->PastaArquivos()) + nome + "_error.xml",
                XMLAssinado() + "\r\n<!--" + FErroValidacaoCompleto + "-->");
  throw EROZodIvavuvException(conf.Geral()->ExibirErroSchema ? FErroValidacaoCompleto : FErroValidacao);
}

platform::FileIdentity TeSocialEvento::SaveToFile(const std::string& CaminhoArquivo) const {
  return GravarTexto(platform::ChangeFileExt(CaminhoArquivo, ".xml"), XML());
}
