#pragma once
// Regional format settings: one process-wide record with Brazilian defaults. The Linux locale is
// never read, so numbers and dates come out the same on every machine. Tests switch the record
// with ScopedFormatSettings.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct TFormatSettings {
  std::string CurrencyString = "R$";
  uint8_t CurrencyFormat = 2;  // "R$ 1"
  uint8_t NegCurrFormat = 12;  // "R$ -1"
  char ThousandSeparator = '.';
  char DecimalSeparator = ',';
  uint8_t CurrencyDecimals = 2;
  char DateSeparator = '/';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  char TimeSeparator = ':';
  std::string TimeAMString;  // 24-hour clock: no morning/afternoon texts
  std::string TimePMString;
  std::string ShortTimeFormat = "hh:nn";
  std::string LongTimeFormat = "hh:nn:ss";
  uint16_t TwoDigitYearCenturyWindow = 50;
  char ListSeparator = ';';
  std::array<std::string, 12> ShortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                              "jul", "ago", "set", "out", "nov", "dez"};
  std::array<std::string, 12> LongMonthNames{"janeiro", "fevereiro", "março",    "abril",
                                             "maio",    "junho",     "julho",    "agosto",
                                             "setembro", "outubro",  "novembro", "dezembro"};
  std::array<std::string, 7> ShortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::array<std::string, 7> LongDayNames{"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                          "quinta-feira", "sexta-feira",   "sábado"};
};

namespace platform {

// The Brazilian defaults above.
TFormatSettings BrazilianFormatSettings();

// The process's current settings. The snapshot stays valid and unchanged even when another
// thread replaces the settings meanwhile.
std::shared_ptr<const TFormatSettings> FormatSettingsSnapshot();
TFormatSettings CurrentFormatSettings();
void SetFormatSettings(const TFormatSettings& settings);

// Replaces the process settings for the lifetime of the guard and then puts the previous ones back.
class ScopedFormatSettings {
public:
  explicit ScopedFormatSettings(const TFormatSettings& settings);
  ~ScopedFormatSettings();
  ScopedFormatSettings(const ScopedFormatSettings&) = delete;
  ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

private:
  std::shared_ptr<const TFormatSettings> previous_;
};

}  // namespace platform
