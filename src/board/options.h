#pragma once

namespace lumera {

// The display options, as the menu's check marks stand at a tick. Only
// bools: data.ini and the menu count the options by the struct's size.
struct Options {
    bool gridOff = false;              // "Отключить cетку"
    bool bubblesOff = false;           // "Отключить пузырьки"
    bool picturesOff = false;          // "Отключить картинки"
    bool bubblesBlink = false;         // "Не использовать гладкую анимацию": bubbles blink
    bool texturesOff = false;          // "Не использовать текстуру"
    bool floatingMessagesOff = false;  // "Отключить плавающие сообщения"
    friend bool operator==(const Options&, const Options&) = default;
};

} // namespace lumera
