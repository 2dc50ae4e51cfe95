#pragma once
// Text, number, date, file and process helpers shared by the whole system.
//
// Texts are UTF-8. "8-bit texts" (byte strings) are std::string holding raw bytes; a step "to"
// or "from the ANSI code page" is the identity on UTF-8 text and decodes Windows-1252 only
// where bytes are not valid UTF-8 (or where a function says it decodes Windows-1252).
// Positions count bytes from 1 (0: not found); widths of padding and cutting count characters,
// so a character is never split. Paths use "/": IncluirBarraFinal appends "/".
// Numbers and dates follow the process's regional settings (platform/FormatSettings.h), read
// afresh at each call.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Classes.h"
#include "platform/FormatSettings.h"
#include "platform/Process.h"
#include "platform/SysUtils.h"

// The point through which the system's own message literals pass before they are raised or
// logged: returns the text unchanged.
std::string ConverterTextoNativo(std::string_view texto);

// Decimal text of the value filled on the left with "0" up to the width; a longer text is cut
// to its leftmost width characters (12345, 3 gives "123"; -5, 3 gives "0-5").
std::string IntParaTextoComZeros(int64_t valor, int tamanho);
// Exactly width characters: the rightmost ones of width zeros followed by the value (12345, 3
// gives "345").
std::string IntParaTextoTamanhoFixo(int64_t valor, int tamanho);
// The text filled with the character up to the width after it (Direita) or before it
// (Esquerda); a text as long or longer gives its leftmost width characters.
std::string PreencherDireita(std::string_view texto, int tamanho, char caractere);
std::string PreencherEsquerda(std::string_view texto, int tamanho, char caractere);

// "." and "," both taken as the decimal separator, every separator but the last dropped
// ("1.234,56" and "1,234.56" give 1234.56; "1.234" gives 1.234). EConvertError when unreadable.
double TextoParaFloat(std::string_view texto);
// The default for an empty or unreadable text.
double TextoParaFloatPadrao(std::string_view texto, double padrao);
// "0"; or "0." followed by that many zeros, with "," in front for thousands separators.
std::string MontarMascaraDecimal(int decimais, bool milhar = false);
// The value formatted with the mask (the shortest general form when the mask is empty), the
// thousands separators removed and the decimal separator replaced by the given character: the
// same text whatever the regional settings.
std::string FloatParaTextoFormatado(double valor, std::string_view mascara, char separadorDecimal);

// The date part formatted with FormatarDataHora.
std::string FormatarData(TDateTime valor, std::string_view formato = "DD/MM/YYYY");
// Formatted with the regional settings except that "/" and ":" always write "/" and ":".
std::string FormatarDataHora(TDateTime valor, std::string_view formato = "DD/MM/YYYY hh:nn:ss");
// 0 for "0" or an empty text. Otherwise "-" and "/" become the regional date separator and
// ":" the time separator, and the text is read as a date (parts in the order of the given
// format, else of the regional short date format) with an optional time. EConvertError when
// unreadable.
TDateTime TextoParaDataHora(std::string_view texto, std::string_view formatoData = "");

std::string SomenteDigitos(std::string_view texto);
bool TextoVazio(std::string_view texto);  // blanks count as content
bool TextoPreenchido(std::string_view texto);

// True when a file or folder of that name exists (letter case ignored when the exact name is
// absent), or, for a mask with "*" or "?", when the mask matches an entry of its folder.
bool ExisteArquivo(const std::string& caminhoOuMascara);
// The trimmed path with "/" appended when not empty and not ending in "/".
std::string IncluirBarraFinal(std::string_view pasta);
// Opens the address with the desktop's default program ("xdg-open" with the address as one
// argument, never through a shell). Failures are not reported.
void AbrirEndereco(const std::string& endereco);
// Starts the trimmed command with the trimmed parameters split into arguments (blanks
// separate, double quotes group), never through a shell. With aguardar, waits until it ends.
// Without, a command that is no executable program is opened with the default program.
// The window state is accepted for callers (platform::SW_SHOWNORMAL, ...). Returns whether the
// program started; callers may ignore it.
bool ExecutarComando(const std::string& comando, const std::string& parametros, bool aguardar, int estadoJanela);

std::string NormalizarParaAnsi(std::string_view texto);  // characters outside Windows-1252 become "?"
std::string TextoParaUTF8(std::string_view texto);       // valid UTF-8 as it is; other bytes read as Windows-1252
std::string UTF8ParaTexto(std::string_view bytes);       // the same
std::string AnsiParaTexto(std::string_view bytes);       // the bytes read as Windows-1252
std::string DecodificarTextoBytes(std::string_view bytes, bool utf8);

std::string BinarioParaHexa(std::string_view bytes);  // two upper-case digits per byte
// The trimmed text read two hexadecimal digits at a time (an odd last digit is dropped).
// EConvertError naming the text when a pair is no hexadecimal number.
std::string HexaParaBinario(std::string_view texto);
bool TentarHexaParaBinario(std::string_view texto, std::string& bytes);
std::string HexaParaBinarioPadrao(std::string_view texto, std::string_view padrao);
// Bytes 32 to 126 as they are; control bytes by name ("[NUL]", "[TAB]", "[CR]", ...); any
// other byte as "[" + its decimal value + "]".
std::string TraduzirNaoImprimiveis(std::string_view bytes);
std::string Espacos(int quantidade);

enum TReplaceFlag : unsigned { rfReplaceAll = 1u, rfIgnoreCase = 2u };
using TReplaceFlags = unsigned;
// Replaces the first (or, with rfReplaceAll, every) non-overlapping occurrence of the old part;
// rfIgnoreCase compares ASCII letters without case. An empty old part matches nothing.
std::string SubstituirTexto(std::string_view texto, std::string_view antigo, std::string_view novo,
                            TReplaceFlags opcoes);
std::string RemoverTexto(std::string_view parte, std::string_view texto);
int ContarOcorrencias(std::string_view texto, std::string_view parte);  // overlapping ones counted
int PosicaoUltima(std::string_view parte, std::string_view texto);
int PosicaoAPartir(std::string_view parte, std::string_view texto, int inicio);
std::string TextoOuPadrao(std::string_view texto, std::string_view padrao, bool aparar);

template <class T>
T EscolherValor(bool condicao, const T& primeiro, const T& segundo) {
  return condicao ? primeiro : segundo;
}
inline std::string EscolherValor(bool condicao, const char* primeiro, const char* segundo) {
  return condicao ? primeiro : segundo;
}

// The first candidate, in candidate order, that occurs in the text; a blank when none does.
char DetectarSeparador(std::string_view texto, std::string_view candidatos = ";,|");
// Splits at every separator (blanks are content; a piece that starts with the quote character
// runs to the closing quote, a doubled quote standing for one); appends the pieces to the list
// and returns their number; 0 for an empty text. A quote character '\0' means no quoting.
int DividirTexto(std::string_view texto, char separador, TStringList& lista, char aspas);
std::string RemoverTags(std::string_view texto);

bool EhNumero(std::string_view texto);
bool EhAlfanumerico(std::string_view texto);
bool EhHexa(std::string_view texto);
bool EhBase64(std::string_view texto);
std::string SomenteAlfanumericos(std::string_view texto);
// Letters with accents become their plain letters (Ç to C, Ø to 0, × to x, ß to B, ÷ to /);
// every other character outside ASCII, and every control character but backspace, CR and LF,
// becomes a blank.
std::string RemoverAcentos(std::string_view texto);
// The one character RemoverAcentos writes for a character (a Unicode code point).
char CaractereSemAcento(char32_t caractere);
// Positive when version 1 is later, negative when earlier, 0 when equal (parts compared as
// nine-digit texts).
int64_t CompararVersoes(std::string_view versao1, std::string_view versao2, std::string_view delimitador);
int64_t TruncarArredondado(double valor);
// "yyyymmddhhnnss" (shorter texts allowed) to a date-time; 0 when no valid date and time.
TDateTime CompactoParaDataHora(std::string_view texto);
std::string DataHoraParaCompacto(TDateTime valor);
TFormatSettings CopiarFormatoRegional();
std::string PastaDoPrograma();  // with a final "/"

// Fills the list with the regular files that match the mask (names, or with the mask's folder
// in front). Sort kind 0 and any kind but 1: by name; 1: by file date-time; order 2 descending.
void ListarArquivos(const std::string& mascara, TStringList& lista, bool comPasta, int ordem, int tipoOrdenacao);
// Nothing for an empty name, nor when the file exists and the bytes are empty. Appends when
// asked and the file exists, else replaces the file whole; CR LF after the bytes on request;
// creates the missing folders on request. File errors raise EFileError.
void GravarBytesArquivo(const std::string& arquivo, std::string_view bytes, bool adicionar, bool quebraLinha,
                        bool criarPasta);
void GravarArquivoTexto(const std::string& arquivo, std::string_view texto, bool criarPasta);
// Appends the text and CR LF (control bytes translated on request); never raises.
void GravarLog(const std::string& arquivo, std::string_view texto, bool traduzir);
std::string VersaoDoArquivo(const std::string& arquivo);
std::string UltimoErroHexa(int codigo = 0);  // 0: the operating system's last error
// Each byte combined by exclusive or with the key byte at its position (the key repeated); a
// result of zero keeps the byte. Applying the same key again restores texts without zero bytes.
std::string AplicarChaveXor(std::string_view texto, std::string_view chave);
