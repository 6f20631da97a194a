#pragma once
// The instrument model in force. Model codes double as the device byte of the
// instrument's System Exclusive; all tables are chosen once per run by it.
namespace InstrumentModel {
inline constexpr int ModelDesktop = 0x25;
inline constexpr int ModelKeyboard = 0x27;

// 0 until a model is known.
extern int Current;

constexpr bool IsModel(int code) { return code == ModelDesktop || code == ModelKeyboard; }

void ResetModel();
}
