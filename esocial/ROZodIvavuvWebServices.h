#pragma once
// The eSocial web services.
//
// For now only the shell the component owns: created with the component and kept for its whole
// life. The service base TeSocialWebService, the four services (EnvioLote, ConsultaLote,
// ConsultaIdentEventos, DownloadEventos) and the operations Envia, GeraLote, Consultar,
// ConsultaIdentificadoresEventos* and DownloadEvento are added here with the web services.
class TROZodIvavuv;

class TWebServices {
public:
  explicit TWebServices(TROZodIvavuv* AOwner) : FROZodIvavuv(AOwner) {}
  TWebServices(const TWebServices&) = delete;
  TWebServices& operator=(const TWebServices&) = delete;
  virtual ~TWebServices() = default;

  TROZodIvavuv* ROZodIvavuv() const { return FROZodIvavuv; }

protected:
  TROZodIvavuv* FROZodIvavuv;  // the component; not owned
};
