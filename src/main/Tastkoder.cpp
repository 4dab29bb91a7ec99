/*
 * Maps Qt key codes to Windows virtual-key codes: letters, digits and F1–F24 by offset from the
 * first key of each range, the other keys one by one.
 */
#include "Tastkoder.h"

#include <Qt>

namespace lumo {

uint16_t VirtuellTast(int qtTast) {
    if (qtTast >= Qt::Key_A && qtTast <= Qt::Key_Z)
        return static_cast<uint16_t>('A' + (qtTast - Qt::Key_A));
    if (qtTast >= Qt::Key_0 && qtTast <= Qt::Key_9)
        return static_cast<uint16_t>('0' + (qtTast - Qt::Key_0));
    if (qtTast >= Qt::Key_F1 && qtTast <= Qt::Key_F24)
        return static_cast<uint16_t>(Vk::F1 + (qtTast - Qt::Key_F1));
    switch (qtTast) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and shares Tab's code 9.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    // The main Return key and the keypad's Enter both give 13.
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return Vk::PageUp;
    case Qt::Key_PageDown:
        return Vk::PageDown;
    case Qt::Key_End:
        return Vk::End;
    case Qt::Key_Home:
        return Vk::Home;
    case Qt::Key_Left:
        return Vk::Left;
    case Qt::Key_Up:
        return Vk::Up;
    case Qt::Key_Right:
        return Vk::Right;
    case Qt::Key_Down:
        return Vk::Down;
    case Qt::Key_Insert:
        return Vk::Insert;
    case Qt::Key_Delete:
        return Vk::Delete;
    default:
        return 0;
    }
}

} // namespace lumo
