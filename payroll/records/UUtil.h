#pragma once
// Free-standing helper routines of the payroll side: date-text checks, the CNPJ and CPF check
// digits, a digit filter, the program's version text, an integer test, adding years to a date and
// a folder purge. They hold no state.
#include <string>
#include <string_view>

#include "platform/SysUtils.h"
#include "platform/Variants.h"

// False for the four texts of an empty masked date edit ("  /  /    ", "  /  /  ", " / /  ",
// "  -  -    "); otherwise whether the text reads as a date (and time) under the regional settings.
bool DataMascaraValida(std::string_view Texto);
// Whether "dd" + Separador + "mm" + Separador + "yyyy", made of the eight characters ddmmyyyy,
// reads as a date under the regional short date settings (a separator other than the regional
// one makes every text invalid).
bool DataSemSeparadorValida(std::string_view Texto, std::string_view Separador);
// Check digits of a CNPJ (14 digits) and a CPF (11 digits), written with or without ".", "/" and
// "-". A text of another number of digits, or with any other character, is not valid.
bool CNPJValido(std::string_view Texto);
bool CPFValido(std::string_view Texto);
// The characters "0" to "9" of the text, in order.
std::string ApenasDigitos(std::string_view Texto);
// The program's version, "major.minor.release.build" ("%d.%d.%d.%d").
std::string VersaoDoExecutavel();
// Whether the variant's text is a 32-bit integer ("12" is; "1.5", "" and "a" are not).
bool VariantEhInteiro(const Variant& Valor);
// The date with the number of years added (may be negative), same month, day and time of day;
// 29 February into a year that is not a leap year becomes 28 February.
TDateTime SomaAnos(TDateTime Data, int Anos);
// Deletes every file of the folder tree (read-only ones too) and keeps the folders; symbolic links
// are removed, never followed. False when the folder does not exist. An empty path, the root of
// the file system or the user's home folder (as HOME names it and as the user database gives it:
// platform::HomeFolders) raises Exception and nothing is deleted.
bool LimpaPasta(const std::string& Pasta);
