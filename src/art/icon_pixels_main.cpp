// Writes the window's icon as a header holding its pixels, drawn from the
// icon's description, for the game to show without drawing it.
//   lumera_icon_pixels <header to write>
#include <QImage>
#include <cstdio>
#include <fstream>

#include "art/game_icon.h"
#include "art/window_icon.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <header to write>\n", argv[0]);
        return 2;
    }
    const QImage icon = lumera::gameIconImage(lumera::kWindowIconSize).convertToFormat(QImage::Format_RGB32);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Drawn by lumera_icon_pixels from the icon's description; made at every build.\n"
           "#pragma once\n#include <cstdint>\n\n"
           "namespace lumera {\n\ninline constexpr std::uint32_t kWindowIconPixels[] = {\n";
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            char word[16];
            std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(icon.pixel(x, y)));
            out << (x == 0 ? "    " : " ") << word;
        }
        out << '\n';
    }
    out << "};\n\n} // namespace lumera\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
