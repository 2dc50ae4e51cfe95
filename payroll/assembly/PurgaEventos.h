#pragma once
// The purge that runs before a run saves its signed event files: it removes, from the folder the
// files are about to be written to, the event files an earlier run of the program saved there (the
// names the component gives them), so that the lot load that follows sends this run's events only.
// Nothing else is touched: files of other names (the user's, the lot and answer files), sub-folders
// and their content stay. Folders where a mistake would cost the user's data are refused outright.
#include <string>

class IJanelaFolha;
class TROZodIvavuv;

// Whether the file name (without folder) is one the component gives a signed event file when it
// saves its events: the digits of the event's Id, "-", the event code ("S-1000"), "-", the event's
// index and ".xml" ("1112223330001812021030514301500001-S-1000-0.xml"). The lot load sends these
// files only.
bool EhArquivoDeEvento(const std::string& NomeArquivo);

// What a purge must never clean: the program's folder, the folder holding the settings file, the
// schema folder (and any folder with schema files), the user's home folder and the root.
struct TPastasProtegidas {
  std::string PastaPrograma;        // the program's folder
  std::string ArquivoConfiguracao;  // the settings file (program file + ".ini")
  std::string PastaSchemas;         // the component's schema folder
};

// The protection of the running program (platform::ProgramFilePath) and of the component's schema
// folder.
TPastasProtegidas PastasProtegidasDoPrograma(const TROZodIvavuv& Componente);

// Removes the event files (EhArquivoDeEvento) directly inside the folder; returns how many. A folder
// that does not exist gives 0. A refused folder raises Exception "A pasta de arquivos <folder> não
// pode ser limpa: <reason>" and nothing is removed; a file that cannot be removed raises Exception
// naming it (the files removed before it stay removed).
int LimparArquivosDeEventos(const std::string& Pasta, const TPastasProtegidas& Protegidas);

// The purge of a run, called after its events were built and signed, just before they are saved:
// the component's eSocial folder of today for the employer (where TEventos::SaveToFiles writes) is
// purged of its event files, created when missing, and the Log receives how many files were removed
// from where. Returns the folder (with a final "/").
std::string LimparEventosAntesDeGravar(TROZodIvavuv& Componente, IJanelaFolha& Janela);
