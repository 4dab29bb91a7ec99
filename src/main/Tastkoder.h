#pragma once

#include <cstdint>

namespace lumo {

// Windows virtual-key codes of the keys that the handlers look at.
namespace Vk {
inline constexpr uint16_t PageUp = 33;
inline constexpr uint16_t PageDown = 34;
inline constexpr uint16_t End = 35;
inline constexpr uint16_t Home = 36;
inline constexpr uint16_t Left = 37;
inline constexpr uint16_t Up = 38;
inline constexpr uint16_t Right = 39;
inline constexpr uint16_t Down = 40;
inline constexpr uint16_t Insert = 45;
inline constexpr uint16_t Delete = 46;
inline constexpr uint16_t F1 = 112;
inline constexpr uint16_t F12 = 123;
} // namespace Vk

// The virtual-key code of a Qt key; 0 for a key without one.
uint16_t VirtuellTast(int qtTast);

} // namespace lumo
