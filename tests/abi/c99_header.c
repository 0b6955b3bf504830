/* Compiled as strict C99: the public header must be clean there, and every exported name declared. */
#include <olks.h>
#include <stdio.h>

extern const unsigned olks_abi_ref_count;

int main(void) {
  Olk16sc c = {1, -2};
  OlkLibraryVersion v;
  (void)v;
  if (c.re != 1 || c.im != -2 || sizeof(Olk24s) != 3 || sizeof(Olk64fc) != 16) return 1;
  printf("%u exported names declared\n", olks_abi_ref_count);
  return olks_abi_ref_count > 0 ? 0 : 1;
}
