#pragma once
// Whether this test program runs under the sanitizers (the Debug build of scripts/test.sh, whose
// compiler defines the AddressSanitizer macros): the property loops then run the fixed subset each
// test names, since the whole loop would cost many minutes there.
#if defined(ESOCIAL_SANITIZE) || defined(__SANITIZE_ADDRESS__)
#define ESOCIAL_TESTE_SANITIZADO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ESOCIAL_TESTE_SANITIZADO 1
#endif
#endif
