#include "params/ModuleNew.h"

namespace ModuleNew {
int ZUZIV_MODEL = 0;

void Reset() { ZUZIV_MODEL = 0; }
}
