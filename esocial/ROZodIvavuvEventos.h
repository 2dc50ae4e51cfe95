#pragma once
// The component's event set.
//
// For now only the shell the component owns: created with the component and kept for its whole
// life. The four groups (Iniciais, Tabelas, NaoPeriodicos, Periodicos), the list of generated files
// (Gerados) and the whole-set operations (Clear, Gerar, Assinar, Validar, GerarXMLs, SaveToFiles,
// LoadFromFile, LoadFromString, LoadFromStringINI, LoadFromIni, Count) are added here with the
// event groups.
class TROZodIvavuv;

class TEventos {
public:
  explicit TEventos(TROZodIvavuv* AOwner) : FOwner(AOwner) {}
  TEventos(const TEventos&) = delete;
  TEventos& operator=(const TEventos&) = delete;
  virtual ~TEventos() = default;

  TROZodIvavuv* Owner() const { return FOwner; }

protected:
  TROZodIvavuv* FOwner;  // the component; not owned
};
