// The desktop's pause between start-up steps: a window's start holds up
// nothing else, so there is nothing to hand back.
#include "model/prestavka.h"

void prestavkapristartu() {}

void startskoncil() {}
