#include "payroll/import/LeitorLinhasIni.h"

#include <cerrno>
#include <cstring>

#include "platform/CodePage.h"
#include "platform/FileUtils.h"
#include "platform/StrUtils.h"

namespace folhaini {

std::vector<std::string> SepararLinhas(std::string_view Texto) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  const size_t n = Texto.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = Texto[i];
    if (c != '\r' && c != '\n') continue;
    linhas.emplace_back(Texto.substr(inicio, i - inicio));
    if (c == '\r' && i + 1 < n && Texto[i + 1] == '\n') ++i;
    inicio = i + 1;
  }
  if (inicio < n) linhas.emplace_back(Texto.substr(inicio));
  return linhas;
}

std::vector<std::string> LerLinhasArquivo(const std::string& Caminho) {
  if (platform::DirectoryExists(Caminho))
    throw EFileError("Não foi possível abrir o arquivo \"" + Caminho + "\": é uma pasta");
  if (!platform::FileExists(Caminho)) {
    const char* motivo = platform::PathExists(Caminho) ? "link sem destino" : "arquivo não encontrado";
    throw EFileError("Não foi possível abrir o arquivo \"" + Caminho + "\": " + motivo);
  }
  std::string bytes;
  try {
    bytes = platform::ReadFileBytes(Caminho);
  } catch (const Exception& e) {
    throw EFileError("Não foi possível ler o arquivo \"" + Caminho + "\": " + e.Message());
  }
  std::string texto, problema;
  if (!platform::DecodeTextBytesStrict(bytes, texto, problema))
    throw EFileError("Arquivo danificado ou truncado: \"" + Caminho + "\" (" + problema + ")");
  return SepararLinhas(texto);
}

std::string Maiusculas(std::string_view Texto) { return UpperCase(Texto); }

std::string_view SemBrancosNasPontas(std::string_view Texto) {
  size_t i = 0, f = Texto.size();
  while (i < f && (Texto[i] == ' ' || Texto[i] == '\t')) ++i;
  while (f > i && (Texto[f - 1] == ' ' || Texto[f - 1] == '\t')) --f;
  return Texto.substr(i, f - i);
}

std::string SemBrancos(std::string_view Texto) {
  std::string r;
  r.reserve(Texto.size());
  for (char c : Texto)
    if (c != ' ') r.push_back(c);
  return r;
}

std::string BarraParaHifen(std::string_view Texto) {
  std::string r(Texto);
  for (char& c : r)
    if (c == '/') c = '-';
  return r;
}

std::string HifenParaBarra(std::string_view Texto) {
  std::string r(Texto);
  for (char& c : r)
    if (c == '-') c = '/';
  return r;
}

std::string VazioSeBrancos(std::string_view Texto) {
  return Texto.find_first_not_of(' ') == std::string_view::npos ? std::string() : std::string(Texto);
}

TLeitorLinhasIni::TLeitorLinhasIni(std::vector<std::string> Linhas, TOrdemSecao Ordem, std::string Raiz)
    : FLinhas(std::move(Linhas)), FOrdem(Ordem), FRaiz(Maiusculas(SemBrancosNasPontas(Raiz))) {}

bool TLeitorLinhasIni::SecaoDaLinha(std::string_view Linha, std::string_view& Secao) {
  const std::string_view t = SemBrancosNasPontas(Linha);
  const size_t fecha = t.find(']');
  if (fecha == std::string_view::npos) return false;
  const size_t igual = t.find('=');
  if (igual != std::string_view::npos && igual < fecha) return false;  // a key whose value holds "]"
  Secao = t.substr(0, fecha + 1);
  return true;
}

bool TLeitorLinhasIni::Proxima() {
  if (FIndice + 1 >= static_cast<int>(FLinhas.size())) {
    FIndice = static_cast<int>(FLinhas.size());
    return false;
  }
  ++FIndice;
  const std::string& linha = FLinhas[static_cast<size_t>(FIndice)];

  std::string_view secao;
  FLinhaDeSecao = SecaoDaLinha(linha, secao);
  FSecaoLinha = FLinhaDeSecao ? Maiusculas(secao) : std::string();
  if (FOrdem == osLinhaAtual) {
    if (FLinhaDeSecao) {
      FSecaoEscrita.assign(secao);
      FSecao = Maiusculas(secao);
    }
  } else if (FIndice > 0) {
    std::string_view anterior;
    if (SecaoDaLinha(FLinhas[static_cast<size_t>(FIndice) - 1], anterior)) {
      FSecaoEscrita.assign(anterior);
      FSecao = Maiusculas(anterior);
    }
  }

  FNovoRegistro = false;
  if (!FRaiz.empty() && FIndice > 2) {
    const std::string_view t = SemBrancosNasPontas(linha);
    FNovoRegistro = t.size() == FRaiz.size() && Maiusculas(t) == FRaiz;
  }

  FChave.clear();
  FValor = {};
  const size_t igual = FLinhaDeSecao ? std::string::npos : linha.find('=');
  FLinhaDeChave = igual != std::string::npos;
  if (FLinhaDeChave) {
    FChave.reserve(igual);
    for (size_t i = 0; i < igual; ++i) {
      const char c = linha[i];
      if (c != '|') FChave.push_back(UpCase(c));
    }
    FValor = std::string_view(linha).substr(igual + 1);
  }
  return true;
}

void AvisarLinha(IJanelaFolha& Janela, const std::string& Arquivo, int Indice, const std::string& Motivo,
                 const std::string& Secao, const std::string& Linha) {
  Janela.AdicionarLog(Arquivo + ", linha " + IntToStr(Indice + 1) + ": " + Motivo +
                      (Secao.empty() ? std::string() : " em " + Secao) + ": " + Linha);
}

void ErroValor(const std::string& Arquivo, int Indice, const std::string& Secao, const std::string& Chave,
               std::string_view Valor, const std::string& Motivo) {
  throw Exception(Arquivo + ", linha " + IntToStr(Indice + 1) + ", seção " + Secao + ", chave " + Chave +
                  ", valor \"" + std::string(Valor) + "\": " + Motivo);
}

void TLinhaIni::Avisar(const std::string& Motivo) const {
  AvisarLinha(Janela, Arquivo, Leitor.Indice(), Motivo, Leitor.SecaoEscrita(), Leitor.Linha());
}

void TLinhaIni::Erro(const std::string& Motivo) const {
  throw Exception(Arquivo + ", linha " + IntToStr(Leitor.Indice() + 1) + ", seção " + Leitor.SecaoEscrita() + ": " +
                  Motivo);
}

}  // namespace folhaini
