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

static enum nss_status Conta(void* entrada, char* buffer, size_t tamanho, int* erro) {
  struct passwd* r = entrada;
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

static enum nss_status Grupo(void* entrada, char* buffer, size_t tamanho, int* erro) {
  struct group* r = entrada;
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

typedef enum nss_status (*Preencher)(void* entrada, char* buffer, size_t tamanho, int* erro);

/* The entry when it is the one asked for, else none. */
static enum nss_status Se(int pedida, Preencher preencher, void* entrada, char* buffer, size_t tamanho, int* erro) {
  if (pedida) return preencher(entrada, buffer, tamanho, erro);
  *erro = ENOENT;
  return NSS_STATUS_NOTFOUND;
}

/* The next entry of a walk: the one entry of the database, once. */
static enum nss_status Proxima(int* listada, Preencher preencher, void* entrada, char* buffer, size_t tamanho,
                               int* erro) {
  const enum nss_status s = Se(!*listada, preencher, entrada, buffer, tamanho, erro);
  if (s == NSS_STATUS_SUCCESS) *listada = 1;
  return s;
}

/* The functions of one database: the start and end of a walk, its next entry, and the lookups by
   name and by id. */
#define ESOCIAL_BASE_X(ENT, NAM, ID, Tipo, TipoId, Preencher, listada, nome, id)                          \
  enum nss_status _nss_x_set##ENT(int aberto) {                                                           \
    (void)aberto;                                                                                         \
    listada = 0;                                                                                          \
    return NSS_STATUS_SUCCESS;                                                                            \
  }                                                                                                       \
  enum nss_status _nss_x_end##ENT(void) { return NSS_STATUS_SUCCESS; }                                    \
  enum nss_status _nss_x_get##ENT##_r(struct Tipo* r, char* buffer, size_t tamanho, int* erro) {          \
    return Proxima(&listada, Preencher, r, buffer, tamanho, erro);                                        \
  }                                                                                                       \
  enum nss_status _nss_x_get##NAM##_r(const char* n, struct Tipo* r, char* buffer, size_t tamanho,        \
                                      int* erro) {                                                        \
    return Se(strcmp(n, nome) == 0, Preencher, r, buffer, tamanho, erro);                                 \
  }                                                                                                       \
  enum nss_status _nss_x_get##ID##_r(TipoId i, struct Tipo* r, char* buffer, size_t tamanho, int* erro) { \
    return Se(i == id, Preencher, r, buffer, tamanho, erro);                                              \
  }

ESOCIAL_BASE_X(pwent, pwnam, pwuid, passwd, uid_t, Conta, g_contaListada, "xuser", 4300)
ESOCIAL_BASE_X(grent, grnam, grgid, group, gid_t, Grupo, g_grupoListado, "xgrupo", 4242)
