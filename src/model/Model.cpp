/*
 * ModuleNew's model code, 0 meaning none; ResetModel clears it back.
 */
#include "model/Model.h"

namespace ModuleNew {
int ZUZIV_MODEL = 0;

void ResetModel() { ZUZIV_MODEL = 0; }
}
