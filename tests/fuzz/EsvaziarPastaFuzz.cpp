// The emptying of Docs ("Limpar Pasta Docs", EsvaziarPastaExceto) over trees of names and links,
// with sub-folders swapped for links while the emptying walks them, as another program or a sync
// client could do. The input is a list of lines, each building part of a scratch tree that holds
// the program's folder ("programa", with Docs in it) and a folder outside ("fora"):
//   d P       a folder (and its missing parents)
//   f P       a file (and its missing parents); its text is its path
//   l P T     a link at P with the text T
//   D T       Docs itself a link with the text T (before anything is put in Docs)
//   k P       a path to keep, as spelled (it may go through links, "." and "..")
//   t E F T   when the walk reaches the entry E (as the walk names it: its folder resolved), the
//             folder F is moved to "F.movida" beside it and a link with the text T put in its place
//   c P N     a chain of N folders "c" (at most kMaxCadeia) under the folder P, with a file at the
//             bottom: deeper than the walk keeps descriptors open
// P, E and F are relative to the scratch folder; "docs/" opens a path in Docs ("programa/Docs/").
// The names are letters, digits, ".", "_" and "-"; a line that builds through a link, or any other
// line, is skipped. T is "@" followed by a path (the scratch folder's path is put before it) or a
// relative text whose ".." open it and climb no higher than the scratch folder: so that no link,
// however it is followed, leads out of the scratch folder.
// The program's folder is "programa" (its settings file "programa/eSocialGerador.ini", its schema
// folder "programa/Schemas").
// Properties: Docs that is, or holds, the program's folder or its schema folder is refused, and
// then nothing at all is touched; otherwise nothing outside the folder Docs names is touched
// (every entry there, links and their texts included, is as it was); Docs that is a link stays
// that link; Docs that names no folder (a file) loses nothing; with no swap and Docs a folder,
// nothing is reported left behind, every path to keep that led to a file
// still leads to it with its text, and with nothing to keep either, the folder Docs names is left
// empty.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#include "FuzzSupport.h"
#include "payroll/assembly/PurgaEventos.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxLinhas = 64;
constexpr size_t kMaxPartes = 8;
constexpr size_t kMaxNome = 16;
constexpr int kMaxCadeia = 200;

bool NomeValido(const std::string& n) {
  if (n.empty() || n.size() > kMaxNome || n == "." || n == "..") return false;
  for (char c : n)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-'))
      return false;
  return true;
}

std::vector<std::string> Partes(const std::string& p) {
  std::vector<std::string> r;
  std::string atual;
  for (char c : p) {
    if (c == '/') {
      if (!atual.empty()) r.push_back(atual);
      atual.clear();
    } else {
      atual.push_back(c);
    }
  }
  if (!atual.empty()) r.push_back(atual);
  return r;
}

// "docs/x" -> "programa/Docs/x".
std::string Expandir(const std::string& p) {
  if (p == "docs") return "programa/Docs";
  if (p.rfind("docs/", 0) == 0) return "programa/Docs/" + p.substr(5);
  return p;
}

// The parts of a path to build: valid names only, no more than kMaxPartes.
bool PartesDeCriacao(const std::string& p, std::vector<std::string>& partes) {
  partes = Partes(Expandir(p));
  if (partes.empty() || partes.size() > kMaxPartes) return false;
  for (const std::string& n : partes)
    if (!NomeValido(n)) return false;
  return true;
}

// Whether every folder on the way to the entry (below the scratch folder) is a real folder, or
// missing: nothing is built through a link.
bool SemLinksNoCaminho(const fs::path& raiz, const std::vector<std::string>& partes) {
  fs::path atual = raiz;
  for (size_t i = 0; i + 1 < partes.size(); ++i) {
    atual /= partes[i];
    struct stat st;
    if (::lstat(atual.c_str(), &st) != 0) return true;
    if (!S_ISDIR(st.st_mode)) return false;
  }
  return true;
}

// The text of a link at the depth given (folders below the scratch folder), or empty when it could
// lead out of the scratch folder.
std::string TextoDeLink(const fs::path& raiz, const std::string& t, size_t profundidade) {
  if (!t.empty() && t[0] == '@') {
    const std::vector<std::string> partes = Partes(Expandir(t.substr(1)));
    if (partes.size() > kMaxPartes) return "";
    std::string r = raiz.string();
    for (const std::string& n : partes) {
      if (!NomeValido(n)) return "";
      r += "/" + n;
    }
    return r;
  }
  const std::vector<std::string> partes = Partes(t);
  if (partes.empty() || partes.size() > kMaxPartes || t[0] == '/') return "";
  size_t subidas = 0;
  while (subidas < partes.size() && partes[subidas] == "..") ++subidas;
  if (subidas > profundidade) return "";
  std::string r;
  for (size_t i = 0; i < partes.size(); ++i) {
    if (i >= subidas && !NomeValido(partes[i])) return "";
    r += (r.empty() ? "" : "/") + partes[i];
  }
  return r;
}

bool Dentro(const fs::path& p, const fs::path& pasta) {
  if (pasta.empty()) return false;
  auto ip = p.begin();
  for (auto ia = pasta.begin(); ia != pasta.end(); ++ia, ++ip)
    if (ip == p.end() || *ia != *ip) return false;
  return true;
}

// What an entry is, as the check compares it: its kind, and a link's text or a file's bytes.
std::string Estado(const fs::path& p) {
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0) return "ausente";
  if (S_ISLNK(st.st_mode)) {
    std::error_code ec;
    return "link " + fs::read_symlink(p, ec).string();
  }
  if (S_ISDIR(st.st_mode)) return "pasta";
  try {
    return "arquivo " + platform::ReadFileBytes(p.string());
  } catch (const std::exception&) {
    return "ilegível";
  }
}

// Every entry of the scratch folder outside the folder Docs names, links never followed.
std::map<std::string, std::string> Retrato(const fs::path& raiz, const fs::path& docs) {
  std::map<std::string, std::string> r;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(raiz, ec), fim; !ec && it != fim; it.increment(ec)) {
    const fs::path p = it->path();
    if (Dentro(p, docs)) {
      it.disable_recursion_pending();
      continue;
    }
    r[p.string()] = Estado(p);
  }
  return r;
}

struct Troca {
  std::string entrada;  // as the walk names it
  fs::path pasta;
  std::string texto;
  size_t profundidade;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fs::path raiz = [] {
    const fs::path r = fs::path(fuzz::PastaTemporaria()) / "arvore";
    return fs::weakly_canonical(r);
  }();
  platform::DeleteTree(raiz.string());
  fs::create_directories(raiz / "programa");
  fs::create_directories(raiz / "fora");

  std::istringstream entrada(fuzz::Texto(data, size));
  std::string linha;
  std::vector<std::string> manter;
  std::vector<Troca> trocas;
  bool docsCriado = false;
  bool docsLink = false;
  for (size_t n = 0; n < kMaxLinhas && std::getline(entrada, linha); ++n) {
    std::istringstream campos(linha);
    std::string op, a, b, c;
    campos >> op >> a >> b >> c;
    std::vector<std::string> partes;
    std::error_code ec;
    if (op == "k" && !a.empty()) {
      manter.push_back((raiz / Expandir(a)).string());
    } else if (op == "D" && !a.empty() && !docsCriado) {
      const std::string texto = TextoDeLink(raiz, a, 1);
      docsCriado = true;
      if (texto.empty()) continue;
      fs::create_symlink(texto, raiz / "programa/Docs", ec);
      docsLink = !ec;
    } else if ((op == "d" || op == "f" || op == "l") && PartesDeCriacao(a, partes) && SemLinksNoCaminho(raiz, partes)) {
      fs::path p = raiz;
      for (const std::string& parte : partes) p /= parte;
      if (partes.size() >= 2 && partes[0] == "programa" && partes[1] == "Docs") docsCriado = true;
      if (op != "d") fs::create_directories(p.parent_path(), ec);
      if (op == "d") {
        fs::create_directories(p, ec);
      } else if (op == "f") {
        if (!fs::exists(fs::symlink_status(p))) fuzz::GravarArquivo(p.string(), a);
      } else {
        const std::string texto = TextoDeLink(raiz, b, partes.size() - 1);
        if (!texto.empty()) fs::create_symlink(texto, p, ec);
      }
    } else if (op == "c" && PartesDeCriacao(a, partes) && SemLinksNoCaminho(raiz, partes)) {
      int n = 0;
      try {
        n = std::stoi(b);
      } catch (const std::exception&) {
        continue;
      }
      if (n < 1 || n > kMaxCadeia) continue;
      fs::path p = raiz;
      for (const std::string& parte : partes) p /= parte;
      if (partes.size() >= 2 && partes[0] == "programa" && partes[1] == "Docs") docsCriado = true;
      struct stat st;
      if (::lstat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) continue;
      fs::create_directories(p, ec);
      for (int i = 0; i < n; ++i) p /= "c";
      fs::create_directories(p, ec);
      if (!ec) fuzz::GravarArquivo((p / "fundo.txt").string(), "fundo");
    } else if (op == "t" && PartesDeCriacao(b, partes)) {
      const std::vector<std::string> e = Partes(Expandir(a));
      std::string nome = raiz.string();
      for (const std::string& parte : e) nome += "/" + parte;
      fs::path pasta = raiz;
      for (const std::string& parte : partes) pasta /= parte;
      trocas.push_back({nome, pasta, c, partes.size() - 1});
    }
  }

  const std::string docs = (raiz / "programa/Docs").string();
  std::error_code ec;
  const fs::path resolvida = fs::is_directory(docs, ec) ? fs::canonical(docs, ec) : fs::path();
  const std::string docsAntes = Estado(docs);
  const std::map<std::string, std::string> antes = Retrato(raiz, resolvida);
  const std::map<std::string, std::string> tudoAntes = Retrato(raiz, fs::path());
  // Refused: Docs is or holds the program's folder, or is or holds its schema folder (as resolved).
  const fs::path schemas = fs::weakly_canonical(raiz / "programa/Schemas", ec);
  const bool protegida =
      !resolvida.empty() && (Dentro(raiz / "programa", resolvida) || (!schemas.empty() && Dentro(schemas, resolvida)));
  std::map<std::string, std::string> guardados;
  for (const std::string& m : manter) {
    struct stat st;
    if (::stat(m.c_str(), &st) == 0 && S_ISREG(st.st_mode)) guardados[m] = platform::ReadFileBytes(m);
  }

  // A swap moves a real folder inside Docs and puts a link where it was.
  int trocadas = 0;
  DefinirGanchoEsvaziarPasta([&](const std::string& alcancada) {
    for (Troca& t : trocas) {
      if (t.entrada.empty() || t.entrada != alcancada) continue;
      t.entrada.clear();
      std::vector<std::string> partes;
      for (const auto& parte : t.pasta.lexically_relative(raiz)) partes.push_back(parte.string());
      const std::string texto = TextoDeLink(raiz, t.texto, t.profundidade);
      struct stat st;
      if (texto.empty() || !Dentro(t.pasta, resolvida) || t.pasta == resolvida || !SemLinksNoCaminho(raiz, partes) ||
          ::lstat(t.pasta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        continue;
      std::error_code e;
      fs::rename(t.pasta, t.pasta.string() + ".movida", e);
      if (e) continue;
      fs::create_symlink(texto, t.pasta, e);
      ++trocadas;
    }
  });
  const TResultadoEsvaziamento r =
      EsvaziarPastaExceto(docs, manter,
                          TPastasProtegidas{(raiz / "programa").string(), (raiz / "programa/eSocialGerador.ini").string(),
                                            (raiz / "programa/Schemas").string()});
  DefinirGanchoEsvaziarPasta({});

  if (!r.Recusa.empty() || protegida) {
    if (r.Recusa.empty()) std::fprintf(stderr, "fuzz: %s not refused\n", resolvida.c_str());
    fuzz::Exigir(!r.Recusa.empty(), "Docs that is or holds the program's or the schema folder is refused");
    fuzz::Exigir(protegida, "only the folders that must never be emptied are refused");
    fuzz::Exigir(Retrato(raiz, fs::path()) == tudoAntes, "a refused folder loses nothing");
    return 0;
  }

  for (const auto& [caminho, estado] : antes) {
    if (Estado(caminho) != estado)
      std::fprintf(stderr, "fuzz: %s was %s, is %s\n", caminho.c_str(), estado.c_str(), Estado(caminho).c_str());
    fuzz::Exigir(Estado(caminho) == estado, "nothing outside the folder Docs names is touched");
  }
  if (docsLink) fuzz::Exigir(Estado(docs) == docsAntes, "Docs that is a link stays that link");
  if (resolvida.empty()) fuzz::Exigir(r.Removidos == 0, "Docs that names no folder loses nothing");
  if (trocadas == 0) {
    if (!resolvida.empty())
      fuzz::Exigir(r.NaoRemovidos == 0 && r.PontosDeMontagem == 0, "nothing is reported left behind");
    for (const auto& [caminho, texto] : guardados) {
      struct stat st;
      fuzz::Exigir(::stat(caminho.c_str(), &st) == 0 && S_ISREG(st.st_mode) && platform::ReadFileBytes(caminho) == texto,
                   "a path to keep still leads to its file");
    }
    if (manter.empty() && !resolvida.empty() && !Dentro(fs::path(docs), resolvida)) {
      fuzz::Exigir(fs::is_empty(resolvida, ec), "with nothing to keep, the folder Docs names is emptied");
    }
  }
  return 0;
}
