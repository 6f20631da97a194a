/*
 * Holds the model code in force; ResetModel returns it to 0, no model.
 */
#include "model/InstrumentModel.h"

namespace InstrumentModel {
int Current = 0;

void ResetModel() { Current = 0; }
}
