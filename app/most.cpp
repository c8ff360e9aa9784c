#include "app/most.h"

void zpristupni(Aplikace*) {}
