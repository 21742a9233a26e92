/*
 * Keeps a fixed pool of score messages. queueFloatingMessage fills a free slot with a 20-tick
 * life, and advanceFloatingMessages runs once per tick to draw, raise and age each busy slot until
 * its life runs out.
 */
#include "tick/floating_messages.h"

#include "platform/files/text_buffer.h"
#include "platform/files/wrapping.h"
#include "tick/frame_geometry.h"

namespace lumera {
namespace {

constexpr std::int64_t kPanelLeft = geometry::kPanelLeft;

void drawMessage(Surface& frame, const FloatingMessage& message)
{
    TextBuffer text;
    text.appendNumber(message.value);
    text.append("!!!");
    const int width = frame.textWidth(text.view());
    // Widened to 64 bits so that x plus the text width cannot overflow. A message that would reach
    // the panel is drawn ending at x instead of starting there.
    const bool fits = std::int64_t{message.x} + width <= kPanelLeft;
    frame.drawText(fits ? message.x : static_cast<int>(std::int64_t{message.x} - width), message.y, text.view());
}

} // namespace

void queueFloatingMessage(FloatingMessages& messages, std::int32_t value, std::int32_t x, std::int32_t y)
{
    for (FloatingMessage& slot : messages) {
        if (slot.value != 0) continue;
        slot = FloatingMessage{value, x, y, 1, 20};
        return;
    }
}

void advanceFloatingMessages(Surface& frame, FloatingMessages& messages, bool floatingMessagesOff)
{
    frame.setFontColour(kWhite);
    frame.setBrushColour(kBlack);
    for (FloatingMessage& message : messages) {
        if (message.value == 0) continue;
        frame.setFontColour(kWhite);
        frame.setFontSize(message.value);
        if (!floatingMessagesOff && message.blink != 0) drawMessage(frame, message);
        message.blink = wrappingSubtract(message.blink, 1);
        // Blink runs 1, 0, 2, 1, 0 and so on, so after the first tick a message shows two ticks in
        // three.
        if (message.blink < 0) message.blink = 2;
        // A value of 12 rises 4 + 12 / 5 = 6 pixels a tick.
        message.y = wrappingSubtract(message.y, 4 + std::int64_t{message.value / 5});
        message.life = wrappingSubtract(message.life, 1);
        if (message.life < 0) message.value = 0;
    }
}

} // namespace lumera
