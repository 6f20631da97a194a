#pragma once
// The chosen instrument model; every Desktop/Keyboard pair of routines picks by it.

namespace ModuleNew {
// Model codes double as the device byte of the instrument's System Exclusive.
inline constexpr int ModelDesktop = 0x25;
inline constexpr int ModelKeyboard = 0x27;

// 0 until a model is known.
extern int ZUZIV_MODEL;

void Reset();
}
