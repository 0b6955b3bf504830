/* A first use of libolks: the version record, status texts, an aligned block, a copy, a conversion
   with rounding and scaling, arithmetic with its zero-divisor warning, and bit operations. */
#include <olks.h>
#include <stdint.h>
#include <stdio.h>

#ifndef OLKS_PACKAGE_VERSION
#define OLKS_PACKAGE_VERSION "(see pkg-config --modversion olks)"
#endif

int main(void) {
  const OlkLibraryVersion* v = olksGetLibVersion();
  const OlkStatus codes[] = {olkStatusNoError, olkStatusNullPointer, olkStatusDivZeroDivisor, -12345};
  Olk32f src[8] = {1.0f, 2.5f, -3.5f, 4.0f, 0.0f, 6.0f, 7.0f, 8.0f};
  Olk32f q[8];
  Olk16s s16[8];
  Olk8u bytes[4] = {0x5A, 0x0F, 0xFF, 0x00};
  Olk32f* dst;
  OlkStatus st;
  unsigned i;

  /* The package version is this library's own (the build passes it in; pkg-config --modversion olks
     tells it elsewhere). The version record holds fixed texts: the version of the interface this
     library implements and that interface's date, the same in every build. */
  printf("libolks package %s\n", OLKS_PACKAGE_VERSION);
  printf("interface version record (fixed texts, not this build's): %s (%d.%d.%d.%d), dated %s\n", v->Version,
         (int)v->major, (int)v->minor, (int)v->majorBuild, (int)v->build, v->BuildDate);
  for (i = 0; i < sizeof codes / sizeof codes[0]; ++i)
    printf("status %6d: %s\n", (int)codes[i], olkGetStatusString(codes[i]));

  /* Memory from the library is 32-byte aligned; every call checks its arguments. */
  dst = olksMalloc_32f(8);
  if (dst == NULL) return 1;
  printf("aligned block: address mod 32 = %u\n", (unsigned)((uintptr_t)dst % 32));
  st = olksCopy_32f(src, dst, 8);
  printf("copy: %s; dst[7] = %g\n", olkGetStatusString(st), dst[7]);
  st = olksCopy_32f(src, NULL, 8);
  printf("copy to null: %d (%s)\n", (int)st, olkGetStatusString(st));

  /* Float to 16-bit: times 2^-scaleFactor, rounded to nearest even, saturated. */
  st = olksConvert_32f16s_Sfs(src, s16, 8, olkRoundNearestEven, -1);
  printf("32f->16s x2: %d %d %d %d (status %d)\n", s16[0], s16[1], s16[2], s16[3], (int)st);

  /* Division: the second source over the first; a zero divisor is a warning, not an error. */
  st = olksDiv_32f(src, dst, q, 8);
  printf("dst/src: %g %g ... (status %d: %s)\n", q[0], q[1], (int)st, olkGetStatusString(st));

  olksNot_8u_I(bytes, 4);
  printf("not: %02X %02X %02X %02X\n", bytes[0], bytes[1], bytes[2], bytes[3]);

  olksFree(dst);
  return 0;
}
