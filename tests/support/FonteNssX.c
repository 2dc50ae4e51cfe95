/* A name service module of the tests, the source "x" of nsswitch.conf (libnss_x.so.2), put only in
   the tests' own chroots: it knows the account "xuser" (uid 4300, primary group 4242) and the group
   "xgrupo" (gid 4242, member "ana"), answers for them when asked by name or id, and lists them in
   the walks of its databases. So a test sees whether the C library read "x" as a source of a
   database: what it finds there comes from nowhere else. */
#include <errno.h>
#include <grp.h>
#include <nss.h>
#include <pwd.h>
#include <stdint.h>
#include <string.h>

static int g_contaListada, g_grupoListado;

/* Copies the text into the caller's buffer; NULL when it does not fit. */
static char* Copiar(char** livre, size_t* resta, const char* texto) {
  const size_t n = strlen(texto) + 1;
  if (n > *resta) return NULL;
  char* onde = *livre;
  memcpy(onde, texto, n);
  *livre += n;
  *resta -= n;
  return onde;
}

static enum nss_status Conta(struct passwd* r, char* buffer, size_t tamanho, int* erro) {
  r->pw_name = Copiar(&buffer, &tamanho, "xuser");
  r->pw_passwd = Copiar(&buffer, &tamanho, "x");
  r->pw_gecos = Copiar(&buffer, &tamanho, "");
  r->pw_dir = Copiar(&buffer, &tamanho, "/");
  r->pw_shell = Copiar(&buffer, &tamanho, "/bin/sh");
  if (!r->pw_name || !r->pw_passwd || !r->pw_gecos || !r->pw_dir || !r->pw_shell) {
    *erro = ERANGE;
    return NSS_STATUS_TRYAGAIN;
  }
  r->pw_uid = 4300;
  r->pw_gid = 4242;
  return NSS_STATUS_SUCCESS;
}

static enum nss_status Grupo(struct group* r, char* buffer, size_t tamanho, int* erro) {
  /* The list of members first, aligned for its pointers. */
  const size_t ajuste = (sizeof(char*) - (uintptr_t)buffer % sizeof(char*)) % sizeof(char*);
  if (tamanho < ajuste + 2 * sizeof(char*)) {
    *erro = ERANGE;
    return NSS_STATUS_TRYAGAIN;
  }
  char** membros = (char**)(void*)(buffer + ajuste);
  buffer += ajuste + 2 * sizeof(char*);
  tamanho -= ajuste + 2 * sizeof(char*);
  r->gr_name = Copiar(&buffer, &tamanho, "xgrupo");
  r->gr_passwd = Copiar(&buffer, &tamanho, "x");
  membros[0] = Copiar(&buffer, &tamanho, "ana");
  membros[1] = NULL;
  if (!r->gr_name || !r->gr_passwd || !membros[0]) {
    *erro = ERANGE;
    return NSS_STATUS_TRYAGAIN;
  }
  r->gr_gid = 4242;
  r->gr_mem = membros;
  return NSS_STATUS_SUCCESS;
}

static enum nss_status NaoHa(int* erro) {
  *erro = ENOENT;
  return NSS_STATUS_NOTFOUND;
}

enum nss_status _nss_x_setpwent(int aberto) {
  (void)aberto;
  g_contaListada = 0;
  return NSS_STATUS_SUCCESS;
}
enum nss_status _nss_x_endpwent(void) { return NSS_STATUS_SUCCESS; }
enum nss_status _nss_x_getpwent_r(struct passwd* r, char* buffer, size_t tamanho, int* erro) {
  if (g_contaListada) return NaoHa(erro);
  const enum nss_status s = Conta(r, buffer, tamanho, erro);
  if (s == NSS_STATUS_SUCCESS) g_contaListada = 1;
  return s;
}
enum nss_status _nss_x_getpwnam_r(const char* nome, struct passwd* r, char* buffer, size_t tamanho, int* erro) {
  return strcmp(nome, "xuser") == 0 ? Conta(r, buffer, tamanho, erro) : NaoHa(erro);
}
enum nss_status _nss_x_getpwuid_r(uid_t uid, struct passwd* r, char* buffer, size_t tamanho, int* erro) {
  return uid == 4300 ? Conta(r, buffer, tamanho, erro) : NaoHa(erro);
}

enum nss_status _nss_x_setgrent(int aberto) {
  (void)aberto;
  g_grupoListado = 0;
  return NSS_STATUS_SUCCESS;
}
enum nss_status _nss_x_endgrent(void) { return NSS_STATUS_SUCCESS; }
enum nss_status _nss_x_getgrent_r(struct group* r, char* buffer, size_t tamanho, int* erro) {
  if (g_grupoListado) return NaoHa(erro);
  const enum nss_status s = Grupo(r, buffer, tamanho, erro);
  if (s == NSS_STATUS_SUCCESS) g_grupoListado = 1;
  return s;
}
enum nss_status _nss_x_getgrnam_r(const char* nome, struct group* r, char* buffer, size_t tamanho, int* erro) {
  return strcmp(nome, "xgrupo") == 0 ? Grupo(r, buffer, tamanho, erro) : NaoHa(erro);
}
enum nss_status _nss_x_getgrgid_r(gid_t gid, struct group* r, char* buffer, size_t tamanho, int* erro) {
  return gid == 4242 ? Grupo(r, buffer, tamanho, erro) : NaoHa(erro);
}
