/*
 * Converts between Settings and the lines of a settings file as a SettingsLayout orders them.
 * loadSettings and saveSettings connect those conversions to files through LineBuffer.
 */
#include "core/settings.h"

#include "platform/files/integer_text.h"

namespace lumera {

namespace {

bool readOption(const LineBuffer& lines, std::ptrdiff_t line)
{
    // Any number other than 0 turns the option on.
    return parseInteger(lines.readLine(line)) != 0;
}

const char* optionLine(bool on)
{
    return on ? "1" : "0";
}

} // namespace

void readSettings(const LineBuffer& lines, Settings& settings, const SettingsLayout& layout)
{
    std::ptrdiff_t line = 0;
    for (bool Options::*option : layout.firstLines) settings.options.*option = readOption(lines, line++);
    settings.textureSet = parseInteger(lines.readLine(line++));
    for (bool Options::*option : layout.laterLines) {
        // Only the later options check the line count. A seven-line file leaves every later option
        // unchanged, while a file shorter than seven lines is left to readLine.
        if (static_cast<std::size_t>(line) >= lines.lineCount()) return; // a file from before the option
        settings.options.*option = readOption(lines, line++);
    }
}

LineBuffer settingsLines(const Settings& settings, const SettingsLayout& layout)
{
    LineBuffer lines;
    // The same layout drives writing and reading, so a saved file reads back in the same order.
    for (bool Options::*option : layout.firstLines) lines.append(optionLine(settings.options.*option));
    lines.append(formatInteger(settings.textureSet));
    for (bool Options::*option : layout.laterLines) lines.append(optionLine(settings.options.*option));
    return lines;
}

void loadSettings(const std::filesystem::path& file, Settings& settings)
{
    LineBuffer lines;
    lines.load(file);
    readSettings(lines, settings);
}

void saveSettings(const std::filesystem::path& file, const Settings& settings)
{
    settingsLines(settings).save(file);
}

} // namespace lumera
