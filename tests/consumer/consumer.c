/* Calls the engine with an interface number it does not accept: it answers
** 99 without opening or writing anything, so this runs anywhere. */
#include <stdio.h>

#include <tovak/lgo.h>

int main(void) {
    const int32_t status = LGO(1);
    printf("LGO(1) = %d\n", (int)status);
    return status == 99 ? 0 : 1;
}
