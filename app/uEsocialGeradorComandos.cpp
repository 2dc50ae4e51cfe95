// The window's commands: generate and send, consult, certificate tools, hidden commands.
#include <algorithm>
#include <cxxabi.h>
#include <zip.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "app/GrupoOpcoes.h"
#include "app/uEsocialGerador.h"
#include "app/uSelecionarCertificado.h"
#include "esocial/ROZodIvavuvEventos.h"
#include "esocial/ROZodIvavuvWebServices.h"
#include "esocial/pcesS5001.h"
#include "esocial/pcesS5002.h"
#include "esocial/pcesS5011.h"
#include "esocial/pcesS5012.h"
#include "framework/VAZaZIdSSL.h"
#include "framework/ZIDiUtil.h"
#include "payroll/assembly/PurgaEventos.h"
#include "payroll/records/UUtil.h"
#include "platform/FileUtils.h"
#include "platform/FormatSettings.h"
#include "platform/Formatting.h"
#include "framework/VAZaZIdCertStore.h"
#include <unistd.h>

namespace {

constexpr int kPaginaResposta = 2;
constexpr int kPaginaLog = 3;
constexpr int kPaginaDados = 6;
// Files per lot of the two-step road (the service takes at most 50 events a lot).
constexpr int kArquivosPorLote = 49;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

std::string Aparado(const std::string& s) {
  size_t i = 0, f = s.size();
  while (i < f && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (f > i && static_cast<unsigned char>(s[f - 1]) <= ' ') --f;
  return s.substr(i, f - i);
}

// "_ddmmyyyy_hhnnss" of now.
std::string CarimboData() { return "_" + FormatDateTime("ddmmyyyy", Now()) + "_" + FormatDateTime("hhnnss", Now()); }

// The message of a caught exception; one without a text is named by its kind.
std::string MensagemDe(const std::exception& e) {
  std::string m = e.what();
  if (!Aparado(m).empty()) return m;
  int estado = 0;
  std::unique_ptr<char, void (*)(void*)> nome(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &estado),
                                              std::free);
  return std::string("Erro sem mensagem (") + (estado == 0 && nome ? nome.get() : typeid(e).name()) + ")";
}
constexpr const char* kErroDesconhecido = "Erro sem mensagem (exceção desconhecida)";

// A folder and a name joined, so that a folder starting with two separators keeps them.
std::string Juntar(const std::string& pasta, const std::string& nome) {
  return (std::filesystem::path(pasta) / nome).string();
}

// A zip archive with no entry: the end-of-central-directory record alone.
std::string ZipVazio() { return std::string("PK\x05\x06", 4) + std::string(18, '\0'); }

// Writes the archive from (entry name, file) pairs into a temporary name beside it and renames it
// when complete. Files that cannot be read are left out and returned.
std::vector<std::string> GravarZip(const std::string& arquivo, const std::vector<std::string>& arquivos) {
  std::vector<std::string> faltando, presentes;
  for (const std::string& a : arquivos) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(a, ec) && ::access(a.c_str(), R_OK) == 0)
      presentes.push_back(a);
    else
      faltando.push_back(a);
  }
  const std::string temporario = arquivo + ".tmp";
  std::filesystem::remove(temporario);
  if (presentes.empty()) {
    platform::WriteFileBytes(temporario, ZipVazio());
  } else {
    int erro = 0;
    zip_t* z = zip_open(temporario.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    if (!z) {
      zip_error_t ze;
      zip_error_init_with_code(&ze, erro);
      const std::string msg = "Não foi possível criar o arquivo compactado " + arquivo + ": " + zip_error_strerror(&ze);
      zip_error_fini(&ze);
      throw Exception(msg);
    }
    auto falhar = [&](const std::string& oque) {
      const std::string msg = "Não foi possível compactar " + oque + " em " + arquivo + ": " + zip_strerror(z);
      zip_discard(z);
      std::filesystem::remove(temporario);
      throw Exception(msg);
    };
    for (const std::string& a : presentes) {
      zip_source_t* fonte = zip_source_file(z, a.c_str(), 0, -1);
      if (!fonte) falhar(a);
      const zip_int64_t i = zip_file_add(z, platform::ExtractFileName(a).c_str(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
      if (i < 0) {
        zip_source_free(fonte);
        falhar(a);
      }
      zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(z) != 0) falhar(arquivo);
  }
  std::filesystem::rename(temporario, arquivo);
  return faltando;
}

std::string ReduzirBarrasDuplas(std::string s) {
  for (size_t p; (p = s.find("//")) != std::string::npos;) s.erase(p, 1);
  return s;
}

// The answer listings of MemoDados.
void Linha(QPlainTextEdit* m, const std::string& s) { m->appendPlainText(Q(s)); }

// The empty line that opens each answer, its code and its message.
void ListarStatus(QPlainTextEdit* m, const TStatus& st) {
  Linha(m, "");
  Linha(m, "Código Retorno: " + std::to_string(st.cdResposta));
  Linha(m, "Mensagem: " + st.descResposta);
}

void ListarOcorrencia(QPlainTextEdit* m, int i, int codigo, const std::string& descricao, int tipo,
                      const std::string& local) {
  Linha(m, " Ocorrencia " + std::to_string(i));
  Linha(m, "   Código.....: " + std::to_string(codigo));
  Linha(m, "   Descrição..: " + descricao);
  Linha(m, "   Tipo.......: " + std::to_string(tipo));
  Linha(m, "   Localização: " + local);
}

// The reception block of an accepted lot.
void ListarRecepcao(QPlainTextEdit* m, const TInscricao& empregador, const TInscricao& transmissor,
                    const TDadosRecepcaoLote& dados) {
  Linha(m, "ideEmpregador");
  Linha(m, " - TpInsc: " + TpInscToStr(empregador.TpInsc));
  Linha(m, " - NrInsc: " + empregador.NrInsc);
  Linha(m, "ideTransmissor");
  Linha(m, " - TpInsc: " + TpInscToStr(transmissor.TpInsc));
  Linha(m, " - NrInsc: " + transmissor.NrInsc);
  Linha(m, "dadosRecepcaoLote");
  Linha(m, " - dhRecepcao..............: " + DateTimeToStr(dados.dhRecepcao));
  Linha(m, " - versaoAplicativoRecepcao: " + dados.versaoAplicRecepcao);
  Linha(m, " - protocoloEnvio..........: " + dados.Protocolo);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// What the commands share

void TFrmEsocialGerador::DefinirAmbiente() {
  ROZodIvavuv1->Configuracoes()->WebServices()->Ambiente = rgTipoAmb->ItemIndex() == 0 ? taProducao : taHomologacao;
}

namespace {

// The folder as the file system resolves it (links, ".", ".." and a final "/" alike).
std::filesystem::path Resolvida(const std::string& pasta) {
  std::error_code ec;
  const std::filesystem::path p =
      std::filesystem::weakly_canonical(std::filesystem::absolute(platform::ExcludeTrailingPathDelimiter(pasta), ec), ec);
  return ec ? std::filesystem::path() : p;
}

// Whether the folder a holds the folder b (both resolved), a itself excluded.
bool ContemOutra(const std::filesystem::path& a, const std::filesystem::path& b) {
  if (a.empty() || b.empty() || a == b) return false;
  auto ib = b.begin();
  for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib)
    if (ib == b.end() || *ia != *ib) return false;
  return true;
}

// Whether the last lot sent was received by eSocial for processing.
bool LoteRecebido(TROZodIvavuv& c) {
  const int codigo = c.WebServices()->EnvioLote()->RetEnvioLote()->Status.cdResposta;
  return codigo == 201 || codigo == 202;
}

}  // namespace

std::vector<std::string> TFrmEsocialGerador::ProtegidosDaLimpezaDeDocs(
    const std::vector<std::string>& Arquivos) const {
  std::vector<std::string> manter = ArquivosAManterNaLimpeza(Arquivos);
  const std::string pasta = Aparado(S(edtPath50Evento->text()));
  if (!pasta.empty())
    for (const std::string& nome : platform::ListFiles(pasta, "*"))
      if (EhArquivoDeEvento(nome)) manter.push_back(platform::IncludeTrailingPathDelimiter(pasta) + nome);
  // The folders the program saves into are kept whole when they are Docs or lie in it: the lot,
  // receipt and answer files, every month's and every employer's event files, the protocol and
  // error files. A folder that holds Docs (the program's folder) keeps nothing of it.
  TArquivosConfeSocial& arquivos = *ROZodIvavuv1->Configuracoes()->Arquivos();
  const std::filesystem::path docs = Resolvida(PastaPrograma() + "Docs");
  const std::string pastas[] = {arquivos.PathSalvar(),
                                arquivos.PatheSocial,
                                S(edtPathLogs->text()),
                                S(edtPatheSocial->text()),
                                std::filesystem::path(PastaProtocolo()).parent_path().string(),
                                Juntar(PastaErro.empty() ? PastaPrograma() : PastaErro, "ArquivosEnviados"),
                                Juntar(PastaErro.empty() ? PastaPrograma() : PastaErro, "EnviosCompactados"),
                                PastaPrograma() + "XMLEmpresas"};
  for (const std::string& p : pastas) {
    if (Aparado(p).empty()) continue;
    const std::filesystem::path r = Resolvida(Aparado(p));
    // As spelled: the links on the way to it stay too.
    if (!r.empty() && !ContemOutra(r, docs)) manter.push_back(Aparado(p));
  }
  return manter;
}

bool TFrmEsocialGerador::ConferirEmpregador() {
  if (!Aparado(S(edtIdEmpregador->text())).empty()) return true;
  FDialogos.MostrarMensagem("Sem Numero de Empregador cadastrado, favor digitar para poder enviar");
  Focar("edtIdEmpregador");
  return false;
}

// The frame of the generate step and of the S-1210 runs around the building of the events.
static bool GerarEGravar(TFrmEsocialGerador& j, IDialogos& dialogos, const std::function<void()>& construir) {
  j.ArquivosDaRodada.clear();
  if (!j.ConferirEmpregador()) {
    j.LimparSelecaoEventos();
    return false;
  }
  j.LimparCompactados();
  j.DefinirAmbiente();
  TROZodIvavuv& c = *j.ROZodIvavuv1;
  bool ok = false;
  auto falhou = [&](const std::string& msg) {
    j.GravarLogErro(msg, j.PastaErro, "Erro Envio");
    dialogos.MostrarMensagem("Erro Ao Validar o Envio: " + msg);
    j.AdicionarLog("Erro: " + msg);
  };
  try {
    construir();
    // Written, signed and saved; Docs and the employer's older event files are cleaned only when
    // something was built. The send step takes exactly these files.
    j.ArquivosDaRodada = GravarEventosDaRodada(c, j);
    j.pgWebservice->setCurrentIndex(kPaginaResposta);
    ok = true;
  } catch (const std::exception& e) {
    falhou(MensagemDe(e));
  } catch (...) {
    falhou(kErroDesconhecido);
  }
  c.Eventos()->Clear();
  j.LimparSelecaoEventos();
  return ok;
}

bool TFrmEsocialGerador::GerarArquivos() {
  return GerarEGravar(*this, FDialogos, [this] { GerarEventosSelecionados(); });
}

// The runs report their own failures; a run that is not wired says so instead of failing silently.
bool TFrmEsocialGerador::GerarS1210Ferias() {
  if (!ConstruirS1210Ferias) throw Exception("A geração do S-1210 de férias não está disponível");
  return ConstruirS1210Ferias();
}

bool TFrmEsocialGerador::GerarS1210Recisao() {
  if (!ConstruirS1210Recisao) throw Exception("A geração do S-1210 de rescisão não está disponível");
  return ConstruirS1210Recisao();
}

void TFrmEsocialGerador::ExibirRetornoEnvio(bool ComNrInsc) {
  TEnvioLote& envio = *ROZodIvavuv1->WebServices()->EnvioLote();
  MemoResp->setPlainText(Q(envio.RetWS()));
  const TRetEnvioLote& r = *envio.RetEnvioLote();
  ListarStatus(MemoDados, r.Status);
  if (r.Status.cdResposta == 201 || r.Status.cdResposta == 202) {
    ListarRecepcao(MemoDados, r.IdeEmpregador, r.IdeTransmissor, r.DadosRecLote);
    if (ComNrInsc) ProtocoloRetorno = r.DadosRecLote.Protocolo;
  } else {
    for (int i = 0; i < r.Status.Ocorrencias.Count(); ++i) {
      const auto* o = r.Status.Ocorrencias[i];
      if (ComNrInsc) Linha(MemoDados, " NrInsc: " + r.IdeEmpregador.NrInsc);
      ListarOcorrencia(MemoDados, i, o->Codigo, o->Descricao, o->Tipo, o->Localizacao);
    }
  }
}

bool TFrmEsocialGerador::EnviarLote(bool LimparDocs) {
  if (!ConferirEmpregador()) {
    LimparSelecaoEventos();
    return false;
  }
  LimparCompactados();
  DefinirAmbiente();
  try {
    if (!ROZodIvavuv1->Enviar(rdgGrupo->ItemIndex() + 1))
      throw Exception("O envio do lote falhou (veja o log)");
    Pausar(EsperaAposEnvio);
    ExibirRetornoEnvio(false);
    pgWebservice->setCurrentIndex(kPaginaDados);
  } catch (...) {
    ROZodIvavuv1->Eventos()->Clear();
    LimparSelecaoEventos();
    throw;
  }
  ROZodIvavuv1->Eventos()->Clear();
  LimparSelecaoEventos();
  // Docs only once the lot was sent, received and its files written.
  if (LimparDocs)
    LimparDocsAposEnvio(std::vector<std::string>(ListaEnvio.begin(), ListaEnvio.end()), LoteRecebido(*ROZodIvavuv1));
  return true;
}

void TFrmEsocialGerador::LimparDocsAposEnvio(const std::vector<std::string>& Arquivos, bool Recebido) {
  if (!chkClear->isChecked()) return;
  if (!Recebido) {
    AdicionarLog("Limpar Pasta Docs: a pasta Docs não foi esvaziada porque o eSocial não recebeu o lote (código " +
                 std::to_string(ROZodIvavuv1->WebServices()->EnvioLote()->RetEnvioLote()->Status.cdResposta) + ")");
    return;
  }
  LimparPastaDocs(Arquivos);
}

std::string TFrmEsocialGerador::PastaProtocolo() const {
  std::string base = Aparado(S(edtLocalArquivosINI->text()));
  // Never the process's current folder: an empty base is the program's folder (beside the settings
  // file), a relative one is taken from there.
  if (base.empty())
    base = PastaPrograma();
  else if (base.front() != '/')
    base = Juntar(PastaPrograma(), base);
  return ReduzirBarrasDuplas(Juntar(base, FormatDateTime("yyyymm", Now())));
}

std::string TFrmEsocialGerador::GravarArquivoProtocolo() {
  const std::string pasta = PastaProtocolo();
  platform::ForceDirectories(pasta);
  std::string texto;
  for (const QString& l : MemoDados->toPlainText().split('\n')) texto += S(l) + "\r\n";
  const std::string arquivo =
      Juntar(pasta, "ProtocoloDeEnvioEmpregador " + S(edtIdEmpregador->text()) + CarimboData() + ".txt");
  platform::WriteFileBytes(arquivo, texto);
  return arquivo;
}

bool TFrmEsocialGerador::CarregarEEnviar() {
  const std::string pasta = S(edtPath50Evento->text());
  if (Aparado(pasta).empty()) {
    ListaEnvio.Clear();
    PathEventosXML = pasta;
    FDialogos.MostrarMensagem("Informe a pasta dos arquivos de eventos em \"Pasta Arquivos 50 Eventos\"");
    return false;
  }
  if (!platform::DirectoryExists(pasta)) {
    ListaEnvio.Clear();
    PathEventosXML = pasta;
    const std::string msg = "Pasta dos arquivos de eventos não encontrada: " + pasta;
    GravarLogErro(msg, PastaErro, "carregarEEnviarFalhou");
    FDialogos.MostrarMensagem(msg);
    AdicionarLog("Erro: " + msg);
    return false;
  }
  // The folder itself first: its sub-folder of this month only when it holds no event file, so a
  // monthly folder left by an earlier run never hides the files saved beside it.
  std::vector<std::string> arquivos;
  std::string origem = pasta;
  for (const std::string& candidata : {pasta, Juntar(pasta, FormatDateTime("yyyymm", Now()))}) {
    if (!platform::DirectoryExists(candidata)) continue;
    std::vector<std::string> nomes;
    std::string ignorados;
    for (const std::string& nome : ListarArquivosPasta(candidata)) {
      if (EhArquivoDeEvento(nome))
        nomes.push_back(nome);
      else if (!platform::DirectoryExists(Juntar(candidata, nome)))
        ignorados += (ignorados.empty() ? "" : ", ") + nome;
    }
    // Only the event files the program saves are sent: the lot and answer files, or any other file
    // in the folder, stay where they are.
    if (!ignorados.empty())
      AdicionarLog("Arquivos de " + candidata + " que não são eventos gerados pelo programa (não enviados): " +
                   ignorados);
    if (nomes.empty()) continue;
    origem = candidata;
    for (const std::string& nome : nomes) arquivos.push_back(Juntar(candidata, nome));
    break;
  }
  return EnviarArquivos(arquivos, origem);
}

namespace {

// The Id of the event a file saved by the program holds: "ID" and the digits its name opens with.
std::string IdDoArquivo(const std::string& caminho) {
  const std::string nome = platform::ExtractFileName(caminho);
  return "ID" + nome.substr(0, nome.find('-'));
}

}  // namespace

bool TFrmEsocialGerador::EnviarArquivos(const std::vector<std::string>& Arquivos, const std::string& Pasta) {
  ListaEnvio.Clear();
  PathEventosXML = Pasta;
  if (!ConferirEmpregador()) {
    LimparSelecaoEventos();
    return false;
  }
  if (Arquivos.empty()) {
    // Nothing was built or saved: no lot, no protocol file, and the road ends as a failure.
    const std::string msg = "Nenhum evento para enviar em " + Pasta;
    GravarLogErro(msg, PastaErro, "carregarEEnviarFalhou");
    FDialogos.MostrarMensagem(msg);
    AdicionarLog("Erro: " + msg);
    return false;
  }
  int lotesRespondidos = 0;
  bool todosRecebidos = true;
  auto falhou = [this, &lotesRespondidos](std::string msg) {
    // The answers of the lots sent before the failure are kept in the protocol file all the same.
    if (lotesRespondidos > 0) {
      try {
        const std::string arquivo = GravarArquivoProtocolo();
        AdicionarLog("Protocolo dos lotes enviados antes da falha gravado em " + arquivo);
      } catch (const std::exception& e) {
        msg += "\n(o arquivo de protocolo não pôde ser gravado: " + MensagemDe(e) + ")";
      }
    }
    GravarLogErro(msg, PastaErro, "carregarEEnviarFalhou");
    FDialogos.MostrarMensagem("Erro de Envio: " + msg);
    AdicionarLog("Erro: " + msg);
  };
  std::vector<std::string> lote;
  // A lot whose send failed may still have reached the authority: its events are named so that
  // they are checked in the eSocial portal before being sent again.
  auto enviar = [this, &lote, &todosRecebidos] {
    std::string falha;
    try {
      if (!EnviarLote(false)) return false;
      todosRecebidos = todosRecebidos && LoteRecebido(*ROZodIvavuv1);
      lote.clear();
      return true;
    } catch (const std::exception& e) {
      falha = MensagemDe(e);
    } catch (...) {
      falha = kErroDesconhecido;
    }
    std::string ids;
    for (const std::string& a : lote) ids += (ids.empty() ? "" : ", ") + IdDoArquivo(a);
    throw Exception(falha +
                    "\nO resultado do envio deste lote não é conhecido: o lote pode ter sido recebido pelo eSocial."
                    "\nAntes de enviar de novo, confira no portal do eSocial se estes eventos já constam lá: " +
                    ids);
  };
  try {
    TEventos& eventos = *ROZodIvavuv1->Eventos();
    eventos.Clear();
    for (const std::string& caminho : Arquivos) {
      if (static_cast<int>(lote.size()) == kArquivosPorLote) {
        if (!enviar()) return false;
        ++lotesRespondidos;
      }
      ListaEnvio.Add(caminho);
      const int antes = eventos.Count();
      eventos.LoadFromFile(caminho);
      if (eventos.Count() <= antes) throw Exception("O arquivo não contém evento do eSocial: " + caminho);
      lote.push_back(caminho);
    }
    if (!lote.empty()) {
      if (!enviar()) return false;
      ++lotesRespondidos;
    }

    // The protocol text file with every line of MemoDados (a failure to write it is not retried
    // by the error handling below).
    lotesRespondidos = 0;
    GravarArquivoProtocolo();
    // "Limpar Pasta Docs" once every lot was sent and received and the protocol file written, never
    // of the files sent (however their folder is spelled) nor of what the program saved.
    LimparDocsAposEnvio(Arquivos, todosRecebidos);
    return true;
  } catch (const std::exception& e) {
    ROZodIvavuv1->Eventos()->Clear();
    falhou(MensagemDe(e));
  } catch (...) {
    ROZodIvavuv1->Eventos()->Clear();
    falhou(kErroDesconhecido);
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------
// Generate and send

// "Carregar Arquivo": the payroll side's import (the period road, or the INI folder).
void TFrmEsocialGerador::btnCarregarArquivosClick() { Folha->btnCarregarArquivosClick(); }

void TFrmEsocialGerador::btnGeradoCarregadorEnvioClick() {
  if (chEnviaEventos->isChecked()) {
    // Direct road: one lot of every built event, to the environment chosen in rgTipoAmb. A failure
    // is reported as the generate step reports it; Docs is emptied only after the lot was sent.
    DefinirAmbiente();
    auto falhou = [this](const std::string& msg) {
      ROZodIvavuv1->Eventos()->Clear();
      GravarLogErro(msg, PastaErro, "Erro Envio");
      FDialogos.MostrarMensagem("Erro Ao Validar o Envio: " + msg);
      AdicionarLog("Erro: " + msg);
    };
    try {
      GerarEventosSelecionados();
      ROZodIvavuv1->AssinarEventos();
      if (!ROZodIvavuv1->Enviar(rdgGrupo->ItemIndex() + 1)) throw Exception("O envio do lote falhou (veja o log)");
      ExibirRetornoEnvio(false);
      pgWebservice->setCurrentIndex(kPaginaResposta);
    } catch (const std::exception& e) {
      falhou(MensagemDe(e));
      return;
    } catch (...) {
      falhou(kErroDesconhecido);
      return;
    }
    ROZodIvavuv1->Eventos()->Clear();
    LimparDocsAposEnvio({}, LoteRecebido(*ROZodIvavuv1));
    return;
  }
  // Two steps: the files, then the lot load; a step that failed or was refused ends the road. Docs
  // waits for the send: the generate step does not empty it.
  ArquivosDaRodada.clear();
  bool ok;
  {
    struct Adiar {
      bool& b;
      explicit Adiar(bool& x) : b(x) { b = true; }
      ~Adiar() { b = false; }
    } adiar(DocsAposEnvio);
    if (!chGeraReg1210GFerias->isChecked() && !chGeraReg1210Recisao->isChecked())
      ok = GerarArquivos();
    else if (chGeraReg1210GFerias->isChecked())
      ok = GerarS1210Ferias();
    else
      ok = GerarS1210Recisao();
  }
  // The send step takes the files this run saved, and only those, whatever else their folder holds.
  if (ok) EnviarArquivos(ArquivosDaRodada, S(edtPath50Evento->text()));
}

void TFrmEsocialGerador::btnGerarClick() { GerarArquivos(); }

void TFrmEsocialGerador::btnEnviarClick() { EnviarLote(); }

void TFrmEsocialGerador::btnCarregarXMLClick() { CarregarEEnviar(); }

void TFrmEsocialGerador::btnGerarEnviarClick() {
  if (!ConferirEmpregador()) {
    LimparSelecaoEventos();
    return;
  }
  LimparCompactados();
  DefinirAmbiente();
  auto falhou = [this](const std::string& msg) {
    GravarLogErro(msg, PastaErro, "Erro Envio");
    FDialogos.MostrarMensagem("Erro Ao Validar o Envio: " + msg);
    AdicionarLog("Erro: " + msg);
  };
  try {
    GerarEventosSelecionados();
    ROZodIvavuv1->AssinarEventos();
    if (!ROZodIvavuv1->Enviar(rdgGrupo->ItemIndex() + 1)) throw Exception("O envio do lote falhou (veja o log)");
    Pausar(EsperaAposEnvio);
    ExibirRetornoEnvio(true);
    ApagarCompactados();
    pgWebservice->setCurrentIndex(kPaginaLog);
    // Docs only once the lot was sent and its files written.
    LimparDocsAposEnvio({}, LoteRecebido(*ROZodIvavuv1));
  } catch (const std::exception& e) {
    falhou(MensagemDe(e));
  } catch (...) {
    falhou(kErroDesconhecido);
  }
  ROZodIvavuv1->Eventos()->Clear();
  LimparSelecaoEventos();
}

// ---------------------------------------------------------------------------------------------------
// Consult protocol and archives

// Names, in one message and in memoLog, the files left out of an archive.
void TFrmEsocialGerador::AvisarFaltando(const std::string& arquivo, const std::vector<std::string>& faltando) {
  if (faltando.empty()) return;
  std::string msg = "Arquivos não encontrados, deixados fora de " + arquivo + ":";
  for (const std::string& f : faltando) msg += "\n" + f;
  AdicionarLog(msg);
  FDialogos.MostrarMensagem(msg);
}

std::string TFrmEsocialGerador::CompactarArquivos(const std::string& PastaBase, const std::string& Nome,
                                                  const TStringList& Lista) {
  if (Lista.Count() == 0) return "";
  const std::string pasta = ReduzirBarrasDuplas(Juntar(PastaBase, S(edtIdEmpregador->text())));
  platform::ForceDirectories(pasta);
  const std::string arquivo = Juntar(pasta, Nome + CarimboData() + ".zip");
  std::vector<std::string> arquivos(Lista.begin(), Lista.end());
  AvisarFaltando(arquivo, GravarZip(arquivo, arquivos));
  return arquivo;
}

std::string TFrmEsocialGerador::CompactarEnvios(const std::string& PastaBase, const std::string& Nome) {
  const std::string pasta = ReduzirBarrasDuplas(Juntar(PastaBase, "EnviosCompactados"));
  platform::ForceDirectories(pasta);
  const std::string arquivo = Juntar(pasta, Nome + CarimboData() + ".zip");
  std::vector<std::string> arquivos;
  for (int i = 0; i < lbCompactados->count(); ++i) arquivos.push_back(S(lbCompactados->item(i)->text()));
  AvisarFaltando(arquivo, GravarZip(arquivo, arquivos));
  return arquivo;
}

void TFrmEsocialGerador::btnConsultarClick() {
  DefinirAmbiente();
  std::string protocolo = ProtocoloRetorno;
  if (!FDialogos.PerguntarTexto("WebServices: Consulta Protocolo", "Protocolo", protocolo)) return;
  // An empty protocol is no consultation: refused here, nothing sent.
  if (Aparado(protocolo).empty()) {
    FDialogos.MostrarMensagem("Protocolo não informado: digite o número do protocolo do envio para consultar");
    return;
  }
  if (!ROZodIvavuv1->Consultar(protocolo)) throw Exception("A consulta do protocolo falhou (veja o log)");
  TConsultaLote& consulta = *ROZodIvavuv1->WebServices()->ConsultaLote();
  MemoResp->setPlainText(Q(consulta.RetWS()));
  const TRetConsultaLote& r = *consulta.RetConsultaLote();
  auto linha = [this](const std::string& s) { Linha(MemoDados, s); };
  ListarStatus(MemoDados, r.Status);
  if (r.Status.cdResposta != 201 && r.Status.cdResposta != 202) {
    for (int i = 0; i < r.Status.Ocorrencias.Count(); ++i) {
      const auto* o = r.Status.Ocorrencias[i];
      ListarOcorrencia(MemoDados, i, o->Codigo, o->Descricao, o->Tipo, o->Localizacao);
    }
  } else {
    ListarRecepcao(MemoDados, r.IdeEmpregador, r.IdeTransmissor, r.DadosRecLote);
    for (int e = 0; e < r.RetEventos.Count(); ++e) {
      const TRetEventosCollectionItem& ev = *r.RetEventos[e];
      linha("Processamento");
      linha(" - ID Evento..........: " + ev.Id);
      linha(" - cdResposta.........: " + std::to_string(ev.Processamento.cdResposta));
      linha(" - descResposta.......: " + ev.Processamento.descResposta);
      linha(" - versaoAplicProcLote: " + ev.Processamento.versaoAplicProcLote);
      linha(" - dhProcessamento....: " + DateTimeToStr(ev.Processamento.dhProcessamento));
      if (ev.Processamento.Ocorrencias.Count() > 0) {
        linha("Ocorrencias do Processamento");
        for (int i = 0; i < ev.Processamento.Ocorrencias.Count(); ++i) {
          const auto* o = ev.Processamento.Ocorrencias[i];
          ListarOcorrencia(MemoDados, i, o->Codigo, o->Descricao, o->Tipo, o->Localizacao);
        }
      }
      for (int t = 0; t < ev.tot.Count(); ++t) {
        const TtotCollectionItem& tot = *ev.tot[t];
        linha(" Tot " + std::to_string(t));
        linha("   Tipo.........: " + tot.tipo);
        if (!tot.Evento) continue;
        IEventoeSocial* obj = tot.Evento->GetEvento();
        auto mostrar = [&](const std::string& id, const TIdeEvento5& ide) {
          linha("   Id...........: " + id);
          linha("   nrRecArqBase.: " + ide.nrRecArqBase);
        };
        switch (tot.Evento->GetTipoEvento()) {
          case teS5001:
            if (auto* s = dynamic_cast<TS5001*>(obj)) mostrar(s->EvtBasesTrab().Id(), s->EvtBasesTrab().IdeEvento);
            break;
          case teS5002:
            if (auto* s = dynamic_cast<TS5002*>(obj)) mostrar(s->EvtirrfBenef().Id(), s->EvtirrfBenef().IdeEvento);
            break;
          case teS5011:
            if (auto* s = dynamic_cast<TS5011*>(obj)) mostrar(s->EvtCS().Id(), s->EvtCS().IdeEvento);
            break;
          case teS5012:
            if (auto* s = dynamic_cast<TS5012*>(obj)) mostrar(s->EvtIrrf().Id(), s->EvtIrrf().IdeEvento);
            break;
          default:
            break;
        }
      }
      linha("Recibo");
      linha(" - nrRecibo: " + ev.Recibo.nrRecibo);
      linha(" - hash....: " + ev.Recibo.Hash);
    }
  }
  ProtocoloRetorno.clear();
  const std::string id = S(edtIdEmpregador->text());
  CompactarArquivos(PastaPrograma() + "XMLEmpresas", "Empresa_" + id, ListaEnvio);
  CompactarEnvios(PastaErro, id);
  pgWebservice->setCurrentIndex(kPaginaLog);
}

// ---------------------------------------------------------------------------------------------------
// Identifier consultations and hidden commands

namespace {

void ListarIdentificadores(TFrmEsocialGerador& j) {
  TConsultaIdentEventos& c = *j.ROZodIvavuv1->WebServices()->ConsultaIdentEventos();
  j.MemoResp->setPlainText(Q(c.RetWS()));
  const TRetConsultaIdentEvt& r = *c.RetConsultaIdentEvt();
  auto linha = [&](const std::string& s) { Linha(j.MemoDados, s); };
  ListarStatus(j.MemoDados, r.Status);
  linha("");
  linha("Qtde Total de Eventos na Consulta: " + std::to_string(r.RetIdentEvts.qtdeTotEvtsConsulta));
  linha("dhUltimo Evento Retornado: " + DateTimeToStr(r.RetIdentEvts.dhUltimoEvtRetornado));
  for (int i = 0; i < r.RetIdentEvts.Count(); ++i) {
    linha("Identificação do Evento:");
    linha("");
    linha(" - ID Evento: " + r.RetIdentEvts[i]->Id);
    linha(" - Nr Recibo: " + r.RetIdentEvts[i]->nrRec);
  }
}

TTipoEvento TipoDoTexto(const std::string& s) {
  bool ok = false;
  const TTipoEvento t = StrToTipoEvento(ok, s);
  return ok ? t : teS1000;
}

TDateTime DataHoraOuZero(const std::string& s) {
  TDateTime d = 0;
  return TryStrToDateTime(s, d) ? d : 0;
}

}  // namespace

void TFrmEsocialGerador::btnConsIdeEveEmpClick() {
  const std::string titulo = "WebServices: Consulta Identificadores Eventos Empregador";
  std::string tipo, periodo;
  if (!FDialogos.PerguntarTexto(titulo, "Tipo do Evento no formato S-xxxx", tipo)) return;
  if (!FDialogos.PerguntarTexto(titulo, "Perido de apuracao no formato 01/MM/AAAA", periodo)) return;
  const TDateTime per = StrToDate(periodo, platform::CurrentFormatSettings());
  if (!ROZodIvavuv1->ConsultaIdentificadoresEventosEmpregador(S(edtIdEmpregador->text()), TipoDoTexto(tipo), per))
    throw Exception("A consulta falhou (veja o log)");
  ListarIdentificadores(*this);
}

void TFrmEsocialGerador::btnConsIdeEveTabClick() {
  const std::string titulo = "WebServices: Consulta Identificadores Eventos Tabela";
  std::string tipo, chave, ini, fim;
  if (!FDialogos.PerguntarTexto(titulo, "Tipo do Evento no formato S-xxxx", tipo)) return;
  if (!FDialogos.PerguntarTexto(titulo, "Chave do Evento", chave)) return;
  if (!FDialogos.PerguntarTexto(titulo, "Data Inicial", ini)) return;
  if (!FDialogos.PerguntarTexto(titulo, "Data Final", fim)) return;
  if (!ROZodIvavuv1->ConsultaIdentificadoresEventosTabela(S(edtIdEmpregador->text()), TipoDoTexto(tipo), chave,
                                                          DataHoraOuZero(ini), DataHoraOuZero(fim)))
    throw Exception("A consulta falhou (veja o log)");
  ListarIdentificadores(*this);
}

void TFrmEsocialGerador::btnConsIdeEveTrabClick() {
  const std::string titulo = "WebServices: Consulta Identificadores Eventos Trabalhador";
  std::string cpf, ini, fim;
  if (!FDialogos.PerguntarTexto(titulo, "CPF Trabalhador", cpf)) return;
  if (!FDialogos.PerguntarTexto(titulo, "Data Inicial", ini)) return;
  if (!FDialogos.PerguntarTexto(titulo, "Data Final", fim)) return;
  if (!ROZodIvavuv1->ConsultaIdentificadoresEventosTrabalhador(S(edtIdEmpregador->text()), cpf, DataHoraOuZero(ini),
                                                               DataHoraOuZero(fim)))
    throw Exception("A consulta falhou (veja o log)");
  ListarIdentificadores(*this);
}

// "Download Eventos" has no function.
void TFrmEsocialGerador::btnDownloadEventosClick() {}

void TFrmEsocialGerador::btnCarregarINIClick() {
  TOpcoesAbrirArquivo o;
  o.Titulo = "Selecione o Evento (Arquivo INI)";
  o.ExtensaoPadrao = "*.ini";
  o.Filtro = "Arquivos INI (*.ini)|*.ini|Todos os Arquivos (*.*)|*.*";
  o.PastaInicial = ROZodIvavuv1->Configuracoes()->Arquivos()->PathSalvar();
  std::string arquivo;
  struct Pagina {
    QTabWidget* p;
    ~Pagina() { p->setCurrentIndex(kPaginaResposta); }
  } pagina{pgWebservice};
  if (!FDialogos.AbrirArquivo(o, arquivo)) return;
  ROZodIvavuv1->Eventos()->LoadFromIni(arquivo);
  MemoResp->appendPlainText("INI de Eventos Carregado com Sucesso!");
}

void TFrmEsocialGerador::CBtodosClick() {
  const bool marcado = CBtodos->isChecked();
  for (QCheckBox* c : findChildren<QCheckBox*>())
    if (c != CBtodos) c->setChecked(marcado);
}

void TFrmEsocialGerador::Button1Click() {
  for (int i = 0; i <= 10; ++i) {
    auto* item = new QListWidgetItem(QString::number(i) + QString::fromUtf8(" –  Codigo"), CheckListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  for (int i = 0; i < CheckListBox1->count(); ++i)
    if (CheckListBox1->item(i)->checkState() == Qt::Checked) CheckListBox1->item(i)->setCheckState(Qt::PartiallyChecked);
}

// ---------------------------------------------------------------------------------------------------
// Certificate tools

void TFrmEsocialGerador::sbtnCaminhoCertClick() {
  TOpcoesAbrirArquivo o;
  o.Titulo = "Selecione o Certificado";
  o.ExtensaoPadrao = "*.pfx";
  o.Filtro = "Arquivos PFX (*.pfx)|*.pfx|Todos os Arquivos (*.*)|*.*";
  o.PastaInicial = PastaPrograma();
  std::string arquivo;
  if (FDialogos.AbrirArquivo(o, arquivo)) edtCaminho->setText(Q(arquivo));
}

void TFrmEsocialGerador::sbtnArquivoCAClick() {
  TOpcoesAbrirArquivo o;
  o.Titulo = "Selecione o Arquivo de Certificados Raiz (CA)";
  o.ExtensaoPadrao = "*.pem";
  o.Filtro = "Certificados PEM ou DER (*.pem *.crt *.cer *.der)|*.pem;*.crt;*.cer;*.der|Todos os Arquivos (*.*)|*.*";
  const std::string atual = Aparado(S(edtArquivoCA->text()));
  o.PastaInicial = atual.empty() ? PastaPrograma() : platform::ExtractFilePath(atual);
  std::string arquivo;
  if (FDialogos.AbrirArquivo(o, arquivo)) edtArquivoCA->setText(Q(arquivo));
}

// Fills the picker's grid: the header row, then one row per certificate that has a CNPJ (one empty
// row when none has).
static void PreencherGradeCertificados(TfrSelecionarCertificado& f, const TListaCertificados& lista) {
  QTableWidget& g = *f.StringGrid1;
  const int larguras[] = {220, 250, 120, 80, 150};
  const char* titulos[] = {"Num.Série", "Razão Social", "CNPJ", "Validade", "Certificadora"};
  g.setColumnCount(5);
  g.setRowCount(2);
  for (int c = 0; c < 5; ++c) {
    g.setColumnWidth(c, larguras[c]);
    g.setItem(0, c, new QTableWidgetItem(QString::fromUtf8(titulos[c])));
  }
  int linha = 0;
  for (int i = 0; i < lista.Count(); ++i) {
    const TDadosCertificado& d = *lista[i];
    if (d.CNPJ.empty()) continue;
    ++linha;
    if (linha >= g.rowCount()) g.setRowCount(linha + 1);
    const std::string celulas[] = {d.NumeroSerie, d.RazaoSocial, d.CNPJ, FormatarData(d.DataVenc), d.Certificadora};
    for (int c = 0; c < 5; ++c) g.setItem(linha, c, new QTableWidgetItem(Q(celulas[c])));
  }
  g.setCurrentCell(1, 0);
}

// The grid's current certificate row (the first one when none was chosen).
static int LinhaAtual(const TfrSelecionarCertificado& f) {
  const int l = f.StringGrid1->currentRow();
  return l < 1 ? 1 : l;
}

void TFrmEsocialGerador::sbtnListaCertClick() {
  TfrSelecionarCertificado f(this);
  TDFeSSL& ssl = *ROZodIvavuv1->SSL();
  ssl.LerCertificadosStore();
  PreencherGradeCertificados(f, ssl.ListaCertificados());
  if (FDialogos.ExecutarModal(f) == QDialog::Accepted) {
    QTableWidgetItem* item = f.StringGrid1->item(LinhaAtual(f), 0);
    edtNumSerie->setText(item ? item->text() : QString());
  }
}

void TFrmEsocialGerador::RegistrarSeletorCertificado() {
  DefinirSeletorCertificado([this](const std::string& titulo, const std::string&, const TListaCertificados& lista) {
    TfrSelecionarCertificado f(this);
    if (!titulo.empty()) f.setWindowTitle(Q(titulo));
    PreencherGradeCertificados(f, lista);
    if (FDialogos.ExecutarModal(f) != QDialog::Accepted) return -1;
    // The grid shows only the certificates with a CNPJ: find the chosen one in the list.
    QTableWidgetItem* item = f.StringGrid1->item(LinhaAtual(f), 0);
    if (!item || item->text().isEmpty()) return -1;
    for (int i = 0; i < lista.Count(); ++i)
      if (!lista[i]->CNPJ.empty() && Q(lista[i]->NumeroSerie) == item->text()) return i;
    return -1;
  });
}

void TFrmEsocialGerador::sbtnGetCertClick() { edtNumSerie->setText(Q(ROZodIvavuv1->SSL()->SelecionarCertificado())); }

void TFrmEsocialGerador::btnValidadeDataClick() {
  FDialogos.MostrarMensagem(FormatarData(ROZodIvavuv1->SSL()->CertDataVenc()));
}

void TFrmEsocialGerador::btnNumSerieClick() { FDialogos.MostrarMensagem(ROZodIvavuv1->SSL()->CertNumeroSerie()); }

void TFrmEsocialGerador::btnSubjectNameClick() {
  TDFeSSL& ssl = *ROZodIvavuv1->SSL();
  FDialogos.MostrarMensagem(ssl.CertSubjectName() + "\n\nRazão Social: " + ssl.CertRazaoSocial());
}

void TFrmEsocialGerador::btnCNPJClick() { FDialogos.MostrarMensagem(ROZodIvavuv1->SSL()->CertCNPJ()); }

void TFrmEsocialGerador::btnIssuerNameClick() {
  TDFeSSL& ssl = *ROZodIvavuv1->SSL();
  FDialogos.MostrarMensagem(ssl.CertIssuerName() + "\n\nCertificadora: " + ssl.CertCertificadora());
}

void TFrmEsocialGerador::btnSHA_RSAClick() {
  const std::string texto = S(edtCalcHash->text());
  const std::string hash = ROZodIvavuv1->SSL()->CalcHash(texto, dgstSHA256, outBase64, cbAssinar->isChecked());
  MemoResp->appendPlainText(Q(hash));
  pgWebservice->setCurrentIndex(kPaginaLog);
}

void TFrmEsocialGerador::btnHTTPSClick() {
  // A postal-code lookup (SOAP 1.1) at a public service that asks for no client certificate.
  std::string pedido =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:cli=\"http://cliente.bean.master.sigep.bsb.correios.com.br/\">"
      "<soapenv:Header/><soapenv:Body><cli:consultaCEP><cep>18270170</cep></cli:consultaCEP>"
      "</soapenv:Body></soapenv:Envelope>";
  TDFeSSL& ssl = *ROZodIvavuv1->SSL();
  const bool antes = ssl.UseCertificateHTTP;
  ssl.UseCertificateHTTP = false;
  std::string resposta;
  try {
    resposta = ssl.Enviar(pedido, URLTesteHTTPS, "");
  } catch (...) {
    ssl.UseCertificateHTTP = antes;
    throw;
  }
  ssl.UseCertificateHTTP = antes;
  MemoResp->setPlainText(Q(resposta));
  pgWebservice->setCurrentIndex(kPaginaLog);
}

void TFrmEsocialGerador::btnX509Click() {
  TDFeSSL& ssl = *ROZodIvavuv1->SSL();
  ssl.CarregarCertificadoPublico(S(MemoXmlEnvio->toPlainText()));
  for (const std::string& l : {ssl.CertIssuerName(), ssl.CertRazaoSocial(), ssl.CertCNPJ(), ssl.CertSubjectName(),
                               ssl.CertNumeroSerie()})
    MemoResp->appendPlainText(Q(l));
  pgWebservice->setCurrentIndex(kPaginaLog);
}
