#pragma once
// Time-zone settings of the web-service layer: how the offset from UTC written into dates is
// found, and the process-wide copy of those settings.
#include <string>

// How the time zone is found: the system's own, the document's, or the offset given by hand in
// TimeZoneStr.
enum TTimeZoneModoDeteccao : int { tzSistema, tzPCN, tzManual };

class TTimeZoneConf {
 public:
  TTimeZoneConf() = default;

  // Copies both fields as they are, without checks.
  void Assign(const TTimeZoneConf& Source);

  TTimeZoneModoDeteccao ModoDeteccao() const { return FModoDeteccao; }
  // Any mode but tzManual empties TimeZoneStr; tzManual with an empty TimeZoneStr takes the
  // system's offset.
  void SetModoDeteccao(TTimeZoneModoDeteccao Value);

  // The offset as a sign, two hour digits, ":" and two minute digits ("-03:00"); empty in every
  // mode but tzManual.
  const std::string& TimeZoneStr() const { return FTimeZoneStr; }
  // In tzManual: a blank text takes the system's offset; any other text is checked (length,
  // sign, separator, hour, minute) and raises Exception with the reason, keeping the old value.
  // In the other modes the text is emptied whatever the value.
  void SetTimeZoneStr(const std::string& Value);

 private:
  TTimeZoneModoDeteccao FModoDeteccao = tzSistema;
  std::string FTimeZoneStr;
};

// The system's current offset from UTC as "+hh:mm" or "-hh:mm" (from the program's clock).
std::string FusoHorarioDoSistema();

// The process-wide time-zone settings, created on first use in mode tzSistema.
TTimeZoneConf& ConfiguracaoFusoGlobal();
