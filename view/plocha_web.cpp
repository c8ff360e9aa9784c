// In a browser the page sizes the game's canvas; nothing to ask a desktop.
#include "view/plocha.h"

Plocha zjistiplochu() {
    return Plocha{};
}
