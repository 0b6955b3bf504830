/* A first use of libolks: the version record, a few status texts, an aligned block and a copy. */
#include <olks.h>
#include <stdint.h>
#include <stdio.h>

int main(void) {
  const OlkStatus codes[] = {olkStatusNoError, olkStatusNullPointer, olkStatusDivZeroDivisor, -12345};
  unsigned i;
  Olk32f src[8] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
  Olk32f* dst;
  OlkStatus st;

  for (i = 0; i < sizeof codes / sizeof codes[0]; ++i)
    printf("status %6d: %s\n", (int)codes[i], olkGetStatusString(codes[i]));

  dst = olksMalloc_32f(8);
  if (dst == NULL) return 1;
  printf("aligned block: address mod 32 = %u\n", (unsigned)((uintptr_t)dst % 32));
  st = olksCopy_32f(src, dst, 8);
  printf("copy: %s; dst[7] = %g\n", olkGetStatusString(st), dst[7]);
  st = olksCopy_32f(src, NULL, 8);
  printf("copy to null: %d (%s)\n", (int)st, olkGetStatusString(st));
  olksFree(dst);
  return 0;
}
